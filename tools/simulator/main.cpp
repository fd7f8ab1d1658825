// torvanel-analyser-sim: plays one analyser model on a pseudo-terminal.
// It prints "SLAVE <path>" (the device the program is to open, for example as
// Com1Device in Torvanel.conf), then takes commands on standard input, one a
// line, and prints every write ("SENT") and everything the program sent back
// ("GOT") with the milliseconds since start. Polls, probes and transfer steps
// of the program are answered on their own.
#include "analyser_sim.h"
#include "blood_monitor_sim.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>

using namespace analyser_sim;

namespace {

// A signal handler may portably write little more than a volatile sig_atomic_t, so both handlers
// only set this flag. The main loop tests it on each pass and then leaves in the ordinary way,
// which lets the links be removed.
volatile std::sig_atomic_t stopRequested = 0;

// This text is the format string of printUsage(): its one %s takes the list of models, so a
// literal percent sign added here has to be written as %%.
const char* const kUsage =
    "usage: torvanel-analyser-sim [--model NAME] [--country NAME] [--link PATH] [--logo-pbm PATH]\n"
    "                             [--monitor-link PATH] [--quiet]\n"
    "  --model NAME      the analyser played (default \"DELKAR DORE II\"), one of:\n"
    "%s"
    "  --country NAME    the program's country setting, for the records that differ by country:\n"
    "                    KOREA, ENGLISH (the default), JAPAN (OBRU 6.6 DORE: the waters' ranges\n"
    "                    and the waist in the segment-water fields; SUVO 582 DORE: the waist),\n"
    "                    CHINA (SUVO RUNO's layout), GERMAN (TRELLIMAR 527's), ETC COUNTRY\n"
    "  --link PATH       a link to the terminal at PATH (for Com1Device in Torvanel.conf)\n"
    "  --monitor-link PATH  also play a blood-pressure monitor on a second terminal linked there\n"
    "  --logo-pbm PATH   write a logo the program sends as a PBM picture (it is always reported\n"
    "                    as LOGO family WxH, black pixels, checksum)\n"
    "  --quiet           do not print every write and read\n"
    "commands (standard input, one a line):\n"
    "  measure                 a new measurement in one write: the present time (the analysers\n"
    "                          that send no seconds wait for the next minute after the last one,\n"
    "                          printing WAIT), the member's ID,\n"
    "                          sex, age and height, the weight moved by the trend, and the body\n"
    "                          composition and limits computed from them (a member under 18 gets\n"
    "                          the children's record where the model has one)\n"
    "  split N [GAP_MS]        a new measurement in N pieces, GAP_MS apart (default 50)\n"
    "  late-checksum [GAP_MS]  a new measurement, its checksum byte in a write of its own\n"
    "  damaged [TIMES]         a new measurement damaged (QMT group: a garbled block), and again\n"
    "                          for the next TIMES-1 resend requests\n"
    "  two                     the last measurement twice in one write (a repeat)\n"
    "  poll-answer N           answer the next N polls with the last measurement\n"
    "  frame TEXT              a frame of TEXT (\\xNN for a byte): a state report such as\n"
    "                          A6100 (NUVA family), SI0707000 (TRELLIMAR 520), M1 (PLUSOMRE 414)\n"
    "  raw HEX...              bytes as they are, e.g. raw 02 41 03 46\n"
    "  id ID | sex 1|0 | age YEARS | height TENTHS_CM   the member measured next\n"
    "  weight TENTHS_KG        the weight of the next measurement, as it is\n"
    "  pounds 1|0              the member is kept in pounds: the model's pound record (limits\n"
    "                          in the columns DELKAR DORE II, QALM 410, SUVO 582 DORE send them in)\n"
    "  trend TENTHS_KG         the weight change from one measurement to the next (default -3)\n"
    "  seed N                  the seed of the small variation between measurements\n"
    "  state NUVASTATE         the answer to the \"A\" poll, e.g. 6100 (ready, result waiting)\n"
    "  result 1|0              the NUVA family's result request is answered with the record / ME\n"
    "  detail X4|X5|X6         the TRELLIMAR 520 answer to the model query\n"
    "  refuse-member N         refuse the next N member records (\"B\"+NAK)\n"
    "  silent-member 1|0       leave member records unanswered\n"
    "  member-delay MS         answer member records MS milliseconds late (0: at once)\n"
    "  logo accept|refuse|silent  how the logo command is answered (default accept)\n"
    "  blood SYS DIAS PULSE    a monitor reading at the measurement's date and time (--monitor-link)\n"
    "  blood-text TEXT         a monitor frame of TEXT, e.g. 130419@0935120080072\n"
    "  wait MS                 the next command MS later\n"
    "  hangup                  close the terminal (the program sees a hang-up)\n"
    "  replug                  hang up and come back on a new terminal (linked again with --link)\n"
    "  quit\n";

void printUsage(FILE* out) {
    std::string names;
    for (const Model& m : models()) names += std::string("                      \"") + m.name + "\"\n";
    std::fprintf(out, kUsage, names.c_str());
}

// Turns each \xNN into the byte with that hexadecimal value and copies everything else: "M1\x41"
// gives "M1A". A sequence cut short at the end of the text, such as "\x4", fails the length test
// and stays as typed.
std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            out += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            // Three here and one from the loop's own step pass the four characters of the
            // sequence.
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The logo as a plain PBM picture (1 = black).
void writePbm(const Logo& logo, const std::string& path) {
    FILE* out = std::fopen(path.c_str(), "w");
    // A picture that can't be written is reported and dropped; the simulator carries on.
    if (!out) return std::perror(path.c_str());
    std::fprintf(out, "P1\n%d %d\n", logo.width, logo.height);
    for (int y = 0; y < logo.height; ++y) {
        for (int x = 0; x < logo.width; ++x) std::fputc(logo.pixel(x, y) ? '1' : '0', out);
        std::fputc('\n', out);
    }
    std::fclose(out);
}

// What the commands act on and what must last from one command to the next. It borrows the
// analyser and the monitor, so both have to live as long as commands are run.
struct Cli {
    Analyser& sim;
    std::string link;
    // Stays null without --monitor-link; the two blood commands test it and are then reported as
    // unknown.
    BloodMonitor* monitor = nullptr;
    Clock::time_point start = Clock::now();
    // No command runs before this moment. Both `wait` and a measurement held for its date move it
    // forward; the starting value means no pause.
    Clock::time_point resumeAt = Clock::now();
    // A measurement that waits for the clock to reach its date.
    std::function<void()> due = nullptr;
    bool quit = false;

