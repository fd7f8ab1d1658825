// The muscle-and-fat graph of the OBRU and MIRDA pages: the kit's bar rows on
// each sheet's mapper (OBRU from x 33 to 122, MIRDA from 33.2 to 120, the fat
// mass mapped as a percentage of the standard weight), and the scales of nine
// labels above the rows: the adult rows, the children's BMI labels and the fat
// labels from the member's own limits. OBRU draws ticks on its graph rows and
// moves the third point 0.2 mm right on paper outside JAPAN; MIRDA has no ticks.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_labels.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

namespace {

using kit::Bar_Row;
using kit::Limit_Record;
using kit::Nine_Places;
using Labels = QString[9];

// ---- Scales ----

constexpr float kObruAnchors[9] = {41.8f, 50.4f, 59.2f, 72.6f, 86, 95.05f, 104.1f, 113.15f, 122.2f};
// Used when a caller passes a non-zero `segmental`; the graph in this file passes 0 for its rows,
// so moving these points leaves the graph as it is.
constexpr float kObruSegmentalAnchors[9] = {63, 71, 79, 87.5f, 96, 104.25f, 112.5f, 120.75f, 129};
// The steps between points are uneven (8.8, 8.8, 12.3, 14.2, then 8.5 mm), so a label's x can't be
// worked out from its value by one factor. The last point, 120, is also the full end of
// kMirdaScale.
constexpr float kMirdaAnchors[9] = {41.9f, 50.7f, 59.5f, 71.8f, 86, 94.5f, 103, 111.5f, 120};

// Ticks at `anchors`, labels `labelDx` from them and `labelDy` below y.
Nine_Places places(const float (&anchors)[9], float labelDx, float labelDy, bool ticks) {
    // Value-initialised, so a member that isn't set below stays zero.
    Nine_Places p{};
    for (int i = 0; i < 9; ++i) {
        p.tick[i] = anchors[i];
        // Labels are placed from the anchor, not centred on it: with `labelDx` -2 the first OBRU
        // label starts at 39.8 for a tick at 41.8.
        p.label[i] = anchors[i] + labelDx;
    }
    p.labelDy = labelDy;
    p.ticks = ticks;
    return p;
}

// On paper outside JAPAN the third point's tick (and, with `label`, its label) is 0.2 mm further right.
Nine_Places onPaper(Nine_Places p, bool label) {
    if (Country_Is("JAPAN")) return p;
    // Works on the by-value copy, so the shared anchor table keeps 59.2 while this drawing gets
    // 59.4.
    p.tick[2] += 0.2f;
    // The adult rows move the label along with the tick; the children's and BMI scales pass false
    // and leave the label where the screen has it.
    if (label) p.label[2] += 0.2f;
    return p;
}

// Fills the nine texts from the kit's table value for `start`, `kind`, `sex` and position. The
// graphs pass start 70 with kinds 1 and 5, and start 10 with kinds 3 and 4.
void adultLabels(int16_t start, uint8_t kind, int16_t sex, Labels& labels) {
    for (int i = 0; i < 9; ++i) labels[i] = kit::Printed_Value(kit::Adult_Label_Value(start, kind, sex, i));
}

Nine_Places obruRowPlaces(uint8_t kind, int16_t segmental) {
    // Tested before `kind`, so a segmental row gets the same places whatever its kind, and no
    // ticks.
    if (segmental != 0) return places(kObruSegmentalAnchors, -2, 0.3f, false);
    // The two fat rows hold their labels 1 mm higher and 1 mm further right than the other graph
    // rows: for y 140.6 they stand at 140.9, not 141.9.
    if (kind == 3 || kind == 4) return places(kObruAnchors, -1, 0.3f, true);
    return places(kObruAnchors, -2, 1.3f, true);
}

// Returns a reference to the shared limit record, so the labels follow whatever limits an earlier
// section stored for the member. A kind other than 4 gets the fat-rate record.
const MeasureInfo_Limit_Structure& fatRecord(uint8_t kind) {
    return kind == 4 ? MeasureInfo_MBF : MeasureInfo_PBFRATE;
}

// Turns the limits of the chosen fat record into nine label values, for the children's scales of
// both sheets; the adult scales take theirs from adultLabels instead.
void fatValues(uint8_t kind, float (&values)[9]) {
    kit::Limit_Label_Values(fatRecord(kind), kit::Thirds::DownFromLow, 1, values);
}

// A scale procedure: its trace line and error scope on its target.
template <class Draw>
void scale(const char* name, platform::Canvas& target, Draw draw) {
    kit::SectionRun run(name);
    // `draw` has finished before scale returns, which is why the callers' lambdas may capture
    // their parameters by reference.
    run.step([&] { draw(target); });
}

void obruRow(platform::Canvas& t, float y, int16_t start, uint8_t kind, int16_t sex, int16_t segmental, bool paper) {
    Labels labels;
    adultLabels(start, kind, sex, labels);
    Nine_Places p = obruRowPlaces(kind, segmental);
    // The shift goes on after the places are built, so it adds to the label offset: the third
    // weight label moves from 57.2 to 57.4 along with its tick.
    if (paper) p = onPaper(p, true);
    kit::Graduation_Nine(t, p, y, labels);
}

// Labels here have no fixed number of decimals: a limit of 18 prints as "18" and one of 18.5 as
// "18.5".
void obruKids(platform::Canvas& t, float y, uint8_t kind, bool paper) {
    float values[9];
    fatValues(kind, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbCStr(values[i]);
    Nine_Places p = places(kObruAnchors, -1.2f, 1.3f, true);
    if (paper) p = onPaper(p, false);
    kit::Graduation_Nine(t, p, y, labels);
}

// The values depend on the shared strApplyBMI setting as well as on the age. Two decimals are
// fixed, so 18.5 prints as "18.50", and the labels start 2.2 mm left of their ticks, further than
// on the other OBRU scales.
void obruBmi(platform::Canvas& t, float y, int16_t age, bool paper) {
    double values[9];
    kit::BMI_Label_Values(strApplyBMI, age, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.00");
    Nine_Places p = places(kObruAnchors, -2.2f, 1.3f, true);
    if (paper) p = onPaper(p, false);
    kit::Graduation_Nine(t, p, y, labels);
}

// MIRDA labels stand at y itself, with no drop and no paper shift, so screen and printer share the
// same places.
void mirdaAdult(platform::Canvas& t, float y, int16_t start, uint8_t kind, int16_t sex) {
    Labels labels;
    adultLabels(start, kind, sex, labels);
    kit::Graduation_Nine(t, places(kMirdaAnchors, -2, 0, false), y, labels);
}

void mirdaKids(platform::Canvas& t, float y, uint8_t kind) {
    float values[9];
    fatValues(kind, values);
    Labels labels;
    // One decimal always, but for the second label, which keeps its shortest text.
    for (int i = 0; i < 9; ++i) labels[i] = i == 1 ? platform::vbCStr(values[i]) : platform::vbFormat(values[i], "#0.0");
    kit::Graduation_Nine(t, places(kMirdaAnchors, -1, 0, false), y, labels);
}

// Same values as OBRU's BMI scale, but the second decimal is optional: 18.5 prints as "18.5" and
// 22.25 as "22.25".
void mirdaBmi(platform::Canvas& t, float y, int16_t age) {
    double values[9];
    kit::BMI_Label_Values(strApplyBMI, age, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.0#");
    kit::Graduation_Nine(t, places(kMirdaAnchors, -2, 0, false), y, labels);
}

// ---- Bars ----

using OF = OBRU66_Field;
using MF = MIRDA44_Field;
// The bar tables hold plain int field numbers. Both overloads return int, so a field of the wrong
// model's enum compiles in either table; keep OF in kObruRows and MF in kMirdaRows.
constexpr int f(OF field) { return static_cast<int>(field); }
constexpr int f(MF field) { return static_cast<int>(field); }

// The y positions of a row lie just below the scale that obruGraph draws for it: the weight scale
// is at 123.5 and its row runs from 127.9 to 129.8. Move a row and its scale together. The
// fat-mass row fills two extra members to reach its Bar_Value.
constexpr Bar_Row kObruRows[] = {
    {"weight", "#00.0", Limit_Record::Weight, 128.8f, 129.8f, 127.9f, f(OF::graph_weight), f(OF::graph_weight_bar)},
    {"bmi", "#0.0", Limit_Record::BMI, 137.1f, 138.1f, 136.2f, f(OF::graph_bmi), f(OF::graph_bmi_bar)},
    {"pbf_rate", "#0.0", Limit_Record::PBFRATE, 145.4f, 146.4f, 144.4f, f(OF::graph_pbf), f(OF::graph_pbf_bar)},
    {"mbf_quantity", "#0.0", Limit_Record::MBF, 154.2f, 155.2f, 153.2f, f(OF::graph_mbf), f(OF::graph_mbf_bar), 0,
     nullptr, kit::Bar_Value::PercentOfStandardWeight},
    {"muscle_quantity", "#0.0", Limit_Record::SLM, 162.4f, 163.4f, 161.4f, f(OF::graph_muscle),
     f(OF::graph_muscle_bar)},
};
// The bar length comes from the mapper, which can't see kObruAnchors, a constant private to this
// file. Moving an anchor therefore shifts the labels and ticks but not the bars.
constexpr kit::Bar_Scale kObruScale{.origin = 33, .zero = 33, .full = 122, .mapper = Get_Geaph_Width_OBRU};

// Six rows against OBRU's five: the lbm_quantity row is extra, and mirdaGraph draws one more scale
// for it. Here too the rows sit below their scales, for example weight at 144.9 to 147.3 under the
// scale at 140.5.
constexpr Bar_Row kMirdaRows[] = {
    {"weight", "#00.0", Limit_Record::Weight, 145.8f, 147.3f, 144.9f, f(MF::graph_weight), f(MF::graph_weight_bar)},
    {"bmi", "#0.0", Limit_Record::BMI, 157.1f, 158.8f, 156.5f, f(MF::graph_bmi), f(MF::graph_bmi_bar)},
    {"pbf_rate", "#0.0", Limit_Record::PBFRATE, 168.6f, 170.1f, 167.9f, f(MF::graph_pbf), f(MF::graph_pbf_bar)},
    {"mbf_quantity", "#0.0", Limit_Record::MBF, 180, 181.7f, 179.4f, f(MF::graph_mbf), f(MF::graph_mbf_bar), 0, nullptr,
     kit::Bar_Value::PercentOfStandardWeight},
    {"lbm_quantity", "#00.0", Limit_Record::LBM, 192, 193.7f, 191.3f, f(MF::graph_lbm), f(MF::graph_lbm_bar)},
    {"muscle_quantity", "#0.0", Limit_Record::SLM, 202.5f, 204, 201.8f, f(MF::graph_muscle), f(MF::graph_muscle_bar)},
};
constexpr kit::Bar_Scale kMirdaScale{.origin = 33.2f, .zero = 33.2f, .full = 120, .mapper = Get_Geaph_Width_MIRDA};

// These defaults stand when the column is Null. Age 0 then also switches off the BMI and fat
// scales in both graphs.
struct Member {
    int16_t sex = 1, age = 0;
};

Member readMember(kit::SectionRun& run, const platform::Recordset& rs) {
    Member m;
    run.step([&] {
        // Just a Null keeps the default of 1; a text without a leading number is read as 0.
        if (!kit::Field_Is_Null(rs, "sex")) m.sex = static_cast<int16_t>(platform::vbVal(kit::Field_Text(rs, "sex")));
    });
    run.step([&] {
        // The age is rounded before it is compared: 20.6 becomes 21 and gets the adult fat scales,
        // while 0.4 becomes 0 and gets no BMI or fat scale.
        if (!kit::Field_Is_Null(rs, "age"))
            m.age = static_cast<int16_t>(platform::vbRound(platform::vbVal(kit::Field_Text(rs, "age"))));
    });
    return m;
}

// "(kg/m²)": the opening, a small 2 in 3 points and the closing back in `size`.
void bmiUnit(platform::Canvas& t, double x, double y, double x2, double y2, double x3, double size) {
    Print_Text_At(t, x, y, "(kg/m");
    t.SetFontSize(3);
    Print_Text_At(t, x2, y2, "2");
    // Restored before the closing bracket, and left so on return: the "(%)" texts that follow rely
    // on the size the caller set.
    t.SetFontSize(size);
    Print_Text_At(t, x3, y, ")");
}

// Draws the bars first, then the scales above them. `target` and `printer` must name the same
// device, because the scale procedures pick their own target and `target` itself receives the bars
// and the unit texts.
void obruGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    using namespace ModResultPrintOBRU;
    using namespace ModResultPrintOBRUReal;
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    // The values print in the font the sections before left.
    kit::Draw_Bar_Rows(run, target, rs, kObruRows, kObruScale, 0,
                       printer ? nullptr : &OBRU66_Measure_Data_For_Interface);
    const Member m = readMember(run, rs);
    // Set after the bars, so that the bar values keep the earlier font and the scale labels and
    // units print small and not bold.
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    // On paper the scales stand 0.2 mm lower outside JAPAN.
    const float dy = printer && !Country_Is("JAPAN") ? 0.2f : 0;
    // The screen and printer twins share a signature, so one pointer per scale serves both and the
    // calls below needn't branch again.
    const auto row = printer ? REAL_Graph_Graduation_Mark_OBRU : Graph_Graduation_Mark_OBRU;
    const auto kids = printer ? REAL_Graph_Graduation_Mark_Kids_OBRU : Graph_Graduation_Mark_Kids_OBRU;
    const auto bmi = printer ? REAL_Graph_Graduation_Mark_BMI_OBRU : Graph_Graduation_Mark_BMI_OBRU;
    // The first argument has no effect: the procedure leaves that parameter unnamed and takes x
    // from the anchors. On paper outside JAPAN y becomes 123.7.
    run.step([&] { row(40.5f, 123.5f + dy, 70, 1, m.sex, 0); });
    // Unit texts don't take `dy`; they stay at the same height on screen and paper.
    run.step([&] { Print_Text_At(target, 125, 124.9, "(%)"); });
    // Without a positive age the BMI and fat scales are left out together with their units; the
    // weight and muscle scales are still drawn.
    if (m.age > 0) {
        run.step([&] { bmi(132.2f + dy, m.age); });
        run.step([&] { bmiUnit(target, 126, 133.6, 131.5, 133.7, 132, 6); });
        const float fatY[2] = {140.6f, 149};
        const float unitY[2] = {141.8f, 150.4f};
        // Kind 3 is the fat-rate row and 4 the fat-mass row, so `kind - 3` indexes both y tables:
        // kind 4 takes 149 for the scale and 150.4 for the unit.
        for (uint8_t kind = 3; kind <= 4; ++kind) {
            const float y = fatY[kind - 3] + dy;
            run.step([&] {
                // Age 20 still gets the children's scale with the member's own limits; 21 is the
                // first age with the adult table.
                if (m.age > 20) row(40, y, 10, kind, m.sex, 0);
                else kids(y, kind);
            });
            run.step([&] { Print_Text_At(target, 125, unitY[kind - 3], "(%)"); });
        }
    }
    run.step([&] { row(40.5f, 157.5f + dy, 70, 5, m.sex, 0); });
    run.step([&] { Print_Text_At(target, 125, 158.7, "(%)"); });
}

// Follows the same order as obruGraph, and `target` and `printer` must agree here for the same
// reason. Unlike OBRU it sets a font before the bars, has no paper shift and draws two muscle-type
// scales.
void mirdaGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    using namespace ModResultPrintMIRDA;
    using namespace ModResultPrintMIRDAReal;
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    // Must precede the bars, whose values print in this font at 9 points; without it they would
    // take whatever the previous section left.
    run.step([&] {
        target.SetFontName(Country_Is("JAPAN") ? QString::fromUtf8("ＭＳ ゴシック") : QString::fromUtf8("굴림"));
        target.SetFontSize(9);
    });
    kit::Draw_Bar_Rows(run, target, rs, kMirdaRows, kMirdaScale, 0,
                       printer ? nullptr : &MIRDA44_Measure_Data_For_Interface);
    const Member m = readMember(run, rs);
    // Also handed to bmiUnit, which returns the font to this size after its small 2.
    const double size = printer ? 6 : 7;
    run.step([&] {
        target.SetFontSize(size);
        target.SetFontBold(false);
    });
    const auto adult = printer ? REAL_MIRDA_Graph_Graduation_Mark_Adult : MIRDA_Graph_Graduation_Mark_Adult;
    const auto kids = printer ? REAL_MIRDA_Graph_Graduation_Mark_Kids : MIRDA_Graph_Graduation_Mark_Kids;
    const auto bmi = printer ? REAL_MIRDA_Graph_Graduation_Mark_BMI : MIRDA_Graph_Graduation_Mark_BMI;
    run.step([&] { adult(40, 140.5f, 70, 1, m.sex); });
    run.step([&] { Print_Text_At(target, 128, 140.5, "(%)"); });
    if (m.age > 0) {
        run.step([&] { bmi(151.8f, m.age); });
        run.step([&] {
            // The pieces of the unit are placed by hand rather than measured, so the printer has
            // its own x for the small 2 and the closing bracket.
            if (printer) bmiUnit(target, 126.1, 151.8, 132.8, 151.8, 133.8, size);
            else bmiUnit(target, 126.1, 151.8, 131.8, 151.8, 132.6, size);
        });
        const float fatY[2] = {163, 175};
        for (uint8_t kind = 3; kind <= 4; ++kind) {
            const float y = fatY[kind - 3];
            run.step([&] {
                // The same age limit as on OBRU: 20 and below take the labels from the member's
                // limits.
                if (m.age > 20) adult(40, y, 10, kind, m.sex);
                else kids(y, kind);
            });
            run.step([&] { Print_Text_At(target, 128, y, "(%)"); });
        }
    }
    // This scale belongs to the lbm_quantity row; the identical one at 196.5 belongs to
    // muscle_quantity. Both use kind 5, so their labels are the same.
    run.step([&] { adult(40, 185.5f, 70, 5, m.sex); });
    run.step([&] { Print_Text_At(target, 128, 185.5, "(%)"); });
    run.step([&] { adult(40, 196.5f, 70, 5, m.sex); });
    run.step([&] { Print_Text_At(target, 128, 196.5, "(%)"); });
}

}  // namespace

namespace ModResultPrintOBRU {
// The unnamed first parameter is accepted and ignored. This and the other scale procedures fetch
// their own canvas, so they draw on page 1 whatever target the calling section holds.
void Graph_Graduation_Mark_OBRU(float, float y, int16_t start, uint8_t kind, int16_t sex, int16_t segmental) {
    scale("Graph_Graduation_Mark_OBRU", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { obruRow(t, y, start, kind, sex, segmental, false); });
}
void Graph_Graduation_Mark_Kids_OBRU(float y, uint8_t kind) {
    scale("Graph_Graduation_Mark_Kids_OBRU", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { obruKids(t, y, kind, false); });
}
void Graph_Graduation_Mark_BMI_OBRU(float y, int16_t age) {
    scale("Graph_Graduation_Mark_BMI_OBRU", Sheet_Page1_Target(), [&](platform::Canvas& t) { obruBmi(t, y, age, false); });
}
// Maps 0, 1 and 2 to the low, optimal and upper words of the language file's control-target
// section; a different code returns an empty string.
QString Get_MBF_Judge_String_OBRU(int16_t code) {
    kit::SectionRun run("Get_MBF_Judge_String_OBRU");
    QString word;
    run.step([&] {
        if (code == 0) word = GetString_ofINI("INI_CONTROL_TARGET", "strControlTargetLow", "/Low");
        else if (code == 1) word = GetString_ofINI("INI_CONTROL_TARGET", "strControlTargetOptimal", "/Optimal");
        else if (code == 2) word = GetString_ofINI("INI_CONTROL_TARGET", "strControlTargetUpper", "/Upper");
    });
    return word;
}
void Picture_Print_Measure_Graph_OBRU(platform::Recordset& rs) {
    obruGraph("Picture_Print_Measure_Graph_OBRU", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
// The final true turns on the paper shift of the third point, which is the one difference from the
// screen twin besides the target.
void REAL_Graph_Graduation_Mark_OBRU(float, float y, int16_t start, uint8_t kind, int16_t sex, int16_t segmental) {
    scale("REAL_Graph_Graduation_Mark_OBRU", Sheet_Printer(),
          [&](platform::Canvas& t) { obruRow(t, y, start, kind, sex, segmental, true); });
}
void REAL_Graph_Graduation_Mark_Kids_OBRU(float y, uint8_t kind) {
    scale("REAL_Graph_Graduation_Mark_Kids_OBRU", Sheet_Printer(), [&](platform::Canvas& t) { obruKids(t, y, kind, true); });
}
void REAL_Graph_Graduation_Mark_BMI_OBRU(float y, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_BMI_OBRU", Sheet_Printer(), [&](platform::Canvas& t) { obruBmi(t, y, age, true); });
}
// With `printer` true the bars get no export record, so a printout leaves the interface data as it
// was.
void REAL_Picture_Print_Measure_Graph_OBRU(platform::Recordset& rs) {
    obruGraph("REAL_Picture_Print_Measure_Graph_OBRU", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintOBRUReal

namespace ModResultPrintMIRDA {
void MIRDA_Graph_Graduation_Mark_Adult(float, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("MIRDA_Graph_Graduation_Mark_Adult", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { mirdaAdult(t, y, start, kind, sex); });
}
void MIRDA_Graph_Graduation_Mark_Kids(float y, uint8_t kind) {
    scale("MIRDA_Graph_Graduation_Mark_Kids", Sheet_Page1_Target(), [&](platform::Canvas& t) { mirdaKids(t, y, kind); });
}
void MIRDA_Graph_Graduation_Mark_BMI(float y, int16_t age) {
    scale("MIRDA_Graph_Graduation_Mark_BMI", Sheet_Page1_Target(), [&](platform::Canvas& t) { mirdaBmi(t, y, age); });
}
void MIRDA_Picture_Print_Measure_Graph(platform::Recordset& rs) {
    mirdaGraph("MIRDA_Picture_Print_Measure_Graph", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintMIRDA

namespace ModResultPrintMIRDAReal {
// Shares mirdaAdult with the screen twin without a paper flag: the positions are equal, and the
// smaller labels come from the font size mirdaGraph has set.
void REAL_MIRDA_Graph_Graduation_Mark_Adult(float, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("REAL_MIRDA_Graph_Graduation_Mark_Adult", Sheet_Printer(),
          [&](platform::Canvas& t) { mirdaAdult(t, y, start, kind, sex); });
}
void REAL_MIRDA_Graph_Graduation_Mark_Kids(float y, uint8_t kind) {
    scale("REAL_MIRDA_Graph_Graduation_Mark_Kids", Sheet_Printer(), [&](platform::Canvas& t) { mirdaKids(t, y, kind); });
}
void REAL_MIRDA_Graph_Graduation_Mark_BMI(float y, int16_t age) {
    scale("REAL_MIRDA_Graph_Graduation_Mark_BMI", Sheet_Printer(), [&](platform::Canvas& t) { mirdaBmi(t, y, age); });
}
// Draws the same rows and scales as the screen version, but at 6 points instead of 7 for the
// scales and without filling the export record.
void REAL_MIRDA_Picture_Print_Measure_Graph(platform::Recordset& rs) {
    mirdaGraph("REAL_MIRDA_Picture_Print_Measure_Graph", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintMIRDAReal
