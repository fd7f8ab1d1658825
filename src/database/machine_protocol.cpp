/*
 * Keeps the machine_protocol table, in which each machine model has one row telling at which
 * position of a record its values stand. New files get the table with a row per model; older files
 * get missing columns, then missing rows, then positions that are still empty.
 * Read_Machine_Protocol_Row turns a row into a Machine_Protocol_Row and keeps the last one for the
 * next record. The mpc::Column enumeration ties this together: its order gives the table's columns
 * and the index into pos. Model names are trimmed and upper-cased before a row is looked up.
 */
#include "database/machine_protocol.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/logs.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>
#include <span>

using platform::Database;
using platform::DbError;
using platform::DbParams;
using platform::Recordset;

namespace {

const char* const kTable = "machine_protocol";

QString columnName(mpc::Column c) { return Machine_Protocol_Column_Name(c); }

QString modelKey(const QString& model) { return model.trimmed().toUpper(); }

// Columns that files of older releases lack; added as INTEGER and left Null.
const mpc::Column kUpgradeColumns[] = {
    mpc::runo_height, mpc::runo_height_x, mpc::runo_height_y, mpc::runo_weight, mpc::runo_weight_x,
    mpc::runo_weight_y, mpc::control_guide_for_nuva, mpc::week_time_for_calory, mpc::waist_measurement,
    mpc::reserve1_for_qalm810, mpc::reserve2_for_qalm810, mpc::practical_tbw_under, mpc::practical_tbw_top,
    mpc::practical_protein_under, mpc::practical_protein_top, mpc::practical_mineral_under,
    mpc::practical_mineral_top, mpc::practical_bodyfat_under, mpc::practical_bodyfat_top, mpc::goal_target_pbf,
    mpc::goal_predicted_weight, mpc::goal_predicted_fat_mass, mpc::goal_control, mpc::wrestler_target_pbf,
    mpc::wrestler_min_weight, mpc::wrestler_fat_mass, mpc::lbm_graph_percent, mpc::null_data_1, mpc::null_data_2,
    mpc::null_data_3, mpc::null_data_4, mpc::null_data_5,
};

struct Position_Setting {
    mpc::Column column;
    int position;
};

// A guarded position update: its columns are set only while the test column of
// the model's row is Null or 0.
struct Position_Update {
    const char* procedure;
    // Where it is one of the columns the update fills, a second run finds it set and changes
    // nothing.
    mpc::Column testColumn;
    std::span<const Position_Setting> settings;
};

const Position_Setting kOmreKidsLine[] = {
    {mpc::runo_height, 102}, {mpc::runo_height_x, 103}, {mpc::runo_height_y, 104},
    {mpc::runo_weight, 105}, {mpc::runo_weight_x, 106}, {mpc::runo_weight_y, 107},
};
const Position_Setting kQalmKidsLine[] = {
    {mpc::waist_measurement, 102}, {mpc::reserve1_for_qalm810, 103}, {mpc::reserve2_for_qalm810, 104},
};
const Position_Setting kNuvaWaist[] = {{mpc::waist_measurement, 103}};
// Positions 104 to 111 follow the waist at 103, the abdominal mode takes 112 and kEzaLbm goes on
// from 113 to 140. For the EZA models these groups share one record, so no number may be used
// twice among them.
const Position_Setting kNuvaPracticalLimit[] = {
    {mpc::practical_tbw_under, 104},     {mpc::practical_tbw_top, 105},     {mpc::practical_protein_under, 106},
    {mpc::practical_protein_top, 107},   {mpc::practical_mineral_under, 108}, {mpc::practical_mineral_top, 109},
    {mpc::practical_bodyfat_under, 110}, {mpc::practical_bodyfat_top, 111},
};
const Position_Setting kEzaAbdominalMode[] = {{mpc::mode, 112}};
const Position_Setting kDelkarWaist[] = {{mpc::waist_measurement, 126}};

const Position_Update kUpdateOmreKidsLine = {"Update_Omre_Kids_Line", mpc::runo_height, kOmreKidsLine};
const Position_Update kUpdateQalmKidsLine = {"Update_QALM810_AND_QALM610_Kids_Line", mpc::waist_measurement,
                                             kQalmKidsLine};
const Position_Update kUpdateNuvaWaist = {"Update_NUVA_AND_NUVEK_WAIST_MEASURE", mpc::waist_measurement, kNuvaWaist};
const Position_Update kUpdateNuvaPracticalLimit = {"Update_NUVA_AND_NUVEK_Practcal_Limit", mpc::practical_tbw_under,
                                                   kNuvaPracticalLimit};
// Tested on trunk_ecw, not on the column it sets: once Update_EZA_LBM has stored 117 there, this
// update no longer touches the mode.
const Position_Update kUpdateEzaAbdominalMode = {"Update_EZA_Abdominal_Mode", mpc::trunk_ecw, kEzaAbdominalMode};
const Position_Update kUpdateDelkarWaist = {"Update_DELKAR_PYRANO_AND_DELKARII_WAIST_MEASURE", mpc::waist_measurement,
                                            kDelkarWaist};

// The segment water and lean-mass positions, set on every start.
const Position_Setting kEzaLbm[] = {
    {mpc::right_hand_edema_ecw, 113}, {mpc::left_hand_edema_ecw, 114}, {mpc::right_foot_edema_ecw, 115},
    {mpc::left_foot_edema_ecw, 116},  {mpc::trunk_ecw, 117},           {mpc::icw_top, 118},
    {mpc::icw_low, 119},              {mpc::ecw_top, 120},             {mpc::ecw_low, 121},
    {mpc::right_hand_lbm, 122},       {mpc::left_hand_lbm, 123},       {mpc::lbm_hand_min, 124},
    {mpc::lbm_hand_low, 125},         {mpc::lbm_hand_top, 126},        {mpc::lbm_hand_max, 127},
    {mpc::right_foot_lbm, 128},       {mpc::left_foot_lbm, 129},       {mpc::lbm_foot_min, 130},
    {mpc::lbm_foot_low, 131},         {mpc::lbm_foot_top, 132},        {mpc::lbm_foot_max, 133},
    {mpc::trunk_lbm, 134},            {mpc::lbm_trunk_min, 135},       {mpc::lbm_trunk_low, 136},
    {mpc::lbm_trunk_top, 137},        {mpc::lbm_trunk_max, 138},       {mpc::lbm_min_limit, 139},
    {mpc::lbm_max_limit, 140},
};

Database openProtocolFile() {
    const QString path = Machine_Protocol_DataBase_Path();
    Database_File_Attribute_Reset(path);
    return Open_Database_File(path);
}

Recordset selectRow(Database& db, const QString& columns, const QString& key) {
    // `columns` goes into the statement as text, so it must be column names or "*" from this code;
    // the key is bound as a parameter.
    const QString sql = "SELECT " + columns + " FROM " + kTable + " WHERE machine_name = ?";
    const DbParams params = {key};
    if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
    return db.OpenRecordset(sql, params);
}

bool rowExists(const QString& key) {
    Database db = openProtocolFile();
    return !selectRow(db, "machine_name", key).IsEOF();
}

// One UPDATE of the model's row setting every listed column to its position. A row
// that already holds them all is left untouched, so a current file is not rewritten.
bool setPositions(std::span<const Position_Setting> settings, const QString& key) {
    QStringList assignments;
    QStringList current;
    // The values must follow the order of the question marks: new positions, key, then the
    // positions again. For kNuvaWaist they are 103, the key and 103.
    DbParams params;
    for (const Position_Setting& s : settings) {
        assignments << columnName(s.column) + " = ?";
        params.push_back(s.position);
    }
    params.push_back(key);
    for (const Position_Setting& s : settings) {
        // IS treats Null as a plain value. With = a Null column could make the NOT condition Null,
        // and the row would be skipped although its position is still missing.
        current << columnName(s.column) + " IS ?";
        params.push_back(s.position);
    }
    const QString sql = QString("UPDATE ") + kTable + " SET " + assignments.join(", ") +
                        " WHERE machine_name = ? AND NOT (" + current.join(" AND ") + ")";
    return CreateTable_Execute(Machine_Protocol_DataBase_Path(), sql, params);
}

// False covers more than a failure: it is also the answer for a model without a row and for one
// whose test column is already set.
bool positionUpdate(const Position_Update& u, const QString& model) {
    Fill_LogSave("FUNCTIOM", u.procedure, 4);
    const QString key = modelKey(model);
    try {
        double current = 0;
        {
            // The inner block ends the use of this database before setPositions works on the same
            // file through its path.
            Database db = openProtocolFile();
            const Recordset r = selectRow(db, columnName(u.testColumn), key);
            if (r.IsEOF()) return false;
            current = r.Fields(0).toDouble();  // Null reads as 0
        }
        if (current != 0) return false;
        return setPositions(u.settings, key);
    } catch (const DbError& e) {
        RunTimeErr_LogSave(u.procedure, Error_Text(e.number, e.description));
        return false;
    }
}

// The first column of the row that the table lacks, "" when it has them all.
QString missingColumn(Database& db, const Machine_Protocol_Row& row) {
    QSet<QString> present;
    for (const platform::DbColumnInfo& c : db.TableColumns(kTable)) present.insert(c.name.toLower());
    for (int c = mpc::machine_name + 1; c < mpc::kColumnCount; ++c) {
        const QString name = columnName(static_cast<mpc::Column>(c));
        // A negative entry marks a column the layout does not use; such a column may be absent
        // without holding the row back.
        if (row.pos[c] >= 0 && !present.contains(name.toLower())) return name;
    }
    return {};
}

}  // namespace

