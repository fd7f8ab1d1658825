// The member entry panel: the checks before a member is written, the focus
// order on Enter, the ID padding, the feet-and-inches entry, the character
// filter of the ID box and the unit dialog.
#include "support/mainwindow_fixture.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/dates.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/settings_values.h"
#include "platform/maskedit.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"
#include "shell/frm_unit_select.h"
#include "shell/member_entry.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Works the member entry panel as a user does, by setting boxes, moving the focus and sending key
// presses, then checks the messages, the focus and the texts that are left. The fixture sets the
// globals that decide the rules, and single tests change the country, model or unit from there.
// Tests that depend on the focus need the window shown and active, which ready() sees to. The unit
// dialog holds up the call that opens it, so timers answer it from inside its own event loop.
class EntryTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        strDateFormat = "yyyy-mm-dd";
        strMultiCountry = "ENGLISH";
        strSelectMachine = "DELKAR DORE II";
        intUsedIDNumberLength = 8;
        tfCharIDState = false;
    }

    // The window shown and active, as the user sees it.
    QMainWindow* ready() {
        QMainWindow* window = showReady();
        window->activateWindow();
        // Activation arrives as an event. Until it has been handled, moving the focus would not
        // reach the boxes as it does for a user, and the checks made on leaving a box would not
        // run.
        QApplication::processEvents();
        return window;
    }
};

// Presses a key in the control; `text` is the character it types.
void press(QWidget* control, Qt::Key key, const QString& text = QString()) {
    // The event goes straight to the control, whether or not it has the focus, and is handled
    // before sendEvent returns, so a test can check the result at once.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(control, &event);
}

void type(QWidget* control, const QString& characters) {
    // Qt's codes for letter keys are the capital letters' character codes, so "a" is sent as the
    // key A with the text "a". The filters still see the character as typed.
    for (QChar c : characters) press(control, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
}

// An empty box counts as wholly selected, as there is nothing to select in it. displayText
// includes the blanks of an input mask, so a birth date box is measured with its separators and
// unfilled places.
bool wholeSelected(const QLineEdit* box) {
    const qsizetype length = box->displayText().size();
    return length == 0 || (box->selectionStart() == 0 && box->selectionEnd() == length);
}

// Messages put a blank line after their first sentence, so "Die ID-Nummer ist leer." is returned
// without the advice below it. A text without a blank line comes back whole.
QString firstSentence(const QString& message) { return message.section("\r\n\r\n", 0, 0); }

// The values are used as indexes into focusOf in the test of the rules, so both have to keep the
// same order.
enum Field { kNone, kId, kName, kBirth, kHeight };

// One state of the settings and the panel, with the first rule it breaks. A refused case with
// kNone, as for the weight, leaves the focus unchecked.
struct Rule_Case {
    const char* country;
    const char* model;
    bool pounds;
    bool weightEntry;
    const char* id;
    const char* name;
    const char* birth;  // "" a birth date as old as `age`
    int age;
    const char* height;
    const char* weight;
    const char* message;  // first sentence; "" when the member may be written
    Field focus;
};

}  // namespace

