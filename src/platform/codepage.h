#pragma once
// Texts at the edges that the analysers, the outside program and Language.ini call
// "ANSI": converted with the code page of the country.
#include <QByteArray>
#include <QString>

namespace platform {

// "CP949" for KOREA, "CP932" for JAPAN, "CP936" for CHINA, "CP1252" otherwise.
QString codePageForCountry(const QString& country);

// Converts to the code page; a character it lacks becomes "?".
QByteArray encodeCodePage(const QString& text, const QString& codePage);

// Converts from the code page; a byte sequence it cannot read becomes U+FFFD.
QString decodeCodePage(const QByteArray& bytes, const QString& codePage);

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(const QByteArray& bytes);

}  // namespace platform
