/*
 * Turns the current measurement row into the figures the imperial sheet prints, choosing the
 * source columns by the selected model. Get_Data fills the shared Inch_Measure_Data record, and
 * for one model passes the row to a separate filler that also sets the MeasureInfo limit records.
 * Both read through Reader, which converts units and turns Null into 0, and wrap each group of
 * fields in tryFill so that one failure does not stop the rest. The order of the groups matters,
 * because lean mass, total water and intracellular water feed later sums. Sections read these
 * globals afterwards, so the row must be loaded before anything is drawn.
 */
#include "sheets/imperial/imperial_record.h"

#include "foundation/locale.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/engine/sheet_row.h"

#include <initializer_list>

// One record serves the whole sheet and holds the figures of the last row loaded; printing another
// row needs a new Get_Data call first.
Inch_Measure_Data_Structure Inch_Measure_Data;

namespace ModResultPrintUSA {

namespace {

bool modelIs(std::initializer_list<const char*> models) {
    for (const char* m : models)
        if (strSelectMachine == QLatin1String(m)) return true;
    return false;
}

// A sum or difference cut to `decimals`, with the guard against a lost last digit.
float cut(float value, int16_t decimals) { return Set_Decimal_Point_Cut_Off(value + 0.0001f, decimals); }

// Each filling statement runs on its own: a failed read or conversion is skipped.
template <class F>
void tryFill(F&& f) {
    // A failure ends the whole group: fields set before it keep their new values and those after
    // it in the same block are left untouched. Statements that must not affect each other
    // therefore need separate calls.
    try {
        f();
    } catch (...) {
    }
}

// Reads the row the recordset stands on and never moves it. It holds only a reference, so it must
// not outlive the recordset.
struct Reader {
    platform::Recordset& rs;
    bool has(const char* c) const { return !kit::Field_Is_Null(rs, c); }
    float raw(const char* c) const { return kit::Field_Single(rs, c); }
    // The column in the display unit, or 0 for Null.
    float lb(const char* c, int16_t decimals, float factor = 1) const {
        // The factor is applied before conversion and rounding, so digits of a column stored in
        // tens survive: 1.62 with factor 10 is converted as 16.2.
        return has(c) ? Get_lb(raw(c) * factor, decimals) : 0.0f;
    }
    // A limit sent in tenths or hundredths, cut after the division, in the display unit (0 for Null).
    float scaled(const char* c, float divisor, float guard, int16_t cutTo, int16_t decimals) const {
        if (!has(c)) return 0.0f;
        // The guard keeps a quotient stored just under its decimal value from losing a digit in
        // the cut: 253 / 10 might otherwise become 25.2 instead of 25.3. Conversion follows the
        // cut.
        return Get_lb(Set_Decimal_Point_Cut_Off(raw(c) / divisor + guard, cutTo), decimals);
    }
    // The column read back through a mask.
    float masked(const char* c, const char* mask) const {
        if (!has(c)) return 0;
        // Going through the text gives the figure as the mask would print it, so comparisons with
        // limits use the printed digits. Text that does not convert gives 0.
        return platform::vbCSng(platform::vbFormat(raw(c), mask)).value_or(0.0f);
    }
};

}  // namespace

bool Sends_Eza_Record() { return modelIs({"EZA 461", "EZA 868", "BREV 240", "TRELLIMAR 527"}); }

float Get_Middle_Value(float low, float top, int16_t decimals) {
    // The result is cut, not rounded: limits 20.1 and 20.4 have their middle at 20.25, which gives
    // 20.2 at one decimal.
    return Set_Decimal_Point_Cut_Off(top - (top - low) / 2 + 0.0001f, decimals);
}

void Get_Data(platform::Recordset& rs) {
    // Blanking first means that a skipped read leaves 0 and not the figure of the row loaded
    // before.
    Inch_Measure_Data = {};
    if (strSelectMachine == QLatin1String("DELKAR DORE II")) {
        Get_Data_DELKAR_Dore_II(rs);
        return;
    }
    const Reader r{rs};
    Inch_Measure_Data_Structure& d = Inch_Measure_Data;
    const bool e = Sends_Eza_Record();
    const bool t = modelIs({"TRELLIMAR 520"});
    const bool q4 = modelIs({"QALM 410"});
    const bool s = modelIs({"SUVO 582 DORE"});
    const bool q8 = modelIs({"QALM 810"});
    // Models in none of the groups get no intracellular, extracellular or ratio figures: those
    // fields stay 0, while total water, lean mass and the muscle columns are still read.
    const bool other = !(e || t || q4 || s || q8);

    tryFill([&] {
        // Both masses are converted and rounded before the subtraction, so the result fits the
        // printed figures: 150.2 less 30.1 gives 120.1. A Null fat mass counts as 0, which makes
        // lean mass equal to weight.
        if (r.has("weight")) d.lbm = cut(r.lb("weight", 1) - r.lb("mbf_quantity", 1), 1);
    });
    tryFill([&] {
        // For this model total water is worked out as muscle less protein, not read from
        // tbw_quantity.
        if (q4) d.tbw = cut(r.lb("muscle_quantity", 1) - r.lb("protein_quantity", 1), 1);
        else d.tbw = r.lb("tbw_quantity", 1);
    });
    if (e || t || q4 || s) {
        tryFill([&] { d.tbw_top = r.lb("tbw_top_limit", 1); });
        tryFill([&] { d.tbw_low = r.lb("tbw_low_limit", 1); });
    }
    if (!other) {
        tryFill([&] { d.icw = q8 ? r.lb("bcm_in_water", 1) : r.lb("icf", 1); });
        tryFill([&] {
            // For these two models the hand and foot fat columns carry water limits in tens, hence
            // the factor 10; they must not be read as segment fat here.
            if (q4 || s) {
                d.icw_top = r.lb("right_foot_mbf", 1, 10);
                d.icw_low = r.lb("left_foot_mbf", 1, 10);
                d.ecw_top = r.lb("right_hand_mbf", 1, 10);
                d.ecw_low = r.lb("left_hand_bmf", 1, 10);
            } else {
                d.icw_top = r.lb("icw_top", 1);
                d.icw_low = r.lb("icw_low", 1);
                d.ecw_top = r.lb("ecw_top", 1);
                d.ecw_low = r.lb("ecw_low", 1);
            }
        });
        // Outside the Sends_Eza_Record models this is a remainder, so d.tbw and d.icw must already
        // be filled.
        tryFill([&] { d.ecw = e ? r.lb("ecf", 1) : cut(d.tbw - d.icw, 1); });
        tryFill([&] {
            // A ratio that is sent is rounded by the mask, while a computed one is cut: 30.5 /
            // 79.3 = 0.3846 becomes 0.384. With no total water the division is skipped and the
            // ratio stays 0.
            if (e || t) d.edema = r.masked("edema", "#0.000");
            else if (d.tbw != 0) d.edema = Set_Decimal_Point_Cut_Off(d.ecw / d.tbw, 3);
        });
        tryFill([&] {
            // The limits are ratios, so they are taken raw, without unit conversion. Where
            // ratioColumns holds, the visceral and subcutaneous names are only carriers for them.
            const bool ratioColumns = t || q4 || s;
            const char* top = ratioColumns ? "mvf_quantity" : "bujong_judge_top";
            const char* low = ratioColumns ? "msf_quantity" : "bujong_judge_low";
            if (r.has(top)) d.edema_top = r.raw(top);
            if (r.has(low)) d.edema_low = r.raw(low);
        });
    }
    tryFill([&] {
        // This model's limits are computed from sex, age and standard weight: level 1 is low, 2
        // standard and 3 top. The return leaves only this group, so the column limits below are
        // not read over them.
        if (q8) {
            const QString sex = kit::Field_Text(rs, "sex");
            const auto age = static_cast<int16_t>(kit::Field_Whole(rs, "age"));
            const float base = kit::Field_Single(rs, "std_weight");
            const auto limit = [&](int16_t level, const char* item) {
                return Get_lb(Get_Measure_Data_Limit_Value(sex, age, base, level, item, 0), 1);
            };
            MeasureInfo_TBW.low_limit = limit(1, "TBW");
            MeasureInfo_TBW.standard = limit(2, "TBW");
            MeasureInfo_TBW.top_limit = limit(3, "TBW");
            d.lbm_top_limit = limit(3, "LBM");
            d.lbm_standard = limit(2, "LBM");
            d.lbm_low_limit = limit(1, "LBM");
            // The ends of the scale are extended from the steps between the limits. With low 98,
            // standard 100 and top 102, the minimum is 98 - 2 * 10.5 = 77 and the maximum 102 + 2
            // * 8 = 118.
            d.lbm_min_limit = Set_Decimal_Point_Cut_Off(
                d.lbm_low_limit - (d.lbm_standard - d.lbm_low_limit) * 10.5f + 0.0001f, 1);
            d.lbm_max_limit = Set_Decimal_Point_Cut_Off(
                d.lbm_top_limit + (d.lbm_top_limit - d.lbm_standard) * 8 + 0.0001f, 1);
            return;
        }
        const char* prefix = (e || t) ? "lbm" : "muscle";
        const auto col = [&](const char* what) { return QString("%1_%2_limit").arg(prefix, what); };
        d.lbm_max_limit = r.lb(col("max").toLatin1().constData(), 1);
        d.lbm_top_limit = r.lb(col("top").toLatin1().constData(), 1);
        d.lbm_low_limit = r.lb(col("low").toLatin1().constData(), 1);
        d.lbm_min_limit = r.lb(col("min").toLatin1().constData(), 1);
        // The standard is the middle of the two limits just read, so it must follow them;
        // muscle_standard is only tested for Null and its value is not used.
        if (e || r.has("muscle_standard")) d.lbm_standard = Get_Middle_Value(d.lbm_low_limit, d.lbm_top_limit, 1);
    });
    tryFill([&] { d.lbm_control_value = r.lb("lbm_control_value", 1); });
    tryFill([&] {
        if (e || t) {
            d.right_hand_lbm = r.lb("right_hand_lbm", 2);
            d.left_hand_lbm = r.lb("left_hand_lbm", 2);
            d.right_foot_lbm = r.lb("right_foot_lbm", 2);
            d.left_foot_lbm = r.lb("left_foot_lbm", 2);
            d.trunk_lbm = r.lb("trunk_lbm", 2);
            return;
        }
        d.right_hand_lbm = r.lb("right_hand_muscle", 2);
        d.left_hand_lbm = r.lb("left_hand_muscle", 2);
        d.right_foot_lbm = r.lb("right_foot_muscle", 2);
        d.left_foot_lbm = r.lb("left_foot_muscle", 2);
        // The trunk is what remains of lean mass after the limbs: 120.1 less 6.1, 6.0, 18.2 and
        // 18.0 leaves 71.8. It needs d.lbm from the first group, and a Null limb counts as 0 and
        // so adds to the trunk.
        const float trunk =
            cut(d.lbm - (d.right_hand_lbm + d.left_hand_lbm + d.right_foot_lbm + d.left_foot_lbm), 2);
        d.trunk_lbm = platform::vbCSng(platform::vbFormat(trunk, "#0.00")).value_or(0.0f);
    });
}

void Get_Data_DELKAR_Dore_II(platform::Recordset& rs) {
    // Blanked here as well, so the function gives the same result when called directly.
    Inch_Measure_Data = {};
    const Reader r{rs};
    Inch_Measure_Data_Structure& d = Inch_Measure_Data;
    tryFill([&] {
        if (r.has("weight")) d.lbm = cut(r.lb("weight", 1) - r.lb("mbf_quantity", 1), 1);
    });
    tryFill([&] { d.tbw = r.lb("tbw_quantity", 1); });
    tryFill([&] {
        // Both water parts are read from columns for this model; neither is derived from total
        // water.
        d.icw = r.lb("bcm_in_water", 1);
        d.icw_top = r.lb("icw_top", 1);
        d.icw_low = r.lb("icw_low", 1);
        d.ecw = r.lb("bcm_out_water", 1);
        d.ecw_top = r.lb("ecw_top", 1);
        d.ecw_low = r.lb("ecw_low", 1);
    });
    tryFill([&] {
        d.edema = r.masked("edema", "#0.000");
        if (r.has("bujong_judge_top")) d.edema_top = r.raw("bujong_judge_top");
        if (r.has("bujong_judge_low")) d.edema_low = r.raw("bujong_judge_low");
    });
    tryFill([&] {
        d.lbm_max_limit = r.lb("right_hand_edema_ecw", 1) * 100;
        // In this layout bcm and ecf carry the top and low lean limits, so they must not be taken
        // for cell mass or water.
        d.lbm_top_limit = r.lb("bcm", 1);
        d.lbm_low_limit = r.lb("ecf", 1);
        d.lbm_min_limit = r.lb("right_hand_edema_ecf", 1, 100);
        d.lbm_standard = r.lb("trunk_muscle", 1, 10);
        d.lbm_control_value = r.lb("lbm_control_value", 1);
    });
    tryFill([&] {
        d.right_hand_lbm = r.lb("right_hand_mbf", 2);
        d.left_hand_lbm = r.lb("left_hand_bmf", 2);
        d.right_foot_lbm = r.lb("right_foot_mbf", 2);
        d.left_foot_lbm = r.lb("left_foot_mbf", 2);
        d.trunk_lbm = r.lb("trunk_mbf", 2);
    });
    tryFill([&] {
        MeasureInfo_TBW.min_limit = r.lb("left_hand_edema_ecf", 1);
        MeasureInfo_TBW.low_limit = r.lb("mvf_quantity", 1);
        MeasureInfo_TBW.top_limit = r.lb("msf_quantity", 1);
        MeasureInfo_TBW.max_limit = r.lb("left_hand_edema_ecw", 1);
        // No column is read for the standard, so it is derived, and the two limits above must be
        // set first.
        MeasureInfo_TBW.standard = Get_Middle_Value(MeasureInfo_TBW.low_limit, MeasureInfo_TBW.top_limit, 1);
    });
    tryFill([&] {
        MeasureInfo_Weight.min_limit = r.lb("rigth_hand_water", 1, 10);
        MeasureInfo_Weight.low_limit = r.lb("left_hand_water", 1, 10);
        MeasureInfo_Weight.top_limit = r.lb("right_foot_water", 1, 10);
        MeasureInfo_Weight.max_limit = r.lb("left_foot_water", 1, 10);
    });
    tryFill([&] {
        MeasureInfo_BODYFAT.min_limit = r.lb("mbf_standard_under", 1);
        MeasureInfo_BODYFAT.low_limit = r.lb("right_foot_edema_ecw", 1, 100);
        MeasureInfo_BODYFAT.standard = r.lb("left_foot_edema_ecf", 1, 100);
        MeasureInfo_BODYFAT.top_limit = r.lb("right_foot_edema_ecf", 1, 100);
        MeasureInfo_BODYFAT.max_limit = r.lb("beauty_weight", 1);
    });
    tryFill([&] {
        MeasureInfo_MBF.low_limit = r.lb("mbf_standard", 1);
        MeasureInfo_MBF.standard = r.lb("trunk_water", 1, 10);
        MeasureInfo_MBF.top_limit = r.lb("mbf_standard_over", 1);
    });
    tryFill([&] {
        // These columns carry percent-fat limits in tenths, not figures by year: 253 stands for
        // 25.3.
        MeasureInfo_PBFRATE.min_limit = r.scaled("vfa_05_year", 10, 0.0001f, 1, 1);
        MeasureInfo_PBFRATE.low_limit = r.scaled("vfa_10_year", 10, 0.0001f, 1, 1);
        MeasureInfo_PBFRATE.top_limit = r.scaled("vfa_15_year", 10, 0.0001f, 1, 1);
        MeasureInfo_PBFRATE.max_limit = r.scaled("vfa_20_year", 10, 0.0001f, 1, 1);
        MeasureInfo_PBFRATE.standard =
            Get_Middle_Value(MeasureInfo_PBFRATE.low_limit, MeasureInfo_PBFRATE.top_limit, 1);
    });
    Get_Lean_Parts_DELKAR_Dore_II(rs);
}

void Get_Lean_Parts_DELKAR_Dore_II(platform::Recordset& rs) {
    const Reader r{rs};
    const auto part = [&](MeasureInfo_Part_Structure& p, std::initializer_list<float> limits) {
        // The list must hold exactly min, low, top and max in that order, since four values are
        // read without a length check. All four are read before the call, so a failed read leaves
        // the whole part record as it was.
        const float* v = limits.begin();
        p.min_limit = v[0];
        p.low_limit = v[1];
        p.top_limit = v[2];
        p.max_limit = v[3];
        p.standard = Get_Middle_Value(p.low_limit, p.top_limit, 2);
    };
    tryFill([&] {
        // The arm limits are sent in hundredths: 512 becomes 5.121 with the guard and is cut to
        // 5.12 before conversion.
        part(MeasureInfo_LBM_PART_Arm,
             {r.scaled("bmr_05_year", 100, 0.001f, 2, 2), r.scaled("bmr_10_year", 100, 0.001f, 2, 2),
              r.scaled("bmr_15_year", 100, 0.001f, 2, 2), r.scaled("bmr_20_year", 100, 0.001f, 2, 2)});
    });
    tryFill([&] {
        // The leg limits come in tenths, so they are cut to one decimal, yet converted to two like
        // the other parts.
        part(MeasureInfo_LBM_PART_Foot,
             {r.scaled("protein_quantity", 10, 0.001f, 1, 2), r.scaled("muscle_quantity", 10, 0.001f, 1, 2),
              r.scaled("mineral_quantity", 10, 0.001f, 1, 2), r.scaled("icf", 10, 0.001f, 1, 2)});
    });
    tryFill([&] {
        // The trunk limits need no division; the four limb muscle columns carry them as plain
        // masses.
        part(MeasureInfo_LBM_PART_Trunk, {r.lb("right_hand_muscle", 2), r.lb("left_hand_muscle", 2),
                                          r.lb("right_foot_muscle", 2), r.lb("left_foot_muscle", 2)});
    });
}

}  // namespace ModResultPrintUSA
