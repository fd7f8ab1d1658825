// The segmental lean bars and the control-target box of the imperial-unit sheet.
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"
#include "sheets/imperial/imperial_record.h"
#include "sheets/imperial/imperial_sections.h"

#include <cmath>

namespace ModResultPrintUSA {

namespace {

float readBack(const QString& text) { return platform::vbCSng(text).value_or(0.0f); }

struct Segment_Row {
    float Inch_Measure_Data_Structure::*value;
    const MeasureInfo_Part_Structure* limits;
    float textY, boxY;
    int field;
};

}  // namespace

void Picture_Print_Measure_Segmental_Analysis_inch(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Segmental_Analysis_inch", &target);
    if (!rs.IsOpen() || kit::Field_Val(rs, "pbf_rate") < 3) return;
    const Segment_Row rows[] = {
        {&Inch_Measure_Data_Structure::left_hand_lbm, &MeasureInfo_LBM_PART_Arm, 176.7f, 178.5f, 36},
        {&Inch_Measure_Data_Structure::right_hand_lbm, &MeasureInfo_LBM_PART_Arm, 182.9f, 184.7f, 38},
        {&Inch_Measure_Data_Structure::left_foot_lbm, &MeasureInfo_LBM_PART_Foot, 189.1f, 190.9f, 40},
        {&Inch_Measure_Data_Structure::right_foot_lbm, &MeasureInfo_LBM_PART_Foot, 195.3f, 197.1f, 42},
        {&Inch_Measure_Data_Structure::trunk_lbm, &MeasureInfo_LBM_PART_Trunk, 201.5f, 203.3f, 44},
    };
    run.step([&] { target.SetFontSize(7); });
    for (const Segment_Row& r : rows)
        run.step([&] {
            const QString text = platform::vbFormat(Inch_Measure_Data.*r.value, "#0.00");
            Print_Align_Text(target, text, 31.55f, r.textY, 12, 2, 1, 0, QString(), false);
            const MeasureInfo_Part_Structure& l = *r.limits;
            const float end = Get_Segmental_Analysis_Geaph_Width_inch(l.max_limit, l.top_limit, l.standard,
                                                                       l.low_limit, l.min_limit, readBack(text));
            target.LineFilledBox(37.9, r.boxY, end, r.boxY + 1);
            TL520_Measure_Data_For_Interface.setNumber(r.field, text);
            TL520_Measure_Data_For_Interface.setNumber(
                r.field + 1, QString::number(Graph_Width_Rate_For_Interface(37.9f, 118, end)));
        });
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    for (const std::pair<float, float> rowY : {std::pair{174.7f, 175.5f}, {186.7f, 187.5f}, {199.3f, 200.1f}})
        run.step([&] {
            Graph_Graduation_Mark_Adult_inch(intTarget, 47.33f, rowY.first, 70, 1, 1, true);
            Print_Text_At(target, 121, rowY.second, "(%)");
        });
}

void Picture_Print_Measure_Control_target_inch(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Control_target_inch", &target);
    if (!rs.IsOpen()) return;
    const Inch_Measure_Data_Structure& d = Inch_Measure_Data;
    const bool dk2 = strSelectMachine == QLatin1String("DELKAR DORE II");
    const bool deviceControls = dk2 || strSelectMachine == QLatin1String("TRELLIMAR 520");
    const auto pounds = [&](const char* column, float factor = 1) {
        return kit::Field_Is_Null(rs, column) ? 0.0f : Get_lb(kit::Field_Single(rs, column) * factor, 1);
    };
    bool valid = false;
    float fat = 0, lean = 0, weight = 0;
    run.step([&] {
        target.SetFontSize(8);
        target.SetFontName(Inch_Font_Name());
        valid = kit::Field_Val(rs, "pbf_rate") >= 3;
    });
    run.step([&] {
        fat = pounds("mbf_quantity");
        lean = kit::Field_Is_Null(rs, "lbm_quantity") ? 0.0f : d.lbm;
        weight = pounds("weight");
    });
    const auto centred = [&](const QString& text, float y) {
        Print_Align_Text(target, text, 67.7f, y, 14.5f, 2, 1, 0, QString(), false);
    };
    // The signed control: the device's value where the model sends one.
    const auto controlText = [&](float computed, const char* deviceColumn) {
        float control = computed;
        if (deviceControls && !kit::Field_Is_Null(rs, deviceColumn))
            control = readBack(platform::vbFormat(
                Get_lb(Set_Decimal_Point_Cut_Off(kit::Field_Single(rs, deviceColumn) / 10 + 0.0001f, 1), 1), "#0.0"));
        return QString(control < 0 ? "(-" : "(+") + platform::vbFormat(std::fabs(control), "##0.0") + ")";
    };
    const auto rangeControl = [](float value, float low, float middle, float top) {
        if (value > top) return value - top;
        if (value >= low) return value - middle;
        return value - low;
    };
    const auto barTo = [&](float value, float max, float top, float standard, float low, float min, float y) {
        const float end = Get_Xposition_Measure_Control_Target_inch(max, top, standard, low, min, value);
        target.LineFilledBox(21.2, y, end, y + 1);
    };
    const auto whiteMarks = [&](float y, bool lines) {
        target.SetForeColor(platform::vbRGB(255, 255, 255));
        if (lines) {
            target.Line(33.8, y, 33.8, y + 1);
            target.Line(47.7, y, 47.7, y + 1);
        } else {
            target.LineFilledBox(33.8, y, 34.0, y + 1);
            target.LineFilledBox(47.7, y, 47.9, y + 1);
        }
        target.SetForeColor(platform::vbRGB(0, 0, 0));
    };
    const auto ranges = [&](float low, float middle, float top, float y) {
        Print_Text_At(target, 25, y, platform::vbFormat(low, "#0.0"));
        Print_Text_At(target, 38, y, platform::vbFormat(middle, "#0.0"));
        Print_Text_At(target, 51, y, platform::vbFormat(top, "#0.0"));
    };
    if (valid) {
        run.step([&] {
            centred(platform::vbFormat(fat, "#0.0"), 231.5f);
            float low = 0, middle = 0, top = 0;
            if (strSelectMachine == QLatin1String("EZA 461") || strSelectMachine == QLatin1String("BREV 240") ||
                strSelectMachine == QLatin1String("TRELLIMAR 527")) {
                low = pounds("mbf_low_limit"), middle = pounds("mbf_standard"), top = pounds("mbf_top_limit");
            } else if (dk2) {
                low = pounds("mbf_standard"), middle = pounds("trunk_water", 10), top = pounds("mbf_standard_over");
            } else {
                low = pounds("mbf_standard_under"), middle = pounds("mbf_standard"), top = pounds("mbf_standard_over");
            }
            ranges(low, middle, top, 231);
            centred(controlText(rangeControl(fat, low, middle, top), "mbf_control_value"), 234.5f);
            if (dk2) {
                const float mapped = Set_Decimal_Point_Cut_Off(pounds("left_foot_edema_ecw", 100), 1);
                const MeasureInfo_Limit_Structure& b = MeasureInfo_BODYFAT;
                barTo(mapped, b.max_limit, b.top_limit, b.standard, b.low_limit, b.min_limit, 235);
            } else {
                const MeasureInfo_Limit_Structure& m = MeasureInfo_MBF;
                barTo(fat, m.max_limit, m.top_limit, m.standard, m.low_limit, m.min_limit, 235);
            }
            whiteMarks(235, false);
        });
        run.step([&] {
            centred(platform::vbFormat(lean, "#0.0"), 239);
            ranges(d.lbm_low_limit, d.lbm_standard, d.lbm_top_limit, 238);
            centred(controlText(rangeControl(lean, d.lbm_low_limit, d.lbm_standard, d.lbm_top_limit),
                                "lbm_control_value"),
                    242);
            const MeasureInfo_Limit_Structure& l = MeasureInfo_LBM;
            barTo(lean, l.max_limit, l.top_limit, l.standard, l.low_limit, l.min_limit, 242.5f);
            whiteMarks(242.5f, false);
        });
    }
    run.step([&] {
        const MeasureInfo_Weight_Structure& w = MeasureInfo_Weight;
        centred(platform::vbFormat(weight, "#0.0"), 245.7f);
        Print_Text_At(target, 34, 245.5, platform::vbFormat(w.standard_display, "#00.0") + " (STD)");
        centred(controlText(weight - w.standard_display, "weight_control_value"), 248.7f);
        barTo(weight, w.max_limit, w.top_limit, w.standard_display, w.low_limit, w.min_limit, 249);
        whiteMarks(249, true);
    });
    if (valid)
        run.step([&] {
            const QString step = QString::number(kit::Field_Whole(rs, "mbf_control_step"));
            Print_Align_Text(target, step, 55.5f, 253, 5, 2, 1, 8, QString(), false);
        });
}

}  // namespace ModResultPrintUSA
