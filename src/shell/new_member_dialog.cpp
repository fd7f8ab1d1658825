/*
 * Runs a modal form that turns a kept copy of a received measurement, plus typed details, into a
 * new member_info row. Show_frmNewMemberInfo takes the copy, builds the window and blocks in its
 * event loop; Form_Load creates the controls, translates them and fills in the received values
 * before the handlers are connected. INSERT runs the ID test, the field rules and the SQL insert
 * in that order, and the first failure leaves the form open. The free functions reach the controls
 * through frmNewMemberInfo and the measurement through gOpenedFor, so both must be set before they
 * run. INSERT, SKIP and the timer all finish through closeDialog.
 */
#include "shell/new_member_dialog.h"

#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/link_state.h"
#include "foundation/dates.h"
#include "foundation/entry_filters.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "foundation/units.h"
#include "foundation/window_helpers.h"
#include "platform/captions.h"
#include "platform/control_events.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/form.h"
#include "platform/maskedit.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vbformat.h"
#include "shell/frm_torvanel.h"
#include "shell/member_edit.h"
#include "shell/member_entry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

// The form pointer doubles as the "dialog is loaded" test: the handlers and Show_frmNewMemberInfo
// check it before touching any other control. The pointers do not own the controls; the window
// does, as their Qt parent.
FrmNewMemberInfo_Controls frmNewMemberInfo;

using platform::DbError;
using platform::DbParam;
using platform::Recordset;

