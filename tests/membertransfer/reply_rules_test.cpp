// The analyser's reply codes while a member transfer runs: which code completes
// it, which sends the earlier measurement first, and which change nothing.
#include "transfer_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/decode/link_models.h"
#include "devicelink/dispatch/reply_routes.h"
#include "devicelink/link_state.h"
#include "devicelink/logo/logo_transfer.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/transfer/member_transfer.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"

#include <QFrame>
#include <QTimer>
#include <QStringList>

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

// The member-sending window's state text after each code, by country and model;
// nullptr: the label keeps what it showed.
TEST_F(Replies, StateTextsByCountryAndModel) {
    struct Case {
        const char* model;
        const char* country;
        bool windowOpen, earlierDue, earlierSent;
        QString code;
        bool completes;
        const char* label;
    } cases[] = {
        {"DELKAR DORE II", "ENGLISH", true, false, false, "B" + kAck, true, "Member Info Trans ==> Complete"},
        {"DELKAR DORE", "ENGLISH", true, false, false, "o" + kAck, true, "Member Info Trans ==> Complete"},
        {"DELKAR DORE II", "GERMAN", true, false, false, "E" + kAck, true, "Übertragung der Messinformationen  ==> beendet"},
        {"DELKAR DORE II", "ETC COUNTRY", true, false, false, "B" + kAck, true, "メンバー情報送信 => 完了"},
        // After an earlier measurement "ETC COUNTRY" keeps its label.
        {"DELKAR DORE II", "ETC COUNTRY", true, true, true, "N" + kAck, true, nullptr},
        {"DELKAR DORE II", "KOREA", true, true, false, "B" + kAck, false, "Member Before Measure Info Trans ==> Sending"},
        {"DELKAR DORE II", "ETC COUNTRY", true, true, false, "B" + kAck, false, nullptr},
        {"DELKAR DORE II", "ENGLISH", true, false, false, "B" + kNak, false, "Member Info Trans Try Again"},
        {"DELKAR DORE II", "JAPAN", true, false, false, "B" + kNak, false, "もう一度伝送してください。"},
        {"DELKAR DORE II", "ETC COUNTRY", true, false, false, "B" + kNak, false, nullptr},
        {"QALM 410", "ETC COUNTRY", true, false, false, "B" + kAck, true, "メンバー情報送信 => 完了"},
        {"QALM 410", "JAPAN", true, true, false, "B" + kAck, false, "メンバー以前情報送信 => 完了"},
        {"NUVA", "JAPAN", true, false, false, "E" + kAck, true, "メンバー情報送信 => 完了"},
        {"SUVO RUNO", "JAPAN", true, false, false, "B" + kAck, true, "メンバー以前情報送信 => 完了"},
        {"SUVO RUNO", "ETC COUNTRY", true, false, false, "B" + kAck, true, "メンバー情報送信 => 完了"},
        // TRELLIMAR 520 shows its text, the English one, only while the window is open.
        {"TRELLIMAR 520", "ETC COUNTRY", true, false, false, "FI00", true, "Member Info Trans ==> Complete"},
        {"TRELLIMAR 520", "GERMAN", true, false, false, "FI00", true, "Übertragung der Messinformationen  ==> beendet"},
        {"TRELLIMAR 520", "ENGLISH", false, false, false, "FI00", true, nullptr},
    };
    QString label;
    const auto savedLabel = Link_View.sendMemberStateLabel;
    Link_View.sendMemberStateLabel = [&](const QString& text) { label = text; };
    byteMemberListSource = 2;  // no member chosen: a refused one is not sent again
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.country + " " + c.code.toStdString());
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        tfSendMemberInfoWindowOpen = c.windowOpen;
        tfMemberTransComplete = false;
        tfBeforeMeasureDataExist = c.earlierDue;
        tfBeforeMeasureDataSent = c.earlierSent;
        byteLinkTransferState = 1;
        label = "before";
        Transfer_Reply_Code_Rules(Link_Model_Group_Of(c.model), c.code);
        EXPECT_EQ(tfMemberTransComplete, c.completes);
        EXPECT_EQ(label, QString::fromUtf8(c.label ? c.label : "before"));
    }
    Link_View.sendMemberStateLabel = savedLabel;
    tfSendMemberInfoWindowOpen = false;
    byteMemberListSource = 1;
    byteLinkTransferState = 0;
}

