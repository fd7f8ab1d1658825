// The QALM 810 page-1 entry on recording canvases: the limit records blanked, the
// sections in their order by country, the abdominal block and the bottom panel
// chosen from the row, the printer twins with the progress of each step, and the
// export run that draws all three panels.
#include "qalm810_fixture.h"

#include "foundation/measure_records.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/panel_switch.h"
#include "sheets/qalm810/qalm810_entries.h"

#include <QRadioButton>
#include <QRegularExpression>

#include <QStringList>

namespace {

class Qalm810Entry : public Qalm810Fixture {
protected:
    void SetUp() override { setUpSheet({}); }
};

// The page-1 sections of a country in their order, with the abdominal sections
// and the panel given, each name with the prefix.
QStringList sections(const QString& prefix, const QString& country, const QStringList& abdominal,
                     const QStringList& panels) {
    QStringList s{"Picture_Print_Measure_Body_Composition_QALM810",
                  "Picture_Print_Measure_Body_Type_Judge_Table_QALM810"};
    if (country != "KOREA") s << "Picture_Print_EDEMA_Judge_QALM810";
    s << "Picture_Print_Measure_Graph_QALM810" << "Picture_Print_Measure_Part_Fat_Judge_QALM810"
      << "Picture_Print_Measure_Nutritional_Assessment_QALM810" << abdominal << panels
      << "Picture_Print_Measure_Blood_Data_QALM810" << "Picture_Print_Measure_Body_Composition_Change_QALM810";
    for (QString& name : s) name.prepend(prefix);
    return s;
}

const QString kEng = "Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG";
const QStringList kJapan{"Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN",
                         "Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN"};
const QString kStudy = "Picture_Print_Measure_Study_Item_QALM810";
const QString kControl = "Picture_Print_Measure_Control_target_QALM810";
const QString kPractical = "Picture_Print_Measure_Practical_QALM810";

// The names of the entry and the sections that ran, in order (notes of other kinds left out).
QStringList ran(const platform::RecordingCanvas& c) {
    QStringList names;
    for (const QString& n : c.Notes())
        if (n.startsWith("Get_") || n.startsWith("Picture_") || n.startsWith("REAL_") || n.startsWith("progress") ||
            n.startsWith("Clear_Control_Item"))
            names << n;
    return names;
}

}  // namespace

TEST_F(Qalm810Entry, SectionsInOrderByCountryRowAndPanelChoice) {
    struct Case {
        const char* country;
        std::map<QString, QVariant> row;
        QStringList abdominal;
        QString panel;
    } cases[] = {
        // KOREA: no edema, the _ENG abdominal block; Null print_option_ctrl is the study panel.
        {"KOREA", {{"whr_rate", 0.91}}, {kEng}, kStudy},
        {"KOREA", {{"vsr", 0.4}, {"print_option_ctrl", 0}}, {kEng}, kStudy},
        {"JAPAN", {{"whr_rate", 0.88}, {"print_option_ctrl", 1}}, kJapan, kControl},
        // whr_rate and vsr both 0 or Null: no abdominal block.
        {"ENGLISH", {{"whr_rate", 0}, {"print_option_ctrl", 2}}, {}, kPractical},
        {"GERMAN", {{"vsr", 0.3}, {"print_option_ctrl", 7}}, {kEng}, kPractical},
        {"CHINA", {{"print_option_ctrl", 1}}, {}, kControl},
    };
    addLogo();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.panel.toStdString());
        strMultiCountry = c.country;
        platform::Recordset rs = newMeasure(c.row);
        MeasureInfo_Weight.standard = 60;
        MeasureInfo_SLM_PART_Arm.weight_standard = 3;
        MeasureInfo_BONESLIM.top_limit = 4;
        Get_Member_Result_Print_QALM810(0, rs, 0);
        QStringList expected{"Get_Member_Result_Print_QALM810", "Picture_Print_Logo", "Picture_Print_Member_Info"};
        expected << sections("", c.country, c.abdominal, {c.panel});
        EXPECT_EQ(ran(page1), expected);
        EXPECT_EQ(MeasureInfo_SLM_PART_Arm.weight_standard, 0);
        EXPECT_EQ(MeasureInfo_BONESLIM.top_limit, 4);  // not one of the records this sheet blanks
        EXPECT_TRUE(ran(printer).isEmpty());
        EXPECT_TRUE(ran(exportPage).isEmpty());
    }
}

