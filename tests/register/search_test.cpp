// The member search of the main window (ID formatting, the scan of the current
// view's list, the database lookup of view I, the type-ahead list and the
// search option) and the duplicate-member dialog driven while it is open.
#include "support/mainwindow_fixture.h"

#include "database/database_files.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "shell/frm_duplicate_member.h"
#include "shell/frm_torvanel.h"
#include "shell/member_search.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>

namespace {

using platform::FlexGrid;

class MemberSearch : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        strMultiCountry = "ENGLISH";
        strSelectMachine = "EZA 461";
        intUsedIDNumberLength = 6;
        byteSearchMemberOption = 0;
        tfTelSearchMode = false;
        tfMeasureResultWindowOpen = false;
    }
    void TearDown() override {
        tfTelSearchMode = false;
        MainWindowTest::TearDown();
    }

    static void addMember(const QString& id, const QString& name, const QString& tel = {}) {
        objTodayMeasureDB.Execute(
            "INSERT INTO member_info (id_num, pname, sungbyul, birthday, tel_num, calory, height, IsKgLb, "
            "measure_date, measure_time, fill_finish_state) "
            "VALUES (?, ?, '1', '1980-04-05', ?, 1, 170, 0, '2024-01-02', '10:11:12', -1)",
            {id, name, tel});
    }

    // The grid shows exactly these members from row 1 on (the rest emptied).
    static void listMembers(FlexGrid* grid, const QStringList& ids) {
        for (int r = 1; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c) grid->setTextMatrix(r, c, "");
        for (int i = 0; i < ids.size(); ++i) {
            const platform::Recordset rs =
                objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info WHERE id_num = ?", {ids[i]});
            ASSERT_FALSE(rs.IsEOF()) << ids[i].toStdString();
            Display_Grid_Member_Info(grid, i + 1, rs);
        }
    }

    static void key(QWidget* target, int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    // Searches for `text` as if typed into the search box and entered.
    static void search(const QString& text) {
        frmTorvanel.txtSearchContent->setText(text);
        key(frmTorvanel.txtSearchContent, Qt::Key_Return);
    }

    static QWidget* focused() { return frmTorvanel.form->focusWidget(); }
};

// Runs `steps` once the duplicate-member dialog is open (checked every few
// milliseconds, up to a deadline); the dialog is closed afterwards if the
// steps left it open, so a failing test cannot hang in the modal loop.
class While_Dialog_Open {
public:
    explicit While_Dialog_Open(std::function<void()> steps) : m_steps(std::move(steps)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QDialog* form = frmDuplicateMember.form;
            if (tfDuplicateMemberWindowOpen && form && form->isVisible()) {
                m_timer.stop();
                m_ran = true;
                m_steps();
                if (frmDuplicateMember.form && frmDuplicateMember.form->isVisible()) frmDuplicateMember.form->reject();
            } else if (m_deadline.hasExpired()) {
                m_timer.stop();
            }
        });
        m_timer.start();
    }
    bool ran() const { return m_ran; }

private:
    std::function<void()> m_steps;
    QTimer m_timer;
    QDeadlineTimer m_deadline{20000};
    bool m_ran = false;
};

TEST_F(MemberSearch, IdIsPaddedInTheBoxAndTheListedMemberSelected) {
    addMember("000005", "Ann");
    addMember("000007", "Bob");
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    listMembers(f.GridMemberInfo, {"000005", "000007"});
    f.cmdInsertMember->setEnabled(true);
    search(" 7 ");
    EXPECT_EQ(f.txtSearchContent->text(), "000007");
    EXPECT_EQ(f.GridMemberInfo->Row(), 2);
    EXPECT_EQ(f.GridMemberInfo->Col(), 1);
    EXPECT_FALSE(f.cmdInsertMember->isEnabled());
    EXPECT_TRUE(f.lstSearchContent->isHidden());  // writing the padded ID does not open the list
    EXPECT_TRUE(f.ProgressBar->isHidden());
}

