#pragma once
// The abdominal valuation of a third page: a mark in the visceral-level box
// (level 8 or less, above 8) and one in the box of the abdominal class, then a
// sentence with the measured values and the comments of the class. The Korean
// and the English layouts are drawers fed by a table; the rules and the marks
// serve a family's other layouts too. The drawers have no error handler: an
// error ends the section and reaches the page entry.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace platform {
class Canvas;
class Recordset;
}  // namespace platform

namespace kit {

// Abdominal class 1 (below), 2 (normal) or 3 (above) from the waist-hip ratio,
// or from the VSR when no ratio was measured.
int16_t Abdominal_Class(float whr, float vsr, bool male);
// The comment number 3 x level group + class (level up to 4, 5 to 8, 9 or 10, above).
int16_t Abdominal_Comment_Number(int16_t level, int16_t abdominalClass);

// The two boxes of the visceral level and the three of the abdominal class.
struct Valuation_Ticks {
    double levelX[2];
    double levelY;
    double classX[3];
    double classY;
};

// What the valuation reads of the row.
struct Abdominal_Reading {
    float whr = 0, vsr = 0;
    int16_t level = 0, vfa = 0;
    bool male = false;
    bool measured() const { return whr != 0 || vsr != 0; }
};
// The W.H.R. and the V.S.R. of the row (Null is 0).
Abdominal_Reading Read_Abdominal_Ratios(const platform::Recordset& rs);
// Reads the level (and the area where `readVfa`) and the sex, prints both marks
// and gives the class.
int16_t Print_Valuation_Ticks(platform::Canvas& target, const platform::Recordset& rs, Abdominal_Reading& r,
                              const Valuation_Ticks& ticks, bool readVfa, const QString& mark = QStringLiteral("v"));

struct Valuation_Place {
    double x, y;
};

// The sentence of the Korean layout: the level, its type word, the area and its
// word, the W.H.R. and the class judgement; or, in two lines, the level with its
// type word and the W.H.R. with the judgement.
enum class Valuation_Sentence : uint8_t { WithArea, LevelAndRatio };
// The class comments of a Language.ini section (keys by class 1 to 3), printed
// in pieces at "|" only when they hold one.
struct Valuation_Comments {
    const char* section = nullptr;  // nullptr: the comment database's, in slices
    std::array<const char*, 3> keys{};
    double step = 4;
};

// The Korean layout: the sentence of level, its type word, area, its word, the
// W.H.R. and the class judgement in pieces at "|", the class comment in slices,
// fixed comment 3, then fixed comment 5 in slices of 85.
struct Korean_Valuation {
    Valuation_Ticks ticks;
    Valuation_Place notMeasured;  // fixed comment 4, alone, without a ratio
    bool notMeasuredBold;         // printed in the bold the section starts with
    const char* typeWords[5];     // by level: 0 to 4, 5 to 8, 9 or 10, 11 to 15, any other
    const char* areaJoin;         // the sentence between the type word and the area
    double sentenceSize;
    Valuation_Place sentence;
    int commentSlice[2];  // class 1, the other classes
    double commentX;
    double commentY[2];               // class 1, the other classes
    std::optional<double> fixedSize;  // of fixed comment 3, where it changes
    Valuation_Place fixed;
    double closingSize;
    Valuation_Place closing;
    // Set: the section starts not bold at this size, and turns bold for the marks;
    // fixed comment 4 is then printed bold or not as `notMeasuredBold` says.
    std::optional<double> startSize{};
    std::optional<double> notMeasuredSize{};
    std::optional<double> vsrLowX{};  // the mark of class 1 taken from the V.S.R., where it differs
    Valuation_Sentence form = Valuation_Sentence::WithArea;
    const char* areaUnit = "cm²(으)로 ";
    double sentenceStep = 3.5;
    Valuation_Comments comments{};
    bool withClosing = true;  // fixed comment 5
};
void Draw_Korean_Valuation(platform::Canvas& target, const platform::Recordset& rs, const Korean_Valuation& k);

// The English layout: "Your visceral fat level is ..." and the comment of the
// level and class number in pieces at "|", 3.5 mm apart.
struct English_Valuation {
    Valuation_Ticks ticks;
    std::optional<double> startSize;  // set before the section turns bold
    double notMeasuredSize;
    Valuation_Place notMeasured;
    double sentenceSize;
    Valuation_Place sentence, comment;
};
void Draw_English_Valuation(platform::Canvas& target, const platform::Recordset& rs, const English_Valuation& e);

}  // namespace kit
