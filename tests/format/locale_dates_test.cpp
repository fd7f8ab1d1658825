// The locale readers with their fallbacks, the date masks and the masked date box.
#include "format_fixture.h"

#include "database/settings.h"
#include "foundation/dates.h"
#include "foundation/locale.h"
#include "platform/maskedit.h"
#include "platform/vbformat.h"

using LocaleDatesTest = FormatFixture;

namespace {
// Refreshes the date and decimal globals from the default locale. A test has to call
// QLocale::setDefault first, as the globals do not follow a change of locale by themselves.
void readLocale() {
    Get_International_Date_Format();
    Get_International_Date_Format_Sep_Mark();
    Checking_International_Decimal_Point_String();
}
}  // namespace

TEST_F(LocaleDatesTest, LocaleValuesInRuntimeTokens) {
    struct Case {
        QLocale locale;
        const char* shortDate;
        const char* separator;
        bool comma;
    };
    // The expected formats use the lower-case letters of the runtime. Korean shows that blanks and
    // the closing point of the pattern are kept in the format, while the separator is the bare
    // point.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "m/d/yy", "/", false},
        {QLocale(QLocale::German, QLocale::Germany), "dd.mm.yy", ".", true},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "dd/mm/yyyy", "/", false},
        {QLocale(QLocale::Japanese, QLocale::Japan), "yyyy/mm/dd", "/", false},
        {QLocale(QLocale::Korean, QLocale::SouthKorea), "yy. m. d.", ".", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        readLocale();
        EXPECT_EQ(strShortDateFormat, c.shortDate);
        EXPECT_EQ(strDateSeparator, c.separator);
        EXPECT_EQ(tfDecimalComma, c.comma);
    }
}

TEST_F(LocaleDatesTest, LocaleWithoutRegionalSettingsGivesTheFallbacks) {
    // A German locale is read first so that the globals differ from the fallbacks. SetUp has
    // already stored "mm/dd/yyyy", "-" and false, so without this step the checks below would pass
    // even if the readers changed nothing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    readLocale();
    ASSERT_TRUE(tfDecimalComma);
    QLocale::setDefault(QLocale::c());
    readLocale();
    EXPECT_EQ(strShortDateFormat, "mm/dd/yyyy");
    EXPECT_EQ(strDateSeparator, "-");
    EXPECT_FALSE(tfDecimalComma);
    EXPECT_EQ(strTimeFormatFixed, "hh:mm:ss");
    // A value the C locale does not supply reads as an empty text.
    EXPECT_EQ(Get_WIN_INI_Section_Value("intl", "sDecimal"), "");
}

TEST_F(LocaleDatesTest, InputMasksOfTheDateFormats) {
    // Each date letter, in either case, becomes one digit place and the other characters stay
    // where they are. The month name in "dd-mmm-yyyy" therefore gets three digit places, and "yy.
    // m. d." keeps its blanks.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy/mm/dd", "####/##/##"}, {"dd-mmm-yyyy", "##-###-####"}, {"mmm/dd/yyyy", "###/##/####"},
        {"YYYY-MM-DD", "####-##-##"}, {"dd.mm.yy", "##.##.##"},       {"yy. m. d.", "##. #. #."},
        {"", ""},
    };
    for (const auto& [format, mask] : cases) EXPECT_EQ(New_Date_Format_Replace(format), mask) << format;
}

TEST_F(LocaleDatesTest, MaskedDateBoxTakesTheDisplayFormat) {
    platform::MaskEdBox box;
    for (const char* format : {"yyyy/mm/dd", "dd-mm-yyyy", "mm/dd/yyyy"}) {
        strDateFormat = format;
        MaskEdit_Control_Setting_for_Date(box, QDate(2024, 1, 5));
        EXPECT_EQ(box.Format(), format);
        EXPECT_EQ(box.Mask(), New_Date_Format_Replace(format));
        EXPECT_EQ(box.Text(), platform::vbFormatDate(QDate(2024, 1, 5), format));
        // ClipText leaves the separators out: four year digits, two for the month and two for the
        // day, in whatever order the format puts them.
        EXPECT_EQ(box.ClipText().size(), 8);
    }
    // An empty log shows that these formats were taken directly, without the fallback of the next
    // test.
    EXPECT_EQ(errorFileText(), "");
}

TEST_F(LocaleDatesTest, MaskedDateBoxFallsBackWhenAMonthNameMeetsADigitMask) {
    platform::MaskEdBox box;
    // The date would read "05-Jan-2024", but the mask "##-###-####" takes digits alone, so the
    // letters cannot go in. The box then gets the numeric format, mask and text together, and the
    // failure is logged under the function's name.
    strDateFormat = "dd-mmm-yyyy";
    MaskEdit_Control_Setting_for_Date(box, QDate(2024, 1, 5));
    EXPECT_EQ(box.Format(), "YYYY-MM-DD");
    EXPECT_EQ(box.Mask(), "####-##-##");
    EXPECT_EQ(box.Text(), "2024-01-05");
    EXPECT_EQ(box.ClipText(), "20240105");
    EXPECT_TRUE(errorFileText().contains("MaskEdit_Control_Setting_for_Date"));
}

TEST_F(LocaleDatesTest, MaskedBoxRefusesATextThatDoesNotFit) {
    platform::MaskEdBox box;
    box.SetMask("####/##/##");
    ASSERT_TRUE(box.SetText("2024/01/05"));
    // A separator must match the mask at its own position, and a two-digit year leaves places
    // unfilled. Both texts are refused and the earlier one stays in the box.
    EXPECT_FALSE(box.SetText("2024-01-05"));
    EXPECT_FALSE(box.SetText("24/01/05"));
    EXPECT_EQ(box.Text(), "2024/01/05");
    // An underscore stands for a place not filled in, so this text fits the mask and is the way to
    // empty the box; ClipText then has nothing to return.
    EXPECT_TRUE(box.SetText("____/__/__"));
    EXPECT_EQ(box.Text(), "____/__/__");
    EXPECT_EQ(box.ClipText(), "");
}

TEST_F(LocaleDatesTest, DateTextsReadInTheProgramsFormats) {
    // The two formats disagree on purpose: "05/01/2024" is 5 January with the day first and 1 May
    // with the month first, so the order of the attempts decides the result. "1/25/95" has no
    // month 25 and falls through to the short format.
    strDateFormat = "dd/mm/yyyy";
    strShortDateFormat = "m/d/yy";
    EXPECT_EQ(Read_Date_Text("05/01/2024"), QDate(2024, 1, 5));  // display format first
    EXPECT_EQ(Read_Date_Text("2024-01-05"), QDate(2024, 1, 5));  // stored form
    EXPECT_EQ(Read_Date_Text("1/25/95"), QDate(1995, 1, 25));    // short-date form
    EXPECT_FALSE(Read_Date_Text("no date").isValid());
    strDateFormat = "mmm/dd/yyyy";
    EXPECT_EQ(Read_Date_Text("Feb/29/2024"), QDate(2024, 2, 29));
}
