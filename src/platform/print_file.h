#pragma once
// The file a print to PDF proposes: a name made of what is printed (member and
// date) in the user's documents folder, never one that exists already, so that
// a second print does not overwrite the first.
#include <QString>

class QPrinter;

namespace platform {

// The user's documents folder ($XDG_DOCUMENTS_DIR, ~/Documents), or the home
// folder where it does not exist; always ending in "/".
QString documentsFolder();

// "<folder><stem>.pdf", or "<stem> (2).pdf", "<stem> (3).pdf", ... where that
// file exists. Characters a file name cannot hold become "_"; an empty stem is
// "Torvanel".
QString unusedPrintFile(const QString& folder, const QString& stem);

// Proposes unusedPrintFile(documentsFolder(), stem) as the printer's output file,
// keeping the printer the user chose last (a printer stays a printer; the
// dialog's "Print to File" shows the name).
void proposePrintFile(QPrinter& printer, const QString& stem);

}  // namespace platform
