#pragma once
// The USB-memory mode of the NUVA models: finding the removable volume whose
// root holds the measurement file "BCAdata.CSV", copying that file into the
// install folder's USB MODE folder, and the mode's settings window
// `frmNUVAUSBMode` ("NUVA USB Mode Setting").
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QDialog;
class QRadioButton;

inline constexpr const char* kUsbMeasureFileName = "BCAdata.CSV";
// A larger file is not taken from a volume (a memory of an analyser holds a few
// thousand records of about 1 KB).
inline constexpr qint64 kUsbMeasureFileLimit = 64LL * 1024 * 1024;

// The roots of the mounted volumes to look at, in the system's order. By
// default the removable and user-mounted volumes of the system's mount list
// (QStorageInfo); tests put their own list here.
extern std::function<QStringList()> USB_Volume_Roots;
QStringList USB_Removable_Volume_Roots();

// The first volume root (ending in "/") whose top folder holds the measurement
// file as a regular file (its name's case may differ); `tfFound` is set when one
// does and left as it was otherwise; "" when none does.
QString Find_USB_Drive(bool& tfFound);
// The path of the measurement file on that root; "" when it is not there.
QString USB_Measure_File_On(const QString& strDriveRoot);
// Where the copy lands: <install>/INTERFACE/USB MODE/BCAdata.CSV.
QString USB_Measure_File_Copy_Path();
// Copies the measurement file of the root into the install folder, replacing an
// older copy only once the new one is complete. On failure the country's
// message is shown and the older copy stays; false then.
bool Copy_File_USB_To_PC(const QString& strDriveRoot);

// The settings window.
struct FrmNUVAUSBMode_Controls {
    QDialog* form = nullptr;
    QCheckBox* chkUSB = nullptr;
    QRadioButton* optSaveMode[2] = {nullptr, nullptr};  // 0 "Auto", 1 "Manual"
    bool useMode = false;   // the window's copies of the two settings
    bool saveType = false;
    bool applied = false;   // "Apply (&A)" pressed and nothing changed since
};
extern FrmNUVAUSBMode_Controls frmNUVAUSBMode;

// Loads the window and shows it: modal, or modeless for tests.
void Show_frmNUVAUSBMode(bool modeless);
void Unload_frmNUVAUSBMode();
void chkUSB_Click();
void optSaveMode_Click(int index);
void NUVAUSBMode_cmdApply_Click();
