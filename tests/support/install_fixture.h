#pragma once
// A fresh install folder and program folder for one test, with the program's
// globals pointing at them.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The errors logged in the open error log, of `function` or of all: a row
// counts as often as its error came (err_count), the repeats counted so far
// written to their rows first.
int Logged_Errors(const QString& function = QString());

class InstallFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes Language.ini of the program folder with the given bytes.
    void writeLanguageIni(const QByteArray& bytes);
    // Reads a file below the install folder ("" when missing).
    QByteArray readInstallFile(const QString& relative) const;
    // The folder tree and the database files of a new installation, checked and
    // loaded as at start-up. The files are made once per test process and copied
    // here, so a test pays for a file copy, not for making and keying seven files.
    // Tests of the making itself call Checking_The_DataBase_File on an empty folder.
    void prepareInstall();
    // Sets up the trace as start-up leaves it, switched on for `categories` ("1000").
    void traceOn(const QString& categories = "1111");

    QTemporaryDir dir;
    QString root;     // install folder, ending in "/"
    QString program;  // program folder, ending in "/"
};
