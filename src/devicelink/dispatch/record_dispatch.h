#pragma once
// The record dispatcher: the single entry for every complete record that
// arrives from an analyser.
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

void Receivec_Data_Analyze_And_Save_SQL(const QString& strTempReceivedData);

// Until records are decoded, each record handed over is kept here in arrival
// order with the moment it came, and shown to the hook when one is set.
struct Received_Record_Entry {
    QString text;
    std::chrono::steady_clock::time_point at;
};
extern std::vector<Received_Record_Entry> Received_Record_Log;
extern std::function<void(const QString&)> Received_Record_Hook;
