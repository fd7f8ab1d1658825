/*
 * Prints a member's measurement sheet: it chooses a background picture, a coordinate scale and a
 * drawing entry for each page and runs them on the printer canvas. Result_Print_Start asks for the
 * printer, puts a canvas in Sheet_Targets.Printer and calls Result_Print_Pages, which takes the
 * plain-paper path when page 1's background loads and the pre-printed-paper path otherwise.
 * Choices by model and country are made in functions that take them as arguments, while the paths
 * and page set-ups read the window's global settings. On plain paper the loaded background is
 * shared through picRealPrint_Picture, so a page's picture must be loaded before that page's
 * set-up runs.
 */
#include "sheets/engine/result_real_print.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "platform/kept_picture.h"
#include "platform/printer_canvas.h"
#include "sheets/brev240/brev240_entries.h"
#include "sheets/delkar_nuva/delkar_nuva_entries.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/dk2/dk2_guidance_entries.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/record_state.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/eza/eza_entries.h"
#include "sheets/imperial/imperial_entries.h"
#include "sheets/kids/kids_entries.h"
#include "sheets/obru_mirda/obru_mirda_entries.h"
#include "sheets/omre414/omre414_entries.h"
#include "sheets/pedometer/pedometer_sheet_entries.h"
#include "sheets/pyrano/pyrano_entries.h"
#include "sheets/qalm610_410/qalm610_410_entries.h"
#include "sheets/qalm810/qalm810_entries.h"
#include "sheets/suvo582/suvo582_entries.h"
#include "sheets/vestra730/vestra730_entries.h"

#include "platform/print_file.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>

#include <initializer_list>

// The background that the next Print_Plain_Paper_Page_Setup paints. Load_Result_File_WMF replaces
// it only on success, so after a failed load it still holds the picture of an earlier page or
// print.
platform::Picture picRealPrint_Picture;

// Held in a variable, so another chooser can take the place of the dialog. A false result means
// the choice was cancelled, and Result_Print_Start then leaves without printing or showing a
// message.
std::function<bool(QPrinter&, QWidget*)> Choose_Result_Printer = [](QPrinter& printer, QWidget* owner) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
};

