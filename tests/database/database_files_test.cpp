// The database files: first and later start-up checks, the schema of the member,
// measurement, error, user and pedometer tables, upgrades of older files, the
// kept-open connections and the error log that writes through them.
#include "database/database_files.h"
#include "database/log_user_pedometer_tables.h"
#include "devicelink/link_state.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "foundation/password_hash.h"
#include "platform/msgbox.h"
#include "support/install_fixture.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <signal.h>
#include <sys/resource.h>

#include <functional>
#include <map>

using namespace platform;

namespace {

// Every test gets its own installation folder through the base fixture. The database objects and
// the link state used here are globals of the program, so SetUp and TearDown must bring them back
// to a known state between tests.
class DatabaseFilesTest : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        // The database files go into folders below the root, so these are checked first. An ASSERT
        // that fails in SetUp keeps the test body from running.
        ASSERT_TRUE(Checking_The_Torvanel_Directory());
        // A failed opening of the pedometer file sets this global to 7. Starting from 0 shows that
        // the value was set during the test itself.
        byteLifeCorderLinkState = 0;
    }
    void TearDown() override {
        // The kept-open databases are globals that outlive the test object. They are closed while
        // this test's installation still stands, before the base fixture takes its turn.
        All_Database_Closing();
        Database_Release_Idle();
        InstallFixture::TearDown();
    }

    QString db(const QString& name) const { return root + "DATABASE/" + name; }

    // Replaces the whole settings file and supplies the section header, so the caller passes only
    // lines of key and value. It has to run before the start-up check, which creates the files
    // with these settings. A failed ASSERT here leaves only this helper, not the test.
    void writeConfig(const QByteArray& text) {
        QFile f(root + "Torvanel.conf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Torvanel]\n" + text);
    }

    // The bytes of every database file, to see that a check wrote nothing.
    std::map<QString, QByteArray> fileDigests() const {
        // The map is keyed by full path, so two results compare equal only if the same seven files
        // have the same content. Comparing digests keeps a failure message short.
        std::map<QString, QByteArray> out;
        const QStringList files = {root + "ERROR/Error_Log.mdb", db("Manager_Option.mdb"), db("Today_Measure.mdb"),
                                   db("Verify_Measure.mdb"), db("LifeCorder.mdb"), db("User_Edit.mdb"),
                                   db("Machine_Protocol.mdb")};
        for (const QString& path : files) {
            QFile f(path);
            // A file that cannot be opened gets the word "missing". A raw SHA-256 value has 32
            // bytes, so it can never be mistaken for that 7-letter word, and a file that appears
            // or vanishes also changes the map.
            out[path] = f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                                     : QByteArray("missing");
        }
        return out;
    }

    // Runs the command-line tool on a file with the given input; returns stdout, or
    // "ERROR" when it failed.
    static QString sqlcipherTool(const QString& path, const QString& input) {
        // The tool is a separate program, so it proves the file format independently of the
        // program's own database code. Without it the result is "NO TOOL", which matches no
        // expected value, so the tests that need it fail instead of passing silently.
        const QString tool = QStandardPaths::findExecutable("sqlcipher");
        if (tool.isEmpty()) return "NO TOOL";
        QProcess p;
        p.start(tool, {"-batch", path});
        p.write(input.toUtf8());
        // Closing the input gives the tool its end of file. Without this it would go on waiting
        // for statements until the 30 seconds below run out.
        p.closeWriteChannel();
        p.waitForFinished(30000);
        // Output on the error channel counts as failure even with exit code 0. A missing or wrong
        // key therefore gives "ERROR" and not an empty result.
        if (p.exitCode() != 0 || !p.readAllStandardError().isEmpty()) return "ERROR";
        // The tool ends each row with a line break. Trimming it lets a count be compared directly
        // with "0" or "1".
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Turns a thrown DbError into its number, so that a refusal can be compared with a dbErr
    // constant. The result is 0 when the call returns normally; an exception of another type
    // passes through and fails the test.
    static int errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const DbError& e) {
            return e.number;
        }
        return 0;
    }
};

TEST_F(DatabaseFilesTest, FirstCheckCreatesEncryptedFilesReadableOnlyWithTheKey) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    // Shows that the first check leaves all seven files in place and readable, before their
    // content is examined.
    for (const auto& [path, digest] : fileDigests()) EXPECT_NE(digest, "missing") << path.toStdString();

    const QString today = db("Today_Measure.mdb");
    // The same query is run without and then with the key. The first must fail, because otherwise
    // the second would say nothing about encryption.
    EXPECT_EQ(sqlcipherTool(today, "SELECT count(*) FROM member_data;\n"), "ERROR");
    EXPECT_EQ(sqlcipherTool(today, "PRAGMA key = 'kelmiroq';\nSELECT count(*) FROM member_data;\n"), "0");
    EXPECT_EQ(sqlcipherTool(root + "ERROR/Error_Log.mdb", "PRAGMA key = 'kelmiroq';\nSELECT count(*) FROM runtime_err;\n"),
              "0");
    // The query has no count or limit, so a second user would add a line to the output. The
    // comparison thus proves both the name of the default user and that there is just one.
    EXPECT_EQ(sqlcipherTool(db("User_Edit.mdb"), "PRAGMA key = 'kelmiroq';\nSELECT user_id FROM user_edit;\n"), "VANTU");
    EXPECT_TRUE(platform::msgboxShown().empty());

    // So does the compacted copy of a backup.
    const QString copy = root + "DATABASE BACKUP/Today_Measure.mdb";
    // The copy is made with the password the program itself returns, then opened by the tool with
    // the literal key. This shows that both are the same and that compacting does not drop the
    // encryption.
    CompactDatabase(today, copy, Database_Password());
    EXPECT_EQ(sqlcipherTool(copy, "SELECT count(*) FROM member_info;\n"), "ERROR");
    EXPECT_EQ(sqlcipherTool(copy, "PRAGMA key = 'kelmiroq';\nSELECT count(*) FROM member_info;\n"), "0");
}

