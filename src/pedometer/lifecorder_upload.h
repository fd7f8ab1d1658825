#pragma once
// Writing a member's body values into a maker's pedometer: the 248-byte member
// block (block 4) encoded from structLifeCorderFix, its write through the
// library, the filling of the record from a measurement, and the two callers of
// the pedometer subsystem and the device link: the upload after the member of
// a connected pedometer has been identified, and the offer after a saved
// analyser measurement.
//
// The record keeps the uploaded values afterwards, so the read-and-save window
// that follows an identification stores them.
#include "pedometer/lifecorder_records.h"
#include "platform/dao.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

// Byte helpers of the member block, each writing at `offset` of `block`.
// A text field: the text in the country's code page, cut to `length` bytes and
// filled with blanks.
void DataConvert_File_String_N_Byte(QByteArray& block, const QString& text, int offset, int length);
// The low 16 bits of `value`, low byte first.
void DataConvert_File_Short_Byte(QByteArray& block, int32_t value, int offset);
// Century, year, month and day as four BCD bytes (2013-04-19 gives 20 13 04 19).
void FlashManage_Date_YYYYMMDD_2_BCD(QByteArray& block, const QDate& date, int offset);
// Hour and minute as two BCD bytes.
void FlashManage_Time_HHMM_2_BCD(QByteArray& block, const QTime& time, int offset);

// Encodes the record into `block` (made 248 zero bytes first), with `now` as the
// block's date and time: 0, or -30000 after an error (a byte field outside 0 to
// 255), the block then not to be written. A version-1 device gets bytes 0 to 43
// only, with the sex stored inverted as such a device keeps it.
int32_t Write_Convert_Flash_Manage_ByteArray(const LifeCorder_Data_Info& record, QByteArray& block,
                                             const QDateTime& now = QDateTime::currentDateTime());

// Writes the record into the pedometer of `handle`: false for handle 0, an
// encoding error, a refused write, or a transfer that did not complete with
// status 0 (or did not complete within a minute).
bool Real_Upload_Lifecorder_Member_Info(int32_t handle, const LifeCorder_Data_Info& record);

// Fills the member part of structLifeCorderFix from the measurement `rsMeasure`
// stands on and writes it into the first pedometer (its handle into
// lngLifeCorderHandle). Nothing when the record set has no current row. True
// when the device took the block.
bool Lifecorder_Write_Member_Info(const QString& strMemberID, platform::Recordset& rsMeasure);

// The member's latest measurement written into the connected pedometer, without
// asking; true when it was written (false also when the member has none).
bool Ask_UpLoad_Last_Measure_Data(const QString& strMemberID);

// Fills PedometerPort with the probe, the device's member ID and the upload.
void Connect_Pedometer_Port();
