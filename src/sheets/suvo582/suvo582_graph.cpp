// The bar mapper of the SUVO 582 graph: the kit's five-knot scale on the knots
// this sheet shares with the OMRE 414 sheet (31.8, 60, 69.5, 79, 116.5 mm).
#include "foundation/logs.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/suvo582/suvo582_sections.h"

float Get_Geaph_Width_SUVO582(float max, float top, float standard, float low, float min, float value) {
    Fill_LogSave("FUNCTIOM", "Get_Geaph_Width_SUVO582", 4);
    return kit::Scale_Position(kit::kOmre414Scale, "Get_Geaph_Width_SUVO582", max, top, standard, low, min, value);
}