TEST_F(DatabaseFilesTest, FilesMadeByTheCommandLineToolOpenWithThePassword) {
    const QString path = db("Made_Elsewhere.mdb");
    // Creating a table and inserting a row print nothing, so an empty result means success;
    // "ERROR" or "NO TOOL" would stop the test here.
    ASSERT_EQ(sqlcipherTool(path, "PRAGMA key = 'kelmiroq';\nCREATE TABLE t (a);\nINSERT INTO t VALUES ('x');\n"), "");
    EXPECT_EQ(Open_Database_File(path).OpenRecordset("SELECT a FROM t").Fields(0).toText(), "x");
    // This key differs from the right one only in the case of its last letter. It must be reported
    // as a wrong password, so keys are compared with regard to case.
    EXPECT_EQ(errorOf([&] { OpenDatabase(path, "kelmiroQ"); }), dbErrNotValidPassword);
}

TEST_F(DatabaseFilesTest, PasswordAndDefaultUserComeFromTheSettings) {
    // The settings must be in place before the check, since the key and the first user are fixed
    // when the files are created. The key contains spaces, to show that it is taken over whole.
    writeConfig("DatabasePassword=Other Key 1\nDefaultUserID=ADMIN\nDefaultUserPassword=s3cret!\n");
    // Tracing has to be on before the check as well, because the statements looked for at the end
    // of the test are run by it.
    traceOn("1111");
    ASSERT_TRUE(Checking_The_DataBase_File());
    const QString userEdit = db("User_Edit.mdb");
    // The usual key must fail here. Otherwise the setting would have been ignored and the next
    // line alone would not show why.
    EXPECT_EQ(sqlcipherTool(userEdit, "PRAGMA key = 'kelmiroq';\nSELECT count(*) FROM user_edit;\n"), "ERROR");
    EXPECT_EQ(sqlcipherTool(userEdit, "PRAGMA key = 'Other Key 1';\nSELECT count(*) FROM user_edit;\n"), "1");

    Database users = Open_Database_File(userEdit);
    Recordset rs = users.OpenRecordset("SELECT user_id, password FROM user_edit");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("user_id").toText(), "ADMIN");
    // The stored hash is kept, as it is one of the texts that must not turn up in the trace.
    const QString stored = rs.Fields("password").toText();
    EXPECT_FALSE(stored.contains("s3cret!"));
    EXPECT_TRUE(Verify_Password("s3cret!", stored));
    // A password that lacks just the last character must be refused, so the hash covers the full
    // text and not only a leading part.
    EXPECT_FALSE(Verify_Password("s3cret", stored));

    // The trace shows the statements, never the key, the password or its hash.
    const QByteArray trace = QFile(strTraceFile).exists() ? [&] {
        // The lambda is called on the spot to read the whole trace. If the file does not exist the
        // trace is empty, and the two checks for expected statements fail.
        QFile f(strTraceFile);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }() : QByteArray();
    // The user ID stays readable in the trace while the password value is replaced by asterisks.
    // These positive checks also give the search for secrets its meaning, since an empty trace
    // would contain none of them.
    EXPECT_TRUE(trace.contains("INSERT INTO user_edit (user_id, password) VALUES ('ADMIN', ***)"));
    EXPECT_TRUE(trace.contains("CREATE TABLE member_data"));
    for (const QByteArray& secret : {QByteArray("Other Key 1"), QByteArray("s3cret!"), stored.toUtf8()})
        EXPECT_FALSE(trace.contains(secret)) << secret.toStdString();
}

