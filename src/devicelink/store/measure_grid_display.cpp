/*
 * Puts the measurement just saved on the main window. Grid_Display_Measure_Data first has the
 * member selected in today's list, appended to it or cleared from the entry panel, then sets the
 * grid layouts some models need, and after that fills row 1 of the four grids and the labels. The
 * values come from Received_Measure_Values and the link's global state, and reach the window
 * through the pointers and procedures in Measure_View. The kids flags must be set before the
 * layouts and the fills, which depend on them.
 */
#include "devicelink/store/measure_grid_display.h"

#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/settings.h"
#include "devicelink/decode/link_models.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/link_state.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/model_lists.h"
#include "foundation/units.h"
#include "platform/flexgrid.h"
#include "platform/vbformat.h"

#include <QCoreApplication>

// The widgets are held in QPointers, which turn null when a widget is destroyed, so they are
// tested at each use rather than once.
Received_Measure_View Measure_View;

namespace {

using platform::FlexGrid;
using platform::vbFormat;

QString runoText(const char* key) { return GetString_ofINI("INI_RUNO_COMMENT", key, ""); }
QString edemaText(const char* key) { return GetString_ofINI("INI_EDEMA_JUDGE", key, ""); }

void setLabel(const QPointer<QLabel>& label, const QString& text) {
    if (label) label->setText(text);
}

// An empty text blanks the cell, whereas setNumber leaves the cell untouched for a 0.
void setCell(FlexGrid* grid, int col, const QString& text) {
    if (grid) grid->setTextMatrix(1, col, text);
}

// A number cell of the second grid: written only when the value is not 0.
void setNumber(FlexGrid* grid, int col, float value, const char* format = "#0.0") {
    if (value != 0) setCell(grid, col, vbFormat(value, format));
}

// Uses the caption shown on the window's button, so grid and entry panel read alike; the fallback
// serves while no button is set.
QString genderCaption(int index, const char* fallback) {
    const auto& button = Measure_View.optGender[index];
    return button ? button->text() : QString(fallback);
}

// A kids judgement: the word, then the value in brackets.
QString kidsWord(const QString& word, const QString& value, const QString& unit) {
    return word + "[" + value + unit + "]";
}

void fillFirstGrid(FlexGrid* grid, bool composition) {
    const Received_Measure_Values_Structure& v = Received_Measure_Values;
    setCell(grid, 0, platform::vbFormatDate(dtReceivedDate, strShortDateFormat));
    setCell(grid, 1, platform::vbFormatTime(dtReceivedTime, "hh:nn:ss"));
    setCell(grid, 2, strReceivedMemberID);
    // "1" takes the first caption; anything else, an empty text included, takes the second.
    setCell(grid, 3, v.strReceivedSex == "1" ? genderCaption(0, "Male") : genderCaption(1, "Female"));
    setCell(grid, 4, QString::number(v.intReceivedAge));
    if (composition) setCell(grid, 5, QString::number(v.body_age));
    // The height is formatted to one decimal before the split into feet and inches, which
    // therefore works on the rounded text.
    setCell(grid, 6, Get_Inch_To_FeetInch_Text(vbFormat(Get_inch(v.sngReceivedHeight, 1), "#00.0")));
    setCell(grid, 7, vbFormat(Get_lb(v.sngReceivedWeight, 1), "#00.0"));
}

// Both limits count as standard, and the next band is 5 wide with its upper end excluded: with a
// top limit of 20, 20 is standard, 24.9 slightly over and 25 over.
QString pbfKidsWord(float p) {
    const Received_Measure_Values_Structure& v = Received_Measure_Values;
    if (p < v.pbf_low_limit) return runoText("strPBFUnder");
    if (p <= v.pbf_top_limit) return runoText("strPBFStandard");
    if (p < v.pbf_top_limit + 5) return runoText("strPBFLowOver");
    return runoText("strPBFOver");
}

// Unlike the body-fat word, the upper band ends at a limit of its own, which is included: with top
// 19 and max 23, 23 is still slightly over. Only a NaN falls through to the empty text.
QString bmiKidsWord(float b) {
    const Received_Measure_Values_Structure& v = Received_Measure_Values;
    if (b < v.bmi_low_limit) return runoText("strBMIUnder");
    if (b >= v.bmi_low_limit && b <= v.bmi_top_limit) return runoText("strBMIStandard");
    if (b > v.bmi_top_limit && b <= v.bmi_max_limit) return runoText("strBMILowOver");
    if (b > v.bmi_max_limit) return runoText("strBMIOver");
    return QString();
}

// Fixed bands around 0: -10 and 10 are both standard, 10.5 is slightly over and 20 is over.
QString fatKidsWord(double d) {
    if (d < -10) return runoText("strFATUnder");
    if (d <= 10) return runoText("strFATStandard");
    if (d < 20) return runoText("strFATLowOver");
    return runoText("strFATOver");
}

void fillSecondGrid(FlexGrid* grid, bool composition) {
    const Received_Measure_Values_Structure& v = Received_Measure_Values;
    // For SUVO RUNO and RUNO 627 this flag is set during the save, by kidsMode in
    // measure_save.cpp, so the grids are to be filled after it.
    const bool kids = tfKidsModelSelected;
    const bool nuvaGroup = Link_Model_Group_Of(strSelectMachine) == Link_Model_Group::NUVA;
    if (composition) {
        if (kids) setCell(grid, 0, kidsWord(pbfKidsWord(v.pbf_rate), vbFormat(v.pbf_rate, "#0.0"), "%"));
        else setNumber(grid, 0, v.pbf_rate);
        setNumber(grid, 1, Get_lb(v.mbf_quantity, 1));
        // A lean mass of 0 writes nothing, even where the figure would be worked out from weight
        // and fat.
        if (v.lbm_quantity != 0) {
            const bool leanAsSent =
                !tfCurrentIsKgLb || Is_One_Of(strSelectMachine, {"EZA 461", "EZA 868", "BREV 240", "TRELLIMAR 527"});
            // Where the sent value is not used, lean is the converted weight less the converted
            // fat, so the three figures agree: 70.0 and 14.3 give 55.7.
            const float lean = leanAsSent ? Get_lb(v.lbm_quantity, 1)
                                          : Get_lb(v.sngReceivedWeight, 1) - Get_lb(v.mbf_quantity, 1);
            setNumber(grid, 2, lean);
        }
        setNumber(grid, 3, Get_lb(v.tbw_quantity, 1));
    }
    // BMI here and the standard weight in column 6 are written without a body composition as well.
    if (kids) {
        const QString unit = strMultiCountry == "KOREA" ? QString::fromUtf8("kg/m²") : QString("kg/m2");
        setCell(grid, 4, kidsWord(bmiKidsWord(v.bmi), vbFormat(v.bmi, "#0.0"), unit));
    } else {
        setNumber(grid, 4, v.bmi);
    }
    if (composition) {
        // The value arrives as text: empty counts as 0, and a text vbCDbl refuses is read by vbVal
        // instead.
        const double d = v.fat.trimmed().isEmpty() ? 0 : platform::vbCDbl(v.fat).value_or(platform::vbVal(v.fat));
        // Zero and above get an explicit plus sign: 5.2 shows as "+5.2", 0 as "+0.0" and -3.4 as
        // "-3.4".
        const QString fat = vbFormat(d, d >= 0 ? "+#0.0" : "#0.0");
        setCell(grid, 5, kids ? kidsWord(fatKidsWord(d), fat, "%") : fat);
    }
    setCell(grid, 6, vbFormat(Get_lb(v.std_weight, 1), "#00.0"));
    if (!composition) return;
    if (!nuvaGroup || tfCurrentIsKgLb) {
        // A whr_rate of 0 falls back to vsr, and the cell is blanked when both are 0. A rate of
        // 0.85 shows as "0.85(W.H.R.)", a vsr of 0.912 as "0.912(V.S.R.)".
        if (v.whr_rate == 0) setCell(grid, 7, v.vsr == 0 ? QString() : vbFormat(v.vsr, "#0.000") + "(V.S.R.)");
        else setCell(grid, 7, vbFormat(v.whr_rate, "#0.00#") + "(W.H.R.)");
    } else {
        const QString level = v.whr_level.trimmed();
        // A level that is not a number, or is 0, leaves the cell alone. The test also ensures that
        // the conversion below holds a value before it is dereferenced.
        if (platform::vbIsNumeric(level) && platform::vbCDbl(level).value_or(0) != 0)
            setCell(grid, 7, vbFormat(*platform::vbCDbl(level), "#0") + " " + strMVFLevelStep);
    }
}

// The height or weight percentile of a kids measurement; the value keeps the
// whole percentile.
QString percentileText(float& value) {
    // The value comes in tenths of a percent and is overwritten with the whole percent, so it may
    // pass through here once per measurement: 450 becomes 45, and a second pass would read that as
    // 4.5.
    float v = value / 10;
    // Keeps a small percentile from being cut to 0, which would show as blank: 5 means 0.5 and is
    // raised to 1.
    if (v != 0 && v < 1) v = 1;
    v = Set_Decimal_Point_Cut_Off(v, 0);
    value = v;
    const QString country = strMultiCountry;
    if (v == 0) return QString();
    // Below 3 and from 97 up the limit is shown with a word instead of the figure; the country
    // decides which of the two comes first.
    if (v < 3) {
        const QString word = runoText("strHeigthWeightRunoUnder");
        return country == "KOREA" || country == "JAPAN" ? "3% " + word : word + " 3%";
    }
    if (v >= 97) {
        const QString word = runoText("strHeigthWeightRunoOver");
        return country == "KOREA" || country == "JAPAN" || country == "CHINA" ? "97% " + word : word + " 97%";
    }
    return QString::number(v) + "%";
}

void fillThirdGrid(FlexGrid* grid, bool composition) {
    // Not const, because percentileText writes the whole percentiles back into the structure.
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    if (composition) {
        setCell(grid, 0, QString::number(v.bmr));
        setCell(grid, 1, v.calory);
    }
    const bool waistShown =
        strMultiCountry == "JAPAN" &&
        Is_One_Of(strSelectMachine, {"QALM 810", "QALM 610", "QALM 410", "BREV 240", "NUVA", "DELKAR DORE II",
                                     "DELKAR DORE", "PYRANO DORE", "OBRU 6.6 DORE", "SUVO 582 DORE", "TRELLIMAR 520",
                                     "TRELLIMAR 527", "EZA 461", "EZA 868"});
    // The waist needs the country, a listed model, a composition, a value other than 0 and an age
    // of 18 or more; otherwise the cell is blanked.
    setCell(grid, 2,
            waistShown && v.waist_measurement != 0 && composition && v.intReceivedAge > 17
                ? platform::vbCStr(v.waist_measurement)
                : QString());
    setCell(grid, 3, QString::number(v.impedance));
    if (v.bcm_in_water != 0) setCell(grid, 4, vbFormat(v.bcm_in_water, "##0.0"));
    if (v.bcm_out_water != 0) setCell(grid, 5, vbFormat(v.bcm_out_water, "##0.0"));
    QString edema;
    // 0 and 1 share the optimal word; a code outside 0 to 3 leaves the text empty.
    if (v.bujong_judge == 3) edema = edemaText("strEDEMA");
    else if (v.bujong_judge == 2) edema = edemaText("strEDEMALow");
    else if (v.bujong_judge == 1 || v.bujong_judge == 0) edema = edemaText("strEDEMAOptimal");
    // One model, chosen by country, shows the measured value before the word, such as "0.382 " and
    // then the judgement.
    if (strSelectMachine == (strMultiCountry == "JAPAN" ? "DELKAR DORE" : "DELKAR DORE II"))
        edema = vbFormat(v.edema, "##0.000") + " " + edema;
    setCell(grid, 6, edema);
    if (Is_One_Of(strSelectMachine, {"SUVO RUNO", "RUNO 627", "PLUSOMRE 414"})) {
        setCell(grid, 7, percentileText(v.height_for_runo));
        setCell(grid, 8, percentileText(v.weight_for_runo));
    }
}

void fillBloodGrid(FlexGrid* grid) {
    const Received_Measure_Values_Structure& v = Received_Measure_Values;
    // The order here is the column order of the grid. Without a blood-pressure reading the values
    // are 0 and the cells stay as they are.
    const int32_t values[] = {v.sys, v.mean, v.dias, v.pulse, v.prp};
    for (int col = 0; col < 5; ++col)
        if (values[col] != 0) setCell(grid, col, QString::number(values[col]));
}

// The member's row of member_info, through the unit condition of TRELLIMAR 520.
platform::Recordset memberRow(const QString& id) {
    QString sql = "SELECT * FROM member_info WHERE id_num = ?";
    platform::DbParams params = {id};
    if (strSelectMachine == "TRELLIMAR 520") {
        // The comparison turns the stored unit number into true or false, so that it can be
        // matched with the bound flag.
        sql += " AND (IsKgLb <> 0) = ?";
        params.push_back(tfCurrentIsKgLb);
    }
    if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
    return objTodayMeasureDB.OpenRecordset(sql, params);
}

void appendToMemberList(FlexGrid* list, const QString& id) {
    // Read before the list is touched, so a query that throws leaves no empty row behind; the
    // caller catches the error.
    platform::Recordset rs = memberRow(id);
    const int32_t row = Grid_Last_Row_Number(list);
    Grid_Make_Row_Room(list, row, 375);
    if (Measure_View.Display_Grid_Member_Info) Measure_View.Display_Grid_Member_Info(list, row, rs);
    // The member is registered already, so there is nothing to insert; the branch for an unknown
    // member enables the button again.
    if (Measure_View.cmdInsertMember) Measure_View.cmdInsertMember->setEnabled(false);
}

}  // namespace

