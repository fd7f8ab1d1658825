/*
 * Builds the text of one member record. The grid row gives the ID, member_info gives the columns,
 * and each column becomes a text field gathered in Member_Fields. The fields are then joined
 * without separators in the layout of the model's family, so their order and width matter. The
 * name picture is drawn on the way as a side effect, and senders read its file afterwards. Model
 * and country are trimmed and upper-cased before they are compared.
 */
#include "devicelink/transfer/member_record.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/transfer/before_measure.h"
#include "devicelink/transfer/name_image.h"
#include "foundation/ages.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "foundation/units.h"
#include "platform/codepage.h"
#include "platform/flexgrid.h"
#include "platform/vbformat.h"

#include <array>

using F = Member_Transfer_Family;

namespace {

// Pads but never cuts: 7 gives "0007", a five-digit number keeps all five.
QString four(int value) { return QString::number(value).rightJustified(4, '0'); }
QString two(int value) { return QString::number(value).rightJustified(2, '0'); }

// Which age the field carries, by model row and country column.
enum class Age_Kind { BirthYear, Completed, YearMinusCompleted, CalendarDiff, CalendarDiffPlus1, ById,
                      PlainYearMinusCompleted, RunoKorea, ByIdTwice, OmreKorea };

struct Age_Rule {
    std::array<const char*, 6> models;
    Age_Kind korea, japan, english, germanChina, other;
};

using A = Age_Kind;
// Names stand in capitals because the model is upper-cased before the lookup. The five kinds
// follow the order korea, japan, english, germanChina, other; unused name slots are null and are
// skipped by ageRuleOf.
constexpr Age_Rule kAgeRules[] = {
    {{"DELKAR DORE", "PYRANO DORE", "DELKAR DORE II"}, A::BirthYear, A::Completed, A::YearMinusCompleted,
     A::YearMinusCompleted, A::BirthYear},
    {{"QALM 810", "QALM 610"}, A::CalendarDiffPlus1, A::Completed, A::Completed, A::CalendarDiff, A::CalendarDiff},
    {{"QALM 410", "TRELLIMAR 520"}, A::BirthYear, A::Completed, A::BirthYear, A::BirthYear, A::BirthYear},
    {{"SUVO 582 DORE"}, A::CalendarDiffPlus1, A::ById, A::ById, A::CalendarDiff, A::CalendarDiff},
    {{"NUVA", "NUVEK", "EZA 461", "EZA 868", "TRELLIMAR 527", "BREV 240"}, A::CalendarDiffPlus1, A::Completed,
     A::ById, A::ById, A::ById},
    {{"RUNO 627", "SUVO RUNO"}, A::RunoKorea, A::BirthYear, A::ByIdTwice, A::ByIdTwice, A::ByIdTwice},
    {{"PLUSOMRE 414"}, A::OmreKorea, A::BirthYear, A::YearMinusCompleted, A::YearMinusCompleted,
     A::YearMinusCompleted},
    {{"OBRU 6.6 DORE"}, A::CalendarDiffPlus1, A::PlainYearMinusCompleted, A::Completed, A::CalendarDiff,
     A::CalendarDiff},
    {{"MIRDA 4.4 DORE", "TENBRIA 2.5 DORE"}, A::CalendarDiffPlus1, A::BirthYear, A::Completed, A::CalendarDiff,
     A::CalendarDiff},
};

const Age_Rule* ageRuleOf(const QString& model) {
    for (const Age_Rule& rule : kAgeRules)
        for (const char* name : rule.models)
            if (name && model == QLatin1String(name)) return &rule;
    return nullptr;
}

Age_Kind ageKindFor(const Age_Rule& rule, const QString& country) {
    if (country == "KOREA") return rule.korea;
    if (country == "JAPAN") return rule.japan;
    if (country == "ENGLISH") return rule.english;
    if (country == "GERMAN" || country == "CHINA") return rule.germanChina;
    return rule.other;
}

// The name picture is drawn for every model in these countries, else only for
// the families that carry it in their record.
bool drawsNameImage(F family, const QString& country) {
    if (Is_One_Of(country, {"JAPAN", "CHINA", "GERMAN"})) return true;
    return family == F::Qalm || family == F::Nuva || family == F::Eza || family == F::OmreRuno ||
           family == F::Trellimar520;
}

// Texts left unset stay empty and shorten the record; weight, target and wrestler start with
// defaults that stand when their column is not read.
struct Member_Fields {
    QString id, name, nameLength, sex, age, height, weight = "0000", unit, target = "00", wrestler = "0";
    QDate birthday;
};

// Compares as a number, so "1" and "1.0" both give "1". Any other text gives the family's second
// code, and a null column an empty field.
QString sexField(const platform::DbValue& v, F family) {
    if (v.IsNull()) return {};
    bool ok = false;
    const double number = v.toText().trimmed().toDouble(&ok);
    if (ok && number == 1) return "1";
    return family == F::Qmt || family == F::Nuva || family == F::Eza ? "2" : "0";
}

// Counts UTF-16 units for JAPAN and CHINA but encoded bytes elsewhere, so a character that takes
// two bytes in the country's code page adds 2 there.
QString nameLengthField(const QString& name, const QString& country) {
    if (country == "JAPAN" || country == "CHINA") return two(static_cast<int>(name.size()));
    return two(static_cast<int>(platform::encodeCodePage(name, platform::codePageForCountry(country)).size()));
}

// Takes the fields by value because the OmreRuno case rewrites the age. The Qalm layout is left
// open: QALM_SERIES_Member_Trans appends the picture raster, ETX and checksum.
QString assemble(F family, const QString& model, const QString& country, Member_Fields f) {
    const QString stx = QChar(STX), etx = QChar(ETX);
    const QString body = f.id + f.sex + f.age + f.height;
    switch (family) {
    case F::DelkarPyrano: return stx + "B" + body + f.nameLength + f.name + etx;
    case F::Qmt: return stx + "MD" + body + etx;
    case F::Qalm: return stx + "B" + body + "224";
    case F::Nuva: return stx + "B" + body + "0224" + "024";
    case F::Eza: return stx + "B" + body + Send_Member_Before_Measure_Data_EZA(f.id, f.name);
    case F::Trellimar520: return stx + "FI" + body + f.weight + f.unit + f.target + f.wrestler + etx;
    case F::OmreRuno: {
        QString letter = "b";
        if (model == "PLUSOMRE 414") {
            // The same flag picks the age form for KOREA in Transfer_Age_Field: "b" goes with two
            // two-digit ages, "B" with the birth year.
            letter = tfOmreRunoDisplay ? "b" : "B";
        } else if (country == "KOREA" && Get_Korean_Age_For_Runo(f.id) > 17) {
            letter = "B";
            // Replaces the age set earlier by A::RunoKorea: where d = 29 gave "0030", a member
            // born in 1994 now sends "1994". SUVO RUNO keeps the "0030".
            if (model == "RUNO 627" && f.birthday.isValid()) f.age = four(f.birthday.year());
        }
        return stx + letter + f.id + f.sex + f.age + f.height + "224";
    }
    case F::None: break;
    }
    return {};
}

}  // namespace