    // The next measurement, sent by `send` once the clock has reached its date:
    // the commands wait until then.
    void measure(std::function<void()> send) {
        // The measurement is made up first, because the wait is worked out for that new
        // measurement. The held `send` therefore only transmits what is already prepared.
        sim.nextMeasurement();
        const int wait = sim.msUntilMeasurementDue();
        if (wait == 0) return send();
        std::printf("WAIT %.1f s: the last measurement was this %s, and the program would take one of the same "
                    "date for a repeat\n",
                    wait / 1000.0, dateStepSeconds(sim.model) == 60 ? "minute" : "second");
        // On a pipe stdout is buffered in blocks, so without the flush a script reading the output
        // would not learn of the wait while it lasts. The other flushes serve the same end.
        std::fflush(stdout);
        // The pause and the held call belong together: the main loop makes the call once resumeAt
        // has passed, and input arriving meanwhile stays queued.
        resumeAt = Clock::now() + std::chrono::milliseconds(wait);
        due = std::move(send);
    }

    void print(const Analyser::Event& e) const {
        const double ms = std::chrono::duration<double, std::milli>(e.at - start).count();
        std::printf("%s +%.1f %s | %s\n", e.fromProgram ? "GOT " : "SENT", ms, hexText(e.bytes).c_str(),
                    printable(e.bytes).c_str());
        std::fflush(stdout);
    }

