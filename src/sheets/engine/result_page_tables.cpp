/*
 * Answers, for a model and country and where needed for the member's units and child state, which
 * pages a result sheet has, which functions draw them, which backgrounds they use and which tabs
 * are hidden. The answers come from four constant tables searched from top to bottom, and the
 * first fitting row wins, so row order is part of their meaning. Model names are normalised by
 * modelKey and countries turned into bits before a search. Result_Page_Dispatch is the central
 * lookup: the imperial-page test, the background choice and the number of rows to read are derived
 * from its result.
 */
#include "sheets/engine/result_page_tables.h"

#include "database/measure_queries.h"
#include "sheets/brev240/brev240_entries.h"
#include "sheets/delkar_nuva/delkar_nuva_entries.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/dk2/dk2_guidance_entries.h"
#include "sheets/eza/eza_entries.h"
#include "sheets/imperial/imperial_entries.h"
#include "sheets/kids/kids_entries.h"
#include "sheets/obru_mirda/obru_mirda_entries.h"
#include "sheets/omre414/omre414_entries.h"
#include "sheets/pyrano/pyrano_entries.h"
#include "sheets/qalm610_410/qalm610_410_entries.h"
#include "sheets/qalm810/qalm810_entries.h"
#include "sheets/suvo582/suvo582_entries.h"
#include "sheets/vestra730/vestra730_entries.h"

#include <initializer_list>

