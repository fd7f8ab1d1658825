#include "sheets/engine/text_placement.h"

#include "foundation/logs.h"
#include "platform/canvas.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"

namespace {

// The longest beginning of `text` (at least one character) no wider than `width`.
qsizetype fittingLength(const platform::Canvas& target, const QString& text, double width) {
    qsizetype lo = 1, hi = text.size();
    while (lo < hi) {  // widths grow with the length: the last length that fits
        const qsizetype mid = (lo + hi + 1) / 2;
        if (target.TextWidth(text.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace

void Print_Align_Text(platform::Canvas& objTarget, const QString& strText, float x, float y, float sngWidth,
                      int16_t intHAlign, int16_t intVAlign, float sngFontSize, const QString& strFontName,
                      bool tfBold, bool tfKeepWords) {
    kit::SectionRun run("Print_Align_Text");
    const platform::CanvasFont saved = objTarget.Font();
    const QString errorName = "Print_Align_Text_Error";
    (void)intVAlign;  // the sheets always place the text by its top
    const auto logged = [&](auto&& step) {
        try {
            step();
        } catch (...) {
            kit::SectionRun::logCurrentError(errorName);
        }
    };
    logged([&] {
        if (!strFontName.isEmpty()) objTarget.SetFontName(strFontName);
        if (sngFontSize != 0) objTarget.SetFontSize(sngFontSize);
        objTarget.SetFontBold(tfBold);
    });
    logged([&] {
        if (strText.isEmpty()) return;
        const double lineHeight = objTarget.TextHeight(strText);
        QString rest = strText;
        for (int n = 0; !rest.isEmpty(); ++n) {
            QString line;
            if (objTarget.TextWidth(rest) <= sngWidth) {
                line = rest;
                rest.clear();
            } else {
                qsizetype length = fittingLength(objTarget, rest, sngWidth);
                if (tfKeepWords && length < rest.size() && rest.at(length) != ' ') {
                    const qsizetype blank = rest.lastIndexOf(' ', length - 1);
                    if (blank > 0) length = blank;
                }
                line = rest.left(length);
                rest = rest.mid(length);
                if (tfKeepWords) {
                    line = line.trimmed();
                    rest = rest.trimmed();
                }
            }
            const double w = objTarget.TextWidth(line);
            double left = x;
            if (intHAlign == 2) left = x - w / 2;
            if (intHAlign == 3) left = x - w;
            objTarget.SetCurrentX(left);
            objTarget.SetCurrentY(y + n * lineHeight);
            objTarget.Print(line);
        }
    });
    objTarget.SetFont(saved);
}

void Call_AutoStringToPrint(double x, double y, int16_t intLineLength, double curLineStep, QString& strText,
                            platform::Canvas& objTarget) {
    Fill_LogSave("FUNCTIOM", "Call_AutoStringToPrint", 4);
    objTarget.SetCurrentX(x);
    objTarget.SetCurrentY(y);
    const qsizetype length = intLineLength < 1 ? 1 : intLineLength;
    QString rest = strText;
    strText.clear();
    while (true) {
        QString line;
        if (rest.size() <= length) {
            line = rest;
            rest.clear();
        } else {
            line = rest.left(length);
            rest = rest.mid(length);
            if (!line.endsWith(QLatin1Char(' '))) {
                const qsizetype crlf = line.indexOf(QLatin1String("\r\n"));
                const qsizetype blank = rest.indexOf(QLatin1Char(' '));
                if (crlf >= 0) {
                    rest = line.mid(crlf + 2) + rest;
                    line = kit::Trim_Blanks(line.left(crlf));
                } else if (blank >= 0) {
                    line += kit::Trim_Blanks(rest.left(blank + 1));
                    rest = rest.mid(blank + 1);
                } else {
                    line += rest;
                    rest.clear();
                }
            }
        }
        objTarget.Print(line);
        if (rest.isEmpty()) break;
        objTarget.SetCurrentX(x);
        objTarget.SetCurrentY(objTarget.CurrentY() + curLineStep);
    }
}

void Print_Text_At(platform::Canvas& target, double x, double y, const QString& text) {
    target.SetCurrentX(x);
    target.SetCurrentY(y);
    target.Print(text);
}
