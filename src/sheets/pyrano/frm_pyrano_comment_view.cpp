/*
 * Builds the comment window in one pass and runs it modally. The constructor creates the controls,
 * then the load step sizes the grid, opens the comment database, fills the grid and puts a title
 * in the label; the grid's signals are connected after that. From then on the grid is the data
 * source: choosing a row copies its hidden comment column to the label, and the length test reads
 * the label. The database stays open until the destructor closes it.
 */
#include "sheets/pyrano/frm_pyrano_comment_view.h"

#include "database/grid_setup.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/window_helpers.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vbformat.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

#include <cmath>

using platform::FlexGrid;

namespace {

// Layout numbers here are twips, 1440 to the inch; at 96 dpi 15 twips make a pixel, so 15045
// becomes 1003.
int px(int twips) { return platform::twipsToPixels(twips); }

constexpr int kRowHeight = 383;
constexpr int kColumnWidths[] = {0, 3000, 0};  // index and comment hidden, the level number shown

const QString kTitle = " PYRANO DORE \n\n ACCORDING TO MVF LEVEL \n\n DISPLAY COMMENT";

class FrmPyranoCommentView;
// A QPointer turns null by itself when the window is destroyed, so the destructor need not reset
// it.
QPointer<FrmPyranoCommentView> gWindow;

// Returns the control with its own type, so creating, placing and assigning fit in one expression.
// The position is relative to the control's parent.
template <class T>
T* place(T* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(name);
    control->setGeometry(px(left), px(top), px(width), px(height));
    return control;
}

void PYRANO_Comment_Data_Display_Simple_ColWidth_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "PYRANO_Comment_Data_Display_Simple_ColWidth_Setting", 4);
    grid->hide();
    for (int c = 0; c < 3; ++c) grid->setColWidth(c, kColumnWidths[c]);
    grid->setHeight(2040);
    grid->show();
}

void PYRANO_Comment_Data_Display_Grid_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "PYRANO_Comment_Data_Display_Grid_Setting", 4);
    // The headings come from the INI text, with the built-in one as default; the fixed three
    // columns set afterwards match kColumnWidths and the column numbers used below.
    grid->setFormatString(
        GetString_ofINI("INI_PYRANO_COMMENT_GRID", "strGridPyranoCommentData", "INDEX|MVF LEVEL|COMMENT"));
    grid->setRows(5);
    grid->setCols(3);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Setting(grid);
    for (int r = 0; r < grid->Rows(); ++r) grid->setRowHeight(r, kRowHeight);
    PYRANO_Comment_Data_Display_Simple_ColWidth_Setting(grid);
    // Runs after the column widths are set, since it sums them: 0 + 3000 + 0, plus 345, gives 3345
    // and replaces the width given at creation.
    int width = 0;
    for (int c = 0; c < grid->Cols(); ++c) width += grid->ColWidth(c);
    grid->setWidth(width + 345);
}

// A column's trimmed text; "" for Null.
QString cell(const platform::Recordset& rs, const char* column) { return kit::Field_Text(rs, column); }

void Display_Pyrano_Comment(FlexGrid* grid) {
    kit::SectionRun run("Display_Pyrano_Comment");
    run.step([&] {
        platform::Recordset rs = dbPyranoComment.OpenRecordset(
            "SELECT comment_index, comment_number, comment_string FROM omre414_comment ORDER BY comment_index");
        // Row 0 holds the headings, so records start at row 1. Four data rows are ready; the fifth
        // record (i = 5) finds Rows() at 5 and extends the grid to 6, and the new row needs its
        // height set too.
        for (int i = 1; !rs.IsEOF(); ++i, rs.MoveNext()) {
            if (i >= grid->Rows()) {
                grid->setRows(i + 1);
                grid->setRowHeight(i, kRowHeight);
            }
            grid->setTextMatrix(i, 0, cell(rs, "comment_index"));
            grid->setTextMatrix(i, 1, cell(rs, "comment_number"));
            grid->setTextMatrix(i, 2, cell(rs, "comment_string"));
        }
        rs.Close();
    });
}

