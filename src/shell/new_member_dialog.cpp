#include "shell/new_member_dialog.h"

#include "foundation/logs.h"

bool tfNewMemberInserted = false;

// The dialog's window is still to come; until then it closes at once and
// registers nobody.
void Show_frmNewMemberInfo() {
    Fill_LogSave("FUNCTIOM", "Show_frmNewMemberInfo", 4);
    tfNewMemberInserted = false;
}
