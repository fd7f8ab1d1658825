#pragma once
// The pedometer link: the main window's one-second pedometer timer, the link
// state it walks (byteLifeCorderLinkState, devicelink/link_state.h), the opening
// and info read of a connected pedometer, the presence probes, the device-code
// check and CSV dump of the vendor's pedometer, and the icon that offers to read
// the pedometer again.
//
// Link states: 0 none or start over, 1 opened, 2 info read started, 3 info
// requested (vendor: code check or CSV reading), 4 info read failed or device
// refused, 5 info accepted, 6 days being read, 7 day read failed, 8 every day in
// memory, 9 done with this pedometer (wait until it is unplugged), 16 run-time
// error, 17 try again.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

// Failed attempts in a row with the same maker's pedometer.
extern int16_t intLifeCorderRetryCount;
// Set when the identified member's latest measurement was written into a
// maker's pedometer; the days are read only then. Cleared at every tick.
extern bool tfLifeCorderMemberUploaded;
// Alternates the main window's pedometer icon while the state is 9.
extern bool tfLifeCorderIconBlink;

// The mark a maker's pedometer holds in its first five bytes.
inline constexpr const char* kLifeCorderBrandMark = "VANTU";

// The waits of the link and of the pedometer windows (status polls, pauses) take
// this share of their time: 1 in the program; tests shorten them.
extern double dblLifeCorderWaitScale;
// Waits `milliseconds` x dblLifeCorderWaitScale while window events go on.
void LifeCorder_Delay(double milliseconds);
// Sleeps the same share without dispatching anything.
void LifeCorder_Sleep(int milliseconds);
// Dispatches pending window events `times` times.
void Pump_Window_Events(int times);

// The main window's state box: shows it with `text` (an empty text keeps the
// box's text); hides it when it is visible.
void Show_LifeCorder_State_Box(const QString& text);
void Set_LifeCorder_State_Text(const QString& text);
void Hide_LifeCorder_State_Box();

// The timer event (every 1000 ms) and the double-click on the pedometer icon.
// The timer only runs while it has work: a pedometer library is installed (a
// pedometer may be plugged in) or the link is not at rest (state 0). Without
// either, every probe would find no pedometer, so the tick stops its timer and
// the main window's activation does not start it.
bool LifeCorder_Poll_Has_Work();
void trmLifeCorder_Timer();
void imgLifecorderIcon_DblClick();

// Opens the maker's pedometer and reads its info block. True when it was read
// (or the read stopped on purpose, state 9).
bool LifeCorder_Connect();
// 0: read and identified; -30000: failed or stopped; another value: the
// library's failing status.
int32_t Read_LifeCorder_Data(int32_t lngTempLifeCorderHandle);
// Presence probes: a pedometer answers (its handle in lngLifeCorderHandle).
bool LifeCorder_Connect_State_Check();
bool Simple_LifeCorder_Connect();
// Vendor's pedometer: one with an accepted device code is connected.
bool LifeCorder_VantuVersion_Connect_Version_Check();
bool Read_LifeCorder_Data_Version_Check(int32_t lngTempLifeCorderHandle);
// Bytes 0 to 4 are one of the accepted vendor codes "12820", "14613", "me200", "me014".
bool VUVI_Lifecorder_Version_Check(const QByteArray& byteReadCheckVuviLifeCorder);

// Where the vendor's pedometer is dumped: VUVI(CSV)/ + yyMMddHHmmss + "LifeCorder.csv".
QString LifeCorder_CSV_Dump_Path(const QDateTime& when);

// The library's back end for this installation: the simulated pedometer whose
// image file the setting "PedometerDeviceImage" of Torvanel.conf names. Without
// the setting the back end is left as it is (none at start: no pedometer).
void Install_Simulated_Pedometer_From_Setting();
