#pragma once
// The leading zeros of member IDs.
#include <QString>

// An ID of digits only, shorter than the format, padded on the left with "0" to
// the format's length (callers pass intUsedIDNumberLength zeros); an empty ID
// gives ""; any other ID (longer, letters, blanks, signs, points) comes
// back unchanged.
QString Get_ID_Format(const QString& strID, const QString& strFormat);
