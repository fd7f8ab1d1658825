/*
 * Plays a pedometer behind the Vuvi calls, fed by a JSON image file or by an image handed to Plug.
 * Plug encodes the image once into an info block and one block per day; BRead copies those bytes
 * out, while SaveCSV writes its text from the image itself. A caller needs a handle from Open
 * before transferring blocks, and follows a write, or a read with a nonzero wait, through
 * GetStatus until it stops reporting busy. Calls are recorded through logged, and injected
 * failures can replace the result of most of them.
 */
#include "platform/vuvi_simulator.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A day block is three info-sized pieces (3 * 248 = 744), which matches the step of three block
// numbers per day in BRead.
constexpr int kInfoBytes = 248;
constexpr int kDayBytes = 744;
constexpr int kMemberBlock = 4;

// Packs two decimal digits, tens in the high nibble: 47 becomes 0x47. Hundreds are dropped, so
// larger numbers must be split into pairs first.
uint8_t bcd(int value) { return static_cast<uint8_t>(((value / 10) % 10) << 4 | (value % 10)); }

// Cuts or blank-pads to exactly `width` bytes, so a long text cannot run into the next field.
void putText(QByteArray& b, int at, int width, const QString& text) {
    const QByteArray bytes = text.toLatin1().left(width).leftJustified(width, ' ');
    for (int i = 0; i < width; ++i) b[at + i] = bytes[i];
}

// Low byte first: 1000 (0x03E8) is stored as E8 03. Bits above the sixteenth are lost.
void putWord(QByteArray& b, int at, int value) {
    b[at] = static_cast<char>(value & 0xFF);
    b[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void putDate(QByteArray& b, int at, const QDate& date) {
    b[at] = static_cast<char>(bcd(date.year() / 100));
    b[at + 1] = static_cast<char>(bcd(date.year() % 100));
    b[at + 2] = static_cast<char>(bcd(date.month()));
    b[at + 3] = static_cast<char>(bcd(date.day()));
}

void putTime(QByteArray& b, int at, const QTime& time) {
    // An invalid time becomes FF FF, which keeps "no time" apart from midnight, stored as 00 00.
    if (!time.isValid()) {
        b[at] = b[at + 1] = static_cast<char>(0xFF);
        return;
    }
    b[at] = static_cast<char>(bcd(time.hour()));
    b[at + 1] = static_cast<char>(bcd(time.minute()));
}

// A numeric ID is kept zero-padded to the field's width.
QString idField(const QString& id, int width) {
    const QString t = id.trimmed();
    if (t.isEmpty()) return QString(width, '0');
    bool numeric = !t.isEmpty();
    for (const QChar c : t) numeric = numeric && c.isDigit();
    // "123" in a field of 10 gives "0000000123". An ID with other characters comes back trimmed
    // only, and putText then pads it with blanks on the right.
    return numeric ? t.rightJustified(width, '0') : t;
}

// A day count of the info block; -1 stands for the number of recorded days.
int countOr(int field, int dayCount) { return field >= 0 ? field : dayCount; }

// Bytes 0 to 43, the part the info and day blocks share.
void putCommon(QByteArray& b, const Simulated_Pedometer_Info& info, int gender, int age, int height, int weight) {
    putText(b, 0, 5, info.mark);
    putText(b, 5, 3, info.deviceCode);
    b[8] = static_cast<char>(info.version);
    putText(b, 10, 6, info.cpuNo);
    putText(b, 16, 10, idField(info.id, 10));
    putDate(b, 26, info.date.isValid() ? info.date : QDate::currentDate());
    // A first-format device keeps the sex inverted.
    const int stored = info.version == 1 ? (gender == 0 ? 1 : 0) : gender;
    b[32] = static_cast<char>(stored);
    b[33] = static_cast<char>(age);
    putWord(b, 34, height);
    putWord(b, 36, weight);
    putWord(b, 38, info.targetAee);
    putWord(b, 40, info.bmr);
}

// A negative day value means "not set for this day"; 0 counts as a real value and is kept.
int valueOr(int dayValue, int infoValue) { return dayValue >= 0 ? dayValue : infoValue; }

QString csvTime(const QTime& t) { return t.isValid() ? t.toString("hh:mm") : QString(); }

// The vendor's text of an activity level code (1 to 10 are 0.5, 1, 2 ... 9).
QString csvLevel(int code) {
    if (code == 1) return "0.5";
    // Code 2 is level 1 and code 10 is level 9; code 0 and the codes 11 to 15 that a nibble can
    // also hold fall through to "0".
    if (code >= 2 && code <= 10) return QString::number(code - 1);
    return "0";
}

// The ranges of the device's fields: a byte, a 16-bit word, six BCD digits.
constexpr int kByte = 255, kWord = 65535, kSteps = 999999;
// The info block counts the days it holds in one byte.
constexpr int kMaxDays = kByte;
// A block read longer than this is no use to anyone trying the program.
constexpr int kMaxReadDelayMs = 10000;

// A number of the image within [low, high] (a number outside is taken as the
// nearer end); `def` when it is no number.
int jsonInt(const QJsonObject& o, const char* key, int def, int low, int high) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble() || std::isnan(v.toDouble())) return def;
    // Clamping happens while the value is still a double, because converting one beyond the range
    // of int is undefined. 70000 for a word field gives 65535; a fraction is cut off, so 2.9 gives
    // 2.
    const double d = std::clamp(v.toDouble(), static_cast<double>(low), static_cast<double>(high));
    return static_cast<int>(d);
}

