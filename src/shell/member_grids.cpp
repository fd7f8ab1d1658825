#include "shell/member_grids.h"

#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "foundation/units.h"
#include "platform/captions.h"
#include "platform/control_events.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "shell/frm_torvanel.h"
#include "shell/member_search.h"
#include "shell/torvanel_commands.h"
#include "shell/torvanel_grids.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

int16_t intGridSortColumn = 0;
int32_t lngMeasureRowCount = 0;

namespace {

using platform::DbError;
using platform::DbValue;
using platform::FlexGrid;
using platform::Recordset;
using platform::vbFormat;

QString model() { return strSelectMachine.trimmed().toUpper(); }
bool isTL520() { return model() == QLatin1String("TRELLIMAR 520"); }

// The grid does not repaint while a procedure works on it.
class Updates_Off {
public:
    explicit Updates_Off(FlexGrid* grid) : grid_(grid), was_(grid->updatesEnabled()) { grid->setUpdatesEnabled(false); }
    ~Updates_Off() { grid_->setUpdatesEnabled(was_); }
    Updates_Off(const Updates_Off&) = delete;
    Updates_Off& operator=(const Updates_Off&) = delete;

private:
    FlexGrid* grid_;
    bool was_;
};

// ---------------------------------------------------------------------------
// The member list.

// Fills GridMemberInfo from the query; a failure is shown and recorded, and the fill skipped.
// The member_info columns the member list shows (a list of every member reads
// no more than it writes).
const char* const kMemberListSelect =
    "SELECT pindex, id_num, member_num, pname, sungbyul, citizen_no, address, email, birthday, tel_num, calory, "
    "height, hiragana, japen_date, measure_date, measure_time, pmemo, fill_finish_state, weight, IsKgLb "
    "FROM member_info";

void fillMemberList(Sql_Query query) {
    FlexGrid* grid = frmTorvanel.GridMemberInfo;
    if (!grid) return;
    Recordset rs;
    try {
        // The rows are read as they are written into the grid, not held twice.
        const int count = Filtered_Row_Count(query);
        rs = Open_Filtered_Forward_Recordset(query);
        if (!rs.IsEOF()) {
            Global_ProgressBar_Appear(count + 1);
            MemberInfo_Record_Display_To_Grid(rs, grid);
            Global_ProgressBar_Value(count + 1);
            Global_Progressbar_Disappear();
        }
    } catch (const DbError& e) {
        platform::MsgBox("Error Code : " + QString::number(e.number) + "\r\n\r\nError Description :" + e.description,
                         platform::vbCritical);
        RunTimeErr_LogSave("All_Grid_Display", Error_Text(e.number, e.description));
    }
    rs.Close();
}

// Clears every cell, keeping the header line, before the grid's set-up. A set-up
// that starts the grid over from its header row may drop the rows first: the
// header text can change the column count, which costs a move of every row.
void clearForSetUp(FlexGrid* grid, bool setUpResetsRows) {
    if (setUpResetsRows) grid->setRows(1);
    Entire_GridCell_Clear(grid, grid->FormatString());
}

void resetMemberList(bool fill) {
    FlexGrid* grid = frmTorvanel.GridMemberInfo;
    if (!grid) return;
    {
        const Updates_Off off(grid);
        clearForSetUp(grid, true);
        GridMemberInfo_Setting(grid, 1);
    }
    if (fill) All_GridMemberInfo_Display();
}

// TRELLIMAR 520: a member kept in the other unit system than the program's
// cannot be selected; the message is shown and the entry panel cleared.
bool memberUnitsMatch(FlexGrid* grid) {
    if (!isTL520()) return true;
    const QString unit = grid->TextMatrix(grid->Row(), 23).trimmed();
    if (unit.isEmpty() || (platform::vbVal(unit) == 1) == tfCurrentIsKgLb) return true;
    platform::MsgBox("Units do not match!!", platform::vbCritical | platform::vbOKOnly, "Information");
    Initial_Member_Info_Data();
    return false;
}

void GridMemberInfo_DblClick() {
    if (frmTorvanel.GridMemberInfo && memberUnitsMatch(frmTorvanel.GridMemberInfo)) cmdReportView_Click();
}

// ---------------------------------------------------------------------------
// The measurement list: one row per stored measurement, written by a table of
// columns. A rule that does not write a cell leaves it empty (the grid is
// cleared before every fill).

enum class Rule {
    Text,       // the trimmed value
    Date,       // received_date in the short-date format
    Time,       // received_time in the display time format
    Sex,        // "1" the male caption, anything else the female caption
    Height,     // inches for a member in pounds, then feet and inches
    Pound,      // pounds for a member in pounds, "##0.0"
    Number,     // "##0.0"
    Pbf,        // "##0.0"; the P.B.F. judgement on a kids row
    Bmi,        // "##0.0"; the B.M.I. judgement on a kids row
    Fatness,    // "+" above 0, "##0.0"; the fatness judgement on a kids row
    Waist,      // "##0.0" when not 0 and the member is over 17
    Ratio,      // waist-hip ratio, visceral-size ratio or visceral fat level
    Edema,      // the edema judgement word
    NonZero,    // the trimmed value, blank when 0
    Percentile  // children's height or weight percentile
};

enum class Rows {
    All,
    NotKids,  // blank on a kids row
    Water,    // not on kids rows, never for SUVO RUNO and RUNO 627
    Kids,     // kids rows and Omre kids rows only
    TL520     // TRELLIMAR 520 only
};

struct Measure_Column {
    int16_t col;
    const char* field;
    Rule rule;
    bool blankUnder3;  // empty when the row's pbf_rate is below 3
    Rows rows = Rows::All;
};

constexpr Measure_Column kMeasureColumns[] = {
    {0, "received_date", Rule::Date, false},
    {1, "received_time", Rule::Time, false},
    {2, "id_number", Rule::Text, false},
    {3, "sex", Rule::Sex, false},
    {4, "age", Rule::Text, false},
    {5, "body_age", Rule::Text, true, Rows::NotKids},
    {6, "height", Rule::Height, false},
    {7, "weight", Rule::Pound, false},
    {8, "pbf_rate", Rule::Pbf, true},
    {9, "mbf_quantity", Rule::Pound, true},
    {10, "lbm_quantity", Rule::Pound, true},
    {11, "tbw_quantity", Rule::Pound, true},
    {12, "muscle_quantity", Rule::Pound, true},
    {13, "bmi", Rule::Bmi, false},
    {14, "fat", Rule::Fatness, true},
    {15, "std_weight", Rule::Pound, false},
    {16, "waist_measurement", Rule::Waist, true},
    {17, "whr_rate", Rule::Ratio, false},
    {18, "bmr", Rule::Text, true, Rows::NotKids},
    {19, "calory", Rule::Text, true, Rows::NotKids},
    {20, "impedance", Rule::Text, false},
    {21, "bcm_in_water", Rule::Number, false, Rows::Water},
    {22, "bcm_out_water", Rule::Number, false, Rows::Water},
    {23, "bujong_judge", Rule::Edema, false, Rows::Water},
    {24, "sys", Rule::NonZero, false},
    {25, "mean", Rule::NonZero, false},
    {26, "dias", Rule::NonZero, false},
    {27, "pulse", Rule::NonZero, false},
    {28, "prp", Rule::NonZero, false},
    {29, "simple_index", Rule::Text, false},
    {30, "height_for_runo", Rule::Percentile, false, Rows::Kids},
    {31, "weight_for_runo", Rule::Percentile, false, Rows::Kids},
    {47, "goal_target_pbf", Rule::NonZero, false, Rows::TL520},
    {48, "goal_predicted_weight", Rule::NonZero, false, Rows::TL520},
    {49, "goal_predicted_fat_mass", Rule::NonZero, false, Rows::TL520},
    {50, "goal_control", Rule::NonZero, false, Rows::TL520},
    {51, "wrestler_target_pbf", Rule::NonZero, false, Rows::TL520},
    {52, "wrestler_min_weight", Rule::NonZero, false, Rows::TL520},
    {53, "wrestler_fat_mass", Rule::NonZero, false, Rows::TL520},
};

// The judgement words, read from Language.ini once per fill; an absent key
// gives an empty word.
struct Judgement_Words {
    QString pbf[4], bmi[4], fat[4];  // under, standard, low over, over
    QString edema[3];                // optimal, low, edema
    QString percentileUnder, percentileOver;
};

QString runoWord(const char* key) { return GetString_ofINI("INI_RUNO_COMMENT", key, "").remove(QChar(0)).trimmed(); }

Judgement_Words loadJudgementWords() {
    Judgement_Words w;
    const char* const kinds[] = {"PBF", "BMI", "FAT"};
    QString* lists[] = {w.pbf, w.bmi, w.fat};
    const char* const steps[] = {"Under", "Standard", "LowOver", "Over"};
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s < 4; ++s)
            lists[k][s] = runoWord(QByteArray("str").append(kinds[k]).append(steps[s]).constData());
    const char* const edema[] = {"strEDEMAOptimal", "strEDEMALow", "strEDEMA"};
    for (int e = 0; e < 3; ++e) w.edema[e] = GetString_ofINI("INI_EDEMA_JUDGE", edema[e], "");
    w.percentileUnder = runoWord("strHeigthWeightRunoUnder");
    w.percentileOver = runoWord("strHeigthWeightRunoOver");
    return w;
}

