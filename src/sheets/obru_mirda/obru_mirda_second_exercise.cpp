// The exercise blocks at the foot of the OBRU and MIRDA page 2: the heart-rate
// band with the five planned exercises, and the substitute list, on the kit's
// exercise drawers with these sheets' places and fonts. OBRU sets 8 point, not
// bold, first; MIRDA keeps the bold the earlier sections left and prints the
// minutes smaller than the names.
#include "platform/canvas.h"
#include "sheets/engine/exercise_guide.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/obru_mirda/obru_mirda_second_sections.h"

namespace {

constexpr kit::Panel_Font kObruFirst{.size = 8, .bold = kit::Panel_Font::Off};
constexpr kit::Panel_Font obruFace(double size) {
    return {.size = size, .name = "굴림", .nameIn = kit::kGuidancePrinterFaces};
}

constexpr kit::Exercise_Plan kObruPlan{.startFont = kObruFirst, .bandFont = obruFace(17), .bandX = 9.7,
                                       .bandY = 257.5, .rowsFont = {.size = 9}, .nameX = 63.5, .minutesX = 99,
                                       .energyX = 114.4, .top = 244, .step = 6.8};
constexpr kit::Exercise_Plan kMirdaPlan{.bandFont = {.size = 17, .name = "굴림"}, .bandX = 10.7, .bandY = 257,
                                        .rowsFont = {.size = 9}, .nameX = 63.5, .minutesX = 99, .energyX = 114.4,
                                        .top = 243.5, .step = 6.8};

// OBRU's and MIRDA's energies by case: the push-ups of case 4 spend the bicycle ride's.
constexpr std::array<double, 7> kEnergy{0, 224.4, 168.3, 168.3, 168.3, 168.3, 179.52};
constexpr kit::Exercise_Change kObruChange{.startFont = kObruFirst, .listFont = obruFace(8), .energy = kEnergy,
                                           .headingX = 136.3, .nameX = 152.8, .minutesX = 185.5, .top = 243.8,
                                           .step = 5.5, .unitWithoutWeight = true};
constexpr kit::Exercise_Change kMirdaChange{.listFont = {.size = 8.25, .name = "굴림"}, .energy = kEnergy,
                                            .headingX = 136.3, .nameX = 152.8, .minutesX = 185.5, .top = 243.3,
                                            .step = 5.5, .unitWithoutWeight = true, .minutesFont = {.size = 8}};
constexpr kit::Exercise_Change kMirdaChangePaper = [] {
    kit::Exercise_Change l = kMirdaChange;
    l.listFont.size = 7.1;
    return l;
}();

platform::Canvas& target(bool printer) { return printer ? Sheet_Printer() : Sheet_Page_Canvas(Sheet_Page::Second); }

}  // namespace

namespace ModResultPrintOBRU {
void Picture_Print_Exercise_And_Heartbeat_OBRU(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Plan("Picture_Print_Exercise_And_Heartbeat_OBRU", target(false), rs, intBodyCase, kObruPlan);
}
void Picture_Print_Exercise_Change_OBRU(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Change("Picture_Print_Exercise_Change_OBRU", target(false), rs, intBodyCase, kObruChange);
}
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Exercise_And_Heartbeat_OBRU(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Plan("REAL_Picture_Print_Exercise_And_Heartbeat_OBRU", target(true), rs, intBodyCase,
                            kObruPlan);
}
void REAL_Picture_Print_Exercise_Change_OBRU(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Change("REAL_Picture_Print_Exercise_Change_OBRU", target(true), rs, intBodyCase, kObruChange);
}
}  // namespace ModResultPrintOBRUReal

namespace ModResultPrintMIRDA {
void MIRDA_Picture_Print_Exercise_And_Heartbeat(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Plan("MIRDA_Picture_Print_Exercise_And_Heartbeat", target(false), rs, intBodyCase, kMirdaPlan);
}
void MIRDA_Picture_Print_Exercise_Change(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Change("MIRDA_Picture_Print_Exercise_Change", target(false), rs, intBodyCase, kMirdaChange);
}
}  // namespace ModResultPrintMIRDA

namespace ModResultPrintMIRDAReal {
void MIRDA_REAL_Picture_Print_Exercise_And_Heartbeat(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Plan("MIRDA_REAL_Picture_Print_Exercise_And_Heartbeat", target(true), rs, intBodyCase,
                            kMirdaPlan);
}
void MIRDA_REAL_Picture_Print_Exercise_Change(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Change("MIRDA_REAL_Picture_Print_Exercise_Change", target(true), rs, intBodyCase,
                              kMirdaChangePaper);
}
}  // namespace ModResultPrintMIRDAReal
