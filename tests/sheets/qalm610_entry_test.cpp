// The two QALM 610 page-1 entries on recording canvases: the seventeen limit
// records blanked, the sections in their order, the abdominal block and the
// switchable panel (Study or Practical) chosen from the row, the printer path
// with its twins and progress, the KOREA target codes and the export run.
#include "qalm610_fixture.h"

#include "foundation/measure_records.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/qalm610_410/qalm610_410_entries.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <QRadioButton>
#include <QStringList>

namespace {

// Starts in ENGLISH, but most tests set strMultiCountry themselves just before the call, so the
// entry must read the country when it runs and not when the fixture is built.
class Qalm610Entry : public Qalm610Fixture {
protected:
    void SetUp() override { setUpSheet("ENGLISH"); }
};

// The names of the entry and the sections that ran, in order.
QStringList ran(const platform::RecordingCanvas& c) {
    QStringList names;
    // Notes with other prefixes are dropped, so the expected lists compare only entries, sections,
    // progress marks and the panel clearing. A section whose name starts differently would go
    // unnoticed here until its prefix is added.
    for (const QString& n : c.Notes())
        if (n.startsWith("Get_") || n.startsWith("Picture_") || n.startsWith("REAL_") || n.startsWith("progress") ||
            n.startsWith("Clear_Control_Item"))
            names << n;
    return names;
}

// The sections outside KOREA, in order, with the panels and the abdominal block given.
QStringList outside(const QString& prefix, const QStringList& panels, bool abdominal) {
    // The order matters beyond equality: the printer test indexes this list. With one panel and
    // the abdominal block, s[0] to s[5] are these six, s[6] is the panel, s[7] the blood data,
    // s[8] the abdominal block and s[9] the edema line.
    QStringList s{"Picture_Print_Measure_Body_Composition_QALM610",
                  "Picture_Print_Measure_Body_Type_Judge_Table_QALM610",
                  "Picture_Print_Measure_Graph_QALM610",
                  "Picture_Print_Measure_Nutritional_Assessment_QALM610",
                  "Picture_Print_Measure_Part_Fat_Judge_QALM610",
                  "Picture_Print_Measure_Control_target_QALM610"};
    s << panels << "Picture_Print_Measure_Blood_Data_QALM610";
    if (abdominal) s << "Picture_Print_Measure_Abdominal_Analysis_QALM610";
    s << "Picture_Print_EDEMA_Judge_QALM610";
    // The prefix goes on the panels too, so callers pass panel names without REAL_, or it would be
    // doubled.
    for (QString& name : s) name.prepend(prefix);
    return s;
}

// The KOREA sections, in order, with the panels and the abdominal block given.
QStringList korea(const QStringList& panels, bool abdominal) {
    // Differs from the other countries in more than the suffix: the edema mark comes before the
    // control target, and the segmental section closes the list. There is no prefix parameter
    // because the same names are expected on page and printer.
    QStringList s{"Picture_Print_Measure_Body_Composition_QALM610_KOR",
                  "Picture_Print_Measure_Body_Type_Judge_Table_QALM610_KOR",
                  "Picture_Print_Measure_Graph_QALM610_KOR",
                  "Picture_Print_Measure_Nutritional_Assessment_QALM610_KOR",
                  "Picture_Print_EDEMA_Judge_QALM610_KOR",
                  "Picture_Print_Measure_Control_target_QALM610_KOR"};
    s << panels << "Picture_Print_Measure_Blood_Data_QALM610_KOR";
    if (abdominal) s << "Picture_Print_Measure_Abdominal_Analysis_QALM610_KOR";
    s << "Picture_Print_Measure_Segmental_Analysis";
    return s;
}

const QString kStudy = "Picture_Print_Measure_Study_Item_QALM610";
const QString kPractical = "Picture_Print_Measure_Practical_QALM610";
const QString kPracticalJpn = "Picture_Print_Measure_Practical_QALM610_JPN";
const QString kStudyKor = "Picture_Print_Measure_Study_Item_QALM610_KOR";
const QString kPracticalKor = "Picture_Print_Measure_Practical_QALM610_KOR";

}  // namespace

