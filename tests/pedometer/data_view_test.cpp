// The pedometer data view: opened from the main window for a bound member, its
// info labels and day grid in the simple and detailed layouts, and its saves (a
// spreadsheet that LibreOffice reads, a text report appended).
#include "pedometer/pedometer_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/excel_file_save.h"
#include "foundation/grid_text_report.h"
#include "pedometer/frm_lifecorder_data_view.h"
#include "pedometer/lifecorder_member_panel.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"
#include "support/full_disk.h"
#include "support/office_convert.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Seeds one pedometer info row and three day rows for member 000123 before the main window loads.
// The days go in out of date order and one has no energy, so the grid's two rows show both its
// sorting and its filter.
class DataView : public PedometerTest {
protected:
    void SetUp() override {
        PedometerTest::SetUp();
        writeLanguageIni("[WEEK_DAY]\r\nstrThursday=Thursday\r\nstrFriday=Friday\r\n");
        addMember("000123", "Ann");
        platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
        // Height and weight are stored in tenths: 1655 is expected on the label as 165.5cm and 700
        // as 70.0kg. Gender 0 is expected as Female.
        db.Execute("INSERT INTO life_corder_Info (lc_torvanel_id, lc_cpu_no, lc_id, lc_date, lc_time, lc_gender, lc_age, "
                   "lc_height, lc_weight) VALUES ('000123', 'A12345', '0000000123', '2013-04-19', '09:05:00', 0, 40, "
                   "1655, 700)");
        const QString am = "0|10|15|12|3";
        // The dates go in as 19, 17, 18 and are expected back as 18, 19, because the 17th has zero
        // energy. In the row of the 19th, event 1 at 23:59:59 must show as an empty cell, while
        // event 10 at 07:30:00 shows its time.
        db.Execute("INSERT INTO life_corder_record_data (linfo_index, lc_data_torvanel_id, lc_data_cpu_no, lc_data_id, "
                   "lc_data_date, lc_data_time, lc_data_height, lc_data_weight, lc_data_dee, lc_data_aee, "
                   "lc_data_step_count, lc_data_event1, lc_data_event10, lc_data_12hour_am) VALUES "
                   "(1, '000123', 'A12345', '0000000123', '2013-04-19', '09:05:00', 1655, 700, 1800, 300, 8000, "
                   "'23:59:59', '07:30:00', ?), "
                   "(1, '000123', 'A12345', '0000000123', '2013-04-17', '09:05:00', 1655, 700, 0, 0, 0, NULL, NULL, NULL), "
                   "(1, '000123', 'A12345', '0000000123', '2013-04-18', '09:05:00', 1655, 700, 1700, 200, 6000, "
                   "NULL, NULL, NULL)",
                   {am});
        // Makes 000123 the current member but leaves box 8, the bound pedometer's number, for each
        // test to set, since that box decides whether the data view opens.
        loadWindowWith("000123");
    }
    // Tells the layouts apart by column width: a hidden column has width 0, so the titles of row 0
    // with a width above 0 are what the user sees, in grid order.
    static QStringList visibleTitles(const platform::FlexGrid* grid) {
        QStringList out;
        for (int c = 0; c < grid->Cols(); ++c)
            if (grid->ColWidth(c) > 0) out << grid->TextMatrix(0, c);
        return out;
    }
};

// Both refusals are silent: neither an empty pedometer number nor one without stored data may
// bring up a message.
TEST_F(DataView, OpensOnlyForABoundMemberWithStoredData) {
    frmTorvanel.txtMemberInfo[8]->setText("");
    cmdLifeCorderDataView_Click();
    frmTorvanel.txtMemberInfo[8]->setText("B99999");  // a pedometer without an info row
    cmdLifeCorderDataView_Click();
    EXPECT_EQ(m_dialogsSeen, 0);
    EXPECT_TRUE(messages().isEmpty());
}

