// The top of the imperial-unit sheet: the logo, the member header with the
// height in feet and inches, and the TRELLIMAR 520 unit labels (its members may
// be kept in kilograms or pounds, so its background leaves the units open).
// The BREV 240 sheet draws the logo and the header as they are.
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "foundation/main_window.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/picture.h"
#include "platform/vbformat.h"
#include "platform/captions.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/imperial/imperial_sections.h"

#include <QRadioButton>

#include <cmath>

namespace ModResultPrintUSA {

// Any code other than kPicture gives the printer, so callers must pass one of the two codes and
// not a raw print flag; the sheet's entry converts its flag first.
platform::Canvas& Target_Of(int16_t code) { return code == kPicture ? Sheet_Page1_Target() : Sheet_Printer(); }

// Any country other than the two tested gets the last face. The names hold characters outside
// ASCII, so the file's encoding must be kept when it is saved.
QString Inch_Font_Name() {
    if (Country_Is("JAPAN")) return QStringLiteral("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return QStringLiteral("arial");
    return QStringLiteral("굴림");
}

// Takes whole feet by rounding down and leaves the rest as inches, from 0 to under 12: 70.5 gives
// 5 feet and 10.5 inches. The inches are not rounded here; the callers format them.
Feet_Inches Inch_Feet_Split(float inches) {
    const int feet = static_cast<int>(std::floor(inches / 12.0f));
    return {feet, inches - 12.0f * static_cast<float>(feet)};
}

// 70.5 inches gives "5 ft 10.5 in".
QString Inch_Height_Text(float inches) {
    const Feet_Inches f = Inch_Feet_Split(inches);
    return QString::number(f.feet) + " ft " + platform::vbFormat(f.inches, "#0.0") + " in";
}

namespace {

bool modelIs(std::initializer_list<const char*> models) {
    for (const char* m : models)
        if (strSelectMachine == QLatin1String(m)) return true;
    return false;
}

// How a model prints the height.
enum class Height_Form { FeetFtInches, FeetFtInchesIn, FeetInches, StoredCm, StoredAt32, Plain };

// Only BREV 240 and TRELLIMAR 520 look at tfCurrentIsKgLb, and print the stored height when it is
// off. A model in none of the lists falls to Plain, which prints the height as decimal inches,
// such as 70.5.
Height_Form heightForm() {
    if (modelIs({"TRELLIMAR 527", "SUVO 582 DORE"})) return Height_Form::FeetFtInches;
    if (modelIs({"BREV 240"})) return tfCurrentIsKgLb ? Height_Form::FeetFtInchesIn : Height_Form::StoredAt32;
    if (modelIs({"EZA 461", "QALM 410", "QALM 810", "DELKAR DORE II"})) return Height_Form::FeetInches;
    if (modelIs({"TRELLIMAR 520"})) return tfCurrentIsKgLb ? Height_Form::FeetFtInchesIn : Height_Form::StoredCm;
    return Height_Form::Plain;
}

}  // namespace

// The logo through the holder pictures, as the other sheets' logo procedures paint it.
void Picture_Print_Logo_inch(const QString& strLogoPath) {
    kit::SectionRun run("Picture_Print_Logo_inch", &Sheet_Page1_Target());
    kit::Logo_At(run, Sheet_Page1_Target(), false, strLogoPath, 130, 30, 71, 22);
}

// The printer's counterpart uses the same four placement numbers as the picture's, so a change to
// one has to be made in both.
void REAL_Picture_Print_Logo_inch(const QString& strLogoPath) {
    kit::SectionRun run("Picture_Print_Logo_inch", &Sheet_Printer());
    kit::Logo_At(run, Sheet_Printer(), true, strLogoPath, 130, 30, 71, 22);
}

// Each step reads its own columns, prints them and stores the text in export fields 1 to 8. The
// last parameter is not used.
void Picture_Print_Member_Info_inch(platform::Recordset& rs, int16_t intTarget, int16_t) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Member_Info_inch", &target);
    if (!rs.IsOpen()) return;
    auto& record = TL520_Measure_Data_For_Interface;
    // Added to every y in this section, so it moves the whole header together: the name line
    // stands at 33, or at 33.5 for JAPAN.
    const float d = Country_Is("JAPAN") ? -0.5f : -1.0f;
    const bool tl520 = modelIs({"TRELLIMAR 520"});
    // Set by the name step and read by the mode step at the end, so the name has to be printed
    // first. While it is 0 the mode stays on the name line.
    double nameEnd = 0;  // where the name and ID line ends
    const auto value = [&](const QString& text, float x, float y) {
        Print_Align_Text(target, text, x, y, 10, 1, 1, 0, QString(), true);
    };
    const auto unit = [&](const QString& text, float x, float y) {
        Print_Align_Text(target, text, x, y, 10, 1, 1, 7, QString(), true);
    };
    // The font is set before the name step because TextWidth there measures with the font in
    // force.
    run.step([&] {
        target.SetFontName(Inch_Font_Name());
        target.SetFontSize(10);
        target.SetFontBold(true);
    });
    run.step([&] {
        QString name = kit::Field_Text(rs, "mname");
        // Line feeds and carriage returns are replaced one for one before the name is stored or
        // printed, so both uses get the same text.
        name.replace(QChar(10), QChar(0)).replace(QChar(13), QChar(0));
        record.setNumber(4, name);
        QString printed = name;
        if (!kit::Field_Is_Null(rs, "id_number")) {
            const QString id = kit::Field_Text(rs, "id_number");
            // The ID joins the name only on the sheet; the export keeps them in fields 4 and 3. A
            // Null ID leaves out the slash and leaves field 3 as it was.
            printed += "  /  " + id;
            record.setNumber(3, id);
        }
        Print_Text_At(target, 28, 34 + d, printed);
        nameEnd = 28 + target.TextWidth(printed);
    });
    // Date and time are checked separately: if one is Null the other is still printed, and the
    // export field of the missing one is not touched.
    run.step([&] {
        QString when;
        if (!kit::Field_Is_Null(rs, "received_date")) {
            when = platform::vbFormatDate(rs.Fields("received_date").toDate(), strShortDateFormat);
            record.setNumber(1, when);
        }
        if (!kit::Field_Is_Null(rs, "received_time")) {
            const QString time = platform::vbFormatTime(rs.Fields("received_time").toTime(), strTimeFormat);
            when += " " + time;
            record.setNumber(2, time);
        }
        Print_Text_At(target, 28, 50.5 + d, when);
    });
    run.step([&] {
        // A Null height prints nothing, not even the unit, and leaves export field 5 untouched.
        if (kit::Field_Is_Null(rs, "height")) return;
        const float h = Get_inch(kit::Field_Single(rs, "height"), 1);
        const Feet_Inches f = Inch_Feet_Split(h);
        const QString feet = QString::number(f.feet);
        const QString inches = platform::vbFormat(f.inches, "#0.0");
        const Height_Form form = heightForm();
        const bool stored = form == Height_Form::StoredCm || form == Height_Form::StoredAt32;
        // The export always carries the converted height. For 70.5 inches that is "5ft 10.5in", or
        // "70.5" for the two forms that print the stored value on the sheet.
        record.setNumber(5, stored ? platform::vbFormat(h, "##0.0") : feet + "ft " + inches + "in");
        const float y = 40 + d, unitY = 41 + d;
        switch (form) {
        // The cases fall through on purpose, each adding one piece: this form prints "in", "ft"
        // and both numbers, the next "ft" and the numbers, the last the numbers alone. Reordering
        // them changes what each form prints.
        case Height_Form::FeetFtInchesIn: unit("in", 56, unitY); [[fallthrough]];
        case Height_Form::FeetFtInches: unit("ft", 38, unitY); [[fallthrough]];
        case Height_Form::FeetInches:
            value(feet, 32, y);
            value(inches, 46, y);
            break;
        case Height_Form::StoredCm:
            // The column's text goes out unconverted, so it shows the height as stored and not the
            // inches worked out above.
            value(kit::Field_Text(rs, "height"), 36.2f, y);
            unit("cm", 56, unitY);
            break;
        case Height_Form::StoredAt32: value(kit::Field_Text(rs, "height"), 32, y); break;
        case Height_Form::Plain: Print_Text_At(target, 34, y, platform::vbFormat(h, "##0.0")); break;
        }
    });
    run.step([&] {
        // Both start values stand for a Null weight: the text stays empty, is printed at 36.2 and
        // empties export field 8.
        QString weight;
        float w = 0;
        if (!kit::Field_Is_Null(rs, "weight")) {
            w = Get_lb(kit::Field_Single(rs, "weight"), 1);
            weight = platform::vbFormat(w, "##0.0");
        }
        // A weight over 99 starts 2.2 further left to make room for a third digit: 150.0 starts at
        // 34 and 95.0 at 36.2.
        Print_Text_At(target, w > 99 ? 34 : 36.2, 45 + d, weight);
        if (tl520) unit(tfCurrentIsKgLb ? "lb" : "kg", 56, 46 + d);
        record.setNumber(8, weight);
    });
    run.step([&] {
        const QString age = kit::Field_Text(rs, "age");
        Print_Text_At(target, 98, 40 + d, age);
        record.setNumber(6, age);
    });
    run.step([&] {
        const bool male = kit::Field_Text(rs, "sex") == QLatin1String("1");
        // The word is taken from the main window's own radio button, so it follows that caption;
        // the English words serve only when the button pointer is null.
        const QRadioButton* gender = frmTorvanel.optGender[male ? 0 : 1];
        const QString sex = gender ? platform::Caption(gender) : QString(male ? "Male" : "Female");
        Print_Text_At(target, 98, 45 + d, sex);
        // For a Null sex the export field is emptied and not given the printed word.
        record.setNumber(7, kit::Field_Is_Null(rs, "sex") ? QString() : sex);
    });
    // The mode stands after the name at x 92; a name and ID that reach it push
    // it down to the free end of the date row.
    if (tl520)
        run.step([&] {
            // One unit of space is kept after the name: an end at 91 leaves the mode beside it, an
            // end at 91.5 sends it to the date row.
            Print_Text_At(target, 92, (nameEnd + 1 > 92 ? 50.5 : 34) + d,
                          Get_TL520_Mode_Text(kit::Field_Text(rs, "sub_machine_name")));
        });
}

// tfCurrentIsKgLb picks pounds or kilograms for every label here, the same switch that chooses the
// weight unit in the header.
void Picture_Print_Unit_Label_inch(int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    platform::Canvas& canvas = kit::Opened_Section("Picture_Print_Unit_Label_inch", target);
    const bool lb = tfCurrentIsKgLb;
    // The labels use the face the canvas has at this point, so they depend on what was set on it
    // before.
    const QString face = canvas.FontName();
    const auto label = [&](const QString& text, float x, float y, float size, bool bold) {
        Print_Align_Text(canvas, text, x, y, 10, 1, 1, size, face, bold);
    };
    // The three units on the dark title bars read in white, as the other backgrounds print them
    // (the first clear of the bar's foot also in the faces whose "g" reaches lower).
    canvas.SetForeColor(platform::vbWhite);
    for (const auto& [x, y] : {std::pair{118.5f, 59.8f}, {118.5f, 165.6f}, {70.6f, 218.8f}})
        label(lb ? "[lb]" : "[kg]", x, y, 9, true);
    // Black has to come back before the remaining labels, which do not stand on the dark bars; it
    // is also the colour the section leaves behind.
    canvas.SetForeColor(platform::vbBlack);
    // This one stands at the left of the graph, level with the weight bar.
    label(lb ? "lb" : "kg", 24, 133.2f, 7, false);
    // The formula box's units, 4 - 5 mm right of the centres of its values (room for three digits).
    static constexpr std::pair<float, float> kFormulaUnits[] = {{183.1f, 67.5f}, {166.7f, 71.3f}, {139.7f, 74.5f},
                                                                {177, 82.6f},    {168.8f, 86.5f}, {140.4f, 90.5f},
                                                                {183, 90.5f},    {155.1f, 94.2f}, {182.1f, 94.2f}};
    for (const auto& [x, y] : kFormulaUnits) label(lb ? "lbs." : "kg.", x, y, 7, false);
}

}  // namespace ModResultPrintUSA
