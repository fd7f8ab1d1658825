#include "database/member_queries.h"

#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/settings.h"
#include "foundation/ages.h"
#include "foundation/dates.h"
#include "foundation/link_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/progress.h"
#include "foundation/units.h"
#include "foundation/window_helpers.h"
#include "platform/delay.h"
#include "platform/local_clock.h"
#include "platform/vbformat.h"

using platform::DbError;
using platform::DbValue;
using platform::FlexGrid;
using platform::Recordset;

Member_Panel_Controls MemberPanel;

#include <QHash>
#include <QPointer>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

bool isTL520() { return strSelectMachine.trimmed().toUpper() == QLatin1String("TRELLIMAR 520"); }

QString searchColumn(int16_t option) { return option == 0 ? QStringLiteral("id_num") : QStringLiteral("pname"); }

// A stored value as the lists show it: trimmed text, a SINGLE value in the
// runtime's default number text, "" for Null.
QString valueText(const DbValue& v) {
    if (v.type() == DbValue::Real) return platform::vbCStr(v.toSingle());
    return v.toText().trimmed();
}

QDate storedDate(const DbValue& v) {
    const QDate d = v.toDate();
    if (!d.isValid()) throw DbError(13, "Type mismatch");
    return d;
}

// The sex value read as a whole number (a text that is not a number is the
// runtime's type mismatch).
bool isMaleCode(const DbValue& v) {
    // A stored whole number (the usual case) needs no text.
    const auto number = v.type() == DbValue::Integer ? std::optional<double>(static_cast<double>(v.toLong()))
                                                      : platform::vbCDbl(v.toText().trimmed());
    if (!number) throw DbError(13, "Type mismatch");
    const auto whole = platform::vbCInt(*number);
    if (!whole) throw DbError(6, "Overflow");
    return *whole == 1;
}

QString genderCaption(int index) {
    const QRadioButton* option = MemberPanel.optGender[static_cast<size_t>(index)];
    if (option) return option->text();
    return index == 0 ? QStringLiteral("Male") : QStringLiteral("Female");
}

// How a member-grid cell is written from its column.
enum class Cell { Text, Sex, Age, Date, Time, Bool, UnitCode, VerifyHeight };
struct Member_Grid_Cell {
    int col;
    const char* field;
    Cell kind = Cell::Text;
};

constexpr Member_Grid_Cell kMemberCells[] = {
    {0, "pindex"},           {1, "id_num"},        {2, "member_num"},
    {3, "pname"},            {4, "sungbyul", Cell::Sex},
    {5, "birthday", Cell::Age},
    {6, "citizen_no"},       {7, "address"},       {8, "email"},
    {9, "birthday", Cell::Date},
    {10, "tel_num"},         {11, "calory"},       {12, "height"},
    {13, "hiragana"},        {14, "japen_date"},   {15, "measure_date", Cell::Date},
    {16, "measure_time", Cell::Time},
    {17, "pmemo"},           {18, "fill_finish_state", Cell::Bool},
};
constexpr Member_Grid_Cell kWeightCell{20, "weight"};
constexpr Member_Grid_Cell kTargetCell{21, "target_pbf"};
constexpr Member_Grid_Cell kWrestlerCell{22, "Wrestler_Mode"};
constexpr Member_Grid_Cell kUnitCell{23, "IsKgLb", Cell::UnitCode};

// What the four writers do differently.
struct Member_Grid_Writer {
    const char* name;
    bool targetAndWrestler;  // columns 21 and 22 (TRELLIMAR 520)
    bool weightWhileFlag;    // column 20 while the weight is typed in (TRELLIMAR 520)
    bool unitCode;           // column 23 (TRELLIMAR 520)
    bool recordErrors;       // a failing step is recorded and the next one runs
    bool verifyHeight = false;  // column 12 in the member's unit, "cm" named for TRELLIMAR 520
};
constexpr Member_Grid_Writer kDisplayGrid{"Display_Grid_Member_Info", true, false, true, false};
constexpr Member_Grid_Writer kRecordDisplay{"MemberInfo_Record_Display_To_Grid", false, true, true, true};
constexpr Member_Grid_Writer kRecordDisplaySQL{"MemberInfo_Record_Display_To_Grid_SQL", false, false, false, false};
constexpr Member_Grid_Writer kVerifyDisplay{"Verify_Display_Grid_Member_Info", false, true, true, true, true};

