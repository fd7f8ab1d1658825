#pragma once
// The control-target panel of a result sheet, written once for the framed
// layouts: a table of three rows (fat mass, muscle mass, weight), each with the
// measured value, the amount it should change by in brackets ("(-3.5)"), its
// normal range and a bar on the five-level control scale, with white marks where
// the bars cross the low and the top limit. A model's panel is one layout table
// (places, keys, masks, sources, fonts, export fields); its printer twin is the
// same table with the printer's differences patched in (`Patched`).
#include "foundation/export_records.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/panel_tables.h"

#include <array>
#include <cstdint>
#include <span>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// ---- Frame, title, headings, units ----

// One rule of the frame, from (x1, y1) to (x2, y2); every rule is horizontal or vertical.
struct Ct_Rule {
    double x1, y1, x2, y2;
};
// Rules drawn as lines, or as filled boxes 0.1 mm thick from the same start
// (to the right of a vertical rule, below a horizontal one).
// None: the panel draws no frame (the background carries it).
enum class Ct_Rule_Kind : uint8_t { Line, Box, None };

struct Ct_Title {
    const char* key = nullptr;  // of INI_CONTROL_TARGET
    double x = 0, y = 0, size = 0;
    In_Country xIn{};
    const char* omitIn = nullptr;  // the country where the title's text is not printed
    bool bold = false;             // the title in bold (the headings after it are not)
    Panel_Title_Bar bar{};         // the title on a bar of its own (none: on the page)
};

// The headings in the order they are printed; the last three are the
// sub-headings under the three bar zones.
enum Ct_Heading_Slot : uint8_t {
    Ct_Item, Ct_Fat_Name, Ct_Muscle_Name, Ct_Weight_Name, Ct_Low, Ct_Optimal, Ct_Upper, Ct_Control_Heading,
    Ct_First_Under_Low, Ct_Second, Ct_First_Under_Upper, Ct_Heading_Count,
};
inline constexpr int kCtFirstSubHeading = Ct_First_Under_Low;

struct Ct_Heading {
    const char* key = nullptr;  // of INI_CONTROL_TARGET
    double x = 0, y = 0;
    std::array<In_Country, 2> xIn{};
    In_Country_Text literal{};  // a fixed text in place of the key's text in one country
    double size = 0;            // the size set before it (0: the size in force)
};
struct Ct_Headings {
    double size = 8;
    In_Country sizeIn{};
    // The sub-headings: a size of their own (0 keeps the headings' size) and a
    // shift of their x, in one country.
    In_Country subSizeIn{}, subDxIn{};
    std::array<Ct_Heading, Ct_Heading_Count> items{};
    // How far, beyond the clearance every text keeps, the headings stay off the
    // panel's rules (0: the clearance alone); a heading that would touch a rule
    // within it moves into its cell or is set smaller.
    double ruleMargin = 0;
};

// The unit caption of each row.
struct Ct_Units {
    const char* text = "(kg)";
    double x = 0, size = 7;
    std::array<double, 3> y{};
    int lines = 3;  // how many of the y are printed (one caption over the table: 1)
    // The caption in white on the title's bar, at the right of the title (where the
    // title is printed on a bar).
    bool onTitleBar = false;
};

// ---- The rows' numbers ----

