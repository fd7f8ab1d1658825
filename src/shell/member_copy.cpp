/*
 * Moves one member's fields between the database record, the entry panel, the hidden copy grid and
 * the list rows. One path loads panel and copy together from a record set, a second loads the copy
 * alone, and a third runs the other way, from the panel or an import into the copy and a list row.
 * A table of flagged fields drives the third path, so Member_Modify_Info_For_Update must be filled
 * before it runs. Each field is handled in a step of its own that logs a DbError and lets the
 * following fields go on.
 */
#include "shell/member_copy.h"

#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/dates.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "platform/captions.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/vbformat.h"
#include "shell/frm_torvanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <functional>

using platform::DbError;
using platform::DbValue;
using platform::FlexGrid;
using platform::Recordset;

namespace {

FrmTorvanel_Controls& form() { return frmTorvanel; }

bool isTL520() { return strSelectMachine.trimmed().toUpper() == QLatin1String("TRELLIMAR 520"); }

// The labels of the copy's rows.
const char* const kCopyLabels[15] = {"INDEX",     "ID NUMBER", "NAME",   "SEX",  "ADDRESS",
                                     "E MAIL ID", "E MAIL ADD", "BIRTH YYYY", "TELEPHONE", "CALORY",
                                     "HEIGHT",    "MEMO",       "WEIGHT", "TARGET PBF", "WRESTLER MODE"};

// A stored value as a text: trimmed, a SINGLE value in the runtime's default
// number text, "" for Null.
QString valueText(const DbValue& v) {
    if (v.type() == DbValue::Real) return platform::vbCStr(v.toSingle());
    return v.toText().trimmed();
}

// A stored value read as a number (a text that is not one is the runtime's type mismatch).
double valueNumber(const DbValue& v) {
    const auto number = platform::vbCDbl(v.toText().trimmed());
    if (!number) throw DbError(13, "Type mismatch");
    return *number;
}

QDate storedDate(const DbValue& v) {
    const QDate d = v.toDate();
    if (!d.isValid()) throw DbError(13, "Type mismatch");
    return d;
}

void setCopy(int row, const QString& label, const QString& value) {
    FlexGrid* copy = form().GridTemporaryMemberData;
    copy->setTextMatrix(row, 0, label);
    copy->setTextMatrix(row, 1, value.trimmed());
}

// The two parts of a stored e-mail, both empty unless it has an "@".
std::pair<QString, QString> emailParts(const DbValue& email) {
    // Parts after the second are dropped: "a@b" gives "a" and "b", while "a" alone and "@" alone
    // both give two empty texts.
    const QStringList parts = valueText(email).split(QLatin1Char('@'));
    if (email.IsNull() || parts.size() < 2) return {};
    return {parts[0].trimmed(), parts[1].trimmed()};
}

// An index outside the list raises error 380 instead of reaching Qt, which would clear the
// selection. This also catches the -1 that findText returns for an entry that is not in the list.
void setListIndex(QComboBox* box, int index) {
    if (index < 0 || index >= box->count()) throw DbError(380, "Invalid property value");
    box->setCurrentIndex(index);
}

}  // namespace