// A text field of the device: printable characters only, at most `width` of them.
QString jsonText(const QJsonObject& o, const char* key, const QString& def, int width) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString()) return def;
    // Characters are filtered before the cut, so dropped ones do not use up the width. The default
    // above is returned unfiltered.
    QString clean;
    for (const QChar c : v.toString())
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) clean += c;
    return clean.left(width);
}

// A text of the image that is read as a date or a time, not stored.
QString jsonWord(const QJsonObject& o, const char* key) { return jsonText(o, key, QString(), 32); }

// Accepts hours and minutes with or without seconds; anything else, an empty text included, gives
// an invalid time, which the callers treat as "none".
QTime jsonTime(const QString& text) {
    QTime t = QTime::fromString(text, "HH:mm");
    if (!t.isValid()) t = QTime::fromString(text, "HH:mm:ss");
    return t;
}

Simulated_Pedometer_Info readInfo(const QJsonObject& o, const QString& kind) {
    Simulated_Pedometer_Info i;
    // Set before "mark" is read, so that an explicit mark in the file still wins over the one
    // implied by the kind.
    if (kind == "vendor") i.mark = "me014";
    i.mark = jsonText(o, "mark", i.mark, 5);
    i.deviceCode = jsonText(o, "device_code", i.deviceCode, 3);
    i.version = jsonInt(o, "version", i.version, 0, kByte);
    i.errorCode = jsonInt(o, "error_code", i.errorCode, 0, kByte);
    i.cpuNo = jsonText(o, "cpu_no", i.cpuNo, 6);
    i.id = jsonText(o, "id", i.id, 10);
    // A missing or malformed date stays invalid here; the info block then shows today's date.
    i.date = QDate::fromString(jsonWord(o, "date"), "yyyy-MM-dd");
    i.time = jsonTime(jsonWord(o, "time"));
    i.gender = jsonInt(o, "gender", i.gender, 0, kByte);
    i.age = jsonInt(o, "age", i.age, 0, kByte);
    i.height = jsonInt(o, "height", i.height, 0, kWord);
    i.weight = jsonInt(o, "weight", i.weight, 0, kWord);
    i.targetAee = jsonInt(o, "target_aee", i.targetAee, 0, kWord);
    i.bmr = jsonInt(o, "bmr", i.bmr, 0, kWord);
    // -1 is let through for this field and the next because countOr replaces it with the number of
    // recorded days.
    i.memoryDays = jsonInt(o, "memory_days", i.memoryDays, -1, kMaxDays);
    i.pageNow = jsonInt(o, "page_now", i.pageNow, -1, kMaxDays);
    i.ver2Id = jsonText(o, "ver2_id", i.ver2Id, 30);
    i.measurementFlag = jsonInt(o, "measurement_flag", i.measurementFlag, 0, kByte);
    i.weightLb = jsonInt(o, "weight_lb", i.weightLb, 0, kWord);
    return i;
}

