// bench_measurement_road [--model NAME] [--iterations N] [--members N] [--measurements N] [--listed N] [--keep DIR]
//                        [--export] [--same-member] [--in-file]
//
// Time from the last byte of a 1,200-byte DELKAR DORE II measurement frame on
// the wire to the program's acknowledgement read back by the analyser, with the
// analyser played on a pseudo-terminal and the whole road in this process:
// frame, dispatcher, field-table row, decoder, member lookup, duplicate check,
// saving the row and the member in one transaction, result grids, reply. The
// measurement database holds 100,000 members and 1,000,000 measurements; the
// main window is loaded and shown (offscreen) with its own procedures, and its
// member list shows the first --listed members by ID (all of them with
// --listed 0; default 200). The process keeps its heap for reuse as the
// program does (platform::Keep_Heap_For_Reuse), so a run's pictures take
// memory already faulted in, as they do in the program.
// Each measurement is of another registered member, as a clinic measures its
// members in turn: the members follow one another by a fixed stride over all of
// them (each with its stored measurements), so that neither the member's rows
// nor the main window's selection are those of the measurement before, and no
// member's day grows over the runs of a kept folder. --same-member measures
// member 50000 every time instead.
// The reply's moment is when it arrives at the analyser's end of the line,
// watched on a thread of its own: the analyser is played in the program's
// thread, whose event loop reads the reply only after the window has repainted
// what the measurement changed (that time is printed too, "read back").
// Target: 15 ms at the 95th percentile (5 % of the frame's 312 ms on the wire
// at 38400 baud), and, against its anchor measured in the same run (a bare
// commit of the same row to an encrypted database of its own, in write-ahead-log
// mode with full syncs), a median within 1.3 times and a 95th percentile within
// 1.5 times the anchor's. The anchor's commits are taken between the
// measurements, each after the same wait in the event loop as the one in which
// a measurement's frame arrives, so that both meet the machine alike (its load,
// and a processor that has just waited); the same commits back to back, as a
// loop of nothing else makes them, are printed beside. Exit status 1 when a
// target is missed or a measurement is lost.
//
// --model "OBRU 6.6 DORE" (or MIRDA 4.4 DORE, TENBRIA 2.5 DORE) times the QMT
// group's record of about 1,000 bytes in two blocks, from its EOT to the reply.
//
// --export switches the export on (text, CSV and picture files) and times,
// besides the reply, the road from the last byte to the three export files
// complete in the write folder, beside its anchor taken after each: the same
// three files written plainly and synced (each file, then the folder once).
// Targets: a median within 2 times the anchor's, and the maximum within 312 ms,
// the frame's own time on the wire. The 500 ms wait the program keeps between the save and the export run
// (a timer; the window events and the reply go on meanwhile) is taken off the
// time measured. The
// backgrounds come from the program folder (TORVANEL_PROGRAM_DIR, e.g. a test
// build's share/torvanel).
//
// --keep DIR makes the install folder there and reuses it on the next run, so
// the databases are filled once.
#include "analyser_sim.h"
#include "../support/bench_install.h"
#include "../support/bench_measurements.h"
#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/record_layouts.h"
#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/port/qmt_block_receive.h"
#include "devicelink/store/measure_grid_display.h"
#include "foundation/folders.h"
#include "interface/export_run.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "shell/startup.h"

#include <QApplication>
#include <QMainWindow>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr double kTargetMs = 15.0;
constexpr double kExportTargetMs = 312.0;
const analyser_sim::Bytes kPositive = std::string("\x02" "D\x06\x03\x4F", 5);
const std::string kPollStart("\x02M\x05", 3);
const analyser_sim::Bytes kQmtPositive = std::string("\x02\x06\x03\x0B", 4);

// One wait of the event loop, as runUntil makes them while its event has not come.
void waitInEventLoop() {
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
}

bool runUntil(const std::function<bool()>& done, int ms = 10000) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (Clock::now() > end) return false;
        waitInEventLoop();
    }
    return true;
}

