/*
 * Draws a nutrition panel from one row: judgement marks first, then the edema mark, the figures,
 * the energy figure with its caption, and last the figures held back until after the energy. The
 * panel supplies positions, fonts, words and export fields, and the pieces run as separate steps
 * of a SectionRun. The order matters because each group relies on the font set just before it.
 * Without a row nothing is drawn, and without a record the panel is printed but not exported.
 */
#include "sheets/engine/nutrition_rows.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

namespace kit {

namespace {

// The column in "#0.0" read back; 0 for Null or a blank text.
float judgedValue(const platform::Recordset& rs, const char* column) {
    if (Field_Text(rs, column).isEmpty()) return 0;
    // Rounding comes before the judging, so a stored 2.04 is compared with the limits as 2.0.
    return static_cast<float>(
        platform::vbCDbl(platform::vbFormat(static_cast<float>(Field_Val(rs, column)), "#0.0")).value_or(0));
}

// The leading number of the column rounded to a whole number (halves to even); 0 for Null
// and for a number past 32 bits.
long long whole(const platform::Recordset& rs, const char* column) {
    return platform::vbCLng(Field_Val(rs, column)).value_or(0);
}

// Index 0 is a real field here and a negative one means none, unlike the member block, where
// numbers start at 1.
void setField(FixedFieldRecord* record, int field, const QString& text) {
    if (record && field >= 0) record->setAt(field, text);
}

}  // namespace

// Takes the caller's run, so the panel can be one part of a larger procedure; the overload below
// opens a run of its own.
void Draw_Nutrition(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                    const Nutrition_Panel& panel) {
    if (!Has_Row(rs)) return;
    FixedFieldRecord* const record = panel.record;
    const Panel_Point shift = Place_Here(panel.shift);
    // The panel's shift moves the marks in any case, but the figures only when shiftFigures is
    // set.
    const Panel_Point figureShift = panel.shiftFigures ? shift : Panel_Point{};
    const QString mark = QString::fromUtf8(panel.mark);
    // The judgement code picks an offset that is added to the item's origin: an item at x 100
    // whose offset for the code is 12 prints at 112 plus the shift.
    const auto printMark = [&](float x, float y, int code) {
        Print_Text_At(target, x + panel.judged[code].x + shift.x, y + panel.judged[code].y + shift.y, mark);
    };

    const auto masked = [&](long long number) {
        return panel.figureMask ? platform::vbFormat(QString::number(number), panel.figureMask)
                                : Printed_Number(number);
    };

    Set_Panel_Font(target, panel.markFont);
    for (const Nt_Item& item : panel.items) {
        if (!item.column) continue;
        run.step([&] {
            // The code indexes the mark offsets, the word keys and the fallback words alike, so
            // these must cover each code the judge returns. An item with a column must also have
            // its limits set.
            const int code =
                Get_Compare_Measure_Data_Judge(item.limits->low_limit, item.limits->top_limit, judgedValue(rs, item.column));
            printMark(item.x, item.y, code);
            if (record && item.field >= 0) {
                const Nt_Words& w = panel.words;
                const QString word = w.section ? GetString_ofINI(w.section, w.keys[code], w.words[code])
                                               : QString::fromUtf8(w.words[code]);
                record->setAt(item.field, QString::fromUtf8(w.open) + word +
                                              QString::fromUtf8(w.close));
            }
        });
    }
    const Nt_Edema& edema = panel.edema;
    if (edema.column && !Country_Among(edema.omitIn))
        run.step([&] {
            const long long state = whole(rs, edema.column);
            // The states 1 to 3 become the indexes 0 to 2 below. Anything else, a Null column
            // included, prints no mark and either blanks the field or leaves it as it was.
            if (state < 1 || state > 3) {
                if (edema.blankOtherwise) setField(record, edema.field, QString());
                return;
            }
            // The text lines up with the first mark column, but its y is used as given, without
            // the panel's shift.
            if (state == 3 && edema.consultText && (!edema.consultIn || In_This_Country(edema.consultIn)))
                Print_Text_At(target, edema.x + panel.judged[0].x + shift.x, edema.consultY,
                              QString::fromUtf8(edema.consultText));
            printMark(edema.x, edema.y, static_cast<int>(state - 1));
            if (record && edema.field >= 0) {
                const Nt_Words& w = edema.words;
                record->setAt(edema.field, GetString_ofINI(w.section, w.keys[state - 1], w.words[state - 1]));
            }
        });

    const auto figure = [&](const Nt_Figure& f) {
        run.step([&] {
            const long long number = f.read == Nt_Read::Whole ? Field_Whole(rs, f.column) : whole(rs, f.column);
            const QString text = masked(number);
            Print_Text_At(target, f.x + figureShift.x, static_cast<float>(Value_In(f.y, f.yIn)) + figureShift.y, text);
            // Trimmed because a mask may pad the number for the page, and the record should not
            // take the blanks.
            setField(record, f.field, text.trimmed());
        });
    };
    Set_Panel_Font(target, panel.figureFont);
    for (const Nt_Figure& f : panel.figures)
        if (f.column && !f.afterEnergy) figure(f);

    run.step([&] {
        const Nt_Energy& e = panel.energy;
        if (!e.drawn) return;
        const bool vuvi = e.vuviRule && strLifeCorderSelect == QLatin1String("VUVI");
        QString figureText;
        const char *captionKey = nullptr, *captionText = nullptr;
        Panel_Point at{}, caption{};
        // The measured calories are used when the VUVI rule applies, when the panel takes no
        // pedometer value, or when there is no pedometer data; otherwise the pedometer average is.
        if (vuvi || !e.pedometer || !tfLifeCorderDataExistState) {
            figureText = masked(whole(rs, "calory"));
            at = vuvi ? e.vuvi : e.measured;
            captionKey = e.measuredKey, captionText = e.measuredText;
            caption = Place_Here(e.measuredCaption);
        } else {
            figureText = panel.figureMask || e.averageBlank ? masked(lngLifeCorderAverageCalory)
                                                           : QString::number(lngLifeCorderAverageCalory);
            at = e.average;
            captionKey = e.averageKey, captionText = e.averageText;
            caption = Place_Here(e.averageCaption);
        }
        Print_Text_At(target, at.x + figureShift.x, at.y + figureShift.y, figureText);
        setField(record, e.field, figureText.trimmed());
        // VUVI prints the figure without a caption, so the caption font is not set either.
        if (vuvi) return;
        Set_Panel_Font(target, e.captionFont);
        if (e.captionOnlyIn && !In_This_Country(e.captionOnlyIn)) return;
        // A fixed caption wins over Language.ini. A missing entry comes back empty and prints
        // nothing.
        const QString text =
            captionText ? QString::fromUtf8(captionText) : GetString_ofINI(e.captionSection, captionKey, "");
        if (!text.isEmpty()) Print_Text_At(target, caption.x, caption.y, text);
    });

    bool afterFontSet = false;
    for (const Nt_Figure& f : panel.figures) {
        if (!f.column || !f.afterEnergy) continue;
        // The energy step may have left the caption font set, so the font is chosen again, once,
        // and only if there is a figure to print with it.
        if (!afterFontSet) Set_Panel_Font(target, panel.afterFont);
        afterFontSet = true;
        figure(f);
    }
}

void Draw_Nutrition(const char* name, platform::Canvas& target, const platform::Recordset& rs, const Nutrition_Panel& panel) {
    SectionRun run(name, &target);
    Draw_Nutrition(run, target, rs, panel);
}

}  // namespace kit
