// The PYRANO DORE page-1 entries on recording canvases: the variant each caller
// takes by country, the sections of each variant in order with the bottom panel
// and the abdominal block chosen from the row, the printer's progress, the export
// run's panels, and the fixed comments of a measurement without abdominal values.
#include "pyrano_fixture.h"

#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/engine/result_real_print.h"
#include "sheets/pyrano/pyrano_entries.h"

#include <QStringList>

namespace {

// A class of its own gives these tests the suite name PyranoEntry; the canvases, the member and
// the helpers are inherited.
class PyranoEntry : public PyranoFixture {};

// The names of the entries and sections that ran, in order (other notes left out).
QStringList ran(const platform::RecordingCanvas& c) {
    // The canvas notes are filtered by how they start, and their order is kept, so a whole run can
    // be compared as one list. The graph's scale notes are tested first and dropped even if they
    // also carry one of the wanted beginnings.
    QStringList names;
    for (const QString& n : c.Notes())
        if (n.contains("Graph_Graduation_Mark")) continue;  // the graph's own scale procedures
        else if (n.startsWith("Get_") || n.startsWith("Picture_") || n.startsWith("REAL_") || n.startsWith("progress") ||
            n.startsWith("Clear_Control_Item"))
            names << n;
    return names;
}

// An entry notes its own name before any section, so the first item of ran() tells which variant
// was taken.
const QString kMainEntry = "Get_Member_Result_Print_Pyrano", kKoreaEntry = "Get_Member_Result_Print_Pyrano_KOR",
              kEnglishEntry = "Get_Member_Result_Print_Pyrano_ENG";

// The steps 3 to 8 of each variant, written out from the order of the page.
const QStringList kMainMiddle{"Picture_Print_Measure_Body_Composition_PYRANO",
                              "Picture_Print_Measure_Body_Type_Judge_Table_PYRANO",
                              "Picture_Print_Measure_Graph_PYRANO",
                              "Picture_Print_Measure_Nutritional_Assessment_PYRANO",
                              "Picture_Print_Measure_Part_Fat_Judge_PYRANO",
                              "Picture_Print_Measure_Control_target_PYRANO"};
// KOREA differs from the main page in two places, body composition and nutritional assessment; the
// other four sections are shared.
const QStringList kKoreaMiddle{"Picture_Print_Measure_Body_Composition_PYRANO_KOR",
                               "Picture_Print_Measure_Body_Type_Judge_Table_PYRANO",
                               "Picture_Print_Measure_Graph_PYRANO",
                               "Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR",
                               "Picture_Print_Measure_Part_Fat_Judge_PYRANO",
                               "Picture_Print_Measure_Control_target_PYRANO"};
// ENGLISH draws the judge table before body composition, the reverse of the other two variants,
// and shares only that table with them. The mixed case of Pyrano_ENG must stay as it is, since the
// names are compared exactly.
const QStringList kEnglishMiddle{"Picture_Print_Measure_Body_Type_Judge_Table_PYRANO",
                                 "Picture_Print_Measure_Body_Composition_Pyrano_ENG",
                                 "Picture_Print_Measure_Graph_PYRANO_ENG",
                                 "Picture_Print_Measure_Nutritional_Assessment_PYRANO_ENG",
                                 "Picture_Print_Measure_Part_Fat_Judge_PYRANO_ENG",
                                 "Picture_Print_Measure_Control_target_PYRANO_ENG"};

}  // namespace

TEST_F(PyranoEntry, EachCallerTakesTheVariantOfTheCountry) {
    // Screen and paper: KOREA and ENGLISH their own pages, every other country the
    // main one. (The export's choice, the main page outside KOREA, is in the
    // export-run tests.)
    const std::pair<const char*, QString> cases[] = {{"KOREA", kKoreaEntry},    {"ENGLISH", kEnglishEntry},
                                                     {"JAPAN", kMainEntry},     {"CHINA", kMainEntry},
                                                     {"GERMAN", kMainEntry},    {"ETC COUNTRY", kMainEntry}};
    for (const auto& [country, entry] : cases) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        // The screen entry comes from the dispatch table and the paper entry from a separate
        // lookup, so both choices are checked for each country. The assert on the count guards the
        // access to the first entry.
        const Result_Dispatch dispatch = Result_Page_Dispatch("PYRANO DORE", country, false, false);
        ASSERT_GE(dispatch.count, 1);
        platform::Recordset rs = newMeasure({});
        dispatch.entries[0].run(0, rs, 0);
        // value(0) yields an empty string when nothing was noted, so a run that drew nothing fails
        // the comparison instead of reading past the list.
        EXPECT_EQ(ran(page1).value(0), entry);
        // The paper run gets its own record set, since the screen run has already been handed the
        // other. The printer canvas was cleared by newMeasure and is still empty here.
        rs = measures(member);
        Result_Print_Page1_Entry("PYRANO DORE", country, false, false, false).run(0, rs, -1);
        EXPECT_EQ(ran(printer).value(0), entry);
    }
}