bool Create_Machine_Protocol_Table(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Create_Machine_Protocol_Table", 4);
    std::vector<platform::Jet_Column> columns = {{columnName(mpc::machine_name), "VARCHAR(50)"}};
    for (int c = mpc::machine_name + 1; c < mpc::kColumnCount; ++c)
        columns.push_back({columnName(static_cast<mpc::Column>(c)), "INTEGER"});
    if (!CreateTable_Execute(path, platform::Jet_Create_Table_SQL(kTable, columns))) return false;
    // Codes start at 1 and the last one is included. If an insert fails, the rows written so far
    // stay, and Machine_Protocol_Rows_Complete can add the others later.
    for (int code = 1; code <= kMachineTypeCount; ++code) {
        const Protocol_Insert insert = Insert_Protocol_Sequence_String(code, Machine_Type_Name(code));
        if (!CreateTable_Execute(path, insert.sql, insert.params)) return false;
    }
    return true;
}

bool Add_Torvanel_Machine_Protocol(const QString& model) {
    Fill_LogSave("FUNCTIOM", "Add_Torvanel_Machine_Protocol", 4);
    const QString key = modelKey(model);
    const int code = Machine_Type_Code(key);
    // Models with a code below 13 are not added here; their rows come from
    // Create_Machine_Protocol_Table or Machine_Protocol_Rows_Complete.
    if (code < 13) return false;
    try {
        Database db = openProtocolFile();
        // A model already present is left as it is, which lets Machine_Protocol_Table_Upgrade call
        // this more than once for one model.
        if (!selectRow(db, "machine_name", key).IsEOF()) return false;
        // A file of an older release gets the lean-mass columns of the newer layouts
        // only in a later upgrade step, which then inserts the row.
        const QString missing = missingColumn(db, Machine_Protocol_Layout(code, strMultiCountry));
        if (!missing.isEmpty()) {
            Fill_LogSave("QUERY_BASIC", "Add_Torvanel_Machine_Protocol : " + key + " waits for column " + missing, 1);
            return false;
        }
    } catch (const DbError& e) {
        RunTimeErr_LogSave("Add_Torvanel_Machine_Protocol", Error_Text(e.number, e.description));
        return false;
    }
    // Outside the try block, so the database object opened for the checks is gone before the
    // insert goes through the path.
    const Protocol_Insert insert = Insert_Protocol_Sequence_String(code, key);
    return CreateTable_Execute(Machine_Protocol_DataBase_Path(), insert.sql, insert.params);
}