// Where a number comes from: a column of the measurement row (through a mask and
// read back, or as stored; 0 for Null), a level (0 min .. 4 max) of a limit
// record, or a value the sheet keeps (0 while `nullColumn` is Null).
struct Ct_Source {
    enum Kind : uint8_t { Column, Limit, Held } kind = Column;
    const char* column = nullptr;
    const char* readMask = nullptr;  // nullptr: the column's number as stored
    Limit_Record record = Limit_Record::Weight;
    uint8_t level = 2;
    // A column in the member's display unit: its number times `factor` through
    // `Get_lb` with one decimal (0 for Null), then cut to `cutDecimals` (0: not cut).
    bool displayUnit = false;
    float factor = 1;
    uint8_t cutDecimals = 0;
    const float* held = nullptr;
    const char* nullColumn = nullptr;
};
constexpr Ct_Source Column_Source(const char* column, const char* readMask = nullptr) {
    return {.kind = Ct_Source::Column, .column = column, .readMask = readMask};
}
constexpr Ct_Source Limit_Source(Limit_Record record, uint8_t level) {
    return {.kind = Ct_Source::Limit, .record = record, .level = level};
}
constexpr Ct_Source Display_Source(const char* column, float factor = 1) {
    return {.kind = Ct_Source::Column, .column = column, .displayUnit = true, .factor = factor};
}
constexpr Ct_Source Held_Source(const float* held, const char* nullColumn = nullptr) {
    return {.kind = Ct_Source::Held, .held = held, .nullColumn = nullColumn};
}

// The control amount of a row: a column in tenths of a kg, the muscle mass
// against its range (the distance to the low limit below it, to the standard
// inside it, the excess over the top limit above it), rounded to one decimal, or
// the measured value less the standard weight (`zeroText` where they are equal).
// RowRange takes the row's own three range numbers as low, middle and top: the
// excess over the top above it, the distance to the middle inside it (from the
// low end up), the distance to the low end below it; RowMiddle the value less the
// row's middle range number. Neither is rounded, and a zero takes the plus sign.
struct Ct_Control {
    enum Kind : uint8_t { Tenths, Muscle, OverStandard, RowRange, RowMiddle } kind = Tenths;
    Ct_Source tenths{};
    const char* mask = "#0.0";  // of the amount without its sign (nullptr: its plain number text, "3.5", "3")
    const char* pad = nullptr;  // a text mask the masked amount goes through ("@@@@")
    const char* zeroText = "0.0";
    double x = 0, y = 0;
    std::array<In_Country, 2> yIn{};
    int field = -1;  // the text as printed
    bool fieldAsNumber = false;  // the field takes the amount's plain number text ("-2.5") instead
    // The analyser's own amount, a column in tenths, replaces the computed one where
    // it is not Null: plus 0.0001, cut to one decimal, in the display unit, read
    // back through "#0.0" (nullptr: none).
    const char* deviceTenths = nullptr;
    double width = 0;  // > 0: the text centred on x in lines of this width (not bold)
};

// A number of the range: its source, mask, place, a suffix printed after it
// (by country), and its export field (the number without the suffix).
struct Ct_Range {
    Ct_Source source{};
    const char* mask = nullptr;  // nullptr: no number here
    double x = 0, y = 0;
    In_Country xIn{};
    const char* suffix = "";
    std::array<In_Country_Text, 2> suffixIn{};
    int field = -1;
    const char* pad = nullptr;     // a text mask the printed number goes through (not the field's)
    bool fieldWithSuffix = false;  // the field takes the suffix too
    bool fieldAsNumber = false;    // the field takes the number's plain text ("8.7") instead of the masked one
};

// What a bar places on its scale: the measured value, the measured value as a
// percentage of the standard weight cut to one decimal.
// percentage of the standard weight cut to one decimal, or a number of its own (`barSource`).
enum class Ct_Bar_Value : uint8_t { Measured, PercentOfStandard, Source };

struct Ct_Row {
    Ct_Source value{};           // the measured value, also what the control and the bar take
    const char* mask = "#0.0";   // of the printed value
    const char* pad = nullptr;   // a text mask the printed value goes through ("@@@@")
    double x = 0, y = 0;
    Ct_Control control{};
    std::array<Ct_Range, 3> range{};
    Ct_Bar_Value barValue = Ct_Bar_Value::Measured;
    Limit_Record barLimits = Limit_Record::Weight;
    float barY = 0;
    int barField = -1;  // the bar's length in whole percent of the scale
    // Drawn only for a valid measurement where the panel names a validity column.
    bool validOnly = false;
    double width = 0;          // > 0: the value centred on x in lines of this width (not bold)
    Ct_Source barSource{};     // what the bar places with Ct_Bar_Value::Source
    bool markLines = false;    // the white marks across this bar as lines at their x1
};