void Search_Member_From_Measure_Data(const QString& strIDNumber) {
    Fill_LogSave("FUNCTIOM", "Search_Member_From_Measure_Data", 4);
    FlexGrid* list = Measure_View.GridMemberInfo;
    const QString id = strIDNumber.trimmed();
    try {
        // Column 1 holds the ID. Without a list the result is -1, and the search goes on in the
        // member registry.
        const int found = list ? Grid_Find_Row(list, 1, id, Qt::CaseInsensitive) : -1;
        // The lookup is instant; the bar ends hidden, as after a scan of the list.
        if (Measure_View.ProgressBar) Measure_View.ProgressBar->hide();
        if (found > 0) {
            GridAssignRowTop_Setup(list, found);
            list->setLeftCol(1);
            list->setRow(found);
            list->setCol(1);
        } else if (Measure_View.Search_Member_Data_IDNumber_Name && Measure_View.Search_Member_Data_IDNumber_Name(id, 0)) {
            // Registered but not yet in today's list, so a row is added for the member.
            if (list) appendToMemberList(list, id);
        } else {
            // Not registered: the panel is emptied and the insert button enabled, so the member
            // can be entered.
            if (Measure_View.Initial_Member_Info_Data) Measure_View.Initial_Member_Info_Data();
            if (Measure_View.cmdInsertMember) Measure_View.cmdInsertMember->setEnabled(true);
        }
    } catch (const platform::DbError& e) {
        // The error ends here, so Grid_Display_Measure_Data still fills the grids and labels.
        RunTimeErr_LogSave("Search_Member_From_Measure_Data", Error_Text(e.number, e.description));
    }
}

