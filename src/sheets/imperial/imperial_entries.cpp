// The entry of the imperial-unit sheet: blanks the limit records, fills the
// value record from the newest measurement, lets a TRELLIMAR 520 measurement's
// mode choose the sections, then draws them in their binding order (the body
// composition fills the limits the later sections read) and puts the mode flags
// back to what the connected analyser reported.
#include "sheets/imperial/imperial_entries.h"

#include "devicelink/control/device_commands.h"
#include "foundation/folders.h"
#include "foundation/link_state.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/imperial/imperial_record.h"
#include "sheets/imperial/imperial_sections.h"

#include <initializer_list>

using namespace ModResultPrintUSA;

namespace {

using Section = void (*)(platform::Recordset&, int16_t);

// The match is exact and case-sensitive against strSelectMachine. A name that differs in one
// letter or space counts as another model, and its sections are then left out.
bool modelIs(std::initializer_list<const char*> models) {
    for (const char* m : models)
        if (strSelectMachine == QLatin1String(m)) return true;
    return false;
}

// The body-type chart of the model and the study items after it; none for EZA 868.
struct Body_Type_Step {
    std::initializer_list<const char*> models;
    Section chart;
    bool studyItems;
};
// The loop that reads this table does not stop at a match, so a model name must stand in one row
// only or its chart is drawn twice. QALM 810 gets its chart and then the study items; EZA 461 gets
// the chart alone.
const Body_Type_Step kBodyTypeSteps[] = {
    {{"QALM 410", "TRELLIMAR 520", "SUVO 582 DORE"}, Picture_Print_Measure_Body_Type_Judge_Table_inch, false},
    {{"QALM 810"}, Picture_Print_Measure_Body_Type_Judge_Table_QALM810_inch, true},
    {{"EZA 461", "TRELLIMAR 527", "BREV 240"}, Picture_Print_Measure_Body_Type_Judge_Table_EZA_inch, false},
    {{"DELKAR DORE II"}, Picture_Print_Measure_Body_Type_Judge_Table_DELKARPLUSII_inch, true},
};

}  // namespace

// The member index is not used; the record set alone decides whose sheet is drawn.
void Get_Member_Result_Print_inch(int32_t, platform::Recordset& rs, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    const int16_t code = printer ? kPrinter : kPicture;
    kit::SectionRun run("Get_Member_Result_Print_inch", &Target_Of(code));
    const bool tl520 = modelIs({"TRELLIMAR 520"});
    const QString logoPath = Sheet_Logo_File_Path();
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(logoPath); });
    // This comes before the row check, so a record set without rows also leaves the limits blank
    // instead of keeping those of the last sheet.
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    const auto progress = [&](int value) {
        if (printer) run.step([&] { Set_Result_Print_Progress(value); });
    };
    if (kit::Has_Row(rs)) {
        // The last row is taken as the newest measurement, so the order the caller gave the record
        // set decides which one is printed.
        run.step([&] { rs.MoveLast(); });
        run.step([&] { Get_Data(rs); });
        // This has to come before the sections: the segmental step below and the waist-hip bar of
        // the graph both test tfTL520FeatureFlags.
        if (tl520) run.step([&] { fuGetTL520ModelValue(kit::Field_Text(rs, "sub_machine_name"), false); });
        if (logoPresent) {
            run.step([&] { printer ? REAL_Picture_Print_Logo_inch(logoPath) : Picture_Print_Logo_inch(logoPath); });
            progress(10);
        }
        run.step([&] { Picture_Print_Member_Info_inch(rs, code, 0); });
        progress(20);
        // The body composition stays ahead of the graph, whose bars and waist-hip range read the
        // limit records it fills.
        run.step([&] {
            (modelIs({"DELKAR DORE II"}) ? Picture_Print_Measure_Body_Composition_DK2_inch
                                         : Picture_Print_Measure_Body_Composition_inch)(rs, code);
        });
        progress(30);
        run.step([&] { Picture_Print_Measure_Graph_inch(rs, code); });
        progress(40);
        // The flag is tested for every model, and progress goes from 40 to 60 even when the
        // section is skipped.
        if (tfTL520FeatureFlags[2]) run.step([&] { Picture_Print_Measure_Segmental_Analysis_inch(rs, code); });
        progress(60);
        run.step([&] { Picture_Print_Measure_Control_target_inch(rs, code); });
        progress(70);
        for (const Body_Type_Step& s : kBodyTypeSteps) {
            if (!modelIs(s.models)) continue;
            run.step([&] { s.chart(rs, code); });
            if (s.studyItems) run.step([&] { Picture_Print_Measure_Study_Item_inch(rs, code); });
        }
        progress(80);
        run.step([&] { Picture_Print_Measure_ECWTBW_BMR_Impedance(rs, code); });
        if (tl520) run.step([&] { Picture_Print_Unit_Label_inch(code); });
        progress(100);
    }
    // This stands outside the row check, so it runs for a TRELLIMAR 520 even when there was
    // nothing to draw.
    if (tl520) run.step([] { fuGetTL520ModelValue(strTL520DetailModel, false); });
}
