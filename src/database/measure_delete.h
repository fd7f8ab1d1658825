#pragma once
// Deletion of measurements chosen in a measurement grid (the main window's
// measurement list, the measurement list window's grid): each row's member_data
// row is found by its key simple_index in column 29. Only measurements are
// deleted; the member stays.
#include <cstdint>

namespace platform {
class FlexGrid;
}

// State 1 takes every data row, any other state the rows from the smaller to the
// larger of Row and RowSel. When none of them has a key above 0 nothing happens;
// otherwise, after a Yes to the question (critical icon), each keyed row's
// measurement is deleted and, when that succeeded, the grid row is emptied.
// A row whose delete failed keeps its cells. State 1 makes row 1, column 1
// current again whatever the answer.
void Measure_Info_Delete(uint8_t byteDeleteState, platform::FlexGrid* ctrlDeleteGrid);
