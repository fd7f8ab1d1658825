// The control guide panel at the foot of EZA page 1: weight, fat mass and muscle
// mass with their differences from the standards the body-composition section
// set, the basal metabolism, the energy figure, the body age and the impedance,
// then the guide of the measurement's guide mode (a control amount in steps of
// 0.5 kg and two lines of energy advice). The JAPAN sheet draws four values only.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

#include <algorithm>
#include <cmath>

namespace {

using F = EZA_Field;

QString masked(const QString& text, const char* mask) { return platform::vbFormat(text, mask); }
QString guideText(const char* key) { return GetString_ofINI("INI_CONTROL_GUIDE_DISPLAY", key, QString()); }

// The panel's own font by country, and the font of its aligned texts.
QString surfaceFont(bool japanSheet) {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return japanSheet ? "arial" : "MS Sans Serif";
    if (Country_Is("CHINA")) return "Simsun";
    if (Country_Is("GERMAN") && !japanSheet) return "arial";
    return QString::fromUtf8("굴림체");
}
QString alignedFont() {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return "MS Sans Serif";
    if (Country_Is("CHINA")) return "Simsun";
    return "Gulim";
}

// "+ " or "- " and the difference from the standard in one decimal, right-aligned
// in four places; GERMAN shows standard minus value. A difference of 0 is "-".
QString EZA_Control_Text(float value, float standard) {
    float d = value - standard;
    if (Country_Is("GERMAN")) d = -d;
    return (d > 0 ? "+ " : "- ") + masked(platform::vbFormat(std::fabs(d), "#0.0"), "@@@@");
}

// The guide of a mode: its figures, energy change and advice lines.
struct Guide_Mode {
    const char* step;
    int energyChange;
    const char *literal1, *key1, *literal2;
    const char* lowerRight;     // mode 1 and 2: the lower right literal
    const char* lowerExport;    // ... as the export record has it
    int upperOffset;            // energy + this (mode 1 -220, not below 0; mode 2 +704)
    const char* upperSeparator;  // between the upper number and "kcal" in the record
};
constexpr Guide_Mode kModes[3] = {
    {"0", 0, "0 kcal", "strControlGuide3", "0 kcal", nullptr, nullptr, 0, ""},
    {"0.5", 550, "220 kcal", "strControlGuide1", "330 kcal", "330 kcal", "330 Kcal", -220, " "},
    {"0.5", 440, "704 kcal", "strControlGuide3", "264 kcal", "264 kcal", "264 kcal", 704, ""},
};

struct Energy_Place {
    float x, y, changeX, changeXMode0;
};
Energy_Place energyPlace(bool printer) {
    if (Country_Is("JAPAN")) return {155, 232, 174, 174};
    if (Country_Is("ENGLISH")) return {184, 231.5f, 156, 156};
    if (Country_Is("CHINA")) return {147, 231.5f, 177, 178};
    // KOREA, and any other country as KOREA.
    return {145, printer ? 231.5f : 232, 168, 168};
}

struct Quantity {
    const char *column, *mask;
    float y;
    float standard;
    F field;
};

class Control_Guide {
public:
    Control_Guide(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer)
        : run_(name, &target), t_(target), rs_(rs), printer_(printer) {}

