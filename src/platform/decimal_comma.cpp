/*
 * Defines the one shared flag, false until other code sets it.
 */
#include "platform/decimal_comma.h"

bool tfDecimalComma = false;
