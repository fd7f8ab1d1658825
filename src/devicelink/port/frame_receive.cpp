#include "devicelink/port/frame_receive.h"

#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/decode/link_models.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/qmt_block_receive.h"
#include "foundation/logs.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

bool tfFrameStarted = false;
bool tfFrameAwaitCheckSum = false;
int32_t lngFrameCheckSum = 0;
QString strReceivedFrameText;
uint8_t byteReceiveFrameResult = 3;
int16_t intFrameRetryCount = 0;
bool tfReceiveViewStop = false;
Analyser_Link_View Link_View;

namespace {

constexpr int kResendDelayMs = 1000;
constexpr int kIdleRecheckMs = 5;

QByteArray byteFrameBytes;      // text bytes of the frame being collected
uint8_t byteFrameCheckSum = 0;  // checksum of the frame whose checksum byte is awaited
QByteArray bytesToWalk;         // read from the port, not yet walked
QPointer<QObject> resendOwner;  // parent of the pending resend timers
QPointer<QTimer> idleRecheck;   // holds the input while a record is handled, reads it once it is
QByteArray heldInput;           // read from the port while the link state was 4
qint64 heldInputDropped = 0;    // bytes beyond the hold, dropped

QByteArray ansi(const QString& text) {
    return platform::encodeCodePage(text, platform::codePageForCountry(strMultiCountry));
}

uint8_t sumOf(const QByteArray& bytes) {
    uint32_t sum = 0;
    for (const char b : bytes) sum += static_cast<uint8_t>(b);
    return static_cast<uint8_t>(sum & 0xFF);
}

// The bytes of one walk as the trace shows them: "02 41 03".
QString hexText(const QByteArray& bytes) {
    QString hex;
    for (const char byte : bytes) {
        if (!hex.isEmpty()) hex += ' ';
        hex += Get_Byte_Hex_Text(static_cast<uint8_t>(byte));
    }
    return hex;
}

void showReceiveData(const QString& text) {
    if (Link_View.receiveDataBuffer) Link_View.receiveDataBuffer(text);
}

static_assert(static_cast<int64_t>(kFrameTextLimit + 2) * 0xFF < INT32_MAX, "the running sum fits its 32 bits");

// A frame that grew past the limit without an ETX: dropped, its memory given
// back; the bytes up to the next STX are outside any frame.
void dropOverlongFrame() {
    const QString message = "Frame_Too_Long : no ETX within " + QString::number(kFrameTextLimit) +
                            " bytes, the frame is dropped";
    Fill_LogSave("SERIAL_GET", message, 2);
    RunTimeErr_LogSave("All_Data_Received_Check", message);
    tfFrameStarted = false;
    lngFrameCheckSum = 0;
    byteFrameBytes = QByteArray();
}

// Walks the waiting bytes from the front to the end of one frame, its checksum
// byte included, or to the end of the bytes; removes what it walked. `chars`
// gets the frame bytes of this walk for the monitor, `walked` those and the
// checksum byte for the trace. The data view gets the frame text as the walk
// leaves it (emptied at an STX, the text at the ETX), once a walk.
uint8_t walkOneFrame(QByteArray& chars, QByteArray& walked) {
    uint8_t result = 3;
    qsizetype i = 0;
    bool viewChanged = false;
    const qsizetype size = bytesToWalk.size();
    const char* bytes = bytesToWalk.constData();
    while (i < size && result == 3) {
        const char b = bytes[i];
        if (tfFrameAwaitCheckSum) {
            // The byte after the ETX, in this read or the next, is the checksum.
            tfFrameAwaitCheckSum = false;
            walked += b;
            result = static_cast<uint8_t>(b) == byteFrameCheckSum ? 1 : 2;
            ++i;
        } else if (b == STX) {
            tfFrameStarted = true;
            lngFrameCheckSum = STX;
            byteFrameBytes.clear();
            strReceivedFrameText.clear();
            viewChanged = true;
            chars += b;
            walked += b;
            ++i;
        } else if (!tfFrameStarted) {
            ++i;  // outside a frame
        } else if (b == ETX) {
            lngFrameCheckSum += static_cast<uint8_t>(b);
            chars += b;
            walked += b;
            byteFrameCheckSum = static_cast<uint8_t>(lngFrameCheckSum & 0xFF);
            tfFrameStarted = false;
            lngFrameCheckSum = 0;
            tfFrameAwaitCheckSum = true;
            strReceivedFrameText =
                platform::decodeCodePage(byteFrameBytes, platform::codePageForCountry(strMultiCountry));
            viewChanged = true;
            ++i;
        } else {
            // Frame text up to the next STX or ETX, taken as one run; the run
            // stops where the text would pass its limit.
            qsizetype end = i;
            const qsizetype room = kFrameTextLimit + 1 - byteFrameBytes.size();
            while (end < size && end - i < room && bytes[end] != STX && bytes[end] != ETX) ++end;
            for (qsizetype k = i; k < end; ++k) lngFrameCheckSum += static_cast<uint8_t>(bytes[k]);
            const QByteArrayView run(bytes + i, end - i);
            chars += run;
            walked += run;
            byteFrameBytes += run;
            if (byteFrameBytes.size() > kFrameTextLimit) dropOverlongFrame();
            i = end;
        }
    }
    bytesToWalk.remove(0, i);
    if (viewChanged) showReceiveData(strReceivedFrameText);
    return result;
}

QObject* resendTimerOwner() {
    if (!resendOwner) resendOwner = new QObject(QCoreApplication::instance());
    return resendOwner;
}

// A damaged measurement is asked for again 1000 ms later, three times in a row
// at most; true when this one is asked for.
bool askAgainLater(void (*request)()) {
    if (intFrameRetryCount > 2) {
        intFrameRetryCount = 0;
        return false;
    }
    ++intFrameRetryCount;
    QTimer::singleShot(kResendDelayMs, Qt::PreciseTimer, resendTimerOwner(), request);
    return true;
}

void resendMeasureTL520() { TM520_StartMeasure_Send(2); }

void checkSumNotOk(const QString& frameText, const QString& traceText) {
    const QString message = "Check_Sum_Not_OK : " + Get_Byte_Hex_Text(byteFrameCheckSum);
    RunTimeErr_LogSave("All_Data_Received_Check", message);
    RunTimeErr_LogSave_To_File("All_Data_Received_Check", message);
    const QString model = strSelectMachine.trimmed().toUpper();
    if (model == "TRELLIMAR 520") {
        if (tfSendMemberInfoWindowOpen) {
            const QString failed = "Member Info Trans ==> Failed";
            if (Link_View.sendMemberStateLabel) Link_View.sendMemberStateLabel(failed);
            platform::MsgBox(failed, platform::vbCritical | platform::vbDefaultButton2, "Member Info Trans");
            if (Link_View.sendMemberWindowClose) Link_View.sendMemberWindowClose();
        } else if (tfMainWindowReady && Link_View.machineStateDisplay) {
            Link_View.machineStateDisplay("Machine State : Check_Sum_Not_OK");
        }
        if (frameText.startsWith('X')) askAgainLater(resendMeasureTL520);
    } else if (model == "QALM 410" && frameText.startsWith('7')) {
        if (!askAgainLater(DP_AND_DKPLUS_II_Send_RealTime)) RunTimeErr_LogSave_To_File("SERIAL_GET", traceText);
    }
}

void frameOutcome(uint8_t result, const QString& traceText) {
    if (result == 1) {
        intFrameRetryCount = 0;
        // A copy: the dispatcher's waits let further reads change the frame text.
        const QString text = strReceivedFrameText;
        strReceivedFrameText.clear();
        Receivec_Data_Analyze_And_Save_SQL(text);
    } else if (result == 2) {
        checkSumNotOk(strReceivedFrameText, traceText);
    }
}

void armIdleRecheck();

// Walks the waiting bytes frame by frame; `oneWalk` makes a walk (and its
// monitor line and trace) also when nothing is waiting, as every read does.
void walkWaitingBytes(bool oneWalk) {
    while (oneWalk || !bytesToWalk.isEmpty()) {
        if (!oneWalk && byteLinkTransferState == 4) {
            armIdleRecheck();
            return;
        }
        oneWalk = false;
        QByteArray chars;
        QByteArray walked;
        const uint8_t result = walkOneFrame(chars, walked);
        byteReceiveFrameResult = result;
        // The monitor's line is made only for a monitor that shows it, the trace
        // text only for the trace and for a damaged frame's error line.
        const bool shown = !tfReceiveViewStop && Link_View.stateViewAddLine &&
                           (!Link_View.stateViewShown || Link_View.stateViewShown());
        const bool traced = Trace_On(2);
        const QString frameChars = shown || traced || result == 2 ? QString::fromLatin1(chars) : QString();
        if (shown) Link_View.stateViewAddLine(frameChars + "     " + QString::number(frameChars.size()));
        const QString traceText = traced || result == 2 ? frameChars + " (" + hexText(walked) + ")" : QString();
        if (traced) Fill_LogSave("SERIAL_GET", traceText, 2);
        frameOutcome(result, traceText);
    }
}

bool isQmtModel() { return Link_Model_Group_Of(strSelectMachine) == Link_Model_Group::QMT; }

// Reads what the port holds into the hold, as far as it has room.
void holdWaitingInput() {
    if (!Com1().portOpen() || Com1().inBufferCount() == 0) return;
    const QByteArray waiting = Com1().inputAll();
    const qsizetype room = std::max<qsizetype>(0, kHeldInputLimit - bytesToWalk.size() - heldInput.size());
    heldInput += waiting.left(room);
    if (waiting.size() <= room) return;
    if (heldInputDropped == 0) {
        const QString message = "Input_Too_Long : more than " + QString::number(kHeldInputLimit) +
                                " bytes while a record is handled, the rest is dropped";
        Fill_LogSave("SERIAL_GET", message, 2);
        RunTimeErr_LogSave("Com1_OnComm", message);
    }
    heldInputDropped += waiting.size() - room;
}

// The held bytes go to the receiver, ahead of anything read after them.
void walkHeldInput() {
    if (heldInputDropped > 0)
        Fill_LogSave("SERIAL_GET", "Input_Too_Long : " + QString::number(heldInputDropped) + " bytes dropped", 2);
    heldInputDropped = 0;
    if (heldInput.isEmpty()) return;
    const QByteArray held = std::exchange(heldInput, QByteArray());
    if (isQmtModel()) QMT_Block_Receive_Read(held);
    else bytesToWalk += held;
}

void idleRecheckTick() {
    if (byteLinkTransferState == 4) {
        holdWaitingInput();
        return;
    }
    idleRecheck->stop();
    walkHeldInput();
    walkWaitingBytes(false);
    if (Com1().portOpen() && Com1().inBufferCount() > 0) Com1_OnComm();
}

// Bytes left waiting while a measurement is decoded are held, and walked once
// the link state leaves 4.
void armIdleRecheck() {
    if (!idleRecheck) {
        idleRecheck = new QTimer(QCoreApplication::instance());
        idleRecheck->setInterval(kIdleRecheckMs);
        QObject::connect(idleRecheck, &QTimer::timeout, idleRecheckTick);
    }
    if (!idleRecheck->isActive()) idleRecheck->start();
}

// Five- or four-byte acknowledgement: the text bytes, zero bytes, and the sum last.
void sendAcknowledgement(const QString& text, int length, const QString& procedure) {
    Fill_LogSave("FUNCTIOM", procedure, 4);
    const QByteArray bytes = ansi(text);
    if (bytes.isEmpty()) return;
    if (bytes.size() > length - 1) {
        RunTimeErr_LogSave_To_File(procedure, Error_Text(9, "Subscript out of range"));
        return;
    }
    QByteArray buffer(length, '\0');
    buffer.replace(0, bytes.size(), bytes);
    buffer[length - 1] = static_cast<char>(sumOf(bytes));
    if (!Com1().portOpen()) return;
    if (!Com1().output(buffer)) {
        RunTimeErr_LogSave_To_File(procedure, Error_Text(Com1().lastError(), Com1().lastErrorText()));
        return;
    }
    Fill_LogSave_ByteArray("SERIAL_PUT", buffer, 2);
}

// A number as the runtime's integer conversion reads it: "&H" hexadecimal or
// decimal digits, within 16 bits.
std::optional<int16_t> integerOf(const QString& text) {
    bool ok = false;
    if (text.startsWith("&H", Qt::CaseInsensitive)) {
        const uint value = text.mid(2).toUInt(&ok, 16);
        if (!ok || value > 0xFFFF) return std::nullopt;
        return static_cast<int16_t>(static_cast<uint16_t>(value));
    }
    const int value = text.toInt(&ok);
    if (!ok || value < -32768 || value > 32767) return std::nullopt;
    return static_cast<int16_t>(value);
}

}  // namespace

