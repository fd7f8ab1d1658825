/*
 * Runs the rules of the result-paper window on one shared state and carries its choices into the
 * print globals. Loading resets the state, lets the country and model switch pages off, then fills
 * the boxes and working copies from the globals. Clicks change the boxes, and reach the working
 * copies while the open flag is set; the OK handler puts copies and offsets into the globals. A
 * paper choice in the open window acts sooner: it changes the A4 flag and, for exclusive paper,
 * the third-page global at once.
 */
#include "settings/result_paper_option.h"

#include "database/settings.h"
#include "foundation/logs.h"
#include "foundation/locale.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

Result_Paper_Option_State Result_Paper_Option;

namespace {

Result_Paper_Option_State& R = Result_Paper_Option;

// What the country and model do to the page boxes: hide the second or third box,
// put the pedometer box in the second box's place, switch the second or third
// page off.
enum Page_Action : uint8_t { H2 = 1, H3 = 2, P = 4, S0 = 8, T0 = 16 };
constexpr uint8_t kAllActions = H2 | H3 | P | S0 | T0;

// Unfilled slots of both lists are null, which named skips. The last rule fills all 14 model
// slots, so a further model there needs a larger array.
struct Page_Rule {
    const char* countries[4];
    const char* models[14];
    bool poundsOnly;  // only for a member kept in pounds
    uint8_t actions;
};

#define OTHER_COUNTRIES "ENGLISH", "CHINA", "GERMAN", "ETC COUNTRY"

// The first rule that names the country and the model holds; none: no action.
constexpr Page_Rule kPageRules[] = {
    {{"JAPAN"}, {"DELKAR DORE"}, false, H3 | T0},
    {{"JAPAN"},
     {"OBRU 6.6 DORE", "PYRANO DORE", "SUVO 582 DORE", "NUVA", "NUVEK", "EZA 461", "EZA 868", "TRELLIMAR 527",
      "BREV 240", "QALM 810", "QALM 610", "QALM 410", "TRELLIMAR 520"},
     false, kAllActions},
    {{"KOREA"},
     {"PLUSOMRE 414", "VESTRA 730 DORE", "SUVO RUNO", "RUNO 627", "SUVO 582 DORE", "NUVA", "NUVEK", "TRELLIMAR 520",
      "QALM 410", "EZA 461", "EZA 868", "BREV 240", "TRELLIMAR 527"},
     false, kAllActions},
    {{"KOREA"}, {"OBRU 6.6 DORE", "MIRDA 4.4 DORE", "PYRANO DORE", "QALM 810", "QALM 610"}, false, H3 | T0},
    {{"KOREA"}, {"TENBRIA 2.5 DORE"}, false, H3 | P | S0 | T0},
    {{"ENGLISH"}, {"DELKAR DORE II"}, true, kAllActions},
    {{"ENGLISH", "GERMAN"}, {"DELKAR DORE II"}, false, P | S0 | T0},
    {{"CHINA"}, {"DELKAR DORE II"}, false, P | S0},
    {{"CHINA", "ENGLISH"}, {"SUVO RUNO"}, false, kAllActions},
    {{"ENGLISH"}, {"DELKAR DORE"}, true, kAllActions},
    {{OTHER_COUNTRIES}, {"DELKAR DORE"}, false, P | S0},
    {{OTHER_COUNTRIES},
     {"OBRU 6.6 DORE", "PYRANO DORE", "SUVO 582 DORE", "NUVA", "NUVEK", "EZA 461", "EZA 868", "TRELLIMAR 527",
      "BREV 240", "RUNO 627", "QALM 810", "QALM 610", "TRELLIMAR 520", "QALM 410"},
     false, kAllActions},
};

#undef OTHER_COUNTRIES

template <size_t N>
bool named(const char* const (&list)[N], const QString& text) {
    for (const char* item : list)
        if (item && text == QLatin1String(item)) return true;
    return false;
}

// The lists are compared with this trimmed upper-case form, so " nuva" matches "NUVA", and a list
// entry in lower case would match nothing.
QString model() { return strSelectMachine.trimmed().toUpper(); }
bool modelIs(std::initializer_list<const char*> models) {
    const QString m = model();
    for (const char* item : models)
        if (m == QLatin1String(item)) return true;
    return false;
}

// The order of the rules decides, so a pounds rule must stand before the general rule of its
// model. ENGLISH with DELKAR DORE gives every action for a member in pounds, and otherwise falls
// through to P | S0, which leaves the second and third boxes visible.
uint8_t pageActions() {
    for (const Page_Rule& rule : kPageRules)
        if (named(rule.countries, strMultiCountry) && named(rule.models, model()) && (!rule.poundsOnly || tfCurrentIsKgLb))
            return rule.actions;
    return 0;
}

bool* pageGlobal(Result_Page page) {
    // The order must follow Result_Page, as the page is the index; kResultPageCount itself is past
    // the end.
    bool* const globals[kResultPageCount] = {&tfResultFirstPrint, &tfResultSecondPrint, &tfResultThirdPrint,
                                             &tfResultLifeCorderPrint};
    return globals[page];
}

// Unchecked and disabled; unchecking raises the box's click as a user's would.
void lock(Result_Page page) {
    // With the window open the click also clears the working copy, so OK switches the page off.
    // With the flag clear the copy is untouched, which is why the stored setting clears the
    // globals itself.
    Result_Page_Click(page, false);
    R.pages[page].enabled = false;
}

void Page_Check_Box_Setting() {
    const uint8_t actions = pageActions();
    if (actions & H2) R.pages[chkSecondResultPaper].visible = false;
    if (actions & H3) R.pages[chkThirdResultPaper].visible = false;
    if (actions & P) R.pages[chkLifecorderResultPaper].atSecondPlace = true;
    // The globals are cleared here, not the boxes, because loading fills the boxes and copies from
    // them afterwards.
    if (actions & S0) tfResultSecondPrint = false;
    if (actions & T0) tfResultThirdPrint = false;
}

// Pre-printed paper has no place for some pages, by model and country.
void Exclusive_Paper_Stored_Setting() {
    const bool ownSecondPage = modelIs({"QALM 810", "QALM 610", "QALM 410", "TRELLIMAR 520", "PYRANO DORE",
                                        "DELKAR DORE II", "DELKAR DORE", "OBRU 6.6 DORE", "MIRDA 4.4 DORE"});
    const bool secondRestricted = (modelIs({"DELKAR DORE II"}) && Country_Is("ENGLISH")) ||
                                  (modelIs({"DELKAR DORE", "OBRU 6.6 DORE", "MIRDA 4.4 DORE"}) && Country_Is("JAPAN"));
    // The second page survives when the model is listed and the country does not restrict it:
    // DELKAR DORE keeps it in KOREA and loses it in JAPAN.
    if (!ownSecondPage || secondRestricted) {
        lock(chkSecondResultPaper);
        tfResultSecondPrint = false;
    }
    lock(chkThirdResultPaper);
    lock(chkLifecorderResultPaper);
    tfResultThirdPrint = tfResultLifeCorderPrint = false;
}

// Both paper handlers use this list, so the pedometer box that exclusive paper locks in JAPAN is
// the one normal paper offers again.
constexpr std::initializer_list<const char*> kJapanPedometerModels = {
    "NUVA", "NUVEK", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"};

void exclusivePaperChosen() {
    R.normalCopy = false;
    tfResultPaperA4PaperState = true;
    if (Country_Is("JAPAN")) {
        if (modelIs(kJapanPedometerModels)) lock(chkLifecorderResultPaper);
    } else if (Country_Is("KOREA")) {
        if (!modelIs({"DELKAR DORE II", "PYRANO DORE", "DELKAR DORE", "QALM 810", "OBRU 6.6 DORE", "MIRDA 4.4 DORE"}))
            lock(chkSecondResultPaper);
        lock(chkThirdResultPaper);
        lock(chkLifecorderResultPaper);
    } else if (Country_Is("CHINA") || Country_Is("ENGLISH") || Country_Is("GERMAN")) {
        lock(chkSecondResultPaper);
        lock(chkThirdResultPaper);
        lock(chkLifecorderResultPaper);
    }
    // The third page goes off for every country, even where no branch locked its box. The copy
    // must be cleared too, or OK would write the old choice back.
    tfResultThirdPrint = false;
    R.pageCopies[chkThirdResultPaper] = false;
}

// The boxes pre-printed paper locked are offered again, not checked again.
void normalPaperChosen() {
    R.normalCopy = true;
    tfResultPaperA4PaperState = true;
    auto& p = R.pages;
    if (Country_Is("JAPAN")) {
        if (modelIs({"DELKAR DORE"})) p[chkSecondResultPaper].enabled = true;
        if (modelIs(kJapanPedometerModels)) p[chkLifecorderResultPaper].enabled = true;
        // JAPAN ends here because the last line would enable the pedometer box whatever the model,
        // as it does for KOREA, ENGLISH, GERMAN and CHINA.
        return;
    }
    if (Country_Is("KOREA")) {
        if (modelIs({"DELKAR DORE", "PYRANO DORE", "DELKAR DORE II"}))
            p[chkSecondResultPaper].enabled = p[chkThirdResultPaper].enabled = true;
    } else if (Country_Is("ENGLISH") || Country_Is("GERMAN")) {
        if (modelIs({"DELKAR DORE", "DELKAR DORE II"})) p[chkThirdResultPaper].enabled = true;
    } else if (Country_Is("CHINA")) {
        if (modelIs({"DELKAR DORE II"})) p[chkThirdResultPaper].enabled = true;
    } else {
        return;
    }
    p[chkLifecorderResultPaper].enabled = true;
}

// One step of an offset within -20 to 20; the preview's sheet moves with it.
void step(int& value, int& preview, int delta) {
    // At 20 a step up is refused and at -20 a step down; a value outside the range can still be
    // stepped back towards it.
    if (delta > 0 ? value >= 20 : value < -19) return;
    value += delta;
    // The shift grows with the offset just reached: from 0 to 1 the sheet moves 11 twips, from 1
    // to 2 it moves 12.
    preview += delta * (std::abs(value) + 10);
}

}  // namespace

void Result_Paper_Option_Form_Control_Setting() {
    Fill_LogSave("FUNCTIOM", "Form_Control_Setting", 4);
    R = Result_Paper_Option_State{};
    Page_Check_Box_Setting();
    for (int i = 0; i < kResultPageCount; ++i) R.pages[i].checked = *pageGlobal(static_cast<Result_Page>(i));
    R.optPaperColor = tfResultPrintColor ? 0 : 1;
    R.optKindPaper = tfResultPaperNormal ? 0 : 1;
    if (!tfResultPaperNormal) Exclusive_Paper_Stored_Setting();
    R.lblResultPaperUpDown = lngResultUpDownMargin;
    R.lblResultPaperRigthLeft = lngResultLeftRightMargin;
    R.colorCopy = tfResultPrintColor;
    R.normalCopy = tfResultPaperNormal;
    // The copies are taken last, after the exclusive-paper rules have cleared globals; taken
    // earlier, they would let OK switch locked pages on again.
    for (int i = 0; i < kResultPageCount; ++i) R.pageCopies[i] = *pageGlobal(static_cast<Result_Page>(i));
}

void Result_Paper_Option_Activate() { tfResultPaperOptionWindowOpen = true; }

void Result_Paper_Option_Unload() { tfResultPaperOptionWindowOpen = false; }

void optKindPaper_Click(int index) {
    Fill_LogSave("FUNCTIOM", "optKindPaper_Click", 4);
    R.optKindPaper = index;
    // While the flag is clear the click just records the option, so setting it from code applies
    // no paper rules.
    if (!tfResultPaperOptionWindowOpen) return;
    if (index == 1) exclusivePaperChosen();
    else if (index == 0) normalPaperChosen();
}

void optPaperColor_Click(int index) {
    Fill_LogSave("FUNCTIOM", "optPaperColor_Click", 4);
    R.optPaperColor = index;
    if (tfResultPaperOptionWindowOpen) R.colorCopy = index == 0;
}

void Result_Page_Click(Result_Page page, bool checked) {
    R.pages[page].checked = checked;
    if (tfResultPaperOptionWindowOpen) R.pageCopies[page] = checked;
}

void updwonLeftMargin_UpClick() { step(R.lblResultPaperRigthLeft, R.imgResultLeft, +1); }
void updwonLeftMargin_DownClick() { step(R.lblResultPaperRigthLeft, R.imgResultLeft, -1); }
void updwonTopMargin_DownClick() { step(R.lblResultPaperUpDown, R.imgResultTop, +1); }
void updwonTopMargin_UpClick() { step(R.lblResultPaperUpDown, R.imgResultTop, -1); }

void Result_Paper_Option_cmdOK_Click() {
    Fill_LogSave("FUNCTIOM", "Result_Paper_Option_cmdOK_Click", 4);
    tfResultPrintColor = R.colorCopy;
    tfResultPaperNormal = R.normalCopy;
    System_Manager_Option_Table_Handling(2, "UPDATE backup_dbfile_option2 SET ResultPaperA4PaperState = ?",
                                         {tfResultPaperA4PaperState});
    // All four pages come from the working copies, not from the checked state of the boxes.
    for (int i = 0; i < kResultPageCount; ++i) *pageGlobal(static_cast<Result_Page>(i)) = R.pageCopies[i];
    lngResultUpDownMargin = R.lblResultPaperUpDown;
    lngResultLeftRightMargin = R.lblResultPaperRigthLeft;
}
