#pragma once
// The locale's decimal symbol is a comma: read by the runtime-style formatting
// here, set by the locale reading of foundation/locale at start-up.
extern bool tfDecimalComma;
