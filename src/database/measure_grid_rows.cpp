/*
 * Fills the rows of the measurement list and history grids from member_data records. One column
 * table drives both ends: Measure_Grid_Select builds the field list from it, and
 * Write_Measure_Grid_Row walks it to turn each field into cell text through the column's rule. A
 * context holds what stays the same for a whole fill, such as model, country, judgement words and
 * field positions, while a small per-row record holds the kids and low-fat flags. Units, formats
 * and display options are read from global settings, so Defer_Measure_Grid_Rows keeps a copy of
 * them and puts it in force whenever a deferred row is written later.
 */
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
#include "platform/decimal_comma.h"
#include "platform/flexgrid.h"
#include "platform/vbformat.h"

#include <QStringList>

#include <map>
#include <memory>

using platform::DbError;
using platform::DbValue;
using platform::FlexGrid;
using platform::Recordset;
using platform::vbFormat;

namespace {

// Chooses the branch of measureCell. Sex, Ratio, Edema, Water and BodyType are settled before the
// common Null test and treat Null in their own way; for example, a Null sex gives the female
// caption.
enum class Rule {
    Text,          // the trimmed value
    Date,          // received_date in the short-date format
    Time,          // received_time in the display time format
    Sex,           // "1" the male caption, anything else the female caption
    Height,        // inches for a member in pounds, then feet and inches
    Pound,         // pounds for a member in pounds, "##0.0"
    Water,         // the body-cell water "##0.0" (history: see waterCell)
    Pbf,           // "##0.0"; the P.B.F. judgement on a kids row
    Bmi,           // "##0.0"; the B.M.I. judgement on a kids row
    Fatness,       // "+" above 0, "##0.0"; the fatness judgement on a kids row
    Waist,         // "##0.0" when not 0 and the member is over 17
    Ratio,         // waist-hip ratio, visceral-size ratio or visceral fat level
    Edema,         // the edema judgement word
    NonZero,       // the trimmed value, blank when 0; in `format` when one is given
    Percentile,    // children's height or weight percentile
    BodyType       // the body-type text of the DELKAR DORE II family
};

// Limits a column to certain rows, models or grids. rowsApply decides, and a column that does not
// apply stays blank without its field being read.
enum class Rows {
    All,
    NotKids,  // blank on a kids row
    Water,    // not on kids rows, never for SUVO RUNO and RUNO 627
    Kids,     // kids rows and Omre kids rows only
    TL520,    // TRELLIMAR 520 only
    Japan47,  // history grid, JAPAN with DELKAR DORE
    Wide47    // history grid, both 47-column layouts
};

// The field name goes into the SELECT as it stands, so it must be a column of member_data. Only
// NonZero uses the format.
struct Measure_Column {
    int16_t col;
    const char* field;
    Rule rule;
    bool blankUnder3;  // empty when the row's pbf_rate is below 3
    Rows rows = Rows::All;
    const char* format = nullptr;
};

// Entries must stay in ascending column order, because the row writer stops at the first column
// beyond the grid's width: a 30-column grid takes entries 0 to 29. Column 29 must remain
// simple_index, since Measure_Info_Delete reads its key from there.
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
    {21, "bcm_in_water", Rule::Water, false, Rows::Water},
    {22, "bcm_out_water", Rule::Water, false, Rows::Water},
    {23, "bujong_judge", Rule::Edema, false, Rows::Water},
    {24, "sys", Rule::NonZero, false},
    {25, "mean", Rule::NonZero, false},
    {26, "dias", Rule::NonZero, false},
    {27, "pulse", Rule::NonZero, false},
    {28, "prp", Rule::NonZero, false},
    {29, "simple_index", Rule::Text, false},
    {30, "height_for_runo", Rule::Percentile, false, Rows::Kids},
    {31, "weight_for_runo", Rule::Percentile, false, Rows::Kids},
    {32, "fat_xy", Rule::BodyType, false, Rows::Japan47},
    {33, "whr_level", Rule::NonZero, false, Rows::Japan47},
    {34, "vfa", Rule::NonZero, false, Rows::Japan47},
    {35, "mvf_quantity", Rule::NonZero, false, Rows::Wide47, "#0.0"},
    {36, "msf_quantity", Rule::NonZero, false, Rows::Wide47, "#0.0"},
    {37, "left_hand_bmf", Rule::NonZero, false, Rows::Japan47, "#0.00"},
    {38, "right_hand_mbf", Rule::NonZero, false, Rows::Japan47, "#0.00"},
    {39, "left_foot_mbf", Rule::NonZero, false, Rows::Japan47, "#0.00"},
    {40, "right_foot_mbf", Rule::NonZero, false, Rows::Japan47, "#0.00"},
    {41, "trunk_mbf", Rule::NonZero, false, Rows::Japan47, "#0.00"},
    {42, "left_hand_muscle", Rule::NonZero, false, Rows::Wide47, "#0.00"},
    {43, "right_hand_muscle", Rule::NonZero, false, Rows::Wide47, "#0.00"},
    {44, "left_foot_muscle", Rule::NonZero, false, Rows::Wide47, "#0.00"},
    {45, "right_foot_muscle", Rule::NonZero, false, Rows::Wide47, "#0.00"},
    {46, "trunk_muscle", Rule::NonZero, false, Rows::Wide47, "#0.00"},
    {47, "goal_target_pbf", Rule::NonZero, false, Rows::TL520},
    {48, "goal_predicted_weight", Rule::NonZero, false, Rows::TL520},
    {49, "goal_predicted_fat_mass", Rule::NonZero, false, Rows::TL520},
    {50, "goal_control", Rule::NonZero, false, Rows::TL520},
    {51, "wrestler_target_pbf", Rule::NonZero, false, Rows::TL520},
    {52, "wrestler_min_weight", Rule::NonZero, false, Rows::TL520},
    {53, "wrestler_fat_mass", Rule::NonZero, false, Rows::TL520},
};