// The font of the numbers: a size (by country) and, where the table names one, a face by country.
struct Ct_Number_Font {
    double size = 8;
    In_Country sizeIn{};
    const char* name = nullptr;  // nullptr keeps the target's face
    std::array<In_Country_Text, 3> nameIn{};
    // Sizes of the controls, the ranges and the line under the table (0 keeps the size before).
    double controlSize = 0, rangeSize = 0, lineSize = 0;
    // The bold state set before the values and again before the ranges (its
    // size and face left unset keep the ones above).
    Panel_Font style{};
};

// ---- Bars, marks, the impedance line ----

using Ct_Mapper = float (*)(float max, float top, float standard, float low, float min, float value);

// A white mark across every bar, from x1 to x2 (the same x is a hairline).
struct Ct_Mark {
    double x1 = 0, x2 = 0;
};
struct Ct_Bars {
    Ct_Mapper mapper = Get_Xposition_Measure_Control_Target;
    double start = 0;            // a bar runs from start to mapper(...) + shift
    float shift = 0;
    float end = 0;               // the right end of a full bar, for the export percentage
    float height = 1;
    std::array<Ct_Mark, 2> marks{};
    // Without a standard weight the fat percentage fails: the fat bar is then
    // drawn for a value of 0, or left out with its field blank.
    bool noFatBarWithoutStandard = false;
};

// A line under the table: a caption and the column as its plain number text (0 for Null).
struct Ct_Impedance {
    const char* column = nullptr;  // nullptr: no line
    const char* caption = "";
    In_Country_Text captionIn{};
    double x = 0, y = 0;
    int field = -1;
    double width = 0;        // > 0: centred on x in lines of this width at `size` (0 keeps), not bold
    double size = 0;
    bool whole = false;      // the column as a whole number
    bool validOnly = false;  // drawn only for a valid measurement
};

// ---- The dates and the previous measurement ----

// The previous measurement beside the current one (`shown`): the current row's
// date at `currentDate` and, when a row stands before it, that row's date at
// `previousDate` and its values at `previousX` on the rows' y (through
// `previousMask` of the row, else the row's mask, then the row's pad), read from
// a copy of the record set (the record set itself stays on its row). Dates are
// in `dateSize`, not bold, in the display date format (Null prints none); the
// values in the numbers' font and style. Where `currentBySize` (or
// `previousBySize`) is given (not all 0), that column places a number by its
// size: x for a value below 10, below 100, any other, in place of the rows' x
// (of `previousX`).
struct Ct_History {
    bool shown = false;
    double dateSize = 5;
    Panel_Point currentDate{}, previousDate{};
    double previousX = 0;
    std::array<const char*, 3> previousMask{};
    std::array<double, 3> currentBySize{}, previousBySize{};
};

// A fixed comment under the table: the text of INI_TOTAL_JUDGE `key`, one
// line per "|"-separated piece, from (x, y) `step` apart, at `size`.
struct Ct_Comment {
    const char* key = nullptr;  // nullptr: no comment
    double x = 0, y = 0, step = 0, size = 0;
    bool twoPiecesAtLeast = false;  // a text without a "|" prints nothing
};

// The frame of a panel at x 136 to 196, y 229.5 to 261: three rows under a
// heading row whose middle columns split at y 235.5 (the same frame for the
// sheets that draw the panel there).
inline constexpr std::array<Ct_Rule, 12> kRules_136_196{{
    {136, 229.5, 196, 229.5}, {136, 240, 196, 240},     {136, 247, 196, 247},     {136, 254, 196, 254},
    {136, 261, 196, 261},     {151, 235.5, 181, 235.5}, {136, 229.5, 136, 261},   {151, 229.5, 151, 261},
    {181, 229.5, 181, 261},   {196, 229.5, 196, 261},   {161, 229.5, 161, 240},   {171, 229.5, 171, 240},
}};

