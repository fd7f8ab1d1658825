/*
 * Formats readings as text, frames them and writes them to the master end of a pseudo-terminal,
 * whose two descriptors the monitor closes when destroyed.
 */
#include "blood_monitor_sim.h"
#include "raw_pty.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace analyser_sim {

std::string bloodReading(const std::tm& when, int systolic, int diastolic, int pulse) {
    char text[64];
    // The remainders hold large numbers to their field's width: tm_year 113 gives "13", a pulse of
    // 1072 gives "072".
    std::snprintf(text, sizeof text, "%02d%02d%02d@%02d%02d%03d%03d%03d", when.tm_year % 100, when.tm_mon + 1,
                  when.tm_mday, when.tm_hour, when.tm_min, systolic % 1000, diastolic % 1000, pulse % 1000);
    return text;
}

std::string bloodFrame(std::string_view text) {
    std::string bytes = "\x02";
    bytes += text;
    bytes += '\x03';
    return bytes;
}

BloodMonitor::~BloodMonitor() {
    // Descriptor 0 is valid, so only the initial -1 counts as not open.
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

bool BloodMonitor::open(std::string* error) { return Open_Raw_Pty(master_, slave_, slavePath_, error); }

void BloodMonitor::write(std::string_view bytes) { Write_All(master_, bytes); }

size_t BloodMonitor::drain() {
    size_t total = 0;
    char buffer[256];
    // A read result of 0 or -1 ends the loop, so end of file and errors both just return the count
    // so far.
    ssize_t n = 0;
    while (master_ >= 0 && (n = ::read(master_, buffer, sizeof buffer)) > 0) total += static_cast<size_t>(n);
    return total;
}

}  // namespace analyser_sim
