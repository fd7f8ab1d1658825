// bench_frame_link [--iterations N] [--trace]
//
// Time from the last byte of a 1,200-byte analyser frame on the wire to the
// call of the record dispatcher, with the analyser played on a pseudo-terminal
// and the program's own port, assembler and dispatcher entry in this process.
// Two cases: the last byte alone after the rest was read (how bytes come at
// 38400 baud), and the whole frame in one write (two reads of at most 1024).
// Target: 2 ms at the 95th percentile (the frame itself takes 312 ms on the
// wire at 38400 baud). Then 10 MB after an STX without an ETX: the frame is
// dropped, the next frame still arrives, and the memory the program holds is
// back within 10 MB of before (resident size shown beside it). Exit status 1
// when a case misses its target.
#include "analyser_sim.h"
#include "database/settings.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "platform/memory.h"
#include "platform/msgbox.h"
#include "platform/profile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <malloc.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr double kTargetMs = 2.0;

// Runs the event loop until `done` holds (checked every millisecond) or 5 s pass.
bool runUntil(const std::function<bool()>& done) {
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (Clock::now() > end) return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs the event loop until the next record reaches the dispatcher; its time.
bool waitForRecord(Clock::time_point* at) {
    QEventLoop loop;
    const size_t before = Received_Record_Log.size();
    Received_Record_Hook = [&](const QString&) { loop.quit(); };
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (Received_Record_Log.size() == before) loop.exec();
    Received_Record_Hook = nullptr;
    if (Received_Record_Log.size() == before) return false;
    *at = Received_Record_Log.back().at;
    return true;
}

struct Stats {
    double median, p95, max;
};

Stats statsOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back()};
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double heapMb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

double residentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// 10 MB after an STX and no ETX, written by a child process (so that the bytes
// are not in this process's memory) while the event loop reads.
bool overlongFrame(analyser_sim::Analyser& sim, const analyser_sim::Bytes& next) {
    const double heapBefore = heapMb(), residentBefore = residentMb();
    const auto t0 = Clock::now();
    const pid_t writer = ::fork();
    if (writer == 0) {
        const std::string flood = "\x02" + std::string(10 * 1024 * 1024, '\xFF');
        for (size_t at = 0; at < flood.size();) {
            const ssize_t n = ::write(sim.masterFd(), flood.data() + at, std::min<size_t>(flood.size() - at, 65536));
            if (n > 0) at += static_cast<size_t>(n);
            else {
                pollfd p{sim.masterFd(), POLLOUT, 0};
                ::poll(&p, 1, 50);
            }
        }
        ::_exit(0);
    }
    int status = 0;
    const bool flooded = writer > 0 && runUntil([&] { return ::waitpid(writer, &status, WNOHANG) == writer; });
    sim.write(next);
    Clock::time_point at;
    const bool arrived = flooded && waitForRecord(&at);
    const double heapAfter = heapMb(), residentAfter = residentMb();
    const bool ok = arrived && heapAfter < heapBefore + 10.0;
    std::printf("10 MB frame without ETX: dropped, next frame after %.0f ms; held %.1f -> %.1f MB, resident %.1f -> "
                "%.1f MB  %s\n",
                msBetween(t0, at), heapBefore, heapAfter, residentBefore, residentAfter,
                ok ? "within 10 MB" : "MISSED 10 MB");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    int iterations = 200;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--iterations") && i + 1 < argc) iterations = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--trace")) trace = true;
        else {
            std::fprintf(stderr, "usage: bench_frame_link [--iterations N] [--trace]\n");
            return 2;
        }
    }
    platform::Keep_Heap_For_Reuse();  // as the program does
    QCoreApplication app(argc, argv);
    platform::msgboxSetTestMode(true);
    QTemporaryDir dir;
    INSTALL_ROOT = dir.path() + "/";
    if (!Checking_The_Torvanel_Directory()) return 1;
    if (trace) {
        for (auto& c : byteUseLogCategory) c = 1;
        tfUsedMenuLog = -1;
        tfStartUpFinished = true;
    }

    analyser_sim::Analyser sim(*analyser_sim::findModel("DELKAR DORE II"));
    std::string error;
    if (!sim.open(&error)) {
        std::fprintf(stderr, "pseudo-terminal: %s\n", error.c_str());
        return 1;
    }
    platform::profileWriteString(INSTALL_ROOT + "Torvanel.conf", "Torvanel", "Com1Device",
                                 QString::fromStdString(sim.slavePath()), "CP1252");
    strSelectMachine = "DELKAR DORE II";
    Serial_Port_Setting();
    if (!tfCom1PortOpen) {
        std::fprintf(stderr, "analyser port not open: %s\n", Com1().lastErrorText().toUtf8().constData());
        return 1;
    }

    // A measurement record padded with further fields to a 1,200-byte frame.
    std::string text = analyser_sim::measurementRecord(sim.model, sim.measurement);
    while (text.size() < 1197) text += ",0";
    text.resize(1197);
    const analyser_sim::Bytes frame = analyser_sim::frame(text);

    std::vector<double> lastByte, wholeFrame;
    for (int i = 0; i < iterations + 5; ++i) {
        sim.write(std::string_view(frame).substr(0, frame.size() - 1));
        if (!runUntil([] { return tfFrameAwaitCheckSum; })) return 1;
        const auto t0 = Clock::now();
        sim.write(std::string_view(frame).substr(frame.size() - 1));
        Clock::time_point at;
        if (!waitForRecord(&at)) return 1;
        if (i >= 5) lastByte.push_back(msBetween(t0, at));

        const auto t1 = Clock::now();
        sim.write(frame);
        if (!waitForRecord(&at)) return 1;
        if (i >= 5) wholeFrame.push_back(msBetween(t1, at));
        sim.pump();
    }
    if (Received_Record_Log.back().text != QString::fromStdString(text)) {
        std::fprintf(stderr, "the record arrived changed\n");
        return 1;
    }

    bool met = true;
    const struct {
        const char* name;
        const std::vector<double>& ms;
    } cases[] = {{"last byte alone", lastByte}, {"whole frame in one write", wholeFrame}};
    std::printf("1,200-byte frame, %d iterations, trace %s; milliseconds to the dispatcher\n", iterations,
                trace ? "on" : "off");
    for (const auto& c : cases) {
        const Stats s = statsOf(c.ms);
        const bool ok = s.p95 <= kTargetMs;
        met = met && ok;
        std::printf("  %-26s median %.3f  p95 %.3f  max %.3f  %s\n", c.name, s.median, s.p95, s.max,
                    ok ? "within 2 ms" : "MISSED 2 ms");
    }
    met = overlongFrame(sim, frame) && met;
    All_Close_Comport(true);
    return met ? 0 : 1;
}
