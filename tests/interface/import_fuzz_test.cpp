// Damaged workbooks through the member import: each one is imported or refused
// and the program goes on. A few dozen here; benchmarks/import_fuzz.sh runs a
// thousand of each kind through the sanitized build with
// TORVANEL_IMPORT_FUZZ_COUNT (files of each kind), TORVANEL_IMPORT_FUZZ_SEED (the
// first seed) and TORVANEL_IMPORT_FUZZ_KEEP (a folder where the file being read
// stays behind when the run stops on it).
#include "member_file_fixture.h"
#include "support/modal_answer.h"
#include "workbook_files.h"

#include "database/settings.h"
#include "interface/member_import.h"
#include "platform/msgbox.h"

#include <QFile>

#include <cstdlib>

namespace {

using namespace modImportMemberInformation;

uint32_t fromEnvironment(const char* name, uint32_t fallback) {
    bool ok = false;
    const uint value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

class ImportFuzz : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        strMultiCountry = "KOREA";
        strSelectMachine = "DELKAR DORE II";
        count = fromEnvironment("TORVANEL_IMPORT_FUZZ_COUNT", 24);
        seed = fromEnvironment("TORVANEL_IMPORT_FUZZ_SEED", 1);
        folder = qEnvironmentVariable("TORVANEL_IMPORT_FUZZ_KEEP");
        folder = folder.isEmpty() ? root : folder + "/";
        load();
    }
    // Imports each damaged file; the file stays in the keep folder only while it is read.
    void importEach(const QString& extension, const std::function<QByteArray(uint32_t)>& damaged) {
        int refused = 0;
        for (uint32_t n = seed; n < seed + count; ++n) {
            const QString path = folder + "fuzz-" + QString::number(n) + extension;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damaged(n));
            file.close();
            platform::msgboxClearShown();
            Import_Result result;
            Answer_Modals({{"frmWarningMessage", [](QWidget* w) { w->close(); }}},
                          [&] { result = Checked_Member_Information_File_Exist_State(path); });
            if (result.failed) ++refused;
            // Still a working program: the file was handled and the database answers.
            EXPECT_FALSE(result.copiedTo.isEmpty()) << path.toStdString();
            EXPECT_GE(memberCount(), 0);
            QFile::remove(path);
        }
        RecordProperty(("refused" + extension).toStdString(), refused);
    }
    uint32_t count = 0, seed = 0;
    QString folder;
};

TEST_F(ImportFuzz, DamagedXlsFilesAreImportedOrRefused) {
    QFile original(QString(TORVANEL_TEST_DATA_DIR) + "/interface/members.xls");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    importEach(".xls", [&](uint32_t n) { return Damaged_Bytes(bytes, n); });
}

TEST_F(ImportFuzz, DamagedXlsxFilesAreImportedOrRefused) {
    // Numbers, shared and inline texts, a date cell and a row without references.
    const QByteArray rows =
        "<row r=\"1\"><c r=\"A1\"><v>5871</v></c><c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"C1\"><v>1</v></c>"
        "<c r=\"D1\" s=\"1\"><v>29371</v></c><c r=\"E1\"><v>172.5</v></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"str\"><v>5872</v></c><c r=\"B2\" t=\"inlineStr\"><is><t>LEE</t></is></c>"
        "<c r=\"C2\" t=\"b\"><v>0</v></c><c r=\"D2\" t=\"s\"><v>1</v></c><c r=\"E2\"><v>160</v></c></row>"
        "<row><c><v>5873</v></c><c r=\"B3\" t=\"e\"><v>#N/A</v></c></row>";
    const Workbook_Parts parts = Xlsx_Parts(rows, {"KIM", "1981-01-02"});
    const QString scratch = root + "scratch.xlsx";
    importEach(".xlsx", [&](uint32_t n) {
        QByteArray bytes;
        // Mostly damaged parts in a sound zip; now and then a damaged zip.
        if (Write_Xlsx(scratch, Damaged_Parts(parts, n))) {
            QFile zip(scratch);
            if (zip.open(QIODevice::ReadOnly)) bytes = zip.readAll();
        }
        return n % 8 == 0 ? Damaged_Bytes(bytes, n) : bytes;
    });
}

}  // namespace
