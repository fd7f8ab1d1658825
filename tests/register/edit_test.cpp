// Writes of the member register from the main window: the proposed new ID,
// insert, update (its question, the three answers, the new ID carried into the
// measurements and pedometer rows, one transaction for the member's rows),
// delete, and the change check against the saved copy.
#include "support/mainwindow_fixture.h"

#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/transfer/change_check.h"
#include "foundation/dates.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/measure_records.h"
#include "pedometer/lifecorder_lookups.h"
#include "platform/captions.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "shell/frm_torvanel.h"
#include "shell/member_edit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::DbValue;
using platform::FlexGrid;
using platform::Recordset;

namespace {

// Drives the register's insert, update, delete and change check through the main window's controls
// and handlers, then reads the outcome back from the databases, the two lists and the saved copy.
// The helpers write rows straight into the databases, list them in a grid and show them in the
// panel. Showing a member also fills GridTemporaryMemberData, the copy that a later update
// compares the panel with. Model, country, date formats and ID length are globals that steer the
// tested code, so they are set before the window comes up. The answer to a question must be queued
// before the call that asks it, and the texts shown are read afterwards.
class MemberEdit : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        strSelectMachine = "EZA 868";
        strMultiCountry = "ENGLISH";
        strDateFormat = "yyyy/mm/dd";
        strShortDateFormat = "mm/dd/yyyy";  // unlike the display format, as on many systems
        intUsedIDNumberLength = 8;
        tfAgeApplyOption = false;
        tfDecimalComma = false;
        showReady();
    }

    static FrmTorvanel_Controls& f() { return frmTorvanel; }
    // The panel's text boxes by index. The tests use 0 for the ID, 1 for the name, 2 for the
    // telephone, 3 for the height, 6 for the e-mail domain, 8 for the pedometer's CPU number and 9
    // for the weight.
    static QLineEdit* box(int i) { return f().txtMemberInfo[static_cast<size_t>(i)]; }

    // A member_info row as the register stores it.
    static qint64 addMember(const QString& id, const QString& name, const QString& cpu = {}) {
        // Written with plain SQL and not through the tested insert, so a test starts from a known
        // row. Later expectations rest on these values: telephone 0123, birthday 1980-04-05,
        // height 170 and activity level 2. The age is not written here.
        objTodayMeasureDB.Execute(
            "INSERT INTO member_info (pgubun, id_num, pname, sungbyul, birthday, email, tel_num, address, pmemo, "
            "calory, height, lifecorder_cpuno) VALUES (1, ?, ?, '1', '1980-04-05', 'ann@example.org', '0123', "
            "'Main St', 'memo', 2, 170, ?)",
            {id, name, cpu});
        // The number belongs to the row just inserted, so it has to be read before another insert.
        // Callers use it as the member's pindex.
        return objTodayMeasureDB.LastAutoNumber();
    }
    static void addMeasure(qint64 member, const QString& id) {
        // A measurement is tied to its member by pinfo_index but carries its own copy of the ID,
        // which is why a changed ID has to be written here too. The name 'Member' differs from the
        // names the tests use, so a rewritten name can be noticed.
        objTodayMeasureDB.Execute(
            "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time) "
            "VALUES (?, ?, 'Member', '2024-01-02', '10:11:12')",
            {member, id});
    }
    // A pedometer binding with `days` day rows; its lcindex.
    static qint64 addPedometer(const QString& id, const QString& cpu, int days) {
        // The binding is written with the member's ID and the CPU number, not with a pindex. A
        // changed ID that did not reach these rows would cut the member off from the pedometer
        // data.
        objLifeCorderDB.Execute("INSERT INTO life_corder_Info (lc_torvanel_id, lc_cpu_no) VALUES (?, ?)", {id, cpu});
        const qint64 lcindex = objLifeCorderDB.LastAutoNumber();
        // The day rows run from 1 January 2024, so 2 gives 2024-01-01 and 2024-01-02. Above 31 the
        // QDate would be invalid.
        for (int d = 1; d <= days; ++d)
            objLifeCorderDB.Execute(
                "INSERT INTO life_corder_record_data (linfo_index, lc_data_torvanel_id, lc_data_cpu_no, lc_data_date) "
                "VALUES (?, ?, ?, ?)",
                {lcindex, id, cpu, QDate(2024, 1, d)});
        return lcindex;
    }

    // Puts the member into the next free row of a list; that row.
    static int listMember(FlexGrid* grid, qint64 pindex) {
        Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info WHERE pindex = ?", {pindex});
        const int row = Grid_Last_Row_Number(grid);
        // Rows are counted from 0, so writing row 3 needs at least 4 rows. The grid is only ever
        // made larger here, which keeps empty rows that a test has added.
        if (grid->Rows() < row + 1) grid->setRows(row + 1);
        Display_Grid_Member_Info(grid, row, rs);
        return row;
    }
    // The member selected in the member list, shown in the panel with its saved copy.
    static int showMember(qint64 pindex) {
        const int row = listMember(f().GridMemberInfo, pindex);
        // The display call below gets the grid and not the member, so the row must be selected
        // first; otherwise the panel and its copy would be filled from whatever row was selected
        // before.
        f().GridMemberInfo->setRow(row);
        Current_Member_Name_Gender_Machine_Display_SQL(1, f().GridMemberInfo);
        return row;
    }

    // Typed into the panel.
    static void fillPanel(const QString& id, const QString& name) {
        // The e-mail boxes are not touched, so a member inserted from a panel filled here has the
        // bare "@" in the email column.
        box(0)->setText(id);
        box(1)->setText(name);
        box(2)->setText("555-1");
        box(3)->setText("170.5");
        // Option 1 is stored as sungbyul '0', while addMember writes '1'. Picking it on a shown
        // member therefore counts as a change of sex.
        f().optGender[1]->setChecked(true);
        MaskEdit_Control_Setting_for_Date(*f().mskBirthDay, QDate(1985, 6, 7));
    }
    // The user types into the ID box of a shown member: it no longer stands for it.
    static void typeID(const QString& id) {
        // setText sends no key events, so the index that real typing would clear is cleared by
        // hand. With the index still filled, the change check does not report a different ID.
        f().txtMemberIndex->clear();
        box(0)->setText(id);
    }

    // The column name is pasted into the SQL and so has to be a plain name written in the test. A
    // member that no longer exists gives an empty DbValue.
    static DbValue memberValue(const QString& column, qint64 pindex) {
        Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT " + column + " FROM member_info WHERE pindex = ?",
                                                       {pindex});
        return rs.IsEOF() ? DbValue() : rs.Fields(0);
    }
    // The text goes straight after FROM, so a caller may add a WHERE clause to the table name,
    // with its values either in the text or as parameters.
    static int count(platform::Database& db, const QString& sql, const platform::DbParams& params = {}) {
        return static_cast<int>(db.OpenRecordset("SELECT COUNT(*) FROM " + sql, params).Fields(0).toLong());
    }
    // The summary holds one part for each changed field and brings its own blank line, for example
    // "TELEPHONE : 0123  =>  0456" followed by two line ends. The fixed question comes after it.
    static QString question(const QString& summary) {
        return summary + "\r\nDo you want to save the modification?\r\n\r\n"
                         "If it is canceled, member information is restored to original state.\r\n";
    }
    // Completed years on today's date, as the register stores the age outside KOREA.
    static int completedYears(const QDate& birthday) {
        const QDate today = QDate::currentDate();
        int years = today.year() - birthday.year();
        // The year difference is one too many until this year's birthday is reached. For
        // 1985-06-07 the difference in 2024 is 39: on 6 June the age is still 38, on 7 June it is
        // 39.
        if (today.month() < birthday.month() || (today.month() == birthday.month() && today.day() < birthday.day()))
            --years;
        return years;
    }
    // The names of the functions that have logged a runtime error, one entry for each logged row,
    // so a name can occur more than once.
    static QStringList errorFunctions() {
        QStringList out;
        for (Recordset rs = objErrorLogDB.OpenRecordset("SELECT err_function FROM runtime_err"); !rs.IsEOF();
             rs.MoveNext())
            out << rs.Fields(0).toText();
        return out;
    }
};

