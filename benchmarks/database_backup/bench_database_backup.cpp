// bench_database_backup [--members N] [--measurements N] [--rounds N] [--keep DIR]
//
// The database backup of every installed file, with 100,000 members and
// 1,000,000 measurements in Today_Measure.mdb, against `cp` of the same files
// (each round times one cp and one backup; the medians are compared; cp with a
// sync of its copies, as the backup syncs its own, is shown beside), while a
// DELKAR DORE II analyser on a pseudo-terminal sends a measurement every 300 ms
// during the backup. Targets: the backup within 3 times the cp, every
// measurement stored, and from the last byte of a frame to the reply within
// 15 ms at the 95th percentile, as without a backup. Exit status 1 when a target
// is missed or a measurement is lost.
//
// --keep DIR makes the install folder there and reuses it on the next run, so
// the databases are filled once (a folder of bench_measurement_road --keep works).
#include "analyser_sim.h"
#include "database/backup.h"
#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/settings.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/store/measure_grid_display.h"
#include "foundation/folders.h"
#include "platform/flexgrid.h"
#include "platform/profile.h"
#include "../support/bench_install.h"
#include "../support/bench_measurements.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <functional>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr double kLatencyTargetMs = 15.0;
constexpr double kCopyFactor = 3.0;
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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double p95(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * 95 / 100)];
}

// Sends measurements of the analyser one after another, each a few hundred
// milliseconds after the reply to the one before, and keeps the time from each
// frame's last byte to its reply. Driven by a timer, so it runs wherever the
// program lets window events run.
class Measurement_Sender {
public:
    Measurement_Sender(analyser_sim::Analyser& sim, int firstSecond) : sim_(sim), second_(firstSecond) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start(int gapMs) {
        gapMs_ = gapMs;
        stopping_ = false;
        next_ = Clock::now() + std::chrono::milliseconds(gapMs);
        timer_.start(1);
    }
    // No new measurement is sent; the one on its way is finished (see idle()).
    void stop() { stopping_ = true; }
    bool idle() const { return state_ == Idle; }
    int sent() const { return sent_; }
    int refused() const { return refused_; }
    std::vector<double> ms;

private:
    enum State { Idle, Prefix, Reply };
    void tick() {
        if (state_ == Idle && stopping_) {
            timer_.stop();
        } else if (state_ == Idle && Clock::now() >= next_) {
            frame_ = analyser_sim::frame(Bench_Record_Text(sim_.model, second_++));
            sim_.write(std::string_view(frame_).substr(0, frame_.size() - 1));
            state_ = Prefix;
        } else if (state_ == Prefix && tfFrameAwaitCheckSum) {
            replies_ = sim_.fromProgram().size();
            t0_ = Clock::now();
            sim_.write(std::string_view(frame_).substr(frame_.size() - 1));
            state_ = Reply;
        } else if (state_ == Reply && sim_.fromProgram().size() > replies_) {
            const auto& reply = sim_.log.back();
            ms.push_back(std::chrono::duration<double, std::milli>(reply.at - t0_).count());
            refused_ += reply.bytes != kPositive;
            ++sent_;
            state_ = Idle;
            next_ = Clock::now() + std::chrono::milliseconds(gapMs_);
        }
    }

    analyser_sim::Analyser& sim_;
    QTimer timer_;
    State state_ = Idle;
    analyser_sim::Bytes frame_;
    size_t replies_ = 0;
    Clock::time_point t0_, next_;
    int second_ = 0, gapMs_ = 300, sent_ = 0, refused_ = 0;
    bool stopping_ = false;
};

double secondsOf(const std::function<bool()>& run, bool* ok) {
    QElapsedTimer t;
    t.start();
    *ok = run() && *ok;
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

int storedMeasurements() {
    return objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toInt();
}

}  // namespace

