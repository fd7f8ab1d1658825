// The blood-pressure block of the EZA sheet: systolic and diastolic pressure,
// pulse and PRP from the blood-pressure monitor, right-aligned in five places
// in the background's four boxes and copied into the export record.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/eza/eza_sections.h"

namespace {

using F = EZA_Field;

struct Blood_Value {
    const char* column;
    F field;
    float x, y, xJapan, yJapan;
};
// In drawing order.
constexpr Blood_Value kBloodValues[4] = {
    {"sys", F::sys, 152, 212, 149, 212.8f},
    {"pulse", F::pulse, 152, 220, 149, 220},
    {"dias", F::dias, 186.5f, 212, 183.5f, 212.8f},
    {"prp", F::prp, 186.5f, 220, 183.5f, 220},
};

void drawBlood(const char* name, platform::Canvas& target, platform::Recordset& rs, bool japanSheet,
               bool storeExport) {
    kit::SectionRun run(name, &target);
    run.step([&] {
        target.SetFontName(EZA_Font_Name(strMultiCountry, japanSheet));
        target.SetFontSize(10);
    });
    const bool english = strMultiCountry == QLatin1String("ENGLISH");
    for (const Blood_Value& b : kBloodValues) {
        QString text;
        const bool skipped = english && b.field == F::prp;
        if (!skipped)
            run.step([&] {
                if (kit::Field_Is_Null(rs, b.column)) return;
                text = platform::vbFormat(kit::Field_Text(rs, b.column), "@@@@@");
                if (kit::Field_Whole(rs, b.column) == 0) return;
                target.SetCurrentX(japanSheet ? b.xJapan : b.x);
                target.SetCurrentY(japanSheet ? b.yJapan : b.y);
                target.Print(text);
            });
        if (storeExport) EZA_Data_For_Interface.set(b.field, text);
    }
}

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Measure_Blood_Data_EZA(platform::Recordset& rs) {
    drawBlood("Picture_Print_Measure_Blood_Data_EZA", Sheet_Page1_Target(), rs, false, true);
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Measure_Blood_Data_EZA(platform::Recordset& rs) {
    drawBlood("REAL_Picture_Print_Measure_Blood_Data_EZA", Sheet_Printer(), rs, false, false);
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Measure_Blood_Data_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    drawBlood("Picture_Print_Measure_Blood_Data_EZA461_JPN", EZA461_JPN_Target(target), rs, true, true);
}
}  // namespace ModResultPrintEZA461JPN