TEST_F(MemberEdit, NewIDIsTheLargestPlusOneWithinTheModelsBound) {
    struct Case {
        const char* model;
        const char* largest;  // nullptr: empty register
        int length;
        const char* proposed;
    };
    // The bound follows the model and not just the ID length: with seven digits OBRU 6.6 DORE has
    // nothing to propose after 9999999, while EZA 868 goes on to 10000000. An ID with letters, or
    // nine nines on EZA 868, gives no proposal either. No proposal means an empty box.
    const Case cases[] = {
        {"EZA 868", nullptr, 8, "00000001"},
        {"EZA 868", "00000099", 8, "00000100"},
        {"OBRU 6.6 DORE", "9999998", 7, "9999999"},
        {"OBRU 6.6 DORE", "9999999", 7, ""},
        {"EZA 868", "9999999", 7, "10000000"},
        {"EZA 868", "999999999", 9, ""},
        {"EZA 868", "A0000099", 8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + (c.largest ? c.largest : "-"));
        objTodayMeasureDB.Execute("DELETE FROM member_info");
        if (c.largest) {
            // With a smaller ID stored first, the proposal has to come from the largest ID and not
            // from the first row.
            addMember("00000001", "Low");
            addMember(c.largest, "High");
        }
        strSelectMachine = c.model;
        intUsedIDNumberLength = c.length;
        // Leftover text shows that the box is written in every case, also when there is nothing to
        // propose.
        box(0)->setText("stale");
        lblNewMember_Click();
        EXPECT_EQ(box(0)->text(), c.proposed);
        // Insert is enabled even without a proposal, as the user can still type an ID.
        EXPECT_TRUE(f().cmdInsertMember->isEnabled());
    }
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(MemberEdit, InsertWritesTheRowAndShowsIt) {
    // Both kinds of quote are in the name because either could end a string early in an SQL text
    // joined from pieces. The name must come back from the table and the list unchanged.
    const QString name = "O'Neil \"Bud\"";
    fillPanel("00000042", name);
    cmdInsertMember_Click();
    EXPECT_TRUE(shownTexts().empty());

    Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info WHERE id_num = '00000042'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields("pname").toText(), name);
    EXPECT_EQ(rs.Fields("sungbyul").toText(), "0");
    EXPECT_EQ(rs.Fields("email").toText(), "@");
    EXPECT_EQ(rs.Fields("birthday").toDate(), QDate(1985, 6, 7));
    const int age = rs.Fields("age").toInt();
    EXPECT_EQ(age, completedYears(QDate(1985, 6, 7)));
    EXPECT_GT(age, 0);
    EXPECT_FLOAT_EQ(rs.Fields("height").toSingle(), 170.5f);
    EXPECT_EQ(rs.Fields("tel_num").toText(), "555-1");
    EXPECT_EQ(rs.Fields("pgubun").toInt(), 1);
    EXPECT_TRUE(rs.Fields("IsKgLb").IsNull());  // the unit columns belong to TRELLIMAR 520
    const QString pindex = rs.Fields("pindex").toText();

    FlexGrid* list = f().GridMemberInfo;
    // The list was empty, so the new member lands in row 1. Column 0 holds the pindex, column 1
    // the ID and column 3 the name.
    EXPECT_EQ(list->TextMatrix(1, 0), pindex);
    EXPECT_EQ(list->TextMatrix(1, 1), "00000042");
    EXPECT_EQ(list->TextMatrix(1, 3), name);
    EXPECT_EQ(list->Row(), 1);
    EXPECT_EQ(f().txtMemberIndex->text(), pindex);
    EXPECT_FALSE(f().cmdInsertMember->isEnabled());
    FlexGrid* copy = f().GridTemporaryMemberData;
    // The copy stands on end compared with the list: each field has its own row and the value is
    // in column 1. Row 1 is the ID, row 7 the birthday in the display format and row 8 the
    // telephone.
    EXPECT_EQ(copy->TextMatrix(1, 1), "00000042");
    EXPECT_EQ(copy->TextMatrix(7, 1), "1985/06/07");

    // The same member again is refused.
    cmdInsertMember_Click();
    // The handler is called directly, so the disabled button does not stop it and the refusal has
    // to come from the handler itself.
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], "The ID of inputted member is already registered and in use.\r\n\r\n"
                               "Specify another ID number.");
    EXPECT_EQ(count(objTodayMeasureDB, "member_info"), 1);
}

