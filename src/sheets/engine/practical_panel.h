#pragma once
// The practical panel of a result sheet: the measured weight, the four parts of
// the body (total body water, protein, mineral, fat mass), each with its value
// and its normal range on the measured weight (the analyser's own fat range when
// the weight is the standard weight), an optional legend square each, a bar that
// splits 100 % of the body into the four parts, and an optional impedance line.
// One drawer for every family; a procedure is a `Practical_Panel` table, its
// printer twin a copy with the printer's differences and no export record.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/panel_tables.h"

#include <QString>

#include <array>

namespace platform {
class Recordset;
}

namespace kit {

class SectionRun;

// A text of Language.ini section INI_PRACTICAL at its place (x by country), not
// printed in `omitIn`.
struct Pr_Text {
    const char* key = nullptr;
    double x = 0, y = 0;
    In_Country xIn{};
    In_Country yIn{};
    const char* omitIn = nullptr;
};

// The line "Impedance : " and the impedance text, in the target's face.
struct Pr_Impedance {
    bool shown = false;
    Panel_Font font{};
    double x = 0, y = 0;
    In_Country xIn{}, yIn{};  // a country whose caption needs another place
    const char* caption = "Impedance : ";
    In_Country_Text captionIn{};
    int field = -1;
};

// The weight line: the key's text, `open`, the weight in `mask`, `close`; the
// unit (where the table has one) at its own place. An invalid measurement has
// `invalidNumber` in place of `open` and the weight (unless `shownWhenInvalid`).
struct Pr_Weight {
    Panel_Font font{};
    // The weight as its text (blank is "0"; Null prints nothing and its ranges
    // fail), or as its number.
    bool asText = false;
    // A Null weight text still gives the ranges, on a weight of 0.
    bool nullRangesOnZero = false;
    Pr_Text label{};
    const char* open = "[ ";
    const char* mask = "##.0";
    const char* close = " ]";
    const char* invalidNumber = "    ";
    const char* unit = "[kg]";
    double unitX = 0, unitY = 0;
    // An invalid measurement still shows `open` and the weight.
    bool shownWhenInvalid = false;
    // The line and its unit in white on the title's bar, at the right of the title
    // (where the title is printed on a bar).
    bool onTitleBar = false;
};

// A part: its label key, the value line (key, ":", value) and the range line
// below it, its legend square's top left, the colours and its export fields.
struct Pr_Part {
    const char* key = nullptr;
    Panel_Point label{}, range{};
    Panel_Point square{};
    // Where one country puts the part instead: label, range and square moved by (dx, dy).
    const char* movedIn = nullptr;
    Panel_Point moved{};
    platform::VbColor color = 0, gray = 0;
    int valueField = -1, lowField = -1, topField = -1, shareField = -1;
};

// Colours: always, or on paper only while colour printing is on (else grey).
enum class Pr_Colours : uint8_t { Always, PrintColourSetting };

struct Practical_Panel {
    Pr_Impedance impedance{};
    Panel_Font titleFont{};
    Pr_Text title{};
    Panel_Title_Bar titleBar{};
    Pr_Weight weight{};
    Panel_Font partFont{.size = 7};
    float squareSize = 0;  // the legend squares' side (0: none)
    float squareHeight = 0;  // their height where it differs from the side (0: a square)
    std::array<Pr_Part, 4> parts{};
    In_Country squareDxIn{};  // a shift of every legend square's x in one country
    // The analyser's fat range, used when the weight is the standard weight.
    const char* fatLowColumn = "mbf_low_limit";
    const char* fatTopColumn = "mbf_top_limit";
    // Where the table names a limit-list column, every range comes from the
    // analyser's list there ("|"-separated, low and top of each part in tenths)
    // and not from the weight: part i takes elements 2i and 2i + 1.
    const char* limitListColumn = nullptr;
    double barX = 0, barTop = 0, barBottom = 0;
    // Where the table names a validity column, a measurement whose value there is
    // under 3 (or Null) is invalid: each part shows its label alone, no legend
    // square, no range, no bar but the empty frame to `emptyBarRight`, and no
    // field is written.
    const char* validColumn = nullptr;
    double emptyBarRight = 0;
    float percentWidth = 0.633f;
    Pr_Colours colours = Pr_Colours::Always;
    // The value fields take the parts' texts as read (TBW through "#00.0") in place of the printed "#0.0".
    bool valueFieldsAsRead = false;
    // A Null part cannot be summed: the first three shares stay 0 and the fat share is 100.
    bool nullPartFailsShares = false;
    FixedFieldRecord* record = nullptr;  // nullptr: no field written
};

// The panel of `panel` on `target` for the current row of `rs` (nothing without a row).
void Draw_Practical(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                    const Practical_Panel& panel);

// The eight limits of an analyser's limit list (elements divided by 10). Element
// k < 7 is read when the list has at least k + 2 elements, element 7 with eight;
// one not read, blank or not a number gives 0.
void Practical_List_Limits(const QString& list, float (&limits)[8]);

// The parts' shares in whole percent, cut; the fat part takes the rest.
void Practical_Shares(const float (&values)[4], int (&shares)[4]);

// The same in the error scope of the procedure `name` (each step logged under it).
void Draw_Practical(const char* name, platform::Canvas& target, const platform::Recordset& rs, const Practical_Panel& panel);

}  // namespace kit