class FrmPyranoCommentView : public platform::Form_Dialog {
public:
    explicit FrmPyranoCommentView(QWidget* owner) : platform::Form_Dialog(owner) {
        gWindow = this;
        setObjectName("frmPyranoCommentView");
        setWindowTitle("PYRANO COMMENT");
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(px(15045), px(2655));
        setStyleSheet("QDialog#frmPyranoCommentView { background: rgb(0, 128, 128); }");
        QFont font("Times New Roman", 12);
        font.setBold(true);
        setFont(font);
        fraPyranoCommentData = place(new QGroupBox("PYRANO COMMENT DISPLAY", this), "fraPyranoCommentData", 60, 30,
                                     14880, 2520);
        fraPyranoCommentData->setStyleSheet("QGroupBox { color: white; }");
        GridPyranoCommentData = place(new FlexGrid(fraPyranoCommentData), "GridPyranoCommentData", 150, 360, 3495, 1755);
        lblPyranoComment = place(new QLabel(fraPyranoCommentData), "lblPyranoComment", 3840, 510, 10950, 1575);
        lblPyranoComment->setStyleSheet("color: white;");
        lblPyranoComment->setWordWrap(true);
        lblPyranoComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cmdLengthTest = place(new QPushButton("Length Test", fraPyranoCommentData), "cmdLengthTest", 3810, 1980, 2400,
                              420);
        // In a QDialog an auto-default button is pressed by Enter, so without this Enter in the
        // count field would run the test.
        cmdLengthTest->setAutoDefault(false);
        txtLengthCount = place(new QLineEdit(fraPyranoCommentData), "txtLengthCount", 6300, 1950, 1200, 420);
        // Loading precedes the connections, so filling the grid cannot replace the title in the
        // label through RowColChange.
        PyranoCommentView_Load();
        connect(GridPyranoCommentData, &FlexGrid::RowColChange, this, [this] { GridPyranoCommentData_RowColChange(); });
        // A click on the cell that is already current changes no row or column, so the click fills
        // the label itself.
        connect(GridPyranoCommentData, &FlexGrid::Click, this, [this] {
            GridPyranoCommentData_RowColChange();
            Selected_Grid_Color_Setup(GridPyranoCommentData);
        });
        connect(GridPyranoCommentData, &FlexGrid::EnterCell, this,
                [this] { Selected_Grid_Color_Setup(GridPyranoCommentData); });
        connect(cmdLengthTest, &QPushButton::clicked, this, [this] { cmdLengthTest_Click(); });
    }
    ~FrmPyranoCommentView() override {
        Pyrano_Comment_DataBase_Close();
        Trace_Window_Unload("PyranoCommentView");
    }

private:
    void PyranoCommentView_Load() {
        Trace_Window_Load("PyranoCommentView");
        // Replaces the width set in the constructor, and comes before the centring, which uses the
        // final size.
        setFixedWidth(px(15360));
        if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
        Change_Font_Name_Each_Country(this);
        PYRANO_Comment_Data_Display_Grid_Setting(GridPyranoCommentData);
        Pyrano_Comment_DataBase_Open();
        Display_Pyrano_Comment(GridPyranoCommentData);
        lblPyranoComment->setText(kTitle);
    }
    void GridPyranoCommentData_RowColChange() {
        const FlexGrid* g = GridPyranoCommentData;
        // Column 2 has width 0 but keeps its text, which is how the label gets the comment.
        lblPyranoComment->setText(g->TextMatrix(g->Row(), 2).trimmed());
    }
    void cmdLengthTest_Click() {
        // Tests whatever the label shows, so before a row is chosen that is the title.
        const QString text = lblPyranoComment->text().trimmed();
        if (text.isEmpty()) return;
        platform::MsgBox(Pyrano_Comment_Length_Test_Text(text, txtLengthCount->text()));
    }

    // Non-owning pointers: Qt deletes the controls with their parents.
    QGroupBox* fraPyranoCommentData = nullptr;
    FlexGrid* GridPyranoCommentData = nullptr;
    QLabel* lblPyranoComment = nullptr;
    QPushButton* cmdLengthTest = nullptr;
    QLineEdit* txtLengthCount = nullptr;
};

}  // namespace

QString Pyrano_Comment_Length_Test_Text(const QString& text, const QString& countText) {
    const QString trimmed = text.trimmed();
    const double count = platform::vbVal(countText.trimmed());
    // Zero, negative or non-numeric counts become 0, because QString::left returns the whole text
    // for a negative length. For "ABCDE" and "3.9" the result shows length 5 and "ABC"; a count
    // beyond the length leaves the text whole.
    const int n = count > 0 ? static_cast<int>(std::trunc(count)) : 0;
    return "String Length :" + QString::number(trimmed.size()) + "\n\n" + "Cut String    :" + trimmed.left(n);
}

void Show_frmPyranoCommentView() {
    Fill_LogSave("FUNCTIOM", "Show_frmPyranoCommentView", 4);
    // The QPointer guards the delete: if the dialog is already gone when exec returns, for
    // instance with its owner, it deletes null, which does nothing.
    QPointer<QDialog> dialog = new FrmPyranoCommentView(frmTorvanel.form);
    dialog->exec();
    delete dialog.data();
}

QDialog* Pyrano_Comment_View_Window() { return gWindow.data(); }
