#include "blood_monitor_sim.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace analyser_sim {

std::string bloodReading(const std::tm& when, int systolic, int diastolic, int pulse) {
    char text[32];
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
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

bool BloodMonitor::open(std::string* error) {
    auto failed = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) return failed("posix_openpt");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) return failed("grantpt/unlockpt");
    const char* name = ptsname(master_);
    if (!name) return failed("ptsname");
    slavePath_ = name;
    // The slave held open keeps the terminal alive while the program reopens its port.
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) return failed("open slave");
    termios tio{};
    if (tcgetattr(slave_, &tio) != 0) return failed("tcgetattr");
    cfmakeraw(&tio);
    if (tcsetattr(slave_, TCSANOW, &tio) != 0) return failed("tcsetattr");
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    return true;
}

void BloodMonitor::write(std::string_view bytes) {
    size_t done = 0;
    while (master_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 10);
        } else {
            break;
        }
    }
}

size_t BloodMonitor::drain() {
    size_t total = 0;
    char buffer[256];
    ssize_t n = 0;
    while (master_ >= 0 && (n = ::read(master_, buffer, sizeof buffer)) > 0) total += static_cast<size_t>(n);
    return total;
}

}  // namespace analyser_sim
