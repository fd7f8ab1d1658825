/*
 * Runs the verify view: a panel slides in, takes a search by ID range, measurement period or all
 * members, and the result fills a member list whose current row decides which measurements are
 * shown. The handlers are plain functions that share the controls and flags of the global
 * frmTorvanel, chiefly intVerifySearchOption and tfVerifySearchBusy. Sliding and filling both
 * process events in between, so other handlers can run, or the window can close, in the middle of
 * a function; that is why pointers are tested again afterwards. Connect_Verify_View_Events has to
 * run once, after the controls are created.
 */
#include "shell/verify_view.h"

#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "database/verify_queries.h"
#include "devicelink/link_state.h"
#include "foundation/entry_filters.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "foundation/window_helpers.h"
#include "platform/captions.h"
#include "platform/control_events.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "shell/member_search.h"
#include "sheets/engine/frm_member_result_page.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>

using platform::FlexGrid;
using platform::Recordset;

namespace {

constexpr int kPanelStep = 500;      // twips a step of the slide
constexpr int kPanelParked = 15500;  // left edge of the hidden panel
constexpr int kFirstPage = 64;       // members of the first part of a search: a screen and more
constexpr int kPage = 4096;          // members of every further part

FrmTorvanel_Controls& form() { return frmTorvanel; }

// Blanks around the model name and its case do not matter here. The result decides whether the row
// change handler compares units.
bool isTL520() { return strSelectMachine.trimmed().toUpper() == QLatin1String("TRELLIMAR 520"); }

QString twoLines(const Country_Texts& first, const Country_Texts& second) {
    return Text_For_Country(first) + "\r\n\r\n" + Text_For_Country(second);
}

// The five texts stand in the field order of Country_Texts: English, German, Korean, Chinese,
// Japanese. The messages come in pairs, first what is wrong and then what to enter; twoLines joins
// a pair with an empty line between.
const Country_Texts kPeriod = {"Starting date of search period should be ahead of the last date. ",
                               QString::fromUtf8("Startdatum des Suchzeitraums sollte vor dem."),
                               QString::fromUtf8("검색 기간의 시작 날짜는 마지막 날짜보다 앞서야 합니다."),
                               QString::fromUtf8("检索期间的开始日期应早于结束日期。"),
                               QString::fromUtf8("検索期間の開始日は終了日より前の日付にしてください。")};
const Country_Texts kPeriodAgain = {"Input search period again.",
                                    QString::fromUtf8("Erneute Eingabe des Suchzeitraums."),
                                    QString::fromUtf8("검색 기간을 다시 입력하십시오."),
                                    QString::fromUtf8("请重新输入检索期间。"),
                                    QString::fromUtf8("検索期間を再度入力してください。")};
const Country_Texts kStartBlank = {"Starting ID number is not inputted.",
                                   QString::fromUtf8("Start-ID Nummer ist nicht eingegeben."),
                                   QString::fromUtf8("시작 ID 번호가 입력되지 않았습니다."),
                                   QString::fromUtf8("未输入开始ID号码。"),
                                   QString::fromUtf8("開始ID番号が入力されていません。")};
const Country_Texts kStartAgain = {"Input starting ID number again.",
                                   QString::fromUtf8("Erneute Anfangs-ID-Nummer eingeben."),
                                   QString::fromUtf8("시작 ID 번호를 다시 입력하십시오."),
                                   QString::fromUtf8("请重新输入开始ID号码。"),
                                   QString::fromUtf8("開始ID番号を再度入力してください。")};
const Country_Texts kEndBlank = {"The last ID number is not inputted.",
                                 QString::fromUtf8("Die letzte ID-Nummer wurde nicht eingegeben."),
                                 QString::fromUtf8("마지막 ID 번호가 입력되지 않았습니다."),
                                 QString::fromUtf8("未输入最后ID号码。"),
                                 QString::fromUtf8("最後のID番号が入力されていません。")};
const Country_Texts kEndAgain = {"Input the last ID number again.",
                                 QString::fromUtf8("Geben Sie die letzte ID-Nummer erneut ein."),
                                 QString::fromUtf8("마지막 ID 번호를 다시 입력하십시오."),
                                 QString::fromUtf8("请重新输入最后ID号码。"),
                                 QString::fromUtf8("最後のID番号を再度入力してください。")};
const Country_Texts kRange = {"Starting ID number of search range should be smaller than the last ID number.",
                              QString::fromUtf8("Die Start ID-Nummer des Suchbereichs sollte kleiner sein, als die "
                                                "letzte ID-Nummer."),
                              QString::fromUtf8("검색 범위의 시작 ID 번호는 마지막 ID 번호보다 작아야 합니다."),
                              QString::fromUtf8("检索范围的开始ID号码应小于最后ID号码。"),
                              QString::fromUtf8("検索範囲の開始ID番号は最後のID番号より小さくしてください。")};
const Country_Texts kRangeAgain = {"Input the ID number again.",
                                   QString::fromUtf8("Geben Sie die ID-Nummer erneut ein."),
                                   QString::fromUtf8("ID 번호를 다시 입력하십시오."),
                                   QString::fromUtf8("请重新输入ID号码。"),
                                   QString::fromUtf8("ID番号を再度入力してください。")};

// The message of a refused search, then the field focused.
void refuse(const Country_Texts& first, const Country_Texts& second, QWidget* field) {
    // The focus is set after the message box has closed. Line edits go through SetFocus_TextBox,
    // other fields such as the date boxes get the plain focus, and a null field just shows the
    // message.
    platform::MsgBox(twoLines(first, second));
    if (auto* box = qobject_cast<QLineEdit*>(field)) SetFocus_TextBox(box);
    else if (field) field->setFocus();
}

// The controls a shown panel disables.
void enableView(bool enabled) {
    // The list holds the controls as they are at the time of the call, and null ones are skipped.
    FrmTorvanel_Controls& f = form();
    for (QWidget* control : std::initializer_list<QWidget*>{f.GridVerifyMemberInfo, f.GridVerifyMeasureInfo,
                                                           f.tabMemberData, f.fraPanel, f.lblSearchVerify,
                                                           f.imgSearchVerify})
        if (control) control->setEnabled(enabled);
    // This works one way only: enabling the view leaves cmdVerifyDisplay as it is.
    if (!enabled && f.cmdVerifyDisplay) f.cmdVerifyDisplay->setEnabled(false);
}

// The panel moves by steps to the left until it is at `target` or beyond, or
// to the right until it reaches `target`; the window repaints between steps.
void slidePanel(int target, bool toLeft) {
    QFrame* panel = form().picVerifyPanel;
    // The guard ends the loop after 200 steps, or 100000 twips, in case the position never passes
    // the target, for instance when the panel cannot be moved.
    for (int guard = 0; panel && guard < 200; ++guard) {
        const int left = Twips_Left(panel);
        // Moving left can overshoot by less than one step: from 15500 towards 4680 the panel stops
        // at 4500, as 5000 is still to the right of the target. Moving right ends in the same way
        // at or just beyond the target.
        if (toLeft ? target >= left : left >= target) break;
        // This lets the window repaint, but it also delivers clicks and close requests. Callers
        // must therefore not assume that the state from before the slide still holds.
        QCoreApplication::processEvents();
        if (!panel) return;
        Set_Twips_Left(panel, toLeft ? left - kPanelStep : left + kPanelStep);
    }
}

// ---- the searches --------------------------------------------------------------

// The members of the all-members search: every ID other than an empty one and
// a number equal to 0 (an ID with letters is a member's ID as well).
const char* const kAllMembers = "id_num <> '' AND (id_num GLOB '*[^0-9]*' OR CAST(id_num AS INTEGER) <> 0)";
// BETWEEN includes both ends. The bounds are bound as the strings from the ID boxes; in a text
// comparison '9' comes after '10', so it matters that the lost-focus handler formats IDs with a
// mask of the used length.
const char* const kIDRange = "id_num BETWEEN ? AND ?";

// Options 0 and 2: the members in ID order, handed to the writer in parts. The
// first part is a screen of rows, shown before the next is read; a part starts
// after the last member of the one before (ID, then index).
int32_t fillMembersByID(FlexGrid* grid, const QString& condition, const platform::DbParams& params) {
    const char* const name = "Display_Verify_Search_Data";
    int32_t total = 0;
    // The count comes first because it sets the length of the progress bar and is also the result.
    // It is not corrected later, so it can exceed the rows shown if a later part cannot be read.
    if (!Recorded_Step(name, [&] {
            Sql_Query count{"SELECT COUNT(*) FROM member_info", condition, {}, params};
            total = Open_Filtered_Recordset(count).Fields(0).toInt();
        }))
        return 0;
    if (total == 0) return 0;
    // Events are processed while the list fills, and closing the window then may destroy the grid.
    // The QPointer turns null in that case and ends the loop.
    const QPointer<FlexGrid> alive = grid;
    Global_ProgressBar_Appear(total);
    Verify_Fill_Progress progress;
    int32_t row = 1;
    QString lastID;
    qint64 lastIndex = 0;
    for (int size = kFirstPage; alive;) {
        Recordset rs;
        const bool read = Recorded_Step(name, [&] {
            Sql_Query q{"SELECT * FROM member_info", condition, "ORDER BY id_num, pindex LIMIT " + QString::number(size),
                        params};
            // Rows are filled from 1, so a row above 1 means that a part has been read and lastID
            // and lastIndex hold its last member.
            if (row > 1) {
                // Continues strictly after the last member in the sort order. After ID 0042 with
                // index 7 come index 8 and up of 0042, then higher IDs, so members sharing an ID
                // are neither skipped nor repeated at a border. The OR pair needs its brackets to
                // stay within the search condition.
                q.where = "(" + condition + ") AND (id_num > ? OR (id_num = ? AND pindex > ?))";
                // The placeholders are filled by position, so these three values must follow the
                // parameters of the condition itself.
                q.params.insert(q.params.end(), {lastID, lastID, lastIndex});
            }
            rs = Open_Filtered_Recordset(q);
            // A part can be empty when the one before was exactly full, as with 64 members in all.
            // The step then still succeeds, and the test below ends the loop.
            if (rs.IsEOF()) return;
            // The last record supplies the starting point for the next part, so this has to happen
            // before the recordset is handed to the grid writer.
            rs.MoveLast();
            lastID = rs.Fields("id_num").toText();
            lastIndex = rs.Fields("pindex").toLong();
        });
        if (!read || rs.IsEOF()) break;
        const int count = rs.RecordCount();
        Verify_Display_Grid_Member_Info(grid, row, rs, &progress);
        row += count;
        // The first screen shows before the rest is read.
        if (size == kFirstPage) QCoreApplication::processEvents();
        // A part shorter than requested is the last one. With 5000 members the parts are 64, 4096
        // and 840.
        if (count < size) break;
        size = kPage;
    }
    // Each way out of the loop passes here, so the progress bar opened above is closed also after
    // a failed read.
    Global_Progressbar_Disappear();
    return total;
}

// Option 1: every member measured in the period, once.
int32_t fillMembersByPeriod(FlexGrid* grid, const QString& start, const QString& end) {
    int32_t found = 0;
    Recordset indexes;
    if (!Recorded_Step("Display_Verify_Search_Data", [&] {
            // The dates arrive as yyyy-MM-dd, where text order equals date order. DISTINCT keeps a
            // member with several measurements in the period from being listed more than once.
            // Only the member indexes are read here; the grid writer gets them to build the rows.
            Sql_Query q{"SELECT DISTINCT pinfo_index FROM member_data", "received_date BETWEEN ? AND ?",
                        "ORDER BY pinfo_index", {start, end}};
            indexes = Open_Filtered_Recordset(q);
            found = indexes.RecordCount();
        }))
        return 0;
    if (found == 0) return 0;
    Global_ProgressBar_Appear(found);
    Verify_Fill_Progress progress;
    int32_t row = 1;
    Verify_Display_Grid_Member_Info_Search_Date(grid, row, indexes, &progress);
    Global_Progressbar_Disappear();
    return found;
}

// ---- events ------------------------------------------------------------------------

bool isEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

void connectIDBox(QLineEdit* box, bool endBox) {
    if (!box) return;
    // textEdited fires for typing only, not for setText, so clearing or reformatting the box from
    // code does not run the character filter.
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [box](const QString& text) { Searching_Not_Permission_Character_In_TextBox(text, *box); });
    platform::On_Left_Click(box, [box] { SetFocus_TextBox(box); });
    platform::On_Got_Focus(box, List_Box_Hidden);
    // Enter leads from the start box to the end box and from there to the search button. True is
    // returned only for Enter; other keys give false.
    platform::On_Key_Press(box, [endBox](QKeyEvent& key) {
        if (!isEnterKey(key)) return false;
        if (endBox) form().cmdVerifyData->setFocus();
        else SetFocus_TextBox(form().txtVerifyEndIDNumber);
        return true;
    });
    platform::On_Lost_Focus(box, [endBox] { txtVerifyIDNumber_LostFocus(endBox); });
}

