#pragma once
// The fixed words the kit's drawers print themselves ("Freq.", "Rt.Imp.",
// "Impedance : ", "[Body Type]", ...), each with its key of Language.ini.
#include <QString>

namespace kit {

// `text` as the current country's Language.ini gives it: the word itself (its
// trailing blanks kept) by default, and any word not in the table as it stands.
QString Sheet_Word(const char* text);

}  // namespace kit
