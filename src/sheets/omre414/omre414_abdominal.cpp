// The abdominal analysis of the OMRE 414 sheet: for a valid measurement the
// waist-hip ratio as a bar against the fixed limits of the sex (with its two
// limit labels and its caption; 0.5 mm left and 10 mm higher in JAPAN), the
// basal metabolic rate, the daily energy (outside JAPAN the pedometer's where
// the member has one, with a note in KOREA saying which it is) and the body
// age; the impedance always. The screen writes fields 38 to 43.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/omre414/omre414_sections.h"

#include <cmath>

namespace {

using F = OMRE414_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// The ratio row alone: no level, area, masses or waist.
constexpr kit::Abdominal_Bars kScreen{
    .fontSize = 7,
    .dxIn = {{{"JAPAN", -0.5}}},
    .start = 31.8f,
    .mapper = Get_WHR_VFA_Geaph_Width_OMRE414,
    .ratio = {.barY = 208, .textShift = 1, .rateEnd = 83, .textY = 208,
              .labels = {.lowX = {43, 43}, .topX = {60, 60}, .y = 203.5},
              .valueField = f(F::whr_rate), .barField = f(F::graph_whr_bar)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrIfNotZero,
    .caption = {.x = 15, .y = 208},
    .waistShown = false,
    .record = &OMRE414_Measure_Data_For_Interface,
    .valueSize = 9,
    .area = kit::Ab_Area::None,
    .massesShown = false,
    .dyIn = {"JAPAN", -10},
};
// On paper the ratio stands 0.7 mm right and 0.5 mm higher (JAPAN as on
// screen), its value a further 0.5 mm higher.
constexpr kit::Abdominal_Bars kPrinter = [] {
    kit::Abdominal_Bars a = kScreen;
    a.dx = 0.7f;
    a.dy = -0.5f;
    a.ratio.textY = 207.5;
    a.record = nullptr;
    return a;
}();

// Where the figures stand on each target.
struct Figures {
    double valuesY;            // basal metabolic rate, daily energy, impedance
    double pedometerNoteX, calculatedNoteX;
};
constexpr Figures kScreenFigures{214.5, 65.7, 93.4}, kPaperFigures{214.0, 56.7, 91.4};

// A value rounded to a whole number, halves to even.
long long whole(float value) { return std::llrint(value); }

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const Figures& at = printer ? kPaperFigures : kScreenFigures;
    FixedFieldRecord* const record = printer ? nullptr : &OMRE414_Measure_Data_For_Interface;
    const auto setField = [&](F field, const QString& text) {
        if (record) record->setAt(f(field), text);
    };
    bool valid = false;
    run.step([&] {
        target.SetFontSize(7);
        target.SetFontBold(false);
        valid = kit::Field_Val(rs, "pbf_rate") >= 3;
    });
    if (valid) {
        kit::Draw_Abdominal_Bars(run, target, rs, printer ? kPrinter : kScreen);
        run.step([&] {
            target.SetFontSize(9);
            target.SetFontBold(true);
            const long long bmr = whole(kit::Field_Single(rs, "bmr"));
            Print_Text_At(target, 36, at.valuesY, kit::Printed_Number(bmr));
            setField(F::bmr, QString::number(bmr));
        });
        run.step([&] {
            const bool japan = Country_Is("JAPAN");
            const bool pedometer = !japan && tfLifeCorderDataExistState;
            const long long energy =
                pedometer ? static_cast<long long>(lngLifeCorderAverageCalory) : whole(kit::Field_Single(rs, "calory"));
            Print_Text_At(target, 73, at.valuesY, pedometer ? QString::number(energy) : kit::Printed_Number(energy));
            setField(F::calory, QString::number(energy));
            if (!Country_Is("KOREA")) return;
            target.SetFontSize(7);
            target.SetFontBold(false);
            if (pedometer)
                Print_Text_At(target, at.pedometerNoteX, 220.5,
                              QString::fromUtf8("1일필요열량은 라이프코더를 이용한 실제 측정치입니다."));
            else
                Print_Text_At(target, at.calculatedNoteX, 220.5, QString::fromUtf8("1일필요열량은 계산치입니다."));
        });
        run.step([&] {
            target.SetFontSize(9);
            target.SetFontBold(true);
            const long long age = whole(kit::Field_Single(rs, "body_age"));
            Print_Text_At(target, 110, 206.5, kit::Printed_Number(age));
            setField(F::body_age, QString::number(age));
        });
    } else {
        run.step([&] {
            target.SetFontSize(9);
            target.SetFontBold(true);
        });
    }
    run.step([&] {
        const long long impedance = whole(kit::Field_Single(rs, "impedance"));
        Print_Text_At(target, 110, at.valuesY, kit::Printed_Number(impedance));
        setField(F::impedance, QString::number(impedance));
    });
}

}  // namespace

namespace ModResultPrintOMRE414 {
void Picture_Print_Measure_Abdominal_Analysis_OMRE414(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Abdominal_Analysis_OMRE414", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintOMRE414

namespace ModResultPrintOMRE414Real {
void REAL_Picture_Print_Measure_Abdominal_Analysis_OMRE414(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Abdominal_Analysis_OMRE414", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintOMRE414Real
