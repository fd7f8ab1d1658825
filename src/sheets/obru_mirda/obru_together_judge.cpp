// The together judgement of the OBRU page on the kit's together-judgement
// drawer: the marks at x 38 - 120, y 64 - 102, body age, basal metabolic rate and
// the daily energy at y 80 - 93 by their digits, and the energy's note in KOREA.
#include "foundation/export_records.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/together_judge.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

namespace {

using F = OBRU66_Field;
// Gives the plain int that the kit's table stores for a field; it has to stay constexpr because
// kObru is built from it at compile time.
constexpr int f(F field) { return static_cast<int>(field); }

using kit::Judge_Word;
// kObru keeps the addresses of these words, so they must stay at namespace scope: a constexpr
// table cannot point at objects without static storage.
constexpr Judge_Word kShortage{"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strSHORTAGEJudge", "SHORTAGE"};
constexpr Judge_Word kOptimal{"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strOPTIMALJudge", "OPTIMAL"};
constexpr Judge_Word kDevelop{"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strDEVELOPJudge", "DEVELOP"};
constexpr Judge_Word kBalan{"INI_BALAN_UNBALAN_JUDGE", "strBalanJudge", "Balan"};
constexpr Judge_Word kUnBalan{"INI_BALAN_UNBALAN_JUDGE", "strUnBalanJudge", "UnBalan"};
// Shares its key and its last text with kOptimal but names another section, so the two cannot
// stand in for each other.
constexpr Judge_Word kEdemaOptimal{"INI_EDEMA_JUDGE_FOR_INTERFACE", "strOPTIMALJudge", "OPTIMAL"};
constexpr Judge_Word kLowEdema{"INI_EDEMA_JUDGE_FOR_INTERFACE", "strLowEDEMAJudge", "LOW EDEMA"};
constexpr Judge_Word kEdema{"INI_EDEMA_JUDGE_FOR_INTERFACE", "strEDEMAJudge", "EDEMA"};

// A macro because the bare field name is joined to F::. TV_THREE(64, upper_muscle_judge) becomes
// {64, {38, 52, 66}, {&kShortage, &kOptimal, &kDevelop}, f(F::upper_muscle_judge)}; places and
// words must keep the same order.
#define TV_THREE(y, field) {y, {38, 52, 66}, {&kShortage, &kOptimal, &kDevelop}, f(F::field)}

// Designated initialisers must follow the member order of Together_Judge. The balanced range is
// 200 ± 10 for the arms but 200 ± 5 for the legs. The record's address is a compile-time constant
// although its contents change at run time.
constexpr kit::Together_Judge kObru{
    .armDevelopment = TV_THREE(64, upper_muscle_judge),
    .legDevelopment = TV_THREE(72, lower_muscle_judge),
    .armBalance = {64, {104, 120}, {&kBalan, &kUnBalan}, f(F::arm_balance_judge)},
    .legBalance = {72, {104, 120}, {&kBalan, &kUnBalan}, f(F::leg_balance_judge)},
    .protein = TV_THREE(85, protein_judge),
    .mineral = TV_THREE(92.5f, mineral_judge),
    .bcm = TV_THREE(100, bcm_judge),
    .edema = {102, {88, 104, 120}, {&kEdemaOptimal, &kLowEdema, &kEdema}, f(F::edema_judge)},
    .armBalanced = {190, 210},
    .legBalanced = {195, 205},
    .ageY = 80,
    .bmrY = 86,
    .energyY = 93,
    .age = {108.8f, 108.8f, 110.5f, 112.5f, 108.8f},
    .bmr = {107, 108.8f, 107, 107, 107},
    .energy = {107, 108.8f, 107, 107, 107},
    .pedometerEnergy = {108.3f, 110.1f, 108.3f, 108.3f, 108.3f},
    .printerEnergyX = 107,
    .ageField = f(F::body_age),
    .bmrField = f(F::bmr),
    .energyField = f(F::calory),
    .noteCountry = "KOREA",
    .calculatedNote = "1일필요열량은 계산치입니다.",
    .pedometerNote = "1일필요열량은 라이프코더를 이용한 실제 측정치입니다.",
    .calculatedNoteX = {98, 98},
    .pedometerNoteX = {70, 75},
    .noteY = {107, 108},
    .noteSize = {7, 6},
    .record = &OBRU66_Measure_Data_For_Interface,
};

#undef TV_THREE

}  // namespace

namespace ModResultPrintOBRU {
// Shares kObru with the printer twin, so moving a mark there moves it for both.
void Picture_Print_Measure_Together_Judge_OBRU(platform::Recordset& rs) {
    kit::Draw_Together_Judge("Picture_Print_Measure_Together_Judge_OBRU", Sheet_Page1_Target(), rs, kObru, false);
}
}  // namespace ModResultPrintOBRU
namespace ModResultPrintOBRUReal {
// Paper differs here by the target and the last argument; the table passed still carries the
// export record.
void REAL_Picture_Print_Measure_Together_Judge_OBRU(platform::Recordset& rs) {
    kit::Draw_Together_Judge("REAL_Picture_Print_Measure_Together_Judge_OBRU", Sheet_Printer(), rs, kObru, true);
}
}  // namespace ModResultPrintOBRUReal