void Com1_OnComm() {
    Fill_LogSave("FUNCTIOM", "Com1_OnComm", 4);
    if (Com1().commEvent() != platform::comEvReceive) return;
    // While a measurement is decoded and saved the bytes wait, in the hold.
    if (byteLinkTransferState == 4) {
        armIdleRecheck();
        holdWaitingInput();
        return;
    }
    walkHeldInput();
    if (isQmtModel()) Obru_Mirda_Tenbria_ReceiveData_Handling();
    else All_Data_Received_Check();
}

void Held_Input_Watch_Start() { armIdleRecheck(); }

qsizetype Held_Input_Bytes() { return heldInput.size(); }

qint64 Held_Input_Dropped() { return heldInputDropped; }

void All_Data_Received_Check() {
    Fill_LogSave("FUNCTIOM", "All_Data_Received_Check", 4);
    byteReceiveFrameResult = 3;
    Frame_Assemble_Read(Com1().input());
}

void Frame_Assemble_Read(const QByteArray& bytes) {
    bytesToWalk += bytes;
    walkWaitingBytes(true);
}

void Frame_Receive_Initialize() {
    tfFrameStarted = false;
    tfFrameAwaitCheckSum = false;
    lngFrameCheckSum = 0;
    strReceivedFrameText.clear();
    byteReceiveFrameResult = 3;
    intFrameRetryCount = 0;
    byteFrameBytes.clear();
    bytesToWalk.clear();
    heldInput.clear();
    heldInputDropped = 0;
    delete resendOwner;
    if (idleRecheck) idleRecheck->stop();
}

