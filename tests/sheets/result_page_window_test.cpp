// The sheet window on a real main window: which measurement it shows, the
// backgrounds, tabs and scroll bars it sets up, the entries its first activation
// runs (seen in the trace), and its opening from RESULT PAGE.
#include "sheet_fixture.h"
#include "support/mainwindow_fixture.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/export_records.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/jpeg_save.h"
#include "sheets/engine/sheet_state.h"
#include "shell/frm_torvanel.h"
#include "shell/torvanel_commands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <memory>

namespace {

class ResultPageWindow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        strSelectMachine = "DELKAR DORE II";
        strMultiCountry = "ENGLISH";
        tfCurrentIsKgLb = false;
        // The shipped files, as start-up copies them.
        for (const char* name : {"DELKAR II MAIN.JPG", "DELKAR II MAN MAIN.JPG", "DELKAR II THIRD.JPG", "LIFECORDER.JPG",
                                 "DELKAR II MAIN INCH.JPG"})
            ASSERT_TRUE(sheet_rows::shipPicture(name)) << name;
        ASSERT_TRUE(QFile::copy(TORVANEL_BUILD_DATAFILE "/PyranoComment.mdb", Install_Folder("DATABASE") + "PyranoComment.mdb"));
        load();
        member = sheet_rows::addMember("000123");
        sheet_rows::addMeasure(member, "000123", "2024-03-04", "09:00:00", {{"sex", 1}, {"age", 40}});
        sheet_rows::addMeasure(member, "000123", "2024-03-05", "14:07:09",
                               {{"sex", 1}, {"age", 40}, {"child_print", -1}});
        chooseMember(member, "000123");
        traceOn("0001");
    }
    void TearDown() override {
        window.reset();
        tfKidsResultPageState = tfDK2ChildPrintState = tfDK2ManPageState = false;
        byteResultPageCallSource = 0;
        MainWindowTest::TearDown();
    }

    static void chooseMember(qint64 pindex, const QString& id) {
        platform::FlexGrid* grid = frmTorvanel.GridMemberInfo;
        grid->setRows(2);
        grid->setTextMatrix(1, 0, QString::number(pindex));
        grid->setTextMatrix(1, 1, id);
        grid->setRow(1);
    }

    // Loads and shows the window, as its first activation sees it.
    void open() {
        window.reset(Load_frmMemberResultPage());
        window->show();
        QCoreApplication::processEvents();
    }

    static int traced(const QString& procedure) { return sheet_rows::tracedCalls(procedure); }

    static bool tabShown(int tab) { return frmMemberResultPage.sstabMemberResultPage->isTabVisible(tab); }

    std::unique_ptr<QDialog> window;
    qint64 member = 0;
};

}  // namespace

TEST_F(ResultPageWindow, OpensOnTheNewestMeasurementWithPageOneOnItsBackground) {
    DELKARPLUSII_Measure_Data_For_Interface.setNumber(1, "stale");
    open();
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    EXPECT_TRUE(tfResultPageReady);
    EXPECT_TRUE(tfMemberResultPageWindowOpen);
    EXPECT_EQ(f.lngMemberIndex, member);
    ASSERT_TRUE(f.rsMemberMeasure.IsOpen());
    // The window reads the measurement it draws: no DELKAR DORE II section shows an
    // earlier one.
    EXPECT_EQ(f.rsMemberMeasure.RecordCount(), 1);
    EXPECT_EQ(f.rsMemberMeasure.Fields("received_date").toDate(), QDate(2024, 3, 5));
    EXPECT_TRUE(f.picMemberResult->Canvas().GetPicture().Name().endsWith("IMAGE/DELKAR II MAIN.JPG"));
    EXPECT_EQ(f.picMemberResult->size(), QSize(794, 1123));
    EXPECT_EQ(f.picMemberResult->Canvas().ScaleWidth(), 210);
    EXPECT_EQ(f.vscResultPage->maximum(), 16845 - 9405);  // the page's height less the box's, in twips
    EXPECT_TRUE(f.picMemberResultThird->Canvas().GetPicture().Name().endsWith("DELKAR II THIRD.JPG"));
    // ENGLISH, kg: no page 2; no pedometer days: no pedometer tab or day frame.
    EXPECT_TRUE(tabShown(0));
    EXPECT_FALSE(tabShown(1));
    EXPECT_TRUE(tabShown(2));
    EXPECT_FALSE(tabShown(3));
    EXPECT_FALSE(f.fraLifeCorderSetting->isVisible());
    // The DK2 record is blanked before the entries draw page 1 and page 3; the
    // header then writes the newest measurement's date.
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.number(1), LSet_Text("2024/03/05", 10));
    EXPECT_EQ(traced("Get_Member_Result_Print"), 1);
    EXPECT_EQ(traced("Get_Member_Result_Print_Third_DELKARII"), 1);
    EXPECT_TRUE(f.strJPGFileName.endsWith("_000123"));
    EXPECT_TRUE(dbPyranoComment.IsOpen());
    // A second activation draws nothing again.
    FrmMemberResultPage::Form_Activate();
    EXPECT_EQ(traced("Get_Member_Result_Print"), 1);

    window.reset();
    EXPECT_FALSE(tfResultPageReady);
    EXPECT_FALSE(tfMemberResultPageWindowOpen);
    EXPECT_EQ(Sheet_Targets.picMemberResult, nullptr);
    EXPECT_FALSE(dbPyranoComment.IsOpen());
}

