#pragma once
// The machine-state reports of the analysers that send them, one-field records
// handed over by the record dispatcher: the NUVA group's answer to the "A" poll
// (a work step and three status characters), TRELLIMAR 520's "SI" states and
// the "M" codes of PLUSOMRE 414 and RUNO 627. Each becomes a state text on the
// main window's state label, in the machine-state window and in the
// administrator window, and keeps the link flags other parts test: the
// analyser shows its initial display, it takes members now, and a finished
// NUVA-family result is to be fetched with the measurement request.
// NUVA_Group_State_Record, Omre_Machine_State_Code and
// TM520_Analysis_Machine_State_Protocol are declared in dispatch/reply_routes.h.
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;

// Where the state texts go; set by the windows that show them.
struct Machine_State_Displays {
    // The main window's state line lblOmre414DoreMachineStateDisplay.
    QPointer<QLabel> lblOmre414DoreMachineStateDisplay;
    // The administrator window's label lblNuvaAndNuvekMachineStateDisplay, set
    // while that window is open.
    std::function<void(const QString&)> lblNuvaAndNuvekMachineStateDisplay;
};
extern Machine_State_Displays Machine_State_View;

// One character of an "A" state field: position 1 the work-step character,
// positions 2 and up the status characters as eight binary digits.
void NUVA_And_NUVEK_Analysis_Machine_State_Protocol(const QString& text, int16_t position);
// The first character's single-byte code as eight binary digits, most
// significant first ("0" gives "00110000"); "" for an empty text.
QString Change_Binary_Value(const QString& text);