namespace {

// One tick drives both the title's blinking and the count towards the automatic close, so a change
// here shifts both.
constexpr int kTickMs = 500;
constexpr int kLastTick = 120;  // the 121st tick closes the dialog, about 60 s after it opened

// The measurement the dialog was opened for. Its loop lets the analyser's next
// measurement be decoded while it is open, which fills the shared received values
// with its own: the dialog reads and names this copy, and it is put back when the
// dialog closes, so the decoder goes on with the first measurement's values.
Received_Measure_Kept gOpenedFor;

FrmNewMemberInfo_Controls& dialog() { return frmNewMemberInfo; }
// The index must be 0 to 8, as the array access is unchecked, and the pointers are null unless the
// dialog is loaded.
QLineEdit* box(int index) { return frmNewMemberInfo.txtMemberInfo[static_cast<size_t>(index)]; }
QString trimmedBox(int index) { return box(index)->text().trimmed(); }

// ---- messages -------------------------------------------------------------------

Country_Texts texts(const char* en, const char* de, const char* ko, const char* zh, const char* ja) {
    // The argument order must match the member order of Country_Texts, because the braces fill it
    // by position. The literals are UTF-8.
    return {QString::fromUtf8(en), QString::fromUtf8(de), QString::fromUtf8(ko), QString::fromUtf8(zh),
            QString::fromUtf8(ja)};
}

// Holds each sentence in all five languages and picks one only when text() is called. The
// constants below are built at program start, so the choice has to wait until a message is shown.
struct Two_Sentences {
    Country_Texts first, second;
    QString text() const { return Text_For_Country(first) + "\r\n\r\n" + Text_For_Country(second); }
};

const Two_Sentences kIDBlank = {
    texts("Input ID number.", "Geben Sie die ID-Nummer ein.", "ID 번호를 입력하십시오.", "请输入ID号码。",
          "ID番号を入力してください。"),
    texts("ID number should be inputted in order to save member information.",
          "Die ID-Nummer muss eingegeben werden, um die Mitgliederinformationen zu speichern.",
          "회원 정보를 저장하려면 ID 번호를 입력해야 합니다.", "请输入ID号码以保存会员信息。",
          "会員情報を保存するにはID番号を入力してください。")};
const Two_Sentences kNameBlank = {
    texts("Input member name.", "Geben Sie den Namen des Mitglieds ein.", "회원 이름을 입력하십시오.",
          "请输入会员姓名。", "会員名を入力してください。"),
    texts("Member name should be inputted in order to save member information.",
          "Der Name muss eingegeben werden, um die Mitgliederinformationen zu speichern.",
          "회원 정보를 저장하려면 회원 이름을 입력해야 합니다.", "请输入会员姓名以保存会员信息。",
          "会員情報を保存するには会員名を入力してください。")};
const Two_Sentences kBirthBlank = {
    texts("Input birth date.", "Geben Sie das Geburtsdatum ein.", "생년월일을 입력하십시오.", "请输入出生日期。",
          "生年月日を入力してください。"),
    texts("Birth date should be inputted in order to save member information.",
          "Das Geburtsdatum muss eingegeben werden, um die Mitgliederinformationen zu speichern.",
          "회원 정보를 저장하려면 생년월일을 입력해야 합니다.", "请输入出生日期以保存会员信息。",
          "会員情報を保存するには生年月日を入力してください。")};
const Two_Sentences kBirthInvalid = {
    texts("Date format of birth date is not correct.", "Das Format des Geburtsdatums ist nicht korrekt.",
          "생년월일의 날짜 형식이 올바르지 않습니다.", "出生日期格式不正确。",
          "生年月日の日付形式が正しくありません。"),
    texts("Input correct date format in order to save member information.",
          "Geben Sie ein korrektes Datum ein, um die Mitgliederinformationen zu speichern.",
          "회원 정보를 저장하려면 올바른 날짜 형식을 입력하십시오.", "请输入正确的日期格式以保存会员信息。",
          "会員情報を保存するには正しい日付形式で入力してください。")};
const Two_Sentences kHeightBlank = {
    texts("Input member height.", "Geben Sie die Größe des Mitglieds ein.", "회원의 키를 입력하십시오.",
          "请输入会员身高。", "身長を入力してください。"),
    texts("Height should be inputted in order to save member information.",
          "Die Größe muss eingegeben werden, um die Mitgliederinformationen zu speichern.",
          "회원 정보를 저장하려면 키를 입력해야 합니다.", "请输入身高以保存会员信息。",
          "会員情報を保存するには身長を入力してください。")};
// %1 the model's lowest height ("110 cm").
const Two_Sentences kHeightShorter = {
    texts("Height of member is shorter than %1.", "Die Größe des Mitglieds ist kleiner als %1.",
          "회원의 키가 %1보다 작습니다.", "会员身高低于%1。", "身長が%1未満です。"),
    texts("Height should be minimum %1 and above in order to save member information.",
          "Die Größe muss mindestens %1 betragen, um die Mitgliederinformationen zu speichern.",
          "회원 정보를 저장하려면 키는 %1 이상이어야 합니다.", "身高必须在%1以上才能保存会员信息。",
          "会員情報を保存するには身長を%1以上にしてください。")};
// %1 the highest height ("200 cm").
const Two_Sentences kHeightTaller = {
    texts("Height of member is taller than %1.", "Die Größe des Mitglieds ist größer als %1.",
          "회원의 키가 %1보다 큽니다.", "会员身高超过%1。", "身長が%1を超えています。"),
    texts("Height should be maximum %1 and below in order to save member information.",
          "Die Größe darf höchstens %1 betragen, um die Mitgliederinformationen zu speichern.",
          "회원 정보를 저장하려면 키는 %1 이하이어야 합니다.", "身高必须在%1以下才能保存会员信息。",
          "会員情報を保存するには身長を%1以下にしてください。")};
const Two_Sentences kSkipQuestion = {
    texts("In case of skip, currently measured information is not saved.",
          "Beim Überspringen werden die aktuellen Messdaten nicht gespeichert.",
          "건너뛰면 현재 측정된 정보는 저장되지 않습니다.", "如果跳过，当前测量的信息将不会保存。",
          "スキップすると、現在の測定情報は保存されません。"),
    texts("Do you want to skip measured information?", "Möchten Sie die Messdaten überspringen?",
          "측정 정보를 건너뛰시겠습니까?", "是否跳过测量信息？", "測定情報をスキップしますか？")};

// ---- helpers ----------------------------------------------------------------------

bool isMaleCode(const QString& sex) { return sex.compare(QLatin1String("1"), Qt::CaseInsensitive) == 0; }

// Borrows the words from the main window's gender options so that both windows show the same text;
// index 0 is male, 1 female. The English words serve when the option does not exist.
QString genderCaption(int index) {
    const QRadioButton* option = frmTorvanel.optGender[static_cast<size_t>(index)];
    return option ? option->text() : (index == 0 ? QStringLiteral("Male") : QStringLiteral("Female"));
}

// Moves the focus to the box with its whole text selected; a disabled box
// leaves the focus where it is.
void focusWhole(QLineEdit* field) {
    // An invisible box is passed over as well. The masked box is itself a QLineEdit, so the cast
    // tests for it first and it gets its own focus routine.
    if (!field || !field->isEnabled() || !field->isVisible()) return;
    if (auto* mask = qobject_cast<platform::MaskEdBox*>(field)) SetFocus_MaskEditBox(mask);
    else SetFocus_TextBox(field);
}

// Always returns false, so a rule can report and fail in one statement: return refuse(...). The
// message comes first, and the focus moves once it has been answered.
bool refuse(const QString& message, QLineEdit* field) {
    platform::MsgBox(message);
    focusWhole(field);
    return false;
}

// A number typed in the height box; a comma counts as the decimal sign where the
// locale's decimal sign is a comma.
std::optional<float> typedHeight() {
    // With a decimal comma, "172,5" becomes "172.5" before the conversion.
    QString text = trimmedBox(3);
    if (tfDecimalComma) text.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<float> value = platform::vbCSng(text);
    // Zero and negative numbers count as no height, just like blank or unreadable text, so the
    // caller has a single "missing" case to handle.
    if (!value || *value <= 0.0f) return std::nullopt;
    return value;
}

// Reads the date box afresh on each call, so the check, the age and the stored column all follow
// its current text. The result has to be tested with isValid() before use.
QDate birthday() { return Read_Date_Text(dialog().mskBirthDay->Text().trimmed()); }

// The caption only informs the user: INSERT runs the ID test again whatever the button says. The
// other caption comes from the idCheckCaption property, which Form_Load saves after translation,
// so the button returns to the translated text.
void setDuplicateCaption(bool free) {
    QPushButton* button = dialog().cmdDuplicateCheck;
    platform::SetCaption(button, free ? QStringLiteral("USED OK") : button->property("idCheckCaption").toString());
}

// The ID is in use: the message, the caption back to "ID Check", the ID box focused.
void refuseUsedID() {
    platform::MsgBox(ID_In_Use_Message());
    setDuplicateCaption(false);
    SetFocus_TextBox(box(0));
}

// The dialog's own check, ID test and insert (the main window has procedures of
// the same names for its entry panel).
namespace own {

// The rules of the dialog, in order; on the first that fails its message shows
// and its field is focused.
bool Checked_Insert_Update_Possible_State() {
    Fill_LogSave("FUNCTIOM", "Checked_Insert_Update_Possible_State", 4);
    const FrmNewMemberInfo_Controls& d = dialog();
    // The blank ID is tested first, and each rule returns at once, so the user sees one message at
    // a time.
    if (trimmedBox(0).isEmpty()) return refuse(kIDBlank.text(), box(0));
    if (trimmedBox(1).isEmpty()) return refuse(kNameBlank.text(), box(1));
    // ClipText leaves out the mask's own separators, so an untouched mask counts as blank here and
    // does not reach the invalid-date message below.
    if (d.mskBirthDay->ClipText().trimmed().isEmpty()) return refuse(kBirthBlank.text(), d.mskBirthDay);
    if (!birthday().isValid()) return refuse(kBirthInvalid.text(), d.mskBirthDay);
    // A measured, locked height passes through the same rules as a typed one. In that case
    // refuse() shows its message but moves no focus, because the box is disabled.
    const std::optional<float> height = typedHeight();
    if (!height) return refuse(kHeightBlank.text(), box(3));
    // The model's own range (a child on a model that measures from 80 cm is
    // registered), in the unit the analyser's height came in.
    float minimum = 0.0f, maximum = tfCurrentIsKgLb ? 78.7f : 200.0f;
    // The start values are 0 and 200 cm, or the same height in inches (200 / 2.54 = 78.74, written
    // as 78.7). The call is given both to set the model's limits.
    Get_Machine_Height_Range(minimum, maximum);
    const QString unit = tfCurrentIsKgLb ? QStringLiteral(" in") : QStringLiteral(" cm");
    // Both limits are inclusive. With a minimum of 110, a height of 109.9 is refused and 110
    // passes. The %1 in both sentences becomes the limit with its unit, such as "110 cm".
    if (*height < minimum) return refuse(kHeightShorter.text().replace("%1", platform::vbCStr(minimum) + unit), box(3));
    if (*height > maximum) return refuse(kHeightTaller.text().replace("%1", platform::vbCStr(maximum) + unit), box(3));
    return true;
}

// True when member_info has a member with that ID (through the unit filter).
bool Memeber_IDNumber_Check_Exist(const QString& strIDNumber) {
    const char* const name = "Memeber_IDNumber_Check_Exist";
    Fill_LogSave("FUNCTIOM", name, 4);
    bool exists = false;
    Recorded_Step(name, [&] {
        // Only the existence of a row matters, so one column and one row are enough. The ID is
        // passed as a bound parameter, not pasted into the SQL.
        Sql_Query q{"SELECT pindex FROM member_info", "id_num = ?", "LIMIT 1", {strIDNumber}};
        exists = !Open_Filtered_Recordset(q).IsEOF();
    });
    return exists;
}

using Column_Values = std::vector<std::pair<QString, DbParam>>;

// The member_info row of the dialog's member.
Column_Values newMemberColumns() {
    // Read once, so that the birthday and age columns come from the same date.
    const QDate born = birthday();
    Column_Values v = {
        {"pgubun", 1},
        {"member_num", ""},
        {"citizen_no", ""},
        {"id_num", trimmedBox(0)},
        {"pname", trimmedBox(1)},
        {"sungbyul", isMaleCode(gOpenedFor.values.strReceivedSex.trimmed()) ? "1" : "0"},
        {"address", trimmedBox(4)},
        {"email", trimmedBox(5) + "@" + trimmedBox(6)},
        {"birthday", born},
        {"age", static_cast<int>(Member_Display_Age(born))},
        {"tel_num", trimmedBox(2)},
        {"calory", dialog().cobMemberInfo->currentIndex()},
        {"height", typedHeight().value_or(0.0f)},
        {"pmemo", trimmedBox(7)},
        {"hiragana", ""},
        {"japen_date", ""},
        {"measure_date", QDate::currentDate()},
        {"measure_time", QTime::currentTime()},
        {"fill_finish_state", false},
    };
    // With TRELLIMAR 520 every member query keeps to one unit system: the member
    // belongs to the one its measurement is taken and stored in.
    if (strSelectMachine.trimmed().toUpper() == QLatin1String("TRELLIMAR 520"))
        v.push_back({"IsKgLb", tfCurrentIsKgLb ? 1 : 0});
    return v;
}

// Inserts the member; on the measurement database the member also goes into
// the main window's member list, and the received values name the new member.
bool Insert_Into_MemberData_SQL(const QString& strDatabasePath) {
    const char* const name = "Insert_Into_MemberData_SQL";
    Fill_LogSave("FUNCTIOM", name, 4);
    // The rules run before anything is written. The columns built below count on them: a valid
    // birth date and a height above zero.
    if (!Checked_Insert_Update_Possible_State()) return false;
    try {
        // Writes the parsed date back into the box in the form the mask uses. The columns are
        // built afterwards and read the date from this box again.
        MaskEdit_Control_Setting_for_Date(*dialog().mskBirthDay, birthday());
        QStringList names, marks;
        platform::DbParams params;
        // Names, marks and parameters grow in step, so the nth question mark belongs to the nth
        // column. Two columns a and b would give "(a, b) VALUES (?, ?)". Only the fixed column
        // names enter the SQL text; what the user typed travels as parameters.
        for (const auto& [column, value] : newMemberColumns()) {
            names << column;
            marks << "?";
            params.push_back(value);
        }
        const QString sql = "INSERT INTO member_info (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")";
        if (!CreateTable_Execute(strDatabasePath, sql, params)) return false;
        // For another database the work ends here: the main window's list and the received values
        // are touched only for the database measured into today.
        if (strDatabasePath != Today_Measure_DataBase_Path()) return true;
        // Reads the new row back, because its pindex is needed below. The descending order puts
        // the highest pindex first should several rows share the ID.
        Sql_Query q{"SELECT * FROM member_info", "id_num = ?", "ORDER BY pindex DESC", {trimmedBox(0)}};
        Recordset rs = Open_Filtered_Recordset(q);
        if (!rs.IsEOF()) {
            // The grid may be absent; the received values are still updated below.
            if (platform::FlexGrid* grid = frmTorvanel.GridMemberInfo) {
                const int row = Grid_Last_Row_Number(grid);
                Grid_Make_Row_Room(grid, row, 375);
                Display_Grid_Member_Info(grid, row, rs);
            }
            // Index, ID and name are written both to the shared values and to the kept copy.
            // Show_frmNewMemberInfo puts the copy back after the dialog closes, so a change made
            // only to the shared values would be overwritten and the measurement would lose its
            // new member.
            gOpenedFor.memberIndex = dblReceivedMemberIndex = rs.Fields("pindex").toDouble();
            gOpenedFor.memberId = strReceivedMemberID = trimmedBox(0);
            gOpenedFor.values.strReceivedMemberName = Received_Measure_Values.strReceivedMemberName = trimmedBox(1);
        }
        rs.Close();
        return true;
    } catch (const DbError& e) {
        RunTimeErr_LogSave_To_File(name, Error_Text(e.number, e.description));
        return false;
    }
}

}  // namespace own

