/*
 * Draws two graph blocks from a measurement row: abdominal bars with their texts, and a prediction
 * of vfa over five ages. Layout structs carry the differences between sheets, with country
 * overrides and with null or zero entries that switch parts off. Draw_Abdominal_Bars fills a Block
 * of offsets and passes it through level, bracket, area, ratio and waist; the level row can shift
 * the start for the later ones, and its level steers the bracket and the ratio. The area and ratio
 * rows also overwrite the shared limits MeasureInfo_VFA and MeasureInfo_WHR. The prediction works
 * out its squares and lines first, so that values can be printed clear of them.
 */
#include "sheets/engine/abdominal_bars.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

#include <QLineF>

#include <exception>
#include <optional>

namespace kit {

namespace {

// A null country means that the override is not used, so it matches nowhere.
bool inCountry(const char* country) { return country && Country_Is(country); }

// A number as the target prints it without a mask: a blank where the sign of a
// value that is not negative would stand.
QString plain(float value) { return (value >= 0 ? " " : "") + platform::vbCStr(value); }

// The same without the zero before the decimal symbol below 1 (" .323").
QString printed(float value) {
    // Only a zero directly before a non-digit goes, whatever the decimal symbol is: 0.323 becomes
    // .323 and -0.5 becomes -.5, while a lone 0 stays because of the size test.
    QString text = platform::vbCStr(value);
    if (text.startsWith(QLatin1String("0")) && text.size() > 1 && !text.at(1).isDigit()) text.remove(0, 1);
    if (text.startsWith(QLatin1String("-0")) && text.size() > 2 && !text.at(2).isDigit()) text.remove(1, 1);
    return (value >= 0 ? " " : "") + text;
}

// Mask leaves the switch and is the one kind that uses f.mask; the others ignore it. Whole differs
// from Plain in having no leading blank.
QString formatted(float value, const Ab_Format& f) {
    switch (f.kind) {
    case Ab_Format::Whole: return platform::vbCStr(value);
    case Ab_Format::Plain: return plain(value);
    case Ab_Format::Printed: return printed(value);
    case Ab_Format::Mask: break;
    }
    return platform::vbFormat(value, f.mask);
}

// The column rounded through a mask and read back (0 for Null or an unreadable text).
float masked(const platform::Recordset& rs, const char* column, const char* mask) {
    // A column of 84.26 read through ##0.0 becomes 84.3, so the bar is drawn from the same figure
    // that is printed.
    if (Field_Is_Null(rs, column)) return 0;
    return static_cast<float>(platform::vbCDbl(platform::vbFormat(Field_Single(rs, column), mask)).value_or(0));
}

// A sheet without an export record passes null, and a negative index marks a figure that is not
// exported, so callers need not test either.
void setField(FixedFieldRecord* record, int field, const QString& text) {
    if (record && field >= 0) record->setAt(field, text);
}

// A size of 0 keeps the font size that the canvas has at that moment.
void setSize(platform::Canvas& target, double size) {
    if (size > 0) target.SetFontSize(size);
}

// Turns a value into an x position on the page. The limits go in from the largest to the smallest,
// an order each mapper has to follow.
float mapped(Ab_Mapper map, const MeasureInfo_Limit_Structure& l, float value) {
    return map(l.max_limit, l.top_limit, l.standard, l.low_limit, l.min_limit, value);
}

// The flag male is used as an array index, so element 0 of lowX and topX is for women and element
// 1 for men.
void printLabels(platform::Canvas& target, const Ab_Labels& labels, const MeasureInfo_Limit_Structure& l, bool male,
                 float dx, float dy) {
    Print_Text_At(target, labels.lowX[male] + dx, labels.y + dy, formatted(l.low_limit, labels.format));
    Print_Text_At(target, labels.topX[male] + dx, labels.y + dy, formatted(l.top_limit, labels.format));
}

// What one drawing of the block shares between its rows.
struct Block {
    const Abdominal_Bars& a;
    platform::Canvas& target;
    // Page offsets and the left end of the bars, after the country overrides.
    float dx = 0, dy = 0, start = 0;
    // Stays 0 until drawLevel sets it, so the rows drawn after the level row are moved and a
    // member without a level keeps the normal start.
    float shift = 0;  // the start's shift that a drawn level bar brings
    bool male = false;
    double age = 0;

