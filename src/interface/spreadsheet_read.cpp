/*
 * Fills a fixed grid of texts from the first worksheet of a workbook, choosing the route by the
 * file's first two bytes. A zip is parsed in this process: the workbook's relations lead to the
 * sheet part, the shared strings and date styles are loaded, and then the cells are streamed in
 * document order. Anything else goes to a child process whose line-based answer is checked before
 * and while it is copied. The grid is sized before either route starts, and both use that size to
 * bound their writes. A refusal is false plus a message, and on the zip route the grid may then be
 * partly filled.
 */
#include "interface/spreadsheet_read.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QHash>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <memory>

// Empty lets readerProgram() search for the reader; a set path is used as it stands, without a
// look at whether it can run.
QString Xls_Reader_Program;
// Applied twice by readXls: once to the start of the process and then afresh to its run, so a call
// can last about 20 s with 10000.
int intXlsReadTimeLimitMs = 10000;

namespace {

// What the .xls reader may write at most (the cells of 501 rows of 21 columns).
constexpr qsizetype kReaderOutputLimit = 64 * 1024 * 1024;

// No part of a member workbook comes near this; a larger one is refused.
constexpr zip_uint64_t kPartLimit = 64u * 1024u * 1024u;

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". From 1e15 upwards the
// text turns to exponent form, "1e+15".
QString numberText(double value) { return QString::number(value, 'g', 15); }

// Drops whatever lies outside the grid, so readXlsx can pass on a cell of any column without a
// test of its own.
void putCell(std::vector<QStringList>& cells, int row, int col, const QString& text) {
    if (row < 0 || col < 0 || row >= static_cast<int>(cells.size()) || col >= cells[row].size()) return;
    cells[row][col] = text;
}

// The order is the set path, then an executable beside the program, then the build folder. The
// last one is returned unchecked, so a missing reader shows up as a failed start in readXls.
QString readerProgram() {
    if (!Xls_Reader_Program.isEmpty()) return Xls_Reader_Program;
    const QString name = QStringLiteral("torvanel-xls-read");
    // applicationDirPath() needs an application object; without one the search goes straight to
    // the build folder.
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + "/" + name;
        if (QFileInfo(beside).isExecutable()) return beside;
    }
    return QStringLiteral(TORVANEL_BUILD_BIN_DIR) + "/" + name;
}

// The reader's escaped text back; false on an escape it does not write.
bool unescaped(QByteArrayView text, QByteArray& out) {
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the letter after the backslash. A backslash that ends the text has no letter,
        // so the text is refused as cut off.
        if (++i == text.size()) return false;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return false;
        }
    }
    return true;
}

// One cell line of the reader: "<row> <column> <kind> <value>".
bool readerCell(const QByteArray& line, std::vector<QStringList>& cells) {
    // With "3 2 T abc", a is 1 and b is 3: the kind stands at 4, its space at 5 and the value
    // starts at 6. An empty value is allowed as long as the space after the kind is there.
    const qsizetype a = line.indexOf(' ');
    const qsizetype b = a < 0 ? -1 : line.indexOf(' ', a + 1);
    if (b < 0 || b + 2 >= line.size() || line[b + 2] != ' ') return false;
    bool rowOk = false, colOk = false;
    const uint row = line.left(a).toUInt(&rowOk);
    const uint col = line.mid(a + 1, b - a - 1).toUInt(&colOk);
    // A place outside the grid refuses the whole answer instead of being dropped as in putCell:
    // the reader was told the grid's size, so such a line is nonsense. The row is tested before
    // cells[row] is touched.
    if (!rowOk || !colOk || row >= cells.size() || col >= static_cast<uint>(cells[row].size())) return false;
    const char kind = line[b + 1];
    const QByteArrayView value = QByteArrayView(line).sliced(b + 3);
    QString text;
    bool ok = true;
    switch (kind) {
    // Parsed and printed again rather than copied, so a value that is no 64-bit integer is
    // refused.
    case 'I': text = QString::number(value.toLongLong(&ok)); break;
    case 'D': {
        const double number = value.toDouble(&ok);
        text = numberText(number);
        break;
    }
    case 'T':
    case 'A': {
        QByteArray bytes;
        ok = unescaped(value, bytes);
        text = QString::fromUtf8(bytes);
        // Ten characters are the length of "YYYY-MM-DD", so whatever follows the day, such as a
        // time, is cut off.
        if (kind == 'A') text = text.left(10);
        break;
    }
    default: return false;
    }
    if (!ok) return false;
    cells[row][static_cast<qsizetype>(col)] = text;
    return true;
}