// A missing action is skipped. The handler is a plain function pointer, so a lambda passed here
// must not capture anything.
void connectAction(QAction* action, void (*handler)()) {
    if (action) QObject::connect(action, &QAction::triggered, action, [handler] { handler(); });
}

}  // namespace

void Connect_Verify_View_Events() {
    FrmTorvanel_Controls& f = form();
    // The menu entry, the label, the picture and the button all open the same panel through one
    // handler.
    connectAction(f.mnuPopUpVerify, mnuPopUpVerify_Click);
    Set_Control_Click(f.lblSearchVerify, mnuPopUpVerify_Click);
    Set_Control_Click(f.imgSearchVerify, mnuPopUpVerify_Click);
    QObject::connect(f.cmdVerifyDisplay, &QPushButton::clicked, f.cmdVerifyDisplay, mnuPopUpVerify_Click);
    // clicked reports the user's choice but not setChecked, which is why mnuPopUpVerify_Click
    // calls optSearchOption_Click itself after checking a button.
    for (int i = 0; i < 3; ++i)
        QObject::connect(f.optSearchOption[i], &QRadioButton::clicked, f.optSearchOption[i],
                         [i] { optSearchOption_Click(i); });
    connectIDBox(f.txtVerifyStartIDNumber, false);
    connectIDBox(f.txtVerifyEndIDNumber, true);
    QObject::connect(f.cmdVerifyData, &QPushButton::clicked, f.cmdVerifyData, cmdVerifyData_Click);
    QObject::connect(f.cmdVerifyHide, &QPushButton::clicked, f.cmdVerifyHide, cmdVerifyHide_Click);
    QObject::connect(f.GridVerifyMemberInfo, &FlexGrid::RowColChange, f.GridVerifyMemberInfo,
                     GridVerifyMemberInfo_RowColChange);
    QObject::connect(f.GridVerifyMeasureInfo, &FlexGrid::DblClick, f.GridVerifyMeasureInfo,
                     GridVerifyMeasureInfo_DblClick);
    // The first argument separates the two commands: 2 for the selected measurements, 1 for all of
    // them.
    connectAction(f.mnuSelectedMeasureInfoDelete, [] { Measure_Info_Delete(2, form().GridVerifyMeasureInfo); });
    connectAction(f.mnuAllMeasureInfoDelete, [] { Measure_Info_Delete(1, form().GridVerifyMeasureInfo); });
}

