/*
 * Prints the figures of an abdominal block from a measurement row, with places, number form and
 * export fields taken from one Abdominal_Figures table. Draw_Abdominal_Figures runs the metabolic
 * rate, the energy with its caption and the body age as separate steps; Draw_Abdominal_Impedance
 * prints the impedance line on its own. The steps share the canvas font, so their order matters.
 * Each printed figure can also go into the export record as plain digits.
 */
#include "sheets/engine/abdominal_figures.h"

#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_words.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

namespace kit {

namespace {

// A null record or a field of -1 means nothing is exported, so callers need no check of their own.
void abStoreFigure(FixedFieldRecord* record, int field, const QString& text) {
    if (record && field >= 0) record->setAt(field, text);
}

// A figure in the table's form; `digitsAlone` prints a number form without its blank.
QString abFigureText(const Abdominal_Figures& fg, long long value, bool digitsAlone = false) {
    // The four-character form pads on the left: 985 becomes " 985". It takes precedence over
    // digitsAlone, which counts only in the Number form.
    if (fg.form == Af_Form::Four) return platform::vbFormat(QString::number(value), "@@@@");
    return digitsAlone ? QString::number(value) : Printed_Number(value);
}

bool abVuviKind(const Abdominal_Figures& fg) { return fg.vuviRules && strLifeCorderSelect == QLatin1String("VUVI"); }

}  // namespace

void Draw_Abdominal_Figures(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                            const Abdominal_Figures& fg, FixedFieldRecord* record) {
    const auto bold9 = [&] {
        target.SetFontSize(9);
        target.SetFontBold(true);
    };
    run.step([&] {
        bold9();
        const long long bmr = Field_Whole(rs, "bmr");
        Print_Text_At(target, fg.bmr.x, fg.bmr.y, abFigureText(fg, bmr));
        abStoreFigure(record, fg.bmrField, QString::number(bmr));
    });
    const bool vuvi = abVuviKind(fg);
    // With VUVI and no energyWithVuvi the whole step is left out, so the energy's export field is
    // not written either.
    if (!vuvi || fg.energyWithVuvi)
        run.step([&] {
            // The face set here is not put back: the caption and the body age below are printed in
            // it too.
            if (!vuvi && fg.energyFace) target.SetFontName(fg.energyFace());
            const bool pedometer = !vuvi && tfLifeCorderDataExistState;
            const long long energy = pedometer ? static_cast<long long>(lngLifeCorderAverageCalory)
                                               : static_cast<long long>(Field_Whole(rs, "calory"));
            Print_Text_At(target, fg.energy.x, fg.energy.y, abFigureText(fg, energy, pedometer));
            abStoreFigure(record, fg.energyField, QString::number(energy));
            // Leaves only this step, before the caption; the body age is still printed.
            if (vuvi) return;
            target.SetFontSize(7);
            target.SetFontBold(false);
            const Place at = pedometer ? fg.pedometerCaption : fg.caption;
            Print_Text_At(target, at.x, at.y,
                          GetString_ofINI("INI_LIFECORDER_CALORY_DISPLAY",
                                          pedometer ? "strLifeCorderCalory" : "strBCACalory", QString()));
        });
    run.step([&] {
        // Needed again because the energy step may have left the font at 7 pt, not bold.
        bold9();
        const long long age = Field_Whole(rs, "body_age");
        Print_Text_At(target, fg.bodyAge.x, fg.bodyAge.y, abFigureText(fg, age));
        abStoreFigure(record, fg.bodyAgeField, QString::number(age));
    });
}

void Draw_Abdominal_Impedance(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                              const Abdominal_Figures& fg, FixedFieldRecord* record) {
    run.step([&] {
        const long long impedance = Field_Whole(rs, "impedance");
        // The VUVI height applies only to a line with a caption; a bare number stays at
        // impedance.y.
        const double y = fg.impedanceCaption && abVuviKind(fg) ? fg.impedanceYVuvi : fg.impedance.y;
        Print_Text_At(target, fg.impedance.x, y,
                      fg.impedanceCaption ? Sheet_Word(fg.impedanceCaption) + QString::number(impedance)
                                          : Printed_Number(impedance));
        // The export gets the number without the caption printed before it.
        abStoreFigure(record, fg.impedanceField, QString::number(impedance));
    });
}

}  // namespace kit
