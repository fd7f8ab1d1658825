// The W.H.R. and V.S.R. bar mappers of the QALM 610 and QALM 410 abdominal
// blocks: each model's bar stands at its own place on the page, so each has
// its own five knots on the kit's scale kernel. The visceral-fat level mappers
// of the same blocks are the level curves of sheets/engine/level_curve.
#include "foundation/logs.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

constexpr kit::Scale_Knots kQalm610{{25.4f, 35.5f, 43.7f, 51.9f, 76}, true};
constexpr kit::Scale_Knots kQalm610Korea{{144.5f, 154.7f, 163.1f, 171.5f, 194}, true};
constexpr kit::Scale_Knots kQalm410{{29.2f, 41.6f, 51.15f, 60.7f, 80}, true};

}  // namespace

#define TV_MAPPER(fn, knots)                                                                    \
    float fn(float max, float top, float standard, float low, float min, float value) {        \
        Fill_LogSave("FUNCTIOM", #fn, 4);                                                       \
        return kit::Scale_Position(knots, #fn, max, top, standard, low, min, value);            \
    }
TV_MAPPER(Get_WHR_VFA_Geaph_Width_QALM610, kQalm610)
TV_MAPPER(Get_WHR_VFA_Geaph_Width_QALM610_KOR, kQalm610Korea)
TV_MAPPER(Get_WHR_VFA_Geaph_Width_QALM410, kQalm410)
#undef TV_MAPPER
