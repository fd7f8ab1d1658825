#include "foundation/logs.h"

#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "platform/checked_file.h"
#include "platform/vbformat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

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

std::function<qint64()> Error_Log_Clock;
Error_Log_Table_Writers Error_Log_Row_Writer;

namespace {

// The moment of an error, in milliseconds: its local time is made only for
// what is written (most errors of a flood are only counted).
struct Error_Moment {
    qint64 ms = 0;
    QDateTime local() const { return QDateTime::fromMSecsSinceEpoch(ms); }
};

Error_Moment errorLogNow() { return {Error_Log_Clock ? Error_Log_Clock() : QDateTime::currentMSecsSinceEpoch()}; }

QString errDateText(const QDateTime& now) {
    return platform::vbFormatDate(now.date(), strDateFormat) + "   " + now.time().toString("hh:mm:ss");
}

// The day's error file of a moment; the day is looked up once a day.
QString errorFilePath(const Error_Moment& now) {
    static qint64 from = 0, to = -1;
    static QString root, path;
    if (now.ms < from || now.ms >= to || root != INSTALL_ROOT) {
        const QDate day = now.local().date();
        from = QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
        to = QDateTime(day.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
        root = INSTALL_ROOT;
        path = Install_Folder("ERROR") + day.toString("yyyyMMdd") + ".TXT";
    }
    return path;
}

// One entry of the day's file: a stamp line, a text line and an empty line.
QByteArray errorFileEntry(const QDateTime& now, const QString& text) {
    return ("[ " + now.date().toString("yyyyMMdd") + "   " + now.time().toString("hh:mm") + "]\r\n" + text +
            "\r\n\r\n")
        .toUtf8();
}

// Appends an entry to the day's file, which stays below its limit: the oldest
// entries go first, down to half of it, so the file is written whole at most
// once for every half of it appended.
void appendErrorEntry(const QString& path, const QByteArray& entry) {
    if (QFileInfo(path).size() + entry.size() <= kErrorTextFileLimit) {
        appendToFile(path, entry);
        return;
    }
    QByteArray text;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) text = file.readAll();
    file.close();
    // The newest entries that fill half the limit together with the new one;
    // an entry begins after the empty line that ends the one before.
    const qsizetype from = std::max<qsizetype>(0, text.size() - (kErrorTextFileLimit / 2 - entry.size()));
    const qsizetype boundary = text.indexOf("\r\n\r\n[ ", std::max<qsizetype>(0, from - 4));
    text = boundary < 0 ? QByteArray() : text.mid(boundary + 4);
    text += entry;
    QString error;
    platform::Write_File_Checked(path, text, &error, platform::kOwnerOnlyFile);
}

// What makes two errors of a procedure one kind: the message with every word
// that is a number (digits, with signs, points, separators or hexadecimal
// letters, in brackets or not: "13", "-1.5", "3A", "(02") or a byte in
// hexadecimal ("FF") as a number mark, and marks in a row as one. Names and
// paths stay as they are.
bool isNumberWord(const QChar* word, qsizetype length) {
    const auto punctuation = [](char16_t c) {
        return c == u'(' || c == u')' || c == u'[' || c == u']' || c == u'\'' || c == u'"' || c == u',' ||
               c == u';' || c == u':' || c == u'.';
    };
    while (length > 0 && punctuation(word[0].unicode())) ++word, --length;
    while (length > 0 && punctuation(word[length - 1].unicode())) --length;
    if (length == 0) return false;
    bool digit = false, upperHex = true;
    for (qsizetype k = 0; k < length; ++k) {
        const char16_t c = word[k].unicode();
        const bool isDigit = c >= u'0' && c <= u'9';
        const bool hex = (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
        if (!isDigit && !hex && c != u'+' && c != u'-' && c != u'.' && c != u',' && c != u':' && c != u'/')
            return false;
        digit = digit || isDigit;
        upperHex = upperHex && c >= u'A' && c <= u'F';
    }
    return digit || (upperHex && length == 2);
}

QString errorKind(const QString& message) {
    QString kind;
    kind.reserve(message.size());
    bool lastWasMark = false;
    const QChar* const text = message.constData();
    const qsizetype n = message.size();
    const auto blank = [text](qsizetype at) {
        const char16_t c = text[at].unicode();
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || (c > 127 && text[at].isSpace());
    };
    for (qsizetype i = 0; i < n;) {
        while (i < n && blank(i)) ++i;
        const qsizetype start = i;
        while (i < n && !blank(i)) ++i;
        if (i == start) break;
        const bool mark = isNumberWord(text + start, i - start);
        if (mark && lastWasMark) continue;
        if (!kind.isEmpty()) kind += u' ';
        if (mark) kind += u'#';
        else kind.append(text + start, i - start);
        lastWasMark = mark;
    }
    return kind;
}

// An error kind being counted: in the table (its first's row) or in a day's text file.
struct Counted_Error {
    bool inTable = false;
    QString file;  // the text file's path
    QString procedure;
    QString kind;
    QString message;  // the first's
    Error_Moment first, last;
    qint64 row = 0;
    qint64 count = 1;  // the first included
};
// Few kinds come at once; a new one beyond these ends the oldest.
constexpr size_t kCountedKinds = 32;
std::vector<Counted_Error> counted;
QPointer<QTimer> countTimer;

void writeCount(const Counted_Error& e) {
    if (e.count < 2) return;
    if (e.inTable && Error_Log_Row_Writer.countRow && Error_Log_Row_Writer.countRow(e.row, e.count)) return;
    // Without the table, the count goes to the day's text file.
    const QString text = e.procedure + "   " + e.message + "   (" + QString::number(e.count) + " times from " +
                         e.first.local().time().toString("hh:mm:ss") + " to " +
                         e.last.local().time().toString("hh:mm:ss") + ")";
    if (!INSTALL_ROOT.isEmpty())
        appendErrorEntry(e.inTable ? errorFilePath(e.last) : e.file, errorFileEntry(e.last.local(), text));
}

// The kinds whose time is over get their counts written; all of them with `all`.
void endCounts(const Error_Moment& now, bool all) {
    for (auto it = counted.begin(); it != counted.end();) {
        const qint64 age = now.ms - it->first.ms;
        if (all || age >= kErrorRepeatSeconds * 1000LL || age < 0) {
            const Counted_Error ended = std::move(*it);
            it = counted.erase(it);
            writeCount(ended);
        } else {
            ++it;
        }
    }
}

void armCountTimer() {
    if (!QCoreApplication::instance()) return;
    if (!countTimer) {
        countTimer = new QTimer(QCoreApplication::instance());
        countTimer->setSingleShot(true);
        QObject::connect(countTimer, &QTimer::timeout, [] {
            endCounts(errorLogNow(), false);
            if (!counted.empty()) countTimer->start();
        });
    }
    if (!countTimer->isActive()) countTimer->start(kErrorRepeatSeconds * 1000);
}

// True when the error is of a kind counted now: it is counted, not written.
bool countedAgain(bool inTable, const QString& file, const QString& procedure, const QString& kind,
                  const Error_Moment& now) {
    endCounts(now, false);
    for (Counted_Error& e : counted)
        if (e.inTable == inTable && e.file == file && e.procedure == procedure && e.kind == kind) {
            ++e.count;
            e.last = now;
            return true;
        }
    return false;
}

// Counts the kind of an error just written: in the table (`row`) or in the text file `file`.
void countFrom(bool inTable, const QString& file, const QString& procedure, const QString& kind,
               const QString& message, const Error_Moment& now, qint64 row) {
    if (counted.size() >= kCountedKinds) {
        const auto oldest =
            std::min_element(counted.begin(), counted.end(),
                             [](const Counted_Error& a, const Counted_Error& b) { return a.first.ms < b.first.ms; });
        const Counted_Error ended = std::move(*oldest);
        counted.erase(oldest);
        writeCount(ended);
    }
    Counted_Error e;
    e.inTable = inTable;
    e.file = file;
    e.procedure = procedure;
    e.kind = kind;
    e.message = message;
    e.first = e.last = now;
    e.row = row;
    counted.push_back(std::move(e));
    armCountTimer();
}

}  // namespace

void Error_Log_Repeats_End() { endCounts(errorLogNow(), true); }

bool RuntimeErr_Execute(const QString& errDate, const QString& errFunction, const QString& errMsg, qint64* index) {
    const qint64 row = Error_Log_Row_Writer.insertRow ? Error_Log_Row_Writer.insertRow(errDate, errFunction, errMsg) : 0;
    if (index) *index = row;
    Fill_LogSave("QUERY_BASIC",
                 "INSERT INTO runtime_err (err_date, err_function, err_msg) VALUES ('" + errDate + "', '" +
                     errFunction + "', '" + errMsg + "')",
                 1);
    return row > 0;
}

namespace {
// The row of an error and its second attempt; false when neither was written.
bool writeErrorRow(const QString& procedure, const QString& message, const QString& kind, const Error_Moment& now) {
    qint64 row = 0;
    if (!RuntimeErr_Execute(errDateText(now.local()), procedure, message, &row)) return false;
    Fill_LogSave("RUNTIMEERR", procedure + "." + message, 1);
    countFrom(true, QString(), procedure, kind, message, now, row);
    return true;
}
}  // namespace

void RunTimeErr_LogSave(const QString& strFunction, const QString& strErrMsg) {
    Fill_LogSave("FUNCTIOM", "RunTimeErr_LogSave", 4);
    const Error_Moment now = errorLogNow();
    const QString kind = errorKind(strErrMsg);
    if (countedAgain(true, QString(), strFunction, kind, now)) return;
    if (!writeErrorRow(strFunction, strErrMsg, kind, now)) RunTimeErr_LogReSave(strFunction, strErrMsg);
}

void RunTimeErr_LogReSave(const QString& strFunction1, const QString& strErrMsg1) {
    Fill_LogSave("FUNCTIOM", "RunTimeErr_LogReSave", 4);
    if (!writeErrorRow(strFunction1, strErrMsg1, errorKind(strErrMsg1), errorLogNow()))
        RunTimeErr_LogSave_To_File(strFunction1, strErrMsg1);
}

void RunTimeErr_LogSave_To_File(const QString& strFunction2, const QString& strErrMsg2) {
    Fill_LogSave("FUNCTIOM", "RunTimeErr_LogSave_To_File", 4);
    if (INSTALL_ROOT.isEmpty()) return;
    const Error_Moment now = errorLogNow();
    const QString path = errorFilePath(now);
    const QString kind = errorKind(strErrMsg2);
    if (countedAgain(false, path, strFunction2, kind, now)) return;
    appendErrorEntry(path, errorFileEntry(now.local(), strFunction2 + "   " + strErrMsg2));
    countFrom(false, path, strFunction2, kind, strErrMsg2, now, 0);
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
