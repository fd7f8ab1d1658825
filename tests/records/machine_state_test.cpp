// The machine-state texts: blanking, loading from Language.ini and the models
// each loader serves.
#include "database/settings.h"
#include "foundation/machine_state.h"
#include "support/install_fixture.h"

#include <gtest/gtest.h>

namespace {

// Only some entries have a key, mostly the first and last of a table, so the tests can tell loaded
// entries from those that stay blank. The '|' in the height text stands for a line break and is
// expected back as "\r\n".
const QByteArray kLanguageIni =
    "[INI_OMRE414DORE_STATE_TORVANELFRM]\r\n"
    "strOmreStateZero=Ready\r\n"
    "strOmreStateTenth=Error\r\n"
    "[INI_Nuva_Nuvek_STATE_TORVANELFRM]\r\n"
    "strNuvaNuvekStateZero=Work 0\r\n"
    "strNuvaNuvekStateTenth=Work 10\r\n"
    "strEZAInputState=Input\r\n"
    "strTL520StartStayState=Stand still\r\n"
    "strNuvaAndNuvekCommentWeightDetect=Weight detected\r\n"
    "strNuvaAndNuvekMeasureErrorFalse=No error\r\n"
    "strNuvaAndNuvekHeightDetect=Height|detected\r\n"
    "strMVFLevelStep=Lv\r\n"
    "strSendMemberImpossible=Busy\r\n";

// Every test starts from the tables as the program starts with them.
class MachineStateTexts : public InstallFixture {
protected:
    // The texts and the selected model are globals that outlive a test. They are copied here after
    // the base class has set up, and TearDown puts them back before the base class cleans up.
    void SetUp() override {
        InstallFixture::SetUp();
        savedOmre = strOmreStateComment;
        savedNuva = strNuvaStateComment;
        savedParts = strNuvaAndNuvekComment;
        savedModel = strSelectMachine;
        savedLevel = strMVFLevelStep;
        savedImpossible = strSendMemberImpossible;
    }
    void TearDown() override {
        strOmreStateComment = savedOmre;
        strNuvaStateComment = savedNuva;
        strNuvaAndNuvekComment = savedParts;
        strSelectMachine = savedModel;
        strMVFLevelStep = savedLevel;
        strSendMemberImpossible = savedImpossible;
        InstallFixture::TearDown();
    }
    // The order matters. The loaders look at strSelectMachine, so the model is set first. Blanking
    // comes before loading, because the other way round it would wipe the texts just read.
    void startUpLoad(const QString& model) {
        strSelectMachine = model;
        OMRE_414_DORE_STATE_Comment_Initial();
        NUVA_Each_Part_Comment_Init();
        OMRE_SUVO_RUNO627_Machine_State();
        NUVA_Nuvek_EZA_Machine_State();
    }

    // The sizes have to match those of the global tables, otherwise the assignments in SetUp do
    // not compile.
    std::array<QString, 11> savedOmre;
    std::array<QString, 13> savedNuva;
    std::array<QString, 18> savedParts;
    QString savedModel, savedLevel, savedImpossible;
};

}  // namespace

TEST_F(MachineStateTexts, MissingSectionLeavesTheBuiltInTexts) {
    // The file exists but has neither of the two state sections, so the loaders run and find no
    // key.
    writeLanguageIni("[INI_MENU_TORVANELFRM]\r\nstrMenuExit=Exit\r\n");
    for (const char* model : {"NUVA", "TRELLIMAR 520", "EZA 868"}) {
        startUpLoad(model);
        // Entries 0 to 11 are blank at this point. Entry 12 is treated apart because it has a
        // built-in text that blanking does not touch.
        for (int i = 0; i < 12; ++i) EXPECT_EQ(strNuvaStateComment[i], "") << model << " entry " << i;
        EXPECT_EQ(strNuvaStateComment[12], "Start Measure Stay") << model;
        for (const QString& s : strNuvaAndNuvekComment) EXPECT_EQ(s, "") << model;
        EXPECT_EQ(strMVFLevelStep, "");
        EXPECT_EQ(strSendMemberImpossible, "");
    }
}

