#pragma once
// Ground of the measurement-road tests: an install folder with its database
// files open, the result grids of the main window, and an analyser played on a
// pseudo-terminal that the event loop serves.
#include "analyser_sim.h"
#include "database/record_layouts.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "support/install_fixture.h"

#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>


bool waitFor(const std::function<bool()>& done, int ms);

// Runs `action` once the new-member dialog is shown (from inside its modal
// loop); the dialog's display timer is stopped first, so that only the test
// closes it.
void whenNewMemberDialogShows(std::function<void()> action);

// Writes the bytes to the analyser's end of the line from a thread of its own,
// while the program reads them in the event loop.
class Flood {
public:
    Flood(int fd, std::string bytes) : bytes_(std::move(bytes)), thread_([this, fd] { run(fd); }) {}
    ~Flood() { thread_.join(); }
    bool done() const { return done_; }

private:
    void run(int fd);
    std::string bytes_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// An analyser model played on a pseudo-terminal.
class Pty_Analyser {
public:
    explicit Pty_Analyser(const char* model);
    ~Pty_Analyser();
    int countFromProgram(const analyser_sim::Bytes& bytes) const;
    size_t repliesSeen() const { return sim.fromProgram().size(); }

    analyser_sim::Analyser sim;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer tick_;
};

class RoadFixture : public InstallFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects the model and plays it on the analyser port.
    Pty_Analyser& analyser(const char* model);

    // Makes the field table again for the country now set (it follows the country when made).
    static void remakeFieldTable();
    // Registers a member, kept in the unit now current (tfCurrentIsKgLb: pounds or
    // kilograms), which the program takes again from the member it measures; its pindex.
    double registerMember(const QString& id, const QString& name, float height, float weight,
                          const QVariant& activity = 2);
    // Sends the analyser's measurement and waits until the program has answered
    // it. The QMT group's record is handed to the dispatcher as its block
    // receiver rebuilds it.
    bool sendAndWaitForReply();

    // The position of a column in the selected model's record (-1 when not sent).
    int position(mpc::Column column) const;
    // Puts `text` at the column's position of the next measurement, when the model sends it.
    void setField(mpc::Column column, const std::string& text);

    int rows(const QString& sql, const platform::DbParams& params = {}) const;
    platform::Recordset query(const QString& sql, const platform::DbParams& params = {}) const;
    // The errors in the error table: a row and the repeats counted on it.
    int errorRows() const;

    std::unique_ptr<Pty_Analyser> pty;
    std::unique_ptr<platform::FlexGrid> gridFirst, gridSecond, gridThird, gridBlood, gridMembers;
};

// The replies of the analyser link.
inline const analyser_sim::Bytes kPositive = std::string("\x02" "D\x06\x03\x4F", 5);
inline const analyser_sim::Bytes kNegative = std::string("\x02" "D\x15\x03\x5E", 5);
inline const analyser_sim::Bytes kQmtPositive = std::string("\x02\x06\x03\x0B", 4);
inline const analyser_sim::Bytes kQmtResend = std::string("\x02\x05\x03\x00\x0A", 5);
