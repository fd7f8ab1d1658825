#pragma once
// The comment database PyranoComment.mdb made from the source texts of
// comments/: one file per kind of comment, a row per number, a column per
// language (en, de, ko, ja, zh). A kind fills every table that holds it; the
// database takes the texts of one language, the language of the edition's
// country (a table serves the countries of one installation).
#include <QString>

namespace commentdb {

// The language column of a country: KOREA ko, JAPAN ja, CHINA zh, GERMAN de,
// any other en.
QString Language_Of_Country(const QString& country);

// Writes the database at `path` (replacing a file there; the new file is built
// under a temporary name and renamed when complete), encrypted with `key`.
// False with `error` set when a source is missing or malformed or the file
// cannot be written.
bool Build_Comment_Database(const QString& sourceFolder, const QString& language, const QString& path,
                            const QString& key, QString& error);

}  // namespace commentdb
