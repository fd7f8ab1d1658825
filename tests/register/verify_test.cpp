// The verify view: the panel, the searches by ID range, by date period and for
// all members, their refusals, the member's measurements, the result sheet on a
// double click, the deletion of chosen measurements and the refresh after a
// saved measurement.
#include "support/mainwindow_fixture.h"
#include "support/modal_answer.h"

#include "database/database_files.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "database/verify_queries.h"
#include "devicelink/link_state.h"
#include "foundation/locale.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "shell/verify_view.h"

#include <QAction>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

using platform::FlexGrid;

namespace {

// Drives the verify view through the program's own click handlers and global controls, against a
// database that each test fills itself. A test adds its members and measurements first, then
// openViewII loads the window and search goes through the panel as a user would. The results are
// read back from the two grids, from the message boxes recorded by the platform layer and from the
// tables. The handlers work on globals such as strMultiCountry, tfCharIDState and
// byteMemberListSource, so SetUp gives the settings known values before a test changes them.
class Verify : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        strSelectMachine = "EZA 461";
        strMultiCountry = "ENGLISH";
        strShortDateFormat = "yyyy-mm-dd";
        // Five digits is what turns a typed "2" into "00002", and it is also the length limit the
        // ID fields are checked for.
        intUsedIDNumberLength = 5;
        tfCharIDState = false;
    }

    static FrmTorvanel_Controls& f() { return frmTorvanel; }
    static FlexGrid& members() { return *f().GridVerifyMemberInfo; }
    static FlexGrid& measures() { return *f().GridVerifyMeasureInfo; }
    // Dates are counted back from today because the panel's default period is too; fixed dates
    // would drift out of the last 30 days.
    static QDate daysAgo(int days) { return QDate::currentDate().addDays(-days); }

    // Returns the new row's automatic number, the key that addMeasure stores in pinfo_index to tie
    // a measurement to its member. The height of 170 is what the list later shows as "170.0".
    static qint64 addMember(const QString& id, const QString& name) {
        objTodayMeasureDB.Execute("INSERT INTO member_info (pgubun, id_num, pname, sungbyul, birthday, height, IsKgLb) "
                                  "VALUES (1, ?, ?, '1', '1980-04-05', 170, 0)",
                                  {id, name});
        return objTodayMeasureDB.LastAutoNumber();
    }
    // The day and time are the caller's, so several measurements of one member on one day differ
    // by time alone. The ID text is stored beside the key and is not checked against the member's.
    static qint64 addMeasure(qint64 member, const QString& id, const QDate& day, const QString& time = "10:00:00") {
        objTodayMeasureDB.Execute("INSERT INTO member_data (pinfo_index, id_number, mname, received_date, "
                                  "received_time, pbf_rate) VALUES (?, ?, 'Member', ?, ?, 20)",
                                  {member, id, day, time});
        return objTodayMeasureDB.LastAutoNumber();
    }

    // Five members: 00001 measured 40 days ago, 00002 twice 5 days ago, 00003
    // yesterday, 00004 never, and the zero ID 00000.
    void addMembers() {
        a = addMember("00001", "Ann");
        b = addMember("00002", "Ben");
        c = addMember("00003", "Cid");
        addMember("00004", "Dee");
        addMember("00000", "Zero");
        addMeasure(a, "00001", daysAgo(40));
        addMeasure(b, "00002", daysAgo(5), "09:00:00");
        // A second measurement on the same day gives the period search the chance to list Ben
        // twice, which it must not do.
        addMeasure(b, "00002", daysAgo(5), "11:00:00");
        addMeasure(c, "00003", daysAgo(1));
    }

    // The window loaded and ready, not shown: the panel's slide has nothing to paint.
    void openViewII() {
        // Rows have to be in the database before this call when a test relies on the member list
        // filled at loading.
        load();
        frmTorvanel_Form_Activate();
        Select_Member_List_View(2);
    }

    // The IDs of the verify member list from row 1 to the first empty row.
    static QStringList listed() {
        // Row 0 is skipped as the heading. Counting ends at the first empty ID, so a gap hides the
        // rows below it, and the IDs keep the grid's order, which makes each comparison a check of
        // the sorting too.
        QStringList ids;
        for (int row = 1; row < members().Rows() && !members().TextMatrix(row, 1).isEmpty(); ++row)
            ids << members().TextMatrix(row, 1);
        return ids;
    }

    // Opens the panel, picks the option and runs the search.
    static void search(int option, const std::function<void()>& fields = {}) {
        // The panel is opened first because opening sets the option and the dates afresh; values
        // filled in earlier would be lost. The fields callback therefore runs after the option is
        // chosen and just before the search.
        mnuPopUpVerify_Click();
        f().optSearchOption[option]->setChecked(true);
        optSearchOption_Click(option);
        if (fields) fields();
        cmdVerifyData_Click();
    }

    // Zero until addMembers stores the keys of the three members that have measurements.
    qint64 a = 0, b = 0, c = 0;
};

}  // namespace

