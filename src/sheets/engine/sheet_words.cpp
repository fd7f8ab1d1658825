/*
 * Translates the fixed captions of the sheets: a caption is looked up by its exact text in a table
 * that names its section and key in the language file, and the word found there replaces it. A
 * text outside the table comes back unchanged.
 */
#include "sheets/engine/sheet_words.h"

#include "foundation/language_ini.h"

#include <cstring>

namespace kit {

namespace {

struct Word_Key {
    const char* text;
    const char* key;
    const char* section = "INI_STUDY_ITEM";
};
// The text must match the caller's literal byte for byte, blanks and final stops included, or the
// caption stays untranslated. A row without a section uses the default one.
constexpr Word_Key kWordKeys[] = {
    {"Freq.", "strStudyLabelFreq"},   {"Rt.Imp.", "strStudyLabelRtImp"}, {"Lt.Imp.", "strStudyLabelLtImp"},
    {"Rt.Xc", "strStudyLabelRtXc"},   {"Lt.Xc", "strStudyLabelLtXc"},    {"Seg.", "strStudyLabelSeg"},
    {"Imp.", "strStudyLabelImp"},     {"R.arm", "strStudyLabelRArm"},    {"L.arm", "strStudyLabelLArm"},
    {"R.leg", "strStudyLabelRLeg"},   {"L.leg", "strStudyLabelLLeg"},    {"Trunk", "strStudyLabelTrunk"},
    {"Impedance : ", "strImpedanceCaption"},
    {"[Multi Frequency]", "strStudyTitleMultiFrequency"},
    {"[Segmental Impedance]", "strStudyTitleSegmental"},
    {"[Body Type]", "strBalanceBodyTypeTitle", "INI_JPN_RESULT_PAGE"},
    {"[Segmental Assessment]", "strBalanceSegmentalTitle", "INI_JPN_RESULT_PAGE"},
    {"[Abdominal Analysis]", "strBalanceAbdominalTitle", "INI_JPN_RESULT_PAGE"},
    {"/Balan.", "strFixedBalanJudge", "INI_BALAN_UNBALAN_JUDGE"},
    {"/Unbalan.", "strFixedUnbalanJudge", "INI_BALAN_UNBALAN_JUDGE"},
    {"Your percent body fat is less than 3%. ", "strInvalidNoteFirst", "INI_JPN_RESULT_PAGE"},
    {"This case only weight, Body Mass index and", "strInvalidNoteSecond", "INI_JPN_RESULT_PAGE"},
    {"Body type are displayed. ", "strInvalidNoteThird", "INI_JPN_RESULT_PAGE"},
    {"In case of ratio of ECW/TBW is over, ", "strRatioOverNoteFirst", "INI_JPN_RESULT_PAGE"},
    {"body type is not displayed.", "strRatioOverNoteSecond", "INI_JPN_RESULT_PAGE"},
    {"체지방량 감량", "strFoodGoalFatLoss", "NUTRITION_GUIDE"},
    {"현 체형 유지.", "strFoodGoalKeep", "NUTRITION_GUIDE"},
    {"근육량 증가", "strFoodGoalMuscleGain", "NUTRITION_GUIDE"},
    {"현재활동 유지/향상.", "strFoodGoalKeepActivity", "NUTRITION_GUIDE"},
};

}  // namespace

QString Sheet_Word(const char* text) {
    const QString def = QString::fromUtf8(text);
    // Tested before the loop because strcmp must not be given a null pointer.
    if (!text) return def;
    for (const Word_Key& k : kWordKeys) {
        if (std::strcmp(k.text, text) != 0) continue;
        // Language.ini values come back trimmed: a caption keeps its blank before the number.
        const QString trimmed = def.trimmed();
        const QString word = GetString_ofINI(k.section, k.key, trimmed);
        // Puts back what followed the trimmed text: "Impedance : " trims to 11 characters, so
        // mid(11) is one blank and a word "Z:" becomes "Z: ". Blanks in front are not put back on
        // a replaced word. An unchanged word returns the caption with all its blanks.
        return word == trimmed ? def : word + def.mid(def.indexOf(trimmed) + trimmed.size());
    }
    return def;
}

}  // namespace kit
