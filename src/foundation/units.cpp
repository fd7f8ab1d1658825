/*
 * Converts and cuts body measurements for the current member, whose unit is the shared flag
 * tfCurrentIsKgLb. The flag has to be set before the conversions run, because they read it and the
 * selected model instead of taking a unit as an argument. Weights and heights are converted first
 * and then go through Set_Decimal_Point_Cut_Off, which works on the number's text. The feet-inch
 * functions count in tenths of an inch, 120 to the foot, and hand their input back when they do
 * not apply or cannot read it.
 */
#include "foundation/units.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/settings_values.h"
#include "platform/vbformat.h"

namespace {

// Evens out case and outer blanks of the stored name. The pound and feet-inch tests use
// strSelectMachine as it stands instead.
QString upperModel() { return strSelectMachine.trimmed().toUpper(); }

// Models whose stored values are kilograms and centimetres even for a member in pounds.
bool recordStaysMetric() { return Is_One_Of(strSelectMachine, {"QALM 410", "QALM 810", "SUVO 582 DORE"}); }

// For a member in pounds exactly one of this and Record_Holds_Pounds is true: either the stored
// value is metric and gets converted, or it is in pounds already.
bool convertsToImperial() { return tfCurrentIsKgLb && recordStaysMetric(); }

bool feetInchApplies(std::initializer_list<const char*> models) {
    return tfCurrentIsKgLb &&
           (strMultiCountry == QLatin1String("ENGLISH") || strSelectMachine == QLatin1String("TRELLIMAR 520")) &&
           Is_One_Of(strSelectMachine, models);
}

// A number text with "." or "," as the decimal sign.
std::optional<double> readNumber(const QString& text) {
    // The point is tried first; the comma reading serves only a text which that one refuses.
    if (auto v = platform::vbCDbl(text, QLatin1Char('.'))) return v;
    return platform::vbCDbl(text, QLatin1Char(','));
}

// Tenths of an inch split into feet and the inches left, or nothing when the text
// is not a number.
bool splitFeetInch(const QString& strInch, int32_t& feet, double& rest, const char* procedure) {
    const auto inch = readNumber(strInch);
    // An unreadable text and a number that vbCLng cannot give both leave tenths empty, so one
    // check covers both.
    const auto tenths = inch ? platform::vbCLng(*inch * 10) : std::nullopt;
    if (!tenths) {
        RunTimeErr_LogSave(procedure, Error_Text(13, "Type mismatch"));
        return false;
    }
    // 65.5 inches are 655 tenths: 655 / 120 = 5 feet, and 655 % 120 = 55 tenths leaves 5.5 inches.
    // Splitting whole tenths keeps binary fractions out of the division.
    feet = *tenths / 120;
    rest = (*tenths % 120) / 10.0;
    return true;
}

float integerPath(float value) {
    const auto whole = platform::vbCInt(value);
    if (!whole) {
        RunTimeErr_LogSave("Set_Decimal_Point_Cut_Off", Error_Text(6, "Overflow"));
        return 0;
    }
    return *whole;
}

}  // namespace

float Set_Decimal_Point_Cut_Off(float sngValue, int16_t intDigits) {
    Fill_LogSave("FUNCTIOM", "Set_Decimal_Point_Cut_Off", 4);
    const QChar separator = tfDecimalComma ? QLatin1Char(',') : QLatin1Char('.');
    QString text = platform::vbCStr(sngValue, separator);
    // The exponent form's point belongs to the mantissa: cut the digits written out.
    if (text.contains('E')) text = platform::vbPlainText(sngValue, separator);
    // p counts the characters up to and including the separator and is 0 when there is none. For
    // 68.37 it is 3: one decimal keeps 4 characters, "68.3", and a count of 0 keeps p - 1 = 2,
    // "68".
    const qsizetype p = text.indexOf(separator) + 1;
    if (p == 0) return integerPath(sngValue);
    const QString kept = (intDigits >= 1 && intDigits <= 3) ? text.left(p + intDigits) : text.left(p - 1);
    const auto value = platform::vbCDbl(kept, separator);
    if (!value) {
        RunTimeErr_LogSave("Set_Decimal_Point_Cut_Off", Error_Text(13, "Type mismatch"));
        return 0;
    }
    return static_cast<float>(*value) + 0.0f;  // no negative zero
}

void Set_Current_Member_Unit(const QString& strIsKgLb) {
    if (upperModel() == QLatin1String("TRELLIMAR 520")) return;
    const auto code = readNumber(strIsKgLb.trimmed());
    tfCurrentIsKgLb = code && *code == 1;
}

float Get_lb(float sngKg, int16_t intDigits) {
    Fill_LogSave("FUNCTIOM", "Get_lb", 4);
    if (!convertsToImperial()) return sngKg;
    // 70 kg x 2.2046 = 154.322, which one decimal cuts to 154.3.
    return Set_Decimal_Point_Cut_Off(static_cast<float>(sngKg * 2.2046), intDigits);
}

bool Record_Holds_Pounds() { return tfCurrentIsKgLb && !recordStaysMetric(); }

float Get_inch(float sngCm, int16_t intDigits) {
    Fill_LogSave("FUNCTIOM", "Get_inch", 4);
    if (!convertsToImperial()) return sngCm;
    // 170 cm / 2.54 = 66.929; with 0.05 added it is 66.979, and one decimal gives 66.9.
    return Set_Decimal_Point_Cut_Off(static_cast<float>(sngCm / 2.54 + 0.05), intDigits);
}

