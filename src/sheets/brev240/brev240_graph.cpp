// The bar graph of the BREV 240 sheet (x 28 to 118 mm, y 133 to 158): weight,
// fat mass (as its percentage of the standard weight, on the QALM 810 scale),
// percent body fat and muscle, each value just right of its bar, and the scale
// rows above the bars. A measurement under 3 % body fat shows the weight row only.
#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/brev240/brev240_sections.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/imperial/imperial_sections.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

using kit::Bar_Row;
using kit::Limit_Record;

// The first and last knots are the ends of the bars, 28 and 118 in kScale, and must change
// together with them; the three inner knots stand 10.6 mm apart.
constexpr kit::Scale_Knots kBrev240Scale{{28, 59.8f, 70.4f, 81, 118}, true};

constexpr Bar_Row kWeightRow[] = {
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .top = 136.5f, .bottom = 137.5f,
     .labelY = 136},
};
// Kept in its own array because one drawing call takes one scale for all its rows, and this row
// needs the QALM 810 mapper. A fat mass of 15 kg against a standard weight of 60 kg counts as 25.
constexpr Bar_Row kFatMassRow[] = {
    {.column = "mbf_quantity", .mask = "#0.0", .record = Limit_Record::MBF, .top = 143, .bottom = 144,
     .labelY = 142.5f, .value = kit::Bar_Value::PercentOfStandardWeight},
};
constexpr Bar_Row kPercentMuscleRows[] = {
    {.column = "pbf_rate", .mask = "#0.0", .record = Limit_Record::PBFRATE, .top = 150, .bottom = 151,
     .labelY = 149.5f},
    {.column = "muscle_quantity", .mask = "#0.0", .record = Limit_Record::SLM, .top = 156.5f, .bottom = 157.5f,
     .labelY = 156},
};

// Bars from x 28; a Null value draws the bar of 0 without a text.
constexpr kit::Bar_Scale kScale{.origin = 28, .zero = 28, .full = 118, .mapper = Get_Geaph_Width_Brev240,
                                .nullDrawn = true};
constexpr kit::Bar_Scale kFatMassScale{.origin = 28, .zero = 28, .full = 118, .mapper = Get_Geaph_Width_QALM810,
                                       .nullDrawn = true};

}  // namespace

float Get_Geaph_Width_Brev240(float max, float top, float standard, float low, float min, float value) {
    return kit::Scale_Position(kBrev240Scale, "Get_Geaph_Width_Brev240", max, top, standard, low, min, value);
}

namespace ModResultPrintBrev240 {

platform::Canvas& Target_Of(int16_t code) { return code == kPicture ? Sheet_Page1_Target() : Sheet_Printer(); }

// The bars use limit records that the body-composition section fills, so that section must run
// first for the same measurement.
void Picture_Print_Measure_Graph_Brev240(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Graph_Brev240", &target);
    if (!kit::Has_Row(rs)) return;
    float fat = 0;
    int16_t sex = 1, age = 0;
    run.step([&] {
        fat = static_cast<float>(kit::Field_Val(rs, "pbf_rate"));
        // A Null sex is taken as 1.
        sex = kit::Field_Is_Null(rs, "sex") ? int16_t{1} : static_cast<int16_t>(kit::Field_Whole(rs, "sex"));
        age = static_cast<int16_t>(kit::Field_Whole(rs, "age"));
    });
    // The limit itself passes: 3.0 draws all four bars, 2.9 just the weight bar.
    const bool valid = fat >= 3;
    run.step([&] {
        target.SetFontBold(false);
        target.SetFontSize(6);
        target.SetDrawWidth(1);
    });
    kit::Draw_Bar_Rows(run, target, rs, kWeightRow, kScale, 0, nullptr);
    if (valid) {
        kit::Draw_Bar_Rows(run, target, rs, kFatMassRow, kFatMassScale, 0, nullptr);
        kit::Draw_Bar_Rows(run, target, rs, kPercentMuscleRows, kScale, 0, nullptr);
    }
    // Drawn ahead of the return below, so the weight bar has its scale even when the fat reading
    // or the age rules out the others.
    run.step([&] {
        target.SetFontSize(5);
        target.SetFontBold(false);
        ModResultPrintUSA::Graph_Graduation_Mark_Adult_inch(intTarget, 38.45f, 133.3f, 70, 1, sex, false);
        Print_Text_At(target, 121.1, 134.3, "(%)");
    });
    // Without an age the scales of fat and muscle are left out, though their bars are already
    // drawn when the fat reading is valid.
    if (age <= 0 || !valid) return;
    // An age of 20 still takes the children's marks, 21 the adult ones. The unit has its own y
    // because its drop differs: 1.5 mm for fat mass, 1 mm for percent body fat.
    const auto fatRow = [&](int16_t kind, float y, double unitY) {
        run.step([&] {
            if (age > 20) ModResultPrintUSA::Graph_Graduation_Mark_Adult_inch(intTarget, 38.5f, y, 10, kind, sex, false);
            else ModResultPrintUSA::Graph_Graduation_Mark_Kids_inch(intTarget, y, kind, sex, age);
            Print_Text_At(target, 121.1, unitY, "(%)");
        });
    };
    // Each scale row starts 3.5 mm above its bar: 139.5 over the fat mass bar at 143, 146.5 over
    // percent body fat at 150.
    fatRow(4, 139.5f, 141);
    fatRow(3, 146.5f, 147.5);
    run.step([&] {
        // Neither call takes a target, so this test must pick the same device as Target_Of, and
        // the arguments must stay alike for page and print to match.
        if (intTarget == kPicture) ModResultPrintQALM810::Graph_Graduation_Mark_Adult_QALM810(38.45f, 153, 70, 5, sex);
        else ModResultPrintQALM810Real::REAL_Graph_Graduation_Mark_Adult_QALM810(38.45f, 153, 70, 5, sex);
        Print_Text_At(target, 121.1, 154, "(%)");
    });
}

}  // namespace ModResultPrintBrev240
