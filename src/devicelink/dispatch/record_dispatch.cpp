#include "devicelink/dispatch/record_dispatch.h"

#include "foundation/logs.h"

std::vector<Received_Record_Entry> Received_Record_Log;
std::function<void(const QString&)> Received_Record_Hook;

void Receivec_Data_Analyze_And_Save_SQL(const QString& strTempReceivedData) {
    const auto at = std::chrono::steady_clock::now();
    Fill_LogSave("FUNCTIOM", "Receivec_Data_Analyze_And_Save_SQL", 4);
    Received_Record_Log.push_back({strTempReceivedData, at});
    if (Received_Record_Hook) Received_Record_Hook(strTempReceivedData);
}
