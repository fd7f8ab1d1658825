/*
 * Finds the data and program folders, trying the environment before the built-in places. Nothing
 * is cached, so each call looks again, and the folders come back cleaned and ending in "/" so that
 * a file name can be appended directly.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
QString withSlash(QString path) {
    if (!path.endsWith('/')) path += '/';
    return path;
}
}  // namespace

QString installRoot() {
    const QString home = qEnvironmentVariable("TORVANEL_HOME");
    if (!home.isEmpty()) return withSlash(QDir::cleanPath(home));
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty()) data = QDir::homePath() + "/.local/share";
    return withSlash(QDir::cleanPath(data + "/Torvanel"));
}

QString programFolder() {
    QStringList candidates;
    const QString configured = qEnvironmentVariable("TORVANEL_PROGRAM_DIR");
    // A configured folder is taken without looking for Language.ini in it.
    if (!configured.isEmpty()) return withSlash(QDir::cleanPath(configured));
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!exeDir.isEmpty()) {
        candidates << exeDir << exeDir + "/../share/torvanel";
    }
    candidates << QStringLiteral(TORVANEL_SOURCE_DATA_DIR);
    for (const QString& c : candidates) {
        if (QFileInfo::exists(c + "/Language.ini")) return withSlash(QDir::cleanPath(c));
    }
    // Reached when no candidate holds Language.ini, so a returned folder does not prove that the
    // file exists.
    return withSlash(QDir::cleanPath(exeDir.isEmpty() ? QStringLiteral(TORVANEL_SOURCE_DATA_DIR) : exeDir));
}

QString joinPath(const QString& folder, const QString& relative) {
    QString rel = relative;
    // Leading separators go too: "/a" with "\b\c.ini" gives "/a/b/c.ini".
    rel.replace('\\', '/');
    while (rel.startsWith('/')) rel.remove(0, 1);
    return withSlash(folder) + rel;
}

}  // namespace platform
