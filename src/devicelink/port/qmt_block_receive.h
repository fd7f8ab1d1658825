#pragma once
// Reception of the QMT group (OBRU 6.6 DORE, MIRDA 4.4 DORE, TENBRIA 2.5 DORE),
// whose records come without a checksum as one transmission: ENQ, a header
// closed by ETX, data blocks each between STX and ETX, and EOT. The blocks are
// filtered to the characters a record holds and joined into one comma-separated
// record, which goes to the record dispatcher when its EOT arrives. While the
// receive monitor shows HEX VIEW nothing is dispatched. Parts that together grow
// past kFrameTextLimit without an EOT are dropped with a trace line and an error
// row, and the receiver waits for the next ENQ; the data view is given only the
// text added to a part since it last showed it.
#include <QByteArray>
#include <QString>

// Receiver state, kept from one read to the next.
extern bool tfQMTEnquiryReceived;  // an ENQ came; the next ETX closes the header
extern bool tfQMTHeaderEnded;      // the header's ETX came; the next STX opens the data
extern bool tfQMTDataStarted;      // data blocks are being collected
extern bool tfQMTBlockEnded;       // an ETX closed the first block; the next STX starts part 2
extern bool tfQMTSecondPart;       // every further byte belongs to part 2
// The record being rebuilt: block 1, and blocks 2 to N (shown in the data view).
extern QString strQMTPartOne;
extern QString strQMTPartTwo;

// Reads the analyser port once and runs the block receiver over it.
void Obru_Mirda_Tenbria_ReceiveData_Handling();
// Runs the receiver over the bytes of one read.
void QMT_Block_Receive_Read(const QByteArray& bytes);
// Back to the start state with empty buffers.
void QMT_Block_Receive_Initialize();
// A data byte as the record keeps it: "/", digits, "A" to "F", "+", "," and "-"
// stay, ":" and ";" become ":", anything else a blank.
char QMT_Data_Character(char c);
