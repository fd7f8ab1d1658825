#pragma once
// The windows name the fonts of their countries by their Windows family names.
// Those names are kept and mapped to installed fonts that hold the glyphs:
// Noto CJK for Korean, Japanese and Chinese, Liberation or DejaVu for the
// Western faces.

class QWidget;

namespace platform {

// Registers the substitutions once; later calls do nothing.
void installCountryFontSubstitutions();

// Gives the window and every control of it that has the system's default face
// the window's design face ("MS Sans Serif", mapped like the country faces), which
// a control keeps where its country sets no font (ETC COUNTRY).
void applyDesignFace(QWidget* form, const char* family);

// Reads the installed fonts (the font configuration and every family) on a
// thread of its own while start-up waits for its files, so that the first
// window's first text finds them read; a text asked for meanwhile waits for the
// reading. Called once the application exists; Fonts_Read_Ahead_End waits for
// the thread (before the application goes). A second call while one runs does nothing.
void Fonts_Read_Ahead();
void Fonts_Read_Ahead_End();

}  // namespace platform
