/*
 * Runs the main window's member entry panel: it filters typing, moves the focus from field to
 * field and checks the fields before a member is stored. Connect_Member_Entry_Events must run
 * first, because it ties the controls held in the shared frmTorvanel to the handlers here. From
 * then on Enter walks through the boxes, and leaving the ID box or one of the two option lists
 * settles its value. Checked_Insert_Update_Possible_State applies the rules in field order and
 * stops at the first that fails, with the focus sent back to that field. The telephone search and
 * the refresh after a unit change work on the same controls.
 */
#include "shell/member_entry.h"

#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/ages.h"
#include "foundation/dates.h"
#include "foundation/entry_filters.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "foundation/window_helpers.h"
#include "platform/control_events.h"
#include "platform/maskedit.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "shell/frm_duplicate_member.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "shell/member_search.h"
#include "shell/torvanel_grids.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

// 99 stands for "Off"; any other value is the number chosen in comTargetPbf, taken over when that
// list loses the focus.
int16_t intTargetPbf = 99;
// Holds the code that belongs to the chosen list entry, not the entry's index.
int16_t intWrestlerMode = 0;

namespace {

// ---- messages ------------------------------------------------------------

const Country_Texts kIdBlank = {
    "ID number is blank.\r\n\r\nID number should be inputted in order to save member information.",
    "Die ID-Nummer ist leer.\r\n\r\nDie ID-Nummer muss eingegeben werden, um die Mitgliederinformationen zu "
    "speichern.",
    "회원 ID가 입력되지 않았습니다.\r\n\r\n회원 정보를 저장하려면 ID를 입력해야 합니다.",
    "会员编号为空。\r\n\r\n请输入会员编号以保存会员信息。",
    "会員IDが入力されていません。\r\n\r\n会員情報を保存するには会員IDを入力してください。"};
const Country_Texts kNameBlank = {
    "Member Name is blank.\r\n\r\nMember Name should be inputted in order to save member information.",
    "Der Name des Mitglieds ist leer.\r\n\r\nDer Name muss eingegeben werden, um die Mitgliederinformationen zu "
    "speichern.",
    "회원 이름이 입력되지 않았습니다.\r\n\r\n회원 정보를 저장하려면 이름을 입력해야 합니다.",
    "会员姓名为空。\r\n\r\n请输入会员姓名以保存会员信息。",
    "会員名が入力されていません。\r\n\r\n会員情報を保存するには会員名を入力してください。"};
const Country_Texts kBirthBlank = {
    "Birth date of member is blank.\r\n\r\nBirth date of member should be inputted in order to save member "
    "information.",
    "Das Geburtsdatum des Mitglieds ist leer.\r\n\r\nDas Geburtsdatum muss eingegeben werden, um die "
    "Mitgliederinformationen zu speichern.",
    "회원의 생년월일이 입력되지 않았습니다.\r\n\r\n회원 정보를 저장하려면 생년월일을 입력해야 합니다.",
    "会员出生日期为空。\r\n\r\n请输入出生日期以保存会员信息。",
    "生年月日が入力されていません。\r\n\r\n会員情報を保存するには生年月日を入力してください。"};
const Country_Texts kBirthInvalid = {
    "Date format of inputted birth date is not correct.\r\n\r\nInput correct date.",
    "Das Format des eingegebenen Geburtsdatums ist nicht korrekt.\r\n\r\nBitte geben Sie ein korrektes Datum ein.",
    "입력한 생년월일의 날짜 형식이 올바르지 않습니다.\r\n\r\n올바른 날짜를 입력하십시오.",
    "输入的出生日期格式不正确。\r\n\r\n请输入正确的日期。",
    "入力された生年月日の形式が正しくありません。\r\n\r\n正しい日付を入力してください。"};
// Kept apart from the table because Height_Passes shows it in every country for members kept in
// pounds. It must stay above kHeightBlank, which copies it during start-up in order of definition.
const QString kHeightBlankEnglish =
    "Height of member is blank.\r\n\r\nHeight should be inputted in order to save member information.";
const Country_Texts kHeightBlank = {
    kHeightBlankEnglish,
    "Die Größe des Mitglieds ist leer.\r\n\r\nDie Größe muss eingegeben werden, um die Mitgliederinformationen zu "
    "speichern.",
    "회원의 키가 입력되지 않았습니다.\r\n\r\n회원 정보를 저장하려면 키를 입력해야 합니다.",
    "会员身高为空。\r\n\r\n请输入身高以保存会员信息。",
    "身長が入力されていません。\r\n\r\n会員情報を保存するには身長を入力してください。"};
// %1 the model's minimum in centimetres (the Japanese texts name the whole range).
const Country_Texts kHeightTallerCm = {
    "Height of member is taller than 200 cm.\r\n\r\nHeight should be maximum 200 cm and below in order to save "
    "member information.",
    "Die Größe des Mitglieds ist größer als 200 cm.\r\n\r\nDie Größe darf höchstens 200 cm betragen, um die "
    "Mitgliederinformationen zu speichern.",
    "회원의 키가 200 cm보다 큽니다.\r\n\r\n회원 정보를 저장하려면 키는 200 cm 이하이어야 합니다.",
    "会员身高超过200 cm。\r\n\r\n身高必须在200 cm以下才能保存会员信息。",
    "身長が200cmを超えています。\r\n\r\n身長は%1cm～200cmの範囲で入力してください。"};
// %1 occurs twice in some of these texts, so the caller has to fill every occurrence.
const Country_Texts kHeightShorterCm = {
    "Height of member is shorter than %1 cm.\r\n\r\nHeight should be minimum %1 cm and above in order to save "
    "member information.",
    "Die Größe des Mitglieds ist kleiner als %1 cm.\r\n\r\nDie Größe muss mindestens %1 cm betragen, um die "
    "Mitgliederinformationen zu speichern.",
    "회원의 키가 %1 cm보다 작습니다.\r\n\r\n회원 정보를 저장하려면 키는 %1 cm 이상이어야 합니다.",
    "会员身高低于%1 cm。\r\n\r\n身高必须在%1 cm以上才能保存会员信息。",
    "身長が%1cm未満です。\r\n\r\n身長は%1cm～200cmの範囲で入力してください。"};
// Follows the birth-date message: the form to type, by an example in the date
// format in force (a day above 12, so that day and month cannot be mistaken).
const Country_Texts kBirthExample = {
    "Type the birth date like this example: %1.", "Geben Sie das Geburtsdatum wie in diesem Beispiel ein: %1.",
    "생년월일은 다음 예와 같이 입력하십시오: %1", "请按此示例输入出生日期：%1",
    "生年月日は次の例のように入力してください: %1"};
// Korea has its own wording; every other country reads the English one.
const QString kWeightBlankEnglish =
    "Weight of member is blank.\r\n\r\nWeight of member should be inputted in order to save member information.";
const Country_Texts kWeightBlank = {kWeightBlankEnglish, kWeightBlankEnglish,
                                    "회원의 체중이 입력되지 않았습니다.\r\n\r\n회원 정보를 저장하려면 체중을 "
                                    "입력해야 합니다.",
                                    kWeightBlankEnglish, kWeightBlankEnglish};

// ---- height limits by model ----------------------------------------------

constexpr float kMaximumCm = 200.0f;
// 200 cm is 78.74 inches, cut to the one decimal that the height box shows. 6 ft 6.7 in adds up to
// 78.7 and still passes, since only a greater height is refused.
constexpr float kMaximumInch = 78.7f;

// A row without models stands for every other model. The inch texts are those
// of the messages for members kept in pounds; no inch minimum where inchMinimum is 0.
struct Height_Limits {
    // Unused places are null. The longest row has six names, and a null first place marks the row
    // for every other model.
    const char* models[7];
    int cmMinimum;
    // The centimetre minimum in inches, rounded to one decimal: 100 / 2.54 = 39.37 becomes 39.4.
    float inchMinimum;
    // Only shown, never compared, so it has to agree with inchMinimum: "3 ft 3.4 in" is 36 + 3.4 =
    // 39.4. The maximum text goes with kMaximumInch in the same way.
    const char* inchMinimumText;
    const char* inchMaximumText;
};
// The row without models must stay last, because the search stops there and rows below it would
// never be reached. Names are written in capitals to match the upper-cased model.
constexpr Height_Limits kHeightLimits[] = {
    {{"QALM 810"}, 80, 31.5f, "2 ft 7.5 in", "6 ft 6.7 in"},
    {{"SUVO RUNO", "RUNO 627", "QALM 610"}, 80, 31.5f, "31.5 in", "78.7 in"},
    {{"EZA 461", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "QALM 410", "SUVO 582 DORE"},
     100, 39.4f, "3 ft 3.4 in", "6 ft 6.7 in"},
    {{"PLUSOMRE 414", "VESTRA 730 DORE", "NUVA", "NUVEK", "EZA 868"}, 100, 39.4f, "39.4 in", "78.7 in"},
    {{"DELKAR DORE II"}, 110, 43.3f, "3 ft 7.3 in", "6 ft 6.7 in"},
    {{}, 110, 0.0f, "", "78.7 in"},
};

// Finds the limits by the whole model name, ignoring case and outer blanks: "qalm 610 " becomes
// "QALM 610" and gets the second row, with a minimum of 80 cm.
const Height_Limits& Height_Limits_Of_Model() {
    const QString model = strSelectMachine.trimmed().toUpper();
    for (const Height_Limits& row : kHeightLimits) {
        if (!row.models[0]) return row;
        for (const char* name : row.models)
            if (name && model == QLatin1String(name)) return row;
    }
    // The loop already returns at the row without models; this gives the same last row and
    // completes the function for the compiler.
    return std::end(kHeightLimits)[-1];
}

// ---- focus and selection ---------------------------------------------------

// The whole text selected now, and again once the box has handled the focus
// itself (a masked box puts its caret on the first blank when it gets the focus).
void selectWhole(QLineEdit* box) {
    if (!box) return;
    box->selectAll();
    // A delay of 0 runs the second selection after the events now being handled. With the box as
    // context the call is dropped if the box is destroyed, and the focus test leaves the box alone
    // if the user has already moved on.
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus()) box->selectAll();
    });
}

