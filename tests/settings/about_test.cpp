// The About window: the version line with the measuring mode of TRELLIMAR 520,
// the build identification and the close button's caption.
#include "settings_fixture.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/build_info.h"
#include "settings/frm_torvanel_about.h"
#include "shell/frm_torvanel.h"
#include "support/modal_answer.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

using TorvanelAbout = SettingsTest;

// The version line takes no arguments and reads the model and the mode from two globals, so a case
// is complete once both are set. The table shows that the mode counts for one model only: with
// NUVA selected, X4 adds nothing but two spaces.
TEST_F(TorvanelAbout, TheVersionLineShowsTheReportedMode) {
    struct Case { const char* model; const char* mode; const char* tail; };
    // The model is matched without regard to case or outer blanks, as "trellimar 520 " with X5
    // still gives the upper body text. A blank mode reads as no machine found, and an unlisted
    // mode is shown trimmed, so " X7 " ends in "X7".
    const Case cases[] = {
        {"TRELLIMAR 520", "", "    - Not Found Machine"},
        {"TRELLIMAR 520", "  ", "    - Not Found Machine"},
        {"TRELLIMAR 520", "X4", "  F (Whole Body)"},
        {"trellimar 520 ", "X5", "  M (Upper Body)"},
        {"TRELLIMAR 520", "X6", "  S (Lower Body)"},
        {"TRELLIMAR 520", " X7 ", "    - Machine : X7"},
        {"NUVA", "X4", "  "},
    };
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        strTL520DetailModel = c.mode;
        EXPECT_EQ(TorvanelAbout_Version_Line(), QString(PROGRAM_VERSION_TEXT) + c.tail) << c.model << "/" << c.mode;
    }
}

TEST_F(TorvanelAbout, TheWindowShowsTheBuildAndClosesOnEscape) {
    // Only the button's caption is given in the language file, so the window title checked below
    // stays English while the button reads Schliessen.
    writeLanguageIni("[INI_ABOUT_TORVANELFRM]\r\nstrAboutFormClose=Schliessen\r\n");
    strSelectMachine = "TRELLIMAR 520";
    strTL520DetailModel = "X5";
    strBuildIdentificationText = "[EPPNT.HL214] [EXTERNAL]";
    load();
    const int answered = Answer_Modals({{"frmTorvanelAbout",
                                         [](QWidget* w) {
                                             EXPECT_EQ(w->windowTitle(), "About Torvanel Program");
                                             // Only the tail is compared, since the front of the
                                             // label is the program's version text.
                                             EXPECT_TRUE(w->findChild<QLabel*>("lblTorvanelSoftware")->text().endsWith(
                                                 "  M (Upper Body)"));
                                             EXPECT_EQ(w->findChild<QLabel*>("lblTorvanelSubSoftware")->text(),
                                                       "[EPPNT.HL214] [EXTERNAL]");
                                             EXPECT_EQ(w->findChild<QPushButton*>("cmdOK")->text(), "Schliessen");
                                             EXPECT_TRUE(w->findChild<QLabel*>("picAboutMain_img"));
                                             // The window is modal, so the answer has to close it
                                             // itself; here the Escape key does that in place of
                                             // the button.
                                             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                                             QCoreApplication::sendEvent(w, &esc);
                                         }}},
                                       [] { frmTorvanel.mnuPGAbout->trigger(); });
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(Torvanel_About_Window());
}

}  // namespace
