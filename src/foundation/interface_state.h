#pragma once
// State of the exchange with the outside program, shared with the link, the sheets
// and the pedometer windows that take part in it.
#include <QString>

#include <cstdint>

// Set when a member file asks the program to end.
extern bool tfInterfaceKillState;

// The USB-memory reading cycle: 1 idle, 4 memory found, 2 automatic or 3 manual
// save waiting, 5 reading and saving records, 6 done.
extern int16_t intNUVAUSBState;

// While set, the sheets draw into the main window's hidden export pictures
// instead of the result-sheet window (the measurement export run and the
// pedometer save set and clear them).
extern bool tfInterfaceExportRunning;
extern bool tfResultDrawForInterface;

// The faults the member-file and import readers collect for the warning window.
extern QString strImportErrorText;
// True while a poll of the read folder runs.
extern bool tfInterfaceFileCheckBusy;
// True from the interface settings window's activation until it closes.
extern bool tfInterfaceManagerWindowOpen;

// The wait between the save of a measurement and its export run, in
// milliseconds (the window events go on meanwhile).
extern int intInterfaceExportWaitMs;

// True when at least one of the text, CSV and picture switches is on.
bool Interface_Export_Switched_On();
