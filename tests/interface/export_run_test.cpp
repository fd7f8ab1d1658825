// The export run of one stored measurement: which files it leaves, under which
// names, and how it reports files it could not write.
#include "interface_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/store/after_save.h"
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "interface/export_files.h"
#include "interface/export_run.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "platform/raster_canvas.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"
#include "shell/startup.h"
#include "support/full_disk.h"
#include "support/modal_answer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <utility>

namespace {

const QDate kDate(2024, 3, 5);
const QTime kTime(14, 7, 9);
const QString kBase = "20240305_140709_000123";

class ExportRunTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        if (HasFatalFailure()) return;
        strSelectMachine = "DELKAR DORE II";
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = true;
        memberIndex = addMember("000123", "Kim", "1980-05-30");
        objTodayMeasureDB.Execute(
            "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, sex, weight) "
            "VALUES (?, '000123', 'Kim', ?, ?, 1, 65.3)",
            {memberIndex, kDate, kTime});
    }
    void run(double index = -1) {
        Make_Measure_Result_JPG_For_Interface(index < 0 ? memberIndex : index, "000123", kDate, kTime);
    }
    // A run whose export picture is recorded on `page`.
    void runOnto(platform::RecordingCanvas& page) {
        platform::Canvas* const before = Sheet_Targets.picMemberResultForInterface;
        Sheet_Targets.picMemberResultForInterface = &page;
        run();
        Sheet_Targets.picMemberResultForInterface = before;
    }
    double memberIndex = 0;
};

// The commas of a DELKAR DORE II line: between its 137 fields only; the study
// panel's five impedance lists carry "|" in place of theirs.
constexpr int kDk2LineCommas = 136;

}  // namespace

TEST_F(ExportRunTest, SwitchesOnLeaveTheTextCsvAndPicture) {
    run();
    EXPECT_EQ(writtenFiles(), QStringList({kBase + ".CSV", kBase + ".JPG", kBase + ".TXT"}));
    const QImage picture(writeFolder() + kBase + ".JPG");
    EXPECT_EQ(picture.size(), QSize(platform::kA4PixelWidth, platform::kA4PixelHeight));
    const QByteArray text = readWritten(kBase + ".TXT");
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_EQ(text.count(','), kDk2LineCommas) << text.toStdString();
    EXPECT_EQ(readWritten(kBase + ".CSV").count(','), kDk2LineCommas);
    EXPECT_TRUE(platform::msgboxShown().empty());

    // Each switch on its own, and the daily file with them.
    struct Case {
        bool text, csv, jpg, daily;
        QStringList files;
    };
    const QString daily = "ALL MEASURE DATA -20240305";
    const Case cases[] = {
        {true, false, false, false, {kBase + ".TXT"}},
        {false, true, false, true, {daily + ".CSV", kBase + ".CSV"}},
        {false, false, true, true, {kBase + ".JPG"}},
        {true, true, false, true, {daily + ".CSV", daily + ".TXT", kBase + ".CSV", kBase + ".TXT"}},
    };
    for (const Case& c : cases) {
        for (const QString& f : writtenFiles()) QFile::remove(writeFolder() + f);
        tfCheckMakeMeasureText = c.text, tfCheckMakeMeasureCSV = c.csv, tfCheckMakeMeasureJPG = c.jpg;
        tfMakeWholeOneFile = c.daily;
        run();
        QStringList expected = c.files;
        expected.sort();
        EXPECT_EQ(writtenFiles(), expected);
    }
}

TEST_F(ExportRunTest, PageIsDrawnInMillimetresOfTheA4Page) {
    platform::RecordingCanvas page;
    platform::Canvas* const before = Sheet_Targets.picMemberResultForInterface;
    Sheet_Targets.picMemberResultForInterface = &page;
    run();
    Sheet_Targets.picMemberResultForInterface = before;
    // The member line of page 1 stands at (48, 25.5) mm: 96 dots an inch.
    const platform::CanvasOp* name = page.FindText("Kim  /  000123");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->device.left(), 48 / 25.4 * 96, 1.5);
    EXPECT_NEAR(name->device.top(), 25.5 / 25.4 * 96, 1.5);
}

TEST_F(ExportRunTest, KoreaWritesFixedBlocksWithoutLineEnds) {
    strMultiCountry = "KOREA";
    tfMakeWholeOneFile = true;
    run();
    for (const QString& name : {kBase + ".TXT", kBase + ".CSV"}) {
        const QByteArray block = readWritten(name);
        EXPECT_EQ(block.size(), 5000) << name.toStdString();
        EXPECT_FALSE(block.contains("\r\n")) << name.toStdString();
        EXPECT_EQ(block.count(','), kDk2LineCommas) << name.toStdString();  // the line, then blanks
        EXPECT_TRUE(block.endsWith(' ')) << name.toStdString();
    }
    // The daily file still gets its lines.
    EXPECT_TRUE(readWritten("ALL MEASURE DATA -20240305.TXT").endsWith("\r\n\r\n"));
}

