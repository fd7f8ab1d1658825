// Member import from text files and workbooks: lines and rows, the copies of
// the chosen file, names that survive, the worksheet's row and column rules.
#include "member_file_fixture.h"
#include "support/modal_answer.h"
#include "workbook_files.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "interface/member_file.h"
#include "interface/member_import.h"
#include "interface/spreadsheet_read.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <xlsxwriter.h>

#include <sys/stat.h>

namespace {

using namespace modImportMemberInformation;

// Writes small member files into a scratch folder, imports each through
// Checked_Member_Information_File_Exist_State, and compares the returned Import_Result with the
// stored members, the copies in the dated folders and the recorded message boxes. The country and
// the model are globals that decide the code page and the height limits, so they are set before
// each test. Imports that end in the modal warning window have to run inside Answer_Modals, which
// closes it. The last tests call the naming of copies and the worksheet row rules directly,
// without an import.
class MemberImport : public InterfaceTest {
protected:
    // The base set-up runs first, so whatever it puts in these two globals is replaced here. The
    // expected Korean messages and the refusal of a height of 250 depend on them.
    void SetUp() override {
        InterfaceTest::SetUp();
        strMultiCountry = "KOREA";
        strSelectMachine = "DELKAR DORE II";
    }
    // Replaces a file of the same name, so loops can reuse one. The file is closed when the
    // function returns, so the bytes are on disk before the import opens it. EXPECT is used
    // because ASSERT cannot return from a function with a result.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(root + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return root + name;
    }
};

// Quotes, a semicolon and Hangul in 17 characters, under the 20 that a stored name keeps, so it
// must come back unchanged.
const char* const kOddName = "O'Neil; \"Kim\" 김철수";

// Runs an import that may open the modal warning window, which would otherwise wait for a user.
// The window's text goes to `warning` when the caller passes one; if no window opens, `warning`
// keeps its old value.
Import_Result importAnswering(const QString& path, QString* warning = nullptr) {
    Import_Result result;
    Answer_Modals({{"frmWarningMessage",
                    [&](QWidget* w) {
                        if (warning) *warning = w->findChild<QPlainTextEdit*>("txtWarningMessage")->toPlainText();
                        w->close();
                    }}},
                  [&] { result = Checked_Member_Information_File_Exist_State(path); });
    return result;
}

TEST_F(MemberImport, TextFileRegistersItsValidLinesAndIsCopiedToBackup) {
    load();
    // Of the five lines three register and one is rejected; the empty one counts as neither. The
    // last line has no line end and must still be read.
    const QString lines = QString("5871|KIM|1|1980-05-30|172.5\r\n"
                                  "5872||0|1981-01-02|160\r\n"    // no name: rejected, noted
                                  "\r\n"                          // empty: skipped
                                  "5873|%1|0|1982-03-04|165.5|3\r\n"
                                  "5874|LEE|1|1983-05-06|180")
                              .arg(QString::fromUtf8(kOddName));
    // The bytes are in the code page of KOREA, so the Hangul name also proves that the import
    // decodes them by country.
    const QString path = write("members.txt", platform::encodeCodePage(lines, "CP949"));
    const Import_Result result = Checked_Member_Information_File_Exist_State(path);
    EXPECT_EQ(result.registered, 3);
    EXPECT_EQ(result.rejected, 1);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(memberCount(), 3);
    // IDs are stored padded to six digits, so 5873 in the file is found as 005873.
    EXPECT_EQ(memberColumn("005873", "pname"), QString::fromUtf8(kOddName));
    // The optional sixth field of the line, the activity code.
    EXPECT_EQ(memberColumn("005873", "calory"), "3");
    EXPECT_EQ(memberColumn("005873", "IsKgLb"), "0");
    // Line numbers in the note count from 1, and the rejected line is quoted as it stood in the
    // file.
    EXPECT_TRUE(strImportErrorText.startsWith("2 line -> 5872||0|1981-01-02|160")) << strImportErrorText.toStdString();
    EXPECT_TRUE(QFile::exists(path));  // the chosen file itself stays
    const QStringList backup = datedFiles(false);
    ASSERT_EQ(backup.size(), 1);
    EXPECT_TRUE(backup[0].endsWith("members.txt"));
    // One rejected line among valid ones is noted in strImportErrorText but raises no message box.
    EXPECT_TRUE(platform::msgboxShown().empty());
}

