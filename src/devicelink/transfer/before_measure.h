#pragma once
// The member's earlier measurements sent to the analyser after it accepted the
// member record: the "E" frame (four newest rows), the "O" frame of the kids
// rows (five newest), and the EZA family's record tail (the newest row inside
// the member record itself).
#include <QString>

// Build and send the "E" / "O" frame for the member ID and name. True when the
// frame went out, also when no row matched (nothing is sent); false on an error.
bool Send_Member_Before_Measure_Data(const QString& strMemberID, const QString& strMemberName);
bool Send_Member_Before_Measure_Data_For_DK2_RUNO(const QString& strMemberID, const QString& strMemberName);
// Short date, weight, fat mass, muscle mass, body-type code, then "0224" "024";
// twenty "0" in place of the row when there is none; "" when the query failed.
QString Send_Member_Before_Measure_Data_EZA(const QString& strMemberID, const QString& strMemberName);
// The frame text with its checksum byte on the analyser port (nothing while it
// is closed) and on the receive monitor; false on an error.
bool Send_Before_Measure_Data(const QString& strFrameText);
