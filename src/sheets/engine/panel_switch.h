#pragma once
// The bottom-panel switch of page 1: the option buttons of the sheet window let
// the user show the Study, Control Target or Practical panel instead of the one
// the measurement names. The model's clear routine erases the panel's box on
// page 1 (the export picture during an export run), then the chosen panel is
// drawn again from the same row.
//
// Which clear routine and panels a model has is one row of a table (by model
// and country); a sheet family whose panels are built adds its rows there.
#include "platform/canvas.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace platform {
class Recordset;
}

void optSelectControlDisplayOption_Click(int16_t Index);

// The clear routines: each fills its model's panel boxes for the country.
void Clear_Control_Item();          // DELKAR DORE II; DELKAR DORE in JAPAN
void Clear_Control_Item_DELKAR();   // DELKAR DORE outside JAPAN
void Clear_Control_Item_QALM810();  // QALM 810
void Clear_Control_Item_QALM610();  // QALM 610
void Clear_Control_Item_PYRANO();   // PYRANO DORE
void Clear_Control_Item_OBRU();     // OBRU 6.6 DORE
void Clear_Control_Item_MIRDA();    // MIRDA 4.4 DORE

namespace kit {

// A box a clear routine fills, in mm on the A4 page.
struct Clear_Box {
    double x1, y1, x2, y2;
    platform::VbColor color = platform::vbWhite;
};

// One model (upper-cased, trimmed) in one country, or in every country not
// named by an earlier row of the model (country null): its clear routine and
// its panel procedures by option index (0 Study, 1 Control Target, 2 Practical;
// null where the model has no such panel).
struct Panel_Row {
    const char* model;
    const char* country;
    void (*clear)();
    void (*panels[3])(platform::Recordset&);
};

// The row of the model and country; null for a model without a switchable panel.
const Panel_Row* Panel_Switch_Row(const QString& model, const QString& country);

class SectionRun;

// An entry's switchable panel drawn from the row: `draw` is given the row's
// print_option_ctrl. An export run draws every choice of `all` in order, for the
// export fields, then, when it saves its picture, clears the area with `clear`
// and draws the row's choice again.
void Draw_Row_Panel(SectionRun& run, const platform::Recordset& rs, std::initializer_list<int> all,
                    const std::function<void(int choice)>& draw, void (*clear)());

}  // namespace kit
