#include "body_model.h"

#include "sheets/engine/normal_limits.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace analyser_sim {

namespace {

// A value in units of 1/scale, as the record carries it ("184" for 18.4 at 10).
std::string scaled(double value, double scale) { return std::to_string(std::lround(value * scale)); }
std::string whole(double value) { return std::to_string(std::lround(value)); }
// A signed amount in tenths ("+15" for 1.5 kg, "-36"), as the control values are sent.
std::string signedTenths(double value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%+ld", std::lround(value * 10));
    return buf;
}

// A grade 1 to 3 (under, normal, over) of a value against its normal range.
std::string grade(double value, double low, double top) { return value < low ? "1" : value > top ? "3" : "2"; }

// The analyser's standards are the program's normal ranges: the limit of an item
// at a level (1 low, 2 standard, 3 top) on the standard weight, with the age term.
double limitOf(const Body_Input& in, const char* item, int level, double base) {
    // A large base keeps the decimals the limit function cuts.
    return Get_Measure_Data_Limit_Value(QString::number(in.sex), static_cast<int16_t>(in.age), 1000.0f,
                                        static_cast<int16_t>(level), item, 0) /
           1000.0 * base;
}

// The body-fat range in percent: 1 low, 2 standard, 3 top.
double pbfLimit(const Body_Input& in, int level) {
    return Get_Measure_Data_Limit_Value(QString::number(in.sex), static_cast<int16_t>(in.age), 0,
                                        static_cast<int16_t>(level), "PBFRATE", 0);
}

}  // namespace

double Standard_Body_Fat(const Body_Input& in) { return pbfLimit(in, 2); }

double Body_Fat_Share(const Body_Input& in) {
    const bool male = in.sex == 1;
    const double h = in.heightCm / 100, bmi = in.weightKg / (h * h);
    // Body fat from B.M.I., age and sex; the usual share of the member moved by fatShift.
    const double pbf = in.child ? 1.51 * bmi - 0.70 * in.age - 3.6 * (male ? 1 : 0) + 1.4
                                : 1.2 * bmi + 0.23 * in.age - 10.8 * (male ? 1 : 0) - 5.4;
    return std::clamp(pbf + in.fatShift, 4.0, 55.0);
}

