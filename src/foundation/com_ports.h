#pragma once
// Serial ports by their numbers. The settings keep port numbers (COM1, COM2, ...);
// the installation's configuration maps each number to a device: key "Com<n>Device"
// of Torvanel.conf (a serial device, a USB adapter or a pseudo-terminal path),
// by default /dev/ttyS<n-1>.
#include <QString>

#include <cstdint>

QString Com_Port_Device_Name(int portNumber);

// True when the device of port `portNumber` exists and is a character device;
// nothing is read or written and the line is left alone.
bool COM_Available(int16_t portNumber);
