// The segments of the children's sheet: a "v" in the grade box of each arm, leg
// and the trunk from the analyser's grade characters (valid measurements), the
// impedance with its ohm sign, and for SUVO RUNO with the waist-hip option the
// waist-hip ratio with its optimal range; the screen fills export fields 41 to 49.
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/kept_picture.h"
#include "platform/picture.h"
#include "platform/vbformat.h"
#include "sheets/engine/grade_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/kids/kids_sections.h"

#include <algorithm>

namespace {

using F = RUNO_Field;
// The enum is scoped and does not convert by itself, while the kit's mark table takes plain field
// numbers.
constexpr int f(F field) { return static_cast<int>(field); }

// Rows by level (deficient, good, strong) of the arms, the legs and the trunk.
constexpr std::array<float, 3> kArmRows{183.2f, 178, 173};
// Each row array runs deficient, good, strong, the order of the words in layout(); the y falls
// with each better level, for the legs from 210.8 to 200.3.
constexpr std::array<float, 3> kLegRows{210.8f, 205.3f, 200.3f};
constexpr std::array<float, 3> kTrunkRows{196.5f, 191, 186};

// Builds the table that Draw_Grade_Marks works through for both targets; a null record is the
// paper case. The number after each column name picks the grade within that column: muscle_grade_i
// holds right arm, left arm and right leg as 1, 2 and 3, muscle_grade_ii the left leg and trunk as
// 1 and 2. A changed number would mark another limb's grade in this box and export it under the
// wrong field.
kit::Grade_Marks_Layout layout(FixedFieldRecord* record) {
    kit::Grade_Marks_Layout l{.validOnly = true, .markSize = 9, .record = record};
    l.sets[0] = {.segments = {{
                     {{"muscle_grade_i", 2}, 129.4f, kArmRows, f(F::left_arm_grade)},
                     {{"muscle_grade_i", 1}, 165.5f, kArmRows, f(F::right_arm_grade)},
                     {{"muscle_grade_ii", 1}, 129.4f, kLegRows, f(F::left_leg_grade)},
                     {{"muscle_grade_i", 3}, 165.5f, kLegRows, f(F::right_leg_grade)},
                     {{"muscle_grade_ii", 2}, 147, kTrunkRows, f(F::trunk_grade)},
                 }},
                 .rule = {.minLength = 2},
                 .words = {{{nullptr, nullptr, "부족"}, {nullptr, nullptr, "양호"}, {nullptr, nullptr, "튼튼"}}}};
    return l;
}

// Text origins of the ratio line and of the range, which stands 4 mm below it.
struct Whr_Places {
    float lineX, lineY, rangeX, rangeY;
};
// JAPAN and ETC COUNTRY have no places of their own; they take KOREA's.
Whr_Places whrPlaces(bool printer) {
    if (Country_Is("ENGLISH") || Country_Is("GERMAN")) return {182, 197, 181, 201};
    // CHINA is the one country whose place differs by target: x 182 on paper, 180 on the screen.
    if (Country_Is("CHINA")) return printer ? Whr_Places{182, 197, 182, 201} : Whr_Places{180, 197, 180, 201};
    return {176.5f, 197, 177, 201};
}

// Body of both entry points. The printer flag decides three things: whether export fields are
// filled, the CHINA place and the brackets round the range. With a closed record set nothing is
// drawn or stored.
void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    FixedFieldRecord* record = printer ? nullptr : &RUNO_Measure_Data_For_Interface;
    // Without a record this does nothing, so the steps below can store unconditionally and a print
    // leaves the export fields as the screen run filled them.
    const auto store = [&](F field, const QString& text) {
        if (record) record->setAt(static_cast<int>(field), text);
    };
    bool male = false;
    float pbf = 0;
    // Any text other than "1" counts as not male and selects the lower range further down.
    run.step([&] { male = kit::Field_Text(rs, "sex") == QLatin1String("1"); });
    run.step([&] { pbf = kit::Field_Single(rs, "pbf_rate"); });
    kit::Draw_Grade_Marks(run, target, rs, layout(record), {}, QString());
    // Set after the marks, and it holds for the impedance and the ratio line; the range later
    // changes the size alone, so it stays bold.
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(true);
    });
    run.step([&] {
        const QString impedance = kit::Field_Text(rs, "impedance");
        const bool sign = Country_Is("KOREA") || Country_Is("JAPAN");
        Print_Text_At(target, 193, 192.5, sign ? impedance + QString::fromUtf8("Ω") : impedance);
        // The field takes the bare number, without the sign that KOREA and JAPAN print. It is
        // stored before the picture is fetched, so a missing ohm picture costs neither the printed
        // text nor the export.
        store(F::impedance, impedance);
        if (!sign) {
            const platform::Picture ohm = platform::Kept_Picture(Kids_Ohm_Mark_Path());  // read once
            if (ohm.IsNull()) throw kit::SheetError(53, "File not found");
            // At x 200, or just after an impedance text that reaches it ("512.3").
            const double after = 193 + target.TextWidth(impedance) + 0.4;
            // The width has to be measured in the font the impedance was printed in. A text 5 mm
            // wide gives 193 + 5 + 0.4 = 198.4, so the picture stays at 200; one 9 mm wide gives
            // 202.4 and pushes it right.
            target.PaintPicture(ohm, std::max(200.0, after), 193.5, 2, 2);
        }
    });
    // Everything below belongs to the waist-hip ratio. The percent fat starts at 0, which is below
    // 3 too, so a value that was not filled in also ends the section here.
    if (strSelectMachine != QLatin1String("SUVO RUNO") || !tfRunoWHRVSRDisplay || pbf < 3) return;
    float whr = 0;
    // Formatting and reading back rounds to three decimals, so the number tested, printed and
    // exported is the same one: 0.8467 becomes 0.847, and 0.0004 becomes 0. A text that is no
    // number also gives 0.
    run.step([&] {
        whr = static_cast<float>(
            platform::vbCDbl(platform::vbFormat(kit::Field_Single(rs, "whr_rate"), "#0.00#")).value_or(0));
    });
    // Zero means no ratio: neither line nor range is drawn, and the three ratio fields are not
    // written here.
    if (whr == 0) return;
    const Whr_Places at = whrPlaces(printer);
    run.step([&] {
        const QString label = GetString_ofINI("INI_MEASURE_GRAPH_GRAPH", "strMeasureGraphSearchWHR", "W.H.R.");
        // The mask keeps at least two decimals on the sheet, so 0.8 is printed as "0.80"; the
        // field below takes the number without this mask.
        Print_Text_At(target, at.lineX, at.lineY, label + " : " + platform::vbFormat(whr, "#0.00#"));
        store(F::whr_rate, platform::vbCStr(whr));
    });
    run.step([&] {
        // The range depends on sex alone: 0.75 to 0.90 for a male, otherwise 0.70 to 0.85.
        const float low = male ? 0.75f : 0.7f, top = male ? 0.9f : 0.85f;
        const QString label = GetString_ofINI("INI_RUNO_COMMENT", "strOptimalRange", "Optimal");
        const QString lowText = platform::vbFormat(low, "#0.00"), topText = platform::vbFormat(top, "#0.00");
        QString range;
        // CHINA gets "Optimal:0.70-0.85" on both targets; elsewhere paper has "[ Optimal :
        // 0.70~0.85 ]" and the screen the same without the spaces inside the brackets.
        if (Country_Is("CHINA"))
            range = label + ":" + lowText + "-" + topText;
        else if (printer)
            range = "[ " + label + " : " + lowText + "~" + topText + " ]";
        else
            range = "[" + label + " : " + lowText + "~" + topText + "]";
        target.SetFontSize(7);
        Print_Text_At(target, at.rangeX, at.rangeY, range);
        store(F::whr_low_limit, platform::vbCStr(low));
        store(F::whr_top_limit, platform::vbCStr(top));
    });
}

}  // namespace

// The file name is appended without a separator, so the folder text has to end in one.
QString Kids_Ohm_Mark_Path() { return Install_Folder("IMAGE") + "OHM_Mark.jpg"; }

namespace ModResultPrintRuno {
void Picture_Print_Measure_Part_Body_SUVORUNO(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Part_Body_SUVORUNO", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintRuno

namespace ModResultPrintRunoReal {
void REAL_Picture_Print_Measure_Part_Body_SUVORUNO(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Part_Body_SUVORUNO", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintRunoReal
