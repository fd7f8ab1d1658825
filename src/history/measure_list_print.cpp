/*
 * Runs the two slide-in panels of the measurement result form, one to print the member's list and
 * one to save it as a spreadsheet or text file. The Build functions put their widgets into the
 * shared frmMeasureResult and must run before Connect_Print_And_File_Events. A print item stands
 * for the grid column of the same index; its width, kept in the box's tag property, depends on
 * model and country. The click handler holds the ticked items to a count and width limit, and the
 * print job reads the same boxes. Slides and dialogs let events run, so handlers test the form
 * again afterwards.
 */
#include "history/measure_list_print.h"

#include "database/frm_folder_select.h"
#include "database/settings.h"
#include "foundation/entry_filters.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/model_lists.h"
#include "foundation/window_helpers.h"
#include "foundation/excel_file_save.h"
#include "history/frm_measure_result.h"
#include "history/grid_report.h"
#include "history/print_surface.h"
#include "platform/captions.h"
#include "platform/control_events.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vbformat.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include "platform/print_file.h"

#include <QDate>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <initializer_list>

using platform::FlexGrid;

namespace measure_result {

// A replaceable function object, so the printer choice can be swapped without touching
// cmdPrint_Click. It sets up the caller's printer in place; false means the user cancelled and
// nothing is printed.
std::function<bool(QPrinter&, QWidget*)> Choose_List_Printer = [](QPrinter& printer, QWidget* owner) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
};

// Replaceable in the same way. An empty result counts as a cancelled choice in
// cmdSaveFilePath_Click.
std::function<QString(const QString&, QWidget*)> Choose_Save_Folder = [](const QString& start, QWidget*) {
    return Choose_Folder_With_Picker(start);
};

