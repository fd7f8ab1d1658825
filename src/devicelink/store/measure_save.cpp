#include "devicelink/store/measure_save.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/link_state.h"
#include "devicelink/store/link_lookups.h"
#include "devicelink/store/measure_grid_display.h"
#include "foundation/ages.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/units.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"

#include <cmath>
#include <optional>
#include <vector>

using platform::DbError;
using platform::DbParam;
using platform::DbParams;
using platform::DbValue;

namespace {

using V = Received_Measure_Values_Structure;

// A text the row keeps as a number ("1" for sex, the daily energy): Null when
// empty; a text that is no number cannot be stored (the runtime's type mismatch).
DbParam numberOfText(const char* column, const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return DbParam();
    const auto v = platform::vbCDbl(t);
    if (!v) throw DbError(13, QString("Type mismatch: %1 '%2' is no number").arg(column, t));
    return DbParam(*v);
}

// A measurement that was not stored: a row in the error log and one message
// (none while measurements are read from USB memory, which shows nothing).
void reportNotStored(const DbError& e) {
    const QString procedure = "Insert_Measure_Member_DataBase_SQL";
    RunTimeErr_LogSave(procedure, Error_Text(e.number, e.description));
    if (intNUVAUSBState == 5) return;
    platform::MsgBox("The measurement of member " + strReceivedMemberID.trimmed() + " (" +
                         dtReceivedDate.toString("yyyy-MM-dd") + " " + dtReceivedTime.toString("HH:mm:ss") +
                         ") was not stored; the analyser is told that it failed.\r\n\r\nError Code : " +
                         QString::number(e.number) + "\r\n\r\nError Description :" + e.description,
                     platform::vbCritical);
}

// The columns of member_data a measurement writes: those the save fills itself,
// then those of the same-name rule. The statement's text is the same for every
// measurement and made once.
const QString& insertSql() {
    static const QString sql = [] {
        QStringList names = {"pinfo_index", "mname", "id_number", "received_date", "received_time", "measure_date",
                             "measure_time", "height", "weight", "sex", "age", "calory", "fat_xy", "machine_name",
                             "sub_machine_name", "man_age", "runo_kids_state", "IsKgLb"};
#define TV_NAME(n) names << QStringLiteral(#n);
        TORVANEL_RECEIVED_VALUES(TV_NAME, TV_NAME, TV_NAME, TV_NAME, TV_NAME, TV_NAME)
#undef TV_NAME
        return "INSERT INTO member_data (" + names.join(", ") + ") VALUES (" +
               QStringList(names.size(), QStringLiteral("?")).join(", ") + ")";
    }();
    return sql;
}

#define TV_ONE(n) +1
constexpr size_t kSameNameColumns = 0 TORVANEL_RECEIVED_VALUES(TV_ONE, TV_ONE, TV_ONE, TV_ONE, TV_ONE, TV_ONE);
#undef TV_ONE

// The values of the same-name columns, in the order of insertSql.
void appendSameNameValues(DbParams& values) {
    const V& v = Received_Measure_Values;
#define TV_F(n) values.emplace_back(v.n);
#define TV_S(n) values.emplace_back(static_cast<int>(v.n));
#define TV_L(n) values.emplace_back(static_cast<int>(v.n));
#define TV_T(n) values.emplace_back(v.n.trimmed());
#define TV_R(n) values.emplace_back(v.n);
#define TV_B(n) values.emplace_back(v.n);
    TORVANEL_RECEIVED_VALUES(TV_F, TV_S, TV_L, TV_T, TV_R, TV_B)
#undef TV_F
#undef TV_S
#undef TV_L
#undef TV_T
#undef TV_R
#undef TV_B
}

DbValue memberValue(const QString& procedure, const QString& column, const QString& id) {
    return Received_Member_Column(procedure, column, id);
}

// The stored height of the member; 0 when none.
float memberHeight(const QString& id) {
    Fill_LogSave("FUNCTIOM", "Get_Member_Height", 4);
    return memberValue("Get_Member_Height", "height", id).toSingle();
}

QString memberBirthday(const QString& procedure, const QString& id) {
    const DbValue birthday = memberValue(procedure, "birthday", id);
    return birthday.IsNull() ? QString() : birthday.toDate().toString("yyyy-MM-dd");
}

// Completed years from the stored birthday; 0 when there is none.
int16_t koreanAgeForRuno(const QString& id) {
    Fill_LogSave("FUNCTIOM", "Get_Korean_Age_For_Runo", 4);
    const QString birthday = memberBirthday("Get_Korean_Age_For_Runo", id);
    return birthday.isEmpty() ? 0 : Korean_Age_Calculation(birthday);
}

// The age as the country counts it: KOREA and ETC COUNTRY the calendar years
// plus one, every other country the completed years; 0 without a birthday.
int16_t memberAgeForSuvoRuno(const QString& id) {
    Fill_LogSave("FUNCTIOM", "Get_Member_Age_For_SUVO_RUNO", 4);
    const QString birthday = memberBirthday("Get_Member_Age_For_SUVO_RUNO", id);
    if (birthday.isEmpty()) return 0;
    if (strMultiCountry == "KOREA" || strMultiCountry == "ETC COUNTRY")
        return static_cast<int16_t>(QDate::currentDate().year() - QDate::fromString(birthday, "yyyy-MM-dd").year() + 1);
    return Korean_Age_Calculation(birthday);
}

int16_t childAge(const QString& id) {
    const V& v = Received_Measure_Values;
    if (strSelectMachine != "SUVO RUNO" && strSelectMachine != "RUNO 627") return 0;
    return memberAgeForSuvoRuno(id) == v.intReceivedAge ? koreanAgeForRuno(id) : static_cast<int16_t>(v.intReceivedAge - 1);
}

// Whether the measurement was taken in kids mode; sets the result grids' kids
// flag for the RUNO models and, for SUVO RUNO, the body-type code of fat_xy.
bool kidsMode(int16_t manAge) {
    V& v = Received_Measure_Values;
    const QString kind = v.strReceivedProtocolCommand;
    if (strSelectMachine == "PLUSOMRE 414") return kind == "K";
    if (strSelectMachine == "RUNO 627") {
        tfKidsModelSelected = kind == "K";
        return tfKidsModelSelected;
    }
    if (strSelectMachine != "SUVO RUNO") return false;
    std::optional<bool> child;
    if (tfRunoWHRVSRDisplay) {
        const auto n = platform::vbCInt(v.standard_beauty_weight);
        if (n == 1) child = false;
        else if (n == 2) child = true;
        else if (n == 3) child = manAge <= 17;
    } else {
        child = v.height_xposition_for_runo != 0;
    }
    if (!child) return false;
    tfKidsModelSelected = *child;
    if (tfRunoWHRVSRDisplay) {
        if (*child) v.fat_xy = v.strReceivedKidsBodyTypeCode;
        else v.strReceivedKidsBodyTypeCode.clear();
    }
    return *child;
}

Db_Statement insertStatement(double memberIndex, int16_t manAge, bool kids, int unitCode) {
    const V& v = Received_Measure_Values;
    DbParams values = {memberIndex,
                       v.strReceivedMemberName.trimmed(),
                       strReceivedMemberID.trimmed(),
                       dtReceivedDate,
                       dtReceivedTime,
                       v.measure_date,
                       v.measure_time,
                       v.sngReceivedHeight,
                       v.sngReceivedWeight,
                       numberOfText("sex", v.strReceivedSex),
                       static_cast<int>(v.intReceivedAge),
                       numberOfText("calory", v.calory),
                       v.fat_xy.trimmed(),
                       v.strReceivedMachineName.trimmed(),
                       strTL520DetailModel.trimmed(),
                       static_cast<int>(manAge),
                       kids,
                       unitCode};
    values.reserve(values.size() + kSameNameColumns);
    appendSameNameValues(values);
    return {insertSql(), std::move(values)};
}

bool panelShowsMember(double memberIndex) {
    const QLineEdit* box = Measure_View.txtMemberIndex;
    if (!box || box->text().trimmed().isEmpty()) return false;
    const auto shown = platform::vbCDbl(box->text().trimmed());
    return shown && *shown == memberIndex;
}

void setBox(int index, const QString& text) {
    if (QLineEdit* box = Measure_View.txtMemberInfo[index]) box->setText(text);
}

// The member list's current row and the saved copy of the panel.
void setListAndCopy(int listCol, int copyRow, const QString& text) {
    if (platform::FlexGrid* list = Measure_View.GridMemberInfo) list->setTextMatrix(list->Row(), listCol, text);
    if (platform::FlexGrid* copy = Measure_View.GridTemporaryMemberData) copy->setTextMatrix(copyRow, 1, text.trimmed());
}

void showFeetAndInches(float inches) {
    // A height past 32 bits of inches names no feet: the boxes keep what they show.
    const auto whole = platform::vbCLng(inches);
    if (!whole) return;
    const int feet = *whole / 12;
    if (Measure_View.txtHeightFeet) Measure_View.txtHeightFeet->setText(QString::number(feet));
    if (Measure_View.txtHeightInch)
        Measure_View.txtHeightInch->setText(platform::vbFormat(inches - 12.0f * feet, "0.0"));
}

}  // namespace

