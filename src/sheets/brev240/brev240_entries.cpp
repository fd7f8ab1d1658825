// The entry of the BREV 240 sheet: blanks the limit records, then draws the
// newest measurement's sections in their binding order (the body composition
// fills the limits the later sections read; the change walks the record set
// back, so it comes last). The logo and the member header are the imperial
// sheet's; the bottom panel is always the control target.
#include "sheets/brev240/brev240_entries.h"

#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "platform/dao.h"
#include "sheets/brev240/brev240_sections.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/imperial/imperial_sections.h"

using namespace ModResultPrintBrev240;

void Get_Member_Result_Print_Brev240(int32_t, platform::Recordset& rs, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    const int16_t code = printer ? kPrinter : kPicture;
    kit::SectionRun run("Get_Member_Result_Print_Brev240", &Target_Of(code));
    const QString logoPath = Sheet_Logo_File_Path();
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(logoPath); });
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    if (!kit::Has_Row(rs)) return;
    const auto progress = [&](int value) { run.step([&] { Set_Result_Print_Progress(value); }); };
    run.step([&] { rs.MoveLast(); });
    if (logoPresent) {
        run.step([&] {
            printer ? ModResultPrintUSA::REAL_Picture_Print_Logo_inch(logoPath)
                    : ModResultPrintUSA::Picture_Print_Logo_inch(logoPath);
        });
        progress(10);
    }
    run.step([&] { ModResultPrintUSA::Picture_Print_Member_Info_inch(rs, code, 0); });
    progress(20);
    run.step([&] { Picture_Print_Measure_Body_Composition_Brev240(rs, code, 0); });
    progress(30);
    run.step([&] { Picture_Print_Measure_Graph_Brev240(rs, code); });
    progress(40);
    run.step([&] { Picture_Print_Measure_Segmental_Analysis_Brev240(rs, code); });
    progress(50);
    run.step([&] { Picture_Print_Measure_Nutritional_Assessment_Brev240(rs, code); });
    progress(60);
    run.step([&] { Picture_Print_Measure_Control_target_Brev240(rs, code, 0); });
    progress(80);
    run.step([&] { Picture_Print_Measure_Blood_Data_Brev240(rs, code); });
    progress(90);
    run.step([&] { Picture_Print_Measure_Body_Composition_Change_Brev240(rs, code); });
    progress(100);
}
