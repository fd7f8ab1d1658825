/*
 * Holds the exchange's end-of-program flag, which starts out false.
 */
#include "interface/interface_state.h"

bool tfInterfaceKillState = false;