TEST_F(Qalm610Entry, OutsideKoreaSectionsInOrderByRowAndCountry) {
    struct Case {
        const char* country;
        std::map<QString, QVariant> row;
        QString panel;
        // True when either ratio is non-zero: whr_rate 0.91 or vsr 0.4 alone is enough. Two zeros,
        // or a row with neither column, leave the block out.
        bool abdominal;
    } cases[] = {
        // Null choice: Study; 1 (the control target of other models) gives Practical,
        // and the control-target panel is drawn in any case.
        {"ENGLISH", {{"whr_rate", 0.91}}, kStudy, true},
        {"ENGLISH", {{"print_option_ctrl", 1}}, kPractical, false},
        {"JAPAN", {{"vsr", 0.4}, {"print_option_ctrl", 2}}, kPracticalJpn, true},
        {"GERMAN", {{"whr_rate", 0}, {"vsr", 0}, {"print_option_ctrl", 0}}, kStudy, false},
        {"CHINA", {{"print_option_ctrl", 7}}, kPractical, false},
    };
    addLogo();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.panel.toStdString());
        strMultiCountry = c.country;
        // Clears all three canvases and adds a later row for the same member, so the record set
        // grows with each case. The expected panel changes with the case, which shows that the
        // newest row is the one drawn.
        platform::Recordset rs = newMeasure(c.row);
        // Non-zero values are planted in two records so that the zero checks below prove the entry
        // blanked them, rather than finding them blank already.
        MeasureInfo_BONESLIM.top_limit = 4;
        MeasureInfo_SLM_PART_Trunk.weight_standard = 20;
        Get_Member_Result_Print_QALM610(0, rs, 0);
        QStringList expected{"Get_Member_Result_Print_QALM610", "Picture_Print_Logo",
                             "Picture_Print_Member_Info_QALM610"};
        expected << outside("", {c.panel}, c.abdominal);
        EXPECT_EQ(ran(page1), expected);
        EXPECT_EQ(MeasureInfo_BONESLIM.top_limit, 0);  // this sheet blanks the bone-mineral record too
        EXPECT_EQ(MeasureInfo_SLM_PART_Trunk.weight_standard, 0);
        EXPECT_TRUE(ran(printer).isEmpty());
        EXPECT_TRUE(ran(exportPage).isEmpty());
    }
}

// No measurement is added for the member, so the record set has no rows. The limits must be
// blanked before the entry gives up on an empty set; otherwise the previous person's limits would
// stay in the shared records.
TEST_F(Qalm610Entry, AnEmptyRecordSetBlanksTheLimitsAndDrawsNothing) {
    addLogo();
    for (const char* country : {"ENGLISH", "KOREA"})
        for (int16_t flag : {0, -1}) {
            SCOPED_TRACE(std::string(country) + " " + std::to_string(flag));
            strMultiCountry = country;
            MeasureInfo_Weight.top_limit = 71.5f;
            MeasureInfo_BONESLIM.min_limit = 2;
            // Cleared by hand, because newMeasure, which normally does it, is not called here and
            // the notes of the previous round would remain.
            page1.Clear();
            printer.Clear();
            platform::Recordset none = measures(member);
            const bool kor = QString(country) == "KOREA";
            (kor ? Get_Member_Result_Print_QALM610_KOR : Get_Member_Result_Print_QALM610)(0, none, flag);
            const QString name = kor ? "Get_Member_Result_Print_QALM610_KOR" : "Get_Member_Result_Print_QALM610";
            // Flag -1 sends the entry's own note to the printer and 0 sends it to the page. Even
            // the logo is absent, although a logo file has been added.
            EXPECT_EQ(ran(flag == -1 ? printer : page1), QStringList{name});
            EXPECT_EQ(MeasureInfo_Weight.top_limit, 0);
            EXPECT_EQ(MeasureInfo_BONESLIM.min_limit, 0);
        }
}

TEST_F(Qalm610Entry, OutsideKoreaPrinterTwinsWithTheirProgressAndTheOptionButtons) {
    QRadioButton study, control, practical;
    // With auto-exclusion off, each setChecked changes only its own button, so the loop below can
    // check one and clear the others in any order.
    for (QRadioButton* b : {&study, &control, &practical}) b->setAutoExclusive(false);
    frmMemberResultPage.optSelectControlDisplayOption = {&study, &control, &practical};
    // No logo file: no logo, but its progress is stored. JAPAN prints the general practical panel.
    const struct {
        QRadioButton* button;
        QString panel;
    } cases[] = {{&study, kStudy}, {&practical, kPractical}, {&control, kPractical}};
    strMultiCountry = "JAPAN";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel.toStdString());
        for (QRadioButton* b : {&study, &control, &practical}) b->setChecked(b == c.button);
        // The stored choice 0 would give Study, as in the GERMAN case of the screen test. The
        // expected panel follows the checked button instead, so a printer path that read the row
        // would fail on two of the three cases.
        platform::Recordset rs = newMeasure({{"whr_rate", 0.9}, {"print_option_ctrl", 0}});
        Get_Member_Result_Print_QALM610(0, rs, -1);
        const QStringList s = outside("REAL_", {c.panel}, true);
        // Progress rises by ten after each of the first seven sections, from 30 to 90. The last
        // three sections then run without a mark between them, and 100 is stored after the edema
        // line.
        const QStringList expected{"Get_Member_Result_Print_QALM610",
                                   "progress 20",
                                   "REAL_Picture_Print_Member_Info_QALM610",
                                   s[0], "progress 30", s[1], "progress 40", s[2], "progress 50",
                                   s[3], "progress 60", s[4], "progress 70", s[5], "progress 80",
                                   s[6], "progress 90", s[7], s[8], s[9], "progress 100"};
        EXPECT_EQ(ran(printer), expected);
        EXPECT_TRUE(ran(page1).isEmpty());
    }
    // The shared form holds pointers to buttons that live on this test's stack, so the list is
    // emptied before they go out of scope.
    frmMemberResultPage.optSelectControlDisplayOption = {};
}