// ---- The panel ----

struct Control_Target_Panel {
    Ct_Title title{};
    std::array<Ct_Rule, 12> rules{};  // entries of no length are unused and draw nothing
    Ct_Rule_Kind ruleKind = Ct_Rule_Kind::Line;
    Ct_Headings headings{};
    Ct_Units units{};
    Ct_Number_Font numbers{};
    Ct_History history{};
    std::array<Ct_Row, 3> rows{};  // fat mass, muscle mass, weight
    Ct_Bars bars{};
    Ct_Impedance impedance{};
    FixedFieldRecord* record = nullptr;  // the export record the fields go into; nullptr writes none
    Ct_Comment comment{};                // drawn last
    // Where the table names a validity column, a measurement whose value there is
    // under 3 (or Null) draws its `validOnly` rows' labels alone: no value,
    // control, range, bar or mark, and their fields keep what they held.
    const char* validColumn = nullptr;
};

// The panel of `panel` on `target` for the current row of `rs` (nothing without a
// row). The steps follow the panel's order: title, frame, headings, units,
// values, controls, ranges, bars, impedance line, marks, comment; each is a step of `run`.
// A panel without a title key, heading keys, unit text or marks draws none of them.
void Draw_Control_Target(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                         const Control_Target_Panel& panel);

// A printer table from its screen table: one entry per difference.
struct Ct_Patch {
    enum What : uint8_t {
        TitleSize,             // value
        TitleBarOnPaper,       // the title bar grey while colour printing is off
        Rules,                 // ruleKind
        HeadingSize,           // value
        HeadingX,              // the heading `slot` at x `value`, its country places kept
        HeadingXEverywhere,    // ... in every country
        SubHeadingSizeIn,      // in `country`, `value`
        SubHeadingDxIn,        // in `country`, `value`
        NumberSize,            // value
        ControlYEverywhere,    // every control at its own y in every country
        NoExport,              // no export field is written
    } what;
    int slot = 0;
    double value = 0;
    const char* country = nullptr;
    Ct_Rule_Kind ruleKind = Ct_Rule_Kind::Line;
};
constexpr Control_Target_Panel Patched(Control_Target_Panel panel, std::span<const Ct_Patch> patches) {
    for (const Ct_Patch& p : patches) {
        switch (p.what) {
        case Ct_Patch::TitleSize: panel.title.size = p.value; break;
        case Ct_Patch::TitleBarOnPaper: panel.title.bar = On_Paper(panel.title.bar); break;
        case Ct_Patch::Rules: panel.ruleKind = p.ruleKind; break;
        case Ct_Patch::HeadingSize: panel.headings.size = p.value; break;
        case Ct_Patch::HeadingX: panel.headings.items[static_cast<size_t>(p.slot)].x = p.value; break;
        case Ct_Patch::HeadingXEverywhere:
            panel.headings.items[static_cast<size_t>(p.slot)].x = p.value;
            panel.headings.items[static_cast<size_t>(p.slot)].xIn = {};
            break;
        case Ct_Patch::SubHeadingSizeIn: panel.headings.subSizeIn = {p.country, p.value}; break;
        case Ct_Patch::SubHeadingDxIn: panel.headings.subDxIn = {p.country, p.value}; break;
        case Ct_Patch::NumberSize: panel.numbers.size = p.value; break;
        case Ct_Patch::ControlYEverywhere:
            for (Ct_Row& row : panel.rows) row.control.yIn = {};
            break;
        case Ct_Patch::NoExport: panel.record = nullptr; break;
        }
    }
    return panel;
}

// The same in the error scope of the procedure `name` (each step logged under it).
void Draw_Control_Target(const char* name, platform::Canvas& target, const platform::Recordset& rs, const Control_Target_Panel& panel);

}  // namespace kit
