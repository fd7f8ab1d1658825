// The logo transfer of each family over a pseudo-terminal: the opening frame,
// the picture bytes in the family's layout, the closing frame, the window's
// completion text and the picture the analyser received; refusals and an
// analyser that stops answering.
#include "link_fixture.h"

#include "database/database_files.h"
#include "support/modal_answer.h"

#include "database/settings.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/logo/frm_logo_trans.h"
#include "devicelink/logo/logo_transfer.h"
#include "devicelink/port/analyser_port.h"
#include "foundation/logo_files.h"
#include "platform/msgbox.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using analyser_sim::Analyser;
using analyser_sim::Bytes;

namespace {

const Bytes kPositive = "\x02\x44\x06\x03\x4F";

// A logo of the size the model's editor draws: a black box, a diagonal and a white hole.
QImage drawnLogo(const QString& model) {
    QImage logo(Logo_Canvas_Size(model), QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.fillRect(QRect(3, 2, 40, 20), Qt::black);
    p.fillRect(QRect(10, 8, 5, 5), Qt::white);
    p.setPen(Qt::black);
    p.drawLine(0, logo.height() - 1, logo.width() - 1, 0);
    return logo;
}

}  // namespace

class LogoTransferTest : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        prepareInstall();
        // The measurements after a transfer are answered from the open databases.
        ASSERT_TRUE(All_Database_Openning());
        savedCountry = strMultiCountry;
        strMultiCountry = "ENGLISH";
        dblLogoTransWaitScale = 0;
        byteLogoTransStep = 0;
    }
    void TearDown() override {
        dblLogoTransWaitScale = 1;
        strMultiCountry = savedCountry;
        strLogoTransBytes.clear();
        All_Close_Comport(true);
        pty.reset();
        All_Database_Closing();
        LinkFixture::TearDown();
    }
    // The model's analyser on the line and its logo files saved as the editor saves them.
    PtyAnalyser& ready(const char* model) {
        strSelectMachine = model;
        PtyAnalyser& a = analyser(model);
        openAnalyserPort();
        const QImage logo = drawnLogo(model);
        EXPECT_TRUE(Save_Bitmap_24Bit(logo, Logo_Color_File_Path()));
        EXPECT_TRUE(BitMap_24BIT_Convert_1BIT_Save(logo, Logo_Mono_File_Path()));
        return a;
    }
    // Opens the transfer window, presses its send button and waits for `done`;
    // returns the status text then shown.
    QString sendInWindow(const std::function<bool()>& done) {
        QString status;
        Answer_Modals({{"frmLogoTrans", [&](QWidget* w) {
                            EXPECT_TRUE(tfLogoTransWindowOpen);
                            frmLogoTrans.cmdTransLogoFile->click();
                            EXPECT_TRUE(waitFor(done, 20000));
                            status = frmLogoTrans.lblLogoStateDispaly->text();
                            w->close();
                        }}},
                      Show_frmLogoTrans, 30000);
        return status;
    }
    QString savedCountry;
};