TEST_F(ExportRunTest, AskedNameServesOneRun) {
    Interface_Member_Info.result_file_name = "RESULT01\r\n";
    run();
    EXPECT_EQ(writtenFiles(), QStringList({"RESULT01.CSV", "RESULT01.JPG", "RESULT01.TXT"}));
    EXPECT_TRUE(Interface_Member_Info.result_file_name.isEmpty());
    run();
    EXPECT_EQ(writtenFiles().filter(kBase).size(), 3);
}

TEST_F(ExportRunTest, WithoutAStoredRowTheFilesHoldAnEmptyLine) {
    DELKARPLUSII_Measure_Data_For_Interface.setNumber(3, "left from before");
    run(0);
    EXPECT_EQ(readWritten(kBase + ".TXT"), QByteArray(136, ',') + "\r\n");
}

// A model with neither a sheet nor a line to export writes no file (an empty line
// and a bare page would pass for results) and logs one row that says why.
TEST_F(ExportRunTest, AModelWithoutAnExportLayoutWritesNoFiles) {
    const auto layoutRows = [] {
        return objErrorLogDB
            .OpenRecordset("SELECT COUNT(*) FROM runtime_err WHERE err_function = ? AND instr(err_msg, ?) > 0",
                           {QString("Make_Measure_Result_JPG_For_Interface"), QString("has no export layout")})
            .Fields(0)
            .toLong();
    };
    tfMakeWholeOneFile = true;
    const std::pair<const char*, const char*> models[] = {{"VESTRA 730 DORE", "KOREA"},
                                                          {"TENBRIA 2.5 DORE", "JAPAN"},
                                                          {"DELKAR DORE", "ENGLISH"},
                                                          {"DELKAR DORE", "CHINA"}};
    for (const auto& [model, country] : models) {
        SCOPED_TRACE(std::string(model) + " " + country);
        strSelectMachine = model;
        strMultiCountry = country;
        const qint64 before = layoutRows();
        run();
        EXPECT_EQ(writtenFiles(), QStringList{});
        EXPECT_EQ(layoutRows() - before, 1);
        EXPECT_TRUE(platform::msgboxShown().empty());
    }
    // DELKAR DORE in KOREA has its sheet and its line.
    strMultiCountry = "KOREA";
    run();
    EXPECT_EQ(writtenFiles().filter(kBase).size(), 3);
}

// An ID longer than its field of the line is not cut into another member's ID:
// the field stays blank and the log names the ID.
TEST_F(ExportRunTest, AnIdLongerThanItsFieldIsLoggedNotCut) {
    const auto idRows = [](const QString& id) {
        return objErrorLogDB
            .OpenRecordset("SELECT COUNT(*) FROM runtime_err WHERE err_function = ? AND instr(err_msg, ?) > 0",
                           {QString("Make_Measure_Result_JPG_For_Interface"), "The member ID " + id})
            .Fields(0)
            .toLong();
    };
    strSelectMachine = "OBRU 6.6 DORE";
    tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
    const struct {
        QString id, field;
        int logged;
    } cases[] = {{"00000000000000012345", "", 1}, {"0000012345", "0000012345", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const double index = addMember(c.id, "Lee", "1975-01-02");
        objTodayMeasureDB.Execute(
            "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, sex, weight) "
            "VALUES (?, ?, 'Lee', ?, ?, 1, 70.1)",
            {index, c.id, kDate, kTime});
        const qint64 before = idRows(c.id);
        Make_Measure_Result_JPG_For_Interface(index, c.id, kDate, kTime);
        const QStringList files = writtenFiles().filter(".TXT");
        ASSERT_EQ(files.size(), 1);
        const QStringList values = QString::fromLatin1(readWritten(files.front())).trimmed().split(',');
        ASSERT_GT(values.size(), 4);
        EXPECT_EQ(values[3], c.field);
        EXPECT_EQ(idRows(c.id) - before, c.logged);
        QFile::remove(writeFolder() + files.front());
    }
}

TEST_F(ExportRunTest, FilesThatCannotBeWrittenAreReportedOnce) {
    strInterfaceWriteFilePath = Install_Folder("DATABASE") + "Today_Measure.mdb/WRITE/";
    run();
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    const QString text = platform::msgboxShown().front().text;
    EXPECT_TRUE(text.contains("member 000123 (2024-03-05 14:07:09)")) << text.toStdString();
    EXPECT_TRUE(text.contains(".TXT: ") && text.contains(".CSV: ") && text.contains(".JPG: ")) << text.toStdString();
    // The measurement is untouched.
    EXPECT_EQ(objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toLong(), 1);
}

TEST_F(ExportRunTest, FullDiskLeavesNoCutFileUnderItsNameAndIsReported) {
    // The error rows of the files (the sheet may log its own).
    const auto errorRows = [this] {
        return objErrorLogDB
            .OpenRecordset("SELECT COUNT(*) FROM runtime_err WHERE instr(err_msg, ?) > 0", {writeFolder()})
            .Fields(0)
            .toLong();
    };
    const qint64 rowsBefore = errorRows();
    {
        // The disk takes the first bytes of each file and then no more, while
        // the writes themselves report success.
        Full_Disk full(64);
        run();
    }
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    const QString text = platform::msgboxShown().front().text;
    for (const char* file : {".TXT: ", ".CSV: ", ".JPG: "}) EXPECT_TRUE(text.contains(kBase + file)) << text.toStdString();
    EXPECT_EQ(errorRows() - rowsBefore, 3);
    EXPECT_EQ(All_Files_In(writeFolder()), QStringList{});
}

TEST_F(ExportRunTest, ExportFilesAreOwnerOnly) {
    const mode_t mask = ::umask(022);
    run();
    ::umask(mask);
    ASSERT_EQ(writtenFiles(), QStringList({kBase + ".CSV", kBase + ".JPG", kBase + ".TXT"}));
    for (const QString& name : writtenFiles()) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(writeFolder() + name).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name.toStdString();
    }
}

