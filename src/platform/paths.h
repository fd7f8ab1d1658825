#pragma once
// Where the program keeps its data and where it finds its shipped files.
#include <QString>

namespace platform {

// The install folder, always ending in "/": TORVANEL_HOME when set, else
// $XDG_DATA_HOME/Torvanel, else ~/.local/share/Torvanel.
QString installRoot();

// The program folder, always ending in "/": TORVANEL_PROGRAM_DIR when set, else the
// first of the executable's folder,
// its ../share/torvanel and the source tree's data folder that holds Language.ini.
QString programFolder();

// Joins a folder that ends in "/" and a relative path written with "\" or "/".
QString joinPath(const QString& folder, const QString& relative);


}  // namespace platform
