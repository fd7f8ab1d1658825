// DELKAR DORE II page 1: the abdominal analysis (visceral-fat level, visceral fat
// area and waist-hip or visceral-subcutaneous ratio bars, the two fat masses and
// the waist) and the prediction of the visceral fat area over twenty years, each
// on the screen and on the printer. Frames and headings are the background's.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

namespace {

using F = DELKARPLUSII_Field;

// A number as the target prints it without a mask: a blank where the sign of a
// value that is not negative would stand.
QString plain(float value) { return (value >= 0 ? " " : "") + platform::vbCStr(value); }

// The column rounded through a mask and read back (0 for Null or an unreadable text).
float masked(const platform::Recordset& rs, const char* column, const char* mask) {
    if (kit::Field_Is_Null(rs, column)) return 0;
    return static_cast<float>(platform::vbCDbl(platform::vbFormat(kit::Field_Single(rs, column), mask)).value_or(0));
}

void setField(FixedFieldRecord* record, F field, const QString& text) {
    if (record) record->setAt(static_cast<int>(field), text);
}

// ---- Abdominal analysis ----

constexpr float kBarStart = 20.4f, kBarEnd = 68.8f, kLevelEnd = 74;

float abdominalShift(bool printer) {
    if (Country_Is("JAPAN") || Country_Is("ENGLISH") || Country_Is("GERMAN")) return -0.5f;
    if (Country_Is("CHINA")) return -0.8f;
    return printer ? -0.8f : -1.0f;
}

constexpr MeasureInfo_Limit_Structure kVfaMale{5, 50, 75, 100, 295}, kVfaFemale{4, 40, 60, 80, 236};
constexpr MeasureInfo_Limit_Structure kWhrMale{0, 0.75f, 0.825f, 0.9f, 1.5f}, kWhrFemale{0, 0.7f, 0.775f, 0.85f, 1.3f};
constexpr MeasureInfo_Limit_Structure kVsr{0.276f, 0.323f, 0.361f, 0.399f, 0.531f};

float whrVfaEnd(const MeasureInfo_Limit_Structure& l, float value) {
    return Get_WHR_VFA_Geaph_Width(l.max_limit, l.top_limit, l.standard, l.low_limit, l.min_limit, value);
}

void ratioBar(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, bool male, float dx,
              bool printer, FixedFieldRecord* record) {
    float whr = 0, vsr = 0;
    run.step([&] { whr = masked(rs, "whr_rate", "#0.00#"); });
    run.step([&] { vsr = masked(rs, "vsr", "#0.00#"); });
    if (whr <= 0 && vsr <= 0) return;
    const bool isWhr = whr > 0;
    run.step([&] {
        const MeasureInfo_Limit_Structure* limits = &kVsr;
        QString low = plain(kVsr.low_limit), top = plain(kVsr.top_limit);
        if (isWhr) {
            MeasureInfo_WHR = male ? kWhrMale : kWhrFemale;
            limits = &MeasureInfo_WHR;
            low = platform::vbFormat(MeasureInfo_WHR.low_limit, "#0.00");
            top = platform::vbFormat(MeasureInfo_WHR.top_limit, "#0.00");
        }
        Print_Text_At(target, 29.3 + dx, 202, low);
        Print_Text_At(target, 45.8 + dx, 202, top);
        const float value = isWhr ? whr : vsr;
        const float end = whrVfaEnd(*limits, value);
        target.LineFilledBox(kBarStart + dx, 205, end + dx, 206);
        const QString text = platform::vbFormat(value, isWhr ? "#0.00" : "#0.000");
        Print_Text_At(target, end + 1 + dx, 204.5, text);
        if (!Country_Is("ENGLISH")) Print_Text_At(target, 9 + dx, printer ? 205.8 : 205.5, isWhr ? "(W.H.R.)" : "(V.S.R.)");
        setField(record, F::whr_rate, text);
        setField(record, F::whr_bar, QString::number(Graph_Width_Rate_For_Interface(kBarStart, kBarEnd, end)));
    });
}

void waist(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, bool male, int age,
           float dx, bool printer, FixedFieldRecord* record) {
    if (!tfWaistDisplayState) return;
    setField(record, F::waist_measurement, "0");
    if (age <= 17) return;
    float cm = 0;
    run.step([&] { cm = masked(rs, "waist_measurement", "##0.0"); });
    if (cm == 0) return;
    run.step([&] {
        target.SetFontSize(printer ? 8 : 9);
        target.SetFontBold(false);
        const char* const section = "INI_QALM810_BODY_TYPE_COMMENT";
        Print_Text_At(target, 34 + dx, 176.5, GetString_ofINI(section, "strWaistString", QString()));
        const QString text = platform::vbFormat(cm, "##0.0");
        Print_Text_At(target, 42.5 + dx, 176.5, platform::vbFormat(text, "@@@@@") + "cm");
        setField(record, F::waist_measurement, text);
        Print_Text_At(target, 54 + dx, 176.5,
                GetString_ofINI(section, male ? "strMaleWaistString" : "strFemaleWaistString", QString()));
        target.SetFontSize(6);
        Print_Text_At(target, 8 + dx, 218.5, GetString_ofINI(section, "strWaistFixedString", QString()));
    });
}

void abdominal(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    FixedFieldRecord* record = printer ? nullptr : &DELKARPLUSII_Measure_Data_For_Interface;
    const float dx = abdominalShift(printer);
    bool male = false;
    int age = 0;
    run.step([&] { male = kit::Field_Text(rs, "sex") == QLatin1String("1"); });
    run.step([&] { age = kit::Field_Whole(rs, "age"); });
    run.step([&] {
        target.SetFontSize(7);
        target.SetFontBold(false);
        const float xs[] = {31.3f, 41.9f, 47.8f, 59.4f};
        const char* labels[] = {"5", "9", "11", "16"};
        for (int i = 0; i < 4; ++i) Print_Text_At(target, xs[i] + dx, 185.5, labels[i]);
    });
    run.step([&] {
        int16_t level = static_cast<int16_t>(kit::Field_Whole(rs, "whr_level"));
        const float end = VFA_Level_Graph(level);
        target.LineFilledBox(kBarStart + dx, 188.5, end + dx, 189.5);
        Print_Text_At(target, end + dx, 188, kit::Printed_Number(level));
        setField(record, F::vfa_level, QString::number(level));
        setField(record, F::vfa_level_bar, QString::number(Graph_Width_Rate_For_Interface(kBarStart, kLevelEnd, end)));
    });
    run.step([&] {
        const float vfa = kit::Field_Single(rs, "vfa");
        Print_Text_At(target, 29.8 + dx, 192, male ? "50" : "40");
        Print_Text_At(target, (male ? 45.8 : 46.3) + dx, 192, male ? "100" : "80");
        MeasureInfo_VFA = male ? kVfaMale : kVfaFemale;
        const float end = whrVfaEnd(MeasureInfo_VFA, vfa);
        target.LineFilledBox(kBarStart + dx, 195.5, end + dx, 196.5);
        Print_Text_At(target, end + 1 + dx, 195, plain(vfa));
        setField(record, F::vfa, platform::vbCStr(vfa));
        setField(record, F::vfa_bar, QString::number(Graph_Width_Rate_For_Interface(kBarStart, kBarEnd, end)));
    });
    ratioBar(run, target, rs, male, dx, printer, record);
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(true);
        const QString visceral = platform::vbFormat(masked(rs, "mvf_quantity", "#0.0#"), "#0.0");
        const QString subcutaneous = platform::vbFormat(masked(rs, "msf_quantity", "#0.0#"), "#0.0");
        Print_Text_At(target, 27.8 + dx, 210.3, visceral);
        Print_Text_At(target, 60.8 + dx, 210.3, subcutaneous);
        setField(record, F::mvf_quantity, visceral);
        setField(record, F::msf_quantity, subcutaneous);
    });
    waist(run, target, rs, male, age, dx, printer, record);
}

