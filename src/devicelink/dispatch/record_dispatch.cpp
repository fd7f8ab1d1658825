/*
 * Routes each complete record by its number of comma-separated fields: a single field goes to the
 * reply and state rules of the selected model's group, anything else to the measurement decoder.
 * The shared byteLinkTransferState steers this: 0 is idle, 1 a member transfer, 2 a logo transfer
 * and 4 a measurement being decoded. The record is logged and the measurement variables are reset
 * before the routing, and the poll timer is settled last, when the link state is final.
 */
#include "devicelink/dispatch/record_dispatch.h"

#include "database/database_files.h"
#include "database/machine_protocol.h"
#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/decode/link_models.h"
#include "devicelink/decode/measure_completion.h"
#include "devicelink/decode/measure_decoder.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/dispatch/reply_routes.h"
#include "devicelink/link_state.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/transfer/member_transfer.h"
#include "foundation/logs.h"
#include "foundation/progress.h"

#include <QStringList>

std::deque<Received_Record_Entry> Received_Record_Log;
std::function<void(const QString&)> Received_Record_Hook;

namespace {

using G = Link_Model_Group;

void logRecord(const QString& text) {
    // The oldest goes in one step (an idle analyser's state report a second
    // fills the log within the hour).
    if (Received_Record_Log.size() >= kRecordLogSize) Received_Record_Log.pop_front();
    Received_Record_Log.push_back({text, std::chrono::steady_clock::now()});
    // The entry is already in the log when the hook runs, so the hook finds it at the back. The
    // test is needed because calling an empty std::function throws.
    if (Received_Record_Hook) Received_Record_Hook(text);
}

// TRELLIMAR 520 answers the model query with a field holding "VI"; characters
// 20 and 21 name the detail model.
void tl520ModelAnswer(const QString& field) {
    strTL520DetailModel = field.mid(19, 2);
    State_Bar_Panel_Display_Comment(strMultiCountry, strSelectMachine, QString::number(intCom1Port),
                                    QString::number(intCom2Port), strCom1BaudRate);
    // Set anew on each answer, so a detail model other than "X5" switches the flag off again.
    tfTL520WeightInputFlag = strTL520DetailModel == "X5";
}

void oneFieldRecord(G group, const QString& field) {
    // An answer to a member whose sending window has closed already.
    if (byteLinkTransferState == 0) Member_Transfer_Late_Reply(field);
    // QMT and None have no one-field rules, so such a record ends here for them.
    switch (group) {
    case G::DP:
    case G::QALM:
    case G::SUVO_RUNO: Transfer_Reply_Code_Rules(group, field); break;
    case G::NUVA:
        Transfer_Reply_Code_Rules(group, field);
        NUVA_Group_State_Record(field);
        break;
    case G::RUNO_627:
    case G::PLUSOMRE_414:
        Transfer_Reply_Code_Rules(group, field);
        Omre_Machine_State_Code(field.toUpper());
        break;
    case G::TRELLIMAR_520:
        // During a member or logo transfer the field is treated as a reply code, so a "VI" in it
        // does not change the detail model.
        if (byteLinkTransferState == 1 || byteLinkTransferState == 2) Transfer_Reply_Code_Rules(group, field);
        else if (field.contains("VI")) tl520ModelAnswer(field);
        // Tested apart from the transfer branch, so a state report also gets through during a
        // transfer. It needs the detail model from an earlier "VI" answer.
        if (field.contains("SI") &&
            (strTL520DetailModel == "X4" || strTL520DetailModel == "X5" || strTL520DetailModel == "X6"))
            TM520_Analysis_Machine_State_Protocol(field);
        break;
    case G::QMT:
    case G::None: break;
    }
}

void measurementRecord(const QStringList& fields) {
    Real_Time_Poll_Stop();
    Machine_Protocol_Row row;
    // Without a row the positions of the columns are unknown; the record is dropped before the
    // link state changes, but the poll timer has already been stopped.
    if (!Read_Machine_Protocol_Row(strSelectMachine.trimmed().toUpper(), &row)) return;
    byteLinkTransferState = 4;
    Held_Input_Watch_Start();
    if (objTodayMeasureDB.IsOpen()) {
        Receive_Data_Analyze_Save_Variable_SQL(fields, row);
    } else {
        // With the databases closed (a restore replaces their files meanwhile)
        // the measurement cannot be stored: the analyser is told so and sends it again.
        RunTimeErr_LogSave("Receivec_Data_Analyze_And_Save_SQL",
                           "The measurement database is closed; the measurement is refused");
        Measure_Reply_To_Analyser(true);
    }
    // Reached from both branches, so setPollTimer finds the link idle after a stored or a refused
    // measurement.
    byteLinkTransferState = 0;
}

// While a transfer window is open, polling stops except for PLUSOMRE 414, which may poll in link
// state 0. With both windows closed, groups not named here keep the timer as it is.
void setPollTimer(G group) {
    if (tfLogoTransWindowOpen || tfSendMemberInfoWindowOpen) {
        if (group != G::PLUSOMRE_414) Real_Time_Poll_Stop();
        else if (byteLinkTransferState == 0) Real_Time_Poll_Start();
    } else if (group == G::DP || group == G::PLUSOMRE_414 || group == G::NUVA) {
        Real_Time_Poll_Start();
    }
}

}  // namespace

void Receivec_Data_Analyze_And_Save_SQL(const QString& strTempReceivedData) {
    Fill_LogSave("FUNCTIOM", "Receivec_Data_Analyze_And_Save_SQL", 4);
    logRecord(strTempReceivedData);
    MeasureInfo_Structure_Init();
    Measure_Variable_Init();
    // Splitting an empty text would give one empty field and pass for a reply code; the empty list
    // sends it down the measurement path instead.
    const QStringList fields = strTempReceivedData.isEmpty() ? QStringList() : strTempReceivedData.split(',');
    const G group = Link_Model_Group_Of(strSelectMachine);
    if (fields.size() == 1) oneFieldRecord(group, fields[0]);
    else measurementRecord(fields);
    setPollTimer(Link_Model_Group_Of(strSelectMachine));
}
