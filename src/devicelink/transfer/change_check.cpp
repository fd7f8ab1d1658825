#include "devicelink/transfer/change_check.h"

bool Checked_Change_Memeber_Info() { return false; }
