/*
 * Carries out the member commands of the main window: clear the panel, propose a new ID, insert,
 * update and delete. The handlers check the panel, ask the user where needed, write to the
 * database and then bring the lists, the saved copy and the search list into line. An update
 * depends on two shared states: the copy, which holds the old values, and the change flags, which
 * are reset for each update. Database writes come before the changes to the lists, so a failed
 * member write leaves the lists as they were.
 */
#include "shell/member_edit.h"
#include "shell/member_search.h"

#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/store/link_lookups.h"
#include "devicelink/transfer/change_check.h"
#include "foundation/dates.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "foundation/units.h"
#include "pedometer/lifecorder_lookups.h"
#include "platform/captions.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "shell/frm_torvanel.h"
#include "shell/member_copy.h"
#include "shell/member_entry.h"
#include "shell/member_grids.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <utility>
#include <vector>

using platform::DbError;
using platform::DbParam;
using platform::DbParams;
using platform::FlexGrid;
using platform::MsgBox;
using platform::Recordset;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTwoLines = QStringLiteral("\r\n\r\n");

FrmTorvanel_Controls& form() { return frmTorvanel; }

QString model() { return strSelectMachine.trimmed().toUpper(); }
bool isTL520() { return model() == QLatin1String("TRELLIMAR 520"); }

// The models whose IDs are kept in upper case.
bool upperCaseIDModel() { return Is_One_Of(model(), {"EZA 461", "EZA 868", "BREV 240", "TRELLIMAR 527"}); }
void upperCaseIDBox() {
    if (upperCaseIDModel()) form().txtMemberInfo[0]->setText(form().txtMemberInfo[0]->text().toUpper());
}

QString box(int index) { return form().txtMemberInfo[static_cast<size_t>(index)]->text(); }
QString trimmedBox(int index) { return box(index).trimmed(); }

// A number typed in a box; a comma typed as decimal sign counts as one where the
// locale's decimal sign is a comma.
float boxNumber(int index) {
    // With the flag set, "70,5" is read as 70.5; Val would otherwise stop at the comma and give
    // 70. An empty box counts as 0.
    QString text = trimmedBox(index);
    if (tfDecimalComma) text.replace(QLatin1Char(','), QLatin1Char('.'));
    return static_cast<float>(platform::vbVal(text));
}

// Raises error 13 for a text that is no date, so it must be called where a DbError is caught.
QDate boxBirthday() {
    const QDate d = Read_Date_Text(form().mskBirthDay->Text());
    if (!d.isValid()) throw DbError(13, "Type mismatch");
    return d;
}

// Until showUpdatedMember has run, this is the value before the edit; afterwards it is the new
// one. Code that needs the old value must read it first.
QString copyValue(int row) { return form().GridTemporaryMemberData->TextMatrix(row, 1).trimmed(); }

QString genderCaption(int index) { return platform::Caption(form().optGender[static_cast<size_t>(index)]); }

bool flag(Member_Modify_Field f) { return Member_Modify_Info_For_Update[f] != 0; }

// ---- messages ---------------------------------------------------------------

const Country_Texts kIDInUse = {"The ID of inputted member is already registered and in use.",
                                "Die ID des eingegebenen Mitglieds ist bereits registriert und in Gebrauch.",
                                "입력한 회원의 ID는 이미 등록되어 사용 중입니다.", "输入的会员ID已经注册并在使用中。",
                                "入力した会員のIDはすでに登録されて使用中です。"};
const Country_Texts kSpecifyAnother = {"Specify another ID number.", "Geben Sie eine andere ID-Nummer an.",
                                       "해당 회원은 수정 및 삭제만 가능합니다.", "请指定其他ID号码。",
                                       "別のID番号を指定してください。"};
// The texts stand in the order English, German, Korean, Chinese, Japanese, and a new message has
// to keep that order.
const Country_Texts kIDAlreadyUsed = {"ID is already in use.", "Die ID ist bereits in Gebrauch.",
                                      "ID가 이미 사용 중입니다.", "ID已在使用中。", "IDはすでに使用中です。"};
const Country_Texts kNoModification = {"Modification is not possible.", "Eine Änderung ist nicht möglich.",
                                       "수정할 수 없습니다.", "无法修改。", "変更できません。"};
const Country_Texts kSaveQuestion = {"Do you want to save the modification?",
                                     "Möchten Sie die Änderung speichern?", "수정 내용을 저장하시겠습니까?",
                                     "是否保存修改内容？", "変更内容を保存しますか？"};
const Country_Texts kRestoreNote = {"If it is canceled, member information is restored to original state.",
                                    "Bei Abbruch wird die Mitgliedsinformation wiederhergestellt.",
                                    "취소하면 회원 정보가 원래 상태로 복원됩니다.", "如果取消，会员信息将恢复原状。",
                                    "キャンセルすると、会員情報は元の状態に戻ります。"};
