// What decides whether a record is kept and how the analyser is answered: a
// record of another model, registration on the spot, a model without a
// field-table row, and one-field records.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/store/measure_grid_display.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "shell/new_member_dialog.h"

#include <QTimer>

namespace {

struct Foreign_Case {
    const char* model;
    mpc::Column column;  // the record kind or model code
    const char* sent;    // another model's
    const char* country = "ENGLISH";
};

std::ostream& operator<<(std::ostream& os, const Foreign_Case& c) { return os << c.model << " " << c.sent; }

const Foreign_Case kForeign[] = {
    {"DELKAR DORE II", mpc::machine_model_name, "5"}, {"PYRANO DORE", mpc::machine_model_name, "4"},
    {"QALM 810", mpc::machine_model_name, "A"},       {"QALM 610", mpc::machine_model_name, "b"},
    {"PLUSOMRE 414", mpc::protocol_command, "L"},     {"RUNO 627", mpc::protocol_command, "V"},
    {"SUVO RUNO", mpc::protocol_command, "G"},        {"TRELLIMAR 520", mpc::protocol_command, "K"},
    {"DELKAR DORE", mpc::machine_model_name, "3", "JAPAN"},  // in JAPAN it must carry 4
};

class ForeignRecordTest : public RoadFixture, public ::testing::WithParamInterface<Foreign_Case> {};

TEST_P(ForeignRecordTest, RecordOfAnotherModelIsNotStoredButAcknowledged) {
    strMultiCountry = GetParam().country;
    analyser(GetParam().model);
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    setField(GetParam().column, GetParam().sent);
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 0);
    EXPECT_FLOAT_EQ(query("SELECT weight FROM member_info").Fields(0).toSingle(), 60.0f);
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    EXPECT_TRUE(platform::msgboxShown().empty());  // the member is registered
    const QString errors = QString::fromUtf8(readInstallFile("ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT"));
    EXPECT_TRUE(errors.contains("Receive_Data_Analyze_Save_Variable_SQL   Difference machine_model_name")) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, ForeignRecordTest, ::testing::ValuesIn(kForeign));

class RecordChecksTest : public RoadFixture {};

TEST_F(RecordChecksTest, DelkarDoreInJapanWithItsModelCodeIsStored) {
    strMultiCountry = "JAPAN";
    analyser("DELKAR DORE");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    setField(mpc::machine_model_name, "4");
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 1);
}

// An unknown ID in a record of another model: the record is refused for its model,
// and the prompt to register the member first is not shown.
TEST_F(RecordChecksTest, NoRegistrationPromptAfterAModelMismatch) {
    analyser("DELKAR DORE II");
    setField(mpc::machine_model_name, "5");
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 0);
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
}

TEST_F(RecordChecksTest, InJapanTheModelCodeOfADelkarDoreIIRecordIsNotChecked) {
    strMultiCountry = "JAPAN";
    analyser("DELKAR DORE II");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    setField(mpc::machine_model_name, "5");
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 1);
}

TEST_F(RecordChecksTest, WithRegistrationOnAnUnknownIdOpensTheDialogAndIsSkippedWhenNobodyIsRegistered) {
    tfNewMemberRegistry = true;
    analyser("DELKAR DORE II");
    registerMember("00000000", "Zero", 170.0f, 60.0f);  // an ID of zeros only is never known
    pty->sim.measurement.id = "0";
    tfNewMemberInserted = true;  // the dialog clears it when it opens
    bool shown = false;
    whenNewMemberDialogShows([&] {
        shown = true;
        EXPECT_FALSE(tfNewMemberInserted);
        platform::msgboxQueueAnswer(platform::vbYes);
        frmNewMemberInfo_cmdSKIPMember_Click();
    });
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(tfNewMemberInserted);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 0);
    ASSERT_EQ(platform::msgboxShown().size(), 2u);  // the skip question, then the prompt
    EXPECT_TRUE(platform::msgboxShown()[1].text.endsWith("Do measurement after member registration."));
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
}

