#pragma once
// The rows of the measurement grids: one stored measurement (a member_data row)
// written into one grid row by a table of columns, masses and heights in the
// current unit system, and on a children's row judgement words in place of the
// bare numbers. The main window's measurement list and the history grid of the
// measurement list window share the table; the history grid differs in two
// ways: for a member kept in pounds on some models its water columns show the
// cell waters (icf, ecf), and its 47-column layouts (JAPAN with DELKAR DORE,
// CHINA with DELKAR DORE II) fill columns 32 to 46.
//
// A cell that the rules leave empty is not written: the callers clear the grid
// before a fill. Model and country are read once a fill.
#include "platform/dao.h"

#include <QHash>
#include <QString>

namespace platform {
class FlexGrid;
}

enum class Measure_Grid_Kind { Measurement_List, History };

// What a fill works out once: the judgement words of Language.ini (an absent
// key gives an empty word), the program's model and country, and the position
// of every field it reads in the record set it walks.
struct Measure_Row_Context {
    Measure_Grid_Kind kind = Measure_Grid_Kind::Measurement_List;
    QString model, country;
    QString pbf[4], bmi[4], fat[4];  // under, standard, low over, over
    QString edema[3];                // optimal, low, edema
    QString percentileUnder, percentileOver;
    QString procedure;               // the name a failing cell is recorded under

    const platform::Recordset* rs = nullptr;
    QHash<const char*, int> fields;
    platform::DbValue field(const char* name);
};
Measure_Row_Context Measure_Row_Context_For(Measure_Grid_Kind kind, const QString& procedure);

// "SELECT <every member_data column a row reads> FROM member_data".
QString Measure_Grid_Select();

// Writes the record set's current row into grid row `row`; a cell that fails is
// recorded under the context's procedure and the next one written.
void Write_Measure_Grid_Row(platform::FlexGrid* grid, int row, const platform::Recordset& rs,
                            Measure_Row_Context& context);
