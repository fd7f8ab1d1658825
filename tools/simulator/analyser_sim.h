#pragma once
// A body-composition analyser played on a pseudo-terminal: it sends measurement
// records built from a model's record layout (whole, in pieces, damaged),
// answers the program's polls, probes and transfer steps, and keeps a log of
// everything written and read. The command-line simulator, the tests and the
// benchmarks share it; where a body composition's fields stand comes from the
// program's record layouts.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analyser_sim {

using Bytes = std::string;
using Clock = std::chrono::steady_clock;

inline constexpr char STX = 0x02;
inline constexpr char ETX = 0x03;
inline constexpr char EOT = 0x04;
inline constexpr char ENQ = 0x05;
inline constexpr char ACK = 0x06;
inline constexpr char NAK = 0x15;

// Low 8 bits of the sum of the bytes.
uint8_t checksum(std::string_view bytes);
// STX, text, ETX and the checksum of all three.
Bytes frame(std::string_view text);
// The same frame with a wrong checksum byte.
Bytes damaged(Bytes frame);
// "02 4D 05 03 57".
std::string hexText(std::string_view bytes);
// The bytes with control characters written as <STX>, <ETX>, <x00> ...
std::string printable(std::string_view bytes);

// Where a record's date field stands and how it is written.
enum class DateForm {
    KindYYYYMMDDhhmmss,  // "A20130419093512": record kind, date and time
    YYMMDDhhmmss,
    YYMMDDhhmm,
    QmtDate,             // two unused characters, YYMMDD, hhmm
};

// How a model's analyser sends the segments' grades: three digits in each
// grade text (right arm, left arm, right leg; left leg, trunk, a spare) and each
// segment's fat judgement from 1; the same with the judgements from 0 (0 low,
// 1 optimal, 2 upper); or the five lean grades in `muscle_grade_i` and the five
// fat grades in `right_hand_mbf_judge` (left arm, right arm, left leg, right leg,
// trunk).
enum class Segment_Grades { Texts, JudgesFromZero, FiveInOne };

// One analyser model: its line speed and the fixed positions of its record.
struct Model {
    const char* name;
    int baud;
    int fields;          // fields in a measurement record
    const char* kind;    // record-kind field 0, "" when field 0 is the date
    DateForm date;
    int datePos, idPos, heightPos, weightPos, sexPos, agePos;
    int modelCodePos;    // -1: none
    const char* modelCode;
    bool blocks;         // QMT group: ENQ header, data blocks, EOT, no checksum
    bool nuvaPoll;       // polled with "A", result fetched with "M"
    const char* childKind;  // record kind of a child's measurement, "" when the kind does not change
    Segment_Grades grades = Segment_Grades::Texts;
};
const std::vector<Model>& models();
// The model of that name (upper case, as the settings hold it); nullptr when unknown.
const Model* findModel(std::string_view name);
// The program's country settings, each with the record variants it has.
const std::vector<std::string>& countries();
// The seconds between two measurements that the record's date tells apart: 1, or
// 60 where it carries no seconds (a measurement of the same minute is a repeat).
int dateStepSeconds(const Model& model);

struct Measurement {
    std::string id = "123";
    int heightTenths = 1715;
    int weightTenths = 653;
    int sex = 1;  // 1 male, 0 female
    int age = 35;
    // Texts put at these field positions over everything else (any quantity,
    // the record kind, the model code).
    std::map<int, std::string> fields;
    // With a body composition every field the model's layout (in the country's
    // variant) names carries a plausible value, a child (under 18) measured on a
    // model with a children's record gets that record; without, every field but
    // the fixed ones is "0".
    bool composition = false;
    double fatShift = 0;  // percentage points of body fat over the member's usual share
    // The member is kept in pounds: the model's pound record (Put_Pound_Record_Fields).
    bool pounds = false;
    // The program's country setting: the record variant of the country.
    std::string country = "ENGLISH";
    std::tm when = [] {
        std::tm t{};
        t.tm_year = 113, t.tm_mon = 3, t.tm_mday = 19, t.tm_hour = 9, t.tm_min = 35, t.tm_sec = 12;
        return t;
    }();
};

// The comma-separated record of the model: fixed fields from the measurement,
// the body composition where the measurement has one, every other field "0" (a
// valid value for every quantity).
std::string measurementRecord(const Model& model, const Measurement& m);
// The bytes of one measurement as the model sends it (a frame, or QMT blocks).
Bytes measurementBytes(const Model& model, const Measurement& m);
// The same measurement damaged on the way: a frame with a wrong checksum, or QMT
// blocks with a garbled digit in the weight field (the program's receiver makes
// it a blank, so the record cannot be decoded).
Bytes damagedMeasurementBytes(const Model& model, const Measurement& m);