// The fields the rules and the fills read besides the columns' own.
constexpr const char* kRuleFields[] = {
    "mname", "pbf_low_limit", "pbf_top_limit", "bmi_low_limit", "bmi_top_limit", "bmi_max_limit", "vsr", "whr_level",
    "edema", "icf", "ecf", "bujong_judge", "runo_kids_state", "height_xposition_for_runo", "fat_xy",
};

// What decides the cells of one stored measurement.
struct Measure_Row {
    // Held by reference because field() stores the positions it finds in the context, so that
    // later rows of the same fill reuse them.
    Measure_Row_Context& c;
    bool kids = false;      // children's row of SUVO RUNO and RUNO 627
    bool omreKids = false;  // children's row of PLUSOMRE 414 (only the percentiles differ)
    bool under3 = false;    // pbf_rate below 3
    DbValue field(const char* name) const { return c.field(name); }
};

QString text(const DbValue& v) { return v.IsNull() ? QString() : v.toText().trimmed(); }
// Some fields may arrive as text, and those are trimmed and parsed with vbVal; other types convert
// directly.
double number(const DbValue& v) {
    if (v.type() != DbValue::Text) return v.toDouble();
    return platform::vbVal(v.toText().trimmed());
}

// Index 0 is male and 1 is female. The caption comes from the member panel's option button, with
// the English word as fallback while there is no button.
QString genderCaption(int index) {
    const QAbstractButton* option = MemberPanel.optGender[static_cast<size_t>(index)];
    if (option) return option->text();
    return index == 0 ? QStringLiteral("Male") : QStringLiteral("Female");
}