bool Insert_Measure_Member_DataBase_SQL(double dblMemberIndex, const QString& strDataBasePath) {
    Fill_LogSave("FUNCTIOM", "Insert_Measure_Member_DataBase_SQL", 4);
    const V& v = Received_Measure_Values;
    const QString id = strReceivedMemberID.trimmed();
    const bool tl520 = strSelectMachine == "TRELLIMAR 520";
    const int16_t manAge = childAge(id);
    const bool kids = kidsMode(manAge);
    const int unitCode = tl520 ? (tfCurrentIsKgLb ? 1 : 0) : kMeasureUnitMarker;

    std::vector<Db_Statement> statements;
    try {
        statements.push_back(insertStatement(dblMemberIndex, manAge, kids, unitCode));
    } catch (const DbError& e) {
        reportNotStored(e);
        return false;
    }
    const float storedHeight = memberHeight(id);
    const float height = Get_inch(v.sngReceivedHeight, 1);
    // A measurement without a height (0) leaves the stored height alone.
    const bool heightChanged = storedHeight != 0 && height != 0 && height != storedHeight;
    const float weight = Get_lb(v.sngReceivedWeight, 1);
    // The member's height, weight and unit flag, those that change, in one
    // statement: the member's row is found and written once.
    const struct {
        bool changes;
        const char* column;
        platform::DbParam value;
    } memberUpdates[] = {{heightChanged, "height", height}, {weight != 0, "weight", weight}, {tl520, "IsKgLb", unitCode}};
    QStringList sets;
    platform::DbParams memberValues;
    for (const auto& u : memberUpdates)
        if (u.changes) {
            sets << QLatin1String(u.column) + QLatin1String(" = ?");
            memberValues.push_back(u.value);
        }
    if (!sets.isEmpty()) {
        memberValues.emplace_back(id);
        statements.push_back({"UPDATE member_info SET " + sets.join(", ") + " WHERE id_num = ?", std::move(memberValues)});
    }
    // The positive reply means the row is on disk. A transaction that another
    // task left open on the file while a window's loop runs (the measurement
    // arrives inside that loop) would make this commit a part of it, on the
    // disk only when that one commits and gone when it is undone: the
    // measurement is refused meanwhile, and the analyser sends it again.
    try {
        if (Open_Database_File(strDataBasePath).InTransaction()) {
            reportNotStored(DbError(platform::dbErrReserved,
                                    "Another change of the measurement file is under way; the measurement is not stored now."));
            return false;
        }
    } catch (const DbError&) {
        // The save below reports a file that does not open.
    }
    DbError failure(0, QString());
    if (!Transaction_Execute(strDataBasePath, statements, &failure)) {
        reportNotStored(failure);
        return false;
    }

    const bool shown = panelShowsMember(dblMemberIndex);
    if (heightChanged) {
        if (shown) {
            setBox(3, platform::vbCStr(v.sngReceivedHeight));
            setListAndCopy(12, 10, platform::vbCStr(v.sngReceivedHeight));
        }
        if (tl520 && tfCurrentIsKgLb) showFeetAndInches(v.sngReceivedHeight);
        else if (strSelectMachine == "QALM 410" && tfCurrentIsKgLb) showFeetAndInches(height);
    }
    if (weight != 0 && shown) {
        setBox(9, platform::vbCStr(weight));
        setListAndCopy(20, 12, platform::vbCStr(v.sngReceivedWeight));
    }
    return true;
}
