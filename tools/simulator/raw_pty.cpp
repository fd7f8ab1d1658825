/*
 * Sets up a pseudo-terminal pair and feeds bytes into its master side. The non-blocking flag that
 * the first function sets last is why the second has to wait and retry.
 */
#include "raw_pty.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace analyser_sim {

bool Open_Raw_Pty(int& master, int& slave, std::string& slavePath, std::string* error) {
    auto failed = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) return failed("posix_openpt");
    // The slave cannot be opened until its access rights are set and its lock is released, so both
    // calls come before the open.
    if (grantpt(master) != 0 || unlockpt(master) != 0) return failed("grantpt/unlockpt");
    const char* name = ptsname(master);
    if (!name) return failed("ptsname");
    slavePath = name;
    slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) return failed("open slave");
    termios tio{};
    if (tcgetattr(slave, &tio) != 0) return failed("tcgetattr");
    cfmakeraw(&tio);
    if (tcsetattr(slave, TCSANOW, &tio) != 0) return failed("tcsetattr");
    // The current flags are read first so that O_NONBLOCK is added to them and does not replace
    // them.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    return true;
}

size_t Write_All(int master, std::string_view bytes) {
    size_t done = 0;
    while (master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(master, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            // A full buffer or a signal is no failure: wait up to 10 ms for room, then try the
            // remaining bytes again.
            pollfd p{master, POLLOUT, 0};
            ::poll(&p, 1, 10);
        } else {
            break;
        }
    }
    return done;
}

}  // namespace analyser_sim
