#pragma once
// The main window's install folder with a simulated pedometer in place of the
// library's back end, the pedometer's waits shortened, and the pedometer globals
// put back when a test ends.
#include "support/mainwindow_fixture.h"

#include "platform/dao.h"
#include "platform/vuvi_simulator.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class PedometerTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A member with (optionally) one measurement dated `measured`.
    void addMember(const QString& id, const QString& name, bool withMeasurement = true,
                   const QDate& measured = QDate(2013, 4, 19));
    // A maker's pedometer holding `days` days up to 2013-04-18, for the member `id`.
    static platform::Simulated_Pedometer_Image makerImage(const QString& id, int days);

    // The main window loaded, its pedometer timer left to the test (never
    // started by itself); the member list showing `id` in its current row.
    void loadWindowWith(const QString& id = QString());

    // Runs `steps` once the read-and-save window is open and its reading is
    // over (checked every few milliseconds, up to a deadline); the window is
    // closed afterwards when the steps left it open.
    void whileReadAndSaveOpen(std::function<void()> steps);
    // Runs `steps` once a window of that object name is shown (the first one
    // that appears after this call, up to a deadline); the window is closed
    // afterwards through its close box when the steps left it open. Several
    // windows may be awaited at once, each by its name.
    void whileDialogOpen(const QString& objectName, std::function<void(QDialog*)> steps);
    // How many windows awaited by whileDialogOpen were found.
    int m_dialogsSeen = 0;

    // The routine names the device saw since the last Clear_Calls, runs of
    // the same status poll made one ("Vuvi_GetStatus" once).
    QStringList callOrder() const;
    // Rows of a table of LifeCorder.mdb (read through a connection of its own).
    int rowCount(const QString& table, const QString& where = QString(), const platform::DbParams& params = {});
    // The message texts shown since the last clear.
    static QStringList messages();

    platform::Simulated_Vuvi_Device device;
    bool m_windowRan = false;

private:
    QString savedKind;
    bool saved15Day = true, savedText = false, savedCsv = false, savedJpg = false;
};
