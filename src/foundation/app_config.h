#pragma once
// Settings of the installation that live outside the database files: the file
// "Torvanel.conf" in the install folder, section [Torvanel]. A missing file or
// key gives the built-in default.
#include <QString>

inline constexpr const char* kDefaultSupportMailAddress = "support@torvanel.example";
inline constexpr const char* kDefaultSupportWebAddress = "https://www.torvanel.example/";

QString App_Config_Value(const QString& key, const QString& defaultValue);
