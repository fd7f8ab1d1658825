// bench_member_transfer [--iterations N]
//
// One member sent to an analyser played on a pseudo-terminal, from the start of
// the sending to the last byte of the transfer at the analyser:
//   DELKAR DORE II in JAPAN: the member frame, the analyser's acceptance, then
//   the name picture (announce frame, 734-byte bitmap with its sum, end frame)
//   with the two 100 ms pauses of the picture step;
//   QALM 810: the member frame with the 672-byte name raster, no pauses.
// A pseudo-terminal carries bytes at no line speed, so the target is the wire
// time of every byte of the transfer at 38400 baud (10 bits a byte, both
// directions) plus the prescribed pauses; both are printed with the median and
// the worst of the measured times. Exit status 1 when the worst misses it.
#include "../support/bench_install.h"
#include "analyser_sim.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/transfer/member_record.h"
#include "devicelink/transfer/member_transfer.h"
#include "devicelink/transfer/name_image.h"
#include "foundation/folders.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/profile.h"

#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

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

struct Case {
    const char* model;
    const char* country;
    size_t memberFrameBytes;  // 0: a text frame
    const char* lastFrame;    // what the transfer ends with at the analyser
    double pausesMs;
};

bool run(const Case& c, int iterations) {
    strSelectMachine = c.model;
    strMultiCountry = c.country;
    analyser_sim::Analyser sim(*analyser_sim::findModel(c.model));
    std::string error;
    if (!sim.open(&error)) {
        std::fprintf(stderr, "pseudo-terminal: %s\n", error.c_str());
        return false;
    }
    sim.memberFrameBytes = c.memberFrameBytes;
    QSocketNotifier notifier(sim.masterFd(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&sim] { sim.pump(); });
    platform::profileWriteString(INSTALL_ROOT + "Torvanel.conf", "Torvanel", "Com1Device",
                                 QString::fromStdString(sim.slavePath()), "CP1252");
    All_Close_Comport(true);
    Serial_Port_Setting();
    if (!tfCom1PortOpen) return false;
    tfSendMemberInfoWindowOpen = true;  // as while the window is open: no polls in between

    platform::FlexGrid grid;
    grid.setRows(2);
    grid.setCols(6);
    grid.setTextMatrix(1, 1, "000123");
    std::vector<double> ms;
    size_t wireBytes = 0;
    for (int i = 0; i < iterations; ++i) {
        sim.log.clear();
        tfMemberTransComplete = false;
        byteLinkTransferState = 1;
        const auto t0 = Clock::now();
        if (Member_Transfer_Family_Of(c.model) == Member_Transfer_Family::DelkarPyrano)
            DP_AND_DKPLUSII_MemberSend(&grid, 1);
        else
            ls_memberInformationSend(&grid, 1);
        const analyser_sim::Bytes last = c.lastFrame;
        if (!runUntil([&] {
                const auto got = sim.fromProgram();
                return !got.empty() && got.back().rfind(last, 0) == 0 && tfMemberTransComplete;
            })) {
            std::fprintf(stderr, "%s: the transfer did not end (%zu events, state %d)\n", c.model, sim.log.size(),
                         byteLinkTransferState);
            for (const auto& e : sim.log) std::fprintf(stderr, "  %s %s\n", e.fromProgram ? "GOT" : "SENT",
                                                       analyser_sim::printable(e.bytes).substr(0, 80).c_str());
            return false;
        }
        ms.push_back(msBetween(t0, sim.log.back().at));
        wireBytes = 0;
        for (const auto& e : sim.log) wireBytes += e.bytes.size();
    }
    All_Close_Comport(true);
    std::sort(ms.begin(), ms.end());
    const double wireMs = static_cast<double>(wireBytes) * 10.0 * 1000.0 / 38400.0;
    const double target = wireMs + c.pausesMs;
    const bool ok = ms.back() <= target;
    std::printf("%-15s %-8s %5zu bytes: wire %.1f ms + pauses %.0f ms = %.1f ms; measured median %.1f, worst %.1f  %s\n",
                c.model, c.country, wireBytes, wireMs, c.pausesMs, target, ms[ms.size() / 2], ms.back(),
                ok ? "within" : "MISSED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    int iterations = 20;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--iterations") && i + 1 < argc) iterations = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: bench_member_transfer [--iterations N]\n");
            return 2;
        }
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/false);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.programFolders = false, .noSuchPorts = false}) || !All_Database_Openning())
        return 1;
    intUsedIDNumberLength = 6;
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, height, weight, calory, IsKgLb) "
        "VALUES ('000123', ?, '1', '1990-01-01', 171.5, 60, 2, 0)",
        {QString::fromUtf8("山田太郎")});
    const Case cases[] = {
        {"DELKAR DORE II", "JAPAN", 0, "\x02Z\x04", 2.0 * intNameImagePauseMs},
        {"QALM 810", "JAPAN", 1 + 1 + 6 + 1 + 4 + 4 + 3 + 672 + 2, "\x02" "B", 0},
    };
    bool met = true;
    std::printf("one member, %d iterations; from the start of the sending to its last byte at the analyser\n",
                iterations);
    for (const Case& c : cases) met = run(c, iterations) && met;
    All_Database_Closing();
    return met ? 0 : 1;
}