// CR LF, LF and CR end a line alike, and a UTF-8 file that starts with its
// byte-order mark is read as UTF-8 (in KOREA, whose code page is CP949).
TEST_F(MemberImport, LineEndsAndAByteOrderMarkAreReadAsTheFileMeansThem) {
    // The third name is Hangul, since plain ASCII would read the same in CP949 and UTF-8 and hide
    // a wrong choice.
    const QString lines[] = {"5871|KIM|1|1980-05-30|172.5", "5872|LEE|0|1981-01-02|160",
                             QString::fromUtf8("5873|김철수|0|1982-03-04|165.5")};
    // Puts the line end between the lines only. The CR LF and CR cases add one more at the end,
    // the other two do not, and all must count three lines.
    const auto joined = [&](const char* end) { return QStringList(std::begin(lines), std::end(lines)).join(end); };
    const std::pair<const char*, QByteArray> cases[] = {
        {"CR LF", platform::encodeCodePage(joined("\r\n") + "\r\n", "CP949")},
        {"LF", platform::encodeCodePage(joined("\n"), "CP949")},
        {"CR", platform::encodeCodePage(joined("\r") + "\r", "CP949")},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + joined("\r\n").toUtf8()},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Each pass overwrites the same file and imports the same three IDs. From the second pass
        // on, the members exist already and still count as registered.
        const Import_Result result = Checked_Member_Information_File_Exist_State(write("members.txt", bytes));
        EXPECT_EQ(result.lines, 3);
        EXPECT_EQ(result.registered, 3);
        EXPECT_EQ(result.rejected, 0);
        EXPECT_EQ(memberColumn("005871", "pname"), "KIM");
        EXPECT_EQ(memberColumn("005873", "pname"), QString::fromUtf8("김철수"));
        EXPECT_EQ(memberColumn("005873", "height"), "165.5");
        EXPECT_TRUE(result.copiedTo.startsWith(Install_Folder("INTERFACE/INTERFACE BACKUP")));
    }
    // Four imports of the same IDs leave three members: an import updates a known ID and adds no
    // second row.
    EXPECT_EQ(memberCount(), 3);
    EXPECT_TRUE(platform::msgboxShown().empty());
}

// A file that registers no member is reported with its path and the counts, and
// kept in the error folder: it is never filed as imported.
TEST_F(MemberImport, AFileThatRegistersNoMemberGoesToTheErrorFolderWithTheCounts) {
    // In the second case the first line has no name and the second has a height of 250, over the
    // model's limit of 200. The third case stops after three fields.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"every line rejected", "5871||1|1980-05-30|172.5\r\n5872|LEE|0|1981-01-02|250\r\n"},
        {"no line of five fields", "5871|KIM|1\r\n"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        const QString path = write("none.txt", bytes);
        // Declared inside the loop so that the text of an earlier pass cannot satisfy the checks.
        QString warning;
        const Import_Result result = importAnswering(path, &warning);
        EXPECT_EQ(result.registered, 0);
        // `failed` is for a file that could not be read. A readable file without a valid member
        // leaves it false, yet its copy goes to the error folder.
        EXPECT_FALSE(result.failed);
        EXPECT_TRUE(result.copiedTo.startsWith(Install_Folder("INTERFACE/INTERFACE ERROR"))) << result.copiedTo.toStdString();
        EXPECT_TRUE(result.copiedTo.endsWith(".dat"));
        EXPECT_TRUE(warning.startsWith(path)) << warning.toStdString();
        EXPECT_TRUE(warning.contains(QString::fromUtf8("%1줄 중 0명의 회원이 등록되었습니다.").arg(result.lines)))
            << warning.toStdString();
    }
    // The argument false asks for the backup folder, which must stay empty through all three
    // cases.
    EXPECT_TRUE(datedFiles(false).isEmpty());
    EXPECT_EQ(memberCount(), 0);
}

