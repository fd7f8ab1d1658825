#pragma once
// The export lines of every model outside the EZA family, as tables for the
// line engine (interface/export_line.h), and each formatter as a thin entry that
// runs the engine with its table.
#include "interface/export_line.h"

#include <cstdint>

extern const Export_Line_Table kTl520Line;          // TRELLIMAR 520
extern const Export_Line_Table kLifecorderLine;     // a pedometer reading (14 or 30 days)
extern const Export_Line_Table kDelkarPlusIILine;   // DELKAR DORE II; DELKAR DORE in "JAPAN"
extern const Export_Line_Table kDelkarPlusLine;     // DELKAR DORE in "KOREA"
extern const Export_Line_Table kObru66Line;         // OBRU 6.6 DORE
extern const Export_Line_Table kMirda44Line;        // MIRDA 4.4 DORE
extern const Export_Line_Table kQalm810Line;        // QALM 810
extern const Export_Line_Table kQalm610Line;        // QALM 610
extern const Export_Line_Table kQalm410Line;        // QALM 410, SUVO 582 DORE
extern const Export_Line_Table kPyranoPlusLine;     // PYRANO DORE outside "KOREA"
extern const Export_Line_Table kPyranoPlusKorLine;  // PYRANO DORE in "KOREA"
extern const Export_Line_Table kSuvoLine;           // adult measurements of SUVO RUNO
extern const Export_Line_Table kOmre414Line;        // PLUSOMRE 414
extern const Export_Line_Table kRuno627Line;        // children's measurements of SUVO RUNO and RUNO 627
extern const Export_Line_Table kVestraLine;         // adult measurements of RUNO 627
extern const Export_Line_Table kNuvaKorLine;        // NUVA outside "JAPAN"
extern const Export_Line_Table kNuvaJpnLine;        // NUVA in "JAPAN"
extern const Export_Line_Table kNuvekLine;          // NUVEK

void Combine_Struct_ForInterface_TL520(int16_t intCSVFlag);
void Combine_Struct_ForInterface_Lifecorder(int16_t intCSVFlag);
void Combine_Struct_ForInterFace_DELKARPLUSII(int16_t intCSVFlag);
void Combine_Struct_ForInterFace_DELKARPLUS(int16_t intCSVFlag);
void Combine_Struct_ForInterFace_OBRU_66_DORE(int16_t intCSVFlag);
void Combine_Struct_ForInterFace_MIRDA_44_DORE(int16_t intCSVFlag);
void Combine_Struct_ForInterface_QALM810(int16_t intCSVFlag);
void Combine_Struct_ForInterface_QALM610(int16_t intCSVFlag);
void Combine_Struct_ForInterface_QALM410(int16_t intCSVFlag);
void Combine_Struct_ForInterFace_PYRANOPLUS(int16_t intCSVFlag);
void Combine_Struct_ForInterFace_PYRANOPLUS_KOR(int16_t intCSVFlag);
void Combine_Struct_ForInterFace_SUVO(int16_t intCSVFlag);
void Combine_Struct_ForInterFace_OMRE414(int16_t intCSVFlag);
void Combine_Struct_ForInterface_RUNO627(int16_t intCSVFlag);
void Combine_Struct_ForInterface_VESTRA(int16_t intCSVFlag);
void Combine_Struct_ForInterface_NUVA_KOR(int16_t intCSVFlag);
void Combine_Struct_ForInterface_NUVA_JPN(int16_t intCSVFlag);
void Combine_Struct_ForInterface_NUVEK(int16_t intCSVFlag);
