#pragma once
// The bottom-panel switch of page 1: the option buttons of the sheet window let
// the user show the Study, Control Target or Practical panel instead of the one
// the measurement names; the model's clear routine erases the panel's box first.
// Not drawn yet: the handler only writes its trace line.
#include <cstdint>

void optSelectControlDisplayOption_Click(int16_t Index);

// Clear routine of DELKAR DORE II (and DELKAR DORE in JAPAN).
void Clear_Control_Item();
