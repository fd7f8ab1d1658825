#pragma once
// The blood-pressure monitor on the second port Com2: its frames (STX, reading
// text, ETX; no checksum, nothing sent back), the reading parsed into
// ELK_Blood_DATA, and the reading joined to a measurement: the one that waits
// for it after its save, or (KOREA, JAPAN, ENGLISH) after a question the newest
// of the reading's day. The values go into that measurement's member_data row
// and the main window's blood grid, and a deferred export runs once they are in.
#include "foundation/measure_records.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>

// A reading text is read from its first 20 characters; a shorter one is ignored.
inline constexpr int kBloodReadingLength = 20;
// A frame whose text grows past this without an ETX is dropped.
inline constexpr int kBloodFrameTextLimit = 1024;
// How long "Blood Data Update Complete" stays shown, after a waited-for reading
// and after a reading stored through the question.
inline constexpr int kBloodUpdateShownMs = 3000;
inline constexpr int kBloodQuestionShownMs = 5000;

// The last reading text received; an identical next text is ignored.
extern QString strLastBloodMessage;

// Frame state of the monitor port, kept from one read to the next.
extern bool tfBloodFrameStarted;
extern QString strBloodFrameText;

// The receive event of Com2.
void Com2_OnComm();
// Reads the port once and handles what was read.
void Com2_All_Data_Received_Check();
// Walks the bytes of one read: the monitor line of the serial view, then every
// complete frame's text that differs from the last one goes to
// Analysis_External_Blood_Data while "Measure Blood Data" is on. Returns the
// texts of the frames completed in this read.
QStringList Blood_Frame_Receive_Read(const QByteArray& bytes);
// Outside a frame, no frame text, no last reading.
void Blood_Link_Initialize();

// The reading as a record; every field empty when the text cannot be read (a
// field that is not a number, a date that is no date), with a trace line and an
// error row.
ELK_Blood_DATA_Record Division_Received_Data(const QString& strReceivedText);
// Parses the reading and joins it to its measurement.
void Analysis_External_Blood_Data(const QString& strReceivedText);
// simple_index of the newest measurement of the reading's date; 0 when there is
// none or the date is no date.
int32_t Get_Last_Measure_Data_Index(const ELK_Blood_DATA_Record& reading);
// Asks whether the reading goes with that measurement; true for Yes.
bool Question_Blood_Data_Save(int32_t lngSimpleIndex, const ELK_Blood_DATA_Record& reading);
// Writes sys, dias and pulse, and mean and prp as the display options say, into
// the row; false when no row was changed or the statement failed.
bool Update_Blood_Data_TO_BCA_DATA(int32_t lngSimpleIndex, const ELK_Blood_DATA_Record& reading);
// Row 1 of the main window's blood grid from the reading.
void Blood_Grid_Display(const ELK_Blood_DATA_Record& reading);
// Appends a block for a given-up reading to the day's cancel log.
void Make_Log_Blood_Data_Disregard(const QString& strMemberID, const QDate& dtMeasureDate, const QTime& dtMeasureTime);
// FillLog/<yyyyMMdd>/Cancel Blood Data -<yyyyMMdd>.TXT under the install folder.
QString Blood_Disregard_Log_Path(const QDate& day);