// Moves the focus to the box with its whole text selected; a hidden or
// disabled box leaves the focus where it is.
void focusWhole(QLineEdit* box) {
    if (!box || !box->isVisible() || !box->isEnabled()) return;
    // A masked box is a QLineEdit too, so its real type decides which helper sets the focus.
    if (auto* mask = qobject_cast<platform::MaskEdBox*>(box)) SetFocus_MaskEditBox(mask);
    else SetFocus_TextBox(box);
}

bool isEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// A key that types a character (or takes one away), as opposed to a shift,
// arrow or function key.
bool typesCharacter(const QKeyEvent& key) { return !key.text().isEmpty() || key.key() == Qt::Key_Backspace; }

// The chosen entry of a shown suggestion list written into its box; the list hidden.
void takeListEntry(QListWidget* list, QLineEdit* box) {
    // Does nothing while the list is hidden, so a typed text is not replaced by an old suggestion.
    // A shown list without a current entry is just hidden.
    if (!list || list->isHidden()) return;
    if (QListWidgetItem* item = list->currentItem()) {
        // The tag is "S" while the entry is written and "NS" afterwards, so a handler that runs
        // from within setText can tell a chosen entry from typed text.
        list->setProperty("tag", "S");
        if (box->text() != item->text()) box->setText(item->text());
        list->setProperty("tag", "NS");
    }
    list->hide();
}