// The panel still stands for the stored member it shows: an insert is refused even
// when the typed ID is in use nowhere.
TEST_F(MemberEdit, InsertIsRefusedWhileAStoredMemberIsShown) {
    showMember(addMember("00000001", "Ann"));
    // Plain setText, unlike typeID, leaves txtMemberIndex filled. That filled index is what makes
    // the insert refuse here, as 00000077 is a free ID.
    box(0)->setText("00000077");
    box(1)->setText("Other");
    ASSERT_FALSE(f().txtMemberIndex->text().isEmpty());
    cmdInsertMember_Click();
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], "The ID of inputted member is already registered and in use.\r\n\r\n"
                               "Specify another ID number.");
    EXPECT_EQ(count(objTodayMeasureDB, "member_info"), 1);
}

// After an update of the member that the verify view shows, the verify list's
// selection moves to its first row without a member.
TEST_F(MemberEdit, UpdateOfTheVerifiedMemberMovesTheVerifySelectionToAnEmptyRow) {
    const qint64 p = addMember("00000001", "Ann");
    showMember(p);
    FlexGrid* verify = f().GridVerifyMemberInfo;
    const int verifyRow = listMember(verify, p);
    // Ann is the one member in the verify list, so the next free row is the row after hers. It is
    // noted before the update because the selection is expected to land there.
    const int firstEmpty = Grid_Last_Row_Number(verify);
    verify->setRow(verifyRow);
    // The selected row and this caption together put Ann into the verify view, as if she had been
    // chosen there.
    platform::SetCaption(f().lblDisplayVerifyMemberName, "Ann");
    box(2)->setText("0456");
    platform::msgboxQueueAnswer(platform::vbYes);
    cmdUpdateMember_Click();
    // Column 10 is the telephone. The update was made from the member list, yet the verify list
    // has to show the new value as well.
    EXPECT_EQ(verify->TextMatrix(verifyRow, 10), "0456");
    EXPECT_EQ(verify->Row(), firstEmpty);
    EXPECT_TRUE(verify->TextMatrix(verify->Row(), 1).isEmpty());
}