// An import that stops before the end of its file (cancelled on its progress
// window, or a member that cannot be stored) keeps what it stored, says how
// many members of how many lines, and copies the file nowhere: a second import
// of the same file completes it.
TEST_F(MemberImport, AnImportStoppedEarlySaysTheCountsAndASecondImportCompletesIt) {
    // Without the main window: its member list costs more than the import itself.
    QByteArray text;
    // IDs 1000 to 1119, all valid. The import stores in batches of 50, so 120 lines leave room for
    // a stop with some members stored and others not.
    for (int i = 0; i < 120; ++i) text += QByteArray::number(1000 + i) + "|KIM|1|1980-05-30|172.5\r\n";
    const QString path = write("many.txt", text);
    // Removes the delay before the progress window shows, and puts it back in the destructor, so a
    // failed ASSERT that leaves the test early restores it too.
    struct Shown_At_Once {
        int saved = intImportProgressShowMs;
        Shown_At_Once() { intImportProgressShowMs = 0; }
        ~Shown_At_Once() { intImportProgressShowMs = saved; }
    } shownAtOnce;
    // The progress window is cancelled with Escape as soon as it takes events.
    QTimer escape;
    // A timer of interval 0 fires on each turn of the event loop. The window is looked up by name
    // every time because the import itself creates it.
    QObject::connect(&escape, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "frmImportProgress" && w->isVisible()) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // sendEvent delivers the key before it returns, so an event on the stack is
                // enough.
                QApplication::sendEvent(w, &key);
            }
        }
    });
    // Limits how far the database file may grow: with 100 pages in use, roomFor(8) sets the limit
    // to 108, and storing fails once they are full. A negative argument lifts the limit.
    const auto roomFor = [](int pages) {
        const int used = objTodayMeasureDB.OpenRecordset("PRAGMA page_count").Fields(0).toInt();
        objTodayMeasureDB.Execute("PRAGMA max_page_count = " + QString::number(pages < 0 ? 1073741823 : used + pages));
    };
    // (The full disk first: the members deleted after it leave room in the file.)
    const struct {
        const char* what;
        // Arms the cause of the stop just before the import starts; the stop itself comes while
        // the import runs.
        std::function<void()> stop;
        // Also gives the expected `cut`, since exactly one of the two flags must be set.
        bool cancelled;
    } stops[] = {
        {"a member that cannot be stored", [&] { roomFor(8); }, false},
        {"cancelled", [&] { escape.start(0); }, true},
    };
    for (const auto& [what, stop, cancelled] : stops) {
        SCOPED_TRACE(what);
        // Each pass starts without members; otherwise the 120 left by the pass before would hide
        // how many this import stored.
        objTodayMeasureDB.Execute("DELETE FROM member_info");
        platform::msgboxClearShown();
        stop();
        const Import_Result first = Checked_Member_Information_File_Exist_State(path);
        // Both causes are undone whichever was armed. A running timer would cancel the second
        // import too, and a remaining page limit would stop it.
        escape.stop();
        roomFor(-1);
        EXPECT_EQ(first.cancelled, cancelled);
        EXPECT_EQ(first.cut, !cancelled);
        // `lines` counts the whole file, including the lines after the stop.
        EXPECT_EQ(first.lines, 120);
        EXPECT_GT(first.registered, 0);
        EXPECT_LT(first.registered, 120);
        // The reported number must be what the database holds, so a batch that was not stored may
        // not be counted.
        EXPECT_EQ(memberCount(), first.registered);
        EXPECT_TRUE(first.copiedTo.isEmpty());
        // Neither the backup folder nor the error folder gets a copy, since the file is neither
        // finished nor refused.
        EXPECT_TRUE(datedFiles(false).isEmpty() && datedFiles(true).isEmpty());
        ASSERT_EQ(platform::msgboxShown().size(), 1u);
        const QString message = platform::msgboxShown().front().text;
        EXPECT_TRUE(message.startsWith(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8("120줄 중 %1명의 회원이 등록되었습니다.").arg(first.registered)))
            << message.toStdString();

        const Import_Result second = Checked_Member_Information_File_Exist_State(path);
        // Members stored by the first import count again here, while the database still ends at
        // 120 without duplicates.
        EXPECT_EQ(second.registered, 120);
        EXPECT_EQ(memberCount(), 120);
        EXPECT_TRUE(second.copiedTo.startsWith(Install_Folder("INTERFACE/INTERFACE BACKUP")));
        // The next pass expects an empty backup folder, so this copy has to go.
        ASSERT_TRUE(QFile::remove(second.copiedTo));
    }
}