TEST_F(EntryTest, ValidationRulesInOrder) {
    QMainWindow* window = ready();
    FrmTorvanel_Controls& f = frmTorvanel;
    // The limits themselves are accepted: 110 and 200 pass for DELKAR DORE II, 109.9 and 200.1 do
    // not. The lower limit depends on the model, 80 cm for QALM 810 and 100 cm for EZA 868. In
    // pounds the same limits are in inches: 31.5 is 80 cm, 39.4 is 100 cm, 43.3 is 110 cm and 78.7
    // is 200 cm. OBRU 6.6 DORE accepts 20 inches, and some models write the limit in feet and
    // inches.
    const Rule_Case cases[] = {
        // ID, name and birth date.
        {"ENGLISH", "DELKAR DORE II", false, false, "   ", "Kim", "1980-05-05", 0, "170", "", "ID number is blank.", kId},
        {"ENGLISH", "DELKAR DORE II", false, false, "12", "   ", "1980-05-05", 0, "170", "", "Member Name is blank.",
         kName},
        {"ENGLISH", "DELKAR DORE II", false, false, "12", "Kim", "____-__-__", 0, "170", "",
         "Birth date of member is blank.", kBirth},
        {"ENGLISH", "DELKAR DORE II", false, false, "12", "Kim", "2000-02-30", 0, "170", "",
         "Date format of inputted birth date is not correct.", kBirth},
        {"ENGLISH", "DELKAR DORE II", false, false, "12", "Kim", "", 3, "170", "", "Current BCA Model  ==> DELKAR DORE II",
         kBirth},
        {"ETC COUNTRY", "DELKAR DORE II", false, false, "12", "Kim", "", 120, "170", "", "Current BCA Model  ==> DELKAR DORE II",
         kBirth},
        // Centimetres, limits by model.
        {"ENGLISH", "DELKAR DORE II", false, false, "12", "Kim", "1980-05-05", 0, "abc", "",
         "Height of member is blank.", kHeight},
        {"ENGLISH", "DELKAR DORE II", false, false, "12", "Kim", "1980-05-05", 0, "0", "", "Height of member is blank.",
         kHeight},
        {"ENGLISH", "DELKAR DORE II", false, false, "12", "Kim", "1980-05-05", 0, "109.9", "",
         "Height of member is shorter than 110 cm.", kHeight},
        {"ENGLISH", "DELKAR DORE II", false, false, "12", "Kim", "1980-05-05", 0, "110", "", "", kNone},
        {"ENGLISH", "DELKAR DORE II", false, false, "12", "Kim", "1980-05-05", 0, "200", "", "", kNone},
        {"ENGLISH", "DELKAR DORE II", false, false, "12", "Kim", "1980-05-05", 0, "200.1", "",
         "Height of member is taller than 200 cm.", kHeight},
        {"ENGLISH", "QALM 810", false, false, "12", "Kim", "1980-05-05", 0, "79.9", "",
         "Height of member is shorter than 80 cm.", kHeight},
        {"ENGLISH", "QALM 810", false, false, "12", "Kim", "1980-05-05", 0, "80", "", "", kNone},
        {"ENGLISH", "EZA 868", false, false, "12", "Kim", "1980-05-05", 0, "99.9", "",
         "Height of member is shorter than 100 cm.", kHeight},
        {"ENGLISH", "OBRU 6.6 DORE", false, false, "12", "Kim", "1980-05-05", 0, "109", "",
         "Height of member is shorter than 110 cm.", kHeight},
        // Inches of members kept in pounds, English in every country.
        {"ENGLISH", "QALM 810", true, false, "12", "Kim", "1980-05-05", 0, "31.4", "",
         "Height of member is shorter than 2 ft 7.5 in.", kHeight},
        {"ENGLISH", "QALM 810", true, false, "12", "Kim", "1980-05-05", 0, "31.5", "", "", kNone},
        {"ENGLISH", "QALM 810", true, false, "12", "Kim", "1980-05-05", 0, "78.7", "", "", kNone},
        {"GERMAN", "QALM 810", true, false, "12", "Kim", "1980-05-05", 0, "78.8", "",
         "Height of member is taller than 6 ft 6.7 in.", kHeight},
        {"ENGLISH", "OBRU 6.6 DORE", true, false, "12", "Kim", "1980-05-05", 0, "20", "", "", kNone},
        {"ENGLISH", "OBRU 6.6 DORE", true, false, "12", "Kim", "1980-05-05", 0, "78.8", "",
         "Height of member is taller than 78.7 in.", kHeight},
        {"KOREA", "SUVO RUNO", true, false, "12", "Kim", "1980-05-05", 0, "31.4", "",
         "Height of member is shorter than 31.5 in.", kHeight},
        {"ENGLISH", "DELKAR DORE II", true, false, "12", "Kim", "1980-05-05", 0, "43.2", "",
         "Height of member is shorter than 3 ft 7.3 in.", kHeight},
        {"ENGLISH", "DELKAR DORE II", true, false, "12", "Kim", "1980-05-05", 0, "43.3", "", "", kNone},
        {"ENGLISH", "PLUSOMRE 414", true, false, "12", "Kim", "1980-05-05", 0, "39.3", "",
         "Height of member is shorter than 39.4 in.", kHeight},
        {"ENGLISH", "TRELLIMAR 520", true, false, "12", "Kim", "1980-05-05", 0, "39.4", "", "", kNone},
        {"ENGLISH", "TRELLIMAR 520", true, false, "12", "Kim", "1980-05-05", 0, "", "", "Height of member is blank.",
         kHeight},
        // Weight, only while the analyser asks for it; after every height rule.
        {"ENGLISH", "TRELLIMAR 520", false, false, "12", "Kim", "1980-05-05", 0, "170", "", "", kNone},
        {"ENGLISH", "TRELLIMAR 520", false, true, "12", "Kim", "1980-05-05", 0, "170", "0", "Weight of member is blank.",
         kNone},
        {"GERMAN", "TRELLIMAR 520", false, true, "12", "Kim", "1980-05-05", 0, "170", "", "Weight of member is blank.",
         kNone},
        {"ENGLISH", "TRELLIMAR 520", false, true, "12", "Kim", "1980-05-05", 0, "300", "0",
         "Height of member is taller than 200 cm.", kHeight},
        {"ENGLISH", "TRELLIMAR 520", false, true, "12", "Kim", "1980-05-05", 0, "170", "65.5", "", kNone},
    };
    // In the order of Field, with no box for kNone.
    QLineEdit* focusOf[] = {nullptr, f.txtMemberInfo[0], f.txtMemberInfo[1], f.mskBirthDay, f.txtMemberInfo[3]};
    for (const Rule_Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.model + " height " + c.height + " birth " + c.birth);
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        tfCurrentIsKgLb = c.pounds;
        tfTL520WeightInputFlag = c.weightEntry;
        f.txtMemberInfo[0]->setText(c.id);
        f.txtMemberInfo[1]->setText(c.name);
        // Counted back from today, so the age stays the same whenever the test runs. An age of 3
        // on 10 May 2024 gives 2021-05-10, written in the order of the fixture's date format.
        const QString birth = *c.birth ? QString(c.birth) : QDate::currentDate().addYears(-c.age).toString("yyyy-MM-dd");
        // SetText reports whether the mask takes the text. A text it refused would leave the date
        // of the previous case in the box, so the test stops here.
        ASSERT_TRUE(f.mskBirthDay->SetText(birth));
        f.txtMemberInfo[3]->setText(c.height);
        f.txtMemberInfo[9]->setText(c.weight);
        // The focus waits in a box that no rule points to, so finding it in the expected box
        // afterwards means that the check moved it there.
        f.txtMemberInfo[4]->setFocus();
        platform::msgboxClearShown();

        const bool passed = Checked_Insert_Update_Possible_State();
        const auto& shown = platform::msgboxShown();
        if (!*c.message) {
            EXPECT_TRUE(passed);
            EXPECT_TRUE(shown.empty());
            continue;
        }
        EXPECT_FALSE(passed);
        // Checking stops at the first broken rule. With a height of 300 and no weight, the height
        // alone is reported.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(firstSentence(shown[0].text), c.message);
        if (c.focus != kNone) {
            EXPECT_EQ(window->focusWidget(), focusOf[c.focus]);
            // The whole text is selected so that the next key replaces the wrong value.
            EXPECT_TRUE(wholeSelected(focusOf[c.focus]));
        }
    }
}