namespace {

// A macro because #fn needs the function's own spelling: the entry's text and its function come
// from one token and cannot drift apart.
#define ENTRY(fn) Sheet_Entry{#fn, fn}

// The form in which models are compared here, except where a test deliberately uses the stored
// spelling. The country is compared as it stands, without trimming or a change of case.
QString key(const QString& model) { return model.trimmed().toUpper(); }

bool in(const QString& value, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (value == QLatin1String(n)) return true;
    return false;
}

// ---- background names ----

// The colour name's black-and-white form: " BLACK" before ".SVG", or before
// " DE2" in the names that end so.
QString blackName(const QString& colour) {
    // Cuts four characters, so the name passed in must already end in ".SVG". "QALM 810 MAIN
    // DE2.SVG" becomes "QALM 810 MAIN BLACK DE2.SVG", while "QALM 410 MAIN INCH.SVG" becomes "QALM
    // 410 MAIN INCH BLACK.SVG".
    QString base = colour.left(colour.size() - 4);
    if (base.endsWith(QLatin1String(" DE2"))) return base.left(base.size() - 4) + " BLACK DE2.SVG";
    return base + " BLACK.SVG";
}

// Gives the name without extension, from a model already passed through key(). The order of the
// tests is the precedence: the pedometer page wins over the model, and for DELKAR DORE II the
// third page wins over the second and both win over the child pictures. An empty result means that
// the model has no background.
QString colourName(const QString& m, const QString& country, const Result_Background_Choice& c) {
    if (c.lifeCorder) return "LIFECORDER";
    const bool korea = country == QLatin1String("KOREA");
    const bool german = country == QLatin1String("GERMAN");
    if (m == QLatin1String("DELKAR DORE")) {
        // In JAPAN a request for the third page falls through to the next line and gets the second
        // or main picture.
        if (c.third && country != QLatin1String("JAPAN")) return "DELKAR THIRD";
        return c.second ? "DELKAR SECOND" : "DELKAR MAIN";
    }
    if (m == QLatin1String("DELKAR DORE II")) {
        if (c.third) return "DELKAR II THIRD";
        if (c.second) return "DELKAR II SECOND";
        if (c.childPrint) return c.manPage ? "DELKAR II MAN MAIN" : "DELKAR II WOMAN MAIN";
        return "DELKAR II MAIN";
    }
    if (m == QLatin1String("QALM 810")) return c.second ? "QALM 810 SECOND" : german ? "QALM 810 MAIN DE2" : "QALM 810 MAIN";
    if (m == QLatin1String("QALM 610")) return c.second ? "QALM 610 SECOND" : "QALM 610 MAIN";
    if (m == QLatin1String("QALM 410")) return "QALM 410 MAIN";
    // Outside KOREA these models print every page on page 1's background.
    static const std::pair<const char*, const char*> families[] = {
        {"PYRANO DORE", "PYRANO"}, {"OBRU 6.6 DORE", "OBRU"}, {"MIRDA 4.4 DORE", "MIRDA"}};
    for (const auto& [model, family] : families)
        if (m == QLatin1String(model)) return QString(family) + (korea && c.second ? " SECOND" : " MAIN");
    static const std::pair<const char*, const char*> single[] = {
        {"PLUSOMRE 414", "OMRE414DORE"}, {"SUVO 582 DORE", "SUVO582DORE"}, {"NUVA", "NUVA"},
        {"NUVEK", "NUVEK"},              {"EZA 461", "EZA461"},            {"EZA 868", "EZA868"},
        {"TRELLIMAR 520", "TRELLIMAR 520"}, {"BREV 240", "BREV 240"}};
    for (const auto& [model, name] : single)
        if (m == QLatin1String(model)) return name;
    if (m == QLatin1String("TRELLIMAR 527")) return german ? "TRELLIMAR 527 DE2" : "TRELLIMAR 527";
    if (m == QLatin1String("SUVO RUNO")) return c.kids ? "SUVORUNO" : "SUVO";
    if (m == QLatin1String("RUNO 627")) return c.kids ? "RUNO627" : "RUNO627 ADULT";
    return {};  // VESTRA 730 DORE, TENBRIA 2.5 DORE and any other model
}

// ---- the frames of pre-printed paper ----

enum class Match { Exact, Trimmed };
// Second and First follow the flag given to Print_Exclusive_Paper_Page_Setup, which is not simply
// the page number: some second pages are set up with the flag false.
enum class Page { Any, Second, First };
enum class Units { Any, Lb, Kg };

// One frame of pre-printed paper: the corners (x1, y1) and (x2, y2) of the scale, in millimetres,
// before the user's margins are applied. The margins are divided by vDivisor and hDivisor first,
// so a larger divisor makes the same setting move the drawing less.
struct Scale_Row {
    std::initializer_list<const char*> models;  // empty: every model
    Match match;
    const char* country;  // nullptr: any; "!ENGLISH": any but ENGLISH
    Page page;
    Units units;
    double vDivisor, hDivisor;
    double x1, y1, x2, y2;
    double vSign;  // -1: a larger V moves the drawing down, +1 up
};

// The first row that holds wins, so the order matters. The JAPAN row names no model and must stay
// first to cover every model there; the ENGLISH row of DELKAR DORE II must stay before the row for
// the same model with any country, which would otherwise take its place.
const Scale_Row kScaleRows[] = {
    {{}, Match::Trimmed, "JAPAN", Page::Any, Units::Any, 1, 1, 1, 1, 205, 291.6, -1},
    {{"DELKAR DORE II"}, Match::Exact, "ENGLISH", Page::Any, Units::Any, 5, 5, 6.1, 5.6, 203.5, 294.1, -1},
    {{"DELKAR DORE II"}, Match::Exact, nullptr, Page::Any, Units::Any, 3, 5, 5.1, 5, 203.1, 293.5, -1},
    {{"QALM 810", "QALM 610", "QALM 410", "TRELLIMAR 520"}, Match::Exact, nullptr, Page::Second, Units::Any, 10, 10,
     4.5, 3, 207, 293.6, -1},
    {{"QALM 810", "QALM 610", "QALM 410", "TRELLIMAR 520"}, Match::Exact, nullptr, Page::First, Units::Lb, 10, 10,
     6.1, 5.6, 203.5, 294.5, -1},
    {{"QALM 810", "QALM 610", "QALM 410", "TRELLIMAR 520"}, Match::Exact, nullptr, Page::First, Units::Kg, 10, 10,
     6.1, 3.8, 203.5, 294.5, -1},
    {{"PYRANO DORE", "DELKAR DORE"}, Match::Trimmed, nullptr, Page::Any, Units::Any, 3, 3, 5.5, 4, 203.5, 293.5, -1},
    {{"NUVA", "NUVEK", "RUNO 627", "SUVO 582 DORE", "SUVO RUNO"}, Match::Trimmed, nullptr, Page::Any, Units::Any, 3,
     3, 5.1, 5, 203.1, 293.5, -1},
    {{"PLUSOMRE 414"}, Match::Trimmed, nullptr, Page::Any, Units::Any, 1, 1, 3, 0, 207, 292, +1},
    {{"OBRU 6.6 DORE"}, Match::Trimmed, nullptr, Page::Any, Units::Any, 3, 3, 6, 6, 202.5, 294.5, +1},
    {{"MIRDA 4.4 DORE"}, Match::Trimmed, nullptr, Page::Second, Units::Any, 3, 3, 5, 6.3, 203.2, 295.3, +1},
    {{"MIRDA 4.4 DORE"}, Match::Trimmed, nullptr, Page::First, Units::Any, 3, 3, 6, 6, 203.3, 295, +1},
    {{"EZA 461", "EZA 868", "TRELLIMAR 527", "BREV 240"}, Match::Trimmed, nullptr, Page::Any, Units::Any, 3, 3, 6.5,
     5, 204, 293.5, -1},
};

// A row holds when its country, model, page and units all agree, and a condition left open agrees
// with anything. An Exact row compares the model as stored, so "Delkar Dore II" misses such rows
// while a Trimmed row would accept a difference of case.
bool rowHolds(const Scale_Row& row, const QString& model, const QString& country, bool second, bool lb) {
    if (row.country && country != QLatin1String(row.country)) return false;
    if (row.models.size() && !in(row.match == Match::Exact ? model : key(model), row.models)) return false;
    if ((row.page == Page::Second && !second) || (row.page == Page::First && second)) return false;
    // Both sides are booleans: for a Kg row the left one is false, so the row holds when lb is
    // false too.
    return row.units == Units::Any || (row.units == Units::Lb) == lb;
}

// ---- the print's pieces ----

platform::PrinterCanvas* printerCanvas(platform::Canvas& canvas) {
    // Gives null for a canvas that is not a printer's, which lets the set-ups run on another kind
    // of canvas and skip the paper settings.
    return dynamic_cast<platform::PrinterCanvas*>(&canvas);
}

// Common start of both page set-ups. It asks for A4 portrait again at each page, since the printer
// dialog may have changed the paper after Result_Print_Start set it.
void a4Millimetres(platform::Canvas& P) {
    if (platform::PrinterCanvas* printer = printerCanvas(P)) {
        printer->SetPaperSize(platform::vbPRPSA4);
        printer->SetOrientation(platform::vbPRORPortrait);
    }
    P.SetScaleMode(platform::vbMillimeters);
}

// Does nothing when the window has no progress bar, so a print does not depend on one being there.
void showProgress(bool shown) {
    QProgressBar* bar = frmMemberResultPage.ProgressBarPrint;
    if (!bar) return;
    if (shown) {
        bar->setRange(1, 100);
        bar->show();
    } else {
        bar->hide();
    }
}

// One page: its set-up, progress 10 where the path sets it, the entry, the end of its job.
void printPage(const Sheet_Entry& entry, const std::function<void()>& setup, bool progressTen, int32_t index,
               platform::Recordset& rs) {
    // The set-up must come before the entry because it fixes the scale the entry draws in and, on
    // plain paper, paints the background beneath the drawing. If the entry throws, EndDoc and the
    // hiding of the bar are skipped; Result_Print_Start hides the bar at its end in that case too.
    showProgress(true);
    setup();
    if (progressTen) Set_Result_Print_Progress(10);
    if (entry.run) entry.run(index, rs, -1);
    Sheet_Printer().EndDoc();
    showProgress(false);
}

// Maps a further page to the user's tick for it. Page 1 has no value here, as both paths test
// tfResultFirstPrint themselves.
bool optionSet(Result_Print_Option option) {
    switch (option) {
    case Result_Print_Option::Second: return tfResultSecondPrint;
    case Result_Print_Option::Third: return tfResultThirdPrint;
    case Result_Print_Option::LifeCorder: return tfResultLifeCorderPrint;
    }
    return false;
}

// Expects page 1's background to be in picRealPrint_Picture already: Result_Print_Pages loads it
// to decide on this path. Page 1 must therefore be printed before the loop, which replaces the
// picture for each further page.
void plainPaperPath(int32_t index, platform::Recordset& rs) {
    if (tfResultFirstPrint)
        printPage(Result_Print_Page1_Entry(strSelectMachine, strMultiCountry, tfCurrentIsKgLb, tfKidsResultPageState,
                                           false),
                  Print_Plain_Paper_Page_Setup, true, index, rs);
    for (const Result_Print_Further_Page& page :
         Result_Print_Further_Pages(strSelectMachine, strMultiCountry, tfLifeCorderDataExistState)) {
        if (!page.plain || !optionSet(page.option)) continue;
        // A further page whose background cannot be loaded is left out. Without this skip the page
        // would be painted on the picture of the page before it.
        if (!Load_Result_File_WMF(page.option == Result_Print_Option::Second,
                                  page.option == Result_Print_Option::LifeCorder,
                                  page.option == Result_Print_Option::Third))
            continue;
        printPage(page.entry, Print_Plain_Paper_Page_Setup, true, index, rs);
    }
}

// Prints on paper that already carries the frame, so no background is loaded and the scale alone
// places the drawing. At most two pages come out: page 1 and a second page offered for such paper.
void exclusivePaperPath(int32_t index, platform::Recordset& rs) {
    if (tfResultFirstPrint)
        printPage(Result_Print_Page1_Entry(strSelectMachine, strMultiCountry, tfCurrentIsKgLb, tfKidsResultPageState,
                                           true),
                  [] { Print_Exclusive_Paper_Page_Setup(false); }, false, index, rs);
    for (const Result_Print_Further_Page& page :
         Result_Print_Further_Pages(strSelectMachine, strMultiCountry, tfLifeCorderDataExistState)) {
        // Third and pedometer pages are dropped here even when they are ticked, since the option
        // must be Second.
        if (!page.exclusive || page.option != Result_Print_Option::Second || !tfResultSecondPrint) continue;
        // Selects the Second or First rows of kScaleRows. It changes the frame just for models
        // whose rows differ by page, such as MIRDA 4.4 DORE; the rows of DELKAR DORE II hold for
        // either value.
        const bool flag = page.exclusiveSecondFlag;
        // The flag is captured by value, since printPage takes a set-up without arguments.
        // Progress is set to 10 for each model except DELKAR DORE II, and page 1 on this path does
        // not set it.
        printPage(page.entry, [flag] { Print_Exclusive_Paper_Page_Setup(flag); },
                  key(strSelectMachine) != QLatin1String("DELKAR DORE II"), index, rs);
    }
}

QString noPageMessage() {
    if (strMultiCountry == QLatin1String("GERMAN"))
        return QString::fromUtf8("Bite Überprüfen Sie die Druckereinstellung.\n\nWählen Sie eine Druckeinstellung.");
    return "Please Checked Printer Setting\n\nCurrent Select Result Paper Option Is Nothing";
}

QString noPrinterMessage() {
    const QString& c = strMultiCountry;
    if (c == QLatin1String("KOREA"))
        return QString::fromUtf8("설치된 프린터가 없습니다.\n\n프린터를 설치하거나 PDF 파일로 인쇄하십시오.");
    if (c == QLatin1String("JAPAN"))
        return QString::fromUtf8("プリンターがインストールされていません。\n\nプリンターを設定するか、PDFファイルに印刷してください。");
    if (c == QLatin1String("CHINA")) return QString::fromUtf8("没有安装打印机。\n\n请安装打印机或打印到PDF文件。");
    if (c == QLatin1String("GERMAN"))
        return QString::fromUtf8("Es ist kein Drucker eingerichtet.\n\nRichten Sie einen Drucker ein oder drucken Sie in eine PDF-Datei.");
    return "No printer is installed.\n\nInstall a printer or print to a PDF file.";
}

}  // namespace