// Sets both text roles, because it depends on the kind of control and its style which of them
// colours the caption.
void setCaptionColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

// The index must be 0 or 1, as 1 - index picks the other button. The chosen caption turns black
// and the other light grey.
void optGender_Click(int index) {
    const FrmTorvanel_Controls& f = frmTorvanel;
    setCaptionColour(f.optGender[index], QColor(0, 0, 0));
    setCaptionColour(f.optGender[1 - index], QColor(231, 231, 231));
}

// The filters of the ID box (0), the height box (3) and the weight box (9)
// after the user changed the text: each takes only what its field can hold.
void txtMemberInfo_Change(int index) {
    QLineEdit* box = frmTorvanel.txtMemberInfo[index];
    // Any index other than 0 and 3 is treated as a weight, so a further box needs its own case
    // here before it is connected.
    Member_Entry_Filter(*box, index == 0 ? Member_ID_Field() : index == 3 ? Entry_Field::Height : Entry_Field::Weight);
}

// Total inches of the feet and inch boxes into the height box.
void txtHeightFeetInch_KeyUp() {
    // A blank or unreadable box counts as 0: 5 ft and 7.5 in give 5 * 12 + 7.5 = "67.5". With both
    // blank the height becomes 0, which Positive_Number later turns down as if nothing had been
    // entered.
    const FrmTorvanel_Controls& f = frmTorvanel;
    const float feet = platform::vbCSng(f.txtHeightFeet->text().trimmed()).value_or(0.0f);
    const float inch = platform::vbCSng(f.txtHeightInch->text().trimmed()).value_or(0.0f);
    f.txtMemberInfo[3]->setText(platform::vbFormat(feet * 12.0f + inch, "#0.0"));
}

