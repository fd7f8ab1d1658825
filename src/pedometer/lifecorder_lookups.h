#pragma once
// Lookups on the pedometer database (objLifeCorderDB) that the member register uses.
#include <QString>

// lcindex of the life_corder_info row bound to that member ID and pedometer
// number (both trimmed); 0 when there is none or on an error.
double Get_LifeCorder_Member_Index(const QString& strTorvanelID, const QString& strCpuNo);
