#pragma once
// The blood-pressure monitor played on a pseudo-terminal: it sends readings as
// STX, a 20-character reading text, ETX (no checksum) and expects nothing back.
// Plain C++ and POSIX, shared by the command-line simulator and the tests.
#include <ctime>
#include <string>
#include <string_view>

namespace analyser_sim {

// The reading text: YYMMDD, the hour mark ("@": the hour stands as written;
// another mark: an afternoon hour, 12 below the real one), hhmm, then systolic,
// diastolic and pulse as three digits each. "130419@0935120080072".
std::string bloodReading(const std::tm& when, int systolic, int diastolic, int pulse);
// STX, text, ETX.
std::string bloodFrame(std::string_view text);

class BloodMonitor {
public:
    BloodMonitor() = default;
    ~BloodMonitor();
    BloodMonitor(const BloodMonitor&) = delete;
    BloodMonitor& operator=(const BloodMonitor&) = delete;

    // Opens a raw pseudo-terminal; the program opens slavePath() as its monitor port.
    bool open(std::string* error = nullptr);
    const std::string& slavePath() const { return slavePath_; }
    int masterFd() const { return master_; }

    // Writes the bytes at once.
    void write(std::string_view bytes);
    // One reading in its frame.
    void sendReading(std::string_view text) { write(bloodFrame(text)); }
    // Reads and drops whatever the program wrote (the monitor takes nothing);
    // the number of bytes read.
    size_t drain();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

}  // namespace analyser_sim
