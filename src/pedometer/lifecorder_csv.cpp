/*
 * Turns a CSV dump of a pedometer into the same global records a device read fills.
 * CSV_File_Read_And_Save loads and decodes the lines, takes the CPU number from the header,
 * collects the day rows, and then spreads the activity lines over those days. The day rows must
 * come first, because their number decides how many activity columns are read. Nothing goes into
 * the shared records until at least one day row is found. A bad field is logged through fieldError
 * and moves the link state to 16 without ending the read.
 */
#include "pedometer/lifecorder_csv.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/dates.h"
#include "foundation/logs.h"
#include "sheets/pedometer/lifecorder_averages.h"
#include "pedometer/lifecorder_records.h"
#include "platform/codepage.h"
#include "platform/vbformat.h"

#include <QFile>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace {

constexpr const char* kName = "CSV_File_Read_And_Save";
constexpr int kSlots = 720;
constexpr int kDayFields = 31;

// A field that could not be taken: logged, and the link state says so.
void fieldError(int number, const QString& description) {
    RunTimeErr_LogSave(kName, Error_Text(number, description));
    byteLifeCorderLinkState = 16;
}

// A date as the vendor writes it (year first) or as the program shows dates.
QDate dayDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    // The year-first patterns are tried before the program's own date reading. An invalid result
    // marks the line as no day row, so column headings drop out here.
    for (const char* format : {"yyyy/M/d", "yyyy-M-d", "yyyy.M.d"}) {
        const QDate d = QDate::fromString(t, format);
        if (d.isValid()) return d;
    }
    return Read_Date_Text(t);
}

// The leading number of a text, rounded to a whole number, halves to even.
int32_t wholeNumber(const QString& text) {
    // Text with no leading number gives 0, and so does a number too large for 32 bits, so fillDay
    // needs no error path for these columns.
    return platform::vbCLng(platform::vbVal(text)).value_or(0);
}

// A text taken as a whole number as the runtime converts it: no number fails.
std::optional<int32_t> convertedNumber(const QString& text) {
    // Unlike wholeNumber, this reports text that is no number instead of turning it into 0, so
    // fillInfo can log it.
    if (const std::optional<double> v = platform::vbCDbl(text, QLatin1Char('.'))) return platform::vbCLng(*v);
    return std::nullopt;
}

QTime eventTime(const QString& text) {
    const QString t = text.trimmed();
    // A blank text means no event and is no error. Text that is neither blank nor a time gives an
    // invalid QTime, which fillDay logs while leaving that event entry as it was.
    if (t.isEmpty()) return LifeCorder_No_Event_Time();
    for (const char* format : {"H:mm", "H:mm:ss"}) {
        const QTime time = QTime::fromString(t, format);
        if (time.isValid()) return time;
    }
    return {};
}

struct Day_Row {
    QDate date;
    QStringList fields;  // 31 texts; those the row did not hold empty
};

// The fields of a day row: a row of fewer than 8 fields holds fields 0 to 6.
Day_Row dayRow(const QDate& date, const QStringList& fields, int lineNumber) {
    QStringList all = fields;
    // A row of 8 to 30 fields is logged but still used, its missing fields blank. A row of up to 7
    // fields passes without an error, and its columns from 7 on become 0 in fillDay.
    if (fields.size() >= 8 && fields.size() < kDayFields)
        fieldError(9, QString("Subscript out of range (line %1 has %2 fields)").arg(lineNumber).arg(fields.size()));
    if (fields.size() < 8) all = fields.mid(0, 7);
    while (all.size() < kDayFields) all << QString();
    // The sex letter becomes "1" or "0" here so that fillInfo and fillDay can both read column 3
    // as a number. Padding has to come first, since a short row may have no field 3.
    all[3] = all[3].trimmed().toUpper() == "M" ? "1" : "0";
    return {date, all};
}

// The info record from the last day row.
void fillInfo(const QString& cpuNo, const Day_Row& last, int days) {
    LifeCorder_Data_Info& f = structLifeCorderFix;
    // The record is reset first, so a column that cannot be converted keeps its initial value and
    // not one from an earlier pedometer.
    f = LifeCorder_Data_Info{};
    f.fix_vantu = "VUVI";
    f.cpu_no = cpuNo;
    f.date = QDate::currentDate();
    f.time = QTime::currentTime();
    const std::pair<int32_t*, int> values[] = {
        {&f.gender, 3}, {&f.age, 4}, {&f.height, 1}, {&f.weight, 2}, {&f.target_aee, 6}};
    for (const auto& [field, column] : values) {
        if (const std::optional<int32_t> v = convertedNumber(last.fields[column])) *field = *v;
        else fieldError(13, QString("Type mismatch (field %1 \"%2\")").arg(column).arg(last.fields[column]));
    }
    f.memory_days = days;
    f.page_now = days;
}

