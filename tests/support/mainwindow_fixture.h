#pragma once
// The main window on a fresh install folder with its databases open, loaded
// without the login. The serial ports point at devices that do not exist unless
// a test maps one, and the shell's run-time state is back at its start values.
#include "support/install_fixture.h"

#include <QString>

#include <cstdint>

#include <vector>

class QAction;
class QMainWindow;
class QMenu;

class MainWindowTest : public InstallFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the globals the window reads back to the values of a fresh start.
    static void resetShellState();

    // Loads the window (not shown).
    QMainWindow* load();
    // Loads, shows and activates the window, as after the login.
    QMainWindow* showReady();
    // Closes the window and lets it be deleted.
    void closeWindow();

    // Port `port` of the program maps to `device` (Torvanel.conf).
    void mapPort(int port, const QString& device);

    // The texts of the message boxes shown since the last clear.
    static std::vector<QString> shownTexts();

    static bool visible(const QAction* action);
    static bool visible(const QMenu* menu);

private:
    // The settings a test may change, put back when it ends.
    struct Saved_Settings {
        QString model, country, dateFormat, shortDateFormat, timeFormat;
        int idLength = 0;
        bool charIDs = false, koreanAge = false, decimalComma = false, runoRatio = false;
        uint8_t searchOption = 0;
        int16_t usbState = 0;
    } saved;
};

#include <QApplication>
#include <QDialog>
#include <QTimer>

// While it lives, every modal window that opens is closed at once (checked
// every few milliseconds); last() is the object name of the last one closed.
class Modal_Window_Closer {
public:
    Modal_Window_Closer() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            m_last = dialog->objectName();
            dialog->reject();
        });
        m_timer.start();
    }
    QString last() const { return m_last; }

private:
    QTimer m_timer;
    QString m_last;
};