// Values worked out once for each day met in a fill, kept in one array by day
// (a hash of thousands of birthdays costs a cache miss a lookup). The array
// covers at most kSpan days; a day beyond them goes into a hash.
template <class T>
struct Day_Memo {
    static constexpr qint64 kSpan = 1 << 17;  // about 360 years
    qint64 first = 0;
    std::vector<T> byDay;
    QHash<QDate, T> far;

    // The day's entry, default-made the first time.
    T& at(const QDate& day) {
        const qint64 jd = day.toJulianDay();
        if (byDay.empty()) first = jd;
        const qint64 end = first + static_cast<qint64>(byDay.size());
        if ((jd < first || jd >= end) && !grow(jd, end)) return far[day];
        return byDay[static_cast<size_t>(jd - first)];
    }

private:
    // Widens the array to take `jd`, by at least its own size so that the
    // growth costs little over a fill; false when that would pass kSpan.
    bool grow(qint64 jd, qint64 end) {
        const qint64 lo = std::min(first, jd), hi = std::max(end, jd + 1);
        if (hi - lo > kSpan) return false;
        const qint64 slack = static_cast<qint64>(byDay.size());
        const qint64 newLo = lo < first ? std::max(lo - slack, hi - kSpan) : first;
        const qint64 newHi = hi > end ? std::min(hi + slack, newLo + kSpan) : end;
        std::vector<T> wider(static_cast<size_t>(newHi - newLo));
        std::move(byDay.begin(), byDay.end(), wider.begin() + (first - newLo));
        byDay = std::move(wider);
        first = newLo;
        return true;
    }
};

// The texts a day is shown with, each worked out when first asked for (null
// until then): as a birthday's display age and as a date. Side by side, one
// lookup serves both cells of a birthday.
struct Day_Texts {
    QString age, date;
};

// What a fill of many rows works out once instead of once a row: the field
// positions by name, and the display age and the date and time texts of each
// value met (a fill keeps the day and the formats it starts with). A writer of
// one row uses one too.
struct Fill_Memo {
    const Recordset* rs = nullptr;
    QHash<const char*, int> fields;
    QDate today = platform::Local_Now().date;
    Day_Memo<Day_Texts> days;
    QHash<QTime, QString> times;
    QHash<float, QString> reals;

    int fieldIndex(const char* name) {
        auto it = fields.constFind(name);
        if (it == fields.constEnd()) it = fields.insert(name, rs->FieldIndex(QString::fromLatin1(name)));
        return *it;
    }
    DbValue field(const char* name) { return value(fieldIndex(name), name); }
    // The position of the plan's cell `k`, looked up once a fill.
    int planIndex(size_t k, const char* name) {
        if (k >= planFields.size()) planFields.resize(k + 1, kUnknown);
        int& index = planFields[k];
        if (index == kUnknown) index = fieldIndex(name);
        return index;
    }
    DbValue planField(size_t k, const char* name) { return value(planIndex(k, name), name); }
    // A missing field raises what the lookup by name raises.
    DbValue value(int index, const char* name) const {
        return index < 0 || rs->IsEOF() ? rs->Fields(QLatin1String(name)) : rs->Fields(index);
    }
    // The stored date of the plan's cell `k` in `row`, nullopt for Null; a text
    // that is no date is the runtime's type mismatch. A field that two cells of a
    // row show (the birthday) is read once.
    std::optional<QDate> planDate(size_t k, const char* name, int row) {
        const int index = planIndex(k, name);
        if (row != dateRow || index != dateIndex || index < 0) {
            const DbValue v = value(index, name);
            dateRow = row;
            dateIndex = index;
            dateNull = v.IsNull();
            date = v.toDate();
        }
        if (dateNull) return std::nullopt;
        if (!date.isValid()) throw DbError(13, "Type mismatch");
        return date;
    }
    static constexpr int kUnknown = -2;
    std::vector<int> planFields;
    int dateRow = -1, dateIndex = kUnknown;
    bool dateNull = true;
    QDate date;

    QString genders[2];
    const QString& gender(int index) {
        QString& caption = genders[index];
        if (caption.isNull()) caption = genderCaption(index);
        return caption;
    }
    template <class Key, class Value, class Make>
    static Value remembered(QHash<Key, Value>& memo, const Key& key, Make make) {
        auto it = memo.constFind(key);
        if (it == memo.constEnd()) it = memo.insert(key, make());
        return *it;
    }
    const QString& age(const QDate& birthday) {
        QString& text = days.at(birthday).age;
        if (text.isNull()) text = QString::number(Member_Display_Age(birthday, today));
        return text;
    }
    const QString& dateText(const QDate& d) {
        QString& text = days.at(d).date;
        if (text.isNull()) text = platform::vbFormatDate(d, strShortDateFormat);
        return text;
    }
    QString time(const QTime& t) {
        return remembered(times, t, [&] { return platform::vbFormatTime(t, strTimeFormatFixed); });
    }
    // valueText, with the texts of SINGLE values (heights, weights) remembered.
    QString text(DbValue&& v) {
        if (v.type() != DbValue::Real) return std::move(v).toText().trimmed();
        const float f = v.toSingle();
        return remembered(reals, f, [&] { return platform::vbCStr(f); });
    }
};

