// Measurement record sets up to a moment, the unit filter, the existence tests,
// the children's lookups and the body-type chart.
#include "database/measure_queries.h"
#include "queries_fixture.h"

#include <QFile>
#include <tuple>

using platform::DbParams;
using platform::Recordset;

namespace {

// Rewinds to the first row and walks to EOF, so the list keeps the record set's own order. Tests
// that check the current position do so before calling it.
QStringList receivedMoments(Recordset rs) {
    QStringList out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out << rs.Fields("received_date").toText() + " " + rs.Fields("received_time").toText();
    return out;
}

// Turns each bound value into text, so the number 50 and the text "50" compare alike. A bool would
// come out as "true", so the expected "1" and "0" also require the unit flag to be bound as a
// number.
QStringList paramTexts(const DbParams& params) {
    QStringList out;
    for (const auto& p : params) out << p.value.toString();
    return out;
}

class MeasureQueries : public QueriesTest {
protected:
    // Member A001 with six measurements over four days, put in out of order, and
    // member B002 with one measurement on the day of three.
    void addHistory() {
        // Member and measurements are tied twice, by the key that addMember returns and by the ID
        // text. Lookups by pinfo_index and by id_number therefore both find these rows.
        member = addMember({});
        const qint64 other = addMember({.id = "B002"});
        addMeasure(member, "A001", "2024-03-05", "11:00:00");
        addMeasure(member, "A001", "2024-03-01", "08:00:00");
        addMeasure(member, "A001", "2024-03-05", "09:00:00");
        addMeasure(member, "A001", "2024-03-06", "07:00:00");
        addMeasure(member, "A001", "2024-03-05", "10:00:00");
        addMeasure(member, "A001", "2024-03-02", "09:30:00");
        addMeasure(other, "B002", "2024-03-05", "09:30:00");
    }
    // Key of member A001, filled by addHistory. It stays 0 in tests that skip that call, so they
    // must keep keys of their own.
    qint64 member = 0;
};

// Compares rows, count and position for each moment. B002's row of 5 March at 09:30 would show up
// between A001's 09:00 and 10:00 rows if the member condition were lost.
TEST_F(MeasureQueries, RecordSetUpToAMomentHoldsTheEarlierRowsAndStandsOnTheLast) {
    addHistory();
    // The two rows before 5 March, common to every expected list below.
    const QString earlier = "2024-03-01 08:00:00,2024-03-02 09:30:00";
    struct Case {
        QString date, time;
        // Zero turns the moment limit off. Both 1 and -1 turn it on, so the test is for nonzero
        // and not for equality with 1.
        int16_t upTo;
        QString moments;
    };
    // The limit includes the moment itself: 10:00:00 keeps the 10:00:00 row, while 09:59:59 drops
    // it. A time without seconds and a date with slashes or dashes are both accepted. 4 March has
    // no measurement, so the set ends with the row of 2 March.
    const Case cases[] = {
        // the second of the three measurements of 5 March
        {"2024/03/05", "10:00:00", 1, earlier + ",2024-03-05 09:00:00,2024-03-05 10:00:00"},
        {"2024/03/05", "09:59:59", -1, earlier + ",2024-03-05 09:00:00"},
        {"2024/03/05", "10:00", 1, earlier + ",2024-03-05 09:00:00,2024-03-05 10:00:00"},
        {"2024/03/04", "23:59:59", 1, earlier},
        {"2024-03-06", "07:00:00", 1, earlier + ",2024-03-05 09:00:00,2024-03-05 10:00:00,2024-03-05 11:00:00,"
                                                "2024-03-06 07:00:00"},
        // flag clear: every measurement, whatever the moment
        {"", "", 0, earlier + ",2024-03-05 09:00:00,2024-03-05 10:00:00,2024-03-05 11:00:00,2024-03-06 07:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.date + " " + c.time).toStdString());
        Recordset rs = GetMember_Record_Set(static_cast<int32_t>(member), c.date, c.time, c.upTo);
        ASSERT_TRUE(rs.IsOpen());
        const QStringList expected = c.moments.split(',');
        // Four moments in the first case mean a count of 4 and, as positions start at 0, a
        // position of 3 on the last row.
        EXPECT_EQ(rs.RecordCount(), expected.size());
        EXPECT_EQ(rs.AbsolutePosition(), expected.size() - 1);
        // Has to come before receivedMoments, because this reads the row on which the function
        // left the record set.
        EXPECT_EQ(rs.Fields("received_date").toText() + " " + rs.Fields("received_time").toText(), expected.last());
        EXPECT_EQ(receivedMoments(rs), expected);
    }
}

// Every field of every row, as text with its kind, in the order of the rows.
QStringList allValues(Recordset rs) {
    // The type number is part of each entry, so the integer 61 and the text "61" differ here even
    // though their texts agree.
    QStringList out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        for (int k = 0; k < rs.FieldCount(); ++k)
            out << rs.FieldName(k) + "=" + QString::number(rs.Fields(k).type()) + ":" + rs.Fields(k).toText();
    return out;
}

// Uses GetMember_Record_Set as the reference: the recent set must equal its last rows in order,
// position, fields and values, for every mix of moment, row limit and field list.
TEST_F(MeasureQueries, TheRecentRecordSetIsTheTailOfTheWholeOne) {
    addHistory();
    addMeasure(member, "A001", "2024-03-05", "10:00:00");  // a second row of the same moment
    // Gives each row values derived from its key, for instance weight 61 and fat_xy C1 for key 1.
    // Without this the two rows of 5 March 10:00:00 would look alike and a swap between them would
    // go unnoticed.
    objTodayMeasureDB.Execute("UPDATE member_data SET weight = 60 + simple_index, fat_xy = 'C' || simple_index");
    struct Case {
        QString date, time;
        int16_t upTo;
    };
    // The last moment lies before the first measurement, which covers the case where both
    // functions return a closed record set.
    const Case cases[] = {{"2024/03/05", "10:00:00", 1}, {"2024/03/05", "09:59:59", -1}, {"2024/03/04", "23:59:59", 1},
                          {"", "", 0}, {"2024/02/28", "12:00:00", 1}};
    // The earlier rows read with no field but their key, with some (a name in
    // another case, one named twice, one the table lacks): every field reads the same.
    const QStringList fieldLists[] = {{}, {"weight", "RECEIVED_DATE", "received_time", "weight", "no_such_column"}};
    // Five moments, three limits and two field lists give 30 combinations. The limits cover the
    // newest row alone, a cut within the history, and more rows than exist.
    for (const Case& c : cases)
        for (const int rows : {1, 2, 50})
            for (const QStringList& fields : fieldLists) {
                SCOPED_TRACE((c.date + " " + c.time + " rows " + QString::number(rows) + " fields " + fields.join(','))
                                 .toStdString());
                Recordset whole = GetMember_Record_Set(static_cast<int32_t>(member), c.date, c.time, c.upTo);
                Recordset recent =
                    GetMember_Recent_Record_Set(static_cast<int32_t>(member), c.date, c.time, c.upTo, rows, fields);
                ASSERT_EQ(recent.IsOpen(), whole.IsOpen());
                // A closed record set has no rows to compare; the check above has already made
                // sure that both are closed.
                if (!whole.IsOpen()) continue;
                const QStringList all = receivedMoments(whole);
                // Up to 5 March 10:00:00 there are five rows. A limit of 2 starts at index 3 and
                // takes both 10:00:00 rows; a limit of 50 would give -45, which is held at 0 and
                // takes all five.
                const QStringList expected = all.mid(std::max<int>(0, all.size() - rows));
                EXPECT_EQ(recent.RecordCount(), expected.size());
                EXPECT_EQ(recent.AbsolutePosition(), expected.size() - 1) << "on the newest row";
                EXPECT_EQ(recent.FieldCount(), whole.FieldCount());
                EXPECT_EQ(receivedMoments(recent), expected);
                const QStringList wholeValues = allValues(whole);
                // The values lie in one flat list with FieldCount entries per row, so the tail
                // starts at the total minus expected rows times fields. For 2 of 5 rows that skips
                // the first three rows' values.
                EXPECT_EQ(allValues(recent), wholeValues.mid(wholeValues.size() - expected.size() * whole.FieldCount()));
            }
    // Neither the unknown column in the field list nor a moment without rows counts as a failure.
    EXPECT_TRUE(recordedErrors().isEmpty());
}

// Shows when fields are fetched by deleting the rows behind an open record set: what was read
// before the deletion stays readable, and what was not raises an error.
TEST_F(MeasureQueries, TheRecentRecordSetReadsTheOtherFieldsOfAnEarlierRowWhenAskedFor) {
    addHistory();
    // The limit of 50 exceeds the history, so all six rows come back. Only received_date is asked
    // for in the rows before the newest.
    Recordset recent = GetMember_Recent_Record_Set(static_cast<int32_t>(member), "", "", 0, 50, {"received_date"});
    ASSERT_EQ(recent.RecordCount(), 6);
    // The earlier rows gone from the file after the read: their fields read then
    // stay, the others are no longer there to read; the newest row was read whole.
    const QString newestTime = recent.Fields("received_time").toText();
    // Steps from 6 March 07:00:00 to 5 March 11:00:00, the first row that was not read whole.
    recent.MovePrevious();
    const QString earlierTime = recent.Fields("received_time").toText();  // read now, with the whole row
    // Must follow the read of earlierTime: that read is what brings the rest of the 11:00:00 row
    // in while it still exists.
    objTodayMeasureDB.Execute("DELETE FROM member_data");
    // mname was not in the field list and had not been read by name. It is available because
    // reading received_time fetched the complete row.
    EXPECT_EQ(recent.Fields("mname").toText(), "Member");
    // Moves to the 10:00:00 row, of which no unlisted field has been touched. Its received_date
    // was part of the first read and survives; its received_time did not come along.
    recent.MovePrevious();
    EXPECT_EQ(recent.Fields("received_date").toText(), "2024-03-05");
    try {
        // The first access to an unlisted field goes back to the table and finds the row gone, so
        // it throws instead of giving an empty value.
        recent.Fields("received_time");
        ADD_FAILURE() << "no error";
    } catch (const platform::DbError& e) {
        EXPECT_EQ(e.number, platform::dbErrRecordDeleted);
    }
    // Going back to the newest row needs no new read, since all its fields were held from the
    // start.
    recent.MoveLast();
    EXPECT_EQ(recent.Fields("received_time").toText(), newestTime);
    EXPECT_EQ(newestTime, "07:00:00");
    EXPECT_EQ(earlierTime, "11:00:00");
}

// Separates two reasons for a closed record set: finding nothing leaves no record, while a failure
// records the name of the function that met it. Callers see the same closed set in both cases.
TEST_F(MeasureQueries, RecordSetsThatFindNothingOrFailAreClosed) {
    addHistory();
    const qint64 empty = addMember({.id = "C003"});
    EXPECT_FALSE(GetMember_Record_Set(static_cast<int32_t>(empty), "", "", 0).IsOpen());
    EXPECT_FALSE(GetMember_Record_Set(static_cast<int32_t>(member), "2024/02/28", "12:00:00", 1).IsOpen());
    EXPECT_FALSE(Get_Measure_Last_Data("Z999").IsOpen());
    // Checked before the failing calls, because the recorded errors accumulate and the list at the
    // end covers the whole test.
    EXPECT_TRUE(recordedErrors().isEmpty());

    // An unreadable moment and a query on a missing column are recorded failures.
    EXPECT_FALSE(GetMember_Record_Set(static_cast<int32_t>(member), "next week", "10:00:00", 1).IsOpen());
    // Here the date is readable and only the time is not, so each part has to be checked by
    // itself.
    EXPECT_FALSE(GetMember_Record_Set(static_cast<int32_t>(member), "2024/03/05", "late", 1).IsOpen());
    // The four parts are the SELECT head, the condition, the tail with order or limit, and the
    // bound values. Text() puts WHERE between the first two when there is a condition.
    Sql_Query bad{"SELECT no_such_column FROM member_data", {}, {}, {}};
    EXPECT_FALSE(Get_Recordset(bad).IsOpen());
    EXPECT_EQ(recordedErrors(), QStringList({"GetMember_Record_Set", "GetMember_Record_Set", "Get_Recordset"}));
}

TEST_F(MeasureQueries, NewestMeasurementOfAnIdAndTheGenericQuery) {
    addHistory();
    // The ID is trimmed before the lookup. The set holds all six measurements, not just one; the
    // newest is found because the record set stands on its last row.
    Recordset rs = Get_Measure_Last_Data("  A001 ");
    ASSERT_TRUE(rs.IsOpen());
    EXPECT_EQ(rs.RecordCount(), 6);
    EXPECT_EQ(rs.Fields("received_date").toText(), "2024-03-06");

    Sql_Query q{"SELECT * FROM member_data", "id_number = ?", "ORDER BY received_date, received_time", {"B002"}};
    rs = Get_Recordset(q);
    ASSERT_TRUE(rs.IsOpen());
    EXPECT_EQ(rs.RecordCount(), 1);
    // With the model in force here the query is left as the caller wrote it, without parentheses
    // or an extra value.
    EXPECT_EQ(q.Text(), "SELECT * FROM member_data WHERE id_number = ? ORDER BY received_date, received_time");

    // With TRELLIMAR 520 the caller's query comes back filtered.
    strSelectMachine = "TRELLIMAR 520";
    tfCurrentIsKgLb = true;
    // Get_Recordset changes q itself, so the caller's object afterwards holds the filtered text
    // and one more bound value. The set is closed because B002's row is not flagged 1.
    rs = Get_Recordset(q);
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(q.Text(), "SELECT * FROM member_data WHERE (id_number = ?) AND member_data.IsKgLb = ? "
                        "ORDER BY received_date, received_time");
    EXPECT_EQ(paramTexts(q.params), QStringList({"B002", "1"}));
}

// Checks text and bound values together, since the placeholders are matched by position and a
// correct text with values in the wrong order would query something else.
TEST_F(MeasureQueries, UnitFilterJoinsItsBoundConditionToTheWholeCondition) {
    struct Case {
        QString model;
        bool pounds;
        Sql_Query query;
        QString text;
        QStringList params;
    };
    // The unit value belongs after the condition's values and before those of the tail: 7, Ann and
    // 2 become 7, Ann, 0, 2. The parentheses matter with OR, because AND binds tighter and the
    // unit would otherwise restrict only the name. The model is matched without regard to case or
    // outer spaces, and so is the table name.
    const Case cases[] = {
        {"EZA 461", true, {"SELECT * FROM member_info", "pname = ?", {}, {"Ann"}},
         "SELECT * FROM member_info WHERE pname = ?", {"Ann"}},
        {"TRELLIMAR 520", true, {"SELECT * FROM member_info", {}, "ORDER BY pindex LIMIT ?", {50}},
         "SELECT * FROM member_info WHERE member_info.IsKgLb = ? ORDER BY pindex LIMIT ?", {"1", "50"}},
        {" trellimar 520 ", false, {"SELECT * FROM member_info", "id_num = ? OR pname = ?", "LIMIT ?", {"7", "Ann", 2}},
         "SELECT * FROM member_info WHERE (id_num = ? OR pname = ?) AND member_info.IsKgLb = ? LIMIT ?",
         {"7", "Ann", "0", "2"}},
        {"TRELLIMAR 520", true, {"SELECT DISTINCT pinfo_index FROM MEMBER_DATA", "received_date BETWEEN ? AND ?", {},
                                 {"2024-01-01", "2024-12-31"}},
         "SELECT DISTINCT pinfo_index FROM MEMBER_DATA WHERE (received_date BETWEEN ? AND ?) AND member_data.IsKgLb = ?",
         {"2024-01-01", "2024-12-31", "1"}},
        // a join names the member's unit column
        {"TRELLIMAR 520", true, {"SELECT member_data.sys FROM member_data INNER JOIN member_info ON "
                                 "member_data.pinfo_index = member_info.pindex", "member_info.id_num = ?", {}, {"7"}},
         "SELECT member_data.sys FROM member_data INNER JOIN member_info ON member_data.pinfo_index = "
         "member_info.pindex WHERE (member_info.id_num = ?) AND member_info.IsKgLb = ?",
         {"7", "1"}},
        // the pedometer tables are never restricted
        {"TRELLIMAR 520", true, {"SELECT * FROM life_corder_record_data", "lc_data_torvanel_id = ?", {}, {"7"}},
         "SELECT * FROM life_corder_record_data WHERE lc_data_torvanel_id = ?", {"7"}},
        // a text that only looks like the table name
        {"TRELLIMAR 520", true, {"SELECT * FROM member_information", {}, {}, {}},
         "SELECT * FROM member_information", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        strSelectMachine = c.model;
        tfCurrentIsKgLb = c.pounds;
        // Works on a const query and returns the filtered one, unlike Get_Recordset, which updates
        // its argument.
        const Sql_Query out = Apply_ISKGLB_Filter(c.query);
        EXPECT_EQ(out.Text(), c.text);
        EXPECT_EQ(paramTexts(out.params), c.params);
    }
}

// Runs the same four members through every lookup under each model and unit, so a query that
// bypasses the filter shows up as a row too many.
TEST_F(MeasureQueries, Trellimar520InPoundsSeesOnlyItsUnitsRows) {
    // Only 1 and 0 can match the filter's equality. The member with -1 and the one with NULL are
    // seen in neither unit, as SQL never finds NULL equal to a value; they appear only under the
    // other models.
    const QVariant flags[] = {1, 0, -1, QVariant()};
    qint64 members[4];
    for (int k = 0; k < 4; ++k) {
        const QString id = "U" + QString::number(k);
        members[k] = addMember({.id = id, .name = "Same", .isKgLb = flags[k]});
        // The measurement carries the same flag as its member, so one expectation serves lookups
        // in member_info and in member_data.
        addMeasure(members[k], id, "2024-03-01", "10:00:00", flags[k]);
    }
    struct Case {
        QString model;
        bool pounds;
        // Indexes into flags and members of those that the lookups should find.
        std::vector<int> seen;
    };
    const Case cases[] = {
        {"TRELLIMAR 520", true, {0}},
        {"TRELLIMAR 520", false, {1}},
        {"EZA 461", true, {0, 1, 2, 3}},
        {"EZA 461", false, {0, 1, 2, 3}},
        {"QALM 810", true, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model.toStdString() + (c.pounds ? " lb" : " kg"));
        strSelectMachine = c.model;
        tfCurrentIsKgLb = c.pounds;
        QStringList expectedIds;
        for (int k = 0; k < 4; ++k) {
            const bool seen = std::find(c.seen.begin(), c.seen.end(), k) != c.seen.end();
            const QString id = "U" + QString::number(k);
            if (seen) expectedIds << id;
            EXPECT_EQ(GetMember_Record_Set(static_cast<int32_t>(members[k]), "", "", 0).IsOpen(), seen) << k;
            EXPECT_EQ(Get_Measure_Last_Data(id).IsOpen(), seen) << k;
            EXPECT_EQ(Get_MeasureData_Result_Exist_State(static_cast<double>(members[k]), 0), seen) << k;
            EXPECT_EQ(Get_MeasureData_Result_Exist_State__For_IDNumber(id), seen) << k;
            // A height of 0 stands for a member that was not found, so a filtered member looks
            // like an unknown one.
            EXPECT_EQ(Get_Member_Height(id) > 0, seen) << k;
            EXPECT_EQ(Search_Member_Data_IDNumber_Name(id, 0), seen) << k;
        }
        QListWidget list;
        Search_Option_Data_AddItem_To_ListBox_for_Member(0, &list);
        QStringList listed;
        for (int r = 0; r < list.count(); ++r) listed << list.item(r)->text();
        EXPECT_EQ(listed, expectedIds);
        // All four members share the name, yet a duplicate needs more than one visible row: with
        // one seen the answer is false, with four it is true.
        EXPECT_EQ(Duplicate_Search_Member_Data_IDNumber_Name("Same", 1), c.seen.size() > 1);
    }
    EXPECT_TRUE(recordedErrors().isEmpty());
}

// Compares the two existence tests, which part ways for a child with only one position: the chart
// test refuses such a row, while the DK2_RUNO test accepts it for its height.
TEST_F(MeasureQueries, ExistenceTestsOfMeasurementsAndPedometerDays) {
    const qint64 adult = addMember({});
    const qint64 child = addMember({.id = "K001"});
    const qint64 none = addMember({.id = "N001"});
    const qint64 onlyX = addMember({.id = "X001"});
    const qint64 onlyY = addMember({.id = "Y001"});
    addMeasure(adult, "A001", "2024-03-01", "10:00:00");
    // Has no WHERE and so clears every row present, which at this point is the adult's alone. Run
    // after the loop below it would wipe the children's values too.
    objTodayMeasureDB.Execute("UPDATE member_data SET height_xposition_for_runo = 0, height_yposition_for_runo = 0, "
                              "height_for_runo = 0");
    // A kids chart needs both positions.
    for (const auto& [member, id, x, y] :
         {std::tuple{child, "K001", 3, 4}, {onlyX, "X001", 3, 0}, {onlyY, "Y001", 0, 4}}) {
        // The key returned here limits the update to the new row. Inside the loop, member is the
        // loop's own name and hides the fixture's field.
        const qint64 kids = addMeasure(member, id, "2024-03-01", "10:00:00");
        objTodayMeasureDB.Execute("UPDATE member_data SET height_xposition_for_runo = ?, height_yposition_for_runo = ?, "
                                  "height_for_runo = 120.5 WHERE simple_index = ?",
                                  {x, y, kids});
    }
    struct Case {
        qint64 member;
        int16_t kidsFlag;
        bool chart, height;
    };
    // With flag 0 a measurement is enough, so the adult passes despite the zeros; with flag 1 the
    // same row fails both tests. X001 has positions 3 and 0 and height 120.5, hence no chart but a
    // height.
    const Case cases[] = {
        {adult, 0, true, true}, {adult, 1, false, false}, {child, 1, true, true}, {none, 0, false, false},
        {onlyX, 1, false, true}, {onlyY, 1, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get_MeasureData_Result_Exist_State(static_cast<double>(c.member), c.kidsFlag), c.chart);
        EXPECT_EQ(Get_MeasureData_Result_Exist_State_DK2_RUNO(static_cast<double>(c.member), c.kidsFlag), c.height);
    }
    EXPECT_TRUE(Get_MeasureData_Result_Exist_State__For_IDNumber(" K001 "));
    EXPECT_FALSE(Get_MeasureData_Result_Exist_State__For_IDNumber("N001"));

    // One pedometer day, kept in a separate database. The checks below vary one of ID, device
    // number and day at a time, so each is shown to take part in the match.
    objLifeCorderDB.Execute("INSERT INTO life_corder_record_data (lc_data_torvanel_id, lc_data_cpu_no, lc_data_date) "
                            "VALUES ('A001', 'CPU9', '2024-03-01')");
    // the pedometer table is not restricted by the unit filter
    strSelectMachine = "TRELLIMAR 520";
    tfCurrentIsKgLb = true;
    EXPECT_TRUE(Get_LifeCorder_Data_Exist_Check(" A001 "));
    EXPECT_FALSE(Get_LifeCorder_Data_Exist_Check("K001"));
    EXPECT_TRUE(Check_Period_Date_Lifecorder_Data_Exist("A001", " CPU9 ", "2024/03/01"));
    EXPECT_FALSE(Check_Period_Date_Lifecorder_Data_Exist("A001", "CPU9", "2024/03/02"));
    EXPECT_FALSE(Check_Period_Date_Lifecorder_Data_Exist("A001", "CPU8", "2024/03/01"));
    // Days that are merely absent record nothing. This has to be checked before the unreadable
    // date below adds its entry.
    EXPECT_TRUE(recordedErrors().isEmpty());
    EXPECT_FALSE(Check_Period_Date_Lifecorder_Data_Exist("A001", "CPU9", "someday"));
    EXPECT_EQ(recordedErrors(), QStringList({"Check_Period_Date_Lifecorder_Data_Exist"}));
}

// Contrasts two ways to count age for a child born on the last day of a year and looked at one day
// later.
TEST_F(MeasureQueries, ChildrensAgeAndHeightLookups) {
    addMember({.id = "K001", .birthday = "2024-12-31", .height = 98.5});
    addMember({.id = "K002", .birthday = QVariant(), .height = QVariant()});
    const QDate newYear(2025, 1, 1);
    struct Case {
        QString country;
        int suvoRuno;
    };
    // For KOREA and ETC COUNTRY the first function counts calendar years including the birth year:
    // 2025 - 2024 + 1 = 2. Elsewhere it gives completed years, here 0. The second function gives 0
    // for every country listed.
    for (const Case& c : {Case{"KOREA", 2}, Case{"ETC COUNTRY", 2}, Case{"ENGLISH", 0}, Case{"JAPAN", 0},
                          Case{"GERMAN", 0}, Case{"CHINA", 0}}) {
        strMultiCountry = c.country;
        EXPECT_EQ(Get_Member_Age_For_SUVO_RUNO(" K001 ", newYear), c.suvoRuno) << c.country.toStdString();
        EXPECT_EQ(Get_Korean_Age_For_Runo("K001", newYear), 0) << c.country.toStdString();
    }
    strMultiCountry = "KOREA";
    // Despite its name this counts completed years: the sixth is reached on the birthday, 31
    // December 2030, and one day earlier the result is still 5.
    EXPECT_EQ(Get_Korean_Age_For_Runo("K001", QDate(2030, 12, 31)), 6);
    EXPECT_EQ(Get_Korean_Age_For_Runo("K001", QDate(2030, 12, 30)), 5);
    EXPECT_FLOAT_EQ(Get_Member_Height("K001"), 98.5f);
    // A member with NULL in these columns and an ID that does not exist both give 0, without a
    // recorded error. Callers cannot tell them apart, nor either from a child under one.
    for (const QString& id : {QString("K002"), QString("NONE")}) {
        EXPECT_EQ(Get_Member_Age_For_SUVO_RUNO(id, newYear), 0);
        EXPECT_EQ(Get_Korean_Age_For_Runo(id, newYear), 0);
        EXPECT_EQ(Get_Member_Height(id), 0.0f);
    }
    EXPECT_TRUE(recordedErrors().isEmpty());
}

TEST_F(MeasureQueries, BodyTypeChartGivesItsWords) {
    struct Case {
        QVariant judge;
        QVariant code;
        QString text;
    };
    // The first character picks the row and the last one the column, counted from '0'. In ASCII
    // ':' and ';' follow '9', so they stand for 10 and 11, and ":9" is row 10, column 9. The judge
    // value is rounded first: 2.6 becomes 3 and suppresses the text, 2.4 becomes 2 and does not.
    const Case cases[] = {
        {0, "35", "Over-fat %"},
        {0, ":9", "Obese III"},
        {0, "ab", "Low fat"},  // letters count as row 0, column 0
        {0, "00", "Low fat"},         {0, "13", "Thin"},
        {0, "24", "Low Muscular"},    {0, "27", "Thin Fat"},    {0, "09", "Thin Fat"},
        {0, "31", "Low fat Muscular"}, {0, "72", "Standard"},   {0, "66", "Border line"},
        {0, "48", "Thin Fat"},        {0, "80", "Over Weight Muscular"},
        {0, "93", "Over Weight"},     {0, "85", "Border line"}, {0, "96", "Obese I"},
        {0, "88", "Obese II"},        {0, ";1", "Athletic"},    {0, ":2", "Border line"},
        {0, ":6", "Obese I"},         {0, ";7", "Obese II"},    {0, ":x", "Athletic"},
        {0, "5", "Over-fat %"},       // one character is both row and column
        {0, " 3 5 ", "Over-fat %"},   // trimmed; inner characters are not read
        {QVariant(), "35", "Over-fat %"},
        {3, "35", ""},                // bujong_judge 3: no body type
        {2.6, "35", ""},              // read as a whole number
        {3.4, ":9", ""},
        {2.4, "35", "Over-fat %"},
        {0, "", ""},
        {0, QVariant(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toString().toStdString() + " / " + c.judge.toString().toStdString());
        // Selecting bound values under the two column names gives a one-row record set without
        // touching a table, so any mix of types can be tried.
        const Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT ? AS bujong_judge, ? AS fat_xy",
                                                             {value(c.judge), value(c.code)});
        EXPECT_EQ(Get_Body_Type_Judge_DK2(rs), c.text);
    }
    EXPECT_TRUE(recordedErrors().isEmpty());
}

TEST_F(MeasureQueries, BodyTypeTextsComeFromLanguageIniAndFailuresAreRecorded) {
    // Code 35 gave "Over-fat %" in the test before; with this entry the same cell gives the file's
    // text.
    writeLanguageIni("[INI_QALM810_BODY_TYPE_COMMENT]\r\nstrOverFat=Fettreich\r\n");
    Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT 0 AS bujong_judge, '35' AS fat_xy");
    EXPECT_EQ(Get_Body_Type_Judge_DK2(rs), "Fettreich");
    // The record set has a single row, so one step leaves no current row. That and the missing
    // fat_xy column below each return an empty text and record an error.
    rs.MoveNext();  // at EOF
    EXPECT_EQ(Get_Body_Type_Judge_DK2(rs), "");
    const Recordset noCode = objTodayMeasureDB.OpenRecordset("SELECT 0 AS bujong_judge");
    EXPECT_EQ(Get_Body_Type_Judge_DK2(noCode), "");
    // The errors are recorded under a name without the _DK2 ending, which matters when searching
    // for them.
    EXPECT_EQ(recordedErrors(), QStringList({"Get_Body_Type_Judge", "Get_Body_Type_Judge"}));
}

// The ID holds a quote to show that the trace writes bound values as SQL literals with the quote
// doubled, so the traced line can be run as it stands.
TEST_F(MeasureQueries, QueriesAreTracedWithTheirBoundValues) {
    traceOn("1000");
    addMember({.id = "T'1"});
    // The member exists but has no measurement; the query is traced although it finds nothing.
    EXPECT_FALSE(Get_Measure_Last_Data("T'1").IsOpen());
    QFile f(strTraceFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString trace = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(trace.contains("QUERY_BASIC\t: SELECT * FROM member_data WHERE id_number = 'T''1' ORDER BY "
                               "received_date, received_time"))
        << trace.toStdString();
}

}  // namespace

namespace {

// The detail column of the query plan of a statement.
QString queryPlan(const Sql_Query& q) {
    // EXPLAIN QUERY PLAN makes SQLite describe the access path instead of returning the query's
    // rows. The loop starts without MoveFirst and so relies on a new record set standing on its
    // first row.
    Recordset rs = objTodayMeasureDB.OpenRecordset("EXPLAIN QUERY PLAN " + q.Text(), q.params);
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext()) out << rs.Fields("detail").toText();
    return out.join(" | ");
}

// Checks the plans twice, on a new database and on one brought back to the older set of indexes
// and then updated, so both kinds of file are held to the same lookups.
TEST_F(MeasureQueries, LookupsUseAnIndexAlsoThroughTheFilterAndOldFilesGetIt) {
    struct Case {
        Sql_Query query;
        QString index;
    };
    // The descending queries read the index backwards. SQLite ends each index entry with the
    // rowid, which lets the simple_index tie-break come from the index too. The last two have the
    // shape of reading the newest row alone and then at most 49 before it, 50 in all.
    const Case cases[] = {
        {{"SELECT * FROM member_info", "id_num = ?", {}, {"A1"}}, "idxmember_id_num"},
        {{"SELECT * FROM member_info", "pname = ?", {}, {QString::fromUtf8("Müller")}}, "idxmember_pname"},
        {{"SELECT * FROM member_data", "id_number = ?", "ORDER BY received_date, received_time", {"A1"}},
         "idxmemdata_received_time"},
        {{"SELECT * FROM member_data", "pinfo_index = ?", "ORDER BY received_date, received_time", {1}},
         "idxmemdata_member_received"},
        {{"SELECT * FROM member_data", "pinfo_index = ?",
          "ORDER BY received_date DESC, received_time DESC, simple_index DESC LIMIT 1", {1}},
         "idxmemdata_member_received"},
        {{"SELECT simple_index, weight FROM member_data", "pinfo_index = ? AND received_date <= ?",
          "ORDER BY received_date DESC, received_time DESC, simple_index DESC LIMIT ? OFFSET 1", {1, "2024-03-05", 49}},
         "idxmemdata_member_received"},
    };
    const auto checkPlans = [&] {
        // Runs each query with and without the unit condition, since the added AND must not lead
        // SQLite away from the index.
        for (const bool tl520 : {false, true}) {
            strSelectMachine = tl520 ? "TRELLIMAR 520" : "EZA 461";
            for (const Case& c : cases) {
                const QString plan = queryPlan(Apply_ISKGLB_Filter(c.query));
                EXPECT_TRUE(plan.contains("INDEX " + c.index)) << plan.toStdString();
                // The index gives the order: no sort of the member's rows.
                if (c.index == QLatin1String("idxmemdata_member_received")) {
                    // SQLite reports a separate sort step as a TEMP B-TREE. Its absence means that
                    // a LIMIT can stop early instead of first reading and sorting the member's
                    // whole history.
                    EXPECT_FALSE(plan.contains("TEMP B-TREE")) << plan.toStdString();
                }
            }
        }
    };
    checkPlans();

    // A file made by an older release lacks them; the start-up check adds them.
    for (const char* index : {"idxmember_id_num", "idxmember_pname", "idxmemdata_received_time",
                              "idxmemdata_received_other_time", "idxmemdata_member_received"})
        objTodayMeasureDB.Execute(QString("DROP INDEX ") + index);
    // and has the index of ID and day that the one with the time replaces.
    objTodayMeasureDB.Execute("CREATE INDEX idxmemdata_received ON member_data (id_number, received_date)");
    // The order counts: the databases are closed, the file is checked and altered, and only then
    // are they opened again for the comparisons below.
    All_Database_Closing();
    ASSERT_TRUE(Checking_The_DataBase_File());
    ASSERT_TRUE(All_Database_Openning());
    EXPECT_EQ(objTodayMeasureDB.IndexColumns("idxmember_id_num"), QStringList({"id_num"}));
    EXPECT_EQ(objTodayMeasureDB.IndexColumns("idxmember_pname"), QStringList({"pname"}));
    EXPECT_EQ(objTodayMeasureDB.IndexColumns("idxmemdata_received_time"),
              QStringList({"id_number", "received_date", "received_time"}));
    EXPECT_EQ(objTodayMeasureDB.IndexColumns("idxmemdata_received_other_time"),
              QStringList({"id_number", "received_date", "received_time"}));
    // Reads the schema table by exact name, so the longer names that begin alike do not match and
    // EOF means that the old index is gone.
    EXPECT_TRUE(objTodayMeasureDB.OpenRecordset("SELECT 1 FROM sqlite_master WHERE name = 'idxmemdata_received'")
                    .IsEOF());
    EXPECT_EQ(objTodayMeasureDB.IndexColumns("idxmemdata_member_received"),
              QStringList({"pinfo_index", "received_date", "received_time"}));
    // Having the right columns does not prove that the indexes are used, so the plans are checked
    // again on the updated file.
    checkPlans();
}

}  // namespace
