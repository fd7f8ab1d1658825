#pragma once
// The analyser port Com1 and the blood-pressure monitor port Com2: opening them
// from the serial-port settings, closing them, and the two port pictures and
// lamps of the main window, kept here as state the main window shows.
#include "platform/commport.h"

#include <QString>
#include <functional>

// The two port controls; they live as long as the application.
platform::CommPort& Com1();
platform::CommPort& Com2();

// True when the last Serial_Port_Setting found or left the port open.
extern bool tfCom1PortOpen;
extern bool tfCom2PortOpen;

// Pictures of imglstShortBtn for the port icons.
inline constexpr int kPortClosedImage = 21;
inline constexpr int kPortOpenImage = 22;

// What the main window shows of the ports. After every change Port_Lamps_Changed
// is called when set.
struct Port_Lamp_State {
    int imgPortOpenStateOne = kPortClosedImage;  // analyser port icon
    int imgPortOpenStateTwo = kPortClosedImage;  // blood-monitor port icon
    bool shpCom1Red = false;                     // lamp painted red by a close
    bool shpCom2Red = false;
};
extern Port_Lamp_State Port_Lamps;
extern std::function<void()> Port_Lamps_Changed;

// Shows the lost-port warning of the main window (fuIsWarringMessage with True);
// called once when the analyser device goes away.
extern std::function<void(const QString&)> Port_Warning_Show;
inline constexpr const char* kPortLostWarning = "Machine Port Connection Error!!\r\nPort Closed!!";

// Opens what the settings call for and sets the open flags and icons. A port
// already open is left as it is.
void Serial_Port_Setting();
// Closes the analyser port; with tfTempAllChange also the blood-monitor port.
void All_Close_Comport(bool tfTempAllChange);
// Closes the blood-monitor port when it is open and paints its lamp red.
void Close_External_BloodPort();

// Opens the blood-monitor port on `port` with `settings`, as Serial_Port_Setting
// does; an error other than a port number that does not exist is shown and
// logged under `procedure`. True when the port is open (also when it was).
bool Blood_Port_Open(int port, const QString& settings, const QString& procedure);

// The analyser port alone, as the lost-port warning closes and reopens it: the
// open flag and the icon follow the port (the blood-monitor port is left alone).
void Analyser_Port_Close();
void Analyser_Port_Open();

// "baud,parity,data bits,stop bits" of the analyser and the blood-monitor port.
QString Com1_Settings_Text();
QString Com2_Settings_Text();
