// The shipped texts of the four countries with a file of their own: every text
// the windows, the sheet backgrounds and the sheets look up is in the country's
// file, none falls back to its English default, and the Korean, Japanese and
// Chinese texts are written in their script but for a short list of units and
// abbreviations.
#include "support/country_script.h"
#include "support/install_fixture.h"
#include "support/mainwindow_fixture.h"
#include "support/modal_window.h"

#include "foundation/language_ini.h"
#include "foundation/main_window.h"
#include "foundation/settings_values.h"
#include "foundation/window_captions.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "settings/frm_manager_option.h"
#include "settings/login.h"
#include "shell/member_entry.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <set>
#include <vector>

namespace {

// The shipped texts in the source tree, as opposed to the test's own program folder. File names
// are appended to it directly, so the closing slash has to stay.
const QString kData = QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/");

// One text the program asks for, under the same section, key and default the program itself uses.
// The collectors below bring their different sources into this one form, so that a single loop can
// check them all.
struct Lookup {
    QString section, key, def;
    QString from;  // where the lookup comes from, for the failure message
};

// The rows of every window's caption table.
void addCaptionTables(std::vector<Lookup>& out) {
    // A row without a key has no text to look up and is left out. A row that names its own section
    // is looked up there, any other row in its table's section. Keys are trimmed so that a key
    // written with a trailing blank counts as the same key as one without.
    for (const Caption_Table& t : Caption_Tables())
        for (const Caption_Row& row : t.rows)
            if (row.key)
                out.push_back({row.section ? row.section : t.section, QString(row.key).trimmed(), row.def, t.window});
}

// The captions of every background layout ("SECTION/key" followed by its default).
void addLayoutCaptions(std::vector<Lookup>& out) {
    // The layouts are reached from the data folder by a relative step, so the two folders have to
    // keep their places in the source tree.
    const QString folder = kData + "../tools/picgen/layouts/";
    // A layout text such as INI_X/strY "Some text" gives the section INI_X, the key strY and the
    // default Some text. The raw string needs its own delimiter because the pattern itself
    // contains a closing bracket followed by a quote, which would end a plain raw string early. A
    // default ends at the next quote, as there is no escape for one inside it.
    static const QRegularExpression caption(R"re((INI_\w+)/(\w+) "([^"]*)")re");
    for (const QString& name : QDir(folder).entryList({"*.layout", "*.inc"}, QDir::Files)) {
        QFile f(folder + name);
        // The failure is recorded without leaving the loop: a file that is not open reads as
        // empty, gives no matches, and the remaining layouts are still collected.
        if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << name.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = caption.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            out.push_back({c.captured(1), c.captured(2), c.captured(3), name});
        }
    }
}

// Every text of Language.ini (the sheets' comments, advice, names and the machine
// states) but its switches.
void addLanguageIni(std::vector<Lookup>& out) {
    QFile f(kData + "Language.ini");
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller wraps
    // the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString section;
    // Splitting at the line feed leaves the carriage return of a CRLF file on the line; the
    // trimming below takes it off.
    for (const QString& raw : QString::fromUtf8(f.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        // For "[INI_UNIT]" the closing bracket is at index 9, so 8 characters are taken from index
        // 1. Other lines count only if they hold a "=" and are no comment. The two sections named
        // in the condition hold switches rather than texts, so a country's file need not have
        // them. The shared file's value, all that follows the first "=", becomes the lookup's
        // default.
        if (line.startsWith('[')) section = line.mid(1, line.indexOf(']') - 1).trimmed();
        else if (!line.startsWith(';') && line.contains('=') && section != "INI_USE_DB_LOG" &&
                 section != "UNIT_SETTING_TL520")
            out.push_back({section, line.left(line.indexOf('=')).trimmed(), line.mid(line.indexOf('=') + 1),
                           "Language.ini"});
    }
}

// Texts of other lookups of the program: the main window, its grids and messages.
const Lookup kOtherLookups[] = {
    {"INI_LOGINFRM", "strBannerSubTitle", "Body composition  ·  Torvanel", "login window"},
    {"INI_TORVANELFRM", "strSearchItemLabel", "SEARCH", "main window"},
    {"INI_MEMBERINFO_TORVANELFRM", "strIDNumberLabel", "ID NUMBER", "main window"},
    {"INI_BUTTON_TORVANELFRM", "strResultPageCommand", "RESULT PAGE", "main window"},
    {"INI_MENU_TORVANELFRM", "strMenuASManager", "A/S System Manager(&Q)", "main window"},
    {"INI_GRID_TORVANELFRM", "strGridMemberInfo", "", "member list"},
    {"INI_GRID_TORVANELFRM", "strFirstMeasureData", "Date|Time|ID Number|Sex|Real Age|Body Age|Height|Weight",
     "measurement strip"},
    {"INI_GRID_TORVANELFRM", "strSecondMeasureData", "P.B.F.|M.B.F.|L.B.M.|T.B.W.|B.M.I.|Fatness|Std. WT|W.H.R.",
     "measurement strip"},
    {"INI_GRID_TORVANELFRM", "strThirdMeasureData",
     "B.M.R|T.E.E|Waist|Impedance|BCM In Water|BCM Out Water|EDEMA|Runo Height|Runo Weight", "measurement strip"},
    {"INI_TORVANELFRM", "strUnitsDoNotMatch", "Units do not match!!", "member list"},
    {"INI_TORVANELFRM", "strMeasureAfterRegistration", "Do measurement after member registration.", "measurement"},
    {"INI_PORT_SCAN", "strNotFoundMachine", "Not Found Machine", "analyser query"},
    {"INI_SEND_MEMBER_INFO", "strSendMemberFailed", "Send Member Failed!", "member transfer"},
    {"INI_MANAGE_LOGIN", "strInvalidManagerPassword", "Not a valid Manager Password, Please Input Again",
     "administrator login"},
    {"INI_MANAGER_OPTION", "strRomInitialAtInitialDisplay",
     "ROM Initial is possible at the initial display of main body.", "administrator settings"},
    {"INI_UNIT_SELECT", "strUnitSelectForm", "Unit Setting", "unit window"},
    {"INI_UNIT_SELECT", "strFraUnit", "Unit Setting", "unit window"},
    {"INI_UNIT_SELECT", "strCmdApply", "Apply", "unit window"},
    {"INI_UNIT_SELECT", "strCmdClose", "Close", "unit window"},
    {"INI_MENU_TORVANELFRM", "strMuneImportMemberInformationTitle", "Select member information file.",
     "member import's file dialog"},
    {"INI_MENU_TORVANELFRM", "strImportMemberFileFilter", "Text;Excel Files", "member import's file dialog"},
    {"INI_MEASURE_GRAPH", "strGraphSaveTitle", "Measure Graph Save", "trend graph's save dialog"},
    {"INI_MEASURE_GRAPH", "strGraphSaveFilter", "Image File", "trend graph's save dialog"},
    {"INI_LOGOMAKER", "strOpenAllPictures", "All Picture Files", "logo editor's open dialog"},
    {"INI_LOGOMAKER", "strOpenBitmaps", "Bitmaps", "logo editor's open dialog"},
    {"INI_LOGOMAKER", "strOpenGifImages", "GIF Images", "logo editor's open dialog"},
    {"INI_LOGOMAKER", "strOpenJpegImages", "JPEG Images", "logo editor's open dialog"},
    {"INI_LOGOMAKER", "strOpenMetaFiles", "MetaFiles", "logo editor's open dialog"},
    {"INI_LOGOMAKER", "strOpenIcons", "Icons", "logo editor's open dialog"},
    {"INI_LOGOMAKER", "strOpenAllFiles", "All Files", "logo editor's open dialog"},
    {"INI_TL520_MODE", "strModeWholeBody", "F (Whole Body)", "TRELLIMAR 520 sheet and About"},
    {"INI_TL520_MODE", "strModeUpperBody", "M (Upper Body)", "TRELLIMAR 520 sheet and About"},
    {"INI_TL520_MODE", "strModeLowerBody", "S (Lower Body)", "TRELLIMAR 520 sheet and About"},
    {"INI_MANAGER_OPTION", "strLblMachineStateDisplay", "Machine Display", "administrator settings"},
    {"INI_MANAGER_OPTION", "strDefaultMachineSetting", "MACHINE DEFAULT SETTING", "administrator settings"},
    {"INI_MANAGER_OPTION", "strMenusAtNextStart",
     "The menus of the new country and machine are shown from the next start of the program.",
     "administrator settings"},
    {"INI_TORVANELFRM", "strStatusCountry", "COUNTRY", "status bar"},
    {"INI_TORVANELFRM", "strStatusMachine", "MACHINE", "status bar"},
    {"INI_TORVANELFRM", "strStatusPort", "PORT", "status bar"},
    {"INI_TORVANELFRM", "strStatusBaudRate", "Baud Rate", "status bar"},
    {"INI_TORVANELFRM", "strMachineStateTitle", "Analyser", "main window"},
    {"INI_MENU_TORVANELFRM", "strMenuDataBaseBackup", "DataBase Backup(&B)", "main window"},
    {"INI_MENU_TORVANELFRM", "strMenuDataBaseRestore", "DataBase Restore(&R)", "main window"},
    {"INI_VALUE_WORDS", "strTRUE", "TRUE", "settings values"},
    {"INI_VALUE_WORDS", "strFALSE", "FALSE", "settings values"},
    {"INI_VALUE_WORDS", "strEXTERNAL", "EXTERNAL", "settings values"},
    {"INI_VALUE_WORDS", "strINTERNAL", "INTERNAL", "settings values"},
    {"INI_VALUE_WORDS", "strKOREA", "KOREA", "settings values"},
    {"INI_VALUE_WORDS", "strENGLISH", "ENGLISH", "settings values"},
    {"INI_VALUE_WORDS", "strJAPAN", "JAPAN", "settings values"},
    {"INI_VALUE_WORDS", "strCHINA", "CHINA", "settings values"},
    {"INI_VALUE_WORDS", "strGERMAN", "GERMAN", "settings values"},
    {"INI_VALUE_WORDS", "strETCCOUNTRY", "ETC COUNTRY", "settings values"},
};

// The shipped Language.ini and the countries' files into a test's program folder.
void copyShippedTexts(const QString& program) {
    // The pattern takes Language.ini and the countries' files alike. QFile::copy never overwrites,
    // so this fails if the program folder already has one of them.
    for (const QString& f : QDir(kData).entryList({"Language*.ini"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(kData + f, program + f)) << f.toStdString();
}

// Gives each test a program folder with the shipped texts in it, so that lookups made through the
// language layer read the same files as an installed program.
class CountryTexts : public InstallFixture {
protected:
    void SetUp() override {
        // The base class comes first, because the copy needs the program folder it sets up.
        InstallFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(copyShippedTexts(program));
    }
};

// Gathers the lookups once, then goes through them for each country in turn. Every lookup has to
// be present in the country's own file, and outside German its text also has to pass the script
// rule. Failures are only recorded, so one run lists all the texts that are missing or wrong.
TEST_F(CountryTexts, NoTextOfAWindowBackgroundOrSheetFallsBackToEnglish) {
    // The fixed list goes in first and the three collectors append to it. Where several sources
    // use the same key, the first one in this order is the one named in the failure message.
    std::vector<Lookup> lookups(std::begin(kOtherLookups), std::end(kOtherLookups));
    addCaptionTables(lookups);
    ASSERT_NO_FATAL_FAILURE(addLayoutCaptions(lookups));
    ASSERT_NO_FATAL_FAILURE(addLanguageIni(lookups));
    for (const char* country : {"KOREA", "JAPAN", "CHINA", "GERMAN"}) {
        SCOPED_TRACE(country);
        // The country is a global that the language layer reads, so it has to be set before the
        // file path and the texts are asked for.
        strMultiCountry = country;
        const QString file = Country_Language_Ini_Path();
        const QString codePage = platform::codePageForCountry(strMultiCountry);
        // Made anew for each country, since a key checked for Korean still has to be checked for
        // Japanese.
        std::set<QString> reported;
        for (const Lookup& l : lookups) {
            const QString where = l.section + "/" + l.key + " (" + l.from + ")";
            // The same section and key can come from a caption table, a layout and Language.ini at
            // once. insert() reports false from the second time on, which keeps a missing text
            // from being reported more than once per country.
            if (!reported.insert(l.section + "/" + l.key).second) continue;
            // The country's file is asked directly. GetString_ofINI would hide a missing key,
            // because it goes on to Language.ini and then to the default.
            if (!platform::profileHasKey(file, l.section, l.key, codePage)) {
                ADD_FAILURE() << "falls back to \"" << l.def.toStdString() << "\": " << where.toStdString();
                continue;
            }
            // German is written in Latin letters, so the script rule has nothing to tell it from
            // English by; here only the presence of the key is checked.
            if (strMultiCountry == "GERMAN") continue;
            // The key is known to be in the country's file by now, so this is the country's own
            // text, read the way the program reads it.
            const QString text = GetString_ofINI(l.section, l.key, l.def);
            if (const QString fault = Script_Fault(text, country); !fault.isEmpty())
                ADD_FAILURE() << where.toStdString() << " = \"" << text.toStdString() << "\": " << fault.toStdString();
        }
    }
}

// A message box's buttons speak the country's words, as the program's boxes get
// them through the language layer; without it they keep the toolkit's own.
TEST_F(CountryTexts, MessageBoxButtonsSpeakTheCountrysWords) {
    // The words are UTF-8 literals and are turned into QString with fromUtf8 when compared.
    const struct {
        const char* country;
        const char *yes, *no, *cancel;
    } cases[] = {
        {"KOREA", "예", "아니요", "취소"}, {"JAPAN", "はい", "いいえ", "キャンセル"}, {"CHINA", "是", "否", "取消"},
        {"GERMAN", "Ja", "Nein", "Abbrechen"}, {"ENGLISH", "Yes", "No", "Cancel"},
    };
    // This hook is a global function pointer through which the message box code asks for its
    // button words. The test has to install it itself, and the words follow whatever country is
    // set when a box is prepared.
    platform::Msgbox_Button_Text = Message_Box_Button_Text;
    for (const auto& c : cases) {
        strMultiCountry = c.country;
        QMessageBox box;
        // The buttons come in the order Yes, No, Cancel, so the second one as default means No,
        // whatever the country calls it.
        platform::Msgbox_Prepare(box, "?", platform::vbYesNoCancel | platform::vbDefaultButton2);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes)) << c.country;
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no)) << c.country;
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel)) << c.country;
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No)) << c.country;
    }
    // The hook is taken out again both for the check below and so that it does not stay set for
    // later tests. The checks in the loop are EXPECTs, which do not return, so a wrong word does
    // not skip this line.
    platform::Msgbox_Button_Text = nullptr;
    QMessageBox box;
    platform::Msgbox_Prepare(box, "?", platform::vbOKOnly);
    // Without the hook the wording is the toolkit's own and may vary, so only its presence is
    // checked.
    EXPECT_FALSE(box.button(QMessageBox::Ok)->text().isEmpty());
}

