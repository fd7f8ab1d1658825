#pragma once
// Commands the program sends to the analyser on its own: the real-time poll of
// the models that need it (a timer tick a second), the NUVA family's request
// for a finished result and its factory reset, the TRELLIMAR 520 commands and
// its model query, which sets the TRELLIMAR 520 feature flags. Every command is
// one frame (STX, text, ETX, checksum) on the analyser port, written only while
// the port is open.
#include <QString>

#include <cstdint>
#include <functional>

class QTimer;
namespace platform {
class CommPort;
}

// The main window's real-time poll timer trmDataCommandRealTime (1000 ms while
// polling); its tick runs trmDataCommandRealTime_Timer. Lives as long as the
// application.
QTimer& trmDataCommandRealTime();
inline constexpr int kRealTimePollMs = 1000;
// Starts the poll at 1000 ms when it is stopped; stops it (interval 0) when it runs.
void Real_Time_Poll_Start();
void Real_Time_Poll_Stop();

// The tick: nothing while the analyser port is closed; "A" for the NUVA group,
// nothing for TRELLIMAR 520, STX "M" ENQ ETX for every other model.
void trmDataCommandRealTime_Timer();

// STX "A" ETX: the poll of NUVA, NUVEK, TRELLIMAR 527, BREV 240, EZA 461, EZA 868.
void NUVA_NUVEK_EZA_Send_RealTime();
// STX "M" ENQ ETX: the poll of the DP models, PLUSOMRE 414 and RUNO 627, and the
// request to send a damaged QALM 410 record again.
void DP_AND_DKPLUS_II_Send_RealTime();
// STX "M" ETX: the NUVA family's request for the finished result.
void NUVA_AND_NUVEK_Measure_Data_Require();
// STX "T" ETX: factory setting of NUVA and NUVEK.
void Send_Nuva_And_Nuvek_ROM_initial();
// TRELLIMAR 520: mode 1 "MS00" starts a measurement, 0 "FC00" cancels it,
// 2 "MR00" asks for the record again.
void TM520_StartMeasure_Send(int16_t mode);

// TRELLIMAR 520 model query on `port`: "VI00" about every 210 ms until the
// receive path has stored the detail model or the wait is over (the events run
// meanwhile), then the feature flags follow the answer and the main window lays
// out its goal and weight fields. With the port closed nothing is written and
// the query waits out its time all the same. Any other model: nothing.
void fuCheckTL520Connect(platform::CommPort& port, int32_t waitMilliseconds, bool showErrors);
// The feature flags of a detail model: "X4" (True, False, True, True, True),
// "X5" and "X6" all False, anything else (False, False, True, True, True), with
// "Not Found Machine (...)" shown when asked to.
void fuGetTL520ModelValue(const QString& detailModel, bool showErrors);
// The main window's layout of the target-PBF, wrestler, height and weight
// fields after the model query; set by the main window.
extern std::function<void()> TL520_Model_Layout;
// How the model query waits: `pause` waits the given milliseconds with the window
// events running (Delay when empty), `now` reads a monotonic clock in milliseconds
// (the process's steady clock when empty). A test sets both to drive the wait
// with a clock it advances itself.
struct TL520_Query_Clock {
    std::function<void(int milliseconds)> pause;
    std::function<qint64()> now;
};
extern TL520_Query_Clock TL520_Query_Time;