// Runs both writers out of disk space. A report that already exists must keep its old bytes, and a
// spreadsheet that never existed must leave nothing behind.
TEST(LifeCorderWriters, FullDiskLeavesNoCutFileUnderItsName) {
    QTemporaryDir folder;
    const QString report = folder.filePath("days.txt");
    platform::FlexGrid grid;
    grid.setCols(2);
    grid.setRows(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) grid.setTextMatrix(r, c, QString("cell %1 %2").arg(r).arg(c));
    // Written while there is still room, this gives the bytes that the failed second write must
    // not change.
    ASSERT_TRUE(Write_From_MSFlexGrid_To_File(&grid, report, "0|1", "0|1", "DAYS"));
    QFile old(report);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    {
        // The guard lives only in this block, so the reading back and the folder listing below run
        // after it has gone.
        Full_Disk full(30);
        EXPECT_FALSE(Write_From_MSFlexGrid_To_File(&grid, report, "0|1", "0|1", "DAYS"));
        clsExcelFileSave book;
        ASSERT_EQ(book.CreateFile(folder.filePath("days.xls")), 0);
        ASSERT_EQ(book.WriteValue(2, 0, 1, 0, 1, 1, "2013-04-19"), 0);
        // The lack of space comes out at the close, here as 75, after the create and the write
        // have both returned 0. A caller that checks only those two would take a lost spreadsheet
        // for a saved one.
        EXPECT_EQ(book.CloseFile(), 75);
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    // Listing the whole folder also catches a leftover under some other name, not just a cut
    // days.xls.
    EXPECT_EQ(All_Files_In(folder.path()), QStringList{"days.txt"});
}

TEST_F(DataView, ShowsTheDaysAndSavesThemAsASpreadsheetAndAReport) {
    frmTorvanel.txtMemberInfo[8]->setText("A12345");
    QTemporaryDir folder;
    const QString saveFolder = folder.path() + "/";
    QStringList info, simple, detailed, firstRow, shownAfterSaves;
    int rows = 0;
    QString index4, height, noEvent, event10, amFirst, amSecond, weekday;
    // Armed before the click below, because that call returns only once the window has closed. The
    // steps run from a timer inside the window's own event loop and copy the cell texts out, so
    // that they can be compared afterwards.
    whileDialogOpen("frmLifeCorderDataView", [&](QDialog*) {
        QCoreApplication::processEvents();  // the activation
        FrmLifeCorderDataView_Controls& w = frmLifeCorderDataView;
        const platform::FlexGrid* g = w.GridLifeCorderRecordData;
        for (int i = 1; i <= 7; ++i) info << w.lblLifeCorderInfo[static_cast<size_t>(i)]->text();
        simple = visibleTitles(g);
        rows = g->Rows();
        // Rows 3 and 4 would hold a third and a fourth day; with two days listed both index cells
        // are empty and only the separator remains.
        index4 = g->TextMatrix(3, 0) + "|" + g->TextMatrix(4, 0);
        // Column 7 is the date and column 17 the DEE, so 1700 in row 1 ties the energy to the 18th
        // and shows that whole rows were sorted.
        firstRow = {g->TextMatrix(1, 7), g->TextMatrix(2, 7), g->TextMatrix(1, 17)};
        height = g->TextMatrix(1, 11);
        noEvent = g->TextMatrix(2, 31);
        event10 = g->TextMatrix(2, 40);
        amFirst = g->TextMatrix(2, 42);
        amSecond = g->TextMatrix(2, 43);
        weekday = g->TextMatrix(2, 16);

        // The text report, twice into the same file.
        w.cmdEXCEL->click();
        EXPECT_FALSE(w.fraLifeCorderRecordData->isEnabled());
        w.optSaveFile[1]->click();
        w.txtFileName->setText("days");
        w.lblSaveFilePath->setText(saveFolder);
        w.cmdFileSave->click();
        // The same name again must append and not replace, which the count of two report titles
        // checks further down.
        w.cmdFileSave->click();
        w.txtFileName->setText("../escape");
        w.cmdFileSave->click();  // refused: a name, not a folder
        w.cmdFileHidden->click();

        w.chkDetailView->click();
        detailed = visibleTitles(g);
        w.cmdEXCEL->click();
        EXPECT_EQ(w.lblSaveFilePath->text(), saveFolder);  // remembered
        // The refused name also stays in the box, so a new one has to be typed before the
        // spreadsheet is saved.
        EXPECT_EQ(w.txtFileName->text(), "../escape");
        w.optSaveFile[0]->click();
        w.txtFileName->setText("days");
        w.cmdFileSave->click();
        // Ends the window's loop, which lets the opening call below return.
        w.cmdClose->click();
    });
    cmdLifeCorderDataView_Click();
    // An assertion that stops the test, because without the window the copied strings would all be
    // empty and the checks below would only add noise.
    ASSERT_EQ(m_dialogsSeen, 1);

    EXPECT_EQ(info, (QStringList{"A12345", "0000000123", "2013-04-19 / 09:05:00", "Female", "40 ", "165.5cm",
                                 "70.0kg"}));
    EXPECT_EQ(simple, (QStringList{"LIFECORDER ID", "DATE", "TIME", "TARGET AEE", "WEEK DAY", "DEE", "AEE",
                                   "STEP COUNT"}));
    // The grid keeps 20 rows, the title row among them, although just two days are listed; the row
    // count is therefore no measure of the days.
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(index4, "|");  // two listed days: the day without energy is left out
    EXPECT_EQ(firstRow, (QStringList{"2013-04-18", "2013-04-19", "1700"}));
    EXPECT_EQ(height, "165.5");
    EXPECT_EQ(noEvent, "");
    EXPECT_EQ(event10, "07:30:00");
    // From 0|10|15|12|3 the cell writes 10 as A and 15 as F but keeps 12 as two digits, then
    // carries the last value 3 on. That makes 5 characters for the first four values and 176
    // threes, 181 in all.
    EXPECT_EQ(amFirst, "0AF123" + QString(175, '3'));
    EXPECT_EQ(amSecond, "3");
    EXPECT_EQ(weekday, "Friday");
    EXPECT_EQ(detailed.size(), 37);
    EXPECT_EQ(detailed.front(), "INDEX");
    EXPECT_TRUE(detailed.contains("HEIGHT") && detailed.contains("EVENT10") && detailed.contains("Received Date"));

    const QStringList shown = messages();
    // Two report saves, one refusal and one spreadsheet save give four messages.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], saveFolder + "days.txtFile is created. ");
    EXPECT_EQ(shown[2], "The file name must not name a folder.");
    EXPECT_EQ(shown[3], saveFolder + "days.xlsFile is created.");
    EXPECT_FALSE(QFile::exists(saveFolder + "days.xlsx"));
    EXPECT_FALSE(QFile::exists(folder.path() + "/../escape.txt"));

    QFile report(saveFolder + "days.txt");
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(report.readAll());
    EXPECT_EQ(text.count("Lifecorder Data - 24 Hour Data"), 2);
    // The report was saved in the simple layout, whose titles have no INDEX; the spreadsheet was
    // saved from the detailed layout, so its title line starts with it.
    EXPECT_FALSE(text.contains("INDEX"));
    EXPECT_TRUE(text.contains(" LIFECORDER ID DATE       TIME     TARGET AEE WEEK DAY DEE  AEE STEP COUNT \r\n"))
        << text.toStdString();

    // LibreOffice reads the spreadsheet: title, date line and the grid from row 3.
    QTemporaryDir profile;
    // A profile folder of its own keeps this run apart from the user's LibreOffice settings and
    // from an instance that is already open.
    const QString skip = Office_Convert({"-env:UserInstallation=file://" + profile.path(), "--headless",
                                         "--convert-to", "csv", "--outdir", saveFolder, saveFolder + "days.xls"},
                                        saveFolder);
    // A non-empty text is the reason why the conversion could not be done. The checks above have
    // already run by then, so only the reading back is skipped.
    if (!skip.isEmpty()) GTEST_SKIP() << skip.toStdString();
    QFile csv(saveFolder + "days.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0].split(',').value(4), "Lifecorder Data Save");
    EXPECT_EQ(lines[1].split(',').mid(5, 2), (QStringList{"Search Date", QDate::currentDate().toString("yyyy-MM-dd")}));
    EXPECT_EQ(lines[2].split(',').mid(0, 3), (QStringList{"INDEX", "LC CPU No.", "LIFECORDER ID"}));
    const QStringList day = lines[4].split(',');
    EXPECT_EQ(day.mid(0, 4), (QStringList{"2", "A12345", "0000000123", "2013-04-19"}));
    EXPECT_TRUE(day.contains("165.5")) << lines[4].toStdString();
}

}  // namespace