Member_Transfer_Family Member_Transfer_Family_Of(const QString& model) {
    const QString m = model.trimmed().toUpper();
    if (Is_One_Of(m, {"DELKAR DORE", "PYRANO DORE", "DELKAR DORE II"})) return F::DelkarPyrano;
    if (Is_One_Of(m, {"OBRU 6.6 DORE", "MIRDA 4.4 DORE", "TENBRIA 2.5 DORE"})) return F::Qmt;
    if (Is_One_Of(m, {"QALM 810", "QALM 610", "QALM 410", "SUVO 582 DORE"})) return F::Qalm;
    if (Is_One_Of(m, {"NUVA", "NUVEK"})) return F::Nuva;
    if (Is_One_Of(m, {"EZA 461", "EZA 868", "TRELLIMAR 527", "BREV 240"})) return F::Eza;
    if (Is_One_Of(m, {"PLUSOMRE 414", "RUNO 627", "SUVO RUNO"})) return F::OmreRuno;
    if (m == "TRELLIMAR 520") return F::Trellimar520;
    return F::None;
}

// The digits left after the sign is removed show whether a decimal was given, and the value shows
// on which side to pad: "120" has three digits and becomes "1200", while "120.5" is already
// "1205".
QString Transfer_Measure_Field(const QString& value, bool isHeight) {
    // Stored values read with "."; a "," can only be the locale's decimal sign.
    QString text = value.trimmed().replace(',', '.');
    if (text.isEmpty()) return {};
    if (isHeight) text = Get_Inch_To_FeetInch(text);
    // The value must be taken while the sign is still there: "99.5" read after the removal would
    // be 995 and take the wrong branch.
    const double number = platform::vbVal(QString(text).replace(',', '.'));
    text.remove('.').remove(',');
    if (number >= 100) {
        if (text.size() <= 3) text += "0";
    } else if (text.size() == 3) {
        text.prepend("0");
    } else if (text.size() == 2) {
        text = "0" + text + "0";
    }
    return text.rightJustified(4, '0');
}