// Lays the file's values over a day that is already filled in: a key that is missing leaves the
// existing value, so a file may give just the fields it cares about.
void readDay(const QJsonObject& o, Simulated_Pedometer_Day& d) {
    const QDate date = QDate::fromString(jsonWord(o, "date"), "yyyy-MM-dd");
    if (date.isValid()) d.date = date;
    d.weekday = jsonInt(o, "weekday", d.weekday, 0, kByte);
    d.dee = jsonInt(o, "dee", d.dee, 0, kWord);
    d.aee = jsonInt(o, "aee", d.aee, 0, kWord);
    d.steps = jsonInt(o, "steps", d.steps, 0, kSteps);
    const QJsonArray intensity = o.value("intensity").toArray();
    // A list shorter than ten leaves the remaining entries as they were; an element that is not a
    // whole number counts as 0.
    for (int k = 0; k < 10 && k < intensity.size(); ++k)
        d.intensity[k] = std::clamp(intensity[k].toInt(), 0, kWord);
    d.microExcursion = jsonInt(o, "micro_excursion", d.microExcursion, 0, kWord);
    if (o.contains("events")) {
        // Unlike the other lists, a given event list replaces all ten entries, so an empty list
        // yields a day without events.
        d.events.fill(QTime());
        const QJsonArray events = o.value("events").toArray();
        for (int k = 0; k < 10 && k < events.size(); ++k) d.events[k] = jsonTime(events[k].toString().left(32));
    }
    d.microAct = jsonInt(o, "micro_act", d.microAct, 0, kWord);
    const QJsonArray activity = o.value("activity").toArray();
    // Only the low four bits are kept, since the day block packs two codes into a byte. This wraps
    // instead of clamping: 17 becomes 1.
    for (int k = 0; k < 720 && k < activity.size(); ++k) d.activity[k] = static_cast<uint8_t>(activity[k].toInt() & 15);
    d.age = jsonInt(o, "age", d.age, -1, kByte);
    d.height = jsonInt(o, "height", d.height, -1, kWord);
    d.weight = jsonInt(o, "weight", d.weight, -1, kWord);
}

}  // namespace

// Builds a repeatable day from its index and date, without random numbers. `index` runs from 1
// (oldest) to `count`, which falls on `lastDay`; with a count of 7, day 1 is six days earlier.
Simulated_Pedometer_Day Simulated_Sample_Day(int index, int count, const QDate& lastDay) {
    Simulated_Pedometer_Day d;
    d.date = lastDay.addDays(index - count);
    // Qt numbers Monday 1 to Sunday 7; this turns it into Sunday 1, Monday 2, up to Saturday 7.
    d.weekday = d.date.dayOfWeek() % 7 + 1;
    const int seed = index * 7919 + d.date.day() * 104729 + d.date.month() * 31;
    // For index 1 on 1 January the seed is 112679, giving 3000 + 4679 = 7679 steps, an aee of 274
    // + 40 = 314 and a dee of 1764.
    d.steps = 3000 + seed % 9000;
    d.aee = d.steps / 28 + 40;
    d.dee = 1450 + d.aee;
    for (int k = 0; k < 10; ++k) d.intensity[k] = (d.steps / (40 * (k + 1)) + seed) % (130 - 12 * k);
    d.microExcursion = seed % 40;
    d.microAct = seed % 25;
    if (index % 2) d.events[0] = QTime(7, 30);
    for (int k = 0; k < 720; ++k) {
        // The 720 slots are two minutes each, 30 to the hour; slots before 7:00 and from 22:00 on
        // keep the default level.
        const int hour = k / 30;
        if (hour < 7 || hour >= 22) continue;
        const int r = (k * 31 + seed) % 97;
        // r lies in 0 to 96: below 45 gives codes 1 to 6, 93 to 96 gives codes 7 to 10, and the
        // values between leave the slot at its default.
        if (r < 45) d.activity[k] = static_cast<uint8_t>(1 + (k * 13 + seed) % 6);
        else if (r > 92) d.activity[k] = static_cast<uint8_t>(7 + (k + seed) % 4);
    }
    return d;
}

