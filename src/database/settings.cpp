/*
 * Moves settings between the option tables of the manager database and the global variables. One
 * entry point opens the file, runs a single update or loads every table, and closes the file
 * again. Both directions are driven by the column descriptors of option_tables: loading writes
 * each field into its global, saving builds an UPDATE from the same list. An error is reported
 * where it happens and makes the result false, but loading goes on with defaults in place of what
 * could not be read.
 */
#include "database/settings.h"

#include "database/database_files.h"
#include "database/option_tables.h"
#include "foundation/build_info.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFileInfo>

using namespace option_tables;

namespace {

// Reports one error of the settings door: a box in the Asian countries, always a
// runtime_err row. The call's result becomes false.
void reportError(const platform::DbError& e, bool* ok) {
    *ok = false;
    const QString country = strMultiCountry;
    QString sentence;
    if (country == "KOREA") sentence = QString::fromUtf8("시스템 관리자 선택사항을 기본값으로 교체합니다. ");
    else if (country == "JAPAN") sentence = QString::fromUtf8("システム管理者選択事項を基本値に入れ替えます。");
    else if (country == "CHINA") sentence = QString::fromUtf8("程序管理员选项变更为默认值。 ");
    // The sentence doubles as the switch for the box: for any other country it is still empty
    // here, so the error goes to the log alone.
    if (!sentence.isEmpty())
        platform::MsgBox("Error Code : " + QString::number(e.number) + "\r\n\r\nError Description :" + e.description +
                             "\r\n\r\n" + sentence,
                         platform::vbCritical);
    RunTimeErr_LogSave("System_Manager_Option_Table_Handling", Error_Text(e.number, e.description));
}

// A column's stored value into its global; Null reads as the column's fallback.
void loadColumn(const Column& c, const platform::Recordset& rs, bool* ok) {
    // Such a column has no global behind it, so it must be left before anything is read or
    // assigned.
    if (c.kind == Kind::None) return;
    platform::DbValue v;
    try {
        v = rs.Fields(c.name);
    } catch (const platform::DbError& e) {
        reportError(e, ok);
        // An unreadable column gets the same fallback as a Null one, nullValue if it has one and
        // def otherwise, but it also turns the load's result false.
        assignText(c, resolveValue(c.nullValue ? c.nullValue : c.def));
        return;
    }
    if (v.IsNull()) {
        assignText(c, resolveValue(c.nullValue ? c.nullValue : c.def));
        return;
    }
    switch (c.kind) {
    case Kind::Bool: *static_cast<bool*>(c.global) = v.toBool(); break;
    case Kind::Text:
        *static_cast<QString*>(c.global) =
            QLatin1String(c.type) == QLatin1String("DATE") ? v.toDate().toString(Qt::ISODate) : v.toText();
        break;
    case Kind::Int: {
        bool number = true;
        // Text must be a whole number once trimmed: " 12 " gives 12, while "12a" or an empty text
        // clears the flag and is reported as error 13.
        const int value = v.type() == platform::DbValue::Text ? v.toText().trimmed().toInt(&number) : v.toInt();
        if (number) *static_cast<int*>(c.global) = value;
        else reportError(platform::DbError(13, "Type mismatch"), ok);  // keeps its earlier value
        break;
    }
    case Kind::Byte: *static_cast<uint8_t*>(c.global) = static_cast<uint8_t>(v.toInt()); break;
    case Kind::None: break;
    }
}

// An exchange folder: empty becomes the default; a missing one is made (one level).
void checkFolder(QString* folder, const QString& fallback) {
    if (folder->trimmed().isEmpty()) {
        *folder = fallback;
        return;
    }
    QString path = *folder;
    // Only this copy gets forward slashes for Qt's folder calls; the setting itself keeps its
    // spelling.
    path.replace('\\', '/');
    if (!QFileInfo(path).isDir()) QDir().mkdir(path);
}

// Loads one table; false when the table is missing or empty (its defaults were set).
bool loadTable(platform::Database& db, const Table& t, bool* ok) {
    const QString select = QString("SELECT * FROM %1").arg(t.name);
    platform::Recordset rs;
    try {
        rs = db.OpenRecordset(select);
    } catch (const platform::DbError& e) {
        Fill_LogSave("QUERY_HIGH", select, 3);
        // This table is created when it cannot be opened. If that works, nothing is reported and
        // the load still counts as successful.
        if (QLatin1String(t.name) == QLatin1String("backup_dbfile_option2")) {
            if (!Create_Backup_DBFile_Option2_Table()) reportError(e, ok);
            return false;
        }
        reportError(e, ok);
        t.defaults();
        return false;
    }
    Fill_LogSave("QUERY_HIGH", select, 3);
    // An empty table is no error: its defaults are set and the overall result stays as it was.
    if (rs.IsEOF()) {
        t.defaults();
        return false;
    }
    rs.MoveFirst();
    // Only the first row is read, as each table keeps its settings in a single row.
    for (int i = 0; i < t.count; ++i) loadColumn(t.columns[i], rs, ok);
    return true;
}

bool loadAll(platform::Database& db) {
    bool ok = true;
    const TableId order[] = {kExtra2, kManagerLogin, kDateTime, kInterfaceSet,
                             kSerialPort, kCountryMachine, kEachForm, kBackupOption2};
    for (TableId id : order) {
        const bool hadRow = loadTable(db, table(id), &ok);
        // These corrections apply only to values read from a row; after a missing or empty table
        // the defaults stand as they are.
        if (id == kInterfaceSet && hadRow) {
            checkFolder(&strInterfaceReadFilePath, Install_Folder("INTERFACE/INTERFACE READ"));
            checkFolder(&strInterfaceWriteFilePath, Install_Folder("INTERFACE/INTERFACE WRITE"));
            // Without the OCS connection the four file-making switches are forced off, whatever
            // the row says.
            if (!tfOCSConnectionUsed)
                tfCheckMakeMeasureText = tfCheckMakeMeasureJPG = tfCheckMakeMeasureCSV = tfMakeWholeOneFile = false;
        }
        if (id == kEachForm && hadRow && !tfBloodDataReceived) tfBloodPRPDisplay = tfBloodMeanDisplay = false;
    }
    return ok;
}

// An UPDATE of every row of `t` setting `columns` from their globals.
void saveColumns(TableId id, const QStringList& skip, const QVariant* forced = nullptr, const char* forcedColumn = nullptr) {
    const Table& t = table(id);
    QStringList sets;
    platform::DbParams params;
    for (int i = 0; i < t.count; ++i) {
        const Column& c = t.columns[i];
        // Each column that is kept adds one "name = ?" and one parameter in the same pass, so the
        // two lists stay in step. With columns a, b, c and b skipped, the statement sets "a = ?, c
        // = ?" and carries two values.
        if (c.kind == Kind::None || skip.contains(c.name)) continue;
        sets << QString("%1 = ?").arg(c.name);
        // A caller naming forcedColumn must also pass forced, which is dereferenced here in place
        // of the global's value.
        params.push_back(forcedColumn && QLatin1String(c.name) == QLatin1String(forcedColumn) ? *forced
                                                                                             : globalValue(c));
    }
    System_Manager_Option_Table_Handling(2, QString("UPDATE %1 SET %2").arg(t.name, sets.join(", ")), params);
}

}  // namespace

