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

#include <functional>

namespace platform {
class FlexGrid;
}

// The settings the cells of a measurement are made under: the unit of the member,
// the model and country, the date and time formats, the decimal symbol, the
// display options and the level word. A fill takes them as they stand when it
// reads its rows; rows a grid writes later (first shown, sorted or saved) are
// written under the same settings, whatever changed meanwhile.
struct Measure_Cell_Settings {
    bool kgLb = false, runoWhrVsr = false, omreRuno = false, decimalComma = false;
    QString machine, country, shortDate, time, mvfLevel;
};
Measure_Cell_Settings Measure_Cell_Settings_Now();
// Runs `work` with those settings in force, then puts back the ones it found.
void Under_Measure_Cell_Settings(const Measure_Cell_Settings& settings, const std::function<void()>& work);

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
    QString male, female;            // the captions of the main window's gender options
    QString procedure;               // the name a failing cell is recorded under

    const platform::Recordset* rs = nullptr;
    QHash<const char*, int> fields;
    platform::DbValue field(const char* name);
};
Measure_Row_Context Measure_Row_Context_For(Measure_Grid_Kind kind, const QString& procedure);

// "SELECT <every member_data column a row reads> FROM member_data", for a grid
// of `gridColumns` columns (no cell beyond the grid's is read).
QString Measure_Grid_Select(int gridColumns = 54);

// Writes the record set's current row into grid row `row`; a cell that fails is
// recorded under the context's procedure and the next one written.
void Write_Measure_Grid_Row(platform::FlexGrid* grid, int row, const platform::Recordset& rs,
                            Measure_Row_Context& context);

// Hands the rows of `rs` (from its first) to grid rows firstRow, firstRow + 1,
// ... as rows written when first read (FlexGrid::Defer_Rows): each is written
// then by Write_Measure_Grid_Row from its row of `rs`, under the settings of
// now. The grid has the rows. Returns how many were handed over.
int Defer_Measure_Grid_Rows(platform::FlexGrid* grid, int firstRow, platform::Recordset rs,
                            Measure_Row_Context context);