namespace {

// A page-1 picture on which the sheet lets another measurement in while it draws,
// as the waits of a sheet let serial events in.
class ReenteringCanvas : public platform::RecordingCanvas {
public:
    std::function<void()> onFirstNote;

protected:
    void render(const platform::CanvasOp& op) override {
        RecordingCanvas::render(op);
        if (op.kind == platform::CanvasOp::Note && onFirstNote) std::exchange(onFirstNote, nullptr)();
    }
};

}  // namespace

TEST_F(ExportRunTest, ARunAskedForDuringARunFollowsIt) {
    strSelectMachine = "EZA 461";
    objTodayMeasureDB.Execute(
        "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, sex) "
        "VALUES (?, '000123', 'Kim', ?, '14:08:00', 1)",
        {memberIndex, kDate});
    ReenteringCanvas page;
    QStringList filesWhenAsked;
    page.onFirstNote = [&] {
        Queue_Measure_Result_For_Interface(memberIndex, "000123", kDate, QTime(14, 8, 0));
        filesWhenAsked = writtenFiles();
    };
    platform::Canvas* const before = Sheet_Targets.picMemberResultForInterface;
    Sheet_Targets.picMemberResultForInterface = &page;
    Queue_Measure_Result_For_Interface(memberIndex, "000123", kDate, kTime);
    Sheet_Targets.picMemberResultForInterface = before;
    EXPECT_TRUE(filesWhenAsked.isEmpty()) << filesWhenAsked.join(" ").toStdString();
    EXPECT_FALSE(Interface_Export_Busy());
    EXPECT_EQ(writtenFiles(), QStringList({kBase + ".CSV", kBase + ".JPG", kBase + ".TXT", "20240305_140800_000123.CSV",
                                           "20240305_140800_000123.JPG", "20240305_140800_000123.TXT"}));
    // Each run wrote its own line once.
    EXPECT_EQ(readWritten(kBase + ".TXT").count("\r\n"), 1);
    EXPECT_EQ(readWritten("20240305_140800_000123.TXT").count("\r\n"), 1);
}