TEST_F(DatabaseFilesTest, TablesHaveTheColumnsTypesSizesAndIndexes) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    Database today = Open_Database_File(db("Today_Measure.mdb"));
    Database life = Open_Database_File(db("LifeCorder.mdb"));
    Database errors = Open_Database_File(root + "ERROR/Error_Log.mdb");
    Database users = Open_Database_File(db("User_Edit.mdb"));
    // One row for each table: the open file, the table and its number of columns. Together with
    // the spot checks below, the count reveals a column inserted or lost between two checked
    // positions.
    struct Expect {
        Database* file;
        const char* table;
        size_t count;
    } counts[] = {{&today, "member_info", 26},           {&today, "member_data", 226},
                  {&errors, "runtime_err", 5},           {&life, "life_corder_Info", 21},
                  {&life, "life_corder_record_data", 50}, {&users, "user_edit", 3}};
    for (const Expect& e : counts) EXPECT_EQ(e.file->TableColumns(e.table).size(), e.count) << e.table;

    // Column number (1-based), name and type at the edges of every group of the schema.
    struct Spot {
        // A column is checked at a fixed position, so a shift anywhere before it shows up as a
        // wrong name. For example, number 226 of member_data is read from index 225.
        Database* file;
        const char* table;
        int number;
        const char* name;
        const char* type;
    } spots[] = {
        {&today, "member_info", 1, "pindex", "INTEGER"},
        {&today, "member_info", 3, "id_num", "VARCHAR(20)"},
        {&today, "member_info", 6, "sungbyul", "VARCHAR(4)"},
        {&today, "member_info", 11, "birthday", "DATE"},
        {&today, "member_info", 14, "height", "SINGLE"},
        {&today, "member_info", 18, "IsKgLb", "SHORT"},
        {&today, "member_info", 20, "japen_date", "VARCHAR(10)"},
        {&today, "member_info", 22, "measure_time", "TIME"},
        {&today, "member_info", 26, "fill_finish_state", "BIT"},
        {&today, "member_data", 1, "pinfo_index", "LONG"},
        {&today, "member_data", 2, "simple_index", "INTEGER"},
        {&today, "member_data", 4, "sub_machine_name", "VARCHAR(50)"},
        {&today, "member_data", 6, "id_number", "VARCHAR(20)"},
        {&today, "member_data", 11, "mode", "VARCHAR(5)"},
        {&today, "member_data", 16, "calory", "SHORT"},
        {&today, "member_data", 23, "fat", "VARCHAR(6)"},
        {&today, "member_data", 27, "fat_xy", "VARCHAR(5)"},
        {&today, "member_data", 39, "rigth_hand_water", "SINGLE"},
        {&today, "member_data", 50, "mvf_level", "VARCHAR(5)"},
        {&today, "member_data", 56, "body_age", "INTEGER"},
        {&today, "member_data", 68, "left_hand_bmf", "SINGLE"},
        {&today, "member_data", 73, "left_hand_bmf_judge", "VARCHAR(5)"},
        {&today, "member_data", 83, "lbm_grade", "VARCHAR(5)"},
        {&today, "member_data", 111, "mbf_max_limit", "SINGLE"},
        {&today, "member_data", 113, "VSR_min_limit", "SINGLE"},
        {&today, "member_data", 118, "print_option_ctrl", "VARCHAR(5)"},
        {&today, "member_data", 130, "left_impedance_1m", "SINGLE"},
        {&today, "member_data", 147, "bmr_20_year", "SINGLE"},
        {&today, "member_data", 159, "left_reactance_1m", "SINGLE"},
        {&today, "member_data", 179, "icw_low", "SINGLE"},
        {&today, "member_data", 180, "child_print", "BIT"},
        {&today, "member_data", 185, "prp", "LONG"},
        {&today, "member_data", 188, "height_yposition_for_runo", "LONG"},
        {&today, "member_data", 194, "runo_kids_state", "BIT"},
        {&today, "member_data", 197, "practical_limit_data_nuva_nuvek", "VARCHAR(50)"},
        {&today, "member_data", 214, "lbm_trunk_max", "SINGLE"},
        {&today, "member_data", 217, "Weight_Mode", "BIT"},
        {&today, "member_data", 218, "goal_target_pbf", "VARCHAR(2)"},
        {&today, "member_data", 224, "wrestler_fat_mass", "VARCHAR(5)"},
        {&today, "member_data", 225, "lbm_graph_percent", "SINGLE"},
        {&today, "member_data", 226, "IsKgLb", "INTEGER"},
        {&errors, "runtime_err", 1, "err_index", "INTEGER"},
        {&errors, "runtime_err", 2, "err_date", "VARCHAR(30)"},
        {&errors, "runtime_err", 3, "err_function", "VARCHAR(100)"},
        {&errors, "runtime_err", 4, "err_msg", "VARCHAR(255)"},
        {&errors, "runtime_err", 5, "err_count", "LONG"},
        {&users, "user_edit", 2, "user_id", "VARCHAR(20)"},
        {&users, "user_edit", 3, "password", "VARCHAR(128)"},
        {&life, "life_corder_Info", 5, "lc_version", "SHORT"},
        {&life, "life_corder_Info", 10, "lc_time", "TIME"},
        {&life, "life_corder_Info", 18, "lc_page_now", "LONG"},
        {&life, "life_corder_Info", 19, "lc_ver2_id", "VARCHAR(30)"},
        {&life, "life_corder_Info", 21, "lc_weight_lb", "LONG"},
        {&life, "life_corder_record_data", 3, "lc_data_torvanel_id", "VARCHAR(20)"},
        {&life, "life_corder_record_data", 18, "lc_data_memory_days", "LONG"},
        {&life, "life_corder_record_data", 19, "lc_data_weekday", "SHORT"},
        {&life, "life_corder_record_data", 32, "lc_data_intensity9", "LONG"},
        {&life, "life_corder_record_data", 43, "lc_data_event10", "TIME"},
        {&life, "life_corder_record_data", 48, "lc_data_12hour_am", "LONGTEXT"},
        {&life, "life_corder_record_data", 50, "lc_data_received_date", "DATE"},
    };
    for (const Spot& s : spots) {
        const auto columns = s.file->TableColumns(s.table);
        // The bound is checked with ASSERT because the next line indexes the vector. With too few
        // columns the test stops here instead of reading past the end.
        ASSERT_LE(static_cast<size_t>(s.number), columns.size());
        const DbColumnInfo& c = columns[static_cast<size_t>(s.number - 1)];
        EXPECT_EQ(c.name, s.name) << s.table << " " << s.number;
        EXPECT_EQ(c.type, s.type) << s.table << " " << s.name;
    }

    // The lists compare in order, not as sets. The order of columns decides which lookups an index
    // can serve, since SQLite uses it from the first column onwards.
    EXPECT_EQ(today.IndexColumns("idxmember_pinfo"), QStringList({"member_num", "pname", "measure_date", "hiragana"}));
    EXPECT_EQ(today.IndexColumns("idxmemdata_index"),
              QStringList({"pinfo_index", "mname", "measure_date", "measure_time", "received_date", "received_time",
                           "id_number"}));
    EXPECT_EQ(users.IndexColumns("idxuser_edit"), QStringList({"user_id", "password"}));
    EXPECT_EQ(life.IndexColumns("idxlifecorder_linfo"), QStringList({"lc_torvanel_id", "lc_cpu_no", "lc_date", "lc_time"}));
    // For this index only the number of columns is checked.
    EXPECT_EQ(life.IndexColumns("idxmlifecorderdata_index").size(), 9);
    // The check adds the default user once; an empty or doubled user table would show here.
    EXPECT_EQ(users.OpenRecordset("SELECT * FROM user_edit").RecordCount(), 1);
}

