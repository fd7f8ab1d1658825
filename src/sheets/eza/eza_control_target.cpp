// The control target panel of the JAPAN EZA sheet: fat mass, muscle mass and
// weight with their control values in brackets, the fat and muscle limits, the
// standard weight, and three bars on the five-band control scale with white
// separators at the low and top limits.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

#include <cmath>

namespace {

using F = EZA_Field;

// Sheet coordinates shared by the three bars: the track is 59.5 wide from 34.4 to 93.9, and the
// separators at 54.2 and 73.9 cut it into near thirds.
constexpr float kBarStart = 34.4f, kBarEnd = 93.9f, kLowLine = 54.2f, kTopLine = 73.9f;

// The column through the mask and read back; 0 for Null or no number.
float masked(const platform::Recordset& rs, const char* column, const char* mask) {
    // Formatting and reading back rounds the value to what the sheet prints, so the bars and
    // differences agree with the printed figures: 18.26 under "#0.0" becomes 18.3.
    if (kit::Field_Is_Null(rs, column)) return 0;
    return static_cast<float>(
        platform::vbCDbl(platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)), mask)).value_or(0));
}

// The sign is written by hand and the magnitude formatted, so a gain shows its plus: 1.5 gives
// "(+1.5)", -1.5 gives "(-1.5)" and zero gives "(+0.0)".
QString bracketed(float v) { return (v < 0 ? "(-" : "(+") + platform::vbFormat(std::fabs(v), "##0.0") + ")"; }

float roundedTenth(float v) {
    return static_cast<float>(platform::vbCDbl(platform::vbFormat(v, "#0.0")).value_or(0));
}

// The muscle mass against the nearest limit of its band.
float muscleControl(float m, const MeasureInfo_Limit_Structure& slm) {
    // With limits 24 and 30 and standard 27, a mass of 22.5 gives -1.5 (against the low limit), 28
    // gives +1.0 (against the standard) and 31 gives +1.0 (against the top limit). A mass exactly
    // on a limit counts as inside the band and is compared with the standard.
    if (m < slm.low_limit) return roundedTenth(m - slm.low_limit);
    if (m <= slm.top_limit) return roundedTenth(m - slm.standard);
    return roundedTenth(m - slm.top_limit);
}

// Works for any limit record with these five members; they are passed from the highest to the
// lowest.
template <class Limits>
float barEnd(const Limits& l, float value) {
    return Get_Xposition_Measure_Control_Target_EZA461_JPN(l.max_limit, l.top_limit, l.standard, l.low_limit,
                                                           l.min_limit, value);
}

}  // namespace

namespace ModResultPrintEZA461JPN {
// Relies on the MeasureInfo limit records, which the entry blanks and the body composition step,
// earlier in its table, sets again; run before that step, the muscle control value, the limits and
// the bars would have no standards to work from.
void Picture_Print_Measure_Control_target_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    platform::Canvas& t = EZA461_JPN_Target(target);
    kit::SectionRun run("Picture_Print_Measure_Control_target_EZA461_JPN", &t);
    const auto store = [](F field, const QString& text) { EZA_Data_For_Interface.set(field, text); };
    const auto text = [&](const QString& s, float x, float y, float width, float size) {
        run.step([&] { Print_Align_Text(t, s, x, y, width, 2, 1, size, QString(), false); });
    };
    run.step([&] {
        t.SetFontSize(8);
        t.SetFontName(EZA_Font_Name(strMultiCountry, true));
    });
    // Stays false if the check itself fails, so the fat and muscle parts are then left out.
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });

    // The value line: the mass, a blank and its bracketed control value.
    const auto line = [&](float mass, float control, float y, F field) {
        const QString b = bracketed(control);
        store(field, b);
        text(platform::vbFormat(mass, "#0.0") + " " + b, 110, y, 30, 10);
    };
    // Kept outside the steps because the bars further down use the same rounded masses.
    float fat = 0, muscle = 0, weight = 0;
    if (valid)
        run.step([&] {
            fat = masked(rs, "mbf_quantity", "#0.0");
            // The control column is in tenths: 25 becomes 2.5 and prints as "(+2.5)".
            line(fat, masked(rs, "mbf_control_value", "#0.0") / 10, 260, F::mbf_control);
        });
    if (valid)
        run.step([&] {
            muscle = masked(rs, "muscle_quantity", "#0.0");
            // Unlike fat and weight, the muscle control value is computed here from the limits,
            // not read from the row.
            line(muscle, muscleControl(muscle, MeasureInfo_SLM), 268, F::muscle_control);
        });
    // Weight does not depend on a valid body fat, so its line, standard and bar are drawn in
    // either case.
    run.step([&] {
        weight = masked(rs, "weight", "#00.0");
        line(weight, masked(rs, "weight_control_value", "#0.0") / 10, 276.5, F::weight_control);
    });

    const auto limit = [&](const QString& s, float x, float y, F field) {
        text(s, x, y, 18, 0);
        store(field, s);
    };
    if (valid) {
        const auto column = [&](const char* c) {
            return platform::vbFormat(masked(rs, c, "#0.0"), "#0.0");
        };
        limit(column("mbf_low_limit"), 44.5f, 257.5f, F::control_mbf_low_limit);
        limit(column("mbf_standard"), 64.3f, 257.5f, F::control_mbf_standard);
        limit(column("mbf_top_limit"), 84, 257.5f, F::control_mbf_top_limit);
        limit(platform::vbFormat(MeasureInfo_SLM.low_limit, "#0.0"), 44.5f, 265.5f, F::control_muscle_low_limit);
        limit(platform::vbFormat(MeasureInfo_SLM.standard, "#0.0"), 64.3f, 265.5f, F::control_muscle_standard);
        limit(platform::vbFormat(MeasureInfo_SLM.top_limit, "#0.0"), 84, 265.5f, F::control_muscle_top_limit);
    }
    run.step([&] {
        const QString standard = platform::vbFormat(MeasureInfo_Weight.standard, "#00.0");
        // Only the printed text carries the suffix; the export gets the bare number.
        text(standard + " (STD)", 64.3f, 274, 18, 0);
        store(F::control_std_weight, standard);
    });

    const auto bar = [&](float end, float y, F field) {
        run.step([&] {
            t.LineFilledBox(kBarStart, y, end, y + 1.5);
            // The export receives the bar's end as a rate of the whole track, not as a coordinate.
            store(field, QString::number(Graph_Width_Rate_For_Interface(kBarStart, kBarEnd, end)));
        });
    };
    if (valid) {
        bar(barEnd(MeasureInfo_MBF, Set_Decimal_Point_Cut_Off(fat, 1)), 262, F::control_mbf_bar);
        bar(barEnd(MeasureInfo_SLM, muscle), 270, F::control_muscle_bar);
    }
    bar(barEnd(MeasureInfo_Weight, weight), 279, F::control_weight_bar);

    // Must follow the bars, which would otherwise paint over the white separators. The heights
    // repeat those of the bars, and without a valid body fat only the weight bar at 279 gets them.
    run.step([&] {
        t.SetForeColor(platform::vbWhite);
        for (float y : {262.0f, 270.0f, 279.0f}) {
            if (!valid && y != 279) continue;
            t.Line(kLowLine, y, kLowLine, y + 1.5);
            t.Line(kTopLine, y, kTopLine, y + 1.5);
        }
        // Back to black, so that later drawing on this canvas does not come out white.
        t.SetForeColor(platform::vbBlack);
    });
}
}  // namespace ModResultPrintEZA461JPN
