#include "devicelink/control/device_commands.h"

#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/logs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

// Written only while the analyser port is open, then traced.
void sendCommandFrame(const QString& command) {
    if (!Com1().portOpen()) return;
    const QByteArray frame = Frame_Of_Text(command);
    if (!Com1().output(frame)) return;
    Fill_LogSave_ByteArray("SERIAL_PUT", frame, 2);
}

}  // namespace

QTimer& trmDataCommandRealTime() {
    static QPointer<QTimer> timer;
    if (!timer) timer = new QTimer(QCoreApplication::instance());
    return *timer;
}

void DP_AND_DKPLUS_II_Send_RealTime() {
    Fill_LogSave("FUNCTIOM", "DP_AND_DKPLUS_II_Send_RealTime", 4);
    sendCommandFrame(QString("M") + ENQ);
}

void TM520_StartMeasure_Send(int16_t mode) {
    Fill_LogSave("FUNCTIOM", "TM520_StartMeasure_Send", 4);
    switch (mode) {
    case 0: sendCommandFrame("FC00"); break;
    case 1: sendCommandFrame("MS00"); break;
    case 2: sendCommandFrame("MR00"); break;
    default: break;
    }
}

void Send_Nuva_And_Nuvek_ROM_initial() {
    Fill_LogSave("FUNCTIOM", "Send_Nuva_And_Nuvek_ROM_initial", 4);
    sendCommandFrame("T");
}