// The units suffix is added before the black-and-white form is made, because blackName works on a
// complete file name. An empty name is returned early so that the caller sees "" and not a bare
// ".SVG".
QString Result_Print_Background_Name(const QString& model, const QString& country, const Result_Background_Choice& c) {
    const QString name = colourName(key(model), country, c);
    if (name.isEmpty()) return {};
    const QString colour = name + (c.imperial ? " INCH.SVG" : ".SVG");
    return c.color ? colour : blackName(colour);
}

// Derives the answer from the page 1 dispatch instead of a list of its own, so the picture and the
// drawing cannot disagree. QALM 410 in pounds gets Get_Member_Result_Print_inch and so the INCH
// picture; QALM 610 in pounds keeps its usual entry and picture.
bool Result_Print_Imperial_Background(const QString& model, const QString& country, bool lb, bool kids,
                                      const Result_Background_Choice& c) {
    if (c.second || c.lifeCorder || key(model) == QLatin1String("TRELLIMAR 520")) return false;
    if (c.third && !Result_Third_Page_In_Member_Units(model)) return false;
    // The dispatch is asked for plain paper, because a background is painted on plain paper alone.
    return Result_Print_Page1_Entry(model, country, lb, kids, false).run == Get_Member_Result_Print_inch;
}

// Returns true only when the picture for the current model, country and settings is in
// picRealPrint_Picture. A model without a background, a missing file, an empty picture and an
// exception all give false; the exception is also logged. With all three flags false it loads page
// 1.
bool Load_Result_File_WMF(bool tfSecond, bool tfLifeCorder, bool tfThird) {
    try {
        Result_Background_Choice choice{.second = tfSecond, .lifeCorder = tfLifeCorder, .third = tfThird,
                                              .color = tfResultPrintColor, .childPrint = tfDK2ChildPrintState,
                                              .manPage = tfDK2ManPageState, .kids = tfKidsResultPageState};
        // Needs the second, third and pedometer flags of the choice already filled in, as the
        // imperial test reads them.
        choice.imperial = Result_Print_Imperial_Background(strSelectMachine, strMultiCountry, tfCurrentIsKgLb,
                                                           tfKidsResultPageState, choice);
        const QString name = Result_Print_Background_Name(strSelectMachine, strMultiCountry, choice);
        if (name.isEmpty()) return false;
        const QString path = Install_Folder("IMAGE") + name;
        if (!File_Exist_Check(path)) return false;
        // Read once for the pages of a print and the prints after it.
        const platform::Picture picture = platform::Kept_Picture(path);
        if (picture.IsNull()) return false;
        picRealPrint_Picture = picture;
        return true;
    } catch (const std::exception& e) {
        RunTimeErr_LogSave("Load_Result_File_WMF", QString::fromUtf8(e.what()));
        return false;
    }
}