// ---- the window ---------------------------------------------------------------------

class FrmNewMemberInfoWindow : public platform::Form_Dialog {
public:
    // Form_Load runs inside the constructor, so gOpenedFor must already hold the measurement when
    // the window is created.
    explicit FrmNewMemberInfoWindow(QWidget* owner) : platform::Form_Dialog(owner) {
        setObjectName("frmNewMemberInfo");
        // Form_Load builds the controls before the first show, so Form_Activate finds the timer
        // ready to start.
        form.show = [this] { Form_Activate(); };
        // No close box: the dialog closes through INSERT, SKIP or its timer.
        form.queryUnload = [this] { return closing_; };
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
        Form_Load();
    }
    // Clears the shared control pointers before the base class destroys the child widgets, so none
    // of them is left dangling. The null form pointer also lets the dialog be opened again.
    ~FrmNewMemberInfoWindow() override {
        tfNewMemberInfoWindowOpen = false;
        if (QTimer* timer = frmNewMemberInfo.tmrDusplayDelayTime) timer->stop();
        frmNewMemberInfo = FrmNewMemberInfo_Controls{};
        Trace_Window_Unload("NewMemberInfo");
    }
    // The flag has to be set before accept(), since the window turns down a close while it is
    // false.
    void closeFromCode() {
        closing_ = true;
        accept();
    }

protected:
    // Once, when the dialog first shows.
    void Form_Activate() {
        // A later show must not reset tfNewMemberInserted, which may already carry the result.
        if (activated_) return;
        activated_ = true;
        tfNewMemberInfoWindowOpen = true;
        // Cleared at the start so that an earlier dialog's success is not taken for this one's.
        tfNewMemberInserted = false;
        QTimer* timer = frmNewMemberInfo.tmrDusplayDelayTime;
        // The timer starts on showing, not on loading, so the countdown runs from the moment the
        // user can see the dialog.
        if (!timer->isActive()) timer->start(kTickMs);
    }
    // Qt calls this for the Escape key, so without the override Escape would close the dialog with
    // no SKIP question.
    void reject() override {
        if (closing_) QDialog::reject();
    }

private:
    void Form_Load();
    void makeControls();
    void connectEvents();
    // Set by the first Form_Activate and not reset for the life of the window.
    bool activated_ = false;
    // Becomes true only in closeFromCode; both queryUnload and reject() depend on it.
    bool closing_ = false;
};

