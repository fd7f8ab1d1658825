// The abdominal block of the EZA sheet under the muscle-and-fat graph: the
// visceral-fat level bar, the visceral fat area, the waist-hip ratio (or the
// visceral-subcutaneous ratio for a measurement without one) and the waist. The
// JAPAN models draw bars against fixed limits by sex (graph layout); the others
// print the ratio and waist as text (text layout). The JAPAN sheet has its own
// graph layout lower on the page.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

namespace {

using F = EZA_Field;

// A number as the target prints it without a mask: a blank for the sign of a
// value that is not negative, no zero before the decimal symbol below 1.
QString printed(float value) {
    QString text = platform::vbCStr(value);
    if (text.startsWith(QLatin1String("0")) && text.size() > 1 && !text.at(1).isDigit()) text.remove(0, 1);
    if (text.startsWith(QLatin1String("-0")) && text.size() > 2 && !text.at(2).isDigit()) text.remove(1, 1);
    return (value >= 0 ? " " : "") + text;
}

// A bar end as the export record's percent of the 29.3 to 115 mm bar.
QString barPercent(float end) { return QString::number(Graph_Width_Rate_For_Interface(29.3f, 115, end)); }

constexpr MeasureInfo_Limit_Structure kVfaMale{5, 50, 75, 100, 295}, kVfaFemale{4, 40, 60, 80, 236};
constexpr MeasureInfo_Limit_Structure kVsr{0.276f, 0.323f, 0.361f, 0.399f, 0.531f};
constexpr MeasureInfo_Limit_Structure kWaistMale{3, 42.5f, 85, 122.5f, 160}, kWaistFemale{3, 45, 90, 125, 160};

// The WHR limits of the sex, minimum and maximum from the low and top limits.
MeasureInfo_Limit_Structure whrLimits(bool male) {
    MeasureInfo_Limit_Structure l{};
    l.low_limit = male ? 0.75f : 0.7f;
    l.standard = male ? 0.825f : 0.775f;
    l.top_limit = male ? 0.9f : 0.85f;
    l.min_limit = 0.6f * l.low_limit;
    l.max_limit = 1.38f * l.top_limit;
    return l;
}

using Mapper = float (*)(float, float, float, float, float, float);
float endOf(Mapper map, const MeasureInfo_Limit_Structure& l, float value) {
    return map(l.max_limit, l.top_limit, l.standard, l.low_limit, l.min_limit, value);
}

struct Measure_Values {
    bool male = false;
    double age = 0;
    int16_t level = 0;
    float whr = 0, vsr = 0, waist = 0;
};

Measure_Values readValues(kit::SectionRun& run, const platform::Recordset& rs, bool readVsr) {
    Measure_Values v;
    run.step([&] { v.male = kit::Field_Text(rs, "sex") == QLatin1String("1"); });
    run.step([&] { v.age = kit::Field_Val(rs, "age"); });
    run.step([&] { v.level = static_cast<int16_t>(kit::Field_Whole(rs, "whr_level")); });
    run.step([&] { v.whr = kit::Field_Single(rs, "whr_rate"); });
    if (readVsr) run.step([&] { v.vsr = kit::Field_Single(rs, "vsr"); });
    if (tfWaistDisplayState)
        run.step([&] {
            if (kit::Field_Is_Null(rs, "waist_measurement")) return;
            v.waist = static_cast<float>(
                platform::vbCDbl(platform::vbFormat(kit::Field_Single(rs, "waist_measurement"), "##0.0")).value_or(0));
        });
    return v;
}

void store(FixedFieldRecord* record, F field, const QString& text) {
    if (record) record->setAt(static_cast<int>(field), text);
}

}  // namespace

// The Japanese captions of the block (JAPAN only): grey lines on a picture,
// black on the printer, where the VFA caption is bold.
void Draw_EZA_Result_Page(platform::Canvas& target, bool graphLayout, const QString& ratioKind) {
    kit::SectionRun run("Draw_EZA_Result_Page", nullptr);
    if (!Country_Is("JAPAN")) return;
    const bool printer = &target == &Sheet_Printer();
    const platform::VbColor line = printer ? platform::vbBlack : platform::vbRGB(202, 202, 202);
    const QString font = QString::fromUtf8("ＭＳ ゴシック");
    const QString ratio = ratioKind == QLatin1String("WHR") ? "(W.H.R.)" : "(V.S.R.)";
    const auto text = [&](const char* t, float x, float y, float width, int16_t align, float size, bool bold = false) {
        run.step([&] { Print_Align_Text(target, QString::fromUtf8(t), x, y, width, align, 1, size, font, bold); });
    };
    const auto ratioText = [&](float x, float y, float width) {
        run.step([&] { Print_Align_Text(target, ratio, x, y, width, 2, 1, 8, font, false); });
    };
    if (graphLayout) {
        run.step([&] { target.Line(76.9, 217, 76.9, 222, line); });
        text("腹部肥満率", 19.4f, 209, 19.6f, 2, 9);
        ratioText(19.4f, 212.5f, 19.6f);
        text("腹  囲", 19.4f, 217.5f, 19.6f, 2, 9);
        text("cm ", 30.4f, 219.5f, 19.6f, 3, 7);
        return;
    }
    text("内臓脂肪面積", 19.4f, 210.5f, 19.6f, 2, 8, printer);
    text("腹  囲", 19.4f, 217.5f, 19.6f, 2, 9);
    text("cm ", 30.4f, 219.5f, 19.6f, 3, 7);
    run.step([&] {
        target.Line(66.1, 215.5, 66.1, 222.2, line);
        target.Line(86.7, 215.5, 86.7, 222.2, line);
    });
    text("腹部肥満率", 76.4f, 215.8f, 20.6f, 2, 9);
    ratioText(76.4f, 219.3f, 20.6f);
}