void writeCell(FlexGrid* grid, int row, const Member_Grid_Cell& cell, size_t k, Fill_Memo& memo) {
    QString text;
    switch (cell.kind) {
    case Cell::Age:
    case Cell::Date: {
        const std::optional<QDate> day = memo.planDate(k, cell.field, row);
        if (day) text = cell.kind == Cell::Age ? memo.age(*day) : memo.dateText(*day);
        else if (cell.kind == Cell::Age) return;
        grid->setTextMatrix(row, cell.col, std::move(text));
        return;
    }
    default: break;
    }
    DbValue v = memo.planField(k, cell.field);
    switch (cell.kind) {
    case Cell::Text: text = memo.text(std::move(v)); break;
    case Cell::Sex:
        if (v.IsNull()) return;
        text = memo.gender(isMaleCode(v) ? 0 : 1);
        break;
    case Cell::Time:
        if (v.IsNull()) break;
        text = memo.time(v.toTime());
        break;
    case Cell::Bool: text = v.IsNull() ? QString() : (v.toBool() ? QStringLiteral("True") : QStringLiteral("False")); break;
    case Cell::UnitCode: text = v.IsNull() ? QStringLiteral("0") : valueText(v); break;
    case Cell::VerifyHeight:
        // Feet and inches for a member in pounds; TRELLIMAR 520 names centimetres.
        if (!v.IsNull()) text = Get_Inch_To_FeetInch_Text(platform::vbFormat(v.toSingle(), "##0.0"));
        if (isTL520() && !tfCurrentIsKgLb) text += QStringLiteral(" cm");
        break;
    case Cell::Age:
    case Cell::Date: break;
    }
    grid->setTextMatrix(row, cell.col, std::move(text));
}

// The cells a writer writes on the program's model, and its name for the error log.
struct Member_Row_Plan {
    std::vector<Member_Grid_Cell> cells;
    QString name;
};

Member_Row_Plan memberRowPlan(const Member_Grid_Writer& writer) {
    Member_Row_Plan plan{{std::begin(kMemberCells), std::end(kMemberCells)}, QString::fromLatin1(writer.name)};
    if (writer.verifyHeight)
        for (Member_Grid_Cell& cell : plan.cells)
            if (cell.col == 12) cell.kind = Cell::VerifyHeight;
    if (isTL520()) {
        if (writer.weightWhileFlag && tfTL520WeightInputFlag) plan.cells.push_back(kWeightCell);
        if (writer.targetAndWrestler) plan.cells.insert(plan.cells.end(), {kTargetCell, kWrestlerCell});
        if (writer.unitCode) plan.cells.push_back(kUnitCell);
    }
    return plan;
}

void writeMemberRow(FlexGrid* grid, int row, const Member_Grid_Writer& writer, const Member_Row_Plan& plan,
                    Fill_Memo& memo) {
    for (size_t k = 0; k < plan.cells.size(); ++k) {
        const auto write = [&] { writeCell(grid, row, plan.cells[k], k, memo); };
        if (writer.recordErrors) Recorded_Step(plan.name, write);
        else write();
    }
}

// A member grid being filled is not filled again from an event meanwhile.
bool gridFillBusy = false;
struct Grid_Fill_Guard {
    Grid_Fill_Guard() { gridFillBusy = true; }
    ~Grid_Fill_Guard() { gridFillBusy = false; }
    Grid_Fill_Guard(const Grid_Fill_Guard&) = delete;
    Grid_Fill_Guard& operator=(const Grid_Fill_Guard&) = delete;
};

// Rows from `from` to the grid's end get the member lists' height of 383 twips.
void rowHeights(FlexGrid* grid, int from) {
    for (int r = from; r < grid->Rows(); ++r) grid->setRowHeight(r, 383);
}

