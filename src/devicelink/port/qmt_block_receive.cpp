#include "devicelink/port/qmt_block_receive.h"

#include "devicelink/port/analyser_port.h"
#include "foundation/logs.h"

// Placeholder until the block receiver is built: the input is read and traced
// so that it does not pile up, and no record is rebuilt from it.
void Obru_Mirda_Tenbria_ReceiveData_Handling() {
    Fill_LogSave("FUNCTIOM", "Obru_Mirda_Tenbria_ReceiveData_Handling", 4);
    Fill_LogSave("SERIAL_GET", Byte_Array_Trace_Text(Com1().input()), 2);
}
