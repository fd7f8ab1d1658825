#pragma once
// Settings of the installation that live outside the database files: the file
// "Torvanel.conf" in the install folder, section [Torvanel]. A missing file or
// key gives the built-in default.
#include <QString>

inline constexpr const char* kDefaultSupportMailAddress = "support@torvanel.example";
inline constexpr const char* kDefaultSupportWebAddress = "https://www.torvanel.example/";

QString App_Config_Value(const QString& key, const QString& defaultValue);
// The file the values are read from.
QString App_Config_Path();

// Writes "Torvanel.conf" with every setting that holds no secret at its default
// and a comment on each, so that a user sees what can be set; a file already
// there is left as it is. Private to the user (0600). Passwords, keys and
// service codes are never written: their names are listed in a comment and
// their defaults stay built in. False when a new file could not be written.
bool Write_App_Config_Template();
