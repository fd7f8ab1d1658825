#include "platform/vbformat.h"

#include "platform/decimal_comma.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace platform {

namespace {

// ---------------------------------------------------------------- dates

const char* const kMonthShortEnglish[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthLongEnglish[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

// Appends the decimal text of `v`, with zeros in front up to `width` characters
// (a minus sign counts as one).
void appendNumber(QString& out, int v, int width = 1) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    for (qsizetype n = end - digits; n < width; ++n) out += QLatin1Char('0');
    out += QLatin1StringView(digits, end - digits);
}

QString monthName(int month, bool longForm) {
    if (month < 1 || month > 12) return QString();  // the month of an invalid date
    const QString name = QLocale().monthName(month, longForm ? QLocale::LongFormat : QLocale::ShortFormat);
    if (!name.isEmpty()) return name;
    return QString::fromLatin1(longForm ? kMonthLongEnglish[month - 1] : kMonthShortEnglish[month - 1]);
}

// The AM/PM marker at position i of the lower-cased format: its length, 0 when none.
qsizetype ampmTokenAt(const QString& lower, qsizetype i) {
    if (lower[i] != u'a') return 0;
    const QStringView rest = QStringView(lower).mid(i);
    if (rest.startsWith(QLatin1String("am/pm"))) return 5;
    if (rest.startsWith(QLatin1String("a/p"))) return 3;
    return 0;
}

bool hasAmPm(const QString& lower) {
    for (qsizetype i = 0; i < lower.size(); ++i)
        if (ampmTokenAt(lower, i)) return true;
    return false;
}

// ---------------------------------------------------------------- decimal digits

// A number as its significant digits: value = sign 0.d1d2...dn x 10^intDigits.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    int intDigits = 0;   // how many of the digits stand before the point
};

void trimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.intDigits = 0;
}

// The value rounded to `significant` digits (the default text of the runtime).
Decimal toDecimal(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0 || !std::isfinite(value)) return d;
    // to_chars, unlike printf, never takes the C library's locale decimal point.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                   significant - 1);
    const char* e = std::find(buf, res.ptr, 'e');
    d.digits.reserve(static_cast<size_t>(e - buf));
    for (const char* c = buf; c < e; ++c)
        if (*c != '.') d.digits += *c;
    // The exponent after "e", with its sign ("e+01", "e-05").
    const char* x = e + 1;
    const bool minus = x < res.ptr && *x == '-';
    if (x < res.ptr && (*x == '+' || *x == '-')) ++x;
    int exponent = 0;
    std::from_chars(x, res.ptr, exponent);
    d.intDigits = (minus ? -exponent : exponent) + 1;
    trimTrailingZeros(d);
    return d;
}

// Rounds half away from zero to `decimals` places after the point.
void roundDecimal(Decimal& d, int decimals) {
    const int keep = d.intDigits + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.intDigits = 0;
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.intDigits;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    trimTrailingZeros(d);
}