bool System_Manager_Option_Table_Handling(int mode, const QString& statement, const platform::DbParams& params) {
    Fill_LogSave("FUNCTIOM", "System_Manager_Option_Table_Handling", 4);
    bool ok = true;
    platform::Database db;
    const QString path = Manager_Option_DataBase_Path();
    try {
        // A missing file is raised as a DbError so that it takes the same way out as a failed
        // open.
        if (!QFileInfo::exists(path)) throw platform::DbError(platform::dbErrFileNotFound, "Could not find file '" + path + "'.");
        Database_File_Attribute_Reset(path);
        db = Open_Database_File(path);
    } catch (const platform::DbError& e) {
        reportError(e, &ok);
        // This runs in every mode, so a save that cannot open the file also puts these globals
        // back to their defaults.
        Setup_All_System_Manager_Option_Variable_Default_Value();
        return false;
    }
    if (mode == 2) {
        try {
            db.Execute(statement, params, platform::dbFailOnError);
        } catch (const platform::DbError& e) {
            reportError(e, &ok);
        }
        // The statement is traced whether it succeeded or failed.
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(statement, params), 1);
    } else if (mode == 3) {
        ok = loadAll(db) && ok;
    }
    db.Close();
    return ok;
}

// Serves as the fallback when the file cannot be opened, since no table's own defaults are reached
// then.
void Setup_All_System_Manager_Option_Variable_Default_Value() {
    Fill_LogSave("FUNCTIOM", "Setup_All_System_Manager_Option_Variable_Default_Value", 4);
    Setup_Default_Value_for_Country_Machine_Option();
    Setup_Default_Value_for_Date_Time_Format_Option();
    Setup_Default_Value_for_Serial_Port_Option();
    Setup_Default_Value_for_Extra2_Option();
}

void Update_SystemManager_Option_For_EachForm_Variable() {
    Fill_LogSave("FUNCTIOM", "Update_SystemManager_Option_For_EachForm_Variable", 4);
    const QVariant notFirstRun = false;
    // The three named columns are left out and keep their stored values. program_first_run is
    // written as false regardless of its global.
    saveColumns(kEachForm, {"View_NUVA_USB_Mode", "Use_NUVA_USB_Mode", "NUVA_USB_Save_Type"}, &notFirstRun,
                "program_first_run");
}

void Update_InterFace_Setting() {
    Fill_LogSave("FUNCTIOM", "Update_InterFace_Setting", 4);
    saveColumns(kInterfaceSet, {});
}
