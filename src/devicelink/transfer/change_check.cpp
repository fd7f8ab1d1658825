/*
 * Compares the entry panel with the saved copy in GridTemporaryMemberData, field by field, and
 * marks what changed. A table ties each flag to its row in the copy, its way of comparing, a
 * function that reads the panel and a condition for taking part. Checked_Change_Memeber_Info walks
 * this table; savedValue and differs raise DbError for what they cannot read or compare, and the
 * walk logs the error and counts the field as changed.
 */
#include "devicelink/transfer/change_check.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/dates.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/measure_records.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/vbformat.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using platform::DbError;

namespace {

enum class Compare { Text, Number, Single, Date };
enum class When { Always, WeightTyped, TL520 };

// One field of the entry panel against its row in the saved copy.
struct Compared_Field {
    Member_Modify_Field flag;
    // The value stands in column 1 of this row; row 0 holds the member index and is not in the
    // table.
    int copyRow;
    Compare kind;
    // Called during the check, so it reads what the panel shows at that moment.
    QString (*panel)();
    When when = When::Always;
};

FrmTorvanel_Controls& form() { return frmTorvanel; }
QString box(int index) { return form().txtMemberInfo[static_cast<size_t>(index)]->text(); }

// Positions 1 to 4 count as they are; anything else, including -1 for no selection, becomes 0.
QString activityPosition() {
    const int position = form().cobMemberInfo->currentIndex();
    return QString::number(position >= 1 && position <= 4 ? position : 0);
}

using F = Member_Modify_Field;
// The ID (row 1) is compared only when the panel no longer stands for the saved member.
const Compared_Field kIDField{F::id, 1, Compare::Text, [] { return box(0); }};
// The box numbers do not follow the copy's rows: telephone is box 2 but row 8, height box 3 but
// row 10. A new entry needs both numbers right, or it is compared with another field's value.
const Compared_Field kComparedFields[] = {
    {F::name, 2, Compare::Text, [] { return box(1); }},
    {F::sex, 3, Compare::Number, [] { return QString(form().optGender[0]->isChecked() ? "1" : "0"); }},
    {F::address, 4, Compare::Text, [] { return box(4); }},
    {F::email_name, 5, Compare::Text, [] { return box(5); }},
    {F::email_domain, 6, Compare::Text, [] { return box(6); }},
    {F::birthday, 7, Compare::Date, [] { return form().mskBirthDay->Text(); }},
    {F::telephone, 8, Compare::Text, [] { return box(2); }},
    {F::activity, 9, Compare::Number, activityPosition},
    {F::height, 10, Compare::Single, [] { return box(3); }},
    {F::memo, 11, Compare::Text, [] { return box(7); }},
    {F::weight, 12, Compare::Single, [] { return box(9); }, When::WeightTyped},
    {F::target_pbf, 13, Compare::Text, [] { return form().comTargetPbf->currentText(); }, When::TL520},
    {F::wrestler_mode, 14, Compare::Text, [] { return form().comWrestlerMode->currentText(); }, When::TL520},
};

bool applies(When when) {
    switch (when) {
    case When::Always: return true;
    case When::WeightTyped: return tfTL520WeightInputFlag;
    case When::TL520: return strSelectMachine.trimmed().toUpper() == QLatin1String("TRELLIMAR 520");
    }
    return false;
}

// The bounds are checked first so that a copy that was never filled ends in a DbError, which the
// caller handles.
QString savedValue(int row) {
    const platform::FlexGrid* copy = form().GridTemporaryMemberData;
    if (row >= copy->Rows() || copy->Cols() < 2) throw DbError(381, "Subscript out of range");
    return copy->TextMatrix(row, 1).trimmed();
}

// Turns a failed conversion into a DbError, so a text that is no number counts as a change instead
// of being compared as some default.
template <class T>
T number(const std::optional<T>& value) {
    if (!value) throw DbError(13, "Type mismatch");
    return *value;
}

// True when the two values differ; raises DbError when they cannot be compared.
bool differs(const QString& saved, const QString& typed, Compare kind) {
    switch (kind) {
    case Compare::Text: return saved != typed;
    // Compared as numbers, so a different spelling of the same value is no change: "170" equals
    // "170.0".
    case Compare::Number: return number(platform::vbCDbl(saved)) != number(platform::vbCDbl(typed));
    case Compare::Single: return number(platform::vbCSng(saved)) != number(platform::vbCSng(typed));
    case Compare::Date: {
        // The copy may hold the birthday in the short-date or in the display
        // format; the same day in either is no change.
        const QDate savedDay = Read_Date_Text(saved);
        const QDate typedDay = Read_Date_Text(typed);
        // If either text is not a readable date, the raw texts decide, so two identical unreadable
        // entries are still no change.
        if (savedDay.isValid() && typedDay.isValid()) return savedDay != typedDay;
        return saved != typed;
    }
    }
    return true;
}

}  // namespace

bool Checked_Change_Memeber_Info() {
    const char* const name = "Checked_Change_Memeber_Info";
    Fill_LogSave("FUNCTIOM", name, 4);
    if (!form().form) return false;
    bool changed = false;
    const auto check = [&](const Compared_Field& field) {
        // Starts as true so that an exception leaves the field counted as changed. The try block
        // belongs to one field, so an error in it does not stop the others.
        bool differ = true;
        try {
            differ = differs(savedValue(field.copyRow), field.panel().trimmed(), field.kind);
        } catch (const DbError& e) {
            RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        }
        if (!differ) return;
        Member_Modify_Info_For_Update[field.flag] = -1;
        changed = true;
    };
    // Stays false when the copy's index cannot be read, which adds the ID to the comparison. The
    // other fields are checked either way.
    bool sameMember = false;
    try {
        sameMember = form().txtMemberIndex->text().trimmed() == savedValue(0);
    } catch (const DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
    }
    if (!sameMember) check(kIDField);
    for (const Compared_Field& field : kComparedFields)
        if (applies(field.when)) check(field);
    return changed;
}