TEST_F(DatabaseFilesTest, SecondCheckChangesNothingAndReadOnlyFilesAreReset) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    // Taken after the first check, when all the files exist, so a difference later can only come
    // from what follows.
    const auto before = fileDigests();
    Database_Release_Idle();
    // Leaves the owner with read permission only. The second check has to give write permission
    // back, which the permission test below confirms.
    QFile::setPermissions(db("Today_Measure.mdb"), QFile::ReadOwner);
    ASSERT_TRUE(Checking_The_DataBase_File());
    EXPECT_TRUE(QFile::permissions(db("Today_Measure.mdb")) & QFile::WriteOwner);
    // Permissions are not part of the digest. Equal digests therefore mean that the file was made
    // writable again without its content, or that of another file, being touched.
    EXPECT_EQ(fileDigests(), before);
    EXPECT_TRUE(platform::msgboxShown().empty());
}

// Writes a file of an older release: the current schema less the columns it lacked.
void makeOldFile(const QString& freshPath, const QString& oldPath, const std::map<QString, QStringList>& lacking) {
    // Both files use the standard key, so this works only for files made without a password of
    // their own in the settings. Only tables and columns are carried over: the old file starts
    // without rows and without indexes.
    Database fresh = OpenDatabase(freshPath, "kelmiroq");
    Database old = CreateDatabase(oldPath, "kelmiroq");
    for (const QString& table : fresh.TableNames()) {
        std::vector<Jet_Column> columns;
        for (const DbColumnInfo& c : fresh.TableColumns(table)) {
            // A column listed as lacking for its table is left out; a table without an entry in
            // the map is copied in full. The name must match in case too.
            if (lacking.count(table) && lacking.at(table).contains(c.name)) continue;
            // The schema query reports the primary key as a plain type, so the automatic numbering
            // and the constraint are put back by hand. Without them the inserts below would get no
            // number 1 to refer to.
            QString type = c.primaryKey ? "AUTOINCREMENT CONSTRAINT pkindex PRIMARY KEY" : c.type;
            // The type is reported as LONGTEXT but handed to the table builder as MEMO.
            if (type == "LONGTEXT") type = "MEMO";
            // The column list carries no foreign keys, so the two known reference columns are
            // recognised by name. This keeps the older file's links between the parent and child
            // tables.
            if (c.name == "pinfo_index") type += " REFERENCES member_info";
            if (c.name == "linfo_index") type += " REFERENCES life_corder_Info";
            columns.push_back({c.name, type});
        }
        old.Execute(Jet_Create_Table_SQL(table, columns, true));
    }
}