void fillDay(LifeCorder_Record_Data& r, const QString& cpuNo, const Day_Row& row) {
    const QStringList& v = row.fields;
    r.fix_vantu = "VUVI";
    r.cpu_no = cpuNo;
    r.date = row.date;
    r.time = QTime::currentTime();
    r.height = wholeNumber(v[1]);
    r.weight = wholeNumber(v[2]);
    r.gender = wholeNumber(v[3]);
    r.age = wholeNumber(v[4]);
    r.target_aee = wholeNumber(v[6]);
    r.dee = wholeNumber(v[7]);
    r.aee = wholeNumber(v[8]);
    r.step_count = wholeNumber(v[9]);
    for (int k = 0; k < 10; ++k) r.intensity[static_cast<size_t>(k)] = wholeNumber(v[10 + k]);
    r.micro_act = wholeNumber(v[20]);
    for (int k = 0; k < 10; ++k) {
        const QTime t = eventTime(v[21 + k]);
        if (t.isValid()) r.event[static_cast<size_t>(k)] = t;
        else fieldError(13, QString("Type mismatch (event \"%1\")").arg(v[21 + k]));
    }
}

}  // namespace

bool CSV_File_Read_And_Save(const QString& strFilePath) {
    Fill_LogSave("FUNCTIOM", kName, 4);
    byteLifeCorderLinkState = 3;
    QFile file(strFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        fieldError(53, "File not found: " + strFilePath);
        return false;
    }
    const QString codePage = platform::codePageForCountry(strMultiCountry);
    QStringList lines;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
        lines << platform::decodeCodePage(line, codePage);
    }
    file.close();
    // Both early returns, here and for a dump without day rows, leave the info and day records
    // untouched.
    if (lines.isEmpty()) return false;

    // The header: the CPU number after the first colon of field 2.
    QString cpuNo;
    const QStringList header = lines[0].split(',');
    if (header.size() < 3) {
        fieldError(9, "Subscript out of range (the header has no CPU number)");
    } else {
        const QString field = header[2];
        const int colon = field.indexOf(':');
        cpuNo = colon < 0 ? field : field.mid(colon + 1);
    }

    // The day section, up to the first empty line.
    std::vector<Day_Row> rows;
    int next = 1;
    // Index 0 is the header, so the scan starts at 1. The messages count lines from 1, hence next
    // + 1.
    for (; next < lines.size() && !lines[next].isEmpty(); ++next) {
        const QStringList fields = lines[next].split(',');
        const QDate date = dayDate(fields[0]);
        if (date.isValid()) rows.push_back(dayRow(date, fields, next + 1));
    }
    if (rows.empty()) return false;
    const int days = static_cast<int>(rows.size());
    fillInfo(cpuNo, rows.back(), days);

    // The activity section: slot k of the line k lines after "0:00".
    std::vector<std::array<uint8_t, kSlots>> levels(static_cast<size_t>(days));
    for (auto& day : levels) day.fill(0);
    int slot = -1;
    // The first ++next steps over the empty line that ended the day section. If the file ended
    // there, the loop does not run and the levels stay 0.
    for (++next; next < lines.size(); ++next) {
        const QStringList fields = lines[next].split(',');
        if (fields.size() < 2) continue;
        // Only the start is matched by its time text. After that each line with at least two
        // fields takes the next slot, so the fifth line after "0:00" is slot 5, which is 0:10. The
        // last slot, 719, is 23:58.
        if (slot < 0 && fields[0] != "0:00") continue;
        ++slot;
        if (slot >= kSlots) {
            fieldError(9, QString("Subscript out of range (activity line %1 beyond 23:58)").arg(next + 1));
            continue;
        }
        if (fields.size() - 1 < days)
            fieldError(9, QString("Subscript out of range (activity line %1 has %2 days)").arg(next + 1).arg(fields.size() - 1));
        // A line holds one time for all days, while a record holds one day for all times, so the
        // table is turned here. Field 0 is the time, so day d sits in field d + 1, and columns
        // beyond the day count are ignored.
        for (int d = 0; d < days && d + 1 < fields.size(); ++d)
            levels[static_cast<size_t>(d)][static_cast<size_t>(slot)] =
                static_cast<uint8_t>(Get_LifeCorder_ReActivity_Intensity(fields[d + 1]));
    }

    // This holds the index of the last day, not the number of days: 30 rows give 29.
    intLifeCorderDayCount = static_cast<int16_t>(days - 1);
    LifeCorder_Record_Data_Structure_Init();
    for (int j = 0; j < days && j < static_cast<int>(arrayLifeCorderRecordData.size()); ++j) {
        LifeCorder_Record_Data& r = arrayLifeCorderRecordData[static_cast<size_t>(j)];
        fillDay(r, cpuNo, rows[static_cast<size_t>(j)]);
        r.activity_level = levels[static_cast<size_t>(j)];
    }
    return true;
}
