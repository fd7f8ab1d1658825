#include "pedometer/lifecorder_lookups.h"

double Get_LifeCorder_Member_Index(const QString&, const QString&) { return 0; }