// Every record from the first into rows 1, 2, ..., the grid growing with rows of
// 383 twips where it is too short; it ends with one row for each record when it
// had fewer. A forward-only record set gives its rows as it goes: the grid is
// made `expected` rows long at once (grown in steps past that) and cut back to
// the rows written.
void writeAllRows(Recordset& rs, FlexGrid* grid, const Member_Grid_Writer& writer, int expected = 0) {
    const Member_Row_Plan plan = memberRowPlan(writer);
    const auto step = [&](const auto& f) {
        if (writer.recordErrors) return Recorded_Step(plan.name, f);
        f();
        return true;
    };
    if (!step([&] { rs.MoveFirst(); })) return;
    Fill_Memo memo;
    memo.rs = &rs;
    const platform::FlexGrid::Held_Writes held(grid);
    const int rowsBefore = grid->Rows();
    const int records = rs.IsForwardOnly() ? expected : rs.RecordCount();
    if (rowsBefore < records + 1) {
        grid->setRows(records + 1);
        rowHeights(grid, rowsBefore);
    }
    int row = 1;
    for (; !rs.IsEOF(); ++row) {
        if (grid->Rows() < row + 1) {
            const int from = grid->Rows();
            grid->setRows(std::max(row + 1, from + std::max(from, 64)));
            rowHeights(grid, from);
        }
        writeMemberRow(grid, row, writer, plan, memo);
        // A row takes microseconds: the bar is offered every 64th.
        if (row % 64 == 0) Global_ProgressBar_Value(row);
        if (!step([&] { rs.MoveNext(); })) break;
    }
    if (rs.IsForwardOnly() && grid->Rows() > std::max(rowsBefore, row)) grid->setRows(std::max(rowsBefore, row));
}

void setBoxText(QLineEdit* box, const QString& text) {
    if (box) box->setText(text);
}

void setListPosition(QComboBox* box, int position) {
    if (!box) return;
    if (position < 0 || position >= box->count()) throw DbError(380, "Invalid property value");
    box->setCurrentIndex(position);
}

// Fills the entry panel from the member the record set stands on; false when a
// step failed.
bool fillEntryPanel(const Recordset& rs) {
    const char* const name = "Search_Member_Data_IDNumber_Name";
    const Member_Panel_Controls& p = MemberPanel;
    bool ok = true;
    const auto step = [&](const std::function<void()>& f) { ok = Recorded_Step(name, f) && ok; };
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {p.txtMemberIndex, "pindex"},   {p.txtMemberInfo[0], "id_num"},  {p.txtMemberInfo[1], "pname"},
        {p.txtMemberInfo[4], "address"}, {p.txtMemberInfo[2], "tel_num"}, {p.txtMemberInfo[3], "height"},
        {p.txtMemberInfo[7], "pmemo"},
    };
    for (const auto& b : boxes) step([&] { setBoxText(b.first, valueText(rs.Fields(b.second))); });
    step([&] {
        const DbValue sex = rs.Fields("sungbyul");
        const int option = sex.IsNull() || isMaleCode(sex) ? 0 : 1;
        if (QRadioButton* b = p.optGender[static_cast<size_t>(option)]) b->setChecked(true);
    });
    step([&] {
        const DbValue email = rs.Fields("email");
        const QStringList parts = valueText(email).split('@');
        const bool split = !email.IsNull() && parts.size() > 1;
        setBoxText(p.txtMemberInfo[5], split ? parts[0].trimmed() : QString());
        setBoxText(p.txtMemberInfo[6], split ? parts[1].trimmed() : QString());
    });
    step([&] {
        const DbValue birthday = rs.Fields("birthday");
        if (p.mskBirthDay)
            MaskEdit_Control_Setting_for_Date(*p.mskBirthDay,
                                              birthday.IsNull() ? QDate::currentDate() : storedDate(birthday));
    });
    step([&] {
        const DbValue calory = rs.Fields("calory");
        setListPosition(p.cobMemberInfo, calory.IsNull() ? 2 : calory.toInt());
    });
    return ok;
}

// Whether writing the plan's cells from the record would raise an error (a
// missing field, a sex that is no number, a date that is none), which the
// writer of one row passes to its caller.
bool rowWouldFail(const Member_Row_Plan& plan, const Recordset& rs) {
    for (const Member_Grid_Cell& cell : plan.cells) {
        const int index = rs.FieldIndex(QString::fromLatin1(cell.field));
        if (index < 0) return true;
        const DbValue v = rs.Fields(index);
        if (v.IsNull()) continue;
        try {
            if (cell.kind == Cell::Sex) isMaleCode(v);
            else if ((cell.kind == Cell::Age || cell.kind == Cell::Date) && !v.toDate().isValid()) return true;
        } catch (const DbError&) {
            return true;
        }
    }
    return false;
}