const Country_Texts kChangeTitle = {"MEMBER INFO CHANGE", "MEMBER INFO CHANGE", "MEMBER INFO CHANGE",
                                    "MEMBER INFO CHANGE", "会員情報変更"};
const Country_Texts kDeleteAll = {"Do you want to delete all member information?",
                                  "Möchten Sie alle Mitgliedsinformationen löschen?",
                                  "모든 회원 정보를 삭제하시겠습니까?", "是否删除所有会员信息？",
                                  "すべての会員情報を削除しますか？"};
const Country_Texts kDeleteSelected = {"Do you want to delete the information of selected member?",
                                       "Möchten Sie die Information des gewählten Mitglieds löschen?",
                                       "선택한 회원의 정보를 삭제하시겠습니까?", "是否删除所选会员的信息？",
                                       "選択した会員の情報を削除しますか？"};
const Country_Texts kDeleteMeasured = {
    "If member information is deleted, all measured information of the member is deleted.",
    "Wenn die Mitgliedsinformation gelöscht wird, werden alle Messdaten des Mitglieds gelöscht.",
    "회원 정보를 삭제하면 해당 회원의 모든 측정 정보가 삭제됩니다.", "删除会员信息后，该会员的所有测量信息都将被删除。",
    "会員情報を削除すると、その会員のすべての測定情報が削除されます。"};
const Country_Texts kNotRestored = {"The corresponding information is not restored after deletion.",
                                    "Die Information kann nach dem Löschen nicht wiederhergestellt werden.",
                                    "삭제 후에는 해당 정보가 복원되지 않습니다.", "删除后相应信息无法恢复。",
                                    "削除後、該当する情報は復元されません。"};

QString twoSentences(const Country_Texts& first, const Country_Texts& second) {
    return Text_For_Country(first) + kTwoLines + Text_For_Country(second);
}

// ---- the columns the panel writes ---------------------------------------------

using Column_Values = std::vector<std::pair<QString, DbParam>>;

QString emailText() { return trimmedBox(5) + "@" + trimmedBox(6); }

// The columns an insert and an update take from the panel alike.
Column_Values panelColumns() {
    // The date is parsed before the list is built, so an unreadable birthday stops the insert or
    // update before anything is stored. The age comes from the same date, so the two columns
    // agree.
    const QDate birthday = boxBirthday();
    Column_Values v = {
        {"id_num", trimmedBox(0)},
        {"pname", trimmedBox(1)},
        {"sungbyul", form().optGender[0]->isChecked() ? "1" : "0"},
        {"address", trimmedBox(4)},
        {"email", emailText()},
        {"birthday", birthday},
        {"age", static_cast<int>(Member_Display_Age(birthday))},
        {"tel_num", trimmedBox(2)},
        {"calory", form().cobMemberInfo->currentIndex()},
        {"height", boxNumber(3)},
        {"pmemo", trimmedBox(7)},
    };
    return v;
}

// A combo box that still has the focus has not had its lost-focus event, so the handlers are
// called here before intTargetPbf and intWrestlerMode are read.
void refreshTargetAndWrestler() {
    comTargetPbf_LostFocus();
    comWrestlerMode_LostFocus();
}

// Names, marks and parameters grow in step, so the n-th ? belongs to the n-th value: id_num and
// pname give "INSERT INTO t (id_num, pname) VALUES (?, ?)". Table and column names go into the
// text as they are and must be fixed names from the code, not user input.
Db_Statement insertStatement(const QString& table, const Column_Values& values) {
    QStringList names, marks;
    Db_Statement s;
    for (const auto& [name, value] : values) {
        names << name;
        marks << "?";
        s.params.push_back(value);
    }
    s.sql = "INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")";
    return s;
}

Db_Statement updateStatement(const QString& table, const Column_Values& values, const QString& where,
                             const DbParams& whereParams) {
    QStringList sets;
    Db_Statement s;
    for (const auto& [name, value] : values) {
        sets << name + " = ?";
        s.params.push_back(value);
    }
    // The marks are filled by position and WHERE comes last in the text, so its parameters follow
    // those of SET: with two columns and one condition, the condition's value is the third.
    s.params.insert(s.params.end(), whereParams.begin(), whereParams.end());
    s.sql = "UPDATE " + table + " SET " + sets.join(", ") + " WHERE " + where;
    return s;
}