TEST_F(MemberEdit, ActivityLineOfTheSummaryHasFourBlanksBeforeTheArrow) {
    // The activity names come from Language.ini; this install has none.
    f().cobMemberInfo->clear();
    f().cobMemberInfo->addItems({"Very low", "Low", "Middle", "High", "Very high"});
    const qint64 p = addMember("00000001", "Ann");  // activity level 2
    showMember(p);
    const QString saved = f().cobMemberInfo->currentText();
    // Takes an entry that differs from the current one: index 0 goes to 1, any other index goes to
    // 0.
    f().cobMemberInfo->setCurrentIndex(f().cobMemberInfo->currentIndex() == 0 ? 1 : 0);
    const QString chosen = f().cobMemberInfo->currentText();
    ASSERT_NE(saved, chosen);
    platform::msgboxQueueAnswer(platform::vbNo);
    cmdUpdateMember_Click();
    ASSERT_EQ(shownTexts().size(), 1u);
    // The ID, name, telephone and birthday lines have two blanks before the arrow, so the whole
    // text is compared to catch a line brought into step with them.
    EXPECT_EQ(shownTexts()[0], question("CALORY    : " + saved + "    =>  " + chosen + "\r\n\r\n"));
}

TEST_F(MemberEdit, TL520InsertWritesTheUnitColumns) {
    strSelectMachine = "TRELLIMAR 520";
    tfCurrentIsKgLb = true;
    fillPanel("00000007", "Tim");
    // Replaces the 170.5 that fillPanel typed as centimetres.
    box(3)->setText("65.5");  // inches for a member kept in pounds
    box(9)->setText("80");
    // The writing function is called directly and not through the button, so that its own result
    // can be tested.
    ASSERT_TRUE(Insert_Into_MemberData_SQL(Today_Measure_DataBase_Path()));
    Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields("IsKgLb").toInt(), 1);
    EXPECT_EQ(rs.Fields("weight").toDouble(), 0);  // no weight is typed in without the upper-body mode
    EXPECT_EQ(box(9)->text(), "0");
    // Any value will do for these two columns. What matters is that this model fills them.
    EXPECT_FALSE(rs.Fields("target_pbf").IsNull());
    EXPECT_FALSE(rs.Fields("Wrestler_Mode").IsNull());
}