uint8_t Data_CheckSum_Function(const QString& text) {
    Fill_LogSave("FUNCTIOM", "Data_CheckSum_Function", 4);
    return sumOf(ansi(text));
}

uint8_t Byte_Data_CheckSum_Function(const QStringList& values) {
    Fill_LogSave("FUNCTIOM", "Byte_Data_CheckSum_Function", 4);
    int32_t sum = 0;
    for (const QString& value : values) {
        const auto number = integerOf(value.trimmed());
        if (!number) return 0;
        sum += *number;
    }
    return static_cast<uint8_t>(sum & 0xFF);
}

QByteArray Frame_Of_Text(const QString& text) {
    // The poll sends the same frame every second: the last one is kept.
    thread_local QString lastText, lastCountry;
    thread_local QByteArray lastFrame;
    if (!lastFrame.isEmpty() && text == lastText && strMultiCountry == lastCountry) return lastFrame;
    QByteArray frame = STX + ansi(text) + ETX;
    frame += static_cast<char>(sumOf(frame));
    lastText = text;
    lastCountry = strMultiCountry;
    lastFrame = frame;
    return frame;
}

void Send_Member_Data_Received_State(const QString& text) {
    sendAcknowledgement(text, 5, "Send_Member_Data_Received_State");
}

void QMT_Send_Member_Data_Received_State(const QString& text) {
    sendAcknowledgement(text, 4, "QMT_Send_Member_Data_Received_State");
}

int32_t gf_SendCmndBn(platform::CommPort& COM, const QByteArray& cmnd, int32_t cmdlen, float wtsec, int32_t NL) {
    Fill_LogSave("FUNCTIOM", "gf_SendCmndBn", 4);
    if (cmdlen < 0 || cmdlen > cmnd.size()) return -1;
    QByteArray buffer = STX + cmnd.left(cmdlen) + ETX;
    buffer += static_cast<char>(sumOf(buffer));
    if (!COM.output(buffer)) return -1;
    Fill_LogSave_ByteArray("SERIAL_PUT", buffer, 2);
    QCoreApplication::processEvents();
    if (wtsec <= 0) return 0;
    const QDeadlineTimer deadline(static_cast<qint64>(wtsec * 1000));
    while (COM.outBufferCount() > 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return COM.outBufferCount() > 0 ? -4 : 0;
}