namespace {

// Countries as a set.
enum Country : unsigned {
    // One bit per country, so a row can name several with "|". JAPAN | ENGLISH is 2 + 16 = 18.
    KOREA = 1, JAPAN = 2, CHINA = 4, GERMAN = 8, ENGLISH = 16, ETC = 32,
    ANY = 0,  // every country, also a value outside the six
};

// The comparison is exact, with no trimming or change of case, unlike the model's. An unknown
// country gives 0, which fits only rows marked ANY.
unsigned countryBit(const QString& country) {
    static const std::pair<const char*, unsigned> names[] = {{"KOREA", KOREA},     {"JAPAN", JAPAN},
                                                             {"CHINA", CHINA},     {"GERMAN", GERMAN},
                                                             {"ENGLISH", ENGLISH}, {"ETC COUNTRY", ETC}};
    for (const auto& [name, bit] : names)
        if (country == QLatin1String(name)) return bit;
    return 0;
}

// ANY needs its own test because 0 shares no bit with anything. For the set 18, ENGLISH (16) fits
// and CHINA (4) does not.
bool inCountries(unsigned set, unsigned bit) { return set == ANY || (set & bit) != 0; }

// Makes " qalm 810 " find "QALM 810". Names in the tables must therefore be written in upper case
// without outer spaces, or they can never match.
QString modelKey(const QString& model) { return model.trimmed().toUpper(); }

// An empty list matches no model. Table C, where an empty list stands for every model, has to test
// for that before calling this.
bool modelIn(const QString& key, std::initializer_list<const char*> models) {
    for (const char* m : models)
        if (key == QLatin1String(m)) return true;
    return false;
}

// ---- table A ---------------------------------------------------------------------

struct Page1_Row {
    const char* model;
    unsigned countries;  // the row holds in these countries (first match wins)
    Result_Page1_Setup setup;
};

// Shared start for the models that differ only in their background; withBackground adds the
// picture to a copy.
constexpr Result_Page1_Setup kDayFrameOnly{.known = true, .dayFrameReplacesOptions = true};

// The setup is taken by value, so kDayFrameOnly itself stays unchanged.
constexpr Result_Page1_Setup withBackground(Result_Page1_Setup s, const char* background) {
    s.background = background;
    return s;
}

// A model's rows for named countries must stand before its ANY row, which would otherwise hide
// them. PYRANO DORE in KOREA takes the first of its rows with a frame width of 3000, while in
// JAPAN it falls through to the ANY row, which sets no width.
const Page1_Row kPage1Rows[] = {
    {"DELKAR DORE", ANY,
     {.known = true, .background = "DELKAR MAIN.JPG", .secondPage = true, .controlTargetLeft = 1920,
      .frameWidth = 4335, .dayFrameLeft = 4470}},
    {"PYRANO DORE", KOREA,
     {.known = true, .background = "PYRANO MAIN.JPG", .secondPage = true, .controlTargetLeft = 3180, .studyOrPracticalOnly = true,
      .practicalWidth = 2500, .frameWidth = 3000}},
    {"PYRANO DORE", ENGLISH,
     {.known = true, .background = "PYRANO MAIN.JPG", .controlTargetLeft = 3180, .studyOrPracticalOnly = true, .frameWidth = 3135}},
    {"PYRANO DORE", ANY, {.known = true, .background = "PYRANO MAIN.JPG", .controlTargetLeft = 3180, .studyOrPracticalOnly = true}},
    {"OBRU 6.6 DORE", KOREA,
     {.known = true, .background = "OBRU MAIN.JPG", .secondPage = true, .controlTargetLeft = 3180, .studyOrPracticalOnly = true}},
    {"OBRU 6.6 DORE", ANY, {.known = true, .background = "OBRU MAIN.JPG", .controlTargetLeft = 3180, .studyOrPracticalOnly = true}},
    {"MIRDA 4.4 DORE", KOREA,
     {.known = true, .background = "MIRDA MAIN.JPG", .secondPage = true, .controlTargetLeft = 3180, .studyOrPracticalOnly = true}},
    {"MIRDA 4.4 DORE", ANY, {.known = true, .background = "MIRDA MAIN.JPG", .controlTargetLeft = 3180, .studyOrPracticalOnly = true}},
    {"DELKAR DORE II", ANY,
     {.known = true, .background = "DELKAR II MAIN.JPG", .secondPage = true, .controlTargetLeft = 1920,
      .frameWidth = 4335, .dayFrameLeft = 4470}},
    {"QALM 810", GERMAN,
     {.known = true, .background = "QALM 810 MAIN DE2.JPG", .secondPage = true, .controlTargetLeft = 1920,
      .controlTargetWidth = 2300, .frameWidth = 4335, .dayFrameLeft = 4470}},
    {"QALM 810", JAPAN | ENGLISH,
     {.known = true, .background = "QALM 810 MAIN.JPG", .controlTargetLeft = 1920, .frameWidth = 4335,
      .dayFrameLeft = 4470}},
    {"QALM 810", ANY,
     {.known = true, .background = "QALM 810 MAIN.JPG", .secondPage = true, .controlTargetLeft = 1920,
      .frameWidth = 4335, .dayFrameLeft = 4470}},
    {"QALM 610", JAPAN | ENGLISH,
     {.known = true, .background = "QALM 610 MAIN.JPG", .controlTargetLeft = 3180, .studyOrPracticalOnly = true, .frameWidth = 3135,
      .dayFrameLeft = 3235}},
    {"QALM 610", ANY,
     {.known = true, .background = "QALM 610 MAIN.JPG", .secondPage = true, .controlTargetLeft = 3180, .studyOrPracticalOnly = true,
      .frameWidth = 3135, .dayFrameLeft = 3235}},
    {"QALM 410", ANY, withBackground(kDayFrameOnly, "QALM 410 MAIN.JPG")},
    {"SUVO 582 DORE", ANY, withBackground(kDayFrameOnly, "SUVO582DORE.JPG")},
    {"PLUSOMRE 414", ANY,
     {.known = true, .background = "OMRE414DORE.JPG", .dayFrameReplacesOptions = true, .runoLineWidth = 10260,
      .runoLineHeight = 5280}},
    {"SUVO RUNO", ANY,
     {.known = true, .background = "SUVORUNO.JPG", .dayFrameReplacesOptions = true, .runoLineWidth = 16800,
      .runoLineHeight = 5280}},
    {"RUNO 627", ANY,
     {.known = true, .background = "RUNO627.JPG", .dayFrameReplacesOptions = true, .runoLineWidth = 16800,
      .runoLineHeight = 5280}},
    {"NUVA", ANY, withBackground(kDayFrameOnly, "NUVA.JPG")},
    {"NUVEK", ANY, withBackground(kDayFrameOnly, "NUVEK.JPG")},
    {"EZA 461", ANY, withBackground(kDayFrameOnly, "EZA461.JPG")},
    {"EZA 868", ANY, withBackground(kDayFrameOnly, "EZA868.JPG")},
    {"TRELLIMAR 520", ANY, withBackground(kDayFrameOnly, "TRELLIMAR 520.JPG")},
    {"TRELLIMAR 527", GERMAN, withBackground(kDayFrameOnly, "TRELLIMAR 527 DE2.JPG")},
    {"TRELLIMAR 527", ANY, withBackground(kDayFrameOnly, "TRELLIMAR 527.JPG")},
    {"BREV 240", ANY, withBackground(kDayFrameOnly, "BREV 240.JPG")},
};

// ---- table B ---------------------------------------------------------------------

struct Later_Row {
    const char* model;
    // The two country sets are independent, so a model can have a third page background where it
    // has no second one, as DELKAR DORE does in ENGLISH.
    unsigned secondCountries;
    const char* second;
    unsigned thirdCountries;
    const char* third;
    // Page 3 after the imperial page 1, drawn in the member's units on a background
    // of its own ("" none: page 3 keeps its one background).
    const char* poundThird = "";
};

// All bits are set, so inCountries would take this value for every country. Sets that may be NONE
// have to be tested through inSet, which excludes it first.
constexpr unsigned NONE = ~0u;  // no country

// Each model may have one row only, because the lookups stop at the first row with its name.
// Differences between countries belong in the row's sets, not in further rows.
const Later_Row kLaterRows[] = {
    {"DELKAR DORE", KOREA | JAPAN | CHINA | ETC, "DELKAR SECOND.JPG", KOREA | ENGLISH | CHINA | GERMAN | ETC,
     "DELKAR THIRD.JPG"},
    // (Page 3 has no sections in JAPAN and ETC COUNTRY, which neither show nor print it.)
    {"DELKAR DORE II", KOREA, "DELKAR II SECOND.JPG", KOREA | ENGLISH | CHINA | GERMAN, "DELKAR II THIRD.JPG",
     "DELKAR II THIRD INCH.JPG"},
    {"QALM 810", KOREA, "QALM 810 SECOND.JPG", NONE, ""},
    {"QALM 610", KOREA, "QALM 610 SECOND.JPG", NONE, ""},
    {"PYRANO DORE", KOREA, "PYRANO SECOND.JPG", NONE, ""},
    {"OBRU 6.6 DORE", KOREA, "OBRU SECOND.JPG", NONE, ""},
    {"MIRDA 4.4 DORE", KOREA, "MIRDA SECOND.JPG", NONE, ""},
};

// NONE is ruled out before the bit test, since it overlaps every country's bit.
bool inSet(unsigned set, unsigned bit) { return set != NONE && inCountries(set, bit); }

// ---- table C ---------------------------------------------------------------------

enum class Hide { Second, Third, Both, SecondByUnits, SecondCaptionMoves };

// A row applies when both its country set and its model list fit; hide then says which tabs
// disappear and whether a caption moves.
struct Hidden_Row {
    unsigned countries;
    std::initializer_list<const char*> models;  // empty: every model
    Hide hide;
};

// The JAPAN row without models catches whatever the JAPAN rows above it left over, so it must stay
// below them. QALM 810 stops at the first row and loses both tabs, while DELKAR DORE reaches the
// general row and loses only the third.
const Hidden_Row kHiddenRows[] = {
    // The SUVO 582 sheet, the children's sheet and the adult RUNO 627 sheet draw no
    // second page: their empty tab is hidden too. DELKAR DORE II has no second page
    // in JAPAN, and its third one there would be the header alone (nor is it printed).
    {JAPAN,
     {"DELKAR DORE II", "QALM 810", "QALM 610", "QALM 410", "NUVA", "NUVEK", "EZA 461", "EZA 868", "TRELLIMAR 520", "TRELLIMAR 527",
      "BREV 240", "SUVO 582 DORE", "SUVO RUNO", "RUNO 627", "PLUSOMRE 414"},
     Hide::Both},
    // Sheets whose entries draw no second or third page in these countries: their
    // tabs would show empty pages without a background.
    {JAPAN | ENGLISH | CHINA | GERMAN, {"OBRU 6.6 DORE", "MIRDA 4.4 DORE"}, Hide::Both},
    {CHINA, {"NUVA", "NUVEK"}, Hide::Both},
    // PYRANO DORE has later pages in KOREA alone: page 2 is hidden by the page
    // count of table A already, and page 3 would show an empty page.
    {JAPAN | CHINA, {"PYRANO DORE"}, Hide::Both},
    {JAPAN, {}, Hide::Third},
    {ENGLISH | GERMAN, {"DELKAR DORE II", "DELKAR DORE"}, Hide::SecondByUnits},
    {ENGLISH | GERMAN,
     {"PYRANO DORE", "QALM 810", "QALM 610", "QALM 410", "NUVA", "NUVEK", "EZA 461", "EZA 868", "TRELLIMAR 520",
      "TRELLIMAR 527", "BREV 240", "SUVO RUNO", "RUNO 627", "PLUSOMRE 414", "SUVO 582 DORE"},
     Hide::Both},
    {CHINA, {"DELKAR DORE II"}, Hide::SecondCaptionMoves},
    // QALM 810, QALM 610, QALM 410 and PLUSOMRE 414 draw no later page in CHINA: their empty tabs are hidden too.
    {CHINA,
     {"QALM 810", "EZA 461", "EZA 868", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "SUVO RUNO", "RUNO 627", "SUVO 582 DORE",
      "QALM 610", "QALM 410", "PLUSOMRE 414"},
     Hide::Both},
    // ETC COUNTRY draws no later page of QALM 810 and QALM 610, and DELKAR DORE II's
    // third page there has no sections (the header alone): their tabs are hidden too.
    {ETC, {"QALM 810", "QALM 610", "DELKAR DORE II"}, Hide::Both},
    {KOREA | ETC, {"QALM 810", "QALM 610", "PYRANO DORE", "OBRU 6.6 DORE", "MIRDA 4.4 DORE"}, Hide::Third},
    {KOREA | ETC,
     {"QALM 410", "PLUSOMRE 414", "SUVO 582 DORE", "SUVO RUNO", "RUNO 627", "NUVA", "NUVEK", "EZA 461", "EZA 868",
      "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240"},
     Hide::Both},
};

// ---- table D ---------------------------------------------------------------------

enum class Units { Any, Kg, Lb };
// Any makes a row independent of the child state, while Yes and No split a model into two rows, as
// for SUVO RUNO and RUNO 627.
enum class Kids { Any, Yes, No };

// Takes name and function from the same token, so the text stored with an entry cannot differ from
// the function that runs.
#define ENTRY(fn) Sheet_Entry{#fn, fn}

// The entries stand in page order. The first must be the page 1 function, because
// Result_Page1_Is_Imperial looks at that one alone.
struct Dispatch_Row {
    std::initializer_list<const char*> models;
    unsigned countries;
    Units units;
    Kids kids;
    // Left empty where the row names no export record; the result then carries none either.
    std::optional<ExportRecordId> record;
    // The entries are copied into the array of Result_Dispatch without a bounds check, so a row
    // must not hold more than that array does. The longest rows here have three.
    std::initializer_list<Sheet_Entry> entries;
    bool earlier = false;  // Result_Dispatch::earlier
};

// Gives the last value of a row a readable name; rows without it keep false and so ask for no
// earlier measurements.
constexpr bool kEarlier = true;

// One entry shared by the rows with the imperial page 1. That page is recognised by this
// function's address, so another function in its place would not count as imperial.
const Sheet_Entry kInch = ENTRY(Get_Member_Result_Print_inch);
constexpr auto DK2 = ExportRecordId::DELKARPLUSII;

// Narrow rows come before wide ones. For DELKAR DORE II in KOREA a member in pounds stops at the
// first row with the imperial page and two later pages, and one in kilograms reaches the KOREA row
// for any units. In GERMAN the pound member gets the imperial page alone, and the kilogram member
// gets page 1 and the third page. Moving an ANY row up would cut off the rows below it that it
// also covers.
const Dispatch_Row kDispatchRows[] = {
    // A member in pounds gets the imperial page 1 in every country, as on paper: the
    // analyser sends that member's masses in pounds, which the kilogram page would
    // print as kilograms. The later pages stay those of the country.
    {{"DELKAR DORE II"}, KOREA, Units::Lb, Kids::Any, DK2,
     {kInch, ENTRY(Get_Member_Result_Print_Second_DELKARII), ENTRY(Get_Member_Result_Print_Third_DELKARII)}},
    {{"DELKAR DORE II"}, CHINA, Units::Lb, Kids::Any, DK2, {kInch, ENTRY(Get_Member_Result_Print_Third_DELKARII)}},
    {{"DELKAR DORE II"}, KOREA, Units::Any, Kids::Any, DK2,
     {ENTRY(Get_Member_Result_Print), ENTRY(Get_Member_Result_Print_Second_DELKARII),
      ENTRY(Get_Member_Result_Print_Third_DELKARII)}},
    {{"DELKAR DORE II"}, CHINA, Units::Any, Kids::Any, DK2,
     {ENTRY(Get_Member_Result_Print), ENTRY(Get_Member_Result_Print_Third_DELKARII)}},
    {{"DELKAR DORE II"}, ANY, Units::Lb, Kids::Any, DK2, {kInch}},
    {{"DELKAR DORE II"}, ANY, Units::Kg, Kids::Any, DK2,
     {ENTRY(Get_Member_Result_Print), ENTRY(Get_Member_Result_Print_Third_DELKARII)}},
    {{"QALM 810"}, KOREA, Units::Any, Kids::Any, {},
     {ENTRY(Get_Member_Result_Print_QALM810), ENTRY(Get_Member_Result_Print_Second_QALM810)}, kEarlier},
    {{"QALM 810"}, JAPAN, Units::Any, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_QALM810)}, kEarlier},
    {{"QALM 810"}, ANY, Units::Lb, Kids::Any, {}, {kInch}},
    {{"QALM 810"}, ANY, Units::Kg, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_QALM810)}, kEarlier},
    {{"QALM 610"}, KOREA, Units::Any, Kids::Any, {},
     {ENTRY(Get_Member_Result_Print_QALM610_KOR), ENTRY(Get_Member_Result_Print_Second_QALM610)}, kEarlier},
    // Every other country: the page its printout and export draw (the window would
    // otherwise show an empty page in CHINA, GERMAN and ETC COUNTRY).
    {{"QALM 610"}, ANY, Units::Any, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_QALM610)}, kEarlier},
    {{"QALM 410"}, ANY, Units::Lb, Kids::Any, ExportRecordId::SUVO, {kInch}},
    {{"QALM 410"}, ANY, Units::Kg, Kids::Any, ExportRecordId::SUVO, {ENTRY(Get_Member_Result_Print_QALM410)}},
    {{"TRELLIMAR 520"}, ANY, Units::Any, Kids::Any, ExportRecordId::TL520, {kInch}},
    {{"DELKAR DORE"}, JAPAN, Units::Any, Kids::Any, {},
     {ENTRY(Get_Member_Result_Print), ENTRY(Get_Member_Result_Print_Second)}},
    {{"DELKAR DORE"}, ENGLISH, Units::Any, Kids::Any, {},
     {ENTRY(Get_Member_Result_Print_DELKAR), ENTRY(Get_Member_Result_Print_Third_DELKAR)}, kEarlier},
    {{"DELKAR DORE"}, ANY, Units::Any, Kids::Any, {},
     {ENTRY(Get_Member_Result_Print_DELKAR), ENTRY(Get_Member_Result_Print_Second_DELKARII),
      ENTRY(Get_Member_Result_Print_Third_DELKAR)},
     kEarlier},
    {{"PYRANO DORE"}, KOREA, Units::Any, Kids::Any, {},
     {ENTRY(Get_Member_Result_Print_Pyrano_KOR), ENTRY(Get_Member_Result_Print_Second_PYRANO_KOR)}, kEarlier},
    {{"PYRANO DORE"}, ENGLISH, Units::Any, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_Pyrano_ENG)}, kEarlier},
    {{"PYRANO DORE"}, ANY, Units::Any, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_Pyrano)}, kEarlier},
    {{"OBRU 6.6 DORE"}, KOREA, Units::Any, Kids::Any, {},
     {ENTRY(Get_Member_Result_Print_OBRU), ENTRY(Get_Member_Result_Print_Second_OBRU)}},
    {{"OBRU 6.6 DORE"}, ANY, Units::Any, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_OBRU)}},
    {{"MIRDA 4.4 DORE"}, KOREA, Units::Any, Kids::Any, {},
     {ENTRY(Get_Member_Result_Print_MIRDA), ENTRY(Get_Member_Result_Print_Second_MIRDA)}},
    {{"MIRDA 4.4 DORE"}, ANY, Units::Any, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_MIRDA)}},
    {{"SUVO 582 DORE"}, ANY, Units::Lb, Kids::Any, {}, {kInch}},
    {{"SUVO 582 DORE"}, ANY, Units::Kg, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_SUVO582)}},
    {{"PLUSOMRE 414"}, KOREA, Units::Any, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_OMRE414)}},
    {{"PLUSOMRE 414"}, ANY, Units::Any, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_SUVO582)}},
    {{"SUVO RUNO"}, ANY, Units::Any, Kids::Yes, ExportRecordId::RUNO, {ENTRY(Get_Member_Result_Print_Runo_Series)},
     kEarlier},
    {{"SUVO RUNO"}, ANY, Units::Any, Kids::No, ExportRecordId::SUVO, {ENTRY(Get_Member_Result_Print_SUVO582)}},
    {{"RUNO 627"}, ANY, Units::Any, Kids::Yes, ExportRecordId::RUNO, {ENTRY(Get_Member_Result_Print_Runo_Series)},
     kEarlier},
    {{"RUNO 627"}, ANY, Units::Any, Kids::No, ExportRecordId::VESTRA730, {ENTRY(Get_Member_Result_Print_VESTRA730)}},
    {{"NUVA", "NUVEK"}, ANY, Units::Any, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_NUVA)}},
    {{"EZA 461", "TRELLIMAR 527"}, ANY, Units::Lb, Kids::Any, {}, {kInch}},
    {{"EZA 461", "TRELLIMAR 527"}, JAPAN, Units::Kg, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_EZA461_JPN)}},
    {{"EZA 461", "TRELLIMAR 527"}, ANY, Units::Kg, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_EZA)}},
    {{"BREV 240"}, ANY, Units::Lb, Kids::Any, {}, {kInch}},
    {{"BREV 240"}, ANY, Units::Kg, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_Brev240)}, kEarlier},
    {{"EZA 868"}, ANY, Units::Lb, Kids::Any, {}, {kInch}},
    {{"EZA 868"}, ANY, Units::Kg, Kids::Any, {}, {ENTRY(Get_Member_Result_Print_EZA)}},
};

