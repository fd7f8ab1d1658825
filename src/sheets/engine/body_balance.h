#pragma once
// The body balance section: whether the arms and the legs are balanced (a mark
// in the balanced or the unbalanced row under each; where a layout has them, a
// development mark before, in the under, normal or over row), and the comment column on
// the right (body type, BMI, segmental assessment, optionally abdominal
// analysis and a closing comment). One drawer fed by a layout table per
// country and target; it reads the current row and the arm and leg limit
// records the page's body-composition section filled.
#include "sheets/engine/panel_tables.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {
class Canvas;
class Recordset;
}  // namespace platform

namespace kit {

// How a comment is laid out: slices of a fixed width, pieces split at "|", or
// wrapped in a 111 mm box in Simsun.
enum class Balance_Line_Rule { Slices, Pieces, Wrapped };

struct Balance_Font {
    double size;
    bool bold;
};

// A block's title (none when it has neither a text nor a key of section
// INI_JPN_RESULT_PAGE, where it is empty by default).
struct Balance_Title {
    const char* text = nullptr;
    double x = 0, y = 0;
    const char* iniKey = nullptr;
};
// A block of the comment column: its title and the first line of its comment.
struct Balance_Block {
    Balance_Title title;
    double x = 0, y = 0;
    std::span<const int> leadWidths{};  // slice lengths of the first lines, where they differ
    int sliceWidth = 0;  // of Balance_Line_Rule::Slices where the block's differs (0: the layout's)
};

// The note printed in place of the body-type comment when the analyser judged
// edema (bujong_judge 3): its key of INI_BODY_TYPE_EDEMA and the text without one.
struct Balance_Edema_Note {
    const char* key;
    const char* fallback;
    bool onePiece;  // printed as one line rather than by the comment rule
    double dy = 0;  // the one line's place below the body-type block's
    Panel_Font font{};  // of the one line, where it sets a face or a size (else the body-type font)
};
// The development marks of arms and legs (at armX and legX): the row of each
// limb pair's mean against its segment limit record, by judge (0 under, 1
// normal, 2 over), drawn before the balance ratios are formed.
struct Balance_Judge_Rows {
    std::array<double, 3> y;
};
// A text of Language.ini by section and key (empty by default).
struct Balance_Ini_Text {
    const char* section = nullptr;
    const char* key = nullptr;
};

struct Body_Balance {
    double armX, legX;
    double balancedY, unbalancedY;
    Balance_Block bodyType, bmi, segmental;
    std::optional<Balance_Block> abdominal, closing;  // fixed comments 2 and 3
    Balance_Font titleFont;
    Balance_Font commentFont;
    std::optional<Balance_Font> bodyTypeFont;  // where the body-type comment differs
    Balance_Line_Rule rule;
    std::optional<Balance_Edema_Note> edema;
    const char* mark = "v";
    int sliceWidth = 39;  // of Balance_Line_Rule::Slices
    // Without an error scope of its own the first error ends the section and
    // reaches the page entry.
    bool ownErrorScope = true;
    bool commentFontWhenEmpty = false;  // the comment font is set for an empty comment too
    // Without limbs the section prints the body-type and BMI blocks alone: no
    // limb is read, no mark printed, no segmental comment.
    bool limbs = true;
    Balance_Ini_Text bmiKey{};  // the BMI comment from Language.ini instead of fixed comment 1
    bool bmiFontKept = false;   // the BMI comment in the font the body-type block left
    bool piecesNeedBar = false;  // the pieces rule prints only a text that holds a "|"
    std::optional<double> bodyTypeStep{};  // the pieces' step of the body-type comment (else 3.5)
    std::optional<Balance_Judge_Rows> judgeRows{};  // none: the development is not marked
    // The record of a member kept in pounds that the imperial sheet reads: the
    // limbs' lean masses stand in their fat columns, judged against the lean-part
    // records that sheet fills, and its body-type code is the index of a cell of
    // that sheet's 4 x 5 chart (the comment of body type index + 1).
    bool poundRecord = false;
};

// The BMI block's title of section INI_JPN_RESULT_PAGE at (x, y).
constexpr Balance_Title Balance_Bmi_Title(double x, double y) { return {nullptr, x, y, "strSecondPageBMI"}; }

// Draws the section under the procedure's name `name` on `target`.
void Draw_Body_Balance(const char* name, platform::Canvas& target, platform::Recordset& rs, const Body_Balance& l);

// A limb value as the balance and segment sections read it: Null or blank is
// 0, else the number rounded to two decimals.
float Two_Decimals(const platform::Recordset& rs, const char* column);

// The balance ratio right / left x 200 cut to a whole number; an error
// (division by zero) for a left value of 0.
float Balance_Ratio(float right, float left);
bool Arms_Balanced(float ratio);
bool Legs_Balanced(float ratio);

}  // namespace kit
