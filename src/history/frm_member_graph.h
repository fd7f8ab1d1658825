#pragma once
// The trend graph window `frmMemberGraph` ("Member Measure Graph"): the trend
// of up to eight body-composition quantities of the main window's member over a
// date range, one line graph a tab, printed three to an A4 page or saved as
// bitmap pages. Opened modally from the main window's "GRAPH".
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;
namespace platform {
class PictureBox;
}

// True from the window's activation until it unloads.
extern bool tfMemberGraphActivated;

struct FrmMemberGraph_Controls {
    QDialog* form = nullptr;
    QGroupBox* fraSearchOption = nullptr;
    QLabel* lblSearchDate = nullptr;
    QDateEdit* dtpSearchStartDate = nullptr;
    QLabel* lblDisplayMark = nullptr;
    QDateEdit* dtpSearchEndDate = nullptr;
    QLabel* lblSearchItem = nullptr;
    std::array<QCheckBox*, 8> chkGraph{};  // chkWeightGraph ... chkWHRGraph
    QFrame* picDisplayGraphMemberID = nullptr;
    QLabel* lblDisplayGraphMemberID = nullptr;
    QFrame* picDisplayGraphMemberName = nullptr;
    QLabel* lblDisplayGraphMemberName = nullptr;
    QPushButton* cmdDisplayGraph = nullptr;
    QPushButton* cmdGraphPrint = nullptr;
    QPushButton* cmdSaveImage = nullptr;
    QPushButton* cmdExit = nullptr;
    QGroupBox* fraDisplayGraph = nullptr;
    QTabWidget* sstabMeasureDataGraph = nullptr;
    std::array<platform::PictureBox*, 8> picMeasureInfoGraph{};
    std::array<QFrame*, 8> picDataMaxValue{}, picDataMinValue{};
    std::array<QLabel*, 8> lblDataMaxValue{}, lblDataMinValue{};
    QLabel* picNodataDisplay = nullptr;
    QProgressBar* ProgressBar = nullptr;
};
extern FrmMemberGraph_Controls frmMemberGraph;

// Loads the window and shows it modally over the main window; returns when it
// has unloaded. Nothing while it is already open.
void Show_frmMemberGraph();

namespace member_graph {

// Window state while it is loaded.
extern QString strGraphStartText, strGraphEndText;
extern bool tfGraphDisplayed;

void Tab_Visible_State_Check();
void chkGraph_Click(int item);
void cmdDisplayGraph_Click();
void Draw_Graph_Data();
// Draws item `item` from varGraphData into its picture and sets its plates.
void Draw_Graph_Measure_Data(const QString& id, const QString& start, const QString& end, const QString& column,
                             int item);
void cmdGraphPrint_Click();
void cmdSaveImage_Click();

// The print dialog (true when a printer was chosen, set up in `printer`) and the
// save dialog (the chosen path, "" when cancelled). Tests put their own in.
extern std::function<bool(QPrinter& printer, QWidget* owner)> Choose_Graph_Printer;
extern std::function<QString(const QString& startFolder, QWidget* owner)> Choose_Graph_Save_File;

}  // namespace member_graph
