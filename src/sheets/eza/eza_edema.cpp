// The edema blocks at the foot of the standard EZA sheet: the analyser's edema
// class as a mark in one of three boxes (or, in KOREA, the measured edema value
// in the box of the class), and in KOREA the extracellular water of the five
// segments under the segmental block.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/picture.h"
#include "platform/vbformat.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

#include <QImage>
#include <QPainter>

namespace {

using F = EZA_Field;
bool isModel(const char* model) { return strSelectMachine == QLatin1String(model); }

// The judgement mark: a filled dot in a 6 x 8 mm cell (at 96 dpi).
const platform::Picture& markPicture() {
    static const platform::Picture mark = [] {
        QImage image(23, 30, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(4.5, 8, 14, 14));
        p.end();
        return platform::Picture::FromImage(image, "imgBodyTypeMarkNUVAAndNUVEK");
    }();
    return mark;
}

constexpr float kClassX[3] = {98, 108.2f, 118};
constexpr float kClassXPrinter[3] = {97.5f, 107.7f, 117.5f};

void drawEdemaJudge(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    const char* const section = "INI_EDEMA_JUDGE_FOR_INTERFACE";
    const QString title = GetString_ofINI(section, "strEdemaJudgeTitle", "EDEMA Judge");
    if (!rs.IsOpen()) return;
    run.step([&] { target.SetFontName(EZA_Font_Name(strMultiCountry)); });
    int c = 0;
    float v = 0;
    run.step([&] { c = kit::Field_Whole(rs, "bujong_judge"); });
    run.step([&] { v = static_cast<float>(kit::Field_Val(rs, "edema")); });
    const bool koreanValue = Country_Is("KOREA") && (isModel("EZA 868") || isModel("TRELLIMAR 527"));
    if (c != 0)
        run.step([&] {
            if (Country_Is("KOREA") && isModel("EZA 868")) {
                target.SetFontSize(8);
                target.SetFontBold(false);
                return;
            }
            if (printer) target.SetFontBold(false);
            target.SetFontSize(8);
            Print_Text_At(target, 87, 276.2, title);
            // The class words stand 7 mm apart: in 7 points they ran into each other.
            target.SetFontSize(4.5);
            Print_Text_At(target, 98, 273, GetString_ofINI(section, "strOPTIMALJudge", "OPTIMAL"));
            Print_Text_At(target, printer ? 105.5 : 105.2, 273, GetString_ofINI(section, "strLowEDEMAJudge", "LOW EDEMA"));
            Print_Text_At(target, 118, 273, GetString_ofINI(section, "strEDEMAJudge", "EDEMA"));
            target.SetFontSize(printer ? 8 : 7.5);
        });
    const bool known = c >= 1 && c <= 3;
    if (!koreanValue) {
        if (known) run.step([&] { target.PaintPicture(markPicture(), kClassX[c - 1], 275, 6, 8); });
        else c = 0;
    } else {
        if (known && v != 0)
            run.step([&] {
                Print_Text_At(target, (printer ? kClassXPrinter : kClassX)[c - 1], 277.5, platform::vbFormat(v, "#0.000"));
            });
        if (!printer && v != 0) EZA_Data_For_Interface.set(F::edema, platform::vbCStr(v));
    }
    if (!printer) EZA_Data_For_Interface.set(F::edema_judge_code, QString::number(c));
}

struct Edema_Segment {
    const char* column;
    float x;
    F field;
};
constexpr Edema_Segment kEdemaSegments[5] = {
    {"left_hand_edema_ecw", 148.5f, F::left_hand_edema_ecw}, {"right_hand_edema_ecw", 160, F::right_hand_edema_ecw},
    {"trunk_ecw", 171.5f, F::trunk_ecw},                     {"left_foot_edema_ecw", 183, F::left_foot_edema_ecw},
    {"right_foot_edema_ecw", 195, F::right_foot_edema_ecw},
};

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_EDEMA_Judge_EZA(platform::Recordset& rs) {
    drawEdemaJudge("Picture_Print_EDEMA_Judge_EZA", Sheet_Page1_Target(), rs, false);
}

void Picture_Print_Measure_Part_Edema_EZA(platform::Recordset& rs, int16_t target) {
    platform::Canvas& canvas = target == 1 ? Sheet_Page1_Target() : Sheet_Printer();
    kit::SectionRun run("Picture_Print_Measure_Part_Edema_EZA", &canvas);
    const QString font = EZA_Font_Name(strMultiCountry);
    run.step([&] {
        canvas.SetFontName(font);
        canvas.SetFontSize(7);
        canvas.SetFontBold(true);
        if (Country_Is("KOREA") && isModel("TRELLIMAR 527"))
            Print_Align_Text(canvas,
                             GetString_ofINI("INI_EDEMA_JUDGE_FOR_INTERFACE", "strEdemaJudgeTitle_1", "EDEMA Judge"),
                             136, 197.5, 11, 2, 1, 7, font, false);
    });
    QString texts[5];
    float values[5] = {};
    for (int i = 0; i < 5; ++i)
        run.step([&] {
            const QString text = kit::Field_Text(rs, kEdemaSegments[i].column);
            if (text.isEmpty()) return;
            bool ok = false;
            const float value = text.toFloat(&ok);
            if (!ok) return;
            texts[i] = platform::vbFormat(value, "#0.000");
            values[i] = value;
        });
    run.step([&] {
        canvas.SetFontSize(9);
        canvas.SetFontBold(false);
    });
    const float y = target == 1 ? 197.4f : 197.2f;
    for (int i = 0; i < 5; ++i)
        run.step([&] {
            const Edema_Segment& s = kEdemaSegments[i];
            if (!texts[i].isEmpty() && values[i] != 0)
                Print_Align_Text(canvas, texts[i], s.x, y, 11, 2, 1, 9, font, false);
            EZA_Data_For_Interface.set(s.field, texts[i]);
        });
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void Real_Picture_Print_EDEMA_Judge_EZA(platform::Recordset& rs) {
    drawEdemaJudge("Real_Picture_Print_EDEMA_Judge_EZA", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintEZACommonReal
