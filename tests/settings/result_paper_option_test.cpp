// The result-paper options: the page boxes by country and model, the limits of
// pre-printed paper, the offsets, and the choices kept across a restart.
#include "settings_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/locale.h"
#include "settings/frm_result_paper_option.h"
#include "settings/result_paper_option.h"
#include "shell/frm_torvanel.h"
#include "support/modal_answer.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

const Result_Paper_Option_State& R = Result_Paper_Option;

// Fixture for the result-paper tests. It drives the form's own functions and reads what they leave
// in the global options and in Result_Paper_Option, so most tests need no real window.
class ResultPaperOption : public SettingsTest {
protected:
    // The options are globals that the window's functions change, so each test starts again with
    // all four pages on, colour printing and plain paper. tfResultPaperA4PaperState is not set
    // here; tests that check it clear it themselves.
    void SetUp() override {
        SettingsTest::SetUp();
        tfResultFirstPrint = tfResultSecondPrint = tfResultThirdPrint = tfResultLifeCorderPrint = true;
        tfResultPaperNormal = tfResultPrintColor = true;
    }
    // The window's loading and activation.
    static void open(const char* country, const char* model, bool pounds = false) {
        // The country, model and unit must be in place before the form is set up, since they
        // decide which boxes are shown and which pages stay on.
        strMultiCountry = country;
        strSelectMachine = model;
        tfCurrentIsKgLb = pounds;
        Result_Paper_Option_Form_Control_Setting();
        Result_Paper_Option_Activate();
    }
    // Visible, enabled and checked of the four boxes, as "VEC" letters or "-".
    static QString boxes() {
        // The groups follow the index order of R.pages: first, second, third, pedometer. "VE-" is
        // a box that is shown and can be ticked but is not.
        QString out;
        for (const Result_Page_Box& b : R.pages)
            out += QString(b.visible ? "V" : "-") + (b.enabled ? "E" : "-") + (b.checked ? "C" : "-") + " ";
        return out.trimmed();
    }
};

