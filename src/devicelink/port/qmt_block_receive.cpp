#include "devicelink/port/qmt_block_receive.h"

#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/port/receive_monitor.h"
#include "foundation/logs.h"

bool tfQMTEnquiryReceived = false;
bool tfQMTHeaderEnded = false;
bool tfQMTDataStarted = false;
bool tfQMTBlockEnded = false;
bool tfQMTSecondPart = false;
QString strQMTPartOne;
QString strQMTPartTwo;

namespace {

void showParts() {
    if (Link_View.receiveDataBuffer) Link_View.receiveDataBuffer(strQMTPartOne);
    if (Link_View.receiveBloodDataBuffer) Link_View.receiveBloodDataBuffer(strQMTPartTwo);
}

// The record of the transmission just ended: part 1 with ",," made ",", a
// comma, part 2. The buffers are emptied before the dispatcher runs.
void dispatchRecord() {
    QString partOne = strQMTPartOne;
    const QString record = partOne.replace(",,", ",") + "," + strQMTPartTwo;
    strQMTPartOne.clear();
    strQMTPartTwo.clear();
    showParts();
    Receivec_Data_Analyze_And_Save_SQL(record);
}

// One byte through the receiver's states; returns the byte as the monitor echoes it.
char walkByte(char c) {
    if (c == EOT) {
        tfQMTDataStarted = false;
        tfQMTSecondPart = false;
    }
    if (tfQMTDataStarted) {
        if (tfQMTSecondPart) {
            tfQMTBlockEnded = false;
            c = QMT_Data_Character(c);
            strQMTPartTwo += QLatin1Char(c);
        }
        if (tfQMTBlockEnded && c == STX) {
            tfQMTSecondPart = true;
            tfQMTBlockEnded = false;
        }
        if (c == ETX) {
            tfQMTBlockEnded = true;
        } else {
            c = QMT_Data_Character(c);
            if (!tfQMTSecondPart) strQMTPartOne += QLatin1Char(c);
        }
    }
    if (tfQMTHeaderEnded && c == STX) {
        tfQMTDataStarted = true;
        tfQMTHeaderEnded = false;
        tfQMTEnquiryReceived = false;
    }
    if (tfQMTEnquiryReceived && c == ETX) {
        tfQMTHeaderEnded = true;
        tfQMTEnquiryReceived = false;
    }
    if (c == ENQ) tfQMTEnquiryReceived = true;
    return c;
}

}  // namespace

char QMT_Data_Character(char c) {
    if (c == '/' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == '+' || c == ',' || c == '-') return c;
    if (c == ':' || c == ';') return ':';
    return ' ';
}

void Obru_Mirda_Tenbria_ReceiveData_Handling() {
    Fill_LogSave("FUNCTIOM", "Obru_Mirda_Tenbria_ReceiveData_Handling", 4);
    QMT_Block_Receive_Read(Com1().input());
}

void QMT_Block_Receive_Read(const QByteArray& bytes) {
    QString echo;
    for (const char byte : bytes) {
        const char shown = walkByte(byte);
        if (tfReceiveViewHex) echo += QString::number(static_cast<uint8_t>(byte));
        else echo += QLatin1Char(shown);
        // A transmission goes on at its EOT; what follows in the read starts the next one.
        if (byte == EOT && !tfReceiveViewHex) dispatchRecord();
    }
    showParts();
    if (!tfReceiveViewStop && Link_View.stateViewAddLine) Link_View.stateViewAddLine(echo);
}

void QMT_Block_Receive_Initialize() {
    tfQMTEnquiryReceived = tfQMTHeaderEnded = tfQMTDataStarted = tfQMTBlockEnded = tfQMTSecondPart = false;
    strQMTPartOne.clear();
    strQMTPartTwo.clear();
}