TEST_F(DatabaseFilesTest, OlderFilesGainExactlyTheMissingColumnsWithTheirValues) {
    // A fresh installation elsewhere gives the current schema.
    ASSERT_TRUE(Checking_The_DataBase_File());
    const QString fresh = dir.path() + "/fresh/";
    QDir().mkpath(fresh);
    // The files are moved, not copied, so that their names are free for the older versions made
    // below. The moved files serve as the pattern for these.
    for (const char* name : {"Today_Measure.mdb", "Verify_Measure.mdb", "LifeCorder.mdb"})
        ASSERT_TRUE(QFile::rename(db(name), fresh + name));
    const QString errors = root + "ERROR/Error_Log.mdb";
    ASSERT_TRUE(QFile::rename(errors, fresh + "Error_Log.mdb"));
    // A connection still held for one of these paths would belong to the moved file, so idle ones
    // are released before new files take over the names.
    Database_Release_Idle();

    // These 42 names stand in the order in which the upgrade adds them, and the test depends on
    // that order. The first 31 end with lbm_max_limit, which is where the upgrade of
    // Verify_Measure.mdb stops.
    const QStringList addedData = {
        "height_for_runo", "height_xposition_for_runo", "height_yposition_for_runo", "weight_for_runo",
        "weight_xposition_for_runo", "weight_yposition_for_runo", "man_age", "runo_kids_state",
        "control_guide_for_nuva", "week_time_for_calory", "waist_measurement", "practical_limit_data_nuva_nuvek",
        "right_hand_lbm", "left_hand_lbm", "right_foot_lbm", "left_foot_lbm", "trunk_lbm", "lbm_hand_min",
        "lbm_hand_low", "lbm_hand_top", "lbm_hand_max", "lbm_foot_min", "lbm_foot_low", "lbm_foot_top", "lbm_foot_max",
        "lbm_trunk_min", "lbm_trunk_low", "lbm_trunk_top", "lbm_trunk_max", "lbm_min_limit", "lbm_max_limit",
        "Weight_Mode", "goal_target_pbf", "goal_predicted_weight", "goal_predicted_fat_mass", "goal_control",
        "wrestler_target_pbf", "wrestler_min_weight", "wrestler_fat_mass", "IsKgLb", "sub_machine_name",
        "lbm_graph_percent"};
    const QStringList addedInfo = {"weight", "target_pbf", "Wrestler_Mode", "IsKgLb"};
    // Both measurement files lack the same columns, although the upgrade is expected to treat them
    // differently.
    const std::map<QString, QStringList> memberLack = {{"member_data", addedData}, {"member_info", addedInfo}};
    // The same three columns are missing from both pedometer tables, which leaves 18 of 21 and 47
    // of 50.
    const std::map<QString, QStringList> lifeLack = {
        {"life_corder_Info", {"lc_ver2_id", "lc_measurement_flag", "lc_weight_lb"}},
        {"life_corder_record_data", {"lc_ver2_id", "lc_measurement_flag", "lc_weight_lb"}}};
    makeOldFile(fresh + "Today_Measure.mdb", db("Today_Measure.mdb"), memberLack);
    makeOldFile(fresh + "Verify_Measure.mdb", db("Verify_Measure.mdb"), memberLack);
    makeOldFile(fresh + "LifeCorder.mdb", db("LifeCorder.mdb"), lifeLack);
    makeOldFile(fresh + "Error_Log.mdb", errors, {{"runtime_err", {"err_count"}}});
    // The row is written while err_count does not exist yet, so its value after the upgrade is
    // whatever the upgrade gives to existing rows.
    OpenDatabase(errors, "kelmiroq").Execute("INSERT INTO runtime_err (err_function) VALUES ('Old')");
    {
        Database old = OpenDatabase(db("Today_Measure.mdb"), "kelmiroq");
        // Rows must exist before the upgrade, as only they show which values the new columns
        // receive. The measurement refers to member 1, the first automatic number of a new file.
        // The block closes both files before the check runs.
        old.Execute("INSERT INTO member_info (id_num, pname) VALUES ('0001', 'Old')");
        old.Execute("INSERT INTO member_data (pinfo_index, mname) VALUES (1, 'Old')");
        Database life = OpenDatabase(db("LifeCorder.mdb"), "kelmiroq");
        life.Execute("INSERT INTO life_corder_Info (lc_torvanel_id) VALUES ('0001')");
        life.Execute("INSERT INTO life_corder_record_data (linfo_index, lc_data_id) VALUES (1, 'x')");
    }

    ASSERT_TRUE(Checking_The_DataBase_File());
    EXPECT_TRUE(platform::msgboxShown().empty());

    Database today = OpenDatabase(db("Today_Measure.mdb"), "kelmiroq");
    auto namesOf = [](const std::vector<DbColumnInfo>& columns) {
        QStringList out;
        for (const DbColumnInfo& c : columns) out << c.name;
        return out;
    };
    const auto dataColumns = today.TableColumns("member_data");
    // 184 old columns and 42 added ones give the 226 of a new file, but not in the same order.
    // Code that reads these tables must go by name and not by position.
    ASSERT_EQ(dataColumns.size(), 226u);
    // The added columns come last, in the order of the upgrade, with its types.
    EXPECT_EQ(namesOf(dataColumns).mid(226 - addedData.size()), addedData);
    // An older member_info has 26 less 4 columns, so the added ones start at index 22.
    EXPECT_EQ(namesOf(today.TableColumns("member_info")).mid(22), addedInfo);
    std::map<QString, QString> typeOf;
    for (const DbColumnInfo& c : dataColumns) typeOf[c.name] = c.type;
    // An upgraded file does not match a new one in every type. This column has 50 characters in a
    // new file and 30 here, and lbm_graph_percent is SINGLE there but text here.
    EXPECT_EQ(typeOf["practical_limit_data_nuva_nuvek"], "VARCHAR(30)");
    EXPECT_EQ(typeOf["lbm_graph_percent"], "VARCHAR(50)");
    EXPECT_EQ(typeOf["control_guide_for_nuva"], "INTEGER");
    EXPECT_EQ(typeOf["runo_kids_state"], "BIT");

    Recordset data = today.OpenRecordset("SELECT * FROM member_data");
    ASSERT_EQ(data.RecordCount(), 1);
    // Existing rows get 0 in the numeric columns listed and empty text in the text columns listed.
    // IsKgLb is the exception with -1, the value Jet uses for true.
    struct Value {
        const char* column;
        const char* text;
    } values[] = {{"height_for_runo", "0"},   {"man_age", "0"},         {"runo_kids_state", "0"},
                  {"Weight_Mode", "0"},       {"IsKgLb", "-1"},         {"goal_target_pbf", ""},
                  {"lbm_max_limit", "0"},     {"sub_machine_name", ""}, {"practical_limit_data_nuva_nuvek", ""}};
    for (const Value& v : values) {
        // Null is tested separately, so that a column left without a value is not taken for one
        // holding empty text.
        EXPECT_FALSE(data.Fields(v.column).IsNull()) << v.column;
        EXPECT_EQ(data.Fields(v.column).toText(), v.text) << v.column;
    }
    Recordset info = today.OpenRecordset("SELECT weight, target_pbf, Wrestler_Mode, IsKgLb FROM member_info");
    // In member_info all four added columns start at -1, weight and target_pbf included, unlike
    // the 0 of most numbers in member_data.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(info.Fields(k).toLong(), -1);

    // Verify_Measure.mdb gains only the first 31 columns of the list.
    Database verify = OpenDatabase(db("Verify_Measure.mdb"), "kelmiroq");
    const QStringList verifyNames = namesOf(verify.TableColumns("member_data"));
    // This comes to 226 - 42 + 31 = 215 columns, so 11 stay absent. Code that works on both files
    // cannot count on them here.
    EXPECT_EQ(verifyNames.size(), 226 - addedData.size() + 31);
    EXPECT_EQ(verifyNames.last(), "lbm_max_limit");
    EXPECT_FALSE(verifyNames.contains("Weight_Mode"));
    // The upgrade leaves member_info of this file alone: it keeps its 22 old columns and gains
    // none of the four.
    EXPECT_EQ(verify.TableColumns("member_info").size(), 22u);

    Database life = OpenDatabase(db("LifeCorder.mdb"), "kelmiroq");
    // Back to the full counts of a new file, 18 + 3 and 47 + 3.
    EXPECT_EQ(life.TableColumns("life_corder_Info").size(), 21u);
    EXPECT_EQ(life.TableColumns("life_corder_record_data").size(), 50u);
    Recordset day = life.OpenRecordset("SELECT lc_ver2_id, lc_measurement_flag, lc_weight_lb FROM life_corder_record_data");
    EXPECT_EQ(day.Fields(0).toText(), "");
    EXPECT_EQ(day.Fields(1).toText(), "0");
    EXPECT_EQ(day.Fields(2).toText(), "0");

    // An error row of an older release is one error: its count stays Null.
    Database errorLog = OpenDatabase(errors, "kelmiroq");
    EXPECT_EQ(errorLog.TableColumns("runtime_err").back().name, "err_count");
    EXPECT_TRUE(errorLog.OpenRecordset("SELECT err_count FROM runtime_err").Fields(0).IsNull());
    errorLog.Close();

    // A further start adds nothing.
    today.Close();
    verify.Close();
    life.Close();
    // Taken after the databases above are closed. The next check has to recognise the added
    // columns and must not fill in their values again, or the digests would differ.
    const auto upgraded = fileDigests();
    ASSERT_TRUE(Checking_The_DataBase_File());
    EXPECT_EQ(fileDigests(), upgraded);
}