bool Update_Omre_Kids_Line(const QString& model) { return positionUpdate(kUpdateOmreKidsLine, model); }

bool Update_QALM810_AND_QALM610_Kids_Line(const QString& model) {
    return positionUpdate(kUpdateQalmKidsLine, model);
}

bool Update_NUVA_AND_NUVEK_WAIST_MEASURE(const QString& model) { return positionUpdate(kUpdateNuvaWaist, model); }

bool Update_NUVA_AND_NUVEK_Practcal_Limit(const QString& model) {
    return positionUpdate(kUpdateNuvaPracticalLimit, model);
}

bool Update_EZA_Abdominal_Mode(const QString& model) { return positionUpdate(kUpdateEzaAbdominalMode, model); }

bool Update_DELKAR_PYRANO_AND_DELKARII_WAIST_MEASURE(const QString& model) {
    return positionUpdate(kUpdateDelkarWaist, model);
}

bool Update_EZA_LBM(const QString& model) {
    Fill_LogSave("FUNCTIOM", "Update_EZA_LBM", 4);
    // Runs through the enumeration from right_hand_lbm to lbm_max_limit, so a column placed
    // between the two is added as well. This comes before the row check: even without a row the
    // columns are there for the Add_Torvanel_Machine_Protocol call that follows in the upgrade.
    for (int c = mpc::right_hand_lbm; c <= mpc::lbm_max_limit; ++c)
        Machine_Protocol_Database_Field_Addtion(kTable, columnName(static_cast<mpc::Column>(c)), kFieldSingle, "", 0);
    const QString key = modelKey(model);
    try {
        if (!rowExists(key)) return false;
    } catch (const DbError& e) {
        if (e.number != platform::dbErrItemNotFound)
            RunTimeErr_LogSave("Update_EZA_LBM", Error_Text(e.number, e.description));
        return false;
    }
    // No test column guards this update: positions that differ from kEzaLbm are put back on each
    // run, while the statement itself skips a row that already agrees.
    return setPositions(kEzaLbm, key);
}

