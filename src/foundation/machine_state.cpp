/*
 * Fills shared message tables with texts from Language.ini for the analyser model held in
 * strSelectMachine. Each loader traces its entry, returns at once when the model is not one of its
 * own, and otherwise runs its key lists through loadStateTexts. The model must therefore be set
 * before a loader is called. The clearing functions work on the same tables, and since a table's
 * present contents serve as the lookup defaults, clearing before loading decides what a missing
 * key leaves behind.
 */
#include "foundation/machine_state.h"

#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"

#include <initializer_list>

std::array<QString, 11> strOmreStateComment;
// Entry 12 needs its text here because loadStateTexts offers it as the default for
// strTL520StartStayState.
std::array<QString, 13> strNuvaStateComment = {"", "", "", "", "", "", "", "", "", "", "", "", "Start Measure Stay"};
std::array<QString, 18> strNuvaAndNuvekComment;
std::array<QString, 5> strCaloryItem;
QString strMVFLevelStep;
QString strSendMemberImpossible;

namespace {

const char* const kOmreSection = "INI_OMRE414DORE_STATE_TORVANELFRM";
const char* const kNuvaSection = "INI_Nuva_Nuvek_STATE_TORVANELFRM";

// A key's position is the index of the text it fills, so reordering the keys moves texts to other
// states.
const std::array<const char*, 11> kOmreKeys = {
    "strOmreStateZero",  "strOmreStateFirst",   "strOmreStateSecond", "strOmreStateThird",
    "strOmreStateFourth", "strOmreStateFifth",  "strOmreStateSixth",  "strOmreStateSeventh",
    "strOmreStateEighth", "strOmreStateNinth",  "strOmreStateTenth"};

const std::array<const char*, 13> kNuvaStateKeys = {
    "strNuvaNuvekStateZero",   "strNuvaNuvekStateFirst",  "strNuvaNuvekStateSecond", "strNuvaNuvekStateThird",
    "strNuvaNuvekStateFourth", "strNuvaNuvekStateFifth",  "strNuvaNuvekStateSixth",  "strNuvaNuvekStateSeventh",
    "strNuvaNuvekStateEighth", "strNuvaNuvekStateNinth",  "strNuvaNuvekStateTenth",  "strEZAInputState",
    "strTL520StartStayState"};

// The keys come in pairs, the affirmative text at an even index and its opposite right after it: 0
// weight detected, 1 not detected.
const std::array<const char*, 18> kNuvaPartKeys = {
    "strNuvaAndNuvekCommentWeightDetect",       "strNuvaAndNuvekCommentWeightNotDetect",
    "strNuvaAndNuvekWeightConnectionStateTrue", "strNuvaAndNuvekWeightConnectionStateFalse",
    "strNuvaAndNuvekHeightConnectionStateTrue", "strNuvaAndNuvekHeightConnectionStateFalse",
    "strNuvaAndNuvekMeasureResultExistTrue",    "strNuvaAndNuvekMeasureResultExistFalse",
    "strNuvaAndNuvekBCAConnectionStateTrue",    "strNuvaAndNuvekBCAConnectionStateFalse",
    "strNuvaAndNuvekHeightMeasureCompleteTrue", "strNuvaAndNuvekHeightMeasureCompleteFalse",
    "strNuvaAndNuvekWeightMeasureCompleteTrue", "strNuvaAndNuvekWeightMeasureCompleteFalse",
    "strNuvaAndNuvekHeightDetect",              "strNuvaAndNuvekHeightNotDetect",
    "strNuvaAndNuvekMeasureErrorTrue",          "strNuvaAndNuvekMeasureErrorFalse"};

bool currentModelIn(std::initializer_list<const char*> models) {
    // Only the setting is trimmed and upper-cased, so the names passed in must be upper case
    // already. The whole name has to match: " nuva " finds "NUVA", "NUVA 2" does not.
    const QString model = strSelectMachine.trimmed().toUpper();
    for (const char* m : models)
        if (model == QLatin1String(m)) return true;
    return false;
}

// Each entry looked up with its current value as the default; a "|" of the
// file becomes a line break, as in every message text.
template <size_t N>
void loadStateTexts(const char* section, const std::array<const char*, N>& keys, std::array<QString, N>& table) {
    // The shared N makes a key list and table of different lengths a compile error. The
    // replacement also covers a default, and "A|B" ends up as two lines.
    for (size_t i = 0; i < N; ++i)
        table[i] = GetString_ofINI(section, keys[i], table[i]).replace('|', QStringLiteral("\r\n"));
}

}  // namespace

void OMRE_414_DORE_STATE_Comment_Initial() {
    for (QString& s : strOmreStateComment) s.clear();
    // The bound is 12 and not the table's size: clearing entry 12 as well would leave the next
    // load with an empty default for it.
    for (size_t i = 0; i < 12; ++i) strNuvaStateComment[i].clear();
}

void NUVA_Each_Part_Comment_Init() {
    for (QString& s : strNuvaAndNuvekComment) s.clear();
}

void Calory_Comment_Initial() {
    for (QString& s : strCaloryItem) s.clear();
}

void OMRE_SUVO_RUNO627_Machine_State() {
    Fill_LogSave("FUNCTIOM", "OMRE_SUVO_RUNO627_Machine_State", kTraceFunction);
    if (!currentModelIn({"PLUSOMRE 414", "RUNO 627"})) return;
    loadStateTexts(kOmreSection, kOmreKeys, strOmreStateComment);
}

void NUVA_Nuvek_EZA_Machine_State() {
    Fill_LogSave("FUNCTIOM", "NUVA_Nuvek_EZA_Machine_State", kTraceFunction);
    if (!currentModelIn({"NUVA", "NUVEK", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"})) return;
    loadStateTexts(kNuvaSection, kNuvaStateKeys, strNuvaStateComment);
    loadStateTexts(kNuvaSection, kNuvaPartKeys, strNuvaAndNuvekComment);
    // Unlike the tables, these two fall back to an empty text, not to their earlier value, and a
    // "|" in them stays as it is.
    strMVFLevelStep = GetString_ofINI(kNuvaSection, "strMVFLevelStep", "");
    strSendMemberImpossible = GetString_ofINI(kNuvaSection, "strSendMemberImpossible", "");
    // A QString can carry zero characters inside its text, so they are taken out one entry at a
    // time.
    for (QString& s : strNuvaAndNuvekComment) s.remove(QChar(0));
}
