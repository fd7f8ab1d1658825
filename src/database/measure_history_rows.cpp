#include "database/measure_history_rows.h"

#include "database/measure_grid_rows.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/model_lists.h"
#include "foundation/units.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/vbformat.h"

#include <QHash>
#include <QRadioButton>

#include <map>
#include <memory>
#include <vector>

using platform::DbError;
using platform::DbValue;
using platform::Recordset;
using platform::vbFormat;

namespace {

QString model() { return strSelectMachine.trimmed().toUpper(); }

// How a column's cell is made from its field.
enum class Rule {
    Text,        // the trimmed value
    Date,        // received_date in the short-date format
    Time,        // received_time in the display time format
    Sex,         // "1" the male caption, anything else the female caption
    Height,      // inches for a member in pounds, "##0.0", then feet and inches
    Pound,       // pounds for a member in pounds, "##0.0"
    Pbf,         // "##0.0"; the judgement on a kids row
    Bmi,         // "##0.0"; the judgement on a kids row
    Fatness,     // "+" above 0, "##0.0"; the judgement on a kids row
    Waist,       // "##0.0" when not 0 and the member is over 17
    Ratio,       // waist-hip ratio, visceral-size ratio or visceral fat level
    Water,       // water inside or outside the cells in the member's unit
    Edema,       // the edema judgement, with the value for the DELKAR models
    NonZero,     // the trimmed value, blank when 0
    OneDecimal,  // "#0.0", blank when 0
    TwoDecimals, // "#0.00", blank when 0
    BodyType,    // the body-type word of fat_xy
    Percentile,  // children's height or weight percentile
    // The export grid's own rules.
    HeightUnit,  // as Height, and " cm" for TRELLIMAR 520 in kilograms
    PoundUnit,   // as Pound, and " lb" or " kg" for TRELLIMAR 520
    Plain,       // "##0.0" of the value
    PoundNonZero // as Pound, blank when 0
};

// Which rows and models a column is written for.
enum class Rows {
    All,
    NotKids,     // blank on a kids row
    Water,       // not on kids rows, never for SUVO RUNO and RUNO 627
    Growth,      // kids rows and PLUSOMRE 414 kids rows only
    DelkarJapan, // DELKAR DORE in JAPAN only
    Extra,       // DELKAR DORE in JAPAN and DELKAR DORE II in CHINA
    TL520        // TRELLIMAR 520 only
};

struct Column {
    int16_t col;
    const char* field;
    Rule rule;
    bool blankUnder3;  // blank when the row's pbf_rate is below 3
    Rows rows = Rows::All;
};

// The export grid (Member Name, protein and mineral among them; the water
// columns as stored; the extra columns from 35, the goal and wrestler ones from 50).
constexpr Column kExportColumns[] = {
    {0, "received_date", Rule::Date, false},
    {1, "received_time", Rule::Time, false},
    {2, "id_number", Rule::Text, false},
    {3, "mname", Rule::Text, false},
    {4, "sex", Rule::Sex, false},
    {5, "age", Rule::Text, false},
    {6, "body_age", Rule::Text, true, Rows::NotKids},
    {7, "height", Rule::HeightUnit, false},
    {8, "weight", Rule::PoundUnit, false},
    {9, "pbf_rate", Rule::Pbf, true},
    {10, "mbf_quantity", Rule::Pound, true},
    {11, "lbm_quantity", Rule::Pound, true},
    {12, "tbw_quantity", Rule::Pound, true},
    {13, "muscle_quantity", Rule::Pound, true},
    {14, "bmi", Rule::Bmi, false},
    {15, "fat", Rule::Fatness, true},
    {16, "std_weight", Rule::Pound, false},
    {17, "waist_measurement", Rule::Waist, true},
    {18, "whr_rate", Rule::Ratio, false},
    {19, "bmr", Rule::Text, true, Rows::NotKids},
    {20, "calory", Rule::Text, true, Rows::NotKids},
    {21, "impedance", Rule::Text, false},
    {22, "bcm_in_water", Rule::Plain, false, Rows::Water},
    {23, "bcm_out_water", Rule::Plain, false, Rows::Water},
    {24, "bujong_judge", Rule::Edema, false, Rows::Water},
    {25, "protein_quantity", Rule::PoundNonZero, false},
    {26, "mineral_quantity", Rule::PoundNonZero, false},
    {27, "sys", Rule::NonZero, false},
    {28, "mean", Rule::NonZero, false},
    {29, "dias", Rule::NonZero, false},
    {30, "pulse", Rule::NonZero, false},
    {31, "prp", Rule::NonZero, false},
    {32, "simple_index", Rule::Text, false},
    {33, "height_for_runo", Rule::Percentile, false, Rows::Growth},
    {34, "weight_for_runo", Rule::Percentile, false, Rows::Growth},
    {35, "fat_xy", Rule::BodyType, false, Rows::DelkarJapan},
    {36, "whr_level", Rule::NonZero, false, Rows::DelkarJapan},
    {37, "vfa", Rule::OneDecimal, false, Rows::DelkarJapan},
    {38, "mvf_quantity", Rule::OneDecimal, false, Rows::Extra},
    {39, "msf_quantity", Rule::OneDecimal, false, Rows::Extra},
    {40, "left_hand_bmf", Rule::TwoDecimals, false, Rows::DelkarJapan},
    {41, "right_hand_mbf", Rule::TwoDecimals, false, Rows::DelkarJapan},
    {42, "left_foot_mbf", Rule::TwoDecimals, false, Rows::DelkarJapan},
    {43, "right_foot_mbf", Rule::TwoDecimals, false, Rows::DelkarJapan},
    {44, "trunk_mbf", Rule::TwoDecimals, false, Rows::DelkarJapan},
    {45, "left_hand_muscle", Rule::TwoDecimals, false, Rows::Extra},
    {46, "right_hand_muscle", Rule::TwoDecimals, false, Rows::Extra},
    {47, "left_foot_muscle", Rule::TwoDecimals, false, Rows::Extra},
    {48, "right_foot_muscle", Rule::TwoDecimals, false, Rows::Extra},
    {49, "trunk_muscle", Rule::TwoDecimals, false, Rows::Extra},
    {50, "goal_target_pbf", Rule::NonZero, false, Rows::TL520},
    {51, "goal_predicted_weight", Rule::NonZero, false, Rows::TL520},
    {52, "goal_predicted_fat_mass", Rule::NonZero, false, Rows::TL520},
    {53, "goal_control", Rule::NonZero, false, Rows::TL520},
    {54, "wrestler_target_pbf", Rule::NonZero, false, Rows::TL520},
    {55, "wrestler_min_weight", Rule::NonZero, false, Rows::TL520},
    {56, "wrestler_fat_mass", Rule::NonZero, false, Rows::TL520},
};

// What decides the cells of one measurement.
struct Row_Kind {
    const Recordset& rs;
    const Measure_History_Words& words;
    bool kids = false;    // children's row of SUVO RUNO and RUNO 627
    bool growth = false;  // kids row, or PLUSOMRE 414 kids row: the percentiles are written
    bool under3 = false;  // pbf_rate below 3 (a missing one counts as 0)
    QString machine = model();  // the model, read once for the row's cells
};

// A field of the row by a name from the tables here. Every row of a fill reads
// the same fields of record sets of the same columns: where each name stood is
// kept by the name's address and checked against the record set on every use,
// so a record set of other columns only costs a fresh look.
DbValue fieldOf(const Recordset& rs, const char* name) {
    static thread_local QHash<const char*, int> where;
    const QLatin1String wanted(name);
    const auto it = where.constFind(name);
    if (it != where.constEnd() && *it < rs.FieldCount() &&
        rs.FieldName(*it).compare(wanted, Qt::CaseInsensitive) == 0)
        return rs.Fields(*it);
    for (int k = 0; k < rs.FieldCount(); ++k)
        if (rs.FieldName(k).compare(wanted, Qt::CaseInsensitive) == 0) {
            where.insert(name, k);
            return rs.Fields(k);
        }
    return rs.Fields(wanted);  // raises what a missing field raises
}

QString text(const DbValue& v) { return v.IsNull() ? QString() : v.toText().trimmed(); }

double number(const DbValue& v) {
    if (v.IsNull()) return 0;
    if (v.type() != DbValue::Text) return v.toDouble();
    return platform::vbVal(v.toText().trimmed());
}

QString pbfJudgement(const Row_Kind& m) {
    const double rate = number(fieldOf(m.rs, "pbf_rate"));
    const double low = number(fieldOf(m.rs, "pbf_low_limit"));
    const double top = number(fieldOf(m.rs, "pbf_top_limit"));
    const int step = rate < low ? 0 : rate <= top ? 1 : rate < top + 5 ? 2 : 3;
    return m.words.pbf[step] + "[" + vbFormat(rate, "#0.0") + "%]";
}

QString bmiJudgement(const Row_Kind& m) {
    const double bmi = number(fieldOf(m.rs, "bmi"));
    const double low = number(fieldOf(m.rs, "bmi_low_limit"));
    const double top = number(fieldOf(m.rs, "bmi_top_limit"));
    const double max = number(fieldOf(m.rs, "bmi_max_limit"));
    const int step = bmi < low ? 0 : bmi <= top ? 1 : bmi <= max ? 2 : 3;
    const QString unit = strMultiCountry == "KOREA" ? QString::fromUtf8("kg/m²]") : QStringLiteral("kg/m2]");
    return m.words.bmi[step] + "[" + vbFormat(bmi, "#0.0") + unit;
}

QString fatnessJudgement(const Row_Kind& m, double fat) {
    const int step = fat < -10 ? 0 : fat <= 10 ? 1 : fat < 20 ? 2 : 3;
    return m.words.fat[step] + "[" + (fat >= 0 ? "+" : "") + vbFormat(fat, "##0.0") + "%]";
}

// Waist-hip ratio, else visceral-size ratio; empty when neither is there.
QString ratioText(const Recordset& rs) {
    const DbValue whr = fieldOf(rs, "whr_rate");
    if (whr.IsNull()) return QString();
    if (number(whr) != 0) return vbFormat(whr.toSingle(), "0.00") + " (W.H.R.)";
    const DbValue vsr = fieldOf(rs, "vsr");
    if (vsr.IsNull() || number(vsr) == 0) return QString();
    return vbFormat(vsr.toSingle(), "0.000") + " (V.S.R.)";
}

QString ratioCell(const Row_Kind& m) {
    if (m.kids) return tfRunoWHRVSRDisplay ? ratioText(m.rs) : QString();
    QString cell = ratioText(m.rs);
    if (!tfCurrentIsKgLb && Is_One_Of(m.machine, {"EZA 461", "EZA 868", "NUVA", "NUVEK", "TRELLIMAR 527", "BREV 240"})) {
        const DbValue level = fieldOf(m.rs, "whr_level");
        if (level.IsNull()) return QString();
        const double v = number(level);
        if (v != 0) cell = vbFormat(v, "#0") + " " + strMVFLevelStep;
    }
    return cell;
}

QString waterCell(const Row_Kind& m, const char* field) {
    const bool cellWater = tfCurrentIsKgLb && Is_One_Of(m.machine, {"EZA 461", "EZA 868", "TRELLIMAR 520", "TRELLIMAR 527",
                                                                  "BREV 240", "QALM 410", "SUVO 582 DORE"});
    const bool inside = QLatin1String(field) == QLatin1String("bcm_in_water");
    const DbValue v = fieldOf(m.rs, cellWater ? (inside ? "icf" : "ecf") : field);
    return v.IsNull() ? QString() : vbFormat(Get_lb(v.toSingle(), 1), "##0.0");
}

QString edemaCell(const Row_Kind& m) {
    const int code = static_cast<int>(number(fieldOf(m.rs, "bujong_judge")));
    const QString& word = m.words.edema[code == 2 ? 1 : code == 3 ? 2 : 0];
    const bool japan = strMultiCountry == "JAPAN";
    if ((m.machine == QLatin1String("DELKAR DORE II") && !japan) || (m.machine == QLatin1String("DELKAR DORE") && japan)) {
        const DbValue edema = fieldOf(m.rs, "edema");
        return (edema.IsNull() ? QString() : vbFormat(edema.toSingle(), "#0.000")) + word;
    }
    return word;
}

QString percentileCell(const Row_Kind& m, const DbValue& value) {
    if (value.IsNull()) return QString();
    float p = value.toSingle() / 10;
    if (p > 0 && p < 1) p = 1;
    p = Set_Decimal_Point_Cut_Off(p, 0);
    if (p == 0) return QString();
    const QString country = strMultiCountry;
    if (p < 3) {
        const QString& word = m.words.percentileUnder;
        return country == "KOREA" || country == "JAPAN" ? "3% " + word : word + " 3%";
    }
    if (p >= 97) {
        const QString& word = m.words.percentileOver;
        return country == "KOREA" || country == "JAPAN" || country == "CHINA" ? "97% " + word : word + " 97%";
    }
    return QString::number(static_cast<int>(p)) + "%";
}

bool rowsApply(Rows rows, const Row_Kind& m) {
    const QString& machine = m.machine;
    const bool japanDelkar = strMultiCountry == "JAPAN" && machine == QLatin1String("DELKAR DORE");
    switch (rows) {
    case Rows::All: return true;
    case Rows::NotKids: return !m.kids;
    case Rows::Water: return !m.kids && !Is_One_Of(machine, {"SUVO RUNO", "RUNO 627"});
    case Rows::Growth: return m.growth;
    case Rows::DelkarJapan: return japanDelkar;
    case Rows::Extra: return japanDelkar || (strMultiCountry == "CHINA" && machine == QLatin1String("DELKAR DORE II"));
    case Rows::TL520: return machine == QLatin1String("TRELLIMAR 520");
    }
    return false;
}

// The cell of one column; an empty text for a blank cell.
QString cellText(const Column& c, const Row_Kind& m) {
    if (!rowsApply(c.rows, m) || (c.blankUnder3 && m.under3)) return QString();
    const DbValue v = fieldOf(m.rs, c.field);
    switch (c.rule) {
    case Rule::Sex: return text(v) == QLatin1String("1") ? m.words.male : m.words.female;
    case Rule::Ratio: return ratioCell(m);
    case Rule::Water: return waterCell(m, c.field);
    case Rule::Edema: return edemaCell(m);
    case Rule::BodyType: return v.IsNull() ? QString() : Get_Body_Type_Judge_DK2(m.rs);
    case Rule::Bmi:
        if (m.kids) return bmiJudgement(m);
        break;
    case Rule::Fatness:
        if (m.kids) return fatnessJudgement(m, number(v));
        break;
    case Rule::Percentile: return percentileCell(m, v);
    default: break;
    }
    if (v.IsNull()) return QString();
    switch (c.rule) {
    case Rule::Text: return text(v);
    case Rule::Date: return platform::vbFormatDate(v.toDate(), strShortDateFormat);
    case Rule::Time: return platform::vbFormatTime(v.toTime(), strTimeFormat);
    case Rule::Height: return Get_Inch_To_FeetInch_Text(vbFormat(Get_inch(v.toSingle(), 1), "##0.0"));
    case Rule::Pound: return vbFormat(Get_lb(v.toSingle(), 1), "##0.0");
    case Rule::HeightUnit: {
        const QString height = Get_Inch_To_FeetInch_Text(vbFormat(Get_inch(v.toSingle(), 1), "##0.0"));
        return m.machine == QLatin1String("TRELLIMAR 520") && !tfCurrentIsKgLb ? height + " cm" : height;
    }
    case Rule::PoundUnit: {
        const QString weight = vbFormat(Get_lb(v.toSingle(), 1), "##0.0");
        if (m.machine != QLatin1String("TRELLIMAR 520")) return weight;
        return weight + (tfCurrentIsKgLb ? " lb" : " kg");
    }
    case Rule::Plain: return vbFormat(v.toSingle(), "##0.0");
    case Rule::PoundNonZero: return number(v) == 0 ? QString() : vbFormat(Get_lb(v.toSingle(), 1), "##0.0");
    case Rule::Bmi: return vbFormat(v.toSingle(), "##0.0");
    case Rule::Pbf: return m.kids ? pbfJudgement(m) : vbFormat(v.toSingle(), "##0.0");
    case Rule::Fatness: {
        const double fat = number(v);
        return (fat > 0 ? "+" : "") + vbFormat(fat, "##0.0");
    }
    case Rule::Waist:
        if (number(v) == 0 || number(fieldOf(m.rs, "age")) <= 17) return QString();
        return vbFormat(v.toSingle(), "##0.0");
    case Rule::NonZero: return number(v) == 0 ? QString() : text(v);
    case Rule::OneDecimal: return number(v) == 0 ? QString() : vbFormat(v.toSingle(), "#0.0");
    case Rule::TwoDecimals: return number(v) == 0 ? QString() : vbFormat(v.toSingle(), "#0.00");
    default: return QString();
    }
}

bool fieldSet(const Recordset& rs, const char* field) { return number(fieldOf(rs, field)) != 0; }

void classifyRow(Row_Kind& m) {
    const QString& machine = m.machine;
    if (machine == QLatin1String("SUVO RUNO"))
        m.kids = tfRunoWHRVSRDisplay ? fieldSet(m.rs, "runo_kids_state")
                                     : static_cast<long long>(number(fieldOf(m.rs, "height_xposition_for_runo"))) != 0;
    else if (machine == QLatin1String("RUNO 627"))
        m.kids = fieldSet(m.rs, "runo_kids_state");
    m.growth = m.kids || (machine == QLatin1String("PLUSOMRE 414") && tfOmreRunoDisplay &&
                          fieldSet(m.rs, "runo_kids_state"));
}

QString runoWord(const char* key) { return GetString_ofINI("INI_RUNO_COMMENT", key, "").remove(QChar(0)).trimmed(); }

QString optionCaption(int index) {
    const QRadioButton* option = MemberPanel.optGender[static_cast<size_t>(index)];
    return option ? option->text() : QString();
}

}  // namespace