TEST_F(Qalm810Entry, AnEmptyRecordSetBlanksTheLimitsAndDrawsNothing) {
    addLogo();
    MeasureInfo_Weight.top_limit = 71.5f;
    MeasureInfo_MBF.max_limit = 40;
    MeasureInfo_SLM_PART_Trunk.weight_standard = 20;
    platform::Recordset none = measures(member);  // the member has no measurement
    platform::Recordset absent;                   // no record set at all
    for (int16_t flag : {0, -1})
        for (platform::Recordset* rs : {&none, &absent}) {
            page1.Clear();
            printer.Clear();
            Get_Member_Result_Print_QALM810(0, *rs, flag);
            EXPECT_EQ(ran(flag == -1 ? printer : page1), QStringList{"Get_Member_Result_Print_QALM810"});
        }
    EXPECT_EQ(MeasureInfo_Weight.top_limit, 0);
    EXPECT_EQ(MeasureInfo_MBF.max_limit, 0);
    EXPECT_EQ(MeasureInfo_SLM_PART_Trunk.weight_standard, 0);
}

TEST_F(Qalm810Entry, PrinterTwinsWithTheProgressOfEachStep) {
    // No logo file: no logo, but the progress of its step is still stored. The
    // row's panel choice is ignored on paper: no option button is set, so the
    // practical panel.
    strMultiCountry = "ENGLISH";
    platform::Recordset rs = newMeasure({{"whr_rate", 0.9}, {"print_option_ctrl", 0}});
    Get_Member_Result_Print_QALM810(0, rs, -1);
    const QStringList s = sections("REAL_", "ENGLISH", {kEng}, {kPractical});
    const QStringList expected{"Get_Member_Result_Print_QALM810",
                               "progress 20",
                               "REAL_Picture_Print_Member_Info",
                               "progress 30",
                               s[0],
                               "progress 40",
                               s[1],
                               "progress 50",
                               s[2],
                               s[3],
                               "progress 60",
                               s[4],
                               "progress 70",
                               s[5],
                               "progress 80",
                               s[6],
                               "progress 90",
                               s[7],
                               s[8],
                               s[9],
                               "progress 100"};
    EXPECT_EQ(ran(printer), expected);
    EXPECT_TRUE(ran(page1).isEmpty());
}

TEST_F(Qalm810Entry, ExportRunDrawsAllThreePanelsThenTheChosenOne) {
    strMultiCountry = "KOREA";
    tfResultDrawForInterface = true;
    for (bool jpeg : {true, false}) {
        SCOPED_TRACE(jpeg);
        tfCheckMakeMeasureJPG = jpeg;
        platform::Recordset rs = newMeasure({{"print_option_ctrl", 1}});
        Get_Member_Result_Print_QALM810(0, rs, 0);
        QStringList panels{kStudy, kControl, kPractical};
        if (jpeg) panels << "Clear_Control_Item_QALM810" << kControl;
        QStringList expected{"Get_Member_Result_Print_QALM810", "Picture_Print_Member_Info"};
        expected << sections("", "KOREA", {}, panels);
        EXPECT_EQ(ran(exportPage), expected);
        EXPECT_TRUE(ran(page1).isEmpty());  // the window's page is not touched
    }
    tfCheckMakeMeasureJPG = false;
}

TEST_F(Qalm810Entry, OptionButtonsRedrawThePanelAndPrintingFollowsThem) {
    // The window's three option buttons, the shown page's record set ready.
    QRadioButton study, control, practical;
    for (QRadioButton* b : {&study, &control, &practical}) b->setAutoExclusive(false);
    frmMemberResultPage.optSelectControlDisplayOption = {&study, &control, &practical};
    platform::Recordset rs = newMeasure({{"print_option_ctrl", 0}, {"weight", 60.0}, {"std_weight", 60.0}});
    Get_Member_Result_Print_QALM810(0, rs, 0);
    EXPECT_EQ(ran(page1).filter("_QALM810").filter(QRegularExpression("Study|Control|Practical")),
              QStringList{kStudy});
    frmMemberResultPage.rsMemberMeasure = rs;
    tfResultPageReady = true;
    const struct {
        int16_t index;
        QRadioButton* button;
        QString panel;
    } cases[] = {{1, &control, kControl}, {2, &practical, kPractical}, {0, &study, kStudy}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        page1.Clear();
        printer.Clear();
        for (QRadioButton* b : {&study, &control, &practical}) b->setChecked(b == c.button);
        optSelectControlDisplayOption_Click(c.index);
        // Cleared, then the chosen panel drawn again on the page.
        EXPECT_EQ(ran(page1), (QStringList{"Clear_Control_Item_QALM810", c.panel}));
        // The printed page shows the panel of the buttons, not the row's.
        Get_Member_Result_Print_QALM810(0, rs, -1);
        EXPECT_TRUE(ran(printer).contains("REAL_" + c.panel)) << ran(printer).join(" ").toStdString();
        EXPECT_EQ(ran(printer).filter(QRegularExpression("Study_Item|Control_target|Practical")).size(), 1);
    }
    tfResultPageReady = false;
    frmMemberResultPage.rsMemberMeasure = platform::Recordset();
    frmMemberResultPage.optSelectControlDisplayOption = {};
}