TEST_F(PyranoEntry, SectionsInOrderWithThePanelAndTheAbdominalBlockOfTheRow) {
    // One value is enough for the abdominal section: CHINA has just whr_rate 0.01 and JAPAN just
    // vsr 0.4. GERMAN with whr_rate 0 and KOREA with neither column set both fall back to the
    // fixed comments.
    struct Case {
        const char* country;
        std::map<QString, QVariant> row;
        QString panel, tail;  // the bottom panel; the abdominal section ("" for the fixed comments)
    } cases[] = {
        // print_option_ctrl Null or 0 is the Study panel, any other value Practical
        // (1, Control target, too: the control-target section is always drawn).
        {"CHINA", {{"whr_rate", 0.01}}, "Picture_Print_Measure_Study_Item_PYRANO",
         "Picture_Print_Measure_Abdominal_Analysis_PYRANO"},
        {"JAPAN", {{"vsr", 0.4}, {"print_option_ctrl", 1}}, "Picture_Print_Measure_Practical_PYRANO",
         "Picture_Print_Measure_Abdominal_Analysis_PYRANO"},
        {"GERMAN", {{"whr_rate", 0}, {"print_option_ctrl", 0}}, "Picture_Print_Measure_Study_Item_PYRANO", ""},
        {"KOREA", {{"whr_rate", 0.9}, {"print_option_ctrl", 2}}, "Picture_Print_Measure_Practical_PYRANO",
         "Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR"},
        {"KOREA", {}, "Picture_Print_Measure_Study_Item_PYRANO", ""},
        {"ENGLISH", {{"vsr", 0.2}, {"print_option_ctrl", 2}}, "Picture_Print_Measure_Practical_PYRANO_ENG",
         "Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG"},
    };
    // The logo must exist before the loop, because every expected list below contains the logo
    // step.
    addLogo();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.panel.toStdString());
        strMultiCountry = c.country;
        platform::Recordset rs = newMeasure(c.row);
        // Both limits start with values other than 0, so the zeros expected after the run show
        // that the entry cleared them and not that they were already empty.
        MeasureInfo_BONESLIM.top_limit = 4;  // blanked by the entry (the main table fills it again)
        MeasureInfo_SLM_PART_Arm.standard = 3;
        // As a QString the country is compared by its text; the const char* in the case would be
        // compared by address.
        const QString country = c.country;
        const QString entry = country == "KOREA" ? kKoreaEntry : country == "ENGLISH" ? kEnglishEntry : kMainEntry;
        const QStringList middle = country == "KOREA"     ? kKoreaMiddle
                                   : country == "ENGLISH" ? kEnglishMiddle
                                                          : kMainMiddle;
        if (entry == kKoreaEntry) Get_Member_Result_Print_Pyrano_KOR(0, rs, 0);
        else if (entry == kEnglishEntry) Get_Member_Result_Print_Pyrano_ENG(0, rs, 0);
        else Get_Member_Result_Print_Pyrano(0, rs, 0);
        QStringList expected{entry, "Picture_Print_Logo", "Picture_Print_Member_Info_PYRANO"};
        // The order is fixed: middle sections, bottom panel, blood data. KOREA uses the main
        // page's blood section, and ENGLISH has its own.
        expected << middle << c.panel
                 << (country == "ENGLISH" ? "Picture_Print_Measure_Blood_Data_PYRANO_ENG"
                                          : "Picture_Print_Measure_Blood_Data_PYRANO");
        // With an empty tail the list ends at the blood data, so an abdominal section drawn by
        // mistake would make the comparison fail.
        if (!c.tail.isEmpty()) expected << c.tail;
        EXPECT_EQ(ran(page1), expected);
        EXPECT_EQ(MeasureInfo_BONESLIM.top_limit, 0) << "the KOREA and ENGLISH tables leave it blank";
        EXPECT_EQ(MeasureInfo_SLM_PART_Arm.standard, 0);
        // Flag 0 outside an export run draws on page 1 alone; the other two canvases must have no
        // section noted.
        EXPECT_TRUE(ran(printer).isEmpty());
        EXPECT_TRUE(ran(exportPage).isEmpty());
    }
}

