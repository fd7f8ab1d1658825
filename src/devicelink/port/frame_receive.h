#pragma once
// Reception on the analyser port: the frame assembler (STX, text, ETX and a
// checksum byte), the checksum functions, the acknowledgement senders and the
// framed binary sender. Every good frame goes to the record dispatcher.
#include "platform/commport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

inline constexpr char STX = 0x02;
inline constexpr char ETX = 0x03;
inline constexpr char EOT = 0x04;
inline constexpr char ENQ = 0x05;
inline constexpr char ACK = 0x06;
inline constexpr char NAK = 0x15;

// The longest frame text taken: well above the longest record of any model (142
// fields, some 1,200 bytes). A frame whose text grows past it without an ETX is
// dropped with a trace line and an error row, and the assembler waits for the
// next STX; so the frame text, and with it the running sum, stays bounded.
inline constexpr int kFrameTextLimit = 8192;

// While a record is handled (link state 4: its save, the unregistered-member
// prompt or the new-member dialog, the blood-pressure wait) the receive event
// leaves what arrives for later. It is read from the port into a hold of at
// most four of the longest frames, so that the program's memory stays bounded
// however long a prompt stays open; what arrives beyond is dropped, with one
// error row and a trace line for the hold. Once the record is handled, the
// held bytes are walked before anything read after them.
inline constexpr int kHeldInputLimit = 4 * kFrameTextLimit;
// Called as the link state becomes 4: from then on, while it is 4, the port's
// input is held.
void Held_Input_Watch_Start();
// The bytes held now, and those dropped from the hold of now.
qsizetype Held_Input_Bytes();
qint64 Held_Input_Dropped();

// Assembler state, kept from one read to the next so a frame may come in pieces.
extern bool tfFrameStarted;          // inside a frame, collecting its text
extern bool tfFrameAwaitCheckSum;    // the ETX ended a read; its checksum byte comes next
extern int32_t lngFrameCheckSum;     // running sum from the STX on
extern QString strReceivedFrameText; // text between STX and ETX of the last frame
extern uint8_t byteReceiveFrameResult;  // 1 good, 2 checksum wrong, 3 incomplete
extern int16_t intFrameRetryCount;   // damaged measurements asked for again in a row

// Receive monitor switch of the main window: no monitor lines while True.
extern bool tfReceiveViewStop;

// The parts of the main window the reception writes to; the main window sets them.
struct Analyser_Link_View {
    std::function<void(const QString&)> stateViewAddLine;       // lstStateView: add and select
    std::function<bool()> stateViewShown;  // whether a line added now is seen; empty: every line is offered
    std::function<void(const QString&)> receiveDataBuffer;      // txtSerialReceiveDataBuffer text
    std::function<void(const QString&)> receiveBloodDataBuffer; // txtSerialReceiveBloodDataBuffer text
    // A box's text grown at its end (the QMT receiver's parts): the whole text,
    // of which the box already shows the first `shown` characters, so only the
    // rest need be added; without them the whole text is set again.
    std::function<void(const QString& text, qsizetype shown)> receiveDataAppend;
    std::function<void(const QString& text, qsizetype shown)> receiveBloodDataAppend;
    std::function<void(const QString&)> machineStateDisplay;    // lblOmre414DoreMachineStateDisplay
    std::function<void(const QString&)> sendMemberStateLabel;   // member-sending window's state label
    std::function<void()> sendMemberWindowClose;                // closes the member-sending window
};
extern Analyser_Link_View Link_View;

// The receive event of Com1.
void Com1_OnComm();
// Reads the port once and runs the assembler over what was read.
void All_Data_Received_Check();
// Runs the assembler over the bytes of one read, as All_Data_Received_Check
// does after reading.
void Frame_Assemble_Read(const QByteArray& bytes);
// Back to the start state: outside a frame, nothing kept, no resend pending.
void Frame_Receive_Initialize();

// Low 8 bits of the sum of the text's ANSI bytes; 0 on any error.
uint8_t Data_CheckSum_Function(const QString& text);
// Low 8 bits of the sum of the numbers written in the texts ("&H4D", "77"); 0 on any error.
uint8_t Byte_Data_CheckSum_Function(const QStringList& values);

// STX + text + ETX + checksum as bytes (text in the country's code page).
QByteArray Frame_Of_Text(const QString& text);

// Acknowledgement of at most four characters as five bytes / at most three as four.
void Send_Member_Data_Received_State(const QString& text);
void QMT_Send_Member_Data_Received_State(const QString& text);

// Frames cmdlen bytes of cmnd (STX, bytes, ETX, checksum) and sends them on COM.
// 0 sent, -4 output still waiting after wtsec seconds, -1 any error.
int32_t gf_SendCmndBn(platform::CommPort& COM, const QByteArray& cmnd, int32_t cmdlen, float wtsec = 0,
                      int32_t NL = 2);
