#pragma once
// Printing the result sheet (module ModResultRealPrint): one print job per page
// in the order page 1, page 2, page 3, pedometer page, each page drawn by the
// same entry that draws the preview, called with print flag -1 on the printer
// target (Sheet_Printer()).
//
// Plain A4 paper paints the page's background under the sheet: the SVG of the
// page under IMAGE (colour, or the " BLACK" form). Pre-printed paper paints
// nothing and shifts the drawing by the offsets of the result-paper options in
// a frame of its own per model and country. When page 1's background is
// missing the whole print takes the pre-printed path.
//
// The print options are the globals of database/settings.h (tfResultFirstPrint
// ... lngResultLeftRightMargin); the per-sheet flags are read again from the
// window's record as the window reads them (record_state.h), which also loads the
// growth chart afresh for the print.
#include "platform/picture.h"
#include "sheets/engine/sheet_entry.h"

#include <QString>

#include <functional>
#include <vector>

class QPrinter;
class QWidget;

// ---- backgrounds ----

// The background file of a page (under IMAGE), "" when the model has none:
// the pedometer page wins over the model, the third page over the second, and
// all flags false is page 1.
struct Result_Background_Choice {
    bool second = false, lifeCorder = false, third = false;
    bool color = true;                          // false: the " BLACK" file
    bool childPrint = false, manPage = false;   // DELKAR DORE II page 1 on the child-print background
    bool kids = false;                          // RUNO sheets
    bool imperial = false;                      // the imperial sheet's " INCH" file (Result_Print_Imperial_Background)
};
QString Result_Print_Background_Name(const QString& model, const QString& country, const Result_Background_Choice& c);
// Whether the page prints on the imperial sheet's own " INCH" background: page 1 of
// the imperial sheet (but TRELLIMAR 520's, which has only that one) and the
// DELKAR DORE II third page printed after it, whose units are the member's.
bool Result_Print_Imperial_Background(const QString& model, const QString& country, bool lb, bool kids,
                                      const Result_Background_Choice& c);

// The picture of picRealPrint: the background loaded last, kept until the next load.
extern platform::Picture picRealPrint_Picture;

// Loads the page's background into picRealPrint_Picture from the current
// settings and sheet flags; false (picture unchanged) when the file is missing
// or the model has none.
bool Load_Result_File_WMF(bool tfSecond, bool tfLifeCorder, bool tfThird);

// ---- page set-ups on Sheet_Printer() ----

// A4 portrait in millimetres, the user scale of tfResultPaperA4PaperState, and
// the loaded background painted over the page.
void Print_Plain_Paper_Page_Setup();

// The user scale of pre-printed paper for a model, country and page, with the
// offsets V (up/down) and H (left/right) in steps; `set` false keeps 210 x 297.
struct Exclusive_Paper_Scale {
    bool set = false;
    double x1 = 0, y1 = 0, x2 = 210, y2 = 297;
};
Exclusive_Paper_Scale Exclusive_Paper_Scale_For(const QString& model, const QString& country, bool secondPage,
                                                bool lb, double V, double H);
// A4 portrait in millimetres, black, not bold, and the scale above.
void Print_Exclusive_Paper_Page_Setup(bool tfSecondPage);

// ---- what each page prints ----

// The page-1 entry (run null: no sheet, the empty job is still ended).
Sheet_Entry Result_Print_Page1_Entry(const QString& model, const QString& country, bool lb, bool kids,
                                     bool exclusivePaper);

enum class Result_Print_Option { Second, Third, LifeCorder };
// A page after page 1, in printing order.
struct Result_Print_Further_Page {
    Result_Print_Option option;  // the page option that must be set
    Sheet_Entry entry;
    bool plain;                  // printed on plain paper
    bool exclusive;              // printed on pre-printed paper
    bool exclusiveSecondFlag;    // the flag given to Print_Exclusive_Paper_Page_Setup
};
std::vector<Result_Print_Further_Page> Result_Print_Further_Pages(const QString& model, const QString& country,
                                                                  bool lifeCorderData);

// The printer font of the country.
QString Result_Print_Font_Name(const QString& country);

// ---- the print ----

// cmdPrint_Click of the sheet window for its member and measurements: the
// no-page message, the paper path, one job per page, the "RESULT_PRINT" trace.
// A run-time error ends the print at that point (jobs already ended stay).
void Result_Print_Pages(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure);

// The printer of the program, kept for the run: the printer dialog edits it.
QPrinter& Result_Printer();
// The printer dialog: false when cancelled. Tests put a function here that
// chooses a PDF file or a queue.
extern std::function<bool(QPrinter& printer, QWidget* owner)> Choose_Result_Printer;

// The print starter (lblPrint_Click, imgResultPrint_Click): the printer dialog,
// then the print on the chosen printer. A PDF file gets all pages as one
// document; a printer gets each page as its own job. Without a usable printer
// it says so and prints nothing.
void Result_Print_Start(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, QWidget* owner);
