// The port scan window: ports 1 to 16 by their mapped devices, the probe and
// its answer test, and "Select Apply" making the found port the analyser port.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/scan/frm_port_scan.h"
#include "foundation/progress.h"
#include "platform/msgbox.h"
#include "platform/profile.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using analyser_sim::frame;

// Drives the port scan window against device paths written to the configuration: one leads to the
// simulated analyser, one to a device that is no serial line, and the others to nothing.
// openWindow closes the analyser port and shows the window, the scan lists the ports that exist,
// and probe double-clicks a row to send the model's code and wait for a frame that passes the
// answer test. Closing the window, with or without Select Apply, has to open the analyser port
// again and set byteLinkTransferState back to 0. The last test checks the tables of settings,
// codes and names without a window.
class PortScan : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        strSelectMachine = "DELKAR DORE II";
        tfUsedDefaultSetting = true;
        pty = std::make_unique<Pty_Analyser>("DELKAR DORE II");
        // Port 3 is the analyser, port 12 some other serial device, the rest are absent.
        for (int port = 1; port <= 16; ++port) {
            // Nothing exists under this path, so the scan leaves the port out of its list.
            QString device = root + "absent" + QString::number(port);
            if (port == 3) device = QString::fromStdString(pty->sim.slavePath());
            // It exists, so the scan lists it as possible, but opening it as a serial line for a
            // probe fails; this gives the tests a listed port that cannot be used.
            if (port == 12) device = "/dev/null";
            ASSERT_TRUE(platform::profileWriteString(root + "Torvanel.conf", "Torvanel",
                                                     "Com" + QString::number(port) + "Device", device, "CP1252"));
        }
    }
    void TearDown() override {
        // A test that stops early can leave the window open, so it is unloaded before the base
        // takes the rest down.
        Unload_frmPortScan();
        RoadFixture::TearDown();
    }

    // What the main window's PORT SCAN command does, without the modal loop.
    void openWindow() {
        // The analyser port is closed first, because the window opens the ports itself and may be
        // pointed at the same device.
        All_Close_Comport(false);
        // The state is 5 while the window is up; the tests check that each way of closing it puts
        // back 0.
        byteLinkTransferState = 5;
        Show_frmPortScan(true);
        ASSERT_NE(frmPortScan.form, nullptr);
    }
    QTreeWidgetItem* row(int index) { return frmPortScan.lstvPortScanResult->topLevelItem(index); }
    // Rows are found by the number in their text, since the row index is not the port: port 12
    // sits in row 1. The result is null for a port that is not listed, so probe and answered are
    // meant for listed ports only.
    QTreeWidgetItem* rowOfPort(int port) {
        for (int i = 0; i < frmPortScan.lstvPortScanResult->topLevelItemCount(); ++i)
            if (Port_Scan_Row_Port(row(i)->text(0)) == port) return row(i);
        return nullptr;
    }
    void probe(int port) {
        // The double-click handler works on the current row, so the row has to be made current
        // first.
        frmPortScan.lstvPortScanResult->setCurrentItem(rowOfPort(port));
        lstvPortScanResult_DblClick();
    }
    bool answered(int port) { return rowOfPort(port)->text(2) == "CONNECTION OK!!!"; }
    int storedCom1Port() {
        // Read from the file and not from intCom1Port, to show what was really saved.
        platform::Database db = Open_Database_File(Manager_Option_DataBase_Path());
        return db.OpenRecordset("SELECT com1_port FROM option_for_serial_port").Fields(0).toInt();
    }
};