void mnuPopUpVerify_Click() {
    Fill_LogSave("FUNCTIOM", "mnuPopUpVerify_Click", 4);
    FrmTorvanel_Controls& f = form();
    if (!f.form || !f.picVerifyPanel) return;
    f.picVerifyPanel->show();
    f.picVerifyPanel->raise();
    // With tfCharIDState set the panel opens on the period search, otherwise on the ID range. The
    // search for all members is never preselected.
    const int option = tfCharIDState ? 1 : 0;
    f.optSearchOption[option]->setChecked(true);
    optSearchOption_Click(option);
    // The target centres the panel in the window: a width of 15360 and a panel of 6000 give 4680.
    const int target = (frmTorvanel_Width() - Twips_Width(f.picVerifyPanel)) / 2;
    slidePanel(target, true);
    // The view is disabled only once the panel has arrived, so it still reacts during the slide.
    enableView(false);
    // The fields are reset again because events were handled during the slide, and because
    // optSearchOption_Click returns without a reset while the main window is not ready.
    Verify_Option_Initial();
}

void optSearchOption_Click(int index) {
    Fill_LogSave("FUNCTIOM", "optSearchOption_Click", 4);
    FrmTorvanel_Controls& f = form();
    if (!tfMainWindowReady || !f.form) return;
    const bool ids = index == 0, period = index == 1;
    if (index >= 0 && index <= 2) {
        // cmdVerifyData_Click reads the option from here, not from the radio buttons.
        f.intVerifySearchOption = static_cast<int16_t>(index);
        // The frame belongs to the input fields. Option 2 takes no input, so frame, ID boxes and
        // date boxes are all hidden.
        f.shpVerifyDisplayOption[1]->setVisible(ids || period);
        for (QWidget* c : std::initializer_list<QWidget*>{f.lblVerifyStartIDNumber, f.txtVerifyStartIDNumber,
                                                         f.lblVerifyEndIDNumber, f.txtVerifyEndIDNumber})
            c->setVisible(ids);
        for (QWidget* c : std::initializer_list<QWidget*>{f.lblVerifyStartDate, f.dtpVerifyStartDate,
                                                         f.lblVerifyEndDate, f.dtpVerifyEndDate})
            c->setVisible(period);
    }
    // Every change of option discards what was typed; an index outside 0 to 2 does nothing but
    // this.
    Verify_Option_Initial();
}

