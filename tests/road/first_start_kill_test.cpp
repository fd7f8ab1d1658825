// A new installation whose first start is killed (kill -9) at 30 moments while it
// makes its database files: no file is ever left half made under its real name,
// and the next start completes the installation and stores a measurement.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/folders.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QProcess>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace {

const char* const kFiles[] = {"ERROR/Error_Log.mdb",   "DATABASE/Manager_Option.mdb", "DATABASE/Today_Measure.mdb",
                              "DATABASE/Verify_Measure.mdb", "DATABASE/LifeCorder.mdb", "DATABASE/User_Edit.mdb",
                              "DATABASE/Machine_Protocol.mdb"};

// The tables of a file, each with its row count.
QStringList contentOf(const QString& path) {
    QStringList out;
    platform::Database d = platform::OpenDatabase(path, "kelmiroq");
    for (const QString& table : d.TableNames())
        out << table + " " + d.OpenRecordset("SELECT COUNT(*) FROM " + table).Fields(0).toText();
    return out;
}

class FirstStartKill : public RoadFixture {
protected:
    void TearDown() override {
        INSTALL_ROOT = root;
        qputenv("TORVANEL_HOME", root.toUtf8());
        RoadFixture::TearDown();
    }

    // Starts the program on a new installation at `home` and kills it at the
    // `killAt`-th change in its database folders (never when INT_MAX); the
    // number of changes it made.
    int firstStart(const QString& home, int killAt) {
        INSTALL_ROOT = home;
        EXPECT_TRUE(Checking_The_Torvanel_Directory());  // the folders to watch
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const char* folder : {"DATABASE", "ERROR"})
            inotify_add_watch(watch, QFile::encodeName(home + folder).constData(),
                              IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TORVANEL_HOME", home);
        env.insert("TORVANEL_PROGRAM_DIR", program);
        env.insert("TORVANEL_MSGBOX_AUTO", "1");
        env.insert("TORVANEL_QUIT_WHEN_SHOWN", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        p.setProcessEnvironment(env);
        p.start(TORVANEL_BINARY, {});
        EXPECT_TRUE(p.waitForStarted(30000));
        int changes = 0;
        alignas(inotify_event) char buffer[16384];
        while (!p.waitForFinished(0) && p.state() != QProcess::NotRunning) {
            pollfd fd{watch, POLLIN, 0};
            if (::poll(&fd, 1, 5) <= 0) continue;
            for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
                for (ssize_t at = 0; at < n; ++changes) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
            if (changes >= killAt) {
                ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
                p.waitForFinished(30000);
            }
        }
        ::close(watch);
        if (killAt == INT_MAX) { EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString(); }
        return changes;
    }
};

TEST_F(FirstStartKill, EveryNextStartCompletesTheInstallationAndStoresAMeasurement) {
    Pty_Analyser& line = analyser("EZA 461");
    All_Database_Closing();
    // A whole first start gives the files as they must be, and the number of
    // changes over which the kills are spread.
    const QString whole = dir.path() + "/whole/";
    const int changes = firstStart(whole, INT_MAX);
    ASSERT_GT(changes, 30);
    std::map<QString, QStringList> expected;
    for (const char* f : kFiles) expected[f] = contentOf(whole + f);
    platform::Database_Release_Idle();

    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE("killed at change " + std::to_string(k * changes / 31) + " of " + std::to_string(changes));
        const QString home = dir.path() + "/kill" + QString::number(k) + "/";
        firstStart(home, std::max(1, k * changes / 31));
        // Whatever is there under a real name is whole.
        for (const char* f : kFiles)
            if (QFile::exists(home + f)) { EXPECT_EQ(contentOf(home + f), expected[f]) << f; }
        platform::Database_Release_Idle();

        // The next start: no message, every file whole, nothing unfinished left.
        platform::msgboxClearShown();
        ASSERT_TRUE(Checking_The_DataBase_File());
        EXPECT_TRUE(platform::msgboxShown().empty());
        for (const char* f : kFiles) {
            EXPECT_EQ(contentOf(home + f), expected[f]) << f;
            EXPECT_FALSE(QFile::exists(Database_File_Unfinished_Path(home + f))) << f;
        }
        // It stores a measurement and acknowledges it.
        intUsedIDNumberLength = 8;
        ASSERT_TRUE(All_Database_Openning());
        registerMember("00000123", "Kim", 170.0f, 60.0f);
        const int acknowledged = line.countFromProgram(kPositive);
        ASSERT_TRUE(sendAndWaitForReply());
        EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 1);
        EXPECT_EQ(line.countFromProgram(kPositive), acknowledged + 1);
        All_Database_Closing();
        platform::Database_Release_Idle();
    }
}

}  // namespace
