// The main window: menus and pop-up items by country, model and options, the
// status bar, the captions, the layout pass with its minimum size and the
// measurement list, the picture-button hover and the swallowed keys.
#include "support/mainwindow_fixture.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/main_form.h"
#include "interface/member_file_poll.h"
#include "pedometer/lifecorder_link.h"
#include "platform/captions.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vbformat.h"
#include "platform/vuvi_simulator.h"
#include "platform/vuvi_usb.h"
#include "shell/frm_torvanel.h"
#include "shell/torvanel_captions.h"
#include "shell/torvanel_commands.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleHints>
#include <QTimer>

#include <cmath>

namespace {

using MainWindow = MainWindowTest;

// The ASSERT leaves only this helper when the file cannot be opened; the calling test records the
// failure and runs on. One byte is enough, because the caller needs the file to exist and not to
// hold anything particular. The file closes when f goes out of scope.
void writeFile(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

}  // namespace

// Each row sets the globals, loads the window anew and compares the visibility of its menus. The
// globals must be in place before load(), and the window is closed before the next row changes
// them.
TEST_F(MainWindow, MenusFollowCountryModelAndOptions) {
    struct Case {
        const char* country;
        const char* model;
        // These four are the inputs beside country and model. In the rows, file follows menuDB,
        // elk follows cardState and interface follows ocs. The davi entry needs more than its
        // file: the Korean row with the file shows it, while the Japanese and English rows with
        // the file keep it hidden.
        int menuDB;
        bool cardState, ocs, daviFile;
        // expected
        bool file, idSetting, import, elk, interface, davi, unit, usbMode;
    } cases[] = {
        {"KOREA", "DELKAR DORE II", 1, true, true, true, true, true, true, true, true, true, false, false},
        {"KOREA", "QALM 810", 0, false, false, false, false, false, true, false, false, false, false, false},
        {"JAPAN", "TRELLIMAR 520", 0, false, true, true, false, false, true, false, true, false, true, false},
        {"ENGLISH", "DELKAR DORE II", 1, true, false, true, true, false, false, true, false, false, false, false},
        {"GERMAN", "EZA 461", 0, false, false, false, false, false, false, false, false, false, false, false},
        {"ENGLISH", "NUVA", 0, false, false, false, false, false, false, false, false, false, false, true},
        {"KOREA", "NUVEK", 0, false, false, false, false, false, true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Adds country and model to every failure message below, since the expectations themselves
        // are the same lines for each row.
        SCOPED_TRACE(std::string(c.country) + " " + c.model);
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        tfUsedMenuDB = c.menuDB;
        tfUseCardState = c.cardState;
        tfOCSConnectionUsed = c.ocs;
        // The row before may have left the file behind. Without this the second row, which expects
        // it absent, would run with the file of the first.
        QFile::remove(program + "TorvanelDAVI.exe");
        if (c.daviFile) writeFile(program + "TorvanelDAVI.exe");
        load();
        const FrmTorvanel_Controls& f = frmTorvanel;
        EXPECT_EQ(visible(f.mnuFile), c.file);
        // The first three entries of the data base menu follow the menu itself, while entry 3 is
        // checked apart because it does not.
        for (int i = 0; i <= 2; ++i) EXPECT_EQ(visible(f.mnuDB[i]), c.file) << i;
        EXPECT_TRUE(visible(f.mnuDB[3]));  // Exit keeps its design visibility
        EXPECT_EQ(visible(f.mnuIDSetting[6]), c.idSetting);
        EXPECT_EQ(visible(f.mnuImportMemberInformation), c.import);
        EXPECT_EQ(visible(f.mnuELKSetting), c.elk);
        EXPECT_EQ(visible(f.mnuInterface), c.interface);
        EXPECT_EQ(visible(f.mnuDAVI), c.davi);
        EXPECT_EQ(visible(f.mnuUnitSetting), c.unit);
        EXPECT_EQ(visible(f.mnuNUVAUSBModeSetting), c.usbMode);
        // Always there, or never shown.
        for (int i : {0, 1, 4, 5}) EXPECT_TRUE(visible(f.mnuSkill[i])) << i;
        for (int i : {2, 3, 7}) EXPECT_FALSE(visible(f.mnuSkill[i])) << i;
        EXPECT_TRUE(visible(f.mnuExpert));
        EXPECT_TRUE(visible(f.mnuAbout));
        EXPECT_TRUE(visible(f.mnuPGAbout));
        EXPECT_FALSE(visible(f.mnuWindowInfo));
        EXPECT_FALSE(visible(f.mnuSystem));
        EXPECT_FALSE(visible(f.mnuBarcode));
        EXPECT_EQ(intUseBarcode, 0);
        closeWindow();
    }
}

// The shortcuts are read after load() with no country or model set here, so they are checked under
// the fixture's own settings.
TEST_F(MainWindow, MenuShortcuts) {
    load();
    const FrmTorvanel_Controls& f = frmTorvanel;
    const std::pair<QAction*, const char*> shortcuts[] = {
        {f.mnuDB[0], "Ctrl+B"},      {f.mnuDB[1], "Ctrl+R"},         {f.mnuDB[3], "Ctrl+X"},
        {f.mnuSkill[0], "Ctrl+L"},   {f.mnuSkill[1], "Ctrl+S"},      {f.mnuSkill[4], "Ctrl+A"},
        {f.mnuSkill[5], "Ctrl+E"},   {f.mnuImportMemberInformation, "Ctrl+G"},
        {f.mnuSystemOption[0], "Ctrl+Q"}, {f.mnuELKManager[0], "Ctrl+K"}, {f.mnuInterfaceManager[0], "Ctrl+F"},
    };
    // Both sides are compared as QKeySequence, so the test depends on the key combination and not
    // on how a platform spells it.
    for (const auto& [action, keys] : shortcuts)
        EXPECT_EQ(action->shortcut(), QKeySequence(keys)) << action->text().toStdString();
}

// The captions of the items that open the settings windows.
TEST_F(MainWindow, SettingsMenuCaptions) {
    load();
    const FrmTorvanel_Controls& f = frmTorvanel;
    const std::pair<QAction*, QString> captions[] = {
        {f.mnuIDSetting[6], QString::fromUtf8("아이디 자릿수 설정")},
        {f.mnuSystem->menuAction(), "A/S MODE(&N)"},
        {f.mnuSystemOption[0], "A/S System Manager(&Q)"},
        {f.mnuSkill[4], "Result Paper Setting(&A)"},
        {f.mnuUnitSetting, "Unit Setting"},
        {f.mnuPGAbout, "Program About"},
    };
    // text() keeps the ampersand of the access key, which is why the expected captions carry marks
    // such as (&N) and (&Q).
    for (const auto& [action, caption] : captions) EXPECT_EQ(action->text(), caption);
}

// One pop-up menu serves several grids. The argument of PopUpMenu_Setting and byteMemberListSource
// together choose its entries, and the steps build on each other: the search variant only changes
// what the call before it left.
TEST_F(MainWindow, PopUpItemsByGrid) {
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    // Order: Search, sep 3, Delete, selected member, all members, sep 4,
    // selected measurement, all measurements, sep 5, Verify Screen Visible,
    // sep 6, View All Member List, Clear All Member List; then whether Verify is enabled.
    const auto state = [&] {
        // The order of this array is the order of the digits in the expected strings, so a new
        // entry has to be added to both.
        const bool items[] = {visible(f.mnuPopupSearch),           visible(f.mnuPopUpSep3),
                              visible(f.mnuDelete),                visible(f.mnuSelectedMemberInfoDelete),
                              visible(f.mnuAllMemberInfoDelete),   visible(f.mnuPopUpSep4),
                              visible(f.mnuSelectedMeasureInfoDelete), visible(f.mnuAllMeasureInfoDelete),
                              visible(f.mnuPopUpSep5),             visible(f.mnuPopUpVerify),
                              visible(f.mnuPopUpSep6),             visible(f.mnuViewAllMemberList),
                              visible(f.mnuClearAllMemberList)};
        std::string s;
        for (bool b : items) s += b ? '1' : '0';
        // The sign is kept apart from the digits because an entry has two independent properties,
        // being shown and being enabled.
        return s + (f.mnuPopUpVerify->isEnabled() ? "+" : "-");
    };
    byteMemberListSource = 1;
    PopUpMenu_Setting(0);
    // Read in groups, 11111 is Search to all members, 00000 covers the measurement entries and
    // Verify, and 111 is separator 6 with the two list commands that belong to source 1.
    EXPECT_EQ(state(), "1111100000111-");
    Search_PopUpMenu_Setting();
    // Delete and its separator go; the rest stays as the member list left it.
    EXPECT_EQ(state(), "1001100000111-");

    byteMemberListSource = 2;
    PopUpMenu_Setting(0);
    // For source 2 the last three entries go, and separator 5 and Verify come instead, with Verify
    // enabled.
    EXPECT_EQ(state(), "1111100011000+");
    Search_PopUpMenu_Setting();
    // Besides separator 3 and Delete, this call also takes away separator 5 and Verify, digits 9
    // and 10. For source 1 these were hidden already, so there it showed no such effect.
    EXPECT_EQ(state(), "1001100000000-");  // a hidden entry cannot be chosen

    // With the verify panel already open the member list offers no Verify entry, although the
    // source is still 2: digits 9 and 10 drop to 0 and the sign turns to minus.
    f.picVerifyPanel->show();
    PopUpMenu_Setting(0);
    EXPECT_EQ(state(), "1111100000000-");
    f.picVerifyPanel->hide();

    // The argument -1 stands for the measurement grids. The two member deletions, digits 4 and 5,
    // give way to the two measurement deletions, digits 7 and 8. The source is still 2 here, so
    // the argument decides this and not the source.
    PopUpMenu_Setting(-1);
    EXPECT_EQ(state(), "1110001100000-");
}

// The grids' MouseUp signals are emitted directly, so the test runs the connected handlers without
// real mouse positions. The steps share one window, and each builds on the source that the step
// before it set.
TEST_F(MainWindow, RightButtonOnAGridSetsTheListSourceAndShowsItsItems) {
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    emit f.GridVerifyMemberInfo->MouseUp(Qt::RightButton);
    // The menu is closed after each right click, so that the last check can tell whether the left
    // click opened it.
    f.mnuPopMenu->close();
    EXPECT_EQ(byteMemberListSource, 2);
    // The view number changes together with the source, so a right click in the verify list also
    // makes that list the current view.
    EXPECT_EQ(intMemberListView, 2);
    EXPECT_TRUE(visible(f.mnuPopUpVerify));
    emit f.GridVerifyMeasureInfo->MouseUp(Qt::RightButton);
    f.mnuPopMenu->close();
    EXPECT_EQ(byteMemberListSource, 2);  // the measurement list leaves it
    EXPECT_TRUE(visible(f.mnuSelectedMeasureInfoDelete));
    emit f.GridMemberInfo->MouseUp(Qt::RightButton);
    f.mnuPopMenu->close();
    EXPECT_EQ(byteMemberListSource, 1);
    EXPECT_TRUE(visible(f.mnuViewAllMemberList));
    // The left button goes last, after the menu has been closed, so a visible menu here could only
    // come from this click.
    emit f.GridMemberInfo->MouseUp(Qt::LeftButton);
    EXPECT_FALSE(f.mnuPopMenu->isVisible());
}

// Some models carry another name in Japan. The table pairs renamed models with the same model in
// another country, such as QALM 810, which reads CORVA NIL 810 for JAPAN and stays as it is for
// ENGLISH. EZA 461 keeps its name in Japan too.
TEST_F(MainWindow, StatusBarNamesTheCountryModelAndPort) {
    struct Case {
        const char* country;
        const char* model;
        const char* shown;
    } cases[] = {
        {"JAPAN", "QALM 810", "CORVA NIL 810"}, {"JAPAN", "QALM 610", "CORVA NIL 610"},
        {"JAPAN", "QALM 410", "CORVA NIL 410"}, {"JAPAN", "NUVA", "NUVA 9"},
        {"JAPAN", "NUVEK", "NUVEK 9"},          {"JAPAN", "SUVO 582 DORE", "SUVO 582 JP"},
        {"JAPAN", "EZA 461", "EZA 461"},        {"ENGLISH", "QALM 810", "QALM 810"},
        {"KOREA", "NUVA", "NUVA"},              {"GERMAN", "SUVO 582 DORE", "SUVO 582 DORE"},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        // The two ports differ on purpose: the status text must show 3, the first port, while each
        // frame title must show its own number.
        intCom1Port = 3;
        intCom2Port = 4;
        strCom1BaudRate = "38400";
        showReady();
        const FrmTorvanel_Controls& f = frmTorvanel;
        // The form of arg() with two strings fills %1 and %2 in one pass, so a percent sign inside
        // a name could not be taken for a place marker.
        EXPECT_EQ(f.stsBarPanel[1]->text(), QString("COUNTRY : %1  MACHINE : %2  PORT : 3  Baud Rate : 38400")
                                                 .arg(c.country, c.shown))
            << c.country << " " << c.model;
        EXPECT_EQ(f.fraCom1->title(), "COM 3");
        EXPECT_EQ(f.fraCom2->title(), "COM 4");
        EXPECT_EQ(f.stsBarPanel[0]->text(), kMainWindowVersionText);
        EXPECT_EQ(f.stsBarPanel[2]->text(), platform::vbFormatDate(QDate::currentDate(), strShortDateFormat));
        closeWindow();
    }
    // TRELLIMAR 520 adds the detail model its analyser reported.
    strMultiCountry = "ENGLISH";
    strSelectMachine = "TRELLIMAR 520";
    // The detail model stands after the model name, set off by two spaces on each side. The check
    // looks for that part of the text and leaves out the port and baud rate.
    strTL520DetailModel = "X5";
    showReady();
    EXPECT_TRUE(frmTorvanel.stsBarPanel[1]->text().contains("MACHINE : TRELLIMAR 520  X5  PORT"));
}

// No Language.ini is written in this test, so the captions must come from the defaults in the
// program.
TEST_F(MainWindow, CaptionsWithoutLanguageIniAreTheDesignCaptions) {
    load();
    const FrmTorvanel_Controls& f = frmTorvanel;
    using platform::Caption;
    EXPECT_EQ(f.form->windowTitle(), "VANTU");
    EXPECT_EQ(Caption(f.lblNewMember), "CLEAR(&C)");
    EXPECT_EQ(Caption(f.lblShortBtnTitle[2]), "LOGO TRANS");  // the button's caption is the default
    EXPECT_EQ(Caption(f.lblShortBtnTitle[7]), "EXIT");
    EXPECT_EQ(Caption(f.lblMemberListI), "Today Member Data");
    EXPECT_EQ(Caption(f.lblMemberListII), "Verify Member Data");
    EXPECT_EQ(Caption(f.lblSearchVerify), "Verify Show");
    EXPECT_EQ(Caption(f.mnuFile), "DATA BASE(&D)");
    EXPECT_EQ(Caption(f.mnuInterface), "Inteferce Setting(&I)");
    EXPECT_EQ(Caption(f.optSearchOption[1]), "A Period Measure Date");
    EXPECT_EQ(Caption(f.lblLCDataDelete), "L.C. Delete");
    EXPECT_EQ(f.lblNewMember->text(), "CLEAR(C)");  // the label shows it without the access-key mark
    // This has to be an ASSERT: itemText() returns an empty string for an index that does not
    // exist, so the loop below would also pass on a list with too few entries.
    ASSERT_EQ(f.cobMemberInfo->count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(f.cobMemberInfo->itemText(i).isEmpty());
    // Index -1 means that nothing is selected. The test with a Language.ini shows the other side,
    // where the text of the third item is the current one.
    EXPECT_EQ(f.cobMemberInfo->currentIndex(), -1);
    EXPECT_TRUE(strBloodDataStandByText.isEmpty());
}

// The same Language.ini serves two loads. It holds both height labels, so the two loads show which
// of them is chosen: German with DELKAR DORE II takes the one with the unit, English with
// TRELLIMAR 520 the one without.
TEST_F(MainWindow, CaptionsFromLanguageIniAndTheirCountryRules) {
    writeLanguageIni("[INI_BUTTON_TORVANELFRM]\r\nstrClearCommand=LEEREN\r\n"
                     "[INI_MEMBERINFO_TORVANELFRM]\r\nstrHeightLabel=Height cm\r\nstrHeightNoUnitLabel=Height\r\n"
                     "strCaloryThirdItem=Moderate\r\n"
                     "[ELK_BLOODP_MACHINE]\r\nstrBloodDataStandByString=Waiting\r\n");
    strMultiCountry = "GERMAN";
    strSelectMachine = "DELKAR DORE II";
    load();
    FrmTorvanel_Controls& f = frmTorvanel;
    EXPECT_EQ(platform::Caption(f.lblNewMember), "LEEREN");
    // The text goes to the label over the button; the button keeps its design caption, which
    // serves as the default when the ini has no entry.
    EXPECT_EQ(f.cmdClear->text(), "CLEAR(&C)");
    EXPECT_EQ(platform::Caption(f.lblHeight), "Height cm");
    EXPECT_EQ(f.cobMemberInfo->currentText(), "Moderate");
    EXPECT_EQ(strBloodDataStandByText, "Waiting");
    EXPECT_EQ(f.optGender[0]->font().pointSize(), 10);
    // The German titles get a smaller font and a fixed width of 1050 twips, which is 70 pixels at
    // 15 twips each, so the width can be compared exactly.
    for (QLabel* title : f.lblShortBtnTitle) {
        EXPECT_EQ(title->font().pointSize(), 8);
        EXPECT_EQ(Twips_Width(title), 1050);
    }
    // Title 2 moves up by 130 twips and grows by the same 130, so its lower edge stays at 420 +
    // 390 = 810. Neither 290 nor 520 is a whole number of pixels, hence the tolerance of one
    // pixel, 15 twips.
    EXPECT_NEAR(Twips_Top(f.lblShortBtnTitle[2]), 420 - 130, 15);
    EXPECT_NEAR(Twips_Height(f.lblShortBtnTitle[2]), 390 + 130, 15);
    // The neighbour shows that the shift is for title 2 alone. 420 twips are exactly 28 pixels, so
    // no tolerance is needed.
    EXPECT_EQ(Twips_Top(f.lblShortBtnTitle[3]), 420);
    // No pedometer in Germany.
    EXPECT_TRUE(f.imgLCDataView->isHidden());
    EXPECT_TRUE(f.txtMemberInfo[8]->isHidden());
    closeWindow();

    strMultiCountry = "ENGLISH";
    strSelectMachine = "TRELLIMAR 520";
    load();
    EXPECT_EQ(platform::Caption(frmTorvanel.lblHeight), "Height");
    EXPECT_NE(frmTorvanel.optGender[0]->font().pointSize(), 10);
}

// The shipped texts of each country replace every English caption the window
// looks up, and the grids keep their columns.
TEST_F(MainWindow, ShippedCountryTextsReplaceTheEnglishCaptions) {
    const char* const countries[] = {"KOREA", "JAPAN", "CHINA", "GERMAN"};
    for (const char* country : countries) {
        const QString name = QString("Language.") + country + ".ini";
        // QFile::copy does not overwrite, so this also fails when the program folder already has a
        // file of that name.
        ASSERT_TRUE(QFile::copy(QString(TORVANEL_SOURCE_DATA_DIR) + "/" + name, program + name)) << country;
    }
    // Collects the captions in a fixed order, so that the same index means the same control in
    // every load. It reads the global window at each call and must run between load() and
    // closeWindow().
    auto captions = [] {
        const FrmTorvanel_Controls& f = frmTorvanel;
        std::vector<QString> texts;
        for (QObject* o : std::initializer_list<QObject*>{
                 f.lblSearchMember, f.cmdVerifyDisplay, f.optGender[0], f.optGender[1], f.lblIDNumber, f.lblGender,
                 f.lblMemberName, f.lblBirth, f.lblTelePhone, f.lblHeight, f.lblAddress, f.lblCalory,
                 f.lblEmailAddress, f.lblMemo, f.lblNewMember, f.lblMemberInsert, f.lblMemberUpdate,
                 f.lblMemberDelete, f.lblMemberInfo, f.lblMemberListI, f.lblMemberListII, f.mnuFile, f.mnuDB[3],
                 f.mnuExpert, f.mnuSkill[0], f.mnuSkill[1], f.mnuSkill[4], f.mnuSkill[5], f.mnuSystem,
                 f.mnuSystemOption[0], f.mnuAbout, f.mnuPGAbout, f.mnuInterface, f.mnuInterfaceManager[0],
                 f.mnuDelete, f.mnuPopupSearch, f.mnuPopUpVerify, f.mnuELKSetting, f.fraSearchOption,
                 f.optSearchOption[0], f.optSearchOption[1], f.optSearchOption[2], f.cmdVerifyData,
                 f.cmdVerifyHide})
            texts.push_back(platform::Caption(o));
        for (QLabel* title : f.lblShortBtnTitle) texts.push_back(platform::Caption(title));
        for (int i = 0; i < f.cobMemberInfo->count(); ++i) texts.push_back(f.cobMemberInfo->itemText(i));
        // Row 0 is the heading row of the grid, so one column heading is checked along with the
        // controls.
        texts.push_back(f.GridMemberInfo->TextMatrix(0, 3));
        return texts;
    };
    auto columns = [] {
        const FrmTorvanel_Controls& f = frmTorvanel;
        return std::vector<int>{f.GridMemberInfo->Cols(), f.GridMeasureFirstInfo->Cols(),
                                f.GridMeasureBloodInfo->Cols()};
    };
    // The English defaults the shipped Language.ini gives.
    ASSERT_TRUE(QFile::copy(QString(TORVANEL_SOURCE_DATA_DIR) + "/Language.ini", program + "Language.ini"));
    strMultiCountry = "ENGLISH";
    load();
    // The English texts are taken first and kept by value, because the window they came from is
    // closed before the other countries load.
    const std::vector<QString> english = captions();
    const std::vector<int> englishColumns = columns();
    closeWindow();
    for (const char* country : countries) {
        strMultiCountry = country;
        load();
        const std::vector<QString> texts = captions();
        // The loop uses one index for both lists, so a different number of captions, for example
        // from the combo box, has to stop the test here.
        ASSERT_EQ(texts.size(), english.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            // An empty caption also differs from the English one, so the comparison after this
            // would not notice a missing text.
            EXPECT_FALSE(texts[i].isEmpty()) << country << " caption " << i;
            EXPECT_NE(texts[i], english[i]) << country << " caption " << i;
        }
        EXPECT_EQ(columns(), englishColumns) << country;
        closeWindow();
    }
}

// The minimum is 15360 by 11520 twips, which is 1024 by 768 pixels at 15 twips per pixel.
TEST_F(MainWindow, WindowSnapsBackToItsMinimumSize) {
    showReady();
    EXPECT_EQ(frmTorvanel_Width(), 15360);
    EXPECT_EQ(frmTorvanel_Height(), 11520);
    // One side below the minimum is enough to reset both: 20000 by 11000 comes back as 15360 by
    // 11520, although its width was large enough.
    const std::pair<int, int> smaller[] = {{14000, 11520}, {15360, 9000}, {20000, 11000}, {12000, 15000}};
    for (const auto& [w, h] : smaller) {
        frmTorvanel_Set_Size(w, h);
        EXPECT_EQ(frmTorvanel_Width(), 15360) << w << "x" << h;
        EXPECT_EQ(frmTorvanel_Height(), 11520) << w << "x" << h;
        EXPECT_EQ(frmTorvanel.form->size(), QSize(1024, 768));
    }
    frmTorvanel_Set_Size(18000, 13000);
    EXPECT_EQ(frmTorvanel_Width(), 18000);
    // The ratios are the new size over the minimum size, here 1.171875 for the width. 13000 twips
    // are not a whole number of pixels, so the height ratio matches only when it is worked out
    // from the twips and not from a size rounded to pixels.
    EXPECT_FLOAT_EQ(sngFormWidthRatio, 18000.0f / 15360);
    EXPECT_FLOAT_EQ(sngFormHeightRatio, 13000.0f / 11520);
}

// The measurement list needs a window higher than 12750 twips. Both 12750 and 12751 come to 850
// pixels, so the limit has to be judged in twips; a test on the pixel height could not tell them
// apart.
TEST_F(MainWindow, MeasurementListUnderTheEntryPanelFromItsHeight) {
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    frmTorvanel_Set_Size(15360, 12750);
    EXPECT_TRUE(f.picVerifyMeasureData->isHidden());

    frmTorvanel_Set_Size(15360, 12751);
    ASSERT_FALSE(f.picVerifyMeasureData->isHidden());
    const int onePixel = 15;
    // The position works out at 5640 twips. One pixel of difference is allowed, because controls
    // are placed on whole pixels.
    EXPECT_NEAR(Twips_Top(f.picVerifyMeasureData), 1800 + 3615 + 225, onePixel);
    // Stretched with the window (3435 + 1231), then 3600 shorter.
    EXPECT_NEAR(Twips_Height(f.picVerifyMeasureData), 3435 + (12751 - 11520) - 3600, onePixel);
    EXPECT_NEAR(Twips_Width(f.picVerifyMeasureData), 14715, onePixel);
    EXPECT_EQ(f.GridVerifyMeasureInfo->size(), f.picVerifyMeasureData->size());

    // View II puts it in the place of the result grids at their height.
    Select_Member_List_View(2);
    EXPECT_EQ(byteMemberListSource, 2);
    EXPECT_TRUE(f.picMemberInfo->isHidden());
    EXPECT_FALSE(f.picVerifyMember->isHidden());
    EXPECT_EQ(f.picVerifyMeasureData->y(), f.picMeasureResultI->y());
    EXPECT_NEAR(Twips_Height(f.picVerifyMeasureData), 3435, onePixel);
    Select_Member_List_View(1);
    EXPECT_FALSE(f.picVerifyMeasureData->isHidden());
    frmTorvanel_Set_Size(15360, 11520);
    EXPECT_TRUE(f.picVerifyMeasureData->isHidden());
}

TEST_F(MainWindow, LayoutFollowsTheWindowSize) {
    strSelectMachine = "DELKAR DORE II";
    intUsedIDNumberLength = 9;
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    // The positions are taken at the minimum size, before the resize, because the expectations are
    // written as distances moved from them.
    const QRect bottom = f.imgTorvanel_Bottom->geometry();
    const QRect button5 = f.imgShortButton[5]->geometry();
    frmTorvanel_Set_Size(23040, 13520);  // 1.5 times as wide, 2000 twips higher
    // Keeps its distance from the right and the bottom edge.
    EXPECT_NEAR(Twips_Left(f.imgTorvanel_Bottom), platform::pixelsToTwips(bottom.x()) + 23040 - 15360, 15);
    // The height grows from 11520 to 13520, so anything tied to the lower edge moves down by the
    // full 2000 twips.
    EXPECT_NEAR(Twips_Top(f.imgTorvanel_Bottom), platform::pixelsToTwips(bottom.y()) + 2000, 15);
    // Short buttons keep their share of the width; titles follow.
    EXPECT_NEAR(Twips_Left(f.imgShortButton[5]), std::lrint(9570 * 1.5), 15);
    // The title lies 735 twips, or 49 pixels, to the right of its button. That distance does not
    // grow with the window, and neither does the button's width.
    EXPECT_EQ(f.lblShortBtnTitle[5]->x(), f.imgShortButton[5]->x() + platform::twipsToPixels(735));
    EXPECT_EQ(f.imgShortButton[5]->width(), button5.width());
    // The member list grows and scales its columns; the last shown column takes the rest.
    EXPECT_NEAR(Twips_Width(f.picTodayMember), 6675 + 23040 - 15360, 15);
    // The panel takes the whole gain in width, 6675 + 7680 = 14355, and the grid inside is 75
    // narrower, about 14280.
    EXPECT_EQ(f.GridMemberInfo->Width(), Twips_Width(f.picTodayMember) - 75);
    // The columns have their own ratio, about 14280 / 6975 = 2.047, which is not the 1.5 of the
    // window. Column 1 then becomes 2250 * 2.047, rounded to 4606.
    EXPECT_FLOAT_EQ(sngMemberGridWidthRatio, static_cast<float>(f.GridMemberInfo->Width()) / 6975);
    const double ratio = sngMemberGridWidthRatio;
    EXPECT_EQ(f.GridMemberInfo->ColWidth(1), std::lrint(2250 * ratio));
    EXPECT_EQ(f.GridMemberInfo->ColWidth(3), std::lrint(1950 * ratio));
    int sum = 0;
    for (int c = 0; c < f.GridMemberInfo->Cols(); ++c) sum += f.GridMemberInfo->ColWidth(c);
    // Rounding each column would leave a small difference in the sum. Since the last shown column
    // takes the rest, the sum is exact: the grid width less 330.
    EXPECT_EQ(sum, f.GridMemberInfo->Width() - 330);
    // The result grids stretch with their panel.
    EXPECT_EQ(f.GridMeasureFirstInfo->Width(), Twips_Width(f.picMeasureResultI) - 75);
}

TEST_F(MainWindow, MinimisedWindowKeepsItsLayout) {
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    const QRect before = f.picTodayMember->geometry();
    f.form->showMinimized();
    QCoreApplication::processEvents();
    // Calls the layout pass directly while the window is minimised, so the test does not depend on
    // the platform sending a resize event. The pass must leave the controls alone in that state.
    frmTorvanel_Form_Resize();
    f.form->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.picTodayMember->geometry(), before);
}

TEST_F(MainWindow, HoverLeavesOnlyTheLastButtonHighlighted) {
    load();
    const FrmTorvanel_Controls& f = frmTorvanel;
    // The picture a label shows is read from its imageIndex property, so the test compares numbers
    // and not pixels.
    const auto image = [](QLabel* l) { return l->property("imageIndex").toInt(); };
    const auto colour = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
    Picture_Button_Hover(f.imgShortButton[1]);  // before the first activation: nothing
    EXPECT_EQ(image(f.imgShortButton[1]), 3);
    // Hovering has no effect until the window has been activated once, so the same call is
    // repeated after this line and now changes the picture.
    frmTorvanel_Form_Activate();
    Picture_Button_Hover(f.imgShortButton[1]);
    EXPECT_EQ(image(f.imgShortButton[1]), 4);
    EXPECT_EQ(colour(f.lblShortBtnTitle[1]), QColor(Qt::red));
    // Moving to another button must restore the one before. Button 1 goes from 4 back to 3 with a
    // white title, and button 2 goes from 5 to 6.
    Picture_Button_Hover(f.lblShortBtnTitle[2]);  // the title hovers its button
    EXPECT_EQ(image(f.imgShortButton[1]), 3);
    EXPECT_EQ(colour(f.lblShortBtnTitle[1]), QColor(Qt::white));
    EXPECT_EQ(image(f.imgShortButton[2]), 6);
    Picture_Button_Hover(f.lblMemberUpdate);
    EXPECT_EQ(image(f.imgShortButton[2]), 5);
    EXPECT_EQ(image(f.imgUpdateMember), 31);
    // The member buttons use other colours than the short buttons: white while hovered and black
    // at rest, against red and white for the short titles.
    EXPECT_EQ(colour(f.lblMemberUpdate), QColor(Qt::white));
    Picture_Button_Hover(f.imgSearchBtn);
    EXPECT_EQ(image(f.imgUpdateMember), 26);
    EXPECT_EQ(colour(f.lblMemberUpdate), QColor(Qt::black));
    EXPECT_EQ(image(f.imgSearchBtn), 24);
    // Resets the pictures without another button being hovered, so the last highlighted one, 24,
    // returns to 23.
    Initial_Image_List();
    EXPECT_EQ(image(f.imgSearchBtn), 23);
    EXPECT_EQ(image(f.imgPortOpenStateOne), 21);  // a closed port
}

TEST_F(MainWindow, F5IsSwallowedEverywhere) {
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    // Counts the key presses that reach a control.
    struct Recorder : QObject {
        int keys = 0;
        // Returning false lets the key go on to the control, so the recorder counts without
        // changing what happens.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) ++keys;
            return false;
        }
    };
    for (QWidget* target : std::initializer_list<QWidget*>{f.txtMemberInfo[0], f.txtSearchContent, f.GridMemberInfo,
                                                          f.cobMemberInfo, f.mskBirthDay}) {
        Recorder recorder;
        // Of the filters on one object the last installed runs first, so a count of 0 means that
        // F5 was stopped before it came to the control's own filters.
        target->installEventFilter(&recorder);
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(target, &f5);
        EXPECT_EQ(recorder.keys, 0) << target->objectName().toStdString();
        // F6 is the counter-check: it must reach the same recorder, which proves that the 0 for F5
        // does not come from a recorder that hears nothing.
        QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QApplication::sendEvent(target, &f6);
        EXPECT_EQ(recorder.keys, 1) << target->objectName().toStdString();
        target->removeEventFilter(&recorder);
    }
    EXPECT_TRUE(shownTexts().empty());
    // Has to exist before the key is sent, because a modal window holds the sendEvent call until
    // something closes it.
    const Modal_Window_Closer closer;
    QKeyEvent excel(QEvent::KeyPress, Qt::Key_F9, Qt::AltModifier | Qt::ShiftModifier);
    QApplication::sendEvent(f.txtMemberInfo[1], &excel);
    EXPECT_EQ(closer.last(), "frmUseExcelObject");
}

TEST_F(MainWindow, LoadSetsTheControlsByModelAndOptions) {
    strMultiCountry = "ENGLISH";
    strSelectMachine = "SUVO RUNO";
    intUsedIDNumberLength = 6;
    tfCharIDState = true;
    tfCurrentIsKgLb = true;
    load();
    const FrmTorvanel_Controls& f = frmTorvanel;
    // The length of the ID field follows intUsedIDNumberLength, while field 1 has its own limit of
    // 9.
    EXPECT_EQ(f.txtMemberInfo[0]->maxLength(), 6);
    EXPECT_EQ(f.txtMemberInfo[1]->maxLength(), 9);
    EXPECT_TRUE(tfKidsModelSelected);
    // This model cannot use the first search option, so the second one is chosen in its place.
    EXPECT_FALSE(f.optSearchOption[0]->isEnabled());
    EXPECT_TRUE(f.optSearchOption[1]->isChecked());
    EXPECT_TRUE(f.txtMemberInfo[3]->isHidden());  // feet and inches instead
    EXPECT_FALSE(f.txtHeightFeet->isHidden());
    EXPECT_FALSE(f.cmdUpdateMember->isEnabled());
    EXPECT_TRUE(f.optGender[0]->isChecked());
    EXPECT_TRUE(f.lblOmre414DoreMachineStateDisplay->isHidden());
    EXPECT_EQ(f.lstMemberIDNumber->property("tag").toString(), "NS");
    EXPECT_EQ(f.lstSearchContent->y(), f.txtSearchContent->y() + f.txtSearchContent->height());
    // Loading alone does not make the window ready; the flag is true only after the activation, as
    // the timer test checks.
    EXPECT_FALSE(tfMainWindowReady);
    closeWindow();

    // TRELLIMAR 520 keeps its unit in Language.ini and ends its load with the
    // goal and weight layouts, whatever the country.
    writeLanguageIni("[UNIT_SETTING_TL520]\r\nSelectUnit=1\r\n");
    strMultiCountry = "KOREA";
    strSelectMachine = "TRELLIMAR 520";
    // Set to false so that the true after load() can only come from SelectUnit=1 in the ini.
    tfCurrentIsKgLb = false;
    tfTL520FeatureFlags[0] = true;
    load();
    EXPECT_TRUE(tfCurrentIsKgLb);
    EXPECT_TRUE(frmTorvanel.txtMemberInfo[3]->isHidden());
    EXPECT_FALSE(frmTorvanel.txtHeightFeet->isHidden());
    EXPECT_FALSE(frmTorvanel.comTargetPbf->isHidden());
    EXPECT_EQ(frmTorvanel.comTargetPbf->count(), 29);
    EXPECT_EQ(frmTorvanel.comWrestlerMode->itemText(2), "High School");
    // The list is filled but stays hidden, so its contents do not depend on whether it is shown.
    // The first feature flag, the one set here, brings up the goal list and not this one.
    EXPECT_TRUE(frmTorvanel.comWrestlerMode->isHidden());
}

TEST_F(MainWindow, ActivationStartsTheTimersAndThePollByModel) {
    strSelectMachine = "PYRANO DORE";
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    EXPECT_TRUE(f.trmCurrencyTime->isActive());
    EXPECT_EQ(f.trmCurrencyTime->interval(), 1000);
    EXPECT_TRUE(f.trmDataCommandRealTime->isActive());
    strSelectMachine = "QALM 810";
    // State 5 is reset to 0 by the activation, while state 4 below must survive it, because a
    // reset there would break off a measurement that is being decoded.
    byteLinkTransferState = 5;
    frmTorvanel_Form_Activate();
    EXPECT_FALSE(f.trmDataCommandRealTime->isActive());
    EXPECT_EQ(byteLinkTransferState, 0);
    byteLinkTransferState = 4;  // a measurement being decoded keeps its state
    frmTorvanel_Form_Activate();
    EXPECT_EQ(byteLinkTransferState, 4);
    strSelectMachine = "EZA 461";
    frmTorvanel_Form_Activate();
    EXPECT_TRUE(f.trmDataCommandRealTime->isActive());
    EXPECT_TRUE(tfMainWindowReady);
    // Every model whose activation starts the poll, and some whose activation stops it.
    struct Case {
        const char* model;
        bool polled;
    } cases[] = {
        {"DELKAR DORE", true},  {"PYRANO DORE", true},  {"PLUSOMRE 414", true},   {"RUNO 627", true},
        {"DELKAR DORE II", true}, {"NUVA", true},       {"NUVEK", true},          {"TRELLIMAR 527", true},
        {"BREV 240", true},     {"EZA 461", true},      {"TRELLIMAR 520", true},  {"EZA 868", true},
        {"QALM 610", false},    {"SUVO RUNO", false},   {"OBRU 6.6 DORE", false}, {"VESTRA 730 DORE", false},
    };
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        // Each model is tried with the timer stopped and with it running. From one state alone, an
        // activation that leaves the timer untouched could pass for one that starts or stops it.
        for (bool runningBefore : {false, true}) {
            if (runningBefore) f.trmDataCommandRealTime->start(1000);
            else f.trmDataCommandRealTime->stop();
            frmTorvanel_Form_Activate();
            EXPECT_EQ(f.trmDataCommandRealTime->isActive(), c.polled) << c.model << " running " << runningBefore;
            if (c.polled) { EXPECT_EQ(f.trmDataCommandRealTime->interval(), 1000) << c.model; }
        }
    }
    // The last model in the table stops the timer anyway; this keeps it stopped at the end of the
    // test whatever the table's last row is.
    f.trmDataCommandRealTime->stop();
}