// The scale must be set before the picture is painted, because its 210 by 297 size is measured in
// that scale. With the other paper setting the scale spans 204.1 by 306.6, so the picture and the
// entry's drawing are both fitted to that span. A null picture leaves the page without a
// background.
void Print_Plain_Paper_Page_Setup() {
    platform::Canvas& P = Sheet_Printer();
    a4Millimetres(P);
    P.SetScaleHeight(297);
    P.SetScaleWidth(210);
    if (tfResultPaperA4PaperState)
        P.Scale(0, 0, 210, 297);
    else
        P.Scale(0, 0, 204.1, 306.6);
    if (!picRealPrint_Picture.IsNull()) P.PaintPicture(picRealPrint_Picture, 0, 0, 210, 297);
}

// Finds the frame and shifts it by the user's margins V and H; without a matching row the result
// has set false. For DELKAR DORE II in ENGLISH with V = 10 and H = 10, both shifts are 10 / 5 = 2,
// so the corners (6.1, 5.6) and (203.5, 294.1) become (4.1, 3.6) and (201.5, 292.1).
Exclusive_Paper_Scale Exclusive_Paper_Scale_For(const QString& model, const QString& country, bool secondPage,
                                                bool lb, double V, double H) {
    for (const Scale_Row& row : kScaleRows) {
        if (!rowHolds(row, model, country, secondPage, lb)) continue;
        const double v = static_cast<float>(V / row.vDivisor), h = static_cast<float>(H / row.hDivisor);
        // Both corners move by the same amount, so the margins shift the drawing without
        // stretching it. H is always subtracted, so a larger H moves the drawing to the right; for
        // V the row's sign decides.
        return {true, row.x1 - h, row.y1 + row.vSign * v, row.x2 - h, row.y2 + row.vSign * v};
    }
    return {};
}