// Every column of a new member_info row.
Column_Values newMemberColumns() {
    // pindex is not among the columns, so the insert leaves it to the database. Call
    // refreshTargetAndWrestler first, because the target and the mode are taken from two global
    // values.
    Column_Values v = {{"pgubun", 1}, {"member_num", ""}, {"citizen_no", ""}};
    const Column_Values panel = panelColumns();
    v.insert(v.end(), panel.begin(), panel.end());
    if (isTL520()) {
        if (!tfTL520WeightInputFlag) form().txtMemberInfo[9]->setText("0");
        v.push_back({"weight", tfTL520WeightInputFlag ? boxNumber(9) : 0.0f});
        v.push_back({"target_pbf", static_cast<int>(intTargetPbf)});
        v.push_back({"Wrestler_Mode", static_cast<int>(intWrestlerMode)});
        v.push_back({"IsKgLb", tfCurrentIsKgLb ? 1 : 0});
    }
    v.insert(v.end(), {{"hiragana", ""},
                       {"japen_date", ""},
                       {"measure_date", QDate::currentDate()},
                       {"measure_time", QTime::currentTime()},
                       {"fill_finish_state", false}});
    return v;
}

// ---- update summary ---------------------------------------------------------------

// One line of the update question: which flags, the label and the two values.
struct Summary_Line {
    std::vector<Member_Modify_Field> flags;  // any of them set
    Country_Texts label;
    // Plain function pointers: the table's lambdas capture nothing and read the copy and the panel
    // when the question is built.
    QString (*saved)();
    QString (*typed)();
    const char* gap = "  ";                  // before "=>"
    bool tl520Only = false;
    bool lastLine = false;                   // no line end
};

QString heightText(const QString& value) {
    return strMultiCountry == QLatin1String("CHINA") ? value : Get_Inch_To_FeetInch_Text(value);
}

// The copy holds the activity as a list position, while the question shows the entry's text. Qt
// returns an empty text for a position outside the list.
QString activityEntry(int index) { return form().cobMemberInfo->itemText(index); }

Country_Texts kSameLabel(const char* text) { return {text, text, text, text, text}; }

// The order here is the order of the lines in the question. The memo stays last because its line
// has no line end, so a line after it would run on directly; it shows the new text alone.
const std::vector<Summary_Line>& summaryLines() {
    using F = Member_Modify_Field;
    static const std::vector<Summary_Line> lines = {
        {{F::id}, kSameLabel("ID Number : "), [] { return copyValue(1); }, [] { return trimmedBox(0); }},
        {{F::name},
         {"NAME      : ", "NAME      : ", "이름      : ", "姓名      : ", "氏名      : "},
         [] { return copyValue(2); },
         [] { return trimmedBox(1); }},
        {{F::sex},
         {"SEX       : ", "GESCHLECHT: ", "성별      : ", "性别      : ", "性別      : "},
         [] { return genderCaption(copyValue(3) == QLatin1String("1") ? 0 : 1); },
         [] { return genderCaption(form().optGender[0]->isChecked() ? 0 : 1); }},
        {{F::address},
         {"ADDRESS   : ", "ADRESSE   : ", "주소      : ", "地址      : ", "住所      : "},
         [] { return copyValue(4); },
         [] { return trimmedBox(4); }},
        {{F::email_name, F::email_domain},
         kSameLabel("e-mail  : "),
         [] { return copyValue(5) + "@" + copyValue(6); },
         [] { return emailText(); }},
        {{F::birthday},
         {"BIRTH DAY : ", "GEBURTSTAG: ", "생년월일  : ", "出生日期  : ", "生年月日  : "},
         [] { return copyValue(7); },
         [] { return form().mskBirthDay->Text(); }},
        {{F::telephone},
         {"TELEPHONE : ", "TELEFON   : ", "전화번호  : ", "电话      : ", "電話番号  : "},
         [] { return copyValue(8); },
         [] { return trimmedBox(2); }},
        {{F::activity},
         {"CALORY    : ", "AKTIVITÄT : ", "활동량    : ", "活动量    : ", "活動量    : "},
         [] { return activityEntry(static_cast<int>(platform::vbVal(copyValue(9)))); },
         [] { return form().cobMemberInfo->currentText(); },
         "    "},
        {{F::height},
         {"HEIGHT    : ", "GRÖSSE    : ", "신장      : ", "身高      : ", "身長      : "},
         [] { return heightText(copyValue(10)); },
         [] { return heightText(trimmedBox(3)); }},
        {{F::target_pbf},
         {"Target Pbf    : ", "Ziel KFA      : ", "목표 체지방률 : ", "目标体脂率    : ", "目標体脂肪率  : "},
         [] { return copyValue(13); },
         [] { return form().comTargetPbf->currentText().trimmed(); },
         "  ",
         true},
        {{F::wrestler_mode},
         {"Wrestler Mode : ", "Ringer Modus  : ", "레슬러 모드   : ", "摔跤模式      : ", "レスラーモード: "},
         [] { return copyValue(14); },
         [] { return form().comWrestlerMode->currentText().trimmed(); },
         "  ",
         true},
        {{F::weight},
         {"WEIGHT    : ", "GEWICHT   : ", "체중      : ", "体重      : ", "体重      : "},
         [] { return copyValue(12); },
         [] { return trimmedBox(9); }},
        {{F::memo}, kSameLabel("MEMO      : "), [] { return QString(); }, [] { return box(7); }, "", false, true},
    };
    return lines;
}