TEST_F(MainWindow, ThePedometerPollRunsOnlyWhileItHasWork) {
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    // No pedometer library: no pedometer can answer, so nothing is polled.
    ASSERT_EQ(platform::Vuvi_Get_Backend(), nullptr);
    EXPECT_FALSE(f.trmLifeCorder->isActive());
    // A pedometer may be plugged into the library: the poll runs every second, and its tick starts it again.
    platform::Simulated_Vuvi_Device device;
    // The library keeps a pointer to a local object, so it has to be set back to nullptr before
    // this test ends, which the second half does.
    platform::Vuvi_Set_Backend(&device);
    frmTorvanel_Form_Activate();
    EXPECT_TRUE(f.trmLifeCorder->isActive());
    EXPECT_EQ(f.trmLifeCorder->interval(), 1000);
    trmLifeCorder_Timer();
    EXPECT_TRUE(f.trmLifeCorder->isActive());
    // The simulated device has nothing plugged in at this point, so the state stays 0 and the poll
    // goes on only because a library is there.
    EXPECT_EQ(byteLifeCorderLinkState, 0);
    // The library gone while a pedometer was done with: the tick finds it unplugged and stops the poll.
    platform::Vuvi_Set_Backend(nullptr);
    byteLifeCorderLinkState = 9;
    // Without a library an unfinished state still counts as work. The poll therefore gets one more
    // tick, which clears state 9 to 0 and only then stops the timer.
    EXPECT_TRUE(LifeCorder_Poll_Has_Work());
    trmLifeCorder_Timer();
    EXPECT_EQ(byteLifeCorderLinkState, 0);
    EXPECT_FALSE(f.trmLifeCorder->isActive());
    // A new activation must not bring the poll back while there is no library and the state is 0.
    frmTorvanel_Form_Activate();
    EXPECT_FALSE(f.trmLifeCorder->isActive());
}

