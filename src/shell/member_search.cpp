#include "shell/member_search.h"

#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/fonts.h"
#include "foundation/logs.h"
#include "foundation/member_id.h"
#include "foundation/window_helpers.h"
#include "platform/control_events.h"
#include "platform/flexgrid.h"
#include "shell/frm_duplicate_member.h"
#include "shell/frm_torvanel.h"
#include "shell/member_entry.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

using platform::FlexGrid;

std::array<int16_t, 2> intSearchOptionChecked{};
bool tfTelSearchMode = false;

namespace {

constexpr const char* kProcedure = "txtSearchContent_Search";

bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

bool listShown(const QListWidget* list) { return list && !list->isHidden(); }

QListWidgetItem* chosenEntry(const QListWidget* list) {
    QListWidgetItem* entry = list ? list->currentItem() : nullptr;
    return entry && entry->isSelected() ? entry : nullptr;
}

// Writes `text` into the box with the list tagged "S", so that the box's change
// does not move (or show) the list.
void Write_Box_Quietly(QListWidget* list, QLineEdit* box, const QString& text) {
    if (!list || !box) return;
    list->setProperty("tag", "S");
    if (box->text() != text) box->setText(text);
    list->setProperty("tag", "NS");
}

// The list's chosen entry into the box; nothing when none is chosen.
void Write_List_Entry_To_Box(QListWidget* list, QLineEdit* box) {
    if (QListWidgetItem* entry = chosenEntry(list)) Write_Box_Quietly(list, box, entry->text());
}

QString ID_Format_Text(const QString& text) {
    return Get_ID_Format(text.trimmed(), QString(std::max(intUsedIDNumberLength, 0), '0'));
}

// Brings the row into view and makes it current with `col` as first shown and current column.
void Select_Found_Row(FlexGrid* grid, int row, int col, bool focus) {
    GridAssignRowTop_Setup(grid, row);
    grid->setLeftCol(col);
    grid->setRow(row);
    grid->setCol(col);
    if (focus) grid->setFocus();
}

void Enable_Insert(bool enabled) {
    if (frmTorvanel.cmdInsertMember) frmTorvanel.cmdInsertMember->setEnabled(enabled);
}

// View I: the member is fetched from the database into the next free row of the
// member list; without such a member the panel is cleared for a new entry.
void Search_Member_In_Database(FlexGrid* grid, const QString& text) {
    if (!Search_Member_Data_IDNumber_Name(text, byteSearchMemberOption)) {
        Initial_Member_Info_Data();
        Enable_Insert(true);
        return;
    }
    Recorded_Step(kProcedure, [&] {
        const QString id = frmTorvanel.txtMemberInfo[0] ? frmTorvanel.txtMemberInfo[0]->text().trimmed() : QString();
        Sql_Query q{"SELECT * FROM member_info", "id_num = ?", {}, {id}};
        platform::Recordset rs = Open_Filtered_Recordset(q);
        if (rs.IsEOF()) return;
        Add_Member_To_Grid(grid, rs);
    });
    Enable_Insert(false);
}

// The type-ahead of the search box on the suggestion list read around the text.
void Search_Type_Ahead(const QString& text) {
    QListWidget* list = frmTorvanel.lstSearchContent;
    if (byteSearchMemberOption <= 1) Member_Suggestions_Type_Ahead(list, byteSearchMemberOption == 0 ? "id_num" : "pname", text);
    else Compare_TextBox_And_ListBox_Text(text, list);
}

void txtSearchContent_Change() {
    QLineEdit* box = frmTorvanel.txtSearchContent;
    if (!box) return;
    Search_Type_Ahead(byteSearchMemberOption == 0 ? ID_Format_Text(box->text()) : box->text().trimmed());
}

bool txtSearchContent_KeyDown(QKeyEvent& key) {
    FrmTorvanel_Controls& f = frmTorvanel;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!listShown(f.lstSearchContent)) return false;
        When_Press_Up_Down_Key_ListBox_SetFocus(f.lstSearchContent);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: txtSearchContent_Search(); return true;
    case Qt::Key_Escape:
        if (listShown(f.lstSearchContent)) f.lstSearchContent->hide();
        txtSearchContent_SetFocus();
        return true;
    default: return false;
    }
}

// Esc in a drop-down list: the list hidden, its box focused with the text selected.
void List_Escape(QListWidget* list, QLineEdit* box) {
    list->hide();
    SetFocus_TextBox(box);
}

// The entry panel's ID (0) and name (1) lists: Enter or a double click puts the
// chosen entry into the box and runs the box's Enter handling.
void Member_List_Choose(int index) {
    QListWidget* list = index == 0 ? frmTorvanel.lstMemberIDNumber : frmTorvanel.lstMemberName;
    Write_List_Entry_To_Box(list, frmTorvanel.txtMemberInfo[static_cast<size_t>(index)]);
    txtMemberInfo_Enter(index);
}

void Connect_Member_List(int index) {
    QListWidget* list = index == 0 ? frmTorvanel.lstMemberIDNumber : frmTorvanel.lstMemberName;
    QLineEdit* box = frmTorvanel.txtMemberInfo[static_cast<size_t>(index)];
    if (!list || !box) return;
    platform::On_Key_Press(list, [index, list, box](QKeyEvent& key) {
        if (isEnter(key)) Member_List_Choose(index);
        else if (key.key() == Qt::Key_Escape) List_Escape(list, box);
        else return false;
        return true;
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [index] { Member_List_Choose(index); });
}

}  // namespace

