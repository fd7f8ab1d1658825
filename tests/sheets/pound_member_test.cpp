// A member kept in pounds, measured by the whole program on an analyser played
// over a pseudo-terminal: the export picture, the sheet window and its print
// are the model's imperial page, the member's unit coming from the member
// (the decoder for the measurement, the member list for the window).
#include "sheet_fixture.h"
#include "support/comment_tables.h"
#include "support/mainwindow_fixture.h"
#include "support/modal_answer.h"

#include "analyser_sim.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/port/analyser_port.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "interface/export_run.h"
#include "platform/flexgrid.h"
#include "platform/picture_box.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/engine/result_real_print.h"
#include "sheets/engine/sheet_state.h"
#include "shell/frm_torvanel.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// The analyser on a pseudo-terminal, served by the event loop.
struct Pty_Line {
    // The name must be one findModel knows, since its result is dereferenced at once. Both
    // connections capture this, so the object must stay where it was made while they live.
    explicit Pty_Line(const char* model) : sim(*analyser_sim::findModel(model)) {
        std::string error;
        if (!sim.open(&error)) ADD_FAILURE() << "pseudo-terminal: " << error;
        notifier = std::make_unique<QSocketNotifier>(sim.masterFd(), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { sim.pump(); });
        QObject::connect(&tick, &QTimer::timeout, [this] { sim.pump(); });
        tick.start(2);
    }
    // Declared first so that it is destroyed last: the notifier and the timer, whose handlers pump
    // it, go before it does.
    analyser_sim::Analyser sim;
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer tick;
};

// The mean grey-level difference of two pictures of the same size (255 when
// they differ in size).
double distance(const QImage& a, const QImage& b) {
    // 255 is the greatest mean difference two grey pictures can reach, so a wrong size cannot pass
    // for a likeness.
    if (a.size() != b.size()) return 255;
    double sum = 0;
    int n = 0;
    // Samples one pixel in nine: every third column of every third row. Two null images have equal
    // sizes and leave n at 0; the NaN that results fails any EXPECT_LT it is put in.
    for (int y = 0; y < a.height(); y += 3)
        for (int x = 0; x < a.width(); x += 3, ++n) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / n;
}

class PoundMember : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // The order must match the std::tie in TearDown: the last four are all bool, so the
        // compiler would not notice two of them swapped.
        kept = {strInterfaceWriteFilePath, tfMakeTextFileNameDefault, intIDFormat, Choose_Result_Printer,
                tfResultFirstPrint,        tfResultSecondPrint,       tfResultThirdPrint, tfResultLifeCorderPrint};
        strSelectMachine = GetParam();
        strMultiCountry = "ENGLISH";
        intUsedIDNumberLength = intIDFormat = 6;
        strInterfaceWriteFilePath = Install_Folder("INTERFACE/INTERFACE WRITE");
        tfMakeTextFileNameDefault = true;
        tfCheckMakeMeasureJPG = true;
        tfResultFirstPrint = true;
        tfResultSecondPrint = tfResultThirdPrint = tfResultLifeCorderPrint = false;
        Make_Empty_Comment_Database(Pyrano_Comment_DataBase_Path());
        // Page 1's backgrounds in both units, as start-up copies them.
        for (const bool lb : {false, true}) {
            const QString jpeg = Result_Page1_Background_For(strSelectMachine, strMultiCountry, lb, false);
            ASSERT_FALSE(jpeg.isEmpty());
            backgrounds[lb] = jpeg;
            for (const QString& name :
                 {jpeg, QString(jpeg).replace(".JPG", ".SVG"), QString(jpeg).replace(".JPG", " BLACK.SVG")})
                ASSERT_TRUE(sheet_rows::shipPicture(name)) << name.toStdString();
        }
        // With one picture for both units, the comparisons of distances in the test could not tell
        // them apart.
        ASSERT_NE(backgrounds[0], backgrounds[1]);
        objTodayMeasureDB.Execute("INSERT INTO member_info (id_num, pname, sungbyul, height, weight, calory, IsKgLb) "
                                  "VALUES ('000123', 'Kim', '1', 67.5, 144, 2, 1)");
        member = objTodayMeasureDB.LastAutoNumber();
        pty = std::make_unique<Pty_Line>(GetParam());
        link = root + "analyser";
        // The link gives the port a path the test chooses, whatever name the system gave the slave
        // end. symlink fails if the path already exists, which is why TearDown removes it.
        ASSERT_EQ(::symlink(pty->sim.slavePath().c_str(), QFile::encodeName(link).constData()), 0);
        mapPort(1, link);
        showReady();
        ASSERT_TRUE(tfCom1PortOpen);
        traceOn("0001");
    }
    void TearDown() override {
        window.reset();
        tfCheckMakeMeasureJPG = false;
        std::tie(strInterfaceWriteFilePath, tfMakeTextFileNameDefault, intIDFormat, Choose_Result_Printer,
                 tfResultFirstPrint, tfResultSecondPrint, tfResultThirdPrint, tfResultLifeCorderPrint) = kept;
        // The program's window and ports are closed before the simulator at the other end of the
        // line goes.
        closeWindow();
        All_Close_Comport(true);
        pty.reset();
        QFile::remove(link);
        MainWindowTest::TearDown();
    }

    // The count runs on through the test, so the three outputs are expected to bring it to 1, 2
    // and 3 in turn.
    static int traced(const QString& procedure) { return sheet_rows::tracedCalls(procedure); }
    QImage background(bool lb) const {
        return QImage(Install_Folder("IMAGE") + backgrounds[lb]).convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<Pty_Line> pty;
    QString link;
    QString backgrounds[2];
    qint64 member = 0;
    std::unique_ptr<QDialog> window;
    std::tuple<QString, bool, int, std::function<bool(QPrinter&, QWidget*)>, bool, bool, bool, bool> kept;
};

}  // namespace