    // Lets a layout measure the percentage from another point than the drawn left end; 0 means
    // that both are the same.
    float rateStart() const { return a.rateStart != 0 ? a.rateStart : start; }
    // The bar of `b` to the mapped end `end`, and the bar's export percentage.
    void bar(const Ab_Bar& b, float end) {
        // The shift moves only the left end. The right end comes from the mapper, so a shifted bar
        // changes its length and still ends at its value.
        target.LineFilledBox(start + dx + shift, b.barY + dy, end + b.barShift + dx, b.barY + dy + a.barHeight);
        // The page offset dx is left out here, so moving the block on the page does not change the
        // exported percentage.
        setField(a.record, b.barField,
                 QString::number(Graph_Width_Rate_For_Interface(rateStart(), b.rateEnd, end + b.rateShift)));
    }
};

void drawWaistBar(Block& k, float cm) {
    const Ab_Waist_Bar& g = k.a.waist.graph;
    // The limits are chosen by sex and serve both the printed standard and the mapping, so figure
    // and bar rest on the same scale.
    const MeasureInfo_Limit_Structure& limits = g.limits[k.male];
    setSize(k.target, k.a.labelSize);
    Print_Text_At(k.target, g.standardX + k.dx, g.standardY + k.dy, platform::vbFormat(limits.standard, "#0.0"));
    const float end = mapped(g.mapper, limits, cm);
    k.bar(g.bar, end);
    setSize(k.target, k.a.valueSize);
    // The value follows the end of its bar, so its x differs from member to member while its y is
    // fixed.
    Print_Text_At(k.target, end + g.bar.textShift + k.dx, g.bar.textY + k.dy, platform::vbFormat(cm, "#0.0"));
}

void drawWaist(SectionRun& run, Block& k, const platform::Recordset& rs) {
    const Abdominal_Bars& a = k.a;
    const Ab_Waist& w = a.waist;
    platform::Canvas& target = k.target;
    if (!tfWaistDisplayState) return;
    // The export field can be written up to three times, and the later write wins: 0 first, then
    // the plain figure, then the formatted text. The early exits below decide which of them
    // remains.
    if (w.zeroFirst) setField(a.record, w.field, "0");
    float cm = 0;
    // With plainFirst the figure is exported even for a member below the minimum age, who gets no
    // drawing.
    if (w.plainFirst) {
        run.step([&] { cm = masked(rs, "waist_measurement", "##0.0"); });
        setField(a.record, w.field, platform::vbCStr(cm));
    }
    if (k.age < w.minAge) return;
    if (!w.plainFirst) run.step([&] { cm = masked(rs, "waist_measurement", "##0.0"); });
    // A missing, unreadable or zero waist draws nothing, not even the labels.
    if (cm == 0) return;
    run.step([&] {
        // A layout with a mapper gets the bar and none of the texts below.
        if (w.graph.mapper) {
            drawWaistBar(k, cm);
            return;
        }
        // The text form follows the shifted start of the level bar as well, so the level row has
        // to be drawn before the waist.
        const float dx = k.dx + k.shift;
        const double y = w.y + k.dy;
        target.SetFontSize(w.size);
        target.SetFontBold(false);
        const char* const section = "INI_QALM810_BODY_TYPE_COMMENT";
        if (w.labelKey) Print_Text_At(target, w.labelX + dx, y, GetString_ofINI(section, w.labelKey, QString()));
        const QString text = platform::vbFormat(cm, "##0.0");
        // The five placeholders pad the text on the left, so 84.3 takes the same number of
        // characters as 104.3 before the unit.
        Print_Text_At(target, w.valueX + dx, y, platform::vbFormat(text, "@@@@@") + "cm");
        if (!w.plainFirst) setField(a.record, w.field, text);
        Print_Text_At(target, w.sexX + dx, y,
                      GetString_ofINI(section, k.male ? "strMaleWaistString" : "strFemaleWaistString", QString()));
        target.SetFontSize(w.fixedSize);
        if (w.fixedKey)
            Print_Text_At(target, w.fixedX + dx, w.fixedY + k.dy, GetString_ofINI(section, w.fixedKey, QString()));
    });
}

// The level row; returns the level as read, before the mapper clamps it.
int16_t drawLevel(SectionRun& run, Block& k, const platform::Recordset& rs) {
    const Abdominal_Bars& a = k.a;
    const Ab_Bar& b = a.level;
    // Two switches come from one setting: asRead exports the level before anything is drawn,
    // timesFive exports the bar as level * 5 and not as a measured width.
    const bool asRead = a.levelFields == Ab_Level_Fields::AsReadTimesFive;
    const bool timesFive = a.levelFields != Ab_Level_Fields::ClampedAndRate;
    int16_t level = 0;
    // The field is written before the zero test, so a level of 0 is exported as 0 although no bar
    // is drawn.
    if (asRead) {
        run.step([&] { level = static_cast<int16_t>(Field_Whole(rs, a.levelColumn)); });
        setField(a.record, b.valueField, QString::number(level));
        if (level == 0) return 0;
    }
    // Here a zero level leaves the export fields untouched, unlike in the branch above.
    if (!asRead && a.levelZeroNone) {
        run.step([&] { level = static_cast<int16_t>(Field_Whole(rs, a.levelColumn)); });
        if (level == 0) return 0;
    }
    // A separate copy, because the mapper can change level while the bracket and the ratio need
    // the figure from the row.
    int16_t levelAsRead = level;
    run.step([&] {
        // For the remaining layouts the read is part of the drawing step, so a column that fails
        // skips the bar too and the function returns 0.
        if (!asRead && !a.levelZeroNone) levelAsRead = level = static_cast<int16_t>(Field_Whole(rs, a.levelColumn));
        // Set only once a bar is certain, since both zero exits lie above; the later rows see the
        // new shift through the Block.
        if (asRead && inCountry(a.startShiftWithLevel.country))
            k.shift = static_cast<float>(a.startShiftWithLevel.value);
        setSize(k.target, a.valueSize);
        // The printed number and the fields below use level after this call, so they agree with
        // the bar even where the mapper has clamped it.
        const float end = a.levelMapper(level);
        const float y = b.barY + k.dy;
        k.target.LineFilledBox(k.start + k.dx + k.shift, y, end + b.barShift + k.dx, y + a.barHeight);
        Print_Text_At(k.target, end + b.textShift + k.dx, b.textY + k.dy, Printed_Number(level));
        if (!asRead) setField(a.record, b.valueField, QString::number(level));
        // A level of 12 exports 60 with timesFive; otherwise the percentage is measured from the
        // unshifted start.
        setField(a.record, b.barField,
                 timesFive ? QString::number(level * 5)
                           : QString::number(Graph_Width_Rate_For_Interface(k.start, b.rateEnd, end + b.rateShift)));
    });
    return levelAsRead;
}

void drawBracket(SectionRun& run, Block& k, int16_t levelAsRead) {
    const Ab_Bracket& b = k.a.bracket;
    // The general form is the fallback, and the first entry for the current country replaces it as
    // a whole, with no mixing of single values.
    const Ab_Bracket_Form* form = &b.form;
    for (const Ab_Bracket_Form& f : b.in)
        if (inCountry(f.country)) {
            form = &f;
            break;
        }
    // A form without a text switches the bracket off, and a country entry can do so for its
    // country alone.
    if (!form->text) return;
    run.step([&] {
        setSize(k.target, form->size);
        k.target.SetFontBold(true);
        // A level of 9 or more puts the bracket on the visceral side. Level 8 and below go to the
        // subcutaneous side, and so does the 0 that stands for no level row.
        const bool visceral = levelAsRead > 8;
        Print_Text_At(k.target, (visceral ? form->visceralX : form->subcutaneousX) + k.dx, form->y + k.dy,
                      QString::fromUtf8(form->text));
        if (form->closingText)
            Print_Text_At(k.target, (visceral ? form->visceralClosingX : form->subcutaneousClosingX) + k.dx,
                          form->y + k.dy, QString::fromUtf8(form->closingText));
        if (const char* word = visceral ? form->visceralWord : form->subcutaneousWord)
            setField(k.a.record, b.field, QString::fromUtf8(word));
        // Bold and size are reset because the rows that follow draw with whatever the canvas
        // holds.
        k.target.SetFontBold(false);
        setSize(k.target, b.afterSize);
    });
}

void drawArea(SectionRun& run, Block& k, const platform::Recordset& rs) {
    const Abdominal_Bars& a = k.a;
    if (a.area == Ab_Area::None) return;
    run.step([&] {
        const Ab_Bar& b = a.vfa;
        const float vfa = Field_Single(rs, "vfa");
        // Leaves before the shared limits are replaced, so MeasureInfo_VFA keeps its earlier
        // content when a zero area is skipped.
        if (a.area == Ab_Area::NotZero && vfa == 0) return;
        // Has to come before the labels and the mapping, which both read this shared structure. It
        // stays set for the member's sex after the drawing.
        MeasureInfo_VFA = k.male ? kVfaLimitsMale : kVfaLimitsFemale;
        setSize(k.target, a.labelSize);
        printLabels(k.target, b.labels, MeasureInfo_VFA, k.male, k.dx, k.dy);
        const float end = mapped(a.mapper, MeasureInfo_VFA, vfa);
        k.bar(b, end);
        setSize(k.target, a.valueSize);
        Print_Text_At(k.target, end + b.textShift + k.dx, b.textY + k.dy, formatted(vfa, a.areaFormat));
        setField(a.record, b.valueField, platform::vbCStr(vfa));
        // Must stay after k.bar and the value field, since it overwrites what they exported. The
        // bar on the page remains.
        if (inCountry(a.areaFieldsZeroIn)) {
            setField(a.record, b.valueField, "0");
            setField(a.record, b.barField, "0");
        }
    });
}

// The ratio kind of the choice and the W.H.R. and V.S.R. read.
const char* ratioKind(Ab_Ratio_Choice choice, float whr, float vsr) {
    // WhrElseVsr asks for values above 0 and prefers the first, while the other choices only ask
    // for values that are not 0.
    switch (choice) {
    case Ab_Ratio_Choice::WhrOnly: return "WHR";
    case Ab_Ratio_Choice::WhrElseVsr: return whr > 0 ? "WHR" : vsr > 0 ? "VSR" : "None";
    case Ab_Ratio_Choice::WhrIfNotZero: return whr != 0 ? "WHR" : "None";
    case Ab_Ratio_Choice::OneOfTwo: break;
    }
    // Exactly one of the two must be present. With whr 0.85 and vsr 0.4 the result is an empty
    // text, which draws no bar, just as None does.
    if (whr != 0 && vsr == 0) return "WHR";
    if (whr == 0 && vsr != 0) return "VSR";
    return whr == 0 ? "None" : "";
}

void drawRatio(SectionRun& run, Block& k, const platform::Recordset& rs) {
    const Abdominal_Bars& a = k.a;
    platform::Canvas& target = k.target;
    const auto read = [&](const char* column, const char* mask) {
        return mask ? masked(rs, column, mask) : Field_Single(rs, column);
    };
    // The vsr column is read only for the two choices that can show it; for the others vsr stays
    // 0.
    const bool readsVsr = a.ratioChoice == Ab_Ratio_Choice::WhrElseVsr || a.ratioChoice == Ab_Ratio_Choice::OneOfTwo;
    float whr = 0, vsr = 0;
    run.step([&] { whr = read("whr_rate", a.ratioReadMask); });
    // Without a mask of its own the vsr uses the one of the whr; with neither, the column is taken
    // unrounded.
    if (readsVsr) run.step([&] { vsr = read("vsr", a.vsrReadMask ? a.vsrReadMask : a.ratioReadMask); });
    const QString kind = QString::fromLatin1(ratioKind(a.ratioChoice, whr, vsr));
    if (a.ratioSize > 0) run.step([&] { target.SetFontSize(a.ratioSize); });
    // Exported before the kind is tested, so the field is filled even when no ratio is drawn, with
    // 0 if both values are 0.
    if (a.ratioField == Ab_Ratio_Field::PlainAlways)
        setField(a.record, a.ratio.valueField, platform::vbCStr(whr != 0 ? whr : vsr));
    if (a.ratioField == Ab_Ratio_Field::ColumnsMasked) {
        const auto columnField = [&](const char* column, const char* mask) {
            // A null column leaves the field as it is. As vsr is handled after whr in the same
            // field, it wins when both have a value.
            if (Field_Is_Null(rs, column)) return;
            run.step([&] {
                const std::optional<double> number = platform::vbCDbl(Field_Text(rs, column));
                // A text that is no number is raised as an error for the step, so the field is not
                // filled with a made-up 0.
                if (!number) throw SheetError(13, "Type mismatch");
                setField(a.record, a.ratio.valueField, platform::vbFormat(*number, mask));
            });
        };
        columnField("whr_rate", "#0.00#");
        if (readsVsr) columnField("vsr", "#0.000#");
    }
    // Here a vsr replaces the whr only if that is null or 0, so with both present the whr stays.
    if (a.ratioField == Ab_Ratio_Field::PlainOfColumns) {
        const bool whrNull = Field_Is_Null(rs, "whr_rate");
        if (!whrNull) setField(a.record, a.ratio.valueField, platform::vbCStr(whr));
        if (readsVsr && (whrNull || whr == 0) && !Field_Is_Null(rs, "vsr"))
            setField(a.record, a.ratio.valueField, platform::vbCStr(vsr));
    }
    // Called before the exit below, so the captions also learn of None and of the empty kind.
    if (a.captions) a.captions(target, kind);
    const bool isWhr = kind == QLatin1String("WHR");
    if (!isWhr && kind != QLatin1String("VSR")) return;
    run.step([&] {
        const Ab_Bar& b = a.ratio;
        // The shared W.H.R. limits are replaced only when a whr is drawn; a vsr uses a constant
        // set and leaves them alone.
        if (isWhr) MeasureInfo_WHR = a.whrLimits[k.male];
        const MeasureInfo_Limit_Structure& limits = isWhr ? MeasureInfo_WHR : kVsrLimits;
        const float value = isWhr ? whr : vsr;
        const char* mask = isWhr ? "#0.00" : "#0.000";
        const QString text = platform::vbFormat(value, mask);
        if (a.ratioField == Ab_Ratio_Field::Plain) setField(a.record, b.valueField, platform::vbCStr(value));
        // A layout with the text form prints a line such as 0.85 [0.80 - 0.90] in place of the
        // bar, and the bar's percentage is not exported.
        if (a.ratioText.shown) {
            const Ab_Ratio_Text& t = a.ratioText;
            Print_Text_At(target, (isWhr ? t.whrX : t.vsrX) + k.dx, t.y + k.dy,
                          QString::fromUtf8(isWhr ? t.whrPrefix : t.vsrPrefix) + text + " [" + platform::vbFormat(limits.low_limit, mask) + " - " +
                              platform::vbFormat(limits.top_limit, mask) + "]");
            return;
        }
        // A copy, because the format and the places are adjusted for this one drawing while the
        // layout is constant.
        Ab_Labels labels = !isWhr && a.vsrOwnLabels ? a.vsrLabels : b.labels;
        labels.format = isWhr ? Ab_Format{Ab_Format::Mask, "#0.00"} : a.vsrLabelFormat;
        if (!isWhr)
            for (int sex = 0; sex < 2; ++sex) labels.lowX[sex] += a.vsrLabelDx, labels.topX[sex] += a.vsrLabelDx;
        setSize(target, a.labelSize);
        printLabels(target, labels, limits, k.male, k.dx, k.dy);
        const float end = mapped(a.mapper, limits, value);
        k.bar(b, end);
        // The value size is set after the labels, which use a size of their own; a vsr can have
        // another one.
        setSize(target, !isWhr && a.vsrValueSize > 0 ? a.vsrValueSize : a.valueSize);
        if (a.valueBold) target.SetFontBold(true);
        const char* caption = isWhr ? (a.caption.whrText ? a.caption.whrText : "(W.H.R.)") : "(V.S.R.)";
        const bool omittedHere = inCountry(a.caption.omitIn[0]) || inCountry(a.caption.omitIn[1]);
        // The general omission beats the rest. Otherwise a listed country hides the caption, for a
        // vsr only if omitWhrOnly is off, and onlyIn limits it to one country.
        const bool captioned = !a.caption.omitted && !(omittedHere && (isWhr || !a.caption.omitWhrOnly)) &&
                               (!a.caption.onlyIn || inCountry(a.caption.onlyIn));
        Print_Text_At(target, end + b.textShift + k.dx, b.textY + k.dy,
                      captioned && a.caption.afterValue ? text + a.caption.separator + caption : text);
        if (captioned && !a.caption.afterValue) {
            // The separate caption may use a smaller font, so the size is read first and put back
            // for the rows that follow.
            const double valueSize = target.FontSize();
            if (a.caption.size > 0) target.SetFontSize(a.caption.size);
            Print_Text_At(target, a.caption.x + k.dx, a.caption.y + k.dy, caption);
            target.SetFontSize(valueSize);
        }
        const char* fieldMask = isWhr ? a.whrFieldMask : a.vsrFieldMask;
        // The field gets the printed text unless the layout gives a mask for the export alone.
        if (a.ratioField == Ab_Ratio_Field::Printed)
            setField(a.record, b.valueField, fieldMask ? platform::vbFormat(value, fieldMask) : text);
    });
}

}  // namespace

void Draw_Abdominal_Bars(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                         const Abdominal_Bars& a) {
    if (!Has_Row(rs)) return;
    Block k{a, target};
    k.dx = a.dx;
    // A country value replaces a.dx and is not added to it; the first match counts.
    for (const In_Country& c : a.dxIn)
        if (inCountry(c.country)) {
            k.dx = static_cast<float>(c.value);
            break;
        }
    k.start = inCountry(a.startIn.country) ? static_cast<float>(a.startIn.value) : a.start;
    k.dy = inCountry(a.dyIn.country) ? static_cast<float>(a.dyIn.value) : a.dy;
    // The code 1 stands for male. Any other text, or a column that cannot be read, leaves the
    // limits and places for women in use.
    run.step([&] { k.male = Field_Text(rs, "sex") == QLatin1String("1"); });
    // The age is needed only for the waist's minimum. If it cannot be read it stays 0, which is
    // below any such minimum, so the waist is not drawn.
    if (a.waistShown && a.waist.minAge > 0)
        run.step([&] { k.age = a.waist.ageAsNumber ? Field_Val(rs, "age") : Field_Whole(rs, "age"); });
    run.step([&] {
        // Face, size and weight are set once for the block; a layout without them keeps those of
        // the page.
        const char* face = Text_In(a.fontName, a.fontNameIn);
        if (face) target.SetFontName(QString::fromUtf8(face));
        setSize(target, a.fontSize);
        if (a.boldOff) target.SetFontBold(false);
        for (const Abdominal_Bars::Level_Label& l : a.levelLabels)
            if (l.text) Print_Text_At(target, l.x + k.dx, a.levelLabelY + k.dy, l.text);
    });
    // Starts as true, so layouts without the condition draw everything, and so does a member whose
    // whr_rate cannot be read.
    bool withWhr = true;
    if (a.onlyWithWhr) run.step([&] { withWhr = Field_Val(rs, "whr_rate") > 0; });
    int16_t levelAsRead = 0;
    if (withWhr) {
        // The bracket is drawn even without a level row; it then gets 0 and takes the subcutaneous
        // side.
        levelAsRead = a.levelMapper ? drawLevel(run, k, rs) : 0;
        drawBracket(run, k, levelAsRead);
    }
    drawArea(run, k, rs);
    // With ratioOnlyWithoutLevel the two graphs exclude each other: a level other than 0
    // suppresses the ratio.
    if (withWhr && !(a.ratioOnlyWithoutLevel && levelAsRead != 0)) drawRatio(run, k, rs);
    if (a.massesShown)
        run.step([&] {
            const Ab_Masses& m = a.masses;
            target.SetFontSize(m.size);
            if (m.bold) target.SetFontBold(true);
            // The mass is rounded through readMask first and through the print mask afterwards, so
            // the coarser of the two decides the digits.
            const QString visceral = platform::vbFormat(masked(rs, "mvf_quantity", m.readMask), m.mask);
            const QString subcutaneous = platform::vbFormat(masked(rs, "msf_quantity", m.readMask), m.mask);
            const double y = Value_In(m.y, m.yIn) + k.dy;
            Print_Text_At(target, m.visceralX + k.dx, y, visceral);
            Print_Text_At(target, m.subcutaneousX + k.dx, y, subcutaneous);
            setField(a.record, m.visceralField, visceral);
            setField(a.record, m.subcutaneousField, subcutaneous);
        });
    // Comes last because it uses the shift that the level row may have set.
    if (a.waistShown) drawWaist(run, k, rs);
}

// ---- Prediction ----

const Vp_Bands kVfaPredictionBands{
    {0, 19.8f, 39.8f, 60.5f, 80, 161.9f},
    {0, 20, 49.7f, 75.6f, 100, 202.4f},
    {
        {{1, 5, 19.8f, 75.6f}, {1, 5, 20, 75.6f}, {nullptr, nullptr, "strPredictionFirst"}},
        {{5, 19.8f, 39.8f, 80}, {5, 20, 49.7f, 100}, {nullptr, "strPredictionSecondOne", "strPredictionSecondTwo"}},
        {{19.8f, 39.8f, 80, 161.9f},
         {20, 49.7f, 100, 202.4f},
         {"strPredictionThirdOne", "strPredictionThirdTwo", "strPredictionThirdThree"}},
        {{39.8f, 60.5f, 80, 161.9f},
         {49.7f, 75.6f, 100, 202.4f},
         {"strPredictionFourthOne", "strPredictionFourthTwo", "strPredictionFourthThree"}},
        {{60.5f, 80, 161.9f, 301},
         {75.6f, 100, 202.4f, 377},
         {"strPredictionFifthOne", "strPredictionFifthTwo", "strPredictionFifthThree"}},
        {{80, 161.9f, 301, 521}, {100, 202.4f, 377, 629}, {"strPredictionSixthOne", "strPredictionSixthTwo", nullptr}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {nullptr, nullptr, nullptr}},
    },
};

int Vfa_Prediction_Band(float vfa, bool male) {
    // Zero and negative values get the last entry, whose scale is all zeros and which has no
    // texts.
    if (vfa <= 0) return 6;
    const float* knots = male ? kVfaPredictionBands.maleKnots : kVfaPredictionBands.femaleKnots;
    // The first upper knot that is not exceeded decides, so a value on a knot belongs to the lower
    // band. With the knots 0, 19.8, 39.8, 60.5, 80 and 161.9 a vfa of 45 stops at n = 3 and gives
    // band 2.
    for (int n = 1; n <= 5; ++n)
        if (vfa <= knots[n]) return n - 1;
    // Values above the last knot share band 5, so the result is always a valid index from 0 to 6.
    return 5;
}

namespace {

// How far left of its place an area value may move to keep clear of the graph's strokes.
constexpr double kValueRoom = 6;

// Index n stands for 5 * n years ahead; the row loop and the bmr list below rely on the same
// order.
const char* const kVfaColumns[5] = {"vfa", "vfa_05_year", "vfa_10_year", "vfa_15_year", "vfa_20_year"};
const char* const kBmrColumns[5] = {"bmr", "bmr_05_year", "bmr_10_year", "bmr_15_year", "bmr_20_year"};

void zoneTexts(platform::Canvas& target, const Vp_Band& band, const Vfa_Prediction& p) {
    for (int zone = 0; zone < 3; ++zone) {
        // A band may leave a zone without a key, and that zone stays blank.
        if (!band.texts[zone]) continue;
        const QString text = GetString_ofINI("INI_JPN_RESULT_PAGE", band.texts[zone], QString());
        if (text.isEmpty()) continue;
        const int length = static_cast<int>(text.size());
        // Lengths 2, 3 and 4 use places 0, 1 and 2, and all other lengths use place 3, so the
        // start of the text depends on how long it is.
        const int slot = length >= 2 && length <= 4 ? length - 2 : 3;
        target.SetFontSize(p.longTextSize != 0 && length >= 6 ? p.longTextSize : p.textSize);
        // Five characters would fall into the last place; a layout can give them one of their own,
        // with 0 meaning that it does not.
        const float x = length == 5 && p.fiveCharX[zone] != 0 ? p.fiveCharX[zone] : p.textX[zone][slot];
        Print_Text_At(target, x, p.textsY, text);
        if (p.textSizeAfter != 0) target.SetFontSize(p.textSizeAfter);
    }
}

}  // namespace

void Draw_Vfa_Prediction(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                         const Vfa_Prediction& p) {
    if (!Has_Row(rs)) return;
    run.step([&] {
        for (const Vp_Box& b : p.frame) target.LineBox(b.x1, b.y1, b.x2, b.y2, platform::vbRGB(b.grey, b.grey, b.grey));
    });
    bool male = false;
    int age = 0;
    float vfa = 0;
    // Three separate steps, so a failed column leaves its default and the graph is still drawn
    // from the other two.
    run.step([&] { male = Field_Text(rs, "sex") == QLatin1String("1"); });
    run.step([&] { age = Field_Whole(rs, "age"); });
    run.step([&] { vfa = Field_Single(rs, "vfa"); });
    // The band of today's vfa fixes the scale for all five rows, so the later values are placed on
    // it too and can be compared with each other.
    const Vp_Band& band = kVfaPredictionBands.bands[Vfa_Prediction_Band(vfa, male)];
    const Vp_Scale& s = male ? band.male : band.female;
    const float middle = (s.low + s.high) / 2;
    // What the area values keep clear of: the frame's lines, the scale's labels,
    // every square and every joining line of the graph.
    Clear_Boxes keepOff;
    for (const Vp_Box& b : p.frame) Add_Clear_Rule(keepOff, b.x1, b.y1, b.x2, b.y2);
    // Records the box of a text at the place where it is printed. The ink is measured in the font
    // now set, so the call has to come while that font is active. The gap widens the box upwards
    // and downwards only.
    const auto inked = [&](const QString& text, double x, double y, double gap = 0) {
        if (const std::optional<QRectF> ink = target.TextInk(text); ink && !ink->isEmpty())
            keepOff.push_back(ink->translated(x, y).adjusted(0, -gap, 0, gap));
    };
    run.step([&] {
        if (const char* face = Text_In(p.fontName, p.fontNameIn)) target.SetFontName(QString::fromUtf8(face));
        target.SetFontSize(p.scaleSize);
        if (p.boldOff) target.SetFontBold(false);
        // A bound of 0 gets no label, which also keeps the all-zero band free of figures.
        if (s.low != 0) {
            Print_Text_At(target, p.lowX, p.scaleY, plain(s.low));
            inked(plain(s.low), p.lowX, p.scaleY, p.labelGap);
        }
        if (s.high != 0 && s.high < 301) {
            Print_Text_At(target, p.highX, p.scaleY, plain(s.high));
            inked(plain(s.high), p.highX, p.scaleY, p.labelGap);
        }
    });
    run.step([&] { zoneTexts(target, band, p); });
    // Set before the search below, because the age labels are measured there in the size in which
    // they are printed later.
    target.SetFontSize(p.rowSize);
    float rateX = p.rateX;
    for (const In_Country& c : p.rateXIn)
        if (inCountry(c.country)) {
            rateX = static_cast<float>(c.value);
            break;
        }
    // The rows' squares and joining lines, found before any value is printed (a row
    // whose value cannot be read is left out here; its step logs that).
    const auto valueOf = [&](int n) {
        // Row 0 uses the value already read; the others read the column of their year.
        return n == 0 ? vfa : static_cast<float>(Field_Whole(rs, kVfaColumns[n]));
    };
    const auto xOf = [&](float value) {
        return Get_VFA_Preciction_Geaph_Point(s.max, s.high, middle, s.low, s.min, value);
    };
    // A row that cannot be computed stays empty, and no joining line is recorded to or from it.
    std::optional<float> xs[5];
    // The first row is always included, the others only while their age is below 90: at age 72 the
    // rows are 72, 77, 82 and 87, and 92 is left out. The drawing loop has to use the same limit.
    for (int n = 0; n < 5 && (n == 0 || age + 5 * n < 90); ++n) {
        try {
            xs[n] = xOf(valueOf(n));
        } catch (const std::exception&) {
            continue;
        }
        const Vp_Row& row = p.rows[n];
        inked(Printed_Number(age + 5 * n), p.ageX, row.labelY);
        // The same rectangle that the drawing loop fills, one unit high; a change to one has to be
        // made in both.
        keepOff.push_back(QRectF(QPointF(*xs[n] + p.squareFrom, row.top), QPointF(*xs[n] + p.squareTo, row.top + 1)));
        if (n == 0 || !xs[n - 1]) continue;
        // A joining line as points 0.25 mm apart: no ink passes between two of them unseen.
        const QPointF from(*xs[n - 1] + p.lineDx, p.rows[n - 1].top + p.lineDy), to(*xs[n] + p.lineDx, row.top + p.lineDy);
        const int points = 1 + static_cast<int>(QLineF(from, to).length() / 0.25);
        for (int i = 0; i <= points; ++i) {
            const QPointF at = from + (to - from) * (static_cast<double>(i) / points);
            Add_Clear_Rule(keepOff, at.x(), at.y(), at.x(), at.y());
        }
    }
    float lastX = 0;
    for (int n = 0; n < 5; ++n) {
        if (n > 0 && age + 5 * n >= 90) break;
        const Vp_Row& row = p.rows[n];
        run.step([&] {
            // Value and position are computed again inside the step, so that a column which fails
            // is reported here and leaves out the whole row.
            const float value = valueOf(n);
            const float x = xOf(value);
            target.LineFilledBox(x + p.squareFrom, row.top, x + p.squareTo, row.top + 1);
            // The value left of its square, moved further left (or up or down, or
            // smaller) where it would touch a line, a square or a label.
            Print_Clear(target, x + p.valueDx, row.valueY, plain(value), keepOff, x + p.valueDx - kValueRoom);
            Print_Text_At(target, p.ageX, row.labelY, Printed_Number(age + 5 * n));
            Print_Text_At(target, rateX, row.labelY, Printed_Number(Field_Whole(rs, kBmrColumns[n])));
            // Joins this square to the previous one, so lastX must still hold the older position
            // here and is updated only afterwards.
            if (n > 0) target.Line(lastX + p.lineDx, p.rows[n - 1].top + p.lineDy, x + p.lineDx, row.top + p.lineDy);
            lastX = x;
        });
    }
}

}  // namespace kit