TEST_F(ResultPageWindow, FromTheMeasurementListTheChosenMeasurementAndTheOnesBefore) {
    platform::FlexGrid* grid = frmTorvanel.GridVerifyMeasureInfo;
    grid->setRows(3);
    grid->setTextMatrix(2, 0, "2024/03/04");
    grid->setTextMatrix(2, 1, "09:00:00");
    grid->setTextMatrix(2, 2, "000123");
    grid->setRow(2);
    byteResultPageCallSource = 2;
    open();
    ASSERT_TRUE(frmMemberResultPage.rsMemberMeasure.IsOpen());
    EXPECT_EQ(frmMemberResultPage.rsMemberMeasure.RecordCount(), 1);  // the later one is left out
    EXPECT_EQ(frmMemberResultPage.rsMemberMeasure.Fields("received_date").toDate(), QDate(2024, 3, 4));
    EXPECT_EQ(frmMemberResultPage.strMeasureMemberID, "000123");
}

// A sheet that shows earlier measurements gets them, up to the one it draws
// (the QALM 810 body-composition change walks back from it).
TEST_F(ResultPageWindow, ASheetShowingEarlierMeasurementsGetsThemUpToTheDrawnOne) {
    strSelectMachine = "QALM 810";
    open();
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    ASSERT_TRUE(f.rsMemberMeasure.IsOpen());
    EXPECT_EQ(f.rsMemberMeasure.RecordCount(), 2);
    f.rsMemberMeasure.MoveLast();  // the change walked back
    EXPECT_EQ(f.rsMemberMeasure.Fields("received_date").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(traced("Get_Member_Result_Print_QALM810"), 1);
}

// The window reads of the earlier measurements only the fields their sections
// read: while the sheets draw, no earlier row is read again.
TEST_F(ResultPageWindow, SheetsShowingEarlierMeasurementsReadNoEarlierRowAgain) {
    traceOn("1001");
    const bool whr = tfRunoWHRVSRDisplay;
    tfRunoWHRVSRDisplay = false;
    // Children's rows too, for the growth chart's history.
    for (const char* day : {"2024-03-06", "2024-03-07"})
        sheet_rows::addMeasure(member, "000123", day, "10:00:00",
                               {{"sex", 1}, {"age", 9}, {"weight", 31.5}, {"tbw_quantity", 18.2},
                                {"height_xposition_for_runo", 300}, {"height_for_runo", 503},
                                {"weight_for_runo", 410}, {"runo_kids_state", -1}});
    const auto rowsReadAgain = [] {
        QFile f(strTraceFile);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        return static_cast<int>(f.readAll().count("FROM member_data WHERE simple_index = "));
    };
    const std::pair<const char*, const char*> cases[] = {
        {"QALM 810", "KOREA"},       {"QALM 810", "JAPAN"},     {"QALM 810", "ENGLISH"},  {"QALM 610", "KOREA"},
        {"QALM 610", "ENGLISH"},     {"DELKAR DORE", "ENGLISH"}, {"DELKAR DORE", "GERMAN"}, {"PYRANO DORE", "KOREA"},
        {"PYRANO DORE", "ENGLISH"},  {"PYRANO DORE", "JAPAN"},  {"SUVO RUNO", "KOREA"},   {"RUNO 627", "ENGLISH"},
        {"BREV 240", "ENGLISH"}};
    for (const auto& [model, country] : cases) {
        SCOPED_TRACE(std::string(model) + " " + country);
        strSelectMachine = model;
        strMultiCountry = country;
        QFile::remove(strTraceFile);
        open();
        ASSERT_TRUE(frmMemberResultPage.rsMemberMeasure.IsOpen());
        EXPECT_EQ(frmMemberResultPage.rsMemberMeasure.RecordCount(), 4);
        EXPECT_EQ(rowsReadAgain(), 0);
        window.reset();
    }
    tfRunoWHRVSRDisplay = whr;
}

TEST_F(ResultPageWindow, CountryAndUnitsChooseTabsBackgroundsAndSheets) {
    struct Case {
        const char* country;
        bool lb;
        const char* background;
        bool secondTab, thirdTab, options;
        const char* entry;
    } cases[] = {
        // KOREA with child print: the boy's chart and the three DK2 pages.
        {"KOREA", false, "DELKAR II MAN MAIN.JPG", true, true, true, "Get_Member_Result_Print_Second_DELKARII"},
        {"CHINA", false, "DELKAR II MAIN.JPG", false, true, true, "Get_Member_Result_Print_Third_DELKARII"},
        // A member in pounds: the imperial sheet on its own background.
        {"GERMAN", true, "DELKAR II MAIN INCH.JPG", false, false, false, "Get_Member_Result_Print_inch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        tfCurrentIsKgLb = c.lb;
        open();
        const FrmMemberResultPage_Controls& f = frmMemberResultPage;
        EXPECT_TRUE(f.picMemberResult->Canvas().GetPicture().Name().endsWith(c.background));
        EXPECT_EQ(tabShown(1), c.secondTab);
        EXPECT_EQ(tabShown(2), c.thirdTab);
        EXPECT_EQ(f.frmControlDisplayOption->isVisible(), c.options);
        EXPECT_EQ(traced(c.entry), 1);
        EXPECT_EQ(tfDK2ChildPrintState, QString(c.country) == "KOREA");
        if (QString(c.country) == "CHINA") {
            EXPECT_EQ(f.sstabMemberResultPage->tabText(2), f.sstabMemberResultPage->tabText(1));
        }
        window.reset();
        QFile::remove(strTraceFile);
    }
}

TEST_F(ResultPageWindow, WithoutAMemberTheWindowOpensWithItsBackgroundsOnly) {
    chooseMember(0, "");
    open();
    EXPECT_FALSE(frmMemberResultPage.rsMemberMeasure.IsOpen());
    EXPECT_EQ(traced("Get_Member_Result_Print"), 0);
    EXPECT_TRUE(frmMemberResultPage.picMemberResult->Canvas().GetPicture().Name().endsWith("DELKAR II MAIN.JPG"));
    EXPECT_TRUE(tfResultPageReady);
}

TEST_F(ResultPageWindow, ARehearsalLeavesNothingBehindAndNeverRunsBesideAWindowOrAnExport) {
    // Made and painted hidden: no event dispatched meanwhile, nothing drawn or
    // shown, nothing left open; the first real opening then draws as ever.
    bool dispatched = false;
    QTimer::singleShot(0, [&] { dispatched = true; });
    EXPECT_TRUE(Sheet_Window_Rehearse());
    EXPECT_FALSE(dispatched);
    EXPECT_EQ(frmMemberResultPage.form, nullptr);
    EXPECT_EQ(Sheet_Targets.picMemberResult, nullptr);
    EXPECT_FALSE(dbPyranoComment.IsOpen());
    EXPECT_FALSE(tfResultPageReady);
    EXPECT_EQ(traced("Get_Member_Result_Print"), 0);
    open();
    EXPECT_EQ(traced("Get_Member_Result_Print"), 1);
    EXPECT_TRUE(dbPyranoComment.IsOpen());
    // Never beside an open window or a running export.
    EXPECT_FALSE(Sheet_Window_Rehearse());
    EXPECT_EQ(frmMemberResultPage.form, window.get());
    window.reset();
    EXPECT_FALSE(dbPyranoComment.IsOpen());
    tfInterfaceExportRunning = true;
    EXPECT_FALSE(Sheet_Window_Rehearse());
    tfInterfaceExportRunning = false;
    // A comment database that does not open is told of when a window opens it, not by the rehearsal.
    platform::Database_Forget(Install_Folder("DATABASE") + "PyranoComment.mdb");
    QFile comments(Install_Folder("DATABASE") + "PyranoComment.mdb");
    ASSERT_TRUE(comments.open(QIODevice::WriteOnly | QIODevice::Truncate));
    comments.write(QByteArray(4096, 'x'));
    comments.close();
    platform::msgboxClearShown();
    EXPECT_TRUE(Sheet_Window_Rehearse());
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(ResultPageWindow, ResultPageCommandOpensTheWindow) {
    frmTorvanel.txtMemberInfo[0]->setText("000123");
    // The window is modal: a timer closes it once it has drawn its pages.
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!frmMemberResultPage.form || !frmMemberResultPage.form->isVisible() || !tfResultPageReady) return;
        shown = frmMemberResultPage.tfResultPageDrawn;
        FrmMemberResultPage::cmdClose_Click();
    });
    closer.start(10);
    cmdResulPage_Click();
    closer.stop();
    EXPECT_TRUE(shown);
    EXPECT_EQ(frmMemberResultPage.form, nullptr);  // unloaded when it closed
}