int main(int argc, char** argv) {
    int members = 100000, measurements = 1000000, rounds = 3;
    QString keep;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--members") && i + 1 < argc) members = std::max(1000, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--measurements") && i + 1 < argc) measurements = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc) keep = argv[++i];
        else {
            std::fprintf(stderr, "usage: bench_database_backup [--members N] [--measurements N] [--rounds N] [--keep DIR]\n");
            return 2;
        }
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/false);
    QApplication app(argc, argv);
    strMultiCountry = "ENGLISH";
    if (!Bench_Make_Install(install, {.keep = keep, .programFolders = false, .noSuchPorts = false}) ||
        !All_Database_Openning())
        return 1;
    intUsedIDNumberLength = 8;
    strSelectMachine = "DELKAR DORE II";
    if (install.fresh) {
        std::printf("filling %d members and %d measurements ...\n", members, measurements);
        std::fflush(stdout);
        if (!Fill_Bench_Measurements(objTodayMeasureDB, members, measurements)) return 1;
    }

    platform::FlexGrid first, second, third, blood, list;
    GridMeasureFirstInfo_Setting(&first);
    GridMeasureSecondInfo_Setting(&second);
    GridMeasureThirdInfo_Setting(&third);
    blood.setCols(5);
    list.setCols(21);
    list.setRows(2);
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
    platform::profileWriteString(install.root + "Torvanel.conf", "Torvanel", "Com1Device",
                                 QString::fromStdString(sim.slavePath()), "CP1252");
    Serial_Port_Setting();
    if (!tfCom1PortOpen) {
        std::fprintf(stderr, "analyser port not open\n");
        return 1;
    }

    // The files and their size.
    QStringList files;
    std::vector<int> selection;
    qint64 bytes = 0;
    for (const Backup_File& f : kBackupFiles) {
        const bool present = QFileInfo::exists(f.path());
        selection.push_back(present ? 1 : 0);
        if (!present) continue;
        files << f.path();
        bytes += QFileInfo(f.path()).size();
    }
    const int storedAtStart = storedMeasurements();
    // Each run of a kept folder sends measurement times after the last run's.
    Measurement_Sender sender(sim, storedAtStart - measurements + 1);

    // The usual time of a measurement, without a backup, once what earlier runs
    // wrote is on the disk.
    ::sync();
    sender.start(300);
    if (!runUntil([&] { return sender.sent() >= 23; }, 60000)) return 1;
    sender.stop();
    const std::vector<double> usual(sender.ms.begin() + 3, sender.ms.end());  // after three to warm up
    sender.ms.clear();
    const int sentBefore = sender.sent();

    const QString backupRoot = install.root + "BENCH BACKUP/";
    const QString cpTarget = install.root + "BENCH CP/";
    strDBBackupFolder = backupRoot;
    std::vector<double> cpSeconds, syncSeconds, backupSeconds;
    bool ok = true;
    for (int r = 0; r < rounds; ++r) {
        QDir(cpTarget).removeRecursively();
        QDir().mkpath(cpTarget);
        cpSeconds.push_back(secondsOf([&] { return QProcess::execute("cp", files + QStringList{cpTarget}) == 0; }, &ok));
        // The copies synced as the backup syncs its own, without what other
        // programs have written meanwhile.
        QStringList copies;
        for (const QString& f : files) copies << cpTarget + QFileInfo(f).fileName();
        syncSeconds.push_back(cpSeconds.back() +
                              secondsOf([&] { return QProcess::execute("sync", copies) == 0; }, &ok));
        QDir(cpTarget).removeRecursively();
        ::sync();

        QDir(backupRoot).removeRecursively();
        sender.start(300);
        backupSeconds.push_back(secondsOf([&] { return cmdDbBackup_Click(selection); }, &ok));
        sender.stop();
        if (!runUntil([&] { return sender.idle(); })) ok = false;
        // The copy holds every measurement stored before it ended.
        platform::Database copy =
            Open_Database_File(backupRoot + Last_Backup_Run_Folder() + "/Today_Measure.mdb");
        const int inCopy = copy.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toInt();
        copy.Close();
        platform::Database_Release_Idle();
        if (inCopy < storedAtStart) ok = false;
        QDir(backupRoot).removeRecursively();
    }
    const int stored = storedMeasurements() - storedAtStart;
    const int sent = sender.sent();
    const bool allStored = stored == sent && sender.refused() == 0;

    const double cp = median(cpSeconds), backup = median(backupSeconds);
    const bool copyMet = backup <= kCopyFactor * cp;
    const bool latencyMet = p95(sender.ms) <= kLatencyTargetMs;
    std::printf("backup of %d files, %.0f MB (%d members, %d measurements), %d rounds\n",
                static_cast<int>(files.size()), static_cast<double>(bytes) / 1e6, members, storedAtStart, rounds);
    std::printf("  cp %.2f s (with a sync of the copies %.2f s)   backup %.2f s   %.2f x cp  %s\n", cp,
                median(syncSeconds), backup, backup / cp, copyMet ? "within 3 x" : "MISSED 3 x");
    std::printf("  measurement, last byte to reply: usual median %.2f p95 %.2f ms; during the backup (%d) median %.2f "
                "p95 %.2f max %.2f ms  %s\n",
                median(usual), p95(usual), sender.sent() - sentBefore, median(sender.ms), p95(sender.ms),
                sender.ms.empty() ? 0.0 : *std::max_element(sender.ms.begin(), sender.ms.end()),
                latencyMet ? "within 15 ms" : "MISSED 15 ms");
    std::printf("  measurements sent %d, stored %d %s\n", sent, stored, allStored ? "" : "LOST OR REFUSED");
    All_Close_Comport(true);
    Measure_View = {};
    All_Database_Closing();
    return ok && copyMet && latencyMet && allStored && !sender.ms.empty() ? 0 : 1;
}