TEST_F(EntryTest, MessagesInTheCountrysLanguage) {
    ready();
    FrmTorvanel_Controls& f = frmTorvanel;
    f.txtMemberInfo[0]->setText("12");
    f.txtMemberInfo[1]->setText("Kim");
    ASSERT_TRUE(f.mskBirthDay->SetText("1980-05-05"));
    // Just under the 110 cm limit of this model, while the other fields are valid, so the height
    // rule is the one that speaks.
    f.txtMemberInfo[3]->setText("109.9");

    strMultiCountry = "JAPAN";
    EXPECT_FALSE(Checked_Insert_Update_Possible_State());
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], QString::fromUtf8("身長が110cm未満です。\r\n\r\n身長は110cm～200cmの範囲で入力してください。"));
    EXPECT_EQ(platform::msgboxShown()[0].style, platform::vbOKOnly);

    strMultiCountry = "GERMAN";
    // The height is still too short, but the blank ID is reported, because the ID is checked
    // first.
    f.txtMemberInfo[0]->clear();
    platform::msgboxClearShown();
    EXPECT_FALSE(Checked_Insert_Update_Possible_State());
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], "Die ID-Nummer ist leer.\r\n\r\nDie ID-Nummer muss eingegeben werden, um die "
                               "Mitgliederinformationen zu speichern.");
}