// A run drawn in the wait after the save writes, at its moment, the files a run
// drawn then would write, and draws nothing more; anything it was made of that
// changed meanwhile has the run draw afresh.
TEST_F(ExportRunTest, ARunDrawnInTheWaitWritesItsFilesAtItsMomentUnlessWhatItReadChanged) {
    tfMakeWholeOneFile = true;
    const QString daily = "ALL MEASURE DATA -20240305.CSV";
    const auto files = [&] {
        QList<QByteArray> bytes;
        for (const QString& f : writtenFiles()) bytes << f.toUtf8() << readWritten(f);
        return bytes;
    };
    const auto clear = [&] {
        for (const QString& f : writtenFiles()) QFile::remove(writeFolder() + f);
    };
    run();
    const QList<QByteArray> drawnAtItsMoment = files();
    ASSERT_EQ(writtenFiles().size(), 5);
    clear();
    // Drawn ahead, then run at its moment; the page is looked at on a recording canvas.
    const auto aheadThenRun = [&](const std::function<void()>& meanwhile) {
        const QStringList earlier = writtenFiles();
        Make_Measure_Result_Ahead_For_Interface(memberIndex, "000123", kDate, kTime);
        EXPECT_EQ(writtenFiles(), earlier);  // nothing before its moment
        meanwhile();
        platform::RecordingCanvas page;
        platform::Canvas* const before = Sheet_Targets.picMemberResultForInterface;
        Sheet_Targets.picMemberResultForInterface = &page;
        Queue_Measure_Result_For_Interface(memberIndex, "000123", kDate, kTime);
        Sheet_Targets.picMemberResultForInterface = before;
        EXPECT_FALSE(Interface_Export_Busy());
        return !page.Ops().empty();
    };
    EXPECT_FALSE(aheadThenRun([] {}));
    EXPECT_EQ(files(), drawnAtItsMoment);
    EXPECT_TRUE(platform::msgboxShown().empty());

    // The outside program took the daily file away: it starts again with this line.
    clear();
    {
        QFile earlier(writeFolder() + daily);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier line\r\n");
    }
    EXPECT_TRUE(aheadThenRun([&] { QFile::remove(writeFolder() + daily); }));
    EXPECT_EQ(readWritten(daily).count("\r\n"), 1);
    EXPECT_FALSE(readWritten(daily).contains("earlier"));

    // The stored measurement changed: its new weight goes out.
    clear();
    EXPECT_TRUE(aheadThenRun([&] {
        objTodayMeasureDB.Execute("UPDATE member_data SET weight = 71.8 WHERE pinfo_index = ?", {memberIndex});
    }));
    EXPECT_TRUE(readWritten(kBase + ".TXT").contains("71.8")) << readWritten(kBase + ".TXT").toStdString();

    // A switch turned off meanwhile: that file is not written.
    clear();
    EXPECT_TRUE(aheadThenRun([] { tfCheckMakeMeasureJPG = false; }));
    EXPECT_FALSE(writtenFiles().contains(kBase + ".JPG"));
    EXPECT_EQ(writtenFiles().size(), 4);
}

