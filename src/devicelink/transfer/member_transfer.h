#pragma once
// Sending a member to the analyser: the send command of the main window, the
// four senders of the model families, and the analyser's replies while the
// member transfer runs (link state 1).
#include "devicelink/decode/link_models.h"

#include <QString>

#include <cstdint>

namespace platform {
class FlexGrid;
}

// The analyser accepted the whole transfer; the member has an earlier
// measurement to follow the record; that measurement has gone out.
extern bool tfMemberTransComplete;
extern bool tfBeforeMeasureDataExist;
extern bool tfBeforeMeasureDataSent;

// What the analyser answered to the member sent last (reset when a send begins):
// nothing yet, an acceptance, or a refusal.
enum class Member_Transfer_Answer { None, Accepted, Refused };
extern Member_Transfer_Answer Member_Transfer_Last_Answer;
// The status-bar line that tells the user how the send of `id` ended, in the
// country's words: accepted, refused, no answer, or (a family whose analysers
// never answer a member) sent.
QString Member_Transfer_Outcome_Text(const QString& id);
// Shows that line once the sending window has closed. A send that closed
// without an answer (the window of most families closes after 1.5 s) waits a
// while for one: Member_Transfer_Late_Reply, given the one-field records that
// arrive while the link is idle, then tells what the analyser answered. A late
// answer changes nothing of the transfer itself.
void Member_Transfer_Report_End(const QString& id);
void Member_Transfer_Late_Reply(const QString& field);

// The member chosen in the main window's current list (verify list or entry panel).
struct Transfer_Member {
    QString id, name, index, age;
    platform::FlexGrid* grid = nullptr;  // the list the record is built from
    int32_t row = 0;
};
Transfer_Member Chosen_Transfer_Member();

// The send command (SEND MEMBER, the short button and the interface exchange).
// With the interface exchange on, a measurement still waiting for its
// blood-pressure reading is exported first, without it, and the wait box shows
// "Make Interface File" for intSendMemberExportWaitMs (2000 ms).
void cmdSendMember_Click();
extern int intSendMemberExportWaitMs;

// The senders, each given a list grid and its current row.
void DP_AND_DKPLUSII_MemberSend(platform::FlexGrid* grid, int32_t row);
void OBRU_MIRDA_TENBRIA_Member_Trans(platform::FlexGrid* grid, int32_t row);
void ls_memberInformationSend(platform::FlexGrid* grid, int32_t row);
void QALM_SERIES_Member_Trans(platform::FlexGrid* grid, int32_t row);

// The reply codes of the member transfer (link state 1) of the model's group.
void Member_Transfer_Reply_Code_Rules(Link_Model_Group group, const QString& field);