void Add_Member_To_Grid(FlexGrid* grid, const platform::Recordset& rsMember) {
    if (!grid) return;
    const int row = Grid_Last_Row_Number(grid);
    Grid_Make_Row_Room(grid, row, 375);
    Display_Grid_Member_Info(grid, row, rsMember);
    GridSearchRow_Focus(grid, row, 1);
    if (row > 1) grid->setTopRow(row - 1);
}

void Connect_Member_Search_Events() {
    FrmTorvanel_Controls& f = frmTorvanel;
    // A new window has no checked pop-up item, so its first choice is applied.
    intSearchOptionChecked = {0, 0};
    QLineEdit* box = f.txtSearchContent;
    QListWidget* list = f.lstSearchContent;
    if (!box || !list) return;
    // Every change of the text, typed or written, runs the type-ahead; writes of
    // the search itself tag the list "S" so that it stays as it is.
    QObject::connect(box, &QLineEdit::textChanged, box, [] { txtSearchContent_Change(); });
    platform::On_Left_Click(box, [] {
        if (!frmTorvanel.txtSearchContent) return;
        Search_Type_Ahead(frmTorvanel.txtSearchContent->text());
        txtSearchContent_SetFocus();
    });
    platform::On_Got_Focus(box, List_Box_Hidden);
    platform::On_Key_Press(box, txtSearchContent_KeyDown);

    platform::On_Key_Press(list, [list, box](QKeyEvent& key) {
        if (isEnter(key)) txtSearchContent_Search();
        else if (key.key() == Qt::Key_Escape) List_Escape(list, box);
        else return false;
        return true;
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [] { txtSearchContent_Search(); });
    Member_Suggestions_Read_On_Scroll(list);

    Connect_Member_List(0);
    Connect_Member_List(1);
}

void mnuPopupSearchOption_Click(int16_t index) {
    Fill_LogSave("FUNCTIOM", "mnuPopupSearchOption_Click", 4);
    if (index < 0 || index > 1) return;
    FrmTorvanel_Controls& f = frmTorvanel;
    const auto mark = [&](int16_t i, bool on) {
        if (QAction* item = f.mnuPopupSearchOption[static_cast<size_t>(i)]) item->setChecked(on);
    };
    if (intSearchOptionChecked[static_cast<size_t>(index)] == -1) {
        // Choosing the checked item again: the item keeps its mark (the menu toggled it).
        mark(index, true);
        txtSearchContent_SetFocus();
        return;
    }
    for (int16_t i = 0; i <= 1; ++i) {
        const bool chosen = i == index;
        intSearchOptionChecked[static_cast<size_t>(i)] = chosen ? -1 : 0;
        mark(i, chosen);
        if (chosen) Search_Option_State_lstSearchContent_Setting(i);
    }
    if (f.txtSearchContent) f.txtSearchContent->clear();
    txtSearchContent_SetFocus();
}

void Search_Option_State_lstSearchContent_Setting(int16_t intOption) {
    Fill_LogSave("FUNCTIOM", "Search_Option_State_lstSearchContent_Setting", 4);
    byteSearchMemberOption = static_cast<uint8_t>(intOption);
    // Names are typed in hiragana; IDs without input-mode control.
    if (strMultiCountry == "JAPAN") Change_IMEMODE_Each_Text_State(frmTorvanel.txtSearchContent, intOption == 1 ? 0 : 2);
    Search_Option_Data_AddItem_To_ListBox_for_Member(byteSearchMemberOption, frmTorvanel.lstSearchContent);
}

void txtSearchContent_SetFocus() {
    if (!tfMainWindowReady) return;
    SetFocus_TextBox(frmTorvanel.txtSearchContent);
}

void txtSearchContent_Search() {
    Fill_LogSave("FUNCTIOM", kProcedure, 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    QLineEdit* box = f.txtSearchContent;
    QListWidget* list = f.lstSearchContent;
    if (!box || !list) return;
    if (listShown(list)) {
        Write_List_Entry_To_Box(list, box);
        list->hide();
    }
    int col = 3;
    if (byteSearchMemberOption == 0) {
        Write_Box_Quietly(list, box, ID_Format_Text(box->text()));
        col = 1;
    }
    const QString text = box->text().trimmed();
    if (Duplicate_Search_Member_Data_IDNumber_Name(text, byteSearchMemberOption)) {
        Show_frmDuplicateMember();
        return;
    }
    const bool viewII = byteMemberListSource == 2;
    const QPointer<FlexGrid> grid = viewII ? f.GridVerifyMemberInfo : f.GridMemberInfo;
    if (!grid) return;
    // View II compares exactly; view I ignores case as the database does.
    const int row = Grid_Find_Row(grid, col, text, viewII ? Qt::CaseSensitive : Qt::CaseInsensitive);
    Hide_Scan_Progress();
    if (row >= 0) {
        Select_Found_Row(grid, row, col, true);
        if (!viewII) Enable_Insert(false);
    } else if (!viewII) {
        Search_Member_In_Database(grid, text);
    }
}

void Hide_Scan_Progress() {
    if (frmTorvanel.ProgressBar) frmTorvanel.ProgressBar->hide();
}

int Search_Grid_Row_By_ID(FlexGrid* grid, const QString& strID) {
    const int row = Grid_Find_Row(grid, 1, strID.trimmed(), Qt::CaseInsensitive, 0);
    Hide_Scan_Progress();
    return row;
}

void Select_Grid_Row_By_ID(FlexGrid* grid, int row) {
    if (grid) Select_Found_Row(grid, row, 1, false);
}

void List_Box_Hidden() {
    for (QListWidget* list : {frmTorvanel.lstMemberIDNumber, frmTorvanel.lstMemberName, frmTorvanel.lstSearchContent})
        if (listShown(list)) list->hide();
}
