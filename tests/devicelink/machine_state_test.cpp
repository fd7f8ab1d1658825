// The machine-state reports as the dispatcher hands them over: the texts on the
// main window's state line and in the machine-state window, the link flags, and
// the NUVA family's request for a finished result.
#include "link_fixture.h"

#include "database/settings.h"
#include "devicelink/control/frm_machine_state.h"
#include "devicelink/control/machine_states.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/machine_state.h"
#include "platform/captions.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <optional>

using analyser_sim::Bytes;

namespace {

// The last byte is the sum of those before it: 0x02 + 0x4D + 0x03 = 0x52.
const Bytes kRequestM = "\x02\x4D\x03\x52";

// Replaces the state texts by their own index, such as S7, B16 or O3, so a caption tells which
// entry of which table the code picked. The label stands in for the main window's state line.
class MachineStateTest : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        // The real texts are copied before the loops overwrite them; TearDown() puts them back for
        // the tests that follow.
        saved = {strNuvaStateComment, strNuvaAndNuvekComment, strOmreStateComment};
        for (size_t i = 0; i < strNuvaStateComment.size(); ++i) strNuvaStateComment[i] = "S" + QString::number(i);
        for (size_t i = 0; i < strNuvaAndNuvekComment.size(); ++i) strNuvaAndNuvekComment[i] = "B" + QString::number(i);
        for (size_t i = 0; i < strOmreStateComment.size(); ++i) strOmreStateComment[i] = "O" + QString::number(i);
        label.hide();
        // Set after the base SetUp(), which empties both Machine_State_View and Link_View and
        // would drop these entries.
        Machine_State_View.lblOmre414DoreMachineStateDisplay = &label;
        // Plays the member window: it counts the close requests and clears the open flag, as no
        // real window exists here.
        Link_View.sendMemberWindowClose = [this] {
            ++memberWindowClosed;
            tfSendMemberInfoWindowOpen = false;
        };
        resetFlags();
    }
    void TearDown() override {
        Close_frmNuvaAndNuvekMachineState();
        // Carries out pending deferred deletes now, since no event loop is sure to run before the
        // fixture's own widgets are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        strNuvaStateComment = saved.state;
        strNuvaAndNuvekComment = saved.bits;
        strOmreStateComment = saved.omre;
        resetFlags();
        strTL520DetailModel.clear();
        // The base clears Machine_State_View, which still points at `label`, before the members of
        // this fixture are destroyed.
        LinkFixture::TearDown();
    }
    static void resetFlags() {
        Link_State_Initialize();
        tfDeviceSendReady = false;
        tfSendMemberInfoWindowOpen = false;
    }
    QString caption() const { return platform::Caption(&label); }

    struct {
        std::array<QString, 13> state;
        std::array<QString, 18> bits;
        std::array<QString, 11> omre;
    } saved;
    QWidget host;  // never shown: the label's visibility is its own flag
    QLabel label{&host};
    int memberWindowClosed = 0;
};

// One report with the link flags set before it and expected after it. A flag with the same value
// on both sides shows that the report leaves it alone or sets it to that value.
struct Work_Step_Case {
    const char* model;
    const char* field;
    const char* caption;
    // Flags before the report, and after it.
    bool initialBefore, readyBefore, savedBefore;
    bool initial, ready, saved;
};

TEST_F(MachineStateTest, NuvaWorkStepsShowTheirTextAndSetTheFlags) {
    // The character after A picks the text, and the model can change the pick: step 2 gives text 2
    // on NUVA but text 11 on EZA 461. Steps 7 and A share text 7, yet only 7 clears the ready and
    // saved flags. An unlisted step such as 8 or Z leaves the text after the equals sign empty.
    const Work_Step_Case cases[] = {
        {"NUVA", "A0000", "Machine State = S0", false, true, true, true, false, false},
        {"NUVA", "A2000", "Machine State = S2", true, true, true, false, false, false},
        {"EZA 461", "A2000", "Machine State = S11", true, true, true, false, false, false},
        {"NUVA", "A7000", "Machine State = S7", true, true, true, false, false, false},
        {"NUVEK", "A6000", "Machine State = S6", true, false, true, true, true, true},
        {"NUVA", "A8000", "Machine State = ", true, true, true, false, false, false},
        {"NUVA", "AA000", "Machine State = S7", true, true, true, false, true, true},
        {"NUVA", "AZ000", "Machine State = ", true, false, true, false, false, true},
    };
    for (const Work_Step_Case& c : cases) {
        strSelectMachine = c.model;
        // Forgets the last report, so each row is judged without regard to the one before it.
        strNuvaLastStateText.clear();
        tfDeviceAtInitialDisplay = c.initialBefore;
        tfDeviceSendReady = c.readyBefore;
        tfNuvaResultSaved = c.savedBefore;
        // Hidden before each report, so finding it visible afterwards proves that the report
        // itself showed it.
        label.hide();
        Receivec_Data_Analyze_And_Save_SQL(c.field);
        EXPECT_EQ(caption(), c.caption) << c.model << " " << c.field;
        EXPECT_FALSE(label.isHidden()) << c.field;
        EXPECT_EQ(tfDeviceAtInitialDisplay, c.initial) << c.model << " " << c.field;
        EXPECT_EQ(tfDeviceSendReady, c.ready) << c.model << " " << c.field;
        EXPECT_EQ(tfNuvaResultSaved, c.saved) << c.model << " " << c.field;
    }
    // The country changes only the lead of the line; the state text still comes from the same
    // entry.
    strMultiCountry = "GERMAN";
    strNuvaLastStateText.clear();
    Receivec_Data_Analyze_And_Save_SQL("A0000");
    EXPECT_EQ(caption(), QString::fromUtf8("Gerätestatus = S0"));
}

