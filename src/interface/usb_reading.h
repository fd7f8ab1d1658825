#pragma once
// The USB-memory reading of the NUVA family: one step of the cycle
// `intNUVAUSBState` per tick of the main window's one-second timer. A found
// memory's BCAdata.CSV is copied into the install folder and each record is
// registered as a "USB Member" and handed to the record dispatcher as if it had
// come from the analyser port. The records are saved one per turn of the event
// loop, so the window stays responsive and the cancel button works; the message
// boxes are hidden again by single-shot timers, never by waiting.
#include <QString>
#include <QStringList>

// Set by the cancel button, tested and cleared by the reading.
extern bool tfNUVAUSBCancel;
// How long a message box of the cycle stays up (1000 ms; tests may shorten it).
extern int intNUVAUSBBoxMs;

// What the last reading did: records in the file, records handed to the
// dispatcher, and the numbers (from 1) of the records that could not be read.
struct USB_Reading_Outcome {
    int records = 0;
    int dispatched = 0;
    QList<int> skipped;
};
extern USB_Reading_Outcome USB_Last_Reading;

// The USB step of the one-second timer.
void NUVA_USB_Timer_Step();
// True while the records of a memory are being saved.
bool NUVA_USB_Reading_Busy();
// Double click on the USB icon: the memory is read (again) at the next tick.
void imgNUVAUsbMode_DblClick();
void cmdNUVAUSBCancel_Click();

// The member of one record line: false when the line has fewer than six fields
// or its age or height field is not a whole number. `birthYear` follows the
// country rule (current year minus the age, plus one in KOREA).
struct USB_Record_Member {
    QString id;
    QString sex;      // "1" male, "0" otherwise
    int birthYear = 0;
    QString height;   // in the record's unit, tenths removed: "170.5"
};
bool USB_Record_Member_Of(const QString& line, int currentYear, USB_Record_Member& member);
