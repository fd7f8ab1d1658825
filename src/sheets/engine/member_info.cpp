/*
 * Prints a member's details from the current row of a record set and copies values into an export
 * record. Two drawers share the sex word and date helpers: one follows a layout of rows or of
 * one-line places, the other prints a one-line header with units. Items run as separate steps of a
 * SectionRun in printing order. The font set in the first step holds for the later ones, so a step
 * that shrinks its text puts the size back. The country setting picks rows, offsets, boldness and
 * age wording. A record set that is not open prints and stores nothing.
 */
#include "sheets/engine/member_info.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/main_window.h"
#include "foundation/model_lists.h"
#include "platform/canvas.h"
#include "platform/captions.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

#include <algorithm>
#include <QRadioButton>

namespace kit {

namespace {

// Only the code "1" counts as male; any other text takes the female word. With PaperText the code
// itself is the fallback, and with GenderCaption a null radio button falls back to the English
// word.
QString sexWord(Sex_Word source, const QString& sex) {
    const bool male = sex == QLatin1String("1");
    if (source == Sex_Word::PaperText)
        return GetString_ofINI("RESULT_PAPER_POLAND_SEX", male ? "strPaperMale" : "strPaperFemale", sex);
    const QRadioButton* gender = frmTorvanel.optGender[male ? 0 : 1];
    return gender ? platform::Caption(gender) : QString(male ? "Male" : "Female");
}

QString dateText(const QDate& date, Date_Format format) {
    return platform::vbFormatDate(date, format == Date_Format::ShortDate ? strShortDateFormat : strDateFormat);
}

}  // namespace

void Draw_Member_Info(const char* name, platform::Canvas& target, platform::Recordset& rs,
                      const Member_Info_Layout& l, const QString& font, const Member_Info_Extra& extra) {
    SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    FixedFieldRecord* record = l.exports ? &Export_Record(l.record) : nullptr;
    // Field numbers start at 1, so a 0 in the layout drops the value here, and the null record of
    // a layout that does not export drops them all. The steps below can store without checking
    // either.
    const auto store = [&](int number, const QString& text) {
        if (record && number > 0) record->setNumber(number, text);
    };
    // A column's field, unless the column is Null and the layout keeps the field then.
    const auto storeValue = [&](int number, const char* column, const QString& text) {
        if (!(l.nullKeepsField && Field_Is_Null(rs, column))) store(number, text);
    };
    const bool japan = strMultiCountry == QLatin1String("JAPAN");
    const Member_Info_Rows& rows = japan && l.japanRows ? *l.japanRows : l.rows;
    const float dx = strMultiCountry == QLatin1String("GERMAN") ? l.germanDx : 0;
    const auto number = [&](const char* column) {
        return Field_Is_Null(rs, column) ? QString()
                                         : platform::vbFormat(static_cast<float>(Field_Val(rs, column)), l.numberMask);
    };
    // Padding touches the printed text alone: "62.5" prints as " 62.5" while the export gets it
    // without the blank.
    const auto padded = [&](const QString& text) { return l.padNumbers ? platform::vbFormat(text, "@@@@@") : text; };
    // Where each item goes: the rows of the layout, or its one-line places.
    const Member_Info_Places* p = l.places ? &*l.places : nullptr;
    // With places set the rows are not used: date, height, weight and age share rowY. Otherwise
    // the age stands on the height row at rightX. The GERMAN offset reaches height and weight only
    // in the row layout.
    const float nameX = p ? p->nameX : l.leftX, nameY = p ? p->nameY : rows.name;
    const float dateX = p ? p->dateX : l.leftX, dateY = p ? p->rowY : rows.date;
    const float heightX = p ? p->heightX : l.leftX + dx, heightY = p ? p->rowY : rows.height;
    const float weightY = p ? p->rowY : rows.weight;
    const float ageX = p ? p->ageX : l.rightX, ageY = p ? p->rowY : rows.height;

    run.step([&] {
        target.SetFontName(font);
        target.SetFontSize(l.fontSize);
        target.SetFontBold(japan ? l.japanBold : l.bold);
    });
    run.step([&] {
        const QString stored = Field_Text(rs, "mname");
        QString printed = stored;
        if (l.nameLineBreaksToNul) printed.replace(QChar(10), QChar(0)).replace(QChar(13), QChar(0));
        storeValue(l.fields.name, "mname", l.exportNameAsPrinted ? printed : stored);
        // Stays empty for a Null ID, so no separator trails the name, and the ID's field keeps
        // what it held.
        QString idText;
        if (!Field_Is_Null(rs, "id_number")) {
            const QString id = Field_Text(rs, "id_number");
            idText = l.separator + id;
            store(l.fields.id, id);
        }
        if (l.idX == 0) {
            const QString line = printed + idText;
            // The width depends on the current size, so it is measured again after each half-point
            // step. From 10 pt the loop can go 9.5, 9.0 and on down to 6, where it stops even if
            // the line is still too long.
            const double size = target.FontSize();
            while (l.nameRight > 0 && target.FontSize() > 6 && nameX + target.TextWidth(line) > l.nameRight)
                target.SetFontSize(target.FontSize() - 0.5);
            Print_Text_At(target, nameX, nameY, line);
            target.SetFontSize(size);
        } else {
            Print_Text_At(target, nameX, nameY, printed);
            if (!idText.isEmpty()) {
                // Only the ID shrinks here, since the name is already printed at full size. The
                // separator counts toward the measured width.
                const double size = target.FontSize();
                while (l.idRight > 0 && target.FontSize() > 6 && l.idX + target.TextWidth(idText) > l.idRight)
                    target.SetFontSize(target.FontSize() - 0.5);
                Print_Text_At(target, l.idX, nameY, idText);
                target.SetFontSize(size);
            }
        }
    });
    run.step([&] {
        // Print and export format the date separately, so the sheet can show the short form while
        // the record takes the display form. A time without a date still prints, led by its
        // separator.
        QString when;
        if (!Field_Is_Null(rs, "received_date")) {
            const QDate date = rs.Fields("received_date").toDate();
            when = dateText(date, l.printedDate);
            store(l.fields.date, dateText(date, l.exportedDate));
        } else if (l.blankNullDateAndSex) {
            store(l.fields.date, QString());
        }
        if (!Field_Is_Null(rs, "received_time")) {
            const QString time = platform::vbFormatTime(rs.Fields("received_time").toTime(),
                                                        l.timeFormat ? QString(l.timeFormat) : strTimeFormat);
            when += l.timeSeparator + time;
            store(l.fields.time, time);
        }
        Print_Text_At(target, dateX, dateY, when);
    });
    run.step([&] {
        const QString height = number("height");
        Print_Text_At(target, heightX, heightY, padded(height));
        storeValue(l.fields.height, "height", l.exportStoredNumbers ? Field_Text(rs, "height") : height);
    });
    run.step([&] {
        // This check has to come first: the throw leaves the step before the weight is printed or
        // its field written.
        if (l.nullWeightIsError && Field_Is_Null(rs, "weight")) throw SheetError(94, "Invalid use of Null");
        const QString weight = number("weight");
        bool wide = false;
        // With the mask "##0.0", "99.9" has four characters and is not wide, while "100.0" has
        // five and is. AboveValue compares the stored number instead: with the limit 99, a weight
        // of 99.4 is already wide.
        if (l.weightShift == Weight_Shift::ThreeDigits) wide = weight.size() > 4;
        if (l.weightShift == Weight_Shift::AboveValue) wide = !weight.isEmpty() && Field_Val(rs, "weight") > l.weightShiftAbove;
        // With the default positions and no GERMAN offset, a wide weight starts at 34 mm and a
        // narrow one at 36.2 mm. A one-line place has a fixed x and ignores the shift.
        const float x = p                                                 ? p->weightX
                        : l.weightShift == Weight_Shift::None || wide ? l.leftX + dx
                                                                      : l.weightNarrowX + dx;
        Print_Text_At(target, x, weightY, padded(weight));
        storeValue(l.fields.weight, "weight", l.exportStoredNumbers ? Field_Text(rs, "weight") : weight);
    });
    run.step([&] {
        const QString age = Field_Text(rs, "age");
        // The x for two characters wins over the layout's ageX, and both win over the position
        // chosen above. With ageTwoCharsX set, "45" uses it while "7" and "102" fall through.
        const float x = l.ageTwoCharsX != 0 && age.size() == 2 ? l.ageTwoCharsX : l.ageX != 0 ? l.ageX : ageX;
        Print_Text_At(target, x, ageY, age);
        storeValue(l.fields.age, "age", age);
    });
    // Both live outside the step that fills them because the later printing step reads them, after
    // beforeSex has drawn.
    QString sex;
    bool male = false;
    run.step([&] {
        if (!Field_Is_Null(rs, "sex")) {
            male = Field_Text(rs, "sex") == QLatin1String("1");
            sex = sexWord(l.sexWord, Field_Text(rs, "sex"));
            store(l.fields.sex, sex);
        } else if (!l.places || l.blankNullDateAndSex) {
            // In a row layout a Null sex blanks the field even without blankNullDateAndSex; a
            // one-line layout needs the flag.
            store(l.fields.sex, sex);
        }
    });
    // The extras receive the run itself and are not wrapped in a step, so the steps they add take
    // their place in this procedure's order.
    if (extra.beforeSex) extra.beforeSex(run);
    run.step([&] {
        if (p && p->sexX != 0)
            Print_Text_At(target, p->sexX, p->rowY, sex);
        else if (p)
            Print_Text_At(target, male ? p->maleX : p->femaleX, p->rowY, "V");
        else
            Print_Text_At(target, l.rightX, rows.weight, sex);
    });
    if (extra.afterSex) extra.afterSex(run);
}

namespace {

QString ageText(const platform::Recordset& rs, const Member_Line_Layout& l) {
    const QString age = Field_Text(rs, "age");
    if (l.age == Age_Text::Yrs) return age + "yrs";
    // ETC COUNTRY reads the English pages: its age in years as ENGLISH has it.
    if (Is_One_Of(strMultiCountry, {"JAPAN", "ENGLISH", "ETC COUNTRY"})) return age + "yrs";
    // GERMAN: the years word of Language.ini ("Jahre"), one word on screen, on paper and in the export.
    if (strMultiCountry == QLatin1String("GERMAN"))
        return age + GetString_ofINI("INI_SHEET_BACKGROUND", "strPredictionYears", QStringLiteral("Jahre"));
    if (strMultiCountry == QLatin1String("CHINA")) return age + QString::fromUtf8("岁");
    // An age of 15 with 14 completed years gives "15세 (만14세)"; from 18 completed years on the
    // bracket is dropped.
    const int completed = Field_Whole(rs, "man_age");
    if (completed > 17) return age + QString::fromUtf8("세 ");
    return age + QString::fromUtf8("세 (만") + QString::number(completed) + QString::fromUtf8("세)");
}

}  // namespace

void Draw_Member_Line(const char* name, platform::Canvas& target, platform::Recordset& rs,
                      const Member_Line_Layout& l, const QString& font) {
    SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    const auto store = [&](int number, const QString& text) {
        if (l.record && number > 0) l.record->setNumber(number, text);
    };
    const auto number = [&](const char* column) {
        return Field_Is_Null(rs, column) ? QString()
                                         : platform::vbFormat(static_cast<float>(Field_Val(rs, column)), "##0.0");
    };
    run.step([&] {
        target.SetFontName(font);
        target.SetFontSize(l.fontSize);
        target.SetFontBold(true);
    });
    double idEnd = 0;  // where the ID's line ends, for a name beside it
    run.step([&] {
        const QString id = Field_Text(rs, "id_number");
        for (double size = l.fontSize; l.idEnd > 0 && size > 6 && l.idX + target.TextWidth(id) > l.idEnd;)
            target.SetFontSize(size -= 0.5);
        // The end must be measured while the reduced size is still set. After the reset below, a
        // shrunk ID would measure wider and push the name too far right.
        idEnd = l.idX + target.TextWidth(id);
        Print_Text_At(target, l.idX, l.idY, id);
        target.SetFontSize(l.fontSize);
        store(l.fields.id, id);
    });
    run.step([&] {
        const QString member = Field_Text(rs, "mname");
        const QString text = QString::fromUtf8(l.namePrefix) + member;
        // (measured from where it starts: after a long ID it has that much less room)
        const double x = l.nameAfterLongId ? std::max<double>(l.nameX, idEnd + l.nameGap) : l.nameX;
        for (double size = l.fontSize; l.nameEnd > 0 && size > 4.5 && target.TextWidth(text) > l.nameEnd - x;)
            target.SetFontSize(size -= 0.5);
        Print_Text_At(target, x, l.nameY > 0 ? l.nameY : l.y, text);
        if (l.nameEnd > 0) target.SetFontSize(l.fontSize);
        // The prefix is for the page only; the record takes the bare name.
        store(l.fields.name, member);
    });
    run.step([&] {
        const QString height = number("height");
        // A Null height prints the unit alone and stores an empty text. The weight below likewise
        // prints a bare "kg".
        Print_Text_At(target, l.heightX, l.y, height + "cm");
        store(l.fields.height, height);
    });
    run.step([&] {
        Print_Text_At(target, l.ageX, l.y, ageText(rs, l));
        store(l.fields.age, Field_Text(rs, "age"));
    });
    run.step([&] { Print_Text_At(target, l.weightX, l.y, number("weight") + "kg"); });
    run.step([&] {
        // Null has to be caught here, because sexWord turns anything but "1" into the female word.
        const QString sex = Field_Is_Null(rs, "sex") ? QString() : sexWord(Sex_Word::GenderCaption, Field_Text(rs, "sex"));
        Print_Text_At(target, l.sexX, l.y, sex);
        store(l.fields.sex, sex);
    });
    run.step([&] {
        QString date, time;
        if (!Field_Is_Null(rs, "received_date")) {
            date = dateText(rs.Fields("received_date").toDate(), Date_Format::ShortDate);
            store(l.fields.date, date);
        }
        if (!Field_Is_Null(rs, "received_time")) {
            time = platform::vbFormatTime(rs.Fields("received_time").toTime(), strTimeFormat);
            store(l.fields.time, time);
        }
        // The joining space goes when there is no time. A Null date or time prints nothing of its
        // own and leaves its field unwritten.
        Print_Text_At(target, l.dateX, l.y, time.isEmpty() ? date : date + " " + time);
    });
}

}  // namespace kit
