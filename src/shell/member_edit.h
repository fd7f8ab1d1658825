#pragma once
// The member register's writes from the main window: clearing the entry panel,
// proposing the next free ID, inserting the panel's member, changing a stored
// member (its new ID carried into its measurements and pedometer rows) and
// deleting members with their measurements and pedometer binding.
#include <QString>

#include <cstdint>

namespace platform {
class FlexGrid;
}

// Attaches the labels and pictures of the panel and the delete items of the
// pop-up menu to their commands (the window's load runs it once).
void Connect_Member_Edit_Events();

void cmdClear_Click();        // empty panel, result grids cleared, the list's first free row selected
void lblNewMember_Click();    // clear, then propose the next ID
void cmdInsertMember_Click();
void cmdUpdateMember_Click();
void cmdDeleteMember_Click(); // Member_Info_Delete(2)

// True when a member with that ID exists (the member list first, ignoring case,
// then member_info).
bool Memeber_IDNumber_Check_Exist(const QString& strIDNumber);
// "The ID of inputted member is already registered and in use." and its advice.
QString ID_In_Use_Message();
// The largest id_num (compared as text), trimmed; "" when there is none.
QString Get_Max_MemberID_For_New_MemberID();
// Inserts the panel's member into member_info of the file at the path; true on success.
bool Insert_Into_MemberData_SQL(const QString& strDatabasePath);
// Finds the row of the grid whose column 0 holds the member index.
bool Compare_Update_Member_info_And_Verify_Member_Info(platform::FlexGrid* grid, double dblMemberIndex,
                                                       int32_t& lngRow);
// Mode 1 every member of the current list, 2 its selected rows.
void Member_Info_Delete(int16_t intMode);