// The QALM group's earlier measurement: the receive monitor says whether it went.
TEST_F(Replies, QalmEarlierMeasurementIsReportedOnTheReceiveMonitor) {
    strSelectMachine = "QALM 410";
    showReady();
    frmTorvanel.fraStateView->show();
    QStringList lines;
    QString label = "before";
    const auto saved = Link_View;
    Link_View.stateViewAddLine = [&](const QString& text) { lines << text; };
    Link_View.sendMemberStateLabel = [&](const QString& text) { label = text; };
    struct Case {
        bool senderFails;
        const char* line;
        const char* label;
    } cases[] = {
        {true, "COMPLETE BEFORE DATA ==> FALSE", "before"},
        {false, "COMPLETE BEFORE DATA ==> TRUE", "Member Before Measure Info Trans ==> Complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without its table the earlier measurement cannot be read, so it is not sent.
        if (c.senderFails) objTodayMeasureDB.Execute("ALTER TABLE member_data RENAME TO member_data_away");
        lines.clear();
        label = "before";
        tfBeforeMeasureDataExist = true;
        tfBeforeMeasureDataSent = false;
        byteLinkTransferState = 1;
        Transfer_Reply_Code_Rules(Link_Model_Group::QALM, "B" + kAck);
        if (c.senderFails) objTodayMeasureDB.Execute("ALTER TABLE member_data_away RENAME TO member_data");
        EXPECT_EQ(lines, QStringList{c.line});
        EXPECT_EQ(label, QString::fromUtf8(c.label));
        EXPECT_EQ(tfBeforeMeasureDataSent, !c.senderFails);
        EXPECT_EQ(byteLinkTransferState, 1);
    }
    Link_View = saved;
    byteLinkTransferState = 0;
    tfBeforeMeasureDataExist = tfBeforeMeasureDataSent = false;
}

// The DP group's logo replies: a refused announcement, a stored logo and one
// that failed, with the status text of each country and the poll started again.
TEST_F(Replies, DpLogoRepliesByCountry) {
    struct Case {
        const char* country;
        bool windowOpen;
        QString code;
        const char* status;   // nullptr: none shown
        const char* message;  // nullptr: no message box
        int stateAfter;
        bool pollStarted;
    } cases[] = {
        {"ENGLISH", false, "i" + kNak, nullptr, "Transmit the logo again.", 0, false},
        {"GERMAN", false, "I" + kNak, nullptr, "Übermitteln Sie das Logo erneut.", 0, false},
        {"JAPAN", false, "I" + kNak, nullptr, "ロゴをもう一度伝送してください。", 0, false},
        {"ENGLISH", true, "Z" + kAck, "Complete", nullptr, 0, true},
        {"GERMAN", true, "Z" + kAck, "beenden", nullptr, 0, true},
        {"JAPAN", true, "Z" + kAck, "完了", nullptr, 0, true},
        {"ETC COUNTRY", true, "Z" + kAck, "Complete", nullptr, 0, true},
        {"ENGLISH", false, "Z" + kAck, nullptr, nullptr, 2, false},  // the window was closed
        // A failed logo: the window is not asked.
        {"ENGLISH", false, "z" + kNak, "Fail => Retry Again", nullptr, 0, true},
        {"KOREA", false, "Z" + kNak, "Fail => Retry Again", nullptr, 0, true},
        {"GERMAN", false, "Z" + kNak, "Fehlgeschlagen", nullptr, 0, true},
        {"JAPAN", false, "Z" + kNak, "ロゴをもう一度伝送してください。", nullptr, 0, true},
        {"ETC COUNTRY", false, "Z" + kNak, "ロゴをもう一度伝送してください。", nullptr, 0, true},
    };
    strSelectMachine = "DELKAR DORE II";
    QStringList shown;
    const auto savedView = Logo_Trans_Status_View;
    Logo_Trans_Status_View = [&](const QString& text) { shown << text; };
    QTimer& poll = trmDataCommandRealTime();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.code.toStdString());
        strMultiCountry = c.country;
        tfLogoTransWindowOpen = c.windowOpen;
        byteLinkTransferState = 2;
        byteLogoTransStep = 1;
        poll.stop();
        shown.clear();
        platform::msgboxClearShown();
        Transfer_Reply_Code_Rules(Link_Model_Group::DP, c.code);
        EXPECT_EQ(shown, c.status ? QStringList{QString::fromUtf8(c.status)} : QStringList());
        if (c.message) {
            ASSERT_EQ(platform::msgboxShown().size(), 1u);
            EXPECT_EQ(platform::msgboxShown()[0].text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(platform::msgboxShown().empty());
        }
        EXPECT_EQ(byteLinkTransferState, c.stateAfter);
        EXPECT_EQ(byteLogoTransStep, 1);  // the DP group leaves the step as it was
        EXPECT_EQ(poll.isActive(), c.pollStarted);
        if (c.pollStarted) { EXPECT_EQ(poll.interval(), 1000); }
    }
    poll.stop();
    Logo_Trans_Status_View = savedView;
    tfLogoTransWindowOpen = false;
    byteLinkTransferState = 0;
    byteLogoTransStep = 0;
}

}  // namespace