TEST_F(MachineStateTexts, NuvaFamilyLoadsItsTablesAndSingleTexts) {
    writeLanguageIni(kLanguageIni);
    startUpLoad("NUVEK");
    EXPECT_EQ(strNuvaStateComment[0], "Work 0");
    // The file has no key for this entry, so it keeps the blank from before the load.
    EXPECT_EQ(strNuvaStateComment[1], "");
    EXPECT_EQ(strNuvaStateComment[10], "Work 10");
    EXPECT_EQ(strNuvaStateComment[11], "Input");
    // The loaded text replaces the built-in "Start Measure Stay", so that one is only a fallback.
    EXPECT_EQ(strNuvaStateComment[12], "Stand still");
    EXPECT_EQ(strNuvaAndNuvekComment[0], "Weight detected");
    EXPECT_EQ(strNuvaAndNuvekComment[14], "Height\r\ndetected");
    EXPECT_EQ(strNuvaAndNuvekComment[17], "No error");
    EXPECT_EQ(strMVFLevelStep, "Lv");
    EXPECT_EQ(strSendMemberImpossible, "Busy");
    // Not a PLUSOMRE 414 or RUNO 627: the OMRE table stays empty.
    for (const QString& s : strOmreStateComment) EXPECT_EQ(s, "");
}

TEST_F(MachineStateTexts, OmreLoaderServesPlusomre414AndRuno627) {
    writeLanguageIni(kLanguageIni);
    for (const char* model : {"PLUSOMRE 414", "RUNO 627"}) {
        startUpLoad(model);
        EXPECT_EQ(strOmreStateComment[0], "Ready") << model;
        // The "Tenth" key goes to index 10, the last of the 11 entries, because the count starts
        // at "Zero".
        EXPECT_EQ(strOmreStateComment[10], "Error") << model;
        EXPECT_EQ(strNuvaStateComment[0], "") << model;
    }
}

TEST_F(MachineStateTexts, OtherModelsChangeNothing) {
    writeLanguageIni(kLanguageIni);
    // The loaders are called directly here. startUpLoad would blank the tables first and hide
    // whether a loader had changed them. The word "kept" also tells an untouched entry from one
    // that was set to blank.
    strSelectMachine = "QALM 810";
    strOmreStateComment.fill("kept");
    strNuvaStateComment.fill("kept");
    strNuvaAndNuvekComment.fill("kept");
    strMVFLevelStep = "kept";
    OMRE_SUVO_RUNO627_Machine_State();
    NUVA_Nuvek_EZA_Machine_State();
    for (const QString& s : strOmreStateComment) EXPECT_EQ(s, "kept");
    for (const QString& s : strNuvaStateComment) EXPECT_EQ(s, "kept");
    for (const QString& s : strNuvaAndNuvekComment) EXPECT_EQ(s, "kept");
    EXPECT_EQ(strMVFLevelStep, "kept");
}

TEST_F(MachineStateTexts, BlankingKeepsTheStartStayEntry) {
    strOmreStateComment.fill("x");
    strNuvaStateComment.fill("x");
    strNuvaAndNuvekComment.fill("x");
    strCaloryItem.fill("x");
    OMRE_414_DORE_STATE_Comment_Initial();
    NUVA_Each_Part_Comment_Init();
    Calory_Comment_Initial();
    for (const QString& s : strOmreStateComment) EXPECT_EQ(s, "");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(strNuvaStateComment[i], "");
    // Entry 12 still holds the test's own "x", so blanking skips it and does not restore the
    // built-in text.
    EXPECT_EQ(strNuvaStateComment[12], "x");
    for (const QString& s : strNuvaAndNuvekComment) EXPECT_EQ(s, "");
    for (const QString& s : strCaloryItem) EXPECT_EQ(s, "");
}