// Digit i of the value, counted from its first (the point stands after
// intDigits of them): the known digits, zeros beyond them on either side.
QChar digitAt(const Decimal& d, int i) {
    return QLatin1Char(i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0');
}

// The default text (CStr and Str) of a value with `significant` digits.
QString defaultText(double value, int significant, QChar decimalSymbol, bool leadingZero,
                    bool exponentForm = true) {
    if (std::isnan(value)) return QStringLiteral("-1.#IND");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-1.#INF") : QStringLiteral("1.#INF");
    const Decimal d = toDecimal(value, significant);
    if (d.digits.empty()) return QStringLiteral("0");
    const QString sign = d.negative ? QStringLiteral("-") : QString();
    const int exponent = d.intDigits - 1;
    if (exponentForm && (exponent < -4 || exponent >= significant)) {
        QString mantissa(QChar(d.digits[0]));
        if (d.digits.size() > 1) mantissa += decimalSymbol + QString::fromStdString(d.digits.substr(1));
        const QString exp = QString::number(std::abs(exponent)).rightJustified(2, '0');
        return sign + mantissa + (exponent < 0 ? "E-" : "E+") + exp;
    }
    // Written into one text: the sign, the whole digits ("0" or none below 1),
    // the point and the fraction's digits.
    const int fraction = static_cast<int>(d.digits.size()) - d.intDigits;
    QString out;
    out.reserve(2 + std::max(d.intDigits, 1) + std::max(fraction, 0));
    if (d.negative) out += QLatin1Char('-');
    for (int i = 0; i < d.intDigits; ++i) out += digitAt(d, i);
    if (d.intDigits <= 0 && leadingZero) out += QLatin1Char('0');
    if (fraction <= 0) return out;
    out += decimalSymbol;
    for (int k = 0; k < fraction; ++k) out += digitAt(d, d.intDigits + k);
    return out;
}

// ---------------------------------------------------------------- number masks

struct MaskToken {
    enum Kind { Zero, Hash, Point, Literal } kind;
    QString text;  // for literals
};

std::vector<MaskToken> tokenizeNumberMask(const QString& section) {
    std::vector<MaskToken> tokens;
    bool pointSeen = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == '0') tokens.push_back({MaskToken::Zero, {}});
        else if (c == '#') tokens.push_back({MaskToken::Hash, {}});
        else if (c == '.' && !pointSeen) {
            tokens.push_back({MaskToken::Point, {}});
            pointSeen = true;
        } else if (c == '"') {
            const qsizetype end = section.indexOf('"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            tokens.push_back({MaskToken::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == '\\' && i + 1 < section.size()) {
            tokens.push_back({MaskToken::Literal, QString(section[++i])});
        } else {
            tokens.push_back({MaskToken::Literal, QString(c)});
        }
    }
    return tokens;
}

QStringList splitSections(const QString& format) {
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == '"') quoted = !quoted;
        if (c == '\\' && i + 1 < format.size()) {
            current += c;
            current += format[++i];
            continue;
        }
        if (c == ';' && !quoted) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// One section of a number mask, read once: its tokens and places.
struct Mask_Section {
    bool empty = true;
    std::vector<MaskToken> tokens;
    size_t pointAt = 0;
    int fractionPlaces = 0, mandatoryPlaces = 0, integerPlaces = 0;
};

Mask_Section readNumberSection(const QString& section) {
    Mask_Section m;
    m.empty = section.isEmpty();
    m.tokens = tokenizeNumberMask(section);
    const std::vector<MaskToken>& tokens = m.tokens;
    m.pointAt = tokens.size();
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == MaskToken::Point) m.pointAt = i;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const bool digit = tokens[i].kind == MaskToken::Zero || tokens[i].kind == MaskToken::Hash;
        if (!digit) continue;
        if (i < m.pointAt) {
            ++m.integerPlaces;
        } else {
            ++m.fractionPlaces;
            if (tokens[i].kind == MaskToken::Zero) m.mandatoryPlaces = m.fractionPlaces;
        }
    }
    return m;
}

// A whole number mask read once: up to three sections (positive, negative, zero).
struct Number_Mask {
    std::vector<Mask_Section> sections;
};

// Grids format every cell with one of a few masks: each is read once and kept.
const Number_Mask& numberMask(const QString& format) {
    static thread_local QHash<QString, Number_Mask> masks;
    auto it = masks.constFind(format);
    if (it != masks.constEnd()) return *it;
    if (masks.size() > 256) masks.clear();  // odd masks from outside do not pile up
    Number_Mask mask;
    for (const QString& section : splitSections(format)) mask.sections.push_back(readNumberSection(section));
    return *masks.insert(format, std::move(mask));
}