TEST_P(PoundMember, GetsThePoundPageInTheExportPictureTheWindowAndThePrint) {
    // The measurement: the decoder makes the measured member's unit current.
    ASSERT_FALSE(tfCurrentIsKgLb);
    pty->sim.measurement.pounds = true;
    pty->sim.nextMeasurement();
    pty->sim.sendMeasurement();
    const QDir out(Install_Folder("INTERFACE/INTERFACE WRITE"));
    // Waits for the file and for the export to end, because a name in the folder does not prove
    // that the picture is complete. The simulator is pumped from the event loop, so the wait has
    // to keep that loop turning.
    ASSERT_TRUE(Wait_Until(
        [&] { return !out.entryList({"*.JPG"}, QDir::Files).isEmpty() && !Interface_Export_Busy(); }, 15000));
    EXPECT_TRUE(tfCurrentIsKgLb);
    EXPECT_EQ(traced("Get_Member_Result_Print_inch"), 1);
    const QImage exported =
        QImage(out.filePath(out.entryList({"*.JPG"}, QDir::Files).front())).convertToFormat(QImage::Format_RGB32);
    // The page has values drawn over its background, so no exact match is asked, just that the
    // pound background is nearer than the kilogram one. The sizes must agree, or distance gives
    // 255.
    EXPECT_LT(distance(exported, background(true)), distance(exported, background(false)));

    // The window, on the member chosen in the member list.
    tfCurrentIsKgLb = false;
    // tfCurrentIsKgLb was cleared just above, so the true expected after setRow comes from
    // choosing the member and is not left over from the measurement.
    platform::FlexGrid* list = frmTorvanel.GridMemberInfo;
    list->setRows(3);
    list->setTextMatrix(2, 0, QString::number(member));
    list->setTextMatrix(2, 1, "000123");
    list->setRow(2);
    EXPECT_TRUE(tfCurrentIsKgLb);
    window.reset(Load_frmMemberResultPage());
    window->show();
    QCoreApplication::processEvents();
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    EXPECT_TRUE(f.picMemberResult->Canvas().GetPicture().Name().endsWith("/" + backgrounds[1]));
    EXPECT_EQ(traced("Get_Member_Result_Print_inch"), 2);

    // Its print into a PDF file: the imperial page on its own background.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    // Takes the place of the printer choice and returns true to let the print go on. The path is
    // captured by value, as the hook stays set after this scope, until TearDown puts the kept one
    // back.
    Choose_Result_Printer = [pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    FrmMemberResultPage::lblPrint_Click();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(traced("Get_Member_Result_Print_inch"), 3);
    // Turns page 1 alone into a PNG at 96 dpi. execute returns a negative value if pdftoppm cannot
    // start, so the tool has to be installed. It adds the page number to the prefix p, hence the
    // search by pattern.
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-png", pdf, dir.filePath("p")}), 0);
    const QDir pages(dir.path());
    const QStringList png = pages.entryList({"p*.png"}, QDir::Files);
    ASSERT_EQ(png.size(), 1);
    const QImage printed = QImage(pages.filePath(png.front())).convertToFormat(QImage::Format_RGB32);
    // The PDF page comes out in its own pixel size and is scaled first, because distance gives 255
    // for unequal sizes.
    EXPECT_LT(distance(printed.scaled(exported.size()), background(true)),
              distance(printed.scaled(exported.size()), background(false)));
    // TORVANEL_KEEP_PDF=folder keeps the PDF and the export picture there to be looked at.
    if (qEnvironmentVariableIsSet("TORVANEL_KEEP_PDF")) {
        // This local hides the fixture's kept. For EZA 461 the files are "EZA 461.pdf" and "EZA
        // 461 export.png"; QFile::copy does not overwrite, so an older PDF of that name stays.
        const QString kept = qEnvironmentVariable("TORVANEL_KEEP_PDF") + "/" + QString(GetParam());
        QFile::copy(pdf, kept + ".pdf");
        exported.save(kept + " export.png");
    }
}

// GoogleTest wants letters, digits and underscores in these names, so the blank is taken out: EZA
// 461 becomes EZA461.
INSTANTIATE_TEST_SUITE_P(Models, PoundMember, ::testing::Values("EZA 461", "BREV 240", "QALM 410"),
                         [](const auto& info) { return QString(info.param).remove(' ').toStdString(); });
