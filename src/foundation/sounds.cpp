#include "foundation/sounds.h"

#include "foundation/folders.h"
#include "foundation/logs.h"
#include "sound_module.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace {

using Play_Function = int (*)(const char* path);

// The player, from its module (loaded at the first sound and kept for the
// run): installed in lib/torvanel beside the program's bin folder, or where the
// build made it (a program or test run from the build tree).
Play_Function soundPlayer() {
    static const Play_Function play = []() -> Play_Function {
        QStringList places;
        if (QCoreApplication::instance())
            places << QCoreApplication::applicationDirPath() + "/../lib/torvanel/" TORVANEL_SOUND_MODULE_NAME;
        places << QStringLiteral(TORVANEL_BUILD_SOUND_MODULE);
        QString reasons;
        for (const QString& place : places) {
            if (!QFileInfo(place).isFile()) continue;
            void* module = ::dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                reasons += QString::fromLocal8Bit(::dlerror()) + " ";
                continue;
            }
            if (auto* f = reinterpret_cast<Play_Function>(::dlsym(module, "Torvanel_Sound_Play"))) return f;
        }
        RunTimeErr_LogSave("Each_Other_Sound_Play", "no sound player " + reasons);
        return nullptr;
    }();
    return play;
}

}  // namespace

int Each_Other_Sound_Play(const QString& waveFileName) {
    Fill_LogSave("FUNCTIOM", "Each_Other_Sound_Play", 4);
    const QString path = Install_Folder("SOUND") + waveFileName;
    if (waveFileName.isEmpty() || !QFileInfo(path).isFile() || !QCoreApplication::instance()) return 0;
    const Play_Function play = soundPlayer();
    return play ? play(path.toUtf8().constData()) : 0;
}
