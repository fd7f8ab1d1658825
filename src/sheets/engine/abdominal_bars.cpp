#include "sheets/engine/abdominal_bars.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

namespace kit {

namespace {

bool inCountry(const char* country) { return country && Country_Is(country); }

// A number as the target prints it without a mask: a blank where the sign of a
// value that is not negative would stand.
QString plain(float value) { return (value >= 0 ? " " : "") + platform::vbCStr(value); }

QString formatted(float value, const Ab_Format& f) {
    switch (f.kind) {
    case Ab_Format::Whole: return platform::vbCStr(value);
    case Ab_Format::Plain: return plain(value);
    case Ab_Format::Mask: break;
    }
    return platform::vbFormat(value, f.mask);
}

// The column rounded through a mask and read back (0 for Null or an unreadable text).
float masked(const platform::Recordset& rs, const char* column, const char* mask) {
    if (Field_Is_Null(rs, column)) return 0;
    return static_cast<float>(platform::vbCDbl(platform::vbFormat(Field_Single(rs, column), mask)).value_or(0));
}

void setField(FixedFieldRecord* record, int field, const QString& text) {
    if (record && field >= 0) record->setAt(field, text);
}

float mapped(Ab_Mapper map, const MeasureInfo_Limit_Structure& l, float value) {
    return map(l.max_limit, l.top_limit, l.standard, l.low_limit, l.min_limit, value);
}

void printLabels(platform::Canvas& target, const Ab_Labels& labels, const MeasureInfo_Limit_Structure& l, bool male,
                 float dx) {
    Print_Text_At(target, labels.lowX[male] + dx, labels.y, formatted(l.low_limit, labels.format));
    Print_Text_At(target, labels.topX[male] + dx, labels.y, formatted(l.top_limit, labels.format));
}

void drawWaist(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, const Abdominal_Bars& a,
               bool male, int age, float dx) {
    const Ab_Waist& w = a.waist;
    if (!tfWaistDisplayState) return;
    if (w.zeroFirst) setField(a.record, w.field, "0");
    if (age < w.minAge) return;
    float cm = 0;
    run.step([&] { cm = masked(rs, "waist_measurement", "##0.0"); });
    if (cm == 0) return;
    run.step([&] {
        target.SetFontSize(w.size);
        target.SetFontBold(false);
        const char* const section = "INI_QALM810_BODY_TYPE_COMMENT";
        Print_Text_At(target, w.labelX + dx, w.y, GetString_ofINI(section, "strWaistString", QString()));
        const QString text = platform::vbFormat(cm, "##0.0");
        Print_Text_At(target, w.valueX + dx, w.y, platform::vbFormat(text, "@@@@@") + "cm");
        setField(a.record, w.field, text);
        Print_Text_At(target, w.sexX + dx, w.y,
                      GetString_ofINI(section, male ? "strMaleWaistString" : "strFemaleWaistString", QString()));
        target.SetFontSize(w.fixedSize);
        Print_Text_At(target, w.fixedX + dx, w.fixedY, GetString_ofINI(section, "strWaistFixedString", QString()));
    });
}

}  // namespace

void Draw_Abdominal_Bars(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                         const Abdominal_Bars& a) {
    if (!Has_Row(rs)) return;
    FixedFieldRecord* const record = a.record;
    float dx = a.dx;
    for (const In_Country& c : a.dxIn)
        if (inCountry(c.country)) {
            dx = static_cast<float>(c.value);
            break;
        }
    const float start = inCountry(a.startIn.country) ? static_cast<float>(a.startIn.value) : a.start;
    bool male = false;
    int age = 0;
    run.step([&] { male = Field_Text(rs, "sex") == QLatin1String("1"); });
    if (a.waistShown && a.waist.minAge > 0) run.step([&] { age = Field_Whole(rs, "age"); });
    run.step([&] {
        if (a.fontName) target.SetFontName(QString::fromUtf8(a.fontName));
        target.SetFontSize(a.fontSize);
        if (a.boldOff) target.SetFontBold(false);
        for (const Abdominal_Bars::Level_Label& l : a.levelLabels)
            if (l.text) Print_Text_At(target, l.x + dx, a.levelLabelY, l.text);
    });
    run.step([&] {
        const Ab_Bar& b = a.level;
        int16_t level = static_cast<int16_t>(Field_Whole(rs, "whr_level"));
        const float end = a.levelMapper(level);
        target.LineFilledBox(start + dx, b.barY, end + b.barShift + dx, b.barY + 1);
        Print_Text_At(target, end + b.textShift + dx, b.textY, Printed_Number(level));
        setField(record, b.valueField, QString::number(level));
        setField(record, b.barField, QString::number(Graph_Width_Rate_For_Interface(start, b.rateEnd, end + b.rateShift)));
    });
    run.step([&] {
        const Ab_Bar& b = a.vfa;
        const float vfa = Field_Single(rs, "vfa");
        MeasureInfo_VFA = male ? kVfaLimitsMale : kVfaLimitsFemale;
        printLabels(target, b.labels, MeasureInfo_VFA, male, dx);
        const float end = mapped(a.mapper, MeasureInfo_VFA, vfa);
        target.LineFilledBox(start + dx, b.barY, end + b.barShift + dx, b.barY + 1);
        Print_Text_At(target, end + b.textShift + dx, b.textY, plain(vfa));
        setField(record, b.valueField, platform::vbCStr(vfa));
        setField(record, b.barField, QString::number(Graph_Width_Rate_For_Interface(start, b.rateEnd, end + b.rateShift)));
    });

    float whr = 0, vsr = 0;
    run.step([&] { whr = masked(rs, "whr_rate", "#0.00#"); });
    if (a.ratioChoice == Ab_Ratio_Choice::WhrElseVsr) run.step([&] { vsr = masked(rs, "vsr", "#0.00#"); });
    if (a.ratioChoice == Ab_Ratio_Choice::WhrOnly || whr > 0 || vsr > 0)
        run.step([&] {
            const Ab_Bar& b = a.ratio;
            const bool isWhr = a.ratioChoice == Ab_Ratio_Choice::WhrOnly || whr > 0;
            Ab_Labels labels = b.labels;
            labels.format = isWhr ? Ab_Format{Ab_Format::Mask, "#0.00"} : Ab_Format{Ab_Format::Plain};
            if (isWhr) MeasureInfo_WHR = male ? kWhrLimitsMale : kWhrLimitsFemale;
            const MeasureInfo_Limit_Structure& limits = isWhr ? MeasureInfo_WHR : kVsrLimits;
            printLabels(target, labels, limits, male, dx);
            const float value = isWhr ? whr : vsr;
            const float end = mapped(a.mapper, limits, value);
            target.LineFilledBox(start + dx, b.barY, end + b.barShift + dx, b.barY + 1);
            const QString text = platform::vbFormat(value, isWhr ? "#0.00" : "#0.000");
            const char* caption = isWhr ? "(W.H.R.)" : "(V.S.R.)";
            const bool captioned = !inCountry(a.caption.omitIn[0]) && !inCountry(a.caption.omitIn[1]);
            Print_Text_At(target, end + b.textShift + dx, b.textY,
                          captioned && a.caption.afterValue ? text + caption : text);
            if (captioned && !a.caption.afterValue) Print_Text_At(target, a.caption.x + dx, a.caption.y, caption);
            setField(record, b.valueField, text);
            setField(record, b.barField,
                     QString::number(Graph_Width_Rate_For_Interface(start, b.rateEnd, end + b.rateShift)));
        });
    run.step([&] {
        const Ab_Masses& m = a.masses;
        target.SetFontSize(m.size);
        target.SetFontBold(true);
        const QString visceral = platform::vbFormat(masked(rs, "mvf_quantity", m.readMask), m.mask);
        const QString subcutaneous = platform::vbFormat(masked(rs, "msf_quantity", m.readMask), m.mask);
        Print_Text_At(target, m.visceralX + dx, m.y, visceral);
        Print_Text_At(target, m.subcutaneousX + dx, m.y, subcutaneous);
        setField(record, m.visceralField, visceral);
        setField(record, m.subcutaneousField, subcutaneous);
    });
    if (a.waistShown) drawWaist(run, target, rs, a, male, age, dx);
}

// ---- Prediction ----

const Vp_Bands kVfaPredictionBands{
    {0, 19.8f, 39.8f, 60.5f, 80, 161.9f},
    {0, 20, 49.7f, 75.6f, 100, 202.4f},
    {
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
    },
};

int Vfa_Prediction_Band(float vfa, bool male) {
    if (vfa <= 0) return 6;
    const float* knots = male ? kVfaPredictionBands.maleKnots : kVfaPredictionBands.femaleKnots;
    for (int n = 1; n <= 5; ++n)
        if (vfa <= knots[n]) return n - 1;
    return 5;
}

namespace {

const char* const kVfaColumns[5] = {"vfa", "vfa_05_year", "vfa_10_year", "vfa_15_year", "vfa_20_year"};
const char* const kBmrColumns[5] = {"bmr", "bmr_05_year", "bmr_10_year", "bmr_15_year", "bmr_20_year"};

void zoneTexts(platform::Canvas& target, const Vp_Band& band, const Vfa_Prediction& p) {
    for (int zone = 0; zone < 3; ++zone) {
        if (!band.texts[zone]) continue;
        const QString text = GetString_ofINI("INI_JPN_RESULT_PAGE", band.texts[zone], QString());
        if (text.isEmpty()) continue;
        const int length = static_cast<int>(text.size());
        const int slot = length >= 2 && length <= 4 ? length - 2 : 3;
        target.SetFontSize(p.longTextSize != 0 && length >= 6 ? p.longTextSize : p.textSize);
        Print_Text_At(target, p.textX[zone][slot], p.textsY, text);
        if (p.textSizeAfter != 0) target.SetFontSize(p.textSizeAfter);
    }
}

}  // namespace

void Draw_Vfa_Prediction(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                         const Vfa_Prediction& p) {
    if (!Has_Row(rs)) return;
    run.step([&] {
        for (const Vp_Box& b : p.frame) target.LineBox(b.x1, b.y1, b.x2, b.y2, platform::vbRGB(b.grey, b.grey, b.grey));
    });
    bool male = false;
    int age = 0;
    float vfa = 0;
    run.step([&] { male = Field_Text(rs, "sex") == QLatin1String("1"); });
    run.step([&] { age = Field_Whole(rs, "age"); });
    run.step([&] { vfa = Field_Single(rs, "vfa"); });
    const Vp_Band& band = kVfaPredictionBands.bands[Vfa_Prediction_Band(vfa, male)];
    const Vp_Scale& s = male ? band.male : band.female;
    const float middle = (s.low + s.high) / 2;
    run.step([&] {
        target.SetFontSize(p.scaleSize);
        target.SetFontBold(false);
        if (s.low != 0) Print_Text_At(target, p.lowX, p.scaleY, plain(s.low));
        if (s.high != 0 && s.high < 301) Print_Text_At(target, p.highX, p.scaleY, plain(s.high));
    });
    run.step([&] { zoneTexts(target, band, p); });
    target.SetFontSize(p.rowSize);
    float rateX = p.rateX;
    for (const In_Country& c : p.rateXIn)
        if (inCountry(c.country)) {
            rateX = static_cast<float>(c.value);
            break;
        }
    float lastX = 0;
    for (int n = 0; n < 5; ++n) {
        if (n > 0 && age + 5 * n >= 90) break;
        const Vp_Row& row = p.rows[n];
        run.step([&] {
            const float value = n == 0 ? vfa : static_cast<float>(Field_Whole(rs, kVfaColumns[n]));
            const float x = Get_VFA_Preciction_Geaph_Point(s.max, s.high, middle, s.low, s.min, value);
            target.LineFilledBox(x + p.squareFrom, row.top, x + p.squareTo, row.top + 1);
            Print_Text_At(target, x + p.valueDx, row.valueY, plain(value));
            Print_Text_At(target, p.ageX, row.labelY, Printed_Number(age + 5 * n));
            Print_Text_At(target, rateX, row.labelY, Printed_Number(Field_Whole(rs, kBmrColumns[n])));
            if (n > 0) target.Line(lastX + p.lineDx, p.rows[n - 1].top + p.lineDy, x + p.lineDx, row.top + p.lineDy);
            lastX = x;
        });
    }
}

}  // namespace kit