bool Read_Machine_Protocol_Row(const QString& model, Machine_Protocol_Row* row) {
    Fill_LogSave("FUNCTIOM", "Read_Machine_Protocol_Row", 4);
    if (!row) return false;
    // The row of the last model read, kept while its file stays as it was (a
    // record is decoded from this row, so it is wanted on every record).
    struct Kept_Row {
        QString key;
        QString path;
        platform::Db_Change_Stamp stamp;
        Machine_Protocol_Row row;
    };
    // One row for the whole program, so switching between two models reads the table on each
    // switch. It has no lock, so calls have to come from one thread.
    static std::optional<Kept_Row> kept;
    try {
        Database db = objMachineProtocolDB.IsOpen() ? objMachineProtocolDB : openProtocolFile();
        const QString key = modelKey(model);
        // Model, file and change stamp must all agree, so a kept row is not handed out for another
        // model, another file or one changed since.
        if (kept && kept->key == key && kept->path == db.Name() && kept->stamp == db.Change_Stamp()) {
            *row = kept->row;
            return true;
        }
        // Dropped before the query, so a missing row or an error leaves no old row to be returned
        // later.
        kept.reset();
        const Recordset r = selectRow(db, "*", key);
        if (r.IsEOF()) return false;
        // The row's fields in their order, each matched to its column once: a
        // record is decoded from this row, so it is read on every record.
        static const QHash<QString, int> columns = [] {
            QHash<QString, int> byName;
            for (int c = mpc::machine_name; c < mpc::kColumnCount; ++c)
                byName.insert(columnName(static_cast<mpc::Column>(c)).toLower(), c);
            return byName;
        }();
        // Filled aside and copied to *row only when complete, so the caller's row is unchanged
        // when the read fails.
        Machine_Protocol_Row out;
        for (int k = 0; k < r.FieldCount(); ++k) {
            // A column the enumeration does not know gives -1 and is passed over by both branches
            // below. A Null leaves its entry as a new Machine_Protocol_Row has it.
            const int c = columns.value(r.FieldName(k).toLower(), -1);
            const platform::DbValue v = r.Fields(k);
            if (c == mpc::machine_name) out.machine_name = v.toText();
            else if (c > mpc::machine_name && !v.IsNull()) out.pos[c] = v.toInt();
        }
        *row = out;
        kept = Kept_Row{key, db.Name(), db.Change_Stamp(), out};
        return true;
    } catch (const DbError& e) {
        RunTimeErr_LogSave("Read_Machine_Protocol_Row", Error_Text(e.number, e.description));
        return false;
    }
}

// ---------------------------------------------------------------------------
// The check of the database files

bool Machine_Protocol_Table_Create(const QString& path) { return Create_Machine_Protocol_Table(path); }

