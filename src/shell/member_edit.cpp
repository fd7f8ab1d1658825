#include "shell/member_edit.h"

void Connect_Member_Edit_Events() {}
void cmdClear_Click() {}
void lblNewMember_Click() {}
void cmdInsertMember_Click() {}
void cmdUpdateMember_Click() {}
void cmdDeleteMember_Click() {}
bool Memeber_IDNumber_Check_Exist(const QString&) { return false; }
QString Get_Max_MemberID_For_New_MemberID() { return {}; }
bool Insert_Into_MemberData_SQL(const QString&) { return false; }
bool Compare_Update_Member_info_And_Verify_Member_Info(platform::FlexGrid*, double, int32_t&) { return false; }
void Member_Info_Delete(int16_t) {}