void Verify_Option_Initial() {
    Fill_LogSave("FUNCTIOM", "Verify_Option_Initial", 4);
    FrmTorvanel_Controls& f = form();
    if (!f.form) return;
    for (QLineEdit* box : {f.txtVerifyStartIDNumber, f.txtVerifyEndIDNumber}) {
        box->clear();
        // 32767 is the default limit of a QLineEdit, so without a used ID length the box is in
        // effect unlimited.
        box->setMaxLength(intUsedIDNumberLength > 0 ? intUsedIDNumberLength : 32767);
    }
    const QDate today = QDate::currentDate();
    // The period starts 30 days back and runs to today, which makes 31 days with both ends
    // counted.
    f.dtpVerifyStartDate->setDate(today.addDays(-30));
    f.dtpVerifyEndDate->setDate(today);
}

void txtVerifyIDNumber_LostFocus(bool endBox) {
    FrmTorvanel_Controls& f = form();
    if (!f.form) return;
    QLineEdit* box = endBox ? f.txtVerifyEndIDNumber : f.txtVerifyStartIDNumber;
    const QString id = box->text().trimmed();
    // The mask is a row of zeros as long as the used ID length, and max keeps a negative length
    // from reaching QString. A blank box stays untouched, so the search can still refuse it as not
    // filled in.
    if (!id.isEmpty()) box->setText(Get_ID_Format(id, QString(std::max(intUsedIDNumberLength, 0), QLatin1Char('0'))));
    // Only when the focus went elsewhere in the window, not when the window lost it.
    if (endBox && QApplication::activeWindow() == f.form && !f.cmdVerifyData->isHidden()) f.cmdVerifyData->setFocus();
}

