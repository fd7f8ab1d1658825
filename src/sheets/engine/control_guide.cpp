/*
 * Prints the weight-control guide: measured quantities with their distance from the standard,
 * energy figures, and the advice for one of three modes. `Guide` works strictly downwards through
 * the layout table and stops early when a needed input is missing, so a panel may be left partly
 * filled. The differences found for fat and muscle are reused as the mode's target amount, and the
 * intake computed midway feeds the advice texts and export fields after it. Where a layout has an
 * export record, figures are stored as they are printed.
 */
#include "sheets/engine/control_guide.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kit {

namespace {

// A nullptr country in the layout means the rule applies nowhere.
bool inCountry(const char* country) { return country && Country_Is(country); }
QString masked(const QString& text, const char* mask) { return mask ? platform::vbFormat(text, mask) : text; }

// Lives for one drawing: it holds references to the caller's objects and just one value of its
// own, the intake.
class Guide {
public:
    Guide(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, const Control_Guide& g)
        : run_(run), t_(target), rs_(rs), g_(g) {}

    // Runs the panel from top to bottom. The order matters, as later parts use the font, the
    // difference texts and the intake left by earlier ones.
    void draw() {
        run_.step([&] {
            if (g_.fontOf) t_.SetFontName(g_.fontOf());
            else if (g_.font) t_.SetFontName(QString::fromUtf8(g_.font));
            t_.SetFontSize(9);
            t_.SetFontBold(true);
        });
        bool valid = false;
        // A Null or a body-fat rate under 3 counts as no usable result: the first quantity and the
        // impedance are still printed, then the panel ends.
        run_.step([&] { valid = !Field_Is_Null(rs_, "pbf_rate") && Field_Val(rs_, "pbf_rate") >= 3; });
        quantity(g_.quantities[0]);
        run_.step([&] { value(g_.impedance, Field_Text(rs_, g_.impedance.column)); });
        if (!valid) return;
        const QString fat = quantity(g_.quantities[1]);
        const QString muscle = quantity(g_.quantities[2]);
        run_.step([&] { value(g_.bmr, Field_Text(rs_, g_.bmr.column)); });
        // Decides whether the energy shown and the guide's base come from the pedometer average or
        // from the record's calory.
        const bool pedometer = strLifeCorderSelect != QLatin1String("VUVI") && tfLifeCorderDataExistState;
        QString energy, calory;
        run_.step([&] {
            calory = Field_Text(rs_, "calory");
            energy = pedometer ? QString::number(lngLifeCorderAverageCalory) : calory;
        });
        run_.step([&] {
            t_.SetFontSize(g_.captionSize);
            t_.SetFontBold(false);
            // The return leaves just this step; the caption is skipped, but the size and weight
            // set above stay in force and the panel goes on.
            if (strLifeCorderSelect == QLatin1String("VUVI")) return;
            const char* key = tfLifeCorderDataExistState ? "strLifeCorderCalory" : "strBCACalory";
            Print_Text_At(t_, g_.captionX, tfLifeCorderDataExistState ? g_.captionYPedometer : g_.captionY,
                          GetString_ofINI("INI_LIFECORDER_CALORY_DISPLAY", key, QString()));
        });
        run_.step([&] {
            t_.SetFontSize(9);
            t_.SetFontBold(true);
            value(g_.energy, energy);
            value(g_.bodyAge, Field_Text(rs_, g_.bodyAge.column));
        });
        // The guide's base: the pedometer's average, or the calory as a 16-bit whole
        // number (halves to even, empty as 0); a calory that is no number or does not
        // fit ends the panel.
        int32_t base = lngLifeCorderAverageCalory;
        bool converted = pedometer;
        if (!pedometer)
            run_.step([&] {
                const std::optional<double> number = platform::vbCDbl(calory.isEmpty() ? QStringLiteral("0") : calory);
                if (!number) throw SheetError(13, "Type mismatch");
                // Halves go to the even number: 2000.5 gives 2000 and 2001.5 gives 2002. A value
                // such as 40000 is beyond 16 bits and raises the overflow.
                const std::optional<int16_t> whole = platform::vbCInt(*number);
                if (!whole) throw SheetError(6, "Overflow");
                base = *whole;
                converted = true;
            });
        // `converted` is still false if the step above threw. A zero base ends the panel only when
        // the pedometer average is 0 too.
        if (!converted || (lngLifeCorderAverageCalory == 0 && base == 0)) return;

        int mode = 0;
        run_.step([&] {
            const QString m = Field_Text(rs_, "control_guide_for_nuva");
            // Any text other than "1" or "2", an empty one included, is mode 0, so the index into
            // `modes` stays within 0 to 2.
            mode = m == QLatin1String("1") ? 1 : m == QLatin1String("2") ? 2 : 0;
        });
        const Cg_Mode& gm = g_.modes[static_cast<size_t>(mode)];
        figures(mode, gm, mode == 1 ? fat : mode == 2 ? muscle : QString());
        run_.step([&] {
            t_.SetFontSize(8);
            t_.SetFontBold(false);
        });
        if (inCountry(g_.stopIn)) return;
        // Must come before the texts below, which read `intake_`. A base of 1200 with an offset of
        // -500 gives 700; an offset of -1500 is held at 0.
        intake_ = std::max(static_cast<int>(base) + gm.intakeOffset, 0);
        run_.step([&] {
            Cg_Energy_Place p = g_.energyPlace;
            // The first matching country wins; without a match the general place stays.
            for (const Cg_Energy_Place_In& in : g_.energyPlaceIn)
                if (inCountry(in.country)) {
                    p = in.place;
                    break;
                }
            Print_Text_At(t_, p.x, p.y, energy.isEmpty() ? "0" : energy);
            Print_Text_At(t_, mode == 0 ? p.changeXMode0 : p.changeX, p.y, QString::number(gm.energyChange));
            store(g_.energyChangeField, QString::number(gm.energyChange));
        });
        const bool swap = inCountry(g_.swapIn[0]) || inCountry(g_.swapIn[1]);
        for (const Cg_Item& item : gm.items) {
            // The swapped text is used only where the item has one, so an item without it keeps
            // its normal text in the swap countries.
            const Cg_Text& text = swap && item.swapped.kind != Cg_Text::None ? item.swapped : item.text;
            if (text.kind != Cg_Text::None) run_.step([&] { print(item, textOf(text, true)); });
        }
        for (const Cg_Field& f : gm.fields) {
            if (f.field < 0) continue;
            // `swappedA` decides for both halves: when it is set, `swappedB` replaces `b` even if
            // it is None, and the field then holds the first half alone.
            const bool s = swap && f.swappedA.kind != Cg_Text::None;
            const QString a = textOf(s ? f.swappedA : f.a, false), b = textOf(s ? f.swappedB : f.b, false);
            store(f.field, (s ? f.swappedB : f.b).kind == Cg_Text::None ? a : a + f.sep + b);
        }
    }

private:
    // The value at its place by length, its difference text, and that text stored.
    QString quantity(const Cg_Quantity& q) {
        QString text, control;
        run_.step([&] {
            if (!Field_Is_Null(rs_, q.column))
                text = platform::vbFormat(static_cast<float>(Field_Val(rs_, q.column)), q.mask);
            // Shorter texts get their own x so the figures can line up: "100.5" has five
            // characters, "65.2" four, and any other length takes the third place.
            const float x = text.size() == 5 ? g_.valueX[0] : text.size() == 4 ? g_.valueX[1] : g_.valueX[2];
            Print_Text_At(t_, x, q.y, text);
            const float standard = Limit_Field(q.standard, 2);
            // A Null value counts as the standard itself, giving a difference of zero, or else as
            // 0, giving the whole standard as the shortfall. Otherwise the rounded text is used,
            // so the difference fits the printed figure.
            const float v = text.isEmpty() && g_.nullAtStandard ? standard : static_cast<float>(platform::vbVal(text));
            float d = v - standard;
            if (inCountry(g_.flipIn)) d = -d;
            control = Control_Guide_Difference(d);
            Print_Text_At(t_, g_.controlX, q.y, control);
            store(q.field, control);
        });
        return control;
    }

