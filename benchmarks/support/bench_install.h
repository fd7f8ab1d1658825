#pragma once
// The start-up of a benchmark: the process prepared before its QApplication, then
// an install folder made and checked as the program's start-up makes it, the
// databases left to the benchmark (some fill them before they are opened).
//
//   Bench_Install install;
//   Bench_Prepare_Process(install, /*keepHeap=*/true);
//   QApplication app(argc, argv);
//   if (!Bench_Make_Install(install, {}) || !All_Database_Openning()) return 2;
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "platform/memory.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The temporary folder of a run and the install folder made in it (or kept).
struct Bench_Install {
    QTemporaryDir temporary;
    QString root;        // INSTALL_ROOT, ending in "/"
    bool fresh = false;  // no Today_Measure.mdb in the install folder before the check
};

// How the install folder is laid out; {} gives the program's own layout in the
// temporary folder with the analyser ports on no device.
struct Bench_Install_Layout {
    QString keep;  // an install folder kept between runs; empty: one in the temporary folder
    // "install/" and "program/" in the temporary folder, named in TORVANEL_HOME and
    // TORVANEL_PROGRAM_DIR and set as INSTALL_ROOT and strAppPath; false: the
    // temporary folder itself is the install folder and nothing else is set.
    bool programFolders = true;
    const char* shippedProgram = nullptr;  // a program folder to use instead of an empty one
    bool noSuchPorts = true;               // Com1 and Com2 pointed at a device that does not exist
};

// Before the QApplication: the heap kept for reuse as the program keeps it (where
// `keepHeap`), the offscreen platform unless QT_QPA_PLATFORM names one, and a runtime
// folder of the run's own unless XDG_RUNTIME_DIR is set.
inline void Bench_Prepare_Process(const Bench_Install& install, bool keepHeap) {
    if (keepHeap) platform::Keep_Heap_For_Reuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = install.temporary.path() + "/runtime";
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    }
}

// After the QApplication: message boxes answered at once, the install folder laid out
// as `layout` says, its folders and database files checked (and made). False when a
// check fails.
inline bool Bench_Make_Install(Bench_Install& install, const Bench_Install_Layout& layout) {
    platform::msgboxSetTestMode(true);
    const QString temporary = install.temporary.path() + "/";
    const QString inTemporary = layout.programFolders ? temporary + "install/" : temporary;
    install.root = layout.keep.isEmpty() ? inTemporary : QDir(layout.keep).absolutePath() + "/";
    if (layout.programFolders) {
        QString program = layout.shippedProgram;
        if (program.isEmpty()) {
            program = temporary + "program/";
            QDir().mkpath(program);
        }
        qputenv("TORVANEL_HOME", install.root.toUtf8());
        qputenv("TORVANEL_PROGRAM_DIR", program.toUtf8());
        strAppPath = program.endsWith('/') ? program : program + "/";
    }
    INSTALL_ROOT = install.root;
    strUseLog = "0000";  // the trace off, as on a program whose log switches are off
    install.fresh = !QFileInfo::exists(install.root + "DATABASE/Today_Measure.mdb");
    Connect_Ports();
    if (!Checking_The_Torvanel_Directory() || !Checking_The_DataBase_File()) return false;
    if (layout.noSuchPorts)
        for (int port : {1, 2})
            platform::profileWriteString(install.root + "Torvanel.conf", "Torvanel",
                                         "Com" + QString::number(port) + "Device", install.root + "no-such-port",
                                         "CP1252");
    return true;
}

// The databases closed after a fill and checked and opened again, as the next
// start-up finds them.
inline bool Bench_Reopen_Databases() {
    All_Database_Closing();
    return Checking_The_DataBase_File() && All_Database_Openning();
}