// One section of a number mask applied to the absolute value `d`. The text is
// put together in one buffer (grids format thousands of cells with a few masks).
QString applyNumberSection(Decimal d, const Mask_Section& m, QChar decimalSymbol) {
    const std::vector<MaskToken>& tokens = m.tokens;
    const size_t pointAt = m.pointAt;
    const int fractionPlaces = m.fractionPlaces, mandatoryPlaces = m.mandatoryPlaces, integerPlaces = m.integerPlaces;
    roundDecimal(d, fractionPlaces);
    const int wholeLength = std::max(d.intDigits, 0);

    // Integer part, right to left (gathered backwards, then turned round); the
    // leftmost placeholder takes every digit left over.
    QVarLengthArray<QChar, 48> head;
    int left = wholeLength;
    int placesSeen = 0;
    const auto prependText = [&head](const QString& text) {
        for (qsizetype k = text.size(); k-- > 0;) head.append(text[k]);
    };
    for (size_t n = pointAt; n-- > 0;) {
        const MaskToken& t = tokens[n];
        if (t.kind == MaskToken::Literal) {
            prependText(t.text);
            continue;
        }
        ++placesSeen;
        if (placesSeen == integerPlaces) {
            if (left == 0 && t.kind == MaskToken::Zero) head.append(QChar('0'));
            while (left > 0) head.append(digitAt(d, --left));
        } else if (left > 0) {
            head.append(digitAt(d, --left));
        } else if (t.kind == MaskToken::Zero) {
            head.append(QChar('0'));
        }
    }
    std::reverse(head.begin(), head.end());
    if (integerPlaces == 0)
        for (int i = 0; i < wholeLength; ++i) head.append(digitAt(d, i));

    // The fraction's digits, without the zeros at its end beyond the mandatory places.
    QVarLengthArray<QChar, 24> fraction(std::max(fractionPlaces, 0));
    for (int k = 0; k < fractionPlaces; ++k) fraction[k] = digitAt(d, d.intDigits + k);
    qsizetype fractionLength = fraction.size();
    while (fractionLength > mandatoryPlaces && fraction[fractionLength - 1] == QChar('0')) --fractionLength;

    QString out;
    out.reserve(head.size() + static_cast<qsizetype>(tokens.size() - std::min(pointAt, tokens.size())) + 8);
    out.append(head.constData(), head.size());
    if (pointAt < tokens.size()) {
        out += decimalSymbol;
        qsizetype k = 0;
        for (size_t n = pointAt + 1; n < tokens.size(); ++n) {
            const MaskToken& t = tokens[n];
            if (t.kind == MaskToken::Literal) out += t.text;
            else if (k < fractionLength) out += fraction[k++];
            else ++k;
        }
    }
    return out;
}

QString formatNumber(double value, int significant, const QString& format, QChar decimalSymbol) {
    if (format.isEmpty()) return defaultText(value, significant, decimalSymbol, true);
    const std::vector<Mask_Section>& sections = numberMask(format).sections;
    Decimal d = toDecimal(value, significant);
    const bool negative = d.negative && !d.digits.empty();
    const bool zero = d.digits.empty();
    d.negative = false;
    if (zero && sections.size() >= 3 && !sections[2].empty)
        return applyNumberSection(d, sections[2], decimalSymbol);
    if (negative && sections.size() >= 2 && !sections[1].empty)
        return applyNumberSection(d, sections[1], decimalSymbol);
    const QString text = applyNumberSection(d, sections[0], decimalSymbol);
    return negative ? "-" + text : text;
}

QString formatText(const QString& text, const QString& format) {
    int places = 0;
    for (QChar c : format)
        if (c == '@') ++places;
    QString out;
    qsizetype left = text.size();
    int seen = 0;
    for (qsizetype i = format.size(); i-- > 0;) {
        if (format[i] != '@') {
            out.prepend(format[i]);
            continue;
        }
        ++seen;
        if (seen == places) {
            if (left > 0) out.prepend(text.left(left));
            else out.prepend(' ');
            left = 0;
        } else if (left > 0) {
            out.prepend(text[--left]);
        } else {
            out.prepend(' ');
        }
    }
    return out;
}

// ---------------------------------------------------------------- reading numbers