TEST_F(MemberEdit, AnIDKnownInAnyLetterCaseIsInUse) {
    strSelectMachine = "OBRU 6.6 DORE";  // keeps IDs as typed
    // showMember also puts Ann into the member list, so her ID is known from two places. The last
    // checks of this test take one of them away.
    showMember(addMember("ab12", "Ann"));
    addMember("cd34", "Carl");  // stored, not in the list

    // The panel must stop standing for Ann first. Otherwise the insert would be refused for the
    // shown member, and the letter case of the ID would not be tested.
    cmdClear_Click();
    fillPanel("AB12", "Other");
    cmdInsertMember_Click();
    fillPanel("CD34", "Other");
    cmdInsertMember_Click();
    EXPECT_EQ(shownTexts().size(), 2u);
    EXPECT_EQ(count(objTodayMeasureDB, "member_info"), 2);

    // Blanks around the ID and its letter case do not matter, but the whole ID has to match: "ab1"
    // is not found in "ab12". A blank ID is never in use.
    EXPECT_TRUE(Memeber_IDNumber_Check_Exist(" Ab12 "));
    EXPECT_FALSE(Memeber_IDNumber_Check_Exist("ab1"));
    EXPECT_FALSE(Memeber_IDNumber_Check_Exist("  "));
    // While a USB import saves records only the register counts.
    intNUVAUSBState = 5;
    // Ann is now gone from the register but still stands in the list, so the two USB states must
    // give different answers for the same ID.
    objTodayMeasureDB.Execute("DELETE FROM member_info WHERE id_num = 'ab12'");
    EXPECT_FALSE(Memeber_IDNumber_Check_Exist("AB12"));
    intNUVAUSBState = 1;
    EXPECT_TRUE(Memeber_IDNumber_Check_Exist("AB12"));  // still in the list
}

TEST_F(MemberEdit, UpdateAsksWithTheChangedFieldsAndFollowsTheAnswer) {
    const qint64 p = addMember("00000001", "Ann");
    const int row = showMember(p);
    ASSERT_EQ(box(2)->text(), "0123");

    // Nothing changed: nothing is asked.
    cmdUpdateMember_Click();
    EXPECT_TRUE(shownTexts().empty());

    box(2)->setText("0456");
    const QString expected = question("TELEPHONE : 0123  =>  0456\r\n\r\n");
    platform::msgboxQueueAnswer(platform::vbNo);
    cmdUpdateMember_Click();
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, expected);
    EXPECT_EQ(platform::msgboxShown()[0].title, "MEMBER INFO CHANGE");
    EXPECT_EQ(platform::msgboxShown()[0].style, platform::vbYesNoCancel | platform::vbInformation);
    // No writes nothing and keeps what was typed, so the user can go on editing. The telephone
    // change is still pending when the next question is asked.
    EXPECT_EQ(box(2)->text(), "0456");
    EXPECT_EQ(memberValue("tel_num", p).toText(), "0123");

    box(1)->setText("Annie");
    platform::msgboxQueueAnswer(platform::vbCancel);
    cmdUpdateMember_Click();
    // Cancel puts the whole panel back from the saved copy, so the telephone left over from the
    // earlier No returns to 0123 together with the name.
    EXPECT_EQ(box(2)->text(), "0123");
    EXPECT_EQ(box(1)->text(), "Ann");
    EXPECT_EQ(memberValue("pname", p).toText(), "Ann");

    const QString name = "D'Arcy \"Jo\"";
    box(1)->setText(name);
    box(2)->setText("0789");
    // The earlier questions are still recorded, and the size check below expects just one text.
    platform::msgboxClearShown();
    platform::msgboxQueueAnswer(platform::vbYes);
    cmdUpdateMember_Click();
    ASSERT_EQ(shownTexts().size(), 1u);
    // Both changes go into one question, in a fixed order with the name before the telephone,
    // whatever order they were typed in.
    EXPECT_EQ(shownTexts()[0], question("NAME      : Ann  =>  " + name + "\r\n\r\nTELEPHONE : 0123  =>  0789\r\n\r\n"));
    EXPECT_EQ(memberValue("pname", p).toText(), name);
    EXPECT_EQ(memberValue("tel_num", p).toText(), "0789");
    EXPECT_EQ(f().GridMemberInfo->TextMatrix(row, 3), name);
    EXPECT_EQ(f().GridMemberInfo->TextMatrix(row, 10), "0789");
    EXPECT_EQ(f().GridTemporaryMemberData->TextMatrix(8, 1), "0789");

    // The copy now matches the panel: a second update has nothing to ask.
    platform::msgboxClearShown();
    cmdUpdateMember_Click();
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(MemberEdit, ANewIDGoesIntoMeasurementsAndPedometerRows) {
    const qint64 p = addMember("00000001", "Ann", "CPU1");
    addMeasure(p, "00000001");
    const qint64 lcindex = addPedometer("00000001", "CPU1", 2);
    const int row = showMember(p);
    const int verifyRow = listMember(f().GridVerifyMemberInfo, p);
    // The CPU number has to be in the panel before the update, as the pedometer rows belong to an
    // ID and CPU number together.
    ASSERT_EQ(box(8)->text(), "CPU1");

    typeID("00000002");
    platform::msgboxQueueAnswer(platform::vbYes);
    cmdUpdateMember_Click();
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_TRUE(shownTexts()[0].startsWith("ID Number : 00000001  =>  00000002\r\n\r\n"));

    EXPECT_EQ(memberValue("id_num", p).toText(), "00000002");
    EXPECT_EQ(count(objTodayMeasureDB, "member_data WHERE id_number = '00000002'"), 1);
    EXPECT_EQ(count(objLifeCorderDB, "life_corder_Info WHERE lc_torvanel_id = '00000002'"), 1);
    EXPECT_EQ(count(objLifeCorderDB, "life_corder_record_data WHERE lc_data_torvanel_id = '00000002'"), 2);
    // The lookup ignores blanks around both values but needs both to match. The right ID with
    // another CPU number gives 0, which stands for no binding.
    EXPECT_EQ(Get_LifeCorder_Member_Index(" 00000002 ", " CPU1 "), lcindex);
    EXPECT_EQ(Get_LifeCorder_Member_Index("00000002", "CPU2"), 0);
    EXPECT_EQ(f().GridMemberInfo->TextMatrix(row, 1), "00000002");
    EXPECT_EQ(f().GridVerifyMemberInfo->TextMatrix(verifyRow, 1), "00000002");

    // An ID that another member has is refused and put back.
    addMember("00000009", "Bob");
    // No answer is queued, because the refusal comes before the question. The box then goes back
    // to 00000002, the ID saved by the update above.
    typeID("00000009");
    platform::msgboxClearShown();
    cmdUpdateMember_Click();
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], "ID is already in use.\r\n\r\nModification is not possible.");
    EXPECT_EQ(box(0)->text(), "00000002");
}

