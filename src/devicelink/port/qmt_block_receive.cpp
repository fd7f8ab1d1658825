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

// Everything up to the next ENQ is outside a transmission: the one before grew
// past the limit and was dropped.
bool tfQMTDropping = false;
// How much of each part the data view shows; it is given only what was added
// since, or the whole part again once the part was emptied.
qsizetype shownPartOne = 0;
qsizetype shownPartTwo = 0;

void showPart(const QString& part, qsizetype& shown, const std::function<void(const QString&)>& set,
              const std::function<void(const QString&, qsizetype)>& append) {
    if (part.size() == shown) return;
    if (append && shown > 0 && part.size() > shown) append(part, shown);
    else if (set) set(part);
    shown = part.size();
}

void showParts() {
    showPart(strQMTPartOne, shownPartOne, Link_View.receiveDataBuffer, Link_View.receiveDataAppend);
    showPart(strQMTPartTwo, shownPartTwo, Link_View.receiveBloodDataBuffer, Link_View.receiveBloodDataAppend);
}

void clearParts() {
    strQMTPartOne = QString();
    strQMTPartTwo = QString();
    if (shownPartOne > 0 && Link_View.receiveDataBuffer) Link_View.receiveDataBuffer(QString());
    if (shownPartTwo > 0 && Link_View.receiveBloodDataBuffer) Link_View.receiveBloodDataBuffer(QString());
    shownPartOne = shownPartTwo = 0;
}

// The record of the transmission just ended: part 1 with ",," made ",", a
// comma, part 2. The buffers are emptied before the dispatcher runs.
void dispatchRecord() {
    QString partOne = strQMTPartOne;
    const QString record = partOne.replace(",,", ",") + "," + strQMTPartTwo;
    clearParts();
    Receivec_Data_Analyze_And_Save_SQL(record);
}

// A transmission whose parts grew past the limit without an EOT: dropped, its
// memory given back; the receiver waits for the next ENQ.
void dropOverlongTransmission() {
    const QString message = "Transmission_Too_Long : no EOT within " + QString::number(kFrameTextLimit) +
                            " bytes, the transmission is dropped";
    Fill_LogSave("SERIAL_GET", message, 2);
    RunTimeErr_LogSave("Obru_Mirda_Tenbria_ReceiveData_Handling", message);
    tfQMTEnquiryReceived = tfQMTHeaderEnded = tfQMTDataStarted = tfQMTBlockEnded = tfQMTSecondPart = false;
    clearParts();
    tfQMTDropping = true;
}

// One byte through the receiver's states; returns the byte as the monitor echoes it.
char walkByte(char c) {
    if (tfQMTDropping) {
        if (c != ENQ) return c;
        tfQMTDropping = false;
    }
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
    if (strQMTPartOne.size() + strQMTPartTwo.size() > kFrameTextLimit) dropOverlongTransmission();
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
        // A transmission goes on at its EOT; what follows in the read starts the
        // next one. The EOT of a dropped transmission ends nothing.
        if (byte == EOT && !tfReceiveViewHex && !tfQMTDropping) dispatchRecord();
    }
    showParts();
    if (!tfReceiveViewStop && Link_View.stateViewAddLine) Link_View.stateViewAddLine(echo);
}

void QMT_Block_Receive_Initialize() {
    tfQMTEnquiryReceived = tfQMTHeaderEnded = tfQMTDataStarted = tfQMTBlockEnded = tfQMTSecondPart = false;
    tfQMTDropping = false;
    strQMTPartOne.clear();
    strQMTPartTwo.clear();
    shownPartOne = shownPartTwo = 0;
}