// A cause is told once: an old file whose columns cannot be added (the disk takes
// nothing more) gives one message for its four failed additions.
TEST_F(DatabaseFilesTest, UpgradeThatCannotWriteIsToldOnce) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    const QString fresh = dir.path() + "/fresh/";
    QDir().mkpath(fresh);
    ASSERT_TRUE(QFile::rename(db("Today_Measure.mdb"), fresh + "Today_Measure.mdb"));
    Database_Release_Idle();
    // Three columns are missing from member_data and one from member_info, which makes the four
    // additions that are going to fail. The other files stay complete and need no upgrade.
    makeOldFile(fresh + "Today_Measure.mdb", db("Today_Measure.mdb"),
                {{"member_data", {"height_for_runo", "man_age", "IsKgLb"}}, {"member_info", {"weight"}}});
    {
        // With its indexes the start has nothing to write to the file but the columns.
        Database old = OpenDatabase(db("Today_Measure.mdb"), "kelmiroq");
        // The statements that created the indexes are read from SQLite's own schema table and run
        // unchanged on the older file, because makeOldFile copies none.
        Recordset indexes = OpenDatabase(fresh + "Today_Measure.mdb", "kelmiroq")
                                .OpenRecordset("SELECT sql FROM sqlite_master WHERE type = 'index'");
        for (; !indexes.IsEOF(); indexes.MoveNext()) old.Execute(indexes.Fields(0).toText());
    }
    Database_Release_Idle();
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // A write beyond the limit normally ends the process with this signal. Ignoring it makes the
    // write fail with an error instead, which is what the program would see on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // afterwards without special rights. Reading larger files is not affected.
    small.rlim_cur = 1500;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool result = Checking_The_DataBase_File();
    // Restored before the first assertion. An ASSERT that fails would otherwise leave the test
    // with the limit still in force, and later tests could not write their files.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(result);  // column additions that fail do not fail the check
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith("Error Code : "))
        << platform::msgboxShown()[0].text.toStdString();
    // 226 less the three missing columns: no addition got through, and the file can still be
    // opened and read after the failed attempts.
    EXPECT_EQ(Open_Database_File(db("Today_Measure.mdb")).TableColumns("member_data").size(), 223u);
}

