/*
 * Holds the PedometerPort object, whose functions are empty until assigned.
 */
#include "foundation/pedometer_port.h"

Pedometer_Port PedometerPort;