Measure_History_Words Load_Measure_History_Words() {
    Measure_History_Words w;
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
    w.male = optionCaption(0);
    w.female = optionCaption(1);
    return w;
}

namespace {

template <size_t N>
void Write_Row(const Column (&columns)[N], platform::FlexGrid* grid, int row, const Recordset& rs,
               const Measure_History_Words& words, const QString& procedure) {
    Row_Kind m{rs, words};
    Recorded_Step(procedure, [&] {
        classifyRow(m);
        m.under3 = number(fieldOf(rs, "pbf_rate")) < 3;
    });
    for (const Column& c : columns) {
        if (c.col >= grid->Cols()) break;
        try {
            QString cell = cellText(c, m);
            if (!cell.isEmpty()) grid->setTextMatrix(row, c.col, std::move(cell));
        } catch (const DbError& e) {
            RunTimeErr_LogSave(procedure, Error_Text(e.number, e.description));
        }
    }
}

}  // namespace

QString Measure_Export_Column_List(int gridColumns) {
    static std::map<int, QString> lists;  // by grid width: a grid has one of a few
    QString& list = lists[gridColumns];
    if (!list.isEmpty()) return list;
    // The cells' own columns and those their rules read besides.
    QStringList columns{"IsKgLb",        "pbf_low_limit", "pbf_top_limit", "bmi_low_limit",
                        "bmi_top_limit", "bmi_max_limit", "runo_kids_state", "height_xposition_for_runo",
                        "vsr",           "whr_level",     "edema",           "bujong_judge", "fat_xy"};
    for (const Column& c : kExportColumns)
        if (c.col < gridColumns && !columns.contains(QLatin1String(c.field))) columns << c.field;
    list = columns.join(", ");
    return list;
}