// The one row of a member written when it is first read or shown, or by the
// event loop once the procedure that wrote it has returned (a measurement
// answers its analyser first), with today as it was when it was handed over.
// False, and nothing done, where the record is not a lone current row or the
// row would fail: the caller then writes it at once.
bool deferMemberRow(FlexGrid* grid, int row, const Member_Row_Plan& plan, const Recordset& rs) {
    if (rs.IsForwardOnly() || rs.IsBOF() || rs.IsEOF() || rs.RecordCount() != 1 || rowWouldFail(plan, rs)) return false;
    auto record = std::make_shared<const Recordset>(rs);
    const QDate today = platform::Local_Now().date;
    const QPointer<FlexGrid> alive = grid;
    const bool deferred = grid->Defer_Rows(row, 1, [alive, record, plan, today](int at, int) {
        if (!alive) return;
        Fill_Memo memo;
        memo.rs = record.get();
        memo.today = today;
        try {
            writeMemberRow(alive, at, kDisplayGrid, plan, memo);
        } catch (const DbError& e) {
            RunTimeErr_LogSave(plan.name, Error_Text(e.number, e.description));
        }
    });
    if (deferred)
        QMetaObject::invokeMethod(grid, [alive, row] {
            if (alive && row < alive->Rows()) alive->TextMatrix(row, 0);
        }, Qt::QueuedConnection);
    return deferred;
}

// Makes room in the main window's member list for the member the lookup found.
void makeMemberListRoom() {
    const QPointer<FlexGrid> grid = MemberPanel.GridMemberInfo;
    if (!grid) return;
    const int row = Grid_Last_Row_Number(grid);
    if (grid) Grid_Make_Row_Room(grid, row, 375);
}

}  // namespace

bool Search_Member_Data_IDNumber_Name(const QString& strSearchText, int16_t intSearchOption) {
    const char* const name = "Search_Member_Data_IDNumber_Name";
    Fill_LogSave("FUNCTIOM", name, 4);
    const QString column = searchColumn(intSearchOption);
    Recordset rs;
    bool found = false;
    Recorded_Step(name, [&] {
        Sql_Query q{"SELECT * FROM member_info", column + " = ?", {}, {strSearchText}};
        rs = Open_Filtered_Recordset(q);
        found = !rs.IsEOF() && !rs.Fields(column).IsNull();
    });
    if (!found) {
        Initial_Member_Info_Data();
        return false;
    }
    const bool roomMade = Recorded_Step(name, makeMemberListRoom);
    return fillEntryPanel(rs) && roomMade;
}

void Display_Grid_Member_Info(FlexGrid* grid, int32_t lngRow, const Recordset& rsMember) {
    Fill_LogSave("FUNCTIOM", "Display_Grid_Member_Info", 4);
    if (gridFillBusy || !grid) return;
    const Grid_Fill_Guard guard;
    const Member_Row_Plan plan = memberRowPlan(kDisplayGrid);
    if (!deferMemberRow(grid, lngRow, plan, rsMember)) {
        Fill_Memo memo;
        memo.rs = &rsMember;
        writeMemberRow(grid, lngRow, kDisplayGrid, plan, memo);
    }
    setBoxText(MemberPanel.txtMemberIndex, valueText(rsMember.Fields("pindex")));
}

void MemberInfo_Record_Display_To_Grid(Recordset& rsMember, FlexGrid* grid, int expectedRows) {
    Fill_LogSave("FUNCTIOM", "MemberInfo_Record_Display_To_Grid", 4);
    if (gridFillBusy || !grid) return;
    const Grid_Fill_Guard guard;
    const bool updates = grid->updatesEnabled();
    grid->setUpdatesEnabled(false);
    writeAllRows(rsMember, grid, kRecordDisplay, expectedRows);
    grid->setUpdatesEnabled(updates);
}

void MemberInfo_Record_Display_To_Grid_SQL(Recordset& rsMember, FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "MemberInfo_Record_Display_To_Grid_SQL", 4);
    if (gridFillBusy || !grid) return;
    const Grid_Fill_Guard guard;
    writeAllRows(rsMember, grid, kRecordDisplaySQL);
}

