/*
 * The readers build on one another: the text is trimmed, the number is parsed from that text and
 * the whole number is rounded from that number, so a change to the trimming reaches them all.
 */
#include "sheets/engine/sheet_row.h"

#include "platform/dao.h"
#include "platform/vbformat.h"

namespace kit {

bool Has_Row(const platform::Recordset& rs) { return rs.IsOpen() && !rs.IsEOF(); }

bool Field_Is_Null(const platform::Recordset& rs, const QString& column) { return rs.Fields(column).IsNull(); }

QString Field_Text(const platform::Recordset& rs, const QString& column) {
    return Trim_Blanks(rs.Fields(column).toText());
}

double Field_Val(const platform::Recordset& rs, const QString& column) {
    return platform::vbVal(Field_Text(rs, column));
}

int Field_Whole(const platform::Recordset& rs, const QString& column) {
    return platform::vbCInt(Field_Val(rs, column)).value_or(0);
}

bool Field_Bool(const platform::Recordset& rs, const QString& column) {
    const platform::DbValue v = rs.Fields(column);
    return !v.IsNull() && v.toBool();
}

QString Trim_Blanks(const QString& text) {
    // " 12 " leaves first at 1 and last at 3, so mid(1, 2) gives "12"; blanks alone give an empty
    // text.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

}  // namespace kit