// The script rule itself, on texts that read and texts that do not.
TEST_F(CountryTexts, TheScriptRuleKeepsOnlyListedLatinWords) {
    // The passing Korean texts hold a unit, an abbreviation and an accelerator letter in brackets.
    // The failing ones cover an English phrase, Chinese characters in Korean, Hangul in Japanese,
    // and an English word beside correct Chinese: one foreign word is enough to fail a text.
    const struct {
        const char* country;
        const char* text;
        bool reads;
    } cases[] = {
        {"KOREA", "체지방량(kg)", true},      {"KOREA", "BMI", true},
        {"KOREA", "종료(&X)", true},          {"KOREA", "Body fat", false},
        {"KOREA", "体脂肪", false},           {"JAPAN", "インピーダンス", true},
        {"JAPAN", "体脂肪率 (%)", true},      {"JAPAN", "체지방", false},
        {"CHINA", "内脏脂肪面积(cm2)", true}, {"CHINA", "Muscle 肌肉", false},
    };
    // Script_Fault returns a description of what is wrong, so an empty result means that the text
    // reads.
    for (const auto& c : cases)
        EXPECT_EQ(Script_Fault(QString::fromUtf8(c.text), c.country).isEmpty(), c.reads) << c.country << " " << c.text;
    // The windows' rule passes Latin words of one or two letters.
    EXPECT_TRUE(Script_Fault(QString::fromUtf8("번호 No"), "KOREA", 3).isEmpty());
    // The last argument is the length from which a Latin word counts as a fault: with 3, "No"
    // passes with its two letters and "Nom" does not.
    EXPECT_FALSE(Script_Fault(QString::fromUtf8("번호 Nom"), "KOREA", 3).isEmpty());
}