    void draw() {
        run_.step([&] {
            t_.SetFontName(surfaceFont(false));
            t_.SetFontSize(9);
            t_.SetFontBold(true);
        });
        bool valid = false;
        run_.step([&] { valid = !kit::Field_Is_Null(rs_, "pbf_rate") && kit::Field_Val(rs_, "pbf_rate") >= 3; });
        quantity({"weight", "#00.0", 241.5f, MeasureInfo_Weight.standard, F::weight_control});
        run_.step([&] {
            const QString impedance = kit::Field_Text(rs_, "impedance");
            Print_Text_At(t_, 72, 275.5, masked(impedance, "@@@@"));
            store(F::impedance, impedance);
        });
        if (!valid) return;
        const QString fat = quantity({"mbf_quantity", "#0.0", 250, MeasureInfo_BODYFAT.standard, F::mbf_control});
        const QString muscle = quantity({"muscle_quantity", "#0.0", 258, MeasureInfo_SLM.standard, F::muscle_control});
        run_.step([&] {
            const QString bmr = masked(kit::Field_Text(rs_, "bmr"), "@@@@");
            Print_Text_At(t_, 47, printer_ ? 266.7 : 267, bmr);
            store(F::bmr, bmr);
        });
        const bool pedometer = strLifeCorderSelect != QLatin1String("VUVI") && tfLifeCorderDataExistState;
        QString energy;
        int caloryNumber = 0;
        run_.step([&] {
            const QString calory = kit::Field_Text(rs_, "calory");
            caloryNumber = static_cast<int>(std::lround(platform::vbVal(calory)));
            energy = pedometer ? QString::number(lngLifeCorderAverageCalory) : calory;
        });
        run_.step([&] {
            t_.SetFontSize(7);
            t_.SetFontBold(false);
            if (strLifeCorderSelect == QLatin1String("VUVI")) return;
            const char* key = tfLifeCorderDataExistState ? "strLifeCorderCalory" : "strBCACalory";
            Print_Text_At(t_, 11, tfLifeCorderDataExistState ? 289 : 290,
                    GetString_ofINI("INI_LIFECORDER_CALORY_DISPLAY", key, QString()));
        });
        run_.step([&] {
            t_.SetFontSize(9);
            t_.SetFontBold(true);
            Print_Text_At(t_, 107, printer_ ? 266.7 : 267, masked(energy, "@@@@"));
            store(F::calory, masked(energy, "@@@@"));
            const QString age = masked(kit::Field_Text(rs_, "body_age"), "@@@@");
            Print_Text_At(t_, 32, 275.5, age);
            store(F::body_age, age);
        });
        if (lngLifeCorderAverageCalory == 0 && (pedometer || caloryNumber == 0)) return;

        int mode = 0;
        run_.step([&] {
            const QString m = kit::Field_Text(rs_, "control_guide_for_nuva");
            mode = m == QLatin1String("1") ? 1 : m == QLatin1String("2") ? 2 : 0;
        });
        const Guide_Mode& g = kModes[mode];
        figures(mode, mode == 1 ? fat : mode == 2 ? muscle : QString());
        run_.step([&] {
            t_.SetFontSize(8);
            t_.SetFontBold(false);
        });
        if (Country_Is("GERMAN")) return;
        const int energyNumber = static_cast<int>(std::lround(platform::vbVal(energy)));
        run_.step([&] {
            const Energy_Place p = energyPlace(printer_);
            Print_Text_At(t_, p.x, p.y, energy.isEmpty() ? "0" : energy);
            Print_Text_At(t_, mode == 0 ? p.changeXMode0 : p.changeX, p.y, QString::number(g.energyChange));
            store(F::guide_kcal, QString::number(g.energyChange));
        });
        guideLines(g);
        rightColumn(mode, g, energyNumber);
    }

private:
    // The value at its place by length, its control text, and that text stored.
    QString quantity(const Quantity& q) {
        QString text, control;
        run_.step([&] {
            if (!kit::Field_Is_Null(rs_, q.column))
                text = platform::vbFormat(static_cast<float>(kit::Field_Val(rs_, q.column)), q.mask);
            const float x = text.size() == 5 ? 40 : text.size() == 4 ? 42 : 44;
            Print_Text_At(t_, x, q.y, text);
            const float value = text.isEmpty() ? q.standard : static_cast<float>(platform::vbVal(text));
            control = EZA_Control_Text(value, q.standard);
            Print_Text_At(t_, 67, q.y, control);
            store(q.field, control);
        });
        return control;
    }

    void figures(int mode, const QString& amount) {
        run_.step([&] {
            t_.SetFontSize(9);
            t_.SetFontBold(true);
            if (mode == 0) {
                for (float y : {241.5f, 250.0f, 258.0f}) Print_Text_At(t_, 113, y, "0");
                for (F f : {F::control_guide_value_1, F::control_guide_value_2, F::control_guide_value_3}) store(f, "0");
                return;
            }
            const double magnitude = std::fabs(platform::vbVal(QString(amount).remove(' ').remove('+').remove('-')));
            const QString count = platform::vbFormat(magnitude / 0.5, "#0");
            Print_Text_At(t_, 111, 241.5, masked(amount, "@@@@@"));
            Print_Text_At(t_, 111, 250, masked("0.5", "@@@@@"));
            const bool low = mode == 2 && !printer_;
            Print_Text_At(t_, low ? 108 : 109, low ? 258.5 : 258, masked(count, "@@@@@"));
            store(F::control_guide_value_1, amount);
            store(F::control_guide_value_2, "0.5");
            store(F::control_guide_value_3, count);
        });
    }