TEST_F(PortScan, FindsTheAnalyserAndMakesItTheAnalyserPortOnWhichTheNextMeasurementIsStored) {
    openWindow();
    // There is nothing to apply before a scan has found a port.
    EXPECT_FALSE(frmPortScan.cmdApplyPortNumber->isEnabled());
    PortScan_cmdPortScan_Click();
    ASSERT_EQ(frmPortScan.lstvPortScanResult->topLevelItemCount(), 2);
    EXPECT_EQ(row(0)->text(0), "PORT NUMBER :  3");
    EXPECT_EQ(row(1)->text(0), "PORT NUMBER :  12");
    for (int i : {0, 1}) {
        EXPECT_EQ(row(i)->text(1), "Possible");
        EXPECT_EQ(row(i)->text(2), "");
    }
    EXPECT_FALSE(frmPortScan.cmdPortScan->isEnabled());  // one scan per opening once ports were found
    EXPECT_TRUE(frmPortScan.cmdApplyPortNumber->isEnabled());
    // The scan window says it too: it covers the main window.
    EXPECT_EQ(frmPortScan.lblScanState->text(),
              "PORT SCAN finished: 2 port(s) found (3, 12). Double-click one to test the analyser on it.");
    EXPECT_EQ(Last_Status_Bar_Line(), frmPortScan.lblScanState->text());

    probe(3);
    EXPECT_EQ(frmPortScan.lblSelectPortNumber->text(), "PORT 3 OPEN");
    // The answer arrives through the event loop, so it has to be waited for.
    ASSERT_TRUE(waitFor([&] { return answered(3); }, 5000));
    EXPECT_EQ(frmPortScan.lblScanState->text(),
              "PORT SCAN: the DELKAR DORE II answered on port 3; Select Apply makes it the analyser port.");
    EXPECT_EQ(rowOfPort(3)->text(1), "USED PORT");
    EXPECT_EQ(rowOfPort(3)->foreground(0).color(), QColor(Qt::yellow));
    // One double-click sends the probe once, with no repeats.
    EXPECT_EQ(pty->countFromProgram(frame("K")), 1);
    // Port 12 was not probed, so the answer must not mark its row.
    EXPECT_EQ(rowOfPort(12)->text(2), "");
    EXPECT_FALSE(Com1().portOpen());  // the analyser port stays closed while the window is open

    platform::msgboxQueueAnswer(platform::vbYes);
    cmdApplyPortNumber_Click();
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text,
              "Currently set port number ==> 1 PORT.\r\n\r\nSelected port number      ==> 3 PORT.\r\n\r\n"
              "Do you want to change to selected port?");
    EXPECT_EQ(frmPortScan.form, nullptr);
    EXPECT_EQ(Last_Status_Bar_Line(), "PORT SCAN ended: port 3 is now the analyser port.");
    EXPECT_EQ(intCom1Port, 3);
    // Both the running value and the stored one must change, or the choice would be lost at the
    // next start.
    EXPECT_EQ(storedCom1Port(), 3);
    EXPECT_EQ(byteLinkTransferState, 0);
    ASSERT_TRUE(tfCom1PortOpen);
    EXPECT_EQ(Com1().commPort(), 3);

    // The proof that the applied port works: an ordinary measurement arrives over it and is
    // stored.
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data WHERE id_number = ?", {"00000123"}), 1);
}

// Each answer is written by the analyser after a probe it does not answer itself.
TEST_F(PortScan, AnswerTestTakesAnyFrameWithACodeLetterAndMoreThanOneCharacter) {
    // The simulator keeps quiet, so the only bytes the window receives are those the test writes.
    pty->sim.probeSilent = true;
    openWindow();
    PortScan_cmdPortScan_Click();
    const struct {
        const char* name;
        analyser_sim::Bytes bytes;
        bool answer;
    } cases[] = {
        {"code and ACK", frame(std::string("K\x06")), true},
        {"wrong checksum", analyser_sim::damaged(frame(std::string("K\x06"))), true},
        {"no checksum", std::string("\x02K\x06\x03", 4), true},
        {"lower-case code among other text", frame("xxjxx"), true},
        {"in two reads", frame("C1"), true},
        {"one character", frame("K"), false},
        {"no code letter", frame("AB"), false},
        {"only padding around the code", frame(" K "), false},
    };
    // A damaged or absent checksum does not matter here, since the port is only being looked for.
    // "AB" fails for want of a code letter, and " K " fails because one character is left without
    // the padding.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the mark of the case before, which could otherwise pass for this one's.
        rowOfPort(3)->setText(2, "");
        probe(3);
        // The answer is written only once the probe is out. The log is emptied after each case, so
        // a count above zero means this case's probe.
        ASSERT_TRUE(waitFor([&] { return pty->countFromProgram(frame("K")) > 0; }, 5000));
        // Reset before writing, so that the wait below ends on this case's frame and not on the
        // last one's.
        byteReceiveFrameResult = 0;
        if (std::string(c.name) == "in two reads") {
            // The start byte and the code letter come first and the rest later, so the window has
            // to put the frame together from two reads.
            pty->sim.queue(c.bytes.substr(0, 2), 0);
            pty->sim.queue(c.bytes.substr(2), 30);
        } else {
            pty->sim.write(c.bytes);
        }
        // Set for frames that are no answer as well, so the negative cases are judged after the
        // frame was handled and not merely before it came.
        ASSERT_TRUE(waitFor([] { return byteReceiveFrameResult == 1; }, 5000));
        EXPECT_EQ(answered(3), c.answer);
        pty->sim.log.clear();
    }
    // An answer that comes after the row was marked changes nothing more.
    probe(3);
    pty->sim.write(frame(std::string("K\x06")));
    ASSERT_TRUE(waitFor([&] { return answered(3); }, 5000));
    // With the text emptied by hand, a second marking would be visible; the row has to stay empty
    // although the frame is received.
    rowOfPort(3)->setText(2, "");
    byteReceiveFrameResult = 0;
    pty->sim.write(frame(std::string("K\x06")));
    ASSERT_TRUE(waitFor([] { return byteReceiveFrameResult == 1; }, 5000));
    EXPECT_TRUE(rowOfPort(3)->text(2).isEmpty());
}

