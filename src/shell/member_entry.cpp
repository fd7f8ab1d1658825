#include "shell/member_entry.h"

int16_t intTargetPbf = 99;
int16_t intWrestlerMode = 0;

void Connect_Member_Entry_Events() {}
bool Checked_Insert_Update_Possible_State() { return true; }
void SetFocus_MaskEditBox(platform::MaskEdBox*) {}
void txtMemberInfo_Enter(int) {}
void txtMemberInfo_LostFocus(int) {}
void comTargetPbf_LostFocus() {}
void comWrestlerMode_LostFocus() {}
void img_telSearch_Click() {}
void fuSetUnitChange() {}