namespace {

// A cell of the body-type chart: the column (0-10) and the row (0-9).
struct Body_Type_Code {
    int head = 0, tail = 0;
};

Body_Type_Code Body_Type_Code_Of(const Body_Input& in, double bmi, double pbf) {
    // Columns by B.M.I.: 0-2 under its normal range, 3-7 in it, 8-10 over it.
    const auto age = static_cast<int16_t>(in.age);
    const double bmiLow = Get_BMI_Limit_Value("EXTERNAL", age, 1), bmiTop = Get_BMI_Limit_Value("EXTERNAL", age, 3);
    const int head = bmi < bmiLow   ? std::max(0, 2 - static_cast<int>((bmiLow - bmi) / 1.5))
                     : bmi <= bmiTop ? std::min(7, 3 + static_cast<int>((bmi - bmiLow) / (bmiTop - bmiLow) * 5))
                                     : std::min(10, 8 + static_cast<int>((bmi - bmiTop) / 5));
    // Rows by body fat: 0-1 under its normal range, 2-3 in it (3 from the
    // standard), 4-9 over it.
    const double low = pbfLimit(in, 1), standard = pbfLimit(in, 2), top = pbfLimit(in, 3);
    const int tail = pbf < low      ? (low - pbf > 3 ? 0 : 1)
                     : pbf <= top   ? (pbf < standard ? 2 : 3)
                                    : std::min(9, 4 + static_cast<int>((pbf - top) / 2.5));
    return {head, tail};
}

std::string Body_Type_Code_Text(const Body_Type_Code& code) {
    return (code.head == 10 ? std::string(":") : std::to_string(code.head)) + std::to_string(code.tail);
}

int Body_Type_Number_Of(const Body_Type_Code& code) {
    // The types 0-9 of the chart's cells: thinner, thin, over fat, low fat muscular,
    // standard, muscular, over weight, borderline, obese I, obese II.
    static constexpr int kTypes[5][5] = {
        {0, 0, 2, 2, 2}, {1, 1, 2, 2, 2}, {3, 4, 2, 2, 2}, {5, 6, 7, 8, 9}, {5, 6, 8, 8, 9},
    };
    const int h = code.head, group = h == 0 ? 0 : h <= 2 ? 1 : h <= 7 ? 2 : h == 8 ? 3 : 4;
    return kTypes[group][std::clamp(code.tail, 0, 9) / 2];
}

// A segment's columns, the item of its normal range and its share of the body.
struct Body_Segment {
    const char *name, *muscle, *fat, *water, *lbm, *fatJudge, *limitItem;
    double share;
};
const std::array<Body_Segment, 5> kBodySegments = {{
    {"right_hand", "right_hand_muscle", "right_hand_mbf", "rigth_hand_water", "right_hand_lbm",
     "right_hand_mbf_judge", "SLMPARTARM", 0.0665},
    {"left_hand", "left_hand_muscle", "left_hand_bmf", "left_hand_water", "left_hand_lbm", "left_hand_bmf_judge",
     "SLMPARTARM", 0.0665},
    {"right_foot", "right_foot_muscle", "right_foot_mbf", "right_foot_water", "right_foot_lbm",
     "right_foot_mbf_judge", "SLMPARTFOOT", 0.1835},
    {"left_foot", "left_foot_muscle", "left_foot_mbf", "left_foot_water", "left_foot_lbm", "left_foot_mbf_judge",
     "SLMPARTFOOT", 0.1835},
    {"trunk", "trunk_muscle", "trunk_mbf", "trunk_water", "trunk_lbm", "trunk_mbf_judge", "SLMPARTTRUNK", 0.5},
}};

}  // namespace