namespace {

// The unit a row's masses and heights are shown in. A TRELLIMAR 520 row is
// converted and labelled in its own unit; a row without one keeps the unit of
// the row before. Every other model uses the member's unit.
bool Export_Row_Unit(const Recordset& rs, bool& tfRowIsKgLb, const QString& procedure) {
    if (model() == QLatin1String("TRELLIMAR 520"))
        Recorded_Step(procedure, [&] {
            const DbValue unit = fieldOf(rs, "IsKgLb");
            if (!unit.IsNull()) tfRowIsKgLb = number(unit) == 1;
        });
    else
        tfRowIsKgLb = tfCurrentIsKgLb;
    return tfRowIsKgLb;
}

// The shared flag holds the row's unit only while its cells are made, so nothing else sees it.
void Write_Export_Row_In_Unit(platform::FlexGrid* grid, int row, const Recordset& rs,
                              const Measure_History_Words& words, bool unit, const QString& procedure) {
    const bool kept = tfCurrentIsKgLb;
    tfCurrentIsKgLb = unit;
    Write_Row(kExportColumns, grid, row, rs, words, procedure);
    tfCurrentIsKgLb = kept;
}

}  // namespace

void Write_Measure_Export_Row(platform::FlexGrid* grid, int row, const Recordset& rs,
                              const Measure_History_Words& words, bool& tfRowIsKgLb, const QString& procedure) {
    Write_Export_Row_In_Unit(grid, row, rs, words, Export_Row_Unit(rs, tfRowIsKgLb, procedure), procedure);
}