// The content is a valid member line, so only the name can be the reason that nothing is
// registered. The ending is compared with its case, and a refused name leaves no copy.
TEST_F(MemberImport, OnlyLowerCaseTxtAndXlsNamesStartAnImport) {
    load();
    for (const char* name : {"MEMBERS.TXT", "members.csv"}) {
        const Import_Result result =
            Checked_Member_Information_File_Exist_State(write(name, "5871|KIM|1|1980-05-30|172.5"));
        EXPECT_EQ(result.registered, 0) << name;
        EXPECT_TRUE(result.copiedTo.isEmpty()) << name;
    }
    EXPECT_EQ(memberCount(), 0);
}

// The members as an .xlsx (libxlsxwriter).
void writeXlsx(const QString& path) {
    lxw_workbook* wb = workbook_new(path.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* date = workbook_add_format(wb);
    // The number format is what marks D1 as a date; without it the cell would hold a bare serial
    // number.
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_datetime birthday = {1980, 5, 30, 0, 0, 0};
    // The first row uses number and date cells, while the second holds everything as text, so both
    // kinds of cell must give the same fields.
    worksheet_write_number(ws, 0, 0, 5871, nullptr);
    worksheet_write_string(ws, 0, 1, kOddName, nullptr);
    worksheet_write_number(ws, 0, 2, 1, nullptr);
    worksheet_write_datetime(ws, 0, 3, &birthday, date);
    worksheet_write_number(ws, 0, 4, 172.5, nullptr);
    worksheet_write_string(ws, 1, 0, "5872", nullptr);
    worksheet_write_string(ws, 1, 1, "LEE", nullptr);
    worksheet_write_string(ws, 1, 2, "0", nullptr);
    worksheet_write_string(ws, 1, 3, "1981-01-02", nullptr);
    worksheet_write_string(ws, 1, 4, "160", nullptr);
    // Writes the file and frees the workbook with its sheet and format, so nothing may use them
    // afterwards.
    workbook_close(wb);
}

// The same rows saved as an .xls (BIFF8) by LibreOffice from the workbook above.
void copyXls(const QString& path) {
    // QFile::copy does not replace an existing file, so the target must be new. A failed ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_TRUE(QFile::copy(QString(TORVANEL_TEST_DATA_DIR) + "/interface/members.xls", path));
}

TEST_F(MemberImport, WorkbooksImportTheirRows) {
    load();
    const std::pair<const char*, void (*)(const QString&)> books[] = {{"members.xlsx", writeXlsx},
                                                                     {"members.xls", copyXls}};
    for (const auto& [name, make] : books) {
        SCOPED_TRACE(name);
        const QString path = root + name;
        make(path);
        Import_Result result;
        // A failed import would show the warning window; the answer closes it.
        Answer_Modals({{"frmWarningMessage", [](QWidget* w) { w->close(); }}},
                      [&] { result = Checked_Member_Information_File_Exist_State(path); }, 3000);
        // An empty note means that no row was rejected in either workbook.
        EXPECT_EQ(strImportErrorText, "");
        EXPECT_EQ(result.registered, 2);
        EXPECT_FALSE(result.failed);
        EXPECT_EQ(memberColumn("005871", "height"), "172.5");
        EXPECT_EQ(memberColumn("005871", "birthday"), "1980-05-30");
        EXPECT_TRUE(memberColumn("005871", "pname").startsWith("O'Neil; \"Kim\""));
        EXPECT_EQ(memberColumn("005872", "sungbyul"), "0");
        EXPECT_TRUE(result.copiedTo.endsWith(name));
    }
    EXPECT_EQ(memberColumn("005871", "pname"), QString::fromUtf8(kOddName));  // the .xls ran last and updated it
    // Both workbooks hold the same two IDs, so the second import updates them.
    EXPECT_EQ(memberCount(), 2);
}

// The bytes begin with the signature of a zip archive, but no archive follows. The import must
// report this as `failed`, with a message box and the warning window, and keep the file in the
// error folder.
TEST_F(MemberImport, UnreadableWorkbookFailsToTheErrorFolderWithAWarning) {
    load();
    const QString path = write("broken.xlsx", "PK\x03\x04 not really a zip");
    Import_Result result;
    QString warning;
    Answer_Modals({{"frmWarningMessage",
                    [&](QWidget* w) {
                        warning = w->findChild<QPlainTextEdit*>("txtWarningMessage")->toPlainText();
                        w->close();
                    }}},
                  [&] { result = Checked_Member_Information_File_Exist_State(path); });
    EXPECT_TRUE(result.failed);
    // Stops the test here when no box was shown, because front() of an empty list is undefined.
    ASSERT_FALSE(platform::msgboxShown().empty());
    EXPECT_TRUE(platform::msgboxShown().front().text.startsWith("fuReadExcelData : "));
    EXPECT_TRUE(warning.startsWith(path));
    EXPECT_TRUE(result.copiedTo.endsWith(".dat"));
    EXPECT_TRUE(result.copiedTo.startsWith(Install_Folder("INTERFACE/INTERFACE ERROR")));
}

namespace {

// A row of inline cells: A the ID, B the name, C the sex, D the birthday (date
// style), E the height; `dateValue` is D's raw value.
QByteArray memberRow(int row, const char* id, const char* name, const char* sex, const QByteArray& dateValue,
                     const char* height, const QByteArray& rowRef = {}, const QByteArray& idRef = {}) {
    // The true row number, used in every reference the caller does not override.
    const QByteArray r = QByteArray::number(row);
    // Inline text needs no shared text list. The value goes into the XML unescaped, so callers
    // must not pass & or <.
    const auto text = [&](const char* col, const char* value) {
        return "<c r=\"" + QByteArray(col) + r + "\" t=\"inlineStr\"><is><t>" + QByteArray(value) + "</t></is></c>";
    };
    // Only the references of the row and of its A cell can be replaced. With rowRef "1x" the row
    // says 1x while its cells still say A1 to E1.
    return "<row r=\"" + (rowRef.isEmpty() ? r : rowRef) + "\">" + "<c r=\"" + (idRef.isEmpty() ? "A" + r : idRef) +
           "\"><v>" + id + "</v></c>" + text("B", name) + "<c r=\"C" + r + "\"><v>" + sex + "</v></c>" + "<c r=\"D" + r +
           "\" s=\"1\"><v>" + dateValue + "</v></c>" + "<c r=\"E" + r + "\"><v>" + height + "</v></c></row>";
}

// 1980-05-30 as a date cell's serial number.
const QByteArray kBirthdaySerial = "29371";

}  // namespace

TEST_F(MemberImport, XlsxDateCellsThatAreNoDayAreInvalidBirthdays) {
    load();
    const QString path = root + "dates.xlsx";
    // Values too large, negative, not finite or not numeric. 2958466 is one past the serial number
    // of 9999-12-31, the last day a worksheet date can hold.
    for (const char* value : {"1e19", "nan", "inf", "-inf", "1e308", "-1e308", "-1", "2958466", "x"}) {
        SCOPED_TRACE(value);
        platform::msgboxClearShown();
        // The second row is valid, which shows that a bad date costs only its own row.
        ASSERT_TRUE(Write_Xlsx(path, Xlsx_Parts(memberRow(1, "5871", "KIM", "1", value, "172.5") +
                                                memberRow(2, "5872", "LEE", "0", kBirthdaySerial, "160"))));
        const Import_Result result = importAnswering(path);
        EXPECT_FALSE(result.failed);
        EXPECT_EQ(result.registered, 1);
        EXPECT_EQ(result.rejected, 1);
        // The row number serves as the line number. The check ends before the birthday, so it does
        // not fix how the bad value is written in the note.
        EXPECT_TRUE(strImportErrorText.startsWith("1 line -> 5871|KIM|1|")) << strImportErrorText.toStdString();
    }
    EXPECT_EQ(memberColumn("005872", "birthday"), "1980-05-30");
    EXPECT_EQ(memberCount(), 1);
}

TEST_F(MemberImport, XlsxReferencesOutsideTheSheetRefuseTheFile) {
    load();
    const QString path = root + "refs.xlsx";
    // An empty field means the correct reference, so each case damages just one of the two.
    struct Case {
        QByteArray rowRef, idRef;
    };
    // 2147483648 is one more than a 32-bit int holds, and 1048577 is one past the last row of a
    // sheet. Others lack the column or the row, or use row 0. The literal with é is split because
    // the digit 1 would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"-2147483648", {}}, {"2147483648", {}}, {"0", {}},          {"1x", {}},
        {{}, "A-2147483648"}, {{}, "A2147483648"}, {{}, "A0"},       {{}, "AAAAAAAA1"},
        {{}, "1"},            {{}, "A"},           {{}, "\xc3\xa9" "1"}, {{}, "A1048577"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.rowRef + c.idRef).toStdString());
        platform::msgboxClearShown();
        ASSERT_TRUE(Write_Xlsx(path, Xlsx_Parts(memberRow(1, "5871", "KIM", "1", kBirthdaySerial, "172.5", c.rowRef,
                                                          c.idRef))));
        QString warning;
        const Import_Result result = importAnswering(path, &warning);
        // A damaged reference fails the whole file, unlike a bad date, which rejects one row.
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.registered, 0);
        ASSERT_FALSE(platform::msgboxShown().empty());
        EXPECT_TRUE(platform::msgboxShown().front().text.startsWith("fuReadExcelData : The worksheet is damaged"))
            << platform::msgboxShown().front().text.toStdString();
        EXPECT_TRUE(warning.startsWith(path));
    }
    EXPECT_EQ(memberCount(), 0);
}

