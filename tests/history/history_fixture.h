/*
 * Prepares known conditions in two layers and takes them away in reverse. WritersTest pins the
 * global settings that shape dates, units, columns and IDs, and fixes the clock of the reports.
 * ListWindowTest builds on it with an installation whose databases are open, and keeps the
 * choosers of printer and folder that tests replace. A derived SetUp calls its base first, and a
 * derived TearDown calls it last. The helpers make grids and records and read back files, PDF text
 * and shown messages.
 */
#pragma once
// Fixtures of the history suite: the settings the writers and the list window
// read, put back after each test, and an installation with its databases open
// for the list window.
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "history/grid_report.h"
#include "history/measure_list_print.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "support/install_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <vector>

// Needs no database of its own, so tests that only build or write a grid can use it directly.
class WritersTest : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        QDir().mkpath(root);
        // Filled by position, so the list must follow the member order of `saved`. It has to be
        // read before the assignments below change the globals.
        saved = {strSelectMachine, strDateFormat,  strShortDateFormat, strTimeFormat,      intUsedIDNumberLength,
                 tfWaistDisplayState, tfOmreRunoDisplay, tfCurrentIsKgLb, tfUseMsExcel, strUseLog};
        strSelectMachine = "QALM 610";
        strDateFormat = "yyyy/mm/dd";
        strShortDateFormat = "yyyy-mm-dd";
        strTimeFormat = "hh:mm:ss";
        intUsedIDNumberLength = 5;
        tfWaistDisplayState = tfOmreRunoDisplay = tfCurrentIsKgLb = false;
        // Reports stamped with the time now always show 2013-04-19 14:05:09, so their text can be
        // compared exactly.
        Grid_Report_Now = [] { return QDateTime(QDate(2013, 4, 19), QTime(14, 5, 9)); };
    }
    void TearDown() override {
        strSelectMachine = saved.model;
        strDateFormat = saved.dateFormat;
        strShortDateFormat = saved.shortDate;
        strTimeFormat = saved.timeFormat;
        intUsedIDNumberLength = saved.idLength;
        tfWaistDisplayState = saved.waist;
        tfOmreRunoDisplay = saved.omre;
        tfCurrentIsKgLb = saved.pounds;
        tfUseMsExcel = saved.useExcel;
        strUseLog = saved.useLog;
        // The clock is set to the real one, not to a kept value. A test that replaces
        // Grid_Report_Now needs no clean-up of its own.
        Grid_Report_Now = [] { return QDateTime::currentDateTime(); };
        InstallFixture::TearDown();
    }

    // A grid of the given rows (row 0 the titles), every column 1500 twips wide.
    static std::unique_ptr<platform::FlexGrid> grid(const std::vector<QStringList>& rows) {
        // Needs at least one row, since the first one sets the number of columns, and the others
        // must be at least as long. The size is set before the texts because cells must exist to
        // be written.
        auto g = std::make_unique<platform::FlexGrid>();
        g->setCols(static_cast<int>(rows.front().size()));
        g->setRows(static_cast<int>(rows.size()));
        for (int c = 0; c < g->Cols(); ++c) g->setColWidth(c, 1500);
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(r, c, rows[static_cast<size_t>(r)][c]);
        return g;
    }

    // A file that cannot be opened gives the same empty result as an empty file; use QFile::exists
    // where the difference matters.
    static QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The text of a PDF as pdftotext gives it, pages separated by form feeds.
    static QString pdfText(const QString& path) {
        // Gives an empty text when the program cannot be started or needs more than 60 seconds, so
        // the caller's comparison fails instead of the test hanging.
        QProcess p;
        p.start("pdftotext", {"-layout", path, "-"});
        if (!p.waitForFinished(60000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    static std::vector<QString> messages() {
        std::vector<QString> out;
        for (const auto& m : platform::msgboxShown()) out.push_back(m.text);
        return out;
    }

private:
    struct {
        QString model, dateFormat, shortDate, timeFormat;
        int idLength;
        bool waist, omre, pounds, useExcel;
        QString useLog;
    } saved;
};

class ListWindowTest : public WritersTest {
protected:
    void SetUp() override {
        WritersTest::SetUp();
        // A fatal failure inside prepareInstall leaves only that method. The macro makes SetUp
        // stop too, so the databases are not opened on a half-made installation.
        ASSERT_NO_FATAL_FAILURE(prepareInstall());
        ASSERT_TRUE(All_Database_Openning());
        keptExcel = tfExcelAvailable;
        tfExcelAvailable = true;  // as the main window's load leaves it
        keptPrinter = measure_result::Choose_List_Printer;
        keptFolder = measure_result::Choose_Save_Folder;
    }
    void TearDown() override {
        tfExcelAvailable = keptExcel;
        measure_result::Choose_List_Printer = keptPrinter;
        measure_result::Choose_Save_Folder = keptFolder;
        // The databases are closed and idle connections released before the base takes its turn,
        // so nothing still holds the files.
        All_Database_Closing();
        platform::Database_Release_Idle();
        WritersTest::TearDown();
    }

    // Returns the new member's key, which addMeasure takes as `member` to link the measurement.
    qint64 addMember(const QString& id, const QString& name) {
        objTodayMeasureDB.Execute(
            "INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, IsKgLb, measure_date, "
            "measure_time, fill_finish_state) VALUES (?, ?, '1', '1980-04-05', 1, 172.5, 0, '2013-01-02', "
            "'10:11:12', -1)",
            {id, name});
        return objTodayMeasureDB.LastAutoNumber();
    }

    qint64 addMeasure(qint64 member, const QString& id, const QString& name, const QDate& date, const QString& time,
                      double weight = 60.2) {
        // Dates are stored year first whatever format is set for display, and the received and
        // measured times are the same.
        objTodayMeasureDB.Execute(
            "INSERT INTO member_data (pinfo_index, id_number, mname, sex, age, height, weight, pbf_rate, bmi, "
            "received_date, received_time, measure_date, measure_time, IsKgLb) "
            "VALUES (?, ?, ?, '1', 33, 172.5, ?, 21.5, 22.1, ?, ?, ?, ?, 0)",
            {member, id, name, weight, date.toString("yyyy-MM-dd"), time, date.toString("yyyy-MM-dd"), time});
        return objTodayMeasureDB.LastAutoNumber();
    }

    // Asks the database and not the grid, so a test can tell a deleted record from a row that was
    // only blanked.
    int measureCount(const QString& id) {
        platform::Recordset rs =
            objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data WHERE id_number = ?", {id});
        return rs.Fields(0).toInt();
    }

private:
    bool keptExcel = false;
    decltype(measure_result::Choose_List_Printer) keptPrinter;
    decltype(measure_result::Choose_Save_Folder) keptFolder;
};