void cmdVerifyData_Click() {
    const char* const name = "cmdVerifyData_Click";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmTorvanel_Controls& f = form();
    // The panel slide and the filling process events, so a second click can arrive while a search
    // runs; it is dropped here.
    if (!f.form || f.tfVerifySearchBusy) return;
    byteMemberListSource = 2;
    const int16_t option = f.intVerifySearchOption;
    QString start, end;
    if (option == 1) {
        const QDate from = f.dtpVerifyStartDate->date(), to = f.dtpVerifyEndDate->date();
        // Equal dates are accepted and search a single day. The refusals here and below return
        // before the busy flag is set, so they have nothing to undo.
        if (from.daysTo(to) < 0) return refuse(kPeriod, kPeriodAgain, f.dtpVerifyStartDate);
        start = from.toString("yyyy-MM-dd");
        end = to.toString("yyyy-MM-dd");
    } else if (option == 0) {
        start = f.txtVerifyStartIDNumber->text().trimmed();
        end = f.txtVerifyEndIDNumber->text().trimmed();
        if (start.isEmpty()) return refuse(kStartBlank, kStartAgain, f.txtVerifyStartIDNumber);
        if (end.isEmpty()) return refuse(kEndBlank, kEndAgain, f.txtVerifyEndIDNumber);
        // The ends are compared as numbers, while the query gets them as strings. Equal IDs pass
        // and look for that one ID.
        if (platform::vbVal(end) < platform::vbVal(start)) return refuse(kRange, kRangeAgain, f.txtVerifyStartIDNumber);
    }
    const QPointer<FlexGrid> list = f.GridVerifyMemberInfo;
    // While this is set, GridVerifyMemberInfo_RowColChange does not load measurements, so the row
    // changes caused by filling and placing the cursor stay cheap.
    f.tfVerifySearchBusy = true;
    // Options 0 and 1 have both ends filled by now. An option outside 0 to 2 skips the search and
    // leaves the lists as they are.
    if (option == 2 || (!start.isEmpty() && !end.isEmpty())) {
        // Puts the panel away and enables the view before the list fills, so that the first screen
        // of members can be seen while the rest is read.
        cmdVerifyHide_Click();
        Clear_Measure_Info_Grid(f.GridVerifyMemberInfo, 5);
        Clear_Measure_Info_Grid(f.GridVerifyMeasureInfo, 6);
        Display_Verify_Search_Data(option, start, end);
        if (!list) return;  // the window closed meanwhile
        const int row = Grid_Last_Row_Number(list);
        Grid_Make_Row_Room(list, row, 375);
        GridSearchRow_Focus(list, row, 1);
    }
    if (!list) return;
    // The cursor returns to the first row with the busy flag still set, so this move alone loads
    // no measurements.
    list->setTopRow(1);
    list->setLeftCol(1);
    list->setRow(1);
    list->setCol(1);
    frmTorvanel.tfVerifySearchBusy = false;
}