TEST_F(DatabaseFilesTest, KeptOpenDatabasesRefuseOrphansAndOverLongValues) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    // The check only creates and upgrades the files. This second step opens the five global
    // databases that the rest of the program works with, so it has to come after the check.
    ASSERT_TRUE(All_Database_Openning());
    for (Database* d : {&objErrorLogDB, &objTodayMeasureDB, &objVerifyMeasureDB, &objMachineProtocolDB, &objLifeCorderDB})
        EXPECT_TRUE(d->IsOpen());

    // No member has the number 4711, so the foreign key refuses the measurement. Called directly
    // on the database, the refusal arrives as an exception.
    EXPECT_EQ(errorOf([] { objTodayMeasureDB.Execute("INSERT INTO member_data (pinfo_index, mname) VALUES (?, ?)",
                                                     {4711, "nobody"}); }),
              dbErrRelatedRecordRequired);
    // The same refusal by way of CreateTable_Execute returns false and shows a message instead of
    // throwing. Just one message is expected, so the direct call above showed none.
    EXPECT_FALSE(CreateTable_Execute(db("Today_Measure.mdb"), "INSERT INTO member_data (pinfo_index) VALUES (?)", {4711}));
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.endsWith("PROGRAM RESTART AGAIN!!!"));
    // Read through the kept connection, so neither refused insert left a row behind in either
    // place.
    EXPECT_EQ(objTodayMeasureDB.OpenRecordset("SELECT * FROM member_data").RecordCount(), 0);

    // A member with a measurement cannot be deleted before its measurements.
    objTodayMeasureDB.Execute("INSERT INTO member_info (id_num, pname) VALUES (?, ?)", {"0001", "A"});
    // The number must be fetched right after the insert into member_info, before another insert
    // can replace it. The measurement below needs it as its parent.
    const qint64 member = objTodayMeasureDB.LastAutoNumber();
    objTodayMeasureDB.Execute("INSERT INTO member_data (pinfo_index, id_number) VALUES (?, ?)", {member, "0001"});
    // Deleting the parent raises its own error number, distinct from that of a missing parent. A
    // caller has to delete the measurements first, as nothing is removed along with the member.
    EXPECT_EQ(errorOf([&] { objTodayMeasureDB.Execute("DELETE FROM member_info WHERE pindex = ?", {member}); }),
              dbErrRelatedRecordsExist);
    // id_num holds 20 characters and this value has 21. SQLite by itself does not enforce the
    // length in VARCHAR(20), so the refusal has to be provided on top of it.
    EXPECT_EQ(errorOf([] { objTodayMeasureDB.Execute("INSERT INTO member_info (id_num) VALUES (?)",
                                                     {QString(21, '1')}); }),
              dbErrFieldTooSmall);
    // The pedometer tables follow the same rule: there is no life_corder_Info row with number 9.
    EXPECT_EQ(errorOf([] { objLifeCorderDB.Execute("INSERT INTO life_corder_record_data (linfo_index) VALUES (9)"); }),
              dbErrRelatedRecordRequired);
}

TEST_F(DatabaseFilesTest, ErrorLogWritesRowsAndFallsBackToTheTextFile) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    // The text log has one file per day, named after the date, such as 20240131.TXT.
    const QString errorFile = root + "ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT";

    // Closed error database: the entry reaches the text file.
    RunTimeErr_LogSave("Before_Login", "Error Code : 5   Error Description : early");
    EXPECT_TRUE(readInstallFile("ERROR/" + QFileInfo(errorFile).fileName()).contains("early"));

    // From here on the error database is open, so the same function now writes to the table first.
    ASSERT_TRUE(All_Database_Openning());
    // The quotes and the semicolon would break a statement put together from text. They must come
    // back from the table unchanged.
    const QString withQuote = "Error Code : 3022   Error Description : O'Brien's \"row\"; again";
    RunTimeErr_LogSave("Member_Insert", withQuote);
    // Longer than err_msg allows: refused by the table, kept in the text file.
    const QString tooLong = "Error Code : 1   Error Description : " + QString(300, 'x');
    // The fixed part has 37 characters, so the message comes to 337 where err_msg takes 255. The
    // entry must not be shortened or lost.
    RunTimeErr_LogSave("Too_Long", tooLong);

    Recordset rs = objErrorLogDB.OpenRecordset("SELECT err_date, err_function, err_msg FROM runtime_err");
    // One row only: the over-long entry was refused, and the early one from before the opening is
    // not added to the table afterwards.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("err_function").toText(), "Member_Insert");
    EXPECT_EQ(rs.Fields("err_msg").toText(), withQuote);
    const QByteArray file = readInstallFile("ERROR/" + QFileInfo(errorFile).fileName());
    // The text file holds the function name, three spaces and the full message.
    EXPECT_TRUE(file.contains(("Too_Long   " + tooLong).toUtf8()));
    // The text file is only the fallback. An entry that reached the table is not written there a
    // second time.
    EXPECT_FALSE(file.contains("Member_Insert"));
}