Body_Fields Body_Composition_Fields(const Body_Input& in) {
    Body_Fields f;
    const bool male = in.sex == 1;
    const double h = in.heightCm / 100, w = in.weightKg, age = in.age;
    const double bmi = w / (h * h);

    const double pbf = Body_Fat_Share(in);
    const double mbf = w * pbf / 100, lbm = w - mbf;
    // The shares of the lean mass as the standards have them: muscle (soft lean)
    // and water of it, protein the muscle beyond the water, mineral the rest.
    const double muscleShare = limitOf(in, "SLM", 2, 1) / limitOf(in, "LBM", 2, 1);
    const double muscle = lbm * muscleShare, tbw = lbm * 0.72, icf = tbw * 0.62, ecf = tbw - icf;
    const double protein = muscle - tbw, mineral = lbm - muscle;

    // The standards: the weight of a standard B.M.I., and the program's normal
    // ranges on it (body fat, fat mass, lean, muscle, water, protein, mineral).
    const double stdBmi = in.child ? 16.5 + std::max(0.0, age - 6) * 0.45 : male ? 22.0 : 21.0;
    const double stdWeight = stdBmi * h * h;
    const auto on = [&](const char* item, int level) { return limitOf(in, item, level, stdWeight); };
    const double pbfLow = pbfLimit(in, 1), stdPbf = pbfLimit(in, 2), pbfTop = pbfLimit(in, 3);
    const double stdMbf = stdWeight * stdPbf / 100, mbfLow = stdWeight * pbfLow / 100,
                 mbfTop = stdWeight * pbfTop / 100;
    const double stdLbm = on("LBM", 2), stdTbw = on("TBW", 2), stdMuscle = on("SLM", 2);
    const std::array<double, 2> lbmRange{on("LBM", 1), on("LBM", 3)}, tbwRange{on("TBW", 1), on("TBW", 3)},
        muscleRange{on("SLM", 1), on("SLM", 3)}, proteinRange{on("PROTEIN", 1), on("PROTEIN", 3)},
        mineralRange{on("MINERAL", 1), on("MINERAL", 3)};

    f["pbf_rate"] = scaled(pbf, 10);
    f["mbf_quantity"] = scaled(mbf, 10);
    f["lbm_quantity"] = scaled(lbm, 10);
    f["tbw_quantity"] = scaled(tbw, 10);
    f["bmi"] = scaled(bmi, 10);
    f["std_weight"] = scaled(stdWeight, 10);
    f["fat"] = scaled((w - stdWeight) / stdWeight * 100, 10);  // fatness: percent over the standard weight
    const double bmr = 370 + 21.6 * lbm;
    f["bmr"] = whole(bmr);
    f["calory"] = whole(bmr * 1.54);
    f["protein_quantity"] = scaled(protein, 10);
    f["muscle_quantity"] = scaled(muscle, 10);
    f["mineral_quantity"] = scaled(mineral, 10);
    // The analyser's "bone_slim" is on the scale of the soft lean mass (the program
    // judges it against 0.45 to 0.55 of it), not the mineral's few kilograms.
    f["bone_slim"] = scaled(muscle * 0.5, 10);
    f["icf"] = scaled(icf, 10);
    f["ecf"] = scaled(ecf, 10);
    f["bcm_in_water"] = scaled(icf, 10);
    f["bcm_out_water"] = scaled(ecf, 10);
    f["bcm"] = scaled(icf + protein, 10);
    f["icw_low"] = scaled(tbwRange[0] * 0.62, 10);
    f["icw_top"] = scaled(tbwRange[1] * 0.62, 10);
    f["ecw_low"] = scaled(tbwRange[0] * 0.38, 10);
    f["ecw_top"] = scaled(tbwRange[1] * 0.38, 10);
    f["muscle_standard"] = scaled(stdMuscle, 10);
    f["lbm_low_limit"] = scaled(lbmRange[0], 10);
    f["lbm_top_limit"] = scaled(lbmRange[1], 10);
    f["lbm_min_limit"] = scaled(stdLbm * 0.6, 10);
    f["lbm_max_limit"] = scaled(stdLbm * 1.5, 10);
    f["protein_low_limit"] = scaled(proteinRange[0], 10);
    f["protein_top_limit"] = scaled(proteinRange[1], 10);
    f["mineral_low_limit"] = scaled(mineralRange[0], 10);
    f["mineral_top_limit"] = scaled(mineralRange[1], 10);
    f["protein_grade"] = grade(protein, proteinRange[0], proteinRange[1]);
    f["mineral_grade"] = grade(mineral, mineralRange[0], mineralRange[1]);
    f["lbm_grade"] = grade(lbm, lbmRange[0], lbmRange[1]);

    // The limits of the graph rows: the scale ends and the normal range.
    f["weight_min_limit"] = scaled(on("WEIGHT", 0), 10), f["weight_low_limit"] = scaled(on("WEIGHT", 1), 10);
    f["weight_top_limit"] = scaled(on("WEIGHT", 3), 10), f["weight_max_limit"] = scaled(on("WEIGHT", 4), 10);
    const auto bmiLimit = [&](int level) {
        return scaled(Get_BMI_Limit_Value("EXTERNAL", static_cast<int16_t>(age), static_cast<int16_t>(level)), 10);
    };
    f["bmi_min_limit"] = bmiLimit(0), f["bmi_low_limit"] = bmiLimit(1), f["bmi_top_limit"] = bmiLimit(3);
    f["bmi_max_limit"] = bmiLimit(4);
    f["pbf_min_limit"] = "0";
    f["pbf_low_limit"] = scaled(pbfLow, 10);
    f["pbf_top_limit"] = scaled(pbfTop, 10);
    f["pbf_max_limit"] = "500";
    f["muscle_min_limit"] = scaled(stdMuscle * 0.7, 10), f["muscle_low_limit"] = scaled(muscleRange[0], 10);
    f["muscle_top_limit"] = scaled(muscleRange[1], 10), f["muscle_max_limit"] = scaled(stdMuscle * 1.7, 10);
    f["tbw_min_limit"] = scaled(stdTbw * 0.7, 10), f["tbw_low_limit"] = scaled(tbwRange[0], 10);
    f["tbw_top_limit"] = scaled(tbwRange[1], 10), f["tbw_max_limit"] = scaled(stdTbw * 1.7, 10);
    f["mbf_min_limit"] = scaled(stdMbf * 0.2, 10), f["mbf_low_limit"] = scaled(mbfLow, 10);
    f["mbf_top_limit"] = scaled(mbfTop, 10), f["mbf_max_limit"] = scaled(stdMbf * 5, 10);
    f["mbf_standard_under"] = f["mbf_low_limit"];
    f["mbf_standard"] = scaled(stdMbf, 10);
    f["mbf_standard_over"] = f["mbf_top_limit"];
    f["practical_tbw_under"] = f["tbw_low_limit"], f["practical_tbw_top"] = f["tbw_top_limit"];
    f["practical_protein_under"] = f["protein_low_limit"], f["practical_protein_top"] = f["protein_top_limit"];
    f["practical_mineral_under"] = f["mineral_low_limit"], f["practical_mineral_top"] = f["mineral_top_limit"];
    f["practical_bodyfat_under"] = f["mbf_low_limit"], f["practical_bodyfat_top"] = f["mbf_top_limit"];

    // What to gain or lose to reach the standards.
    const double mbfControl = std::min(0.0, stdMbf - mbf) + (mbf < mbfLow ? mbfLow - mbf : 0);
    const double lbmControl = std::max(0.0, stdLbm - lbm);
    f["weight_control_value"] = signedTenths(mbfControl + lbmControl);
    f["mbf_control_value"] = signedTenths(mbfControl);
    f["lbm_control_value"] = signedTenths(lbmControl);
    f["muscle_control_value"] = signedTenths(lbmControl * muscleShare);
    f["mbf_control_step"] = pbf > pbfTop ? "3" : pbf < pbfLow ? "1" : "2";
    f["beauty_weight"] = scaled(stdWeight * 0.95, 10);
    f["standard_beauty_weight"] = whole(stdWeight * 0.95);

    // Body type: the chart's cell of B.M.I. and body fat, and the type of that cell.
    const Body_Type_Code code = Body_Type_Code_Of(in, bmi, pbf);
    f["fat_xy"] = Body_Type_Code_Text(code);
    f["fat_type"] = std::to_string(Body_Type_Number_Of(code));

    // Segments: arms, legs and trunk, each its share of the muscle, the fat, the
    // water and the lean mass (the shares the segments' normal ranges take of
    // the standards), so each segment's fat share is the body's. Each is graded
    // against its own range: the lean mass 1 to 3 (short, normal, developed), the
    // fat by its share against the body-fat range.
    std::string leanGrades, fatGrades;  // right arm, left arm, right leg, left leg, trunk
    for (const Body_Segment& s : kBodySegments) {
        const double segmentMuscle = muscle * s.share, segmentFat = mbf * s.share;
        f[s.muscle] = scaled(segmentMuscle, 100);
        f[s.fat] = scaled(segmentFat, 100);
        f[s.water] = scaled(tbw * s.share, 100);
        f[s.lbm] = scaled(lbm * s.share, 100);
        leanGrades += grade(segmentMuscle, limitOf(in, s.limitItem, 1, stdWeight),
                            limitOf(in, s.limitItem, 3, stdWeight));
        fatGrades += grade(100 * segmentFat / (lbm * s.share + segmentFat), pbfLow, pbfTop);
        f[s.fatJudge] = fatGrades.substr(fatGrades.size() - 1);
    }
    struct Part_Range {
        const char* name;
        const char* item;
    };
    for (const Part_Range& p : {Part_Range{"hand", "LBMPARTARM"}, {"foot", "LBMPARTFOOT"}, {"trunk", "LBMPARTTRUNK"}}) {
        const double standard = limitOf(in, p.item, 2, stdWeight);
        const std::string n = std::string("lbm_") + p.name;
        f[n + "_min"] = scaled(standard * 0.6, 100);
        f[n + "_low"] = scaled(limitOf(in, p.item, 1, stdWeight), 100);
        f[n + "_top"] = scaled(limitOf(in, p.item, 3, stdWeight), 100);
        f[n + "_max"] = scaled(standard * 1.5, 100);
    }
    // The grade texts as most analysers send them, three digits each: right arm,
    // left arm and right leg; then left leg, trunk and a spare digit (the trunk's).
    f["muscle_grade_i"] = leanGrades.substr(0, 3);
    f["muscle_grade_ii"] = leanGrades.substr(3, 2) + leanGrades.substr(4, 1);
    f["mbf_grade_i"] = fatGrades.substr(0, 3);
    f["mbf_grade_ii"] = fatGrades.substr(3, 2) + fatGrades.substr(4, 1);
    // The same grades in the segment order left arm, right arm, left leg, right
    // leg, trunk, for the analysers that send five digits in one text.
    const auto fiveInOne = [](const std::string& g) { return std::string{g[1], g[0], g[3], g[2], g[4]}; };
    f["lean_grades_five"] = fiveInOne(leanGrades);
    f["fat_grades_five"] = fiveInOne(fatGrades);
    // Water balance: the extracellular share of each segment and of the body.
    const double ecwRatio = 0.375 + std::max(0.0, age - 40) * 0.0003;
    f["edema"] = scaled(ecwRatio, 1000);
    for (const char* s : {"right_hand", "left_hand", "right_foot", "left_foot"}) {
        f[std::string(s) + "_edema_ecw"] = scaled(ecwRatio + 0.002, 1000);
        f[std::string(s) + "_edema_ecf"] = scaled(ecwRatio + 0.002, 1000);
    }
    f["trunk_ecw"] = f["trunk_ecf"] = scaled(ecwRatio - 0.001, 1000);
    f["bujong_judge"] = ecwRatio > 0.39 ? "2" : "1";
    f["bujong_judge_low"] = "360";
    f["bujong_judge_top"] = "390";

    // Abdomen: visceral fat, waist and hip.
    const double vfa = std::clamp(20 + (pbf - stdPbf + 8) * 4.5 + age * 0.6, 10.0, 280.0);
    const double mvf = vfa * 0.02;
    f["vfa"] = whole(vfa);
    f["mvf_quantity"] = scaled(mvf, 10);
    f["msf_quantity"] = scaled(mbf - mvf, 10);
    f["mvf_level"] = std::to_string(std::clamp(static_cast<int>(vfa / 10), 1, 20));
    f["mvf_type"] = vfa > 100 ? "2" : "1";
    const double vsr = std::clamp(0.25 + vfa / 400, 0.1, 1.4);
    f["vsr"] = scaled(vsr, 1000);
    f["VSR_min_limit"] = "100", f["VSR_low_limit"] = "200", f["VSR_top_limit"] = "400", f["VSR_max_limit"] = "800";
    const double waist = in.heightCm * 0.43 + (pbf - stdPbf) * 0.9 + 4;
    const double hip = in.heightCm * 0.55 + (pbf - stdPbf) * 0.4;
    const double whr = waist / hip;
    f["waist_measurement"] = scaled(waist, 10);
    f["whr_rate"] = scaled(whr, 100);
    f["whr_level"] = whr > (male ? 0.9 : 0.85) ? "3" : "2";
    f["whr_type"] = f["mvf_type"];
    f["body_age"] = whole(std::clamp(age + (pbf - stdPbf) * 0.5, 10.0, 99.0));

    // The analyser's forecast in five-year steps at the present trend.
    for (int years : {5, 10, 15, 20}) {
        const std::string y = (years < 10 ? "0" : "") + std::to_string(years);
        f["pbf_" + y + "_year"] = whole(pbf + years * 0.15);
        f["vfa_" + y + "_year"] = whole(vfa + years * 1.8);
        f["bmr_" + y + "_year"] = whole(bmr - years * 4.5);
    }

    // Impedance of the body and of each segment: lower for more lean mass and a
    // shorter body, falling with frequency; reactance peaking near 50 kHz.
    const double z50 = 500 * (in.heightCm / 170) * std::sqrt(50 / std::max(lbm, 10.0));
    f["impedance"] = whole(z50);
    struct Frequency {
        const char* name;
        double impedance, reactance;
    };
    const Frequency frequencies[] = {{"1k", 1.18, 0.03}, {"5k", 1.10, 0.06},  {"50k", 1.0, 0.11},
                                     {"250k", 0.91, 0.08}, {"550k", 0.88, 0.06}, {"1m", 0.86, 0.05}};
    for (const Frequency& q : frequencies) {
        f[std::string("right_impedance_") + q.name] = whole(z50 * q.impedance);
        f[std::string("left_impedance_") + q.name] = whole(z50 * q.impedance * 1.02);
        f[std::string("right_reactance_") + q.name] = whole(z50 * q.reactance);
        f[std::string("left_reactance_") + q.name] = whole(z50 * q.reactance * 1.02);
    }
    f["right_impedance_hand"] = whole(z50 * 0.58);
    f["left_impedance_hand"] = whole(z50 * 0.60);
    f["right_impedance_foot"] = whole(z50 * 0.47);
    f["left_impedance_foot"] = whole(z50 * 0.48);
    f["trunk_impedance"] = whole(z50 * 0.05);

    // TRELLIMAR 520's goals: a body fat of the standard's upper end; no wrestler goal.
    const double goalPbf = stdPbf + 3, goalWeight = lbm / (1 - goalPbf / 100);
    f["goal_target_pbf"] = whole(goalPbf);
    f["goal_predicted_weight"] = scaled(goalWeight, 10);
    f["goal_predicted_fat_mass"] = scaled(goalWeight * goalPbf / 100, 10);
    f["goal_control"] = scaled(goalWeight - w, 10);
    f["lbm_graph_percent"] = scaled(lbm / stdLbm * 100, 10);
    f["control_guide_for_nuva"] = "1";
    f["week_time_for_calory"] = "3";
    f["print_option_ctrl"] = "1";
    f["reserve1_for_qalm810"] = "00";

    // A child's growth chart: percentiles of height and weight and their places
    // on the chart, and the children's sheet flag of the models that print one.
    if (in.child) {
        // (the percentiles in tenths of a percent)
        f["runo_height"] = scaled(std::clamp(50 + (in.heightCm - (80 + age * 6)) * 3, 3.0, 97.0), 10);
        f["runo_weight"] = scaled(std::clamp(50 + (w - (8 + age * 3)) * 4, 3.0, 97.0), 10);
        const Chart_Point height = Height_Chart_Point(age, in.heightCm), weight = Weight_Chart_Point(age, w);
        f["runo_height_x"] = std::to_string(height.x);
        f["runo_height_y"] = std::to_string(height.y);
        f["runo_weight_x"] = std::to_string(weight.x);
        f["runo_weight_y"] = std::to_string(weight.y);
        f["child_print"] = "True";
    } else {
        f["child_print"] = "False";
    }
    return f;
}

