#pragma once
// The trace log (a dated text file of one-line events) and the run-time error
// log (a row of runtime_err, or a dated text file when that fails). Neither ever
// disturbs its caller: their own failures are swallowed.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

// No trace line is written before start-up has finished its database check.
extern bool tfStartUpFinished;
// Master switch from Language.ini [INI_USE_DB_LOG] intUsedMenuLog: on only at -1.
extern int tfUsedMenuLog;
// [INI_USE_DB_LOG] intUsedMenuDB: 1 shows the database menu.
extern int tfUsedMenuDB;
// Category n (1 Basic, 2 Serial, 3 AllQuery, 4 Function) is traced when entry n-1 is 1.
extern uint8_t byteUseLogCategory[4];

enum TraceCategory : int { kTraceBasic = 1, kTraceSerial = 2, kTraceAllQuery = 3, kTraceFunction = 4 };

void Fill_LogSave(const QString& kind, const QString& text, int category);
// Whether a line of the category would be written now: a trace text that costs
// something to build (a statement with its values) is built only then.
bool Trace_On(int category);
// A kind written as a literal (most lines: "FUNCTIOM" and a procedure's name)
// becomes a text only for a line that is written: procedures called once a grid
// cell trace on entry.
template <size_t N, class Text>
inline void Fill_LogSave(const char (&kind)[N], const Text& text, int category) {
    if (Trace_On(category)) Fill_LogSave(QString::fromUtf8(kind, N - 1), QString(text), category);
}
void Fill_LogSave_ByteArray(const QString& kind, const QByteArray& bytes, int category);
inline void Fill_LogSave_ByteArray(const char* kind, const QByteArray& bytes, int category) {
    if (Trace_On(category)) Fill_LogSave_ByteArray(QString::fromUtf8(kind), bytes, category);
}
QString Get_Byte_Hex_Text(uint8_t value);
// The characters of the bytes followed by " (", their hex digits and ")".
QString Byte_Array_Trace_Text(const QByteArray& bytes);
void Use_Log_Option_Setting();

// The error log is kept to a bounded size, whatever comes in:
// - an error that comes again within kErrorRepeatSeconds of the first of its
//   kind (the same procedure, the same message but for its numbers and byte
//   values: "Check_Sum_Not_OK : 3A" and "Check_Sum_Not_OK : 7F" are one kind)
//   is counted, not written again: once that time is over (at the next error
//   after it, a timer, or Error_Log_Repeats_End) the table's row gets the
//   count in err_count, and the text file an entry whose text line is
//   "<procedure>   <first message>   (<n> times from hh:mm:ss to hh:mm:ss)";
// - the table keeps its newest rows (database/error_log), the day's text file
//   stays below kErrorTextFileLimit bytes: an entry that would pass it first
//   drops the oldest entries, down to half of it.
void RunTimeErr_LogSave(const QString& strFunction, const QString& strErrMsg);
void RunTimeErr_LogReSave(const QString& strFunction1, const QString& strErrMsg1);
void RunTimeErr_LogSave_To_File(const QString& strFunction2, const QString& strErrMsg2);
inline constexpr int kErrorRepeatSeconds = 60;
inline constexpr qint64 kErrorTextFileLimit = 512 * 1024;
// Writes the counts of the errors counted so far and starts counting afresh
// (before the error database closes, and at the program's end).
void Error_Log_Repeats_End();
// The error log's clock, in milliseconds since 1970 UTC; empty, the computer's.
// Tests drive it.
extern std::function<qint64()> Error_Log_Clock;

// The writers of the error table, `Error_Log_Insert_Row` and
// `Error_Log_Count_Row` of database/error_log, set at start-up; empty, every
// error goes to the dated text file.
struct Error_Log_Table_Writers {
    // Inserts one runtime_err row: its err_index, 0 when it was not written.
    std::function<qint64(const QString& errDate, const QString& errFunction, const QString& errMsg)> insertRow;
    // Sets err_count of a row; false when it could not.
    std::function<bool(qint64 index, qint64 count)> countRow;
};
extern Error_Log_Table_Writers Error_Log_Row_Writer;
// Inserts one runtime_err row; false when the error database is not open or
// the insert failed. `index` gets the row's err_index.
bool RuntimeErr_Execute(const QString& errDate, const QString& errFunction, const QString& errMsg,
                        qint64* index = nullptr);

// "Error Code : " + number + three blanks + "Error Description : " + description.
QString Error_Text(int number, const QString& description);

// Pads a trace kind to its column: 1-9 characters + two TABs + ": ", 10-19 + one
// TAB + ": ", longer + " : ", empty stays empty.
QString Trace_Kind_Prefix(const QString& kind);

// The three trace lines a window writes when it loads and when it unloads.
void Trace_Window_Load(const QString& windowName);
void Trace_Window_Unload(const QString& windowName);
// The closing lines with a text of the window's own: a line of "-", the text, a line of "=".
void Trace_Window_Close_Lines(const QString& text);