// The settings of a fill put in force for the cells of one row, and put back after.
struct Settings_In_Force {
    // The current settings are saved in `kept` before the new ones are applied; the other way
    // round, the destructor would put back the wrong values.
    explicit Settings_In_Force(const Measure_Cell_Settings& s) : kept(Measure_Cell_Settings_Now()) { apply(s); }
    // Runs on an exception too, so a failing cell cannot leave another fill's units or country in
    // force.
    ~Settings_In_Force() { apply(kept); }
    // A copy would restore the settings a second time, at the end of its own life.
    Settings_In_Force(const Settings_In_Force&) = delete;
    Settings_In_Force& operator=(const Settings_In_Force&) = delete;

    // Must assign every member that Measure_Cell_Settings_Now captures. A setting left out here
    // would keep its current value while deferred rows are written.
    static void apply(const Measure_Cell_Settings& s) {
        tfCurrentIsKgLb = s.kgLb;
        tfRunoWHRVSRDisplay = s.runoWhrVsr;
        tfOmreRunoDisplay = s.omreRuno;
        tfDecimalComma = s.decimalComma;
        strSelectMachine = s.machine;
        strMultiCountry = s.country;
        strShortDateFormat = s.shortDate;
        strTimeFormat = s.time;
        strMVFLevelStep = s.mvfLevel;
    }
    const Measure_Cell_Settings kept;
};

bool modelIs(const Measure_Row& m, std::initializer_list<const char*> models) { return Is_One_Of(m.c.model, models); }

// The normal range includes both limits, and the third step ends just below top + 5. With limits
// 10 and 20, a rate of 9.9 gives step 0, 20 gives 1, 24.9 gives 2 and 25 gives 3. The result is
// the step's word with the figure, such as "[24.9%]" after it.
QString pbfJudgement(const Measure_Row& m) {
    const float rate = m.field("pbf_rate").toSingle();
    const float low = m.field("pbf_low_limit").toSingle();
    const float top = m.field("pbf_top_limit").toSingle();
    const int step = rate < low ? 0 : rate <= top ? 1 : rate < top + 5 ? 2 : 3;
    return m.c.pbf[step] + "[" + vbFormat(rate, "#0.0") + "%]";
}

// Here the upper bound of the third step belongs to it, unlike in pbfJudgement: with limits 18.5,
// 23 and 25, a value of 25 gives step 2 and 25.1 gives step 3. The opening bracket is added before
// the figure and closed inside the unit text.
QString bmiJudgement(const Measure_Row& m) {
    const float bmi = m.field("bmi").toSingle();
    const float low = m.field("bmi_low_limit").toSingle();
    const float top = m.field("bmi_top_limit").toSingle();
    const float max = m.field("bmi_max_limit").toSingle();
    const int step = bmi < low ? 0 : bmi <= top ? 1 : bmi <= max ? 2 : 3;
    const QString unit = m.c.country == "KOREA" ? QString::fromUtf8("kg/m²]") : QStringLiteral("kg/m2]");
    return m.c.bmi[step] + "[" + vbFormat(bmi, "#0.0") + unit;
}

// Fixed limits: -10 and 10 both give step 1, 19.9 gives 2 and 20 gives 3. Zero is written "+0.0"
// here, while the plain fatness cell shows 0 without a sign.
QString fatnessJudgement(const Measure_Row& m, double fat) {
    const int step = fat < -10 ? 0 : fat <= 10 ? 1 : fat < 20 ? 2 : 3;
    return m.c.fat[step] + "[" + (fat >= 0 ? "+" : "") + vbFormat(fat, "##0.0") + "%]";
}

// Waist-hip ratio, else visceral-size ratio; empty when neither is there.
QString ratioText(const Measure_Row& m) {
    // A Null ratio ends the search at once; only a stored 0 leads on to vsr. So 0.85 gives "0.85
    // (W.H.R.)", and 0 with a vsr of 0.25 gives "0.250 (V.S.R.)".
    const DbValue whr = m.field("whr_rate");
    if (whr.IsNull()) return QString();
    if (whr.toDouble() != 0) return vbFormat(whr.toSingle(), "0.00") + " (W.H.R.)";
    const DbValue vsr = m.field("vsr");
    if (vsr.IsNull() || vsr.toDouble() == 0) return QString();
    return vbFormat(vsr.toSingle(), "0.000") + " (V.S.R.)";
}

