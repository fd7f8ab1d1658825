#pragma once
// The together-judgement block of a sheet: the development and left/right
// balance of arms and legs, protein, mineral, body cell mass and edema, each a
// "V" in the background's column of its result, then body age, basal metabolic
// rate and the daily energy (the pedometer's average where the member has one
// and the country is not JAPAN), with a note in one country. The judgement words
// go only into the export record, on screen. A model's block is one table.
#include "foundation/export_records.h"

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

// A judgement's word: its Language.ini section and key with the default.
struct Judge_Word {
    const char* section;
    const char* key;
    const char* fallback;
};

// A row of marks: up to three columns (x and word) at one y, and its export field.
struct Judge_Mark_Row {
    float y;
    float x[3];
    const Judge_Word* words[3];
    int field;
};

// An x by a number's count of digits.
struct Digit_Places {
    float four, three, two, one, otherwise;
};

struct Together_Judge {
    // Rows: development (shortage, optimal, develop), balance (balanced, not),
    // nutrition (shortage, optimal, develop), edema (none, slight, edema).
    Judge_Mark_Row armDevelopment, legDevelopment, armBalance, legBalance, protein, mineral, bcm, edema;
    float armBalanced[2], legBalanced[2];  // right / left x 200, cut to a whole number, counted as balanced
    float ageY, bmrY, energyY;
    Digit_Places age, bmr, energy, pedometerEnergy;
    float printerEnergyX;  // the analyser's energy on paper outside JAPAN
    int ageField, bmrField, energyField;
    // The notes under the energy in `noteCountry`: screen and paper places and sizes.
    const char* noteCountry;
    const char* calculatedNote;
    const char* pedometerNote;
    float calculatedNoteX[2], pedometerNoteX[2], noteY[2];
    double noteSize[2];
    FixedFieldRecord* record;  // the screen's export record
};

// The block for the current row of `rs` in the error scope of `name`; the
// printer draws the same marks and numbers and writes nothing. The limits are
// those of the segment, protein, mineral and body-cell-mass records.
void Draw_Together_Judge(const char* name, platform::Canvas& target, platform::Recordset& rs,
                         const Together_Judge& table, bool printer);

}  // namespace kit