    void value(const Cg_Value& v, const QString& text) {
        const QString shown = masked(text, v.mask);
        Print_Text_At(t_, v.x, v.y, shown);
        // The stored text does not follow the printed mask: it is the raw text or the text padded
        // to four characters.
        store(v.field, v.fieldRaw ? text : masked(text, "@@@@"));
    }

    void figures(int mode, const Cg_Mode& gm, const QString& amount) {
        run_.step([&] {
            t_.SetFontSize(9);
            t_.SetFontBold(true);
            // Mode 0 has nothing to change, so zeros fill the three quantity lines and the amount
            // fields.
            if (mode == 0) {
                for (const Cg_Quantity& q : g_.quantities) Print_Text_At(t_, g_.zeroX, q.y, "0");
                for (const int f : g_.amountFields) store(f, "0");
                return;
            }
            // Spaces and sign are removed first, because the difference text has blanks between
            // sign and number. "+  3.2" becomes 3.2, and 3.2 / 0.5 = 6.4 is shown as "6".
            const double magnitude = std::fabs(platform::vbVal(QString(amount).remove(' ').remove('+').remove('-')));
            const QString count = platform::vbFormat(magnitude / 0.5, "#0");
            Print_Text_At(t_, g_.amountX, g_.quantities[0].y, masked(amount, "@@@@@"));
            Print_Text_At(t_, g_.amountX, g_.quantities[1].y, masked(gm.amountStep, "@@@@@"));
            Print_Text_At(t_, gm.countX, gm.countY, masked(count, "@@@@@"));
            store(g_.amountFields[0], amount);
            store(g_.amountFields[1], gm.amountStep);
            store(g_.amountFields[2], count);
        });
    }

