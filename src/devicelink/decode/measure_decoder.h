#pragma once
// The measurement decoder: one record of the analyser, split at its commas, and
// the model's row of the field table become the received values. It checks
// the record's kind and model code, identifies the member (an unknown ID with
// registration on the spot goes to the new-member dialog), reads the date and
// time, skips a record already stored, reads every quantity by its encoding,
// applies the model's special rules, and completes: save, display, after-save
// steps and the reply to the analyser. The same code serves every model; what
// differs per model is the row and the model table (devicelink/decode/link_models.h).
#include "database/record_layouts.h"

#include <QString>
#include <QStringList>

// Marks of one decoding.
struct Measure_Decode_Marks {
    bool mismatch = false;       // the record kind or model code did not fit the model
    bool skipped = false;        // not to be saved: a mismatch, its member, or stored already
    bool memberSkipped = false;  // skipped because no registered member has its ID
    bool failed = false;         // a conversion or step failed: the negative reply
};

void Receive_Data_Analyze_Save_Variable_SQL(const QStringList& fields, const Machine_Protocol_Row& row);

// A run-time error while a record is decoded: a row in the error log under the
// decoder's name, the error sound, and the record marked failed.
void Measure_Decode_Error(Measure_Decode_Marks& marks, int number, const QString& description);
