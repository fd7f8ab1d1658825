#pragma once
// Shared ground of the device-link tests: an install folder, the link's state
// back at its start values, and an analyser played on a pseudo-terminal that
// the event loop serves.
#include "analyser_sim.h"
#include "support/install_fixture.h"

#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>


// Runs the event loop until `done` holds or `ms` have passed; true when it holds.
bool waitFor(const std::function<bool()>& done, int ms);
// Runs the event loop for `ms` (for checking that nothing more happens).
void runEventsFor(int ms);

QByteArray toQt(const analyser_sim::Bytes& bytes);

// An analyser on a pseudo-terminal, served by the event loop.
class PtyAnalyser {
public:
    explicit PtyAnalyser(const char* model);
    ~PtyAnalyser();
    void hangUp();
    // The program's frames equal to `bytes`.
    int countFromProgram(const analyser_sim::Bytes& bytes) const;

    analyser_sim::Analyser sim;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer tick_;
};

class LinkFixture : public InstallFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Port `port` of the program maps to `device` (Com<port>Device of Torvanel.conf).
    void mapPort(int port, const QString& device);
    // Plays `model` on a new pseudo-terminal mapped to the analyser port.
    PtyAnalyser& analyser(const char* model);
    // Opens the analyser port on the played analyser; fails the test if it stays closed.
    void openAnalyserPort();

    std::unique_ptr<PtyAnalyser> pty;
    QStringList monitorLines;  // lines the reception added to the receive monitor
    QStringList records() const;
};