// ---- Prediction of abdominal fat ----

// The scale of a band: minimum, low, top and maximum VFA.
struct Band_Scale {
    float min, low, top, max;
};
struct Band {
    Band_Scale female, male;
    const char* headers[3];  // left, middle, right column; null for none
};
constexpr float kFemaleBounds[6] = {0, 19.8f, 39.8f, 60.5f, 80, 161.9f};
constexpr float kMaleBounds[6] = {0, 20, 49.7f, 75.6f, 100, 202.4f};
// Bands 1 to 6, then the band of a VFA of 0 or below.
constexpr Band kBands[7] = {
    {{1, 5, 19.8f, 75.6f}, {1, 5, 20, 75.6f}, {nullptr, nullptr, "strPredictionFirst"}},
    {{5, 19.8f, 39.8f, 80}, {5, 20, 49.7f, 100}, {nullptr, "strPredictionSecondOne", "strPredictionSecondTwo"}},
    {{19.8f, 39.8f, 80, 161.9f},
     {20, 49.7f, 100, 202.4f},
     {"strPredictionThirdOne", "strPredictionThirdTwo", "strPredictionThirdThree"}},
    {{39.8f, 60.5f, 80, 161.9f},
     {49.7f, 75.6f, 100, 202.4f},
     {"strPredictionFourthOne", "strPredictionFourthTwo", "strPredictionFourthThree"}},
    {{60.5f, 80, 161.9f, 301},
     {75.6f, 100, 202.4f, 377},
     {"strPredictionFifthOne", "strPredictionFifthTwo", "strPredictionFifthThree"}},
    {{80, 161.9f, 301, 521}, {100, 202.4f, 377, 629}, {"strPredictionSixthOne", "strPredictionSixthTwo", nullptr}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {nullptr, nullptr, nullptr}},
};

