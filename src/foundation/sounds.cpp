#include "foundation/sounds.h"

#include "foundation/folders.h"
#include "foundation/logs.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

int Each_Other_Sound_Play(const QString& waveFileName) {
    Fill_LogSave("FUNCTIOM", "Each_Other_Sound_Play", 4);
    const QString path = Install_Folder("SOUND") + waveFileName;
    if (waveFileName.isEmpty() || !QFileInfo(path).isFile() || !QCoreApplication::instance()) return 0;
    if (QMediaDevices::defaultAudioOutput().isNull()) return 0;
    // One player per file, kept for the run, so a sound goes on after the call returns.
    static QHash<QString, QSoundEffect*> players;
    QSoundEffect*& player = players[path];
    if (!player) {
        player = new QSoundEffect(QCoreApplication::instance());
        player->setSource(QUrl::fromLocalFile(path));
    }
    if (player->status() == QSoundEffect::Error) return 0;
    player->play();
    return 1;
}
