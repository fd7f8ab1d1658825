/*
 * Prints the edema class read from the `bujong_judge` column of the current row, either as a title
 * with three words and a mark or value, or as one line of text. Both forms set the face before the
 * size and text, read the class through the section's steps, and use it less one as the index into
 * three-entry tables, so only 1 to 3 may reach those. The class code goes into the export record
 * last, after an unusable class has been turned into 0 where the form calls for it.
 */
#include "sheets/engine/edema_mark.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/picture.h"
#include "platform/vbformat.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

#include <QImage>
#include <QPainter>

namespace kit {

namespace {

const char* const kSection = "INI_EDEMA_JUDGE_FOR_INTERFACE";

QString word(const Em_Word& w) { return GetString_ofINI(kSection, w.key, QString::fromUtf8(w.fallback)); }

}  // namespace

const platform::Picture& Edema_Mark_Picture() {
    // Built on the first call and shared by every later one. The dot's box starts at (4.5, 8) and
    // is 14 wide, so its centre (11.5, 15) is the middle of the 23 x 30 image.
    static const platform::Picture mark = [] {
        QImage image(23, 30, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(4.5, 8, 14, 14));
        // The painter must let go of the image before the picture is made from it.
        p.end();
        return platform::Picture::FromImage(image, "imgBodyTypeMarkNUVAAndNUVEK");
    }();
    return mark;
}

void Draw_Edema_Mark(SectionRun& run, platform::Canvas& target, platform::Recordset& rs, const Edema_Mark& m) {
    const QString title = GetString_ofINI(kSection, "strEdemaJudgeTitle", "EDEMA Judge");
    if (!rs.IsOpen()) return;
    run.step([&] {
        if (m.fontOf) {
            target.SetFontName(m.fontOf());
            return;
        }
        const char* font = m.font;
        // The first entry matching the country wins; without a match `m.font` stays, and a null
        // one leaves the target's face.
        for (const In_Country_Text& c : m.fontIn)
            if (c.country && Country_Is(c.country)) {
                font = c.text;
                break;
            }
        if (font) target.SetFontName(QString::fromUtf8(font));
    });
    int c = 0;
    float v = 0;
    run.step([&] { c = Field_Whole(rs, "bujong_judge"); });
    run.step([&] { v = static_cast<float>(Field_Val(rs, "edema")); });
    const bool valueInstead = m.valueInstead && m.valueInstead();
    // Class 0 prints no title or words and leaves size and bold alone; any other code, even one
    // outside 1 to 3, prints them.
    if (c != 0)
        run.step([&] {
            if (m.noWords && m.noWords()) {
                target.SetFontSize(m.titleSize);
                target.SetFontBold(false);
                return;
            }
            if (m.boldOff) target.SetFontBold(false);
            target.SetFontSize(m.titleSize);
            Print_Text_At(target, m.titleX, m.titleY, title);
            for (size_t i = 0; i < m.words.size(); ++i) {
                const Em_Word& w = m.words[i];
                const QString text = word(w);
                const double x = i == 0 ? Value_In(w.x, m.firstWordXIn) : w.x;
                // With x 20 and the next word at 35 the room is 14.2. A `lastWordRoom` of 0 gives
                // -0.8, which switches the shrinking off for the last word.
                const double room =
                    (i + 1 < m.words.size() ? m.words[i + 1].x - x : m.lastWordRoom) - kEdemaWordGap;
                double size = w.size;
                target.SetFontSize(size);
                // The width depends on the size in force, so each smaller size is set before
                // measuring again. From 8 it can go down to 4.5, where the word is printed even if
                // still too wide.
                while (room > 0 && size - 0.5 >= kSmallestEdemaWord && target.TextWidth(text) > room)
                    target.SetFontSize(size -= 0.5);
                Print_Text_At(target, x, Value_In(m.wordsY, m.wordsYIn), text);
            }
            if (m.sizeAfter != 0) target.SetFontSize(m.sizeAfter);
        });
    const bool known = c >= 1 && c <= 3;
    if (!valueInstead) {
        // The cleared class makes the code field "0" below; with the value printed instead, the
        // code is stored as read.
        if (known) run.step([&] { target.PaintPicture(Edema_Mark_Picture(), m.markX[c - 1], m.markY, m.markWidth, m.markHeight); });
        else c = 0;
    } else {
        if (known && v != 0)
            run.step([&] { Print_Text_At(target, m.valueX[c - 1], m.valueY, platform::vbFormat(v, "#0.000")); });
        // Stored as plain number text, not through the mask, and even for a class that has no
        // place to print it.
        if (m.record && m.valueField >= 0 && v != 0) m.record->setAt(m.valueField, platform::vbCStr(v));
    }
    if (m.record && m.codeField >= 0) m.record->setAt(m.codeField, QString::number(c));
}

void Draw_Edema_Line(const char* name, platform::Canvas& target, platform::Recordset& rs, const Edema_Line& line) {
    SectionRun run(name, &target);
    QString head;
    run.step([&] {
        // One blank gives "EDEMA Judge : " before the class word.
        const QString blanks(line.blanks, ' ');
        head = GetString_ofINI(kSection, "strEdemaJudgeTitle", "EDEMA Judge") + blanks + ":" + blanks;
    });
    if (!rs.IsOpen()) return;
    run.step([&] {
        target.SetFontName(QString::fromUtf8(Text_In(line.font, line.fontIn)));
        target.SetFontSize(line.size);
        target.SetFontBold(false);
    });
    int c = 0;
    run.step([&] { c = Field_Whole(rs, "bujong_judge"); });
    static constexpr Em_Word kWords[3] = {{"strOPTIMALJudge", "OPTIMAL"},
                                          {"strLowEDEMAJudge", "LOW EDEMA"},
                                          {"strEDEMAJudge", "EDEMA"}};
    if (c >= 1 && c <= 3) {
        run.step([&] {
            const Panel_Point at = Place_Here(line.place);
            if (line.mark)
                Print_Text_At(target, line.markX[c - 1], at.y, QString::fromUtf8(line.mark));
            else
                Print_Text_At(target, at.x, at.y, head + word(kWords[c - 1]));
        });
    } else {
        c = 0;
    }
    if (line.record && line.codeField >= 0) line.record->setAt(line.codeField, QString::number(c));
}

}  // namespace kit
