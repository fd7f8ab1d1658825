/*
 * Draws a small table of whole numbers from the current database row, with its title, comments,
 * rules, labels and headers, as a Study_Panel describes it. The boxes of the rules are collected
 * before anything is printed, and a text printed against that list adds its own ink to it, so
 * later texts make way for earlier ones and the order of the steps decides which one moves. Cells
 * come last: each is read, printed and gathered, and a finished row goes into the export record
 * where the panel has one.
 */
#include "sheets/engine/study_panel.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_words.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

#include <QStringList>

#include <optional>

namespace kit {

namespace {

QString studyText(const Sd_Text& t) {
    return t.literal ? Sheet_Word(t.text) : GetString_ofINI("INI_STUDY_ITEM", t.text, QString());
}

bool shown(const Sd_Text& t) {
    // omitIn wins over onlyIn: a text that names the current country in both is not printed. A
    // null text marks an unused entry.
    return t.text && !In_This_Country(t.omitIn) && (!t.onlyIn || In_This_Country(t.onlyIn));
}

void printText(platform::Canvas& target, const Sd_Text& t, const QString& text, Clear_Boxes& keepOff) {
    if (!shown(t)) return;
    Print_Clear(target, Value_In(t.x, t.xIn), Value_In(t.y, t.yIn), text, keepOff);
}

// The panel's rules, which its texts keep clear of.
Clear_Boxes ruleBoxes(const Study_Panel& panel) {
    Clear_Boxes boxes;
    for (const Sd_Rule& r : panel.rules) {
        // Without this test Add_Clear_Rule would turn an unused all-zero entry into a 0.1 by 0.1
        // box at the origin, and texts would keep off it.
        if (r.x1 == r.x2 && r.y1 == r.y2) continue;
        // A box of no height or width is drawn as a line: kept off as a rule.
        if (panel.ruleKind == Sd_Rule_Kind::Line || r.x1 == r.x2 || r.y1 == r.y2)
            Add_Clear_Rule(boxes, r.x1, r.y1, r.x2, r.y2);
        else boxes.push_back(QRectF(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2)).normalized());
    }
    return boxes;
}

// A cell: the column's leading number rounded to a 16-bit whole number (0 for Null).
int16_t cellValue(const platform::Recordset& rs, const char* column) {
    if (Field_Is_Null(rs, column)) return 0;
    // "512.6" gives 513. A number such as 40000 does not fit 16 bits and raises error 6 instead of
    // wrapping round.
    const std::optional<int16_t> value = platform::vbCInt(platform::vbVal(Field_Text(rs, column)));
    if (!value) throw SheetError(6, "Overflow");
    return *value;
}

}  // namespace

void Draw_Study(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, const Study_Panel& panel) {
    if (!Has_Row(rs)) return;
    Clear_Boxes keepOff = ruleBoxes(panel);
    run.step([&] {
        Set_Panel_Font(target, panel.titleFont);
        // The bar goes with its title: none where the title is not printed.
        const bool onBar = shown(panel.title) && Paint_Title_Bar(target, panel.titleBar);
        printText(target, panel.title, studyText(panel.title), keepOff);
        if (onBar) target.SetForeColor(platform::vbBlack);
        printText(target, panel.subtitle, Sheet_Word(panel.subtitle.text), keepOff);
    });
    run.step([&] {
        Set_Panel_Font(target, panel.font);
        Set_Panel_Font(target, panel.commentFont);
        // The comments stand under the table at their own places, whatever they touch.
        for (const Sd_Text& c : panel.comments) {
            // An empty list for each comment holds it exactly at its place, and its ink never
            // reaches keepOff, so labels and cells do not avoid it either.
            Clear_Boxes none;
            printText(target, c, Trim_Blanks(studyText(c)), none);
        }
        if (panel.commentFontBack) Set_Panel_Font(target, panel.font);
    });
    run.step([&] {
        Set_Panel_Font(target, panel.labelFont);
        for (const Sd_Rule& r : panel.rules) {
            if (r.x1 == r.x2 && r.y1 == r.y2) continue;  // an unused entry
            if (panel.ruleKind == Sd_Rule_Kind::Line)
                target.Line(r.x1, r.y1, r.x2, r.y2);
            else
                target.LineFilledBox(r.x1, r.y1, r.x2, r.y2);
        }
    });
    run.step([&] {
        for (const Sd_Text& l : panel.labels)
            printText(target, l, panel.labelsAsWritten ? QString::fromUtf8(l.text) : Sheet_Word(l.text), keepOff);
        Set_Panel_Font(target, panel.numberFont);
        for (const Sd_Headers& h : panel.headers)
            for (size_t i = 0; i < h.texts.size() && h.texts[i]; ++i)
                Print_Clear(target, h.x[i], h.y,
                            panel.labelsAsWritten ? QString::fromUtf8(h.texts[i]) : Sheet_Word(h.texts[i]), keepOff);
    });
    for (const Sd_Cells& row : panel.cells) {
        // An unused row must not reach setAt below, where it would overwrite its field with an
        // empty string.
        if (!row.columns[0]) continue;
        QStringList list;
        for (size_t i = 0; i < row.columns.size() && row.columns[i]; ++i) {
            // Starts from 0 for each cell, so a failed read cannot carry over the number of the
            // cell before it.
            int16_t value = 0;
            run.step([&] { value = cellValue(rs, row.columns[i]); });
            run.step([&] { Print_Clear(target, row.x[i], row.y, Printed_Number(value), keepOff); });
            list << QString::number(value);
        }
        // Cells of 512 and 430 with the separator "," are stored as "512,430", without the leading
        // blank of the printed numbers.
        if (panel.record && row.field >= 0) panel.record->setAt(row.field, list.join(QString::fromUtf8(panel.separator)));
    }
}

void Draw_Study(const char* name, platform::Canvas& target, const platform::Recordset& rs, const Study_Panel& panel) {
    SectionRun run(name, &target);
    Draw_Study(run, target, rs, panel);
}

}  // namespace kit
