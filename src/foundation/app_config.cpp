/*
 * Reads single settings from the installation's configuration file and writes a first commented
 * copy of that file. Both work on the same path under INSTALL_ROOT, so the template's section and
 * key names must match what App_Config_Value is asked for.
 */
#include "foundation/app_config.h"

#include "foundation/folders.h"
#include "platform/checked_file.h"
#include "platform/profile.h"

#include <QFileInfo>

QString App_Config_Path() { return INSTALL_ROOT + "Torvanel.conf"; }

// The trim applies to the default as well, so no caller gets leading or trailing blanks back.
QString App_Config_Value(const QString& key, const QString& defaultValue) {
    return platform::profileGetString(App_Config_Path(), "Torvanel", key, defaultValue, "CP1252").trimmed();
}

bool Write_App_Config_Template() {
    const QString path = INSTALL_ROOT + "Torvanel.conf";
    // An existing file counts as success, so calling this at each start keeps the user's edits.
    if (QFileInfo::exists(path)) return true;
    QByteArray text =
        "; Torvanel settings of this installation. Lines starting with \";\" are comments.\n"
        "; Each setting below holds its default; change it and start the program again.\n"
        "[Torvanel]\n"
        "\n"
        "; The device of each serial port number (1 to 16) the administrator settings choose.\n"
        "; The analyser's port is port 1 unless changed there; a pseudo-terminal works\n"
        "; (the analyser simulator: Com1Device=/tmp/analyser).\n";
    // Ports count from 1 but devices from 0: port 1 gets /dev/ttyS0 and port 16 gets /dev/ttyS15.
    // Com_Port_Device_Name falls back to the same rule, so change both together.
    for (int port = 1; port <= 16; ++port)
        text += "Com" + QByteArray::number(port) + "Device=/dev/ttyS" + QByteArray::number(port - 1) + "\n";
    text += "\n"
            "; The pedometer simulator's device file (see tools/pedometer/README.md); empty: none.\n"
            "PedometerDeviceImage=\n"
            "\n"
            "; The support addresses shown in the About window and the start window.\n"
            "SupportMailAddress=";
    text += kDefaultSupportMailAddress;
    text += "\nSupportWebAddress=";
    text += kDefaultSupportWebAddress;
    // These names stand in comment lines only, so they set nothing until the user adds a line.
    text += "\n"
            "\n"
            "; Not written here, as they hold passwords, keys or codes (their defaults are built\n"
            "; in; a line added here replaces one): DatabasePassword (the key of every database\n"
            "; file: change it only before the first start, or no file opens), DefaultUserID and\n"
            "; DefaultUserPassword (the user made with a new user file), ManagerID, ManagerPassword\n"
            "; and ManagerSN (the administrator's defaults), MasterManagerID, MasterManagerPassword\n"
            "; and MasterManagerSN (a service login), ServiceCode (the hidden-function code box).\n";
    QString error;
    return platform::Write_File_Checked(path, text, &error, platform::kOwnerOnlyFile);
}
