// Cutting to decimals, imperial conversions and codes, fatness and mode texts,
// height ranges.
#include "format_fixture.h"

#include "foundation/locale.h"
#include "foundation/units.h"

#include <cmath>

using UnitsTest = FormatFixture;

// Cutting goes towards zero: 12.379 with one digit gives 12.3 and -1.256 gives -1.2. Digit counts
// of 0, 4 and -1 give the whole part.
TEST_F(UnitsTest, CutOffNeverRoundsWithPointOrComma) {
    struct Case {
        float value;
        int16_t digits;
        float expected;
    };
    // 99.99f is stored slightly below 99.99, so cutting the binary value to two digits would give
    // 99.98. The expected 99.99 holds because the digits of the written number are what is cut.
    const Case cases[] = {
        {12.379f, 1, 12.3f}, {12.379f, 2, 12.37f}, {12.379f, 3, 12.379f}, {-1.256f, 1, -1.2f},
        {12.9f, 0, 12},      {12.9f, 4, 12},       {12.9f, -1, 12},       {2.96f, 1, 2.9f},
        {99.99f, 2, 99.99f}, {5, 2, 5},            {5, 0, 5},             {0.05f, 1, 0.0f},
        {21.754f, 1, 21.7f}, {9.666f, 1, 9.6f},    {-0.5f, 0, 0},         {66.97913f, 1, 66.9f},
        {1.5f, 3, 1.5f},     {-32768, 1, -32768},
    };
    // The function must give the same number under both decimal symbols, so every row runs twice.
    for (bool comma : {false, true}) {
        tfDecimalComma = comma;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.value) + " / " + std::to_string(c.digits) + (comma ? " comma" : " point"));
            const float got = Set_Decimal_Point_Cut_Off(c.value, c.digits);
            EXPECT_EQ(got, c.expected);
            // Negative zero compares equal to zero, so the check above would let it through; -0.5
            // cut to no decimals is the row that could produce it.
            EXPECT_FALSE(std::signbit(got) && got == 0) << "negative zero";
        }
    }
    EXPECT_EQ(errorFileText(), "");
}

TEST_F(UnitsTest, CutOffOfExponentTextsCutsTheDigitsWrittenOut) {
    for (bool comma : {false, true}) {
        tfDecimalComma = comma;
        for (int16_t digits : {0, 1, 2, 3}) {
            // As default text these values carry an exponent, such as 1.5E-05. Cutting that text
            // behind its point would give 1.5 instead of 0, so the number has to be written out in
            // full first.
            for (float tiny : {-2.384186e-07f, 1.5e-05f, 1e-05f, -9.99e-05f}) {
                const float got = Set_Decimal_Point_Cut_Off(tiny, digits);
                EXPECT_EQ(got, 0.0f) << tiny << " / " << digits;
                EXPECT_FALSE(std::signbit(got));
            }
        }
    }
    EXPECT_EQ(errorFileText(), "");
}

TEST_F(UnitsTest, CutOffFailuresLogAndGiveZero) {
    // A whole value beyond 16 bits on the integer path.
    EXPECT_EQ(Set_Decimal_Point_Cut_Off(40000, 1), 0);
    // A whole number takes the 16-bit path, whose upper limit is 32767. Too large a value gives 0
    // and an entry in the error file rather than an exception; -32768 in the table above is the
    // lowest value that still passes.
    EXPECT_EQ(Set_Decimal_Point_Cut_Off(12345678, 1), 0);
    EXPECT_TRUE(errorFileText().contains("Set_Decimal_Point_Cut_Off"));
    EXPECT_TRUE(errorFileText().contains("Overflow"));
    // A fraction keeps its cut, however large the whole part.
    EXPECT_EQ(Set_Decimal_Point_Cut_Off(40000.25f, 1), 40000.2f);
}

