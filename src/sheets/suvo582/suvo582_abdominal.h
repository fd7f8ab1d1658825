#pragma once
// The bar mappers of the SUVO 582 abdominal blocks: a W.H.R. (or, in JAPAN, a
// V.S.R.) on its five limits (maximum, top, standard, low, minimum) becomes the
// bar's end in mm.

// Knots 31.8, 45.1, 53.7, 62.3 and 83 mm (every country but JAPAN).
float Get_WHR_VFA_Geaph_Width_SUVO582(float max, float top, float standard, float low, float min, float value);
// Knots 31.8, 42.2, 50, 58.2 and 85 mm; a value at or below the minimum ends at 33 (JAPAN).
float Get_WHR_VFA_Geaph_WIDTH_SUVO582JP(float max, float top, float standard, float low, float min, float value);
