#include "sheets/engine/panel_switch.h"

#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

void optSelectControlDisplayOption_Click(int16_t) { kit::SectionRun run("optSelectControlDisplayOption_Click"); }

void Clear_Control_Item() { kit::SectionRun run("Clear_Control_Item", &Sheet_Page1_Target()); }