// The record set must already stand on the member; the grid argument is not used. Box and copy row
// are written in the same step, because the copy is the reference for what the user changes later.
void Display_Member_Info_From_Selected_Grid_Index(Recordset& rsMember, FlexGrid*) {
    const char* const name = "Display_Member_Info_From_Selected_Grid_Index";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmTorvanel_Controls& f = form();
    if (!f.form) return;
    const Recordset& rs = rsMember;
    const auto step = [&](const std::function<void()>& write) {
        try {
            write();
        } catch (const DbError& e) {
            RunTimeErr_LogSave_To_File(name, Error_Text(e.number, e.description));
        }
    };
    // A box from a column, then its trimmed text into the copy's row.
    const auto boxStep = [&](QLineEdit* box, int row, const std::function<QString()>& value) {
        // The value is worked out before the box is touched, so a column that raises an error
        // leaves both box and copy row as they were. The copy takes the box's text, so a text cut
        // by the box's maximum length is copied as the user sees it.
        step([&] {
            box->setText(value());
            setCopy(row, kCopyLabels[row], box->text());
        });
    };
    const auto text = [&](const char* field) { return [&rs, field] { return valueText(rs.Fields(field)); }; };

    boxStep(f.txtMemberIndex, 0, text("pindex"));
    boxStep(f.txtMemberInfo[0], 1, [&] {
        QString id = valueText(rs.Fields("id_num"));
        // For this country and model the panel shows the last intUsedIDNumberLength characters:
        // with a length of 6, "0000123456" becomes "123456". A negative length counts as 0 and
        // gives an empty text.
        if (strMultiCountry == QLatin1String("KOREA") && strSelectMachine.trimmed().toUpper() == "DELKAR DORE II")
            id = id.right(std::max(intUsedIDNumberLength, 0));
        return id;
    });
    boxStep(f.txtMemberInfo[1], 2, text("pname"));
    step([&] {
        const DbValue sex = rs.Fields("sungbyul");
        const double code = sex.IsNull() ? 0 : valueNumber(sex);
        f.optGender[sex.IsNull() || code == 1 ? 0 : 1]->setChecked(true);
        setCopy(3, kCopyLabels[3], platform::vbCStr(code));
    });
    boxStep(f.txtMemberInfo[4], 4, text("address"));
    step([&] {
        const auto [user, domain] = emailParts(rs.Fields("email"));
        f.txtMemberInfo[5]->setText(user);
        f.txtMemberInfo[6]->setText(domain);
        setCopy(5, kCopyLabels[5], user);
        setCopy(6, kCopyLabels[6], domain);
    });
    step([&] {
        const DbValue birthday = rs.Fields("birthday");
        if (!birthday.IsNull()) MaskEdit_Control_Setting_for_Date(*f.mskBirthDay, storedDate(birthday));
        setCopy(7, kCopyLabels[7], f.mskBirthDay->Text());
    });
    boxStep(f.txtMemberInfo[2], 8, text("tel_num"));
    step([&] {
        const DbValue calory = rs.Fields("calory");
        int index = 0;
        if (!calory.IsNull()) {
            // The stored number is the position in the activity list; one outside the list raises
            // error 380 and the copy row is not written.
            index = static_cast<int>(valueNumber(calory));
            setListIndex(f.cobMemberInfo, index);
        }
        setCopy(9, kCopyLabels[9], QString::number(index));
    });
    step([&] {
        const DbValue height = rs.Fields("height");
        if (height.IsNull()) {
            for (QLineEdit* b : {f.txtMemberInfo[3], f.txtHeightFeet, f.txtHeightInch}) b->clear();
        } else {
            // Heights are stored in inches. For 70.5 the whole feet are floor(70.5 / 12) = 5 and
            // the rest is 70.5 - 60 = 10.5, so the boxes show 70.5, 5 and 10.5.
            const float h = height.toSingle();
            const float feet = std::floor(h / 12.0f);
            f.txtMemberInfo[3]->setText(platform::vbFormat(h, "##0.0"));
            f.txtHeightFeet->setText(platform::vbCStr(feet));
            f.txtHeightInch->setText(platform::vbFormat(h - 12.0f * feet, "0.0"));
        }
        setCopy(10, kCopyLabels[10], f.txtMemberInfo[3]->text());
    });
    boxStep(f.txtMemberInfo[7], 11, text("pmemo"));
    if (tfTL520WeightInputFlag)
        boxStep(f.txtMemberInfo[9], 12, [&] {
            const DbValue weight = rs.Fields("weight");
            return weight.IsNull() ? QString() : platform::vbFormat(weight.toSingle(), "##0.0");
        });
    if (isTL520()) {
        step([&] {
            const DbValue target = rs.Fields("target_pbf");
            // Null and 99 select entry 0. Another value is looked up by its text; if it is missing
            // from the list, findText gives -1, which setListIndex turns into a logged error.
            if (target.IsNull() || valueNumber(target) == 99) setListIndex(f.comTargetPbf, 0);
            else setListIndex(f.comTargetPbf, f.comTargetPbf->findText(valueText(target)));
            setCopy(13, kCopyLabels[13], f.comTargetPbf->currentText());
        });
        step([&] {
            const DbValue mode = rs.Fields("Wrestler_Mode");
            // The stored code is not a list position, so it is translated to one; the copy then
            // holds the entry's text.
            const int16_t code = mode.IsNull() ? 0 : static_cast<int16_t>(valueNumber(mode));
            setListIndex(f.comWrestlerMode, mode.IsNull() ? 0 : Get_WrestlerMode_Code_To_Index(code));
            setCopy(14, kCopyLabels[14], f.comWrestlerMode->currentText());
        });
    }
    // This box has no row in the copy. The member update reads the pedometer number from it to
    // find the binding.
    step([&] { f.txtMemberInfo[8]->setText(valueText(rs.Fields("lifecorder_cpuno"))); });
}