// The pedometer sheets of a stored reading, asked for while a run draws, wait
// for it; they are named after the member's latest measurement.
TEST_F(ExportRunTest, PedometerSheetsAskedForDuringARunFollowIt) {
    ReenteringCanvas page;
    QStringList filesWhenAsked;
    page.onFirstNote = [&] {
        Export_LifeCorder_Sheets_For_Interface("000123");
        filesWhenAsked = writtenFiles();
    };
    platform::Canvas* const before = Sheet_Targets.picMemberResultForInterface;
    Sheet_Targets.picMemberResultForInterface = &page;
    Queue_Measure_Result_For_Interface(memberIndex, "000123", kDate, kTime);
    Sheet_Targets.picMemberResultForInterface = before;
    EXPECT_TRUE(filesWhenAsked.isEmpty()) << filesWhenAsked.join(" ").toStdString();
    EXPECT_FALSE(Interface_Export_Busy());
    QStringList expected{kBase + ".CSV", kBase + ".JPG", kBase + ".TXT"};
    for (const char* period : {"_14", "_30"})
        for (const char* extension : {".CSV", ".JPG", ".TXT"}) expected << kBase + period + extension;
    QStringList written = writtenFiles();
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(QImage(writeFolder() + kBase + "_30.JPG").isNull());
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(ExportRunTest, ComposedNameKeepsTheRunsClockForAllItsFiles) {
    strSelectMachine = "EZA 461";
    tfMakeTextFileNameDefault = false;
    intTextFileNameFirstIndex = 2, intTextFileNameSecondIndex = 3, intTextFileNameThirdIndex = 0;  // time_ID
    // The drawing lasts into the next second, as a slow sheet can.
    ReenteringCanvas page;
    QString secondOfDrawing;
    page.onFirstNote = [&] {
        secondOfDrawing = QTime::currentTime().toString("HHmmss");
        QElapsedTimer deadline;
        deadline.start();
        while (QTime::currentTime().toString("HHmmss") == secondOfDrawing && deadline.elapsed() < 3000) {
        }
    };
    platform::Canvas* const before = Sheet_Targets.picMemberResultForInterface;
    Sheet_Targets.picMemberResultForInterface = &page;
    run();
    Sheet_Targets.picMemberResultForInterface = before;
    const QStringList files = writtenFiles();
    ASSERT_EQ(files.size(), 3) << files.join(" ").toStdString();
    const QString base = files[0].section('.', 0, 0);
    EXPECT_EQ(files, QStringList({base + ".CSV", base + ".JPG", base + ".TXT"}));
    EXPECT_TRUE(base.endsWith("_000123_")) << base.toStdString();
    EXPECT_LE(base.left(6), secondOfDrawing) << base.toStdString();  // the clock of the run's start
}

TEST_F(ExportRunTest, AfterTheSaveTheRunWaitsOrLeavesItToTheBloodReading) {
    intInterfaceExportWaitMs = 20;
    // A blood-pressure reading is awaited: the measurement becomes the pending export.
    byteBloodDataWaitState = 1;
    Blood_Export_Pending = {};
    Make_JPG_TEXT_CSV_Interface(memberIndex, "000123", kDate, kTime);
    EXPECT_TRUE(writtenFiles().isEmpty());  // not before the wait
    ASSERT_TRUE(Wait_Until([] { return !Blood_Export_Pending.memberId.isEmpty(); }, 5000));
    EXPECT_EQ(Blood_Export_Pending.memberIndex, memberIndex);
    EXPECT_EQ(Blood_Export_Pending.measureTime, kTime);
    EXPECT_TRUE(writtenFiles().isEmpty());
    // None awaited: the files follow the wait.
    byteBloodDataWaitState = 0;
    Make_JPG_TEXT_CSV_Interface(memberIndex, "000123", kDate, kTime);
    ASSERT_TRUE(Wait_Until([&] { return writtenFiles().size() == 3 && !Interface_Export_Busy(); }, 5000));
    Blood_Export_Pending = {};
}

TEST_F(ExportRunTest, KoreanSuvoMemberWithPedometerDaysGetsBothPedometerSets) {
    strMultiCountry = "KOREA";
    strSelectMachine = "SUVO 582 DORE";
    tfMakeWholeOneFile = true;
    tfLifeCorder15Day = false;
    objTodayMeasureDB.Execute("UPDATE member_info SET lifecorder_cpuno = 'CPU1' WHERE pindex = ?", {memberIndex});
    objLifeCorderDB.Execute(
        "INSERT INTO life_corder_record_data (lc_data_torvanel_id, lc_data_cpu_no, lc_data_date) VALUES ('000123', 'CPU1', ?)",
        {kDate});
    run();
    QStringList expected;
    for (const QString& mark : {QString(), QString("_14"), QString("_30")})
        expected << kBase + mark + ".CSV" << kBase + mark + ".JPG" << kBase + mark + ".TXT";
    expected << "ALL MEASURE DATA -20240305.CSV" << "ALL MEASURE DATA -20240305.TXT";
    expected.sort();
    EXPECT_EQ(writtenFiles(), expected);
    for (const QString& name : {kBase + "_14.TXT", kBase + "_30.CSV"}) EXPECT_EQ(readWritten(name).size(), 5000);
    // The daily file has the measurement's lines only.
    EXPECT_EQ(readWritten("ALL MEASURE DATA -20240305.CSV").count("\r\n"), 1);
    EXPECT_FALSE(tfLifeCorder15Day);
    EXPECT_FALSE(tfResultDrawForInterface);
    EXPECT_FALSE(tfInterfaceExportRunning);
}

TEST_F(ExportRunTest, EachModelsRunWritesItsOwnLine) {
    // The run picks the line by model, country and the row's children's mark;
    // whatever the sheet stores, the line keeps its number of values.
    struct Case {
        const char* model;
        const char* country;
        const char* row;  // the measurement row's children's mark, or nullptr
        QString start;    // how the text line begins
        int values;       // separators + 1
    };
    const Case cases[] = {
        {"RUNO 627", "ENGLISH", "runo_kids_state = 1", "KIDS,", 52},
        {"RUNO 627", "ENGLISH", "runo_kids_state = 0", "ADULT,", 78},
        {"SUVO RUNO", "ENGLISH", "height_xposition_for_runo = 0", "ADULT,", 85},
        // JAPAN shows every SUVO RUNO measurement as an adult's on screen; the export keeps the children's sheet.
        {"SUVO RUNO", "JAPAN", "height_xposition_for_runo = 12", "KIDS,", 53},  // JAPAN adds the birthday
        {"PYRANO DORE", "KOREA", nullptr, "", 99},  // 98 values and a closing separator
        {"NUVA", "ENGLISH", nullptr, "", 87},
        {"TRELLIMAR 520", "GERMAN", nullptr, "", 56},
    };
    tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
    for (const Case& c : cases) {
        for (const QString& f : writtenFiles()) QFile::remove(writeFolder() + f);
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        if (c.row) objTodayMeasureDB.Execute(QString("UPDATE member_data SET ") + c.row);
        run();
        const QByteArray text = readWritten(kBase + ".TXT");
        const QString what = QString("%1 %2: ").arg(c.model, c.country) + QString::fromLatin1(text);
        EXPECT_TRUE(text.startsWith(c.start.toLatin1())) << what.toStdString();
        EXPECT_EQ(text.count(',') + 1, c.values) << what.toStdString();
    }
}

TEST_F(ExportRunTest, KidsMeasurementGetsTheGrowthChartOfItsSex) {
    strSelectMachine = "SUVO RUNO";
    const bool whrDisplay = tfRunoWHRVSRDisplay;
    tfRunoWHRVSRDisplay = false;  // kids by the analyser's height position
    const QString man = Install_Folder("IMAGE") + "KIDS_MAN.JPG", woman = Install_Folder("IMAGE") + "KIDS_WOMAN.JPG";
    auto chartPicture = [](const QString& path, QColor colour) {
        QImage chart(kRunoLinePixelWidth, kRunoLinePixelHeight, QImage::Format_RGB32);
        chart.fill(colour);
        ASSERT_TRUE(chart.save(path, "JPEG"));
    };
    chartPicture(man, Qt::blue);
    chartPicture(woman, Qt::red);
    struct Case {
        const char* sex;
        int heightPosition;  // 0: an adult measurement
        bool chartFiles;
        QRgb colour;  // of the chart canvas after the run
    };
    const Case cases[] = {
        {"1", 12, true, qRgb(0, 0, 255)},
        {"2", 12, true, qRgb(255, 0, 0)},
        {"2", 0, true, qRgb(255, 255, 255)},  // an adult: no chart, and the last one is gone
        {"1", 12, true, qRgb(0, 0, 255)},
        {"2", 12, false, qRgb(255, 255, 255)},  // no chart picture: a blank chart, not the last member's
    };
    for (const Case& c : cases) {
        if (!c.chartFiles) QFile::remove(man), QFile::remove(woman);
        objTodayMeasureDB.Execute("UPDATE member_data SET sex = ?, height_xposition_for_runo = ?",
                                  {QString(c.sex), c.heightPosition});
        run();
        const QImage& chart = Export_RunoLine_Canvas().Image();
        ASSERT_EQ(chart.size(), QSize(kRunoLinePixelWidth, kRunoLinePixelHeight));
        const QRgb got = chart.pixel(500, 150);
        EXPECT_LE(std::abs(qRed(got) - qRed(c.colour)) + std::abs(qGreen(got) - qGreen(c.colour)) +
                      std::abs(qBlue(got) - qBlue(c.colour)),
                  60)
            << c.sex << " " << c.heightPosition << " " << c.chartFiles << ": " << std::hex << got;
        EXPECT_EQ(tfKidsResultPageState, c.heightPosition != 0);
        EXPECT_EQ(Export_RunoLine_Canvas().ScaleMode(), platform::vbPixels);
    }
    tfRunoWHRVSRDisplay = whrDisplay;
    tfKidsResultPageState = false;
}

TEST_F(ExportRunTest, DelkarChildPrintExportsThePageThePreviewShows) {
    // The child print's pictures in KOREA, where page 1 draws the child's body type
    // and the edition ships them; elsewhere the preview keeps the adult page, and
    // so does the export (no edition there has the child pictures).
    const std::pair<const char*, QColor> pictures[] = {
        {"DELKAR II MAIN.JPG", Qt::red}, {"DELKAR II MAN MAIN.JPG", Qt::blue}, {"DELKAR II WOMAN MAIN.JPG", Qt::green}};
    for (const auto& [name, colour] : pictures) {
        QImage page(platform::kA4PixelWidth, platform::kA4PixelHeight, QImage::Format_RGB32);
        page.fill(colour);
        ASSERT_TRUE(page.save(Install_Folder("IMAGE") + name, "JPEG"));
    }
    struct Case {
        const char* country;
        int childPrint;
        int sex;
        QRgb colour;  // of the page's corner
        bool childState;
    };
    const Case cases[] = {
        {"KOREA", -1, 1, qRgb(0, 0, 255), true},     {"KOREA", -1, 0, qRgb(0, 255, 0), true},
        {"KOREA", 0, 1, qRgb(255, 0, 0), false},     {"ENGLISH", -1, 1, qRgb(255, 0, 0), false},
        {"GERMAN", -1, 0, qRgb(255, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " child " + std::to_string(c.childPrint) + " sex " +
                     std::to_string(c.sex));
        strMultiCountry = c.country;
        tfDK2ChildPrintState = tfDK2ManPageState = false;
        objTodayMeasureDB.Execute("UPDATE member_data SET child_print = ?, sex = ?", {c.childPrint, c.sex});
        for (const QString& f : writtenFiles()) QFile::remove(writeFolder() + f);
        run();
        const QImage picture(writeFolder() + kBase + ".JPG");
        ASSERT_FALSE(picture.isNull());
        const QRgb got = picture.pixel(3, 3);
        EXPECT_LE(std::abs(qRed(got) - qRed(c.colour)) + std::abs(qGreen(got) - qGreen(c.colour)) +
                      std::abs(qBlue(got) - qBlue(c.colour)),
                  60)
            << std::hex << got;
        EXPECT_EQ(tfDK2ChildPrintState, c.childState);
        EXPECT_EQ(tfDK2ManPageState, c.childState && c.sex == 1);
    }
    tfDK2ChildPrintState = tfDK2ManPageState = false;
}

TEST_F(ExportRunTest, ThePictureIsThePageOfTheSheetWindowAndTheLineItsModelsLine) {
    // PYRANO DORE: the picture is the page the sheet window shows in the country
    // (ENGLISH its own page, on the background laid out for it); the line is the
    // Korean page's in KOREA and the main page's everywhere else, ENGLISH included,
    // whose page is then drawn out of sight. PLUSOMRE 414: in KOREA the window and
    // the picture show the OMRE 414 sheet; elsewhere the window shows the SUVO 582
    // sheet, and so does the picture, while the line is still filled by the OMRE 414
    // sections, drawn out of sight. The sections' fields reach the text line: the
    // member run and the weight.
    struct Case {
        const char* machine;
        const char* country;
        const char* entries;  // the sheet entries the picture's notes are filtered by
        const char* entry;    // the one that drew it
        bool weightOnPage;
    };
    const Case cases[] = {
        {"PYRANO DORE", "KOREA", "^Get_Member_Result_Print_Pyrano", "Get_Member_Result_Print_Pyrano_KOR", true},
        {"PYRANO DORE", "ENGLISH", "^Get_Member_Result_Print_Pyrano", "Get_Member_Result_Print_Pyrano_ENG", true},
        {"PYRANO DORE", "JAPAN", "^Get_Member_Result_Print_Pyrano", "Get_Member_Result_Print_Pyrano", true},
        {"PLUSOMRE 414", "KOREA", "^Get_Member_Result_Print_", "Get_Member_Result_Print_OMRE414", false},
        {"PLUSOMRE 414", "JAPAN", "^Get_Member_Result_Print_", "Get_Member_Result_Print_SUVO582", false},
        {"PLUSOMRE 414", "ENGLISH", "^Get_Member_Result_Print_", "Get_Member_Result_Print_SUVO582", false},
    };
    tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + " " + c.country);
        strSelectMachine = c.machine;
        strMultiCountry = c.country;
        for (const QString& f : writtenFiles()) QFile::remove(writeFolder() + f);
        platform::RecordingCanvas page;
        runOnto(page);
        const QStringList notes = page.Notes();
        EXPECT_EQ(notes.filter(QRegularExpression(c.entries)), QStringList{c.entry}) << notes.join(", ").toStdString();
        if (c.weightOnPage) EXPECT_NE(page.FindText("65.3"), nullptr);
        const QByteArray text = readWritten(kBase + ".TXT");
        EXPECT_TRUE(text.contains("000123")) << text.toStdString();
        EXPECT_TRUE(text.contains("65.3")) << text.toStdString();
    }
}