TEST_F(MemberSearch, NameSearchIgnoresCaseInViewIButNotInViewII) {
    addMember("000001", "Smith");
    addMember("000002", "Jones");
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    mnuPopupSearchOption_Click(1);
    listMembers(f.GridMemberInfo, {"000001", "000002"});
    listMembers(f.GridVerifyMemberInfo, {"000001", "000002"});
    struct Case {
        int view;
        const char* text;
        int row;  // expected current row; 2 stands for "not moved" from the starting row 2
    } cases[] = {
        {1, "smith", 1}, {1, "SMITH", 1}, {2, "smith", 2}, {2, "Smith", 1}, {2, "JONES", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + " " + c.text);
        byteMemberListSource = static_cast<uint8_t>(c.view);
        intMemberListView = c.view;
        FlexGrid* grid = c.view == 2 ? f.GridVerifyMemberInfo : f.GridMemberInfo;
        grid->setRow(2);
        grid->setCol(0);
        // Esc closes the type-ahead list, whose chosen entry Enter would take instead.
        f.txtSearchContent->setText(c.text);
        key(f.txtSearchContent, Qt::Key_Escape);
        ASSERT_TRUE(f.lstSearchContent->isHidden());
        key(f.txtSearchContent, Qt::Key_Return);
        EXPECT_EQ(grid->Row(), c.row);
        EXPECT_EQ(grid->Col(), c.row == 1 ? 3 : 0);
    }
    // View II never fetches from the database: the unlisted member stays out.
    addMember("000003", "Brown");
    search("Brown");
    EXPECT_EQ(f.GridVerifyMemberInfo->TextMatrix(3, 1), "");
}

TEST_F(MemberSearch, StoredMemberNotListedIsAddedAsTheNextFreeRow) {
    addMember("000001", "Ann");
    addMember("000002", "Bob");
    addMember("000003", "O'Brien \"Bo\"");
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    mnuPopupSearchOption_Click(1);
    listMembers(f.GridMemberInfo, {"000001", "000002"});
    f.GridMemberInfo->setRows(3);  // no free row left: the grid grows by one
    f.cmdInsertMember->setEnabled(true);
    search("o'brien \"bo\"");
    ASSERT_EQ(f.GridMemberInfo->Rows(), 4);
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(3, 1), "000003");
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(3, 3), "O'Brien \"Bo\"");
    EXPECT_EQ(f.GridMemberInfo->RowHeight(3), 375);
    EXPECT_EQ(f.GridMemberInfo->Row(), 3);
    EXPECT_EQ(f.txtMemberInfo[0]->text(), "000003");
    EXPECT_FALSE(f.cmdInsertMember->isEnabled());
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(1, 1), "000001");  // listed rows untouched
}

TEST_F(MemberSearch, UnknownIdClearsThePanelAndEnablesInsert) {
    addMember("000001", "Ann");
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    listMembers(f.GridMemberInfo, {"000001"});
    f.txtMemberInfo[0]->setText("000001");
    f.txtMemberInfo[1]->setText("Ann");
    f.cmdInsertMember->setEnabled(false);
    search("999");
    EXPECT_EQ(f.txtSearchContent->text(), "000999");
    EXPECT_EQ(f.txtMemberInfo[0]->text(), "");
    EXPECT_EQ(f.txtMemberInfo[1]->text(), "");
    EXPECT_TRUE(f.cmdInsertMember->isEnabled());
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(2, 1), "");  // nothing added
}

TEST_F(MemberSearch, SharedNameOpensTheDialogAndThePickIsSelected) {
    addMember("000001", "Ann Lee");
    addMember("000002", "Zed");
    addMember("000003", "Ann Lee");
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    mnuPopupSearchOption_Click(1);
    struct Case {
        QStringList listed;
        int pickRow;    // row of the dialog grid
        int listedRow;  // where the pick ends up in the member list
    } cases[] = {
        {{"000001", "000002", "000003"}, 2, 3},  // listed: selected
        {{"000001", "000002"}, 2, 3},            // not listed: added as the next free row
        {{"000002", "000003"}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed.join(",").toStdString());
        listMembers(f.GridMemberInfo, c.listed);
        f.GridMemberInfo->setRow(1);
        f.cmdInsertMember->setEnabled(true);
        QString pickedId;
        While_Dialog_Open driver([&] {
            FrmDuplicateMember_Controls& d = frmDuplicateMember;
            EXPECT_EQ(d.form->windowTitle(), "Duplicate Member Info");
            EXPECT_EQ(d.lblSearchMemberCount->text(), "2");
            EXPECT_EQ(d.GridMemberInfo->TextMatrix(1, 3), "Ann Lee");
            EXPECT_EQ(d.GridMemberInfo->TextMatrix(2, 3), "Ann Lee");
            EXPECT_EQ(d.GridMemberInfo->TextMatrix(3, 1), "");
            d.GridMemberInfo->setRow(c.pickRow == 1 ? 2 : 1);  // a row change, then the pick
            d.GridMemberInfo->setRow(c.pickRow);
            pickedId = d.lblDisplayMemberID->text();
            EXPECT_EQ(d.lblDisplayMemberAge->text(), "Ann Lee");
            d.cmdSelectApply->click();
        });
        search("ann lee");
        ASSERT_TRUE(driver.ran());
        EXPECT_EQ(frmDuplicateMember.form, nullptr);
        EXPECT_FALSE(tfDuplicateMemberWindowOpen);
        const int row = c.listed.indexOf(pickedId) >= 0 ? c.listed.indexOf(pickedId) + 1 : c.listedRow;
        EXPECT_EQ(f.GridMemberInfo->Row(), row);
        EXPECT_EQ(f.GridMemberInfo->TextMatrix(row, 1), pickedId);
        EXPECT_EQ(f.GridMemberInfo->Col(), 1);
    }
}