// Returns true for a key dealt with here and false for one that the box itself still has to
// handle, such as an ordinary character.
bool txtMemberInfo_KeyPress(int index, QKeyEvent& key) {
    const FrmTorvanel_Controls& f = frmTorvanel;
    QLineEdit* box = f.txtMemberInfo[index];
    if (isEnterKey(key)) {
        txtMemberInfo_Enter(index);
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        List_Box_Hidden();
        selectWhole(box);
        return true;
    }
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
        // Only the ID and name boxes have a suggestion list. In the other boxes, or while the list
        // is hidden, the arrow keys stay with the box.
        QListWidget* list = index == 0 ? f.lstMemberIDNumber : index == 1 ? f.lstMemberName : nullptr;
        if (!list || list->isHidden()) return false;
        When_Press_Up_Down_Key_ListBox_SetFocus(list);
        return true;
    }
    // Typing into the ID of a shown member makes the panel a new member.
    if (index == 0 && typesCharacter(key) && !box->text().isEmpty()) {
        // The box still holds the text from before this key, so the first character typed into an
        // empty ID box does not get here. Clearing the index also lets Enter in the name box take
        // a suggestion again.
        f.txtMemberIndex->clear();
        if (!f.cmdInsertMember->isEnabled()) f.cmdInsertMember->setEnabled(true);
    }
    return false;
}

// Runs a handler; a run-time error is recorded under its name and the program goes on.
void recorded(const char* procedure, const std::function<void()>& handler) {
    // A database error keeps its own number and any other standard exception is logged under 0.
    // The handler's remaining work is skipped, so results it hands out by reference need a safe
    // starting value.
    try {
        handler();
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(procedure, Error_Text(e.number, e.description));
    } catch (const std::exception& e) {
        RunTimeErr_LogSave(procedure, Error_Text(0, QString::fromUtf8(e.what())));
    }
}

// An Enter handler for a box outside the txtMemberInfo array.
void onEnter(QWidget* control, std::function<void()> move) {
    platform::On_Key_Press(control, [move](QKeyEvent& key) {
        if (!isEnterKey(key)) return false;
        move();
        return true;
    });
}

// "%", "_" and the escape character itself taken literally in a LIKE pattern (escape "\").
QString Like_Literal(const QString& text) {
    QString out;
    for (QChar c : text) {
        // "50%_a" becomes "50\%\_a". The escape works only if the query names the backslash in its
        // ESCAPE clause, as the telephone search does.
        if (c == '\\' || c == '%' || c == '_') out += '\\';
        out += c;
    }
    return out;
}

// A trimmed number above 0, or nothing (blank, not a number, 0 or below).
std::optional<float> Positive_Number(const QLineEdit* box) {
    const std::optional<float> value = platform::vbCSng(box->text().trimmed());
    if (!value || *value <= 0.0f) return std::nullopt;
    return value;
}

// The message of a failing rule, then the field focused.
bool Refuse(const QString& message, QLineEdit* box) {
    // The message comes before the focus, so that the user returns from it to the field at fault.
    // The result is always false, which lets a rule end with "return Refuse(...)".
    platform::MsgBox(message);
    focusWhole(box);
    return false;
}

