#pragma once
// Ground of the backup and restore tests: an install folder with its database
// files open, the backup folder of this test, and the backup settings put back
// when a test ends.
#include "support/install_fixture.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

class QWidget;

class BackupFixture : public InstallFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QString backupFolder() const { return root + "DATABASE BACKUP/"; }
    // The run folders below the backup folder, by name.
    QStringList runFolders() const;
    // A member of Today_Measure.mdb and one measurement of it.
    void addMember(const QString& id, const QString& name);
    QStringList memberIds(const QString& path) const;

    static int rowsIn(const QString& path, const QString& sql);
    static QString integrityOf(const QString& path);
    // The content of every installed database file by name ("" for a missing one).
    std::map<QString, QByteArray> installedFiles() const;
    static std::vector<QString> shownTexts();

private:
    struct Saved {
        QString folder, type, selection, autoDate, shortDate, interfacePath;
    } saved;
};

// Runs `steps` once the modal window named `name` is up (checked every few
// milliseconds, up to a deadline), then closes it if the steps left it open,
// so a failing test cannot hang in the modal loop.
class While_Window_Open {
public:
    While_Window_Open(const char* name, std::function<void(QWidget*)> steps);
    bool ran() const { return ran_; }

private:
    QString name_;
    std::function<void(QWidget*)> steps_;
    QTimer timer_;
    QDeadlineTimer deadline_{20000};
    bool ran_ = false;
};