#undef ENTRY

// Kg fits when lb is false, because both sides of the comparison are then false; Lb fits when lb
// is true.
bool matches(Units units, bool lb) { return units == Units::Any || (units == Units::Lb) == lb; }
bool matches(Kids kids, bool isKids) { return kids == Kids::Any || (kids == Kids::Yes) == isKids; }

}  // namespace

// A model or country without a fitting row gets a default-constructed setup. The rows of table A
// set known, which lets a caller tell a listed model from an unlisted one.
Result_Page1_Setup Result_Page1_Setup_For(const QString& model, const QString& country) {
    const QString key = modelKey(model);
    const unsigned bit = countryBit(country);
    for (const Page1_Row& row : kPage1Rows)
        if (key == QLatin1String(row.model) && inCountries(row.countries, bit)) return row.setup;
    return {};
}

// Gives -1 for a stored value outside 0 to 2. Where the setup allows only study or practical, 1 is
// raised to 2 and 0 stays: a stored 1 becomes 2 for QALM 610 but remains 1 for QALM 810.
int Result_Panel_Option(const QString& model, const QString& country, int stored) {
    if (stored < 0 || stored > 2) return -1;
    return stored != 0 && Result_Page1_Setup_For(model, country).studyOrPracticalOnly ? 2 : stored;
}

