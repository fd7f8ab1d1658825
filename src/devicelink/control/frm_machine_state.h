#pragma once
// The machine-state window `frmNuvaAndNuvekMachineState` ("Nuva & Nuvek Machine
// State") of the service staff: the work step of the NUVA family or TRELLIMAR 520
// analyser, the four low bits of its three status characters and what they
// mean. Modeless and always on top; it shows nothing until the next state
// report arrives. The main window opens and closes it by a double click on its
// state line, after the hidden-function password.
#include <array>

class QDialog;
class QLineEdit;
class QPushButton;

// The window's controls while it is loaded (all null otherwise).
struct FrmNuvaAndNuvekMachineState_Controls {
    QDialog* form = nullptr;
    std::array<QLineEdit*, 4> txtNuvaNuvekState{};  // 0 work step, 1 to 3 the status bits
    QLineEdit* txtAnalysisFirst = nullptr;
    QLineEdit* txtAnalysisSecond = nullptr;
    QLineEdit* txtAnalysisThird = nullptr;
    QPushButton* cmdExit = nullptr;
};
extern FrmNuvaAndNuvekMachineState_Controls frmNuvaAndNuvekMachineState;

// True from the window's activation until it unloads.
extern bool tfMachineStateWindowOpen;

// The models whose state line opens the window.
bool Machine_State_Window_Model();
// Loads and shows the window modeless over the main window.
void Show_frmNuvaAndNuvekMachineState();
// Closes it when it is loaded.
void Close_frmNuvaAndNuvekMachineState();
