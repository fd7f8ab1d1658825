/*
 * Reads back what the administrator settings leave behind, in the database and in the files of the
 * install folder, and puts their global state back after a test. openSettings hands over the entry
 * before it activates the settings; row and allRows then turn the stored options into name=value
 * text.
 */
#include "settings_fixture.h"

#include "database/database_files.h"
#include "settings/login.h"
#include "settings/manager_option.h"
#include "settings/result_paper_option.h"

#include <QDirIterator>
#include <QFile>

void SettingsTest::TearDown() {
    Manager_Option = Manager_Option_State{};
    tfManagerOptionWindowOpen = false;
    tfManagerOptionChanged = false;
    Result_Paper_Option = Result_Paper_Option_State{};
    tfResultPaperOptionWindowOpen = false;
    MainWindowTest::TearDown();
}

void SettingsTest::openSettings(int entry) {
    System_Manager_Option_Value_Setting(static_cast<Manager_Option_Entry>(entry));
    Manager_Option_Activate();
}

QStringList SettingsTest::row(const QString& table) {
    platform::Database db = Open_Database_File(Manager_Option_DataBase_Path());
    platform::Recordset rs = db.OpenRecordset("SELECT * FROM " + table);
    QStringList out;
    // An empty table gives an empty list; otherwise only the row the query opens on is read.
    if (rs.IsEOF()) return out;
    for (int i = 0; i < rs.FieldCount(); ++i) out << rs.FieldName(i) + "=" + rs.Fields(i).toText();
    return out;
}

QStringList SettingsTest::allRows() {
    QStringList out;
    for (const char* table : {"option_for_country_machine", "option_for_extra2", "option_for_manager_login",
                              "option_for_date_time", "option_for_serial_port", "backup_dbfile_option2"})
        out << row(table);
    return out;
}

QString SettingsTest::logText() const {
    QString out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Database files are skipped because their bytes are not text to search.
        if (path.endsWith(".mdb", Qt::CaseInsensitive)) continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) out += QString::fromUtf8(f.readAll());
    }
    return out;
}
