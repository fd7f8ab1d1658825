/*
 * Pins down how texts and switches are read from and written to the language files. The tests
 * write small files into the fixture's program folder, set the global country where it matters,
 * and compare either the text looked up or the exact bytes left on disk. The country decides two
 * things: the code page for bytes that are not UTF-8, and which country file is asked before
 * Language.ini and the caller's default. A write follows the same search to find the file to
 * change. The last test leaves these files and checks the translations of Qt's own dialogs.
 */
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/codepage.h"
#include "support/install_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace {

class LanguageIni : public InstallFixture {
protected:
    // A file that cannot be opened gives empty bytes, so a missing file and an empty one look the
    // same to the tests.
    QByteArray iniBytes(const QString& name = "Language.ini") const {
        QFile f(program + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeProgramFile(const QString& name, const QByteArray& bytes) const {
        QFile f(program + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

// Holds its duplicates on purpose: strTwice appears twice in one section, and the menu section
// comes back at the end with a key of its own. The cases below rely on which of them wins.
const QByteArray kSample =
    "; comment line\r\n"
    "[INI_MENU_TORVANELFRM]\r\n"
    "strMenuFile=File(&F)\r\n"
    "strMenuExit=\r\n"
    "strProgramExitCommand=Exit\r\n"
    "  strPadded  =   padded value   \r\n"
    "strPipes=one|two|three\r\n"
    "strTwice=first\r\n"
    "strTwice=second\r\n"
    "strEquals=a=b\r\n"
    "[ini_lower_section]\r\n"
    "strKey=lower\r\n"
    "[INI_MENU_TORVANELFRM]\r\n"
    "strOnlyInSecond=late\r\n";

TEST_F(LanguageIni, LookupFollowsTheProfileRules) {
    writeLanguageIni(kSample);
    struct Case { const char* section; const char* key; const char* def; QString expected; };
    // A default is trimmed at its end as well, so "Default text  " comes back without its blanks.
    // The last case shows that the words of a comment line are not taken for a key.
    const Case cases[] = {
        {"INI_MENU_TORVANELFRM", "strMenuFile", "x", "File(&F)"},
        {"ini_menu_torvanelfrm", "STRMENUFILE", "x", "File(&F)"},            // names are case-blind
        {"INI_MENU_TORVANELFRM", "strMenuExit", "Exit(&X)", ""},              // empty value is a value
        {"INI_MENU_TORVANELFRM", "strProgramExitCommand ", "x", "Exit"},     // trailing blank in the key
        {" INI_MENU_TORVANELFRM ", "strPadded", "x", "padded value"},         // blanks around names and value
        {"INI_MENU_TORVANELFRM", "strPipes", "x", "one|two|three"},           // "|" comes back unchanged
        {"INI_MENU_TORVANELFRM", "strTwice", "x", "first"},                   // the first key wins
        {"INI_MENU_TORVANELFRM", "strEquals", "x", "a=b"},                    // value after the first "="
        {"INI_LOWER_SECTION", "strKey", "x", "lower"},
        {"INI_MENU_TORVANELFRM", "strOnlyInSecond", "dflt", "dflt"},          // the first section wins
        {"INI_MENU_TORVANELFRM", "strMissing", "Default text  ", "Default text"},
        {"INI_NO_SUCH_SECTION", "strMenuFile", "Missing section", "Missing section"},
        {"INI_MENU_TORVANELFRM", "comment line", "c", "c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetString_ofINI(c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;
}

TEST_F(LanguageIni, MissingUnreadableOrMalformedFileGivesTheDefaults) {
    // No Language.ini has been written at this point, so this is the case of the missing file.
    EXPECT_EQ(GetString_ofINI("INI_USE_DB_LOG", "intUsedMenuLog", "0"), "0");

    QByteArray junk;
    // A fixed pattern that is the same in every run: 11, 48, 85 and so on. As 37 is odd, each 256
    // steps go through all byte values once, so the junk includes zero bytes, line ends and
    // brackets.
    for (int i = 0; i < 4096; ++i) junk.append(static_cast<char>((i * 37 + 11) % 256));
    writeLanguageIni(junk);
    EXPECT_EQ(GetString_ofINI("INI_MENU_TORVANELFRM", "strMenuFile", "File"), "File");

    // A folder cannot be made under a name a file still holds, so it is made under another name,
    // the file is removed and the folder takes its place.
    QDir().mkpath(program + "Language.ini.d");
    QFile::remove(program + "Language.ini");
    QDir().rename(program + "Language.ini.d", program + "Language.ini");  // a folder, not a file
    EXPECT_EQ(GetString_ofINI("INI_MENU_TORVANELFRM", "strMenuFile", "File"), "File");
}

TEST_F(LanguageIni, LongValueIsCutAndNulsAreRemoved) {
    // The zero byte is added as a QByteArray of its own, because inside the literal it would end
    // the C string and cut off the rest.
    QByteArray ini = "[S]\r\nlong=" + QByteArray(2000, 'x') + "\r\nnul=a" + QByteArray(1, '\0') + "b\r\n";
    writeLanguageIni(ini);
    // Of the 2000 characters written, the first 1023 come back.
    EXPECT_EQ(GetString_ofINI("S", "long", ""), QString(1023, 'x'));
    EXPECT_EQ(GetString_ofINI("S", "nul", ""), "ab");
}

TEST_F(LanguageIni, ReadsUtf8AndTheCountrysCodePage) {
    struct Case { const char* country; const char* codePage; QString text; };
    const Case cases[] = {
        {"KOREA", "CP949", QString::fromUtf8("회원 정보")},
        {"JAPAN", "CP932", QString::fromUtf8("会員情報の表示")},
        {"CHINA", "CP936", QString::fromUtf8("会员信息")},
        {"GERMAN", "CP1252", QString::fromUtf8("Größe ändern")},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        // The bytes are those of the country's code page, and nothing in the file says so; the
        // reader has only the country to go by.
        const QByteArray ini = "[INI_TEST]\r\nstrCaption=" + platform::encodeCodePage(c.text, c.codePage) + "\r\n";
        writeLanguageIni(ini);
        EXPECT_EQ(GetString_ofINI("INI_TEST", "strCaption", "x"), c.text) << c.country;

        // With the country unchanged, the same text in UTF-8 has to be recognised from its bytes.
        writeLanguageIni("[INI_TEST]\r\nstrCaption=" + c.text.toUtf8() + "\r\n");
        EXPECT_EQ(GetString_ofINI("INI_TEST", "strCaption", "x"), c.text) << c.country << " UTF-8";

        // The byte order mark stands directly before the first section's bracket, so it has to be
        // dropped or that section would not be found.
        writeLanguageIni("\xEF\xBB\xBF[INI_TEST]\r\nstrCaption=" + c.text.toUtf8() + "\r\n");
        EXPECT_EQ(GetString_ofINI("INI_TEST", "strCaption", "x"), c.text) << c.country << " UTF-8 with BOM";
    }
}

TEST_F(LanguageIni, EditsAreSeenByTheNextLookup) {
    writeLanguageIni("[S]\r\nk=old\r\n");
    EXPECT_EQ(GetString_ofINI("S", "k", ""), "old");
    // A reader that kept the file and trusted its size and time would still answer "old" here.
    writeLanguageIni("[S]\r\nk=new\r\n");  // same size, same second
    EXPECT_EQ(GetString_ofINI("S", "k", ""), "new");
}

TEST_F(LanguageIni, WriteAppendsMissingSectionAndKey) {
    // There is no file yet, so the write has to create it with both the section and the key.
    SetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", "1");
    EXPECT_EQ(iniBytes(), "[UNIT_SETTING_TL520]\r\nSelectUnit=1\r\n");

    writeLanguageIni("[INI_USE_DB_LOG]\r\nintUsedMenuLog=0\r\n");
    SetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", "1");
    EXPECT_EQ(iniBytes(), "[INI_USE_DB_LOG]\r\nintUsedMenuLog=0\r\n[UNIT_SETTING_TL520]\r\nSelectUnit=1\r\n");
    EXPECT_EQ(GetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", "0"), "1");

    writeLanguageIni("[UNIT_SETTING_TL520]\r\nOther=x\r\n\r\n[NEXT]\r\na=b\r\n");
    // The section is found despite its different case and keeps its spelling. The new key goes
    // after the section's last entry and before the blank line, so the gap to the next section
    // remains.
    SetString_ofINI("unit_setting_tl520", "SelectUnit", "0");
    EXPECT_EQ(iniBytes(), "[UNIT_SETTING_TL520]\r\nOther=x\r\nSelectUnit=0\r\n\r\n[NEXT]\r\na=b\r\n");
}

TEST_F(LanguageIni, WriteChangesOnlyTheKeysLineInTheFilesEncoding) {
    strMultiCountry = "KOREA";
    const QByteArray caption = platform::encodeCodePage(QString::fromUtf8("단위 설정"), "CP949");
    // The Korean caption is in the file only to show that it survives: if the write converted the
    // file to UTF-8, these bytes would change.
    const QByteArray before = "[INI_UNIT]\r\nstrFrmCaption=" + caption + "\r\n[UNIT_SETTING_TL520]\r\nSelectUnit=0\r\n";
    writeLanguageIni(before);
    SetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", "1");
    QByteArray expected = before;
    expected.replace("SelectUnit=0", "SelectUnit=1");
    EXPECT_EQ(iniBytes(), expected);
    EXPECT_EQ(GetString_ofINI("INI_UNIT", "strFrmCaption", ""), QString::fromUtf8("단위 설정"));
}

TEST_F(LanguageIni, CountryFileComesFirstThenLanguageIniThenTheDefault) {
    writeLanguageIni("[INI_LOGIN]\r\nstrBoth=shared\r\nstrShared=Language.ini only\r\n");
    // Section and key are in the opposite case to the lookup, so the country file has to follow
    // the same case-blind rules as Language.ini.
    writeProgramFile("Language.KOREA.ini", QString::fromUtf8("[ini_login]\r\nSTRBOTH=로그인\r\nstrEmpty=\r\n").toUtf8());
    writeProgramFile("Language.GERMAN.ini", "[INI_LOGIN]\r\nstrBoth=Anmeldung\r\n");
    struct Case { const char* country; const char* key; QString expected; };
    const Case cases[] = {
        {"KOREA", "strBoth", QString::fromUtf8("로그인")},
        {"KOREA", "strEmpty", ""},                          // an empty value in the country file is its text
        {"KOREA", "strShared", "Language.ini only"},
        {"KOREA", "strNowhere", "Default"},
        {"GERMAN", "strBoth", "Anmeldung"},
        {"JAPAN", "strBoth", "shared"},                      // no file for the country
        {"ENGLISH", "strBoth", "shared"},
        {"ETC COUNTRY", "strBoth", "shared"},
    };
    // strShared shows the step from the country file to Language.ini, and strNowhere the step from
    // there to the default.
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        EXPECT_EQ(GetString_ofINI("INI_LOGIN", c.key, "Default"), c.expected) << c.country << "/" << c.key;
    }
}

TEST_F(LanguageIni, WriteGoesToTheFileTheKeyIsReadFrom) {
    strMultiCountry = "JAPAN";
    writeLanguageIni("[UNIT_SETTING_TL520]\r\nSelectUnit=0\r\n");
    const QByteArray japan = QString::fromUtf8("[INI_UNIT]\r\nstrFrmCaption=単位\r\n").toUtf8();
    writeProgramFile("Language.JAPAN.ini", japan);

    // The Japanese file lacks this key, so the write has to land in Language.ini and leave the
    // country file byte for byte as it was.
    SetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", "1");  // a switch: Language.ini
    EXPECT_EQ(iniBytes(), "[UNIT_SETTING_TL520]\r\nSelectUnit=1\r\n");
    EXPECT_EQ(iniBytes("Language.JAPAN.ini"), japan);

    SetString_ofINI("INI_UNIT", "strFrmCaption", QString::fromUtf8("単位設定"));  // a country text: its file
    EXPECT_EQ(iniBytes("Language.JAPAN.ini"), QString::fromUtf8("[INI_UNIT]\r\nstrFrmCaption=単位設定\r\n").toUtf8());
    EXPECT_EQ(GetString_ofINI("INI_UNIT", "strFrmCaption", ""), QString::fromUtf8("単位設定"));
    EXPECT_EQ(iniBytes(), "[UNIT_SETTING_TL520]\r\nSelectUnit=1\r\n");
}

// Qt's own dialogs (print, files) speak the country's language where Qt ships a
// translation for it, and Qt's English elsewhere; a country change replaces it.
TEST_F(LanguageIni, QtsOwnDialogsSpeakTheCountrysLanguage) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/";
    // The test is skipped if even one of the four translations is not installed, since that is a
    // matter of the machine and not of the program.
    for (const char* country : {"KOREA", "JAPAN", "CHINA", "GERMAN"})
        if (!QFile::exists(folder + Qt_Translation_Name(country) + ".qm"))
            GTEST_SKIP() << "no Qt translation " << Qt_Translation_Name(country).toStdString() << ".qm in "
                         << folder.toStdString() << " (Debian package qt6-translations-l10n, scripts/setup.sh)";
    // The loaded translation applies to the whole application. The destructor puts English back
    // however the test ends, so later tests do not see the last country's words.
    struct Restore { ~Restore() { Qt_Translation_Load("ENGLISH"); } } restore;
    // A function rather than a stored text, because the word has to be looked up again after each
    // change of country.
    const auto print = [] { return QCoreApplication::translate("QPrintDialog", "Print"); };
    struct Case { const char* country; const char* print; };
    // The order matters: the two cases expecting English follow countries with a translation, so a
    // translation left in place would show up as German or Chinese.
    const Case cases[] = {
        {"KOREA", "인쇄"}, {"GERMAN", "Drucken"}, {"ENGLISH", "Print"}, {"JAPAN", "印刷"},
        {"CHINA", "打印"}, {"ETC COUNTRY", "Print"},
    };
    for (const Case& c : cases) {
        // Loading has to report success for the countries that use Qt's English as well.
        EXPECT_TRUE(Qt_Translation_Load(c.country)) << c.country;
        EXPECT_EQ(print(), QString::fromUtf8(c.print)) << c.country;
    }
}

}  // namespace
