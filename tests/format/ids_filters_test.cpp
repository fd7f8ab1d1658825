// Member ID padding and the character filters of the entry boxes.
#include "format_fixture.h"

#include "database/settings.h"
#include "foundation/entry_filters.h"
#include "foundation/locale.h"
#include "foundation/member_id.h"
#include "platform/msgbox.h"

#include <QLineEdit>

using IdsFiltersTest = FormatFixture;

// A text made of ASCII digits alone is filled with zeros on the left up to the length of the mask.
// A sign, a point, an exponent or a blank anywhere makes the text count as no number, and it comes
// back as it was, blanks included.
TEST_F(IdsFiltersTest, NumericIdsArePaddedOthersKept) {
    const QString twenty(20, '0');
    const std::pair<const char*, const char*> cases[] = {
        {"123", "00000000000000000123"}, {"12", "00000000000000000012"}, {"0", "00000000000000000000"},
        {"A12", "A12"},                  {"12A", "12A"},                 {"1 2", "1 2"},
        {" 12", " 12"},                  {"-12", "-12"},                 {"+12", "+12"},
        {"1.5", "1.5"},                  {"1e5", "1e5"},                 {"", ""},
        {"   ", "   "},                  {"123456789012345678901", "123456789012345678901"},
        {"12345678901234567890", "12345678901234567890"}, {"1239", "00000000000000001239"},
    };
    for (const auto& [id, expected] : cases) EXPECT_EQ(Get_ID_Format(id, twenty), expected) << id;
    // The mask's length sets the width: "12" under six zeros gains four of them, while seven
    // digits are longer than the mask and come back whole instead of being cut.
    EXPECT_EQ(Get_ID_Format("12", "000000"), "000012");
    EXPECT_EQ(Get_ID_Format("1234567", "000000"), "1234567");
    EXPECT_EQ(Get_ID_Format(QString::fromUtf8("１２"), "000000"), QString::fromUtf8("１２"));  // not ASCII digits
}

namespace {
// The start of the message expected from each check for one country setting; the tests append the
// refused sign where the message names it.
struct FilterCase {
    const char* country;
    const char* numeric;
    const char* character;
    const char* point;
};

// Every country's messages; ETC COUNTRY takes the English ones.
const FilterCase kFilterMessages[] = {
    {"ENGLISH", "Only Permission Numeric Type Character.", "Not permission character",
     "Not Permission Decimal Point Character "},
    {"ETC COUNTRY", "Only Permission Numeric Type Character.", "Not permission character",
     "Not Permission Decimal Point Character "},
    {"GERMAN", "Nur numerische Zeichen sind erlaubt.", "unerlaubtes Zeichen", "unerlaubtes Dezimalpunkt-Zeichen"},
    {"KOREA", "숫자 형태만 허용됩니다.", "허용하지 않는 문자입니다.", "소숫점은 허용하지 않는 문자입니다."},
    {"CHINA", "只允许使用数字格式", "非法字符", "不许使用小数点"},
    {"JAPAN", "数字のみ入力できます。", "入力できない文字です。", "小数点は使用できません。"},
};

// Types `text` into the box as its change handler sees it.
QString typed(QLineEdit& box, const QString& text) {
    // The box must hold the text before the check runs, because a check that refuses the text
    // shortens the box itself.
    box.setText(text);
    return box.text();
}
}  // namespace

TEST_F(IdsFiltersTest, MessagesOfEveryCountry) {
    tfCharIDState = false;
    for (const FilterCase& c : kFilterMessages) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        // Emptied for each country, so that the indexes 0 to 3 below count this country's messages
        // alone.
        platform::msgboxClearShown();
        QLineEdit box;
        EXPECT_FALSE(Checking_Numeric_Data_Type(typed(box, "12a"), box));
        EXPECT_TRUE(Searching_Not_Permission_Character_In_TextBox(typed(box, "12'"), box));
        EXPECT_TRUE(Searching_Not_Permission_Character_In_TextBox(typed(box, "1\"2"), box));
        EXPECT_TRUE(Searching_Not_Permission_Character_In_TextBox_DecimalPoint(typed(box, "12."), box));
        const auto& shown = platform::msgboxShown();
        // Fatal on purpose: with fewer than four messages the indexes below would run past the end
        // of the list.
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.numeric));
        // The refused sign stands after three spaces. The numeric message above names no sign.
        EXPECT_EQ(shown[1].text, QString::fromUtf8(c.character) + "   '");
        EXPECT_EQ(shown[2].text, QString::fromUtf8(c.character) + "   \"");
        EXPECT_EQ(shown[3].text, QString::fromUtf8(c.point) + "   .");
        for (const auto& s : shown) {
            EXPECT_EQ(s.style, platform::vbCritical);
            EXPECT_FALSE(s.title.isEmpty());
        }
    }
}

TEST_F(IdsFiltersTest, RefusedTextLosesItsLastCharacter) {
    QLineEdit box;
    EXPECT_TRUE(Searching_Not_Permission_Character_In_TextBox(typed(box, "0012'"), box));
    EXPECT_EQ(box.text(), "0012");
    // The caret ends up behind the last kept character, so typing can go on at the end of "0012".
    EXPECT_EQ(box.cursorPosition(), 4);
    // Both quotes present: the double quote is named.
    platform::msgboxClearShown();
    // One call takes away one character, the last. The double quote goes and the apostrophe stays
    // in "a'b", although it is a refused character too.
    EXPECT_TRUE(Searching_Not_Permission_Character_In_TextBox(typed(box, "a'b\""), box));
    EXPECT_TRUE(platform::msgboxShown().at(0).text.endsWith("\""));
    EXPECT_EQ(box.text(), "a'b");
    // A single refused character leaves the box empty.
    EXPECT_TRUE(Searching_Not_Permission_Character_In_TextBox(typed(box, "'"), box));
    EXPECT_EQ(box.text(), "");
}

