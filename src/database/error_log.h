#pragma once
// The error-log table runtime_err of Error_Log.mdb.
#include <QString>

// The rows the table keeps: once it holds more, the oldest go (every
// kErrorLogTrimEvery rows, so it holds at most the sum of the two). No input can
// fill the disk through the table.
inline constexpr qint64 kErrorLogRowsKept = 10000;
inline constexpr qint64 kErrorLogTrimEvery = 100;

// Inserts one row with bound values through the open error-log connection; its
// err_index, or 0 when that connection is not open or the insert failed.
qint64 Error_Log_Insert_Row(const QString& errDate, const QString& errFunction, const QString& errMsg);
// Sets err_count of row `index` (how many times its error came); false when it could not.
bool Error_Log_Count_Row(qint64 index, qint64 count);