int32_t Display_Verify_Search_Data(int16_t intSearchOption, const QString& strStart, const QString& strEnd) {
    Fill_LogSave("FUNCTIOM", "Display_Verify_Search_Data", 4);
    FlexGrid* grid = form().GridVerifyMemberInfo;
    if (!grid) return 0;
    // Options 0 and 2 share one filler and differ only in condition and parameters. The result is
    // the number of members found, 0 also for a failed search or an unknown option.
    switch (intSearchOption) {
    case 0: return fillMembersByID(grid, kIDRange, {strStart, strEnd});
    case 1: return fillMembersByPeriod(grid, strStart, strEnd);
    case 2: return fillMembersByID(grid, kAllMembers, {});
    default: return 0;
    }
}

void cmdVerifyHide_Click() {
    Fill_LogSave("FUNCTIOM", "cmdVerifyHide_Click", 4);
    FrmTorvanel_Controls& f = form();
    if (!f.form || !f.picVerifyPanel) return;
    // Slides right until the panel is at its parking place; hiding it first would make the
    // movement invisible. The pointer is tested again afterwards because the slide processes
    // events.
    slidePanel(kPanelParked, false);
    if (!f.picVerifyPanel) return;
    f.picVerifyPanel->hide();
    // Undoes what mnuPopUpVerify_Click disabled, and comes last so the view accepts input only
    // when the panel is gone.
    enableView(true);
}