TEST_F(EntryTest, EnterMovesThroughThePanel) {
    QMainWindow* window = ready();
    FrmTorvanel_Controls& f = frmTorvanel;
    // Gives the control the focus, presses Return in it and returns the control that has the focus
    // afterwards.
    const auto enterIn = [&](QWidget* from) {
        from->setFocus();
        press(from, Qt::Key_Return);
        return window->focusWidget();
    };
    f.txtMemberInfo[0]->clear();
    EXPECT_EQ(enterIn(f.txtMemberInfo[0]), f.txtMemberInfo[1]);
    f.txtMemberInfo[1]->clear();
    EXPECT_EQ(enterIn(f.txtMemberInfo[1]), f.txtMemberInfo[2]);
    // With a name in the box, Return goes on to the birth date. With the empty name above it went
    // past the birth date to the telephone.
    f.txtMemberInfo[1]->setText("Kim");
    EXPECT_EQ(enterIn(f.txtMemberInfo[1]), f.mskBirthDay);
    EXPECT_TRUE(wholeSelected(f.mskBirthDay));
    EXPECT_EQ(enterIn(f.mskBirthDay), f.txtMemberInfo[2]);
    EXPECT_EQ(enterIn(f.txtMemberInfo[2]), f.txtMemberInfo[3]);  // feet and inches hidden
    EXPECT_EQ(enterIn(f.txtMemberInfo[3]), f.txtMemberInfo[4]);
    // The text is put in beforehand so that the selection made on arrival can be seen.
    f.txtMemberInfo[5]->setText("kim");
    EXPECT_EQ(enterIn(f.txtMemberInfo[4]), f.txtMemberInfo[5]);
    EXPECT_EQ(f.txtMemberInfo[5]->selectedText(), "kim");
    EXPECT_EQ(enterIn(f.txtMemberInfo[6]), f.txtMemberInfo[6]);  // the memo box is hidden

    // The chosen entry of the shown ID list is taken into the box (the list is
    // shown after the box has the focus: arriving in the box hides the lists).
    f.txtMemberInfo[0]->setText("7");
    f.txtMemberInfo[0]->setFocus();
    f.lstMemberIDNumber->clear();
    // Padding the typed 7 would give the first entry. The second is chosen, so 00000077 can only
    // have come from the list.
    f.lstMemberIDNumber->addItems({"00000007", "00000077"});
    f.lstMemberIDNumber->setCurrentRow(1);
    f.lstMemberIDNumber->show();
    EXPECT_EQ(enterIn(f.txtMemberInfo[0]), f.txtMemberInfo[1]);
    EXPECT_EQ(f.txtMemberInfo[0]->text(), "00000077");
    EXPECT_TRUE(f.lstMemberIDNumber->isHidden());
    EXPECT_EQ(f.lstMemberIDNumber->property("tag").toString(), "NS");

    // Pounds: feet, inches, address.
    tfCurrentIsKgLb = true;
    // Setting the flag changes no control by itself. This call lays the panel out again, with the
    // feet and inch boxes in place of the single height box.
    fuWeight_DesplaySetting();
    EXPECT_EQ(enterIn(f.txtMemberInfo[2]), f.txtHeightFeet);
    EXPECT_EQ(enterIn(f.txtHeightFeet), f.txtHeightInch);
    EXPECT_EQ(enterIn(f.txtHeightInch), f.txtMemberInfo[4]);
}

