// The OBRU 6.6 DORE and MIRDA 4.4 DORE page-1 entries on recording canvases: the
// sections in their order, the abdominal block only with abdominal values on
// OBRU, the body composition by country, the bottom panel from the row (MIRDA
// reads its first character only), the printer twins with their progress, the
// export run that draws both panels, and an empty record set.
#include "obru_mirda_fixture.h"

#include "sheets/obru_mirda/obru_mirda_entries.h"

namespace {

// Each test fills a measurement row and the global settings, calls a page entry, and compares the
// ordered names that ran() returns for a canvas with a list built by the helpers below. The
// entry's last argument picks the target: 0 draws on page1, -1 on printer, and with
// tfResultDrawForInterface set a 0 run lands on exportPage.
class ObruMirdaEntry : public ObruMirdaFixture {};

// Panel names are kept without REAL_, because the builders below prepend the prefix to every
// entry, panels included.
const QString kObruStudy = "Picture_Print_Measure_Study_Item_OBRU";
const QString kObruPractical = "Picture_Print_Measure_Practical_OBRU";
const QString kMirdaStudy = "MIRDA_Picture_Print_Measure_Study_Item";
const QString kMirdaPractical = "MIRDA_Picture_Print_Measure_Practical";

// The panels are spliced in between the control target and the blood data, so a caller can pass
// one panel or a longer run with a clearing step in it.
QStringList obruSections(const QString& prefix, bool japan, bool abdominal, const QStringList& panels) {
    QStringList s{japan ? "Picture_Print_Measure_Body_Composition_OBRU"
                        : "Picture_Print_Measure_Body_Composition_KOR_OBRU",
                  "Picture_Print_Measure_Together_Judge_OBRU", "Picture_Print_Measure_Body_Type_Judge_Table_OBRU",
                  "Picture_Print_Measure_Graph_OBRU"};
    // The block sits between graph and segmental analysis, so with it the list has nine entries
    // and every later index moves up by one.
    if (abdominal) s << "Picture_Print_Measure_Abdominal_Analysis_OBRU";
    s << "Picture_Print_Measure_Segmental_Analysis_OBRU" << "Picture_Print_Measure_Control_target_OBRU" << panels
      << "Picture_Print_Measure_Blood_Data_OBRU";
    for (QString& n : s) n.prepend(prefix);
    return s;
}

// Here the abdominal analysis comes second and is unconditional, which is why there is no flag for
// it.
QStringList mirdaSections(const QString& prefix, const QStringList& panels) {
    QStringList s{"MIRDA_Picture_Print_Measure_Body_Composition", "MIRDA_Picture_Print_Measure_Abdominal_Analysis",
                  "MIRDA_Picture_Print_Measure_Graph", "MIRDA_Picture_Print_Measure_Body_Type_Judge_Table",
                  "MIRDA_Picture_Print_Measure_Control_target"};
    s << panels << "MIRDA_Picture_Print_Measure_Blood_Data";
    for (QString& n : s) n.prepend(prefix);
    return s;
}

}  // namespace

TEST_F(ObruMirdaEntry, ScreenSectionsInOrderByRowAndCountry) {
    struct Case {
        const char* model;
        const char* country;
        std::map<QString, QVariant> row;
        bool abdominal;  // OBRU: drawn only when whr_rate or vsr is above 0
        // True where the option reads as 0: a case that sets none, 0 itself and the text "abc"
        // expect Study, while 1 and 2 expect Practical.
        bool study;
    } cases[] = {
        {"OBRU 6.6 DORE", "KOREA", {}, false, true},
        {"OBRU 6.6 DORE", "KOREA", {{"whr_rate", 0}, {"vsr", 0}, {"print_option_ctrl", 0}}, false, true},
        {"OBRU 6.6 DORE", "ENGLISH", {{"whr_rate", "abc"}, {"vsr", "x1"}, {"print_option_ctrl", 1}}, false, false},
        {"OBRU 6.6 DORE", "ETC COUNTRY", {{"vsr", 0.4}, {"print_option_ctrl", 2}}, true, false},
        {"OBRU 6.6 DORE", "JAPAN", {{"whr_rate", 0.91}, {"print_option_ctrl", "abc"}}, true, true},
        // "05": the whole text is 5 on OBRU (Practical), its first character 0 on MIRDA (Study).
        {"OBRU 6.6 DORE", "CHINA", {{"print_option_ctrl", "05"}}, false, false},
        {"MIRDA 4.4 DORE", "KOREA", {{"print_option_ctrl", "05"}}, true, true},
        {"MIRDA 4.4 DORE", "JAPAN", {{"print_option_ctrl", "15"}}, true, false},
        {"MIRDA 4.4 DORE", "GERMAN", {}, true, true},
    };
    // With a logo present, both screen entries must draw it straight after their own name; the
    // printer and export tests add none and expect none.
    addLogo();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.country);
        useModel(c.model);
        strMultiCountry = c.country;
        platform::Recordset rs = newMeasure(c.row);
        const bool obruSheet = QString(c.model).startsWith("OBRU");
        // Seeded with a nonzero value so the check after the draw can tell a blanked record from
        // an untouched one: 0 is left on OBRU, the 4 survives on MIRDA.
        MeasureInfo_BONESLIM.top_limit = 4;
        MeasureInfo_SLM_PART_Trunk.weight_standard = 3;
        QStringList expected;
        if (obruSheet) {
            Get_Member_Result_Print_OBRU(0, rs, 0);
            expected << "Get_Member_Result_Print_OBRU" << "Picture_Print_Logo" << "Picture_Print_Member_Info_OBRU"
                     << obruSections("", QString(c.country) == "JAPAN", c.abdominal,
                                     {c.study ? kObruStudy : kObruPractical});
        } else {
            Get_Member_Result_Print_MIRDA(0, rs, 0);
            expected << "Get_Member_Result_Print_MIRDA" << "Picture_Print_Logo" << "MIRDA_Picture_Print_Member_Info"
                     << mirdaSections("", {c.study ? kMirdaStudy : kMirdaPractical});
        }
        EXPECT_EQ(ran(page1), expected);
        // Both blank the segment records; only OBRU the bone-mineral one (JAPAN fills it again).
        if (QString(c.country) != "JAPAN") { EXPECT_EQ(MeasureInfo_BONESLIM.top_limit, obruSheet ? 0 : 4); }
        EXPECT_TRUE(ran(printer).isEmpty());
    }
}

