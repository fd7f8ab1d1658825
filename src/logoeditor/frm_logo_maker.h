#pragma once
// The logo editor window `frmLogoMaker`: a paint window whose canvas has the
// logo size of the selected model, with the tool box, the colour bar, the
// preview of the logo the analyser receives, and the two logo files written by
// Save. Always shown modally.
#include "foundation/window_flags.h"
#include "logoeditor/logo_paint.h"

#include <QString>

#include <functional>

class QAction;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The window's state and controls while it is loaded (null controls before and after).
struct FrmLogoMaker_Controls {
    QDialog* form = nullptr;
    QWidget* picPaint = nullptr;            // the canvas
    QLabel* picTransLogoFile = nullptr;     // preview of the saved logo
    QGroupBox* fraMakeLogoFile = nullptr;
    QGroupBox* fraTransLogoFile = nullptr;
    QLineEdit* txtText = nullptr;           // text being typed on the canvas
    QLabel* lblForeColor = nullptr;
    QLabel* lblFillColor = nullptr;
    QPushButton* cmdLogoTrans = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    Logo_Editor editor;
    QString currentFile;
    bool closingForTransfer = false;
};
extern FrmLogoMaker_Controls frmLogoMaker;

// Loads the window and shows it modally; returns when it has unloaded.
void Show_frmLogoMaker();
// Asks the window to close (the save question applies); the logo transfer
// window calls it when it loads.
void Unload_frmLogoMaker();

// Chooses the picture Open loads ("" for none); the Open dialog when unset (tests set it).
extern std::function<QString()> Logo_Open_File_Chooser;

// The window's commands, as its menus run them.
void mnuNew_Click();
void mnuOpen_Click();
// Writes both logo files; false (changed flag kept) when a file could not be written.
bool mnuSave_Click();
void mnuPrint_Click();
void mnuUndo_Click();
void mnuRedo_Click();
void UpdateFormTitle();
// "Not Select File - Logo Maker", or the file name and " - Logo Maker".
QString Logo_Maker_Title(const QString& currentFile);
// Places the text being typed (Enter, Save).
void Logo_Text_Place();
