#pragma once
// Which member a connected pedometer belongs to, and the binding a stored
// reading records. A maker's pedometer is identified by the member ID it holds
// (written into it by the upload); the chosen member goes into
// Torvanel_Member_Info_For_LifeCorder (foundation/measure_records.h), both
// fields empty meaning none.
#include <QString>

// Set by the "New Member" button of the list of members that share a CPU number.
extern bool tfLifeCorderNewMemberRequest;

// The program's member ID of an ID held in a pedometer (ten digits): a numeric
// ID as its number padded to the configured ID length ("0000000123" gives
// "000123" with length 6), any other ID trimmed as it is.
QString LifeCorder_Program_Member_ID(const QString& strDeviceID);

// Identification of a maker's pedometer from structLifeCorderFix, run by the
// info read: asks when the device holds no body values or no member ID, finds
// the member by the ID padded to the configured ID length, and writes the
// member's latest measurement into the device. Where it stops the read it sets
// link state 9; false when the user said No or chose no member (the read then
// counts as stopped).
bool Identify_LifeCorder_Member_By_Device_ID();

// Identification of a vendor's pedometer by its CPU number: one member holding
// it (with pedometer data) is confirmed with a Yes/No/Cancel question, several
// are listed to choose from (frmUsedMemberLifeCorderCpuNo). True when a member
// was chosen; Cancel and a list closed without a member set link state 9.
bool Search_Torvanel_Member_Info_LifeCorder_CpuNo(const QString& strCpuNo);

// member_info holds a row of the trimmed ID (through the unit filter).
bool Search_Torvanel_Member_Info_LifeCorder_ID(const QString& strMemberID);
// life_corder_Info holds a row of the trimmed member ID and CPU number.
bool Search_Used_ID_And_CpuNo_In_LifeCorder(const QString& strMemberID, const QString& strCpuNo);
// Binds the pedometer to the member: lifecorder_cpuno = the trimmed CPU number,
// lifecorder_data_exist_state True in the row of the trimmed ID.
bool Update_Torvanel_Member_Info(const QString& strMemberID, const QString& strCpuNo);
// Unbinds: lifecorder_cpuno emptied and lifecorder_data_exist_state False in
// the row of the trimmed ID.
bool Update_LifeCorder_Torvanel_Member_Info_Initial(const QString& strMemberID);
// Deletes every pedometer row of the trimmed member ID, whatever its CPU number:
// the day rows (tfRecordData true) or the info rows (false).
bool Delete_LifeCorder_Data(const QString& strMemberID, const QString& strCpuNo, bool tfRecordData);

// The main window's "LC Data Delete": after a question, unbinds the member of
// the member panel from its pedometer and deletes the member's pedometer data.
void cmdLifeCorderDisConnect_Click();