TEST_F(MemberEdit, AFailedUpdateLeavesTheMembersRowsAsTheyWere) {
    // Either statement of the member's file may fail; the other must not stand alone.
    for (const char* table : {"member_data", "member_info"}) {
        SCOPED_TRACE(table);
        objTodayMeasureDB.Execute("DELETE FROM member_data");
        objTodayMeasureDB.Execute("DELETE FROM member_info");
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        objLifeCorderDB.Execute("DELETE FROM life_corder_Info");
        const qint64 p = addMember("00000001", "Ann", "CPU1");
        addMeasure(p, "00000001");
        addPedometer("00000001", "CPU1", 1);
        // Removes the member of the previous round from the list, whose database row has just been
        // deleted.
        f().GridMemberInfo->Clear();
        showMember(p);
        // The trigger makes the UPDATE of one table fail. In SQLite, ABORT undoes that one
        // statement but leaves the transaction open with its earlier changes, so the old rows are
        // back only if the tested code rolls the transaction back.
        objTodayMeasureDB.Execute(QString("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN "
                                          "SELECT RAISE(ABORT, 'refused'); END")
                                      .arg(table));
        typeID("00000002");
        box(1)->setText("Annie");
        platform::msgboxQueueAnswer(platform::vbYes);
        cmdUpdateMember_Click();
        // The trigger goes before the next round, which creates one with the same name.
        objTodayMeasureDB.Execute("DROP TRIGGER refuse");

        EXPECT_EQ(memberValue("id_num", p).toText(), "00000001");
        EXPECT_EQ(memberValue("pname", p).toText(), "Ann");
        EXPECT_EQ(count(objTodayMeasureDB, "member_data WHERE id_number = '00000001' AND mname = 'Member'"), 1);
        // The pedometer rows are in a separate database that the member's transaction does not
        // cover. They must keep the old ID too, or they would no longer match the member.
        EXPECT_EQ(count(objLifeCorderDB, "life_corder_Info WHERE lc_torvanel_id = '00000001'"), 1);
        // The copy still holds the stored ID, so the edit in the panel still counts as a change
        // when the user tries again.
        EXPECT_EQ(f().GridTemporaryMemberData->TextMatrix(1, 1), "00000001");
    }
}

