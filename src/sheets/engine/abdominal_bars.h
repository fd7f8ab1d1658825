#pragma once
// The abdominal block of a result sheet and the prediction of the visceral fat
// area, each written once and fed by a layout table per procedure.
//
// The abdominal block: a bar for the visceral-fat level, a bar for the visceral
// fat area against its limits by sex, a bar for the waist-hip ratio (or, where
// the layout allows it, the visceral-subcutaneous ratio of a measurement without
// one), the visceral and subcutaneous fat masses, and the waist with its texts.
// The prediction: the area now and 5, 10, 15 and 20 years later as squares on a
// scale chosen by the band the area now falls in, with the age and the basal
// metabolic rate of each row. A printer table is the screen table patched with
// its differences (`Patched`).
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/panel_tables.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace platform {
class Recordset;
}

namespace kit {

class SectionRun;

// The fixed limits (min, low, standard, top, max) of the area and the ratios.
inline constexpr MeasureInfo_Limit_Structure kVfaLimitsFemale{4, 40, 60, 80, 236}, kVfaLimitsMale{5, 50, 75, 100, 295};
inline constexpr MeasureInfo_Limit_Structure kWhrLimitsFemale{0, 0.7f, 0.775f, 0.85f, 1.3f},
    kWhrLimitsMale{0, 0.75f, 0.825f, 0.9f, 1.5f};
inline constexpr MeasureInfo_Limit_Structure kVsrLimits{0.276f, 0.323f, 0.361f, 0.399f, 0.531f};

using Ab_Level_Mapper = float (*)(int16_t& level);
using Ab_Mapper = float (*)(float max, float top, float standard, float low, float min, float value);

// How a scale label or a value is written: the number as the runtime writes it,
// the same with a blank where the sign of a value that is not negative stands,
// the printed form (that blank, and no zero before the decimal symbol below 1:
// " .323"), or through a mask.
struct Ab_Format {
    enum Kind : uint8_t { Whole, Plain, Mask, Printed } kind = Whole;
    const char* mask = nullptr;
};

// The low and top labels over a bar, by sex.
struct Ab_Labels {
    double lowX[2] = {};  // female, male
    double topX[2] = {};
    double y = 0;
    Ab_Format format{};
};

// A bar row. With m the mapper's result: the bar runs from the block's start to
// m + barShift, barHeight high from barY; the value stands at (m + textShift,
// textY); the export percentage is of the bar from the start (or rateStart;
// without the block's shift) to rateEnd, for a bar end of m + rateShift.
struct Ab_Bar {
    float barY = 0;
    float barShift = 0, textShift = 0, rateShift = 0, rateEnd = 0;
    double textY = 0;
    Ab_Labels labels{};
    int valueField = -1, barField = -1;
};

// A ratio's caption, "(W.H.R.)" or "(V.S.R.)": at its own place, or written
// straight after the value; left out in the countries named.
struct Ab_Caption {
    bool afterValue = false;
    float x = 0;
    double y = 0;
    std::array<const char*, 2> omitIn{};
    bool omitted = false;  // no caption anywhere
    const char* separator = "";  // between the value and a caption written after it
    bool omitWhrOnly = false;    // the countries of omitIn keep the "(V.S.R.)" caption
    const char* onlyIn = nullptr;  // set: the caption in this country alone
    const char* whrText = nullptr;  // the W.H.R. caption's own text (nullptr: "(W.H.R.)")
    double size = 0;  // a caption printed on its own: its size (0: the value's), the value's kept after it
};

// Which ratio the third bar shows: the W.H.R. always (the V.S.R. is not read);
// the W.H.R. when it is above 0, else the V.S.R. when it is, else no bar; the
// W.H.R. when it is not 0 (the V.S.R. is not read); or the one of the two that
// is not 0 while the other is, else no bar.
enum class Ab_Ratio_Choice : uint8_t { WhrOnly, WhrElseVsr, WhrIfNotZero, OneOfTwo };

// What the ratio's value field takes: the value as printed, in the row; its
// plain number text, in the row; that text of the W.H.R. (of the V.S.R. when
// the W.H.R. is 0) before the choice, whether a row is drawn or not; or, before
// the choice, the W.H.R. column through "#0.00#", then the V.S.R. column through
// "#0.000#" in its place, each only when its column is not Null (a blank text
// leaves the field as it was).
// PlainOfColumns: before the choice, the W.H.R.'s plain number text when its
// column is not Null, replaced by the V.S.R.'s when the W.H.R. is Null or 0 and
// the V.S.R. column is not Null (a field of two Null columns is left as it was).
enum class Ab_Ratio_Field : uint8_t { Printed, Plain, PlainAlways, ColumnsMasked, PlainOfColumns };

// The ratio as one text in place of its bar: the prefix of its kind, the value,
// " [", the low limit, " - ", the top limit and "]", each through the ratio's
// mask, at (whrX or vsrX, y).
struct Ab_Ratio_Text {
    bool shown = false;
    float whrX = 0, vsrX = 0;
    double y = 0;
    const char* whrPrefix = "";  // "W.H.R. = " on some sheets
    const char* vsrPrefix = "";
};

// The fat-type bracket over the background's two type words: `text` in bold at
// visceralX when the level as read (before clamping) is above 8, else at
// subcutaneousX, at `size` (0 keeps the font's); then bold off and afterSize (0:
// kept). A form names the country it stands for (nullptr: the table's own);
// with its words, the field takes the type word of the place marked.
struct Ab_Bracket_Form {
    const char* country = nullptr;
    const char* text = nullptr;  // nullptr: no bracket
    float visceralX = 0, subcutaneousX = 0;
    double y = 0, size = 0;
    const char* visceralWord = nullptr;
    const char* subcutaneousWord = nullptr;
    // A bracket in two parts: `text` opens it, `closingText` (nullptr: none) at
    // its own x closes it.
    const char* closingText = nullptr;
    float visceralClosingX = 0, subcutaneousClosingX = 0;
};
struct Ab_Bracket {
    Ab_Bracket_Form form{};
    std::array<Ab_Bracket_Form, 3> in{};
    double afterSize = 0;
    int field = -1;
};

// The area row: always, only for an area that is not 0, or not at all.
enum class Ab_Area : uint8_t { Drawn, NotZero, None };

// What the level row's fields take: the clamped level and the bar's percentage;
// the level as read (before clamping) and, for a drawn bar, the clamped level x
// 5, a level of 0 drawing nothing; or the clamped level and the clamped level x 5.
enum class Ab_Level_Fields : uint8_t { ClampedAndRate, AsReadTimesFive, ClampedTimesFive };

struct Ab_Masses {
    const char* readMask = "#0.0#";
    const char* mask = "#0.0";
    double size = 9;
    double visceralX = 0, subcutaneousX = 0, y = 0;
    int visceralField = -1, subcutaneousField = -1;
    bool bold = true;  // false: the bold state as it stands
    In_Country yIn{};  // the row's y in one country
};

// The waist as a bar against limits by sex (mapper nullptr: the waist is a
// line of text): the standard as its one label, through "#0.0" at (standardX,
// standardY), the bar and the value through "#0.0" as an Ab_Bar.
struct Ab_Waist_Bar {
    Ab_Mapper mapper = nullptr;
    std::array<MeasureInfo_Limit_Structure, 2> limits{};  // female, male
    double standardX = 0, standardY = 0;
    Ab_Bar bar{};
};

// The waist line (drawn when the waist is shown and measured), then the fixed
// waist text under the block. The texts are of INI_QALM810_BODY_TYPE_COMMENT
// (a key nullptr: that text is not printed).
struct Ab_Waist {
    double size = 9, fixedSize = 6;
    float labelX = 0, sexX = 0, fixedX = 0;
    double valueX = 0, y = 0, fixedY = 0;
    int minAge = 0;            // a younger member gets no line; 0: the age is not read
    bool zeroFirst = false;    // the field takes "0" once the waist is shown, before the age is looked at
    int field = -1;
    const char* labelKey = "strWaistString";
    const char* fixedKey = "strWaistFixedString";
    // The field takes the waist's plain number text once the waist is shown,
    // before the age is looked at; the line writes none.
    bool plainFirst = false;
    bool ageAsNumber = false;  // the age compared as read, not rounded to a whole number
    Ab_Waist_Bar graph{};
};

struct Abdominal_Bars {
    // The font at the start: a face (nullptr keeps the target's; by country in
    // fontNameIn), the size (0 keeps the target's), and whether bold is switched
    // off or left as the previous section left it.
    const char* fontName = nullptr;
    double fontSize = 7;
    bool boldOff = true;
    // The level scale's labels, printed in the starting font (text nullptr: none).
    struct Level_Label {
        float x = 0;
        const char* text = nullptr;
    };
    std::array<Level_Label, 4> levelLabels{};
    double levelLabelY = 0;