TEST_F(MemberImport, XlsxSharedTextIndexOutsideTheListIsNoText) {
    load();
    const QString path = root + "shared.xlsx";
    // The list below has two texts, so 0 and 1 are valid and 2 is just past the end. 4294967296
    // would become 0 if cut to 32 bits and wrongly give KIM.
    for (const char* index : {"4294967296", "-1", "2", "x"}) {
        SCOPED_TRACE(index);
        // Built by hand because memberRow writes names as inline text, and this test needs a cell
        // of type "s" that points into the list.
        const QByteArray row = "<row r=\"1\"><c r=\"A1\"><v>5871</v></c><c r=\"B1\" t=\"s\"><v>" + QByteArray(index) +
                               "</v></c><c r=\"C1\"><v>1</v></c><c r=\"D1\" s=\"1\"><v>29371</v></c>"
                               "<c r=\"E1\"><v>172.5</v></c></row>";
        // The second row is complete, but row 1 sets the width: its empty B1 leaves only column A,
        // so both rows shrink to their ID and neither has enough fields.
        ASSERT_TRUE(Write_Xlsx(path, Xlsx_Parts(row + memberRow(2, "5872", "LEE", "0", kBirthdaySerial, "160"),
                                                {"KIM", "PARK"})));
        const Import_Result result = importAnswering(path);
        EXPECT_EQ(result.registered, 0);  // row 1 has no name, so the sheet has one column
    }
    EXPECT_EQ(memberCount(), 0);
}