// The .xls is read by the project's own small reader in a process of its own:
// the reading library is not safe with every damaged file, and a crash, a hang
// or nonsense there is only a refused file here.
bool readXls(const QString& path, std::vector<QStringList>& cells, QString& error) {
    QProcess reader;
    // The answer is compared word for word, so error output must not be mixed into it.
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    // A child that tries to read its input meets the end at once instead of waiting for it.
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.start(readerProgram(),
                 {path, QString::number(cells.size()), QString::number(cells.empty() ? 1 : cells[0].size())});
    if (!reader.waitForStarted(intXlsReadTimeLimitMs)) {
        error = "The workbook reader cannot be started";
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    bool tooLong = false, tooLarge = false;
    // Reads while the child runs, so that the time and size limits are tested as it goes and not
    // only after it ends.
    while (reader.state() != QProcess::NotRunning) {
        const qint64 left = intXlsReadTimeLimitMs - clock.elapsed();
        if (left <= 0) {
            tooLong = true;
            break;
        }
        // Waits at most 100 ms a turn, less near the deadline, so a silent child cannot hold up
        // the time test. The result is ignored because false can mean a timeout or an ended
        // process; the loop condition tells which.
        reader.waitForReadyRead(static_cast<int>(std::min<qint64>(left, 100)));
        output += reader.readAllStandardOutput();
        // Emptied each turn, or a chatty child would pile up its messages in the QProcess buffer
        // outside the size limit.
        reader.readAllStandardError();  // not kept
        if (output.size() > kReaderOutputLimit) {
            tooLarge = true;
            break;
        }
    }
    if (tooLong || tooLarge) {
        reader.kill();
        // Waits without a limit for the killed child to be gone, so that no reader still holds the
        // workbook when the refusal is returned.
        reader.waitForFinished(-1);
        error = tooLong ? "The workbook took too long to read" : "The workbook reader gave too much";
        return false;
    }
    // Output that came with the end of the process may still be buffered; without this last read
    // the "END" line could be lost.
    output += reader.readAllStandardOutput();
    // Tested before the exit code, which has a meaning only after a normal exit.
    if (reader.exitStatus() != QProcess::NormalExit) {
        error = "The workbook reader stopped on the workbook";
        return false;
    }
    if (reader.exitCode() == 3) {
        error = "The workbook cannot be read";
        return false;
    }
    if (reader.exitCode() == 4) {
        error = "The first worksheet cannot be read";
        return false;
    }
    // "TORVANEL-XLS 1", one cell line and "END", each with its line break, split into four parts,
    // the last one empty. A sheet without cells gives three, the least that is accepted.
    QList<QByteArray> lines = output.split('\n');
    // A complete answer: the first line, the cells, "END" and the final line break.
    const bool complete = reader.exitCode() == 0 && lines.size() >= 3 && lines.front() == "TORVANEL-XLS 1" &&
                          lines.back().isEmpty() && lines[lines.size() - 2] == "END";
    bool read = complete;
    // Runs from the line after the header to the one before "END" and stops at the first bad line.
    // With four parts only index 1 is read.
    for (qsizetype i = 1; read && i + 2 < lines.size(); ++i) read = readerCell(lines[i], cells);
    if (!read) {
        // Cells copied before the bad line are wiped, so a refused answer leaves no half-filled
        // grid behind.
        for (QStringList& row : cells) row.fill(QString());
        error = "The workbook reader gave no readable answer";
        return false;
    }
    return true;
}

// Owns the libzip handle and gives it up by discarding, as nothing is ever written to the archive.
// Pass it by reference: a copy would discard the same handle a second time.
struct Zip {
    zip_t* z = nullptr;
    ~Zip() {
        if (z) zip_discard(z);
    }
    // The part's bytes; empty and `found` false when it is missing or too large.
    QByteArray part(const QString& name, bool* found = nullptr) {
        if (found) *found = false;
        zip_stat_t st;
        zip_stat_init(&st);
        // The size must be known and within the limit before a buffer of that size is allocated.
        if (zip_stat(z, name.toUtf8().constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            st.size > kPartLimit)
            return {};
        zip_file_t* f = zip_fopen(z, name.toUtf8().constData(), 0);
        if (!f) return {};
        QByteArray bytes(static_cast<qsizetype>(st.size), '\0');
        const zip_int64_t got = zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        // A short read counts as a missing part, so the XML readers do not get half a document.
        if (got != static_cast<zip_int64_t>(st.size)) return {};
        if (found) *found = true;
        return bytes;
    }
};

// The path of the first worksheet's part, from the workbook and its relations.
QString firstSheetPart(Zip& zip) {
    // Takes the first "sheet" element in the workbook's own order. name() leaves out the prefix,
    // so "id" matches the attribute r:id but not sheetId.
    QString relId;
    QXmlStreamReader wb(zip.part("xl/workbook.xml"));
    while (!wb.atEnd() && relId.isEmpty())
        if (wb.readNext() == QXmlStreamReader::StartElement && wb.name() == QLatin1String("sheet"))
            for (const QXmlStreamAttribute& a : wb.attributes())
                if (a.name() == QLatin1String("id")) relId = a.value().toString();
    QXmlStreamReader rels(zip.part("xl/_rels/workbook.xml.rels"));
    while (!rels.atEnd()) {
        if (rels.readNext() != QXmlStreamReader::StartElement || rels.name() != QLatin1String("Relationship"))
            continue;
        if (rels.attributes().value("Id") != relId) continue;
        QString target = rels.attributes().value("Target").toString();
        // Part names in the zip have no leading slash: "/xl/worksheets/a.xml" loses it, while
        // "worksheets/a.xml" is relative to the workbook and gains "xl/".
        if (target.startsWith('/')) return target.mid(1);
        return "xl/" + target;
    }
    // The usual name, tried when no relation matches; readXlsx refuses the file if that part is
    // missing too.
    return "xl/worksheets/sheet1.xml";
}

// Cells refer to these texts by position, so each "si" adds exactly one entry, even an empty one.
// The pieces of a rich text are joined: "Ab" and "c" become "Abc". A missing part gives an empty
// list.
QStringList sharedStrings(Zip& zip) {
    QStringList strings;
    QXmlStreamReader x(zip.part("xl/sharedStrings.xml"));
    QString current;
    bool inSi = false;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (x.name() == QLatin1String("si")) {
                inSi = true;
                current.clear();
            } else if (inSi && x.name() == QLatin1String("t")) {
                current += x.readElementText();
            }
        } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("si")) {
            strings << current;
            inSi = false;
        }
    }
    return strings;
}

