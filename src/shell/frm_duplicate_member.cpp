/*
 * Runs a modal dialog that lists the members matching the current search text and hands the chosen
 * one back to the window that needs it. Building the window reads the search text, queries
 * member_info and fills the grid; moving through the grid copies the row's ID and name into two
 * labels, and applying reads the ID from its label, not from the grid. The window and the free
 * handler functions share one global set of control pointers, filled during loading and reset on
 * destruction. The choice goes to the measurement list window when that is open, otherwise to the
 * main window's member list of the current view.
 */
#include "shell/frm_duplicate_member.h"

#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "history/frm_measure_result.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/window_captions.h"
#include "platform/captions.h"
#include "platform/flexgrid.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "shell/member_search.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include <vector>

using platform::FlexGrid;

// Valid while the dialog exists; a null form pointer means that no dialog is open, and the
// functions below test for that.
FrmDuplicateMember_Controls frmDuplicateMember;

namespace {

// Header text handed to the INI lookup along with its key. The order of the 20 names matters: the
// code below addresses columns by number, with ID_NUM at 1 and NAME at 3, counting from 0.
constexpr const char* kMemberHeader =
    "INDEX|ID_NUM|MEMBER_NO|NAME|SEX|AGE|CITIZEN_NO|ADDRESS|E-MAIL ADD|BIRTH|TELEPHONE|CALORY COMMENT|HEIGHT|"
    "HIRAGANA|JAPEN DATE|REGISTRATION DATE|REGISTRATION TIME|MEMO|Y/N|LIFE CORDER CPU No.";

const Country_Texts kNoSelectedMember = {
    "There is no selected member.\r\n\r\nSelect a member.",
    QString::fromUtf8("Es gibt keinen ausgewählten Kunden.\r\n\r\nWählen Sie bitte einen Kunden."),
    QString::fromUtf8("선택된 회원이 없습니다.\r\n\r\n회원을 선택하십시오."),
    QString::fromUtf8("没有选择的会员。\r\n\r\n请选择会员。"),
    QString::fromUtf8("選択された会員がありません。\r\n\r\n会員を選択してください。"),
};
const Country_Texts kNoSelectedMemberTitle = {
    "Member Select", "Member Select", QString::fromUtf8("회원 선택"), QString::fromUtf8("会员选择"),
    QString::fromUtf8("会員選択"),
};

// Visible widths of the dialog grid's columns; every other column is hidden.
constexpr std::pair<int, int> kColumnWidths[] = {{1, 3225}, {3, 3225}, {4, 1275}, {5, 1275}, {15, 2250}};

// Positions and sizes are in twips, and the parent owns the new control. A null caption skips the
// caption step, as for the grid, while an empty one ("") is still set.
template <class T>
T* make(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height) {
    auto* control = new T(parent);
    control->setObjectName(name);
    if (!caption.isNull()) platform::SetCaption(control, caption);
    Set_Twips_Geometry(control, left, top, width, height);
    return control;
}

// Hides every column first and then widens the listed ones, so a column missing from kColumnWidths
// stays at width 0.
void Duplicate_MemberInfo_Simple_ColWidth_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "Duplicate_MemberInfo_Simple_ColWidth_Setting", 4);
    for (int c = 0; c < grid->Cols(); ++c) grid->setColWidth(c, 0);
    for (const auto& [col, width] : kColumnWidths) grid->setColWidth(col, width);
}

void Duplicate_Grid_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "Duplicate_Grid_Setting", 4);
    grid->setFormatString(GetString_ofINI("INI_GRID_TORVANELFRM", "strGridMemberInfo", kMemberHeader));
    grid->setRows(6);
    // Set after the header text, so the grid has 20 columns however many names that text holds.
    grid->setCols(20);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Setting(grid);
    for (int r = 0; r < grid->Rows(); ++r) grid->setRowHeight(r, 383);
    Duplicate_MemberInfo_Simple_ColWidth_Setting(grid);
    grid->setCol(0);
    grid->setScrollBars(2);
    grid->setHeight(2020);
    // The widths must be set before this sum. Hidden columns add 0, so the visible ones give 3225
    // + 3225 + 1275 + 1275 + 2250 = 11250, and 345 more makes 11595, the width the grid is created
    // with.
    int sum = 0;
    for (int c = 0; c < grid->Cols(); ++c) sum += grid->ColWidth(c);
    grid->setWidth(sum + 345);
    grid->setBackColorSel(QColor(22, 141, 250));
}

// "%", "_" and the escape character itself stand for themselves in the LIKE value.
QString Like_Literal(const QString& text) {
    // Puts a backslash before each special character: 5%_a becomes 5\%\_a. The query using the
    // result must name the backslash in its ESCAPE clause.
    QString out;
    for (const QChar c : text) {
        if (c == '\\' || c == '%' || c == '_') out += '\\';
        out += c;
    }
    return out;
}

