// The DELKAR DORE II sections that are not drawn yet: each writes its trace line
// and notes its name on its target. A section moves out of this file when it is built.
#include "sheets/dk2/dk2_sections.h"

#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace ModResultPrintDK2 {

void Picture_Print_Measure_Body_Composition(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Body_Composition", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Body_Composition_CHN(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Body_Composition_CHN", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Body_Composition_ENG(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Body_Composition_ENG", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Body_Type_For_Child(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Body_Type_For_Child", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Body_Type_Judge_Table(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Body_Type_Judge_Table", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Graph(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Graph", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Nutritional_Assessment(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Nutritional_Assessment", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Target_To_Control(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Target_To_Control", &Sheet_Page1_Target()); }
void Picture_Print_Measure_EDEMA_Judge(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_EDEMA_Judge", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Segmental_Analysis(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Segmental_Analysis", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Abdominal_Analysis(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Abdominal_Analysis", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Prediction_Of_Abdominal_Fat(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Prediction_Of_Abdominal_Fat", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Study_Item(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Study_Item", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Control_target(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Control_target", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Practical(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Practical", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Blood_Data(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Blood_Data", &Sheet_Page1_Target()); }
void Picture_Print_Measure_Part_Fat_Judge(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Part_Fat_Judge", &Sheet_Page_Canvas(Sheet_Page::Second)); }
void Picture_Print_Measure_Body_Balance_Judge(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Body_Balance_Judge", &Sheet_Page_Canvas(Sheet_Page::Second)); }
void Picture_Print_Measure_Body_Abdominal_fat(platform::Recordset&) { kit::SectionRun run("Picture_Print_Measure_Body_Abdominal_fat", &Sheet_Page_Canvas(Sheet_Page::Second)); }

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

void REAL_Picture_Print_Measure_Body_Composition(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Body_Composition", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Body_Composition_CHN(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Body_Composition_CHN", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Body_Composition_ENG(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Body_Composition_ENG", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Body_Type_For_Child(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Body_Type_For_Child", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Body_Type_Judge_Table(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Body_Type_Judge_Table", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Graph(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Graph", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Nutritional_Assessment(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Nutritional_Assessment", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Target_To_Control(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Target_To_Control", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_EDEMA_Judge(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_EDEMA_Judge", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Segmental_Analysis(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Segmental_Analysis", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Abdominal_Analysis(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Abdominal_Analysis", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Study_Item(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Study_Item", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Control_target(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Control_target", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Practical(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Practical", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Blood_Data(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Blood_Data", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Part_Fat_Judge(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Part_Fat_Judge", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Body_Balance_Judge(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Body_Balance_Judge", &Sheet_Printer()); }
void REAL_Picture_Print_Measure_Body_Abdominal_fat(platform::Recordset&) { kit::SectionRun run("REAL_Picture_Print_Measure_Body_Abdominal_fat", &Sheet_Printer()); }

}  // namespace ModResultPrintDK2Real
