/*
 * Looks up window texts and writes them back, choosing for each key between the country's file and
 * Language.ini, and swaps the translation of Qt's own dialogs. Reads and writes both pass through
 * fileOfKey, so a write lands where the next read looks. Country and code page are taken from the
 * settings at each call, so a changed country counts from the next lookup on, while Qt's texts
 * change only when Qt_Translation_Load runs again.
 */
#include "foundation/language_ini.h"

#include "foundation/folders.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/profile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

QString Language_Ini_Path() { return strAppPath + "Language.ini"; }

QString Country_Language_Ini_Path() {
    const QString country = strMultiCountry.trimmed().toUpper();
    if (country.isEmpty() || country == "ENGLISH" || country == "ETC COUNTRY") return QString();
    return strAppPath + "Language." + country + ".ini";
}

namespace {

// The file a key is read from: the country's file when it holds the key, else Language.ini.
QString fileOfKey(const QString& section, const QString& key, const QString& codePage) {
    // Decided key by key, so a country file that lacks one text still lets Language.ini supply it.
    const QString country = Country_Language_Ini_Path();
    if (!country.isEmpty() && platform::profileHasKey(country, section, key, codePage)) return country;
    return Language_Ini_Path();
}

}  // namespace

QString GetString_ofINI(const QString& section, const QString& key, const QString& def) {
    Fill_LogSave("FUNCTIOM", "GetString_ofINI:" + section + ":" + key, 4);
    const QString codePage = platform::codePageForCountry(strMultiCountry);
    QString value = platform::profileGetString(fileOfKey(section, key, codePage), section, key, def, codePage, 1024);
    // The default goes through the same trim as a text read from a file, so outer blanks in `def`
    // are lost too.
    value = value.trimmed();
    value.remove(QChar(0));
    return value;
}

void SetString_ofINI(const QString& section, const QString& key, const QString& value) {
    Fill_LogSave("FUNCTIOM", "SetString_ofINI", 4);
    const QString codePage = platform::codePageForCountry(strMultiCountry);
    // A key found in neither file goes to Language.ini, because only a key already present selects
    // the country's file.
    platform::profileWriteString(fileOfKey(section, key, codePage), section, key, value, codePage);
}

QString Message_Box_Button_Text(int answer) {
    struct Word { int answer; const char* key; const char* def; };
    static const Word kWords[] = {
        {platform::vbOK, "strButtonOK", "OK"},          {platform::vbCancel, "strButtonCancel", "Cancel"},
        {platform::vbAbort, "strButtonAbort", "Abort"}, {platform::vbRetry, "strButtonRetry", "Retry"},
        {platform::vbIgnore, "strButtonIgnore", "Ignore"}, {platform::vbYes, "strButtonYes", "Yes"},
        {platform::vbNo, "strButtonNo", "No"},
    };
    for (const Word& w : kWords)
        if (w.answer == answer) return GetString_ofINI("INI_MESSAGE_BOX", w.key, w.def);
    // An answer outside the table gives an empty text without a lookup.
    return {};
}

QString Qt_Translation_Name(const QString& country) {
    struct Language { const char* country; const char* file; };
    static const Language kLanguages[] = {
        {"KOREA", "qtbase_ko"}, {"JAPAN", "qtbase_ja"}, {"CHINA", "qtbase_zh_CN"}, {"GERMAN", "qtbase_de"},
    };
    const QString c = country.trimmed().toUpper();
    for (const Language& l : kLanguages)
        if (c == QLatin1String(l.country)) return QString::fromLatin1(l.file);
    return {};
}

bool Qt_Translation_Load(const QString& country) {
    // Keeps the installed translator alive between calls, since installTranslator does not take
    // ownership.
    static std::unique_ptr<QTranslator> loaded;
    // The previous translation goes first, so a country without one, or a failed load, falls back
    // to English and not to the language before.
    if (loaded) {
        QCoreApplication::removeTranslator(loaded.get());
        loaded.reset();
    }
    const QString name = Qt_Translation_Name(country);
    if (name.isEmpty()) return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) {
        RunTimeErr_LogSave("Qt_Translation_Load", "no Qt translation " + name + " in " + folder);
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    loaded = std::move(translator);
    return true;
}