TEST_F(MachineStateTest, StatusCharactersFillTheMachineStateWindow) {
    strSelectMachine = "NUVA";
    Show_frmNuvaAndNuvekMachineState();
    ASSERT_TRUE(tfMachineStateWindowOpen);
    const FrmNuvaAndNuvekMachineState_Controls& w = frmNuvaAndNuvekMachineState;
    // After A comes step 1, then the status characters 5, 0 and 1. The low four bits of 5 (0x35)
    // are 0101, and each bit picks from a pair of texts, the even entry for 1 and the odd one for
    // 0: B1, B2, B5, B6. The 0 gives 0000 and so B9, B11, B13, B15. Of the last character the
    // lowest bit counts, and its 1 gives B16.
    Receivec_Data_Analyze_And_Save_SQL("A1501 ");
    EXPECT_EQ(w.txtNuvaNuvekState[0]->text(), "S1");
    EXPECT_EQ(w.txtNuvaNuvekState[1]->text(), "0101");
    EXPECT_EQ(w.txtAnalysisFirst->text(), "B1/B2/B5/B6");
    EXPECT_EQ(w.txtNuvaNuvekState[2]->text(), "0000");
    EXPECT_EQ(w.txtAnalysisSecond->text(), "B9/B11/B13/B15");
    EXPECT_EQ(w.txtNuvaNuvekState[3]->text(), "0001");
    EXPECT_EQ(w.txtAnalysisThird->text(), "B16");
    // Four bits of the first character, four of the second and one of the third make nine, so the
    // third character's bit stands at index 8.
    const QStringList bits = {strNuvaStatusBits[0], strNuvaStatusBits[1], strNuvaStatusBits[2],
                              strNuvaStatusBits[3], strNuvaStatusBits[8]};
    EXPECT_EQ(bits, (QStringList{"0", "1", "0", "1", "1"}));
    EXPECT_EQ(caption(), "Machine State = S1");  // the status characters leave the line

    Close_frmNuvaAndNuvekMachineState();
    EXPECT_FALSE(tfMachineStateWindowOpen);
    Receivec_Data_Analyze_And_Save_SQL("A2000");  // no window: only the line
    EXPECT_EQ(caption(), "Machine State = S2");
}

TEST_F(MachineStateTest, FinishedNuvaResultIsRequestedUntilItIsSaved) {
    PtyAnalyser& a = analyser("DELKAR DORE II");  // an analyser that does not answer "M"
    // analyser() has set the simulator's own model as the selected one, so the program's model is
    // changed after that call and before the port opens.
    strSelectMachine = "NUVA";
    openAnalyserPort();
    // Lets the loop run for 50 ms before counting, so that an unwanted request has time to reach
    // the analyser.
    const auto requests = [&] {
        runEventsFor(50);
        return a.countFromProgram(kRequestM);
    };
    Receivec_Data_Analyze_And_Save_SQL("A0100");  // a result, but not ready for members
    EXPECT_EQ(requests(), 0);
    // Step 6 makes the device ready for members, and the 1 after it reports a result; together
    // they bring the request.
    Receivec_Data_Analyze_And_Save_SQL("A6100");
    ASSERT_TRUE(waitFor([&] { return a.countFromProgram(kRequestM) == 1; }, 3000));
    EXPECT_TRUE(tfNuvaDataRequested);
    Receivec_Data_Analyze_And_Save_SQL("A6100");  // the same report, nothing saved yet
    ASSERT_TRUE(waitFor([&] { return a.countFromProgram(kRequestM) == 2; }, 3000));
    tfNuvaDataRequested = false;  // as after the save
    // With the result marked as saved, the same report must bring no third request, so the count
    // stays at 2.
    tfNuvaResultSaved = true;
    Receivec_Data_Analyze_And_Save_SQL("A6100");
    EXPECT_EQ(requests(), 2);
    tfNuvaDataRequested = true;
    // A record starting with M ends the wait for the requested data, so the flag set just before
    // is cleared.
    Receivec_Data_Analyze_And_Save_SQL("ME");
    EXPECT_FALSE(tfNuvaDataRequested);
}

