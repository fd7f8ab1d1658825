// The abdominal block of the NUVA and NUVEK sheet on the kit's abdominal drawer:
// the visceral-fat level as a bar when the analyser sent one, otherwise the
// waist-hip ratio as one line with its normal range (in JAPAN, failing that, the
// visceral-subcutaneous ratio). JAPAN adds the waist line on the NUVA sheet; the
// other countries add the basal metabolism, the energy (the analyser's or the
// pedometer's average, with its caption), the body age and the impedance, and
// draw the level and the ratio only for a measurement of 3 % body fat or more.
// On screen it writes export fields 39 to 42 and 75 to 78.
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/level_curve.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

namespace {

using F = NUVA_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// The JAPAN layout: the level bar from 29.3 mm at y 215, else the ratio line at
// (40, 202.5); the waist line at y 219.5 with the fixed text under it.
constexpr kit::Abdominal_Bars kJapanScreen{
    .fontName = "ＭＳ ゴシック",
    .fontSize = 0,
    .boldOff = false,
    .start = 29.3f,
    .levelMapper = VFA_Level_Graph_NUVA,
    .level = {.barY = 215, .textY = 214.5, .valueField = f(F::vfa_level), .barField = f(F::vfa_level_bar)},
    .ratio = {.valueField = f(F::whr_rate)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrElseVsr,
    .caption = {.omitted = true},
    .waist = {.size = 9, .fixedSize = 8, .labelX = 11, .sexX = 31, .fixedX = 11, .valueX = 19.5, .y = 219.5,
              .fixedY = 223, .field = f(F::waist_measurement), .plainFirst = true},
    .record = &NUVA_Data_For_Interface,
    .barHeight = 1.5f,
    .valueSize = 8,
    .levelFields = kit::Ab_Level_Fields::AsReadTimesFive,
    .area = kit::Ab_Area::None,
    .ratioReadMask = nullptr,
    .ratioSize = 10,
    .ratioField = kit::Ab_Ratio_Field::PlainOfColumns,
    .ratioText = {.shown = true, .whrX = 40, .vsrX = 40, .y = 202.5, .whrPrefix = "W.H.R. = ",
                  .vsrPrefix = "V.S.R. = "},
    .massesShown = false,
    .ratioOnlyWithoutLevel = true,
};
// On paper the ratio line and the waist texts are smaller, the fixed text higher.
constexpr kit::Abdominal_Bars japanPrinter() {
    kit::Abdominal_Bars l = kJapanScreen;
    l.record = nullptr;
    l.ratioSize = 9;
    l.waist.size = 8;
    l.waist.fixedSize = 6;
    l.waist.fixedY = 222.5;
    return l;
}
constexpr kit::Abdominal_Bars kJapanPrinter = japanPrinter();

// The other countries: the level bar at y 200, else the W.H.R. line at (55, 186.2); no waist.
constexpr kit::Abdominal_Bars kOtherScreen{
    .fontName = "굴림",
    .fontSize = 0,
    .boldOff = false,
    .start = 29.3f,
    .levelMapper = VFA_Level_Graph_NUVA,
    .level = {.barY = 200, .textY = 199, .valueField = f(F::vfa_level), .barField = f(F::vfa_level_bar)},
    .ratio = {.valueField = f(F::whr_rate)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrIfNotZero,
    .caption = {.omitted = true},
    .waistShown = false,
    .record = &NUVA_Data_For_Interface,
    .fontNameIn = {{{"ENGLISH", "arial"}}},
    .barHeight = 1.5f,
    .valueSize = 8,
    .levelFields = kit::Ab_Level_Fields::AsReadTimesFive,
    .area = kit::Ab_Area::None,
    .ratioReadMask = nullptr,
    .ratioSize = 10,
    .ratioField = kit::Ab_Ratio_Field::PlainOfColumns,
    .ratioText = {.shown = true, .whrX = 55, .vsrX = 55, .y = 186.2, .whrPrefix = "W.H.R. = "},
    .massesShown = false,
    .ratioOnlyWithoutLevel = true,
};

void japan(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    kit::Abdominal_Bars layout = printer ? kJapanPrinter : kJapanScreen;
    layout.waistShown = strSelectMachine == QLatin1String("NUVA");  // NUVEK has no waist line
    kit::Draw_Abdominal_Bars(run, target, rs, layout);
}

QString four(const QString& text) { return platform::vbFormat(text, "@@@@"); }

void other(const char* name, platform::Canvas& target, platform::Recordset& rs, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const auto store = [&](F field, const QString& text) {
        if (record) record->setAt(f(field), text);
    };
    const auto bold9 = [&] {
        target.SetFontSize(9);
        target.SetFontBold(true);
    };
    run.step([&] {
        target.SetFontName(Country_Is("ENGLISH") ? QStringLiteral("arial") : QString::fromUtf8("굴림"));
    });
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    if (valid) {
        kit::Abdominal_Bars layout = kOtherScreen;
        layout.record = record;
        if (Country_Is("ENGLISH")) layout.ratioSize = 9;
        kit::Draw_Abdominal_Bars(run, target, rs, layout);
        run.step([&] {
            bold9();
            const QString bmr = four(kit::Field_Text(rs, "bmr"));
            Print_Text_At(target, 48, 206.5, bmr);
            store(F::bmr, bmr);
        });
        QString energy;
        run.step([&] {
            target.SetFontSize(7);
            target.SetFontBold(false);
            const bool pedometer = tfLifeCorderDataExistState;
            if (pedometer) {
                energy = QString::number(lngLifeCorderAverageCalory);
                store(F::calory, energy);
            } else {
                energy = kit::Field_Text(rs, "calory");
                if (!kit::Field_Is_Null(rs, "calory")) store(F::calory, energy);
            }
            Print_Text_At(target, 11, 220,
                          GetString_ofINI("INI_LIFECORDER_CALORY_DISPLAY",
                                          pedometer ? "strLifeCorderCalory" : "strBCACalory", QString()));
        });
        run.step([&] {
            bold9();
            Print_Text_At(target, 103, 206.5, four(energy));
            const QString age = four(kit::Field_Text(rs, "body_age"));
            Print_Text_At(target, 48, 214, age);
            store(F::body_age, age);
        });
    } else {
        // The level's field is written as read, though nothing of the block is drawn.
        run.step([&] { store(F::vfa_level, QString::number(kit::Field_Whole(rs, "whr_level"))); });
        run.step(bold9);
    }
    run.step([&] {
        const QString impedance = four(kit::Field_Text(rs, "impedance"));
        Print_Text_At(target, 103, 214, impedance);
        store(F::impedance, impedance);
    });
}

}  // namespace

namespace ModResultPrintNUVA {
void Picture_Print_Measure_Abdominal_Analysis_NUVA(platform::Recordset& rs) {
    japan("Picture_Print_Measure_Abdominal_Analysis_NUVA", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG(platform::Recordset& rs) {
    other("Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG", Sheet_Page1_Target(), rs, &NUVA_Data_For_Interface);
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Abdominal_Analysis_NUVA(platform::Recordset& rs) {
    japan("REAL_Picture_Print_Measure_Abdominal_Analysis_NUVA", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG(platform::Recordset& rs) {
    other("REAL_Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG", Sheet_Printer(), rs, nullptr);
}
}  // namespace ModResultPrintNUVAReal
