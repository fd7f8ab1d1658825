#include "interface/spreadsheet_read.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QHash>
#include <QXmlStreamReader>

#include <freexl.h>
#include <zip.h>

#include <memory>

namespace {

// No part of a member workbook comes near this; a larger one is refused.
constexpr zip_uint64_t kPartLimit = 64u * 1024u * 1024u;

QString numberText(double value) { return QString::number(value, 'g', 15); }

void putCell(std::vector<QStringList>& cells, int row, int col, const QString& text) {
    if (row < 0 || col < 0 || row >= static_cast<int>(cells.size()) || col >= cells[row].size()) return;
    cells[row][col] = text;
}

bool readXls(const QString& path, std::vector<QStringList>& cells, QString& error) {
    const void* handle = nullptr;
    if (freexl_open(path.toLocal8Bit().constData(), &handle) != FREEXL_OK) {
        if (handle) freexl_close(handle);
        error = "The workbook cannot be read";
        return false;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        freexl_close(handle);
        error = "The first worksheet cannot be read";
        return false;
    }
    const unsigned int lastRow = std::min<unsigned int>(rows, static_cast<unsigned int>(cells.size()));
    const unsigned short lastCol = std::min<unsigned short>(columns, static_cast<unsigned short>(cells[0].size()));
    for (unsigned int r = 0; r < lastRow; ++r) {
        for (unsigned short c = 0; c < lastCol; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK) continue;
            QString text;
            switch (v.type) {
            case FREEXL_CELL_INT: text = QString::number(v.value.int_value); break;
            case FREEXL_CELL_DOUBLE: text = numberText(v.value.double_value); break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TIME: text = QString::fromUtf8(v.value.text_value); break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME: text = QString::fromUtf8(v.value.text_value).left(10); break;
            default: break;
            }
            putCell(cells, static_cast<int>(r), c, text);
        }
    }
    freexl_close(handle);
    return true;
}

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
        if (zip_stat(z, name.toUtf8().constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            st.size > kPartLimit)
            return {};
        zip_file_t* f = zip_fopen(z, name.toUtf8().constData(), 0);
        if (!f) return {};
        QByteArray bytes(static_cast<qsizetype>(st.size), '\0');
        const zip_int64_t got = zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        if (got != static_cast<zip_int64_t>(st.size)) return {};
        if (found) *found = true;
        return bytes;
    }
};

// The path of the first worksheet's part, from the workbook and its relations.
QString firstSheetPart(Zip& zip) {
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
        if (target.startsWith('/')) return target.mid(1);
        return "xl/" + target;
    }
    return "xl/worksheets/sheet1.xml";
}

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
                styles.push_back((id >= 14 && id <= 22) || (id >= 45 && id <= 47) || customDate.value(id, false));
            }
        } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return styles;
}

// "C12" as 0-based row 11, column 2.
bool cellAddress(QStringView ref, int& row, int& col) {
    col = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (col > 16384) return false;
    }
    bool ok = false;
    row = ref.mid(i).toInt(&ok) - 1;
    --col;
    return ok && i > 0;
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
    const QStringList strings = sharedStrings(zip);
    const std::vector<bool> dates = dateStyles(zip);
    QXmlStreamReader x(sheet);
    int nextRow = 0;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        if (x.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = x.attributes().value("r").toInt(&ok);
            nextRow = ok ? r - 1 : nextRow + 1;
            if (nextRow >= static_cast<int>(cells.size())) break;
            continue;
        }
        if (x.name() != QLatin1String("c")) continue;
        int row = nextRow, col = 0;
        const QXmlStreamAttributes a = x.attributes();
        if (!cellAddress(a.value("r"), row, col)) continue;
        const QString type = a.value("t").toString();
        const int style = a.value("s").toInt();
        QString value, inlineText;
        while (!(x.readNext() == QXmlStreamReader::EndElement && x.name() == QLatin1String("c")) && !x.atEnd()) {
            if (!x.isStartElement()) continue;
            if (x.name() == QLatin1String("v")) value = x.readElementText();
            else if (x.name() == QLatin1String("t")) inlineText += x.readElementText();
        }
        QString text;
        if (type == "s") {
            const int index = value.toInt();
            text = index >= 0 && index < strings.size() ? strings[index] : QString();
        } else if (type == "inlineStr") {
            text = inlineText;
        } else if (type == "str" || type == "e") {
            text = value;
        } else if (type == "b") {
            text = value == "1" ? "TRUE" : "FALSE";
        } else if (!value.isEmpty()) {
            const double number = value.toDouble();
            if (style >= 0 && style < static_cast<int>(dates.size()) && dates[style])
                text = QDate(1899, 12, 30).addDays(static_cast<qint64>(number)).toString("yyyy-MM-dd");
            else
                text = numberText(number);
        }
        putCell(cells, row, col, text);
    }
    if (x.hasError() && x.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        error = "The worksheet is damaged: " + x.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool Read_First_Worksheet(const QString& path, int maxRows, int maxColumns, std::vector<QStringList>& cells,
                          QString& error) {
    cells.assign(static_cast<size_t>(std::max(maxRows, 1)), QStringList(std::max(maxColumns, 1), QString()));
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        error = "The workbook cannot be opened";
        return false;
    }
    // A .xlsx is a zip ("PK"); anything else is tried as a BIFF workbook.
    const bool zipped = probe.read(2) == "PK";
    probe.close();
    return zipped ? readXlsx(path, cells, error) : readXls(path, cells, error);
}