TEST_F(ResultPageWindow, ScrollingMovesThePage) {
    open();
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    f.vscResultPage->setValue(750);
    EXPECT_EQ(f.picMemberResult->y(), -50);  // 750 twips are 50 pixels
    f.vscResultPage->setValue(f.vscResultPage->maximum());
    EXPECT_EQ(f.picMemberResult->y() + f.picMemberResult->height(), f.picBackGround->height());
}

TEST_F(ResultPageWindow, PanelSwitchClearsThePanelToTheBackgroundsTintAndDrawsTheChosenOne) {
    open();
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    ASSERT_TRUE(f.optSelectControlDisplayOption[0]->isChecked());  // the row names the study panel
    f.vscResultPage->setValue(0);
    // The page's first drawing cleared the field once already, as the export picture does.
    EXPECT_EQ(traced("Clear_Control_Item"), 1);
    f.optSelectControlDisplayOption[2]->setChecked(true);
    EXPECT_EQ(traced("Clear_Control_Item"), 2);
    EXPECT_EQ(traced("Picture_Print_Measure_Practical"), 1);
    EXPECT_EQ(f.vscResultPage->value(), f.vscResultPage->maximum());

    // Where the study panel had its segment values and the practical panel draws
    // nothing, the page has the tint of the background's ENGLISH field again:
    // exactly on the picture, and on its JPEG as near as the background's own JPEG.
    const QImage page = f.picMemberResult->Canvas().Image().convertToFormat(QImage::Format_RGB32);
    const QRect cleared(719, 972, 41, 33);  // 190-201 mm x 257-266 mm
    QTemporaryDir folder;
    const QString jpeg = folder.filePath("page.JPG");
    ASSERT_TRUE(Save_Image_As_JPG(page, jpeg));
    const QImage saved = QImage(jpeg).convertToFormat(QImage::Format_RGB32);
    const QImage background =
        QImage(Install_Folder("IMAGE") + "DELKAR II MAIN.JPG").convertToFormat(QImage::Format_RGB32);
    int off = 0, far = 0;
    for (int y = cleared.top(); y <= cleared.bottom(); ++y)
        for (int x = cleared.left(); x <= cleared.right(); ++x) {
            if (page.pixel(x, y) != qRgb(219, 226, 228)) ++off;
            const QRgb a = saved.pixel(x, y), b = background.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                std::abs(qBlue(a) - qBlue(b)) > 2)
                ++far;
        }
    EXPECT_EQ(off, 0);
    EXPECT_EQ(far, 0);

    // Switching back draws the study panel again; before the window is ready nothing happens.
    f.optSelectControlDisplayOption[0]->setChecked(true);
    EXPECT_EQ(traced("Clear_Control_Item"), 3);
    EXPECT_EQ(traced("Picture_Print_Measure_Study_Item"), 2);
    tfResultPageReady = false;
    f.optSelectControlDisplayOption[1]->setChecked(true);
    EXPECT_EQ(traced("Clear_Control_Item"), 3);
    tfResultPageReady = true;
}