// The number at the start of `s` (already without blanks where wanted): the count of
// characters it takes and its value; 0 characters when there is none.
qsizetype leadingNumber(const QString& s, QChar decimalSymbol, double& value) {
    std::string ascii;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ascii += static_cast<char>(s[i++].toLatin1());
    bool digits = false;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        ascii += static_cast<char>(s[i++].toLatin1());
        digits = true;
    }
    if (i < s.size() && s[i] == decimalSymbol) {
        ascii += '.';
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            ascii += static_cast<char>(s[i++].toLatin1());
            digits = true;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && QString("EeDd").contains(s[i])) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += static_cast<char>(s[j++].toLatin1());
        bool expDigits = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            exp += static_cast<char>(s[j++].toLatin1());
            expDigits = true;
        }
        if (expDigits) {
            ascii += exp;
            i = j;
        }
    }
    // from_chars reads "." whatever the C library's locale says; it takes no "+".
    const char* first = ascii.c_str();
    bool minus = false;
    if (*first == '+' || *first == '-') minus = *first++ == '-';
    std::from_chars(first, ascii.c_str() + ascii.size(), value);
    if (minus) value = -value;
    return i;
}

}  // namespace

// ==================================================================== dates

namespace {
// Date and time apart, so that a day whose midnight the time zone skips keeps its date.
QString formatDateTime(const QDate& d, const QTime& t, const QString& format) {
    const QString f = format.toLower();
    const bool twelveHour = hasAmPm(f);
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    QString out;
    out.reserve(f.size() + 8);
    bool afterHour = false;
    qsizetype i = 0;
    while (i < f.size()) {
        if (const qsizetype n = ampmTokenAt(f, i)) {
            const bool pm = t.hour() >= 12;
            out += n == 5 ? QStringView(format).mid(pm ? i + 3 : i, 2) : QStringView(format).mid(pm ? i + 2 : i, 1);
            i += n;
            continue;
        }
        const QChar c = f[i];
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run] == c) ++run;
        const int width = run >= 2 ? 2 : 1;
        switch (c.unicode()) {
        case 'y':
            if (run >= 3) appendNumber(out, year, 4);
            else if (run == 2) appendNumber(out, year % 100, 2);
            else appendNumber(out, d.dayOfYear());
            afterHour = false;
            break;
        case 'm':
            if (afterHour && run <= 2) appendNumber(out, t.minute(), width);
            else if (run >= 4) out += monthName(month, true);
            else if (run == 3) out += monthName(month, false);
            else appendNumber(out, month, width);
            afterHour = false;
            break;
        case 'd':
            if (run >= 4) out += QLocale().dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (run == 3) out += QLocale().dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else appendNumber(out, day, width);
            afterHour = false;
            break;
        case 'h': {
            int h = t.hour();
            if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
            appendNumber(out, h, width);
            afterHour = true;
            break;
        }
        case 'n':
            appendNumber(out, t.minute(), width);
            afterHour = false;
            break;
        case 's':
            appendNumber(out, t.second(), width);
            afterHour = false;
            break;
        default:
            // Separators keep an hour token's hold on a following "mm".
            out += QStringView(format).mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

}  // namespace

QString vbFormatDateTime(const QDateTime& when, const QString& format) {
    return formatDateTime(when.date(), when.time(), format);
}

QString vbFormatDate(const QDate& date, const QString& format) { return formatDateTime(date, QTime(0, 0), format); }

QString vbFormatTime(const QTime& time, const QString& format) {
    return formatDateTime(QDate(1899, 12, 30), time, format);
}

Time_Format_Grain vbTimeFormatGrain(const QString& format) {
    // The format read token by token as formatDateTime reads it. Each piece of
    // the text is a time number (h, n, s) of one or two digits, or a text that is
    // the same for every time (the date is fixed) or of the same length (the
    // marker). Read from the left, a text falls apart into its pieces as long as
    // every number that may take one digit or two is followed by the end or by a
    // text that does not start with a digit; then equal texts have equal numbers.
    const QString f = format.toLower();
    const bool twelveHour = hasAmPm(f);
    const QDate day(1899, 12, 30);
    bool hour = false, minute = false, second = false, marker = false;
    bool afterHour = false;
    bool openNumber = false;  // the last piece is a number of one digit or two
    bool runTogether = false;
    const auto number = [&](bool& field, int run) {
        if (openNumber) runTogether = true;
        field = true;
        openNumber = run == 1;
    };
    const auto text = [&](const QString& t) {
        if (t.isEmpty()) return;
        if (openNumber && t[0] >= u'0' && t[0] <= u'9') runTogether = true;
        openNumber = false;
    };
    qsizetype i = 0;
    while (i < f.size()) {
        if (const qsizetype n = ampmTokenAt(f, i)) {
            marker = true;
            text(QStringLiteral("A"));
            i += n;
            continue;
        }
        const QChar c = f[i];
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run] == c) ++run;
        switch (c.unicode()) {
        case 'y':
            text(QStringLiteral("0"));
            afterHour = false;
            break;
        case 'm':
            if (afterHour && run <= 2) number(minute, static_cast<int>(run));
            else text(run >= 3 ? monthName(day.month(), run >= 4) : QStringLiteral("0"));
            afterHour = false;
            break;
        case 'd':
            if (run >= 3) text(QLocale().dayName(day.dayOfWeek(), run >= 4 ? QLocale::LongFormat : QLocale::ShortFormat));
            else text(QStringLiteral("0"));
            afterHour = false;
            break;
        case 'h':
            number(hour, static_cast<int>(run));
            afterHour = true;
            break;
        case 'n':
            number(minute, static_cast<int>(run));
            afterHour = false;
            break;
        case 's':
            number(second, static_cast<int>(run));
            afterHour = false;
            break;
        default: text(format.mid(i, run)); break;
        }
        i += run;
    }
    if (runTogether || !hour || (twelveHour && !marker) || (second && !minute)) return Time_Format_Grain::Unknown;
    return second ? Time_Format_Grain::Second : minute ? Time_Format_Grain::Minute : Time_Format_Grain::Hour;
}

