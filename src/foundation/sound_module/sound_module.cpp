// The player of the device link's short sounds, built as a module of its own
// that the program loads at its first sound (foundation/sounds): the audio
// libraries it needs are many, and a start has no use for them.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

// Starts the wave file at `path` (UTF-8); 1 when it started, 0 when there is
// no audio output or the file does not play.
extern "C" __attribute__((visibility("default"))) int Torvanel_Sound_Play(const char* path) {
    if (!QCoreApplication::instance() || QMediaDevices::defaultAudioOutput().isNull()) return 0;
    // One player per file, kept for the run, so a sound goes on after the call returns.
    static QHash<QString, QSoundEffect*> players;
    const QString file = QString::fromUtf8(path);
    QSoundEffect*& player = players[file];
    if (!player) {
        player = new QSoundEffect(QCoreApplication::instance());
        player->setSource(QUrl::fromLocalFile(file));
    }
    if (player->status() == QSoundEffect::Error) return 0;
    player->play();
    return 1;
}