void Verify_Display_Grid_Member_Info(FlexGrid* grid, int32_t lngTempDisplayRowCount, Recordset& rsMember,
                                     Verify_Fill_Progress* progress) {
    const QString name = QString::fromLatin1(kVerifyDisplay.name);
    Fill_LogSave("FUNCTIOM", name, 4);
    if (gridFillBusy || !grid) return;
    const Grid_Fill_Guard guard;
    const QPointer<FlexGrid> alive = grid;
    const bool keptUnit = tfCurrentIsKgLb;
    int count = 0;
    if (!Recorded_Step(name, [&] {
            count = rsMember.RecordCount();
            if (count > 0) rsMember.MoveFirst();
        }))
        return;
    if (!progress) Global_ProgressBar_Appear(count);
    // The grid does not repaint while the rows go in (nor work out where each new
    // row lies on the screen); it shows them when they are in.
    const bool updates = grid->updatesEnabled();
    grid->setUpdatesEnabled(false);
    const int first = std::max(lngTempDisplayRowCount, 1);
    Grid_Make_Rows_Room(grid, first + count - 1, 383);
    Fill_Memo memo;
    memo.rs = &rsMember;
    const Member_Row_Plan plan = memberRowPlan(kVerifyDisplay);
    const bool ownUnits = isTL520();
    Event_Pacer pacer;
    QString index;
    for (int k = 1, row = first; !rsMember.IsEOF() && alive; ++k, ++row) {
        pacer.step();
        if (!alive) break;
        // The row's height follows the member's own unit (with TRELLIMAR 520 a
        // member without one keeps the program's).
        Recorded_Step(name, [&] {
            const DbValue unit = memo.field("IsKgLb");
            if (!ownUnits) Set_Current_Member_Unit(unit.IsNull() ? QString() : valueText(unit));
            else if (!unit.IsNull()) tfCurrentIsKgLb = unit.toDouble() == 1;
        });
        writeMemberRow(grid, row, kVerifyDisplay, plan, memo);
        Recorded_Step(name, [&] { index = valueText(memo.field("pindex")); });
        Global_ProgressBar_Value(progress ? progress->done + k : k);
        if (!Recorded_Step(name, [&] { rsMember.MoveNext(); })) break;
    }
    if (alive) grid->setUpdatesEnabled(updates);
    if (progress) progress->done += count;
    else Global_Progressbar_Disappear();
    tfCurrentIsKgLb = keptUnit;
    if (count > 0) setBoxText(MemberPanel.txtMemberIndex, index);
}

void Current_Member_Unit_Of_Index(const QString& strMemberIndex) {
    if (isTL520()) return;
    QString unit;
    const QString index = strMemberIndex.trimmed();
    if (!index.isEmpty()) {
        try {
            Sql_Query query{"SELECT IsKgLb FROM member_info", "pindex = ?", {}, {platform::vbVal(index)}};
            const Recordset rs = Open_Filtered_Recordset(query);
            if (!rs.IsEOF()) unit = valueText(rs.Fields(0));
        } catch (const DbError& e) {
            RunTimeErr_LogSave("Current_Member_Unit_Of_Index", Error_Text(e.number, e.description));
        }
    }
    Set_Current_Member_Unit(unit);
}

void Search_Option_Data_AddItem_To_ListBox_for_Member(uint8_t byteSearchOption, QListWidget* list) {
    Fill_LogSave("FUNCTIOM", "Search_Option_Data_AddItem_To_ListBox_for_Member", 4);
    if (byteSearchOption == 0) Member_Name_IDNumber_Additem_ListBox_SQL(list, "id_num", QString());
    else if (byteSearchOption == 1) Member_Name_IDNumber_Additem_ListBox_SQL(list, "pname", QString());
}

namespace {

// A suggestion list holds a window of the column's distinct values: up to this
// many before the typed text and as many from it on, and as many more each time
// it is scrolled to an end. The window's state is kept on the list itself.
constexpr int kSuggestionChunk = 100;
constexpr const char* kSuggestionColumn = "suggestionColumn";
constexpr const char* kSuggestionFirst = "suggestionFirst";  // the stored value of the first row read
constexpr const char* kSuggestionLast = "suggestionLast";
constexpr const char* kSuggestionMoreBefore = "suggestionMoreBefore";
constexpr const char* kSuggestionMoreAfter = "suggestionMoreAfter";

QString suggestionColumn(const QString& name) {
    // The column name is spliced into the statement, so only the two list columns pass.
    const QString column = name.trimmed().toLower();
    if (column != QLatin1String("id_num") && column != QLatin1String("pname"))
        throw DbError(platform::dbErrItemNotFound, "Item not found in this collection.");
    return column;
}

// Up to kSuggestionChunk distinct stored values of the column under `where`, in
// the column's order, read on its index. The column compares without regard to
// case, as the whole list was ordered and made distinct.
std::vector<DbValue> suggestionRows(const QString& column, const QString& where, const platform::DbParams& params) {
    Sql_Query q{"SELECT DISTINCT " + column + " FROM member_info", where,
                "ORDER BY " + column + " LIMIT " + QString::number(kSuggestionChunk), params};
    Recordset rs = Open_Filtered_Recordset(q);
    std::vector<DbValue> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) rows.push_back(rs.Fields(0));
    return rows;
}

