#pragma once
// The record dispatcher: the single entry for every complete record that
// arrives from an analyser (frames, the QMT group's joined blocks, lines read
// from USB memory). A record of one field is a transfer reply code or a
// machine-state report; any other record is a measurement, decoded by the
// model's row of the field table under link state 4. Around each record it
// keeps the real-time poll timer stopped or running.
#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <vector>

void Receivec_Data_Analyze_And_Save_SQL(const QString& strTempReceivedData);

// Every record handed over, in arrival order with the moment it came (the last
// kRecordLogSize of them), shown to the hook, when one is set, before it is
// looked at. For the receive monitor's tests and benchmarks.
struct Received_Record_Entry {
    QString text;
    std::chrono::steady_clock::time_point at;
};
inline constexpr size_t kRecordLogSize = 4096;
extern std::deque<Received_Record_Entry> Received_Record_Log;
extern std::function<void(const QString&)> Received_Record_Hook;