// Index into kBands: a value on a bound belongs to the band below it.
int bandOf(float vfa, bool male) {
    if (vfa <= 0) return 6;
    const float* bounds = male ? kMaleBounds : kFemaleBounds;
    for (int n = 1; n <= 5; ++n)
        if (vfa <= bounds[n]) return n - 1;
    return 5;
}

// Header x by column and length in characters (2, 3, 4, other).
constexpr float kHeaderX[3][4] = {{84, 83.3f, 80, 80}, {99, 95.8f, 96.5f, 95.8f}, {115.5f, 112.5f, 112.5f, 112.5f}};

struct Prediction_Row {
    float dotTop, valueY, labelY;
};
constexpr Prediction_Row kRows[5] = {
    {211.5f, 210.5f, 209.8f}, {206.5f, 205.5f, 204.8f}, {201.5f, 200.5f, 199.8f},
    {196.5f, 195.5f, 194.8f}, {191.5f, 190.5f, 189.8f},
};
const char* const kVfaColumns[5] = {"vfa", "vfa_05_year", "vfa_10_year", "vfa_15_year", "vfa_20_year"};
const char* const kBmrColumns[5] = {"bmr", "bmr_05_year", "bmr_10_year", "bmr_15_year", "bmr_20_year"};

void headers(platform::Canvas& target, const Band& band, bool printer) {
    for (int column = 0; column < 3; ++column) {
        if (!band.headers[column]) continue;
        const QString text = GetString_ofINI("INI_JPN_RESULT_PAGE", band.headers[column], QString());
        if (text.isEmpty()) continue;
        const int length = static_cast<int>(text.size());
        const int slot = length >= 2 && length <= 4 ? length - 2 : 3;
        target.SetFontSize(printer || length >= 6 ? 6 : 7.5);
        Print_Text_At(target, kHeaderX[column][slot], 182.5, text);
        if (!printer) target.SetFontSize(7.5);
    }
}

void prediction(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    run.step([&] {
        target.LineBox(81.8, 180.9, 122.2, 181, platform::vbRGB(20, 20, 20));
        target.LineBox(91.85, 181, 91.95, 212, platform::vbRGB(70, 70, 70));
        target.LineBox(112.05, 181, 112.15, 212, platform::vbRGB(70, 70, 70));
    });
    bool male = false;
    int age = 0;
    float vfa = 0;
    run.step([&] { male = kit::Field_Text(rs, "sex") == QLatin1String("1"); });
    run.step([&] { age = kit::Field_Whole(rs, "age"); });
    run.step([&] { vfa = kit::Field_Single(rs, "vfa"); });
    const Band& band = kBands[bandOf(vfa, male)];
    const Band_Scale& s = male ? band.male : band.female;
    const float middle = (s.low + s.top) / 2;
    run.step([&] {
        target.SetFontSize(7);
        target.SetFontBold(false);
        if (s.low != 0) Print_Text_At(target, 89.5, 212.7, plain(s.low));
        if (s.top != 0 && s.top < 301) Print_Text_At(target, 107.7, 212.7, plain(s.top));
    });
    run.step([&] { headers(target, band, printer); });
    target.SetFontSize(printer ? 6 : 7.5);
    const float rateX = printer ? 122.7f : Country_Is("KOREA") || Country_Is("CHINA") ? 122.2f : 123.7f;
    float lastX = 0;
    for (int n = 0; n < 5; ++n) {
        if (n > 0 && age + 5 * n >= 90) break;
        const Prediction_Row& row = kRows[n];
        run.step([&] {
            const float value = n == 0 ? vfa : static_cast<float>(kit::Field_Whole(rs, kVfaColumns[n]));
            const float x = Get_VFA_Preciction_Geaph_Point(s.max, s.top, middle, s.low, s.min, value);
            target.LineFilledBox(x + 2.5, row.dotTop, x + 3.5, row.dotTop + 1);
            Print_Text_At(target, x - 3.5, row.valueY, plain(value));
            Print_Text_At(target, 76.5, row.labelY, kit::Printed_Number(age + 5 * n));
            Print_Text_At(target, rateX, row.labelY, kit::Printed_Number(kit::Field_Whole(rs, kBmrColumns[n])));
            if (n > 0) target.Line(lastX + 3, kRows[n - 1].dotTop + 0.5, x + 3, row.dotTop + 0.5);
            lastX = x;
        });
    }
}

}  // namespace

namespace ModResultPrintDK2 {
void Picture_Print_Measure_Abdominal_Analysis(platform::Recordset& rs) {
    abdominal("Picture_Print_Measure_Abdominal_Analysis", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_Prediction_Of_Abdominal_Fat(platform::Recordset& rs) {
    prediction("Picture_Print_Measure_Prediction_Of_Abdominal_Fat", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
void REAL_Picture_Print_Measure_Abdominal_Analysis(platform::Recordset& rs) {
    abdominal("REAL_Picture_Print_Measure_Abdominal_Analysis", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat(platform::Recordset& rs) {
    prediction("REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintDK2Real
