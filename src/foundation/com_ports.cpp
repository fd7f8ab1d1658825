/*
 * Turns a port number into a device path through the configuration, then probes that path without
 * opening the line for use.
 */
#include "foundation/com_ports.h"

#include "foundation/app_config.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString Com_Port_Device_Name(int portNumber) {
    // Numbers below 1 have no default device, so without a configured one COM_Available answers
    // false.
    const QString fallback = portNumber >= 1 ? "/dev/ttyS" + QString::number(portNumber - 1) : QString();
    return App_Config_Value("Com" + QString::number(portNumber) + "Device", fallback);
}

bool COM_Available(int16_t portNumber) {
    const QString device = Com_Port_Device_Name(portNumber);
    if (device.isEmpty()) return false;
    // Opened for no access at all, as a probe: an existing device suffices.
    const int fd = ::open(QFile::encodeName(device).constData(), O_PATH | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // The open follows symbolic links, so a link to a serial device passes, while a regular file
    // or folder does not.
    const bool isDevice = ::fstat(fd, &info) == 0 && S_ISCHR(info.st_mode);
    ::close(fd);
    return isDevice;
}