// A kids row shows a ratio only while the display option is on. For the listed models, outside
// pounds, whr_level decides: an empty level blanks the cell even when a ratio exists, a level of 0
// keeps the ratio, and any other replaces it with the whole number and strMVFLevelStep.
QString ratioCell(const Measure_Row& m) {
    if (m.kids) return tfRunoWHRVSRDisplay ? ratioText(m) : QString();
    QString cell = ratioText(m);
    if (!tfCurrentIsKgLb && modelIs(m, {"EZA 461", "EZA 868", "NUVA", "NUVEK", "TRELLIMAR 527", "BREV 240"})) {
        const QString level = text(m.field("whr_level"));
        if (level.isEmpty()) return QString();
        const double v = platform::vbVal(level);
        if (v != 0) cell = vbFormat(v, "#0") + " " + strMVFLevelStep;
    }
    return cell;
}

// Code 2 takes word 1 and code 3 takes word 2; every other code, and Null, takes word 0. The order
// matches the edema keys loaded in Measure_Row_Context_For. Two model and country pairs get the
// edema figure directly in front of the word, with no space added here.
QString edemaCell(const Measure_Row& m) {
    const DbValue judge = m.field("bujong_judge");
    const int code = judge.IsNull() ? 0 : static_cast<int>(judge.toDouble());
    const QString& word = m.c.edema[code == 2 ? 1 : code == 3 ? 2 : 0];
    const bool japan = m.c.country == "JAPAN";
    if ((m.c.model == QLatin1String("DELKAR DORE II") && !japan) || (m.c.model == QLatin1String("DELKAR DORE") && japan)) {
        const DbValue edema = m.field("edema");
        return (edema.IsNull() ? QString() : vbFormat(edema.toSingle(), "#0.000")) + word;
    }
    return word;
}

// Columns 21 and 22. The history grid shows the cell waters in pounds for a
// member kept in pounds on the models that send them.
QString waterCell(const Measure_Column& c, const Measure_Row& m) {
    // The measurement list shows the stored figure as it is and never goes through Get_lb,
    // whatever the unit setting.
    if (m.c.kind == Measure_Grid_Kind::Measurement_List) {
        const DbValue v = m.field(c.field);
        return v.IsNull() ? QString() : vbFormat(v.toSingle(), "##0.0");
    }
    const bool cellWaters = tfCurrentIsKgLb && modelIs(m, {"EZA 461", "EZA 868", "TRELLIMAR 520", "TRELLIMAR 527",
                                                           "BREV 240", "QALM 410", "SUVO 582 DORE"});
    // In pounds, the listed models read icf for column 21 and ecf for column 22 instead of the
    // column's own field. Both names are therefore in kRuleFields, so that the SELECT carries
    // them.
    const DbValue v = m.field(cellWaters ? (c.col == 21 ? "icf" : "ecf") : c.field);
    return v.IsNull() ? QString() : vbFormat(Get_lb(v.toSingle(), 1), "##0.0");
}

// The stored value is in tenths of a percent: 450 gives "45%", 20 gives 2 and so the under-3%
// text, and 980 gives 98 and so the over-97% text.
QString percentileCell(const Measure_Row& m, const DbValue& value) {
    float v = value.toSingle() / 10;
    // A small percentile such as 0.5 is raised to 1 so that it reaches the under-3% text. Cut down
    // to 0 it would look like a missing value and leave the cell blank.
    if (v > 0 && v < 1) v = 1;
    v = Set_Decimal_Point_Cut_Off(v, 0);
    if (v == 0) return QString();
    const QString& country = m.c.country;
    if (v < 3) {
        const QString& word = m.c.percentileUnder;
        return country == "KOREA" || country == "JAPAN" ? "3% " + word : word + " 3%";
    }
    // The word order differs between the two ends: CHINA puts the number first here but the word
    // first in the under-3% text.
    if (v >= 97) {
        const QString& word = m.c.percentileOver;
        return country == "KOREA" || country == "JAPAN" || country == "CHINA" ? "97% " + word : word + " 97%";
    }
    return QString::number(static_cast<int>(v)) + "%";
}