TEST_F(PyranoEntry, AnEmptyRecordSetBlanksTheLimitsAndDrawsNothing) {
    addLogo();
    // Three different records are given values, so that the check at the end covers a whole-body
    // limit, the BONESLIM limit and a body part's standard.
    MeasureInfo_Weight.top_limit = 71.5f;
    MeasureInfo_BONESLIM.low_limit = 2;
    MeasureInfo_SLM_PART_Trunk.weight_standard = 20;
    // No measurement has been added for this member yet, so the record set is empty.
    platform::Recordset none = measures(member);
    // Flag 0 draws on the screen page and -1 on the printer. Both canvases are cleared each round,
    // so the list compared belongs to that run alone. The logo file exists, yet not even the logo
    // may be drawn.
    for (int16_t flag : {0, -1}) {
        page1.Clear();
        printer.Clear();
        Get_Member_Result_Print_Pyrano(0, none, flag);
        EXPECT_EQ(ran(flag == -1 ? printer : page1), QStringList{kMainEntry});
    }
    EXPECT_EQ(MeasureInfo_Weight.top_limit, 0);
    EXPECT_EQ(MeasureInfo_BONESLIM.low_limit, 0);
    EXPECT_EQ(MeasureInfo_SLM_PART_Trunk.weight_standard, 0);
}

TEST_F(PyranoEntry, PrinterTwinsWithTheProgressOfEachVariant) {
    // No logo file: no logo, but the progress after its step is stored all the
    // same. On paper the main and KOREA pages take the panel of the window's option
    // buttons (none is set: Practical); ENGLISH follows the stored choice (0: Study)
    // with target 2.
    const QStringList mainSteps{"REAL_Picture_Print_Member_Info_PYRANO",
                                "progress 20",
                                "REAL_Picture_Print_Measure_Body_Composition_PYRANO",
                                "progress 30",
                                "REAL_Picture_Print_Measure_Body_Type_Judge_Table_PYRANO",
                                "REAL_Picture_Print_Measure_Graph_PYRANO",
                                "progress 40",
                                "REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO",
                                "progress 50",
                                "REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO",
                                "progress 60",
                                "REAL_Picture_Print_Measure_Control_target_PYRANO",
                                "progress 70",
                                "REAL_Picture_Print_Measure_Practical_PYRANO",
                                "progress 80",
                                "REAL_Picture_Print_Measure_Blood_Data_PYRANO",
                                "progress 90",
                                "REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO",
                                "progress 100"};
    // KOREA notes 20 before the member information, so its numbers run one section ahead of the
    // main page: body composition is followed by 40 here and by 30 there. Blood data and the
    // abdominal block share the last step, 100.
    const QStringList koreaSteps{"progress 20",
                                 "REAL_Picture_Print_Member_Info_PYRANO",
                                 "progress 30",
                                 "REAL_Picture_Print_Measure_Body_Composition_PYRANO_KOR",
                                 "progress 40",
                                 "REAL_Picture_Print_Measure_Body_Type_Judge_Table_PYRANO",
                                 "REAL_Picture_Print_Measure_Graph_PYRANO",
                                 "progress 50",
                                 "REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR",
                                 "progress 60",
                                 "REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO",
                                 "progress 70",
                                 "REAL_Picture_Print_Measure_Control_target_PYRANO",
                                 "progress 80",
                                 "REAL_Picture_Print_Measure_Practical_PYRANO",
                                 "progress 90",
                                 "REAL_Picture_Print_Measure_Blood_Data_PYRANO",
                                 "REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR",
                                 "progress 100"};
    // Only the member information and the judge table have REAL_ twins here. The other ENGLISH
    // sections note the same names on paper as on the screen, so a missing prefix in this list is
    // intended.
    const QStringList englishSteps{"progress 20",
                                   "REAL_Picture_Print_Member_Info_PYRANO",
                                   "progress 30",
                                   "REAL_Picture_Print_Measure_Body_Type_Judge_Table_PYRANO",
                                   "progress 40",
                                   "Picture_Print_Measure_Body_Composition_Pyrano_ENG",
                                   "progress 50",
                                   "Picture_Print_Measure_Graph_PYRANO_ENG",
                                   "progress 60",
                                   "Picture_Print_Measure_Nutritional_Assessment_PYRANO_ENG",
                                   "progress 70",
                                   "Picture_Print_Measure_Part_Fat_Judge_PYRANO_ENG",
                                   "Picture_Print_Measure_Control_target_PYRANO_ENG",
                                   "progress 80",
                                   "Picture_Print_Measure_Study_Item_PYRANO_ENG",
                                   "Picture_Print_Measure_Blood_Data_PYRANO_ENG",
                                   "progress 90",
                                   "Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG",
                                   "progress 100"};
    struct Case {
        const char* country;
        Sheet_Entry_Function entry;
        QString name;
        // A reference is enough, because the three lists above live until the end of the test.
        const QStringList& steps;
    } cases[] = {{"JAPAN", Get_Member_Result_Print_Pyrano, kMainEntry, mainSteps},
                 {"KOREA", Get_Member_Result_Print_Pyrano_KOR, kKoreaEntry, koreaSteps},
                 {"ENGLISH", Get_Member_Result_Print_Pyrano_ENG, kEnglishEntry, englishSteps}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        // The whr_rate of 0.9 brings in the abdominal section at the end of all three lists. The
        // stored choice 0 shows the difference between the variants: ENGLISH draws Study from it,
        // while the other two draw Practical regardless.
        platform::Recordset rs = newMeasure({{"whr_rate", 0.9}, {"print_option_ctrl", 0}});
        c.entry(0, rs, -1);
        EXPECT_EQ(ran(printer), QStringList{c.name} + c.steps);
        EXPECT_TRUE(ran(page1).isEmpty());
    }
}