TEST_F(ResultPaperOption, PageBoxesFollowTheCountryAndTheModel) {
    // Being shown and being printed are separate results: CHINA with DELKAR DORE II shows the
    // second box but switches its page off. In every row here the pedometer box moves to the
    // second place exactly when the second page ends up off.
    struct Case {
        const char* country;
        const char* model;
        bool pounds;
        bool secondShown, thirdShown, pedometerMoved, secondPrint, thirdPrint;
    };
    // The first two rows differ only in letter case and outer spaces, so the model must match
    // regardless of both. The two ENGLISH rows for DELKAR DORE II differ only in the unit: pounds
    // hides the second and third boxes, kilograms shows them.
    const Case cases[] = {
        {"KOREA", "QALM 810", false, true, false, false, true, false},
        {"KOREA", " qalm 810 ", false, true, false, false, true, false},
        {"KOREA", "DELKAR DORE II", false, true, true, false, true, true},
        {"KOREA", "TENBRIA 2.5 DORE", false, true, false, true, false, false},
        {"KOREA", "NUVA", false, false, false, true, false, false},
        {"JAPAN", "DELKAR DORE", false, true, false, false, true, false},
        {"JAPAN", "QALM 410", false, false, false, true, false, false},
        {"JAPAN", "VESTRA 730 DORE", false, true, true, false, true, true},
        {"ENGLISH", "DELKAR DORE II", true, false, false, true, false, false},
        {"ENGLISH", "DELKAR DORE II", false, true, true, true, false, false},
        {"GERMAN", "DELKAR DORE II", true, true, true, true, false, false},
        {"CHINA", "DELKAR DORE II", false, true, true, true, false, true},
        {"ETC COUNTRY", "DELKAR DORE II", false, true, true, false, true, true},
        {"CHINA", "SUVO RUNO", false, false, false, true, false, false},
        {"GERMAN", "SUVO RUNO", false, true, true, false, true, true},
        {"ENGLISH", "DELKAR DORE", true, false, false, true, false, false},
        {"GERMAN", "DELKAR DORE", false, true, true, true, false, true},
        {"ETC COUNTRY", "RUNO 627", false, false, false, true, false, false},
        {"ENGLISH", "MIRDA 4.4 DORE", false, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        // Opening the form can switch these options off, so without this reset a row would inherit
        // the result of the one before it.
        tfResultSecondPrint = tfResultThirdPrint = true;
        open(c.country, c.model, c.pounds);
        SCOPED_TRACE(std::string(c.country) + " " + c.model + (c.pounds ? " lb" : ""));
        EXPECT_TRUE(R.pages[chkFirstResultPaper].visible);
        EXPECT_TRUE(R.pages[chkLifecorderResultPaper].visible);
        EXPECT_EQ(R.pages[chkSecondResultPaper].visible, c.secondShown);
        EXPECT_EQ(R.pages[chkThirdResultPaper].visible, c.thirdShown);
        EXPECT_EQ(R.pages[chkLifecorderResultPaper].atSecondPlace, c.pedometerMoved);
        // The stored option, the tick in the box and the form's own copy of the page must agree
        // once the form is open.
        EXPECT_EQ(tfResultSecondPrint, c.secondPrint);
        EXPECT_EQ(tfResultThirdPrint, c.thirdPrint);
        EXPECT_EQ(R.pages[chkSecondResultPaper].checked, c.secondPrint);
        EXPECT_EQ(R.pageCopies[chkThirdResultPaper], c.thirdPrint);
    }
}

TEST_F(ResultPaperOption, StoredExclusivePaperLocksThePagesItHasNoPlaceFor) {
    // Set once for all rows, because opening the form leaves the paper kind as stored.
    tfResultPaperNormal = false;
    struct Case { const char* country; const char* model; const char* boxes; };
    const Case cases[] = {
        {"KOREA", "QALM 610", "VEC VEC --- V--"},  // the second page as stored
        {"KOREA", "NUVA", "VEC --- --- V--"},
        {"ENGLISH", "DELKAR DORE II", "VEC V-- V-- V--"},
        {"JAPAN", "DELKAR DORE", "VEC V-- --- V--"},
        {"ETC COUNTRY", "OBRU 6.6 DORE", "VEC -E- --- V--"},  // hidden, and off by the country rule
    };
    for (const Case& c : cases) {
        // Start from on, so that the checks for false below show that opening the form switched
        // the pages off.
        tfResultSecondPrint = tfResultThirdPrint = tfResultLifeCorderPrint = true;
        open(c.country, c.model);
        EXPECT_EQ(boxes(), c.boxes) << c.country << " " << c.model;
        EXPECT_EQ(tfResultSecondPrint, R.pages[chkSecondResultPaper].checked) << c.model;
        EXPECT_FALSE(tfResultThirdPrint);
        EXPECT_FALSE(tfResultLifeCorderPrint);
        EXPECT_EQ(R.optKindPaper, 1);
    }
}

TEST_F(ResultPaperOption, ChoosingThePaperKindLocksAndOffersTheBoxes) {
    tfResultPaperA4PaperState = false;
    open("CHINA", "DELKAR DORE II");
    EXPECT_EQ(boxes(), "VEC VE- VEC VEC");
    optKindPaper_Click(1);
    // Exclusive paper leaves only the first page: the other three boxes stay visible but lose both
    // their tick and their enabled state.
    EXPECT_EQ(boxes(), "VEC V-- V-- V--");
    EXPECT_TRUE(tfResultPaperA4PaperState);
    EXPECT_FALSE(tfResultThirdPrint);
    optKindPaper_Click(0);
    // Going back to plain paper enables the third and pedometer boxes; the second stays locked,
    // although it was enabled on opening.
    EXPECT_EQ(boxes(), "VEC V-- VE- VE-");  // offered again, not checked again

    // Close after choosing exclusive paper: what the choice set stays, nothing else is taken.
    tfResultPaperA4PaperState = false;
    tfResultThirdPrint = true;
    open("ENGLISH", "EZA 461");
    optKindPaper_Click(1);
    // Closing without Apply. The choice wrote the A4 state and the page options at once, but the
    // paper kind itself waits in the form's copy, so tfResultPaperNormal is still true.
    Result_Paper_Option_Unload();
    EXPECT_TRUE(tfResultPaperA4PaperState);
    EXPECT_FALSE(tfResultThirdPrint);
    EXPECT_TRUE(tfResultPaperNormal);

    // While the window loads (not yet active) a choice acts on nothing.
    tfResultPaperA4PaperState = false;
    // open() cannot be used here because it also activates the form; clearing the flag and running
    // only the setup stands for a window still loading.
    tfResultPaperOptionWindowOpen = false;
    Result_Paper_Option_Form_Control_Setting();
    optKindPaper_Click(1);
    EXPECT_FALSE(tfResultPaperA4PaperState);
    EXPECT_TRUE(R.normalCopy);
}

TEST_F(ResultPaperOption, TheOffsetsStopAtTwenty) {
    open("ENGLISH", "EZA 461");
    // Five clicks more than the limit allows; they must change neither the number nor the
    // picture's position.
    for (int i = 0; i < 25; ++i) updwonLeftMargin_UpClick();
    EXPECT_EQ(R.lblResultPaperRigthLeft, 20);
    const int right = R.imgResultLeft;
    // The step that reaches n moves the picture n + 10 twips, so 1 to 20 add up to 200 + 210 =
    // 410.
    EXPECT_EQ(right, 20 * 10 + 20 * 21 / 2);  // each step |value| + 10 twips
    // Forty clicks go from 20 to -20, and the last five are ignored.
    for (int i = 0; i < 45; ++i) updwonLeftMargin_DownClick();
    EXPECT_EQ(R.lblResultPaperRigthLeft, -20);
    // For the top offset, down raises the number and up lowers it, so three down and one up give
    // 2.
    for (int i = 0; i < 3; ++i) updwonTopMargin_DownClick();
    updwonTopMargin_UpClick();
    EXPECT_EQ(R.lblResultPaperUpDown, 2);
    // A step is measured by the value it arrives at: going back from 3 to 2 takes off 12, not the
    // 13 that was added, which leaves 24.
    EXPECT_EQ(R.imgResultTop, 11 + 12 + 13 - 12);
    EXPECT_EQ(lngResultLeftRightMargin, 0);  // only Apply takes them
    Result_Paper_Option_cmdOK_Click();
    EXPECT_EQ(lngResultLeftRightMargin, -20);
    EXPECT_EQ(lngResultUpDownMargin, 2);
}

TEST_F(ResultPaperOption, EachChoiceSurvivesARestart) {
    load();
    strMultiCountry = "ETC COUNTRY";
    strSelectMachine = "PLUSOMRE 414";
    // Clear both the stored field and the variable, so that the -1 found later can only come from
    // the choice made in the window.
    Open_Database_File(Manager_Option_DataBase_Path()).Execute("UPDATE backup_dbfile_option2 SET ResultPaperA4PaperState = 0");
    tfResultPaperA4PaperState = false;
    // Several buttons share one object name and are told apart by their "index" property; a
    // negative index clicks every button of that name.
    const auto click = [](QWidget* w, const char* name, int index) {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>(name))
            if (index < 0 || b->property("index").toInt() == index) b->click();
    };
    const int answered = Answer_Modals(
        {{"frmResultPaperOption",
          [&](QWidget* w) {
              click(w, "optPaperColor", 1);
              click(w, "optKindPaper", 1);
              click(w, "chkFirstResultPaper", -1);
              EXPECT_FALSE(w->findChildren<QRadioButton*>("optKindPaper")[2]->isVisible());
              EXPECT_TRUE(w->findChildren<QRadioButton*>("optKindPaper")[1]->styleSheet().contains("0, 255, 0"));
              // Both offset controls have a button called "down", so the search goes through the
              // named control first.
              for (int i = 0; i < 3; ++i) w->findChild<QWidget*>("updwonTopMargin")->findChild<QToolButton*>("down")->click();
              w->findChild<QWidget*>("updwonLeftMargin")->findChild<QToolButton*>("down")->click();
              EXPECT_EQ(w->findChild<QLabel*>("lblResultPaperUpDown")->text(), "3");
              w->findChild<QPushButton*>("cmdOK")->click();
          }}},
        [] { frmTorvanel.mnuSkill[4]->trigger(); });
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(Result_Paper_Option_Window());
    // Checked before the exit saver runs: the window itself has already written this field, with
    // -1 for true.
    EXPECT_TRUE(row("backup_dbfile_option2").contains("ResultPaperA4PaperState=-1"));

    Update_SystemManager_Option_For_EachForm_Variable();  // the saver of exit
    // Overwrite the variables with values opposite to the choices, so that the checks below see
    // what the reload brings back and not what was left in memory.
    tfResultPrintColor = tfResultPaperNormal = tfResultFirstPrint = true;
    tfResultPaperA4PaperState = false;
    lngResultUpDownMargin = lngResultLeftRightMargin = 0;
    ASSERT_TRUE(System_Manager_Option_Table_Handling(3));
    EXPECT_FALSE(tfResultPrintColor);
    EXPECT_FALSE(tfResultPaperNormal);
    EXPECT_FALSE(tfResultFirstPrint);
    EXPECT_TRUE(tfResultSecondPrint);
    EXPECT_FALSE(tfResultThirdPrint);  // exclusive paper switched it off
    EXPECT_TRUE(tfResultPaperA4PaperState);
    EXPECT_EQ(lngResultUpDownMargin, 3);
    EXPECT_EQ(lngResultLeftRightMargin, -1);
}

}  // namespace