// Encodes the 248-byte info block. `dayCount` is used just where memoryDays or pageNow is
// negative, and an unset time becomes the current one. Bytes from 44 on stay zero for a version 1
// device.
QByteArray Simulated_Info_Block(const Simulated_Pedometer_Info& info, int dayCount) {
    QByteArray b(kInfoBytes, '\0');
    putCommon(b, info, info.gender, info.age, info.height, info.weight);
    b[9] = static_cast<char>(info.errorCode);
    putTime(b, 30, info.time.isValid() ? info.time : QTime::currentTime());
    b[42] = static_cast<char>(countOr(info.memoryDays, dayCount));
    b[43] = static_cast<char>(countOr(info.pageNow, dayCount));
    if (info.version != 1) {
        putText(b, 44, 30, idField(info.ver2Id, 30));
        b[74] = static_cast<char>(info.measurementFlag);
        putWord(b, 75, info.weightLb);
    }
    return b;
}

// Encodes one 744-byte day: the fields in the first 248 bytes, then the activity codes of each
// half day at the start of the next two pieces. Age, height and weight fall back to those of
// `info` when the day has none.
QByteArray Simulated_Day_Block(const Simulated_Pedometer_Info& info, const Simulated_Pedometer_Day& day) {
    QByteArray b(kDayBytes, '\0');
    Simulated_Pedometer_Info dayInfo = info;
    dayInfo.date = day.date;
    putCommon(b, dayInfo, info.gender, valueOr(day.age, info.age), valueOr(day.height, info.height),
              valueOr(day.weight, info.weight));
    // A negative count is written as 0 here, because this function does not know how many days
    // exist; Plug resolves it before calling.
    b[42] = static_cast<char>(std::max(info.memoryDays, 0));
    b[43] = static_cast<char>(day.weekday);
    putWord(b, 44, day.dee);
    putWord(b, 46, day.aee);
    // Six digits in three BCD bytes, highest pair first: 123456 is stored as 12 34 56.
    b[48] = static_cast<char>(bcd(day.steps / 10000));
    b[49] = static_cast<char>(bcd(day.steps / 100 % 100));
    b[50] = static_cast<char>(bcd(day.steps % 100));
    for (int k = 0; k < 10; ++k) putWord(b, 51 + 2 * k, day.intensity[k]);
    putWord(b, 71, day.microExcursion);
    for (int k = 0; k < 10; ++k) putTime(b, 73 + 2 * k, day.events[k]);
    putWord(b, 93, day.microAct);
    // The second-format fields start at byte 94, over the high byte of micro_act.
    if (info.version != 1) {
        putText(b, 94, 30, idField(info.ver2Id, 30));
        b[124] = static_cast<char>(info.measurementFlag);
        putWord(b, 125, info.weightLb);
    }
    for (int i = 0; i < 180; ++i) {
        // The earlier slot goes in the high nibble: codes 3 and 5 in slots 0 and 1 give 0x35 at
        // byte 248. Slot 360, which is noon, starts at byte 496.
        b[248 + i] = static_cast<char>(day.activity[2 * i] << 4 | day.activity[2 * i + 1]);
        b[496 + i] = static_cast<char>(day.activity[360 + 2 * i] << 4 | day.activity[361 + 2 * i]);
    }
    return b;
}

