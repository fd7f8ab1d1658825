#pragma once
// The main window on a fresh install with the interface settings put back after
// each test, and helpers to drop member files and read members back.
#include "support/mainwindow_fixture.h"

#include <QString>
#include <QStringList>

class InterfaceTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The read folder of the install, polled (member files on, "Save only").
    QString readFolder() const;
    // Writes a member file with these bytes into the read folder.
    void drop(const QString& name, const QByteArray& bytes) const;
    // The files of the dated backup or error folder of today.
    QStringList datedFiles(bool error) const;
    // One column of the member with that ID ("" when there is none).
    static QString memberColumn(const QString& id, const QString& column);
    static int memberCount();

private:
    struct Saved {
        bool memberFile, saveOnly, text, jpg, csv, whole, nameDefault;
        QString readPath, writePath, userChar, manualSep;
        int idFormat, lineSep;
        int parts[5], seps[4];
    } saved{};
};
