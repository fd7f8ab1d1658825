#include "devicelink/dispatch/reply_routes.h"

#include "foundation/logs.h"

// The transfers come with their own module; until then a reply code changes
// nothing. The machine-state routes live in control/machine_states.

void Transfer_Reply_Code_Rules(Link_Model_Group, const QString&) {
    Fill_LogSave("FUNCTIOM", "Transfer_Reply_Code_Rules", 4);
}