TEST_F(RecordChecksTest, ModelWithoutAFieldTableRowGetsNoReply) {
    analyser("DELKAR DORE II");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    objMachineProtocolDB.Execute("DELETE FROM machine_protocol WHERE machine_name = 'DELKAR DORE II'");
    pty->sim.sendMeasurement();
    ASSERT_TRUE(waitFor([] { return !Received_Record_Log.empty(); }, 5000));
    // The record is handled whole in the event that logged it: whatever the
    // program answered is on the line now.
    pty->sim.pump();
    EXPECT_TRUE(pty->sim.fromProgram().empty());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 0);
    EXPECT_EQ(byteLinkTransferState, 0);
}

TEST_F(RecordChecksTest, LinkStateIsFourWhileTheRecordIsDecodedAndZeroAfter) {
    analyser("DELKAR DORE II");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    byteLinkTransferState = 1;  // a measurement during a member transfer ends its state
    int stateDuringDecode = -1;
    Measure_View.fuLastMeasureDataVerifyView = [&] { stateDuringDecode = byteLinkTransferState; };
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(stateDuringDecode, 4);
    EXPECT_EQ(byteLinkTransferState, 0);
}

TEST_F(RecordChecksTest, PollTimerRunsAgainAfterADpRecordAndStaysStoppedForTheQalmGroup) {
    QTimer& poll = trmDataCommandRealTime();
    poll.stop();
    strSelectMachine = "DELKAR DORE II";
    Receivec_Data_Analyze_And_Save_SQL("A20130419093512,4,123");
    EXPECT_TRUE(poll.isActive());
    EXPECT_EQ(poll.interval(), 1000);
    strSelectMachine = "QALM 810";
    Receivec_Data_Analyze_And_Save_SQL("A20130419093512,B,123");
    EXPECT_FALSE(poll.isActive());
    strSelectMachine = "NUVA";
    tfSendMemberInfoWindowOpen = true;
    Receivec_Data_Analyze_And_Save_SQL("N,1304190935,123");
    EXPECT_FALSE(poll.isActive());
    tfSendMemberInfoWindowOpen = false;
    poll.stop();

    // While a transfer window is open PLUSOMRE 414 polls again only in link state 0.
    strSelectMachine = "PLUSOMRE 414";
    struct Case {
        bool logoWindow;
        uint8_t state;
        bool polled;
    } cases[] = {{false, 0, true}, {false, 1, false}, {true, 0, true}, {true, 2, false}};
    for (const Case& c : cases) {
        (c.logoWindow ? tfLogoTransWindowOpen : tfSendMemberInfoWindowOpen) = true;
        byteLinkTransferState = c.state;
        poll.stop();
        Receivec_Data_Analyze_And_Save_SQL("X");  // a one-field record that is no code of this model
        EXPECT_EQ(poll.isActive(), c.polled) << "logo " << c.logoWindow << " state " << int(c.state);
        tfLogoTransWindowOpen = tfSendMemberInfoWindowOpen = false;
    }
    byteLinkTransferState = 0;
    poll.stop();
}

TEST_F(RecordChecksTest, TrellimarModelAnswerSetsTheDetailModelAndTheWeightInput) {
    strSelectMachine = "TRELLIMAR 520";
    strTL520DetailModel.clear();
    const QString answer = "VI00xxxxxxxxxxxxxxxX5yy";  // characters 20 and 21
    Receivec_Data_Analyze_And_Save_SQL(answer);
    EXPECT_EQ(strTL520DetailModel, "X5");
    EXPECT_TRUE(tfTL520WeightInputFlag);
    byteLinkTransferState = 1;  // during a member transfer it is a reply code, not the answer
    Receivec_Data_Analyze_And_Save_SQL("VI00xxxxxxxxxxxxxxxX4yy");
    EXPECT_EQ(strTL520DetailModel, "X5");
    byteLinkTransferState = 0;
}

}  // namespace