// What decides the cells of one stored measurement.
struct Measure_Row {
    const Recordset& rs;
    const Judgement_Words& words;
    bool kids = false;      // children's row of SUVO RUNO and RUNO 627
    bool omreKids = false;  // children's row of PLUSOMRE 414 (only the percentiles differ)
    bool under3 = false;    // pbf_rate below 3
};

QString text(const DbValue& v) { return v.IsNull() ? QString() : v.toText().trimmed(); }
double number(const DbValue& v) {
    if (v.type() != DbValue::Text) return v.toDouble();
    return platform::vbVal(v.toText().trimmed());
}

QString genderCaption(int index) {
    QRadioButton* option = frmTorvanel.optGender[static_cast<size_t>(index)];
    return option ? option->text() : QString();
}

QString pbfJudgement(const Measure_Row& m) {
    const float rate = m.rs.Fields("pbf_rate").toSingle();
    const float low = m.rs.Fields("pbf_low_limit").toSingle();
    const float top = m.rs.Fields("pbf_top_limit").toSingle();
    const int step = rate < low ? 0 : rate <= top ? 1 : rate < top + 5 ? 2 : 3;
    return m.words.pbf[step] + "[" + vbFormat(rate, "#0.0") + "%]";
}

QString bmiJudgement(const Measure_Row& m) {
    const float bmi = m.rs.Fields("bmi").toSingle();
    const float low = m.rs.Fields("bmi_low_limit").toSingle();
    const float top = m.rs.Fields("bmi_top_limit").toSingle();
    const float max = m.rs.Fields("bmi_max_limit").toSingle();
    const int step = bmi < low ? 0 : bmi <= top ? 1 : bmi <= max ? 2 : 3;
    const QString unit = strMultiCountry == "KOREA" ? QString::fromUtf8("kg/m²]") : QStringLiteral("kg/m2]");
    return m.words.bmi[step] + "[" + vbFormat(bmi, "#0.0") + unit;
}

