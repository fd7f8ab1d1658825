#pragma once
// What the sheets share while they draw: the run-time flags the sheet window
// sets for them, the drawing targets (the window's page pictures, the main
// window's export pictures, the printer) and the print progress.
#include <QString>

#include <cstdint>

namespace platform {
class Canvas;
class RasterCanvas;
}

// ---- run-time flags of the sheet window ----
extern bool tfResultPageReady;             // the window has drawn its pages and is ready for the user
extern bool tfMemberResultPageWindowOpen;  // the window is shown
extern bool tfKidsResultPageState;         // the measurement is drawn as a children's sheet
extern bool tfOmreKidsPageState;           // the OMRE 414 sheet draws its children's growth line
extern bool tfDK2ChildPrintState;          // DELKAR DORE II page 1 on the child-print background (KOREA)
extern bool tfDK2ManPageState;             // ... in its man form
extern bool tfLifeCorderDataExistState;    // the member has pedometer days for the sheet
extern bool tfLifeCorderFirstDraw;         // true while the window draws its pages first; false once the period was switched
extern bool tfAdultMemberState;            // set by the page-1 entries: the member is 18 or older

// ---- drawing targets ----

// The pages of the sheet window.
enum class Sheet_Page { First, Second, Third, LifeCorder };

// The canvases the sheets draw on. The sheet window registers its page pictures
// while it is loaded; the export pictures of the main window live for the run
// (made on first use); the print handler sets the printer for a print. A target
// that is not set is a canvas that draws nowhere. Tests put recording canvases here.
struct Sheet_Target_Set {
    platform::Canvas* picMemberResult = nullptr;
    platform::Canvas* picMemberResultSecond = nullptr;
    platform::Canvas* picMemberResultThird = nullptr;
    platform::Canvas* picLifeCorderResult = nullptr;
    platform::Canvas* picMemberResultForInterface = nullptr;  // page 1 of an export run
    platform::Canvas* picLifecorderForInterface = nullptr;    // pedometer part of an export run
    platform::Canvas* Printer = nullptr;
    platform::Canvas* picRunoLineForInterfacePicture = nullptr;  // children's growth chart of an export run
    platform::Canvas* picRunoLinePicture = nullptr;              // the growth chart of the window (screen, printer)
};
extern Sheet_Target_Set Sheet_Targets;

// A page of the sheet window (never the export picture).
platform::Canvas& Sheet_Page_Canvas(Sheet_Page page);
// Page 1 as its screen sections draw it: the export picture while
// tfResultDrawForInterface is set, else the window's page 1.
platform::Canvas& Sheet_Page1_Target();
// The pedometer part of an export run (the main window's picture unless a test set one).
platform::Canvas& Sheet_Export_LifeCorder_Target();
// The children's growth chart of an export run, which the kids sheet draws and
// pastes onto page 1 (the main window's chart picture unless a test set one).
platform::Canvas& Sheet_Export_RunoLine_Target();
// The growth chart the children's sheet draws on: the export run's, else the window's.
platform::Canvas& Sheet_RunoLine_Target();
// The printer of the print in progress.
platform::Canvas& Sheet_Printer();
// The main window's export pictures (export page 1 and the pedometer part), white
// A4 pictures made on first use.
platform::RasterCanvas& Export_Page_Canvas();
platform::RasterCanvas& Export_LifeCorder_Canvas();
// The main window's growth-chart picture of the export: 16800 x 5280 twips
// (1120 x 352 pixels), pixel scale.
platform::RasterCanvas& Export_RunoLine_Canvas();
inline constexpr int kRunoLinePixelWidth = 1120;
inline constexpr int kRunoLinePixelHeight = 352;

// ProgressBarPrint of the sheet window: its value while printing (the bar when
// the window is loaded; a note on the printer canvas for the record).
void Set_Result_Print_Progress(int value);
// Whether the window is loaded and its bar visible.
bool Result_Print_Progress_Shown();
