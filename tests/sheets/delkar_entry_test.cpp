// The DELKAR DORE page-1 entry on recording canvases: the sections in their
// order, the abdominal pair decided by the waist-hip ratio alone, the bottom
// panel from the row on screen and from the option buttons on paper, the export
// run's three panels, the printer progress, the face by country, an empty
// record set, and the guidance page 2 reading the limits this page filled.
#include "delkar_fixture.h"

#include "sheets/delkar_nuva/delkar_nuva_entries.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/engine/frm_member_result_page.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>

namespace {

class DelkarEntry : public DelkarFixture {};

const QString kStudy = "Picture_Print_Measure_Study_Item_DELKAR";
const QString kControl = "Picture_Print_Measure_Control_target_DELKAR";
const QString kPractical = "Picture_Print_Measure_Practical_DELKAR";
const QStringList kAbdominal{"Picture_Print_Measure_Abdominal_Analysis_DELKAR",
                             "Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR"};

// The page-1 sections in their order with the abdominal pair and the panels given, each with the prefix.
QStringList sections(const QString& prefix, bool abdominal, const QStringList& panels) {
    QStringList s{"Picture_Print_Measure_Body_Composition_DELKAR", "Picture_Print_Measure_Body_Type_Judge_Table_DELKAR",
                  "Picture_Print_Measure_Graph_DELKAR", "Picture_Print_Measure_Part_Fat_Judge_DELKAR",
                  "Picture_Print_Measure_Nutritional_Assessment_DELKAR"};
    if (abdominal) s << kAbdominal;
    s << panels << "Picture_Print_Measure_Blood_Data_DELKAR" << "Picture_Print_Measure_Body_Composition_Change_DELKAR";
    for (QString& name : s) name.prepend(prefix);
    return s;
}

// Only the entry's own steps and sections (the scale procedures of the graph left out).
QStringList steps(const QStringList& ran) {
    QStringList s;
    for (const QString& n : ran)
        if (!n.startsWith("Graph_Graduation") && !n.startsWith("REAL_Graph_Graduation")) s << n;
    return s;
}

}  // namespace

TEST_F(DelkarEntry, AbdominalPairAndPanelFromTheRow) {
    const QVariant null;
    const struct Case {
        QVariant whr, option;
        bool abdominal;
        QString panel;
    } cases[] = {
        // Only the ratio rounded to two decimals decides: 0.004 is 0.00.
        {null, null, false, kStudy},
        {0, "0", false, kStudy},
        {0.004, "none", false, kStudy},
        {0.01, "1", true, kControl},
        {0.93, "2", true, kPractical},
        {0.93, "3", true, kPractical},
        {0.93, "-1", true, kPractical},
    };
    addLogo();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.whr.toString() + " " + c.option.toString()).toStdString());
        std::map<QString, QVariant> row = fullRow();
        row["whr_rate"] = c.whr;
        row["print_option_ctrl"] = c.option;
        platform::Recordset rs = newMeasure(row);
        Get_Member_Result_Print_DELKAR(0, rs, 0);
        QStringList expected{"Get_Member_Result_Print_DELKAR", "Picture_Print_Logo", "Picture_Print_Member_Info"};
        expected << sections("", c.abdominal, {c.panel});
        EXPECT_EQ(steps(ran(page1)), expected);
        EXPECT_TRUE(ran(printer).isEmpty());
    }
}

TEST_F(DelkarEntry, ThePageStartsInTheFaceOfItsCountry) {
    const std::pair<const char*, QString> cases[] = {{"KOREA", QString::fromUtf8("굴림")},
                                                     {"ETC COUNTRY", QString::fromUtf8("굴림")},
                                                     {"ENGLISH", "arial"},
                                                     {"GERMAN", "arial"},
                                                     {"CHINA", "Simsun"}};
    for (const auto& [country, face] : cases) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        platform::Recordset rs = newMeasure(fullRow());
        Get_Member_Result_Print_DELKAR(0, rs, 0);
        // The member line is the first text and keeps the page's face.
        const auto texts = page1.OpsOf(platform::CanvasOp::Text);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().font.name, face);
    }
}