QString fatnessJudgement(const Measure_Row& m, double fat) {
    const int step = fat < -10 ? 0 : fat <= 10 ? 1 : fat < 20 ? 2 : 3;
    return m.words.fat[step] + "[" + (fat >= 0 ? "+" : "") + vbFormat(fat, "##0.0") + "%]";
}

// Waist-hip ratio, else visceral-size ratio; empty when neither is there.
QString ratioText(const Recordset& rs) {
    const DbValue whr = rs.Fields("whr_rate");
    if (whr.IsNull()) return QString();
    if (whr.toDouble() != 0) return vbFormat(whr.toSingle(), "0.00") + " (W.H.R.)";
    const DbValue vsr = rs.Fields("vsr");
    if (vsr.IsNull() || vsr.toDouble() == 0) return QString();
    return vbFormat(vsr.toSingle(), "0.000") + " (V.S.R.)";
}

QString ratioCell(const Measure_Row& m) {
    if (m.kids) return tfRunoWHRVSRDisplay ? ratioText(m.rs) : QString();
    QString cell = ratioText(m.rs);
    if (!tfCurrentIsKgLb && Is_One_Of(model(), {"EZA 461", "EZA 868", "NUVA", "NUVEK", "TRELLIMAR 527", "BREV 240"})) {
        const QString level = text(m.rs.Fields("whr_level"));
        if (level.isEmpty()) return QString();
        const double v = platform::vbVal(level);
        if (v != 0) cell = vbFormat(v, "#0") + " " + strMVFLevelStep;
    }
    return cell;
}