TEST_F(ResultPageWindow, SavePanelWritesThePageOfTheCurrentTabAsJpeg) {
    open();
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    QTemporaryDir folder;
    const QString keptFolder = strInterfaceFilePath;
    strInterfaceFilePath = folder.path() + "/";
    platform::msgboxClearShown();

    FrmMemberResultPage::lblSaveJpgFile_Click();
    EXPECT_TRUE(f.picResultImageFileSave->isVisible());
    EXPECT_GE(platform::pixelsToTwips(f.picResultImageFileSave->height()), 2965 - 15);
    EXPECT_FALSE(f.sstabMemberResultPage->isEnabled());
    EXPECT_FALSE(f.frmPreviewOption->isEnabled());
    EXPECT_TRUE(QRegularExpression("^000123_\\d{8}_\\d{6}$").match(f.txtJPGFileName->text()).hasMatch())
        << f.txtJPGFileName->text().toStdString();
    EXPECT_EQ(f.lblSaveJPGFilePath->text(), strInterfaceFilePath);

    // Saved twice under the proposed name: one file, the confirmation each time.
    const QString path = strInterfaceFilePath + f.txtJPGFileName->text() + ".JPG";
    FrmMemberResultPage::cmdJPGFileSave_Click();
    FrmMemberResultPage::cmdJPGFileSave_Click();
    EXPECT_EQ(QImageReader(path).size(), QSize(794, 1123));
    ASSERT_EQ(platform::msgboxShown().size(), 2u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "Result image saving path : " + path + "\n\nThe image is normally saved.");

    // The third page's tab saves the third page; a typed extension gets ".JPG" after it.
    f.sstabMemberResultPage->setCurrentIndex(2);
    f.txtJPGFileName->setText("third.jpg");
    FrmMemberResultPage::cmdJPGFileSave_Click();
    const QImage saved(strInterfaceFilePath + "third.jpg.JPG");
    const auto distance = [&saved](const QImage& page) {
        qint64 d = 0;
        for (int y = 0; y < saved.height(); y += 8)
            for (int x = 0; x < saved.width(); x += 8) d += std::abs(qGray(saved.pixel(x, y)) - qGray(page.pixel(x, y)));
        return d;
    };
    EXPECT_LT(distance(f.picMemberResultThird->Canvas().Image()), distance(f.picMemberResult->Canvas().Image()));

    // A name that leaves the folder, or a folder that is gone, writes nothing and says nothing.
    platform::msgboxClearShown();
    f.txtJPGFileName->setText("../outside");
    FrmMemberResultPage::cmdJPGFileSave_Click();
    f.txtJPGFileName->setText("page");
    f.lblSaveJPGFilePath->setText(folder.path() + "/gone/");
    FrmMemberResultPage::cmdJPGFileSave_Click();
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_FALSE(QFile::exists(folder.path() + "/../outside.JPG"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);

    FrmMemberResultPage::cmdJPGFileHidden_Click();
    EXPECT_FALSE(f.picResultImageFileSave->isVisible());
    EXPECT_TRUE(f.sstabMemberResultPage->isEnabled());
    strInterfaceFilePath = keptFolder;
}

TEST_F(ResultPageWindow, AChildsSuvoRunoMeasurementIsAnAdultsSheetInJapan) {
    // The window makes the children's test only in KOREA, ENGLISH, GERMAN and CHINA.
    strSelectMachine = "SUVO RUNO";
    const bool whr = tfRunoWHRVSRDisplay;
    tfRunoWHRVSRDisplay = false;
    for (const char* name : {"SUVORUNO.JPG", "SUVO.JPG", "KIDS_MAN.JPG"}) ASSERT_TRUE(sheet_rows::shipPicture(name)) << name;
    sheet_rows::addMeasure(member, "000123", "2024-03-06", "10:00:00",
                           {{"sex", 1}, {"age", 9}, {"height_xposition_for_runo", 300}, {"height_for_runo", 503}});
    struct Case {
        const char* country;
        bool kids;
        const char* entry;
    } cases[] = {{"KOREA", true, "Get_Member_Result_Print_Runo_Series"},
                 {"JAPAN", false, "Get_Member_Result_Print_SUVO582"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        open();
        const FrmMemberResultPage_Controls& f = frmMemberResultPage;
        EXPECT_EQ(tfKidsResultPageState, c.kids);
        EXPECT_EQ(traced(c.entry), 1);
        // The adults' sheet on the adults' page.
        EXPECT_TRUE(f.picMemberResult->Canvas().GetPicture().Name().endsWith(c.kids ? "/SUVORUNO.JPG" : "/SUVO.JPG"));
        EXPECT_EQ(f.picRunoLinePicture->Canvas().GetPicture().Name().endsWith("KIDS_MAN.JPG"), c.kids);
        window.reset();
        QFile::remove(strTraceFile);
    }
    tfRunoWHRVSRDisplay = whr;
}
