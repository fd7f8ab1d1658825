#pragma once
// Ground of the settings tests: the main window's install folder with its
// databases open (the window itself loaded only where a test needs it), and the
// administrator settings put back when a test ends.
#include "support/mainwindow_fixture.h"

#include <QString>
#include <QStringList>

class SettingsTest : public MainWindowTest {
protected:
    void TearDown() override;

    // Loads the administrator settings as the window does, and activates it.
    void openSettings(int entry = 0);
    // The stored row of an option table, every column as text.
    static QStringList row(const QString& table);
    // Every option table the settings windows write.
    static QStringList allRows();
    // The text of every file below the install folder but the database files.
    QString logText() const;
};