// Builds one line for each changed field. A telephone changed from 123 to 456 gives "TELEPHONE :
// 123  =>  456" followed by an empty line; with no flag set the result is empty.
QString updateSummary() {
    QString summary;
    for (const Summary_Line& line : summaryLines()) {
        bool set = false;
        for (Member_Modify_Field f : line.flags) set = set || flag(f);
        // Lines marked tl520Only are left out on other models even if their flag is set.
        if (!set || (line.tl520Only && !isTL520())) continue;
        if (line.lastLine) {
            summary += Text_For_Country(line.label) + line.typed();
            continue;
        }
        summary += Text_For_Country(line.label) + line.saved() + line.gap + "=>  " + line.typed() + kTwoLines;
    }
    return summary;
}

// ---- update steps -------------------------------------------------------------------

// The member_info columns an update writes.
Column_Values updatedMemberColumns() {
    // Unlike an insert, an update leaves the measure date and time, IsKgLb and, unless its flag is
    // set, the weight as stored.
    Column_Values v = panelColumns();
    if (isTL520()) {
        refreshTargetAndWrestler();
        v.push_back({"target_pbf", static_cast<int>(intTargetPbf)});
        v.push_back({"Wrestler_Mode", static_cast<int>(intWrestlerMode)});
    }
    if (flag(Member_Modify_Field::weight)) v.push_back({"weight", boxNumber(9)});
    return v;
}

// The pedometer binding and its day rows follow the member's new ID; a failure
// here leaves the member update standing.
void carryIDToPedometer(const QString& savedID, const QString& newID) {
    const QString cpu = trimmedBox(8);
    if (cpu.isEmpty()) return;
    // The old ID is needed to find the binding, and the new one must be in place before the index
    // is looked up below, as that lookup uses the new ID. If this statement fails, the day rows
    // are left alone.
    if (!CreateTable_Execute(LifeCorder_DataBase_Path(),
                             "UPDATE life_corder_Info SET lc_torvanel_id = ? WHERE lc_torvanel_id = ? AND lc_cpu_no = ?",
                             {newID, savedID, cpu}))
        return;
    const double lcindex = Get_LifeCorder_Member_Index(newID, cpu);
    if (lcindex == 0) return;
    CreateTable_Execute(LifeCorder_DataBase_Path(),
                        "UPDATE life_corder_record_data SET lc_data_torvanel_id = ? WHERE linfo_index = ?",
                        {newID, lcindex});
}

// After a written update: the lists show the member's new values.
void showUpdatedMember(double pindex, int16_t age) {
    FrmTorvanel_Controls& f = form();
    if (flag(Member_Modify_Field::name) || flag(Member_Modify_Field::id))
        Search_Option_Data_AddItem_To_ListBox_for_Member(byteSearchMemberOption, f.lstSearchContent);
    // This call moves the copy to the new values, so copyValue below returns the new ID and name.
    Change_Display_Member_Info_Grid(f.GridTemporaryMemberData, f.GridMemberInfo, f.GridMemberInfo->Row(), age, false);
    int32_t row = 0;
    if (!Compare_Update_Member_info_And_Verify_Member_Info(f.GridVerifyMemberInfo, pindex, row)) return;
    FlexGrid* verify = f.GridVerifyMemberInfo;
    Change_Display_Member_Info_Grid(f.GridTemporaryMemberData, verify, row, age, false);
    const int current = verify->Row();
    // The member's row in this list already carries the new values, so a match of ID or name tells
    // that the current row shows the edited member.
    const bool showsMember = verify->TextMatrix(current, 1).trimmed() == copyValue(1) ||
                             verify->TextMatrix(current, 3).trimmed() == copyValue(2);
    if (!showsMember || platform::Caption(f.lblDisplayVerifyMemberName).isEmpty()) return;
    // The edited member is on display in this list, so the selection moves on to the free row.
    // Room for that row has to be made before it can be focused.
    const int free = Grid_Last_Row_Number(verify);
    Grid_Make_Row_Room(verify, free, 375);
    GridSearchRow_Focus(verify, free, 1);
}