TEST_F(PortScan, ApplyAsksOnlyForAChangeAndEveryCloseReopensTheAnalyserPort) {
    // Changed in memory only while the file still holds 1, so the check for 1 further down proves
    // that nothing was saved.
    intCom1Port = 3;
    openWindow();
    cmdApplyPortNumber_Click();  // nothing double-clicked: nothing happens
    EXPECT_NE(frmPortScan.form, nullptr);
    PortScan_cmdPortScan_Click();

    platform::msgboxClearShown();
    probe(12);  // not a serial line: the opening fails and says why
    // A failed opening leaves no port open and no port named as selected.
    EXPECT_FALSE(frmPortScan.comConnectMachine->portOpen());
    EXPECT_TRUE(frmPortScan.lblSelectPortNumber->text().isEmpty());
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith("Error Code : "));
    platform::msgboxClearShown();
    platform::msgboxQueueAnswer(platform::vbNo);
    cmdApplyPortNumber_Click();
    // The one message is the question itself, so a refused change brings no further one.
    EXPECT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_NE(frmPortScan.form, nullptr);  // "No" leaves the window open
    EXPECT_EQ(intCom1Port, 3);

    // Port 3 is already the port in use, so Select Apply has nothing to ask and simply closes the
    // window.
    probe(3);
    platform::msgboxClearShown();
    cmdApplyPortNumber_Click();  // the port already configured: no question, no store
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_EQ(frmPortScan.form, nullptr);
    EXPECT_EQ(Last_Status_Bar_Line(),  // applied before the analyser answered
              "PORT SCAN ended without an answer from the DELKAR DORE II; the analyser port stays port 3.");
    EXPECT_EQ(storedCom1Port(), 1);
    EXPECT_TRUE(tfCom1PortOpen);

    // The title-bar box ends the window the same way: the analyser port is open again.
    openWindow();
    EXPECT_FALSE(Com1().portOpen());
    // Closing the form itself has to run the same ending as the window's own buttons, or the
    // analyser port would stay closed.
    frmPortScan.form->close();
    EXPECT_EQ(frmPortScan.form, nullptr);
    EXPECT_EQ(Last_Status_Bar_Line(),
              "PORT SCAN ended without an answer from the DELKAR DORE II; the analyser port stays port 3.");
    EXPECT_EQ(byteLinkTransferState, 0);
    EXPECT_TRUE(Com1().portOpen());
    EXPECT_EQ(Com1().commPort(), 3);
}

TEST_F(PortScan, NoPortFoundLetsTheScanRunAgain) {
    // Points the two usable ports at a path that does not exist, over what SetUp wrote.
    for (int port : {3, 12})
        ASSERT_TRUE(platform::profileWriteString(root + "Torvanel.conf", "Torvanel",
                                                 "Com" + QString::number(port) + "Device", root + "absent", "CP1252"));
    openWindow();
    PortScan_cmdPortScan_Click();
    EXPECT_EQ(frmPortScan.lstvPortScanResult->topLevelItemCount(), 0);
    // The scan button is locked only after a scan that found something; here the operator can
    // connect the analyser and try again.
    EXPECT_TRUE(frmPortScan.cmdPortScan->isEnabled());
    EXPECT_FALSE(frmPortScan.cmdApplyPortNumber->isEnabled());
    EXPECT_EQ(Last_Status_Bar_Line(), "PORT SCAN finished: no serial port can be opened.");
}

// A probe waits for its answer; without one in time the row and the status bar
// say so, and a port that cannot be opened says that.
TEST_F(PortScan, UnansweredProbeAndUnopenedPortAreShown) {
    pty->sim.probeSilent = true;
    const int wait = intPortScanAnswerWaitMs;
    // A short wait lets the probe run out quickly. The variable is a global, so its old value is
    // put back at the end.
    intPortScanAnswerWaitMs = 50;
    openWindow();
    PortScan_cmdPortScan_Click();
    probe(3);
    // Read straight after the double-click, before the event loop can run the wait out.
    EXPECT_EQ(rowOfPort(3)->text(2), "WAITING FOR ANSWER");
    EXPECT_TRUE(waitFor([&] { return rowOfPort(3)->text(2) == "NO ANSWER"; }, 5000));
    EXPECT_EQ(Last_Status_Bar_Line(), "PORT SCAN: no answer from the DELKAR DORE II on port 3.");
    platform::msgboxClearShown();
    probe(12);  // not a serial line
    // A port that does not open gets its own text at once instead of going through the wait.
    EXPECT_EQ(rowOfPort(12)->text(2), "PORT NOT OPENED");
    EXPECT_EQ(Last_Status_Bar_Line(), "PORT SCAN: port 12 could not be opened.");
    intPortScanAnswerWaitMs = wait;
}

