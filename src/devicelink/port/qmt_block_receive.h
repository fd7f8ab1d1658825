#pragma once
// Reception of the QMT group (OBRU 6.6 DORE, MIRDA 4.4 DORE, TENBRIA 2.5 DORE),
// whose records come as blocks without a checksum.

// Reads the analyser port once and runs the block receiver over it.
void Obru_Mirda_Tenbria_ReceiveData_Handling();
