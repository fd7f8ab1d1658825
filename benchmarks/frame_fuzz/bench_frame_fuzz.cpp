// bench_frame_fuzz [--frames N] [--seed S] [--model NAME]... [--country NAME] [--imperial] [--export]
//
// Mutated analyser frames over a pseudo-terminal into the program's own port,
// frame assembler (or QMT block receiver), record dispatcher, decoder and save,
// in this process: by default 10,000 frames spread over EZA 461, DELKAR DORE II,
// TRELLIMAR 520, QALM 810 and OBRU 6.6 DORE. Each model first gets one record a
// value with that value in every field (every value of the fuzzer), then
// records with one to three random mutations (numbers past every range, texts
// that name no number, empty, long, missing and added fields). Every frame must
// be answered, and every 100th frame is followed by a plain measurement that
// must be stored and acknowledged. --country runs the country's branches of
// the decoder (ENGLISH by default), --imperial a member kept in pounds and
// feet-inches, --export the main window with the picture, text and CSV export of
// every stored measurement (its result sheet drawn). Build it with -DTORVANEL_SANITIZE=ON to have
// the sanitizers stop it at the first overflow or bad memory access. Prints one
// line per model; exit status 1 when a frame was not answered or a plain
// measurement not stored.
#include "analyser_sim.h"
#include "record_fuzz.h"
#include "../support/bench_install.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/decode/measure_completion.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/port/qmt_block_receive.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "devicelink/control/device_commands.h"
#include "foundation/interface_state.h"
#include "platform/paths.h"
#include "shell/frm_torvanel.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the event loop until `done` holds or `ms` pass.
bool runUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(ms)) return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Records that reached the dispatcher (its log keeps only the last few).
size_t dispatchedRecords = 0;

int storedRows() {
    return objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toInt();
}

struct Model_Run {
    int frames = 0, answered = 0, unanswered = 0, plainStored = 0, plainMissed = 0;
};

