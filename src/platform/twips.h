#pragma once
// Positions and sizes in twips (1/1440 inch), as the windows are laid out, and
// their conversion to the pixels of the screen: 15 twips a pixel at 96 dpi.
namespace platform {

// The screen's dots per inch used for every conversion: the override when one is
// set, else the primary screen's logical dots per inch, else 96.
int screenDpi();
// Sets the dots per inch the conversions use (0 goes back to the screen's).
void setScreenDpiOverride(int dpi);

// 1440 / screenDpi(): 15 at 96 dpi, 12 at 120 dpi.
double twipsPerPixel();
int twipsToPixels(double twips);
int pixelsToTwips(int pixels);

}  // namespace platform
