#include "platform/print_file.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

namespace platform {

QString documentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    if (!folder.endsWith('/')) folder += '/';
    return folder;
}

QString unusedPrintFile(const QString& folder, const QString& stem) {
    QString name;
    for (const QChar c : stem.simplified())
        name += (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
                 c == '|' || c.category() == QChar::Other_Control)
                    ? QChar('_')
                    : c;
    while (name.startsWith('.')) name.remove(0, 1);  // no hidden file
    if (name.isEmpty()) name = QStringLiteral("Torvanel");
    QString file = folder + name + ".pdf";
    for (int n = 2; QFileInfo::exists(file); ++n) file = folder + name + QStringLiteral(" (%1).pdf").arg(n);
    return file;
}

void proposePrintFile(QPrinter& printer, const QString& stem) {
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString printerName = printer.printerName();
    // A ".pdf" name turns the printer into a PDF writer: a printer chosen before
    // is put back, and the name waits for the dialog's "Print to File".
    printer.setOutputFileName(unusedPrintFile(documentsFolder(), stem));
    if (format == QPrinter::NativeFormat && !printerName.isEmpty()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(printerName);
    }
}

}  // namespace platform