void GridVerifyMemberInfo_RowColChange() {
    Fill_LogSave("FUNCTIOM", "GridVerifyMemberInfo_RowColChange", 4);
    FrmTorvanel_Controls& f = form();
    FlexGrid* grid = f.GridVerifyMemberInfo;
    if (!grid) return;
    const int row = grid->Row();
    const QString unit = grid->TextMatrix(row, 23).trimmed();
    // Column 23 holds the unit of the row. A value of 1 has to go with tfCurrentIsKgLb set and any
    // other value with it cleared; a row of 1 with the flag cleared is refused. A blank unit is
    // not checked. This test comes before the busy test, so it also applies during a search.
    if (isTL520() && !unit.isEmpty() && (platform::vbVal(unit) == 1) != tfCurrentIsKgLb) {
        Clear_Measure_Info_Grid(f.GridVerifyMeasureInfo, 6);
        // The caption serves as the mark of the member on show. Emptying it lets the next row with
        // a matching unit load, even if it is the member shown before.
        platform::SetCaption(f.lblDisplayVerifyMemberID, QString());
        platform::MsgBox(GetString_ofINI("INI_TORVANELFRM", "strUnitsDoNotMatch", "Units do not match!!"), platform::vbCritical,
                         GetString_ofINI("INI_TORVANELFRM", "strInformationTitle", "Information"));
        return;
    }
    if (f.tfVerifySearchBusy) return;
    Current_Member_Unit_Of_Index(grid->TextMatrix(row, 0));
    byteMemberListSource = 2;
    intMemberListView = 2;
    // The event also fires when only the column changes. A row whose ID is already in the caption
    // is not loaded again, and a row without ID loads nothing while the caption is empty.
    if (platform::Caption(f.lblDisplayVerifyMemberID).trimmed() == grid->TextMatrix(row, 1).trimmed()) return;
    // The old measurements go first, so that those of two members do not mix in the list.
    Clear_Measure_Info_Grid(f.GridVerifyMeasureInfo, 6);
    RowColChange_Display_Member_Info(grid, 2);
    Current_Member_Name_Gender_Machine_Display_SQL(byteMemberListSource, grid);
}

void GridVerifyMeasureInfo_DblClick() {
    Fill_LogSave("FUNCTIOM", "GridVerifyMeasureInfo_DblClick", 4);
    FlexGrid* grid = form().GridVerifyMeasureInfo;
    if (!grid) return;
    byteResultPageCallSource = 2;
    const int row = grid->Row();
    // The first three cells must all be filled, so a double click on an empty row opens no result
    // page. byteResultPageCallSource is set even then.
    for (int col : {0, 1, 2})
        if (grid->TextMatrix(row, col).trimmed().isEmpty()) return;
    Show_frmMemberResultPage();
}

void fuLastMeasureDataVerifyView() {
    const char* const name = "fuLastMeasureDataVerifyView";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmTorvanel_Controls& f = form();
    // There is nothing to refresh unless the verify measurements are on show.
    if (!f.form || !f.picVerifyMeasureData || f.picVerifyMeasureData->isHidden()) return;
    FlexGrid* list = f.GridVerifyMeasureInfo;
    Clear_Measure_Info_Grid(list, 6);
    // The member comes from GridMemberInfo, the member list of the main view with layout 1, not
    // from the verify member list.
    RowColChange_Display_Member_Info(f.GridMemberInfo, 1);
    // Row 0 and numbers at or past the row count are left out, so the cursor is only moved to a
    // row that exists. Otherwise the list keeps its position.
    if (lngMeasureRowCount > 0 && lngMeasureRowCount < list->Rows()) {
        list->setTopRow(lngMeasureRowCount);
        list->setRow(lngMeasureRowCount);
    }
    Current_Member_Name_Gender_Machine_Display_SQL(byteMemberListSource, f.GridMemberInfo);
}