// Telephone search: members whose telephone contains the text; otherwise
// members whose name equals it.
Sql_Query Get_MemberSearch(const QString& strSearchText) {
    // The surrounding % signs are added after escaping, so they alone act as wildcards: 12_4 is
    // sent as %12\_4% and matches a real underscore, not any character.
    if (tfTelSearchMode)
        return {"SELECT * FROM member_info", "tel_num LIKE ? ESCAPE '\\'", {}, {"%" + Like_Literal(strSearchText) + "%"}};
    return {"SELECT * FROM member_info", "pname = ?", {}, {strSearchText}};
}

// Telephone mode is tested first and wins even while the measurement list window is open.
// Get_MemberSearch tests the same flag, so the text and the column it is compared with belong
// together. A missing text box gives an empty string.
QString Duplicate_Search_Text() {
    const FrmTorvanel_Controls& f = frmTorvanel;
    if (tfTelSearchMode) return f.txtMemberInfo[2] ? f.txtMemberInfo[2]->text().trimmed() : QString();
    if (tfMeasureResultWindowOpen) return frmMeasureResult_Search_Text().trimmed();
    return f.txtSearchContent ? f.txtSearchContent->text().trimmed() : QString();
}

void Display_Duplicate_Grid_Member_Info(const QString& strSearchText) {
    const char* const name = "Display_Duplicate_Grid_Member_Info";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmDuplicateMember_Controls& d = frmDuplicateMember;
    int count = 0;
    Recorded_Step(name, [&] {
        Sql_Query q = Get_MemberSearch(strSearchText);
        platform::Recordset rs = Open_Filtered_Recordset(q);
        // With no match the grid keeps its blank rows and the count stays 0, which is still
        // written to the label below.
        if (rs.IsEOF()) return;
        MemberInfo_Record_Display_To_Grid_SQL(rs, d.GridMemberInfo);
        count = rs.RecordCount();
    });
    d.lblSearchMemberCount->setText(QString::number(count));
}

void Connect_Dialog_Events() {
    FrmDuplicateMember_Controls& d = frmDuplicateMember;
    FlexGrid* grid = d.GridMemberInfo;
    QObject::connect(grid, &FlexGrid::RowColChange, grid, frmDuplicateMember_GridMemberInfo_RowColChange);
    // Clicking the cell that is already current changes neither row nor column, so the labels are
    // filled here too.
    QObject::connect(grid, &FlexGrid::Click, grid, [grid] {
        frmDuplicateMember_GridMemberInfo_RowColChange();
        Selected_Grid_Color_Setup(grid);
    });
    QObject::connect(grid, &FlexGrid::EnterCell, grid, [grid] { Selected_Grid_Color_Setup(grid); });
    // The labels are refreshed first because applying takes the ID from them.
    QObject::connect(grid, &FlexGrid::DblClick, grid, [] {
        frmDuplicateMember_GridMemberInfo_RowColChange();
        frmDuplicateMember_cmdSelectApply_Click();
    });
    QObject::connect(d.cmdSelectApply, &QPushButton::clicked, d.cmdSelectApply, frmDuplicateMember_cmdSelectApply_Click);
    QObject::connect(d.cmdClose, &QPushButton::clicked, d.cmdClose, frmDuplicateMember_cmdClose_Click);
}

class FrmDuplicateMemberWindow : public platform::Form_Dialog {
public:
    explicit FrmDuplicateMemberWindow(QWidget* owner) : platform::Form_Dialog(owner) {
        form.show = [] { tfDuplicateMemberWindowOpen = true; };
        setObjectName("frmDuplicateMember");
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        Form_Load();
    }
    // The child controls are deleted by the base class after this body, so the shared pointers are
    // cleared here before they can dangle.
    ~FrmDuplicateMemberWindow() override {
        Trace_Window_Unload("DuplicateMember");
        tfDuplicateMemberWindowOpen = false;
        frmDuplicateMember = FrmDuplicateMember_Controls{};
    }

private:
    void Form_Load() {
        Trace_Window_Load("DuplicateMember");
        FrmDuplicateMember_Controls& d = frmDuplicateMember;
        d = FrmDuplicateMember_Controls{};
        d.form = this;
        platform::SetCaption(this, "Duplicate Member Info");
        setFixedSize(platform::twipsToPixels(12030), platform::twipsToPixels(3750));
        d.lblSearchMemberDisplay = make<QLabel>(this, "lblSearchMemberDisplay", "Search Member Total : ", 240, 120, 2400, 300);
        d.lblSearchMemberCount = make<QLabel>(this, "lblSearchMemberCount", "0", 2640, 120, 1000, 300);
        d.lblID = make<QLabel>(this, "lblID", "ID :", 4560, 120, 600, 300);
        d.lblDisplayMemberID = make<QLabel>(this, "lblDisplayMemberID", "", 5160, 120, 2280, 300);
        d.lblAGE = make<QLabel>(this, "lblAGE", "NAME :", 7560, 120, 1000, 300);
        d.lblDisplayMemberAge = make<QLabel>(this, "lblDisplayMemberAge", "", 8560, 120, 3300, 300);
        d.fraDuplicateMember =
            make<QGroupBox>(this, "fraDuplicateMember", "Duplicate Member Info Display", 120, 480, 11790, 2430);
        d.GridMemberInfo = make<FlexGrid>(d.fraDuplicateMember, "GridMemberInfo", QString(), 90, 300, 11595, 2020);
        d.cmdSelectApply = make<QPushButton>(this, "cmdSelectApply", "SELECT APPLY(&S)", 7560, 3030, 2100, 450);
        d.cmdClose = make<QPushButton>(this, "cmdClose", "CLOSE(&X)", 9810, 3030, 2100, 450);

        Change_Font_Name_Each_Country(this);
        SetLanguage_DuplicateMember_Form(this);
        Duplicate_Grid_Setting(d.GridMemberInfo);
        // Done after the captions are set; the count label moves from 2640 to about 3340 twips,
        // away from the caption on its left.
        if (strMultiCountry == "GERMAN") Set_Twips_Left(d.lblSearchMemberCount, Twips_Left(d.lblSearchMemberCount) + 700);
        Display_Duplicate_Grid_Member_Info(Duplicate_Search_Text());
        // Connected last, so filling the grid does not trigger the handlers and the ID label stays
        // empty until a row is picked.
        Connect_Dialog_Events();
    }
};

}  // namespace

