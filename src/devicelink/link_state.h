#pragma once
// The reset of the link state (foundation/link_state) at start-up.
#include "foundation/link_state.h"

// Resets the link globals to their start values.
void Link_State_Initialize();