// The analyser's end of the line watched on a thread of its own, which wakes
// only when something from the program arrives there (an edge-triggered wait,
// so the program's thread makes no call to arm it): the moment of the first
// arrival after arm(). It only looks; the analyser in the program's thread
// reads the bytes.
class Line_Watch {
public:
    explicit Line_Watch(int fd) : epoll_(::epoll_create1(EPOLL_CLOEXEC)), stop_(::eventfd(0, EFD_CLOEXEC)) {
        epoll_event e{};
        e.events = EPOLLIN | EPOLLET;
        e.data.fd = fd;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &e);
        e.events = EPOLLIN;
        e.data.fd = stop_;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, stop_, &e);
        thread_ = std::thread([this] { watch(); });
    }
    ~Line_Watch() {
        const uint64_t one = 1;
        if (::write(stop_, &one, sizeof one) != sizeof one) std::abort();
        thread_.join();
        ::close(stop_);
        ::close(epoll_);
    }
    void arm() { armed_.fetch_add(1); }
    std::optional<Clock::time_point> arrived() const {
        if (seen_.load() != armed_.load()) return std::nullopt;
        return Clock::time_point(Clock::duration(at_.load()));
    }

private:
    void watch() {
        for (;;) {
            epoll_event e{};
            if (::epoll_wait(epoll_, &e, 1, -1) != 1) continue;
            if (e.data.fd == stop_) return;
            const auto now = Clock::now();
            const uint64_t armed = armed_.load();
            if (seen_.load() != armed) {
                at_.store(now.time_since_epoch().count());
                seen_.store(armed);
            }
        }
    }

    int epoll_, stop_;
    std::atomic<uint64_t> armed_{0}, seen_{0};
    std::atomic<Clock::rep> at_{0};
    std::thread thread_;
};

// The anchor: a bare commit of the same row (a measurement of this run, every
// column as stored) to an encrypted database of its own with the table and its
// indexes, in write-ahead-log mode with full syncs (the least that keeps a
// commit through a power cut): one statement in one transaction a time.
struct Bare_Commit {
    QString path;
    platform::Database db;
    QString insert;
    platform::DbParams values;

    explicit Bare_Commit(const QString& file) : path(file) {
        QFile::remove(path);
        for (const char* log : {"-wal", "-shm", "-journal"}) QFile::remove(path + log);
        db = platform::CreateDatabase(path, "bare commit");
        db.Execute("PRAGMA journal_mode = WAL");
        db.Execute("PRAGMA synchronous = FULL");
        for (platform::Recordset schema = objTodayMeasureDB.OpenRecordset(
                 "SELECT sql FROM sqlite_master WHERE tbl_name = 'member_data' AND sql IS NOT NULL "
                 "ORDER BY type DESC");
             !schema.IsEOF(); schema.MoveNext())
            db.Execute(schema.Fields(0).toText().replace("REFERENCES member_info", ""));
        platform::Recordset last =
            objTodayMeasureDB.OpenRecordset("SELECT * FROM member_data ORDER BY simple_index DESC LIMIT 1");
        QStringList columns, marks;
        for (int k = 0; k < last.FieldCount(); ++k) {
            if (last.FieldName(k) == "simple_index") continue;
            columns << last.FieldName(k);
            marks << "?";
            values.emplace_back(last.Fields(k));
        }
        insert = "INSERT INTO member_data (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")";
    }
    ~Bare_Commit() {
        db.Close();
        platform::Database_Forget(path);
    }
    double commitMs() { return timedCommit(db, insert, values); }
    static double timedCommit(platform::Database& to, const QString& sql, const platform::DbParams& row) {
        const auto t0 = Clock::now();
        to.BeginTrans();
        to.Execute(sql, row);
        to.CommitTrans();
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
};

// For information (--in-file): the same bare commit into the measurement file
// itself, of a member measured for the first time in the run (another stride
// over the members than the road's) on a day no measurement has, so that the
// row meets the file's size and its indexes as the road's rows do. Its rows are
// removed at the end. It shares the file's page cache with the road, so it is
// taken only when asked for.
struct File_Commit {
    const Bare_Commit& bare;
    platform::DbParams values;
    int pinfo = -1, id = -1, name = -1;
    std::vector<qint64> rows;