TEST_F(Qalm610Entry, KoreaTargetCodesFollowThePathAndTheRowChoosesOnPaper) {
    strMultiCountry = "KOREA";
    addLogo();
    QRadioButton study;
    frmMemberResultPage.optSelectControlDisplayOption = {&study};
    study.setChecked(true);  // not read: the printed panel follows the row
    // Choice 2 means Practical while the checked button says Study, so the expected list can only
    // come from the row.
    platform::Recordset rs = newMeasure({{"print_option_ctrl", 2}, {"whr_rate", 0.92}});
    Get_Member_Result_Print_QALM610_KOR(0, rs, -1);
    QStringList expected{"Get_Member_Result_Print_QALM610_KOR", "REAL_Picture_Print_Logo", "progress 20",
                         "Picture_Print_Member_Info_QALM610_KOR"};
    // The KOREA printer path stores just two marks, 20 after the logo and 100 at the end, with
    // none between the sections.
    expected << korea({kPracticalKor}, true) << "progress 100";
    EXPECT_EQ(ran(printer), expected);
    EXPECT_TRUE(ran(page1).isEmpty());  // nothing on the page when printing
    // The screen path: target 1 on the page; both 0: no abdominal block, segmental still last.
    rs = newMeasure({{"whr_rate", 0}, {"vsr", 0}});
    Get_Member_Result_Print_QALM610_KOR(0, rs, 0);
    expected = QStringList{"Get_Member_Result_Print_QALM610_KOR", "Picture_Print_Logo",
                           "Picture_Print_Member_Info_QALM610_KOR"};
    expected << korea({kStudyKor}, false);
    EXPECT_EQ(ran(page1), expected);
    EXPECT_TRUE(ran(printer).isEmpty());
    frmMemberResultPage.optSelectControlDisplayOption = {};
}

TEST_F(Qalm610Entry, ExportRunDrawsBothPanelsThenTheChosenOne) {
    // This flag moves the drawing to the export picture, although the entries are called with the
    // screen flag 0. The fixture's TearDown switches it and the JPG flag off again.
    tfResultDrawForInterface = true;
    for (const char* country : {"ENGLISH", "KOREA"})
        for (bool jpeg : {true, false}) {
            SCOPED_TRACE(std::string(country) + (jpeg ? " jpeg" : ""));
            strMultiCountry = country;
            tfCheckMakeMeasureJPG = jpeg;
            platform::Recordset rs = newMeasure({{"print_option_ctrl", 1}});
            const bool kor = QString(country) == "KOREA";
            (kor ? Get_Member_Result_Print_QALM610_KOR : Get_Member_Result_Print_QALM610)(0, rs, 0);
            QStringList panels = kor ? QStringList{kStudyKor, kPracticalKor} : QStringList{kStudy, kPractical};
            // With the JPG flag the chosen panel is drawn last over a cleared area. Choice 1 means
            // Practical, so the full run is Study, Practical, the clearing, Practical; without the
            // flag it stops after the first two.
            if (jpeg) panels << "Clear_Control_Item_QALM610" << panels[1];
            QStringList expected = kor ? QStringList{"Get_Member_Result_Print_QALM610_KOR",
                                                     "Picture_Print_Member_Info_QALM610_KOR"}
                                       : QStringList{"Get_Member_Result_Print_QALM610",
                                                     "Picture_Print_Member_Info_QALM610"};
            expected << (kor ? korea(panels, false) : outside("", panels, false));
            EXPECT_EQ(ran(exportPage), expected);
            EXPECT_TRUE(ran(page1).isEmpty());
        }
}

TEST_F(Qalm610Entry, KoreaTargetCodeTwoDuringAnExportDrawsOnTheExportPicture) {
    strMultiCountry = "KOREA";
    tfResultDrawForInterface = true;
    platform::Recordset rs = newMeasure({});
    ModResultPrintQALM610KOR::Picture_Print_Measure_Segmental_Analysis(rs, 2);
    EXPECT_EQ(ran(exportPage), QStringList{"Picture_Print_Measure_Segmental_Analysis"});
    EXPECT_TRUE(ran(printer).isEmpty());
    // The same record set and target code are used again with only the flag changed. The printer
    // was still empty, so its single note must come from the second call.
    tfResultDrawForInterface = false;
    ModResultPrintQALM610KOR::Picture_Print_Measure_Segmental_Analysis(rs, 2);
    EXPECT_EQ(ran(printer), QStringList{"Picture_Print_Measure_Segmental_Analysis"});
}