// Creates a control as a child of the parent, which then owns and deletes it. Positions and sizes
// are in twips. A null caption means "set none", as for the text boxes, while an empty one is
// still set, as for lblMemberSex. The index property is stored only for an index of 0 or more.
template <class T>
T* make(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height,
        int index = -1) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    if (index >= 0) control->setProperty("index", index);
    if (!caption.isNull()) platform::SetCaption(control, caption);
    Set_Twips_Geometry(control, left, top, width, height);
    return control;
}

void FrmNewMemberInfoWindow::makeControls() {
    FrmNewMemberInfo_Controls& d = frmNewMemberInfo;
    // There are 1440 twips to the inch, so at 96 dpi 15 twips make a pixel and the window is 560
    // by 340 pixels.
    setFixedSize(platform::twipsToPixels(8400), platform::twipsToPixels(5100));
    d.lblNewMember = make<QLabel>(this, "lblNewMember", "- NEW MEMBER INSERT -", 120, 120, 8160, 420);
    d.lblNewMember->setAlignment(Qt::AlignCenter);
    // A label does not paint its own background by default; without this the Window colour set
    // below would not show.
    d.lblNewMember->setAutoFillBackground(true);
    {
        QFont font = d.lblNewMember->font();
        font.setPointSize(12);
        font.setBold(true);
        d.lblNewMember->setFont(font);
        QPalette p = d.lblNewMember->palette();
        p.setColor(QPalette::Window, QColor(0x1F, 0x3A, 0x5F));
        p.setColor(QPalette::WindowText, Qt::white);
        d.lblNewMember->setPalette(p);
    }
    // Tops of the seven rows, 420 twips apart. With controls 360 high this leaves a gap of 60
    // between rows.
    const int rows[7] = {690, 1110, 1530, 1950, 2370, 2790, 3210};
    const auto label = [&](const char* name, const char* caption, int left, int row, int width = 1440) {
        return make<QLabel>(this, name, caption, left, rows[row], width, 360);
    };
    const auto textBox = [&](int index, int left, int row, int width) {
        return make<QLineEdit>(this, "txtMemberInfo", QString(), left, rows[row], width, 360, index);
    };
    d.lblIDNumber = label("lblIDNumber", "ID NUMBER", 120, 0);
    d.txtMemberInfo[0] = textBox(0, 1590, 0, 1665);
    d.cmdDuplicateCheck = make<QPushButton>(this, "cmdDuplicateCheck", "ID Check", 3300, rows[0], 915, 360);
    d.lblGender = label("lblGender", "GENDER", 4320, 0, 1200);
    d.lblMemberSex = label("lblMemberSex", "", 5640, 0, 2640);
    d.lblMemberName = label("lblMemberName", "NAME", 120, 1);
    d.txtMemberInfo[1] = textBox(1, 1590, 1, 2625);
    d.lblBirth = label("lblBirth", "BIRTH", 4320, 1, 1200);
    d.mskBirthYYYY = make<platform::MaskEdBox>(this, "mskBirthYYYY", QString(), 5640, rows[1], 2640, 360);
    d.mskBirthDay = make<platform::MaskEdBox>(this, "mskBirthDay", QString(), 5640, rows[1], 2640, 360);
    d.mskBirthDay->raise();  // the birth date box lies over the birth-year box
    d.lblTelePhone = label("lblTelePhone", "TELEPHONE", 120, 2);
    d.txtMemberInfo[2] = textBox(2, 1590, 2, 2625);
    d.lblHeight = label("lblHeight", "HEIGHT", 4320, 2, 1200);
    d.txtMemberInfo[3] = textBox(3, 5640, 2, 2640);
    d.lblAddress = label("lblAddress", "ADDRESS", 120, 3);
    d.txtMemberInfo[4] = textBox(4, 1590, 3, 6690);
    d.lblCalory = label("lblCalory", "CALORY", 120, 4);
    d.cobMemberInfo = make<QComboBox>(this, "cobMemberInfo", QString(), 1590, rows[4], 2625, 360);
    d.lblAGE = label("lblAGE", "AGE", 4320, 4, 1200);
    d.txtMemberInfo[8] = textBox(8, 5640, 4, 2640);
    d.lblEmailAddress = label("lblEmailAddress", "E-MAIL", 120, 5);
    d.txtMemberInfo[5] = textBox(5, 1590, 5, 3150);
    // This label has no pointer in the shared struct because nothing changes it later; the window
    // deletes it with its other children.
    make<QLabel>(this, "lblEmailAt", "@", 4770, rows[5], 300, 360)->setAlignment(Qt::AlignCenter);
    d.txtMemberInfo[6] = textBox(6, 5100, 5, 3180);
    d.lblMemo = label("lblMemo", "MEMO", 120, 6);
    d.txtMemberInfo[7] = textBox(7, 1590, 6, 6690);
    d.cmdClear = make<QPushButton>(this, "cmdClear", "CLEAR", 1590, 3900, 2100, 540);
    d.cmdInsertMember = make<QPushButton>(this, "cmdInsertMember", "INSERT", 3870, 3900, 2100, 540);
    d.cmdSKIPMember = make<QPushButton>(this, "cmdSKIPMember", "SKIP", 6180, 3900, 2100, 540);
    d.txtMemberInfo[8]->setReadOnly(true);
    d.txtMemberInfo[8]->setEnabled(false);
    // Only created here; Form_Activate starts it.
    d.tmrDusplayDelayTime = new QTimer(this);
    d.tmrDusplayDelayTime->setObjectName("tmrDusplayDelayTime");
}

