#pragma once
// A plausible body composition of a member, as an analyser computes it from the
// height, weight, sex and age it measured: fat, lean, muscle, water, protein,
// mineral, the segments, the impedances at every frequency, visceral fat, waist
// and hip, the analyser's limits and standard values and a child's growth-chart
// values. The values come out as the texts of the record fields, by the names
// of the field table's columns (machine_protocol), scaled as the analysers send
// them; which of them a model sends is its record layout's affair. The limits
// and standards are the program's normal ranges on the standard weight, and
// every code and grade comes from the composition against them: the body type
// (`fat_xy`: the chart's column by B.M.I., its row by body fat; `fat_type` the
// type 0-9 of that cell), the segments' grades of lean and fat (each segment
// its share of the body, as the segments' ranges take it), the fat control step.
#include <map>
#include <string>

namespace analyser_sim {

struct Body_Input {
    int sex = 1;             // 1 male, 0 female
    int age = 35;
    double heightCm = 171.5;
    double weightKg = 65.3;
    double fatShift = 0;     // percentage points of body fat above the member's usual share
    bool child = false;      // measured as a child (growth-chart values, children's grades)
};

// The member's percent body fat (the usual share of the age, sex and B.M.I.,
// moved by fatShift), and the standard share of the age and sex: the middle of
// the normal range the program judges it against.
double Body_Fat_Share(const Body_Input& in);
double Standard_Body_Fat(const Body_Input& in);

// Column name -> field text ("pbf_rate" -> "184" for 18.4 %).
using Body_Fields = std::map<std::string, std::string>;
// Besides the columns, "lean_grades_five" and "fat_grades_five" hold the five
// segments' grades in the order left arm, right arm, left leg, right leg, trunk.
Body_Fields Body_Composition_Fields(const Body_Input& in);

// The record of a member kept in pounds, where a model sends it otherwise: some
// limits in columns of other names (DELKAR DORE II: the weight, water, fat, fat
// share and lean ranges, the segments' lean masses and their ranges, the body
// type as one of the 20 cells of its own chart; QALM 410 and SUVO 582 DORE: the
// ranges of the two waters in tens of kilograms in the segments' fat columns and
// the range of their ratio in two spare columns). The fields are moved from the
// body's own names, in the scale of the columns that carry them, after the masses
// are put in pounds where the model sends pounds; other models' fields are left
// as they are.
void Put_Pound_Record_Fields(const std::string& model, Body_Fields& fields);
// The models whose analysers send a pound member's masses in pounds (DELKAR DORE
// II, EZA 461, EZA 868, TRELLIMAR 527, BREV 240, TRELLIMAR 520): their pound
// records carry every mass, limits and control values too, in pounds. QALM 410,
// QALM 810 and SUVO 582 DORE send kilograms, which the program converts.
bool Sends_Pounds(const std::string& model);
// A mass field's text in pounds, in its scale ("612" -> "1349", "+15" -> "+33").
std::string In_Pounds(const std::string& text);
// Whether a body field is a mass (a quantity, its limits, standards or control
// value, the weight too), which those models send in pounds.
bool Is_Pound_Mass_Field(const std::string& field);

// Where the analyser places a child's height and weight on its growth chart, in
// pixels of the chart picture (1120 x 352): the height chart over the ages 2 to 18
// from x 78 and 80 to 190 cm from y 296 up, the weight chart from x 404 and 0 to
// 110 kg; 16 pixels a year, 2 a centimetre or kilogram, kept on the chart.
struct Chart_Point {
    int x = 0, y = 0;
};
Chart_Point Height_Chart_Point(double age, double heightCm);
Chart_Point Weight_Chart_Point(double age, double weightKg);

}  // namespace analyser_sim