// Writes two tables separated by an empty line: one row per day with its totals, then one row per
// two-minute slot with a column per day. Lines end in CR LF.
QByteArray Simulated_CSV_Dump(const Simulated_Pedometer_Image& image) {
    const Simulated_Pedometer_Info& info = image.info;
    QStringList lines;
    lines << "LifeCorder,EX,CPU No:" + info.cpuNo;
    QStringList heading = {"Date", "Height", "Weight", "Sex", "Age", "Type", "Target", "TEE", "AEE", "Steps"};
    for (int k = 0; k < 10; ++k) heading << "Int" + QString::number(k);
    heading << "MicroAct";
    for (int k = 1; k <= 10; ++k) heading << "Event" + QString::number(k);
    lines << heading.join(',');
    for (const Simulated_Pedometer_Day& d : image.days) {
        QStringList f;
        // Height and weight are held in tenths and rounded to whole units, halves away from zero:
        // 1705 gives 171.
        f << d.date.toString("yyyy/MM/dd") << QString::number(std::lround(valueOr(d.height, info.height) / 10.0))
          << QString::number(std::lround(valueOr(d.weight, info.weight) / 10.0)) << (info.gender == 1 ? "M" : "F")
          << QString::number(valueOr(d.age, info.age)) << "" << QString::number(info.targetAee)
          << QString::number(d.dee) << QString::number(d.aee) << QString::number(d.steps);
        for (int v : d.intensity) f << QString::number(v);
        f << QString::number(d.microAct);
        for (const QTime& t : d.events) f << csvTime(t);
        lines << f.join(',');
    }
    lines << "";
    for (int slot = 0; slot < 720; ++slot) {
        QStringList f;
        // The hour is not padded but the minutes are: slot 31 is "1:02" and slot 719 is "23:58".
        f << QString("%1:%2").arg(slot / 30).arg(slot % 30 * 2, 2, 10, QChar('0'));
        for (const Simulated_Pedometer_Day& d : image.days) f << csvLevel(d.activity[slot]);
        lines << f.join(',');
    }
    return lines.join("\r\n").toLatin1() + "\r\n";
}

// Fills `file` from a JSON object and clears `error` on success. When the file cannot be opened or
// its top level is not an object, it returns false with `error` set and leaves `file` untouched.
bool Read_Simulated_Pedometer_File(const QString& path, Simulated_Pedometer_File& file, QString& error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = "cannot open " + path;
        return false;
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parse);
    if (!doc.isObject()) {
        error = path + ": " + parse.errorString();
        return false;
    }
    const QJsonObject root = doc.object();
    file = Simulated_Pedometer_File{};
    file.plugged = root.value("plugged").toBool(true);
    file.readDelayMs = jsonInt(root, "read_delay_ms", 0, 0, kMaxReadDelayMs);
    Simulated_Pedometer_Image& image = file.image;
    image.info = readInfo(root.value("info").toObject(), jsonText(root, "kind", "maker", 16));
    const QJsonArray days = root.value("days").toArray();
    // The device holds at most kMaxDays days; the days past them are not read.
    const int count = std::min(std::max(jsonInt(root, "day_count", 0, 0, kMaxDays), static_cast<int>(days.size())), kMaxDays);
    // The newest day is the one before the device's date, or before today when the image gives no
    // date.
    const QDate last = (image.info.date.isValid() ? image.info.date : QDate::currentDate()).addDays(-1);
    for (int i = 1; i <= count; ++i) {
        Simulated_Pedometer_Day d = Simulated_Sample_Day(i, count, last);
        // Days listed in the file are laid over samples and the rest stay pure samples: a
        // day_count of 7 with two listed days yields seven days, the first (oldest) two adjusted.
        if (i <= days.size()) readDay(days[i - 1].toObject(), d);
        image.days.push_back(d);
    }
    error.clear();
    return true;
}

// Gives for example "Vuvi_BRead(0,1,10,744)". Neither the handle nor the result appears, as the
// calls do not record the handle among their arguments.
QString Vuvi_Call::Text() const {
    QStringList parts;
    for (int32_t a : args) parts << QString::number(a);
    return routine + "(" + parts.join(',') + ")";
}

// ---------------------------------------------------------------------------
// The device

