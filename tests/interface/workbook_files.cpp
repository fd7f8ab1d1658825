/*
 * Builds small workbooks in memory as a map from part name to bytes, packs such a map into a zip
 * file with libzip, and makes damaged variants of files or parts for fuzzing. A test can pass the
 * map through the XML damage first and write it afterwards, so the container stays a valid zip
 * while its contents are broken. The byte-level damage works on a finished file instead and can
 * break the container too. Both kinds draw their choices from a generator started with the
 * caller's seed.
 */
#include "workbook_files.h"

#include <zip.h>

#include <QFile>

#include <random>
#include <vector>

Workbook_Parts Xlsx_Parts(const QByteArray& rows, const QStringList& strings) {
    Workbook_Parts parts;
    parts["[Content_Types].xml"] =
        "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    parts["xl/workbook.xml"] =
        "<?xml version=\"1.0\"?><workbook xmlns:r=\"r\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>"
        "</sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] =
        "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
        "</Relationships>";
    // Cell styles are counted from 0 in cellXfs, so s="1" picks the second xf, whose format 164 is
    // the date format declared just before it.
    parts["xl/styles.xml"] =
        "<?xml version=\"1.0\"?><styleSheet><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd\"/>"
        "</numFmts><cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>";
    QByteArray shared = "<?xml version=\"1.0\"?><sst>";
    // Escaping keeps characters such as < and & from ending the element early. The list order
    // gives each string its index.
    for (const QString& s : strings) shared += "<si><t>" + s.toHtmlEscaped().toUtf8() + "</t></si>";
    parts["xl/sharedStrings.xml"] = shared + "</sst>";
    // The rows go in unescaped, because they are markup already.
    parts["xl/worksheets/sheet1.xml"] = "<?xml version=\"1.0\"?><worksheet><sheetData>" + rows + "</sheetData></worksheet>";
    return parts;
}

bool Write_Xlsx(const QString& path, const Workbook_Parts& parts) {
    QFile::remove(path);
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return false;
    for (const auto& [name, bytes] : parts) {
        // libzip reads the buffer at zip_close and frees its copy then.
        void* copy = nullptr;
        // An empty part keeps a null pointer, a length of 0 and a free flag of 0, so libzip has
        // nothing to release.
        if (!bytes.isEmpty()) {
            copy = malloc(static_cast<size_t>(bytes.size()));
            memcpy(copy, bytes.constData(), static_cast<size_t>(bytes.size()));
        }
        zip_source_t* source = zip_source_buffer(z, copy, static_cast<zip_uint64_t>(bytes.size()), copy ? 1 : 0);
        // A source belongs to the archive once it has been added; until then it must be freed
        // here, which frees the copied bytes with it.
        if (!source || zip_file_add(z, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE) < 0) {
            if (source) zip_source_free(source);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

namespace {

// Values at or past the edges of number and cell parsing: 2147483648 is one more than a signed
// 32-bit integer holds, A0 has no valid row, and XFE1 lies one column past XFD, the last one in an
// .xlsx sheet.
const char* const kOddValues[] = {"-2147483648", "2147483648", "4294967296", "1e19",  "-1e308", "1e308", "nan",
                                  "inf",         "-inf",       "",           "-1",    "0",      "A",     "|",
                                  "99999999999999999999999",   "1.5",        "A0",    "XFE1",   "ZZZZZ9"};

}  // namespace

QByteArray Damaged_Bytes(const QByteArray& original, uint32_t seed) {
    std::mt19937 random(seed);
    QByteArray bytes = original;
    // Gives an index from 0 to size - 1, so at(4) is 0 to 3; the inner max keeps the range valid
    // for size 0.
    const auto at = [&](qsizetype size) {
        return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, std::max<qsizetype>(size - 1, 0))(random));
    };
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < changes && !bytes.isEmpty(); ++i) {
        switch (random() % 6) {
        case 0: bytes[at(bytes.size())] = static_cast<char>(random()); break;
        case 1: bytes[at(bytes.size())] ^= static_cast<char>(1 << (random() % 8)); break;
        case 2: {  // a 16- or 32-bit value readers trip on
            static const uint32_t kWords[] = {0, 0xFFFF, 0x7FFF, 0x8000, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000};
            const uint32_t v = kWords[random() % std::size(kWords)];
            const qsizetype p = at(bytes.size());
            for (int k = 0; k < (random() % 2 ? 2 : 4) && p + k < bytes.size(); ++k)
                bytes[p + k] = static_cast<char>(v >> (8 * k));
            break;
        }
        // The + 1 keeps at least one byte: a 10-byte file is left with 1 to 10.
        case 3: bytes.truncate(at(bytes.size()) + 1); break;
        case 4: {
            const qsizetype p = at(bytes.size());
            bytes.insert(at(bytes.size()), bytes.mid(p, 1 + at(512)));
            break;
        }
        default: bytes.remove(at(bytes.size()), 1 + at(64)); break;
        }
    }
    return bytes;
}

Workbook_Parts Damaged_Parts(const Workbook_Parts& original, uint32_t seed) {
    std::mt19937 random(seed);
    Workbook_Parts parts = original;
    std::vector<QString> names;
    for (const auto& [name, bytes] : parts) names.push_back(name);
    const int changes = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < changes; ++i) {
        // The worksheet most often: it holds what the import reads.
        const QString name = random() % 2 ? QStringLiteral("xl/worksheets/sheet1.xml") : names[random() % names.size()];
        // A map without this sheet gets an empty part here, which the next line passes over.
        QByteArray& xml = parts[name];
        // at() takes a remainder by the size, so it must not run on an empty part.
        if (xml.isEmpty()) continue;
        const auto at = [&] { return static_cast<qsizetype>(random() % static_cast<uint32_t>(xml.size())); };
        switch (random() % 5) {
        case 0: {  // a quoted attribute value or an element text swapped for an odd value
            const qsizetype p = at();
            // The search starts at a random place and pairs quote with quote or > with <. In
            // <v>42</v> a start at the v finds the >, and 42 may become 1e19 with both tags
            // intact. If either end is missing, close is -1 and nothing is swapped.
            const qsizetype open = xml.indexOf(random() % 2 ? '"' : '>', p);
            const qsizetype close = open < 0 ? -1 : xml.indexOf(xml[open] == '"' ? '"' : '<', open + 1);
            if (close > open) xml.replace(open + 1, close - open - 1, kOddValues[random() % std::size(kOddValues)]);
            break;
        }
        case 1: xml.truncate(at()); break;
        case 2: {  // a piece repeated
            const qsizetype p = at();
            xml.insert(at(), xml.mid(p, 1 + static_cast<qsizetype>(random() % 200)));
            break;
        }
        case 3: xml.remove(at(), 1 + static_cast<qsizetype>(random() % 20)); break;
        default: xml[at()] = static_cast<char>(random() % 2 ? random() : "<>\"/|&;="[random() % 8]); break;
        }
    }
    return parts;
}
