// The analyser's reply codes while a member transfer runs: which code completes
// it, which sends the earlier measurement first, and which change nothing.
#include "transfer_fixture.h"

#include "database/settings.h"
#include "devicelink/decode/link_models.h"
#include "devicelink/dispatch/reply_routes.h"
#include "devicelink/link_state.h"
#include "devicelink/transfer/member_transfer.h"
#include "shell/frm_torvanel.h"

namespace {

using Replies = MainWindowTest;

const QString kAck = QString(QChar(0x06)), kNak = QString(QChar(0x15));

TEST_F(Replies, CodesByGroupAndStep) {
    struct Case {
        const char* model;
        const char* country;
        bool earlierDue, earlierSent;
        QString code;
        bool completes, earlierSentAfter;
    } cases[] = {
        {"DELKAR DORE II", "ENGLISH", false, false, "b" + kAck, true, false},  // letter case does not matter
        {"DELKAR DORE", "ENGLISH", false, false, "N" + kAck, true, false},
        {"DELKAR DORE II", "ENGLISH", true, false, "B" + kAck, false, true},   // the earlier measurement goes first
        {"DELKAR DORE II", "ENGLISH", true, true, "E" + kAck, true, false},
        {"PYRANO DORE", "ENGLISH", false, false, "X" + kAck, false, false},
        {"EZA 461", "ENGLISH", false, false, "B" + kAck, true, false},
        {"NUVA", "ENGLISH", false, false, "E" + kAck, true, false},
        {"NUVEK", "ENGLISH", false, false, "B" + kNak, false, false},
        {"QALM 410", "ENGLISH", false, false, "B" + kAck, true, false},
        {"QALM 610", "ENGLISH", false, false, "E" + kAck, false, false},
        {"QALM 810", "ENGLISH", true, false, "B" + kAck, false, true},
        {"QALM 810", "ENGLISH", true, true, "B" + kAck, true, false},
        {"SUVO RUNO", "ENGLISH", false, false, "E" + kAck, true, false},
        {"RUNO 627", "ENGLISH", false, false, "B" + kAck, true, false},
        {"PLUSOMRE 414", "ENGLISH", false, false, "B" + kAck, false, false},  // its window's timer ends it
        {"TRELLIMAR 520", "ENGLISH", false, false, "fi00", true, false},
        {"TRELLIMAR 520", "ENGLISH", false, false, "B" + kAck, false, false},
    };
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        tfMemberTransComplete = false;
        tfBeforeMeasureDataExist = c.earlierDue;
        tfBeforeMeasureDataSent = c.earlierSent;
        byteLinkTransferState = 1;
        Transfer_Reply_Code_Rules(Link_Model_Group_Of(c.model), c.code);
        EXPECT_EQ(tfMemberTransComplete, c.completes) << c.model << " " << c.code.toStdString();
        EXPECT_EQ(byteLinkTransferState, c.completes ? 0 : 1) << c.model;
        EXPECT_EQ(tfBeforeMeasureDataSent, c.earlierSentAfter) << c.model;
    }
    byteLinkTransferState = 0;
}

TEST_F(Replies, AcceptanceOutsideATransferAndRefusalWithoutAMemberChangeNothing) {
    strSelectMachine = "DELKAR DORE II";
    tfMemberTransComplete = false;
    byteLinkTransferState = 0;  // the window was closed by hand
    Transfer_Reply_Code_Rules(Link_Model_Group::DP, "B" + kAck);
    EXPECT_FALSE(tfMemberTransComplete);
    byteLinkTransferState = 1;
    tfMemberTransComplete = true;
    byteMemberListSource = 2;  // no member chosen: nothing is sent again
    Transfer_Reply_Code_Rules(Link_Model_Group::DP, "B" + kNak);
    EXPECT_FALSE(tfMemberTransComplete);
    EXPECT_EQ(byteLinkTransferState, 1);
    byteLinkTransferState = 0;
    byteMemberListSource = 1;
}

}  // namespace