TEST_F(MemberEdit, AChangedBirthdayShowsInTheBirthAndAgeColumns) {
    const qint64 p = addMember("00000001", "Ann");
    const int row = showMember(p);
    const QDate birthday(1990, 6, 7);
    MaskEdit_Control_Setting_for_Date(*f().mskBirthDay, birthday);
    platform::msgboxQueueAnswer(platform::vbYes);
    cmdUpdateMember_Click();
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], question("BIRTH DAY : 1980/04/05  =>  1990/06/07\r\n\r\n"));
    EXPECT_EQ(memberValue("birthday", p).toDate(), birthday);
    EXPECT_EQ(memberValue("age", p).toInt(), completedYears(birthday));
    // The list writes the birthday in the short date format, month first, while the question above
    // uses the display format with the year first. Column 5 holds the age worked out from the new
    // date.
    EXPECT_EQ(f().GridMemberInfo->TextMatrix(row, 9), "06/07/1990");
    EXPECT_EQ(f().GridMemberInfo->TextMatrix(row, 5), QString::number(completedYears(birthday)));
    // The copy holds the short-date text now; the same day is no change.
    platform::msgboxClearShown();
    cmdUpdateMember_Click();
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(MemberEdit, DeleteRemovesTheMemberWithItsMeasurementsAndPedometer) {
    const qint64 ann = addMember("00000001", "Ann", "CPU1");
    const qint64 bob = addMember("00000002", "Bob", "CPU1");
    addMeasure(ann, "00000001");
    addMeasure(bob, "00000002");
    addPedometer("00000001", "CPU1", 3);
    addPedometer("00000002", "CPU1", 1);  // one pedometer read for two members
    FlexGrid* list = f().GridMemberInfo;
    const int annRow = showMember(ann);
    listMember(list, bob);
    const int verifyRow = listMember(f().GridVerifyMemberInfo, ann);
    list->setRow(annRow);
    // The selection runs from Row to RowSel. With both on Ann's row it covers her alone, although
    // Bob was listed after her.
    list->setRowSel(annRow);

    platform::msgboxQueueAnswer(platform::vbNo);
    // The argument 2 deletes the selected members, 1 the whole list. After No, both members must
    // still be there.
    Member_Info_Delete(2);
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], "Do you want to delete the information of selected member?\r\n\r\n"
                               "If member information is deleted, all measured information of the member is "
                               "deleted.\r\n\r\nThe corresponding information is not restored after deletion.");
    EXPECT_EQ(count(objTodayMeasureDB, "member_info"), 2);

    platform::msgboxQueueAnswer(platform::vbYes);
    Member_Info_Delete(2);
    EXPECT_EQ(count(objTodayMeasureDB, "member_info"), 1);
    EXPECT_EQ(count(objTodayMeasureDB, "member_data WHERE pinfo_index = ?", {ann}), 0);
    EXPECT_EQ(count(objTodayMeasureDB, "member_data WHERE pinfo_index = ?", {bob}), 1);
    EXPECT_EQ(count(objLifeCorderDB, "life_corder_Info WHERE lc_torvanel_id = '00000001'"), 0);
    EXPECT_EQ(count(objLifeCorderDB, "life_corder_record_data WHERE lc_data_torvanel_id = '00000001'"), 0);
    // Bob's day row has the same CPU number as Ann's, so a delete by CPU number alone would take
    // it as well.
    EXPECT_EQ(count(objLifeCorderDB, "life_corder_record_data WHERE lc_data_torvanel_id = '00000002'"), 1);
    // The deleted row is emptied in place. Bob stays in the row after it, so the rows below do not
    // move up.
    EXPECT_EQ(list->TextMatrix(annRow, 0), "");
    EXPECT_EQ(list->TextMatrix(annRow + 1, 1), "00000002");
    EXPECT_EQ(f().GridVerifyMemberInfo->TextMatrix(verifyRow, 1), "");
    // The panel showed the deleted member, so it has to be empty and ready for a new one, with
    // nothing left to update.
    EXPECT_TRUE(f().cmdInsertMember->isEnabled());
    EXPECT_FALSE(f().cmdUpdateMember->isEnabled());
    EXPECT_EQ(box(0)->text(), "");
}

