#pragma once
// State of the exchange with the outside program.

// Set when a member file asks the program to end.
extern bool tfInterfaceKillState;
