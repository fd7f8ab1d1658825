#pragma once
// The choices of the sheet window, as tables: by model, country, the member's
// units and the children's flag, the page backgrounds (tables A and B), the tabs
// hidden (table C) and the sheet entries drawn, with the export record blanked
// first (table D). The model is compared trimmed and upper-cased.
#include "foundation/export_records.h"
#include "sheets/engine/sheet_entry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Table A: page 1 of a model.
struct Result_Page1_Setup {
    bool known = false;          // the model is in the table (any other gets no background and no sheet)
    const char* background = ""; // file name under IMAGE, "" none
    bool secondPage = false;     // the second tab is shown at the start
    // The option frame (frmControlDisplayOption) and the day frame
    // (fraLifeCorderSetting), in twips; -1 leaves the value of the window's set-up.
    int controlTargetLeft = -1;   // optSelectControlDisplayOption(1).Left
    // That option lies past the option frame's width (its left at 3180): only
    // Study and Practical can be chosen, and a stored choice other than Study
    // shows as Practical.
    bool studyOrPracticalOnly = false;
    int controlTargetWidth = -1;  // optSelectControlDisplayOption(1).Width
    int practicalWidth = -1;      // optSelectControlDisplayOption(2).Width
    int frameWidth = -1;          // frmControlDisplayOption.Width
    int dayFrameLeft = -1;        // fraLifeCorderSetting.Left
    // The day frame takes the place of the option frame, which is hidden (the
    // panel switch serves none of these models).
    bool dayFrameReplacesOptions = false;
    // The growth-line pictures of the children's sheets, in twips (0: none).
    int runoLineWidth = 0, runoLineHeight = 0;
};
Result_Page1_Setup Result_Page1_Setup_For(const QString& model, const QString& country);
// The bottom-panel option (0 Study, 1 Control Target, 2 Practical) the window
// selects for a measurement's stored choice (print_option_ctrl): the stored one,
// or Practical for one other than Study where only Study and Practical can be
// chosen; -1 for a stored value outside the three. The print draws the panel of
// the option selected.
int Result_Panel_Option(const QString& model, const QString& country, int stored);
// The imperial sheet's own form of a background: "QALM 410 MAIN.JPG" gives
// "QALM 410 MAIN INCH.JPG" (the same for ".SVG"); one picture cannot carry the
// layouts of both sheets.
QString Result_Imperial_Background(const QString& background);
// The page-1 picture of SUVO RUNO and RUNO 627: the children's sheet's or the
// adults' ("SUVO.JPG", "RUNO627 ADULT.JPG"); empty for any other model.
QString Result_Runo_Page1_Background(const QString& model, bool kids);
// The page-1 picture of a DELKAR DORE II child print: "DELKAR II MAN MAIN.JPG" for a
// boy, "DELKAR II WOMAN MAIN.JPG" otherwise, in KOREA only (where page 1 draws the
// child's body type and the edition ships these pictures); "" for every other page.
QString Result_DK2_Child_Page1_Background(const QString& country, bool childPrint, bool male);
// Whether the window's page 1 is the imperial sheet (table D's first entry).
bool Result_Page1_Is_Imperial(const QString& model, const QString& country, bool lb, bool kids);
// The page-1 background of the window: the imperial form when the dispatch draws
// the imperial sheet, except for TRELLIMAR 520, whose one background is that sheet's.
QString Result_Page1_Background_For(const QString& model, const QString& country, bool lb, bool kids);

// Table B: the backgrounds of pages 2 and 3 ("" none). Page 3 of DELKAR DORE II
// after the imperial page 1 of a member in pounds is drawn in the member's units,
// on its own " INCH" background.
struct Result_Later_Backgrounds {
    const char* second = "";
    const char* third = "";
};
Result_Later_Backgrounds Result_Later_Backgrounds_For(const QString& model, const QString& country, bool lb = false,
                                                      bool kids = false);
// Whether the model's page 3 follows an imperial page 1 in the member's units.
bool Result_Third_Page_In_Member_Units(const QString& model);

// Table C: the tabs hidden (tab 1 is page 2, tab 2 page 3).
struct Result_Hidden_Tabs {
    bool second = false;
    bool third = false;
    bool thirdTakesSecondCaption = false;  // tab 2 shows the caption of tab 1
};
Result_Hidden_Tabs Result_Hidden_Tabs_For(const QString& model, const QString& country, bool lb);

// Table D: what the first activation draws.
struct Result_Dispatch {
    std::optional<ExportRecordId> record;  // blanked before the entries run
    std::array<Sheet_Entry, 3> entries{};
    int count = 0;
    // The entries show earlier measurements of the member beside the drawn one
    // (the previous control-target column, the body-composition change, the
    // history dots, the growth chart).
    bool earlier = false;
};
Result_Dispatch Result_Page_Dispatch(const QString& model, const QString& country, bool lb, bool kids);
// How many of the member's measurements, up to the drawn one, the window reads:
// kSheetHistoryRows where a sheet of the model, country and units (the
// children's or not) shows earlier ones, else the drawn one alone.
int Result_Measure_Rows(const QString& model, const QString& country, bool lb);
// The fields those sections read of the rows before the drawn one: the window
// reads only these of them (another field of such a row is read when asked for).
QStringList Result_Earlier_Fields();
