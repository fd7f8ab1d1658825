#pragma once
// Reading the measurement row of a sheet: the current row of the record set the
// sheet window hands to every entry and section.
#include <QString>

namespace platform {
class Recordset;
}

namespace kit {

// The record set is open and not at its end, as an entry needs it to draw.
bool Has_Row(const platform::Recordset& rs);
// The column's value is Null.
bool Field_Is_Null(const platform::Recordset& rs, const QString& column);
// The column's text, trimmed; "" for Null.
QString Field_Text(const platform::Recordset& rs, const QString& column);
// The leading number of the trimmed text (Val); 0 for Null.
double Field_Val(const platform::Recordset& rs, const QString& column);
// The same as a SINGLE value.
inline float Field_Single(const platform::Recordset& rs, const QString& column) {
    return static_cast<float>(Field_Val(rs, column));
}
// That number rounded to a whole number (halves to even, as CInt); 0 for Null or
// a number beyond 16 bits.
int Field_Whole(const platform::Recordset& rs, const QString& column);
// A Boolean column; Null counts as False.
bool Field_Bool(const platform::Recordset& rs, const QString& column);

// Blanks removed from both ends (only blanks, as the runtime's Trim).
QString Trim_Blanks(const QString& text);

}  // namespace kit
