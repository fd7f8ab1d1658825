// The SUVO 582 abdominal bar mappers: the kit's five-knot scale on this sheet's
// knots (those outside JAPAN are the OMRE 414 sheet's W.H.R. knots).
#include "foundation/logs.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/suvo582/suvo582_abdominal.h"

namespace {
constexpr kit::Scale_Knots kSuvo582JapanWhrScale{{31.8f, 42.2f, 50, 58.2f, 85}, true, 1.2f};
}  // namespace

float Get_WHR_VFA_Geaph_Width_SUVO582(float max, float top, float standard, float low, float min, float value) {
    Fill_LogSave("FUNCTIOM", "Get_WHR_VFA_Geaph_Width_SUVO582", 4);
    return kit::Scale_Position(kit::kOmre414WhrScale, "Get_WHR_VFA_Geaph_Width_SUVO582", max, top, standard, low, min,
                               value);
}

float Get_WHR_VFA_Geaph_WIDTH_SUVO582JP(float max, float top, float standard, float low, float min, float value) {
    Fill_LogSave("FUNCTIOM", "Get_WHR_VFA_Geaph_WIDTH_SUVO582JP", 4);
    return kit::Scale_Position(kSuvo582JapanWhrScale, "Get_WHR_VFA_Geaph_WIDTH_SUVO582JP", max, top, standard, low,
                               min, value);
}