TEST_F(IdsFiltersTest, NumericCheckOnlyWithoutLettersInIds) {
    QLineEdit box;
    // This flag switches the numeric check off: "AB12" passes and the point in "1.2" is no longer
    // refused.
    tfCharIDState = true;
    EXPECT_TRUE(Checking_Numeric_Data_Type(typed(box, "AB12"), box));
    EXPECT_FALSE(Searching_Not_Permission_Character_In_TextBox_DecimalPoint(typed(box, "1.2"), box));
    EXPECT_EQ(box.text(), "1.2");  // with letters allowed a point is accepted
    tfCharIDState = false;
    // The empty text passes as well, so clearing the box raises no message.
    for (const char* fine : {"", "0", "0012", "-5", "1.5"}) {
        EXPECT_TRUE(Checking_Numeric_Data_Type(typed(box, fine), box)) << fine;
        EXPECT_EQ(box.text(), fine);
    }
    EXPECT_FALSE(Checking_Numeric_Data_Type(typed(box, "12x"), box));
    EXPECT_EQ(box.text(), "12");
    // A minus sign alone is not a number, so typing one as the first character is refused and the
    // box ends up empty.
    EXPECT_FALSE(Checking_Numeric_Data_Type(typed(box, "-"), box));
    EXPECT_EQ(box.text(), "");
    EXPECT_FALSE(Searching_Not_Permission_Character_In_TextBox_DecimalPoint(typed(box, "12"), box));
    // The two messages belong to "12x" and "-"; the accepted texts before and between them showed
    // none.
    EXPECT_EQ(platform::msgboxShown().size(), 2u);
}

TEST_F(IdsFiltersTest, NumericCheckFollowsTheDecimalSymbol) {
    QLineEdit box;
    tfCharIDState = false;
    tfDecimalComma = true;
    // With the comma as decimal symbol "170.5" is no number. The last character is removed, not
    // the offending one, which leaves "170." in the box.
    EXPECT_TRUE(Checking_Numeric_Data_Type(typed(box, "170,5"), box));
    EXPECT_FALSE(Checking_Numeric_Data_Type(typed(box, "170.5"), box));
    EXPECT_EQ(box.text(), "170.");
}

// A pasted text loses every character its field cannot hold at once, with one
// message; the caret stays after what was typed.
TEST_F(IdsFiltersTest, MemberEntryFilterTakesOutEveryRefusedCharacter) {
    // Here caret is the position before the filter runs, and keptCaret is that position less the
    // refused characters in front of it. In "-17,0.5." the minus, the comma and the second point
    // go, so 8 becomes 5; in "1a2.3" with the caret at 2 just the letter lies before it, which
    // gives 1. Several refused characters still give one message: "1'2\"3" names the double quote,
    // and "1a2.3" reports the point rather than the letter.
    const struct {
        Entry_Field field;
        const char* text;
        int caret;
        const char* kept;
        int keptCaret;
        const char* first;  // "" when nothing is refused
    } cases[] = {
        {Entry_Field::Member_ID_Digits, "1'2\"3", 5, "123", 3, "Not permission character   \""},
        {Entry_Field::Member_ID_Digits, "1a2.3", 2, "123", 1, "Not Permission Decimal Point Character    ."},
        {Entry_Field::Member_ID_Digits, "1e5", 3, "15", 2, "Only Permission Numeric Type Character."},
        {Entry_Field::Member_ID_Letters, "A#B C", 5, "ABC", 3, "This character cannot be part of a member ID:   \"#\""},
        {Entry_Field::Member_ID_Letters, "ab.-_09", 7, "ab.-_09", 7, ""},
        {Entry_Field::Height, "-17,0.5.", 8, "170.5", 5, "Only Permission Numeric Type Character."},
        {Entry_Field::Height_Feet, "5.", 2, "5", 1, "Only Permission Numeric Type Character."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QLineEdit box;
        box.setText(c.text);
        box.setCursorPosition(c.caret);
        platform::msgboxClearShown();
        // The filter returns true when it took something out, which is the case for the rows with
        // a message.
        EXPECT_EQ(Member_Entry_Filter(box, c.field), *c.first != 0);
        EXPECT_EQ(box.text(), c.kept);
        EXPECT_EQ(box.cursorPosition(), c.keptCaret);
        if (!*c.first) {
            EXPECT_TRUE(platform::msgboxShown().empty());
            continue;
        }
        ASSERT_EQ(platform::msgboxShown().size(), 1u);
        // The reason is followed by a blank line and further text, so the start alone is compared.
        EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith(QString(c.first) + "\r\n\r\n"))
            << platform::msgboxShown()[0].text.toStdString();
    }
    // The decimal symbol in force is the one a number keeps.
    tfDecimalComma = true;
    QLineEdit box;
    // The comma is in force now, so the point is the refused character and "653,1" remains.
    box.setText("65.3,1");
    Member_Entry_Filter(box, Entry_Field::Weight);
    EXPECT_EQ(box.text(), "653,1");
    // Neither the typed "65.3,1" nor the kept "653,1" contains "65,3", so this text must come from
    // the message's own wording.
    EXPECT_TRUE(platform::msgboxShown().back().text.contains("65,3"));
}
