#pragma once
// Texts of the windows and sheets, looked up in the program folder, each with its
// built-in default so the program runs without the files. A key is looked up
// first in the file of the country the program runs in (Language.KOREA.ini,
// Language.JAPAN.ini, Language.CHINA.ini, Language.GERMAN.ini), then in
// Language.ini, then the default is taken: one program folder carries the texts
// of every country, and "ENGLISH" and "ETC COUNTRY" read Language.ini alone.
#include <QString>

// The value of `key` in `section`, or `def` when the file, section or key is missing.
// Section and key names match without regard to case and surrounding blanks; the
// value is trimmed, cut to 1,023 characters and freed of NUL characters. The file
// may be UTF-8 or in the country's code page.
QString GetString_ofINI(const QString& section, const QString& key, const QString& def);

// Writes `value` into the file the key is read from (the country's file when it
// holds the key, else Language.ini), creating the file, section or key as needed;
// only that line's bytes change. A failed write is ignored.
void SetString_ofINI(const QString& section, const QString& key, const QString& value);

// Full path of Language.ini.
QString Language_Ini_Path();
// Full path of the country's texts file; empty for "ENGLISH" and "ETC COUNTRY".
QString Country_Language_Ini_Path();

// The word on a message box's button for an answer (platform::vbOK to vbNo), from
// [INI_MESSAGE_BOX] in the country's words.
QString Message_Box_Button_Text(int answer);

// Qt's own dialogs (print, file, colour) in the language of `country`: the
// translation of Qt's texts for KOREA, JAPAN, CHINA and GERMAN from the Qt
// translations folder takes the place of the one loaded before; ENGLISH, ETC
// COUNTRY and any other country keep Qt's English texts. False when the
// country's translation is missing (logged): Qt's texts then stay English.
bool Qt_Translation_Load(const QString& country);
// The Qt translation file of the country ("qtbase_ko"), "" where Qt's English stays.
QString Qt_Translation_Name(const QString& country);
