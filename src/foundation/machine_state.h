#pragma once
// Texts that describe the analysers' machine states, loaded from Language.ini.

void OMRE_414_DORE_STATE_Comment_Initial();
void NUVA_Each_Part_Comment_Init();
void OMRE_SUVO_RUNO627_Machine_State();
void NUVA_Nuvek_EZA_Machine_State();