QString Transfer_Age_Field(const QString& model, const QString& country, const QDate& birthday,
                           const QString& memberID, const QDate& today) {
    if (!birthday.isValid()) return {};
    const Age_Rule* rule = ageRuleOf(model.trimmed().toUpper());
    if (!rule) return {};
    const int d = Calendar_Year_Difference(birthday, today);
    const int c = Korean_Age_Calculation(birthday.toString("yyyy-MM-dd"), today);
    // A lambda, so the lookup by ID runs only for the kinds that need it.
    auto r = [&] { return static_cast<int>(Get_Korean_Age_For_Runo(memberID, today)); };
    switch (ageKindFor(*rule, country.trimmed().toUpper())) {
    case A::BirthYear: return four(birthday.year());
    case A::Completed: return four(c);
    // With c = 30 in 2024 this gives "1994", whatever year the birthday holds.
    case A::YearMinusCompleted: return four(today.year() - c);
    case A::PlainYearMinusCompleted: return QString::number(today.year() - c);
    case A::CalendarDiff: return four(d);
    case A::CalendarDiffPlus1: return four(d + 1);
    case A::ById: return four(r());
    case A::ByIdTwice: return two(r()) + two(r());
    // Over 17 by ID the field is one four-digit age, otherwise two pairs: d = 12 with 11 by ID
    // gives "1311".
    case A::RunoKorea: {
        const int completed = r();
        return completed > 17 ? four(d + 1) : two(d + 1) + two(completed);
    }
    case A::OmreKorea: return tfOmreRunoDisplay ? two(d + 1) + two(r()) : four(birthday.year());
    }
    return {};
}

// memberFound is cleared first and stays false unless the query reaches a row. Without a row the
// record is still assembled from the grid's ID and the defaults, so the caller has to check
// memberFound before sending.
QString Get_Member_Info_For_Trans(platform::FlexGrid* grid, int32_t row, bool* memberFound) {
    Fill_LogSave("FUNCTIOM", "Get_Member_Info_For_Trans(ctrlGrid As MSFlexGrid, lngRow As Long) As String", 4);
    if (memberFound) *memberFound = false;
    const QString model = strSelectMachine.trimmed().toUpper();
    const QString country = strMultiCountry.trimmed().toUpper();
    const F family = Member_Transfer_Family_Of(model);
    const QString gridID = grid ? grid->TextMatrix(row, 1).trimmed() : QString();
    Member_Fields f;
    f.id = gridID;
    bool nameImage = true;
    // A return inside the step leaves only the lambda; the code after it still runs with whatever
    // fields were filled.
    Recorded_Step("Get_Member_Info_For_Trans", [&] {
        QString columns = "id_num, pname, sungbyul, birthday, age, height";
        if (family == F::Trellimar520) columns += ", weight, target_pbf, Wrestler_Mode";
        Sql_Query q{"SELECT " + columns + " FROM member_info", "id_num = ?", {}, {gridID}};
        platform::Recordset rs = Open_Filtered_Recordset(q);
        if (rs.IsEOF()) return;
        if (memberFound) *memberFound = true;
        const platform::DbValue id = rs.Fields("id_num"), name = rs.Fields("pname");
        f.id = id.IsNull() ? QString() : id.toText().trimmed();
        // The ID gets its final format before the age is worked out, because the age lookup by ID
        // receives this formatted text.
        const int idLength = country == "KOREA" && model == "DELKAR DORE II" ? 20 : intUsedIDNumberLength;
        f.id = Get_ID_Format(f.id, QString(idLength, '0'));
        // Pads and cuts, so the ID is exactly 20 characters here and in the call that adds the
        // earlier measurement.
        if (family == F::Eza) f.id = f.id.leftJustified(20, ' ', true);
        if (family == F::Eza || family == F::Trellimar520) f.id = f.id.toUpper();
        if (!name.IsNull()) {
            f.name = name.toText().trimmed();
            if (drawsNameImage(family, country)) {
                const bool leadingBlank = Is_One_Of(country, {"JAPAN", "CHINA", "GERMAN"});
                // The blank goes into the picture only; f.name stays as read, so the length field
                // does not count it.
                nameImage = Make_Name_Image_For_Send_Member(leadingBlank ? " " + f.name : f.name);
            }
        }
        f.nameLength = name.IsNull() ? QString("00") : nameLengthField(f.name, country);
        f.sex = sexField(rs.Fields("sungbyul"), family);
        const platform::DbValue birthday = rs.Fields("birthday");
        if (!birthday.IsNull()) {
            f.birthday = birthday.toDate();
            f.age = Transfer_Age_Field(model, country, f.birthday, f.id);
        }
        const platform::DbValue height = rs.Fields("height");
        if (!height.IsNull()) f.height = Transfer_Measure_Field(height.toText(), true);
        if (family == F::Trellimar520) {
            const platform::DbValue weight = rs.Fields("weight");
            if (tfTL520WeightInputFlag) f.weight = weight.IsNull() ? QString() : Transfer_Measure_Field(weight.toText(), false);
            // The unit follows the current setting, not the member's row.
            f.unit = tfCurrentIsKgLb ? "1" : "0";
            const platform::DbValue target = rs.Fields("target_pbf"), wrestler = rs.Fields("Wrestler_Mode");
            if (!target.IsNull()) f.target = two(target.toInt());
            if (!wrestler.IsNull()) f.wrestler = QString::number(wrestler.toInt());
        }
    });
    // A picture that could not be drawn withholds the whole record, though memberFound stays true,
    // so an empty result does not mean the member is unknown.
    if (!nameImage) return {};
    return assemble(family, model, country, f);
}