    explicit File_Commit(const Bare_Commit& b) : bare(b), values(b.values) {
        const QStringList columns = b.insert.section('(', 1, 1).section(')', 0, 0).split(", ");
        pinfo = static_cast<int>(columns.indexOf("pinfo_index"));
        id = static_cast<int>(columns.indexOf("id_number"));
        name = static_cast<int>(columns.indexOf("mname"));
        const int date = static_cast<int>(columns.indexOf("received_date"));
        values[static_cast<size_t>(date)] = platform::DbParam(QDate(1999, 1, 1));
    }
    double commitMs(int k, int members) {
        const QString member = QString::number(1 + (static_cast<long long>(k) * 7919 + members / 2) % members)
                                   .rightJustified(intUsedIDNumberLength, '0');
        platform::Recordset m =
            objTodayMeasureDB.OpenRecordset("SELECT pindex, pname FROM member_info WHERE id_num = ?", {member});
        if (!m.IsEOF()) {
            values[static_cast<size_t>(pinfo)] = platform::DbParam(m.Fields(0).toDouble());
            values[static_cast<size_t>(name)] = platform::DbParam(m.Fields(1).toText());
        }
        values[static_cast<size_t>(id)] = platform::DbParam(member);
        const double ms = Bare_Commit::timedCommit(objTodayMeasureDB, bare.insert, values);
        rows.push_back(objTodayMeasureDB.LastAutoNumber());
        return ms;
    }
    ~File_Commit() {
        for (qint64 row : rows) objTodayMeasureDB.Execute("DELETE FROM member_data WHERE simple_index = ?", {row});
    }
};

// The anchor of the export: the same three files (their bytes as the run wrote
// them) written plainly into a folder of their own, each synced, then the folder
// synced once: the least that puts three files durably on the disk.
double syncedThreeFiles(const QString& from, const QString& to) {
    std::vector<std::pair<QByteArray, QByteArray>> files;  // name, bytes
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        QFile f(QDir(from).filePath(name));
        if (f.open(QIODevice::ReadOnly)) files.emplace_back(QFile::encodeName(QDir(to).filePath(name)), f.readAll());
    }
    std::sort(files.begin(), files.end());
    if (files.size() > 3) files.erase(files.begin(), files.end() - 3);  // the newest measurement's
    const auto t0 = Clock::now();
    for (const auto& [path, bytes] : files) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size() ||
            ::fsync(fd) != 0)
            std::abort();
        ::close(fd);
    }
    const int folder = ::open(QFile::encodeName(to).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(folder);
    ::close(folder);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    for (const auto& file : files) ::unlink(file.first.constData());
    return ms;
}

struct Stats {
    double median, p95, max;
};

Stats statsOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back()};
}

// The member measured at iteration k: 50000 for --same-member, else the
// members 1 ... `members` in the order of a stride prime to their count, so that
// members measured one after the other lie far apart in the ID order.
std::string memberOf(int k, int members, bool sameMember) {
    if (sameMember) return "50000";
    constexpr long long kStride = 38197;  // about 0.38 of 100,000, prime
    long long stride = kStride;
    while (std::gcd(stride, static_cast<long long>(members)) != 1) ++stride;
    return std::to_string(1 + (static_cast<long long>(k) * stride) % members);
}