// Quoted words and bracketed parts go first, as their letters are no date fields: the "d" of
// "[Red]0.00" would otherwise make a date of a plain number.
bool dateFormatCode(const QString& code) {
    QString c = code;
    c.remove(QRegularExpression("\"[^\"]*\"|\\[[^\\]]*\\]"));
    return c.contains('y', Qt::CaseInsensitive) || c.contains('d', Qt::CaseInsensitive);
}

// For each cell style (index of cellXfs), whether it shows a date.
std::vector<bool> dateStyles(Zip& zip) {
    QHash<int, bool> customDate;
    std::vector<bool> styles;
    QXmlStreamReader x(zip.part("xl/styles.xml"));
    // "xf" elements also stand in other lists of the styles part; counting those would shift the
    // index that a cell's "s" refers to.
    bool inCellXfs = false;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (x.name() == QLatin1String("numFmt")) {
                customDate.insert(x.attributes().value("numFmtId").toInt(),
                                  dateFormatCode(x.attributes().value("formatCode").toString()));
            } else if (x.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && x.name() == QLatin1String("xf")) {
                const int id = x.attributes().value("numFmtId").toInt();
                // Built-in formats are told by number because they need no "numFmt" element.
                // Custom ones are looked up, which works because the format list precedes cellXfs;
                // an unknown number is no date.
                styles.push_back((id >= 14 && id <= 22) || (id >= 45 && id <= 47) || customDate.value(id, false));
            }
        } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return styles;
}

// The sheet's largest row and column numbers.
constexpr int kSheetRows = 1048576;
// Column XFD: X is 24, F is 6 and D is 4, and (24 * 26 + 6) * 26 + 4 = 16384.
constexpr int kSheetColumns = 16384;

// A row number of the sheet ("1" to "1048576") as its 0-based index.
bool rowNumber(QStringView text, int& row) {
    bool ok = false;
    // Read as 64 bits, so a number too large for int is refused by the range test instead of
    // wrapping. On failure `row` keeps its value.
    const qlonglong number = text.toLongLong(&ok);
    if (!ok || number < 1 || number > kSheetRows) return false;
    row = static_cast<int>(number - 1);
    return true;
}

// "C12" as 0-based row 11, column 2: letters A to Z (any case), then a row number.
bool cellAddress(QStringView ref, int& row, int& col) {
    col = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].toUpper() >= QLatin1Char('A') && ref[i].toUpper() <= QLatin1Char('Z'); ++i) {
        // Base 26 with A as 1: "AB7" gives 1, then 1 * 26 + 2 = 28, and 27 after the step to a
        // 0-based index. The limit inside the loop keeps a long run of letters from overflowing.
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (col > kSheetColumns) return false;
    }
    --col;
    // The digit test is needed because the number parser also takes a sign, so "C+5" would pass as
    // C5.
    return i > 0 && i < ref.size() && ref[i].isDigit() && rowNumber(ref.mid(i), row);
}