    void aligned(const QString& text, float x, float y, float width, float size, const QString& font = QString()) {
        run_.step([&] { Print_Align_Text(t_, text, x, y, width, 2, 1, size, font.isEmpty() ? alignedFont() : font, false); });
    }

    void guideLines(const Guide_Mode& g) {
        const float size = printer_ ? 7 : 7.5f;
        const QString text1 = guideText(g.key1), text2 = guideText("strControlGuide2");
        const bool textFirst = Country_Is("ENGLISH") || Country_Is("CHINA");
        const QString first1 = textFirst ? text1 : g.literal1, second1 = textFirst ? g.literal1 : text1;
        const QString first2 = textFirst ? text2 : g.literal2, second2 = textFirst ? g.literal2 : text2;
        aligned(first1, 143, 241, 26, size);
        aligned(second1, 143, 243.5f, 26, size);
        aligned(first2, 143, 255, 26, size);
        aligned(second2, 143, 257.5f, 26, size);
        store(F::control_guide_text_1, first1 + " " + second1);
        store(F::control_guide_text_3, first2 + " " + second2);
    }

    void rightColumn(int mode, const Guide_Mode& g, int energy) {
        if (mode != 0) {
            const int upper = std::max(energy + g.upperOffset, 0);
            aligned(QString::number(upper) + "kcal", 187.5f, 242, 26, 9);
            aligned(g.lowerRight, 187.5f, 256, 26, 9);
            store(F::control_guide_text_2, QString::number(upper) + g.upperSeparator + "kcal");
            store(F::control_guide_text_4, g.lowerExport);
            return;
        }
        const QString t4 = guideText("strControlGuide4"), t5 = guideText("strControlGuide5");
        const QString t6 = guideText("strControlGuide6"), t7 = guideText("strControlGuide7");
        const QString font = printer_ ? QString() : QStringLiteral("Arial");
        aligned(t4, 187.5f, 241, printer_ ? 26 : 30, 5.5f, font);
        aligned(t5, 187.5f, 243.5f, 26, 5.5f, font);
        aligned(t6, 187.5f, 255, 26, 5.5f, font);
        aligned(t7, 187.5f, 257.5f, !printer_ && Country_Is("ENGLISH") ? 27 : 26, 5.5f, font);
        store(F::control_guide_text_2, t4 + " " + t5);
        store(F::control_guide_text_4, t6 + " " + t7);
    }

    void store(F field, const QString& text) {
        if (!printer_) EZA_Data_For_Interface.set(field, text);
    }

    kit::SectionRun run_;
    platform::Canvas& t_;
    platform::Recordset& rs_;
    bool printer_;
};

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Measure_Control_Guide_EZA(platform::Recordset& rs) {
    Control_Guide("Picture_Print_Measure_Control_Guide_EZA", Sheet_Page1_Target(), rs, false).draw();
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Measure_Control_Guide_EZA(platform::Recordset& rs) {
    // Its errors are logged under the name the error log has always used for it.
    Control_Guide("Real_Picture_Print_Measure_Control_Guide_EZA", Sheet_Printer(), rs, true).draw();
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Measure_Control_Guide_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    platform::Canvas& t = EZA461_JPN_Target(target);
    kit::SectionRun run("Picture_Print_Measure_Control_Guide_EZA461_JPN", &t);
    run.step([&] {
        t.SetFontName(surfaceFont(true));
        t.SetFontSize(9);
    });
    const auto right = [&](const char* column, float y, F field, bool maskedStore) {
        run.step([&] {
            const QString text = kit::Field_Text(rs, column);
            Print_Align_Text(t, masked(text, "@@@@"), 178, y, 30, 3, 1, 0, QString(), false);
            EZA_Data_For_Interface.set(field, maskedStore ? masked(text, "@@@@") : text);
        });
    };
    bool valid = false;
    run.step([&] { valid = !kit::Field_Is_Null(rs, "pbf_rate") && kit::Field_Val(rs, "pbf_rate") >= 3; });
    if (valid) {
        right("bmr", 235.8f, F::bmr, true);
        right("calory", 241.3f, F::calory, true);
        right("body_age", 246.8f, F::body_age, true);
    }
    right("impedance", 252.3f, F::impedance, false);
}
}  // namespace ModResultPrintEZA461JPN
