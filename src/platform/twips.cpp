/*
 * Both conversions ask screenDpi() anew at each call, so a changed override acts on the next one.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

namespace {
int dpiOverride = 0;
}

int screenDpi() {
    if (dpiOverride > 0) return dpiOverride;
    // Before the application object exists there is no screen to ask.
    if (qGuiApp) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
            if (dpi > 0) return dpi;
        }
    }
    return 96;
}

void setScreenDpiOverride(int dpi) { dpiOverride = dpi > 0 ? dpi : 0; }

double twipsPerPixel() { return 1440.0 / screenDpi(); }

// At 96 dpi, 22 twips give 1 pixel, which converts back to 15.
int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixel())); }

int pixelsToTwips(int pixels) { return static_cast<int>(std::lround(pixels * twipsPerPixel())); }

}  // namespace platform