    QString textOf(const Cg_Text& text, bool printed) const {
        switch (text.kind) {
        case Cg_Text::None: return QString();
        case Cg_Text::Literal: return QString::fromUtf8(text.text);
        case Cg_Text::Key: return GetString_ofINI("INI_CONTROL_GUIDE_DISPLAY", text.text, QString());
        case Cg_Text::Intake: break;
        }
        // The text after the number is added on the page alone; an export field gets the bare
        // number.
        return QString::number(intake_) + (printed && text.text ? QString::fromUtf8(text.text) : QString());
    }

    void print(const Cg_Item& item, const QString& text) {
        // Width 0 marks free text at a point; any other width sends the text to the aligned
        // printing below, with a width that a country may override.
        if (item.width == 0) {
            t_.SetFontSize(item.size);
            t_.SetFontBold(false);
            Print_Text_At(t_, item.x, item.y, text);
            return;
        }
        const float width = inCountry(item.widthIn.country) ? static_cast<float>(item.widthIn.value) : item.width;
        // The item's own font comes first, then the layout's font function, then an empty name.
        const QString font = item.font && *item.font ? QString::fromUtf8(item.font)
                             : g_.alignedFontOf       ? g_.alignedFontOf()
                                                      : QString();
        Print_Align_Text(t_, text, item.x, item.y, width, 2, 1, item.size, font, false);
    }

    void store(int field, const QString& text) {
        // Does nothing without a record or with a negative field, so callers need not test either.
        if (g_.record && field >= 0) g_.record->setAt(field, text);
    }

    SectionRun& run_;
    platform::Canvas& t_;
    const platform::Recordset& rs_;
    const Control_Guide& g_;
    int intake_ = 0;
};

}  // namespace

QString Control_Guide_Difference(float d) {
    // The number is padded to four characters, which keeps the signs in line: 3.2 gives "+  3.2"
    // and -12.5 gives "- 12.5". Zero takes the minus sign, "-  0.0".
    return (d > 0 ? "+ " : "- ") + platform::vbFormat(platform::vbFormat(std::fabs(d), "#0.0"), "@@@@");
}

void Draw_Control_Guide(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                        const Control_Guide& layout) {
    Guide(run, target, rs, layout).draw();
}

}  // namespace kit