TEST_F(EntryTest, IdIsPaddedWhenLeft) {
    ready();
    FrmTorvanel_Controls& f = frmTorvanel;
    // An ID of digits is trimmed and filled with zeros up to intUsedIDNumberLength, here 8, so
    // "12" gets six zeros. An ID with a letter stays as typed, and so does a blank one, which is
    // not turned into 00000000.
    const std::pair<const char*, const char*> cases[] = {
        {"12", "00000012"}, {" 12 ", "00000012"}, {"A12", "A12"}, {"12345678", "12345678"}, {"   ", "   "}};
    for (const auto& [typed, left] : cases) {
        f.txtMemberInfo[0]->setText(typed);
        txtMemberInfo_LostFocus(0);
        EXPECT_EQ(f.txtMemberInfo[0]->text(), left) << typed;
    }
    // Through the focus itself.
    ASSERT_EQ(QApplication::activeWindow(), f.form);
    f.txtMemberInfo[0]->setFocus();
    f.txtMemberInfo[0]->setText("5");
    f.txtMemberInfo[1]->setFocus();
    EXPECT_EQ(f.txtMemberInfo[0]->text(), "00000005");
}

TEST_F(EntryTest, FeetAndInchesMakeTheHeight) {
    ready();
    FrmTorvanel_Controls& f = frmTorvanel;
    tfCurrentIsKgLb = true;
    fuWeight_DesplaySetting();
    type(f.txtHeightFeet, "5");
    // Feet count twelve inches each, so 5 feet alone give 60.0. The 7.5 inches typed next make
    // 67.5, written into the ordinary height box, which the checks read.
    EXPECT_EQ(f.txtMemberInfo[3]->text(), "60.0");
    type(f.txtHeightInch, "7.5");
    EXPECT_EQ(f.txtMemberInfo[3]->text(), "67.5");
    f.txtHeightInch->selectAll();
    press(f.txtHeightInch, Qt::Key_Backspace);
    EXPECT_EQ(f.txtHeightInch->text(), "");
    // Empty inches count as zero, so the height falls back to the feet alone.
    EXPECT_EQ(f.txtMemberInfo[3]->text(), "60.0");
    type(f.txtHeightInch, "x");
    // The letter does not get into the inches, so the height is unchanged.
    EXPECT_EQ(f.txtMemberInfo[3]->text(), "60.0");
}

TEST_F(EntryTest, TypingIntoTheIdOfAShownMemberMakesANewMember) {
    ready();
    FrmTorvanel_Controls& f = frmTorvanel;
    QLineEdit* id = f.txtMemberInfo[0];
    id->clear();
    f.txtMemberIndex->setText("5");
    f.cmdInsertMember->setEnabled(false);
    id->setFocus();
    type(id, "1");  // the box was empty: still the stored member
    EXPECT_EQ(f.txtMemberIndex->text(), "5");
    EXPECT_FALSE(f.cmdInsertMember->isEnabled());
    // The box now holds "1", so this key changes an existing ID. The panel lets go of the stored
    // member and Insert becomes possible.
    type(id, "2");
    EXPECT_EQ(f.txtMemberIndex->text(), "");
    EXPECT_TRUE(f.cmdInsertMember->isEnabled());
    EXPECT_TRUE(shownTexts().empty());
}