// An empty name means that the page has no background in this country. The child state matters
// only because the dispatch needs it to find page 1.
Result_Later_Backgrounds Result_Later_Backgrounds_For(const QString& model, const QString& country, bool lb,
                                                      bool kids) {
    const QString key = modelKey(model);
    const unsigned bit = countryBit(country);
    for (const Later_Row& row : kLaterRows) {
        if (key != QLatin1String(row.model)) continue;
        const char* third = inSet(row.thirdCountries, bit) ? row.third : "";
        // The pound picture replaces an existing third background only, and only after an imperial
        // page 1. DELKAR DORE II in KOREA with a member in pounds gets "DELKAR II THIRD INCH.JPG",
        // and in kilograms "DELKAR II THIRD.JPG".
        if (*third && *row.poundThird && lb && Result_Page1_Is_Imperial(model, country, lb, kids)) third = row.poundThird;
        return {inSet(row.secondCountries, bit) ? row.second : "", third};
    }
    return {};
}

// The presence of a pound background is the criterion, so giving a row that name also changes this
// answer. The country plays no part.
bool Result_Third_Page_In_Member_Units(const QString& model) {
    const QString key = modelKey(model);
    for (const Later_Row& row : kLaterRows)
        if (key == QLatin1String(row.model)) return *row.poundThird;
    return false;
}