bool japan47(const Measure_Row& m) { return m.c.country == "JAPAN" && m.c.model == QLatin1String("DELKAR DORE"); }

// The kids tests rely on the flags set by classifyRow, so a row must be classified before any of
// its cells is asked for. The 47-column cases also need the history grid; the same model and
// country leave those cells blank in the measurement list.
bool rowsApply(Rows rows, const Measure_Row& m) {
    const bool history = m.c.kind == Measure_Grid_Kind::History;
    switch (rows) {
    case Rows::All: return true;
    case Rows::NotKids: return !m.kids;
    case Rows::Water: return !m.kids && !modelIs(m, {"SUVO RUNO", "RUNO 627"});
    case Rows::Kids: return m.kids || m.omreKids;
    case Rows::TL520: return m.c.model == QLatin1String("TRELLIMAR 520");
    case Rows::Japan47: return history && japan47(m);
    case Rows::Wide47:
        return history && (japan47(m) || (m.c.country == "CHINA" && m.c.model == QLatin1String("DELKAR DORE II")));
    }
    return false;
}

// The cell of one column; an empty text for a blank cell.
QString measureCell(const Measure_Column& c, const Measure_Row& m) {
    // Tested before any field is read, so a column that does not apply cannot raise a field error.
    if (!rowsApply(c.rows, m) || (c.blankUnder3 && m.under3)) return QString();
    // The first of two passes over the rule. Cases that return here skip the Null test below; Bmi
    // and Fatness do so only on a kids row and otherwise break out to the plain figure.
    switch (c.rule) {
    case Rule::Sex: return text(m.field(c.field)) == QLatin1String("1") ? m.c.male : m.c.female;
    case Rule::Ratio: return ratioCell(m);
    case Rule::Edema: return edemaCell(m);
    case Rule::Water: return waterCell(c, m);
    // fat_xy serves only as the test for a value; the text itself is worked out from the whole
    // current record.
    case Rule::BodyType: return m.field(c.field).IsNull() ? QString() : Get_Body_Type_Judge_DK2(*m.c.rs);
    case Rule::Bmi:
        if (m.kids) return bmiJudgement(m);
        break;
    case Rule::Fatness:
        if (m.kids) return fatnessJudgement(m, number(m.field(c.field)));
        break;
    default: break;
    }
    const DbValue v = m.field(c.field);
    if (v.IsNull()) return QString();
    switch (c.rule) {
    case Rule::Text: return text(v);
    case Rule::Date: return platform::vbFormatDate(v.toDate(), strShortDateFormat);
    case Rule::Time: return platform::vbFormatTime(v.toTime(), strTimeFormat);
    case Rule::Height: return Get_Inch_To_FeetInch_Text(vbFormat(Get_inch(v.toSingle(), 1), "##0.0"));
    case Rule::Pound: return vbFormat(Get_lb(v.toSingle(), 1), "##0.0");
    case Rule::Bmi: return vbFormat(v.toSingle(), "##0.0");
    // Judged after the Null test, so a kids row without a pbf_rate stays blank.
    case Rule::Pbf: return m.kids ? pbfJudgement(m) : vbFormat(v.toSingle(), "##0.0");
    case Rule::Fatness: {
        const double fat = number(v);
        return (fat > 0 ? "+" : "") + vbFormat(fat, "##0.0");
    }
    case Rule::Waist:
        if (v.toDouble() == 0 || m.field("age").toDouble() <= 17) return QString();
        return vbFormat(v.toSingle(), "##0.0");
    // The zero test goes through number(), so a "0" stored as text is blanked as well. Without a
    // format the stored text is shown with its own digits.
    case Rule::NonZero:
        if (number(v) == 0) return QString();
        return c.format ? vbFormat(v.toDouble(), c.format) : text(v);
    case Rule::Percentile: return percentileCell(m, v);
    // Reached only by the rules that the first switch has already returned for, so it yields
    // nothing in practice.
    default: return QString();
    }
}

