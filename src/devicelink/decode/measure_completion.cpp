#include "devicelink/decode/measure_completion.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/store/after_save.h"
#include "devicelink/store/measure_grid_display.h"
#include "devicelink/store/measure_save.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/sounds.h"
#include "platform/delay.h"
#include "platform/msgbox.h"

#include <QCoreApplication>

int16_t intQMTErrorReplyCount = 0;

namespace {

constexpr int kBloodWaitMs = 5000;

// Measurements saved so far.
uint64_t gMeasurementsSaved = 0;

QString iniText(const char* key, const QString& def) {
    return GetString_ofINI("ELK_BLOODP_MACHINE", key, def).remove(QChar(0));
}

// After a save: the blood-pressure monitor is armed for this measurement and
// the wait box is shown for five seconds.
void armBloodWait() {
    if (!Com2().portOpen() || !tfBloodDataReceived) {
        byteBloodDataWaitState = 0;
        return;
    }
    byteBloodDataWaitState = 1;
    QCoreApplication::processEvents();
    QLabel* label = Measure_View.lblELKBloodReceivedState;
    const QString caption = label ? label->text() : QString("Blood Data Receive Stand By State");
    const QString first = iniText("strBloodDataReceiveString", caption);
    const QString second = iniText("strBloodDataReceiveSecondString", "");
    if (label) label->setText(first + "\r\n" + second);
    if (Measure_View.picELKBloodDataReceivedState) Measure_View.picELKBloodDataReceivedState->setVisible(true);
    Delay(kBloodWaitMs);
    if (Measure_View.picELKBloodDataReceivedState) Measure_View.picELKBloodDataReceivedState->setVisible(false);
    QCoreApplication::processEvents();
}

// Saves, shows and hands on the measurement; false when it was not stored. A
// measurement that is not stored is not shown, waited on or exported: the
// analyser is told it failed and sends it again.
bool saveAndShow() {
    const bool usbCycle = intNUVAUSBState == 5;
    tfKidsModelSelected = false;
    const bool saved = Insert_Measure_Member_DataBase_SQL(dblReceivedMemberIndex, Today_Measure_DataBase_Path());
    if (!saved) {
        if (!usbCycle) Each_Other_Sound_Play("ReceivedDataError.wav");
        return false;
    }
    ++gMeasurementsSaved;
    bool overtaken = false;
    if (!usbCycle) {
        Grid_Display_Measure_Data();
        if (Measure_View.fuLastMeasureDataVerifyView) Measure_View.fuLastMeasureDataVerifyView();
    }
    tfNuvaDataRequested = false;
    tfNuvaResultSaved = true;
    if (!usbCycle) {
        Each_Other_Sound_Play("ReceiveData.wav");
        // A measurement decoded during the wait must not become this one's export.
        const Received_Measure_Kept kept = Received_Measure_Keep();
        const uint64_t savedBefore = gMeasurementsSaved;
        armBloodWait();
        Received_Measure_Put_Back(kept);
        // One saved meanwhile is the newest: the reading joins it, and it is the
        // one whose export waits for the reading; this one goes out without.
        overtaken = gMeasurementsSaved != savedBefore;
    }
    if (strLifeCorderSelect == "VANTU") {
        platform::Recordset measurements;
        Update_Receive_Lifecorder_Data(measurements);
    }
    Make_JPG_TEXT_CSV_Interface(dblReceivedMemberIndex, strReceivedMemberID, dtReceivedDate, dtReceivedTime,
                                !overtaken);
    return true;
}

}  // namespace

void Unregistered_Member_Prompt() {
    Fill_LogSave("FUNCTIOM", "Unregistered_Member_Prompt", 4);
    tfNuvaDataRequested = false;
    if (Is_One_Of(strSelectMachine, {"NUVA", "NUVEK"})) return;
    platform::MsgBox("Torvanel Program ==> " + strSelectMachine + "\r\n\r\n" +
                         GetString_ofINI("INI_TORVANELFRM", "strMeasureAfterRegistration",
                                         "Do measurement after member registration."),
                     platform::vbOKOnly);
}

void Measure_Reply_To_Analyser(bool failed) {
    const bool qmt = Is_One_Of(strSelectMachine, {"OBRU 6.6 DORE", "MIRDA 4.4 DORE", "TENBRIA 2.5 DORE"});
    if (!failed) {
        if (qmt) QMT_Send_Member_Data_Received_State(QString(STX) + ACK + ETX);
        else Send_Member_Data_Received_State(QString(STX) + "D" + ACK + ETX);
        intQMTErrorReplyCount = 0;
    } else if (!qmt) {
        Send_Member_Data_Received_State(QString(STX) + "D" + NAK + ETX);
    } else if (intQMTErrorReplyCount < 3) {
        ++intQMTErrorReplyCount;
        Send_Member_Data_Received_State(QString(STX) + ENQ + ETX);
    } else {
        intQMTErrorReplyCount = 0;
        Send_Member_Data_Received_State(QString());
    }
}

void Measure_Decode_Completion(Measure_Decode_Marks& marks) {
    // The positive reply means the row is on disk.
    if (!marks.skipped && !marks.failed && !saveAndShow()) marks.failed = true;
    if (marks.memberSkipped && !marks.mismatch) Unregistered_Member_Prompt();
    Measure_Reply_To_Analyser(marks.failed);
}
