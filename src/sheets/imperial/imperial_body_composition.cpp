// The body-composition block of the imperial-unit sheet: weight, lean mass,
// total, intracellular and extracellular water, their difference and body fat
// mass, each with its range and judgement word; and the limit records the later
// sections draw their bars from. DELKAR DORE II sends most of its limits, which
// the value record's filler has stored already.
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"
#include "sheets/imperial/imperial_record.h"
#include "sheets/imperial/imperial_sections.h"

#include <initializer_list>

namespace ModResultPrintUSA {

namespace {

using platform::vbFormat;

float readBack(float value, const char* mask) { return platform::vbCSng(vbFormat(value, mask)).value_or(0.0f); }

bool modelIs(std::initializer_list<const char*> models) {
    for (const char* m : models)
        if (strSelectMachine == QLatin1String(m)) return true;
    return false;
}

// A column that is neither Null nor 0.
bool sent(platform::Recordset& rs, const char* column) {
    return !kit::Field_Is_Null(rs, column) && kit::Field_Val(rs, column) != 0;
}

struct Segment {
    MeasureInfo_Part_Structure* record;
    const char* item;
    const char* columns;  // lbm_hand, lbm_foot, lbm_trunk
    float maxFactor;
};

void fillSegments(platform::Recordset& rs, const QString& sex, int16_t age, float base, float weightBase,
                  bool dk2) {
    const Segment segments[] = {{&MeasureInfo_LBM_PART_Arm, "LBMPARTARM", "lbm_hand", 8.2f},
                                {&MeasureInfo_LBM_PART_Foot, "LBMPARTFOOT", "lbm_foot", 5.6f},
                                {&MeasureInfo_LBM_PART_Trunk, "LBMPARTTRUNK", "lbm_trunk", 5.6f}};
    for (const Segment& s : segments) {
        MeasureInfo_Part_Structure& p = *s.record;
        p.weight_standard = Get_lb(Get_Measure_Data_Limit_Value(sex, age, weightBase, 2, s.item, 0), 1);
        if (dk2) continue;
        const auto limit = [&](int16_t level) {
            return Get_lb(Get_Measure_Data_Limit_Value(sex, age, base, level, s.item, 0), 2);
        };
        p.low_limit = limit(1);
        p.standard = limit(2);
        p.top_limit = limit(3);
        p.min_limit = Set_Decimal_Point_Cut_Off(p.low_limit - (p.standard - p.low_limit) * 10.5f, 2);
        p.max_limit = Set_Decimal_Point_Cut_Off(p.top_limit + (p.top_limit - p.standard) * s.maxFactor, 2);
        const auto column = [&](const char* end) { return QString("%1_%2").arg(s.columns, end); };
        const auto replace = [&](const char* end, float& field) {
            const QString c = column(end);
            const QByteArray name = c.toLatin1();
            if (!sent(rs, name.constData())) return false;
            field = readBack(Get_lb(kit::Field_Single(rs, name.constData()), 1), "#00.0");
            return true;
        };
        replace("min", p.min_limit);
        replace("low", p.low_limit);
        const bool top = replace("top", p.top_limit);
        replace("max", p.max_limit);
        if (top) p.standard = Set_Decimal_Point_Cut_Off(p.top_limit - (p.top_limit - p.low_limit) / 2, 1);
    }
}

void drawBodyComposition(const char* name, platform::Recordset& rs, int16_t intTarget, bool dk2) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    auto& record = TL520_Measure_Data_For_Interface;
    const Inch_Measure_Data_Structure& d = Inch_Measure_Data;
    QString sex;
    int16_t age = 0;
    bool valid = false;
    QString weightText;
    float weight = 0;
    run.step([&] {
        sex = kit::Field_Text(rs, "sex");
        age = static_cast<int16_t>(kit::Field_Whole(rs, "age"));
        valid = kit::Field_Val(rs, "pbf_rate") >= 3;
    });
    run.step([&] {
        if (kit::Field_Is_Null(rs, "weight")) return;
        weight = readBack(Get_lb(kit::Field_Single(rs, "weight"), 1), "#00.0");
        weightText = vbFormat(Get_lb(kit::Field_Single(rs, "weight"), 1), "#00.0");
    });
    MeasureInfo_Weight_Structure& w = MeasureInfo_Weight;
    run.step([&] {
        const float stdWeight = kit::Field_Single(rs, "std_weight");
        w.standard = readBack(stdWeight, "#00.0");
        w.standard_display = readBack(Get_lb(stdWeight, 1), "#00.0");
        if (dk2) return;
        const auto limit = [&](int16_t level) {
            return Get_lb(Get_Measure_Data_Limit_Value(sex, age, w.standard, level, "WEIGHT", 0), 1);
        };
        w.min_limit = limit(0);
        w.low_limit = limit(1);
        w.top_limit = limit(3);
        w.max_limit = limit(4);
        const std::pair<const char*, float*> columns[] = {{"weight_min_limit", &w.min_limit},
                                                          {"weight_low_limit", &w.low_limit},
                                                          {"weight_top_limit", &w.top_limit},
                                                          {"weight_max_limit", &w.max_limit}};
        for (const auto& [column, field] : columns)
            if (sent(rs, column)) *field = readBack(Get_lb(kit::Field_Single(rs, column), 1), "#00.0");
    });
    const auto limitOf = [&](const char* item, int16_t level) {
        return Get_Measure_Data_Limit_Value(sex, age, w.standard, level, item, 0);
    };
    run.step([&] {
        target.SetFontName(Inch_Font_Name());
        target.SetFontSize(9);
        target.SetFontBold(false);
    });
    // One row: value and range at size 9, the word at size 8.
    const auto row = [&](const QString& value, const QString& low, const QString& top, float vx, float vy, float wx,
                         float wy, float judged, float judgeLow, float judgeTop) {
        target.SetFontSize(9);
        Print_Text_At(target, vx, vy, value + " [" + low + "~" + top + "]");
        target.SetFontSize(8);
        Print_Text_At(target, wx, wy, Get_Compare_Measure_Data_Set_Limit_Judge(judgeLow, judgeTop, judged));
    };
    run.step([&] {
        const QString low = vbFormat(w.low_limit, "#00.0"), top = vbFormat(w.top_limit, "#00.0");
        row(weightText, low, top, 11, 69, 22, 65, weight, w.low_limit, w.top_limit);
        if (!dk2) {
            record.setNumber(8, weightText);
            record.setNumber(9, low);
            record.setNumber(10, top);
            record.setNumber(11, vbFormat(w.standard, "#00.0"));
        }
    });
    run.step([&] {
        target.SetFontSize(9);
        Print_Text_At(target, 57, 69, vbFormat(w.standard_display, "#00.0"));
    });
    run.step([&] {
        MeasureInfo_LBM.min_limit = d.lbm_min_limit;
        MeasureInfo_LBM.low_limit = d.lbm_low_limit;
        MeasureInfo_LBM.standard = d.lbm_standard;
        MeasureInfo_LBM.top_limit = d.lbm_top_limit;
        MeasureInfo_LBM.max_limit = d.lbm_max_limit;
    });
    run.step([&] {
        if (!valid) {
            const auto line = [&](const char* text, float y, float width) {
                Print_Align_Text(target, text, 140, y, width, 1, 1, 0, QString(), false);
            };
            line("Your percent body fat is less than 3%. ", 7, 70);
            line("This case only weight, Body Mass index and", 11, 70);
            line("Body type are displayed. ", 15, 72);
            return;
        }
        const QString value = vbFormat(d.lbm, "##0.0");
        const QString low = vbFormat(MeasureInfo_LBM.low_limit, "#0.0"), top = vbFormat(MeasureInfo_LBM.top_limit, "#0.0");
        row(value, low, top, 11, 80.5f, 22, 76.5f, d.lbm, MeasureInfo_LBM.low_limit, MeasureInfo_LBM.top_limit);
        record.setNumber(12, value);
        record.setNumber(13, low);
        record.setNumber(14, top);
    });
    run.step([&] {
        if (dk2) return;
        MeasureInfo_TBW.low_limit = Get_lb(limitOf("TBW", 1), 1);
        MeasureInfo_TBW.standard = Get_lb(limitOf("TBW", 2), 1);
        MeasureInfo_TBW.top_limit = Get_lb(limitOf("TBW", 3), 1);
        if (sent(rs, "tbw_low_limit")) MeasureInfo_TBW.low_limit = readBack(d.tbw_low, "#00.0");
        if (sent(rs, "tbw_top_limit")) MeasureInfo_TBW.top_limit = readBack(d.tbw_top, "#00.0");
    });
    run.step([&] {
        if (!valid) return;
        const QString value = kit::Field_Is_Null(rs, "tbw_quantity") ? QString() : vbFormat(d.tbw, "##0.0");
        const QString low = vbFormat(MeasureInfo_TBW.low_limit, "#0.0"), top = vbFormat(MeasureInfo_TBW.top_limit, "#0.0");
        row(value, low, top, 11, 92, 22, 88, d.tbw, MeasureInfo_TBW.low_limit, MeasureInfo_TBW.top_limit);
        record.setNumber(15, value);
        record.setNumber(16, low);
        record.setNumber(17, top);
    });
    // The waters judged on their own limits as printed.
    const auto water = [&](float value, float low, float top, float vx, float wx, int field) {
        const QString v = vbFormat(value, "#0.0"), l = vbFormat(low, "#0.0"), t = vbFormat(top, "#0.0");
        row(v, l, t, vx, 103.5f, wx, 99.5f, value, readBack(low, "#0.0"), readBack(top, "#0.0"));
        if (dk2) return;
        record.setNumber(field, v);
        record.setNumber(field + 1, l);
        record.setNumber(field + 2, t);
    };
    run.step([&] {
        if (valid) water(d.icw, d.icw_low, d.icw_top, 11, 22, 18);
    });
    run.step([&] {
        if (valid) water(d.ecw, d.ecw_low, d.ecw_top, 41, 52, 21);
    });
    run.step([&] {
        if (!valid) return;
        const QString difference = vbFormat(d.lbm - d.tbw + 0.001f, "#0.0");
        target.SetFontSize(9);
        Print_Text_At(target, 72, 92, difference);
        if (!dk2) record.setNumber(24, difference);
    });
    run.step([&] {
        if (dk2) return;
        for (int16_t level = 0; level <= 4; ++level) {
            const float v = Get_lb(limitOf("MBF", level), 1);
            float* fields[] = {&MeasureInfo_MBF.min_limit, &MeasureInfo_MBF.low_limit, &MeasureInfo_MBF.standard,
                               &MeasureInfo_MBF.top_limit, &MeasureInfo_MBF.max_limit};
            *fields[level] = v;
        }
        const auto column = [&](const char* c) {
            return kit::Field_Is_Null(rs, c) ? 0.0f : readBack(Get_lb(kit::Field_Single(rs, c), 1), "##0.0");
        };
        if (modelIs({"BREV 240", "EZA 461", "TRELLIMAR 520", "TRELLIMAR 527", "QALM 410", "SUVO 582 DORE"})) {
            MeasureInfo_MBF.min_limit = column("mbf_min_limit");
            MeasureInfo_MBF.low_limit = column("mbf_low_limit");
            MeasureInfo_MBF.standard = column("mbf_standard");
            MeasureInfo_MBF.top_limit = column("mbf_top_limit");
            MeasureInfo_MBF.max_limit = column("mbf_max_limit");
        } else {
            MeasureInfo_MBF.low_limit = column("mbf_standard_under");
            MeasureInfo_MBF.standard = column("mbf_standard");
            MeasureInfo_MBF.top_limit = column("mbf_standard_over");
        }
    });
    run.step([&] {
        if (!valid) return;
        const float fat = kit::Field_Is_Null(rs, "mbf_quantity") ? 0.0f : Get_lb(kit::Field_Single(rs, "mbf_quantity"), 1);
        const QString value = kit::Field_Is_Null(rs, "mbf_quantity") ? QString() : vbFormat(fat, "##0.0");
        const QString low = vbFormat(MeasureInfo_MBF.low_limit, "#0.0"), top = vbFormat(MeasureInfo_MBF.top_limit, "#0.0");
        row(value, low, top, 98.1f, 80.5f, dk2 ? 110 : 112, 76.5f, fat, MeasureInfo_MBF.low_limit,
            MeasureInfo_MBF.top_limit);
        if (dk2) return;
        record.setNumber(25, value);
        record.setNumber(26, low);
        record.setNumber(27, top);
    });
    run.step([&] {
        float* fields[] = {&MeasureInfo_BMI.min_limit, &MeasureInfo_BMI.low_limit, &MeasureInfo_BMI.standard,
                           &MeasureInfo_BMI.top_limit, &MeasureInfo_BMI.max_limit};
        for (int16_t level = 0; level <= 4; ++level) *fields[level] = Get_BMI_Limit_Value(strApplyBMI, age, level);
    });
    run.step([&] {
        if (dk2) return;
        MeasureInfo_Limit_Structure& p = MeasureInfo_PBFRATE;
        float* fields[] = {&p.min_limit, &p.low_limit, &p.standard, &p.top_limit, &p.max_limit};
        for (int16_t level = 0; level <= 4; ++level) *fields[level] = limitOf("PBFRATE", level);
        const std::pair<const char*, float*> columns[] = {{"pbf_min_limit", &p.min_limit},
                                                          {"pbf_low_limit", &p.low_limit},
                                                          {"pbf_top_limit", &p.top_limit},
                                                          {"pbf_max_limit", &p.max_limit}};
        for (const auto& [column, field] : columns)
            if (sent(rs, column)) *field = readBack(kit::Field_Single(rs, column), "#00.0");
        p.standard = Set_Decimal_Point_Cut_Off(p.top_limit - (p.top_limit - p.low_limit) / 2, 1);
    });
    run.step([&] {
        const bool male = sex == QLatin1String("1");
        MeasureInfo_WHR = male ? MeasureInfo_Limit_Structure{0, 0.75f, 0.825f, 0.90f, 1.5f}
                               : MeasureInfo_Limit_Structure{0, 0.70f, 0.775f, 0.85f, 1.3f};
    });
    run.step([&] {
        const float weightBase =
            dk2 ? readBack(Get_lb(kit::Field_Single(rs, "weight"), 1), "#00.0") : readBack(kit::Field_Single(rs, "weight"), "#00.0");
        fillSegments(rs, sex, age, w.standard, weightBase, dk2);
    });
}

}  // namespace

void Picture_Print_Measure_Body_Composition_inch(platform::Recordset& rs, int16_t intTarget) {
    drawBodyComposition("Picture_Print_Measure_Body_Composition_inch", rs, intTarget, false);
}

void Picture_Print_Measure_Body_Composition_DK2_inch(platform::Recordset& rs, int16_t intTarget) {
    drawBodyComposition("Picture_Print_Measure_Body_Composition_DK2_inch", rs, intTarget, true);
}

}  // namespace ModResultPrintUSA
