#pragma once
// Ground of the backup and restore tests: an install folder with its database
// files open, the backup folder of this test, and the backup settings put back
// when a test ends.
#include "support/install_fixture.h"
#include "support/modal_window.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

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
