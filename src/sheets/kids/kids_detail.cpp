// The two judgement tables under the columns of the children's sheet: weight, fat
// mass and muscle (below, within, above their range) with the control values,
// and percent body fat, BMI and the obesity degree (four rows) with the measured
// values. A "v" marks each judgement's row; the screen writes the Korean words and
// the values into export fields 29 to 40. Fat, muscle, percent body fat and the
// obesity degree only for a valid measurement.
#include "foundation/export_records.h"
#include "foundation/locale.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/kids/kids_sections.h"

namespace {

using F = RUNO_Field;

// Rows of the upper table (below, within, above) and of the lower one.
enum Upper : int { Below, Within, Above };
constexpr float kUpperY[3] = {176.5f, 181, 185.5f};
constexpr float kLowerY[4] = {197.5f, 201.5f, 205, 208.7f};

const char* const kWeightWords[3] = {"저체중", "표준", "과체중"};
const char* const kMassWords[3] = {"표준이하", "표준", "표준이상"};
const char* const kPbfWords[4] = {"표준이하", "표준", "경도비만", "비만"};
const char* const kBmiWords[4] = {"저체중", "표준", "과체중", "비만"};
const char* const kFatWords[4] = {"허약", "표준", "과체중", "비만"};

// A text beside a mark: which row it moves to from the mark's row (-1 stays).
struct Row_Move {
    int from[4];  // by the mark's row: the row of the text
};
constexpr Row_Move kOuterRows{{0, 0, 3, 3}};  // 201.5 to 197.5, 205 to 208.7
constexpr Row_Move kOwnRow{{0, 1, 2, 3}};
constexpr Row_Move kLowToBottom{{0, 1, 3, 3}};  // only 205 to 208.7

struct Drawing {
    kit::SectionRun& run;
    platform::Canvas& target;
    FixedFieldRecord* record;

    void mark(float x, float y) {
        target.SetFontSize(9);
        target.SetFontBold(true);
        Print_Text_At(target, x, y, "v");
    }
    // Centred on x (align 2) or ending at x (align 3), size 8, not bold, in the page's face.
    void text(const QString& t, float x, float rowY, float width, int16_t align) {
        Print_Align_Text(target, t, x, rowY + 0.3f, width, align, 1, 8, target.FontName(), false);
    }
    void store(F word, const char* text, F value, const QString& number) {
        if (!record) return;
        record->setAt(static_cast<int>(word), QString::fromUtf8(text));
        record->setAt(static_cast<int>(value), number);
    }
};

int upperRow(float value, float low, float top) {
    if (value < low) return Below;
    if (value > top) return Above;
    return Within;
}

QString signedKg(float value) { return platform::vbFormat(value, "+#0.0;-#0.0") + "kg"; }

void upper(Drawing& d, float value, float low, float top, const char* const words[3], float markX,
           const QString& control, float textX, F wordField, F valueField, const QString& exported) {
    const int row = upperRow(value, low, top);
    d.run.step([&] {
        d.mark(markX, kUpperY[row]);
        d.text(control, textX, kUpperY[row], 13, 2);
        d.store(wordField, words[row], valueField, exported);
    });
}

void lower(Drawing& d, int row, const char* const words[4], float markX, const Row_Move& move, const QString& text,
           float endX, F wordField, F valueField, const QString& exported) {
    d.run.step([&] {
        d.mark(markX, kLowerY[row]);
        d.text(text, endX, kLowerY[move.from[row]], 20, 3);
        d.store(wordField, words[row], valueField, exported);
    });
}

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    Drawing d{run, target, record};
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(true);
    });
    const bool valid = kit::Body_Fat_Valid(rs);
    const auto value = [&](const char* column) { return kit::Field_Single(rs, column); };

    {
        const float weight = value("weight");
        const float control = weight - MeasureInfo_Weight.standard;
        upper(d, weight, MeasureInfo_Weight.low_limit, MeasureInfo_Weight.top_limit, kWeightWords, 13.7f,
              signedKg(control), 34.5f, F::detail_weight_judge, F::detail_weight_control, platform::vbCStr(control));
    }
    if (valid) {
        const float fatControl = value("mbf_control_value") / 10;
        upper(d, value("mbf_quantity"), MeasureInfo_MBF.low_limit, MeasureInfo_MBF.top_limit, kMassWords, 45.5f,
              signedKg(fatControl), 67.5f, F::detail_mbf_judge, F::detail_mbf_control, platform::vbCStr(fatControl));
        const float muscleControl = value("muscle_control_value") / 10;
        upper(d, value("muscle_quantity"), MeasureInfo_SLM.low_limit, MeasureInfo_SLM.top_limit, kMassWords, 78.1f,
              signedKg(muscleControl), 100, F::detail_muscle_judge, F::detail_muscle_control,
              platform::vbCStr(muscleControl));

        const float pbf = value("pbf_rate");
        const float top = MeasureInfo_PBFRATE.top_limit;
        const float obese = top + 5.0f;
        const int row = pbf < MeasureInfo_PBFRATE.low_limit ? 0 : pbf >= obese ? 3 : pbf > top ? 2 : 1;
        lower(d, row, kPbfWords, 13.7f, kOuterRows, "[" + platform::vbFormat(pbf, "##0.0") + "%]", 42.5f,
              F::detail_pbf_judge, F::detail_pbf_rate, platform::vbCStr(pbf));
    }
    {
        const float bmi = value("bmi");
        const int row = bmi < MeasureInfo_BMI.low_limit   ? 0
                        : bmi <= MeasureInfo_BMI.top_limit ? 1
                        : bmi <= MeasureInfo_BMI.max_limit ? 2
                                                           : 3;
        const bool korea = Country_Is("KOREA");
        const QString text = "[" + platform::vbFormat(bmi, "##0.0") + (korea ? QString::fromUtf8("kg/m²]") : "kg/m2]");
        lower(d, row, kBmiWords, 45.5f, korea ? kOwnRow : kOuterRows, text, korea ? 74.5f : 75.5f,
              F::detail_bmi_judge, F::detail_bmi, platform::vbCStr(bmi));
    }
    if (valid) {
        float fat = 0;
        run.step([&] {
            QString stored = kit::Field_Text(rs, "fat");
            if (tfDecimalComma) stored.replace('.', ',');
            fat = static_cast<float>(platform::vbCDbl(stored).value_or(0));
        });
        const int row = fat < -10 ? 0 : fat <= 10 ? 1 : fat < 20 ? 2 : 3;
        lower(d, row, kFatWords, 78.1f, kLowToBottom, "[" + platform::vbFormat(fat, "+#0.0;-#0.0") + "%]", 108,
              F::detail_fat_judge, F::detail_fat, platform::vbCStr(fat));
    }
}

}  // namespace

namespace ModResultPrintRuno {
void Picture_Print_Measure_Body_Composition_Detail_SUVORUNO(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_Detail_SUVORUNO", Sheet_Page1_Target(), rs,
         &RUNO_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintRuno

namespace ModResultPrintRunoReal {
void REAL_Picture_Print_Measure_Body_Composition_Detail_SUVORUNO(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_Detail_SUVORUNO", Sheet_Printer(), rs, nullptr);
}
}  // namespace ModResultPrintRunoReal