QString Get_FeetInch_To_Inch(const QString& strCode) {
    Fill_LogSave("FUNCTIOM", "Get_FeetInch_To_Inch", 4);
    if (!feetInchApplies({"EZA 461", "TRELLIMAR 527", "BREV 240", "TRELLIMAR 520"})) return strCode;
    // In "5055" the last three characters give 55 tenths and the first digit 5 x 120 = 600,
    // together 655.
    const auto inchTenths = platform::vbCDbl(strCode.right(3), QLatin1Char('.'));
    if (strCode.isEmpty() || !strCode[0].isDigit() || strCode[0].unicode() > 127 || !inchTenths) {
        RunTimeErr_LogSave("Get_FeetInch_To_Inch", Error_Text(13, "Type mismatch"));
        return strCode;
    }
    return platform::vbCStr(strCode[0].digitValue() * 120 + *inchTenths);
}

QString Get_Inch_To_FeetInch(const QString& strInch) {
    Fill_LogSave("FUNCTIOM", "Get_Inch_To_FeetInch", 4);
    if (!feetInchApplies({"EZA 461", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "QALM 410", "DELKAR DORE II"}))
        return strInch;
    int32_t feet = 0;
    double rest = 0;
    if (!splitFeetInch(strInch, feet, rest, "Get_Inch_To_FeetInch")) return strInch;
    // The inches are padded to two digits, so 5 ft 5.5 in and 5 ft 11.5 in give "505.5" and
    // "511.5", equal in length.
    return QString::number(feet) + platform::vbFormat(rest, "00.0");
}

QString Get_Inch_To_FeetInch_Text(const QString& strInch) {
    Fill_LogSave("FUNCTIOM", "Get_Inch_To_FeetInch_Text", 4);
    if (!feetInchApplies({"EZA 461", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "QALM 410", "QALM 810",
                          "SUVO 582 DORE", "DELKAR DORE II"}))
        return strInch;
    int32_t feet = 0;
    double rest = 0;
    if (!splitFeetInch(strInch, feet, rest, "Get_Inch_To_FeetInch_Text")) return strInch;
    return QString::number(feet) + " ft " + platform::vbFormat(rest, "#0.0") + " in";
}

QString Get_Fatness_Percent_Text(float sngWeight, float sngStandardWeight) {
    Fill_LogSave("FUNCTIOM", "Get_Fatness_Percent_Text", 4);
    if (sngStandardWeight == 0) {
        RunTimeErr_LogSave("Get_Fatness_Percent_Text", Error_Text(11, "Division by zero"));
        return "0";
    }
    const float percent = Set_Decimal_Point_Cut_Off((sngWeight - sngStandardWeight) / sngStandardWeight * 100.0f, 1);
    QString text = platform::vbCStr(percent);
    // The sign is chosen after the cut: 59.99 against a standard of 60 is -0.017 percent, which is
    // cut to 0 and shown as "+0".
    if (percent >= 0) text.prepend('+');
    return text.trimmed();
}

QString Get_TL520_Mode_Text(const QString& strModeCode) {
    Fill_LogSave("FUNCTIOM", "Get_TL520_Mode_Text", 4);
    if (upperModel() != QLatin1String("TRELLIMAR 520")) return QString();
    // The analyser's mode letter with its name in the country's words.
    if (strModeCode == QLatin1String("X4")) return GetString_ofINI("INI_TL520_MODE", "strModeWholeBody", "F (Whole Body)");
    if (strModeCode == QLatin1String("X5")) return GetString_ofINI("INI_TL520_MODE", "strModeUpperBody", "M (Upper Body)");
    if (strModeCode == QLatin1String("X6")) return GetString_ofINI("INI_TL520_MODE", "strModeLowerBody", "S (Lower Body)");
    return QString();
}

namespace {
const Model_Range kCentimetreRanges[] = {
    {{"QALM 810", "SUVO RUNO", "RUNO 627", "QALM 610"}, 80, 200},
    {{"DELKAR DORE II"}, 110, 200},
    {{"PLUSOMRE 414", "SUVO 582 DORE", "VESTRA 730 DORE", "QALM 410", "NUVA", "NUVEK", "TRELLIMAR 520",
      "TRELLIMAR 527", "EZA 461", "EZA 868", "BREV 240"},
     100, 200},
    {{}, 110, 200},
};

// Other models keep the caller's values.
const Model_Range kInchRanges[] = {
    {{"QALM 810"}, 31.5f, 78.7f},
    {{"QALM 410", "EZA 461", "EZA 868", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240"}, 39.4f, 78.7f},
    {{"DELKAR DORE II"}, 43.3f, 78.7f},
};
}  // namespace

void Get_Machine_Height_Range(float& sngMinimum, float& sngMaximum) {
    Fill_LogSave("FUNCTIOM", "Get_Machine_Height_Range", 4);
    const QString model = upperModel();
    // The inch limits are the centimetre ones to a tenth: 80 cm is 31.5, 110 cm is 43.3 and 200 cm
    // is 78.7.
    const Model_Range* row =
        tfCurrentIsKgLb ? Find_Model_Range(kInchRanges, model) : Find_Model_Range(kCentimetreRanges, model);
    if (!row) return;
    sngMinimum = row->minimum;
    sngMaximum = row->maximum;
}
