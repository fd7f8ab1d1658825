// State texts, the status bar, the progress window and the blinking warning window.
#include "toolkit_fixture.h"

#include "foundation/progress.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
// Checks how the state of a running job reaches the user: state codes turned into texts,
// connection details put into the main window's panels and frames, and two windows that open and
// close. The tests drive free functions that work on shared globals, so each test first sets the
// state codes or hooks its own widgets into MainForm. The progress and warning windows are
// followed through their whole life, from loading to removal.
class ProgressTest : public ToolkitFixture {};
}  // namespace

TEST_F(ProgressTest, StateTexts) {
    // The trailing blanks belong to the expected texts, and the comparison is exact.
    const char* program[] = {"Current Program State is Wait ",
                             "Current Program State is Member Trans ",
                             "Current Program State is Logo Send ",
                             "Current Program State is Search Sreial ",
                             "Current Program State is Measure Data Analyze ",
                             "Current Program State is Port Scan ",
                             "",
                             ""};
    // Codes are listed apart from the loop index because the last one is 255, not 7; like 6, it
    // has no text and must give an empty string.
    const uint8_t programStates[] = {0, 1, 2, 3, 4, 5, 6, 255};
    for (int i = 0; i < 8; ++i) {
        byteLinkTransferState = programStates[i];
        EXPECT_EQ(Show_Current_Program_Porcess_State(), program[i]) << int(programStates[i]);
    }
    const char* machine[] = {"LOGIN OFF ", "LOGIN IN ", "MEASURE WEIGHT", "INPUT HEIGHT", "INPUT AGE",
                             "SELECT GENDER", "MEASURING", ""};
    for (int i = 0; i < 8; ++i) {
        // Here the index is the code itself, and 7, one past the last named state, must give an
        // empty string.
        byteMachineProcessState = static_cast<uint8_t>(i);
        EXPECT_EQ(Show_Current_Machine_Porcess_State(), machine[i]) << i;
    }
}

TEST_F(ProgressTest, StatusBarPanelAndPortFrames) {
    QLabel panels[3];
    QGroupBox fraCom1, fraCom2;
    for (int i = 0; i < 3; ++i) MainForm.stsBarPanels[i] = &panels[i];
    MainForm.fraCom1 = &fraCom1;
    MainForm.fraCom2 = &fraCom2;

    strTL520DetailModel = "X4";
    State_Bar_Panel_Display_Comment("ENGLISH", "TRELLIMAR 520", "3", "4", "38400");
    EXPECT_EQ(panels[1].text(), "COUNTRY : ENGLISH  MACHINE : TRELLIMAR 520  X4  PORT : 3  Baud Rate : 38400");
    EXPECT_EQ(fraCom1.title(), "COM 3");
    EXPECT_EQ(fraCom2.title(), "COM 4");
    EXPECT_EQ(panels[0].text(), "");

    // strTL520DetailModel still holds "X4", yet this machine's text must leave it out.
    State_Bar_Panel_Display_Comment("KOREA", "QALM 810", "1", "2", "9600");
    EXPECT_EQ(panels[1].text(), "COUNTRY : KOREA  MACHINE : QALM 810  PORT : 1  Baud Rate : 9600");

    MainForm = Main_Form_Controls{};
    State_Bar_Panel_Display_Comment("KOREA", "QALM 810", "1", "2", "9600");  // no main window yet: nothing
}

TEST_F(ProgressTest, ProgressWindowAppearsCountsAndGoes) {
    QWidget mainWindow;
    MainForm.frmTorvanel = &mainWindow;
    EXPECT_EQ(Global_ProgressBar_Control(), nullptr);
    Global_ProgressBar_Value(3);  // not loaded: nothing

    Global_ProgressBar_Appear(50);
    QProgressBar* bar = Global_ProgressBar_Control();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 50);
    EXPECT_EQ(bar->value(), 0);
    QWidget* window = bar->window();
    EXPECT_EQ(window->windowTitle(), "Progress Bar");
    EXPECT_EQ(window->parentWidget(), &mainWindow);
    EXPECT_TRUE(window->isVisible());
    // The cast relies on the bar's top-level window being a QDialog; it has the main window as
    // parent but must not block it.
    EXPECT_FALSE(static_cast<QDialog*>(window)->isModal());

    Global_ProgressBar_Value(20);
    EXPECT_EQ(bar->value(), 20);
    Global_ProgressBar_Appear(10);  // again: new range, back to 0
    // The bar is fetched afresh, so the test does not depend on the second call keeping the same
    // widget.
    EXPECT_EQ(Global_ProgressBar_Control()->maximum(), 10);
    EXPECT_EQ(Global_ProgressBar_Control()->value(), 0);

    Global_Progressbar_Disappear();
    EXPECT_EQ(Global_ProgressBar_Control(), nullptr);
    // Closing with no window loaded must do no harm.
    Global_Progressbar_Disappear();
}

TEST_F(ProgressTest, WarningWindowBlinksUntilClosed) {
    // The QPointer turns null once the dialog is destroyed, which the last check uses. The outer
    // blanks and the final line break must be trimmed, while the inner \r\n becomes a single line
    // break.
    QPointer<QDialog> window = Load_frmWarningMessage("  ID 0012: name missing\r\nID 0013: bad birthday  \r\n");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Warning Message");
    auto* text = window->findChild<QPlainTextEdit*>("txtWarningMessage");
    auto* label = window->findChild<QLabel*>("lblWarningMessage");
    auto* close = window->findChild<QPushButton*>("cmdClose");
    auto* timer = window->findChild<QTimer*>("trmWarningMessageTimer");
    ASSERT_TRUE(text && label && close && timer);
    EXPECT_EQ(text->toPlainText(), "ID 0012: name missing\nID 0013: bad birthday");
    EXPECT_EQ(label->text(), "Checked  Error Message ==> Warning");
    EXPECT_EQ(close->text(), "Close");
    // Loading alone leaves the flag off; showing the window sets it.
    EXPECT_FALSE(tfWarningMessageOpen);

    window->show();
    EXPECT_TRUE(tfWarningMessageOpen);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    const auto colour = [&] { return label->palette().color(QPalette::WindowText); };
    EXPECT_TRUE(waitFor([&] { return colour() == QColor(Qt::white); }));
    EXPECT_TRUE(waitFor([&] { return colour() == QColor(Qt::yellow); }));
    // Seeing white a second time proves that the colours alternate rather than change once.
    EXPECT_TRUE(waitFor([&] { return colour() == QColor(Qt::white); }));

    close->click();
    EXPECT_FALSE(tfWarningMessageOpen);
    EXPECT_FALSE(timer->isActive());
    // The timer is still read after the click, so the window must outlive it; its deletion is
    // complete only after this call.
    flushDeletes();
    EXPECT_TRUE(window.isNull());
}

TEST_F(ProgressTest, WarningWindowClosedByEscapeUnloadsToo) {
    QPointer<QDialog> window = Load_frmWarningMessage("x");
    window->show();
    ASSERT_TRUE(tfWarningMessageOpen);
    // QDialog calls reject() on Escape, which bypasses the Close button, so the flag and the
    // deletion must not depend on that button's click.
    window->reject();
    EXPECT_FALSE(tfWarningMessageOpen);
    flushDeletes();
    EXPECT_TRUE(window.isNull());
}