namespace {
enum class DateField { Year, Month, MonthName, Day };

int monthFromName(const QString& name) {
    const QString n = name.toLower();
    for (int m = 1; m <= 12; ++m) {
        if (n == monthName(m, false).toLower() || n == monthName(m, true).toLower() ||
            n == QString::fromLatin1(kMonthShortEnglish[m - 1]).toLower() ||
            n == QString::fromLatin1(kMonthLongEnglish[m - 1]).toLower())
            return m;
    }
    bool ok = false;
    const int numeric = name.toInt(&ok);
    return ok ? numeric : 0;
}
}  // namespace

namespace {
struct DatePattern {
    QRegularExpression re;
    std::vector<DateField> fields;
};

// The reader of a date format: a pattern with one group per field.
DatePattern buildDatePattern(const QString& format) {
    static const QString kSeparators = QStringLiteral("/-., ");
    const QString f = format.toLower();
    QString pattern = QStringLiteral("^\\s*");
    std::vector<DateField> fields;
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar c = f[i];
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run] == c) ++run;
        if (c == 'y' && run >= 2) {
            pattern += run >= 3 ? "(\\d{4}|\\d{2})" : "(\\d{2}|\\d{4})";
            fields.push_back(DateField::Year);
        } else if (c == 'm' && run >= 3) {
            pattern += "([^\\s/\\-.,]+)";
            fields.push_back(DateField::MonthName);
        } else if (c == 'm') {
            pattern += "(\\d{1,2})";
            fields.push_back(DateField::Month);
        } else if (c == 'd' && run <= 2) {
            pattern += "(\\d{1,2})";
            fields.push_back(DateField::Day);
        } else if (kSeparators.contains(c)) {
            while (i + run < f.size() && kSeparators.contains(f[i + run])) ++run;
            pattern += "[\\s/\\-.,]+";
        } else {
            pattern += QRegularExpression::escape(format.mid(i, run));
        }
        i += run;
    }
    pattern += QStringLiteral("\\s*$");
    return {QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption), fields};
}

// Member lists read a birthday per row: the few formats in use are built once.
const DatePattern& datePattern(const QString& format) {
    thread_local QHash<QString, DatePattern> cache;
    auto it = cache.find(format);
    if (it == cache.end()) it = cache.insert(format, buildDatePattern(format));
    return *it;
}
}  // namespace