// The height box holds the measured height, locked; without one it is open for typing.
void Display_Received_Data_ID_HEIGHT_AGE_SEX() {
    Fill_LogSave("FUNCTIOM", "Display_Received_Data_ID_HEIGHT_AGE_SEX", 4);
    FrmNewMemberInfo_Controls& d = dialog();
    const Received_Measure_Values_Structure& v = gOpenedFor.values;
    // A height of 0 stands for "not measured". Disabling the box as well as making it read-only
    // also keeps focusWhole from moving into it.
    const bool measured = v.sngReceivedHeight != 0;
    box(3)->setText(measured ? platform::vbCStr(v.sngReceivedHeight) : QString());
    box(3)->setReadOnly(measured);
    box(3)->setEnabled(!measured);
    if (v.intReceivedAge != 0) {
        // The count starts at 1 in the birth year: age 1 gives the current year, and age 30 in
        // 2024 gives 1995. Only the year can be derived, so the date becomes 1 January and is left
        // for the user to correct.
        const int year = QDate::currentDate().year() - v.intReceivedAge + 1;
        d.mskBirthYYYY->SetText(QString::number(year));
        MaskEdit_Control_Setting_for_Date(*d.mskBirthDay, QDate(year, 1, 1));
    }
    const QString sex = v.strReceivedSex.trimmed();
    // With no received sex the label stays empty.
    if (!sex.isEmpty()) platform::SetCaption(d.lblMemberSex, genderCaption(isMaleCode(sex) ? 0 : 1));
    const QString id = gOpenedFor.memberId.trimmed();
    // An ID that is a number equal to zero, such as "0000", counts as none, and the box is left
    // blank for typing.
    const bool noID = id.isEmpty() || (platform::vbIsNumeric(id) && platform::vbVal(id) == 0);
    box(0)->setText(noID ? QString() : id);
}