// Black and not bold are set afresh for each page, so that the pen and font state left by an
// earlier page does not carry over.
void Print_Exclusive_Paper_Page_Setup(bool tfSecondPage) {
    platform::Canvas& P = Sheet_Printer();
    a4Millimetres(P);
    P.SetForeColor(platform::vbBlack);
    P.SetFontBold(false);
    P.SetScaleHeight(297);
    P.SetScaleWidth(210);
    const Exclusive_Paper_Scale s =
        Exclusive_Paper_Scale_For(strSelectMachine, strMultiCountry, tfSecondPage, tfCurrentIsKgLb,
                                  static_cast<float>(lngResultUpDownMargin), static_cast<float>(lngResultLeftRightMargin));
    // Without a matching row the page keeps the 210 by 297 millimetre scale set above, and the
    // margins have no effect.
    if (s.set) P.Scale(s.x1, s.y1, s.x2, s.y2);
}

// Chooses what draws page 1. The pounds flag matters just for the models that test lb; the others
// draw the same entry in either unit. Result_Print_Imperial_Background compares this result with
// the inch entry, so a change here also changes which background is loaded. A model not named here
// gets an entry with a null function, which printPage skips.
Sheet_Entry Result_Print_Page1_Entry(const QString& model, const QString& country, bool lb, bool kids,
                                     bool exclusivePaper) {
    const QString m = key(model);
    const bool korea = country == QLatin1String("KOREA"), japan = country == QLatin1String("JAPAN");
    const Sheet_Entry inch = ENTRY(Get_Member_Result_Print_inch);
    if (m == QLatin1String("DELKAR DORE"))
        return japan ? ENTRY(Get_Member_Result_Print) : ENTRY(Get_Member_Result_Print_DELKAR);
    if (m == QLatin1String("DELKAR DORE II")) return lb ? inch : ENTRY(Get_Member_Result_Print);
    if (m == QLatin1String("QALM 810")) return lb ? inch : ENTRY(Get_Member_Result_Print_QALM810);
    if (m == QLatin1String("QALM 610"))
        return korea ? ENTRY(Get_Member_Result_Print_QALM610_KOR) : ENTRY(Get_Member_Result_Print_QALM610);
    if (m == QLatin1String("QALM 410")) return lb ? inch : ENTRY(Get_Member_Result_Print_QALM410);
    if (m == QLatin1String("TRELLIMAR 520")) return inch;
    if (m == QLatin1String("PYRANO DORE")) {
        if (korea) return ENTRY(Get_Member_Result_Print_Pyrano_KOR);
        if (country == QLatin1String("ENGLISH")) return ENTRY(Get_Member_Result_Print_Pyrano_ENG);
        return ENTRY(Get_Member_Result_Print_Pyrano);
    }
    if (m == QLatin1String("OBRU 6.6 DORE")) return ENTRY(Get_Member_Result_Print_OBRU);
    if (m == QLatin1String("MIRDA 4.4 DORE")) return ENTRY(Get_Member_Result_Print_MIRDA);
    if (m == QLatin1String("SUVO 582 DORE")) return lb ? inch : ENTRY(Get_Member_Result_Print_SUVO582);
    // On pre-printed paper this model has one entry for every country; on plain paper KOREA alone
    // uses it.
    if (m == QLatin1String("PLUSOMRE 414"))
        return korea || exclusivePaper ? ENTRY(Get_Member_Result_Print_OMRE414) : ENTRY(Get_Member_Result_Print_SUVO582);
    if (m == QLatin1String("SUVO RUNO"))
        return kids ? ENTRY(Get_Member_Result_Print_Runo_Series) : ENTRY(Get_Member_Result_Print_SUVO582);
    if (m == QLatin1String("RUNO 627"))
        return kids ? ENTRY(Get_Member_Result_Print_Runo_Series) : ENTRY(Get_Member_Result_Print_VESTRA730);
    if (in(m, {"NUVA", "NUVEK"})) return ENTRY(Get_Member_Result_Print_NUVA);
    // The JAPAN tests of the EZA rows compare the model as it is stored.
    if (in(m, {"EZA 461", "EZA 868", "TRELLIMAR 527"})) {
        if (lb) return inch;
        // TRELLIMAR 527 gets the Japanese sheet on both papers, EZA 461 on plain paper only and
        // EZA 868 on neither.
        const bool japanSheet = exclusivePaper ? model == QLatin1String("TRELLIMAR 527")
                                               : in(model, {"EZA 461", "TRELLIMAR 527"});
        return japan && japanSheet ? ENTRY(Get_Member_Result_Print_EZA461_JPN) : ENTRY(Get_Member_Result_Print_EZA);
    }
    if (m == QLatin1String("BREV 240")) {
        if (lb) return inch;
        if (!exclusivePaper) return ENTRY(Get_Member_Result_Print_Brev240);
        return japan ? ENTRY(Get_Member_Result_Print_EZA461_JPN) : ENTRY(Get_Member_Result_Print_EZA);
    }
    return {"", nullptr};
}

