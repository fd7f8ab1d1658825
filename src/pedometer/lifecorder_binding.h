#pragma once
// Which member a connected pedometer belongs to, and the binding a stored
// reading records. A maker's pedometer is identified by the member ID it holds
// (written into it by the upload); the chosen member goes into
// Torvanel_Member_Info_For_LifeCorder (foundation/measure_records.h), both
// fields empty meaning none.
#include <QString>

// Identification of a maker's pedometer from structLifeCorderFix, run by the
// info read: asks when the device holds no body values or no member ID, finds
// the member by the ID padded to the configured ID length, and writes the
// member's latest measurement into the device. Where it stops the read it sets
// link state 9; false when the user said No or chose no member (the read then
// counts as stopped).
bool Identify_LifeCorder_Member_By_Device_ID();

// member_info holds a row of the trimmed ID (through the unit filter).
bool Search_Torvanel_Member_Info_LifeCorder_ID(const QString& strMemberID);
// life_corder_Info holds a row of the trimmed member ID and CPU number.
bool Search_Used_ID_And_CpuNo_In_LifeCorder(const QString& strMemberID, const QString& strCpuNo);
// Binds the pedometer to the member: lifecorder_cpuno = the trimmed CPU number,
// lifecorder_data_exist_state True in the row of the trimmed ID.
bool Update_Torvanel_Member_Info(const QString& strMemberID, const QString& strCpuNo);