// Fills the copy without touching the panel, as is needed after an insert, when the panel already
// shows the member but the copy does not yet hold the stored index. The grid argument is not used.
void DisPlay_TempGrid_Member_Info(FlexGrid*, Recordset& rsMember) {
    const char* const name = "DisPlay_TempGrid_Member_Info";
    Fill_LogSave("FUNCTIOM", name, 4);
    if (!form().GridTemporaryMemberData) return;
    const Recordset& rs = rsMember;
    const auto step = [&](int row, const char* label, const std::function<QString()>& value) {
        try {
            // value() runs before setCopy, so a failing column leaves its row unchanged.
            setCopy(row, label, value());
        } catch (const DbError& e) {
            RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        }
    };
    const auto text = [&](const char* field) { return [&rs, field] { return valueText(rs.Fields(field)); }; };
    step(0, kCopyLabels[0], text("pindex"));
    step(1, kCopyLabels[1], text("id_num"));
    step(2, kCopyLabels[2], text("pname"));
    step(3, kCopyLabels[3], [&] {
        const DbValue sex = rs.Fields("sungbyul");
        return sex.IsNull() ? QStringLiteral("1") : platform::vbCStr(valueNumber(sex));
    });
    step(4, kCopyLabels[4], text("address"));
    step(5, kCopyLabels[5], [&] { return emailParts(rs.Fields("email")).first; });
    step(6, kCopyLabels[6], [&] { return emailParts(rs.Fields("email")).second; });
    step(7, "BRITH YYYY", [&] {
        const DbValue birthday = rs.Fields("birthday");
        return birthday.IsNull() ? QString() : platform::vbFormatDate(storedDate(birthday), strDateFormat);
    });
    step(8, kCopyLabels[8], text("tel_num"));
    step(9, kCopyLabels[9], [&] {
        const DbValue calory = rs.Fields("calory");
        return calory.IsNull() ? QStringLiteral("0") : valueText(calory);
    });
    step(10, kCopyLabels[10], text("height"));
    step(11, kCopyLabels[11], text("pmemo"));
}