// Yes to the update question: the member's rows are written.
void writeUpdate(double listIndex) {
    FrmTorvanel_Controls& f = form();
    const char* const name = "cmdUpdateMember_Click";
    try {
        const double pindex = platform::vbVal(copyValue(0));
        // The old ID comes from the copy and must be read now, since showUpdatedMember overwrites
        // it there.
        const QString savedID = copyValue(1);
        const QString newID = trimmedBox(0);
        const bool hasData = Get_MeasureData_Result_Exist_State(listIndex, 0);
        const Column_Values columns = updatedMemberColumns();
        const int16_t age = Member_Display_Age(boxBirthday());
        // Tidies the display to one decimal after the columns were taken: a typed 70.26 is stored
        // as 70.26 and shown as 70.3.
        f.txtMemberInfo[3]->setText(platform::vbFormat(boxNumber(3), "##0.0"));

        // The member row and its measurements change together or not at all.
        std::vector<Db_Statement> statements;
        // Measurement rows carry their own ID and name, so they are changed too when the member
        // has measurements.
        if (hasData)
            statements.push_back({"UPDATE member_data SET id_number = ?, mname = ? WHERE pinfo_index = ?",
                                  {newID, trimmedBox(1), pindex}});
        statements.push_back(updateStatement("member_info", columns, "pindex = ?", {pindex}));
        // On failure the lists, the copy and the pedometer data keep the old values. The pedometer
        // data are written through another database path, outside this transaction, and follow
        // once it has succeeded.
        if (!Transaction_Execute(Today_Measure_DataBase_Path(), statements)) return;
        carryIDToPedometer(savedID, newID);
        showUpdatedMember(pindex, age);
    } catch (const DbError& e) {
        RunTimeErr_LogSave_To_File(name, Error_Text(e.number, e.description));
    }
}

// Cancel: the panel shows the saved copy again.
void restorePanelFromCopy() {
    FrmTorvanel_Controls& f = form();
    // Each pair is a box number and its copy row, so {2, 8} puts the telephone back.
    const std::pair<int, int> boxes[] = {{0, 1}, {1, 2}, {4, 4}, {5, 5}, {6, 6}, {2, 8}, {3, 10}, {7, 11}};
    for (const auto& [index, row] : boxes) f.txtMemberInfo[static_cast<size_t>(index)]->setText(copyValue(row));
    f.optGender[copyValue(3) == QLatin1String("1") ? 0 : 1]->setChecked(true);
    const QDate birthday = Read_Date_Text(copyValue(7));
    if (birthday.isValid()) MaskEdit_Control_Setting_for_Date(*f.mskBirthDay, birthday);
    else f.mskBirthDay->SetText(copyValue(7));
    const int activity = static_cast<int>(platform::vbVal(copyValue(9)));
    if (activity >= 0 && activity < f.cobMemberInfo->count()) f.cobMemberInfo->setCurrentIndex(activity);
}

// ---- delete -------------------------------------------------------------------------

// The member of row `row` of `list` with its measurements and pedometer rows.
void deleteListRow(FlexGrid* list, FlexGrid* other, int row) {
    FrmTorvanel_Controls& f = form();
    const double pindex = platform::vbVal(list->TextMatrix(row, 0).trimmed());
    // Empty rows read as 0 and are skipped, so a selection may include them.
    if (pindex <= 0) return;
    // The pedometer number and the ID are fetched before the member row is deleted and the list
    // row is cleared.
    const QString cpu = Get_Member_LifeCorder_Info(pindex);
    const QString id = list->TextMatrix(row, 1).trimmed();
    // Measurements go before the member they point at, both in one transaction; if it fails, the
    // list row and the pedometer data stay.
    if (!Transaction_Execute(Today_Measure_DataBase_Path(),
                             {{"DELETE FROM member_data WHERE pinfo_index = ?", {pindex}},
                              {"DELETE FROM member_info WHERE pindex = ?", {pindex}}}))
        return;
    if (!cpu.isEmpty()) {
        // The day rows point at their binding, so they go first, in the same transaction.
        const double lcindex = Get_LifeCorder_Member_Index(id, cpu);
        std::vector<Db_Statement> statements;
        // Index 0 means that no binding was found, so there are no day rows to address.
        if (lcindex != 0)
            statements.push_back({"DELETE FROM life_corder_record_data WHERE linfo_index = ?", {lcindex}});
        statements.push_back(
            {"DELETE FROM life_corder_Info WHERE lc_torvanel_id = ? AND lc_cpu_no = ?", {id, cpu}});
        Transaction_Execute(LifeCorder_DataBase_Path(), statements);
    }
    // The row must stay in place, since Member_Info_Delete walks the list by row number; clearing
    // its cells does not shift the rows below.
    OneRow_GridCell_Clear(list, row, 0);
    int32_t otherRow = 0;
    // The same member may also stand in the other list; then its row there and the measurements on
    // display are cleared as well.
    if (!Compare_Update_Member_info_And_Verify_Member_Info(other, pindex, otherRow)) return;
    OneRow_GridCell_Clear(other, otherRow, 0);
    Clear_Measure_Info_Grid(f.GridVerifyMeasureInfo, 6);
    for (QLabel* label : {f.lblDisplayVerifyMemberName, f.lblDisplayVerifyMemberID, f.lblDisplayVerifyMachine})
        platform::SetCaption(label, QString());
}

bool anyMemberIn(FlexGrid* list, int first, int last) {
    for (int row = first; row <= last; ++row)
        if (platform::vbVal(list->TextMatrix(row, 0).trimmed()) > 0) return true;
    return false;
}

