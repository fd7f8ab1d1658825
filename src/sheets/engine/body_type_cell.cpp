/*
 * Reduces a body-fat code to one of nine cells and finds the word and the comment number that
 * belong to it. The calls chain: the code text becomes head and tail, these become a column and a
 * row, and both lookups take that cell. The comment number also depends on age and sex.
 */
#include "sheets/engine/body_type_cell.h"

#include "foundation/language_ini.h"
#include "platform/vbformat.h"

namespace kit {

namespace {

struct Type_Name {
    const char* key;
    const char* name;
};
// By row (top, middle, bottom) and column (left, middle, right).
constexpr Type_Name kTypeNames[3][3] = {
    {{"strThinfat", "Thin fat"}, {"strOverfat", "Over fat%"}, {"strObese", "Obese"}},
    {{"strLowWeight", "Low weight"}, {"strStandard", "Standard"}, {"strOverweightMuscular", "Over weight muscular"}},
    {{"strLowfatLowweight", "Low fat Low weight"}, {"strLowfatMuscular", "Low fat muscular"}, {"strAthletic", "Athletic"}},
};

// digitValue gives -1 for a character that is no digit; the test turns that into 0.
int16_t digit(QChar c) { return c.isDigit() ? static_cast<int16_t>(c.digitValue()) : 0; }

bool in(int16_t age, int from, int to) { return age >= from && age <= to; }

}  // namespace

Body_Type_Codes Body_Type_Codes_Of(const QString& fatXy) {
    if (fatXy.isEmpty()) return {};
    const QChar first = fatXy.front();
    // A code of one character serves as head and tail: "5" gives 5, 5. The cast keeps both arms
    // int16_t; a plain 10 would make the choice an int, which the braces refuse to narrow.
    return {first == ':' || first == ';' ? int16_t(10) : digit(first), digit(fatXy.back())};
}

Body_Type_Cell Body_Type_Cell_Of(const Body_Type_Codes& c) {
    // Column comes first, then row, and a high tail means a low row number: "54" gives column 1,
    // row 0, "Over fat%".
    return {c.head < 3 ? 0 : c.head < 8 ? 1 : 2, c.tail > 3 ? 0 : c.tail > 1 ? 1 : 2};
}

QString Body_Type_Word(const Body_Type_Cell& cell) {
    const Type_Name& n = kTypeNames[cell.row][cell.column];
    return GetString_ofINI("INI_QALM410_BODY_TYPE_COMMENT", n.key, n.name);
}

int16_t Body_Type_Comment_Number(const Body_Type_Cell& cell, int16_t age, const QString& sex) {
    const bool male = sex == QLatin1String("1");
    const bool maleByNumber = platform::vbVal(sex) == 1;
    // Cells are numbered along the rows, so the left column is 0, 3 and 6, and default takes 8.
    switch (cell.row * 3 + cell.column) {
    case 0: return 3;                                                             // left, top
    case 3: return in(age, 5, 19) ? 22 : age >= 65 ? 23 : 21;                     // left, middle
    case 6: return in(age, 5, 19) ? 12 : age >= 65 ? 13 : 11;                     // left, bottom
    case 1:                                                                       // middle, top
        if (in(age, 5, 19)) return male ? 43 : 42;
        if (in(age, 20, 29)) return 41;
        if (in(age, 30, 39)) return 44;
        if (in(age, 40, 49)) return 45;
        // Age 65 is still in this band, while the middle cell sends it to 510; an age below 5
        // passes every band and gets 47.
        if (in(age, 50, 65)) return 46;
        return 47;
    case 4:                                                                       // middle, middle
        if (in(age, 5, 19)) return 53;
        if (in(age, 20, 29)) return male ? 52 : 51;
        if (in(age, 30, 39)) return male ? 54 : 55;
        if (in(age, 40, 49)) return male ? 56 : 57;
        if (in(age, 50, 64)) return male ? 58 : 59;
        return 510;
    case 7: return age < 18 ? 71 : 7;                                             // middle, bottom
    case 2:                                                                       // right, top
        if (in(age, 5, 12)) return 61;
        if (in(age, 13, 19)) return 62;
        if (in(age, 20, 29)) return 63;
        if (in(age, 30, 39)) return maleByNumber ? 65 : 64;
        if (in(age, 40, 64)) return maleByNumber ? 67 : 66;
        return 68;
    case 5: return 8;                                                             // right, middle
    default: return 9;                                                            // right, bottom
    }
}

}  // namespace kit