// Sets the masks, choices and limits that do not depend on the measurement. It writes today's
// date, so it must run before the received values are shown, or the birth year derived from the
// age would be lost.
void Form_Control_Setting() {
    Fill_LogSave("FUNCTIOM", "Form_Control_Setting", 4);
    FrmNewMemberInfo_Controls& d = dialog();
    d.mskBirthYYYY->clear();
    d.mskBirthYYYY->SetMask("####");
    d.mskBirthYYYY->SetText(QString::number(QDate::currentDate().year()));
    MaskEdit_Control_Setting_for_Date(*d.mskBirthDay, QDate::currentDate());
    d.cobMemberInfo->clear();
    for (const QString& item : strCaloryItem) d.cobMemberInfo->addItem(item);
    // The third entry is the preselected one, unless its text is blank.
    if (!strCaloryItem[2].trimmed().isEmpty()) d.cobMemberInfo->setCurrentIndex(2);
    // 32767 is QLineEdit's own default, so an unset ID length means no practical limit.
    box(0)->setMaxLength(intUsedIDNumberLength > 0 ? intUsedIDNumberLength : 32767);
    d.intTickCount = 0;
}

// The order matters: the shared struct is emptied and refilled first, because every later step
// finds its controls there.
void FrmNewMemberInfoWindow::Form_Load() {
    Trace_Window_Load("NewMemberInfo");
    FrmNewMemberInfo_Controls& d = frmNewMemberInfo;
    d = FrmNewMemberInfo_Controls{};
    d.form = this;
    platform::SetCaption(this, "New Member Info Insert");
    makeControls();
    Change_Font_Name_Each_Country(this);
    SetLanguage_New_Member_Form();
    // Saved after SetLanguage_New_Member_Form, so the property holds the translated caption.
    // setDuplicateCaption restores it after "USED OK" has replaced it.
    d.cmdDuplicateCheck->setProperty("idCheckCaption", platform::Caption(d.cmdDuplicateCheck));
    Form_Control_Setting();
    Display_Received_Data_ID_HEIGHT_AGE_SEX();
    connectEvents();
}