QString edemaCell(const Measure_Row& m) {
    const DbValue judge = m.rs.Fields("bujong_judge");
    const int code = judge.IsNull() ? 0 : static_cast<int>(judge.toDouble());
    const QString& word = m.words.edema[code == 2 ? 1 : code == 3 ? 2 : 0];
    const bool japan = strMultiCountry == "JAPAN";
    if ((model() == QLatin1String("DELKAR DORE II") && !japan) || (model() == QLatin1String("DELKAR DORE") && japan)) {
        const DbValue edema = m.rs.Fields("edema");
        return (edema.IsNull() ? QString() : vbFormat(edema.toSingle(), "#0.000")) + word;
    }
    return word;
}

QString percentileCell(const Measure_Row& m, const DbValue& value) {
    float v = value.toSingle() / 10;
    if (v > 0 && v < 1) v = 1;
    v = Set_Decimal_Point_Cut_Off(v, 0);
    if (v == 0) return QString();
    const QString country = strMultiCountry;
    if (v < 3) {
        const QString& word = m.words.percentileUnder;
        return country == "KOREA" || country == "JAPAN" ? "3% " + word : word + " 3%";
    }
    if (v >= 97) {
        const QString& word = m.words.percentileOver;
        return country == "KOREA" || country == "JAPAN" || country == "CHINA" ? "97% " + word : word + " 97%";
    }
    return QString::number(static_cast<int>(v)) + "%";
}

bool rowsApply(Rows rows, const Measure_Row& m) {
    switch (rows) {
    case Rows::All: return true;
    case Rows::NotKids: return !m.kids;
    case Rows::Water: return !m.kids && !Is_One_Of(model(), {"SUVO RUNO", "RUNO 627"});
    case Rows::Kids: return m.kids || m.omreKids;
    case Rows::TL520: return isTL520();
    }
    return false;
}

// The cell of one column; an empty text for a blank cell.
QString measureCell(const Measure_Column& c, const Measure_Row& m) {
    if (!rowsApply(c.rows, m) || (c.blankUnder3 && m.under3)) return QString();
    const DbValue v = m.rs.Fields(c.field);
    switch (c.rule) {
    case Rule::Sex: return genderCaption(text(v) == QLatin1String("1") ? 0 : 1);
    case Rule::Ratio: return ratioCell(m);
    case Rule::Edema: return edemaCell(m);
    case Rule::Bmi:
        if (m.kids) return bmiJudgement(m);
        break;
    case Rule::Fatness:
        if (m.kids) return fatnessJudgement(m, number(v));
        break;
    default: break;
    }
    if (v.IsNull()) return QString();
    switch (c.rule) {
    case Rule::Text: return text(v);
    case Rule::Date: return platform::vbFormatDate(v.toDate(), strShortDateFormat);
    case Rule::Time: return platform::vbFormatTime(v.toTime(), strTimeFormat);
    case Rule::Height: return Get_Inch_To_FeetInch_Text(vbFormat(Get_inch(v.toSingle(), 1), "##0.0"));
    case Rule::Pound: return vbFormat(Get_lb(v.toSingle(), 1), "##0.0");
    case Rule::Number:
    case Rule::Bmi: return vbFormat(v.toSingle(), "##0.0");
    case Rule::Pbf: return m.kids ? pbfJudgement(m) : vbFormat(v.toSingle(), "##0.0");
    case Rule::Fatness: {
        const double fat = number(v);
        return (fat > 0 ? "+" : "") + vbFormat(fat, "##0.0");
    }
    case Rule::Waist:
        if (v.toDouble() == 0 || m.rs.Fields("age").toDouble() <= 17) return QString();
        return vbFormat(v.toSingle(), "##0.0");
    case Rule::NonZero: return number(v) == 0 ? QString() : text(v);
    case Rule::Percentile: return percentileCell(m, v);
    default: return QString();
    }
}