    // Runs one command line and returns false if it was not understood. The arguments are read
    // inside the conditions, so a known command with a missing or non-numeric number, such as
    // "trend x", matches no branch and ends as unknown too.
    bool run(const std::string& line) {
        std::istringstream in(line);
        std::string cmd;
        // A blank line is accepted and does nothing.
        if (!(in >> cmd)) return true;
        int n = 0;
        std::string arg;
        if (cmd == "measure") measure([this] { sim.sendMeasurement(); });
        else if (cmd == "split" && in >> n) {
            const int gap = (in >> arg) ? std::stoi(arg) : 50;
            // The numbers are captured by value because a held measurement is sent after run() has
            // returned, when its local variables are gone.
            measure([this, n, gap] { sim.sendMeasurementSplit(n, gap); });
        } else if (cmd == "late-checksum") {
            const int gap = (in >> n) ? n : 50;
            measure([this, gap] { sim.sendMeasurementLateChecksum(gap); });
        } else if (cmd == "damaged") {
            const int times = (in >> n) ? n : 1;
            measure([this, times] { sim.sendDamagedMeasurement(times); });
        }
        else if (cmd == "two") sim.sendTwoMeasurementsInOneWrite();
        else if (cmd == "poll-answer" && in >> n) sim.pollAnswers = n;
        else if (cmd == "frame" && in >> arg) sim.write(frame(unescape(arg)));
        else if (cmd == "raw") {
            // Each word is one byte in hexadecimal, and nothing is added around them, unlike
            // `frame`, which passes its text through frame(). "raw 02 41 03 46" writes exactly
            // four bytes.
            std::string bytes;
            while (in >> arg) bytes += static_cast<char>(std::stoi(arg, nullptr, 16));
            sim.write(bytes);
        } else if (cmd == "id" && in >> arg) sim.measurement.id = arg;
        else if (cmd == "height" && in >> n) sim.measurement.heightTenths = n;
        else if (cmd == "weight" && in >> n) sim.measurement.weightTenths = n, sim.keepWeight = true;
        else if (cmd == "trend" && in >> n) sim.weightTrend = n;
        else if (cmd == "seed" && in >> n) sim.seed(static_cast<unsigned>(n));
        else if (cmd == "sex" && in >> n) sim.measurement.sex = n;
        else if (cmd == "age" && in >> n) sim.measurement.age = n;
        else if (cmd == "pounds" && in >> n) sim.measurement.pounds = n != 0;
        else if (cmd == "state" && in >> arg) sim.nuvaState = arg;
        else if (cmd == "result" && in >> n) sim.nuvaResult = n != 0;
        else if (cmd == "detail" && in >> arg) sim.tl520Detail = arg;
        else if (cmd == "refuse-member" && in >> n) sim.memberRefusals = n;
        else if (cmd == "silent-member" && in >> n) sim.memberSilent = n != 0;
        else if (cmd == "member-delay" && in >> n) sim.memberAnswerDelayMs = n;
        else if (cmd == "logo" && in >> arg && (arg == "accept" || arg == "refuse" || arg == "silent"))
            sim.logoAnswer = arg == "accept"   ? Analyser::LogoAnswer::Accept
                             : arg == "refuse" ? Analyser::LogoAnswer::Refuse
                                               : Analyser::LogoAnswer::Silent;
        else if (cmd == "blood" && monitor) {
            // The systolic value goes into n, declared above, and the other two here. With fewer
            // than three numbers nothing is sent.
            int d = 0, p = 0;
            if (!(in >> n >> d >> p)) return false;
            sendBlood(bloodReading(sim.measurement.when, n, d, p));
        } else if (cmd == "blood-text" && monitor && in >> arg) sendBlood(arg);
        else if (cmd == "wait" && in >> n) resumeAt = Clock::now() + std::chrono::milliseconds(n);
        else if (cmd == "hangup") sim.hangUp();
        else if (cmd == "replug") replug();
        else if (cmd == "quit") quit = true;
        else return false;
        // True means that the command was recognised, not that it succeeded: a failed replug
        // prints its own error and still ends here.
        return true;
    }