// The distinct values just before `edge`. Read backwards, values equal but for
// case would show the last stored of them, where the whole list shows the first:
// the backward read only finds where the rows start, and they are read forwards.
std::vector<DbValue> suggestionRowsBefore(const QString& column, const DbValue& edge) {
    Sql_Query q{"SELECT DISTINCT " + column + " FROM member_info", column + " < ?",
                "ORDER BY " + column + " DESC LIMIT " + QString::number(kSuggestionChunk), {edge}};
    Recordset rs = Open_Filtered_Recordset(q);
    DbValue start;
    for (; !rs.IsEOF(); rs.MoveNext()) start = rs.Fields(0);
    if (start.IsNull()) return {};
    return suggestionRows(column, column + " >= ? AND " + column + " < ?", {start, edge});
}

QStringList suggestionTexts(const std::vector<DbValue>& rows) {
    QStringList items;
    for (const DbValue& v : rows) {
        QString text = valueText(v);
        if (!text.isEmpty()) items << std::move(text);
    }
    return items;
}

// The stored value of the first entry whose trimmed text starts with `wanted`
// (in upper case), where the type-ahead would find it in the whole list; Null
// when none does. The values that start with a blank or a control character
// come first in the list's order and match by their trimmed text; every other
// match follows the typed text in that order, the first at or just after it.
DbValue firstSuggestionMatch(const QString& column, const QString& text, const QString& wanted) {
    const auto matches = [&](const DbValue& v) { return valueText(v).toUpper().startsWith(wanted); };
    for (const DbValue& v : suggestionRows(column, column + " < '!'", {}))
        if (matches(v)) return v;
    for (const DbValue& v : suggestionRows(column, column + " >= ?", {text}))
        if (matches(v)) return v;
    return {};
}

}  // namespace

void Member_Name_IDNumber_Additem_ListBox_SQL(QListWidget* list, const QString& strColumnName, const QString& strText) {
    const char* const name = "Member_Name_IDNumber_Additem_ListBox_SQL";
    Fill_LogSave("FUNCTIOM", name, 4);
    if (!list) return;
    // Nothing is read on beyond the old window while it is emptied (its scroll bar moves).
    list->setProperty(kSuggestionMoreBefore, false);
    list->setProperty(kSuggestionMoreAfter, false);
    list->clear();
    list->setProperty(kSuggestionColumn, strColumnName);
    Recorded_Step(name, [&] {
        const QString column = suggestionColumn(strColumnName);
        const QString text = strText.trimmed();
        std::vector<DbValue> before, after;
        if (text.isEmpty()) {
            after = suggestionRows(column, column + " >= ''", {});
        } else {
            const DbValue match = firstSuggestionMatch(column, text, text.toUpper());
            const DbValue from = match.IsNull() ? DbValue::fromText(text) : match;
            before = suggestionRowsBefore(column, from);
            after = suggestionRows(column, column + " >= ?", {from});
        }
        list->addItems(suggestionTexts(before) + suggestionTexts(after));
        const std::vector<DbValue>& head = before.empty() ? after : before;
        if (!head.empty()) list->setProperty(kSuggestionFirst, head.front().toVariant());
        if (!after.empty()) list->setProperty(kSuggestionLast, after.back().toVariant());
        list->setProperty(kSuggestionMoreBefore, static_cast<int>(before.size()) == kSuggestionChunk);
        list->setProperty(kSuggestionMoreAfter, static_cast<int>(after.size()) == kSuggestionChunk);
    });
}

bool Member_Suggestions_More(QListWidget* list, bool after) {
    const char* const name = "Member_Suggestions_More";
    const char* const more = after ? kSuggestionMoreAfter : kSuggestionMoreBefore;
    if (!list || !list->property(more).toBool()) return false;
    list->setProperty(more, false);
    int added = 0;
    Recorded_Step(name, [&] {
        const QString column = suggestionColumn(list->property(kSuggestionColumn).toString());
        const QVariant edge = list->property(after ? kSuggestionLast : kSuggestionFirst);
        const std::vector<DbValue> rows = after ? suggestionRows(column, column + " > ?", {platform::DbParam(edge)})
                                                : suggestionRowsBefore(column, DbValue::fromText(edge.toString()));
        if (rows.empty()) return;
        const QStringList items = suggestionTexts(rows);
        if (after) {
            list->addItems(items);
            list->setProperty(kSuggestionLast, rows.back().toVariant());
        } else {
            list->insertItems(0, items);
            list->setProperty(kSuggestionFirst, rows.front().toVariant());
        }
        list->setProperty(more, static_cast<int>(rows.size()) == kSuggestionChunk);
        added = static_cast<int>(items.size());
    });
    return added > 0;
}