// Kids and Omre kids rows by model and option.
void classifyRow(Measure_Row& m) {
    // With the option on, SUVO RUNO rows go by runo_kids_state; with it off, by a height position
    // other than 0. RUNO 627 ignores the option. PLUSOMRE 414 sets only omreKids, so its cells
    // keep the plain figures and gain the percentile columns. For other models both flags stay
    // false.
    if (m.c.model == QLatin1String("SUVO RUNO"))
        m.kids = tfRunoWHRVSRDisplay ? m.field("runo_kids_state").toBool()
                                     : m.field("height_xposition_for_runo").toDouble() != 0;
    else if (m.c.model == QLatin1String("RUNO 627"))
        m.kids = m.field("runo_kids_state").toBool();
    else if (m.c.model == QLatin1String("PLUSOMRE 414") && tfOmreRunoDisplay)
        m.omreKids = m.field("runo_kids_state").toBool();
}

// NUL characters are removed before trimming, since they would otherwise stay in the cell text and
// shield blanks beside them from the trim.
QString runoWord(const char* key) { return GetString_ofINI("INI_RUNO_COMMENT", key, "").remove(QChar(0)).trimmed(); }

}  // namespace

// Looks a field up by name once, ignoring case, and remembers its position, or -1 when it is
// absent. The positions hold for one field order only, so the cache must be cleared before the
// context serves a record set with another. `rs` must be set before the first call.
DbValue Measure_Row_Context::field(const char* name) {
    auto it = fields.constFind(name);
    if (it == fields.constEnd()) {
        int index = -1;
        for (int k = 0; k < rs->FieldCount() && index < 0; ++k)
            if (rs->FieldName(k).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) index = k;
        it = fields.insert(name, index);
    }
    // A missing field raises what the lookup by name raises.
    return *it < 0 || rs->IsEOF() || rs->IsBOF() ? rs->Fields(QLatin1String(name)) : rs->Fields(*it);
}

// Gathers the words and captions once per fill instead of once per row. `rs` is not set here;
// Write_Measure_Grid_Row does that for each row.
Measure_Row_Context Measure_Row_Context_For(Measure_Grid_Kind kind, const QString& procedure) {
    Measure_Row_Context c;
    c.kind = kind;
    c.procedure = procedure;
    // Trimmed and in upper case because the model tests in this file compare with exact upper-case
    // names.
    c.model = strSelectMachine.trimmed().toUpper();
    c.country = strMultiCountry;
    const char* const kinds[] = {"PBF", "BMI", "FAT"};
    QString* lists[] = {c.pbf, c.bmi, c.fat};
    // The order is the step number that the three judgements return, 0 to 3. The keys are joined
    // from both lists: "PBF" and "LowOver" give "strPBFLowOver".
    const char* const steps[] = {"Under", "Standard", "LowOver", "Over"};
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s < 4; ++s)
            lists[k][s] = runoWord(QByteArray("str").append(kinds[k]).append(steps[s]).constData());
    const char* const edema[] = {"strEDEMAOptimal", "strEDEMALow", "strEDEMA"};
    for (int e = 0; e < 3; ++e) c.edema[e] = GetString_ofINI("INI_EDEMA_JUDGE", edema[e], "");
    c.percentileUnder = runoWord("strHeigthWeightRunoUnder");
    c.percentileOver = runoWord("strHeigthWeightRunoOver");
    c.male = genderCaption(0);
    c.female = genderCaption(1);
    return c;
}

