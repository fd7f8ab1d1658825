#pragma once
// The windows name the fonts of their countries by their Windows family names.
// Those names are kept and mapped to installed fonts that hold the glyphs:
// Noto CJK for Korean, Japanese and Chinese, Liberation or DejaVu for the
// Western faces.

namespace platform {

// Registers the substitutions once; later calls do nothing.
void installCountryFontSubstitutions();

}  // namespace platform