void Member_Suggestions_Type_Ahead(QListWidget* list, const QString& strColumnName, const QString& strText) {
    if (list && !strText.trimmed().isEmpty() && list->property("tag").toString() == QLatin1String("NS"))
        Member_Name_IDNumber_Additem_ListBox_SQL(list, strColumnName, strText);
    Compare_TextBox_And_ListBox_Text(strText, list);
}

void Member_Suggestions_Read_On_Scroll(QListWidget* list) {
    if (!list) return;
    QScrollBar* bar = list->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::valueChanged, list, [list, bar](int value) {
        static bool reading = false;
        if (reading || list->isHidden()) return;
        reading = true;
        if (value == bar->maximum() && value > bar->minimum()) {
            Member_Suggestions_More(list, true);
        } else if (value == bar->minimum()) {
            // The rows shown stay where they are when entries come in above them.
            QListWidgetItem* top = list->itemAt(0, 0);
            if (Member_Suggestions_More(list, false) && top) list->scrollToItem(top, QAbstractItemView::PositionAtTop);
        }
        reading = false;
    });
}

bool Duplicate_Search_Member_Data_IDNumber_Name(const QString& strSearchText, int16_t intSearchOption) {
    const char* const name = "Duplicate_Search_Member_Data_IDNumber_Name";
    Fill_LogSave("FUNCTIOM", name, 4);
    const QString column = searchColumn(intSearchOption);
    bool duplicate = false;
    Recorded_Step(name, [&] {
        Sql_Query q{"SELECT " + column + " FROM member_info", column + " = ?", "LIMIT 2", {strSearchText}};
        const Recordset rs = Open_Filtered_Recordset(q);
        duplicate = !rs.IsEOF() && !rs.Fields(column).IsNull() && rs.RecordCount() > 1;
    });
    return duplicate;
}

void Initial_Member_Info_Data() {
    Fill_LogSave("FUNCTIOM", "Initial_Member_Info_Data", 4);
    const Member_Panel_Controls& p = MemberPanel;
    for (QLineEdit* box : p.txtMemberInfo) setBoxText(box, QString());
    for (QLineEdit* box : {p.txtHeightFeet.data(), p.txtHeightInch.data(), p.txtMemberIndex.data()})
        setBoxText(box, QString());
    if (FlexGrid* grid = p.GridTemporaryMemberData) {
        for (int row = 0; row < grid->Rows(); ++row) {
            grid->setTextMatrix(row, 0, QString());
            grid->setTextMatrix(row, 1, QString());
        }
    }
    if (p.cobMemberInfo && p.cobMemberInfo->count() > 2) p.cobMemberInfo->setCurrentIndex(2);
    if (p.comTargetPbf) {
        const int off = p.comTargetPbf->findText("Off");
        if (off >= 0) p.comTargetPbf->setCurrentIndex(off);
    }
    if (p.comWrestlerMode && p.comWrestlerMode->count() > 0) p.comWrestlerMode->setCurrentIndex(0);
    if (p.mskBirthDay) MaskEdit_Control_Setting_for_Date(*p.mskBirthDay, QDate::currentDate());
    if (p.optGender[0]) p.optGender[0]->setChecked(true);
}

int16_t Get_WrestlerMode_Index_To_Code(int16_t intIndex) {
    switch (intIndex) {
    case 1: return 5;
    case 2: return 7;
    default: return 0;
    }
}

int16_t Get_WrestlerMode_Code_To_Index(int16_t intCode) {
    switch (intCode) {
    case 5: return 1;
    case 7: return 2;
    default: return 0;
    }
}

int16_t Member_Display_Age(const QDate& birthday, const QDate& today) {
    if (tfAgeApplyOption) return static_cast<int16_t>(Calendar_Year_Difference(birthday, today) + 1);
    static const QStringList kCompletedYears = {"JAPAN", "ENGLISH", "GERMAN", "CHINA"};
    if (!kCompletedYears.contains(strMultiCountry))
        return static_cast<int16_t>(Calendar_Year_Difference(birthday, today));
    return Korean_Age_Calculation(platform::vbFormatDate(birthday, strDateFormat), today);
}