QDate vbDateFromText(const QString& text, const QString& format) {
    const DatePattern& reader = datePattern(format);
    const std::vector<DateField>& fields = reader.fields;
    const QRegularExpression& re = reader.re;
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return {};
    int year = 0, month = 0, day = 0;
    for (size_t k = 0; k < fields.size(); ++k) {
        const QString part = m.captured(static_cast<int>(k) + 1);
        switch (fields[k]) {
        case DateField::Year:
            year = part.toInt();
            if (part.size() <= 2) year += year < 30 ? 2000 : 1900;
            break;
        case DateField::Month: month = part.toInt(); break;
        case DateField::MonthName: month = monthFromName(part); break;
        case DateField::Day: day = part.toInt(); break;
        }
    }
    return QDate(year, month, day);
}

qint64 vbDateDiffDays(const QDate& from, const QDate& to) { return from.daysTo(to); }

// ==================================================================== numbers

QChar vbDecimalSymbol() { return tfDecimalComma ? QLatin1Char(',') : QLatin1Char('.'); }

QString vbFormat(double value, const QString& format) { return vbFormat(value, format, vbDecimalSymbol()); }
QString vbFormat(double value, const QString& format, QChar decimalSymbol) {
    return formatNumber(value, 15, format, decimalSymbol);
}
QString vbFormat(float value, const QString& format) { return vbFormat(value, format, vbDecimalSymbol()); }
QString vbFormat(float value, const QString& format, QChar decimalSymbol) {
    return formatNumber(value, 7, format, decimalSymbol);
}
QString vbFormat(int value, const QString& format) { return vbFormat(static_cast<double>(value), format); }

QString vbFormat(const QString& text, const QString& format) {
    if (format.contains('@')) return formatText(text, format);
    if (text.isEmpty()) return QString();
    if (const auto number = vbCDbl(text)) return vbFormat(*number, format);
    return text;
}

QString vbCStr(float value) { return vbCStr(value, vbDecimalSymbol()); }
QString vbCStr(double value) { return vbCStr(value, vbDecimalSymbol()); }
QString vbCStr(float value, QChar decimalSymbol) { return defaultText(value, 7, decimalSymbol, true); }
QString vbCStr(double value, QChar decimalSymbol) { return defaultText(value, 15, decimalSymbol, true); }

QString vbPlainText(float value, QChar decimalSymbol) {
    return defaultText(value, 7, decimalSymbol, true, false);
}

QString vbStr(float value) {
    const QString text = defaultText(value, 7, QLatin1Char('.'), false);
    return text.startsWith('-') ? text : " " + text;
}
QString vbStr(double value) {
    const QString text = defaultText(value, 15, QLatin1Char('.'), false);
    return text.startsWith('-') ? text : " " + text;
}

double vbVal(const QString& text, QChar decimalSymbol) {
    // Blanks, tabs and line feeds are read past; a text without them is read as it is.
    const auto blank = [](QChar c) { return c == ' ' || c == '\t' || c == '\n'; };
    double value = 0;
    if (std::none_of(text.begin(), text.end(), blank)) return leadingNumber(text, decimalSymbol, value) > 0 ? value : 0.0;
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (!blank(c)) compact += c;
    return leadingNumber(compact, decimalSymbol, value) > 0 ? value : 0.0;
}

std::optional<double> vbCDbl(const QString& text) { return vbCDbl(text, vbDecimalSymbol()); }
std::optional<double> vbCDbl(const QString& text, QChar decimalSymbol) {
    const QString t = text.trimmed();
    double value = 0;
    const qsizetype used = leadingNumber(t, decimalSymbol, value);
    if (used == 0 || used != t.size()) return std::nullopt;
    return value;
}

std::optional<float> vbCSng(const QString& text) {
    const auto value = vbCDbl(text);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

bool vbIsNumeric(const QString& text) { return vbCDbl(text).has_value(); }

std::optional<int16_t> vbCInt(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> vbCLng(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(r);
}

double vbRound(double value, int digits) {
    if (digits <= 0) return std::nearbyint(value);
    const double scale = std::pow(10.0, digits);
    return std::nearbyint(value * scale) / scale;
}

}  // namespace platform
