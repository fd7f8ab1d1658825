#include "foundation/logs.h"

#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "platform/vbformat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

bool tfStartUpFinished = false;
int tfUsedMenuLog = 0;
int tfUsedMenuDB = 0;
uint8_t byteUseLogCategory[4] = {0, 0, 0, 0};

QString Trace_Kind_Prefix(const QString& kind) {
    const qsizetype n = kind.size();
    if (n == 0) return QString();
    if (n < 10) return kind + "\t\t: ";
    if (n < 20) return kind + "\t: ";
    return kind + " : ";
}

namespace {
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// A new log file is private to the user: logs hold members' names and data.
void appendToFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append, kOwnerOnly)) return;
    file.write(bytes);
}
}  // namespace

bool Trace_On(int category) {
    if (!tfStartUpFinished || tfUsedMenuLog != -1) return false;
    if (category < 1 || category > 4 || byteUseLogCategory[category - 1] != 1) return false;
    return !strTraceFile.isEmpty();
}

void Fill_LogSave(const QString& kind, const QString& text, int category) {
    if (!Trace_On(category)) return;
    if (!QFileInfo(strTraceFolder).isDir()) QDir().mkdir(strTraceFolder, kOwnerOnly | QFile::ExeOwner);
    QString body = text;
    body.replace("\r\n", " ");
    const QString line = "[" + QTime::currentTime().toString("hh:mm:ss") + "] " + Trace_Kind_Prefix(kind) + body;
    appendToFile(strTraceFile, (line + "\r\n").toUtf8());
}

QString Get_Byte_Hex_Text(uint8_t value) {
    return QString::number(value, 16).toUpper().rightJustified(2, '0');
}

QString Byte_Array_Trace_Text(const QByteArray& bytes) {
    QString hex;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i) hex += ' ';
        hex += Get_Byte_Hex_Text(static_cast<uint8_t>(bytes[i]));
    }
    return QString::fromLatin1(bytes) + " (" + hex + ")";
}

void Fill_LogSave_ByteArray(const QString& kind, const QByteArray& bytes, int category) {
    if (!Trace_On(category)) return;  // the hex text only for a trace that is written
    Fill_LogSave(kind, Byte_Array_Trace_Text(bytes), category);
}

namespace {
// The runtime's integer reading of a switch: surrounding blanks allowed, nothing else.
bool readWholeNumber(const QString& text, int* value) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok) *value = v;
    return ok;
}
}  // namespace

void Use_Log_Option_Setting() {
    Fill_LogSave("FUNCTIOM", "Use_Log_Option_Setting", 4);
    for (qsizetype i = 0; i < strUseLog.size() && i < 4; ++i) {
        const QChar c = strUseLog[i];
        if (!c.isDigit()) return;
        byteUseLogCategory[i] = static_cast<uint8_t>(c.digitValue());
    }
    int value = 0;
    if (!readWholeNumber(GetString_ofINI("INI_USE_DB_LOG", "intUsedMenuLog", "0"), &value)) return;
    tfUsedMenuLog = value;
    if (!readWholeNumber(GetString_ofINI("INI_USE_DB_LOG", "intUsedMenuDB", "0"), &value)) return;
    tfUsedMenuDB = value;
}

QString Error_Text(int number, const QString& description) {
    return "Error Code : " + QString::number(number) + "   Error Description : " + description;
}

namespace {
QString errDateText() {
    const QDateTime now = QDateTime::currentDateTime();
    return platform::vbFormatDate(now.date(), strDateFormat) + "   " + now.time().toString("hh:mm:ss");
}
}  // namespace

std::function<bool(const QString&, const QString&, const QString&)> Error_Log_Row_Writer;

bool RuntimeErr_Execute(const QString& errDate, const QString& errFunction, const QString& errMsg) {
    const bool ok = Error_Log_Row_Writer && Error_Log_Row_Writer(errDate, errFunction, errMsg);
    Fill_LogSave("QUERY_BASIC",
                 "INSERT INTO runtime_err (err_date, err_function, err_msg) VALUES ('" + errDate + "', '" +
                     errFunction + "', '" + errMsg + "')",
                 1);
    return ok;
}

void RunTimeErr_LogSave(const QString& strFunction, const QString& strErrMsg) {
    Fill_LogSave("FUNCTIOM", "RunTimeErr_LogSave", 4);
    if (!RuntimeErr_Execute(errDateText(), strFunction, strErrMsg)) {
        RunTimeErr_LogReSave(strFunction, strErrMsg);
        return;
    }
    Fill_LogSave("RUNTIMEERR", strFunction + "." + strErrMsg, 1);
}

void RunTimeErr_LogReSave(const QString& strFunction1, const QString& strErrMsg1) {
    Fill_LogSave("FUNCTIOM", "RunTimeErr_LogReSave", 4);
    if (!RuntimeErr_Execute(errDateText(), strFunction1, strErrMsg1)) {
        RunTimeErr_LogSave_To_File(strFunction1, strErrMsg1);
        return;
    }
    Fill_LogSave("RUNTIMEERR", strFunction1 + "." + strErrMsg1, 1);
}

void RunTimeErr_LogSave_To_File(const QString& strFunction2, const QString& strErrMsg2) {
    Fill_LogSave("FUNCTIOM", "RunTimeErr_LogSave_To_File", 4);
    if (INSTALL_ROOT.isEmpty()) return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString day = now.date().toString("yyyyMMdd");
    const QString entry = "[ " + day + "   " + now.time().toString("hh:mm") + "]\r\n" + strFunction2 + "   " +
                          strErrMsg2 + "\r\n\r\n";
    appendToFile(Install_Folder("ERROR") + day + ".TXT", entry.toUtf8());
}

void Trace_Window_Load(const QString& windowName) {
    Fill_LogSave("", QString(69, '='), 1);
    Fill_LogSave("", windowName + "_Load ", 1);
    Fill_LogSave("", QString(69, '-'), 1);
}

void Trace_Window_Unload(const QString& windowName) { Trace_Window_Close_Lines(windowName + "_UnLoad "); }

void Trace_Window_Close_Lines(const QString& text) {
    Fill_LogSave("", QString(69, '-'), 1);
    Fill_LogSave("", text, 1);
    Fill_LogSave("", QString(69, '='), 1);
}
