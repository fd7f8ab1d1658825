#include "devicelink/control/device_commands.h"

#include "database/settings.h"
#include "devicelink/decode/link_models.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "platform/delay.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <cmath>

std::function<void()> TL520_Model_Layout;
TL520_Query_Clock TL520_Query_Time;

namespace {

constexpr int kQueryPauses = 21;    // pauses of 10 ms between two model queries
constexpr int kQueryPauseMs = 10;

qint64 queryNow() {
    if (TL520_Query_Time.now) return TL520_Query_Time.now();
    static const QElapsedTimer clock = [] {
        QElapsedTimer c;  // monotonic: a wait across midnight ends on time
        c.start();
        return c;
    }();
    return clock.elapsed();
}

void queryPause(int milliseconds) {
    if (TL520_Query_Time.pause) TL520_Query_Time.pause(milliseconds);
    else Delay(milliseconds);
}

// The frame of `command`, written to the analyser port only while it is open,
// then traced; a refused write goes to the error file under the sender's name.
void sendCommandFrame(const char* procedure, const QString& command) {
    Fill_LogSave("FUNCTIOM", procedure, 4);
    if (!Com1().portOpen()) return;
    const QByteArray frame = Frame_Of_Text(command);
    if (!Com1().output(frame)) {
        RunTimeErr_LogSave_To_File(procedure, Error_Text(Com1().lastError(), Com1().lastErrorText()));
        return;
    }
    Fill_LogSave_ByteArray("SERIAL_PUT", frame, 2);
}

bool isDetailModel(const QString& detail) { return detail == "X4" || detail == "X5" || detail == "X6"; }

}  // namespace

QTimer& trmDataCommandRealTime() {
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setObjectName("trmDataCommandRealTime");
        QObject::connect(timer, &QTimer::timeout, trmDataCommandRealTime_Timer);
    }
    return *timer;
}

void Real_Time_Poll_Start() {
    QTimer& poll = trmDataCommandRealTime();
    if (!poll.isActive()) poll.start(kRealTimePollMs);
}

void Real_Time_Poll_Stop() {
    QTimer& poll = trmDataCommandRealTime();
    if (!poll.isActive()) return;
    poll.stop();
    poll.setInterval(0);
}

void trmDataCommandRealTime_Timer() {
    if (!Com1().portOpen()) return;
    switch (Link_Model_Group_Of(strSelectMachine)) {
    case Link_Model_Group::NUVA: NUVA_NUVEK_EZA_Send_RealTime(); break;
    case Link_Model_Group::TRELLIMAR_520: break;
    default: DP_AND_DKPLUS_II_Send_RealTime(); break;
    }
}

void NUVA_NUVEK_EZA_Send_RealTime() { sendCommandFrame("NUVA_NUVEK_EZA_Send_RealTime", "A"); }

void DP_AND_DKPLUS_II_Send_RealTime() {
    sendCommandFrame("DP_AND_DKPLUS_II_Send_RealTime", QString("M") + ENQ);
}

void NUVA_AND_NUVEK_Measure_Data_Require() { sendCommandFrame("NUVA_AND_NUVEK_Measure_Data_Require", "M"); }

void Send_Nuva_And_Nuvek_ROM_initial() { sendCommandFrame("Send_Nuva_And_Nuvek_ROM_initial", "T"); }

void TM520_StartMeasure_Send(int16_t mode) {
    static const char* const commands[] = {"FC00", "MS00", "MR00"};
    if (mode < 0 || mode > 2) return;
    sendCommandFrame("TM520_StartMeasure_Send", commands[mode]);
}

void fuCheckTL520Connect(platform::CommPort& port, int32_t waitMilliseconds, bool showErrors) {
    Fill_LogSave("FUNCTIOM", "fuCheckTL520Connect", 4);
    const qint64 start = queryNow();
    const double limitSeconds = waitMilliseconds / 1000.0;
    if (strSelectMachine.trimmed().toUpper() != "TRELLIMAR 520") return;
    const QByteArray frame = Frame_Of_Text("VI00");
    // A closed port takes no query, and the wait runs its time all the same.
    bool answered = false;
    for (;;) {
        if (port.portOpen() && port.output(frame)) Fill_LogSave_ByteArray("SERIAL_PUT", frame, 2);
        for (int i = 0; i < kQueryPauses; ++i) queryPause(kQueryPauseMs);
        answered = !strTL520DetailModel.isEmpty();
        if (answered || std::round((queryNow() - start) / 1000.0) > limitSeconds) break;
    }
    if (answered) fuGetTL520ModelValue(strTL520DetailModel, showErrors);
    else if (showErrors)
        platform::MsgBox(GetString_ofINI("INI_PORT_SCAN", "strNotFoundMachine", "Not Found Machine"),
                         platform::vbCritical | platform::vbDefaultButton2,
                         GetString_ofINI("INI_PORT_SCAN", "strConnectErrorTitle", "Connect Error"));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    if (TL520_Model_Layout) TL520_Model_Layout();
}

void fuGetTL520ModelValue(const QString& detailModel, bool showErrors) {
    Fill_LogSave("FUNCTIOM", "fuGetTL520ModelValue", 4);
    const auto set = [](bool target, bool wrestler, bool imperial) {
        tfTL520FeatureFlags[0] = target;
        tfTL520FeatureFlags[1] = wrestler;
        for (int i = 2; i < 5; ++i) tfTL520FeatureFlags[i] = imperial;
    };
    set(false, false, true);
    if (!isDetailModel(detailModel)) {
        if (showErrors)
            platform::MsgBox(GetString_ofINI("INI_PORT_SCAN", "strNotFoundMachine", "Not Found Machine") + " (EZA 461  " +
                                 strTL520DetailModel + ")",
                             platform::vbCritical, GetString_ofINI("INI_PORT_SCAN", "strConnectErrorTitle", "Connect Error"));
        return;
    }
    if (detailModel == "X4") set(true, false, true);
    else set(false, false, false);
}