// Only the first character is turned into its eight bits: 5 is 0x35, hence 00110101, and xyz is
// ignored. Empty input gives an empty text.
TEST_F(MachineStateTest, ChangeBinaryValue) {
    EXPECT_EQ(Change_Binary_Value("0"), "00110000");
    EXPECT_EQ(Change_Binary_Value("5xyz"), "00110101");
    EXPECT_EQ(Change_Binary_Value("A"), "01000001");
    EXPECT_EQ(Change_Binary_Value(""), "");
}

// The digits after SI select the text, and some reports add a suffix: SI0707000 shows text 5 with
// (7), SI210E shows text 7 with the error mark. An unknown code and the too short SI07 both leave
// the text empty and the flags cleared.
TEST_F(MachineStateTest, Trellimar520StatesShowTheirTexts) {
    struct Case {
        const char* field;
        const char* caption;
        bool initialAndReady;
        bool closesMemberWindow;
    } cases[] = {
        {"SI0000", "Machine State = S0", true, false},
        {"SI0300", "Machine State = S3", false, false},
        {"SI0600", "Machine State = S12", false, false},
        {"SI0707000", "Machine State = S5 (7)", false, true},
        {"SI1000", "Machine State = S6", true, false},
        {"SI210E", "Machine State = S7 ( Error )", false, true},
        {"SI2200", "Machine State = S11", false, false},
        {"SI9900", "Machine State = ", false, false},
        {"SI07", "Machine State = ", false, false},
    };
    strSelectMachine = "TRELLIMAR 520";
    strTL520DetailModel = "X4";
    for (const Case& c : cases) {
        tfNuvaResultSaved = true;
        // Both flags start opposite to what the row expects, so the report has to change them for
        // the row to pass.
        tfDeviceAtInitialDisplay = tfDeviceSendReady = !c.initialAndReady;
        tfSendMemberInfoWindowOpen = true;
        memberWindowClosed = 0;
        Receivec_Data_Analyze_And_Save_SQL(c.field);
        EXPECT_EQ(caption(), c.caption) << c.field;
        EXPECT_EQ(tfDeviceAtInitialDisplay, c.initialAndReady) << c.field;
        EXPECT_EQ(tfDeviceSendReady, c.initialAndReady) << c.field;
        // Every row starts with the flag set, and each of these reports clears it, known code or
        // not.
        EXPECT_FALSE(tfNuvaResultSaved) << c.field;
        EXPECT_EQ(memberWindowClosed, c.closesMemberWindow ? 1 : 0) << c.field;
    }
    // Before the analyser has told its model the reports are passed over.
    strTL520DetailModel.clear();
    // The same report showed text 6 in the table; here the caption stays as the last row left it,
    // with an empty text.
    Receivec_Data_Analyze_And_Save_SQL("SI1000");
    EXPECT_EQ(caption(), "Machine State = ");
}

// The code picks the text and the country the lead. PLUSOMRE 414 shows the line even where the
// caption is not written, as for JAPAN; RUNO 627 writes it for KOREA but keeps the label hidden.
TEST_F(MachineStateTest, OmreCodesByModelAndCountry) {
    struct Case {
        const char* model;
        const char* country;
        const char* field;
        std::optional<QString> caption;  // nullopt: the caption stays
        bool visible;
    } cases[] = {
        {"PLUSOMRE 414", "ENGLISH", "M1", "Machine State : O3", true},
        {"PLUSOMRE 414", "ENGLISH", "m\x06", "Machine State : O8", true},
        {"PLUSOMRE 414", "ENGLISH", "MX", "Machine State : ", true},
        {"PLUSOMRE 414", "KOREA", "ME", QString::fromUtf8("측정진행 상태 : O10"), true},
        {"PLUSOMRE 414", "CHINA", "M0", QString::fromUtf8("测量进行状态:  O0"), true},
        {"PLUSOMRE 414", "JAPAN", "M7", std::nullopt, true},
        {"RUNO 627", "KOREA", "M8", QString::fromUtf8("측정진행 상태 : O2"), false},
        {"RUNO 627", "ENGLISH", "M8", std::nullopt, false},
    };
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        platform::SetCaption(&label, "before");
        // Starts opposite to the expected visibility, so a label that nobody touched cannot pass
        // for a right one.
        label.setVisible(!c.visible);
        Receivec_Data_Analyze_And_Save_SQL(c.field);
        EXPECT_EQ(caption(), c.caption.value_or("before")) << c.model << " " << c.country << " " << c.field;
        // The row with neither a caption nor a visible label is left out: nothing is written
        // there, so the label may keep the visibility it was given above.
        if (c.caption || c.visible) { EXPECT_EQ(!label.isHidden(), c.visible) << c.model << " " << c.country; }
    }
}

}  // namespace