bool fieldTrue(const Recordset& rs, const char* field) { return rs.Fields(field).toBool(); }

// Kids and Omre kids rows by model and option.
void classifyRow(Measure_Row& m) {
    const QString machine = model();
    if (machine == QLatin1String("SUVO RUNO"))
        m.kids = tfRunoWHRVSRDisplay ? fieldTrue(m.rs, "runo_kids_state")
                                     : m.rs.Fields("height_xposition_for_runo").toDouble() != 0;
    else if (machine == QLatin1String("RUNO 627"))
        m.kids = fieldTrue(m.rs, "runo_kids_state");
    else if (machine == QLatin1String("PLUSOMRE 414") && tfOmreRunoDisplay)
        m.omreKids = fieldTrue(m.rs, "runo_kids_state");
}

void writeMeasureRow(FlexGrid* grid, int row, const Recordset& rs, const Judgement_Words& words) {
    const char* const name = "RowCol_Change_Display_Grid_Member_Measure_Info_SQL";
    Measure_Row m{rs, words};
    Recorded_Step(name, [&] {
        classifyRow(m);
        m.under3 = rs.Fields("pbf_rate").toSingle() < 3;
    });
    for (const Measure_Column& c : kMeasureColumns) {
        if (c.col >= grid->Cols()) continue;
        try {
            const QString cell = measureCell(c, m);
            if (!cell.isEmpty()) grid->setTextMatrix(row, c.col, cell);
        } catch (const DbError& e) {
            RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        }
    }
}

// ---------------------------------------------------------------------------
// Sorting.

platform::SortKind sortKind(FlexGrid* grid, int col) {
    const FrmTorvanel_Controls& f = frmTorvanel;
    if (grid == f.GridVerifyMeasureInfo && (col == 0 || col == 1)) return platform::SortKind::DateTime;
    if (grid == f.GridVerifyMemberInfo && col == 15) return platform::SortKind::DateTime;
    return platform::SortKind::Text;
}

// An empty cell goes last; the measurement list by date and time compares the
// moments of its columns 0 and 1 together.
int compareRows(FlexGrid* grid, int row1, int row2) {
    const int col = intGridSortColumn;
    const QString a = grid->TextMatrix(row1, col);
    const QString b = grid->TextMatrix(row2, col);
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty() || sortKind(grid, col) == platform::SortKind::Text)
        return platform::compareSortCells(a, b, platform::SortKind::Text);
    if (grid == frmTorvanel.GridVerifyMeasureInfo) {
        const auto moment = [grid](int row) { return grid->TextMatrix(row, 0) + " " + grid->TextMatrix(row, 1); };
        return platform::compareSortCells(moment(row1), moment(row2), platform::SortKind::DateTime,
                                          strShortDateFormat + " " + strTimeFormat);
    }
    return platform::compareSortCells(a, b, platform::SortKind::DateTime, strShortDateFormat);
}

void connectHeaderSort(FlexGrid* grid) {
    QObject::connect(grid, &FlexGrid::MouseUp, grid, [grid](Qt::MouseButton button) {
        if (button == Qt::LeftButton && grid->MouseRow() == 0 && grid->MouseCol() >= 0)
            Sort_Grid_By_Column(grid, grid->Rows() - 1, static_cast<int16_t>(grid->MouseCol()));
    });
}

bool isEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace

void Connect_Member_Grid_Events() {
    FrmTorvanel_Controls& f = frmTorvanel;
    if (f.GridMemberInfo) {
        QObject::connect(f.GridMemberInfo, &FlexGrid::RowColChange, f.GridMemberInfo, GridMemberInfo_RowColChange);
        QObject::connect(f.GridMemberInfo, &FlexGrid::DblClick, f.GridMemberInfo, GridMemberInfo_DblClick);
    }
    for (FlexGrid* grid : {f.GridMemberInfo, f.GridVerifyMemberInfo, f.GridVerifyMeasureInfo}) {
        if (!grid) continue;
        connectHeaderSort(grid);
        QObject::connect(grid, &FlexGrid::EnterCell, grid, [grid] { Selected_Grid_Color_Setup(grid); });
        platform::On_Got_Focus(grid, List_Box_Hidden);
    }
    for (FlexGrid* grid : {f.GridMemberInfo, f.GridVerifyMemberInfo})
        if (grid) platform::On_Key_Press(grid, [](QKeyEvent& key) { return isEnterKey(key); });
    for (FlexGrid* grid : {f.GridMemberInfo, f.GridVerifyMemberInfo, f.GridVerifyMeasureInfo, f.GridMeasureFirstInfo,
                           f.GridMeasureSecondInfo, f.GridMeasureThirdInfo, f.GridMeasureBloodInfo})
        if (grid) QObject::connect(grid, &FlexGrid::MouseMove, grid, Initial_Image_List);
    if (f.GridVerifyMeasureInfo)
        QObject::connect(f.GridVerifyMeasureInfo, &FlexGrid::Click, f.GridVerifyMeasureInfo, All_Clear_Measure_Info_Grid);
    if (f.mnuViewAllMemberList)
        QObject::connect(f.mnuViewAllMemberList, &QAction::triggered, f.mnuViewAllMemberList, mnuViewAllMemberList_Click);
    if (f.mnuClearAllMemberList)
        QObject::connect(f.mnuClearAllMemberList, &QAction::triggered, f.mnuClearAllMemberList,
                         mnuClearAllMemberList_Click);
}

void All_Grid_Display() {
    Fill_LogSave("FUNCTIOM", "All_Grid_Display", 4);
    fillMemberList({kMemberListSelect, {}, "ORDER BY pindex LIMIT 50", {}});
}

void All_GridMemberInfo_Display() {
    Fill_LogSave("FUNCTIOM", "All_GridMemberInfo_Display", 4);
    fillMemberList({kMemberListSelect, {}, byteSearchMemberOption == 1 ? "ORDER BY pname" : "ORDER BY id_num", {}});
}

void mnuViewAllMemberList_Click() {
    Fill_LogSave("FUNCTIOM", "mnuViewAllMemberList_Click", 4);
    resetMemberList(true);
}

void mnuClearAllMemberList_Click() {
    Fill_LogSave("FUNCTIOM", "mnuClearAllMemberList_Click", 4);
    resetMemberList(false);
}