// The measurement of iteration k: every number with leading zeros (about 1,200
// bytes for DELKAR DORE II, 1,000 for the QMT group), every text a short one, a
// new time for iteration k (a new day for the QMT group).
analyser_sim::Measurement measurementOf(const analyser_sim::Model& model, int k, const std::string& id) {
    static const Machine_Protocol_Row layout = Machine_Protocol_Layout(Machine_Type_Code(model.name), "ENGLISH");
    analyser_sim::Measurement m;
    m.id = id;
    if (model.blocks) {
        // Its times go to the minute: one measurement a day, as a member has them.
        m.when.tm_mday += k;
        timegm(&m.when);
    } else {
        m.when.tm_hour = 8 + k / 3600;
        m.when.tm_min = (k / 60) % 60;
        m.when.tm_sec = k % 60;
    }
    const std::string zeros = model.blocks ? "000000000" : "0000";
    for (int c = mpc::pbf_rate; c < mpc::kColumnCount; ++c) {
        const int p = layout[static_cast<mpc::Column>(c)];
        if (p > 6 && p < model.fields)
            m.fields[p] = Bench_Text_Column(static_cast<mpc::Column>(c)) ? "3" : zeros + std::to_string(10100 + p);
    }
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    int iterations = 100, members = 100000, measurements = 1000000, listed = 200;
    QString keep;
    bool exportFiles = false, sameMember = false, inFileAnchor = false;
    const char* modelName = "DELKAR DORE II";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--model") && i + 1 < argc) modelName = argv[++i];
        else if (!std::strcmp(argv[i], "--iterations") && i + 1 < argc) iterations = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--members") && i + 1 < argc) members = std::max(50000, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--measurements") && i + 1 < argc)
            measurements = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--listed") && i + 1 < argc) listed = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc) keep = argv[++i];
        else if (!std::strcmp(argv[i], "--export")) exportFiles = true;
        else if (!std::strcmp(argv[i], "--same-member")) sameMember = true;
        else if (!std::strcmp(argv[i], "--in-file")) inFileAnchor = true;
        else {
            std::fprintf(stderr, "usage: bench_measurement_road [--model NAME] [--iterations N] [--members N] "
                                 "[--measurements N] [--listed N] [--keep DIR] [--export] [--same-member] [--in-file]\n");
            return 2;
        }
    }
    const analyser_sim::Model* model = analyser_sim::findModel(modelName);
    if (!model) {
        std::fprintf(stderr, "unknown model \"%s\"\n", modelName);
        return 2;
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    strMultiCountry = "ENGLISH";
    if (!Bench_Make_Install(install, {.keep = keep, .programFolders = false, .noSuchPorts = false}) ||
        !All_Database_Openning())
        return 1;
    intUsedIDNumberLength = 8;
    strSelectMachine = model->name;
    const QString writeFolder = Install_Folder("INTERFACE/INTERFACE WRITE");
    if (exportFiles) {
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = true;
        tfMakeTextFileNameDefault = true;
        strInterfaceWriteFilePath = writeFolder;
        QDir(writeFolder).removeRecursively();
        QDir().mkpath(writeFolder);
        // The shipped backgrounds and comment database, as start-up copies them.
        strAppPath = platform::programFolder();
        Sound_File_Copy_To_Each_Directory();
    }
    const auto exportedFiles = [&] { return static_cast<int>(QDir(writeFolder).entryList(QDir::Files).size()); };
    if (install.fresh) {
        QElapsedTimer fill;
        fill.start();
        std::printf("filling %d members and %d measurements ...\n", members, measurements);
        std::fflush(stdout);
        if (!Fill_Bench_Measurements(objTodayMeasureDB, members, measurements)) return 1;
        std::printf("filled in %.1f s\n", fill.elapsed() / 1000.0);
    }
    const int storedBefore = objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toInt();
    const int registered = objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_info").Fields(0).toInt();

    analyser_sim::Analyser sim(*model);
    const analyser_sim::Bytes& positive = model->blocks ? kQmtPositive : kPositive;
    std::string error;
    if (!sim.open(&error)) {
        std::fprintf(stderr, "pseudo-terminal: %s\n", error.c_str());
        return 1;
    }
    QSocketNotifier notifier(sim.masterFd(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] { sim.pump(); });
    platform::profileWriteString(install.root + "Torvanel.conf", "Torvanel", "Com1Device",
                                 QString::fromStdString(sim.slavePath()), "CP1252");

    // The main window as after the login, its member list showing `listed` members.
    QMainWindow* window = Load_frmTorvanel();
    window->show();
    QCoreApplication::processEvents();
    frmTorvanel_Form_Activate();
    QElapsedTimer listing;
    listing.start();
    if (listed == 0) {
        mnuViewAllMemberList_Click();
    } else {
        Sql_Query q{"SELECT * FROM member_info", {}, "ORDER BY id_num LIMIT " + QString::number(listed), {}};
        platform::Recordset rs = Open_Filtered_Recordset(q);
        MemberInfo_Record_Display_To_Grid(rs, frmTorvanel.GridMemberInfo);
    }
    QCoreApplication::processEvents();
    const int listedRows = frmTorvanel.GridMemberInfo->Rows() - 1;
    std::printf("member list: %d rows in %.0f ms\n", listedRows, static_cast<double>(listing.elapsed()));
    if (!tfCom1PortOpen) Serial_Port_Setting();
    if (!tfCom1PortOpen) {
        std::fprintf(stderr, "analyser port not open\n");
        return 1;
    }
    // The road is measured alone: the real-time poll has a benchmark of its own.
    trmDataCommandRealTime().stop();

    // Each run of a kept folder starts its measurement times after the last run's.
    const int offset = (storedBefore - measurements) + 1;
    std::vector<double> ms, readBack, toDispatcher, toFiles, filesAnchor, bare, bareBackToBack;
    const QString anchorFolder = install.root + "export_anchor";
    if (exportFiles) QDir().mkpath(anchorFolder);
    size_t frameBytes = 0;
    // Everything but the last byte has been read: the checksum byte of a frame,
    // the EOT of the QMT group's blocks (its last block's end is in part 2).
    const auto lastByteAwaited = [model] {
        return model->blocks ? strQMTPartTwo.endsWith(' ') : tfFrameAwaitCheckSum;
    };
    Line_Watch line(sim.masterFd());
    std::unique_ptr<Bare_Commit> anchor;
    std::unique_ptr<File_Commit> inFile;
    std::vector<double> inFileMs;
    for (int i = 0; i < iterations + 3; ++i) {
        const analyser_sim::Bytes frame = analyser_sim::measurementBytes(
            *model, measurementOf(*model, offset + i, memberOf(offset + i, registered, sameMember)));
        frameBytes = frame.size();
        sim.write(std::string_view(frame).substr(0, frame.size() - 1));
        if (!runUntil(lastByteAwaited)) return 1;
        // The reply is the program's first frame after the last byte that is
        // not a real-time poll (the window polls while the analyser is idle).
        const size_t logBefore = sim.log.size();
        const auto replyAfter = [&]() -> const analyser_sim::Analyser::Event* {
            for (size_t k = logBefore; k < sim.log.size(); ++k)
                if (sim.log[k].fromProgram && sim.log[k].bytes.rfind(kPollStart, 0) != 0) return &sim.log[k];
            return nullptr;
        };
        line.arm();
        const auto t0 = Clock::now();
        sim.write(std::string_view(frame).substr(frame.size() - 1));
        if (!runUntil([&] { return replyAfter() != nullptr; })) {
            std::fprintf(stderr, "no reply to measurement %d\n", i);
            return 1;
        }
        const auto& reply = *replyAfter();
        if (reply.bytes != positive) {
            std::fprintf(stderr, "measurement %d answered %s\n", i, analyser_sim::hexText(reply.bytes).c_str());
            return 1;
        }
        // On the line the reply is the first thing from the program since the
        // last byte; after anything else its moment is the one read back.
        bool replyFirst = true;
        for (size_t k = logBefore; &sim.log[k] != &reply; ++k) replyFirst = replyFirst && !sim.log[k].fromProgram;
        const Clock::time_point onLine = replyFirst && line.arrived() ? *line.arrived() : reply.at;
        using Ms = std::chrono::duration<double, std::milli>;
        if (exportFiles &&
            !runUntil([&] { return exportedFiles() == 3 * (i + 1) && !Interface_Export_Busy(); })) {
            std::fprintf(stderr, "no export files of measurement %d\n", i);
            return 1;
        }
        if (i >= 3) {
            ms.push_back(Ms(onLine - t0).count());
            readBack.push_back(Ms(reply.at - t0).count());
            toDispatcher.push_back(Ms(Received_Record_Log.back().at - t0).count());
            if (exportFiles) {
                toFiles.push_back(Ms(Clock::now() - t0).count() - intInterfaceExportWaitMs);
                // Its anchor right after it, on the same files.
                waitInEventLoop();
                filesAnchor.push_back(syncedThreeFiles(writeFolder, anchorFolder));
            }
            // The anchor's commit, after the wait in which a frame arrives.
            waitInEventLoop();
            bare.push_back(anchor->commitMs());
            if (inFile) {
                waitInEventLoop();
                inFileMs.push_back(inFile->commitMs(offset + i, registered));
            }
        } else if (i == 2) {
            anchor = std::make_unique<Bare_Commit>(install.root + "bare_commit.mdb");
            for (int k = 0; k < 3; ++k) anchor->commitMs();
            if (inFileAnchor) inFile = std::make_unique<File_Commit>(*anchor);
        }
    }
    for (int i = 0; i < iterations; ++i) bareBackToBack.push_back(anchor->commitMs());
    inFile.reset();
    anchor.reset();
    const int storedAfter = objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toInt();
    if (storedAfter != storedBefore + iterations + 3) {
        std::fprintf(stderr, "stored %d measurements of %d\n", storedAfter - storedBefore, iterations + 3);
        if (!platform::msgboxShown().empty())
            std::fprintf(stderr, "  %s\n", platform::msgboxShown()[0].text.toUtf8().constData());
        return 1;
    }
    const Stats b = statsOf(bare);
    const Stats bb = statsOf(bareBackToBack);
    const Stats s = statsOf(ms);
    const Stats r = statsOf(readBack);
    const Stats d = statsOf(toDispatcher);
    bool met = s.p95 <= kTargetMs;
    std::printf("%s %s of %zu bytes, %d members (%d listed), %d measurements stored, %d iterations, %s\n",
                model->name, model->blocks ? "blocks" : "frame", frameBytes, registered, listedRows, storedBefore,
                iterations, sameMember ? "member 50000 each time" : "another member each time");
    std::printf("  last byte to dispatcher: median %.2f  p95 %.2f ms\n", d.median, d.p95);
    std::printf("  last byte to reply on the line: median %.2f  p95 %.2f  max %.2f ms  %s\n", s.median, s.p95, s.max,
                met ? "within 15 ms" : "MISSED 15 ms");
    std::printf("  last byte to reply read back: median %.2f  p95 %.2f  max %.2f ms\n", r.median, r.p95, r.max);
    const bool nearBare = s.median <= 1.3 * b.median && s.p95 <= 1.5 * b.p95;
    std::printf("  bare commit of the same row: median %.2f  p95 %.2f  max %.2f ms;  road/bare: median x%.2f "
                "(target 1.3)  p95 x%.2f (target 1.5)  %s\n",
                b.median, b.p95, b.max, s.median / b.median, s.p95 / b.p95, nearBare ? "met" : "MISSED");
    std::printf("  the same commits back to back: median %.2f  p95 %.2f  max %.2f ms;  road/those: median x%.2f  "
                "p95 x%.2f\n",
                bb.median, bb.p95, bb.max, s.median / bb.median, s.p95 / bb.p95);
    if (inFileAnchor) {
        const Stats inFileStats = statsOf(inFileMs);
        std::printf("  for information, the same bare commit into the measurement file (a member new to the run): "
                    "median %.2f  p95 %.2f  max %.2f ms;  road/that: median x%.2f  p95 x%.2f\n",
                    inFileStats.median, inFileStats.p95, inFileStats.max, s.median / inFileStats.median,
                    s.p95 / inFileStats.p95);
    }
    met = met && nearBare;
    if (exportFiles) {
        const Stats f = statsOf(toFiles);
        const Stats a = statsOf(filesAnchor);
        const bool exportMet = f.max <= kExportTargetMs && f.median <= 2 * a.median;
        std::printf("  last byte to the three export files: median %.2f  p95 %.2f  max %.2f ms  %s\n", f.median,
                    f.p95, f.max, f.max <= kExportTargetMs ? "max within 312 ms" : "max MISSED 312 ms");
        std::printf("  the same three files written and synced plainly: median %.2f  p95 %.2f  max %.2f ms;  "
                    "export/those: median x%.2f (target 2)  p95 x%.2f  %s\n",
                    a.median, a.p95, a.max, f.median / a.median, f.p95 / a.p95,
                    f.median <= 2 * a.median ? "met" : "MISSED");
        met = met && exportMet;
    }
    window->close();
    QCoreApplication::processEvents();
    All_Close_Comport(true);
    All_Database_Closing();
    return met ? 0 : 1;
}