// A null button is skipped. The lambda drops the checked argument of clicked, and the button as
// context object ends the connection when it is destroyed.
void connectButton(QPushButton* button, void (*handler)()) {
    if (button) QObject::connect(button, &QPushButton::clicked, button, [handler] { handler(); });
}

void connectAction(QAction* action, std::function<void()> handler) {
    if (action) QObject::connect(action, &QAction::triggered, action, [handler = std::move(handler)] { handler(); });
}

}  // namespace

// Call this once for a loaded window: a second call would connect the buttons and menu entries
// again and run their handlers twice for one click. The label and the picture for a new member
// differ: the label also proposes an ID, while the picture just clears the panel.
void Connect_Member_Edit_Events() {
    FrmTorvanel_Controls& f = form();
    Set_Control_Click(f.lblNewMember, lblNewMember_Click);
    Set_Control_Click(f.imgNewMember, cmdClear_Click);
    for (QWidget* control : std::initializer_list<QWidget*>{f.lblMemberInsert, f.imgInsertMember})
        Set_Control_Click(control, cmdInsertMember_Click);
    for (QWidget* control : std::initializer_list<QWidget*>{f.lblMemberUpdate, f.imgUpdateMember})
        Set_Control_Click(control, cmdUpdateMember_Click);
    for (QWidget* control : std::initializer_list<QWidget*>{f.lblMemberDelete, f.imgDeleteMember})
        Set_Control_Click(control, cmdDeleteMember_Click);
    connectButton(f.cmdClear, cmdClear_Click);
    connectButton(f.cmdInsertMember, cmdInsertMember_Click);
    connectButton(f.cmdUpdateMember, cmdUpdateMember_Click);
    connectButton(f.cmdDeleteMember, cmdDeleteMember_Click);
    connectAction(f.mnuSelectedMemberInfoDelete, [] { Member_Info_Delete(2); });
    connectAction(f.mnuAllMemberInfoDelete, [] { Member_Info_Delete(1); });
}

// Empties the panel and moves the list to its free row for the next member. The insert button is
// switched on again because a successful insert leaves it off.
void cmdClear_Click() {
    Fill_LogSave("FUNCTIOM", "cmdClear_Click", 4);
    FrmTorvanel_Controls& f = form();
    if (!f.form) return;
    Initial_Member_Info_Data();
    All_Clear_Measure_Info_Grid();
    if (!f.cmdInsertMember->isEnabled()) f.cmdInsertMember->setEnabled(true);
    FlexGrid* grid = f.GridMemberInfo;
    const int row = Grid_Last_Row_Number(grid);
    Grid_Make_Row_Room(grid, row, 383);
    GridSearchRow_Focus(grid, row, 1);
}

// Clears the panel and proposes the highest stored ID plus one. With 41 as the highest and an ID
// length of 6, the text "42" and the pattern "000000" go to Get_ID_Format.
void lblNewMember_Click() {
    Fill_LogSave("FUNCTIOM", "lblNewMember_Click", 4);
    FrmTorvanel_Controls& f = form();
    if (!f.form) return;
    cmdClear_Click();
    const QString zeros(std::max(intUsedIDNumberLength, 0), QLatin1Char('0'));
    const QString largest = Get_Max_MemberID_For_New_MemberID();
    // No ID is stored yet, so numbering starts at 1. A failed query also returns an empty text and
    // ends up here.
    if (largest.isEmpty()) {
        f.txtMemberInfo[0]->setText(Get_ID_Format("1", zeros));
        SetFocus_TextBox(f.txtMemberInfo[1]);
        return;
    }
    const auto number = platform::vbCDbl(largest);
    // An ID that is not a number cannot be counted up; the box then stays as cmdClear_Click left
    // it.
    if (!number) return;
    const double next = *number + 1;
    // The highest ID proposed is 9999999 for this model and 999999999 for the others. With 9999999
    // stored, the next would be 10000000, so this model gets no proposal.
    const double bound = model() == QLatin1String("OBRU 6.6 DORE") ? 9999999.0 : 999999999.0;
    if (next <= 0 || next > bound) return;
    f.txtMemberInfo[0]->setText(Get_ID_Format(platform::vbCStr(next), zeros));
    SetFocus_TextBox(f.txtMemberInfo[1]);
}

