#pragma once
// Ground of the member-transfer tests: the main window loaded on a fresh
// install, a member in the verify list, and an analyser played on a
// pseudo-terminal that the event loop serves.
#include "analyser_sim.h"
#include "support/mainwindow_fixture.h"

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

bool waitFor(const std::function<bool()>& done, int ms);
QByteArray toQt(const analyser_sim::Bytes& bytes);
analyser_sim::Bytes toSim(const QByteArray& bytes);

// The name drawn as the canvas rules say, independently of the program: the
// country's face, bold, the size in points at 96 dpi, the text's top-left at (x, y).
QImage referenceNameCanvas(const QString& face, double points, int x, int y, const QString& text);
// The 672 bytes of NAME.hex for a canvas: top row first, MSB leftmost, 1 = ink.
QByteArray referenceRaster(const QImage& canvas);

class PtyAnalyser {
public:
    explicit PtyAnalyser(const char* model);
    ~PtyAnalyser();
    analyser_sim::Analyser sim;
    // The frames and blocks the program sent, in order.
    std::vector<analyser_sim::Bytes> fromProgram() const { return sim.fromProgram(); }
    // How many of them begin with `prefix`.
    int countStartingWith(const analyser_sim::Bytes& prefix) const;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer tick_;
};

class TransferTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects the model and country, loads the main window and plays the model
    // on the analyser port (opened).
    PtyAnalyser& start(const char* model, const char* country = "ENGLISH");
    // Registers a member and puts it into the verify list's row 1 (the current list).
    double addMember(const QString& id, const QString& name, const QDate& birthday, double height,
                     const char* sex = "1");
    // A stored measurement of the member.
    void addMeasurement(double pindex, const QString& id, const QString& name, const QDate& date, const QString& time,
                        double height, double weight, double fatMass, double muscle);

    std::unique_ptr<PtyAnalyser> pty;
};
