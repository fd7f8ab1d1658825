#pragma once
// The nine-cell body type of the sheets' 3 x 3 grid: the analyser's body-fat
// code (`fat_xy`) read as head and tail, the cell they fall in, its body-type
// word and the number of its comment by age and sex. Pure functions; each
// family places its mark and prints its comment itself.
#include <QString>

#include <cstdint>

namespace kit {

// Head from the code's first character (":" and ";" are 10, a digit its value,
// anything else 0), tail from its last character; an empty code is 0, 0.
struct Body_Type_Codes {
    int16_t head = 0, tail = 0;
};
Body_Type_Codes Body_Type_Codes_Of(const QString& fatXy);

// Columns by head: 0 left (0-2), 1 middle (3-7), 2 right (8-10); rows by tail:
// 0 top (4-9), 1 middle (2-3), 2 bottom (0-1).
struct Body_Type_Cell {
    int column = 0, row = 2;
};
Body_Type_Cell Body_Type_Cell_Of(const Body_Type_Codes& codes);

// The cell's word: Language.ini [INI_QALM410_BODY_TYPE_COMMENT] with the built-in
// English word as its default.
QString Body_Type_Word(const Body_Type_Cell& cell);

// The number of the cell's comment in the comment table by age (a missing age
// counts as 0) and the sex text ("1" male, and a missing sex counts as "1"; the
// right-top cell compares the number, the others the text).
int16_t Body_Type_Comment_Number(const Body_Type_Cell& cell, int16_t age, const QString& sex);

}  // namespace kit