namespace {

// A column of a pound record and the body field it carries, its text `times` as
// many (where the column's scale is finer than the field's).
struct Moved {
    const char* column;
    const char* field;
    long times = 1;
};

// DELKAR DORE II: the ranges, in the scales the pound sheet reads them in.
const Moved kDelkarPoundColumns[] = {
    // Weight: the scale's ends and the normal range, in tenths.
    {"rigth_hand_water", "weight_min_limit"}, {"left_hand_water", "weight_low_limit"},
    {"right_foot_water", "weight_top_limit"}, {"left_foot_water", "weight_max_limit"},
    // Water: the ends in columns of thousandths, the range in tenths.
    {"left_hand_edema_ecf", "tbw_min_limit", 100}, {"mvf_quantity", "tbw_low_limit"},
    {"msf_quantity", "tbw_top_limit"}, {"left_hand_edema_ecw", "tbw_max_limit", 100},
    // Fat mass: its five limits, and the standards of the control target.
    {"mbf_standard_under", "mbf_min_limit"}, {"right_foot_edema_ecw", "mbf_low_limit"},
    {"left_foot_edema_ecf", "mbf_standard"}, {"right_foot_edema_ecf", "mbf_top_limit"},
    {"beauty_weight", "mbf_max_limit"}, {"mbf_standard", "mbf_low_limit"}, {"trunk_water", "mbf_standard"},
    {"mbf_standard_over", "mbf_top_limit"},
    // Lean mass.
    {"right_hand_edema_ecf", "lbm_min_limit"}, {"ecf", "lbm_low_limit"}, {"bcm", "lbm_top_limit"},
    {"right_hand_edema_ecw", "lbm_max_limit"},
    // Body fat share, in tenths of a percent.
    {"vfa_05_year", "pbf_min_limit"}, {"vfa_10_year", "pbf_low_limit"}, {"vfa_15_year", "pbf_top_limit"},
    {"vfa_20_year", "pbf_max_limit"},
    // The segments' lean ranges (arms, legs, trunk) and lean masses, in hundredths.
    {"bmr_05_year", "lbm_hand_min"}, {"bmr_10_year", "lbm_hand_low"}, {"bmr_15_year", "lbm_hand_top"},
    {"bmr_20_year", "lbm_hand_max"}, {"protein_quantity", "lbm_foot_min"}, {"muscle_quantity", "lbm_foot_low"},
    {"mineral_quantity", "lbm_foot_top"}, {"icf", "lbm_foot_max"}, {"right_hand_muscle", "lbm_trunk_min"},
    {"left_hand_muscle", "lbm_trunk_low"}, {"right_foot_muscle", "lbm_trunk_top"},
    {"left_foot_muscle", "lbm_trunk_max"}, {"right_hand_mbf", "right_hand_lbm"}, {"left_hand_bmf", "left_hand_lbm"},
    {"right_foot_mbf", "right_foot_lbm"}, {"left_foot_mbf", "left_foot_lbm"}, {"trunk_mbf", "trunk_lbm"},
};

// QALM 410 and SUVO 582 DORE: the waters' ranges in tenths (the columns' hundredths
// of tens of kilograms).
const Moved kWaterPoundColumns[] = {
    {"right_foot_mbf", "icw_top"}, {"left_foot_mbf", "icw_low"},
    {"right_hand_mbf", "ecw_top"}, {"left_hand_bmf", "ecw_low"},
};

// The masses of the body (its quantities, their limits, standards and control
// values), the fields put in pounds for the models that send pounds.
const char* const kMassFields[] = {
    "mbf_quantity", "lbm_quantity", "tbw_quantity", "std_weight", "protein_quantity", "muscle_quantity",
    "mineral_quantity", "bone_slim", "icf", "ecf", "bcm_in_water", "bcm_out_water", "bcm", "icw_low", "icw_top",
    "ecw_low", "ecw_top", "muscle_standard", "protein_low_limit", "protein_top_limit", "mineral_low_limit",
    "mineral_top_limit", "mbf_standard_under", "mbf_standard", "mbf_standard_over", "practical_tbw_under",
    "practical_tbw_top", "practical_protein_under", "practical_protein_top", "practical_mineral_under",
    "practical_mineral_top", "practical_bodyfat_under", "practical_bodyfat_top", "weight_control_value",
    "mbf_control_value", "lbm_control_value", "muscle_control_value", "beauty_weight", "standard_beauty_weight",
    "right_hand_muscle", "left_hand_muscle", "right_foot_muscle", "left_foot_muscle", "trunk_muscle",
    "right_hand_mbf", "left_hand_bmf", "right_foot_mbf", "left_foot_mbf", "trunk_mbf", "rigth_hand_water",
    "left_hand_water", "right_foot_water", "left_foot_water", "trunk_water", "right_hand_lbm", "left_hand_lbm",
    "right_foot_lbm", "left_foot_lbm", "trunk_lbm", "mvf_quantity", "msf_quantity", "goal_predicted_weight",
    "goal_predicted_fat_mass", "goal_control",
};
// The masses with four limits each: "<name>_min_limit" ... or "<name>_min" ....
const char* const kLimitedMasses[] = {"weight", "lbm", "muscle", "tbw", "mbf"};
const char* const kLimitedSegments[] = {"lbm_hand", "lbm_foot", "lbm_trunk"};

void move(const Body_Fields& body, Body_Fields& f, const Moved& m) {
    const auto it = body.find(m.field);
    if (it != body.end()) f[m.column] = std::to_string(std::stol(it->second) * m.times);
}

}  // namespace