TEST_F(DatabaseFilesTest, QuotesAndSemicolonsInNamesAndIdsRoundTrip) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    ASSERT_TRUE(All_Database_Openning());
    // The first three are short, but the last has 30 characters and would be refused by the 20 of
    // id_num. It is therefore cut with left(20) for writing, searching and comparing alike, and
    // still holds its quote and semicolon.
    const QString ids[] = {"12'34", "56\"78", "9;0--", "a'; DROP TABLE member_info; --"};
    const QString names[] = {"O'Brien", "Say \"Hi\"", "Semi;colon", "Ünal; 'x' \"y\""};
    for (int k = 0; k < 4; ++k) {
        // The values are passed as parameters and never become part of the statement, so their
        // quotes and semicolons are plain data.
        ASSERT_TRUE(CreateTable_Execute(db("Today_Measure.mdb"),
                                        "INSERT INTO member_info (id_num, pname, sungbyul) VALUES (?, ?, ?)",
                                        {ids[k].left(20), names[k], "1"}));
    }
    for (int k = 0; k < 4; ++k) {
        Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT id_num, pname FROM member_info WHERE id_num = ?",
                                                       {ids[k].left(20)});
        // Exactly one row for each ID. The rows were written by file path and are read through the
        // kept connection, so both must see the same data.
        ASSERT_EQ(rs.RecordCount(), 1) << ids[k].toStdString();
        EXPECT_EQ(rs.Fields("pname").toText(), names[k]);
        EXPECT_EQ(rs.Fields("id_num").toText(), ids[k].left(20));
    }
    // Names compare without regard to case, also beyond ASCII.
    EXPECT_EQ(objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info WHERE pname = ?",
                                              {QString::fromUtf8("ÜNAL; 'X' \"Y\"")}).RecordCount(),
              1);
}

TEST_F(DatabaseFilesTest, FileThatCannotBeMadeIsNeverLeftHalfMadeAndLaterFilesAreLeftAlone) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    Database_Release_Idle();
    // Only these two are removed; the other files stay complete, so the check has just these to
    // create.
    for (const char* name : {"Today_Measure.mdb", "Verify_Measure.mdb"}) ASSERT_TRUE(QFile::remove(db(name)));
    // Files may grow to one page only: the new file gets its header, its first
    // table no longer fits.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1500;
    setrlimit(RLIMIT_FSIZE, &small);
    // Both files are missing when this runs, but the check stops at the first one it cannot make.
    const bool result = Checking_The_DataBase_File();
    setrlimit(RLIMIT_FSIZE, &old);
    // A file that cannot be created fails the whole check, unlike a column that cannot be added to
    // an existing file.
    EXPECT_FALSE(result);
    // Neither the final name nor the path used while the file is being made may remain. A partial
    // file under the final name would be taken for a finished database at the next start.
    EXPECT_FALSE(QFile::exists(db("Today_Measure.mdb")));
    EXPECT_FALSE(QFile::exists(Database_File_Unfinished_Path(db("Today_Measure.mdb"))));
    EXPECT_FALSE(QFile::exists(db("Verify_Measure.mdb")));
    // It failed while its first table was made, after the file itself was created.
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith(db("Today_Measure.mdb")));
    EXPECT_TRUE(platform::msgboxShown()[0].text.endsWith("PROGRAM RESTART AGAIN!!!"));
    // The next start makes it again.
    platform::msgboxClearShown();
    // With the limit lifted the same call succeeds, so the failed attempt left nothing behind that
    // blocks a new one.
    EXPECT_TRUE(Checking_The_DataBase_File());
    EXPECT_TRUE(QFile::exists(db("Verify_Measure.mdb")));
    EXPECT_EQ(Open_Database_File(db("Today_Measure.mdb")).TableColumns("member_data").size(), 226u);
}

TEST_F(DatabaseFilesTest, OpeningFailuresOfTheKeptDatabases) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    Database_Release_Idle();
    // A pedometer file that is no database: the others stay usable.
    {
        // The file is overwritten after the check, so that the damage is met when the databases
        // are opened and not earlier.
        QFile f(db("LifeCorder.mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'z'));
    }
    // The pedometer data is optional: its failure is reported, but the opening as a whole still
    // succeeds.
    ASSERT_TRUE(All_Database_Openning());
    EXPECT_FALSE(objLifeCorderDB.IsOpen());
    EXPECT_EQ(byteLifeCorderLinkState, 7);
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.endsWith("Lifecorder DataBase Not Open"));
    EXPECT_EQ(objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info").RecordCount(), 0);
    // The failure is also recorded in the error table, which requires the error database to be
    // open by the time the entry is written.
    Recordset logged = objErrorLogDB.OpenRecordset("SELECT err_function FROM runtime_err");
    ASSERT_EQ(logged.RecordCount(), 1);
    EXPECT_TRUE(logged.Fields(0).toText().startsWith("LifeCorder_DataBase_Open"));

    // A missing working store ends the start.
    All_Database_Closing();
    // The earlier message is cleared, so that the first entry read below belongs to the second
    // opening.
    platform::msgboxClearShown();
    ASSERT_TRUE(QFile::remove(db("Today_Measure.mdb")));
    // Opening does not create a missing file; that is left to the start-up check. Unlike the
    // pedometer file, this one is required, so the result is false.
    EXPECT_FALSE(All_Database_Openning());
    ASSERT_FALSE(platform::msgboxShown().empty());
    EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith(db("Today_Measure.mdb")));
    EXPECT_TRUE(platform::msgboxShown()[0].text.endsWith("TORVANEL PROGRAM RESTART AGAIN"));
}

}  // namespace