// The day of a date cell's serial number (days since 1899-12-30); none for a
// number that is no day of the years 1899 to 9999 (nan, infinities, 1e19).
QDate serialDate(double number) {
    constexpr double kLastDay = 2958465;  // 9999-12-31
    // The range is tested before the cast, which is undefined for a double outside qint64. The
    // upper bound is exclusive, so a time on the last day still counts; 45000.5 drops its half day
    // and gives 2023-03-15.
    if (!std::isfinite(number) || number < 0 || number >= kLastDay + 1) return {};
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(number));
}

bool readXlsx(const QString& path, std::vector<QStringList>& cells, QString& error) {
    Zip zip;
    int zipError = 0;
    zip.z = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &zipError);
    if (!zip.z) {
        error = "The workbook cannot be opened";
        return false;
    }
    bool found = false;
    const QByteArray sheet = zip.part(firstSheetPart(zip), &found);
    if (!found) {
        error = "The first worksheet cannot be read";
        return false;
    }
    // Both are empty when their part is missing; shared-string cells then come out empty and no
    // cell counts as a date.
    const QStringList strings = sharedStrings(zip);
    const std::vector<bool> dates = dateStyles(zip);
    QXmlStreamReader x(sheet);
    int nextRow = 0;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        if (x.name() == QLatin1String("row")) {
            const QStringView r = x.attributes().value("r");
            if (r.isEmpty()) {
                ++nextRow;
            } else if (!rowNumber(r, nextRow)) {
                error = "The worksheet is damaged: row number " + r.left(20).toString();
                return false;
            }
            // Rows stand in ascending order, so the first one below the grid ends the reading. The
            // rest of the sheet is not parsed, and damage there goes unnoticed.
            if (nextRow >= static_cast<int>(cells.size())) break;
            continue;
        }
        if (x.name() != QLatin1String("c")) continue;
        int row = nextRow, col = 0;
        const QXmlStreamAttributes a = x.attributes();
        if (a.value("r").isEmpty()) continue;
        // The cell's own reference decides its place and overrides the number of the row element
        // around it.
        if (!cellAddress(a.value("r"), row, col)) {
            error = "The worksheet is damaged: cell reference " + a.value("r").left(20).toString();
            return false;
        }
        const QString type = a.value("t").toString();
        const int style = a.value("s").toInt();
        QString value, inlineText;
        // Consumes the cell up to its end tag; the atEnd() test stops the loop when the document
        // breaks off inside a cell.
        while (!(x.readNext() == QXmlStreamReader::EndElement && x.name() == QLatin1String("c")) && !x.atEnd()) {
            if (!x.isStartElement()) continue;
            if (x.name() == QLatin1String("v")) value = x.readElementText();
            else if (x.name() == QLatin1String("t")) inlineText += x.readElementText();
        }
        QString text;
        if (type == "s") {
            bool ok = false;
            const int index = value.toInt(&ok);
            // The value is a 0-based index, "3" being the fourth string. An index outside the list
            // leaves the cell empty and does not refuse the file.
            text = ok && index >= 0 && index < strings.size() ? strings[index] : QString();
        } else if (type == "inlineStr") {
            text = inlineText;
        } else if (type == "str" || type == "e") {
            text = value;
        } else if (type == "b") {
            text = value == "1" ? "TRUE" : "FALSE";
        } else if (!value.isEmpty()) {
            // A value that is no number, or a date cell that is no day, stays a
            // text that no number or date field takes.
            bool ok = false;
            const double number = value.toDouble(&ok);
            // A cell without "s" has style 0, the first one; a style outside the list is treated
            // as no date.
            const bool dated = style >= 0 && style < static_cast<int>(dates.size()) && dates[style];
            const QDate day = ok && dated ? serialDate(number) : QDate();
            if (!ok)
                text = value;
            else if (day.isValid())
                text = day.toString("yyyy-MM-dd");
            else
                text = numberText(number);
        }
        putCell(cells, row, col, text);
    }
    // A part that merely breaks off is accepted with the cells read so far; any other XML error
    // refuses the workbook.
    if (x.hasError() && x.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        error = "The worksheet is damaged: " + x.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool Read_First_Worksheet(const QString& path, int maxRows, int maxColumns, std::vector<QStringList>& cells,
                          QString& error) {
    // Replaces the caller's old content before anything can fail. A limit of 0 or less still gives
    // one row or column.
    cells.assign(static_cast<size_t>(std::max(maxRows, 1)), QStringList(std::max(maxColumns, 1), QString()));
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        error = "The workbook cannot be opened";
        return false;
    }
    // A .xlsx is a zip ("PK"); anything else is tried as a BIFF workbook.
    const bool zipped = probe.read(2) == "PK";
    // Closed before the chosen route opens the file again by its path.
    probe.close();
    return zipped ? readXlsx(path, cells, error) : readXls(path, cells, error);
}