TEST_F(MemberSearch, SelectApplyWithoutPickWarnsAndKeepsTheDialogOpen) {
    addMember("000001", "Ann");
    addMember("000002", "Ann");
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    mnuPopupSearchOption_Click(1);
    listMembers(f.GridMemberInfo, {"000001"});
    While_Dialog_Open driver([&] {
        frmDuplicateMember.cmdSelectApply->click();
        ASSERT_FALSE(platform::msgboxShown().empty());
        const platform::ShownMessage& m = platform::msgboxShown().back();
        EXPECT_EQ(m.text, "There is no selected member.\r\n\r\nSelect a member.");
        EXPECT_EQ(m.title, "Member Select");
        EXPECT_TRUE(frmDuplicateMember.form->isVisible());
        frmDuplicateMember.cmdClose->click();
    });
    f.GridMemberInfo->setRow(1);
    search("Ann");
    ASSERT_TRUE(driver.ran());
    EXPECT_FALSE(tfDuplicateMemberWindowOpen);
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(2, 1), "");  // CLOSE changes nothing
}

TEST_F(MemberSearch, TelephoneModeListsTheMembersWhoseTelephoneContainsTheNumber) {
    addMember("000001", "Ann", "010-1234-5678");
    addMember("000002", "Bob", "0212349");
    addMember("000003", "Cid", "0111");
    addMember("000004", "Dan", "1x4");
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    tfTelSearchMode = true;
    struct Case {
        const char* tel;
        QStringList ids;
    } cases[] = {{" 1234 ", {"000001", "000002"}}, {"1_4", {}}, {"1%4", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tel);
        f.txtMemberInfo[2]->setText(c.tel);
        QStringList shown;
        QString count;
        While_Dialog_Open driver([&] {
            count = frmDuplicateMember.lblSearchMemberCount->text();
            for (int r = 1; r < frmDuplicateMember.GridMemberInfo->Rows(); ++r)
                if (!frmDuplicateMember.GridMemberInfo->TextMatrix(r, 1).isEmpty())
                    shown << frmDuplicateMember.GridMemberInfo->TextMatrix(r, 1);
        });
        Show_frmDuplicateMember();
        ASSERT_TRUE(driver.ran());
        EXPECT_EQ(shown, c.ids);
        EXPECT_EQ(count, QString::number(c.ids.size()));
    }
}

TEST_F(MemberSearch, TypeAheadAndArrowKeysInTheSearchBox) {
    addMember("000005", "Ann");
    addMember("000012", "Bob");
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    listMembers(f.GridMemberInfo, {"000005", "000012"});
    QListWidget* list = f.lstSearchContent;
    ASSERT_EQ(list->count(), 2);

    // Down with the list hidden moves nothing.
    f.txtSearchContent->setFocus();
    list->setCurrentRow(1);
    key(f.txtSearchContent, Qt::Key_Down);
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(focused(), f.txtSearchContent);

    // Typing 5 with ID length 6 shows the list on 000005; Down moves into it and
    // Enter there searches for the entry.
    f.txtSearchContent->clear();
    f.txtSearchContent->insert("5");
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(list->currentItem()->text(), "000005");
    EXPECT_EQ(f.txtSearchContent->text(), "5");
    key(f.txtSearchContent, Qt::Key_Down);
    EXPECT_EQ(focused(), list);
    key(list, Qt::Key_Return);
    EXPECT_EQ(f.txtSearchContent->text(), "000005");
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(f.GridMemberInfo->Row(), 1);

    // Esc in the list hides it and gives the box the focus.
    f.txtSearchContent->setText("00001");
    EXPECT_FALSE(list->isHidden());
    list->setFocus();
    key(list, Qt::Key_Escape);
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(focused(), f.txtSearchContent);
}

