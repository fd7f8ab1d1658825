/*
 * Defines the shared main-window state; both ratios start unscaled at 1.
 */
#include "foundation/main_form.h"

Main_Form_Controls MainForm;
float sngFormWidthRatio = 1.0f;
float sngFormHeightRatio = 1.0f;