TEST_F(ObruMirdaEntry, PrinterTwinsWithTheirProgress) {
    // No option button is set: the practical panel, whatever the row says.
    platform::Recordset rs = newMeasure({{"whr_rate", 0.9}, {"print_option_ctrl", 0}});
    // The row's option 0 would give Study on screen, so getting Practical here shows that paper
    // ignores it. The whr_rate of 0.9 brings in the abdominal block, hence indices up to s[8]
    // below.
    Get_Member_Result_Print_OBRU(0, rs, -1);
    const QStringList s = obruSections("REAL_", false, true, {kObruPractical});
    // Eight marks from 20 to 90 precede nine sections, so body type and graph share the step after
    // 40; 100 follows the last section.
    EXPECT_EQ(ran(printer), (QStringList{"Get_Member_Result_Print_OBRU", "REAL_Picture_Print_Member_Info_OBRU",
                                         "progress 20", s[0], "progress 30", s[1],
                                         "progress 40", s[2], s[3], "progress 50", s[4], "progress 60", s[5],
                                         "progress 70", s[6], "progress 80", s[7], "progress 90", s[8],
                                         "progress 100"}));
    // MIRDA stores the progress only while the window's bar is shown: none here.
    useModel("MIRDA 4.4 DORE");
    rs = newMeasure({});
    Get_Member_Result_Print_MIRDA(0, rs, -1);
    QStringList mirdaExpected{"Get_Member_Result_Print_MIRDA", "REAL_MIRDA_Picture_Print_Member_Info"};
    mirdaExpected << mirdaSections("REAL_", {kMirdaPractical});
    // The lists must match exactly, so a single progress entry would fail this.
    EXPECT_EQ(ran(printer), mirdaExpected);
    EXPECT_TRUE(ran(page1).isEmpty());
}

TEST_F(ObruMirdaEntry, ExportRunDrawsBothPanelsThenTheChosenOne) {
    // Moves the output of a 0 run to exportPage, which is why page1 must stay empty at the end of
    // each pass.
    tfResultDrawForInterface = true;
    for (bool jpeg : {true, false}) {
        SCOPED_TRACE(jpeg);
        tfCheckMakeMeasureJPG = jpeg;
        useModel("OBRU 6.6 DORE");
        platform::Recordset rs = newMeasure({{"print_option_ctrl", 2}});
        Get_Member_Result_Print_OBRU(0, rs, 0);
        QStringList panels{kObruStudy, kObruPractical};
        // Option 2 chooses Practical, so the JPEG run gives Study, Practical, the clearing step,
        // then Practical again.
        if (jpeg) panels << "Clear_Control_Item_OBRU" << kObruPractical;
        QStringList expected{"Get_Member_Result_Print_OBRU", "Picture_Print_Member_Info_OBRU"};
        expected << obruSections("", false, false, panels);
        EXPECT_EQ(ran(exportPage), expected);

        useModel("MIRDA 4.4 DORE");
        rs = newMeasure({{"print_option_ctrl", "0"}});
        Get_Member_Result_Print_MIRDA(0, rs, 0);
        panels = QStringList{kMirdaStudy, kMirdaPractical};
        // The text "0" chooses Study, which is not the panel drawn last, so this case shows that
        // the redraw follows the row and does not just repeat the latest panel.
        if (jpeg) panels << "Clear_Control_Item_MIRDA" << kMirdaStudy;
        expected = QStringList{"Get_Member_Result_Print_MIRDA", "MIRDA_Picture_Print_Member_Info"};
        expected << mirdaSections("", panels);
        EXPECT_EQ(ran(exportPage), expected);
        EXPECT_TRUE(ran(page1).isEmpty());
    }
    // The flag is a global that outlives the test, so it is put back for whatever runs next.
    tfCheckMakeMeasureJPG = false;
}

TEST_F(ObruMirdaEntry, AnEmptyRecordSetBlanksTheLimitsAndDrawsNothing) {
    addLogo();
    platform::Recordset none = measures(member);
    for (int16_t flag : {0, -1}) {
        // Seeded again on each pass, because the first one leaves zeros and the second would
        // otherwise pass without any blanking.
        MeasureInfo_Weight.top_limit = 71.5f;
        MeasureInfo_SLM_PART_Arm.max_limit = 4;
        page1.Clear();
        printer.Clear();
        Get_Member_Result_Print_OBRU(0, none, flag);
        Get_Member_Result_Print_MIRDA(0, none, flag);
        // Both entries draw on the same canvas in turn, so only their own two names may appear;
        // even the logo added above is left out.
        EXPECT_EQ(ran(flag == -1 ? printer : page1),
                  (QStringList{"Get_Member_Result_Print_OBRU", "Get_Member_Result_Print_MIRDA"}));
        EXPECT_EQ(MeasureInfo_Weight.top_limit, 0);
        EXPECT_EQ(MeasureInfo_SLM_PART_Arm.max_limit, 0);
    }
}
