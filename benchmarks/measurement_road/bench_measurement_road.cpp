// bench_measurement_road [--iterations N] [--members N] [--measurements N] [--keep DIR]
//
// Time from the last byte of a 1,200-byte DELKAR DORE II measurement frame on
// the wire to the program's acknowledgement read back by the analyser, with the
// analyser played on a pseudo-terminal and the whole road in this process:
// frame, dispatcher, field-table row, decoder, member lookup, duplicate check,
// saving the row and the member in one transaction, result grids, reply. The
// measurement database holds 100,000 members and 1,000,000 measurements.
// Target: 15 ms at the 95th percentile (5 % of the frame's 312 ms on the wire
// at 38400 baud). Exit status 1 when it is missed or a measurement is lost.
//
// --keep DIR makes the install folder there and reuses it on the next run, so
// the databases are filled once.
#include "analyser_sim.h"
#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/record_layouts.h"
#include "database/settings.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/store/measure_grid_display.h"
#include "foundation/folders.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "../support/bench_measurements.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr double kTargetMs = 15.0;
const analyser_sim::Bytes kPositive = std::string("\x02" "D\x06\x03\x4F", 5);

bool runUntil(const std::function<bool()>& done, int ms = 10000) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (Clock::now() > end) return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

struct Stats {
    double median, p95, max;
};

Stats statsOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back()};
}

}  // namespace

int main(int argc, char** argv) {
    int iterations = 100, members = 100000, measurements = 1000000;
    QString keep;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--iterations") && i + 1 < argc) iterations = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--members") && i + 1 < argc) members = std::max(50000, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--measurements") && i + 1 < argc) measurements = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc) keep = argv[++i];
        else {
            std::fprintf(stderr, "usage: bench_measurement_road [--iterations N] [--members N] [--measurements N] "
                                 "[--keep DIR]\n");
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir temporary;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QDir(temporary.path()).mkpath("runtime");
        QFile::setPermissions(temporary.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", (temporary.path() + "/runtime").toUtf8());
    }
    QApplication app(argc, argv);
    platform::msgboxSetTestMode(true);
    const QString root = keep.isEmpty() ? temporary.path() + "/" : QDir(keep).absolutePath() + "/";
    const bool fresh = !QFileInfo::exists(root + "DATABASE/Today_Measure.mdb");
    INSTALL_ROOT = root;
    strMultiCountry = "ENGLISH";
    if (!Checking_The_Torvanel_Directory() || !Checking_The_DataBase_File() || !All_Database_Openning()) return 1;
    intUsedIDNumberLength = 8;
    strSelectMachine = "DELKAR DORE II";
    if (fresh) {
        QElapsedTimer fill;
        fill.start();
        std::printf("filling %d members and %d measurements ...\n", members, measurements);
        std::fflush(stdout);
        if (!Fill_Bench_Measurements(objTodayMeasureDB, members, measurements)) return 1;
        std::printf("filled in %.1f s\n", fill.elapsed() / 1000.0);
    }
    const int storedBefore = objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toInt();

    // The main window's result grids and a member list of the day.
    platform::FlexGrid first, second, third, blood, list;
    GridMeasureFirstInfo_Setting(&first);
    GridMeasureSecondInfo_Setting(&second);
    GridMeasureThirdInfo_Setting(&third);
    blood.setCols(5);
    list.setCols(21);
    list.setRows(201);
    for (int r = 1; r <= 200; ++r) list.setTextMatrix(r, 1, QString("%1").arg(r * 7, 8, 10, QChar('0')));
    Measure_View.GridMeasureFirstInfo = &first;
    Measure_View.GridMeasureSecondInfo = &second;
    Measure_View.GridMeasureThirdInfo = &third;
    Measure_View.GridMeasureBloodInfo = &blood;
    Measure_View.GridMemberInfo = &list;

    analyser_sim::Analyser sim(*analyser_sim::findModel("DELKAR DORE II"));
    std::string error;
    if (!sim.open(&error)) {
        std::fprintf(stderr, "pseudo-terminal: %s\n", error.c_str());
        return 1;
    }
    QSocketNotifier notifier(sim.masterFd(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] { sim.pump(); });
    platform::profileWriteString(root + "Torvanel.conf", "Torvanel", "Com1Device",
                                 QString::fromStdString(sim.slavePath()), "CP1252");
    Serial_Port_Setting();
    if (!tfCom1PortOpen) {
        std::fprintf(stderr, "analyser port not open\n");
        return 1;
    }

    // Each run of a kept folder starts its measurement times after the last run's.
    const int offset = (storedBefore - measurements) + 1;
    std::vector<double> ms;
    size_t frameBytes = 0;
    for (int i = 0; i < iterations + 3; ++i) {
        const analyser_sim::Bytes frame = analyser_sim::frame(Bench_Record_Text(sim.model, offset + i));
        frameBytes = frame.size();
        const int repliesBefore = sim.fromProgram().empty() ? 0 : static_cast<int>(sim.fromProgram().size());
        sim.write(std::string_view(frame).substr(0, frame.size() - 1));
        if (!runUntil([] { return tfFrameAwaitCheckSum; })) return 1;
        const auto t0 = Clock::now();
        sim.write(std::string_view(frame).substr(frame.size() - 1));
        if (!runUntil([&] { return static_cast<int>(sim.fromProgram().size()) > repliesBefore; })) {
            std::fprintf(stderr, "no reply to measurement %d\n", i);
            return 1;
        }
        const auto& reply = sim.log.back();
        if (reply.bytes != kPositive) {
            std::fprintf(stderr, "measurement %d answered %s\n", i, analyser_sim::hexText(reply.bytes).c_str());
            return 1;
        }
        if (i >= 3) ms.push_back(std::chrono::duration<double, std::milli>(reply.at - t0).count());
    }
    const int storedAfter = objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toInt();
    if (storedAfter != storedBefore + iterations + 3) {
        std::fprintf(stderr, "stored %d measurements of %d\n", storedAfter - storedBefore, iterations + 3);
        if (!platform::msgboxShown().empty())
            std::fprintf(stderr, "  %s\n", platform::msgboxShown()[0].text.toUtf8().constData());
        return 1;
    }
    const Stats s = statsOf(ms);
    const bool met = s.p95 <= kTargetMs;
    std::printf("DELKAR DORE II frame of %zu bytes, %d members, %d measurements stored, %d iterations\n", frameBytes,
                members, storedBefore, iterations);
    std::printf("  last byte to reply: median %.2f  p95 %.2f  max %.2f ms  %s\n", s.median, s.p95, s.max,
                met ? "within 15 ms" : "MISSED 15 ms");
    All_Close_Comport(true);
    Measure_View = {};
    All_Database_Closing();
    return met ? 0 : 1;
}