bool Sends_Pounds(const std::string& model) {
    for (const char* m : {"DELKAR DORE II", "EZA 461", "EZA 868", "TRELLIMAR 527", "BREV 240", "TRELLIMAR 520"})
        if (model == m) return true;
    return false;
}

std::string In_Pounds(const std::string& text) {
    const size_t dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    char buf[32];
    std::snprintf(buf, sizeof buf, text[0] == '+' ? "%+.*f" : "%.*f", decimals, std::stod(text) * 2.2046);
    return buf;
}

bool Is_Pound_Mass_Field(const std::string& field) {
    if (field == "weight") return true;
    for (const char* name : kMassFields)
        if (field == name) return true;
    for (const char* name : kLimitedMasses)
        for (const char* end : {"_min_limit", "_low_limit", "_top_limit", "_max_limit"})
            if (field == name + std::string(end)) return true;
    for (const char* name : kLimitedSegments)
        for (const char* end : {"_min", "_low", "_top", "_max"})
            if (field == name + std::string(end)) return true;
    return false;
}

void Put_Pound_Record_Fields(const std::string& model, Body_Fields& f) {
    // The weight has a place of its own in the record (the caller puts it in pounds).
    if (Sends_Pounds(model))
        for (auto& [name, text] : f)
            if (name != "weight" && Is_Pound_Mass_Field(name)) text = In_Pounds(text);
    const Body_Fields body = f;  // the fields as the body has them, some moved over others
    if (model == "DELKAR DORE II") {
        for (const Moved& m : kDelkarPoundColumns) move(body, f, m);
        // The lean standard in the middle of its range, in tenths.
        f["trunk_muscle"] =
            std::to_string((std::stol(body.at("lbm_low_limit")) + std::stol(body.at("lbm_top_limit"))) / 2);
        // The body type as a cell of the 4 x 5 chart, five a column, where the
        // QALM 810 chart places the same code: the columns by weight (B.M.I. columns
        // 0-2, 3-7, 8-10), the rows by fat from the least (rows 0-1, 2-3, ... 8-9).
        const std::string& xy = body.at("fat_xy");
        const int head = xy[0] == ':' ? 10 : xy[0] - '0', tail = xy.back() - '0';
        const int column = head <= 2 ? 0 : head <= 7 ? 1 : 2;
        f["fat_xy"] = std::to_string(column * 5 + tail / 2);
    } else if (model == "QALM 410" || model == "SUVO 582 DORE") {
        for (const Moved& m : kWaterPoundColumns) move(body, f, m);
        // The ratio of extracellular to total water: over from 0.41, slightly over
        // from 0.40, in the columns' tenths.
        f["mvf_quantity"] = "4.1";
        f["msf_quantity"] = "4.0";
    }
}

namespace {
Chart_Point chartPoint(double left, double age, double value, double bottomValue) {
    const double x = left + 16 * (std::clamp(age, 2.0, 18.0) - 2);
    const double y = 296 - 2 * (std::clamp(value, bottomValue, bottomValue + 110) - bottomValue);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}
}  // namespace

Chart_Point Height_Chart_Point(double age, double heightCm) { return chartPoint(78, age, heightCm, 80); }
Chart_Point Weight_Chart_Point(double age, double weightKg) { return chartPoint(404, age, weightKg, 0); }

}  // namespace analyser_sim
