#include "body_model.h"

#include <algorithm>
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

// The analyser's four limits of a quantity: the normal range (low to top) and
// the ends of its scale (min to max), as shares of its standard.
void putLimits(Body_Fields& f, const std::string& name, double standard, double scale, double min, double low,
               double top, double max) {
    f[name + "_min_limit"] = scaled(standard * min, scale);
    f[name + "_low_limit"] = scaled(standard * low, scale);
    f[name + "_top_limit"] = scaled(standard * top, scale);
    f[name + "_max_limit"] = scaled(standard * max, scale);
}

// A grade 1 to 3 (under, normal, over) of a value against its normal range.
std::string grade(double value, double low, double top) { return value < low ? "1" : value > top ? "3" : "2"; }

}  // namespace

Body_Fields Body_Composition_Fields(const Body_Input& in) {
    Body_Fields f;
    const bool male = in.sex == 1;
    const double h = in.heightCm / 100, w = in.weightKg, age = in.age;
    const double bmi = w / (h * h);

    // Body fat from B.M.I., age and sex; the usual share of the member moved by fatShift.
    double pbf = in.child ? 1.51 * bmi - 0.70 * age - 3.6 * (male ? 1 : 0) + 1.4
                          : 1.2 * bmi + 0.23 * age - 10.8 * (male ? 1 : 0) - 5.4;
    pbf = std::clamp(pbf + in.fatShift, 4.0, 55.0);
    const double mbf = w * pbf / 100, lbm = w - mbf;
    const double tbw = lbm * 0.732, icf = tbw * 0.62, ecf = tbw - icf;
    const double protein = lbm * 0.198, mineral = lbm * 0.069, muscle = tbw + protein;

    // The standards: the weight of a standard B.M.I., its body fat and lean shares.
    const double stdBmi = in.child ? 16.5 + std::max(0.0, age - 6) * 0.45 : male ? 22.0 : 21.0;
    const double stdWeight = stdBmi * h * h;
    const double stdPbf = in.child ? 18.0 : male ? 15.0 : 23.0;
    const double stdMbf = stdWeight * stdPbf / 100, stdLbm = stdWeight - stdMbf;
    const double stdTbw = stdLbm * 0.732, stdProtein = stdLbm * 0.198, stdMineral = stdLbm * 0.069;
    const double stdMuscle = stdTbw + stdProtein;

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
    f["icw_low"] = scaled(stdTbw * 0.62 * 0.9, 10);
    f["icw_top"] = scaled(stdTbw * 0.62 * 1.1, 10);
    f["ecw_low"] = scaled(stdTbw * 0.38 * 0.9, 10);
    f["ecw_top"] = scaled(stdTbw * 0.38 * 1.1, 10);
    f["muscle_standard"] = scaled(stdMuscle, 10);
    f["lbm_low_limit"] = scaled(stdLbm * 0.9, 10);
    f["lbm_top_limit"] = scaled(stdLbm * 1.1, 10);
    f["lbm_min_limit"] = scaled(stdLbm * 0.6, 10);
    f["lbm_max_limit"] = scaled(stdLbm * 1.5, 10);
    f["protein_low_limit"] = scaled(stdProtein * 0.9, 10);
    f["protein_top_limit"] = scaled(stdProtein * 1.1, 10);
    f["mineral_low_limit"] = scaled(stdMineral * 0.9, 10);
    f["mineral_top_limit"] = scaled(stdMineral * 1.1, 10);
    f["protein_grade"] = grade(protein, stdProtein * 0.9, stdProtein * 1.1);
    f["mineral_grade"] = grade(mineral, stdMineral * 0.9, stdMineral * 1.1);
    f["lbm_grade"] = grade(lbm, stdLbm * 0.9, stdLbm * 1.1);

    // The limits of the graph rows: normal range and scale ends.
    putLimits(f, "weight", stdWeight, 10, 0.55, 0.85, 1.15, 1.9);
    f["bmi_min_limit"] = "100", f["bmi_low_limit"] = "185", f["bmi_top_limit"] = "250", f["bmi_max_limit"] = "400";
    f["pbf_min_limit"] = "0";
    f["pbf_low_limit"] = scaled(stdPbf - 5, 10);
    f["pbf_top_limit"] = scaled(stdPbf + 5, 10);
    f["pbf_max_limit"] = "500";
    putLimits(f, "muscle", stdMuscle, 10, 0.7, 0.9, 1.1, 1.7);
    putLimits(f, "tbw", stdTbw, 10, 0.7, 0.9, 1.1, 1.7);
    putLimits(f, "mbf", stdMbf, 10, 0.2, 0.8, 1.6, 5.0);
    f["mbf_standard_under"] = f["mbf_low_limit"];
    f["mbf_standard"] = scaled(stdMbf, 10);
    f["mbf_standard_over"] = f["mbf_top_limit"];
    f["practical_tbw_under"] = scaled(stdTbw * 0.9, 10), f["practical_tbw_top"] = scaled(stdTbw * 1.1, 10);
    f["practical_protein_under"] = scaled(stdProtein * 0.9, 10);
    f["practical_protein_top"] = scaled(stdProtein * 1.1, 10);
    f["practical_mineral_under"] = scaled(stdMineral * 0.9, 10);
    f["practical_mineral_top"] = scaled(stdMineral * 1.1, 10);
    f["practical_bodyfat_under"] = scaled(stdMbf * 0.8, 10), f["practical_bodyfat_top"] = scaled(stdMbf * 1.6, 10);

    // What to gain or lose to reach the standards.
    const double mbfControl = std::min(0.0, stdMbf - mbf) + (mbf < stdMbf * 0.8 ? stdMbf * 0.8 - mbf : 0);
    const double lbmControl = std::max(0.0, stdLbm - lbm);
    f["weight_control_value"] = signedTenths(mbfControl + lbmControl);
    f["mbf_control_value"] = signedTenths(mbfControl);
    f["lbm_control_value"] = signedTenths(lbmControl);
    f["muscle_control_value"] = signedTenths(lbmControl * 0.93);
    f["mbf_control_step"] = pbf > stdPbf + 5 ? "3" : pbf < stdPbf - 5 ? "1" : "2";
    f["beauty_weight"] = scaled(stdWeight * 0.95, 10);
    f["standard_beauty_weight"] = whole(stdWeight * 0.95);

    // Body type: the B.M.I. class and the body-fat class, each 1 to 9.
    const int bmiClass = std::clamp(static_cast<int>(std::lround((bmi - 10.5) / 2.5)), 1, 9);
    const int pbfClass = std::clamp(static_cast<int>(std::lround((pbf - stdPbf) / 3)) + 5, 1, 9);
    f["fat_xy"] = std::to_string(bmiClass) + std::to_string(pbfClass);
    f["fat_type"] = std::to_string(std::clamp((bmiClass - 1) / 3 * 3 + (pbfClass - 1) / 3 + 1, 1, 9));

    // Segments: arms, legs and trunk of muscle, fat, water and lean mass, in hundredths.
    struct Segment {
        const char *muscle, *fat, *water, *lbm;
        double leanShare, fatShare;
    };
    const Segment segments[] = {
        {"right_hand_muscle", "right_hand_mbf", "rigth_hand_water", "right_hand_lbm", 0.058, 0.065},
        {"left_hand_muscle", "left_hand_bmf", "left_hand_water", "left_hand_lbm", 0.056, 0.066},
        {"right_foot_muscle", "right_foot_mbf", "right_foot_water", "right_foot_lbm", 0.172, 0.16},
        {"left_foot_muscle", "left_foot_mbf", "left_foot_water", "left_foot_lbm", 0.170, 0.16},
        {"trunk_muscle", "trunk_mbf", "trunk_water", "trunk_lbm", 0.47, 0.50},
    };
    for (const Segment& s : segments) {
        f[s.muscle] = scaled(muscle * s.leanShare, 100);
        f[s.fat] = scaled(mbf * s.fatShare, 100);
        f[s.water] = scaled(tbw * s.leanShare, 100);
        f[s.lbm] = scaled(lbm * s.leanShare, 100);
    }
    struct Part_Limits {
        const char* name;
        double share;
    };
    for (const Part_Limits& p : {Part_Limits{"hand", 0.057}, {"foot", 0.171}, {"trunk", 0.47}}) {
        const double standard = stdLbm * p.share;
        const std::string n = std::string("lbm_") + p.name;
        f[n + "_min"] = scaled(standard * 0.6, 100);
        f[n + "_low"] = scaled(standard * 0.9, 100);
        f[n + "_top"] = scaled(standard * 1.1, 100);
        f[n + "_max"] = scaled(standard * 1.5, 100);
    }
    for (const char* judge : {"right_hand_mbf_judge", "left_hand_bmf_judge", "right_foot_mbf_judge",
                              "left_foot_mbf_judge", "trunk_mbf_judge"})
        f[judge] = grade(pbf, stdPbf - 5, stdPbf + 5);
    // The segments' grades as the analyser sends them, one digit a segment: the
    // first text right arm, left arm, right leg; the second left leg, trunk and a
    // spare digit. Each segment takes its share of the body's mass, so all grade alike.
    const std::string muscleGrade = grade(muscle, stdMuscle * 0.9, stdMuscle * 1.1);
    const std::string fatGrade = grade(mbf, stdMbf * 0.8, stdMbf * 1.6);
    f["muscle_grade_i"] = muscleGrade + muscleGrade + muscleGrade;
    f["muscle_grade_ii"] = f["muscle_grade_i"];
    f["mbf_grade_i"] = fatGrade + fatGrade + fatGrade;
    f["mbf_grade_ii"] = f["mbf_grade_i"];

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
        // QALM 810 chart places the same code: the columns by weight (B.M.I. class
        // 1-2, 3-7, 8-9), the rows by fat from the least (class 1, 2-3, ... 8-9).
        const std::string& xy = body.at("fat_xy");
        const int bmiClass = xy[0] - '0', pbfClass = xy[1] - '0';
        const int column = bmiClass <= 2 ? 0 : bmiClass <= 7 ? 1 : 2;
        f["fat_xy"] = std::to_string(column * 5 + pbfClass / 2);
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