void Grid_Display_Measure_Data() {
    Fill_LogSave("FUNCTIOM", "Grid_Display_Measure_Data()", 4);
    const Received_Measure_Values_Structure& v = Received_Measure_Values;
    // Reset first, so that a kids measurement shown earlier does not shape the layout for another
    // model.
    tfOmreKidsMeasurement = false;
    Search_Member_From_Measure_Data(strReceivedMemberID);
    FlexGrid* first = Measure_View.GridMeasureFirstInfo;
    FlexGrid* second = Measure_View.GridMeasureSecondInfo;
    FlexGrid* third = Measure_View.GridMeasureThirdInfo;
    const bool omreKids = strSelectMachine == "PLUSOMRE 414" && tfOmreRunoDisplay;
    // Must come before the layout calls below, which follow this flag.
    if (omreKids) tfOmreKidsMeasurement = v.strReceivedProtocolCommand == "K";
    if (omreKids || Is_One_Of(strSelectMachine, {"SUVO RUNO", "RUNO 627"})) {
        if (first) GridMeasureFirstInfo_Setting(first);
        if (second) GridMeasureSecondInfo_Setting(second);
        if (third) GridMeasureThirdInfo_Setting(third);
    } else if (strMultiCountry == "JAPAN" && Is_One_Of(strSelectMachine, {"DELKAR DORE", "PYRANO DORE", "OBRU 6.6 DORE"})) {
        // For these models in JAPAN only the third grid is laid out again; the other grids keep
        // their layout.
        if (third) GridMeasureThirdInfo_Setting(third);
    }
    // Below 3 percent body fat the measurement is treated as having no composition: at 2.9 the
    // cells for fat, water, lean mass and energy are not written, while height, weight, BMI and
    // impedance still are.
    const bool composition = v.pbf_rate >= 3;
    fillFirstGrid(first, composition);
    fillSecondGrid(second, composition);
    fillThirdGrid(third, composition);
    fillBloodGrid(Measure_View.GridMeasureBloodInfo);
    setLabel(Measure_View.lblDisplayTodayMemberName, v.strReceivedMemberName);
    setLabel(Measure_View.lblDisplayTodayMemberID, strReceivedMemberID);
    setLabel(Measure_View.lblDisplayTodayMachine, strSelectMachine);
}