// Rules 6 and 7: the height in inches (members kept in pounds, English texts in
// every country) or in centimetres.
bool Height_Passes() {
    QLineEdit* box = frmTorvanel.txtMemberInfo[3];
    const Height_Limits& limits = Height_Limits_Of_Model();
    const std::optional<float> height = Positive_Number(box);
    // True means the member is kept in pounds, and the height box is then read as inches. Both
    // limits are inclusive in either unit: for "NUVA" 100 and 200 cm pass, while 99.5 cm is
    // refused.
    if (tfCurrentIsKgLb) {
        if (!height) return Refuse(kHeightBlankEnglish, box);
        const QString maximum = limits.inchMaximumText;
        if (*height > kMaximumInch)
            return Refuse("Height of member is taller than " + maximum + ".\r\n\r\nHeight should be maximum " +
                              maximum + " and below in order to save member information.",
                          box);
        const QString minimum = limits.inchMinimumText;
        // Without the test for 0 the row for other models would be compared with a minimum that
        // does not exist and has no text to show.
        if (limits.inchMinimum > 0.0f && *height < limits.inchMinimum)
            return Refuse("Height of member is shorter than " + minimum + ".\r\n\r\nHeight should be minimum " +
                              minimum + " and above in order to save member information.",
                          box);
        return true;
    }
    if (!height) return Refuse(Text_For_Country(kHeightBlank), box);
    const QString minimum = QString::number(limits.cmMinimum);
    // Uses replace and not arg, because only the Japanese text contains %1; replace leaves the
    // others as they are and also fills texts that name it twice.
    if (*height > kMaximumCm) return Refuse(Text_For_Country(kHeightTallerCm).replace("%1", minimum), box);
    if (*height < static_cast<float>(limits.cmMinimum))
        return Refuse(Text_For_Country(kHeightShorterCm).replace("%1", minimum), box);
    return true;
}

// The first failing rule ends the check, so the user sees one message at a time, in the order ID,
// name, birth date, age, height, weight.
bool Validation_Rules() {
    const FrmTorvanel_Controls& f = frmTorvanel;
    if (f.txtMemberInfo[0]->text().trimmed().isEmpty()) return Refuse(Text_For_Country(kIdBlank), f.txtMemberInfo[0]);
    if (f.txtMemberInfo[1]->text().trimmed().isEmpty())
        return Refuse(Text_For_Country(kNameBlank), f.txtMemberInfo[1]);
    platform::MaskEdBox* birth = f.mskBirthDay;
    // ClipText leaves out the separators of the mask, so a box that shows nothing but its mask
    // counts as blank and not as a wrong date.
    if (birth->ClipText().trimmed().isEmpty()) return Refuse(Text_For_Country(kBirthBlank), birth);
    const QString birthText = birth->Text().trimmed();
    const QDate birthday = Read_Date_Text(birthText);
    if (!birthday.isValid())
        return Refuse(Text_For_Country(kBirthInvalid) + "\r\n\r\n" +
                          Text_For_Country(kBirthExample).arg(platform::vbFormatDate(QDate(1980, 4, 25), strDateFormat)),
                      birth);
    // These two settings work out the age from the birth year alone, the others from the full
    // date. When the age is turned down, only the focus is set here, without a message from this
    // function.
    const bool yearAge = strMultiCountry == "KOREA" || strMultiCountry == "ETC COUNTRY";
    if (!(yearAge ? Get_Member_Age(birthday.year(), false) : Get_Member_Age_BirthDay(birthText, false))) {
        focusWhole(birth);
        return false;
    }
    if (!Height_Passes()) return false;
    // The weight is required only while this flag is set; otherwise it may stay blank.
    if (tfTL520WeightInputFlag && !Positive_Number(f.txtMemberInfo[9]))
        return Refuse(Text_For_Country(kWeightBlank), f.txtMemberInfo[9]);
    return true;
}

}  // namespace

