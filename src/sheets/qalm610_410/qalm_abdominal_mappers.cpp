// The ratio-bar mappers of the QALM 610 (outside KOREA and in KOREA) and QALM 410
// abdominal blocks: a W.H.R. or V.S.R. on its five limits becomes the bar's end
// in mm, on the scale kernel of the kit with each sheet's knots. Their level
// mappers share the kit's level kernel (sheets/engine/level_curve.h).
#include "foundation/logs.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

// The knots at minimum, low, standard, top and maximum; K0, K1 and K3 are the
// level scale's ends at the levels 0, 4 and 10.
constexpr kit::Scale_Knots kQalm610WhrVfaScale{{25.4f, 35.5f, 43.7f, 51.9f, 76}, true};
constexpr kit::Scale_Knots kQalm610KoreaWhrVfaScale{{144.5f, 154.7f, 163.1f, 171.5f, 194}, true};
constexpr kit::Scale_Knots kQalm410WhrVfaScale{{29.2f, 41.6f, 51.15f, 60.7f, 80}, true};

}  // namespace

#define TV_MAPPER(fn, knots)                                                            \
    float fn(float max, float top, float standard, float low, float min, float value) { \
        Fill_LogSave("FUNCTIOM", #fn, 4);                                               \
        return kit::Scale_Position(knots, #fn, max, top, standard, low, min, value);    \
    }
TV_MAPPER(Get_WHR_VFA_Geaph_Width_QALM610, kQalm610WhrVfaScale)
TV_MAPPER(Get_WHR_VFA_Geaph_Width_QALM610_KOR, kQalm610KoreaWhrVfaScale)
TV_MAPPER(Get_WHR_VFA_Geaph_Width_QALM410, kQalm410WhrVfaScale)
#undef TV_MAPPER