TEST_F(MemberEdit, DeleteAllAsksOnlyWhenTheListHoldsMembers) {
    Member_Info_Delete(1);
    EXPECT_TRUE(shownTexts().empty());

    for (const char* id : {"00000001", "00000002", "00000003"}) listMember(f().GridMemberInfo, addMember(id, "M"));
    // The empty rows have no pindex, and the delete has to cope with them after the last member.
    f().GridMemberInfo->setRows(f().GridMemberInfo->Rows() + 2);  // empty rows after the members
    platform::msgboxQueueAnswer(platform::vbYes);
    f().mnuAllMemberInfoDelete->trigger();
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_TRUE(shownTexts()[0].startsWith("Do you want to delete all member information?\r\n\r\n"));
    EXPECT_EQ(count(objTodayMeasureDB, "member_info"), 0);

    // A list source other than the two lists deletes nothing.
    listMember(f().GridMemberInfo, addMember("00000004", "M"));
    byteMemberListSource = 3;
    Member_Info_Delete(1);
    EXPECT_EQ(count(objTodayMeasureDB, "member_info"), 1);
}

TEST_F(MemberEdit, ChangeCheckComparesThePanelWithTheSavedCopy) {
    strSelectMachine = "EZA 868";
    showMember(addMember("00000001", "Ann"));
    using F = Member_Modify_Field;
    // The edit runs on a freshly shown member. The flags name the fields that must be marked, and
    // a field not named must stay unmarked.
    struct Case {
        const char* what;
        std::function<void()> edit;
        bool changed;
        std::vector<F> flags;
    };
    // Heights are compared as numbers, so 170 equals 170.0, and birthdays as days, in either date
    // format. Names differ by letter case alone. An ID counts once the index is empty. Target PBF
    // does not count on EZA 868, nor does a weight while its entry is off.
    const Case cases[] = {
        {"nothing", [] {}, false, {}},
        {"height 170 against 170.0", [] { box(3)->setText("170"); }, false, {}},
        {"same day in the short-date form",
         [] { f().GridTemporaryMemberData->setTextMatrix(7, 1, "04/05/1980"); }, false, {}},
        {"name case", [] { box(1)->setText("ann"); }, true, {F::name}},
        {"ID edited, same index", [] { box(0)->setText("00000005"); }, false, {}},
        {"ID typed over", [] { typeID("00000005"); }, true, {F::id}},
        {"sex and activity", [] {
             f().optGender[1]->setChecked(true);
             f().cobMemberInfo->setCurrentIndex(4);
         }, true, {F::sex, F::activity}},
        {"e-mail domain", [] { box(6)->setText("example.com"); }, true, {F::email_domain}},
        {"height of letters", [] { box(3)->setText("abc"); }, true, {F::height}},
        {"target PBF on another model", [] { f().comTargetPbf->setCurrentIndex(3); }, false, {}},
        {"weight without its entry", [] { box(9)->setText("70"); }, false, {}},
    };
    // Read before an edit can touch the copy. Row 0 holds the pindex, which the loop uses to show
    // the member again.
    const std::vector<QString> saved = [] {
        std::vector<QString> v;
        for (int r = 0; r < 15; ++r) v.push_back(f().GridTemporaryMemberData->TextMatrix(r, 1));
        return v;
    }();
    const QString index = f().txtMemberIndex->text();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This undoes the edit of the previous case, also the one made in the copy itself. Each
        // pass lists the member in one more row and selects that row.
        showMember(saved[0].toLongLong());  // panel and copy afresh
        ASSERT_EQ(f().txtMemberIndex->text(), index);
        c.edit();
        // The flags are shared between calls, so they are reset first; a mark left by an earlier
        // case would spoil the comparison below.
        Member_Modify_Info_For_Update_Init();
        EXPECT_EQ(Checked_Change_Memeber_Info(), c.changed);
        for (int k = 0; k < kMemberModifyFieldCount; ++k) {
            const bool expected = std::find(c.flags.begin(), c.flags.end(), static_cast<F>(k)) != c.flags.end();
            // A changed field is marked with -1 and an unchanged one with 0, so a test for 1 would
            // miss the marks.
            EXPECT_EQ(Member_Modify_Info_For_Update.flag[static_cast<size_t>(k)], expected ? -1 : 0) << "flag " << k;
        }
    }
    // At least one of the edits must have logged an error under this name, and the check still had
    // to give the expected answer in every case.
    EXPECT_TRUE(errorFunctions().contains("Checked_Change_Memeber_Info"));
}

}  // namespace
