/*
 * Builds one measurement's export line from a record and a table that says which fields go out, in
 * which order and with which clean-ups. Export_Line_Run passes the chosen table to
 * Export_Line_Store, which has Export_Line_Join make the line and puts it in the shared buffer
 * Make_TEXT_CSV_Measure_Data_For_Interface. The join first settles the separator, then cleans the
 * record against it, and only then strings the fields together, so the record must be filled
 * beforehand. The cleaning changes the shared record itself, so later readers of that record see
 * the cleaned values.
 */
#include "interface/export_line.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "foundation/logs.h"
#include "platform/codepage.h"

namespace {

QString modelOf(const QString& model) { return model.trimmed().toUpper(); }

// A field as the table joins it.
QString fieldText(const FixedFieldRecord& record, int number, bool removeNul) {
    QString text = record.number(number);
    if (removeNul) text.remove(QChar(0));
    return text;
}

// The separator goes before each field, so the line must already hold the value these follow.
void appendFields(QString& line, const FixedFieldRecord& record, const QList<int>& numbers, QChar sep,
                  bool removeNul) {
    for (int n : numbers) line += sep + fieldText(record, n, removeNul);
}

// Changes the table makes in its record before joining.
void prepareRecord(const Export_Line_Table& table, FixedFieldRecord& record, QChar sep, int16_t csv) {
    if (table.waistField && !tfWaistDisplayState) record.setNumber(table.waistField, QString());
    // The member's name is typed freely; a separator in it would shift every
    // later value of the line, so it is taken out, as the comment's commas are.
    const int name = record.indexOf(u"mname");
    if (name >= 0 && record.at(name).contains(sep)) record.setAt(name, record.at(name).remove(sep));
    const bool comma = sep == QLatin1Char(',');
    // With removeNul set, NULs turned into underscores here survive the join, which strips only
    // real NULs; underscoreToNul can then turn them back at the end.
    if (table.commentField) {
        QString comment = record.number(table.commentField);
        if (table.commentNul == Comment_Nul::ToUnderscore ||
            (table.commentNul == Comment_Nul::ToUnderscoreForCsv && csv == -1))
            comment.replace(QChar(0), QLatin1Char('_'));
        if (comma) comment.remove(QLatin1Char(','));
        record.setNumber(table.commentField, comment);
    }
    // The remaining fields need protection only when the comma separates: "1,2" becomes "1|2" and
    // stays one value.
    if (!comma) return;
    for (int n : Export_Field_Ranges(table.commaProtect)) {
        const QString text = record.number(n);
        if (text.contains(',')) record.setNumber(n, QString(text).replace(',', '|'));
    }
}

// A prefix without a prefixModel suits every model; otherwise the match is exact against the
// trimmed, upper-case model name, so tables must spell it that way.
bool takesPrefix(const Export_Line_Table& table, const Export_Line_Context& context) {
    return table.prefix && (!table.prefixModel || context.model == QLatin1String(table.prefixModel));
}

}  // namespace

// CSV takes the comma whatever the settings say. For text files, mode 1 gives "|", mode 2 the
// first character of the manual separator, and a blank manual separator or another mode the comma.
QChar Export_Line_Separator(int16_t intCSVFlag) {
    if (intCSVFlag == -1) return QLatin1Char(',');
    QChar sep = QLatin1Char(',');
    if (intResultTextFileSep == 2) {
        if (!strResultTextFileManualSep.trimmed().isEmpty()) sep = strResultTextFileManualSep.at(0);
    } else if (intResultTextFileSep == 1) {
        sep = QLatin1Char('|');
    }
    // As the file will carry it: a character the code page lacks is "?".
    const QString codePage = platform::codePageForCountry(strMultiCountry);
    // The round trip lets prepareRecord look for the very character that will stand in the file.
    const QString back = platform::decodeCodePage(platform::encodeCodePage(QString(sep), codePage), codePage);
    return back.isEmpty() ? QLatin1Char('?') : back.at(0);
}

// No value comes back when the query fails to open, finds no member or finds a null birthday.
std::optional<QString> Get_Birthday(const QString& strMemberID) {
    Fill_LogSave("FUNCTIOM", "Get_Birthday", 4);
    Sql_Query query{"SELECT birthday FROM member_info", "id_num = ?", {}, {strMemberID}};
    platform::Recordset rs = Get_Recordset(query);
    if (!rs.IsOpen() || rs.IsEOF()) return std::nullopt;
    const platform::DbValue birthday = rs.Fields("birthday");
    if (birthday.IsNull()) return std::nullopt;
    return birthday.toText();
}