// Each box of the panel takes only what its field can hold: a refused key is
// taken out again and one message says why and what to type, in the country's
// language (the filters' own first sentence kept).
TEST_F(EntryTest, EachBoxRefusesWhatItsFieldCannotHold) {
    ready();
    FrmTorvanel_Controls& f = frmTorvanel;
    tfTL520WeightInputFlag = true;  // the weight box takes keys while it is shown
    struct Case {
        const char* country;
        QLineEdit* box;
        bool letters;  // letters in IDs
        const char* typed;
        const char* kept;
        const char* first;  // the message's first sentence, "" for none
        const char* hint;   // part of what to type
    };
    // The refused character alone is taken out and the rest stays: "1.7.2" keeps the first point
    // and becomes 1.72, and "7,5" becomes 75. The ID box takes letters, point, hyphen and
    // underscore when letters are allowed, but still no blank. Feet are a single digit, so not
    // even a point is taken.
    const Case cases[] = {
        {"ENGLISH", f.txtMemberInfo[0], false, "12\"", "12", "Not permission character   \"", "digits 0 to 9"},
        {"ENGLISH", f.txtMemberInfo[0], false, "12A", "12", "Only Permission Numeric Type Character.", "digits 0 to 9"},
        {"ENGLISH", f.txtMemberInfo[0], false, "1.2", "12", "Not Permission Decimal Point Character    .",
         "digits 0 to 9"},
        {"ENGLISH", f.txtMemberInfo[0], true, "a-1.Z_", "a-1.Z_", "", ""},
        {"ENGLISH", f.txtMemberInfo[0], true, "K M", "KM", "This character cannot be part of a member ID:   \" \"",
         "letters A to Z"},
        {"ENGLISH", f.txtMemberInfo[3], true, "17a0", "170", "Only Permission Numeric Type Character.",
         "height in digits"},
        {"ENGLISH", f.txtMemberInfo[3], false, "172.5", "172.5", "", ""},
        {"ENGLISH", f.txtMemberInfo[3], false, "1.7.2", "1.72", "Only Permission Numeric Type Character.", "172.5"},
        {"ENGLISH", f.txtMemberInfo[9], false, "6x5", "65", "Only Permission Numeric Type Character.", "weight"},
        {"ENGLISH", f.txtHeightFeet, false, ".", "", "Only Permission Numeric Type Character.", "feet in one digit"},
        {"ENGLISH", f.txtHeightInch, false, "7,5", "75", "Only Permission Numeric Type Character.", "inches"},
        {"KOREA", f.txtMemberInfo[3], false, "1'", "1", "허용하지 않는 문자입니다.   '", "키는 숫자로"},
        {"GERMAN", f.txtMemberInfo[0], false, "9x", "9", "Nur numerische Zeichen sind erlaubt.", "Ziffern 0 bis 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.box->objectName().toStdString() + " " + c.typed);
        strMultiCountry = c.country;
        tfCharIDState = c.letters;
        // The feet, inch and weight boxes can be hidden, depending on unit and model, and a hidden
        // box cannot take the focus.
        c.box->show();
        c.box->clear();
        c.box->setFocus();
        // Cleared after the focus has moved, so the messages counted below come from the typing.
        platform::msgboxClearShown();
        type(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.kept));
        if (!*c.first) {
            EXPECT_TRUE(shownTexts().empty());
            continue;
        }
        ASSERT_FALSE(shownTexts().empty());
        const QString shown = shownTexts()[0];
        // The blank line is part of the comparison, so the first sentence has to end exactly here
        // and be followed by the advice.
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.first) + "\r\n\r\n")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.hint))) << shown.toStdString();
    }
}

// A birth date that cannot be read shows the form to type by an example; an age
// the analyser does not take says to check the birth date.
TEST_F(EntryTest, BirthDateRefusalsSayWhatToType) {
    ready();
    FrmTorvanel_Controls& f = frmTorvanel;
    f.txtMemberInfo[0]->setText("12");
    f.txtMemberInfo[1]->setText("Kim");
    f.txtMemberInfo[3]->setText("170");
    // The text in shows is compared with the end of the message. The example date follows the
    // format in use: 25 April 1980 reads 1980-04-25 or 25-04-1980.
    const struct {
        const char* format;
        const char* birth;
        const char* shows;
    } cases[] = {
        {"yyyy-mm-dd", "2000-02-30", "Input correct date.\r\n\r\nType the birth date like this example: 1980-04-25."},
        {"dd-mm-yyyy", "30-02-2000", "example: 25-04-1980."},
        {"yyyy-mm-dd", "2024-01-01", "Check the birth date: this analyser measures members aged 7 to 89."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth);
        strDateFormat = c.format;
        // The box is set up again after the format has changed and before the date is typed, so
        // that its mask suits the new order of day, month and year.
        MaskEdit_Control_Setting_for_Date(*f.mskBirthDay, QDate::currentDate());
        f.mskBirthDay->SetText(c.birth);
        platform::msgboxClearShown();
        EXPECT_FALSE(Checked_Insert_Update_Possible_State());
        ASSERT_EQ(shownTexts().size(), 1u);
        EXPECT_TRUE(shownTexts()[0].endsWith(QString::fromUtf8(c.shows))) << shownTexts()[0].toStdString();
    }
}