// Lists the pages after page 1 in the order they are printed. It gives what a model and country
// offer; the paths then drop the pages that do not suit the paper or are not ticked. Apart from
// DELKAR DORE and DELKAR DORE II, the models named here have a second page in KOREA only.
std::vector<Result_Print_Further_Page> Result_Print_Further_Pages(const QString& model, const QString& country,
                                                                  bool lifeCorderData) {
    using O = Result_Print_Option;
    const QString m = key(model);
    const bool korea = country == QLatin1String("KOREA");
    std::vector<Result_Print_Further_Page> pages;
    if (m == QLatin1String("DELKAR DORE")) {
        if (country == QLatin1String("JAPAN"))
            pages.push_back({O::Second, ENTRY(Get_Member_Result_Print_Second), true, false, false});
        else
            pages.push_back({O::Second, ENTRY(Get_Member_Result_Print_Second_DELKARII), true, korea, false});
        if (korea) pages.push_back({O::Third, ENTRY(Get_Member_Result_Print_Third_DELKAR), true, false, false});
    } else if (m == QLatin1String("QALM 810") && korea) {
        pages.push_back({O::Second, ENTRY(Get_Member_Result_Print_Second_QALM810), true, true, true});
    } else if (m == QLatin1String("QALM 610") && korea) {
        pages.push_back({O::Second, ENTRY(Get_Member_Result_Print_Second_QALM610), true, false, false});
    } else if (m == QLatin1String("DELKAR DORE II")) {
        const bool english = country == QLatin1String("ENGLISH");
        pages.push_back({O::Second, ENTRY(Get_Member_Result_Print_Second_DELKARII), !english, true, false});
        // Where page 3 has no sections it would print the header alone on every measurement.
        if (DK2_Third_Page_Has_Sections(country))
            pages.push_back({O::Third, ENTRY(Get_Member_Result_Print_Third_DELKARII), true, false, false});
    } else if (m == QLatin1String("PYRANO DORE") && korea) {
        pages.push_back({O::Second, ENTRY(Get_Member_Result_Print_Second_PYRANO_KOR), true, true, true});
    } else if (m == QLatin1String("OBRU 6.6 DORE") && korea) {
        pages.push_back({O::Second, ENTRY(Get_Member_Result_Print_Second_OBRU), true, true, true});
    } else if (m == QLatin1String("MIRDA 4.4 DORE") && korea) {
        pages.push_back({O::Second, ENTRY(Get_Member_Result_Print_Second_MIRDA), true, true, true});
    }
    // Depends on the member's data and not on the model, so even a model without other further
    // pages can have this one. It comes last, after the second and third pages.
    if (lifeCorderData)
        pages.push_back({O::LifeCorder, ENTRY(Get_Member_LifeCorder_Result_Print), true, false, false});
    return pages;
}

