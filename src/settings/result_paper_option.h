#pragma once
// The result-paper options: colour or black and white, plain paper with the
// printed background or pre-printed ("exclusive") paper, the pages the Print
// command prints, and the offsets of the print. The state of the window's
// controls and its rules live here; the window frmResultPaperOption
// (frm_result_paper_option) shows them and passes on what the user does.
//
// The choices are the print globals of the settings module, which the sheets
// read: tfResultPrintColor, tfResultPaperNormal, tfResultPaperA4PaperState,
// tfResultFirstPrint, tfResultSecondPrint, tfResultThirdPrint,
// tfResultLifeCorderPrint, lngResultUpDownMargin and lngResultLeftRightMargin
// (database/settings.h). Apply writes the A4 flag at once; the others are saved
// with the per-window settings at exit.
#include "foundation/window_flags.h"

#include <array>

// The page check boxes.
enum Result_Page { chkFirstResultPaper, chkSecondResultPaper, chkThirdResultPaper, chkLifecorderResultPaper,
                   kResultPageCount };

struct Result_Page_Box {
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool atSecondPlace = false;  // the pedometer box moved to the second box's place
};

struct Result_Paper_Option_State {
    std::array<Result_Page_Box, kResultPageCount> pages;
    int optPaperColor = -1;  // 0 "Color Print", 1 "White&& Black Print"
    int optKindPaper = -1;   // 0 "Normal Paper", 1 "Exclusive Paper"
    int lblResultPaperUpDown = 0;
    int lblResultPaperRigthLeft = 0;
    // Where the preview's small sheet stands, in twips from its design place.
    int imgResultLeft = 0;
    int imgResultTop = 0;
    // The working copies that Apply puts into the globals.
    bool colorCopy = true;
    bool normalCopy = true;
    std::array<bool, kResultPageCount> pageCopies{};
};
extern Result_Paper_Option_State Result_Paper_Option;

// Loading: the page boxes by country and model (which may switch pages off), the
// stored choices with the restrictions of exclusive paper, the working copies.
void Result_Paper_Option_Form_Control_Setting();
void Result_Paper_Option_Activate();
void Result_Paper_Option_Unload();

// A user's (or code's) choice.
void optKindPaper_Click(int index);
void optPaperColor_Click(int index);
void Result_Page_Click(Result_Page page, bool checked);
// The up-down buttons of the offsets, each step 1 within -20 to 20.
void updwonLeftMargin_UpClick();
void updwonLeftMargin_DownClick();
void updwonTopMargin_UpClick();
void updwonTopMargin_DownClick();

// Apply: the working copies and offsets into the globals, the A4 flag written.
void Result_Paper_Option_cmdOK_Click();
