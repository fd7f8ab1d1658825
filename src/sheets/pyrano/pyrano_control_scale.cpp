// The scale of the PYRANO DORE control-target bars: minimum, low limit,
// standard, top limit and maximum at 63.5, 78.6, 86.3, 93.9 and 109 mm, each
// band's marks kept inside it.
#include "sheets/engine/graph_scale.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {
constexpr kit::Scale_Knots kScale{{63.5f, 78.6f, 86.3f, 93.9f, 109}, true};
}

namespace ModResultPrintPYRANO {
float Get_Xposition_Measure_Control_Target_PYRANO(float max, float top, float standard, float low, float min,
                                                  float value) {
    return kit::Scale_Position(kScale, "Get_Xposition_Measure_Control_Target_PYRANO", max, top, standard, low, min,
                               value);
}
}  // namespace ModResultPrintPYRANO