TEST_F(MainWindow, TheReceiveMonitorKeepsItsNewestLinesAndNoneWhileHidden) {
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    ASSERT_TRUE(f.fraStateView->isHidden());
    // Checks that the hook is set, so that a missing one fails here and not in the calls below.
    ASSERT_TRUE(Link_View.stateViewAddLine);
    // Hidden, it is emptied when it is next shown: the lines a poll sends are not kept.
    for (int i = 0; i < 5; ++i) Link_View.stateViewAddLine("\x02" "A\x03     3");
    EXPECT_EQ(f.lstStateView->count(), 0);
    EXPECT_EQ(intReceiveMonitorRows, 1000);
    const int keptRows = intReceiveMonitorRows;
    intReceiveMonitorRows = 20;  // the same rule on a shorter list
    f.fraStateView->show();
    for (int i = 1; i <= 25; ++i) Link_View.stateViewAddLine(QString::number(i));
    // Of the 25 lines the first five are dropped from the top, which leaves 6 in row 0 and 25 in
    // row 19.
    ASSERT_EQ(f.lstStateView->count(), 20);
    EXPECT_EQ(f.lstStateView->item(0)->text(), "6");
    EXPECT_EQ(f.lstStateView->item(19)->text(), "25");
    // The current row follows the newest line, so the list stays scrolled to its end.
    EXPECT_EQ(f.lstStateView->currentRow(), 19);
    f.fraStateView->hide();
    // Once hidden, the list takes no new line, even though it keeps the ones it already has.
    Link_View.stateViewAddLine("26");
    EXPECT_EQ(f.lstStateView->item(19)->text(), "25");
    // The limit is a global that outlives this test, so the saved value goes back for the tests
    // after it.
    intReceiveMonitorRows = keptRows;
}