// Returns once the dialog is closed; a second call while it is open does nothing. The QPointer
// becomes null if the owner destroys the dialog during exec, and deleting null is harmless.
void Show_frmDuplicateMember() {
    if (frmDuplicateMember.form) return;
    QWidget* owner = frmTorvanel.form;
    const QPointer<QDialog> dialog = new FrmDuplicateMemberWindow(owner);
    if (owner) dialog->move(owner->frameGeometry().center() - dialog->rect().center());
    dialog->exec();
    delete dialog.data();
}

void frmDuplicateMember_GridMemberInfo_RowColChange() {
    const FrmDuplicateMember_Controls& d = frmDuplicateMember;
    if (!d.GridMemberInfo) return;
    const int row = d.GridMemberInfo->Row();
    d.lblDisplayMemberID->setText(d.GridMemberInfo->TextMatrix(row, 1).trimmed());
    // Column 3 is the name, so this label shows the name, matching the "NAME :" caption beside it.
    d.lblDisplayMemberAge->setText(d.GridMemberInfo->TextMatrix(row, 3).trimmed());
}

// An empty ID shows a message and leaves the dialog open. Otherwise the member is selected in the
// main window's grid if already listed there, and read from the database if not; the dialog then
// closes even when no record was found.
void frmDuplicateMember_cmdSelectApply_Click() {
    const char* const name = "cmdSelectApply_Click";
    Fill_LogSave("FUNCTIOM", name, 4);
    const QPointer<QDialog> form = frmDuplicateMember.form;
    if (!form) return;
    const QString id = frmDuplicateMember.lblDisplayMemberID->text().trimmed();
    if (id.isEmpty()) {
        platform::MsgBox(Text_For_Country(kNoSelectedMember), platform::vbCritical,
                         Text_For_Country(kNoSelectedMemberTitle));
        return;
    }
    // The measurement list window, while open, takes the member instead of the main window's lists.
    const bool forMeasureList = tfMeasureResultWindowOpen;
    const bool viewII = byteMemberListSource == 2;
    // Guarded pointer, tested again after the search because the grid could be gone by then.
    const QPointer<FlexGrid> grid = viewII ? frmTorvanel.GridVerifyMemberInfo : frmTorvanel.GridMemberInfo;
    bool found = false;
    if (!forMeasureList && grid) {
        const int row = Search_Grid_Row_By_ID(grid, id);
        if (row >= 0 && grid) {
            Select_Grid_Row_By_ID(grid, row);
            found = true;
        }
    }
    // Also the path for the measurement list window, since found stays false whenever that window
    // is open.
    if (!found && Search_Member_Data_IDNumber_Name(id, 0)) {
        Recorded_Step(name, [&] {
            Sql_Query q{"SELECT * FROM member_info", "id_num = ?", {}, {id}};
            const platform::Recordset rs = Open_Filtered_Recordset(q);
            if (rs.IsEOF()) return;
            if (forMeasureList) {
                frmMeasureResult_Show_Member_Measures(id);
                return;
            }
            Add_Member_To_Grid(grid, rs);
            if (!viewII && frmTorvanel.cmdInsertMember) frmTorvanel.cmdInsertMember->setEnabled(false);
        });
    }
    if (form) form->accept();
}

void frmDuplicateMember_cmdClose_Click() {
    Fill_LogSave("FUNCTIOM", "cmdClose_Click", 4);
    if (frmDuplicateMember.form) frmDuplicateMember.form->reject();
}