// The results list, in order, whether the second tab is hidden, whether the third is hidden, and
// whether the third takes the second's caption. Without a fitting row the default result is
// returned.
Result_Hidden_Tabs Result_Hidden_Tabs_For(const QString& model, const QString& country, bool lb) {
    const QString key = modelKey(model);
    const unsigned bit = countryBit(country);
    // An unrecognised country gets the default result before any row is tried.
    if (!bit) return {};
    for (const Hidden_Row& row : kHiddenRows) {
        if (!inCountries(row.countries, bit)) continue;
        if (row.models.size() && !modelIn(key, row.models)) continue;
        // The tabs are named by their order: where page 2's tab is hidden and
        // page 3's shown, page 3's takes the second tab's caption.
        switch (row.hide) {
        case Hide::Second: return {true, false, true};
        case Hide::Third: return {false, true, false};
        case Hide::Both: return {true, true, false};
        // Page 2 is hidden in either unit. With pounds page 3 goes as well, giving true, true,
        // false; with kilograms it stays and takes the second caption, giving true, false, true.
        // For DELKAR DORE II this agrees with table D, where the pound row of these countries has
        // only page 1.
        case Hide::SecondByUnits: return {true, lb, !lb};
        case Hide::SecondCaptionMoves: return {true, false, true};
        }
    }
    return {};
}

