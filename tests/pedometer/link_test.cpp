// The pedometer timer over the simulated pedometer: the states a maker's
// pedometer walks through, the library's call orders, the refusals, the retries
// after failed readings, the vendor's code check and dump, and the icon.
#include "pedometer/pedometer_fixture.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "pedometer/frm_vuvi_data.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_records.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Drives the timer handler by hand and compares the library calls and link states it leaves
// behind. The states are sampled at library calls only, so one that is set and left between two
// calls does not appear in the list.
class Link : public PedometerTest {
protected:
    void SetUp() override {
        PedometerTest::SetUp();
        // With six digits in use, the pedometer's ID 123 is looked up as 000123, the form in which
        // the members are added here.
        intUsedIDNumberLength = 6;
    }
    // The link states at the library calls, runs of one state made one.
    void watchStates() {
        device.Set_Call_Observer([this](const platform::Vuvi_Call&) {
            if (states.empty() || states.back() != byteLifeCorderLinkState) states.push_back(byteLifeCorderLinkState);
        });
    }
    std::vector<int> states;
};

const QString kOnlyMaker = "Only VANTU version Lifecorder is available.";
const QString kDownloadError = "Lifecorder Download Error !!!\r\nRemove Lifecorder";

// One timer call carries the whole walk: the info read, the member upload, the window and its day
// reads. The later ticks check that a handled pedometer is left alone until it has been unplugged.
TEST_F(Link, MakerPedometerWalksToNineAndStartsOverWhenUnpluggedAndPluggedAgain) {
    addMember("000123", "Ann");
    loadWindowWith("000123");
    device.Plug(makerImage("123", 3));
    watchStates();
    // Needed even without steps: the watch closes the window, and until that happens the timer
    // call below does not return.
    whileReadAndSaveOpen([] {});
    trmLifeCorder_Timer();
    EXPECT_TRUE(m_windowRan);
    // State 9 is missing from the walk because it is set after the last library call; the next
    // line checks it directly.
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3, 5, 6}));
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    EXPECT_EQ(intLifeCorderRetryCount, 0);
    EXPECT_EQ(Torvanel_Member_Info_For_LifeCorder.id_number, "000123");  // ten digits looked up as six
    EXPECT_EQ(Torvanel_Member_Info_For_LifeCorder.name, "Ann");
    // The info read, the member's upload, then the day reads without Start.
    EXPECT_EQ(callOrder(), (QStringList{"Vuvi_CloseAll()", "Vuvi_Open()", "Vuvi_Start()", "Vuvi_BRead(0,-1,0,248)",
                                        "Vuvi_GetStatus", "Vuvi_Finish()", "Vuvi_CloseAll()", "Vuvi_Open()",
                                        "Vuvi_Start()", "Vuvi_BWrite(0,-1,4,248)", "Vuvi_GetStatus", "Vuvi_Finish()",
                                        "Vuvi_CloseAll()", "Vuvi_Open()", "Vuvi_BRead(0,0,10,744)", "Vuvi_BRead(0,0,13,744)", "Vuvi_BRead(0,0,16,744)",
                                        "Vuvi_Finish()"}));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

    // Plugged in and handled: the probe only, the icon blinking.
    device.Clear_Calls();
    trmLifeCorder_Timer();
    EXPECT_EQ(callOrder(), (QStringList{"Vuvi_CloseAll()", "Vuvi_Open()"}));
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    EXPECT_FALSE(frmTorvanel.imgLifecorderIcon->pixmap().isNull());

    device.Unplug();
    trmLifeCorder_Timer();
    // The unplug brings the state back from 9 to 0, and that is what lets the next plug start a
    // full reading.
    EXPECT_EQ(byteLifeCorderLinkState, 0);
    EXPECT_TRUE(frmTorvanel.imgLifecorderIcon->pixmap().isNull());

    device.Plug(makerImage("123", 3));
    whileReadAndSaveOpen([] {});
    trmLifeCorder_Timer();
    EXPECT_TRUE(m_windowRan);
    EXPECT_EQ(byteLifeCorderLinkState, 9);
}

// The refusal ends in state 9 just as a finished reading does, so the two further ticks must not
// repeat the message.
TEST_F(Link, ForeignMarkIsRefusedOnceAndThenWaitsForTheUnplug) {
    loadWindowWith();
    platform::Simulated_Pedometer_Image image = makerImage("123", 3);
    image.info.mark = "OTHER";
    device.Plug(image);
    trmLifeCorder_Timer();
    EXPECT_EQ(messages(), QStringList{kOnlyMaker});
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    trmLifeCorder_Timer();
    trmLifeCorder_Timer();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(byteLifeCorderLinkState, 9);
}