TEST_F(DelkarEntry, AnEmptyRecordSetBlanksTheLimitsAndDrawsNothing) {
    MeasureInfo_Weight.top_limit = 71.5f;
    MeasureInfo_SLM_PART_Trunk.standard = 20;
    MeasureInfo_BONESLIM.top_limit = 4;
    platform::Recordset none = measures(member);
    for (int16_t flag : {0, -1}) {
        Get_Member_Result_Print_DELKAR(0, none, flag);
        EXPECT_EQ(ran(flag == -1 ? printer : page1), QStringList{"Get_Member_Result_Print_DELKAR"});
        EXPECT_TRUE(page1.OpsOf(platform::CanvasOp::Text).empty());
    }
    EXPECT_EQ(MeasureInfo_Weight.top_limit, 0);
    EXPECT_EQ(MeasureInfo_SLM_PART_Trunk.standard, 0);
    EXPECT_EQ(MeasureInfo_BONESLIM.top_limit, 4);  // not one of the sixteen records this page blanks
}

TEST_F(DelkarEntry, PrinterTwinsWithTheProgressAndThePanelOfTheButtons) {
    QRadioButton study, control, practical;
    for (QRadioButton* b : {&study, &control, &practical}) b->setAutoExclusive(false);
    frmMemberResultPage.optSelectControlDisplayOption = {&study, &control, &practical};
    control.setChecked(true);
    std::map<QString, QVariant> row = fullRow();
    row["whr_rate"] = 0.9;
    row["print_option_ctrl"] = 2;  // the row's choice does not count on paper
    platform::Recordset rs = newMeasure(row);
    Get_Member_Result_Print_DELKAR(0, rs, -1);
    const QStringList s = sections("REAL_", true, {kControl});
    const QStringList expected{"Get_Member_Result_Print_DELKAR", "REAL_Picture_Print_Member_Info",
                               "progress 20", s[0], "progress 30", s[1], "progress 40", s[2], "progress 50",
                               s[3], "progress 60", s[4], "progress 70", s[5], s[6], "progress 80", s[7],
                               s[8], "progress 90", s[9], "progress 100"};
    EXPECT_EQ(steps(ran(printer)), expected);
    EXPECT_TRUE(ran(page1).isEmpty());
    frmMemberResultPage.optSelectControlDisplayOption = {};
}

TEST_F(DelkarEntry, ExportRunDrawsAllThreePanelsThenTheChosenOne) {
    tfResultDrawForInterface = true;
    for (bool jpeg : {true, false}) {
        SCOPED_TRACE(jpeg);
        tfCheckMakeMeasureJPG = jpeg;
        std::map<QString, QVariant> row = fullRow();
        row["print_option_ctrl"] = 1;
        platform::Recordset rs = newMeasure(row);
        Get_Member_Result_Print_DELKAR(0, rs, 0);
        QStringList panels{kStudy, kControl, kPractical};
        if (jpeg) panels << "Clear_Control_Item_DELKAR" << kControl;
        QStringList expected{"Get_Member_Result_Print_DELKAR", "Picture_Print_Member_Info"};
        expected << sections("", false, panels);
        EXPECT_EQ(steps(ran(exportPage)), expected);
        EXPECT_TRUE(ran(page1).isEmpty());
        // The sections' fields are in the record, section by section.
        EXPECT_EQ(field(DELKARPLUS_Field::weight), padded("70.0"));
        EXPECT_EQ(field(DELKARPLUS_Field::graph_weight), padded("70.0"));
        EXPECT_EQ(field(DELKARPLUS_Field::body_age), padded("33"));
    }
}

TEST_F(DelkarEntry, TheGuidancePageReadsTheLimitsThisPageFilled) {
    // A man whose soft lean mass is far below its standard and whose fat is above
    // the analyser's standard: on filled limits the muscle is short (case 2); on
    // the zero limits the page left before, never.
    std::map<QString, QVariant> row = fullRow();
    row["muscle_quantity"] = 30.0;
    row["mbf_quantity"] = 25.0;
    platform::Recordset rs = newMeasure(row);
    EXPECT_EQ(Get_Calculation_Food_Menu(rs), 1);
    Get_Member_Result_Print_DELKAR(0, rs, 0);
    EXPECT_GT(MeasureInfo_SLM.standard, 30);
    rs.MoveLast();
    EXPECT_EQ(Get_Calculation_Food_Menu(rs), 2);
}