void GridMemberInfo_RowColChange() {
    Fill_LogSave("FUNCTIOM", "GridMemberInfo_RowColChange", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    FlexGrid* grid = f.GridMemberInfo;
    if (!grid) return;
    byteMemberListSource = 1;
    intMemberListView = 1;
    if (!memberUnitsMatch(grid)) return;
    const QString id = grid->TextMatrix(grid->Row(), 1).trimmed();
    if (f.GridMeasureFirstInfo && f.GridMeasureFirstInfo->TextMatrix(1, 2).trimmed() != id)
        All_Clear_Measure_Info_Grid();
    Clear_Measure_Info_Grid(f.GridVerifyMeasureInfo, 6);
    if (!id.isEmpty()) {
        RowColChange_Display_Member_Info(grid, 1);
        Current_Member_Name_Gender_Machine_Display_SQL(byteMemberListSource, grid);
        return;
    }
    Initial_Member_Info_Data();
    if (f.cmdInsertMember) f.cmdInsertMember->setEnabled(true);
    if (f.cmdUpdateMember) f.cmdUpdateMember->setEnabled(false);
    for (QLabel* label : {f.lblDisplayTodayMemberName, f.lblDisplayTodayMemberID, f.lblDisplayTodayMachine})
        if (label) platform::SetCaption(label, QString());
}

void RowColChange_Display_Member_Info(FlexGrid* grid, int16_t intMode) {
    Fill_LogSave("FUNCTIOM", "RowColChange_Display_Member_Info", 4);
    const FrmTorvanel_Controls& f = frmTorvanel;
    if (!grid) return;
    // The member list of view I fills the measurement list only while its panel is shown.
    if (intMode == 1 && (!f.picVerifyMeasureData || f.picVerifyMeasureData->isHidden())) return;
    const QString key = grid->TextMatrix(grid->Row(), 0).trimmed();
    if (!key.isEmpty()) RowCol_Change_Display_Grid_Member_Measure_Info_SQL(f.GridVerifyMeasureInfo, key);
}

int16_t RowCol_Change_Display_Grid_Member_Measure_Info_SQL(FlexGrid* grid, const QString& strMemberIndex) {
    const char* const name = "RowCol_Change_Display_Grid_Member_Measure_Info_SQL";
    Fill_LogSave("FUNCTIOM", name, 4);
    if (!grid) return 0;
    Recordset rs;
    const bool opened = Recorded_Step(name, [&] {
        const qint64 index = static_cast<qint64>(std::nearbyint(platform::vbVal(strMemberIndex.trimmed())));
        Sql_Query q{"SELECT * FROM member_data", "pinfo_index = ?",
                    "ORDER BY pinfo_index, mname, measure_date, measure_time, received_date, received_time, id_number",
                    {index}};
        rs = Open_Filtered_Recordset(q);
    });
    if (!opened || rs.IsEOF()) return 0;
    const int count = rs.RecordCount();
    {
        const Updates_Off off(grid);
        // Room for every row at once: one more row of 385 twips for each the grid lacks.
        const int rows = grid->Rows();
        if (rows < count + 1) {
            grid->setRows(count + 1);
            for (int r = rows; r <= count; ++r) grid->setRowHeight(r, 385);
        }
        const Judgement_Words words = loadJudgementWords();
        for (int row = 1; !rs.IsEOF(); ++row) {
            writeMeasureRow(grid, row, rs, words);
            rs.MoveNext();
        }
    }
    rs.Close();
    lngMeasureRowCount = count;
    return static_cast<int16_t>(std::min(count, 32767));
}

void All_Clear_Measure_Info_Grid() {
    Fill_LogSave("FUNCTIOM", "All_Clear_Measure_Info_Grid", 4);
    const FrmTorvanel_Controls& f = frmTorvanel;
    Clear_Measure_Info_Grid(f.GridMeasureFirstInfo, 1);
    Clear_Measure_Info_Grid(f.GridMeasureSecondInfo, 2);
    Clear_Measure_Info_Grid(f.GridMeasureThirdInfo, 3);
    Clear_Measure_Info_Grid(f.GridMeasureBloodInfo, 4);
}

void Clear_Measure_Info_Grid(FlexGrid* grid, uint8_t byteKind) {
    Fill_LogSave("FUNCTIOM", "Clear_Measure_Info_Grid", 4);
    if (!grid) return;
    const Updates_Off off(grid);
    clearForSetUp(grid, byteKind == 5 || byteKind == 6);
    switch (byteKind) {
    case 1: GridMeasureFirstInfo_Setting(grid); break;
    case 2: GridMeasureSecondInfo_Setting(grid); break;
    case 3: GridMeasureThirdInfo_Setting(grid); break;
    case 4: GridMeasureBloodInfo_Setting(grid); break;
    case 5: GridMemberInfo_Setting(grid, 2); break;
    case 6: GridMeasureInfo_Setting(grid); break;
    default: break;
    }
}

void Selected_Grid_Color_Setup(FlexGrid* grid) {
    const QColor colour(22, 141, 250);
    if (grid && grid->BackColorSel() != colour) grid->setBackColorSel(colour);
}

void Sort_Grid_By_Column(FlexGrid* grid, int32_t lngLastRow, int16_t intColumn) {
    Fill_LogSave("FUNCTIOM", "Sort_Grid_By_Column", 4);
    if (!grid) return;
    const Updates_Off off(grid);
    intGridSortColumn = intColumn;
    grid->setCol(intColumn);
    grid->setRow(1);
    grid->setColSel(intColumn);
    grid->setRowSel(lngLastRow);
    grid->Sort([grid](int row1, int row2) { return compareRows(grid, row1, row2); });
    // Making row 1 current showed the member that was there before the sort; the
    // panel follows the member now in the current row, so that an update writes
    // the row it shows.
    if (grid == frmTorvanel.GridMemberInfo) GridMemberInfo_RowColChange();
}