TEST_F(EntryTest, UnitDialogWritesTheChoice) {
    // Set before the window is shown, as the unit choice is kept for this model; the end of the
    // test shows that another model ignores it.
    strSelectMachine = "TRELLIMAR 520";
    ready();
    FrmTorvanel_Controls& f = frmTorvanel;
    // The first answer switches to pounds, which proves something only if the start is metric.
    ASSERT_FALSE(tfCurrentIsKgLb);
    // Closes a dialog that an answer failed to close, so that a fault fails the test instead of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (frmUnitSelect.form) frmUnitSelect.form->done(QDialog::Rejected);
    });
    // Answers the dialog once it is on the screen (its load lets events through).
    const auto answer = [&](std::function<void()> what) {
        // A new timer for each answer. It lives as long as the call, so no tick is left over for
        // the next dialog.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!frmUnitSelect.form || !frmUnitSelect.form->isVisible()) return;
            // Stopped before the answer is given, so a further tick cannot answer the dialog
            // twice.
            poll.stop();
            what();
        });
        // Both timers must run before the menu item is triggered, because trigger returns only
        // when the dialog has closed. Their ticks come while the dialog is open.
        poll.start(5);
        guard.start(10000);
        f.mnuUnitSetting->trigger();
        EXPECT_FALSE(frmUnitSelect.form);
        // A single-shot timer is no longer active once it has fired, so this shows that the answer
        // closed the dialog and not the guard.
        EXPECT_TRUE(guard.isActive());
    };

    bool markedMetric = false;
    answer([&] {
        // Read while the dialog is open, because its controls are gone when the check below runs.
        markedMetric = frmUnitSelect.optKindUnit[0]->isChecked();
        frmUnitSelect.optKindUnit[1]->click();
        frmUnitSelect.cmdOK->click();
    });
    EXPECT_TRUE(markedMetric);
    EXPECT_TRUE(tfCurrentIsKgLb);
    // The choice is kept in the settings as well as in the flag, "1" for pounds and "0" for
    // kilograms.
    EXPECT_EQ(GetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", ""), "1");
    EXPECT_TRUE(f.bUnitChange);
    EXPECT_FALSE(f.txtHeightFeet->isHidden());  // the panel laid out for feet and inches
    EXPECT_TRUE(f.txtMemberInfo[3]->isHidden());

    // Close changes nothing.
    answer([] {
        frmUnitSelect.optKindUnit[0]->click();
        frmUnitSelect.cmdCancel->click();
    });
    EXPECT_TRUE(tfCurrentIsKgLb);
    EXPECT_EQ(GetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", ""), "1");
    // The first answer had left this true, so it has been reset in between. Closing must not make
    // the window act on a change that was not applied.
    EXPECT_FALSE(f.bUnitChange);

    // Apply without a change still tells the window; back to kg / cm.
    bool markedPounds = false;
    answer([&] {
        // The dialog has to open with the unit in force, which is still pounds after the answer
        // that was closed without applying.
        markedPounds = frmUnitSelect.optKindUnit[1]->isChecked();
        frmUnitSelect.optKindUnit[0]->click();
        frmUnitSelect.cmdOK->click();
    });
    EXPECT_TRUE(markedPounds);
    EXPECT_FALSE(tfCurrentIsKgLb);
    EXPECT_EQ(GetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", ""), "0");
    EXPECT_TRUE(f.bUnitChange);

    // Another model: Apply only closes.
    strSelectMachine = "QALM 810";
    answer([] {
        frmUnitSelect.optKindUnit[1]->click();
        frmUnitSelect.cmdOK->click();
    });
    // Pounds were picked and applied, but for a model other than TRELLIMAR 520 neither the flag
    // nor the stored setting may follow.
    EXPECT_FALSE(tfCurrentIsKgLb);
    EXPECT_EQ(GetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", ""), "0");
    EXPECT_FALSE(f.bUnitChange);
}
