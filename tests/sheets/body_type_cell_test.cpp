// The nine-cell body type as the SUVO 582 and QALM 410 sheets read it: the head
// and tail of the body-fat code, the cell, its word and its comment number by age
// and sex, written out from the SUVO 582 table.
#include "sheets/engine/body_type_cell.h"

#include <gtest/gtest.h>

TEST(BodyTypeCell, CodesGiveTheCellAndItsWord) {
    const struct {
        const char* code;
        int head, tail, column, row;
        const char* word;
    } cases[] = {
        {":5", 10, 5, 2, 0, "Obese"},       {";5", 10, 5, 2, 0, "Obese"},
        {"", 0, 0, 0, 2, "Low fat Low weight"}, {"5", 5, 5, 1, 0, "Over fat%"},
        {"55", 5, 5, 1, 0, "Over fat%"},     {":0", 10, 0, 2, 2, "Athletic"},
        {"42", 4, 2, 1, 1, "Standard"},      {"23", 2, 3, 0, 1, "Low weight"},
        {"34", 3, 4, 1, 0, "Over fat%"},     {"71", 7, 1, 1, 2, "Low fat muscular"},
        {"82", 8, 2, 2, 1, "Over weight muscular"}, {"x9", 0, 9, 0, 0, "Thin fat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const kit::Body_Type_Codes codes = kit::Body_Type_Codes_Of(c.code);
        EXPECT_EQ(codes.head, c.head);
        EXPECT_EQ(codes.tail, c.tail);
        const kit::Body_Type_Cell cell = kit::Body_Type_Cell_Of(codes);
        EXPECT_EQ(cell.column, c.column);
        EXPECT_EQ(cell.row, c.row);
        EXPECT_EQ(kit::Body_Type_Word(cell), c.word);
    }
}

TEST(BodyTypeCell, CommentNumbersByAgeAndSex) {
    const struct {
        const char* code;
        int16_t age;
        const char* sex;
        int16_t number;
    } cases[] = {
        {"09", 40, "1", 3},                                                              // left, top
        {"02", 10, "1", 22}, {"02", 65, "1", 23}, {"02", 30, "0", 21}, {"02", 4, "1", 21},  // left, middle
        {"", 19, "1", 12},   {"", 65, "0", 13},   {"", 0, "1", 11},                       // left, bottom
        {"5", 17, "0", 42},  {"5", 17, "1", 43},  {"5", 20, "1", 41},  {"5", 39, "0", 44},
        {"5", 45, "1", 45},  {"5", 65, "1", 46},  {"5", 66, "1", 47},  {"5", 3, "1", 47},  // middle, top: 50-65
        {"42", 5, "1", 53},  {"42", 25, "0", 51}, {"42", 25, "1", 52}, {"42", 30, "1", 54},
        {"42", 39, "0", 55}, {"42", 40, "1", 56}, {"42", 49, "0", 57}, {"42", 64, "1", 58},
        {"42", 50, "0", 59}, {"42", 65, "1", 510}, {"42", 0, "1", 510},                   // middle, middle: 50-64
        {"40", 17, "1", 71}, {"40", 18, "1", 7},  {"40", 0, "0", 71},                     // middle, bottom
        {":5", 12, "1", 61}, {":5", 13, "0", 62}, {":5", 29, "1", 63}, {":5", 35, "0", 64},
        {":5", 35, "1", 65}, {":5", 64, "0", 66}, {":5", 40, "1", 67}, {":5", 65, "1", 68},
        {":2", 30, "1", 8},  {":0", 30, "0", 9},                                           // right, middle and bottom
        // The right-top cell compares the sex as a number, the others as a text.
        {":5", 50, "01", 67}, {"42", 55, "01", 59},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " age " + std::to_string(c.age) + " sex " + c.sex);
        const kit::Body_Type_Cell cell = kit::Body_Type_Cell_Of(kit::Body_Type_Codes_Of(c.code));
        EXPECT_EQ(kit::Body_Type_Comment_Number(cell, c.age, c.sex), c.number);
    }
}