// All four conditions of a row must hold together. Without a fitting row the default result is
// returned, so callers check count before they use an entry.
Result_Dispatch Result_Page_Dispatch(const QString& model, const QString& country, bool lb, bool kids) {
    const QString key = modelKey(model);
    const unsigned bit = countryBit(country);
    for (const Dispatch_Row& row : kDispatchRows) {
        if (!modelIn(key, row.models) || !inCountries(row.countries, bit) || !matches(row.units, lb) ||
            !matches(row.kids, kids))
            continue;
        Result_Dispatch d;
        d.record = row.record;
        // count serves as the next free index while copying and is left as the number of pages.
        for (const Sheet_Entry& e : row.entries) d.entries[d.count++] = e;
        d.earlier = row.earlier;
        return d;
    }
    return {};
}

int Result_Measure_Rows(const QString& model, const QString& country, bool lb) {
    // Read before the drawn row tells whether the member is a child.
    const bool earlier = Result_Page_Dispatch(model, country, lb, false).earlier ||
                         Result_Page_Dispatch(model, country, lb, true).earlier;
    return earlier ? kSheetHistoryRows : 1;
}

// The last two columns are also those from which Sheet_Runo_Kids_Measurement tells a child's row
// from an adult's.
QStringList Result_Earlier_Fields() {
    // The change block's date and three values, the history dots' water and
    // weight, the previous control-target column's three values, and the growth
    // chart's date, height, weight and the marks of a children's row.
    return {"received_date", "weight",          "mbf_quantity",    "muscle_quantity",           "tbw_quantity",
            "height_for_runo", "weight_for_runo", "runo_kids_state", "height_xposition_for_runo"};
}