// The German rule: English words and English defaults the German file words
// otherwise fail; German words, also those spelt like English ones, pass.
TEST_F(CountryTexts, TheGermanRuleFindsEnglish) {
    // The accelerator mark must not hide a word, so "&Close" fails like "Close" would. In
    // "Body-Fat-Analyse" the hyphenated parts count too: the German last part does not save the
    // English ones.
    const struct {
        const char* text;
        bool reads;
    } cases[] = {
        {"Mitglied suchen", true}, {"&Speichern", true},     {"Größe (cm)", true}, {"Name", true},
        {"Alter", true},           {"Login", true},           {"Option", true},     {"Search Member", false},
        {"&Close", false},         {"Body-Fat-Analyse", false}, {"Database Backup", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(German_Fault(QString::fromUtf8(c.text)).isEmpty(), c.reads) << c.text;
}

// TORVANEL_WINDOW_PICTURES=<folder> saves the login window, the main window, the
// member entry's messages and the administrator settings of each country there, to look at for missing glyphs and
// cut texts; without it the test is skipped.
class CountryWindows : public MainWindowTest {};

// Makes pictures for a person to look at and compares nothing itself. For each country it goes
// through the main window, the member entry's messages, the settings tabs and the login window,
// and closes them before the next country.
TEST_F(CountryWindows, PicturesOfTheWindows) {
    const QString folder = qEnvironmentVariable("TORVANEL_WINDOW_PICTURES");
    // GTEST_SKIP returns from the test here, before any folder is made or any window shown.
    if (folder.isEmpty()) GTEST_SKIP() << "TORVANEL_WINDOW_PICTURES is not set";
    QDir().mkpath(folder);
    // This fixture is not CountryTexts, so the shipped texts have to be copied here.
    ASSERT_NO_FATAL_FAILURE(copyShippedTexts(program));
    for (const char* country : {"KOREA", "JAPAN", "CHINA", "GERMAN", "ENGLISH"}) {
        // Set before showReady, so that the windows opened from here on look up their texts for
        // this country.
        strMultiCountry = country;
        // Each picture starts with its country, as in KOREA-main.png, so the countries share one
        // folder without overwriting each other.
        const QString prefix = folder + "/" + country + "-";
        QMainWindow* main = showReady();
        main->grab().save(prefix + "main.png");
        // The member entry's messages for a blank ID, then a blank name, then a
        // blank birthday, each shown as its message box shows it.
        platform::msgboxClearShown();
        // The texts stay in their boxes from one round to the next. The ID set in the second round
        // is still there in the third, so each check gets one field further and stops at the next
        // blank one.
        for (const auto& [box, text] : {std::pair{0, ""}, std::pair{0, "123"}, std::pair{1, "Kim Minsu"}}) {
            frmTorvanel.txtMemberInfo[box]->setText(text);
            Checked_Insert_Update_Possible_State();
        }
        int n = 0;
        // The test run records messages instead of leaving them on screen, so each one is built
        // again as a real box to be pictured. The number in the file name follows the order in
        // which they were raised.
        for (const platform::ShownMessage& m : platform::msgboxShown()) {
            QMessageBox box(QMessageBox::NoIcon, m.title, m.text, QMessageBox::Ok, main);
            box.show();
            box.grab().save(prefix + "member-message-" + QString::number(n++) + ".png");
        }
        platform::msgboxClearShown();
        {
            // The callback is set up before the window is opened, so that it is in place when the
            // window appears. The enclosing braces end the watcher before the main window is
            // closed.
            While_Window_Open settings("frmManagerOption", [&](QWidget* w) {
                for (int tab = 0; tab < 3; ++tab) {
                    // The tab is switched before the picture is taken, giving one picture per tab,
                    // numbered from 0 to 2.
                    if (auto* tabs = w->findChild<QTabWidget*>("tabManagerOption")) tabs->setCurrentIndex(tab);
                    w->grab().save(prefix + "settings-" + QString::number(tab) + ".png");
                }
            });
            Show_frmManagerOption();
        }
        closeWindow();
        // A QPointer turns null if the window is destroyed elsewhere, so the ASSERT and the delete
        // below never work on a dangling pointer.
        const QPointer<QWidget> login = Show_frmStartWindow();
        ASSERT_TRUE(login);
        login->grab().save(prefix + "login.png");
        // Deleted here so that this country's login window is gone before the next country is set.
        delete login.data();
    }
}

}  // namespace