bool Machine_Protocol_Table_Complete(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Machine_Protocol_Table_Complete", 4);
    // The create function also writes the model rows. A table that exists but lacks rows is left
    // to Machine_Protocol_Rows_Complete.
    return Complete_Database_Tables(path, {{kTable, [&] { return Create_Machine_Protocol_Table(path); }, {}}});
}

void Machine_Protocol_Rows_Complete() {
    Fill_LogSave("FUNCTIOM", "Machine_Protocol_Rows_Complete", 4);
    QSet<QString> present;
    try {
        Database db = openProtocolFile();
        const QString sql = QString("SELECT machine_name FROM ") + kTable;
        Fill_LogSave("QUERY_BASIC", sql, 1);
        // Stored names pass through modelKey, so one that differs only in case or outer blanks
        // counts as present and gets no second row.
        for (Recordset r = db.OpenRecordset(sql); !r.IsEOF(); r.MoveNext())
            present.insert(modelKey(r.Fields(0).toText()));
        for (int code = 1; code <= kMachineTypeCount; ++code) {
            const QString key = modelKey(Machine_Type_Name(code));
            // A model whose layout needs a column the file lacks is skipped; once the column has
            // been added, a later call can insert it.
            if (present.contains(key) || !missingColumn(db, Machine_Protocol_Layout(code, strMultiCountry)).isEmpty())
                continue;
            const Protocol_Insert insert = Insert_Protocol_Sequence_String(code, key);
            CreateTable_Execute(Machine_Protocol_DataBase_Path(), insert.sql, insert.params);
        }
    } catch (const DbError& e) {
        RunTimeErr_LogSave("Machine_Protocol_Rows_Complete", Error_Text(e.number, e.description));
    }
}

void Machine_Protocol_Table_Upgrade() {
    Fill_LogSave("FUNCTIOM", "Machine_Protocol_Table_Upgrade", 4);
    // Columns come before rows and rows before positions: an insert needs its layout's columns,
    // and the position updates change only rows that exist.
    for (mpc::Column c : kUpgradeColumns)
        Machine_Protocol_Database_Field_Addtion(kTable, columnName(c), kFieldInteger, "", 0);
    for (const char* model : {"SUVO RUNO", "RUNO 627", "NUVA", "NUVEK", "EZA 461", "EZA 868", "TRELLIMAR 520",
                              "TRELLIMAR 527", "BREV 240"})
        Add_Torvanel_Machine_Protocol(model);
    Update_Omre_Kids_Line("PLUSOMRE 414");
    for (const char* model : {"QALM 810", "QALM 610", "QALM 410"}) Update_QALM810_AND_QALM610_Kids_Line(model);
    for (const char* model : {"NUVA", "NUVEK"}) {
        Update_NUVA_AND_NUVEK_WAIST_MEASURE(model);
        Update_NUVA_AND_NUVEK_Practcal_Limit(model);
    }
    // These models take the waist and limit positions of the NUVA pair, 103 to 111, and then 112
    // for the mode. The mode has to come before Update_EZA_LBM, which fills the column that its
    // test looks at.
    for (const char* model : {"EZA 461", "EZA 868", "TRELLIMAR 527"}) {
        Update_NUVA_AND_NUVEK_WAIST_MEASURE(model);
        Update_NUVA_AND_NUVEK_Practcal_Limit(model);
        Update_EZA_Abdominal_Mode(model);
    }
    for (const char* model : {"DELKAR DORE II", "DELKAR DORE", "PYRANO DORE"})
        Update_DELKAR_PYRANO_AND_DELKARII_WAIST_MEASURE(model);
    // On an older file the first attempt to add this model may have waited for the lean-mass
    // columns. This call adds them, and the next one can then insert the row.
    Update_EZA_LBM("EZA 461");
    Add_Torvanel_Machine_Protocol("EZA 461");
    Update_EZA_LBM("EZA 868");
    Add_Torvanel_Machine_Protocol("EZA 868");
    // No Update_EZA_LBM for this model: the calls above have already added the columns to the
    // shared table, so only the insert is tried again.
    Add_Torvanel_Machine_Protocol("TRELLIMAR 520");
    Update_EZA_LBM("TRELLIMAR 527");
    Add_Torvanel_Machine_Protocol("TRELLIMAR 527");
    Add_Torvanel_Machine_Protocol("BREV 240");
}