namespace {

void drawStandard(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer,
                  FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    run.step([&] { target.SetFontName(EZA_Font_Name(strMultiCountry)); });
    bool graph = false;
    run.step([&] {
        const bool model = strSelectMachine == QLatin1String("EZA 461") || strSelectMachine == QLatin1String("BREV 240") ||
                           strSelectMachine == QLatin1String("TRELLIMAR 527");
        graph = !kit::Field_Is_Null(rs, "mode") && !kit::Field_Text(rs, "mode").startsWith('1') && Country_Is("JAPAN") &&
                model;
    });
    Measure_Values v = readValues(run, rs, true);
    float dx = 0;
    store(record, F::vfa_level, QString::number(v.level));
    if (v.level != 0)
        run.step([&] {
            dx = Country_Is("GERMAN") ? 0.6f : 0;
            target.SetFontSize(8);
            const float x = VFA_Level_Graph_EZA(v.level);
            target.LineFilledBox(29.3 + dx, 205, x, 206.5);
            Print_Text_At(target, x, 204.5, kit::Printed_Number(v.level));
            store(record, F::vfa_level_bar, QString::number(v.level * 5));
        });
    if (!graph)
        run.step([&] {
            const float vfa = kit::Field_Single(rs, "vfa");
            if (vfa == 0) return;
            target.SetFontSize(6);
            Print_Text_At(target, 49, 208.5, v.male ? "50" : "40");
            Print_Text_At(target, 77.5, 208.5, v.male ? "100" : "80");
            MeasureInfo_VFA = v.male ? kVfaMale : kVfaFemale;
            const float b = endOf(Get_WHR_VFA_Geaph_Width_EZA, MeasureInfo_VFA, vfa);
            target.LineFilledBox(29.3 + dx, 212, b, 213.5);
            target.SetFontSize(8);
            Print_Text_At(target, b + 1, 211.5, printed(vfa));
            const bool japan = Country_Is("JAPAN");
            store(record, F::vfa, japan ? "0" : platform::vbCStr(vfa));
            store(record, F::vfa_bar, japan ? "0" : barPercent(b));
        });

    run.step([&] { target.SetFontSize(9); });
    QString kind;
    if (v.whr != 0 && v.vsr == 0) kind = "WHR";
    else if (v.whr == 0 && v.vsr != 0) kind = "VSR";
    else if (v.whr == 0 && v.vsr == 0) kind = "None";
    store(record, F::whr_rate, platform::vbCStr(v.whr != 0 ? v.whr : v.vsr));
    Draw_EZA_Result_Page(target, graph, kind);

    const bool whr = kind == QLatin1String("WHR");
    if (whr || kind == QLatin1String("VSR"))
        run.step([&] {
            const MeasureInfo_Limit_Structure limits = whr ? whrLimits(v.male) : kVsr;
            if (whr) MeasureInfo_WHR = limits;
            const char* mask = whr ? "#0.00" : "#0.000";
            const float value = whr ? v.whr : v.vsr;
            if (!graph) {
                Print_Text_At(target, whr ? 93 : 89, 217.5,
                        platform::vbFormat(value, mask) + " [" + platform::vbFormat(limits.low_limit, mask) + " - " +
                            platform::vbFormat(limits.top_limit, mask) + "]");
                return;
            }
            target.SetFontSize(6);
            Print_Text_At(target, 49, 208.5, whr ? platform::vbFormat(limits.low_limit, mask) : printed(limits.low_limit));
            Print_Text_At(target, 77.5, 208.5, whr ? platform::vbFormat(limits.top_limit, mask) : printed(limits.top_limit));
            const float b = endOf(Get_WHR_VFA_Geaph_Width_EZA, limits, value);
            target.LineFilledBox(29.3, 212, b, 213.5);
            target.SetFontSize(8);
            Print_Text_At(target, b + 1, 211.5, platform::vbFormat(value, mask));
            store(record, F::whr_bar, barPercent(b));
        });

    if (!tfWaistDisplayState) return;
    store(record, F::waist_measurement, platform::vbCStr(v.waist));
    if (v.waist == 0 || v.age < 18) return;
    run.step([&] {
        if (graph) {
            target.SetFontSize(6);
            Print_Text_At(target, 78.5, 215.5, v.male ? "85.0" : "90.0");
            const float b = endOf(Get_WAIST_Geaph_Width_EZA, v.male ? kWaistMale : kWaistFemale, v.waist);
            target.LineFilledBox(29.3, 218.5, b, 220);
            target.SetFontSize(8);
            Print_Text_At(target, b + 1, 218, platform::vbFormat(v.waist, "#0.0"));
            store(record, F::waist_bar, barPercent(b));
            return;
        }
        target.SetFontSize(printer ? 8 : 8.5);
        Print_Text_At(target, 29 + dx, 217.5, platform::vbFormat(platform::vbFormat(v.waist, "##0.0"), "@@@@@") + "cm");
        Print_Text_At(target, 41 + dx, 217.5,
                GetString_ofINI("INI_QALM810_BODY_TYPE_COMMENT", v.male ? "strMaleWaistString" : "strFemaleWaistString",
                                QString()));
        target.SetFontSize(8);
        target.SetFontBold(false);
    });
}

void drawJapanSheet(platform::Canvas& target, platform::Recordset& rs) {
    kit::SectionRun run("Picture_Print_Measure_Abdominal_Analysis_EZA461_JPN", &target);
    FixedFieldRecord* record = &EZA_Data_For_Interface;
    run.step([&] { target.SetFontName(EZA_Font_Name(strMultiCountry, true)); });
    Measure_Values v = readValues(run, rs, false);
    store(record, F::vfa_level, QString::number(v.level));
    if (v.level != 0)
        run.step([&] {
            target.SetFontSize(8);
            const float x = VFA_Level_Graph_EZA461_JPN(v.level);
            target.LineFilledBox(29.7, 213, x + 0.4, 214.5);
            Print_Text_At(target, x + 0.4, 212.5, kit::Printed_Number(v.level));
            store(record, F::vfa_level_bar, QString::number(v.level * 5));
        });
    run.step([&] { target.SetFontSize(9); });
    if (v.whr != 0)
        run.step([&] {
            store(record, F::whr_rate, platform::vbCStr(v.whr));
            target.SetFontSize(6);
            MeasureInfo_WHR = whrLimits(v.male);
            Print_Text_At(target, 49.4, 216.5, platform::vbFormat(MeasureInfo_WHR.low_limit, "#0.00"));
            Print_Text_At(target, 77.9, 216.5, platform::vbFormat(MeasureInfo_WHR.top_limit, "#0.00"));
            const float b = endOf(Get_WHR_VFA_Geaph_Width_EZA461_JPN, MeasureInfo_WHR, v.whr);
            target.LineFilledBox(29.7, 220, b + 0.4, 221.5);
            target.SetFontSize(8);
            Print_Text_At(target, b + 1.4, 219.5, platform::vbFormat(v.whr, "#0.00"));
            store(record, F::whr_bar, barPercent(b));
        });
    if (!tfWaistDisplayState) return;
    store(record, F::waist_measurement, platform::vbCStr(v.waist));
    if (v.waist == 0 || v.age < 18) return;
    run.step([&] {
        target.SetFontSize(6);
        Print_Text_At(target, 78.9, 223.5, v.male ? "85.0" : "90.0");
        const float b = endOf(Get_WAIST_Geaph_Width_EZA461_JPN, v.male ? kWaistMale : kWaistFemale, v.waist);
        target.LineFilledBox(29.7, 226.5, b + 0.4, 228);
        target.SetFontSize(8);
        Print_Text_At(target, b + 1.4, 226, platform::vbFormat(v.waist, "#0.0"));
        store(record, F::waist_bar, barPercent(b));
    });
}

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Measure_Abdominal_Analysis_EZA(platform::Recordset& rs) {
    drawStandard("Picture_Print_Measure_Abdominal_Analysis_EZA", Sheet_Page1_Target(), rs, false,
                 &EZA_Data_For_Interface);
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Measure_Abdominal_Analysis_EZA(platform::Recordset& rs) {
    drawStandard("REAL_Picture_Print_Measure_Abdominal_Analysis_EZA", Sheet_Printer(), rs, true, nullptr);
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Measure_Abdominal_Analysis_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    drawJapanSheet(EZA461_JPN_Target(target), rs);
}
}  // namespace ModResultPrintEZA461JPN