// With more members than the list holds at a time, typing reads the entries
// around the text, and scrolling to an end reads on, the rows shown staying.
TEST_F(MemberSearch, TypeAheadReadsTheListAroundTheTypedText) {
    objTodayMeasureDB.Execute(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 400) "
        "INSERT INTO member_info (id_num, pname, measure_date, measure_time) "
        "SELECT substr('000000' || x, -6), 'Member ' || x, '2024-01-02', '10:11:12' FROM n");
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    QListWidget* list = f.lstSearchContent;
    QScrollBar* bar = list->verticalScrollBar();
    const auto text = [&](int row) { return row >= 0 && row < list->count() ? list->item(row)->text() : QString(); };
    f.txtSearchContent->setText("350");
    ASSERT_FALSE(list->isHidden());
    ASSERT_TRUE(list->currentItem());
    EXPECT_EQ(list->currentItem()->text(), "000350");
    EXPECT_LT(list->count(), 400);  // a window of the list, not all of it

    for (int k = 0; k < 10 && text(list->count() - 1) != "000400"; ++k) {
        QApplication::processEvents();
        bar->setValue(bar->maximum());
    }
    EXPECT_EQ(text(list->count() - 1), "000400");
    for (int k = 0; k < 10 && text(0) != "000001"; ++k) {
        QApplication::processEvents();
        const QString first = text(0);
        bar->setValue(bar->minimum());
        ASSERT_TRUE(list->itemAt(0, 0));
        EXPECT_EQ(list->itemAt(0, 0)->text(), first);  // the rows read come in above the rows shown
    }
    EXPECT_EQ(text(0), "000001");
    EXPECT_EQ(list->currentItem()->text(), "000350");
    for (int row = 1; row < list->count(); ++row) ASSERT_LT(text(row - 1), text(row));

    // Names, ignoring case; a text no entry starts with chooses none.
    mnuPopupSearchOption_Click(1);
    f.txtSearchContent->setText("member 39");
    ASSERT_TRUE(list->currentItem());
    EXPECT_EQ(list->currentItem()->text(), "Member 39");
    EXPECT_TRUE(list->currentItem()->isSelected());
    f.txtSearchContent->setText("Memberx");
    EXPECT_FALSE(list->isHidden());
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

TEST_F(MemberSearch, OptionSwitchRefillsTheListAndMovesTheCheckMark) {
    addMember("000002", "Zed");
    addMember("000001", "Ann");
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    const auto items = [&] {
        QStringList out;
        for (int r = 0; r < f.lstSearchContent->count(); ++r) out << f.lstSearchContent->item(r)->text();
        return out;
    };
    EXPECT_EQ(items(), QStringList({"000001", "000002"}));
    EXPECT_TRUE(f.mnuPopupSearchOption[0]->isChecked());
    f.txtSearchContent->setText("Zed");
    f.mnuPopupSearchOption[1]->trigger();
    EXPECT_EQ(byteSearchMemberOption, 1);
    EXPECT_EQ(items(), QStringList({"Ann", "Zed"}));
    EXPECT_TRUE(f.mnuPopupSearchOption[1]->isChecked());
    EXPECT_FALSE(f.mnuPopupSearchOption[0]->isChecked());
    EXPECT_EQ(f.txtSearchContent->text(), "");
    EXPECT_EQ(focused(), f.txtSearchContent);
    // Choosing the checked item again keeps everything, its check mark too.
    f.txtSearchContent->setText("Zed");
    f.mnuPopupSearchOption[1]->trigger();
    EXPECT_TRUE(f.mnuPopupSearchOption[1]->isChecked());
    EXPECT_EQ(f.txtSearchContent->text(), "Zed");
}

}  // namespace
