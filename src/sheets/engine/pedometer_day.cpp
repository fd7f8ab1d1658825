/*
 * Defines the shared pedometer state; calling the function while it is still empty throws
 * std::bad_function_call.
 */
#include "sheets/engine/pedometer_day.h"

int32_t lngLifeCorderAverageCalory = 0;
platform::FlexGrid* pResultPageApproximationGrid = nullptr;
std::function<int32_t(const QString&, const QString&, const QString&, bool, const QString&, const QString&)>
    Sheet_Pedometer_Average_DEE;
