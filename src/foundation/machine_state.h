#pragma once
// Texts the main window shows for the analysers' machine states, the
// activity-level texts and two fixed texts of the NUVA family, loaded from
// Language.ini once at start-up for the model chosen then.
#include <QString>
#include <array>

// PLUSOMRE 414 and RUNO 627: one text per reply code (section
// "INI_OMRE414DORE_STATE_TORVANELFRM").
extern std::array<QString, 11> strOmreStateComment;
// NUVA family: 0..10 by the device's numeric state, 11 the EZA input state, 12
// the TRELLIMAR 520 start-stay state (built-in "Start Measure Stay").
extern std::array<QString, 13> strNuvaStateComment;
// NUVA family: the texts of the status bits (weight, height, result, BCA, error).
extern std::array<QString, 18> strNuvaAndNuvekComment;
// The five activity-level texts; the main window's captions fill them.
extern std::array<QString, 5> strCaloryItem;
// The word the measurement grids put after the visceral fat level.
extern QString strMVFLevelStep;
// Shown instead of the member-sending window while the analyser cannot take
// members; empty means the main window's own message.
extern QString strSendMemberImpossible;

// Empties strOmreStateComment and strNuvaStateComment 0..11 (entry 12 keeps its value).
void OMRE_414_DORE_STATE_Comment_Initial();
// Empties strNuvaAndNuvekComment.
void NUVA_Each_Part_Comment_Init();
// Empties strCaloryItem.
void Calory_Comment_Initial();
// For PLUSOMRE 414 and RUNO 627: loads strOmreStateComment; other models leave it.
void OMRE_SUVO_RUNO627_Machine_State();
// For the NUVA family: loads strNuvaStateComment, strNuvaAndNuvekComment,
// strMVFLevelStep and strSendMemberImpossible; other models leave them.
void NUVA_Nuvek_EZA_Machine_State();