TEST_F(LogoTransferTest, EachFamilyPutsItsFramesAndPictureOnTheWire) {
    struct Case {
        const char* model;
        Bytes opening;       // the first frame of the transfer
        size_t pictureWrite;  // bytes of the write that carries the picture
        Bytes closing;       // the last frame, "" when none
        const char* family;
        const char* completion;
    };
    const Case cases[] = {
        // The 1-bit file of 244 x 62 is 2046 bytes: the file and its sum byte.
        {"DELKAR DORE II", "\x02I0002046\x03\xAA", 2047, Bytes("\x02Z\x04\x03\x63"), "DP", "Complete"},
        {"QALM 810", "\x02P00003552\x03\xE4", 3553, Bytes("\x02P\x04\x03\x59"), "two-step", "Complete LOGO DATA"},
        {"RUNO 627", "\x02P00003900\x03\xE1", 3901, Bytes("\x02P\x04\x03\x59"), "two-step", "Complete LOGO DATA"},
        // One frame: STX, header, 3552 picture bytes, ETX, sum.
        {"EZA 461", "", 3564, "", "single packet", "Complete LOGO DATA"},
        {"TRELLIMAR 520", Bytes("\x02TP00\x03\x09"), 5761, "", "TRELLIMAR", "Complete LOGO DATA"},
        {"OBRU 6.6 DORE", Bytes("\x02LT0\x03\xD5"), 2731, "", "QMT", "Logo Complete "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        PtyAnalyser& a = ready(c.model);
        const QString status = sendInWindow([&] {
            return a.sim.receivedLogo && frmLogoTrans.lblLogoStateDispaly->text() == c.completion;
        });
        EXPECT_EQ(status, c.completion);
        EXPECT_EQ(byteLinkTransferState, 0);
        ASSERT_TRUE(a.sim.receivedLogo);
        const analyser_sim::Logo& got = *a.sim.receivedLogo;
        EXPECT_EQ(got.family, c.family);
        EXPECT_TRUE(got.checksumOk);
        // What the analyser got is the saved 1-bit logo, pixel for pixel.
        const QByteArray file = readInstallFile("IMAGE/Logo.BMP");
        const std::optional<analyser_sim::Logo> saved = analyser_sim::logoFromBitmap(file.toStdString());
        ASSERT_TRUE(saved);
        EXPECT_EQ(got.width, saved->width);
        EXPECT_EQ(got.height, saved->height);
        EXPECT_EQ(got.black, saved->black);

        const std::vector<Bytes> sent = a.sim.fromProgram();
        ASSERT_GE(sent.size(), 1u);
        std::vector<Bytes> logoWrites;
        for (const Bytes& b : sent)
            if (b != "\x02M\x05\x03\x57") logoWrites.push_back(b);  // polls are not part of it
        ASSERT_FALSE(logoWrites.empty());
        if (!c.opening.empty()) { EXPECT_EQ(analyser_sim::hexText(logoWrites.front()), analyser_sim::hexText(c.opening)); }
        const auto picture = std::find_if(logoWrites.begin(), logoWrites.end(),
                                          [&](const Bytes& b) { return b.size() == c.pictureWrite; });
        EXPECT_NE(picture, logoWrites.end());
        if (!c.closing.empty()) { EXPECT_EQ(analyser_sim::hexText(logoWrites.back()), analyser_sim::hexText(c.closing)); }
        All_Close_Comport(true);
    }
    EXPECT_TRUE(platform::msgboxShown().empty());
}

// With the pauses at their full length the analyser's replies arrive while the
// transfer waits: each is handled once, in order, so every frame goes out once.
TEST_F(LogoTransferTest, RepliesArrivingInsideThePausesAreHandledOnceInOrder) {
    dblLogoTransWaitScale = 1;
    const struct {
        const char* model;
        Bytes opening, closing;
        const char* completion;
    } cases[] = {
        {"DELKAR DORE II", "\x02I0002046\x03\xAA", Bytes("\x02Z\x04\x03\x63"), "Complete"},
        {"QALM 810", "\x02P00003552\x03\xE4", Bytes("\x02P\x04\x03\x59"), "Complete LOGO DATA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        PtyAnalyser& a = ready(c.model);
        const QString status = sendInWindow([&] {
            return a.sim.receivedLogo && frmLogoTrans.lblLogoStateDispaly->text() == c.completion;
        });
        EXPECT_EQ(status, c.completion);
        EXPECT_TRUE(waitFor([&] { return a.countFromProgram(c.closing) > 0; }, 5000));
        runEventsFor(300);  // a second handling of a reply would send its frame again by now
        EXPECT_EQ(a.countFromProgram(c.opening), 1);
        EXPECT_EQ(a.countFromProgram(c.closing), 1);
        EXPECT_EQ(byteLinkTransferState, 0);
        ASSERT_TRUE(a.sim.receivedLogo);
        EXPECT_TRUE(a.sim.receivedLogo->checksumOk);
        All_Close_Comport(true);
    }
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(LogoTransferTest, PictureBytesByPolarity) {
    strSelectMachine = "NUVA";
    imgLogoTransCanvas = QImage(296, 96, QImage::Format_RGB32);
    imgLogoTransCanvas.fill(Qt::white);
    const QStringList white = Get_HEX_LogoBMP_File_Send_To_Machine_QALMSeries(true);
    ASSERT_EQ(white.size(), 3552);
    EXPECT_EQ(white.count("&HFF"), 3552);
    EXPECT_EQ(Get_HEX_LogoBMP_File_Send_To_Machine_QALMSeries(false).count("&H00"), 3552);
    imgLogoTransCanvas = QImage(248, 88, QImage::Format_RGB32);
    imgLogoTransCanvas.fill(Qt::black);
    EXPECT_EQ(Get_HEX_LogoBMP_File_Send_To_Machine_OBRU_MIRDA_TENBRIA(), QString(5456, 'F'));
    imgLogoTransCanvas = QImage();
}

TEST_F(LogoTransferTest, RefusedTransferShowsTheMessageAndTheLinkTakesTheNextMeasurement) {
    for (const char* model : {"DELKAR DORE II", "SUVO RUNO", "NUVEK", "TRELLIMAR 520"}) {
        SCOPED_TRACE(model);
        platform::msgboxClearShown();
        PtyAnalyser& a = ready(model);
        a.sim.logoAnswer = Analyser::LogoAnswer::Refuse;
        sendInWindow([] { return !platform::msgboxShown().empty(); });
        ASSERT_EQ(platform::msgboxShown().size(), 1u);
        EXPECT_EQ(platform::msgboxShown()[0].text, "Transmit the logo again.");
        EXPECT_EQ(byteLinkTransferState, 0);
        EXPECT_EQ(byteLogoTransStep, 0);
        a.sim.sendMeasurement();
        EXPECT_TRUE(waitFor([&] { return a.countFromProgram(kPositive) == 1; }, 5000));
        All_Close_Comport(true);
    }
}

TEST_F(LogoTransferTest, SilentAnalyserLeavesTheTransferOpenUntilAMeasurementArrives) {
    PtyAnalyser& a = ready("QALM 810");
    a.sim.logoAnswer = Analyser::LogoAnswer::Silent;
    sendInWindow([] { return byteLinkTransferState == 2; });
    runEventsFor(100);
    EXPECT_EQ(byteLinkTransferState, 2);
    EXPECT_FALSE(a.sim.receivedLogo);
    // A late acceptance after the window closed sends nothing more.
    const size_t before = a.sim.fromProgram().size();
    a.sim.write(analyser_sim::frame(Bytes("P") + analyser_sim::ACK));
    runEventsFor(200);
    EXPECT_EQ(a.sim.fromProgram().size(), before);
    a.sim.sendMeasurement();
    EXPECT_TRUE(waitFor([&] { return a.countFromProgram(kPositive) == 1; }, 5000));
    EXPECT_EQ(byteLinkTransferState, 0);
}

TEST_F(LogoTransferTest, QmtWithoutTheOneBitLogoSendsNothingAndTurnsTheButtonOff) {
    PtyAnalyser& a = ready("MIRDA 4.4 DORE");
    QFile::remove(Logo_Mono_File_Path());
    bool enabled = true;
    Answer_Modals({{"frmLogoTrans", [&](QWidget* w) {
                        frmLogoTrans.cmdTransLogoFile->click();
                        enabled = frmLogoTrans.cmdTransLogoFile->isEnabled();
                        w->close();
                    }}},
                  Show_frmLogoTrans);
    EXPECT_FALSE(enabled);
    runEventsFor(100);
    EXPECT_TRUE(a.sim.fromProgram().empty());
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "Not Exist Logo File. \r\n\r\n => PATH : " + Logo_Mono_File_Path() +
                                                   "\r\n\r\nAfter Make Logo File, Please Logo Trans.");
}

TEST_F(LogoTransferTest, WithoutTheColourLogoTheSendButtonIsOff) {
    strSelectMachine = "QALM 810";
    QFile::remove(Logo_Color_File_Path());
    bool enabled = true, previewShown = true;
    Answer_Modals({{"frmLogoTrans", [&](QWidget* w) {
                        enabled = frmLogoTrans.cmdTransLogoFile->isEnabled();
                        previewShown = frmLogoTrans.imgLogoFileView->isVisible();
                        w->close();
                    }}},
                  Show_frmLogoTrans);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(previewShown);
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith("Logo file does not exist.\r\n\r\n => Path : "));
}
