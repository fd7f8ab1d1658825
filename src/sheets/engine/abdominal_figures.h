#pragma once
// The figures printed with an abdominal block: the basal metabolic rate, the
// daily energy (the pedometer's average where the member has pedometer days,
// else the measured energy) with its caption of INI_LIFECORDER_CALORY_DISPLAY,
// the body age, and the impedance line, which every measurement gets. A model's
// figures are one table of places and forms.
#include "foundation/export_records.h"
#include "sheets/engine/body_composition.h"

#include <QString>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// How the numbers are printed: right-aligned in four characters ("@@@@"), or as
// the runtime prints a number (a blank before it; a pedometer energy as its
// digits alone).
enum class Af_Form : uint8_t { Four, Number };

struct Abdominal_Figures {
    Place bmr, energy, bodyAge;
    Af_Form form = Af_Form::Four;
    // The pedometer kind "VUVI" counts: it has no average to show and no caption
    // (the measured energy is printed only with `energyWithVuvi`), and it moves
    // the impedance line to `impedanceYVuvi`. Without `vuviRules` the kind plays no part.
    bool vuviRules = true;
    bool energyWithVuvi = false;
    Place pedometerCaption, caption;  // the caption after a pedometer energy, after the measured one
    QString (*energyFace)() = nullptr;  // set before the energy (not with VUVI); nullptr: kept
    Place impedance;
    const char* impedanceCaption = nullptr;  // nullptr: the impedance as a number alone
    float impedanceYVuvi = 0;
    // Export fields (-1: none) of the basal metabolic rate, the energy, the body
    // age and the impedance, each as its plain number text.
    int bmrField = -1, energyField = -1, bodyAgeField = -1, impedanceField = -1;
};

// Basal metabolic rate, energy with its caption and body age, each 9 pt bold
// (the caption 7 pt, not bold), for a valid measurement.
void Draw_Abdominal_Figures(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                            const Abdominal_Figures& figures, FixedFieldRecord* record);
// The impedance line in the font as it stands.
void Draw_Abdominal_Impedance(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                              const Abdominal_Figures& figures, FixedFieldRecord* record);

}  // namespace kit