TEST_F(ExportRunTest, AChildsMeasurementLeavesTheChildrensPageAndItsFields) {
    strSelectMachine = "SUVO RUNO";
    strMultiCountry = "KOREA";
    const bool whrDisplay = tfRunoWHRVSRDisplay;
    tfRunoWHRVSRDisplay = false;  // kids by the analyser's height position
    objTodayMeasureDB.Execute(
        "UPDATE member_data SET age = 10, pbf_rate = 20, mbf_quantity = 7.2, tbw_quantity = 18.4, "
        "height_xposition_for_runo = 300, height_yposition_for_runo = 150, height_for_runo = 503, "
        "weight_for_runo = 614, impedance = 612");
    run();
    const QByteArray text = readWritten(kBase + ".TXT");
    EXPECT_TRUE(text.startsWith("KIDS,")) << text.left(200).toStdString();
    // The record's body-composition values, the impedance and the two growth ranks, in its order.
    for (const char* value : {"18.4", "7.2", "612", "503", "614"}) EXPECT_TRUE(text.contains(value)) << value;
    EXPECT_LT(text.indexOf("18.4"), text.indexOf("503"));
    // The page: the growth chart at the foot (from y 227.5 mm), the weight column (x 32 - 38 mm).
    const QImage picture(writeFolder() + kBase + ".JPG");
    ASSERT_FALSE(picture.isNull());
    const auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 96); };
    int inkedChart = 0;
    for (int y = px(228); y < px(289); y += 2)
        for (int x = px(6); x < px(206); x += 2) inkedChart += qGray(picture.pixel(x, y)) < 160;
    EXPECT_GT(inkedChart, 50);
    EXPECT_LT(qGray(picture.pixel(px(35), px(146))), 80);
    tfRunoWHRVSRDisplay = whrDisplay;
}

