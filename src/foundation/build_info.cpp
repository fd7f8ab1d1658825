/*
 * Builds the bracketed identification text from fixed codes, the age and height limits of the
 * current analyser, the pedometer kind and the release tag. The text follows the settings at the
 * time of the call.
 */
#include "foundation/build_info.h"

#include "foundation/ages.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "foundation/logs.h"

#include <QStringList>

#include <cmath>

QString strBuildIdentificationText;

namespace {
// Pads to two digits but does not cut: 5 gives "05", while 100 would give three digits.
QString twoDigits(double value) { return QString::number(std::lround(value)).rightJustified(2, '0'); }

// Letter of the pedometer kind: the maker's pedometer, the vendor's, none known.
QString pedometerLetter() {
    if (strLifeCorderSelect == "VANTU") return "V";
    if (strLifeCorderSelect == "VUVI") return "U";
    return "X";
}
}  // namespace

QString Get_Sub_Software_String() {
    Fill_LogSave("FUNCTIOM", "Get_Sub_Software_String", 4);
    int16_t minAge = 0, maxAge = 0;
    Get_Machine_Age_Range(minAge, maxAge);
    float minHeight = 0, maxHeight = 0;
    Get_Machine_Height_Range(minHeight, maxHeight);
    // Ages 5 to 89 give "0589". Heights are divided by ten and rounded, so 95 becomes 10.
    const QStringList parts{
        "PL",
        "M",
        twoDigits(minAge) + twoDigits(maxAge),
        twoDigits(minHeight / 10.0) + twoDigits(maxHeight / 10.0),
        "K",
        pedometerLetter(),
        "N",
        "N",
        "P7",
        "N",
    };
    return "[" + parts.join('.') + " - " + RELEASE_TAG + "]";
}