    // A shift of every x, by country, and the bars' start (without the shift), by country.
    float dx = 0;
    std::array<In_Country, 4> dxIn{};
    float start = 0;
    In_Country startIn{};

    Ab_Level_Mapper levelMapper = nullptr;  // nullptr: no level row
    Ab_Mapper mapper = nullptr;
    Ab_Bar level{}, vfa{}, ratio{};
    Ab_Ratio_Choice ratioChoice = Ab_Ratio_Choice::WhrElseVsr;
    Ab_Caption caption{};
    Ab_Masses masses{};
    Ab_Waist waist{};
    bool waistShown = true;  // false: no waist in this layout
    FixedFieldRecord* record = nullptr;  // nullptr writes no field

    std::array<In_Country_Text, 4> fontNameIn{};
    float barHeight = 1;
    // The sizes the scale labels and the values of the bars are printed at (0:
    // the font as it stands).
    double labelSize = 0, valueSize = 0;
    bool valueBold = false;  // the ratio's value in bold
    Ab_Level_Fields levelFields = Ab_Level_Fields::ClampedAndRate;
    bool levelZeroNone = false;  // a level of 0 as read draws no level row and writes no field
    // A shift of the bars' start and of the waist texts in one country, taken only
    // once a level bar is drawn.
    In_Country startShiftWithLevel{};
    float rateStart = 0;  // the bars' start for the export percentage (0: start)
    Ab_Area area = Ab_Area::Drawn;
    Ab_Format areaFormat{Ab_Format::Plain};
    const char* areaFieldsZeroIn = nullptr;  // the area's fields take "0" in this country
    // The ratio as read through this mask (nullptr: as read), the W.H.R. limits
    // by sex, the V.S.R. labels' form, the size set before the choice (0: none).
    const char* ratioReadMask = "#0.00#";
    const char* vsrReadMask = nullptr;  // the V.S.R. through a mask of its own (nullptr: the ratio's)
    std::array<MeasureInfo_Limit_Structure, 2> whrLimits{{kWhrLimitsFemale, kWhrLimitsMale}};
    Ab_Format vsrLabelFormat{Ab_Format::Plain};
    double ratioSize = 0;
    Ab_Ratio_Field ratioField = Ab_Ratio_Field::Printed;
    // The masks of a printed ratio field, W.H.R. and V.S.R. (nullptr: as printed).
    const char* whrFieldMask = nullptr;
    const char* vsrFieldMask = nullptr;
    Ab_Ratio_Text ratioText{};
    bool massesShown = true;
    float vsrLabelDx = 0;  // the V.S.R. labels stand this far right of the W.H.R. ones
    // Drawn after the ratio choice, before the ratio row, with the kind chosen:
    // "WHR", "VSR", "None" for neither, or empty for both (nullptr: nothing).
    void (*captions)(platform::Canvas& target, const QString& ratioKind) = nullptr;
    // A shift of every y, and the shift one country has instead.
    float dy = 0;
    In_Country dyIn{};
    Ab_Bracket bracket{};  // drawn after the level row
    // The level's column, and whether the level row, the bracket and the ratio
    // row are drawn only for a measurement whose `whr_rate` (its leading number)
    // is above 0.
    const char* levelColumn = "whr_level";
    bool onlyWithWhr = false;
    // The V.S.R. labels at places of their own (else at the ratio row's places).
    bool vsrOwnLabels = false;
    Ab_Labels vsrLabels{};
    double vsrValueSize = 0;  // the size of the V.S.R. value where it differs (0: valueSize)
    // The ratio row only for a level of 0 as read (a drawn level bar stands in its place).
    bool ratioOnlyWithoutLevel = false;
};

// The abdominal block of `layout` on `target` for the current row of `rs`
// (nothing without a row). Fills MeasureInfo_VFA, and MeasureInfo_WHR when the
// W.H.R. bar is drawn.
void Draw_Abdominal_Bars(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                         const Abdominal_Bars& layout);

struct Ab_Patch {
    enum What : uint8_t {
        Dx,           // value
        CaptionY,     // value
        MassMask,     // text
        WaistSizes,   // size value, fixed size value2
        WaistX,       // label value, value x value2, sex x value3
        NoExport,
    } what;
    double value = 0, value2 = 0, value3 = 0;
    const char* text = nullptr;
};
constexpr Abdominal_Bars Patched(Abdominal_Bars layout, std::span<const Ab_Patch> patches) {
    for (const Ab_Patch& p : patches) {
        switch (p.what) {
        case Ab_Patch::Dx: layout.dx = static_cast<float>(p.value); break;
        case Ab_Patch::CaptionY: layout.caption.y = p.value; break;
        case Ab_Patch::MassMask: layout.masses.mask = p.text; break;
        case Ab_Patch::WaistSizes:
            layout.waist.size = p.value;
            layout.waist.fixedSize = p.value2;
            break;
        case Ab_Patch::WaistX:
            layout.waist.labelX = static_cast<float>(p.value);
            layout.waist.valueX = p.value2;
            layout.waist.sexX = static_cast<float>(p.value3);
            break;
        case Ab_Patch::NoExport: layout.record = nullptr; break;
        }
    }
    return layout;
}

// ---- The prediction of the visceral fat area ----

// The scale of a band: minimum, low, high and maximum area; the middle is between low and high.
struct Vp_Scale {
    float min, low, high, max;
};
struct Vp_Band {
    Vp_Scale female, male;
    const char* texts[3];  // keys of INI_JPN_RESULT_PAGE for the left, middle and right zone; nullptr for none
};
// Bands 1 to 6 by the knots of the sex (an area above knot k - 1 and at most knot
// k is band k; above knot 5 band 6), then the band of an area of 0 or below.
struct Vp_Bands {
    float femaleKnots[6], maleKnots[6];
    Vp_Band bands[7];
};
extern const Vp_Bands kVfaPredictionBands;

struct Vp_Box {
    double x1, y1, x2, y2;
    uint8_t grey;  // drawn in RGB grey, grey, grey
};
struct Vp_Row {
    float top, valueY, labelY;  // the square's top, the value's and the labels' y
};

struct Vfa_Prediction {
    std::array<Vp_Box, 3> frame{};
    // The scale's low and high values (not 0; the high one below 301).
    double scaleSize = 7, lowX = 0, highX = 0, scaleY = 0;
    // Zone texts: x by zone and length in characters (2, 3, 4, any other), at one y.
    double textsY = 0;
    float textX[3][4] = {};
    double textSize = 7.5, longTextSize = 0;  // longTextSize: for texts of 6 characters or more (0: none)
    double textSizeAfter = 0;                 // set again after each text (0: not)
    double rowSize = 7.5;
    std::array<Vp_Row, 5> rows{};
    // Offsets from the mapped x: the square, the value, the joining line.
    double squareFrom = 2.5, squareTo = 3.5, valueDx = -3.5, lineDy = 0.5;
    float lineDx = 3;
    double ageX = 0;
    float rateX = 0;
    std::array<In_Country, 2> rateXIn{};
    // The face set with the scale's size (nullptr keeps the target's; by country in
    // fontNameIn), and whether bold is switched off there or left as it stands.
    const char* fontName = nullptr;
    std::array<In_Country_Text, 1> fontNameIn{};
    bool boldOff = true;
    // The x of a zone text of 5 characters by zone (0: as any other length).
    std::array<float, 3> fiveCharX{};
    // The room an area value keeps over and under the scale's labels (0: only the
    // clearance every kept-off box has), so a value right over a label does not
    // read as stacked on it.
    double labelGap = 0;
};

// The prediction graph of `layout` on `target` for the current row of `rs`
// (nothing without a row). A row is drawn while the age it stands for is below 90.
void Draw_Vfa_Prediction(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                         const Vfa_Prediction& layout);

struct Vp_Patch {
    enum What : uint8_t {
        TextSizes,  // size value, long size value2, size after value3
        RowSize,    // value
        RateXEverywhere,  // value
    } what;
    double value = 0, value2 = 0, value3 = 0;
};
constexpr Vfa_Prediction Patched(Vfa_Prediction layout, std::span<const Vp_Patch> patches) {
    for (const Vp_Patch& p : patches) {
        switch (p.what) {
        case Vp_Patch::TextSizes:
            layout.textSize = p.value;
            layout.longTextSize = p.value2;
            layout.textSizeAfter = p.value3;
            break;
        case Vp_Patch::RowSize: layout.rowSize = p.value; break;
        case Vp_Patch::RateXEverywhere:
            layout.rateX = static_cast<float>(p.value);
            layout.rateXIn = {};
            break;
        }
    }
    return layout;
}

// The band (0 to 5 for bands 1 to 6, 6 for none) of an area.
int Vfa_Prediction_Band(float vfa, bool male);

}  // namespace kit