namespace {

// The left edge, in twips, of a panel that is out of view. Slide_In and Slide_Out also use it as
// the test for "parked", so the Build and Park functions must place the panels exactly here.
constexpr int kParkedLeft = 25500;
constexpr int kSlideStep = 500;
// The number of print items. Valid indexes run from 0 to 53, and an index is also the number of
// the grid column that gets printed.
constexpr int kItems = 54;

// True while chkPrintItem_Click takes back a click, so that the toggle this causes is not judged
// as a new click.
bool revertFlag = false;

// Upper case and trimmed, so the model names compared with it must be written in capitals.
QString model() { return strSelectMachine.trimmed().toUpper(); }
bool english() { return strMultiCountry == "ENGLISH"; }

// ---------------------------------------------------------------------------
// Print items: design captions and places (twips inside the print frame).

struct Item_Place {
    int item, left, top;
};
constexpr int kColumnsLeft[] = {150, 2385, 4605, 6795};
// Places by row and column: item 30 is second in the row at 3465, so it goes to left 2385. Items
// 32 to 46 have no place here and stay where Build_Print_Panel first puts them.
constexpr int kItemRows[][5] = {
    // top, then the items from left to right (-1: none)
    {570, 0, 1, 2, 3},      {975, 4, 5, 6, 7},      {1380, 8, 9, 10, 11},  {1800, 12, 13, 14, 15},
    {2175, 17, 18, 19, -1}, {2580, 20, 21, 22, 23}, {3015, 24, 25, 26, 27}, {3465, 28, 30, 31, 16},
    {3825, 29, 47, 48, 49}, {4260, 50, 51, 52, 53},
};
const char* const kDesignCaptions[kItems] = {
    "DATE", "TIME", "ID NUMBER", "SEX", "AGE", "A.M.B.", "HEIGHT", "WEIGHT", "P.B.F.", "M.B.F.", "L.B.M.",
    "T.B.W.", "S.L.M.", "B.M.I.", "FATNESS", "STD. WT.", "Waist", "W.H.R.", "B.M.R.", "T.E.E.", "IMPEDANCE",
    "BCM In Water", "BCM Out Water", "EDEMA JUDGE", "SYS", "MEAN", "DIAS", "PULSE", "P.R.P.", "index",
    "Height Runo", "Weight Runo", "Temp", "Temp", "Temp", "Temp", "Temp", "Temp", "Temp", "Temp", "Temp", "Temp",
    "Temp", "Temp", "Temp", "Temp", "Temp", "G.Target PBF", "G.PredictedWeight", "Goal Predicted Fat Mass",
    "G.Control", "W.Target PBF", "W.Min Weight", "W.Fat Mass",
};
constexpr int kDesignChecked[] = {0, 7, 8, 9, 11, 13, 17, 18, 19, 21, 22, 23};

// Needs an index from 0 to 53, and Build_Print_Panel must have filled the array first.
QCheckBox* item(int index) { return frmMeasureResult.chkPrintItem[static_cast<size_t>(index)]; }

// A changed box emits toggled, so once the events are connected each change reaches
// chkPrintItem_Click. That handler ignores it only while tfMeasureResultActive is off; otherwise
// the change is judged like a user's click.
void check(std::initializer_list<int> items, bool on = true) {
    for (const int i : items) item(i)->setChecked(on);
}
void uncheck(std::initializer_list<int> items) { check(items, false); }
void enable(std::initializer_list<int> items, bool on = true) {
    for (const int i : items) item(i)->setEnabled(on);
}
void disable(std::initializer_list<int> items) { enable(items, false); }
void show(std::initializer_list<int> items, bool on = true) {
    for (const int i : items) item(i)->setVisible(on);
}
void hide(std::initializer_list<int> items) { show(items, false); }

// The item's share of the page width for the present model and country.
int Print_Width(int index) {
    const QString m = model();
    const auto in = [index](std::initializer_list<int> items) {
        for (const int i : items)
            if (i == index) return true;
        return false;
    };
    // In this group item 0 takes 9 and item 2 falls through to 6; in the groups below it is the
    // other way round, with item 2 at 9 and item 0 at 7.
    if (Is_One_Of(m, {"NUVA", "NUVEK", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"})) {
        if (in({0, 17, 18, 20, 25})) return 9;
        if (index == 19) return 14;
        if (index == 23) return m == "TRELLIMAR 520" ? 9 : 6;
        if (in({47, 51, 52, 53})) return 13;
        if (in({48, 49})) return 15;
        if (index == 50) return 8;
        return 6;
    }
    if (Is_One_Of(m, {"SUVO RUNO", "RUNO 627"}) || (m == "PLUSOMRE 414" && tfOmreRunoDisplay)) {
        if (in({2, 17, 18, 20, 25})) return 9;
        if (in({8, 13, 14, 19, 30, 31})) return 12;
        return 7;
    }
    // PLUSOMRE 414 is kept out, so without the runo display it takes the widths at the end even in
    // the English setting.
    if (english() && m != "PLUSOMRE 414") {
        if (in({2, 17, 20, 25})) return 9;
        if (index == 23) return 13;
        return 7;
    }
    // With these widths the design selection (0, 7, 8, 9, 11, 13, 17, 18, 19, 21, 22, 23) comes to
    // 8 x 7 + 3 x 9 + 17 = 100, which is under 103. One more item adds at least 7, giving 107, and
    // is refused.
    if (in({2, 13, 17, 18, 20, 25})) return 9;
    if (index == 19) return 17;
    return 7;
}

// A box whose tag was never set counts as 0, because an invalid property converts to 0.
int Item_Width(int index) { return item(index)->property("tag").toInt(); }

// Sets which items are ticked, enabled and shown for the model. The first matching branch wins, so
// narrower cases must stand before wider ones. A model that matches none keeps its present ticks,
// and only item 16 is hidden.
void Outside_Japan_Item_State(const QString& m) {
    const bool korea = strMultiCountry == "KOREA";
    const bool runo = Is_One_Of(m, {"SUVO RUNO", "RUNO 627"});
    if (m == "DELKAR DORE II") {
        check({21, 22});
        uncheck({14, 20, 16});
    } else if (m == "QALM 810" && korea) {
        check({10, 14, 23});
        uncheck({21, 22, 16});
        disable({21, 22});
    } else if (Is_One_Of(m, {"QALM 810", "QALM 610", "QALM 410"}) || (m == "PLUSOMRE 414" && !tfOmreRunoDisplay)) {
        check({10, 14, 20});
        uncheck({21, 22, 23, 16});
        disable({21, 22, 23});
    } else if (m == "TRELLIMAR 520") {
        check({10, 14, 20});
        uncheck({21, 22, 23, 16});
        disable({21, 22, 23, 24, 25, 26, 27, 28});
        // The shift is relative to the present place. One call takes the row at 3825 to 3420 and
        // the row at 4260 to 3855; another call would move them up again.
        for (int i = 47; i <= 53; ++i) Set_Twips_Top(item(i), Twips_Top(item(i)) - 405);
        enable({47, 48, 49, 50});
        show({47, 48, 49, 50});
    } else if (Is_One_Of(m, {"PYRANO DORE", "VESTRA 730 DORE", "SUVO 582 DORE", "NUVA", "NUVEK", "MIRDA 4.4 DORE",
                             "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"})) {
        check({10, 14, 20});
        uncheck({21, 22, 23, 16});
        disable({21, 22});
        // EZA 868 in any country covered here, and TRELLIMAR 527 in Korea, keep item 23 open to
        // the user, though it starts unticked.
        if (!(m == "EZA 868" || (korea && m == "TRELLIMAR 527"))) disable({23});
        if (Is_One_Of(m, {"EZA 461", "EZA 868", "TRELLIMAR 527", "BREV 240"}) ||
            (english() && Is_One_Of(m, {"NUVA", "NUVEK"})))
            disable({28});
    } else if (runo || m == "PLUSOMRE 414") {
        check({30, 31});
        uncheck({10, 15, 17, 21, 22, 23, 16});
        disable({21, 22, 23});
        show({30, 31});
        // Moves item 31 from its design left of 4605 to the right, which leaves more room for the
        // caption of item 30 beside it.
        if (runo && english()) Set_Twips_Left(item(31), 5685);
    } else if (Is_One_Of(m, {"OBRU 6.6 DORE", "TENBRIA 2.5 DORE", "DELKAR DORE"})) {
        check({14, 20});
        uncheck({21, 22, 16});
        disable({21, 22});
    }
    // Applies after every branch: item 16 is shown only by the Japanese settings.
    hide({16});
}

// The Japanese counterpart of Outside_Japan_Item_State. What differs most is item 16, which can be
// shown here when tfWaistDisplayState is on.
void Japan_Item_State(const QString& m) {
    const bool waist = tfWaistDisplayState;
    // Puts item 16 where item 30 stands, keeping its own size. Item 30 is hidden by
    // Build_Print_Panel and not shown by this function, so the two do not cover each other.
    const auto waistAtItem30 = [waist] {
        Set_Twips_Geometry(item(16), Twips_Left(item(30)), Twips_Top(item(30)), Twips_Width(item(16)),
                           Twips_Height(item(16)));
        show({16}, waist);
    };
    if (Is_One_Of(m, {"NUVA", "NUVEK", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"})) {
        check({10, 14, 20});
        uncheck({21, 22, 23, 16});
        disable({21, 22, 23});
        if (!Is_One_Of(m, {"NUVA", "NUVEK"})) disable({28});
        // In this group item 16 stays at its own design place, and NUVEK does not show it even
        // when the waist flag is on.
        show({16}, waist && m != "NUVEK");
    } else if (Is_One_Of(m, {"QALM 810", "QALM 610", "QALM 410", "TRELLIMAR 520", "SUVO 582 DORE"})) {
        check({10, 14, 20});
        // Here the waist flag also ticks the item, so it counts towards the page width from the
        // start.
        check({16}, waist);
        uncheck({21, 22, 23});
        disable({21, 22, 23});
        if (m == "TRELLIMAR 520") disable({28});
        waistAtItem30();
    } else if (Is_One_Of(m, {"DELKAR DORE II", "DELKAR DORE", "PYRANO DORE", "OBRU 6.6 DORE"})) {
        uncheck({21, 22, 14, 20, 16});
        waistAtItem30();
    } else {
        uncheck({21, 22, 14, 20, 16});
        hide({16});
    }
}

// ---------------------------------------------------------------------------
// Panels.

int Panel_Target(QWidget* panel) {
    const double gap = (Twips_Width(frmMeasureResult.form) - Twips_Width(panel)) / 2.0;
    return static_cast<int>(std::nearbyint(gap));
}

// Lets the form repaint between two steps of a slide. Other handlers can run here too, so callers
// must not assume that the form is unchanged after a slide.
void Let_Events_Run() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Moves a parked panel left in steps of 500 until it is at or past the centre. From 25500 to a
// target of 2900 it passes 3000 and stops at 2500, so it can end up to one step left of the exact
// centre.
void Slide_In(QWidget* panel) {
    const int target = Panel_Target(panel);
    // A panel left of the parking place is already in view or on its way, so a second click starts
    // no second slide.
    if (Twips_Left(panel) < kParkedLeft) return;
    while (panel && Twips_Left(panel) > target) {
        Let_Events_Run();
        if (!panel) return;
        Set_Twips_Left(panel, Twips_Left(panel) - kSlideStep);
    }
}

// The reverse of Slide_In. It starts only from a panel that has reached its centre place, and does
// nothing for one that is further right, such as a parked one.
void Slide_Out(QWidget* panel) {
    if (Twips_Left(panel) > Panel_Target(panel)) return;
    while (panel && Twips_Left(panel) < kParkedLeft) {
        Let_Events_Run();
        if (!panel) return;
        Set_Twips_Left(panel, Twips_Left(panel) + kSlideStep);
    }
}

void Enable_Member_Frame_And_Grid(bool on) {
    FrmMeasureResult_Controls& w = frmMeasureResult;
    w.fraMemebrInfo->setEnabled(on);
    w.GridNormalMeasure->setEnabled(on);
}

bool Member_Listed() { return !frmMeasureResult.lblDisplayMemberID->text().trimmed().isEmpty(); }

void Hide_Member_Lists() {
    frmMeasureResult.lstMemberIDNumber->hide();
    frmMeasureResult.lstMemberName->hide();
}

// ---------------------------------------------------------------------------
// Messages.

QString Message_Of(const char* english_, const char* german, const char* korean, const char* japanese,
                   const char* chinese) {
    return Text_For_Country({english_, QString::fromUtf8(german), QString::fromUtf8(korean), QString::fromUtf8(chinese),
                             QString::fromUtf8(japanese)});
}

QString Out_Of_Range_Message(const QString& caption) {
    const QString two = "\r\n\r\n";
    return Message_Of("In case item is added, printable range is deviated.",
                      "Im Fall das ein Element ergänz wird, kann der Druckbereich abweichen.",
                      "항목을 추가할 경우 인쇄 범위를 벗어납니다.", "項目を追加する場合印刷範囲を超えます。",
                      "追加的项目超过打印范围，") +
           two + caption +
           Message_Of("Item cannot be selected additionally.", "Das Element kann nicht zusätzlich ausgewählt werden.",
                      " 항목은 추가로 선택하실 수 없습니다.", " 項目の追加選択はできません。", " 项目不能再追加。") +
           two +
           Message_Of("Add it after deleting another item.", "Fügen Sie nach dem Löschen ein anderes Element ein.",
                      "다른 항목을 제거한 후 추가하시기 바랍니다.", "他の項目を削除した後追加してください。",
                      "删除其他项目后再追加");
}

QString Minimum_Message(const QString& caption) {
    return Message_Of("You should print result items minimum 3 and above.",
                      "Sie sollten mindestens 3 Ergebnis- Elemente oder mehr durcken.",
                      "최소 3개 이상의 결과 항목을 출력하셔야 합니다.",
                      "3個以上のデータ項目を出力しなければなりません。", "至少要打印3个检测结果项目，") +
           "\r\n\r\n" + caption +
           Message_Of("Item cannot be deleted.", "Element kann nicht gelöscht werden.", " 항목은 제거 하실수 없습니다.",
                      " 項目を削除することができません。", "项是必选项。");
}

// Holds pointers to string literals, which live as long as the program, so the struct can be
// returned and copied freely.
struct Header_Texts {
    const char* title;
    const char* id;
    const char* name;
    const char* date;
};

// The country picks the row, and anything unknown gets English. The #PRINT DATETIME# mark stays in
// the text as it is; Print_Measure_List hands it on together with the date format.
Header_Texts Print_Header_Texts() {
    const QString c = strMultiCountry;
    if (c == "KOREA") return {"[측정결과 리스트]", "[ID 번호]  : ", "[회원이름]  : ", "[날짜/시간]    : #PRINT DATETIME#"};
    if (c == "JAPAN")
        return {"[会員 測定結果リスト]", "[ID 番号]  : ", "[お名前]  : ", "[日付/時間]    : #PRINT DATETIME#"};
    if (c == "CHINA") return {"[测量结果明细]", "[编号]  : ", "[姓名]  : ", "[日期/时间]    : #PRINT DATETIME#"};
    if (c == "GERMAN")
        return {"[Datenliste der Körperanalyse-Messung]", "[ID Nummer]  : ", "[Kunden Name]  : ",
                "[Datum / Zeit]    : #PRINT DATETIME#"};
    return {"[BCA Measure Data List]", "[ID Number]  : ", "[Member Name]  : ", "[Date / Time]    : #PRINT DATETIME#"};
}

// The title line of a saved file: heading, member ID and name.
QString Save_Title_Line() {
    const QString c = strMultiCountry;
    const char* heading = "Measured Data";
    const char* id = "Member ID : ";
    const char* name = "Member Name : ";
    // The commas keep all three assignments under the one if. With semicolons the last two would
    // run for every country.
    if (c == "GERMAN") heading = "Messwert", id = "Kunden ID : ", name = "Kundenname : ";
    if (c == "KOREA") heading = "측정 데이터", id = "ID번호 : ", name = "회원 이름 : ";
    if (c == "JAPAN") heading = "会員測定情報", id = "ID 番号 : ", name = "お名前 : ";
    if (c == "CHINA") heading = "测量数据", id = "编号 : ", name = "姓名 : ";
    const FrmMeasureResult_Controls& w = frmMeasureResult;
    // For member 17 in English the line begins "Measured Data     Member ID : 17     Member Name :
    // ", followed by the name from the label.
    return QString::fromUtf8(heading) + "     " + QString::fromUtf8(id) + w.lblDisplayMemberID->text().trimmed() +
           "     " + QString::fromUtf8(name) + w.lblDisplayMemberName->text().trimmed();
}

QString Save_Question(const QString& kind, const QString& path) {
    const QString c = strMultiCountry;
    const QString two = "\r\n\r\n";
    if (c == "GERMAN")
        return QString::fromUtf8("Möchten Sie das gesuchte Ergebnis ") + two + " im " + kind + " format speichern? ";
    if (c == "KOREA")
        return kind + "   " + QString::fromUtf8("파일 형태로") + two + QString::fromUtf8("검색된 결과를 ") + path + two +
               QString::fromUtf8("파일로 저장 하시겠습니까?");
    if (c == "JAPAN")
        return kind + QString::fromUtf8("ファイル形態に") + two + QString::fromUtf8("検索された結果を ") + path + two +
               QString::fromUtf8("ファイルで保存しますか？");
    if (c == "CHINA") return QString::fromUtf8("是否将搜索到的结果以") + kind + QString::fromUtf8("文件格式保存到") + path;
    return "Do you want to save searched result" + two + "in " + kind + " file type " + "as " + path + " file?";
}

void Text_Created_Message(const QString& path) {
    const QString c = strMultiCountry;
    if (c == "GERMAN") {
        platform::MsgBox(path + " Datei ist erstellt.", platform::vbInformation, "Erstellen Sie eine Text-Datei.");
    } else if (c == "KOREA") {
        platform::MsgBox(path + QString::fromUtf8(" 파일이 생성되었습니다."), platform::vbInformation,
                         QString::fromUtf8("TEXT파일 생성"));
    } else if (c == "JAPAN") {
        platform::MsgBox(path + QString::fromUtf8(" TEXTファイルが生成されました。"), platform::vbInformation,
                         QString::fromUtf8("TEXTファイル生成"));
    } else if (c == "CHINA") {
        platform::MsgBox(path + QString::fromUtf8(" text文件已生成."), platform::vbInformation, "Creating file");
    } else {
        platform::MsgBox(path + " File is created.", platform::vbInformation, "Creating text file");
    }
}

// The text report could not be written: no success is claimed.
void Text_Not_Created_Message(const QString& path) {
    platform::MsgBox(path + Message_Of(" File could not be created.", " Datei konnte nicht erstellt werden.",
                                       " 파일을 생성하지 못했습니다.", " ファイルを生成できませんでした。",
                                       " 文件无法生成."),
                     platform::vbCritical);
}

}  // namespace

// ---------------------------------------------------------------------------

void Build_Print_Panel(QWidget* form) {
    FrmMeasureResult_Controls& w = frmMeasureResult;
    w.picPrintPanel = new QFrame(form);
    w.picPrintPanel->setObjectName("picPrintPanel");
    w.picPrintPanel->setStyleSheet("QFrame#picPrintPanel { background-color: #7C94C8; }");
    Set_Twips_Geometry(w.picPrintPanel, kParkedLeft, 1020, 9315, 5880);
    w.fraPrintOption = new QGroupBox("Select Print Option", w.picPrintPanel);
    w.fraPrintOption->setObjectName("fraPrintOption");
    w.fraPrintOption->setStyleSheet("QGroupBox { background-color: #8199C4; color: yellow; }");
    Set_Twips_Geometry(w.fraPrintOption, 120, 75, 9075, 5730);
    for (int i = 0; i < kItems; ++i) {
        auto* box = new QCheckBox(kDesignCaptions[i], w.fraPrintOption);
        box->setObjectName("chkPrintItem");
        box->setProperty("index", i);
        QFont f("Times New Roman", i >= 47 ? 9 : 11);
        // The constructor takes a whole point size, so 11.25 has to be set separately. Items from
        // 47 on get smaller type for their longer captions.
        f.setPointSizeF(i >= 47 ? 9 : 11.25);
        f.setBold(true);
        box->setFont(f);
        // A starting place left of the frame's edge; the placing loop below moves the items that
        // have an entry in kItemRows.
        Set_Twips_Geometry(box, -2000, 0, 2150, 375);
        w.chkPrintItem[static_cast<size_t>(i)] = box;
    }
    // item() can be used from here on, because the loop above has filled the array.
    for (const auto& row : kItemRows)
        for (int k = 0; k < 4; ++k)
            if (row[k + 1] >= 0) Set_Twips_Geometry(item(row[k + 1]), kColumnsLeft[k], row[0], 2150, 375);
    for (const int i : kDesignChecked) item(i)->setChecked(true);
    // These items are hidden and disabled, so a model that uses them must do both, as TRELLIMAR
    // 520 does for items 47 to 50. Items 30 and 31 are only hidden and need no enabling.
    for (int i = 29; i < kItems; ++i)
        if (i == 29 || i >= 32) {
            item(i)->hide();
            item(i)->setEnabled(false);
        }
    hide({30, 31});
    w.cmdPrint = new QPushButton("PRINT(&P)", w.fraPrintOption);
    w.cmdPrint->setObjectName("cmdPrint");
    Set_Twips_Geometry(w.cmdPrint, 4815, 4920, 1995, 465);
    w.cmdHidden = new QPushButton("HIDE(&H)", w.fraPrintOption);
    w.cmdHidden->setObjectName("cmdHidden");
    Set_Twips_Geometry(w.cmdHidden, 6870, 4920, 1995, 465);
    w.picPrintPanel->hide();
}

// Creates the save panel in the same way: parked, hidden and owned by the form. No file type is
// ticked here; the save itself goes by tfSaveTextFile.
void Build_File_Panel(QWidget* form) {
    FrmMeasureResult_Controls& w = frmMeasureResult;
    w.picFileSave = new QFrame(form);
    w.picFileSave->setObjectName("picFileSave");
    w.picFileSave->setStyleSheet("QFrame#picFileSave { background-color: #7C94C8; }");
    Set_Twips_Geometry(w.picFileSave, kParkedLeft, 2020, 6105, 3795);
    // A doubled ampersand shows as one; a single one would mark a shortcut key, as in the button
    // captions.
    w.fraFileSave = new QGroupBox("EXCEL && TEXT FILE SAVE", w.picFileSave);
    w.fraFileSave->setObjectName("fraFileSave");
    w.fraFileSave->setStyleSheet("QGroupBox { background-color: #8199C4; color: yellow; }");
    Set_Twips_Geometry(w.fraFileSave, 90, 90, 5955, 3615);
    QWidget* f = w.fraFileSave;
    const auto place = [](QWidget* c, const char* name, int left, int top, int width, int height) {
        c->setObjectName(name);
        Set_Twips_Geometry(c, left, top, width, height);
    };
    // Both buttons have the same parent, so Qt lets only one be ticked at a time. Index 0 is the
    // spreadsheet and 1 the text file, as optSaveFile_Click expects.
    for (int k = 0; k < 2; ++k) {
        auto* option = new QRadioButton(k == 0 ? "EXCEL FILE " : "TEXT FILE ", f);
        place(option, "optSaveFile", k == 0 ? 420 : 3300, 570, 2505, 465);
        option->setProperty("index", k);
        w.optSaveFile[static_cast<size_t>(k)] = option;
    }
    w.lblSaveFileName = new QLabel("SAVE FILE NAME     :", f);
    place(w.lblSaveFileName, "lblSaveFileName", 120, 1500, 2350, 315);
    w.txtFileName = new QLineEdit(f);
    place(w.txtFileName, "txtFileName", 2490, 1470, 3345, 375);
    w.lblSelectFilePath = new QLabel("SELECT FILE PATH  :", f);
    place(w.lblSelectFilePath, "lblSelectFilePath", 120, 2190, 3000, 315);
    w.lblSaveFilePath = new QLabel(f);
    place(w.lblSaveFilePath, "lblSaveFilePath", 120, 2550, 5385, 315);
    w.lblSaveFilePath->setStyleSheet("background-color: white;");
    w.cmdSaveFilePath = new QPushButton("...", f);
    place(w.cmdSaveFilePath, "cmdSaveFilePath", 5520, 2550, 315, 315);
    w.cmdFileSave = new QPushButton("SAVE(F)", f);
    place(w.cmdFileSave, "cmdFileSave", 1890, 3090, 1995, 555);
    w.cmdFileHidden = new QPushButton("HIDE(&I)", f);
    place(w.cmdFileHidden, "cmdFileHidden", 3990, 3090, 1995, 555);
    for (QWidget* small : {static_cast<QWidget*>(w.txtFileName), static_cast<QWidget*>(w.lblSaveFilePath)}) {
        QFont font = small->font();
        font.setPointSizeF(9.75);
        small->setFont(font);
    }
    w.picFileSave->hide();
}

// Puts both panels back to the parked place with the same geometry the Build functions use.
// Without it, a panel left at the centre would not slide in again, because Slide_In starts only
// from there.
void Park_Print_And_File_Panels() {
    FrmMeasureResult_Controls& w = frmMeasureResult;
    Set_Twips_Geometry(w.picPrintPanel, kParkedLeft, 1020, 9315, 5880);
    Set_Twips_Geometry(w.picFileSave, kParkedLeft, 2020, 6105, 3795);
}

// Needs the widgets of both panels and the form's own print and save buttons to exist. The form is
// the context object of the connections made with connect, so those end when it is destroyed.
// Calling this twice would run the handlers twice per click.
void Connect_Print_And_File_Events() {
    FrmMeasureResult_Controls& w = frmMeasureResult;
    for (int i = 0; i < kItems; ++i)
        QObject::connect(item(i), &QCheckBox::toggled, w.form, [i] { chkPrintItem_Click(i); });
    QObject::connect(w.cmdPrintMeasureData, &QPushButton::clicked, w.form, cmdPrintMeasureData_Click);
    QObject::connect(w.cmdHidden, &QPushButton::clicked, w.form, cmdHidden_Click);
    QObject::connect(w.cmdPrint, &QPushButton::clicked, w.form, cmdPrint_Click);
    QObject::connect(w.cmdSaveFile, &QPushButton::clicked, w.form, cmdSaveFile_Click);
    QObject::connect(w.cmdFileHidden, &QPushButton::clicked, w.form, cmdFileHidden_Click);
    QObject::connect(w.cmdSaveFilePath, &QPushButton::clicked, w.form, cmdSaveFilePath_Click);
    QObject::connect(w.cmdFileSave, &QPushButton::clicked, w.form, cmdFileSave_Click);
    for (int k = 0; k < 2; ++k)
        QObject::connect(w.optSaveFile[static_cast<size_t>(k)], &QRadioButton::toggled, w.form, [k](bool on) {
            // Choosing one button also toggles the other off, so only the one switched on is
            // passed on.
            if (on) optSaveFile_Click(k);
        });
    QObject::connect(w.txtFileName, &QLineEdit::textChanged, w.form, [] {
        QLineEdit* box = frmMeasureResult.txtFileName;
        Searching_Not_Permission_Character_In_TextBox(box->text().trimmed(), *box);
    });
    platform::On_Key_Press(w.txtFileName, [](QKeyEvent& key) {
        // Return and Enter move the focus to the save button but do not save yet; other keys are
        // declined with false.
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
        frmMeasureResult.cmdFileSave->setFocus();
        return true;
    });
}

// Gives the boxes the grid's own column headings and stores their print widths. Until this has
// run, the boxes have no tag and chkPrintItem_Click counts their widths as 0. A null grid or a
// format string with fewer than two parts changes nothing.
void Grid_Format_String_To_Print_Check_Name(FlexGrid* grid) {
    const QString name = "Grid_Format_String_To_Print_Check_Name";
    Fill_LogSave("FUNCTIOM", name, 4);
    if (!grid) return;
    const QStringList names = grid->FormatString().split('|');
    if (names.size() < 2) return;
    // The smaller limit wins: 20 headings give a last index of 19, while 40 headings stop at 31,
    // except on TRELLIMAR 520, which goes on up to 53.
    const int last = std::min<int>(static_cast<int>(names.size()) - 1, model() == "TRELLIMAR 520" ? 53 : 31);
    for (int i = 0; i <= last; ++i) {
        QCheckBox* box = item(i);
        box->setText(names[i].trimmed());
        // German captions get smaller type and a taller box, 435 instead of 375 twips.
        if (strMultiCountry == "GERMAN") {
            QFont f = box->font();
            f.setPointSizeF(9);
            box->setFont(f);
            Set_Twips_Height(box, 435);
        }
        box->setProperty("tag", Print_Width(i));
    }
}

void Print_Item_State_Setting() {
    Fill_LogSave("FUNCTIOM", "Print_Item_State_Setting", 4);
    const QString m = model();
    if (strMultiCountry == "JAPAN")
        Japan_Item_State(m);
    else
        Outside_Japan_Item_State(m);
    // Must come after the model settings, because it overrides them: items 21 to 23 become
    // available even where the model had disabled them.
    if (tfCurrentIsKgLb) {
        disable({5, 12, 14, 19, 25, 28});
        uncheck({14, 19});
        enable({21, 22, 23});
    }
}

// Lists the ticked items as grid columns in ascending order, such as "0|7|13".
// Select_Print_Item_List_Width walks the boxes in the same order, so entry n of one list belongs
// to entry n of the other; change both together.
QString Select_Grid_Col_For_Print() {
    Fill_LogSave("FUNCTIOM", "Select_Grid_Col_For_Print", 4);
    QStringList out;
    for (int i = 0; i < kItems; ++i)
        if (item(i)->isChecked()) out << QString::number(i);
    return out.join('|');
}

QString Select_Print_Item_List_Width() {
    Fill_LogSave("FUNCTIOM", "Select_Print_Item_List_Width", 4);
    QStringList out;
    for (int i = 0; i < kItems; ++i)
        if (item(i)->isChecked()) out << item(i)->property("tag").toString();
    return out.join('|');
}

// The text file takes every grid column, whatever is ticked for printing: four columns give
// "0|1|2|3", and a grid without columns gives an empty string.
QString Select_Grid_Col_For_Write_File() {
    Fill_LogSave("FUNCTIOM", "Select_Grid_Col_For_Write_File", 4);
    QStringList out;
    const int cols = frmMeasureResult.GridNormalMeasure->Cols();
    for (int c = 0; c < cols; ++c) out << QString::number(c);
    return out.join('|');
}

// Keeps the selection at three items or more with a total width under 103. The box has already
// changed when this runs, so a click that breaks a limit is reported and then taken back.
void chkPrintItem_Click(int index) {
    if (!tfMeasureResultActive) return;
    if (revertFlag) {
        revertFlag = false;
        return;
    }
    int n = 0, sum = 0;
    for (int i = 0; i < kItems; ++i)
        if (item(i)->isChecked()) {
            ++n;
            sum += Item_Width(i);
        }
    QCheckBox* box = item(index);
    if (n >= 3 && sum < 103) return;
    // Enough items but too wide. Only a box that was just ticked is taken back, since unticking
    // one cannot have caused the excess.
    if (n >= 3) {
        platform::MsgBox(Out_Of_Range_Message(box->text().trimmed()), platform::vbCritical);
        // setChecked emits toggled at once and re-enters this handler, so the flag must be set
        // first. It may be set only when the state really changes; otherwise no signal comes and
        // the flag would swallow the user's next click.
        if (box->isChecked()) {
            revertFlag = true;
            box->setChecked(false);
        }
        return;
    }
    platform::MsgBox(Minimum_Message(box->text().trimmed()), platform::vbCritical);
    // Unticking one of three items leaves two, so the box is ticked again.
    if (!box->isChecked()) {
        revertFlag = true;
        box->setChecked(true);
    }
}

// Opens the print panel for the member on display and does nothing when no member ID is shown. The
// member frame and the grid then stay disabled until cmdHidden_Click turns them on again.
void cmdPrintMeasureData_Click() {
    Fill_LogSave("FUNCTIOM", "cmdPrintMeasureData_Click", 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    if (!Member_Listed()) return;
    Hide_Member_Lists();
    w.picPrintPanel->show();
    w.picPrintPanel->raise();
    Slide_In(w.picPrintPanel);
    // The slide ran events, so the form may have closed in the meantime.
    if (frmMeasureResult.form) Enable_Member_Frame_And_Grid(false);
}

void cmdHidden_Click() {
    Fill_LogSave("FUNCTIOM", "cmdHidden_Click", 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    Slide_Out(w.picPrintPanel);
    // The panel belongs to the form, so it may be used after the slide only if the form is still
    // there.
    if (!frmMeasureResult.form) return;
    w.picPrintPanel->hide();
    Enable_Member_Frame_And_Grid(true);
}

void Printer_Setting_For_List(history::Print_Surface& printer) {
    Fill_LogSave("FUNCTIOM", "Printer_Setting_For_List", 4);
    printer.setFontName(QString::fromUtf8("ＭＳ ゴシック"));
    printer.setLandscape(true);
}

// Prints to any surface, so it needs no dialog or real printer. It reads the ticked boxes, the
// member labels and the grid as they are now, and prints nothing when no item is ticked.
void Print_Measure_List(history::Print_Surface& printer) {
    Printer_Setting_For_List(printer);
    const QString columns = Select_Grid_Col_For_Print();
    const QString widths = Select_Print_Item_List_Width();
    if (columns.isEmpty() || widths.isEmpty()) return;
    const FrmMeasureResult_Controls& w = frmMeasureResult;
    const Header_Texts t = Print_Header_Texts();
    const QString dateFormat = strDateFormat + " " + strTimeFormat;
    // The braces clear all entries, so the ones not filled below stay empty instead of holding
    // random values.
    Print_Page_Texts header{};
    header[0] = {1, 35, QString::fromUtf8(t.title), QString()};
    header[1] = {2, 5, QString::fromUtf8(t.id) + w.lblDisplayMemberID->text(), QString()};
    header[2] = {2, 30, QString::fromUtf8(t.name) + w.lblDisplayMemberName->text(), QString()};
    // Only this entry carries a format, because its text has the date and time mark.
    header[3] = {2, 60, QString::fromUtf8(t.date), dateFormat};
    Add_Print_Page_Header(header);
    Print_Page_Texts footer{};
    footer[0] = {1, 40, "PAGE - #PRINT PAGE# / #TOTAL PRINT PAGE# -", QString()};
    Add_Print_Page_Footer(footer);
    Print_From_MSFlexGrid_To_Printer(w.GridNormalMeasure, printer, std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt, true, false, true, false, -1, -1, 100, 3, columns, widths, "0");
}

void cmdPrint_Click() {
    Fill_LogSave("FUNCTIOM", "cmdPrint_Click", 4);
    const QString question = Message_Of("Do you want to print currently selected item?",
                                        "Möchten Sie das aktuelle Dokument drucken?",
                                        "현재 선택된 항목을 인쇄 하시겠습니까?", "現在選択された項目を印刷しますか？",
                                        "是否要打印已选定的项目");
    if (platform::MsgBox(question, platform::vbOKCancel | platform::vbExclamation) != platform::vbOK) return;
    // The chosen printer serves this job only; the system's default stays.
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts from A4 landscape.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    platform::proposePrintFile(printer, "Measurements " + frmMeasureResult.lblDisplayMemberID->text().trimmed() + " " +
                                            QDate::currentDate().toString(Qt::ISODate));
    if (!Choose_List_Printer(printer, frmMeasureResult.form)) return;
    // The dialog ran its own event loop; without a form there are no boxes or grid left to read.
    if (!frmMeasureResult.form) return;
    history::Printer_Print_Surface surface(printer);
    Print_Measure_List(surface);
}

// Opens the save panel with a fresh file name and the default folder, so a folder chosen earlier
// is not kept.
void cmdSaveFile_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSaveFile_Click", 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    if (!Member_Listed()) return;
    Hide_Member_Lists();
    // Read once, so the date and time in the name belong to the same moment. For member 17 the
    // name has the form yyyyMMdd_HHmmss_17.
    const QDateTime now = QDateTime::currentDateTime();
    w.txtFileName->setText(now.toString("yyyyMMdd") + "_" + now.toString("HHmmss") + "_" +
                           w.lblDisplayMemberID->text().trimmed());
    w.lblSaveFilePath->setText(INSTALL_ROOT);
    w.picFileSave->show();
    w.picFileSave->raise();
    Slide_In(w.picFileSave);
    if (frmMeasureResult.form) Enable_Member_Frame_And_Grid(false);
}

void cmdFileHidden_Click() {
    Fill_LogSave("FUNCTIOM", "cmdFileHidden_Click", 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    Slide_Out(w.picFileSave);
    if (!frmMeasureResult.form) return;
    w.picFileSave->hide();
    Enable_Member_Frame_And_Grid(true);
    w.txtFileName->clear();
    w.lblSaveFilePath->clear();
}

// Stores the file type for cmdFileSave_Click. While the form is not active, toggles neither change
// the type nor move the focus.
void optSaveFile_Click(int index) {
    if (!tfMeasureResultActive) return;
    Fill_LogSave("FUNCTIOM", "optSaveFile_Click", 4);
    tfSaveTextFile = index == 1;
    frmMeasureResult.txtFileName->setFocus();
}

void cmdSaveFilePath_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSaveFilePath_Click", 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    const QString start = w.lblSaveFilePath->text().trimmed().isEmpty() ? INSTALL_ROOT : w.lblSaveFilePath->text();
    QString folder = Choose_Save_Folder(start, w.form);
    if (folder.isEmpty() || !frmMeasureResult.form) return;
    if (!folder.endsWith('/')) folder += '/';
    // The slash is added before this test, so choosing the same folder again leaves the label
    // alone.
    if (folder != w.lblSaveFilePath->text().trimmed()) w.lblSaveFilePath->setText(folder);
}

// Checks the name and folder, asks the user, then writes by one of three routes: text file, Excel
// object or ADO. Each failed check shows a message and returns with nothing written.
void cmdFileSave_Click() {
    const QString procedure = "cmdFileSave_Click";
    Fill_LogSave("FUNCTIOM", procedure, 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    // A typed name stays a name inside the chosen folder: anything before a separator goes.
    const QString fileName = QFileInfo(w.txtFileName->text().trimmed().replace('\\', '/')).fileName().trimmed();
    // A name that ends in a separator comes out empty here, and the two dot names stand for
    // folders, not files.
    if (fileName.isEmpty() || fileName == "." || fileName == "..") {
        platform::MsgBox(Message_Of("Input file name.", "Eingabe des Dateinamens.", "파일명을 입력해 주시기 바랍니다.",
                                    "ファイル名を入力してください。", "请输入文件名"),
                         platform::vbExclamation);
        SetFocus_TextBox(frmMeasureResult.txtFileName);
        return;
    }
    const QString folder = w.lblSaveFilePath->text().trimmed();
    if (folder.isEmpty()) {
        platform::MsgBox(Message_Of("Specify the path in order to save file.",
                                    "Geben Sie den Pfad ein, um die Datei zu speichern.",
                                    "파일을 저장하기 위해 경로를 설정하여 주십시오.",
                                    "ファイルを保存する経路を設定してください。", "请选择保存文件的路径"),
                         platform::vbExclamation);
        if (frmMeasureResult.cmdSaveFilePath) frmMeasureResult.cmdSaveFilePath->setFocus();
        return;
    }
    // Copied before the question is shown, so the question, the extension and the writing all
    // follow the same choice.
    const bool text = tfSaveTextFile;
    const QString kind = text ? "TEXT" : "EXCEL";
    const QString extension = text ? ".txt" : ".xls";
    const QString title = Save_Title_Line();
    QString path = folder + (folder.endsWith('/') ? "" : "/") + fileName;
    // Only the wanted extension counts: "list" becomes "list.xls", and "list.txt" saved as a
    // spreadsheet becomes "list.txt.xls".
    if (path.right(4) != extension) path += extension;
    // The question names the file as it will be written: the spreadsheet program's route writes a workbook.
    const QString asked = !text && tfUseMsExcel ? Excel_Workbook_Path(path) : path;
    if (platform::MsgBox(Save_Question(kind, asked), platform::vbOKCancel | platform::vbExclamation) != platform::vbOK)
        return;
    if (!frmMeasureResult.form) return;
    FlexGrid* grid = w.GridNormalMeasure;
    if (text) {
        const QString columns = Select_Grid_Col_For_Write_File();
        bool written = false;
        // Without columns nothing is written, and the failure message below is shown.
        if (!columns.isEmpty()) written = Write_From_MSFlexGrid_To_File(grid, path, columns, columns, title);
        Fill_LogSave("SAVE_FILE", path, 1);
        if (written)
            Text_Created_Message(path);
        else
            Text_Not_Created_Message(path);
        return;
    }
    // The searched period goes to the spreadsheet routes only, as "start ~ end" in the short date
    // format.
    const QString period = platform::vbFormatDate(w.dtpSearchStartDate->date(), strShortDateFormat) + " ~ " +
                           platform::vbFormatDate(w.dtpSearchEndDate->date(), strShortDateFormat);
    clsExcelFileSave writer;
    if (tfUseMsExcel) {
        // Only the object route needs Excel itself, so the ADO route skips this test.
        if (!tfExcelAvailable) {
            platform::MsgBox("Excel is not installed in your computer!");
            return;
        }
        writer.Save_File_Excel_Object(grid, path, period, title);
    } else {
        writer.Save_File_Excel_ADO(grid, path, period);
    }
    Fill_LogSave("SAVE_FILE", path, 1);
}

}  // namespace measure_result