// Inserts the suffix before the last dot, so "QALM 810 MAIN.JPG" becomes "QALM 810 MAIN INCH.JPG".
// An empty name or one without a dot comes back unchanged.
QString Result_Imperial_Background(const QString& background) {
    const qsizetype dot = background.lastIndexOf('.');
    if (background.isEmpty() || dot < 0) return background;
    return background.left(dot) + " INCH" + background.mid(dot);
}

// The model is compared as given, without modelKey, so it must arrive trimmed and in upper case.
// Another model gives an empty name, which the record-state code takes as leaving the picture
// alone.
QString Result_Runo_Page1_Background(const QString& model, bool kids) {
    if (model == QLatin1String("RUNO 627")) return kids ? QStringLiteral("RUNO627.JPG") : QStringLiteral("RUNO627 ADULT.JPG");
    if (model == QLatin1String("SUVO RUNO")) return kids ? QStringLiteral("SUVORUNO.JPG") : QStringLiteral("SUVO.JPG");
    return {};
}

// Sheet_Record_State also uses the empty result as its sign that no child print applies, so a name
// may be returned only when one does.
QString Result_DK2_Child_Page1_Background(const QString& country, bool childPrint, bool male) {
    if (!childPrint || country != QLatin1String("KOREA")) return {};
    return male ? QStringLiteral("DELKAR II MAN MAIN.JPG") : QStringLiteral("DELKAR II WOMAN MAIN.JPG");
}

bool Result_Page1_Is_Imperial(const QString& model, const QString& country, bool lb, bool kids) {
    const Result_Dispatch d = Result_Page_Dispatch(model, country, lb, kids);
    // The count is tested first because an unmatched model has no first entry to compare. The
    // answer can be true for a member in kilograms too, as for TRELLIMAR 520, whose single row
    // takes any units.
    return d.count > 0 && d.entries[0].run == Get_Member_Result_Print_inch;
}

// TRELLIMAR 520 uses the imperial page in both units and keeps its plain picture, hence the
// exception. For QALM 810 in GERMAN a member in pounds gets "QALM 810 MAIN DE2 INCH.JPG", so the
// country's own picture is chosen first and the suffix added afterwards.
QString Result_Page1_Background_For(const QString& model, const QString& country, bool lb, bool kids) {
    const QString background = Result_Page1_Setup_For(model, country).background;
    return Result_Page1_Is_Imperial(model, country, lb, kids) && modelKey(model) != QLatin1String("TRELLIMAR 520")
               ? Result_Imperial_Background(background)
               : background;
}
