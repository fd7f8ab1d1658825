#pragma once
// The error-log table runtime_err of Error_Log.mdb.
#include <QString>

// Inserts one row with bound values through the open error-log connection.
// False when that connection is not open or the insert failed.
bool Error_Log_Insert_Row(const QString& errDate, const QString& errFunction, const QString& errMsg);