TEST_F(ExportRunTest, AnOmreChildGetsTheChildrensPageThePreviewShows) {
    // PLUSOMRE 414 in KOREA with the children's display on: a child's measurement
    // exports the growth line in the comment's frame, on the chart picture of the
    // child's sex; an adult's, or any with the option off, the adults' page.
    strSelectMachine = "PLUSOMRE 414";
    strMultiCountry = "KOREA";
    const bool omreRuno = tfOmreRunoDisplay;
    for (const auto& [name, colour] : {std::pair{"OMRE KIDS MAN LINE.JPG", QColor(Qt::blue)},
                                       std::pair{"OMRE KIDS WOMAN LINE.JPG", QColor(Qt::red)}}) {
        QImage chart(684, 352, QImage::Format_RGB32);
        chart.fill(colour);
        ASSERT_TRUE(chart.save(Install_Folder("IMAGE") + name, "JPEG"));
    }
    struct Case {
        bool option;
        int kidsState, sex;
        QRgb colour;  // inside the comment's frame
        bool kidsPage;
    };
    const Case cases[] = {
        {true, -1, 1, qRgb(0, 0, 255), true},
        {true, -1, 0, qRgb(255, 0, 0), true},
        {true, 0, 1, qRgb(255, 255, 255), false},
        {false, -1, 1, qRgb(255, 255, 255), false},
    };
    const auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 96); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " kids " + std::to_string(c.kidsState) + " sex " + std::to_string(c.sex));
        tfOmreRunoDisplay = c.option;
        objTodayMeasureDB.Execute("UPDATE member_data SET runo_kids_state = ?, sex = ?", {c.kidsState, c.sex});
        for (const QString& f : writtenFiles()) QFile::remove(writeFolder() + f);
        run();
        EXPECT_EQ(tfOmreKidsPageState, c.kidsPage);
        const QImage picture(writeFolder() + kBase + ".JPG");
        ASSERT_FALSE(picture.isNull());
        const QRgb got = picture.pixel(px(100), px(240));
        EXPECT_LE(std::abs(qRed(got) - qRed(c.colour)) + std::abs(qGreen(got) - qGreen(c.colour)) +
                      std::abs(qBlue(got) - qBlue(c.colour)),
                  90)
            << std::hex << got;
    }
    // While the sheet window is open the run leaves the flags it drew with: an
    // adult's measurement exported meanwhile does not turn the child's print adult.
    tfOmreRunoDisplay = true;
    tfMemberResultPageWindowOpen = true;
    tfOmreKidsPageState = tfKidsResultPageState = tfDK2ChildPrintState = true;
    objTodayMeasureDB.Execute("UPDATE member_data SET runo_kids_state = 0");
    run();
    EXPECT_TRUE(tfOmreKidsPageState && tfKidsResultPageState && tfDK2ChildPrintState);
    tfMemberResultPageWindowOpen = false;
    tfKidsResultPageState = tfDK2ChildPrintState = false;
    tfOmreRunoDisplay = omreRuno;
    tfOmreKidsPageState = false;
}

