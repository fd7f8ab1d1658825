// The runtime's formatting, reading and rounding rules of the platform layer.
#include "format_fixture.h"

#include "foundation/locale.h"
#include "platform/vbformat.h"

#include <QHash>
#include <QSet>

#include <cmath>

using namespace platform;

namespace {

struct MaskCase {
    double value;
    const char* mask;
    const char* expected;
};

// Kept apart from MaskCase because the type of value selects the rounding: a single stored in a
// double would be rounded on its binary digits, and 0.45f would give 0.4.
struct SingleMaskCase {
    float value;
    const char* mask;
    const char* expected;
};

}  // namespace

using VbFormatTest = FormatFixture;

TEST_F(VbFormatTest, NumberMasksOfTheSheets) {
    // A 0 prints a digit in its place even when there is none, while # leaves it out: zero gives
    // "0.0" under "##0.0", ".0" under "##.0" and nothing under "##". Whole digits beyond the mask
    // are still printed, as with 12345 under "###0". Halves go away from zero on the decimal
    // digits: 5.55 is stored a little below the half and still gives 5.6.
    const MaskCase cases[] = {
        {5, "##0.0", "5.0"},        {123.456, "##0.0", "123.5"},  {1234.5, "##0.0", "1234.5"},
        {0, "##0.0", "0.0"},        {5.2, "#00.0", "05.2"},       {105.25, "#00.0", "105.3"},
        {0, "##.0", ".0"},          {72.5, "##.0", "72.5"},       {0.5, "##.0", ".5"},
        {0, "##", ""},              {0.4, "##", ""},              {0.5, "##", "1"},
        {114, "###", "114"},        {0, "#0", "0"},               {2.5, "#0", "3"},
        {-2.5, "#0", "-3"},         {1.5, "#0.00#", "1.50"},      {1.234, "#0.00#", "1.234"},
        {1.2345, "#0.00#", "1.235"}, {0.8512, "#0.000#", "0.8512"}, {0.85, "#0.000#", "0.850"},
        {3, "0.00", "3.00"},        {0.005, "0.00", "0.01"},      {0.0005, "0.000", "0.001"},
        {12.25, "#0.0", "12.3"},    {-12.25, "#0.0", "-12.3"},    {9.96, "#0.0", "10.0"},
        {0.96, "#.0", "1.0"},       {99.999, "##0.00", "100.00"}, {123, "0000000000", "0000000123"},
        {7, "###0", "7"},           {12345, "###0", "12345"},     {5.55, "00.0", "05.6"},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " of " + std::to_string(c.value));
        EXPECT_EQ(vbFormat(c.value, c.mask), c.expected);
    }
}

TEST_F(VbFormatTest, SinglePrecisionValuesRoundOnTheirSevenDigits) {
    // 0.45 and 99.95 are stored a little below the half; the runtime rounds the
    // seven-digit value the user sees.
    const SingleMaskCase cases[] = {
        {0.45f, "0.0", "0.5"},     {99.95f, "##0.0", "100.0"}, {12.35f, "#0.0", "12.4"},
        {1.2345f, "#0.00#", "1.235"}, {66.97913f, "#0.0", "67.0"}, {-0.05f, "#0.0", "-0.1"},
    };
    for (const SingleMaskCase& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " of " + std::to_string(c.value));
        // The float is passed on as it is, which picks the single-precision version of vbFormat.
        EXPECT_EQ(vbFormat(c.value, c.mask), c.expected);
    }
}

