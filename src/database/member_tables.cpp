/*
 * Defines the schema of member_info and member_data once and uses it both to make the tables in
 * new files and to bring older files up to it. The column lists feed the create statements, the
 * index list feeds both creation and completion, and the additions list feeds the column upgrades.
 * A table comes before its indexes, and a creation stops at the first statement that fails. A new
 * column belongs both in its table's column list, for new files, and in the additions list, for
 * files already in use.
 */
#include "database/member_tables.h"

#include "database/database_files.h"
#include "foundation/logs.h"

using platform::Jet_Create_Table_SQL;

// GLOB must match the whole text, so "09:05:07" fails this condition, while "9:05:07" and
// "2001-02-03 09:05:07" meet it. A NULL time gives NULL and so does not meet it either. A query
// should use this very text: SQLite takes a partial index only when the query's own condition
// implies the index's condition. The header's extern declaration gives this const external
// linkage, so other sources can share it.
const char* const kReceivedTimeOtherForm = "received_time NOT GLOB '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]'";

namespace {

// Text on the member tables compares without regard to case.
constexpr bool kNoCase = true;

// Each entry is a type followed by the names that share it, parted by spaces: "VARCHAR(20)" with
// "id_num member_num" stands for two columns. The list is built at the first call and lives until
// the program ends, so the reference stays valid.
const std::vector<platform::Jet_Column>& memberInfoColumns() {
    static const std::vector<platform::Jet_Column> columns = Column_List({
        {"AUTOINCREMENT CONSTRAINT pkindex PRIMARY KEY", "pindex"},
        {"SHORT", "pgubun"},
        {"VARCHAR(20)", "id_num member_num"},
        {"VARCHAR(50)", "pname"},
        {"VARCHAR(4)", "sungbyul"},
        {"SHORT", "age"},
        {"VARCHAR(50)", "citizen_no address email"},
        {"DATE", "birthday"},
        {"VARCHAR(20)", "tel_num"},
        {"SHORT", "calory"},
        {"SINGLE", "height weight"},
        {"SHORT", "target_pbf Wrestler_Mode IsKgLb"},
        {"VARCHAR(50)", "hiragana"},
        {"VARCHAR(10)", "japen_date"},
        {"DATE", "measure_date"},
        {"TIME", "measure_time"},
        {"VARCHAR(50)", "pmemo"},
        {"VARCHAR(20)", "lifecorder_cpuno"},
        {"BIT", "lifecorder_data_exist_state fill_finish_state"},
    });
    return columns;
}

// pinfo_index ties a measurement to its row in member_info, and simple_index is the row's own
// counter. Some name lists run over several adjacent string literals, which the compiler joins
// with nothing between them. The space at the end of each piece is therefore needed: without it
// "left_foot_mbf_judge" and "trunk_mbf_judge" would become one name. The indexes below refer to
// these names, so a column renamed here must be renamed there too.
const std::vector<platform::Jet_Column>& memberDataColumns() {
    static const std::vector<platform::Jet_Column> columns = Column_List({
        {"LONG REFERENCES member_info", "pinfo_index"},
        {"AUTOINCREMENT CONSTRAINT pkindex PRIMARY KEY", "simple_index"},
        {"VARCHAR(50)", "machine_name sub_machine_name mname"},
        {"VARCHAR(20)", "id_number"},
        {"DATE", "received_date"},
        {"TIME", "received_time"},
        {"DATE", "measure_date"},
        {"TIME", "measure_time"},
        {"VARCHAR(5)", "mode"},
        {"SINGLE", "height weight"},
        {"SHORT", "sex age calory"},
        {"SINGLE", "pbf_rate mbf_quantity lbm_quantity tbw_quantity bmi std_weight"},
        {"VARCHAR(6)", "fat"},
        {"SINGLE", "bmr impedance"},
        {"VARCHAR(5)", "fat_type fat_xy"},
        {"SINGLE", "protein_quantity muscle_quantity mineral_quantity icf ecf bcm muscle_standard"},
        {"VARCHAR(5)", "muscle_control_value"},
        {"SINGLE", "lbm_top_limit lbm_low_limit reserved"},
        {"SINGLE", "rigth_hand_water left_hand_water right_foot_water left_foot_water trunk_water"},
        {"SINGLE", "right_hand_muscle left_hand_muscle right_foot_muscle left_foot_muscle trunk_muscle"},
        {"SINGLE", "mvf_quantity"},
        {"VARCHAR(5)", "mvf_level mvf_type"},
        {"SINGLE", "msf_quantity whr_rate"},
        {"VARCHAR(5)", "whr_level whr_type"},
        {"INTEGER", "body_age"},
        {"VARCHAR(5)", "weight_control_value mbf_control_value lbm_control_value"},
        {"SINGLE", "mbf_standard_under mbf_standard mbf_standard_over"},
        {"VARCHAR(5)", "mbf_control_step"},
        {"SINGLE", "standard_beauty_weight edema vfa"},
        {"SINGLE", "right_hand_mbf left_hand_bmf right_foot_mbf left_foot_mbf trunk_mbf"},
        {"VARCHAR(5)", "right_hand_mbf_judge left_hand_bmf_judge right_foot_mbf_judge left_foot_mbf_judge "
                       "trunk_mbf_judge"},
        {"VARCHAR(5)", "muscle_grade_i muscle_grade_ii mbf_grade_i mbf_grade_ii protein_grade mineral_grade lbm_grade"},
        {"SINGLE", "protein_top_limit protein_low_limit mineral_top_limit mineral_low_limit"},
        {"SINGLE", "weight_min_limit weight_low_limit weight_top_limit weight_max_limit "
                   "bmi_min_limit bmi_low_limit bmi_top_limit bmi_max_limit "
                   "pbf_min_limit pbf_low_limit pbf_top_limit pbf_max_limit "
                   "muscle_min_limit muscle_low_limit muscle_top_limit muscle_max_limit "
                   "tbw_min_limit tbw_low_limit tbw_top_limit tbw_max_limit "
                   "mbf_min_limit mbf_low_limit mbf_top_limit mbf_max_limit"},
        {"SINGLE", "vsr VSR_min_limit VSR_low_limit VSR_top_limit VSR_max_limit"},
        {"SINGLE", "beauty_weight"},
        {"VARCHAR(5)", "print_option_ctrl"},
        {"SINGLE", "right_impedance_1k right_impedance_5k right_impedance_50k right_impedance_250k "
                   "right_impedance_550k right_impedance_1m left_impedance_1k left_impedance_5k "
                   "left_impedance_50k left_impedance_250k left_impedance_550k left_impedance_1m"},
        {"SINGLE", "right_impedance_hand left_impedance_hand right_impedance_foot left_impedance_foot trunk_impedance"},
        {"SINGLE", "pbf_05_year pbf_10_year pbf_15_year pbf_20_year vfa_05_year vfa_10_year vfa_15_year vfa_20_year "
                   "bmr_05_year bmr_10_year bmr_15_year bmr_20_year"},
        {"SINGLE", "right_reactance_1k right_reactance_5k right_reactance_50k right_reactance_250k "
                   "right_reactance_550k right_reactance_1m left_reactance_1k left_reactance_5k "
                   "left_reactance_50k left_reactance_250k left_reactance_550k left_reactance_1m"},
        {"SINGLE", "right_hand_edema_ecf left_hand_edema_ecf right_foot_edema_ecf left_foot_edema_ecf trunk_ecf"},
        {"SINGLE", "right_hand_edema_ecw left_hand_edema_ecw right_foot_edema_ecw left_foot_edema_ecw trunk_ecw"},
        {"SINGLE", "bujong_judge bujong_judge_top bujong_judge_low"},
        {"SINGLE", "bcm_in_water bcm_out_water bone_slim"},
        {"SINGLE", "ecw_top ecw_low icw_top icw_low"},
        {"BIT", "child_print"},
        {"LONG", "sys mean dias pulse prp"},
        {"SINGLE", "height_for_runo"},
        {"LONG", "height_xposition_for_runo height_yposition_for_runo"},
        {"SINGLE", "weight_for_runo"},
        {"LONG", "weight_xposition_for_runo weight_yposition_for_runo"},
        {"SINGLE", "waist_measurement"},
        {"LONG", "man_age"},
        {"BIT", "runo_kids_state"},
        {"LONG", "control_guide_for_nuva week_time_for_calory"},
        {"VARCHAR(50)", "practical_limit_data_nuva_nuvek"},
        {"SINGLE", "right_hand_lbm left_hand_lbm right_foot_lbm left_foot_lbm trunk_lbm"},
        {"SINGLE", "lbm_hand_min lbm_hand_low lbm_hand_top lbm_hand_max lbm_foot_min lbm_foot_low lbm_foot_top "
                   "lbm_foot_max lbm_trunk_min lbm_trunk_low lbm_trunk_top lbm_trunk_max"},
        {"SINGLE", "lbm_min_limit lbm_max_limit"},
        {"BIT", "Weight_Mode"},
        {"VARCHAR(2)", "goal_target_pbf"},
        {"VARCHAR(5)", "goal_predicted_weight goal_predicted_fat_mass goal_control"},
        {"VARCHAR(2)", "wrestler_target_pbf"},
        {"VARCHAR(5)", "wrestler_min_weight wrestler_fat_mass"},
        {"SINGLE", "lbm_graph_percent"},
        {"INTEGER", "IsKgLb"},
    });
    return columns;
}

// Columns that older releases lack, in the order they are added. Verify_Measure.mdb
// receives only the first kVerifyRows of them.
const Field_Addition_Row kTodayAdditions[] = {
    {"member_data", "height_for_runo", kFieldSingle, "0", 0},
    {"member_data", "height_xposition_for_runo", kFieldLong, "0", 0},
    {"member_data", "height_yposition_for_runo", kFieldLong, "0", 0},
    {"member_data", "weight_for_runo", kFieldSingle, "0", 0},
    {"member_data", "weight_xposition_for_runo", kFieldLong, "0", 0},
    {"member_data", "weight_yposition_for_runo", kFieldLong, "0", 0},
    {"member_data", "man_age", kFieldLong, "0", 0},
    {"member_data", "runo_kids_state", kFieldBit, "FALSE", 0},
    {"member_data", "control_guide_for_nuva", kFieldInteger, "0", 0},
    {"member_data", "week_time_for_calory", kFieldInteger, "0", 0},
    {"member_data", "waist_measurement", kFieldSingle, "0", 0},
    {"member_data", "practical_limit_data_nuva_nuvek", kFieldVarchar, "", 30},
    {"member_data", "right_hand_lbm", kFieldSingle, "0", 0},
    {"member_data", "left_hand_lbm", kFieldSingle, "0", 0},
    {"member_data", "right_foot_lbm", kFieldSingle, "0", 0},
    {"member_data", "left_foot_lbm", kFieldSingle, "0", 0},
    {"member_data", "trunk_lbm", kFieldSingle, "0", 0},
    {"member_data", "lbm_hand_min", kFieldSingle, "0", 0},
    {"member_data", "lbm_hand_low", kFieldSingle, "0", 0},
    {"member_data", "lbm_hand_top", kFieldSingle, "0", 0},
    {"member_data", "lbm_hand_max", kFieldSingle, "0", 0},
    {"member_data", "lbm_foot_min", kFieldSingle, "0", 0},
    {"member_data", "lbm_foot_low", kFieldSingle, "0", 0},
    {"member_data", "lbm_foot_top", kFieldSingle, "0", 0},
    {"member_data", "lbm_foot_max", kFieldSingle, "0", 0},
    {"member_data", "lbm_trunk_min", kFieldSingle, "0", 0},
    {"member_data", "lbm_trunk_low", kFieldSingle, "0", 0},
    {"member_data", "lbm_trunk_top", kFieldSingle, "0", 0},
    {"member_data", "lbm_trunk_max", kFieldSingle, "0", 0},
    {"member_data", "lbm_min_limit", kFieldSingle, "0", 0},
    {"member_data", "lbm_max_limit", kFieldSingle, "0", 0},
    {"member_data", "Weight_Mode", kFieldBit, "FALSE", 0},
    {"member_info", "weight", kFieldSingle, "-1", 0},
    {"member_info", "target_pbf", kFieldShort, "-1", 0},
    {"member_info", "Wrestler_Mode", kFieldShort, "-1", 0},
    {"member_info", "IsKgLb", kFieldShort, "-1", 0},
    {"member_data", "goal_target_pbf", kFieldVarchar, "", 2},
    {"member_data", "goal_predicted_weight", kFieldVarchar, "", 5},
    {"member_data", "goal_predicted_fat_mass", kFieldVarchar, "", 5},
    {"member_data", "goal_control", kFieldVarchar, "", 5},
    {"member_data", "wrestler_target_pbf", kFieldVarchar, "", 2},
    {"member_data", "wrestler_min_weight", kFieldVarchar, "", 5},
    {"member_data", "wrestler_fat_mass", kFieldVarchar, "", 5},
    {"member_data", "IsKgLb", kFieldInteger, "-1", 0},
    {"member_data", "sub_machine_name", kFieldVarchar, "", 50},
    {"member_data", "lbm_graph_percent", kFieldVarchar, "", 50},
};
// Counted from the top, 31 rows end with lbm_max_limit, and Weight_Mode is the first row that
// Verify_Measure.mdb does not get. No member_info row is among the 31. The number does not follow
// the list: a row inserted within the first part would push lbm_max_limit out, so new rows go at
// the end unless this count is changed with them.
constexpr int kVerifyRows = 31;

// Takes the first `rows` entries in list order, so `rows` must not exceed the length of the list.
// verifyFlag picks the file: 0 for Today_Measure.mdb, -1 for Verify_Measure.mdb.
void addColumns(int rows, int verifyFlag) {
    for (int k = 0; k < rows; ++k) {
        const Field_Addition_Row& r = kTodayAdditions[k];
        ToDay_And_Verify_Database_Field_Addtion(r.table, r.column, r.typeCode, r.value, r.length, verifyFlag);
    }
}

// The indexes of both tables: each table's own, then lookup indexes, since the
// tables' own lead with other columns, which would leave these lookups a scan of
// the whole table. The member by ID (a received measurement, the member search)
// and by name (the member search, the duplicate test), and the measurements of an
// ID by day and time (the newest measurement of an ID, the duplicate check of a
// received measurement, which also looks at the times kept in another form: the
// partial index of those), the measurements of a member in the order received (the
// newest of a member for the sheet window, found at the end of the index whatever
// the member's history), and the measurements of a stored name over a period (the
// history grid). The text columns compare without regard to case, and so do their
// indexes.
struct Table_Index {
    // The table name is the key by which indexesOf and supersededIndexesOf pick entries; it must
    // be spelled exactly as in their calls, case included.
    const char* table;
    const char* name;
    const char* columns;
    const char* where = nullptr;  // a partial index: the rows it holds
};
// The order of columns within an index matters. With "id_number, received_date, received_time" a
// lookup can fix the ID and the day and then read one range of times; with the time first it could
// not narrow by ID. The partial index has the same three columns, so the same lookup with
// kReceivedTimeOtherForm added finds the remaining rows of that ID and day.
const Table_Index kIndexes[] = {
    {"member_info", "idxmember_pinfo", "member_num, pname, measure_date, hiragana"},
    {"member_info", "idxmember_id_num", "id_num"},
    {"member_info", "idxmember_pname", "pname"},
    {"member_data", "idxmemdata_index",
     "pinfo_index, mname, measure_date, measure_time, received_date, received_time, id_number"},
    {"member_data", "idxmemdata_received_time", "id_number, received_date, received_time"},
    {"member_data", "idxmemdata_received_other_time", "id_number, received_date, received_time",
     kReceivedTimeOtherForm},
    {"member_data", "idxmemdata_member_received", "pinfo_index, received_date, received_time"},
    {"member_data", "idxmemdata_name", "mname, received_date"},
};

// Indexes of older releases that one above replaces: dropped where present.
const Table_Index kSupersededIndexes[] = {
    {"member_data", "idxmemdata_received", "id_number, received_date"},
};

// For idxmember_id_num this gives "CREATE INDEX idxmember_id_num ON member_info (id_num)"; an
// entry with a condition gets " WHERE " and that condition at the end. The statement has no IF NOT
// EXISTS, so it fails where an index of that name is already present, and it must be run only for
// indexes the file lacks.
QString indexSql(const Table_Index& index) {
    const QString sql = QString("CREATE INDEX %1 ON %2 (%3)").arg(index.name, index.table, index.columns);
    return index.where ? sql + " WHERE " + index.where : sql;
}

// Gives pairs of index name and create statement in the order of kIndexes: three for member_info,
// five for member_data. The names are compared as text, since equal literals need not share an
// address. A table without entries gives an empty list.
std::vector<std::pair<QString, QString>> indexesOf(const char* table) {
    std::vector<std::pair<QString, QString>> out;
    for (const Table_Index& index : kIndexes)
        if (QLatin1String(index.table) == QLatin1String(table)) out.emplace_back(index.name, indexSql(index));
    return out;
}

// Names alone are enough to drop an index. idxmemdata_received can go because its columns,
// id_number and received_date, are the leading columns of idxmemdata_received_time, which serves
// the same lookups. For member_info the list is empty.
std::vector<QString> supersededIndexesOf(const char* table) {
    std::vector<QString> out;
    for (const Table_Index& index : kSupersededIndexes)
        if (QLatin1String(index.table) == QLatin1String(table)) out.emplace_back(index.name);
    return out;
}

// The table must exist before an index can be put on it. Every statement is a call of its own, so
// a failure at an index leaves the table and the earlier indexes in place; Member_Tables_Complete
// can add the rest later.
bool createTable(const QString& path, const char* table, const std::vector<platform::Jet_Column>& columns) {
    if (!CreateTable_Execute(path, Jet_Create_Table_SQL(table, columns, kNoCase))) return false;
    for (const auto& index : indexesOf(table))
        if (!CreateTable_Execute(path, index.second)) return false;
    return true;
}

}  // namespace

bool Create_Member_Info_Table(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Create_Member_Info_Table", 4);
    return createTable(path, "member_info", memberInfoColumns());
}

bool Create_Member_Data_Table(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Create_Member_Data_Table", 4);
    return createTable(path, "member_data", memberDataColumns());
}

bool Member_Tables_Complete(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Member_Tables_Complete", 4);
    // member_info stands first because member_data refers to it. The two creators make their
    // indexes themselves, so the index lists matter for a table that is present but lacks some of
    // them. The lambdas hold `path` by reference and are valid only as long as this call runs.
    return Complete_Database_Tables(path, {
                                              {"member_info", [&] { return Create_Member_Info_Table(path); },
                                               indexesOf("member_info"), supersededIndexesOf("member_info")},
                                              {"member_data", [&] { return Create_Member_Data_Table(path); },
                                               indexesOf("member_data"), supersededIndexesOf("member_data")},
                                          });
}

void Today_Measure_Columns_Upgrade() { addColumns(static_cast<int>(std::size(kTodayAdditions)), 0); }

void Verify_Measure_Columns_Upgrade() { addColumns(kVerifyRows, -1); }