TEST_F(ExportRunTest, Brev240DrawsThePageTheSheetWindowShowsAndKeepsTheEzaLine) {
    // The picture carries the BREV 240 page for a member in kilograms and the
    // imperial sheet on its own picture for one in pounds, as the sheet window
    // does; the line stays the EZA one, filled by the EZA page drawn out of sight.
    strSelectMachine = "BREV 240";
    tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
    for (const char* name : {"BREV 240.JPG", "BREV 240 INCH.JPG"}) {
        QImage background(40, 40, QImage::Format_RGB32);
        background.fill(Qt::white);
        ASSERT_TRUE(background.save(Install_Folder("IMAGE") + name, "JPEG"));
    }
    struct Case {
        const char* country;
        bool lb;
        const char* entry;       // the page drawn on the export picture
        QString background;
    };
    const Case cases[] = {
        {"KOREA", false, "Get_Member_Result_Print_Brev240", "BREV 240.JPG"},
        {"JAPAN", false, "Get_Member_Result_Print_Brev240", "BREV 240.JPG"},
        {"ENGLISH", true, "Get_Member_Result_Print_inch", "BREV 240 INCH.JPG"},
    };
    const bool units = tfCurrentIsKgLb;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        tfCurrentIsKgLb = c.lb;
        for (const QString& f : writtenFiles()) QFile::remove(writeFolder() + f);
        platform::RecordingCanvas page;
        runOnto(page);
        const QStringList notes = page.Notes();
        EXPECT_TRUE(notes.contains(c.entry)) << notes.join(", ").toStdString();
        EXPECT_TRUE(notes.filter("Get_Member_Result_Print_EZA").isEmpty()) << notes.join(", ").toStdString();
        const std::vector<platform::CanvasOp> pictures = page.OpsOf(platform::CanvasOp::Background);
        ASSERT_FALSE(pictures.empty());
        EXPECT_TRUE(pictures.front().text.endsWith(c.background)) << pictures.front().text.toStdString();
        const QByteArray text = readWritten(kBase + ".TXT");
        EXPECT_TRUE(text.contains("000123")) << text.toStdString();
        if (!c.lb) { EXPECT_TRUE(text.contains("65.3")) << text.toStdString(); }
    }
    tfCurrentIsKgLb = units;
}