TEST_F(VbFormatTest, SectionsSignsAndNegativeZero) {
    // The sections are for positive, negative and zero values. The negative section gets the
    // number without its sign and supplies the minus itself; otherwise the result would be
    // "--1.3".
    EXPECT_EQ(vbFormat(1.25, "+#0.0;-#0.0"), "+1.3");
    EXPECT_EQ(vbFormat(-1.25, "+#0.0;-#0.0"), "-1.3");
    // Without a third section zero is formatted by the first one and so carries its plus.
    EXPECT_EQ(vbFormat(0.0, "+#0.0;-#0.0"), "+0.0");
    EXPECT_EQ(vbFormat(-3.0, "0;(0);zero"), "(3)");
    EXPECT_EQ(vbFormat(0.0, "0;(0);\"zero\""), "zero");
    // An empty second section counts as absent: the first one is used, with a minus in front.
    EXPECT_EQ(vbFormat(-3.0, "0;"), "-3");
    EXPECT_EQ(vbFormat(5.0, "+#0.0"), "+5.0");
    // A negative value that rounds to zero keeps its sign in a one-section mask.
    EXPECT_EQ(vbFormat(-0.04, "#0.0"), "-0.0");
}

TEST_F(VbFormatTest, DecimalSymbolFollowsTheLocaleOrTheCaller) {
    // A symbol passed by the caller wins over the global one, in both directions.
    EXPECT_EQ(vbFormat(5.55, "#0.0", QChar(',')), "5,6");
    EXPECT_EQ(vbFormat(5.55, "#0.0"), "5.6");
    tfDecimalComma = true;
    EXPECT_EQ(vbFormat(5.55, "#0.0"), "5,6");
    EXPECT_EQ(vbFormat(0.0, "##.0"), ",0");
    EXPECT_EQ(vbFormat(5.55, "#0.0", QChar('.')), "5.6");
    EXPECT_EQ(vbCStr(2.5f), "2,5");
    // Unlike vbCStr, vbStr keeps the point whatever the setting and puts a blank where a minus
    // would stand.
    EXPECT_EQ(vbStr(2.5f), " 2.5");
    // The text is read with the comma in force as well, so "12,34" is a number and not a text to
    // be kept.
    EXPECT_EQ(vbFormat(QString("12,34"), "#0.0"), "12,3");
}

TEST_F(VbFormatTest, TextMasks) {
    // Each @ is one character place, filled from the right: the four characters of "12.5" get one
    // blank in front, and an empty text becomes four blanks under four signs. A longer text is not
    // cut.
    EXPECT_EQ(vbFormat(QString("12.5"), "@@@@@"), " 12.5");
    EXPECT_EQ(vbFormat(QString("123456"), "@@@@@"), "123456");
    EXPECT_EQ(vbFormat(QString(""), "@@@@"), "    ");
    EXPECT_EQ(vbFormat(QString("7"), "@@@@"), "   7");
    // A number mask on a text: numbers are formatted, other texts kept.
    EXPECT_EQ(vbFormat(QString(" 12.34 "), "#0.0"), "12.3");
    EXPECT_EQ(vbFormat(QString("abc"), "#0.0"), "abc");
    EXPECT_EQ(vbFormat(QString(""), "#0.0"), "");
}