TEST_F(UnitsTest, PoundsAndInchesOnlyForTheConvertingModels) {
    struct Case {
        const char* model;
        bool pounds;
        float kg, lb, cm, inch;
    };
    // Models that do not convert return the kilograms and centimetres as they came, even with
    // pounds switched on. A trailing blank in the model name is enough to stop the conversion.
    const Case cases[] = {
        {"QALM 810", true, 70, 154.3f, 170, 66.9f},
        {"QALM 410", true, 70, 154.3f, 170.1f, 67.0f},
        {"SUVO 582 DORE", true, 55.5f, 122.3f, 160, 63.0f},
        {"EZA 461", true, 70, 70, 170, 170},
        {"TRELLIMAR 520", true, 70, 70, 170, 170},
        {"QALM 810", false, 70, 70, 170, 170},
        {"qalm 810", true, 70, 70, 170, 170},   // the stored text, compared exactly
        {"QALM 810 ", true, 70, 70, 170, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + (c.pounds ? " lb" : " kg"));
        member(c.model, "ENGLISH", c.pounds);
        EXPECT_EQ(Get_lb(c.kg, 1), c.lb);
        EXPECT_EQ(Get_inch(c.cm, 1), c.inch);
    }
    member("QALM 810", "ENGLISH", true);
    // The second argument is the number of decimals: 70 kg gives 154.3 with one and 154.32 with
    // two.
    EXPECT_EQ(Get_lb(70, 2), 154.32f);
    tfDecimalComma = true;
    EXPECT_EQ(Get_inch(170, 1), 66.9f);
}

TEST_F(UnitsTest, FeetInchCodesForTheModelsThatUseThem) {
    member("TRELLIMAR 520", "KOREA", true);  // the model alone opens the conversions
    // The code is one digit for feet, two for inches and one for tenths, without a point. "5055"
    // is 5 ft 05.5 in, so 5 * 12 + 5.5 = 65.5, returned as 655 tenths.
    EXPECT_EQ(Get_FeetInch_To_Inch("5055"), "655");
    EXPECT_EQ(Get_FeetInch_To_Inch("6000"), "720");
    // The way back does write the decimal symbol: 71.5 less 60 leaves 11.5, which gives "5"
    // followed by "11.5". Inches below ten get a leading zero, as in "505.5", to keep the two
    // places.
    EXPECT_EQ(Get_Inch_To_FeetInch("71.5"), "511.5");
    EXPECT_EQ(Get_Inch_To_FeetInch("65.5"), "505.5");
    EXPECT_EQ(Get_Inch_To_FeetInch("72"), "600.0");
    EXPECT_EQ(Get_Inch_To_FeetInch_Text("71.5"), "5 ft 11.5 in");
    EXPECT_EQ(Get_Inch_To_FeetInch_Text("72"), "6 ft 0.0 in");
    EXPECT_EQ(Get_Inch_To_FeetInch_Text("65.5"), "5 ft 5.5 in");
    // Tenths round half to even: 66.25 in is 662 tenths, 66.75 in 668.
    EXPECT_EQ(Get_Inch_To_FeetInch_Text("66.25"), "5 ft 6.2 in");
    // Five feet are 600 tenths, so 68 of the 668 remain.
    EXPECT_EQ(Get_Inch_To_FeetInch_Text("66.75"), "5 ft 6.8 in");
    // A comma is read here although the point is the symbol in force; the result is written with
    // the point.
    EXPECT_EQ(Get_Inch_To_FeetInch_Text("71,5"), "5 ft 11.5 in");
    EXPECT_EQ(errorFileText(), "");
}

