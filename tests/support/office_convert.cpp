/*
 * Runs soffice as a child process with a time limit on its start and on its run, and gives back an
 * empty text or the reason it did not finish.
 */
#include "support/office_convert.h"

#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <unistd.h>

QString Office_Convert(const QStringList& arguments, const QString& workingFolder, int limitMs) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) return "LibreOffice (soffice) is not installed; scripts/setup.sh installs it";
    QProcess p;
    p.setWorkingDirectory(workingFolder);
    // A group of its own, so its helper processes end with it.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(soffice, arguments);
    if (!p.waitForStarted(limitMs)) return "LibreOffice (soffice) did not start: " + p.errorString();
    if (p.waitForFinished(limitMs)) return {};
    // The negative number sends the signal to the whole process group; a pid of 1 would make it
    // -1, which means every process that may be signalled.
    if (const qint64 pid = p.processId(); pid > 1) ::kill(-static_cast<pid_t>(pid), SIGKILL);
    p.waitForFinished(10000);
    return QString("LibreOffice (soffice) did not finish its conversion within %1 s (a loaded machine?); skipped")
        .arg(limitMs / 1000);
}