TEST_F(VbFormatTest, DefaultTextOfSingleAndDouble) {
    // Singles show seven significant digits. 1234567 still fits, while 12345678 is rounded and
    // turns to an exponent. On the small side 0.0001 is written out and 0.000015 is not. Negative
    // zero loses its sign.
    const std::pair<float, const char*> singles[] = {
        {2.96f, "2.96"},          {100.0f, "100"},          {0.5f, "0.5"},       {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"}, {0.0001f, "0.0001"}, {0.000015f, "1.5E-05"}, {1e-5f, "1E-05"},
        {-2.384186e-07f, "-2.384186E-07"}, {-0.0f, "0"},    {1.0f / 3.0f, "0.3333333"}, {-12.379f, "-12.379"},
        {66.97913f, "66.97913"},
    };
    for (const auto& [value, expected] : singles) EXPECT_EQ(vbCStr(value), expected) << expected;
    // The sum is a little above 0.3 in binary; fifteen significant digits hide the difference.
    EXPECT_EQ(vbCStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(vbCStr(123456789012345678.0), "1.23456789012346E+17");
    // vbStr drops the zero before the point; the place in front holds a blank or the minus.
    EXPECT_EQ(vbStr(0.5f), " .5");
    EXPECT_EQ(vbStr(-0.5f), "-.5");
    EXPECT_EQ(vbStr(12.0f), " 12");
    // vbPlainText writes the same seven digits without an exponent, so that code which cuts or
    // counts digits can work on them. Places beyond the seventh digit become zeros: 12345678 gives
    // 12345680.
    EXPECT_EQ(vbPlainText(-2.384186e-07f, '.'), "-0.0000002384186");
    EXPECT_EQ(vbPlainText(12345678.0f, '.'), "12345680");
}

TEST_F(VbFormatTest, ValReadsTheLeadingNumber) {
    // Reading stops at the first character that cannot continue the number and yields 0 when none
    // was found. Blanks are skipped even between digits, D works as an exponent letter like E, and
    // an exponent without digits is ignored, so "1e" is 1.
    const std::pair<const char*, double> cases[] = {
        {"12.5kg", 12.5}, {" 1 2 3", 123}, {"-3.5e2x", -350}, {"abc", 0}, {"", 0},   {"1,5", 1},
        {"1e", 1},        {".5", 0.5},     {"+7", 7},         {"-", 0},   {"5.", 5}, {"2D3", 2000},
    };
    for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(vbVal(text), expected) << text;
    // The comma ends the number unless the caller names it as the decimal symbol.
    EXPECT_DOUBLE_EQ(vbVal("1,5", QChar(',')), 1.5);
}

TEST_F(VbFormatTest, LocaleConversionAndIsNumeric) {
    // In contrast to vbVal, the whole text has to be a number apart from outer blanks. Otherwise
    // the result holds no value, so callers must test it before use.
    EXPECT_EQ(vbCDbl(" 12.5 "), 12.5);
    EXPECT_EQ(vbCDbl("+.5"), 0.5);
    EXPECT_EQ(vbCDbl("1e5"), 100000.0);
    for (const char* bad : {"", " ", "12a", "-", ".", "1,5", "1.2.3", "\"5", "5'"}) {
        EXPECT_FALSE(vbCDbl(bad).has_value()) << bad;
        EXPECT_FALSE(vbIsNumeric(bad)) << bad;
    }
    EXPECT_TRUE(vbIsNumeric("0012"));
    EXPECT_TRUE(vbIsNumeric("-7"));
    tfDecimalComma = true;
    EXPECT_EQ(vbCDbl("1,5"), 1.5);
    // The symbols swap roles: with the comma in force a point makes the text unreadable instead of
    // being taken for a thousands mark.
    EXPECT_FALSE(vbIsNumeric("1.5"));
    EXPECT_EQ(vbCSng("2,96"), 2.96f);
}

TEST_F(VbFormatTest, BankersRoundingAndOverflow) {
    // Conversion to integers sends halves to the even neighbour, 2.5 to 2 and 3.5 to 4, unlike the
    // masks of vbFormat, where 2.5 gives 3.
    const std::pair<double, int> halves[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.6, 3}};
    for (const auto& [value, expected] : halves) EXPECT_EQ(vbCInt(value), expected) << value;
    EXPECT_EQ(vbCInt(32767.4), 32767);
    // The range is tested after rounding. 32767.5 rounds to the even 32768 and is too large,
    // whereas -32768.5 rounds to -32768 and just fits.
    EXPECT_FALSE(vbCInt(32767.5).has_value());
    EXPECT_EQ(vbCInt(-32768.5), -32768);
    EXPECT_FALSE(vbCInt(-32769).has_value());
    EXPECT_FALSE(vbCInt(NAN).has_value());
    EXPECT_EQ(vbCLng(40000.5), 40000);
    EXPECT_FALSE(vbCLng(3e9).has_value());
    EXPECT_DOUBLE_EQ(vbRound(2.5), 2);
    // 0.125 and 0.375 have exact binary forms, so they are true halves: 12.5 hundredths go down to
    // the even 12, and 37.5 go up to 38.
    EXPECT_DOUBLE_EQ(vbRound(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(vbRound(0.375, 2), 0.38);
}

TEST_F(VbFormatTest, DateAndTimeFormats) {
    const QDateTime when(QDate(2024, 1, 5), QTime(13, 5, 9));
    // The letters mm mean the month, but the minutes once an hour came before them;
    // "yyyymmdd_hhmmss" uses both, 01 for the month and 05 for the minutes. An AM/PM mark changes
    // the hours to the twelve-hour clock even when it stands in front of them, and it is written
    // in the case of the format.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy/mm/dd", "2024/01/05"}, {"YYYY-MM-DD", "2024-01-05"}, {"mmm/dd/yyyy", "Jan/05/2024"},
        {"dd-mmm-yyyy", "05-Jan-2024"}, {"YY.MM.DD", "24.01.05"},   {"yyyymmdd", "20240105"},
        {"yyyy-mm", "2024-01"},       {"MM/DD", "01/05"},           {"hh:mm:ss", "13:05:09"},
        {"HH:MM", "13:05"},           {"HHMM", "1305"},             {"AM/PM hh:mm", "PM 01:05"},
        {"hh:mm:ss AM/PM", "01:05:09 PM"}, {"hh:mm am/pm", "01:05 pm"}, {"yyyymmdd_hhmmss", "20240105_130509"},
        {"mmmm d, yyyy", "January 5, 2024"}, {"h:n:s", "13:5:9"},
    };
    for (const auto& [format, expected] : cases) EXPECT_EQ(vbFormatDateTime(when, format), expected) << format;
    // Hour 0 shows as 12 on the twelve-hour clock, and noon stays 12 with the afternoon mark.
    EXPECT_EQ(vbFormatTime(QTime(0, 30), "hh:mm AM/PM"), "12:30 AM");
    EXPECT_EQ(vbFormatTime(QTime(12, 0), "A/P hh"), "P 12");
    // A single y is the day of the year, and 2024 is a leap year.
    EXPECT_EQ(vbFormatDate(QDate(2024, 12, 31), "y"), "366");
    // A date that is none gives zeros and no month name (not a name from outside the table).
    EXPECT_EQ(vbFormatDate(QDate(), "dd-mmm-yyyy"), "00--0000");
}

// A grain is shown on every hour with the minutes and seconds where numbers
// change their number of digits: each time's text belongs to one second, minute
// or hour, and each of those has one text.
TEST_F(VbFormatTest, TimeFormatGrainIsWhereTimesShowAlike) {
    using G = Time_Format_Grain;
    // Unknown covers formats whose text does not settle the time: "h:ss" leaves out the minutes
    // and "nn:ss" the hours. Without separators "hns" writes both 1:11:01 and 1:01:11 as "1111".
    // "hd" is refused where "h d" is accepted, because the blank keeps the two numbers apart.
    const std::pair<const char*, G> cases[] = {
        {"hh:mm:ss", G::Second},      {"h:n:s", G::Second},       {"h:mm:ss AM/PM", G::Second},
        {"yyyymmdd_hhmmss", G::Second}, {"HHMM", G::Minute},      {"hh:mm a/p", G::Minute},
        {"h d", G::Hour},             {"AM/PM hh", G::Hour},      {"nn:ss", G::Unknown},
        {"h:ss", G::Unknown},         {"hns", G::Unknown},        {"hmm", G::Unknown},
        {"hd", G::Unknown},           {"aam/pm h", G::Unknown},   {"", G::Unknown},
    };
    // Minutes and seconds are taken where they go from one digit to two, and with digits such as
    // 1, 11 and 21 that could run together.
    const int edges[] = {0, 1, 2, 9, 10, 11, 12, 19, 21, 59};
    for (const auto& [format, grain] : cases) {
        SCOPED_TRACE(format);
        EXPECT_EQ(vbTimeFormatGrain(format), grain);
        // An unknown grain makes no promise about the texts, so there is nothing to check.
        if (grain == G::Unknown) continue;
        const int seconds = grain == G::Second ? 1 : grain == G::Minute ? 60 : 3600;
        QHash<QString, int> unitOfText;
        QSet<int> units;
        for (int h = 0; h < 24; ++h)
            for (const int m : edges)
                for (const int s : edges) {
                    // Numbers the second, minute or hour within the day. 13:05:09 is unit 47109
                    // for seconds, 785 for minutes and 13 for hours.
                    const int unit = (h * 3600 + m * 60 + s) / seconds;
                    const QString text = vbFormatTime(QTime(h, m, s), format);
                    units.insert(unit);
                    const auto known = unitOfText.constFind(text);
                    // A text met before must come from the same unit; a second unit would mean
                    // that two different times look alike.
                    if (known == unitOfText.cend()) unitOfText.insert(text, unit);
                    else if (*known != unit) FAIL() << text.toStdString() << " at " << h << ":" << m << ":" << s;
                }
        // After the loop each text belongs to one unit, so equal counts mean that no unit has two
        // texts.
        EXPECT_EQ(unitOfText.size(), units.size());
    }
}

TEST_F(VbFormatTest, MonthNamesAreTheLocales) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The name is asked from Qt rather than written here, because the short German form depends on
    // Qt's own locale data.
    const QString march = QLocale().monthName(3, QLocale::ShortFormat);
    EXPECT_EQ(vbFormatDate(QDate(2024, 3, 5), "dd-mmm-yyyy"), "05-" + march + "-2024");
    EXPECT_EQ(vbDateFromText("05-" + march + "-2024", "dd-mmm-yyyy"), QDate(2024, 3, 5));
    // English names are read whatever the locale.
    EXPECT_EQ(vbDateFromText("05-mar-2024", "dd-mmm-yyyy"), QDate(2024, 3, 5));
}

TEST_F(VbFormatTest, DatesReadInAFormat) {
    // Digits may be fewer than the letters, as in "2024-1-5", the separator need not be the one of
    // the format, and the case of a month name does not matter. Two-digit years fall into either
    // century: 24 is 2024 and 95 is 1995.
    const std::tuple<const char*, const char*, QDate> cases[] = {
        {"2024/01/05", "yyyy/mm/dd", QDate(2024, 1, 5)},   {"2024-1-5", "yyyy/mm/dd", QDate(2024, 1, 5)},
        {"Jan/05/2024", "mmm/dd/yyyy", QDate(2024, 1, 5)}, {"05-JAN-2024", "dd-mmm-yyyy", QDate(2024, 1, 5)},
        {"24.01.05", "yy.mm.dd", QDate(2024, 1, 5)},       {"95/01/05", "yy/mm/dd", QDate(1995, 1, 5)},
        {"05/01/2024", "dd/mm/yyyy", QDate(2024, 1, 5)},   {"01/05/2024", "mm/dd/yyyy", QDate(2024, 1, 5)},
        {"20240105", "yyyymmdd", QDate(2024, 1, 5)},       {" 2024/01/05 ", "yyyy/mm/dd", QDate(2024, 1, 5)},
        {"2024/02/29", "yyyy/mm/dd", QDate(2024, 2, 29)},
    };
    for (const auto& [text, format, expected] : cases) EXPECT_EQ(vbDateFromText(text, format), expected) << text;
    // The date must exist in the calendar and the text must end with it: 2023 has no 29 February,
    // and the trailing x spoils an otherwise good date.
    for (const char* bad : {"2023/02/29", "abc", "", "2024/13/01", "2024/01/05 x"})
        EXPECT_FALSE(vbDateFromText(bad, "yyyy/mm/dd").isValid()) << bad;
}

TEST_F(VbFormatTest, DayDifferences) {
    // The result is the second date less the first, negative when they are in reverse order. The
    // leap day counts: 28 February to 1 March is two days in 2024 and one in 2023.
    EXPECT_EQ(vbDateDiffDays(QDate(2024, 2, 28), QDate(2024, 3, 1)), 2);
    EXPECT_EQ(vbDateDiffDays(QDate(2023, 2, 28), QDate(2023, 3, 1)), 1);
    EXPECT_EQ(vbDateDiffDays(QDate(2024, 3, 1), QDate(2024, 2, 28)), -2);
    EXPECT_EQ(vbDateDiffDays(QDate(2023, 12, 31), QDate(2024, 1, 1)), 1);
}
