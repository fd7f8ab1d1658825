#pragma once
// The imperial-unit sheet's one record of masses, limits and segment values in
// the member's display unit, filled from the newest measurement before any of
// its sections draws. Most analysers send these quantities in their own columns
// (several reuse spare columns for limits) and only QALM 410, QALM 810 and SUVO
// 582 DORE send kilograms that are turned into pounds: the record hides that.
#include <cstdint>

namespace platform {
class Recordset;
}

struct Inch_Measure_Data_Structure {
    float lbm = 0;  // weight minus body fat mass
    float tbw = 0, tbw_top = 0, tbw_low = 0;
    float icw = 0, icw_top = 0, icw_low = 0;
    float ecw = 0, ecw_top = 0, ecw_low = 0;
    float edema = 0, edema_top = 0, edema_low = 0;  // extracellular / total water
    float lbm_max_limit = 0, lbm_top_limit = 0, lbm_low_limit = 0, lbm_min_limit = 0, lbm_standard = 0;
    float lbm_control_value = 0;
    float right_hand_lbm = 0, left_hand_lbm = 0, right_foot_lbm = 0, left_foot_lbm = 0, trunk_lbm = 0;
};
extern Inch_Measure_Data_Structure Inch_Measure_Data;

namespace ModResultPrintUSA {

// Blanks Inch_Measure_Data and fills it from the current row by the model
// (strSelectMachine, compared exactly); QALM 810 also fills MeasureInfo_TBW and
// DELKAR DORE II hands the work to Get_Data_DELKAR_Dore_II. A column that is
// Null leaves its field 0; a read that fails is skipped.
void Get_Data(platform::Recordset& rs);
// DELKAR DORE II: its limits come in spare columns; also fills the weight, water,
// fat, percent-fat and segmental lean limit records.
void Get_Data_DELKAR_Dore_II(platform::Recordset& rs);
// DELKAR DORE II, a member kept in pounds: the arm, leg and trunk lean limit
// records (MeasureInfo_LBM_PART_*) from the spare columns of the current row.
// Its third page reads them also where page 1 is not this sheet (KOREA, CHINA).
void Get_Lean_Parts_DELKAR_Dore_II(platform::Recordset& rs);
// top - (top - low) / 2 + 0.0001, cut to `decimals`.
float Get_Middle_Value(float low, float top, int16_t decimals);
// The model (strSelectMachine) is one of the analysers that send one record
// layout: EZA 461, EZA 868, BREV 240 and TRELLIMAR 527. Their water, ratio and
// fat limits are read from the same columns.
bool Sends_Eza_Record();

}  // namespace ModResultPrintUSA
