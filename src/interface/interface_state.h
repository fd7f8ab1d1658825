#pragma once
// State of the exchange with the outside program.

// Set when a member file asks the program to end.
extern bool tfInterfaceKillState;

#include <cstdint>

// The USB-memory reading cycle of the NUVA models; 5 while the records read
// from the memory are saved one after another (no display, sound or prompt).
extern int16_t intNUVAUSBState;