// Plays `model` on a pseudo-terminal and sends it `frames` mutated frames.
bool fuzzModel(const Bench_Install& install, const analyser_sim::Model& model, int frames, uint32_t seed,
               Model_Run* run) {
    analyser_sim::Analyser sim(model);
    std::string error;
    if (!sim.open(&error)) {
        std::fprintf(stderr, "pseudo-terminal: %s\n", error.c_str());
        return false;
    }
    QSocketNotifier notifier(sim.masterFd(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] { sim.pump(); });
    All_Close_Comport(true);
    platform::profileWriteString(install.root + "Torvanel.conf", "Torvanel", "Com1Device",
                                 QString::fromStdString(sim.slavePath()), "CP1252");
    strSelectMachine = model.name;
    Frame_Receive_Initialize();
    QMT_Block_Receive_Initialize();
    Serial_Port_Setting();
    if (!tfCom1PortOpen) {
        std::fprintf(stderr, "analyser port not open\n");
        return false;
    }

    analyser_sim::Record_Fuzzer fuzzer(seed);
    analyser_sim::Measurement m = sim.measurement;
    static std::time_t clock = timegm(&m.when);
    const auto nextMinute = [&](std::tm* when) {
        clock += 60;
        gmtime_r(&clock, when);
    };
    const auto idle = [] { return byteLinkTransferState == 0 && Com1().inBufferCount() == 0; };
    const auto sendAndWait = [&](const analyser_sim::Bytes& bytes, bool measurement) {
        intQMTErrorReplyCount = 0;  // every record is asked for again, however many failed before
        const size_t before = sim.fromProgram().size();
        const size_t records = dispatchedRecords;
        sim.write(bytes);
        const bool dispatched = runUntil([&] { return dispatchedRecords > records && idle(); }, 10000);
        if (!measurement) return dispatched;
        return dispatched && runUntil([&] { return sim.fromProgram().size() > before; }, 5000);
    };

    const std::vector<std::string>& values = analyser_sim::Record_Fuzzer::oddValues();
    for (int i = 0; i < frames; ++i) {
        nextMinute(&m.when);
        std::string what;
        const std::string record = i < static_cast<int>(values.size())
                                       ? analyser_sim::Record_Fuzzer::everyField(model, m, values[static_cast<size_t>(i)])
                                       : fuzzer.mutated(model, m, &what);
        if (what.empty()) what = "every field " + values[static_cast<size_t>(i) % values.size()];
        ++run->frames;
        // A record without a comma is a one-field reply code, which gets no answer.
        const bool measurement = record.find(',') != std::string::npos;
        if (sendAndWait(analyser_sim::recordBytes(model, record), measurement)) {
            ++run->answered;
        } else {
            ++run->unanswered;
            std::fprintf(stderr, "%s frame %d not answered: %s (link state %d, port %s, %d bytes waiting, in a frame %d)\n",
                         model.name, i, what.c_str(), byteLinkTransferState, Com1().portOpen() ? "open" : "closed",
                         static_cast<int>(Com1().portOpen() ? Com1().inBufferCount() : 0), tfFrameStarted ? 1 : 0);
        }
        if ((i + 1) % 100 != 0) continue;
        nextMinute(&sim.measurement.when);
        const int before = storedRows();
        const bool answered = sendAndWait(analyser_sim::measurementBytes(model, sim.measurement), true);
        if (answered && storedRows() == before + 1) {
            ++run->plainStored;
        } else {
            ++run->plainMissed;
            std::fprintf(stderr, "%s: the plain measurement after frame %d was not stored\n", model.name, i);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 10000;
    uint32_t seed = 20261216;
    std::vector<std::string> names;
    QString country = "ENGLISH";
    bool imperial = false;
    bool exportFiles = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) seed = static_cast<uint32_t>(std::atoll(argv[++i]));
        else if (!std::strcmp(argv[i], "--model") && i + 1 < argc) names.emplace_back(argv[++i]);
        else if (!std::strcmp(argv[i], "--country") && i + 1 < argc) country = argv[++i];
        else if (!std::strcmp(argv[i], "--imperial")) imperial = true;
        else if (!std::strcmp(argv[i], "--export")) exportFiles = true;
        else {
            std::fprintf(stderr, "usage: bench_frame_fuzz [--frames N] [--seed S] [--model NAME]... [--country NAME] "
                                 "[--imperial] [--export]\n");
            return 2;
        }
    }
    if (names.empty()) names = {"EZA 461", "DELKAR DORE II", "TRELLIMAR 520", "QALM 810", "OBRU 6.6 DORE"};
    std::vector<const analyser_sim::Model*> models;
    for (const std::string& name : names) {
        const analyser_sim::Model* model = analyser_sim::findModel(name);
        if (!model) {
            std::fprintf(stderr, "unknown model \"%s\"\n", name.c_str());
            return 2;
        }
        models.push_back(model);
    }

    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/false);
    QApplication app(argc, argv);
    strMultiCountry = country;
    if (!Bench_Make_Install(install, {.programFolders = false, .noSuchPorts = false}) || !All_Database_Openning())
        return 1;
    Received_Record_Hook = [](const QString&) { ++dispatchedRecords; };
    intUsedIDNumberLength = 8;
    tfNewMemberRegistry = false;
    tfCheckMakeMeasureJPG = tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = false;
    tfUseCardState = false;
    intCom1Port = 1;
    std::unique_ptr<QMainWindow> window;
    if (exportFiles) {
        // The main window as after the login; its export picture is what the sheets draw on.
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = true;
        tfMakeTextFileNameDefault = true;
        strInterfaceWriteFilePath = Install_Folder("INTERFACE/INTERFACE WRITE");
        QDir().mkpath(strInterfaceWriteFilePath);
        strAppPath = platform::programFolder();
        Sound_File_Copy_To_Each_Directory();
        window.reset(Load_frmTorvanel());
        window->show();
        QCoreApplication::processEvents();
        frmTorvanel_Form_Activate();
        trmDataCommandRealTime().stop();
    }
    tfCurrentIsKgLb = imperial;
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, height, weight, calory, IsKgLb) "
        "VALUES ('00000123', 'Kim', '1', 170, 60, 2, ?)",
        {imperial ? 1 : 0});

    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    for (size_t k = 0; k < models.size(); ++k) {
        const int share = frames / static_cast<int>(models.size()) + (static_cast<int>(k) < frames % static_cast<int>(models.size()));
        Model_Run run;
        const qint64 t0 = clock.elapsed();
        if (!fuzzModel(install, *models[k], share, seed + static_cast<uint32_t>(k), &run)) return 1;
        std::printf("%-16s %5d frames, %5d answered, %d not answered; plain measurements %d stored, %d not; %.1f s\n",
                    models[k]->name, run.frames, run.answered, run.unanswered, run.plainStored, run.plainMissed,
                    (clock.elapsed() - t0) / 1000.0);
        std::fflush(stdout);
        ok = ok && run.unanswered == 0 && run.plainMissed == 0;
    }
    // The exports still queued run out.
    runUntil([] { return false; }, exportFiles ? 3000 : 0);
    if (exportFiles)
        std::printf("exported files: %d\n",
                    static_cast<int>(QDir(strInterfaceWriteFilePath).entryList(QDir::Files).size()));
    window.reset();
    All_Close_Comport(true);
    All_Database_Closing();
    std::printf("%s after %.1f s\n", ok ? "every frame answered" : "FRAMES NOT ANSWERED", clock.elapsed() / 1000.0);
    return ok ? 0 : 1;
}
