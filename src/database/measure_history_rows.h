#pragma once
// The rows of the measurement export grid (the export window's grid): one
// stored measurement per row, masses and heights in the row's unit system,
// children's judgement words on kids rows, the extra columns of DELKAR DORE in
// JAPAN and DELKAR DORE II in CHINA and the goal and wrestler columns of
// TRELLIMAR 520. Cells the row leaves blank are not written (the grid is laid
// out afresh before every fill). The measurement list and the history grid
// write theirs through database/measure_grid_rows.
#include <QString>

namespace platform {
class FlexGrid;
class Recordset;
}

// The judgement words of kids rows ([INI_RUNO_COMMENT]) and the edema words
// ([INI_EDEMA_JUDGE]); read once per fill, an absent key gives an empty word.
struct Measure_History_Words {
    QString pbf[4], bmi[4], fat[4];  // under, standard, low over, over
    QString edema[3];                // optimal, low, edema
    QString percentileUnder, percentileOver;
    QString male, female;            // the captions of the main window's gender options
};
Measure_History_Words Load_Measure_History_Words();

// The member_data columns Write_Measure_Export_Row reads ("a, b, ...") for a
// grid of `gridColumns` columns (it writes no cell beyond the grid's).
QString Measure_Export_Column_List(int gridColumns = 57);

// Writes the member_data row the record set stands on into grid row `row`
// (which exists) of the export grid (35, 50 or 57 columns; Member Name in column 3,
// simple_index in 32). For TRELLIMAR 520 the row's IsKgLb decides its unit, and
// a row without one keeps `tfRowIsKgLb`, the unit of the row before (the caller
// starts it at tfCurrentIsKgLb); every other model uses tfCurrentIsKgLb.
void Write_Measure_Export_Row(platform::FlexGrid* grid, int row, const platform::Recordset& rs,
                              const Measure_History_Words& words, bool& tfRowIsKgLb, const QString& procedure);

// Hands `count` rows of `rs`, from the one it stands on, to grid rows firstRow,
// firstRow + 1, ... (which exist) as rows written when first read
// (FlexGrid::Defer_Rows): each is written then as Write_Measure_Export_Row
// writes it, in the unit worked out now (tfRowIsKgLb carries it on as there) and
// under the settings of now.
void Defer_Measure_Export_Rows(platform::FlexGrid* grid, int firstRow, platform::Recordset rs, int count,
                               const Measure_History_Words& words, bool& tfRowIsKgLb, const QString& procedure);