TEST_F(MemberImport, ABarInACellStaysInItsField) {
    load();
    const QString path = root + "bar.xlsx";
    // A name cell that reads like the rest of a member line.
    ASSERT_TRUE(Write_Xlsx(path, Xlsx_Parts(memberRow(1, "5871", "KIM|0|1990-01-01|150", "1", kBirthdaySerial, "172.5"))));
    const Import_Result result = importAnswering(path);
    EXPECT_EQ(result.registered, 1);
    // The name is exactly 20 characters long, so the limit cuts nothing and both bars must
    // survive.
    EXPECT_EQ(memberColumn("005871", "pname"), QString("KIM|0|1990-01-01|150").left(20));
    // If the bars split the name, sex, birthday and height would come out as 0, 1990-01-01 and
    // 150. The cells hold other values, so these checks would notice.
    EXPECT_EQ(memberColumn("005871", "sungbyul"), "1");
    EXPECT_EQ(memberColumn("005871", "birthday"), "1980-05-30");
    EXPECT_EQ(memberColumn("005871", "height"), "172.5");
}

TEST_F(MemberImport, CopiesOfTheChosenFileAreOwnerOnly) {
    load();
    // With this mask a new file would normally be readable by everyone, so the narrow permissions
    // must come from the import. The old mask is put back before any ASSERT can leave the test,
    // because it applies to the whole process.
    const mode_t mask = ::umask(022);
    const Import_Result result =
        Checked_Member_Information_File_Exist_State(write("members.txt", "5871|KIM|1|1980-05-30|172.5"));
    ::umask(mask);
    ASSERT_FALSE(result.copiedTo.isEmpty());
    // Qt reports the owner and the current user separately; here they are the same, so both pairs
    // are expected.
    EXPECT_EQ(QFile::permissions(result.copiedTo), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(MemberImport, CopiesStayInsideTheirDatedFolder) {
    const QDate day(2026, 12, 15);
    const QString folder = Install_Folder("INTERFACE/INTERFACE BACKUP") + "20261215/";
    // Parent steps, an absolute path, backslashes and a name that is nothing but a parent step:
    // each must end directly in the folder of the day.
    for (const char* name : {"../../x", "/etc/passwd", "a\\..\\..\\b.txt", ".."}) {
        const QString target = Interface_Dated_Target(false, "95742", name, day);
        EXPECT_EQ(QFileInfo(target).absolutePath() + "/", folder) << name;
    }
    // A taken name gets a number instead of replacing the earlier copy.
    QFile first(Interface_Dated_Target(true, "95742", ".dat", day));
    // Asking for a target does not reserve it; the name counts as taken only once a file exists
    // there.
    ASSERT_TRUE(first.open(QIODevice::WriteOnly));
    first.close();
    EXPECT_TRUE(Interface_Dated_Target(true, "95742", ".dat", day).endsWith("/95742_1.dat"));
}

TEST(WorksheetRows, RowOneSetsTheColumnsAndColumnAEndsTheRows) {
    const auto sheet = [](std::initializer_list<QStringList> rows) { return std::vector<QStringList>(rows); };
    struct Case {
        std::vector<QStringList> cells;
        QStringList lines;
    };
    // The first case drops column G because F1 is empty. In the second, the empty C2 blanks the
    // rest of that row, which still keeps five fields. In the third, the empty A2 ends the sheet,
    // so row 3 is not read. In the fourth, row 1 has four columns and the fifth cell of row 2 is
    // lost.
    const Case cases[] = {
        {sheet({{"1", "A", "1", "d", "170", "", "x"}, {"2", "B", "0", "d", "160", "3", "y"}}),
         {"1|A|1|d|170", "2|B|0|d|160"}},
        {sheet({{"1", "A", "1", "d", "170"}, {"2", "B", "", "d", "160"}}), {"1|A|1|d|170", "2|B|||"}},
        {sheet({{"1", "A", "1", "d", "170"}, {"", "B", "0", "d", "160"}, {"3", "C", "0", "d", "160"}}),
         {"1|A|1|d|170"}},
        {sheet({{"1", "A", "1", "d"}, {"2", "B", "0", "d", "160"}}), {"1|A|1|d", "2|B|0|d"}},
    };
    const auto joined = [](const std::vector<QStringList>& rows) {
        QStringList lines;
        for (const QStringList& fields : rows) lines << fields.join('|');
        return lines;
    };
    for (const Case& c : cases) EXPECT_EQ(joined(Worksheet_Rows_As_Fields(c.cells)), c.lines) << c.lines.join(" / ").toStdString();

    // All 600 rows have column A filled, so only the limit on the number of rows can end the list,
    // at 501.
    std::vector<QStringList> many(600, QStringList{"1", "A", "1", "d", "170"});
    EXPECT_EQ(Worksheet_Rows_As_Fields(many).size(), 501);
}

}  // namespace