TEST_F(Link, TwoFailedDayReadsThenTheDownloadErrorAndNothingMore) {
    addMember("000123", "Ann");
    loadWindowWith();
    device.Plug(makerImage("123", 3));
    // The -1 makes the failure last over both attempts; 13 is 3 * 2 + 7, the read of day 2.
    device.Inject_Failure("Vuvi_BRead", 0, 13, -1);  // day 2 never reads
    whileReadAndSaveOpen([] {});  // only a guard: the window closes by itself
    trmLifeCorder_Timer();
    // The watch waits for a visible window whose state has left 6. The failed read closes the
    // window before that, so the flag stays false.
    EXPECT_FALSE(m_windowRan);
    // State 17 marks a reading to be tried again. The first tick leaves the count at 1, the second
    // at 2, and the third gives up with the message and goes to 9.
    EXPECT_EQ(byteLifeCorderLinkState, 17);
    EXPECT_EQ(intLifeCorderRetryCount, 1);
    EXPECT_EQ(callOrder().mid(callOrder().size() - 3),
              (QStringList{"Vuvi_BRead(0,0,10,744)", "Vuvi_BRead(0,0,13,744)", "Vuvi_Stop()"}));
    EXPECT_TRUE(messages().isEmpty());
    trmLifeCorder_Timer();
    EXPECT_EQ(intLifeCorderRetryCount, 2);
    // Cleared so that the empty list below proves that the third tick gives up without touching
    // the device.
    device.Clear_Calls();
    trmLifeCorder_Timer();
    EXPECT_EQ(messages(), QStringList{kDownloadError});
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    EXPECT_TRUE(device.Calls().empty());
    trmLifeCorder_Timer();
    EXPECT_EQ(messages().size(), 1);
    // Day 1 was read both times, yet nothing of it may reach the table.
    EXPECT_EQ(rowCount("life_corder_record_data"), 0);
}

