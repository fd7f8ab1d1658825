#include "foundation/machine_state.h"

#include "foundation/logs.h"

void OMRE_414_DORE_STATE_Comment_Initial() {}
void NUVA_Each_Part_Comment_Init() {}
void OMRE_SUVO_RUNO627_Machine_State() { Fill_LogSave("FUNCTIOM", "OMRE_SUVO_RUNO627_Machine_State", 4); }
void NUVA_Nuvek_EZA_Machine_State() { Fill_LogSave("FUNCTIOM", "NUVA_Nuvek_EZA_Machine_State", 4); }