bool isEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// The filters of the ID box (0) and the height box (3), as in the main panel.
void txtMemberInfo_Change(int index) {
    Member_Entry_Filter(*box(index), index == 0 ? Member_ID_Field() : Entry_Field::Height);
}

void FrmNewMemberInfoWindow::connectEvents() {
    FrmNewMemberInfo_Controls& d = frmNewMemberInfo;
    for (int i = 0; i <= 8; ++i) {
        QLineEdit* field = box(i);
        platform::On_Key_Press(field, [i](QKeyEvent& key) {
            if (!isEnterKey(key)) return false;
            // Enter moves through boxes 0 to 6 in index order; from 6, 7 or 8 it goes to the
            // INSERT button. For example, box 4 leads to 5, and box 6 to INSERT. The birth date
            // and the calory choice are not part of this chain.
            if (i + 1 > 6) frmNewMemberInfo.cmdInsertMember->setFocus();
            else focusWhole(box(i + 1));
            return true;
        });
    }
    // textEdited fires for user edits only, not for setText, so filling the box from code does not
    // start the filter.
    for (int i : {0, 3})
        QObject::connect(box(i), &QLineEdit::textEdited, box(i), [i] { txtMemberInfo_Change(i); });
    platform::On_Lost_Focus(box(0), [] {
        QLineEdit* id = box(0);
        if (!id || id->text().trimmed().isEmpty()) return;
        // Rewrites the ID when the box loses focus, so the ID test and the insert read the
        // formatted text. The pattern has one zero for each position: a length of 6 gives
        // "000000". The max() keeps a negative length from reaching the QString constructor.
        id->setText(Get_ID_Format(id->text().trimmed(), QString(std::max(intUsedIDNumberLength, 0), QLatin1Char('0'))));
    });
    QObject::connect(d.cmdDuplicateCheck, &QPushButton::clicked, this, frmNewMemberInfo_cmdDuplicateCheck_Click);
    QObject::connect(d.cmdInsertMember, &QPushButton::clicked, this, frmNewMemberInfo_cmdInsertMember_Click);
    QObject::connect(d.cmdSKIPMember, &QPushButton::clicked, this, frmNewMemberInfo_cmdSKIPMember_Click);
    QObject::connect(d.cmdClear, &QPushButton::clicked, this, frmNewMemberInfo_cmdClear_Click);
    QObject::connect(d.tmrDusplayDelayTime, &QTimer::timeout, this, frmNewMemberInfo_tmrDusplayDelayTime_Timer);
}

// The downcast holds because Form_Load is the one place that sets form, and it stores the window
// itself. With no dialog loaded nothing happens.
void closeDialog() {
    if (auto* window = static_cast<FrmNewMemberInfoWindow*>(frmNewMemberInfo.form)) window->closeFromCode();
}

}  // namespace

void SetLanguage_New_Member_Form() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_New_Member_Form()", 4);
    const FrmNewMemberInfo_Controls& d = frmNewMemberInfo;
    constexpr const char* kWindow = "INI_NEW_MEMBER_INFO";
    constexpr const char* kFields = "INI_MEMBERINFO_TORVANELFRM";
    // Elements are held as QObject pointers so that the window, labels and buttons fit in one
    // table. lblMemberSex is left out because its text comes from the main window's gender
    // options.
    const struct {
        QObject* element;
        const char* section;
        const char* key;
    } captions[] = {
        {d.form, kWindow, "strNewMemberInfo"},
        {d.lblIDNumber, kFields, "strIDNumberLabel"},
        {d.lblGender, kFields, "strGenderLabel"},
        {d.lblMemberName, kFields, "strMemberNameLabel"},
        {d.lblBirth, kFields, "strBirthLabel"},
        {d.lblTelePhone, kFields, "strTelephoneLabel"},
        {d.lblHeight, kFields, "strHeightLabel"},
        {d.lblAddress, kFields, "strAddressLabel"},
        {d.lblCalory, kFields, "strCaloryLabel"},
        {d.lblEmailAddress, kFields, "strEMailAddressLabel"},
        {d.lblMemo, kFields, "strMemoLabel"},
        {d.lblAGE, kWindow, "strNewMemberInfoAge"},
        {d.lblNewMember, kWindow, "strNewMemberInfoTitle"},
        {d.cmdClear, kWindow, "strNewMemberInfoClear"},
        {d.cmdDuplicateCheck, kWindow, "strNewMemberInfoDuplicate"},
        {d.cmdInsertMember, kWindow, "strNewMemberInfoInsert"},
        {d.cmdSKIPMember, kWindow, "strNewMemberInfoSkip"},
    };
    // Each control's present caption goes along as the default for its key. Null entries are
    // skipped, so a call while the dialog is not loaded changes nothing.
    for (const auto& c : captions)
        if (c.element)
            platform::SetCaption(c.element, GetString_ofINI(c.section, c.key, platform::Caption(c.element)));
}