// Any country not named, GERMAN among them, gets the last font.
QString Result_Print_Font_Name(const QString& country) {
    if (country == QLatin1String("KOREA")) return QString::fromUtf8("굴림");
    if (country == QLatin1String("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (country == QLatin1String("ENGLISH")) return "MS Sans Serif";
    if (country == QLatin1String("CHINA")) return "Simsun";
    return "arial";
}

// Draws on the canvas that Result_Print_Start has put in place. Asking for plain paper is not
// enough to get it: if page 1's background cannot be loaded, the print goes on as one for
// pre-printed paper.
void Result_Print_Pages(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure) {
    Fill_LogSave("FUNCTIOM", "cmdPrint_Click", 4);
    Sheet_Printer().SetFontName(Result_Print_Font_Name(strMultiCountry));
    if (!tfResultFirstPrint && !tfResultSecondPrint && !tfResultThirdPrint && !tfResultLifeCorderPrint) {
        platform::MsgBox(noPageMessage(), platform::vbOKOnly);
        return;
    }
    // Without an open recordset or a positive index nothing is drawn, though the paper choice is
    // still made and logged.
    const bool drawable = rsMemberMeasure.IsOpen() && lngMemberIndex > 0;
    // The variant the window shows for the record, and its growth chart loaded
    // afresh, so the print draws the member's points once, on a clean chart.
    if (drawable) {
        try {
            if (kit::Has_Row(rsMemberMeasure)) {
                // The state is taken from the last row of the recordset. A failure here is logged
                // and the print continues.
                rsMemberMeasure.MoveLast();
                Sheet_Record_State(rsMemberMeasure, key(strSelectMachine), strMultiCountry, Sheet_Record_Reader::Window,
                                   {nullptr, [](const QString& file) {
                                        const QString path = Install_Folder("IMAGE") + file;
                                        if (Sheet_Targets.picRunoLinePicture && File_Exist_Check(path))
                                            Sheet_Targets.picRunoLinePicture->SetPicture(platform::Kept_Picture(path));
                                    }});
            }
        } catch (const std::exception& e) {
            RunTimeErr_LogSave("cmdPrint_Click", QString::fromUtf8(e.what()));
        }
    }
    // This load serves two purposes: it decides the path, and it leaves page 1's picture ready for
    // plainPaperPath.
    const bool plain = tfResultPaperNormal && Load_Result_File_WMF(false, false, false);
    if (plain) {
        if (drawable) plainPaperPath(lngMemberIndex, rsMemberMeasure);
        Fill_LogSave("RESULT_PRINT", "A4 Paper", 1);
        return;
    }
    // The third page alone prints nothing here, and no pedometer page is printed.
    if (drawable && (tfResultFirstPrint || tfResultSecondPrint || tfResultLifeCorderPrint))
        exclusivePaperPath(lngMemberIndex, rsMemberMeasure);
    Fill_LogSave("RESULT_PRINT", "Exclusive Paper", 1);
}

// One printer object for the whole run, made at the first call, so settings chosen in the dialog
// are still there at the next print. Paper size, orientation and document name are set again by
// each Result_Print_Start.
QPrinter& Result_Printer() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void Result_Print_Start(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, QWidget* owner) {
    Fill_LogSave("FUNCTIOM", "lblPrint_Click", 4);
    QPrinter& printer = Result_Printer();
    // The canvas made below lives only inside the try block, so the earlier pointer is put back at
    // the end; otherwise Sheet_Targets.Printer would point to a destroyed object. The early
    // returns come before the pointer is changed and need no restoring.
    platform::Canvas* const kept = Sheet_Targets.Printer;
    try {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setDocName("Torvanel");
        // The name needs the member's row: a drawing may have left the cursor off
        // the rows, and the print goes on without a name proposed.
        if (rsMemberMeasure.IsOpen() && !rsMemberMeasure.IsEOF() && !rsMemberMeasure.IsBOF() && lngMemberIndex > 0)
            platform::proposePrintFile(printer, kit::Field_Text(rsMemberMeasure, "mname").trimmed() + " " +
                                                    kit::Field_Text(rsMemberMeasure, "id_number").trimmed() + " " +
                                                    rsMemberMeasure.Fields("received_date").toDate().toString(Qt::ISODate));
        if (!Choose_Result_Printer(printer, owner)) return;
        // Without a printer of the system Qt falls back to a PDF file, which needs a name.
        const bool usable = printer.outputFormat() == QPrinter::PdfFormat
                                ? !printer.outputFileName().isEmpty()
                                : QPrinterInfo::availablePrinterNames().contains(printer.printerName());
        // A printer must still be among those the system lists, and a PDF needs a file name; this
        // is checked before a canvas is made, so nothing has been started when the message
        // appears.
        if (!usable) {
            platform::MsgBox(noPrinterMessage(), platform::vbOKOnly | platform::vbExclamation);
            return;
        }
        platform::PrinterCanvas canvas(&printer);
        // A PDF file holds the whole print; a printer gets a job per page.
        canvas.SetJoinJobs(printer.outputFormat() == QPrinter::PdfFormat);
        Sheet_Targets.Printer = &canvas;
        Result_Print_Pages(lngMemberIndex, rsMemberMeasure);
        canvas.Finish();
    } catch (...) {
        // The print ends here without a message; the pages already ended stay printed.
    }
    // Reached after a finished print and after an exception alike, which is why the pointer and
    // the progress bar are put right here and not inside the try block.
    Sheet_Targets.Printer = kept;
    showProgress(false);
}