// The scan's words come from the country's shipped texts: the end of the scan in
// the window, an answer, and the end of the window in the status bar.
TEST_F(PortScan, TheScanTellsItsEndInTheCountrysWords) {
    const struct {
        const char* country;
        const char* finished;
        const char* ended;
    } cases[] = {
        {"JAPAN", "ポート検索終了: 2 個のポートが見つかりました（3, 12）。ダブルクリックで分析装置を試せます。",
         "ポート検索終了: DELKAR DORE II がポート 3 で応答しました。分析装置のポートはポート 1 のままです。"},
        {"GERMAN", "Port-Suche beendet: 2 Port(s) gefunden (3, 12). Doppelklick testet den Analysator.",
         "Port-Suche beendet: DELKAR DORE II antwortet an Port 3; der Analysator-Port bleibt Port 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        const QString name = QString("Language.") + c.country + ".ini";
        // The shipped text file is put where the program looks for it. QFile::copy does not
        // overwrite, which works here because each country has its own file name.
        ASSERT_TRUE(QFile::copy(QString(TORVANEL_SOURCE_DATA_DIR) + "/" + name, program + name));
        // Set before the window opens, so that its texts are taken in this country's language.
        strMultiCountry = c.country;
        openWindow();
        PortScan_cmdPortScan_Click();
        EXPECT_EQ(frmPortScan.lblScanState->text(), QString::fromUtf8(c.finished));
        probe(3);
        // The yellow row marks an answer in any language, while answered() compares with the
        // English text.
        ASSERT_TRUE(waitFor([&] { return rowOfPort(3)->foreground(0).color() == QColor(Qt::yellow); }, 5000));
        // Closed without applying, so the ending names the port that answered and says that the
        // analyser port stays 1.
        PortScan_cmdClose_Click();
        EXPECT_EQ(Last_Status_Bar_Line(), QString::fromUtf8(c.ended));
        pty->sim.log.clear();
    }
}

// Needs no fixture: these functions turn a model name or a row's text into a value, with no port
// or window involved.
TEST(PortScanTables, ProbeSettingsAndDisplayNamesByModel) {
    const struct {
        const char* model;
        const char* settings;
        const char* code;
    } cases[] = {
        {"PLUSOMRE 414", "19200,N,8,1", "K"}, {"OBRU 6.6 DORE", "9600,N,8,1", "K"},
        {"DELKAR DORE II", "38400,N,8,1", "K"}, {"SUVO RUNO", "19200,N,8,1", "K"},
        {"NUVA", "38400,N,8,1", "I"},         {"EZA 868", "38400,N,8,1", "I"},
        {"TRELLIMAR 520", "38400,N,8,1", "VI00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Port_Scan_Settings_Text(c.model), c.settings) << c.model;
        // The code follows the family: "I" for NUVA and EZA, "VI00" for TRELLIMAR and "K" for the
        // others listed.
        EXPECT_EQ(Port_Scan_Probe_Code(c.model), c.code) << c.model;
    }
    // Reads back the text the scan writes in the first column, with one digit or two after the
    // double space.
    EXPECT_EQ(Port_Scan_Row_Port("PORT NUMBER :  3"), 3);
    EXPECT_EQ(Port_Scan_Row_Port("PORT NUMBER :  16"), 16);
    // The country is a global that other tests read, so it is kept here and restored at the end.
    const QString country = strMultiCountry;
    strMultiCountry = "JAPAN";
    // The display name depends on the country: "NUVA" is shown as "NUVA 9" in Japan and unchanged
    // for ENGLISH.
    EXPECT_EQ(Port_Scan_Machine_Display_Name("NUVA"), "NUVA 9");
    EXPECT_EQ(Port_Scan_Machine_Display_Name("QALM 610"), "CORVA NIL 610");
    EXPECT_EQ(Port_Scan_Machine_Display_Name("SUVO 582 DORE"), "SUVO 582 JP");
    strMultiCountry = "ENGLISH";
    EXPECT_EQ(Port_Scan_Machine_Display_Name("NUVA"), "NUVA");
    strMultiCountry = country;
}

}  // namespace