TEST_F(PyranoEntry, ExportRunDrawsBothPanelsThenTheChosenOne) {
    // This flag sends the drawing to the export canvas although the entry is called with flag 0.
    // It is not reset here, because the fixture's TearDown does that.
    tfResultDrawForInterface = true;
    for (bool jpeg : {true, false}) {
        SCOPED_TRACE(jpeg);
        tfCheckMakeMeasureJPG = jpeg;
        platform::Recordset rs = newMeasure({{"print_option_ctrl", 1}, {"whr_rate", 0.8}});
        Get_Member_Result_Print_Pyrano(0, rs, 0);
        QStringList expected{kMainEntry, "Picture_Print_Member_Info_PYRANO"};
        expected << kMainMiddle << "Picture_Print_Measure_Study_Item_PYRANO" << "Picture_Print_Measure_Practical_PYRANO";
        // With the picture flag set, the item is cleared after both panels and the chosen one
        // drawn again. The stored choice is 1, so that is Practical, which then appears twice in
        // the list. Without the flag, both panels are drawn once and nothing is cleared.
        if (jpeg) expected << "Clear_Control_Item_PYRANO" << "Picture_Print_Measure_Practical_PYRANO";
        expected << "Picture_Print_Measure_Blood_Data_PYRANO" << "Picture_Print_Measure_Abdominal_Analysis_PYRANO";
        EXPECT_EQ(ran(exportPage), expected);
        EXPECT_TRUE(ran(page1).isEmpty());
    }
    // TearDown does not reset this flag, so it is put back here for the tests that follow.
    tfCheckMakeMeasureJPG = false;
}

