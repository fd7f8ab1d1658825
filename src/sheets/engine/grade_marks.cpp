#include "sheets/engine/grade_marks.h"

#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

namespace kit {

namespace {

// The mass through `mask` ("#0.00" where nullptr); empty for Null, blank or a text that is no number.
QString massText(const platform::Recordset& rs, const char* column, const char* mask) {
    const QString text = Field_Text(rs, column);
    if (text.isEmpty()) return {};
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? platform::vbFormat(value, mask ? mask : "#0.00") : QString();
}

}  // namespace

QString Grade_Word_Text(const Grade_Word& word) {
    if (!word.section) return QString::fromUtf8(word.fallback);
    return GetString_ofINI(word.section, word.key, QString::fromUtf8(word.fallback));
}

bool Grade_Level_Of(const platform::Recordset& rs, const Grade_Char& grade, const Grade_Text_Rule& rule,
                    Grade_Level& level) {
    const QString text = Field_Is_Null(rs, grade.column) ? QString() : Trim_Blanks(Field_Text(rs, grade.column));
    if (rule.minLength == 0 && text.isEmpty()) {
        level = Grade_Optimal;
        return true;
    }
    if (rule.minLength > 0 && text.size() <= rule.minLength) return false;
    const int k = grade.position - 1;
    const QString c = k < text.size() ? Trim_Blanks(text.mid(k, 1)) : QString();
    level = c == QLatin1String("1") ? Grade_Low : c == QLatin1String("2") ? Grade_Optimal : Grade_High;
    return true;
}

void Draw_Grade_Marks(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                      const Grade_Marks_Layout& layout, const Grade_Offsets& offsets, const QString& face) {
    FixedFieldRecord* const record = layout.record;
    const auto store = [&](int field, const QString& text) {
        if (record && field >= 0) record->setAt(field, text);
    };
    run.step([&] {
        if (!face.isEmpty()) target.SetFontName(face);
        target.SetFontSize(layout.markSize);
        target.SetFontBold(true);
    });
    if (layout.validOnly) {
        float pbf = 0;
        run.step([&] { pbf = Field_Single(rs, "pbf_rate"); });
        if (pbf < 3) return;
    }
    for (const Grade_Mark_Set& set : layout.sets) {
        if (!set.segments[0].grade.column) continue;
        for (const Grade_Mark& m : set.segments)
            run.step([&] {
                Grade_Level level = Grade_Optimal;
                if (!Grade_Level_Of(rs, m.grade, set.rule, level)) return;
                Print_Text_At(target, m.x + offsets.dx, m.y[level] + offsets.dy, QStringLiteral("v"));
                if (record && m.wordField >= 0) store(m.wordField, Grade_Word_Text(set.words[level]));
            });
    }
    const QString valueFace = layout.valueFace ? QString::fromUtf8(layout.valueFace) : face;
    run.step([&] {
        if (layout.valueFace) target.SetFontName(valueFace);
        target.SetFontSize(layout.valueSize);
        target.SetFontBold(false);
    });
    for (const Grade_Value_Row& row : layout.values) {
        if (!row.cells[0].column) continue;
        for (const Grade_Value& c : row.cells)
            run.step([&] {
                const QString text = massText(rs, c.column, c.mask);
                const float number = static_cast<float>(platform::vbCDbl(text).value_or(0));
                const QString padded = c.mask && !text.isEmpty() ? platform::vbFormat(number, "#0.00") : text;
                const float x = c.wideAbove > 0 && number > c.wideAbove ? c.wideX : c.x;
                if (layout.valueKind == Grade_Value_Kind::Boxed)
                    Print_Align_Text(target, text, x + offsets.valueDx, row.y + offsets.valueDy, layout.valueWidth,
                                     2, 1, layout.valueSize, valueFace, false);
                else
                    Print_Text_At(target, x + offsets.valueDx, row.y + offsets.valueDy,
                                  layout.valueKind == Grade_Value_Kind::Plain ? text
                                                                              : platform::vbFormat(padded, "@@@@@"));
                store(c.field, c.plainField && !text.isEmpty() ? platform::vbCStr(number) : text);
            });
    }
}

}  // namespace kit