TEST_F(Verify, TheThreeSearchesFillTheVerifyMemberList) {
    addMembers();
    // Has no measurement and lies outside the ID range used below, so it may turn up in the search
    // for all members but not in the other two.
    addMember("AB12", "Letters");
    openViewII();

    search(0, [] {
        f().txtVerifyStartIDNumber->setText("2");
        // Setting the text from code moves no focus, so the handler that pads the number is called
        // by hand.
        txtVerifyIDNumber_LostFocus(false);
        EXPECT_EQ(f().txtVerifyStartIDNumber->text(), "00002");
        f().txtVerifyEndIDNumber->setText("00004");
    });
    // 00004 is listed although it was never measured: the ID range looks at members, not at their
    // measurements.
    EXPECT_EQ(listed(), QStringList({"00002", "00003", "00004"}));
    EXPECT_EQ(members().TextMatrix(1, 3), "Ben");
    EXPECT_EQ(members().TextMatrix(1, 12), "170.0");
    EXPECT_EQ(members().Row(), 1);
    EXPECT_EQ(members().TopRow(), 1);
    EXPECT_TRUE(measures().TextMatrix(1, 0).isEmpty());  // until a member is selected
    EXPECT_TRUE(f().picVerifyPanel->isHidden());
    EXPECT_TRUE(members().isEnabled());
    EXPECT_EQ(byteMemberListSource, 2);

    search(1);  // the last 30 days: each member measured then, once
    // With no fields given, the dates are those the panel opens with. The measurement of 00001 is
    // 40 days old and falls outside, and the two of 00002 yield one row.
    EXPECT_EQ(listed(), QStringList({"00002", "00003"}));

    search(2);  // every member but the zero ID; an ID with letters is a member's too
    EXPECT_EQ(listed(), QStringList({"00001", "00002", "00003", "00004", "AB12"}));
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(Verify, AWrongRangeIsRefusedWithItsMessageAndTheListsStayAsTheyWere) {
    openViewII();
    // A marker in the list: a search that cleared or refilled the grid before refusing would wipe
    // it out.
    members().setTextMatrix(1, 1, "kept");
    // The date cases leave start and end null, which is fine because the option 1 branch below
    // never reads them.
    struct Case {
        const char* country;
        int option;
        const char* start;
        const char* end;
        QString message;
    } cases[] = {
        {"ENGLISH", 1, nullptr, nullptr,
         "Starting date of search period should be ahead of the last date. \r\n\r\nInput search period again."},
        {"GERMAN", 1, nullptr, nullptr,
         QString::fromUtf8("Startdatum des Suchzeitraums sollte vor dem.\r\n\r\nErneute Eingabe des Suchzeitraums.")},
        {"ENGLISH", 0, "", "00010", "Starting ID number is not inputted.\r\n\r\nInput starting ID number again."},
        {"ENGLISH", 0, "00010", " ", "The last ID number is not inputted.\r\n\r\nInput the last ID number again."},
        {"ENGLISH", 0, "00020", "00010",
         "Starting ID number of search range should be smaller than the last ID number.\r\n\r\n"
         "Input the ID number again."},
    };
    for (const Case& k : cases) {
        // Set before the search because the language of the refusal follows it: the same wrong
        // period is tried in English and in German.
        strMultiCountry = k.country;
        platform::msgboxClearShown();
        search(k.option, [&] {
            if (k.option == 1) {
                // The period starts one day after it ends, the smallest step that is refused;
                // equal dates are accepted further down.
                f().dtpVerifyStartDate->setDate(QDate::currentDate());
                f().dtpVerifyEndDate->setDate(daysAgo(1));
            } else {
                f().txtVerifyStartIDNumber->setText(k.start);
                f().txtVerifyEndIDNumber->setText(k.end);
            }
        });
        // Stops the test here if no message came, since the next line reads the first entry.
        ASSERT_EQ(platform::msgboxShown().size(), 1u) << k.message.toStdString();
        EXPECT_EQ(platform::msgboxShown()[0].text, k.message);
        EXPECT_FALSE(f().picVerifyPanel->isHidden());
        EXPECT_EQ(members().TextMatrix(1, 1), "kept");
        // A refusal has to release the busy flag too; left set, it would make later searches be
        // ignored.
        EXPECT_FALSE(f().tfVerifySearchBusy);
    }
    // The same day twice is a period.
    platform::msgboxClearShown();
    strMultiCountry = "ENGLISH";
    search(1, [] {
        f().dtpVerifyStartDate->setDate(QDate::currentDate());
        f().dtpVerifyEndDate->setDate(QDate::currentDate());
    });
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_TRUE(f().picVerifyPanel->isHidden());
}

TEST_F(Verify, ThePanelOpensOnTheIdRangeOrWithLettersInIdsOnThePeriod) {
    openViewII();
    for (bool letters : {false, true}) {
        // Set before the panel opens, since opening is when the choice between ID range and period
        // is made. The second pass reuses the same window, so it also shows that the first pass's
        // option does not stick.
        tfCharIDState = letters;
        mnuPopUpVerify_Click();
        EXPECT_FALSE(f().picVerifyPanel->isHidden());
        EXPECT_EQ(f().intVerifySearchOption, letters ? 1 : 0);
        EXPECT_EQ(f().txtVerifyStartIDNumber->isHidden(), letters);
        EXPECT_EQ(f().dtpVerifyStartDate->isHidden(), !letters);
        EXPECT_EQ(f().dtpVerifyStartDate->date(), daysAgo(30));
        EXPECT_EQ(f().dtpVerifyEndDate->date(), QDate::currentDate());
        EXPECT_EQ(f().txtVerifyStartIDNumber->maxLength(), 5);
        for (QWidget* off : std::initializer_list<QWidget*>{f().GridVerifyMemberInfo, f().GridVerifyMeasureInfo,
                                                           f().lblSearchVerify, f().imgSearchVerify})
            EXPECT_FALSE(off->isEnabled());
        cmdVerifyHide_Click();
        EXPECT_TRUE(f().picVerifyPanel->isHidden());
        EXPECT_TRUE(f().GridVerifyMemberInfo->isEnabled());
        EXPECT_TRUE(f().lblSearchVerify->isEnabled());
        // Closing the panel does not enable everything: this button stays off while the grids and
        // the search label come back.
        EXPECT_FALSE(f().cmdVerifyDisplay->isEnabled());
    }
}

TEST_F(Verify, AnIndexWithoutAMemberOrEmptyTakesAnEmptyRow) {
    addMembers();
    openViewII();
    // UNION ALL keeps the four rows apart: a null key, Ben, 999, which belongs to no member, and
    // Cid.
    platform::Recordset indexes = objTodayMeasureDB.OpenRecordset(
        "SELECT NULL AS pinfo_index UNION ALL SELECT ? UNION ALL SELECT 999 UNION ALL SELECT ?", {b, c});
    int32_t row = 1;
    // The row is advanced by the call, once per record whether or not a member was found: from 1
    // over four records to 5. Rows 1 and 3 stay empty, and Cid still lands on row 4.
    Verify_Display_Grid_Member_Info_Search_Date(&members(), row, indexes);
    EXPECT_EQ(row, 5);
    for (int empty : {1, 3}) EXPECT_TRUE(members().TextMatrix(empty, 1).isEmpty()) << empty;
    EXPECT_EQ(members().TextMatrix(2, 1), "00002");
    EXPECT_EQ(members().TextMatrix(4, 1), "00003");
}

TEST_F(Verify, SelectingAMemberShowsItsMeasurementsAndADoubleClickTheirSheet) {
    addMembers();
    openViewII();
    search(2);
    // Moving the current row is what loads the measurements. The zero ID is not listed, so Ben is
    // on row 2.
    members().setRow(2);  // Ben
    EXPECT_EQ(measures().TextMatrix(1, 1), "09:00:00");
    EXPECT_EQ(measures().TextMatrix(2, 1), "11:00:00");
    EXPECT_EQ(f().lblDisplayVerifyMemberID->text(), "00002");
    EXPECT_EQ(f().lblDisplayVerifyMemberName->text(), "Ben");

    // Another column of the same row does not read the measurements again.
    objTodayMeasureDB.Execute("DELETE FROM member_data WHERE pinfo_index = ?", {b});
    // His measurements are gone from the table by now, so a second read would empty the grid; the
    // old times still standing prove there was none.
    members().setCol(3);
    EXPECT_EQ(measures().TextMatrix(2, 1), "11:00:00");

    measures().setRow(2);
    // The sheet is modal and would hold the test until closed, so the helper closes it by its name
    // and counts the windows it answered.
    const int answered = Answer_Modals({{"frmMemberResultPage", [](QWidget* w) { w->close(); }}},
                                       [] { GridVerifyMeasureInfo_DblClick(); });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(byteResultPageCallSource, 2);
    platform::msgboxClearShown();
    measures().setRow(5);  // an empty row opens nothing
    GridVerifyMeasureInfo_DblClick();
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(Verify, DeletingTwoChosenMeasurementsAsksAndRemovesExactlyThose) {
    addMembers();
    // Together with the two from addMembers, Ben has four rows: 09:00, 11:00, 12:00 and 13:00.
    for (const char* time : {"12:00:00", "13:00:00"}) addMeasure(b, "00002", daysAgo(5), time);
    openViewII();
    search(2);
    members().setRow(2);
    ASSERT_EQ(measures().TextMatrix(4, 1), "13:00:00");
    // Column 29 carries the measurement's simple_index as text. The outer two keys are noted now,
    // to be compared with the table after the deletion.
    const QString kept1 = measures().TextMatrix(1, 29), kept4 = measures().TextMatrix(4, 29);

    measures().setRow(3);  // chosen from the bottom up
    measures().setRowSel(2);
    // The answer is queued before the action is triggered, because the question is asked and
    // answered inside that call.
    platform::msgboxQueueAnswer(platform::vbNo);
    f().mnuSelectedMeasureInfoDelete->trigger();
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "Do you want to delete selected measured information?\r\n\r\n"
                                               "The corresponding information is not restored after deletion. ");
    EXPECT_EQ(platform::msgboxShown()[0].style, platform::vbYesNo | platform::vbCritical);
    EXPECT_EQ(objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data WHERE pinfo_index = ?", {b})
                  .Fields(0).toInt(), 4);

    measures().setRow(2);
    measures().setRowSel(3);
    platform::msgboxQueueAnswer(platform::vbYes);
    f().mnuSelectedMeasureInfoDelete->trigger();
    platform::Recordset left = objTodayMeasureDB.OpenRecordset(
        "SELECT simple_index FROM member_data WHERE pinfo_index = ? ORDER BY simple_index", {b});
    ASSERT_EQ(left.RecordCount(), 2);
    EXPECT_EQ(left.Fields(0).toText(), kept1);
    left.MoveNext();
    EXPECT_EQ(left.Fields(0).toText(), kept4);
    // Deleted rows are emptied where they stand and the rows below do not move up, so 13:00 is
    // still on row 4.
    for (int row : {2, 3})
        for (int col : {0, 1, 29}) EXPECT_TRUE(measures().TextMatrix(row, col).isEmpty()) << row << " " << col;
    EXPECT_EQ(measures().TextMatrix(1, 29), kept1);
    EXPECT_EQ(measures().TextMatrix(4, 29), kept4);
    EXPECT_EQ(objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_info").Fields(0).toInt(), 5);

    // The emptied rows hold no key: no question.
    platform::msgboxClearShown();
    f().mnuSelectedMeasureInfoDelete->trigger();
    EXPECT_TRUE(platform::msgboxShown().empty());

    // All, answered No: nothing goes, and the current cell is back on row 1, column 1.
    measures().setRow(4);
    platform::msgboxQueueAnswer(platform::vbNo);
    f().mnuAllMeasureInfoDelete->trigger();
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith("Do you want to delete all measured information?"));
    EXPECT_EQ(measures().Row(), 1);
    EXPECT_EQ(measures().Col(), 1);
    EXPECT_EQ(measures().TextMatrix(4, 29), kept4);
}

TEST_F(Verify, ASearchAskedForWhileOneFillsTheListIsIgnored) {
    // Padded to five digits, 00001 to 00150, so the order of the text is also the order of the
    // numbers.
    for (int k = 1; k <= 150; ++k) addMember(QString("%1").arg(k, 5, 10, QChar('0')), "M" + QString::number(k));
    openViewII();
    bool askedWhileBusy = false;
    // VERIFY again as soon as the search is under way.
    QTimer poll;
    // The timer can fire during the search only because the search lets events run while it fills
    // the list. Until the busy flag is up, the callback just returns.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!f().tfVerifySearchBusy) return;
        // Stopped before the second request, so that events handled inside that call cannot start
        // a third.
        poll.stop();
        askedWhileBusy = true;
        cmdVerifyData_Click();
    });
    poll.start(0);
    search(2);
    // Without this the test could pass with no overlap at all.
    EXPECT_TRUE(askedWhileBusy);
    QStringList ids = listed();
    ASSERT_EQ(ids.size(), 150);
    EXPECT_EQ(ids.front(), "00001");
    EXPECT_EQ(ids.back(), "00150");
    // Removes from the list and returns how many went, hence its place after the other checks. A
    // second fill mixed into the first would show up here or in the count of 150.
    EXPECT_EQ(ids.removeDuplicates(), 0);
}

TEST_F(Verify, AfterASavedMeasurementTheListShowsTheMemberOfTheMemberListOnItsNewestRow) {
    addMembers();
    openViewII();
    FlexGrid& list = *f().GridMemberInfo;
    int row = 1;
    while (list.TextMatrix(row, 1) != "00002") ++row;
    // Source 1 makes the refresh take its member from the member list, where Ben is selected next;
    // a verify search would have left it at 2.
    byteMemberListSource = 1;
    list.setRow(row);
    Select_Member_List_View(2);
    fuLastMeasureDataVerifyView();
    EXPECT_EQ(measures().TextMatrix(1, 1), "09:00:00");
    EXPECT_EQ(measures().TextMatrix(2, 1), "11:00:00");
    // The current row goes to the last of the two measurements, 11:00.
    EXPECT_EQ(measures().Row(), 2);

    // With the measurement list hidden nothing changes.
    Select_Member_List_View(1);
    // Overwrites the 09:00:00 that a refresh would put back, so the marker surviving shows that
    // the grid was not filled again.
    measures().setTextMatrix(1, 1, "kept");
    fuLastMeasureDataVerifyView();
    EXPECT_EQ(measures().TextMatrix(1, 1), "kept");
}