void Defer_Measure_Export_Rows(platform::FlexGrid* grid, int firstRow, Recordset rs, int count,
                               const Measure_History_Words& words, bool& tfRowIsKgLb, const QString& procedure) {
    if (!grid || !rs.IsOpen() || count <= 0) return;
    struct Rows {
        Recordset rs;
        int first;                // the record set's row of the first grid row handed over
        std::vector<bool> units;  // each row's unit, worked out in the order of the rows
        Measure_History_Words words;
        Measure_Cell_Settings settings;
        QString procedure;
    };
    const auto rows = std::make_shared<Rows>(
        Rows{Recordset(), rs.AbsolutePosition(), {}, words, Measure_Cell_Settings_Now(), procedure});
    rows->units.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count && !rs.IsEOF(); ++k, rs.MoveNext())
        rows->units.push_back(Export_Row_Unit(rs, tfRowIsKgLb, procedure));
    rows->rs = std::move(rs);
    grid->Defer_Rows(firstRow, static_cast<int>(rows->units.size()), [grid, rows](int row, int k) {
        Under_Measure_Cell_Settings(rows->settings, [&] {
            rows->rs.setAbsolutePosition(rows->first + k);
            Write_Export_Row_In_Unit(grid, row, rows->rs, rows->words, rows->units[static_cast<size_t>(k)],
                                     rows->procedure);
        });
    });
}