// Meant to run once the controls exist, since each one is used without a null test. The handlers
// copy the index and the box pointer, because the loop variables are gone by the time an event
// arrives.
void Connect_Member_Entry_Events() {
    FrmTorvanel_Controls& f = frmTorvanel;
    for (int i = 0; i < static_cast<int>(f.txtMemberInfo.size()); ++i) {
        QLineEdit* box = f.txtMemberInfo[i];
        platform::On_Got_Focus(box, [i, box] {
            // The boxes after 7 leave the suggestion lists as they are.
            if (i <= 7) List_Box_Hidden();
            selectWhole(box);
        });
        platform::On_Left_Click(box, [box] { box->selectAll(); });
        platform::On_Key_Press(box, [i](QKeyEvent& key) { return txtMemberInfo_KeyPress(i, key); });
    }
    platform::On_Lost_Focus(f.txtMemberInfo[0], [] { txtMemberInfo_LostFocus(0); });
    // textEdited reports only changes made by the user. Text set by code, such as a chosen
    // suggestion or the total in inches, therefore does not pass through the filter.
    for (int i : {0, 3, 9})
        QObject::connect(f.txtMemberInfo[i], &QLineEdit::textEdited, f.txtMemberInfo[i],
                         [i] { recorded("txtMemberInfo_Change", [i] { txtMemberInfo_Change(i); }); });

    for (QLineEdit* box : {f.txtHeightFeet, f.txtHeightInch}) {
        platform::On_Got_Focus(box, [box] { selectWhole(box); });
        const Entry_Field field = box == f.txtHeightFeet ? Entry_Field::Height_Feet : Entry_Field::Height_Inch;
        QObject::connect(box, &QLineEdit::textEdited, box, [box, field] {
            // The filter runs before the total, so the height is worked out from the text it
            // leaves behind.
            Member_Entry_Filter(*box, field);
            recorded("txtHeightFeetInch_KeyUp", txtHeightFeetInch_KeyUp);
        });
    }
    onEnter(f.txtHeightFeet, [] { focusWhole(frmTorvanel.txtHeightInch); });
    // Goes on to box 4 and skips box 3, which the feet and inch boxes have just filled.
    onEnter(f.txtHeightInch, [] { focusWhole(frmTorvanel.txtMemberInfo[4]); });

    platform::MaskEdBox* birth = f.mskBirthDay;
    platform::On_Got_Focus(birth, [birth] {
        List_Box_Hidden();
        selectWhole(birth);
    });
    onEnter(birth, [] { focusWhole(frmTorvanel.txtMemberInfo[2]); });

    platform::On_Got_Focus(f.cobMemberInfo, [] { List_Box_Hidden(); });
    QComboBox* activity = f.cobMemberInfo;
    QObject::connect(activity, &QComboBox::activated, activity,
                     [activity] { activity->setToolTip(activity->currentText()); });

    for (int i = 0; i < 2; ++i)
        QObject::connect(f.optGender[i], &QRadioButton::clicked, f.optGender[i], [i] { optGender_Click(i); });

    platform::On_Lost_Focus(f.comTargetPbf, comTargetPbf_LostFocus);
    platform::On_Lost_Focus(f.comWrestlerMode, comWrestlerMode_LostFocus);
    Set_Control_Click(f.img_telSearch, img_telSearch_Click);
}

// Shows the message and sets the focus itself, so the caller only needs the result. An error
// inside the rules leaves passed at false and counts as a refusal, as does a missing form.
bool Checked_Insert_Update_Possible_State() {
    Fill_LogSave("FUNCTIOM", "Checked_Insert_Update_Possible_State", 4);
    if (!frmTorvanel.form) return false;
    bool passed = false;
    recorded("Checked_Insert_Update_Possible_State", [&] { passed = Validation_Rules(); });
    return passed;
}

void SetFocus_MaskEditBox(platform::MaskEdBox* box) {
    // Tested here as well as in focusWhole, because txtMemberInfo_Enter calls this function
    // directly.
    if (!box || !box->isVisible() || !box->isEnabled()) return;
    box->setSelection(0, box->text().size());
    box->setFocus();
}

// Enter leads from box 0 to 1, then to the birth date, to 2, to the height and on through the
// following boxes. An index outside the array is ignored.
void txtMemberInfo_Enter(int index) {
    const FrmTorvanel_Controls& f = frmTorvanel;
    if (!f.form || index < 0 || index >= static_cast<int>(f.txtMemberInfo.size())) return;
    const bool empty = f.txtMemberInfo[index]->text().trimmed().isEmpty();
    switch (index) {
    case 0:
        // A suggestion is taken only if something was typed; an empty ID box just passes the focus
        // on.
        if (!empty) takeListEntry(f.lstMemberIDNumber, f.txtMemberInfo[0]);
        focusWhole(f.txtMemberInfo[1]);
        return;
    case 1:
        if (empty) {
            // An empty name skips the birth date and goes straight to the telephone box.
            focusWhole(f.txtMemberInfo[2]);
            return;
        }
        // A filled member index means a stored member is shown, whose name must not be replaced by
        // a suggestion.
        if (f.txtMemberIndex->text().isEmpty()) takeListEntry(f.lstMemberName, f.txtMemberInfo[1]);
        SetFocus_MaskEditBox(f.mskBirthDay);
        return;
    case 2:
        // The visible feet box decides where the height is typed; if it is hidden, the single
        // height box gets the focus.
        focusWhole(f.txtHeightFeet->isVisible() ? f.txtHeightFeet : f.txtMemberInfo[3]);
        return;
    default:
        // The last box has no successor, so the focus stays there.
        if (index + 1 < static_cast<int>(f.txtMemberInfo.size())) focusWhole(f.txtMemberInfo[index + 1]);
        return;
    }
}