void Simulated_Vuvi_Device::Plug(const Simulated_Pedometer_Image& image) {
    m_image = image;
    const int count = static_cast<int>(image.days.size());
    m_info = Simulated_Info_Block(image.info, count);
    m_days.clear();
    Simulated_Pedometer_Info dayInfo = image.info;
    // Resolved here so that the day blocks carry the real count; a -1 passed on would be written
    // as 0.
    dayInfo.memoryDays = countOr(image.info.memoryDays, count);
    for (const Simulated_Pedometer_Day& d : image.days) m_days.push_back(Simulated_Day_Block(dayInfo, d));
    // The pages of the record period past the recorded days are blank.
    m_pages = std::max({count, image.info.memoryDays, image.info.pageNow});
    m_plugged = true;
}

// Dropping the handles makes a caller open the device again after it is plugged back in. A
// transfer under way is abandoned, so its member write never reaches the info block.
void Simulated_Vuvi_Device::Unplug() {
    m_plugged = false;
    m_handles.clear();
    m_transfer = Transfer{};
}

void Simulated_Vuvi_Device::Set_Info_Block(const QByteArray& block) { m_info = block; }

// Days count from 1. A gap before `day` is filled with zeroed blocks, and m_pages grows so that
// BRead accepts the new day. The block is stored at whatever size it has, but a read succeeds only
// if that matches the requested count.
void Simulated_Vuvi_Device::Set_Day_Block(int day, const QByteArray& block) {
    if (day < 1) return;
    if (static_cast<int>(m_days.size()) < day) m_days.resize(static_cast<size_t>(day), QByteArray(kDayBytes, '\0'));
    m_days[static_cast<size_t>(day - 1)] = block;
    m_pages = std::max(m_pages, day);
}

void Simulated_Vuvi_Device::Watch_Image_File(const QString& path) {
    m_file = path;
    // An invalid stamp and a size of -1 match no existing file, which forces the first read.
    m_fileStamp = QDateTime();
    m_fileSize = -1;
    refreshFromFile();
}

// Re-reads the image when the file's time or size has changed. Open, CloseAll and SaveCSV call
// this but the block transfers do not, so an edit made during a session shows up only at the next
// of those calls.
void Simulated_Vuvi_Device::refreshFromFile() {
    if (m_file.isEmpty()) return;
    const QFileInfo fi(m_file);
    if (!fi.exists()) {
        if (m_plugged) Unplug();
        // Forgetting the stamp makes a file that comes back get read again, even with its old time
        // and size.
        m_fileStamp = QDateTime();
        m_fileSize = -1;
        return;
    }
    if (fi.lastModified() == m_fileStamp && fi.size() == m_fileSize) return;
    m_fileStamp = fi.lastModified();
    m_fileSize = fi.size();
    Simulated_Pedometer_File file;
    if (!Read_Simulated_Pedometer_File(m_file, file, m_fileError)) {
        // The stamp is already stored, so a file that cannot be read is not tried again until it
        // changes.
        Unplug();
        return;
    }
    m_readDelayMs = file.readDelayMs;
    if (file.plugged) Plug(file.image);
    else Unplug();
}

// A negative `block` matches every block of the routine. With `times` at 0 or below the failure
// stays until Clear_Failures; otherwise it is removed after that many uses.
void Simulated_Vuvi_Device::Inject_Failure(const QString& routine, int32_t result, int block, int times) {
    m_failures.push_back({routine, block, result, times});
}

void Simulated_Vuvi_Device::Clear_Failures() {
    m_failures.clear();
    m_unplugAfter = -1;
}

QStringList Simulated_Vuvi_Device::Call_Texts() const {
    QStringList out;
    for (const Vuvi_Call& c : m_calls) out << c.Text();
    return out;
}

// Uses the first matching entry in the order of injection. Without a match `result` is left alone,
// so callers put the normal outcome there beforehand.
bool Simulated_Vuvi_Device::failure(const QString& routine, int block, int32_t& result) {
    for (auto it = m_failures.begin(); it != m_failures.end(); ++it) {
        if (it->routine != routine || (it->block >= 0 && it->block != block)) continue;
        result = it->result;
        if (it->times > 0 && --it->times == 0) m_failures.erase(it);
        return true;
    }
    return false;
}