bool Memeber_IDNumber_Check_Exist(const QString& strIDNumber) {
    const char* const name = "Memeber_IDNumber_Check_Exist";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmTorvanel_Controls& f = form();
    if (f.form) upperCaseIDBox();
    const QString id = strIDNumber.trimmed();
    if (id.isEmpty()) return false;
    // In state 5 the list is passed over and the database alone decides. Otherwise a hit in the
    // list settles the answer, and a miss still goes on to the query.
    if (f.form && intNUVAUSBState != 5) {
        const bool listed = Grid_Find_Row(f.GridMemberInfo, 1, id, Qt::CaseInsensitive) >= 0;
        Hide_Scan_Progress();
        if (listed) return true;
    }
    bool exists = false;
    try {
        const QString sql = "SELECT id_num FROM member_info WHERE id_num = ? LIMIT 1";
        Recordset rs = objTodayMeasureDB.OpenRecordset(sql, {id});
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, {id}), 1);
        // One row is enough for the answer, hence the LIMIT. If the query fails, the error is
        // logged and the result is false.
        exists = !rs.IsEOF();
        rs.Close();
    } catch (const DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
    }
    return exists;
}

// Gives an empty text when the table is empty, since MAX then returns a single row with Null, and
// also when the query fails.
QString Get_Max_MemberID_For_New_MemberID() {
    const char* const name = "Get_Max_MemberID_For_New_MemberID";
    Fill_LogSave("FUNCTIOM", name, 4);
    try {
        const QString sql = "SELECT MAX(id_num) AS max_id FROM member_info";
        Recordset rs = objTodayMeasureDB.OpenRecordset(sql);
        Fill_LogSave("QUERY_BASIC", sql, 1);
        const QString largest = rs.IsEOF() ? QString() : rs.Fields("max_id").toText().trimmed();
        rs.Close();
        return largest;
    } catch (const DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        return {};
    }
}

// Inserts the panel's member into the database at the given path. The list, the copy and the
// selection follow just when that is today's measure database; for another path they stay as they
// are.
bool Insert_Into_MemberData_SQL(const QString& strDatabasePath) {
    const char* const name = "Insert_Into_MemberData_SQL";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmTorvanel_Controls& f = form();
    if (!f.form || !Checked_Insert_Update_Possible_State()) return false;
    try {
        // Parses the birthday and sets the mask from the parsed date; an unreadable text jumps to
        // the catch before anything is stored.
        MaskEdit_Control_Setting_for_Date(*f.mskBirthDay, boxBirthday());
        refreshTargetAndWrestler();
        const Db_Statement insert = insertStatement("member_info", newMemberColumns());
        if (!CreateTable_Execute(strDatabasePath, insert.sql, insert.params)) return false;
        if (strDatabasePath != Today_Measure_DataBase_Path()) return true;
        // The new row is read back by its ID to get the index the database gave it, which the list
        // and the copy need for later updates and deletions.
        Sql_Query query{"SELECT * FROM member_info", "id_num = ?", {}, {trimmedBox(0)}};
        Recordset rs = Open_Filtered_Recordset(query);
        if (!rs.IsEOF()) {
            FlexGrid* grid = f.GridMemberInfo;
            const int row = Grid_Last_Row_Number(grid);
            Grid_Make_Row_Room(grid, row, 383);
            Display_Grid_Member_Info(grid, row, rs);
            // From here on the copy describes the new member, so a following update compares
            // against what was stored.
            DisPlay_TempGrid_Member_Info(f.GridTemporaryMemberData, rs);
            GridSearchRow_Focus(grid, row, 1);
        }
        rs.Close();
        return true;
    } catch (const DbError& e) {
        RunTimeErr_LogSave_To_File(name, Error_Text(e.number, e.description));
        return false;
    }
}

QString ID_In_Use_Message() { return twoSentences(kIDInUse, kSpecifyAnother); }

void cmdInsertMember_Click() {
    Fill_LogSave("FUNCTIOM", "cmdInsertMember_Click", 4);
    FrmTorvanel_Controls& f = form();
    if (!f.form) return;
    const QString message = ID_In_Use_Message();
    // An index in the panel means that a stored member is shown, which is refused just like an ID
    // already in use.
    if (platform::vbVal(f.txtMemberIndex->text().trimmed()) != 0 || Memeber_IDNumber_Check_Exist(trimmedBox(0))) {
        MsgBox(message, platform::vbExclamation);
        SetFocus_TextBox(f.txtMemberInfo[0]);
        return;
    }
    if (!Insert_Into_MemberData_SQL(Today_Measure_DataBase_Path())) return;
    Search_Option_Data_AddItem_To_ListBox_for_Member(byteSearchMemberOption, f.lstSearchContent);
    // Stays off until cmdClear_Click or a deletion from the member list switches it on, so a
    // second click does not store the member twice.
    f.cmdInsertMember->setEnabled(false);
}

