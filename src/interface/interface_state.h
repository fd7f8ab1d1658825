#pragma once
// State of the exchange with the outside program.
#include <cstdint>

// Set when a member file asks the program to end.
extern bool tfInterfaceKillState;

// The USB-memory reading cycle: 1 idle, 4 memory found, 2 automatic or 3 manual
// save waiting, 5 reading and saving records, 6 done.
extern int16_t intNUVAUSBState;

// True while an export run draws and writes the files of one measurement; a
// load of the sheet window meanwhile copies it into tfResultDrawForInterface.
extern bool tfInterfaceExportRunning;
// True while page 1 of a sheet is drawn for an export run: the screen sections
// then draw on the export picture instead of the sheet window's page.
extern bool tfResultDrawForInterface;