// Filled by position, so the order here must follow the members of Measure_Cell_Settings.
// Settings_In_Force uses the result both as the saved state and as the state to apply.
Measure_Cell_Settings Measure_Cell_Settings_Now() {
    return {tfCurrentIsKgLb, tfRunoWHRVSRDisplay, tfOmreRunoDisplay, tfDecimalComma, strSelectMachine,
            strMultiCountry, strShortDateFormat, strTimeFormat, strMVFLevelStep};
}

void Under_Measure_Cell_Settings(const Measure_Cell_Settings& settings, const std::function<void()>& work) {
    const Settings_In_Force inForce(settings);
    work();
}

// Builds the statement once per grid width and keeps it. A width of 30 takes the fields of columns
// 0 to 29 plus kRuleFields, and names found in both, such as bujong_judge, are listed once.
// pbf_rate, which is read for every row, comes in only through column 8, so the width must be
// above 8.
QString Measure_Grid_Select(int gridColumns) {
    static std::map<int, QString> selects;  // by grid width: a grid has one of a few
    QString& select = selects[gridColumns];
    if (select.isEmpty()) {
        QStringList names;
        for (const Measure_Column& c : kMeasureColumns)
            if (c.col < gridColumns) names << QString::fromLatin1(c.field);
        for (const char* field : kRuleFields) names << QString::fromLatin1(field);
        names.removeDuplicates();
        select = "SELECT " + names.join(", ") + " FROM member_data";
    }
    return select;
}

void Write_Measure_Grid_Row(FlexGrid* grid, int row, const Recordset& rs, Measure_Row_Context& context) {
    // Must come first, because every field() call below reads through this pointer.
    context.rs = &rs;
    Measure_Row m{context};
    Recorded_Step(context.procedure, [&] {
        // Both flags are needed before the loop, since measureCell only consults them. A rate of
        // 2.9 sets under3 and blanks the columns marked for it, such as 8 to 12, while weight and
        // B.M.I. still show.
        classifyRow(m);
        m.under3 = m.field("pbf_rate").toSingle() < 3;
    });
    const int cols = grid->Cols();
    for (const Measure_Column& c : kMeasureColumns) {
        if (c.col >= cols) break;
        // Caught for each cell: a field that fails is logged and leaves its own cell unwritten,
        // and the remaining columns are still filled.
        try {
            const QString cell = measureCell(c, m);
            // An empty result is not written, so text already in the cell would stay. The row has
            // to be blank beforehand.
            if (!cell.isEmpty()) grid->setTextMatrix(row, c.col, cell);
        } catch (const DbError& e) {
            RunTimeErr_LogSave(context.procedure, Error_Text(e.number, e.description));
        }
    }
}

// Takes the record set and the context by value, because the rows are written after the caller's
// own copies may be gone. Returns the number of rows handed to the grid, or 0 when there is no
// grid, no open record set or no record.
int Defer_Measure_Grid_Rows(FlexGrid* grid, int firstRow, Recordset rs, Measure_Row_Context context) {
    if (!grid || !rs.IsOpen() || rs.IsEOF()) return 0;
    const int count = rs.RecordCount();
    struct Rows {
        Recordset rs;
        Measure_Row_Context context;
        Measure_Cell_Settings settings;
    };
    context.fields.clear();  // found again in this record set
    // Shared ownership lets every copy of the callback use the same record set and field cache,
    // and keeps them alive as long as the callback exists. The settings are captured now, so a
    // later change of member or unit does not alter rows still to be written.
    const auto rows = std::make_shared<Rows>(Rows{std::move(rs), std::move(context), Measure_Cell_Settings_Now()});
    grid->Defer_Rows(firstRow, count, [grid, rows](int row, int k) {
        Under_Measure_Cell_Settings(rows->settings, [&] {
            // Moves to the record of the requested row each time, so the result does not depend on
            // the order in which the grid asks for rows.
            rows->rs.setAbsolutePosition(k);
            Write_Measure_Grid_Row(grid, row, rows->rs, rows->context);
        });
    });
    return count;
}