int32_t Simulated_Vuvi_Device::logged(const QString& routine, std::vector<int32_t> args, int32_t result) {
    m_calls.push_back({routine, std::move(args), result});
    if (m_observer) {
        const Vuvi_Call call = m_calls.back();  // the observer may make calls of its own
        m_observer(call);
    }
    return result;
}

bool Simulated_Vuvi_Device::valid(int32_t handle) const {
    return m_plugged && std::find(m_handles.begin(), m_handles.end(), handle) != m_handles.end();
}

// Runs first in each device call. With m_unplugAfter at 2, two more calls go through and the third
// finds the device unplugged; the counter then rests at -1, which means off.
void Simulated_Vuvi_Device::countCall() {
    if (m_unplugAfter < 0) return;
    if (m_unplugAfter == 0) Unplug();
    --m_unplugAfter;
}

void Simulated_Vuvi_Device::startTransfer(const QByteArray& merge) {
    m_transfer.running = true;
    m_transfer.pollsLeft = m_busyPolls;
    m_transfer.finalStatus = 0;
    m_transfer.merge = merge;
}

int32_t Simulated_Vuvi_Device::CloseAll() {
    countCall();
    refreshFromFile();
    m_handles.clear();
    m_transfer = Transfer{};
    int32_t result = 1;
    failure("Vuvi_CloseAll", -1, result);
    return logged("Vuvi_CloseAll", {}, result);
}

int32_t Simulated_Vuvi_Device::Open() {
    countCall();
    refreshFromFile();
    int32_t result = 0;
    // An injected result is returned without being added to m_handles, so the later calls reject
    // it as a handle. An unplugged device gives 0.
    if (!failure("Vuvi_Open", -1, result) && m_plugged) {
        result = m_nextHandle++;
        m_handles.push_back(result);
    }
    return logged("Vuvi_Open", {}, result);
}

int32_t Simulated_Vuvi_Device::Start(int32_t handle) {
    countCall();
    int32_t result = valid(handle) ? 1 : 0;
    failure("Vuvi_Start", -1, result);
    return logged("Vuvi_Start", {}, result);
}

int32_t Simulated_Vuvi_Device::BRead(int32_t handle, int32_t channel, int32_t wait, int16_t block, uint8_t* buffer,
                                     int32_t count) {
    countCall();
    const std::vector<int32_t> args = {channel, wait, block, count};
    int32_t result = 0;
    // Checked before the handle and buffer, so an injected failure applies, and is used up, even
    // on a call that would fail anyway.
    if (failure("Vuvi_BRead", block, result)) return logged("Vuvi_BRead", args, result);
    if (!valid(handle) || !buffer) return logged("Vuvi_BRead", args, 0);
    QByteArray data;
    if (block == 0 && count == kInfoBytes) data = m_info;
    // Day n is at block 7 + 3n: block 10 is day 1 and block 13 is day 2. Pages past the stored
    // days but within m_pages read as zeros.
    const int day = (block - 7) / 3;
    if (block > 7 && (block - 7) % 3 == 0 && count == kDayBytes && day <= m_pages)
        data = day <= static_cast<int>(m_days.size()) ? m_days[static_cast<size_t>(day - 1)] : QByteArray(kDayBytes, '\0');
    if (data.size() != count) return logged("Vuvi_BRead", args, 0);
    if (m_readDelayMs > 0) QThread::msleep(static_cast<unsigned long>(m_readDelayMs));
    std::copy(data.begin(), data.end(), buffer);
    // The bytes are already in the buffer; the transfer started here only gives GetStatus
    // something to report as busy and then finished.
    if (wait != 0) startTransfer({});
    return logged("Vuvi_BRead", args, 1);
}