QString Export_Line_Join(const Export_Line_Table& table, int16_t csv, const Export_Line_Context& context) {
    Fill_LogSave("FUNCTIOM", table.name, 4);
    const QList<int> order = Export_Field_Ranges(table.order);
    const QChar sep = Export_Line_Separator(csv);
    FixedFieldRecord& record = Export_Record(table.record);
    prepareRecord(table, record, sep, csv);
    QString line;
    if (takesPrefix(table, context)) line = QLatin1String(table.prefix) + sep;
    for (int i = 0; i < order.size(); ++i) {
        if (i > 0) line += sep;
        line += fieldText(record, order[i], table.removeNul);
    }
    // If tail fields follow, they bring their own separator, which leaves an empty place between
    // the two.
    if (table.trailingSeparator) line += sep;
    if (table.tailFields) appendFields(line, record, Export_Field_Ranges(table.tailFields(context)), sep, table.removeNul);
    if (table.birthdayIdField && context.country == QLatin1String("JAPAN")) {
        // A birthday that cannot be found leaves its place empty; the line still goes out whole.
        const QString id = context.memberId.trimmed().isEmpty()
                               ? record.number(table.birthdayIdField).remove(QChar(0)).trimmed()
                               : context.memberId.trimmed();
        line += sep + Get_Birthday(id).value_or(QString());
        appendFields(line, record, Export_Field_Ranges(table.japanFieldsAfterBirthday), sep, table.removeNul);
    }
    // Runs on the finished line, so spaces inside values go too: "A B" becomes "AB".
    if (!table.keepSpaces) line.remove(QLatin1Char(' '));
    if (table.underscoreToNul) line.replace(QLatin1Char('_'), QChar(0));
    return line;
}

void Export_Line_Store(const Export_Line_Table& table, int16_t intCSVFlag, const QString& memberId) {
    Make_TEXT_CSV_Measure_Data_For_Interface =
        Export_Line_Join(table, intCSVFlag, {modelOf(strSelectMachine), strMultiCountry, memberId});
}

// ---- The EZA lines ------------------------------------------------------------------

namespace {

// Outside "JAPAN", in "KOREA" and for EZA 868 and TRELLIMAR 527: the edema value
// and the five segment ECW values.
const char* ezaTail(const Export_Line_Context& c) {
    if (c.country == QLatin1String("JAPAN")) return nullptr;
    if (c.country == QLatin1String("KOREA") || c.model == QLatin1String("EZA 868") ||
        c.model == QLatin1String("TRELLIMAR 527"))
        return "96-101";
    return nullptr;
}

}  // namespace

// The order skips fields 44 and 46 and gives 43 + 1 + 41 = 85 values; the tail 96-101 makes that
// 91.
const Export_Line_Table kEzaLine = {
    .name = "Combine_Struct_ForInterface_EZA",
    .record = ExportRecordId::EZA,
    .order = "1-43,45,47-87",
    .japanFieldsAfterBirthday = "46,44",  // the WHR or VSR bar, the waist bar (EZA 868)
    .tailFields = ezaTail,
};

// Position follows the list, not the field number: 22-27 are left out, so the 22nd value is field
// 28, and 45 and 46 come before 43 and 44.
const Export_Line_Table kEzaJapanLine = {
    .name = "Combine_Struct_ForInterface_EZA461_JPN",
    .record = ExportRecordId::EZA,
    .order = "1-21,28-40,45,46,43,44,47,49,51,57,53,55,59,61,63,65,67,48,50,56,52,54,58,60,62,64,66,"
             "73,102-105,74,106-109,72,110,111,68-71,78-81,88-95",
};

void Combine_Struct_ForInterface_EZA(int16_t intCSVFlag) { Export_Line_Store(kEzaLine, intCSVFlag); }

void Combine_Struct_ForInterface_EZA461_JPN(int16_t intCSVFlag) { Export_Line_Store(kEzaJapanLine, intCSVFlag); }

// ---- Which line ---------------------------------------------------------------------

void Export_Line_Run(const Export_Line_Choice& choice, int16_t intCSVFlag, const QString& memberId) {
    // Without a table the buffer keeps whatever line it held before.
    if (choice.table) Export_Line_Store(*choice.table, intCSVFlag, memberId);
}