void Show_frmNewMemberInfo() {
    Fill_LogSave("FUNCTIOM", "Show_frmNewMemberInfo", 4);
    // The dialog's event loop keeps the rest of the program running, so a second request can
    // arrive while it is open. That request is dropped, which protects gOpenedFor and the shared
    // control pointers.
    if (frmNewMemberInfo.form) return;
    // Must come before the window is created, since Form_Load already reads the copy.
    gOpenedFor = Received_Measure_Keep();
    QWidget* owner = frmTorvanel.form;
    // The QPointer turns null if the window is destroyed during exec(), for instance together with
    // its owner. The delete below then does nothing instead of freeing it twice.
    const QPointer<QDialog> window = new FrmNewMemberInfoWindow(owner);
    if (owner) window->move(owner->frameGeometry().center() - window->rect().center());
    window->exec();
    delete window.data();
    // Besides the original measurement, this carries the index, ID and name that a successful
    // insert wrote into the copy.
    Received_Measure_Put_Back(gOpenedFor);
    gOpenedFor = Received_Measure_Kept{};
}

void frmNewMemberInfo_cmdDuplicateCheck_Click() {
    Fill_LogSave("FUNCTIOM", "cmdDuplicateCheck_Click", 4);
    if (!frmNewMemberInfo.form) return;
    if (own::Memeber_IDNumber_Check_Exist(trimmedBox(0))) refuseUsedID();
    else setDuplicateCaption(true);
}

void frmNewMemberInfo_cmdInsertMember_Click() {
    Fill_LogSave("FUNCTIOM", "cmdInsertMember_Click", 4);
    if (!frmNewMemberInfo.form) return;
    // The ID is tested again here because the user may never have pressed "ID Check", or may have
    // changed the ID since.
    if (own::Memeber_IDNumber_Check_Exist(trimmedBox(0))) {
        refuseUsedID();
        return;
    }
    // On failure the dialog stays open with its entries, so the user can correct them and try
    // again.
    if (!own::Insert_Into_MemberData_SQL(Today_Measure_DataBase_Path())) return;
    if (QListWidget* list = frmTorvanel.lstSearchContent)
        Search_Option_Data_AddItem_To_ListBox_for_Member(byteSearchMemberOption, list);
    // Set before closing, so the result is in place when Show_frmNewMemberInfo returns to its
    // caller.
    tfNewMemberInserted = true;
    closeDialog();
}

void frmNewMemberInfo_cmdSKIPMember_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSKIPMember_Click", 4);
    if (!frmNewMemberInfo.form) return;
    // The second button, No, is the default, so a stray Enter does not throw the measurement away.
    const int answer = platform::MsgBox(kSkipQuestion.text() + "\r\n\r\n",
                                        platform::vbYesNo | platform::vbCritical | platform::vbDefaultButton2);
    if (answer != platform::vbYes) return;
    tfNewMemberInserted = false;
    closeDialog();
}

void frmNewMemberInfo_cmdClear_Click() {
    Fill_LogSave("FUNCTIOM", "Initial_Member_Info_Data", 4);
    FrmNewMemberInfo_Controls& d = frmNewMemberInfo;
    if (!d.form) return;
    // The ID (0), height (3) and age (8) boxes are left as they are, since the first two can hold
    // received values. The birth date does not go back to the received year but to today.
    for (int i : {1, 2, 4, 5, 6, 7}) box(i)->clear();
    // Index 2 exists only when the list has at least three entries.
    if (d.cobMemberInfo->count() > 2) d.cobMemberInfo->setCurrentIndex(2);
    MaskEdit_Control_Setting_for_Date(*d.mskBirthDay, QDate::currentDate());
}

void frmNewMemberInfo_tmrDusplayDelayTime_Timer() {
    FrmNewMemberInfo_Controls& d = frmNewMemberInfo;
    if (!d.form) return;
    QPalette p = d.lblNewMember->palette();
    // The title's present colour serves as the blink state, so no separate flag is needed: white
    // turns green, and any other colour turns white.
    const bool white = p.color(QPalette::WindowText) == QColor(Qt::white);
    p.setColor(QPalette::WindowText, white ? QColor(Qt::green) : QColor(Qt::white));
    d.lblNewMember->setPalette(p);
    // The count is raised before the test, so ticks 1 to 120 return here and tick 121 goes on to
    // close, after 121 × 500 ms = 60.5 s. Typing does not restart the count.
    if (++d.intTickCount <= kLastTick) return;
    tfNewMemberInserted = false;
    closeDialog();
}