// The clean-up depends on how far the connection got: a failed open is followed by no further
// call, a failed start by Stop and Close, and a bad status by a second Stop before the Close. None
// of these counts as a retry.
TEST_F(Link, FailedInfoReadsStartOverWithStopAndClose) {
    loadWindowWith();
    device.Plug(makerImage("123", 3));
    struct Case {
        const char* routine;
        int32_t result;
        QStringList calls;
    };
    // The cases share one plugged pedometer and one run of the state. That works because each
    // injected failure is used up by its own tick, and each tick must end in state 0 with a count
    // of 0, where the next case begins.
    const Case cases[] = {
        {"Vuvi_Open", 0, {"Vuvi_CloseAll()", "Vuvi_Open()"}},
        {"Vuvi_Start", 0, {"Vuvi_CloseAll()", "Vuvi_Open()", "Vuvi_Start()", "Vuvi_Stop()", "Vuvi_Close()"}},
        {"Vuvi_GetStatus", 5,
         {"Vuvi_CloseAll()", "Vuvi_Open()", "Vuvi_Start()", "Vuvi_BRead(0,-1,0,248)", "Vuvi_GetStatus", "Vuvi_Stop()",
          "Vuvi_Stop()", "Vuvi_Close()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        device.Clear_Calls();
        device.Inject_Failure(c.routine, c.result);
        trmLifeCorder_Timer();
        EXPECT_EQ(callOrder(), c.calls);
        EXPECT_EQ(byteLifeCorderLinkState, 0);
        EXPECT_EQ(intLifeCorderRetryCount, 0);
    }
    EXPECT_TRUE(messages().isEmpty());
}

// Each case stops at another point of the identification, and all must end in state 9 with the
// read-and-save window closed, so that the next tick does not ask again.
TEST_F(Link, IdentificationStopsTheReadWhereTheMemberCannotBeUsed) {
    addMember("000123", "Ann");
    // Bob has no measurement, which is what sets the second case apart from a member that can be
    // used.
    addMember("000456", "Bob", false);
    loadWindowWith();
    struct Case {
        const char* what;
        QString deviceID;
        int height;
        int answer;
        QString message;
    };
    // Height 0 stands for a pedometer without body values and an empty device ID for one without a
    // member. An answer of 0 means that none is queued.
    const Case cases[] = {
        {"not registered", "789", 1705, 0, "This member is not registered in Torvanel."},
        {"no measurement", "456", 1705, 0, "Member ID number of connected Lifecorder ==> 000456"},
        {"no body values, No", "123", 0, platform::vbNo, "without registered user information"},
        {"no member ID, No", "", 1705, platform::vbNo, "User information is not registered"},
        {"no member ID, Yes: nobody chosen", "", 1705, platform::vbYes, "User information is not registered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::msgboxClearShown();
        platform::Simulated_Pedometer_Image image = makerImage(c.deviceID, 3);
        image.info.height = c.height;
        device.Plug(image);
        // Queued before the tick, since the question is asked and answered inside the timer call.
        if (c.answer) platform::msgboxQueueAnswer(c.answer);
        // Yes opens the member search, left through its close box with nobody chosen.
        if (c.answer == platform::vbYes) whileDialogOpen("frmSelectLifeCorderMember", [](QDialog*) {});
        byteLifeCorderLinkState = 0;  // as after an unplug
        intLifeCorderRetryCount = 0;
        trmLifeCorder_Timer();
        EXPECT_EQ(byteLifeCorderLinkState, 9);
        ASSERT_FALSE(messages().isEmpty());
        // Only the first message is compared; any that follow it do not matter to the case.
        EXPECT_TRUE(messages().front().contains(c.message)) << messages().front().toStdString();
        EXPECT_FALSE(tfVuviDataWindowOpen);
    }
}

// With no days to read, the member is still looked up and filled in, and the state goes to 9
// without the window or a day read.
TEST_F(Link, PedometerWithoutRecordedDaysIsIdentifiedButNotRead) {
    addMember("000123", "Ann");
    loadWindowWith();
    platform::Simulated_Pedometer_Image image = makerImage("123", 0);
    device.Plug(image);
    trmLifeCorder_Timer();
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    EXPECT_EQ(Torvanel_Member_Info_For_LifeCorder.id_number, "000123");
    EXPECT_FALSE(callOrder().contains("Vuvi_BRead(0,0,10,744)"));
}

// The vendor path reads a code first and dumps only if it is accepted: the mark me014 leads to the
// CSV and the member search, 12821 to an error and no dump.
TEST_F(Link, VendorCodesAreCheckedBeforeTheDump) {
    strLifeCorderSelect = "VUVI";
    loadWindowWith();
    platform::Simulated_Pedometer_Image image = makerImage("", 2);
    image.info.mark = "me014";
    device.Plug(image);
    // No member holds the CPU number: the member search, closed with nobody chosen.
    QStringList calls;
    // The calls are copied while the search window is open, which shows that the dump was written
    // before the member was asked for.
    whileDialogOpen("frmSelectLifeCorderMember", [&](QDialog*) { calls = callOrder(); });
    trmLifeCorder_Timer();
    EXPECT_EQ(m_dialogsSeen, 1);
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    EXPECT_EQ(calls, (QStringList{"Vuvi_CloseAll()", "Vuvi_Open()", "Vuvi_CloseAll()", "Vuvi_Open()", "Vuvi_Start()",
                                  "Vuvi_BRead(0,0,0,248)", "Vuvi_Finish()", "Vuvi_CloseAll()", "Vuvi_SaveCSV(1)"}));
    const QStringList dumps = QDir(Install_Folder("VUVI(CSV)")).entryList({"*LifeCorder.csv"});
    ASSERT_EQ(dumps.size(), 1);
    // Only the length is compared, because the twelve leading characters differ from run to run:
    // 12 + 14 for LifeCorder.csv makes 26.
    EXPECT_EQ(dumps.front().size(), QString("130419095800LifeCorder.csv").size());
    QFile dump(Install_Folder("VUVI(CSV)") + dumps.front());
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dump.readLine().startsWith("LifeCorder,EX,CPU No:A12345"));

    platform::msgboxClearShown();
    device.Clear_Calls();
    image.info.mark = "12821";
    device.Plug(image);
    byteLifeCorderLinkState = 0;
    trmLifeCorder_Timer();
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    // The first four calls are the two pairs of CloseAll and Open. After them a refused code ends
    // with Stop, where the accepted one ended with Finish and went on to the dump.
    EXPECT_EQ(callOrder().mid(4), (QStringList{"Vuvi_Start()", "Vuvi_BRead(0,0,0,248)", "Vuvi_Stop()"}));
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, QString::fromUtf8("VUVI EX/DOREで登録されたLifecorderのみ使うことができます。"));
    EXPECT_EQ(platform::msgboxShown()[0].title, "Error");
}

TEST_F(Link, IconDoubleClickReadsAgainOnlyInStateNine) {
    loadWindowWith();
    byteLifeCorderLinkState = 5;
    imgLifecorderIcon_DblClick();
    EXPECT_TRUE(messages().isEmpty());
    byteLifeCorderLinkState = 9;
    // A count other than 0 makes it visible that No leaves it alone and Yes resets it.
    intLifeCorderRetryCount = 1;
    imgLifecorderIcon_DblClick();  // No, the preselected answer
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].title, "Retry LifeCorder Info");
    EXPECT_TRUE(platform::msgboxShown()[0].style & platform::vbDefaultButton2);
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    platform::msgboxQueueAnswer(platform::vbYes);
    imgLifecorderIcon_DblClick();
    // State 0 with a count of 0 is the same as after an unplug, so the next tick reads the
    // pedometer from the start.
    EXPECT_EQ(byteLifeCorderLinkState, 0);
    EXPECT_EQ(intLifeCorderRetryCount, 0);
}

}  // namespace
