#pragma once
// Formatting, reading and rounding with the rules of the Windows runtime, as the
// rest of the program relies on them: Format masks for dates, times, numbers and
// texts, the default text of a number (CStr, Str), the lenient leading-number
// reading (Val), the locale number conversion, IsNumeric, banker's rounding
// (CInt, Round) and day differences (DateDiff "d").
//
// Where a function takes no decimal symbol it uses the locale's: "," while
// tfDecimalComma is set, else ".".
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

namespace platform {

// ---- dates and times ----

// Date and time formats with case-blind tokens: yyyy, yy, y (day of the year),
// mmmm, mmm (the locale's month names), mm, m, dddd, ddd (weekday names), dd, d,
// hh, h, nn, n, ss, s, AM/PM and A/P (which also switch the hours to the 12-hour
// clock; the marker keeps the letter case of the format). "m"/"mm" after an hour
// token means minutes. Every other character is copied as it stands ("/" is
// literal).
QString vbFormatDateTime(const QDateTime& when, const QString& format);
QString vbFormatDate(const QDate& date, const QString& format);
QString vbFormatTime(const QTime& time, const QString& format);

// How a time format tells times apart: Second, Minute or Hour when two valid
// times show as the same text exactly when they fall in the same second, minute
// or hour; Unknown for any other format (no hour shown, seconds without minutes,
// numbers that can run together as in "hns", a 12-hour clock without its marker).
enum class Time_Format_Grain { Unknown, Hour, Minute, Second };
Time_Format_Grain vbTimeFormatGrain(const QString& format);

// Reads a date written in `format` (the date tokens above, case-blind). Numbers
// may have one or two digits where the format has "m"/"mm"/"d"/"dd", a two-digit
// year falls in 1930..2029, month names are the locale's or English ones, and any
// of "/", "-", "." or a blank stands for any separator. An invalid QDate when the
// text does not fit.
QDate vbDateFromText(const QString& text, const QString& format);

// DateDiff("d", from, to): whole days from `from` to `to` (negative when earlier).
qint64 vbDateDiffDays(const QDate& from, const QDate& to);

// ---- numbers to text ----

// The locale's decimal symbol.
QChar vbDecimalSymbol();

// Format with a number mask: "0" a digit always shown, "#" a digit shown when
// significant, "." the decimal symbol, up to three sections "positive;negative;
// zero" (the negative section shows no sign of its own), literal characters in
// place ("+", "-", "(", blanks, quoted text, "\x"). Rounds half away from zero on
// the number's decimal digits: 7 significant digits for a single-precision value,
// 15 for a double. A negative value that rounds to zero keeps its minus sign in a
// one-section mask ("-0.0"), as the runtime does.
QString vbFormat(double value, const QString& format);
QString vbFormat(double value, const QString& format, QChar decimalSymbol);
QString vbFormat(float value, const QString& format);
QString vbFormat(float value, const QString& format, QChar decimalSymbol);
QString vbFormat(int value, const QString& format);

// Format of a text: with a text mask ("@" placeholders, filled from the right, so
// "@@@@@" right-aligns in five characters; a longer text is kept whole) the text
// is placed; with a number mask a numeric text is formatted as a number, an empty
// text gives "" and any other text comes back unchanged.
QString vbFormat(const QString& text, const QString& format);

// CStr: the shortest text of the value with 7 (single) or 15 (double) significant
// digits, the locale's decimal symbol, a leading zero before the point, trailing
// zeros trimmed, and the E-notation ("1.5E-05", "1.234568E+07") when the exponent
// is below -4 or at least the number of digits.
QString vbCStr(float value);
QString vbCStr(double value);
QString vbCStr(float value, QChar decimalSymbol);
QString vbCStr(double value, QChar decimalSymbol);

// The digits of CStr for a single-precision value written out without the
// E-notation: 2.384186E-07 gives "0.0000002384186", 1.234568E+07 "12345680".
QString vbPlainText(float value, QChar decimalSymbol);

// Str: as CStr but always with ".", without the leading zero (".5") and with a
// leading blank in place of the sign when the value is not negative.
QString vbStr(float value);
QString vbStr(double value);

// ---- text to numbers ----

// Val: ignores blanks, tabs and line feeds anywhere, then reads the longest
// leading number (sign, digits, one point, an exponent with E or D); 0 when there
// is none. The decimal symbol is "." unless another is given.
double vbVal(const QString& text, QChar decimalSymbol = QLatin1Char('.'));

// The locale number conversion (CDbl / CSng of a text): blanks around, a sign,
// digits with at most one decimal symbol, an optional exponent; the whole text
// must be such a number, else no value (the runtime's type mismatch).
std::optional<double> vbCDbl(const QString& text);
std::optional<double> vbCDbl(const QString& text, QChar decimalSymbol);
std::optional<float> vbCSng(const QString& text);

// IsNumeric of a text: the text vbCDbl accepts.
bool vbIsNumeric(const QString& text);

// ---- rounding ----

// CInt: halves round to the even neighbour; no value outside -32768..32767 (the
// runtime's overflow).
std::optional<int16_t> vbCInt(double value);
// CLng: the same in 32 bits.
std::optional<int32_t> vbCLng(double value);
// Round(value, digits): halves to the even neighbour.
double vbRound(double value, int digits = 0);

}  // namespace platform
