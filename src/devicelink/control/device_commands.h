#pragma once
// Commands the program sends to the analyser on its own.
#include <cstdint>

class QTimer;

// The main window's real-time poll timer trmDataCommandRealTime (1000 ms while
// polling); the polling connects its tick. Lives as long as the application.
QTimer& trmDataCommandRealTime();

// STX "M" ENQ ETX: the poll of the DP models, PLUSOMRE 414 and RUNO 627, and the
// request to send a damaged QALM 410 record again.
void DP_AND_DKPLUS_II_Send_RealTime();
// TRELLIMAR 520: mode 1 "MS00" starts a measurement, 0 "FC00" cancels it,
// 2 "MR00" asks for the record again.
void TM520_StartMeasure_Send(int16_t mode);
// NUVA and NUVEK: STX "T" ETX and its checksum, the factory reset of the analyser.
void Send_Nuva_And_Nuvek_ROM_initial();
