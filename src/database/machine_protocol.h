#pragma once
// The analyser field table machine_protocol of Machine_Protocol.mdb: its creation
// with the rows of every model, the rows and positions that files of older
// releases lack, and reading one model's row for the device link.
//
// The check of the database files calls Machine_Protocol_Table_Create for a new
// file, and Machine_Protocol_Table_Complete, Machine_Protocol_Table_Upgrade and
// Machine_Protocol_Rows_Complete for an existing one (database_files.h).
#include "database/record_layouts.h"

#include <QString>

// Creates the table on the file at `path` and inserts the rows of type codes 1 to
// 21 in order; false at the first failing statement.
bool Create_Machine_Protocol_Table(const QString& path);

// Inserts the row of a model (type codes 13 to 21) when the table has none for it.
// True when a row was inserted.
bool Add_Torvanel_Machine_Protocol(const QString& model);

// Position updates of rows that an older release inserted: each sets its columns
// only when its test column is Null or 0 in the model's row.
bool Update_Omre_Kids_Line(const QString& model);
bool Update_QALM810_AND_QALM610_Kids_Line(const QString& model);
bool Update_NUVA_AND_NUVEK_WAIST_MEASURE(const QString& model);
bool Update_NUVA_AND_NUVEK_Practcal_Limit(const QString& model);
bool Update_EZA_Abdominal_Mode(const QString& model);
bool Update_DELKAR_PYRANO_AND_DELKARII_WAIST_MEASURE(const QString& model);
// Adds the lean-mass columns when missing, then sets the segment water and
// lean-mass positions of the model's row, every time.
bool Update_EZA_LBM(const QString& model);

// Reads the row of a model (compared trimmed and in upper case) through
// objMachineProtocolDB when it is open, otherwise from the file. False when the
// table has no row for it or the read failed.
bool Read_Machine_Protocol_Row(const QString& model, Machine_Protocol_Row* row);