void txtMemberInfo_LostFocus(int index) {
    QLineEdit* box = frmTorvanel.txtMemberInfo[index];
    // Only the ID is brought into its format here. The index must lie within the array, because
    // the box is fetched before this test.
    if (index != 0 || !box) return;
    const QString id = box->text().trimmed();
    if (id.isEmpty()) return;
    // The pattern has one zero for each place of the ID length, so 6 gives "000000". A negative
    // length is raised to 0 and gives an empty pattern. A blank ID has already returned and stays
    // blank.
    box->setText(Get_ID_Format(id, QString(std::max(intUsedIDNumberLength, 0), '0')));
}

void comTargetPbf_LostFocus() {
    const QComboBox* list = frmTorvanel.comTargetPbf;
    if (!list || list->count() == 0) return;
    const QString text = list->currentText().trimmed();
    // "Off" becomes 99 and a numeric entry its number, so "15" gives 15. Any other text, like an
    // empty list, keeps the earlier target.
    if (text == "Off") intTargetPbf = 99;
    else if (platform::vbIsNumeric(text)) intTargetPbf = static_cast<int16_t>(platform::vbVal(text));
}

void comWrestlerMode_LostFocus() {
    const QComboBox* list = frmTorvanel.comWrestlerMode;
    // An empty list has no entry to translate, so the earlier mode is kept.
    if (!list || list->count() == 0) return;
    intWrestlerMode = Get_WrestlerMode_Index_To_Code(static_cast<int16_t>(list->currentIndex()));
}

void img_telSearch_Click() {
    Fill_LogSave("FUNCTIOM", "img_telSearch_Click", 4);
    QLineEdit* tel = frmTorvanel.txtMemberInfo[2];
    if (!tel) return;
    const QString number = tel->text().trimmed();
    // A blank or non-numeric text ends the search without a message.
    if (number.isEmpty() || !platform::vbIsNumeric(number)) return;
    bool found = false;
    recorded("img_telSearch_Click", [&] {
        // One row is enough, as only the existence of a match matters here. The number may stand
        // anywhere in the stored one: 1234 becomes "%1234%" and finds 01012345.
        Sql_Query query{"SELECT pindex FROM member_info", "tel_num LIKE ? ESCAPE '\\'", "LIMIT 1",
                        {"%" + Like_Literal(number) + "%"}};
        found = !Open_Filtered_Recordset(query).IsEOF();
    });
    // found is also false after a database error, so the window then stays closed.
    if (!found) return;
    // The flag is up only while Show_frmDuplicateMember runs, so that other ways of opening that
    // window do not see a telephone search.
    tfTelSearchMode = true;
    Show_frmDuplicateMember();
    tfTelSearchMode = false;
}

void fuSetUnitChange() {
    Fill_LogSave("FUNCTIOM", "fuSetUnitChange", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    if (!f.form) return;
    // The steps run in the order of the array, with All_Grid_Setting ahead of All_Grid_Display so
    // that the grids are set up before they are filled.
    const std::function<void()> steps[] = {
        [&] { GridMemberInfo_Setting(f.GridVerifyMemberInfo, 2); },
        [&] { GridMeasureInfo_Setting(f.GridVerifyMeasureInfo); },
        [] { fuWeight_DesplaySetting(); },
        [] { Initial_Member_Info_Data(); },
        [&] { Clear_Measure_Info_Grid(f.GridVerifyMeasureInfo, 6); },
        [] { All_Grid_Setting(); },
        [] { All_Grid_Display(); },
        [&] { Search_Option_Data_AddItem_To_ListBox_for_Member(byteSearchMemberOption, f.lstSearchContent); },
    };
    // Each step is guarded on its own, so a failure in one is logged and the rest of the window
    // still changes to the new unit.
    for (const auto& step : steps) recorded("fuSetUnitChange", step);
}