int32_t Simulated_Vuvi_Device::BWrite(int32_t handle, int32_t channel, int32_t wait, int16_t block,
                                      const uint8_t* buffer, int32_t count) {
    countCall();
    const std::vector<int32_t> args = {channel, wait, block, count};
    int32_t result = 0;
    if (failure("Vuvi_BWrite", block, result)) return logged("Vuvi_BWrite", args, result);
    if (!valid(handle) || !buffer || block != kMemberBlock || count != kInfoBytes)
        return logged("Vuvi_BWrite", args, 0);
    m_written = QByteArray(reinterpret_cast<const char*>(buffer), count);
    // A write starts a transfer whatever `wait` says. The info block changes only when GetStatus
    // sees it complete, so a caller that stops polling early leaves the old member data in place.
    startTransfer(m_written);
    return logged("Vuvi_BWrite", args, 1);
}

// Returns 10 for each remaining busy poll, then the final status once, which later polls repeat
// while no new transfer runs. Both detail values are set to 0.
int32_t Simulated_Vuvi_Device::GetStatus(int32_t handle, int32_t* detail1, int32_t* detail2) {
    countCall();
    if (detail1) *detail1 = 0;
    if (detail2) *detail2 = 0;
    if (!valid(handle)) return logged("Vuvi_GetStatus", {}, m_transfer.running ? 2 : 1);
    if (!m_transfer.running) return logged("Vuvi_GetStatus", {}, m_lastStatus);
    if (m_transfer.pollsLeft > 0) {
        --m_transfer.pollsLeft;
        return logged("Vuvi_GetStatus", {}, 10);
    }
    int32_t status = 0;
    // Asked for only at completion, so busy polls do not use up an injected failure. A nonzero
    // status also keeps the member write from being merged.
    failure("Vuvi_GetStatus", -1, status);
    m_transfer.running = false;
    m_lastStatus = status;
    // A completed member write lands in the info block: the member ID and body
    // values, and the second-format fields of a device that has them.
    if (status == 0 && m_transfer.merge.size() == kInfoBytes && m_info.size() == kInfoBytes) {
        // Bytes 0 to 15 (mark, device code, version, error code, CPU number) and the day counts at
        // 42 and 43 keep the device's own values, whatever the caller wrote there.
        for (int i = 16; i <= 41; ++i) m_info[i] = m_transfer.merge[i];
        if (static_cast<uint8_t>(m_info[8]) != 1)
            for (int i = 44; i <= 76; ++i) m_info[i] = m_transfer.merge[i];
    }
    return logged("Vuvi_GetStatus", {}, status);
}

int32_t Simulated_Vuvi_Device::Finish(int32_t handle) {
    countCall();
    int32_t result = valid(handle) ? 1 : 0;
    failure("Vuvi_Finish", -1, result);
    return logged("Vuvi_Finish", {}, result);
}

int32_t Simulated_Vuvi_Device::Stop(int32_t handle) {
    countCall();
    // Cleared before the handle is checked, so even a call with an unknown handle cancels a
    // pending member write.
    m_transfer = Transfer{};
    int32_t result = valid(handle) ? 1 : 0;
    failure("Vuvi_Stop", -1, result);
    return logged("Vuvi_Stop", {}, result);
}

// Succeeds once per handle; closing it again gives 0. Injected failures are not consulted here.
int32_t Simulated_Vuvi_Device::Close(int32_t handle) {
    countCall();
    const auto it = std::find(m_handles.begin(), m_handles.end(), handle);
    const int32_t result = it != m_handles.end() ? 1 : 0;
    if (it != m_handles.end()) m_handles.erase(it);
    return logged("Vuvi_Close", {}, result);
}

// Returns 0 when written, 3 when no device is plugged in and 5 when the file cannot be opened or
// written. The plugged state is tested first, so an existing file is not truncated without a
// device. `mode` is only recorded.
int32_t Simulated_Vuvi_Device::SaveCSV(const QByteArray& path, int32_t mode) {
    countCall();
    refreshFromFile();
    int32_t result = 0;
    if (!failure("Vuvi_SaveCSV", -1, result)) {
        QFile out(QFile::decodeName(path));
        if (!m_plugged) result = 3;
        else if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(Simulated_CSV_Dump(m_image)) < 0)
            result = 5;
    }
    return logged("Vuvi_SaveCSV", {mode}, result);
}

}  // namespace platform
