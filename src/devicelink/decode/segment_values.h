#pragma once
// Value readers of the newer analysers: segmental lean mass with its limits,
// the TRELLIMAR 520 goal and wrestler texts, and the practical limits of the
// NUVA family. Each reads the positions of its columns from the model's row and
// the fields of the received record, and fills the received values.
#include "database/record_layouts.h"

#include <QString>
#include <QStringList>

// The 19 segmental lean-mass values: the numeric prefix of each field / 100
// (the whole-body limits / 10).
void Get_Part_LBM(const Machine_Protocol_Row& row, const QStringList& fields);
// The seven goal and wrestler texts and their record fields.
void Get_GoalSetterData(const Machine_Protocol_Row& row, const QStringList& fields);
// The eight practical limits, rounded, joined with "|" ("301|368|81|...").
QString Get_PracticalLimitForNuvaAndNuvek(const Machine_Protocol_Row& row, const QStringList& fields);

// The numeric prefix of a text: after leading blanks, an optional sign, digits
// and an optional "." with digits; 0 when there is none.
double Numeric_Prefix_Value(const QString& text);