TEST_F(UnitsTest, FeetInchCodesPerModelList) {
    struct Case {
        const char* model;
        bool toInch, toCode, toText;
    };
    // Each direction has its own list of models. In these rows a model that reads codes also
    // writes them, and one that writes them also gives the text, so the flags go from narrow to
    // wide: "QALM 810" has the text alone and "NUVA" none of the three.
    const Case cases[] = {
        {"EZA 461", true, true, true},         {"TRELLIMAR 527", true, true, true},
        {"BREV 240", true, true, true},        {"QALM 410", false, true, true},
        {"DELKAR DORE II", false, true, true}, {"QALM 810", false, false, true},
        {"SUVO 582 DORE", false, false, true}, {"NUVA", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        member(c.model, "ENGLISH", true);
        // A model outside the list gets its input back unchanged, so a caller cannot tell from the
        // call itself whether a conversion took place.
        EXPECT_EQ(Get_FeetInch_To_Inch("5055"), c.toInch ? "655" : "5055");
        EXPECT_EQ(Get_Inch_To_FeetInch("65.5"), c.toCode ? "505.5" : "65.5");
        EXPECT_EQ(Get_Inch_To_FeetInch_Text("65.5"), c.toText ? "5 ft 5.5 in" : "65.5");
        // Outside ENGLISH (and not TRELLIMAR 520), or in kilograms, nothing converts.
        member(c.model, "GERMAN", true);
        EXPECT_EQ(Get_Inch_To_FeetInch_Text("65.5"), "65.5");
        member(c.model, "ENGLISH", false);
        EXPECT_EQ(Get_FeetInch_To_Inch("5055"), "5055");
    }
}

TEST_F(UnitsTest, UnreadableFeetInchTextsComeBackUnchanged) {
    member("EZA 461", "ENGLISH", true);
    // A text without a readable number is handed back as it is, with the empty text staying empty;
    // the failure shows in the error file instead.
    EXPECT_EQ(Get_Inch_To_FeetInch_Text("abc"), "abc");
    EXPECT_EQ(Get_Inch_To_FeetInch(""), "");
    EXPECT_EQ(Get_FeetInch_To_Inch("x055"), "x055");
    EXPECT_EQ(Get_FeetInch_To_Inch(""), "");
    EXPECT_TRUE(errorFileText().contains("Get_FeetInch_To_Inch"));
}

TEST_F(UnitsTest, FeetInchCodesFollowTheDecimalComma) {
    member("TRELLIMAR 520", "ENGLISH", true);
    tfDecimalComma = true;
    // The input with a point is still read as 65.5 while the comma is in force. The symbol changes
    // in the output, and the next call shows the comma accepted as input too.
    EXPECT_EQ(Get_Inch_To_FeetInch("65.5"), "505,5");
    EXPECT_EQ(Get_Inch_To_FeetInch_Text("65,5"), "5 ft 5,5 in");
}

TEST_F(UnitsTest, FatnessText) {
    // The difference is divided by the second argument: 10 / 60 is 16.666 %, cut to 16.6. The sign
    // is written for gains as well, and no difference gives "+0".
    EXPECT_EQ(Get_Fatness_Percent_Text(70, 60), "+16.6");
    EXPECT_EQ(Get_Fatness_Percent_Text(60, 60), "+0");
    EXPECT_EQ(Get_Fatness_Percent_Text(50, 60), "-16.6");
    // 60.3 is stored as 60.2999992: 0.4999987 % is cut, not rounded.
    EXPECT_EQ(Get_Fatness_Percent_Text(60.3f, 60), "+0.4");
    EXPECT_EQ(Get_Fatness_Percent_Text(59.99f, 60), "+0");  // -0.0166 cut to -0.0, no minus
    // Nothing can be divided by zero, so the result is a plain "0" without a sign.
    EXPECT_EQ(Get_Fatness_Percent_Text(70, 0), "0");
    tfDecimalComma = true;
    EXPECT_EQ(Get_Fatness_Percent_Text(70, 60), "+16,6");
}

TEST_F(UnitsTest, TL520ModeText) {
    // This comparison ignores letter case and outer blanks, unlike the exact one of the pound and
    // inch conversions.
    member(" trellimar 520 ", "ENGLISH", false);
    EXPECT_EQ(Get_TL520_Mode_Text("X4"), "F (Whole Body)");
    EXPECT_EQ(Get_TL520_Mode_Text("X5"), "M (Upper Body)");
    EXPECT_EQ(Get_TL520_Mode_Text("X6"), "S (Lower Body)");
    // An unlisted code gives an empty text, as does any code when another model is set.
    EXPECT_EQ(Get_TL520_Mode_Text("X7"), "");
    EXPECT_EQ(Get_TL520_Mode_Text(""), "");
    member("TRELLIMAR 527", "ENGLISH", false);
    EXPECT_EQ(Get_TL520_Mode_Text("X4"), "");
}

TEST_F(UnitsTest, HeightRanges) {
    struct Case {
        const char* model;
        bool pounds;
        float minimum, maximum;
    };
    // Heights are in centimetres, or in inches when pounds are on: 80 cm / 2.54 is 31.496, shown
    // as 31.5. The rows with -1 and -2 are models without a range in that unit.
    const Case cases[] = {
        {"QALM 810", false, 80, 200},      {" suvo runo ", false, 80, 200},   {"DELKAR DORE II", false, 110, 200},
        {"NUVA", false, 100, 200},         {"BREV 240", false, 100, 200},     {"OBRU 6.6 DORE", false, 110, 200},
        {"QALM 810", true, 31.5f, 78.7f},  {"EZA 868", true, 39.4f, 78.7f},   {"DELKAR DORE II", true, 43.3f, 78.7f},
        {"NUVA", true, -1, -2},            {"QALM 610", true, -1, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + (c.pounds ? " lb" : " kg"));
        member(c.model, "ENGLISH", c.pounds);
        // Start values that no range has. Finding them again shows that the function left its
        // arguments alone, so a caller must set them to something sensible beforehand. They differ
        // from each other so that a mix-up would show.
        float minimum = -1, maximum = -2;
        Get_Machine_Height_Range(minimum, maximum);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
    }
}