    // Needs a monitor, which both callers check first. The line is printed directly and not
    // through onEvent, so it appears under --quiet as well.
    void sendBlood(const std::string& text) const {
        monitor->sendReading(text);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::printf("BLOOD +%.1f %s | %s\n", ms, hexText(bloodFrame(text)).c_str(), printable(bloodFrame(text)).c_str());
        std::fflush(stdout);
    }

    void replug() {
        std::string error;
        if (!sim.replug(&error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return;
        }
        // The link is renewed before the path is announced, so a script that acts on the SLAVE
        // line finds it already pointing to the new terminal.
        linkSlave();
        std::printf("SLAVE %s\n", sim.slavePath().c_str());
        std::fflush(stdout);
    }

    // symlink() fails if the name exists, as it does after a replug, so the old name is removed
    // first. A failure is only reported, since the terminal can still be reached by its own path.
    void linkSlave() const {
        if (link.empty()) return;
        ::unlink(link.c_str());
        if (::symlink(sim.slavePath().c_str(), link.c_str()) != 0) std::perror("symlink");
    }
};

}  // namespace

// The exit status is 2 for a bad option, country or model, 1 when a terminal can't be opened, and
// 0 after --help, `quit` or a signal.
int main(int argc, char** argv) {
    std::string modelName = "DELKAR DORE II";
    std::string link, logoPbm, monitorLink, country = "ENGLISH";
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that takes a value matches only if another argument follows; a last "--model"
        // on its own falls through to the usage text and status 2.
        if (a == "--model" && i + 1 < argc) modelName = argv[++i];
        else if (a == "--country" && i + 1 < argc) country = argv[++i];
        else if (a == "--link" && i + 1 < argc) link = argv[++i];
        else if (a == "--logo-pbm" && i + 1 < argc) logoPbm = argv[++i];
        else if (a == "--monitor-link" && i + 1 < argc) monitorLink = argv[++i];
        else if (a == "--quiet") quiet = true;
        else {
            printUsage(a == "--help" ? stdout : stderr);
            return a == "--help" ? 0 : 2;
        }
    }
    // The name must match exactly, capitals included. The range is taken from two calls, so
    // countries() has to return a reference to one container and not a copy.
    if (std::find(countries().begin(), countries().end(), country) == countries().end()) {
        std::fprintf(stderr, "unknown country \"%s\"; known:", country.c_str());
        for (const std::string& c : countries()) std::fprintf(stderr, " \"%s\"", c.c_str());
        std::fputs("\n", stderr);
        return 2;
    }
    const Model* model = findModel(modelName);
    if (!model) {
        std::fprintf(stderr, "unknown model \"%s\"; known:", modelName.c_str());
        for (const Model& m : models()) std::fprintf(stderr, " \"%s\"", m.name);
        std::fputs("\n", stderr);
        return 2;
    }
    Analyser sim(*model);
    sim.measurement.country = country;
    std::string error;
    if (!sim.open(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Aggregate initialisation sets the first two members, in their declared order, and leaves the
    // rest to their defaults. The time origin of the printed milliseconds is thus taken here,
    // after the terminal was opened.
    Cli cli{sim, link};
    cli.linkSlave();
    // Built even when no monitor is asked for, and drained on every pass of the loop, so drain()
    // has to cope with a monitor that was never opened.
    BloodMonitor monitor;
    if (!monitorLink.empty()) {
        if (!monitor.open(&error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        ::unlink(monitorLink.c_str());
        if (::symlink(monitor.slavePath().c_str(), monitorLink.c_str()) != 0) std::perror("symlink");
        cli.monitor = &monitor;
        std::printf("MONITOR %s\n", monitor.slavePath().c_str());
    }
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });

    sim.onLogo = [&logoPbm](const Logo& logo) {
        size_t black = 0;
        // Adding the bytes up counts the black pixels as long as each is stored as 0 or 1.
        for (uint8_t b : logo.black) black += b;
        std::printf("LOGO %s %dx%d, %zu black pixels, checksum %s\n", logo.family.c_str(), logo.width, logo.height,
                    black, logo.checksumOk ? "ok" : "wrong");
        std::fflush(stdout);
        if (!logoPbm.empty()) writePbm(logo, logoPbm);
    };
    if (!quiet) sim.onEvent = [&cli](const Analyser::Event& e) { cli.print(e); };
    // Printed once the link, the signal handlers and the callbacks are in place, so that whoever
    // waits for this line can open the device at once.
    std::printf("SLAVE %s\nMODEL %s %d baud\n", sim.slavePath().c_str(), model->name, model->baud);
    std::fflush(stdout);

    std::string pendingInput;
    bool inputOpen = true;
    while (!cli.quit && !stopRequested) {
        const bool paused = Clock::now() < cli.resumeAt;
        // The revents start at zero, so if a signal interrupts poll() the input is not read by
        // mistake on that pass.
        pollfd fds[2] = {{sim.masterFd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        // Standard input comes second so that the count can leave it out. During a pause unread
        // input, and after its end the closed input, would make poll() return at once again and
        // again.
        const int nfds = (inputOpen && !paused) ? 2 : 1;
        // Negative means that the analyser has nothing scheduled; poll() then waits 200 ms at
        // most, unless a pause sets the time.
        int timeout = sim.msUntilDue();
        if (paused) {
            // The nearer moment wins: with 1200 ms of pause left and an answer due in 50, the wait
            // is 50. The remainder is cut to whole milliseconds, and the one added in the poll()
            // call keeps the loop from spinning just before the moment.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(cli.resumeAt - Clock::now());
            timeout = timeout < 0 ? static_cast<int>(left.count()) : std::min(timeout, static_cast<int>(left.count()));
        }
        // poll() ignores an entry with a negative descriptor, so without a terminal the loop still
        // keeps time and reads commands, `replug` among them.
        if (sim.masterFd() < 0) fds[0].fd = -1;
        ::poll(fds, static_cast<nfds_t>(nfds), timeout < 0 ? 200 : timeout + 1);
        // Called whatever poll() reported, since scheduled writes fall due by the clock and not by
        // arriving data.
        sim.pump();
        monitor.drain();
        // A closed pipe may report only POLLHUP; the read then returns 0 and input is marked as
        // ended.
        if (nfds == 2 && (fds[1].revents & (POLLIN | POLLHUP))) {
            char buf[512];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) inputOpen = false;  // keeps answering until quit or a signal
            else pendingInput.append(buf, static_cast<size_t>(n));
        }
        // The held measurement is checked ahead of the queued commands. The exchange empties `due`
        // before the call, so it is sent once.
        if (cli.due && Clock::now() >= cli.resumeAt) std::exchange(cli.due, nullptr)();
        size_t nl;
        // The clock is tested again before each line because the previous one may have begun a
        // pause: of "wait 500" and "measure" arriving together, the second stays in pendingInput
        // until the 500 ms are over. A line runs only once its newline has come.
        while (!cli.quit && Clock::now() >= cli.resumeAt && (nl = pendingInput.find('\n')) != std::string::npos) {
            const std::string line = pendingInput.substr(0, nl);
            pendingInput.erase(0, nl + 1);
            if (!cli.run(line)) std::fprintf(stderr, "unknown command: %s\n", line.c_str());
        }
    }
    if (!link.empty()) ::unlink(link.c_str());
    if (!monitorLink.empty()) ::unlink(monitorLink.c_str());
    return 0;
}