TEST_F(PyranoEntry, FixedCommentsWithoutAbdominalValues) {
    // The text has 32 + 1 + 32 + 1 + 4 = 70 characters and is expected as three lines, broken at
    // its two blanks.
    const QString seventy = QString("A").repeated(32) + " " + QString("B").repeated(32) + " CCCC";
    // A run of blanks is one break between lines: no empty line.
    const QString gap = QString("D").repeated(33) + QString(" ").repeated(33) + "EEEE";
    // The lines stand 4 apart, at 242, 246 and 250. In the gap text, cutting every 33 characters
    // would leave a line of blanks at 246 and put EEEE at 250; the expected 246 shows that the
    // blanks are swallowed. Paper differs from the screen in the left edge, 92 against 91, and in
    // the size, 8 against 9. JAPAN lists two of its three lines, and the count covers the third.
    struct Case {
        const char* country;
        int16_t flag;
        QString second;
        std::vector<Mark> marks;  // comment 4 ("Not measured.") and the lines of comment 2
        double size;              // of the lines
        int lines;                // texts printed from comment 2
        QString stored;           // field 107
    } cases[] = {
        {"CHINA", 0, seventy,
         {{QString("A").repeated(32), 91, 242}, {QString("B").repeated(32), 91, 246}, {"CCCC", 91, 250},
          {"Not measured.", 91.7, 270}},
         9, 3, seventy},
        {"JAPAN", -1, seventy,
         {{QString("A").repeated(32), 92, 242}, {"CCCC", 92, 250}, {"Not measured.", 91.7, 270}}, 8, 3, ""},
        {"GERMAN", 0, gap, {{QString("D").repeated(33), 91, 242}, {"EEEE", 91, 246}}, 9, 2, gap},
        {"KOREA", 0, seventy, {{"Not measured.", 110, 257}}, 0, 0, "Not measured."},
        {"ENGLISH", -1, seventy, {{"Not measured.", 92, 257}}, 0, 0, ""},
    };
    // The title printed above comment 2 is read from this key. It is expected for CHINA and GERMAN
    // as well as JAPAN, although just this one section is written.
    writeLanguageIni("[INI_JPN_RESULT_PAGE]\nstrSecondPageMVF=Abdominal fat\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.flag ? " paper" : " screen"));
        strMultiCountry = c.country;
        fixedComments(c.second, "Not measured.");
        // Both values are 0, so the entry takes the fixed comments instead of the abdominal
        // section. The comment database has to be filled and open before the entry runs.
        platform::Recordset rs = newMeasure({{"whr_rate", 0}, {"vsr", 0}});
        const Sheet_Entry_Function entry = strMultiCountry == "KOREA"     ? Get_Member_Result_Print_Pyrano_KOR
                                           : strMultiCountry == "ENGLISH" ? Get_Member_Result_Print_Pyrano_ENG
                                                                          : Get_Member_Result_Print_Pyrano;
        entry(0, rs, c.flag);
        const platform::RecordingCanvas& drawn = c.flag ? printer : page1;
        expectTexts(drawn, c.marks);
        int lines = 0;
        // The window picks out the lines of comment 2 by place. The title at 91.7, 236 and comment
        // 4 at 91.7, 270 fall outside it. The ENGLISH paper comment does have x 92, but its y of
        // 257 is past 254, so the count stays 0 as expected.
        for (const platform::CanvasOp& op : drawn.OpsOf(platform::CanvasOp::Text))
            if (op.y1 >= 242 && op.y1 <= 254 && (op.x1 == 91 || op.x1 == 92)) {
                ++lines;
                EXPECT_EQ(op.font.size, c.size) << op.text.toStdString();
                EXPECT_FALSE(op.font.bold);
            }
        // For KOREA and ENGLISH the count of 0 proves that comment 2 is not printed; their size of
        // 0 is then never compared.
        EXPECT_EQ(lines, c.lines);
        if (strMultiCountry != "KOREA" && strMultiCountry != "ENGLISH") {
            // The title stands in bold 12 above the lines.
            const auto title = textAt(drawn, "Abdominal fat", 91.7, 236);
            // The assert ends the test when the title is missing, before the optional is
            // dereferenced.
            ASSERT_TRUE(title.has_value());
            EXPECT_TRUE(title->font.bold);
            EXPECT_EQ(title->font.size, 12);
        }
        // The main screen stores comment 2 as it stands, the KOREA screen comment 4;
        // paper and the ENGLISH page store nothing.
        EXPECT_EQ(field(107), padded(c.stored, 1000));
        // The export record is global and outlives the case. Without this reset, the text CHINA
        // stores on the screen would still be in field 107 when the JAPAN paper case expects 1000
        // blanks.
        PYRANOPLUS_Measure_Data_For_Interface_INIT();
    }
}

TEST_F(PyranoEntry, KoreaStoresCommentFourWithItsCommasAsCodeZero) {
    strMultiCountry = "KOREA";
    // The comma matters here: the page must print it as it stands, while the stored copy holds
    // character zero in its place.
    fixedComments("unused", "Not, measured");
    // No column is given, so whr_rate and vsr are left unset; that leads to the fixed comments
    // just as zeros do.
    platform::Recordset rs = newMeasure({});
    Get_Member_Result_Print_Pyrano_KOR(0, rs, 0);
    // The zero character is joined on as a QChar, since inside a plain literal it would end the
    // text early. It replaces the comma one for one, so the text keeps its 13 characters before
    // being padded to 1000.
    EXPECT_EQ(field(107), padded(QString("Not") + QChar(0) + " measured", 1000));
    expectTexts(page1, {{"Not, measured", 110, 257}});
}