void cmdUpdateMember_Click() {
    Fill_LogSave("FUNCTIOM", "cmdUpdateMember_Click", 4);
    FrmTorvanel_Controls& f = form();
    if (!f.form) return;
    upperCaseIDBox();
    const QString listIndex = f.GridMemberInfo->TextMatrix(f.GridMemberInfo->Row(), 0).trimmed();
    if (listIndex.isEmpty()) return;
    // Reset before the checks, because a flag left from the last update would put an unchanged
    // field into the question and the lists.
    Member_Modify_Info_For_Update_Init();
    if (!Checked_Insert_Update_Possible_State() || !Checked_Change_Memeber_Info()) return;
    // Tested just when the ID has changed; an unchanged ID would find the member's own row and
    // block the update.
    if (flag(Member_Modify_Field::id) && Memeber_IDNumber_Check_Exist(trimmedBox(0))) {
        MsgBox(twoSentences(kIDAlreadyUsed, kNoModification), platform::vbCritical);
        f.txtMemberInfo[0]->setText(copyValue(1));
        return;
    }
    const QString question = updateSummary() + kCrLf + Text_For_Country(kSaveQuestion) + kTwoLines +
                             Text_For_Country(kRestoreNote) + kCrLf;
    const int answer = MsgBox(question, platform::vbYesNoCancel | platform::vbInformation, Text_For_Country(kChangeTitle));
    // Yes writes, Cancel puts saved values back, and No does neither and leaves the typed values
    // in the panel.
    if (answer == platform::vbYes) writeUpdate(platform::vbVal(listIndex));
    else if (answer == platform::vbCancel) restorePanelFromCopy();
    // Read from the copy, so these labels show the new name and ID after a successful update and
    // the old ones otherwise.
    platform::SetCaption(f.lblDisplayTodayMemberName, copyValue(2));
    platform::SetCaption(f.lblDisplayTodayMemberID, copyValue(1));
    platform::SetCaption(f.lblDisplayTodayMachine, strSelectMachine);
}

void cmdDeleteMember_Click() { Member_Info_Delete(2); }

// lngRow is set only when the member is found; on false it keeps the caller's value. The progress
// display is taken down after the search in both cases.
bool Compare_Update_Member_info_And_Verify_Member_Info(FlexGrid* grid, double dblMemberIndex, int32_t& lngRow) {
    Fill_LogSave("FUNCTIOM", "Compare_Update_Member_info_And_Verify_Member_Info", 4);
    if (!grid) return false;
    const int row = Grid_Find_Row_By_Number(grid, 0, dblMemberIndex, 0);
    Hide_Scan_Progress();
    if (row < 0) return false;
    lngRow = row;
    return true;
}

// Mode 1 deletes the whole list, another mode the selected rows. Which list is meant depends on
// byteMemberListSource: 1 the member list, 2 the verify list; another value ends the call.
void Member_Info_Delete(int16_t intMode) {
    Fill_LogSave("FUNCTIOM", "Member_Info_Delete", 4);
    FrmTorvanel_Controls& f = form();
    if (!f.form) return;
    FlexGrid* list = nullptr;
    FlexGrid* other = nullptr;
    // The selection below may switch the current list; the list chosen here stays.
    const uint8_t source = byteMemberListSource;
    if (source == 1) {
        list = f.GridMemberInfo;
        other = f.GridVerifyMemberInfo;
    } else if (source == 2) {
        list = f.GridVerifyMemberInfo;
        other = f.GridMemberInfo;
    } else {
        return;
    }
    if (intMode == 1) {
        // Row 0 is left out, so the selection runs from row 1 to the last; RowSel is set last to
        // stretch it.
        list->setRow(1);
        list->setCol(1);
        list->setRowSel(list->Rows() - 1);
    }
    // A selection dragged upward has RowSel above Row: Row 7 and RowSel 3 give 3 to 7.
    const int first = std::min(list->Row(), list->RowSel());
    const int last = std::max(list->Row(), list->RowSel());
    // Without this test the user would be asked about a selection of empty rows.
    if (!anyMemberIn(list, first, last)) return;
    const QString question = Text_For_Country(intMode == 1 ? kDeleteAll : kDeleteSelected) + kTwoLines +
                             Text_For_Country(kDeleteMeasured) + kTwoLines + Text_For_Country(kNotRestored);
    if (MsgBox(question, platform::vbYesNo | platform::vbCritical) != platform::vbYes) return;

    Global_ProgressBar_Appear(last);
    for (int row = first; row <= last; ++row) {
        // Each row has its own transactions, so a failed one does not undo the deletions before it
        // or stop those after it.
        deleteListRow(list, other, row);
        Global_ProgressBar_Value(row);
    }
    Global_Progressbar_Disappear();

    // The panel may still show a deleted member, so it is emptied; with no member chosen,
    // inserting is switched on and updating off.
    if (source == 1) {
        Initial_Member_Info_Data();
        All_Clear_Measure_Info_Grid();
        for (QLabel* label : {f.lblDisplayTodayMemberName, f.lblDisplayTodayMemberID, f.lblDisplayTodayMachine})
            platform::SetCaption(label, QString());
        f.cmdInsertMember->setEnabled(true);
        f.cmdUpdateMember->setEnabled(false);
    } else {
        Clear_Measure_Info_Grid(f.GridVerifyMeasureInfo, 6);
    }
}