namespace {

// One field that a member edit may change: its flag, its row in the copy, its
// column in the member list (-1 none) and its new value.
struct Changed_Field {
    Member_Modify_Field flag;
    int copyRow;
    int listCol;
    std::function<QString(bool fromImport)> value;
    // What the list column shows when it differs from the copy's value.
    std::function<QString(const QString& value, int16_t age)> listText = {};
};

// Box numbers are not copy rows: box 2 is the telephone (row 8), box 3 the height (row 10), box 7
// the memo (row 11) and box 9 the weight (row 12).
QString trimmedBox(int index) { return form().txtMemberInfo[static_cast<size_t>(index)]->text().trimmed(); }

// Both sources are parsed and written anew in the short date format, so the result looks alike
// wherever the date came from. A text that is no date raises error 13, and the caller's step then
// leaves both grids alone.
QString birthdayShortDate(bool fromImport) {
    const QString text = fromImport ? Interface_Member_Info.birthday : form().mskBirthDay->Text();
    const QDate d = Read_Date_Text(text.trimmed());
    if (!d.isValid()) throw DbError(13, "Type mismatch");
    return platform::vbFormatDate(d, strShortDateFormat);
}

const std::vector<Changed_Field>& changedFields() {
    using F = Member_Modify_Field;
    // Built once and kept, which works because the entries hold functions that read the panel or
    // the import at call time, not a member's values. The birthday has two entries under one flag:
    // the date for column 9 and the age for column 5.
    static const std::vector<Changed_Field> fields = {
        {F::id, 1, 1, [](bool imp) { return imp ? Interface_Member_Info.id_num.trimmed() : trimmedBox(0); }},
        {F::name, 2, 3,
         [](bool imp) { return imp ? Interface_Member_Info.pname.text().trimmed() : trimmedBox(1); }},
        {F::sex, 3, 4,
         [](bool imp) {
             const bool male = imp ? Interface_Member_Info.sungbyul.text() == QLatin1String("1")
                                   : form().optGender[0]->isChecked();
             return QString(male ? "1" : "0");
         },
         [](const QString& code, int16_t) {
             // The list shows the button's caption while the copy keeps the code.
             return platform::Caption(form().optGender[code == QLatin1String("1") ? 0 : 1]);
         }},
        {F::address, 4, 7, [](bool) { return trimmedBox(4); }},
        {F::email_name, 5, -1, [](bool) { return trimmedBox(5); }},
        {F::email_domain, 6, -1, [](bool) { return trimmedBox(6); }},
        // The list shows the new birthday and the age it gives.
        {F::birthday, 7, 9, birthdayShortDate},
        {F::birthday, -1, 5, birthdayShortDate, [](const QString&, int16_t age) { return QString::number(age); }},
        {F::telephone, 8, 10, [](bool) { return trimmedBox(2); }},
        {F::activity, 9, 11,
         [](bool imp) {
             return imp ? Interface_Member_Info.calory.text().trimmed() : QString::number(form().cobMemberInfo->currentIndex());
         }},
        {F::height, 10, 12,
         [](bool imp) {
             // Val reads the leading number, and the SINGLE is written back as default number
             // text, so "70.50" becomes "70.5".
             return imp ? platform::vbCStr(static_cast<float>(platform::vbVal(Interface_Member_Info.height.trimmed())))
                        : trimmedBox(3);
         }},
        {F::weight, 12, 20, [](bool) { return form().txtMemberInfo[9]->text(); }},
        {F::memo, 11, 17, [](bool) { return form().txtMemberInfo[7]->text(); }},
        {F::target_pbf, 13, 21, [](bool) { return form().comTargetPbf->currentText().trimmed(); }},
        {F::wrestler_mode, 14, 22, [](bool) { return form().comWrestlerMode->currentText().trimmed(); }},
    };
    return fields;
}

}  // namespace

// The flags must still be those of the change being shown, and lngRow must be a row of listGrid.
// Row 0 of the copy, the member's index, is left alone.
void Change_Display_Member_Info_Grid(FlexGrid* tempGrid, FlexGrid* listGrid, int32_t lngRow, int16_t intAge,
                                     bool tfFromImport) {
    const char* const name = "Change_Display_Member_Info_Grid";
    Fill_LogSave("FUNCTIOM", name, 4);
    if (!form().form || !tempGrid || !listGrid) return;
    const auto step = [&](const std::function<void()>& write) {
        try {
            write();
        } catch (const DbError& e) {
            RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        }
    };
    for (const Changed_Field& field : changedFields()) {
        if (Member_Modify_Info_For_Update[field.flag] == 0) continue;
        step([&] {
            // Worked out once, before either grid is written, so an unreadable value changes
            // neither.
            const QString value = field.value(tfFromImport);
            if (field.copyRow >= 0) tempGrid->setTextMatrix(field.copyRow, 1, value);
            if (field.listCol >= 0)
                listGrid->setTextMatrix(lngRow, field.listCol, field.listText ? field.listText(value, intAge) : value);
        });
    }
    // Neither e-mail part has a list column in the table, because column 8 shows both joined. It
    // is rewritten from the boxes whether or not an e-mail flag is set.
    if (!tfFromImport) listGrid->setTextMatrix(lngRow, 8, trimmedBox(5) + "@" + trimmedBox(6));
}
