// The blood-pressure values and the edema judgement of page 1 of the QALM 610
// sheet (outside KOREA and in KOREA) and of the QALM 410 sheet. The screen
// procedures and the KOREA ones (on every target) fill the export fields; the
// printer twins write nothing.
#include "foundation/export_records.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/edema_mark.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = CORVANIL610_Field;
using S = SUVO_Field;
constexpr int f(F field) { return static_cast<int>(field); }
constexpr int s(S field) { return static_cast<int>(field); }

// "ＭＳ ゴシック" in JAPAN, "arial" in ENGLISH, "굴림" everywhere else (GERMAN too).
constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};
constexpr const char* kFaceElsewhere = "굴림";

// ---- Blood pressure ----

// QALM 610: the values as stored at x 152 and 186.5 on two rows, size 10.
constexpr kit::Blood_Panel qalm610Blood(float firstY, float secondY) {
    return {
        .font = {.size = 10, .name = kFaceElsewhere, .nameIn = kFaces},
        .values = {{
            {.column = "sys", .x = 152, .y = firstY, .field = f(F::sys)},
            {.column = "pulse", .x = 152, .y = secondY, .field = f(F::pulse)},
            {.column = "dias", .x = 186.5f, .y = firstY, .field = f(F::dias)},
            {.column = "prp", .x = 186.5f, .y = secondY, .field = f(F::prp)},
        }},
        .record = &CORVANIL610_Measure_Data_For_Interface,
    };
}
constexpr kit::Blood_Panel kBlood610 = qalm610Blood(215, 222);
constexpr kit::Blood_Panel kBlood610Korea = qalm610Blood(272.5f, 280.5f);

// QALM 410: the values right-aligned in five characters, size 9, eight
// millimetres lower in JAPAN; the fields take the stored text.
constexpr kit::Blood_Panel kBlood410{
    .font = {.size = 9, .name = kFaceElsewhere, .nameIn = kFaces},
    .mask = "@@@@@",
    .values = {{
        {.column = "sys", .x = 152, .y = 205, .yIn = {"JAPAN", 213}, .field = s(S::sys)},
        {.column = "pulse", .x = 152, .y = 213.5f, .yIn = {"JAPAN", 221.5}, .field = s(S::pulse)},
        {.column = "dias", .x = 186.5f, .y = 205, .yIn = {"JAPAN", 213}, .field = s(S::dias)},
        {.column = "prp", .x = 186.5f, .y = 213.5f, .yIn = {"JAPAN", 221.5}, .field = s(S::prp)},
    }},
    .exportStored = true,
    .record = &SUVO_Measure_Data_For_Interface,
};

// ---- Edema ----

// "EDEMA Judge : OPTIMAL" in size 10 at (165, 110) in every country, inside the
// body-type frame (at x 174 the ENGLISH "Edema : LOW EDEMA" ran past the frame).
constexpr kit::Edema_Line kEdema610{.font = kFaceElsewhere, .fontIn = kFaces, .size = 10,
                                    .place = {165, 110},
                                    .record = &CORVANIL610_Measure_Data_For_Interface,
                                    .codeField = f(F::edema_judge_code)};
constexpr kit::Edema_Line kEdema610Printer = [] {
    kit::Edema_Line line = kit::Without_Export(kEdema610);
    line.place.in = {};
    return line;
}();
// KOREA: a "V" under the state's word of the background, no text.
constexpr kit::Edema_Line kEdema610Korea = [] {
    kit::Edema_Line line = kEdema610;
    line.place = {0, 145};
    line.mark = "V";
    line.markX = {158, 174.5f, 191.5f};
    return line;
}();
constexpr kit::Edema_Line kEdema410{.font = kFaceElsewhere, .fontIn = kFaces, .size = 10, .place = {131, 193},
                                    .record = &SUVO_Measure_Data_For_Interface, .codeField = s(S::edema_judge)};
constexpr kit::Edema_Line kEdema410Printer = [] {
    kit::Edema_Line line = kit::Without_Export(kEdema410);
    line.place.y = 192;
    return line;
}();

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Measure_Blood_Data_QALM610(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_QALM610", Sheet_Page1_Target(), rs, kBlood610);
}
void Picture_Print_EDEMA_Judge_QALM610(platform::Recordset& rs) {
    kit::Draw_Edema_Line("Picture_Print_EDEMA_Judge_QALM610", Sheet_Page1_Target(), rs, kEdema610);
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Blood_Data_QALM610(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data_QALM610", Sheet_Printer(), rs,
                    kit::Without_Export(kBlood610));
}
void REAL_Picture_Print_EDEMA_Judge_QALM610(platform::Recordset& rs) {
    kit::Draw_Edema_Line("REAL_Picture_Print_EDEMA_Judge_QALM610", Sheet_Printer(), rs, kEdema610Printer);
}
}  // namespace ModResultPrintQALM610Real

namespace ModResultPrintQALM610KOR {
void Picture_Print_Measure_Blood_Data_QALM610_KOR(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_QALM610_KOR", Target_Of(intTarget), rs, kBlood610Korea);
}
void Picture_Print_EDEMA_Judge_QALM610_KOR(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Edema_Line("Picture_Print_EDEMA_Judge_QALM610_KOR", Target_Of(intTarget), rs, kEdema610Korea);
}
}  // namespace ModResultPrintQALM610KOR

namespace ModResultPrintQALM410 {
void Picture_Print_Measure_Blood_Data_QALM410(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_QALM410", Sheet_Page1_Target(), rs, kBlood410);
}
void Picture_Print_EDEMA_Judge_QALM410(platform::Recordset& rs) {
    kit::Draw_Edema_Line("Picture_Print_EDEMA_Judge_QALM410", Sheet_Page1_Target(), rs, kEdema410);
}
}  // namespace ModResultPrintQALM410

namespace ModResultPrintQALM410Real {
void REAL_Picture_Print_Measure_Blood_Data_QALM410(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data_QALM410", Sheet_Printer(), rs,
                    kit::Without_Export(kBlood410));
}
void REAL_Picture_Print_EDEMA_Judge_QALM410(platform::Recordset& rs) {
    kit::Draw_Edema_Line("REAL_Picture_Print_EDEMA_Judge_QALM410", Sheet_Printer(), rs, kEdema410Printer);
}
}  // namespace ModResultPrintQALM410Real
