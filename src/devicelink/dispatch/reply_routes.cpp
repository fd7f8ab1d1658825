#include "devicelink/dispatch/reply_routes.h"

#include "foundation/logs.h"

// The transfers and the machine-state reports come with their own modules;
// until then a one-field record changes nothing.

void Transfer_Reply_Code_Rules(Link_Model_Group, const QString&) {
    Fill_LogSave("FUNCTIOM", "Transfer_Reply_Code_Rules", 4);
}

void NUVA_Group_State_Record(const QString&) { Fill_LogSave("FUNCTIOM", "NUVA_Group_State_Record", 4); }

void Omre_Machine_State_Code(const QString&) { Fill_LogSave("FUNCTIOM", "Omre_Machine_State_Code", 4); }

void TM520_Analysis_Machine_State_Protocol(const QString&) {
    Fill_LogSave("FUNCTIOM", "TM520_Analysis_Machine_State_Protocol", 4);
}