// A logo as the program sent it to the analyser.
struct Logo {
    std::string family;         // "DP", "two-step", "single packet", "TRELLIMAR", "QMT"
    int width = 0, height = 0;
    std::vector<uint8_t> black;  // a pixel each, rows from the top: 1 for black
    bool checksumOk = false;     // the sum byte (QMT group: the closing 0D 0D 0A) was right
    bool pixel(int x, int y) const { return black[static_cast<size_t>(y * width + x)] != 0; }
};
// The pixels of a 1-bit or 24-bit Windows bitmap file; nothing when it is none.
std::optional<Logo> logoFromBitmap(std::string_view file);
// Packed pixels: rows from the top, 8 a byte, the first in the top bit; a set
// bit is black, or white with `whiteIsOne`.
Logo logoFromBits(std::string_view bytes, int width, int height, bool whiteIsOne);

class Analyser {
public:
    struct Event {
        Clock::time_point at;
        bool fromProgram;  // read from the program; else written by the analyser
        Bytes bytes;
    };

    explicit Analyser(const Model& model);
    ~Analyser();
    Analyser(const Analyser&) = delete;
    Analyser& operator=(const Analyser&) = delete;

    // Opens a raw pseudo-terminal; the program opens slavePath().
    bool open(std::string* error = nullptr);
    const std::string& slavePath() const { return slavePath_; }
    int masterFd() const { return master_; }
    // The far end goes away: the program's port sees a hang-up.
    void hangUp();
    // Hangs up and comes back as a new device on a new pseudo-terminal (as an
    // adapter unplugged and plugged in again); the log is kept.
    bool replug(std::string* error = nullptr);

    // Writes the bytes at once.
    void write(std::string_view bytes);
    // Writes the bytes gapMs after the previous queued write was made.
    void queue(std::string_view bytes, int gapMs);
    // Milliseconds until the next queued write is due; -1 when none is queued.
    int msUntilDue() const;

    void sendMeasurement();
    void sendMeasurementSplit(int pieces, int gapMs);
    void sendMeasurementLateChecksum(int gapMs);
    // A damaged record now, and again for the next times - 1 resend requests
    // ("MR00", or the QMT group's STX ENQ ETX); the whole record after that.
    void sendDamagedMeasurement(int times);
    void sendTwoMeasurementsInOneWrite();
    // The next measurement of a member who steps on again: dated now, or when
    // that is within the date's step of the last one (dateStepSeconds), the next
    // date the record tells apart from it, so that it is no repeat (msUntilMeasurementDue
    // says when the clock reaches it); the weight moved by weightTrend tenths
    // and a little noise, the body fat by a little; the noise comes from `seed`.
    // A weight set since the last one (keepWeight) is measured as it is.
    void nextMeasurement();
    // Milliseconds until the clock reaches the measurement's date (0 when it has).
    int msUntilMeasurementDue() const;
    void seed(unsigned value) { rng_ = value ? value : 1; }
    int weightTrend = -3;
    bool keepWeight = false;

    // Reads what the program sent and answers it, and makes the due writes.
    void pump();

    const Model& model;
    Measurement measurement;
    std::string nuvaState = "0000";     // work step and status of the "A" answer
    bool nuvaResult = true;             // "M" is answered with the measurement, else with "ME"
    std::string tl520Detail = "X4";     // answer to the model query
    bool probeSilent = false;           // the port scan's probe ("K", "I") is not answered
    int pollAnswers = 0;                // polls still to be answered with a measurement
    // Member records: the next ones refused ("B"+NAK); the rest not answered at all;
    // a record with the name raster (which may hold ETX bytes) is taken whole at
    // this many bytes when set.
    int memberRefusals = 0;
    bool memberSilent = false;
    // The answer to a member record ("B"+ACK, "B"+NAK, TRELLIMAR 520's "FI00")
    // goes this many milliseconds after the record, as an analyser that shows the
    // member first answers.
    int memberAnswerDelayMs = 0;
    size_t memberFrameBytes = 0;
    std::vector<Event> log;
    std::function<void(const Event&)> onEvent;

    // How the logo command is answered: accepted, refused (NAK; TRELLIMAR 520
    // "DS01"), or never (an analyser that went silent).
    enum class LogoAnswer { Accept, Refuse, Silent };
    LogoAnswer logoAnswer = LogoAnswer::Accept;
    // The last whole logo received, and a call when one has arrived.
    std::optional<Logo> receivedLogo;
    std::function<void(const Logo&)> onLogo;

    // The frames and blocks the program sent, in order.
    std::vector<Bytes> fromProgram() const;

private:
    void record(bool fromProgram, Bytes bytes);
    void resendMeasurement();
    void parseInbox();
    void answer(const Bytes& text);
    bool answerLogo(const Bytes& text);
    bool takeSinglePacketLogo();
    void logoArrived(Logo logo);
    void expectRaw(size_t count, std::function<void()> then);

    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
    Bytes inbox_;
    size_t rawExpected_ = 0;
    std::function<void()> afterRaw_;
    int damagedLeft_ = 0;
    unsigned rng_ = 1;
    int noise(int spread);
    struct Pending {
        Clock::time_point due;
        Bytes bytes;
    };
    std::deque<Pending> queue_;
};

}  // namespace analyser_sim
