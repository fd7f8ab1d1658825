#pragma once
// Sections of the pedometer activity sheet. The entry computes the period values
// once and hands them to every section in this order: attainment, maximum-energy
// day, average day (with the hand-over to the analyser pages), activity energy
// with weight, step counts. A section without the REAL_ prefix draws on the
// pedometer tab, or on the export picture while tfResultDrawForInterface is set,
// and fills Lifecorder_Data_For_Interface; its REAL_ twin draws on the printer
// and writes no export field.
#include <QString>

#include <cstdint>

namespace kit {
class SectionRun;
}
namespace platform {
class Canvas;
class Recordset;
}

namespace ModResultPrintLifeCorder {

// The values the entry computes for the sections.
struct LifeCorder_Period {
    QString strMemberID;    // trimmed id_number of the sheet's measurement ("" when Null)
    QString strCPUNo;       // the member's bound pedometer ("" when none)
    QString strSheetDate;   // received_date in strDateFormat (today when Null)
    bool tf15Day = true;    // tfLifeCorder15Day: 14 days, else 30
    QString strFirstDate;   // first stored day with energy ("" when none)
    QString strLastDate;    // last stored day (today when none)
};

// The screen target of the sections: the export picture during an export run,
// else the pedometer tab.
platform::Canvas& LifeCorder_Target();

// Activity-energy attainment of this and the previous period, with the practical
// body-composition block; rs is positioned on the sheet's measurement.
void PicTure_Print_LifeCorder_Data_AEE_Attainment(const LifeCorder_Period& p, platform::Recordset& rs);
void REAL_PicTure_Print_LifeCorder_Data_AEE_Attainment(const LifeCorder_Period& p, platform::Recordset& rs);

// The day of the period with the largest daily energy, its levels and strip.
void Picture_Print_LifeCorder_Max_DEE_Graph(const LifeCorder_Period& p);
void REAL_Picture_Print_LifeCorder_Max_DEE_Graph(const LifeCorder_Period& p);

// The day nearest the period's average activity energy; on screen it hands the
// day's energy over to the analyser pages when the period was switched.
void Picture_Print_LifeCorder_Average_Graph(const LifeCorder_Period& p, int32_t lngMemberIndex,
                                            platform::Recordset& rsMember);
void REAL_Picture_Print_LifeCorder_Average_Graph(const LifeCorder_Period& p);

// Activity energy and weight of every day of the period.
void Picture_Print_AEE_And_Weight_Graph(const LifeCorder_Period& p);
void REAL_Picture_Print_AEE_And_Weight_Graph(const LifeCorder_Period& p);

// Step counts of every day of the period.
void Picture_Print_Step_Count_Graph(const LifeCorder_Period& p);
void REAL_Picture_Print_Step_Count_Graph(const LifeCorder_Period& p);

// The hand-over of the average day to the analyser pages of the sheet window,
// run inside the average-day section's error scope (its errors are logged
// there and its next step runs): with the chosen day's energy text as printed,
// or without an average day.
void LifeCorder_Hand_Over_Chosen_Day(kit::SectionRun& run, const QString& strDEE, int32_t lngMemberIndex,
                                     platform::Recordset& rsMember);
void LifeCorder_Hand_Over_No_Average_Day(kit::SectionRun& run, int32_t lngMemberIndex,
                                         platform::Recordset& rsMember);

// The member header (fields 1 to 8 of the export record on screen).
void Picture_Print_Member_Info_LifeCorder(platform::Recordset& rs);
void REAL_Picture_Print_Member_Info_LifeCorder(platform::Recordset& rs);

}  // namespace ModResultPrintLifeCorder