TEST_F(MainWindow, TheTextCursorRestsAfterTheLastKeyAndBlinksAgainAtTheNext) {
    const int keptRest = intCursorRestMs;
    QStyleHints* hints = QGuiApplication::styleHints();
    showReady();
    intCursorRestMs = 50;
    // A key wakes the cursor (an earlier test of this process may have left it at rest).
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(frmTorvanel.txtSearchContent, &press);
    // Read after the key, when the cursor is sure to blink; at rest the value is 0, and the
    // comparison at the end would mean nothing.
    const int flashTime = hints->cursorFlashTime();
    ASSERT_GT(flashTime, 0);
    // The rest begins through a timer, so events have to be processed until it fires. The ten
    // seconds are only an upper limit for a slow machine.
    QDeadlineTimer deadline(10000);
    while (hints->cursorFlashTime() != 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(hints->cursorFlashTime(), 0);
    // Shift serves as the key because it types nothing. The one event object can be sent again,
    // and the blinking must return at the same rate as before.
    QCoreApplication::sendEvent(frmTorvanel.txtSearchContent, &press);
    EXPECT_EQ(hints->cursorFlashTime(), flashTime);
    // The order matters: the old rest time is put back first, and the key after it starts the wait
    // again with that time and not with the 50 ms.
    intCursorRestMs = keptRest;
    QCoreApplication::sendEvent(frmTorvanel.txtSearchContent, &press);  // the long rest again
}

// The clock's panel keeps its place while its text needs the same room, and
// takes the room a longer or shorter text needs.
TEST_F(MainWindow, ClockPanelTakesTheWidthItsTextNeeds) {
    showReady();
    QLabel* clock = frmTorvanel.stsBarPanel[2];
    // Changes the format and runs the timer's handler directly, so the test does not wait a second
    // for the clock to tick.
    const auto tick = [&](const char* dateFormat) {
        strDateFormat = dateFormat;
        trmCurrencyTime_Timer();
        QCoreApplication::processEvents();
    };
    // The panel fits when its width is exactly what its text asks for, neither cut off nor with
    // room to spare.
    const auto fits = [&] { return clock->width() == clock->sizeHint().width(); };
    // The new width comes through the layout's events and may need more than one round, so the
    // condition is tried again until it holds or ten seconds have passed.
    const auto waitFor = [](const std::function<bool()>& done) {
        QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    };
    tick("yy-mm-dd");
    ASSERT_TRUE(waitFor(fits));
    const int narrow = clock->width();
    tick("mmmm dd, yyyy");
    // The check for a greater width is needed as well, because the month's name has to widen the
    // panel and fitting alone would not show that it grew.
    ASSERT_TRUE(waitFor([&] { return fits() && clock->width() > narrow; }));
    tick("yy-mm-dd");
    // Going back to the short format must give exactly the first width, so the panel also shrinks
    // and does not keep the greatest width it had.
    EXPECT_TRUE(waitFor([&] { return fits() && clock->width() == narrow; }));
    tick("dd-mm-yy");  // another text of the same shape: the panel stays as it is
    EXPECT_EQ(clock->width(), narrow);
    // Equal limits mean a fixed width, so the layout cannot stretch or squeeze the panel between
    // two ticks.
    EXPECT_EQ(clock->minimumWidth(), clock->maximumWidth());
}
