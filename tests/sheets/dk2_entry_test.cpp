// The DELKAR DORE II page entries on recording canvases: the blanking of the
// limit records, the adult flag, and the sections called in their order on the
// page, on the printer (with the progress values) and in an export run.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/sheet_state.h"

#include <QStringList>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// Each drawing target gets its own canvas, so a test can tell from the notes not only which
// sections ran but on which surface. A section that went to the wrong target shows up as a missing
// note on one canvas and an extra one on another.
class Dk2Entry : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        Sheet_Targets.picMemberResult = &page1;
        Sheet_Targets.picMemberResultSecond = &page2;
        Sheet_Targets.picMemberResultForInterface = &exportPage;
        Sheet_Targets.Printer = &printer;
        member = addMember("000123");
    }

    // The notes of a canvas: the entry and sections in the order they ran.
    static QStringList order(const RecordingCanvas& c) { return c.Notes(); }

    // Sheet_Targets holds the addresses of these canvases, so they are members that last for the
    // whole test and not locals of SetUp.
    RecordingCanvas page1, page2, exportPage, printer;
    qint64 member = 0;
};

// The sections of page 1 between the member header and the bottom panel, for
// the body-composition layout and body-type table given.
QStringList middleSections(const QString& prefix, const QString& bodyComposition, const QString& bodyType,
                           bool abdominal) {
    // The printer test picks entries by index, so the positions matter: 0 and 1 are the two names
    // passed in, 2 to 6 the fixed sections, and 7 and 8 exist only when abdominal is true.
    QStringList s{bodyComposition, bodyType, "Picture_Print_Measure_Graph",
                  "Picture_Print_Measure_Nutritional_Assessment", "Picture_Print_Measure_Target_To_Control",
                  "Picture_Print_Measure_EDEMA_Judge", "Picture_Print_Measure_Segmental_Analysis"};
    if (abdominal) s << "Picture_Print_Measure_Abdominal_Analysis" << "Picture_Print_Measure_Prediction_Of_Abdominal_Fat";
    // The prefix goes on the two names passed in as well, so callers give them without "REAL_".
    for (QString& name : s) name.prepend(prefix);
    return s;
}

}  // namespace

// The country decides the font and the body-composition layout, while the row's print_option_ctrl
// decides the panel: 1 gives the control target, 2 and 3 the practical panel, and a row without
// the column the study items.
TEST_F(Dk2Entry, Page1BlanksTheLimitRecordsAndCallsTheSectionsInOrder) {
    struct Case {
        const char* country;
        std::map<QString, QVariant> row;
        const char* font;
        const char* bodyComposition;
        const char* bodyType;
        bool abdominal;
        const char* panel;
    } cases[] = {
        {"ENGLISH", {{"whr_rate", 0.85}, {"print_option_ctrl", 1}}, "arial", "Picture_Print_Measure_Body_Composition_ENG",
         "Picture_Print_Measure_Body_Type_Judge_Table", true, "Picture_Print_Measure_Control_target"},
        {"KOREA", {{"child_print", -1}, {"vsr", 0.4}}, "굴림", "Picture_Print_Measure_Body_Composition",
         "Picture_Print_Measure_Body_Type_For_Child", true, "Picture_Print_Measure_Study_Item"},
        // child_print outside KOREA: the normal table; whr_rate and vsr 0 or Null: no abdominal sections.
        {"JAPAN", {{"child_print", -1}, {"whr_rate", 0}, {"print_option_ctrl", 3}}, "ＭＳ ゴシック",
         "Picture_Print_Measure_Body_Composition", "Picture_Print_Measure_Body_Type_Judge_Table", false,
         "Picture_Print_Measure_Practical"},
        {"CHINA", {{"print_option_ctrl", 2}}, "Simsun", "Picture_Print_Measure_Body_Composition_CHN",
         "Picture_Print_Measure_Body_Type_Judge_Table", false, "Picture_Print_Measure_Practical"},
        {"GERMAN", {}, "arial", "Picture_Print_Measure_Body_Composition_ENG",
         "Picture_Print_Measure_Body_Type_Judge_Table", false, "Picture_Print_Measure_Study_Item"},
    };
    addLogo();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        // Each case adds a row dated one day later, from 2024-03-01 to 2024-03-05. The expected
        // font, tables and panel belong to that row, so the case passes only if the newest row is
        // the one drawn.
        addMeasure(member, "000123", QString("2024-03-0%1").arg(++n), "10:00:00", c.row);
        // Values other than zero are planted before each call. Without them a record that was
        // already zero would pass the checks below even if the entry blanked nothing.
        MeasureInfo_SLM.low_limit = 12;
        MeasureInfo_SLM_PART_Trunk.weight_standard = 3;
        MeasureInfo_Weight.standard = 60;
        MeasureInfo_Weight.standard_display = 132;
        // The canvas collects notes across calls, so it is emptied here to keep the list of one
        // country out of the next comparison.
        page1.Clear();
        platform::Recordset rs = measures(member);
        // The last argument chooses the target: 0 draws on the page, -1 on the printer.
        Get_Member_Result_Print(0, rs, 0);

        EXPECT_EQ(MeasureInfo_SLM.low_limit, 0);
        EXPECT_EQ(MeasureInfo_SLM_PART_Trunk.weight_standard, 0);
        EXPECT_EQ(MeasureInfo_Weight.standard, 0);
        EXPECT_EQ(MeasureInfo_Weight.standard_display, 132);  // left for the imperial sheet
        QStringList expected{"Get_Member_Result_Print", "Picture_Print_Logo", "Picture_Print_Member_Info"};
        // The panel's field is cleared first, as the export picture's switch clears it.
        expected << middleSections("", c.bodyComposition, c.bodyType, c.abdominal) << "Clear_Control_Item" << c.panel
                 << "Picture_Print_Measure_Blood_Data";
        // The whole list is compared, so an extra, a missing or a swapped section fails the case.
        EXPECT_EQ(order(page1), expected);
        EXPECT_EQ(page1.FontName(), QString::fromUtf8(c.font));
        // The sections draw black and grey bars; outside the bottom panel (whose
        // control-target bars have white notches) the JAPAN box is the one white box.
        QStringList whiteBoxes;
        // The position filter drops a white notch such as one at (165, 251.5), since 165 >= 135
        // and 251.5 >= 227.5. The box at (110, 216) meets neither bound and is kept.
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
            if (op.color == platform::vbWhite && !(op.x1 >= 135 && op.y1 >= 227.5))
                whiteBoxes << platform::RecordingCanvas::Describe(op);
        EXPECT_EQ(whiteBoxes, QString(c.country) == "JAPAN" ? QStringList{"FB (110,216)-(122,218) fg=FFFFFF"}
                                                             : QStringList{});
        EXPECT_TRUE(order(exportPage).isEmpty());
        EXPECT_TRUE(order(printer).isEmpty());
    }
}

TEST_F(Dk2Entry, AdultFlagFromTheAge) {
    // 17 and 18 stand on either side of the limit, and the empty QVariant is a Null age, which
    // counts as not adult.
    const std::pair<QVariant, bool> ages[] = {{17, false}, {18, true}, {QVariant(), false}};
    int n = 0;
    for (const auto& [age, adult] : ages) {
        addMeasure(member, "000123", QString("2024-04-0%1").arg(++n), "09:00:00", {{"age", age}});
        // The flag starts at the opposite of the expected value, so a call that leaves it alone
        // fails.
        tfAdultMemberState = !adult;
        platform::Recordset rs = measures(member);
        Get_Member_Result_Print(0, rs, 0);
        EXPECT_EQ(tfAdultMemberState, adult) << age.toString().toStdString();
    }
}

TEST_F(Dk2Entry, NoRowDrawsNothingButTheLimitRecordsAreBlanked) {
    // This is planted once, before both calls, and is read after the loop. The adult flag is set
    // to true for the opposite reason: with no row there is no age to judge, and it has to keep
    // its value.
    MeasureInfo_BMI.max_limit = 40;
    tfAdultMemberState = true;
    platform::Recordset none = measures(member);  // the member has no measurement
    platform::Recordset empty;                    // no record set at all
    // Pointers let one loop run over both record sets without copying them.
    for (platform::Recordset* rs : {&none, &empty}) {
        page1.Clear();
        Get_Member_Result_Print(0, *rs, 0);
        // The entry notes its own name before it finds out that there is no row, so this single
        // note is what remains on an otherwise untouched page.
        EXPECT_EQ(order(page1), QStringList{"Get_Member_Result_Print"});
    }
    EXPECT_EQ(MeasureInfo_BMI.max_limit, 0);
    EXPECT_TRUE(tfAdultMemberState);
}

TEST_F(Dk2Entry, PrinterTwinsWithTheProgressOfEachStep) {
    strMultiCountry = "KOREA";
    addMeasure(member, "000123", "2024-03-05", "14:07:09", {{"whr_rate", 0.9}, {"print_option_ctrl", 0}});
    platform::Recordset rs = measures(member);
    // The -1 sends the run to the printer. There the sections carry the REAL_ prefix, but the
    // entry's own note does not.
    Get_Member_Result_Print(0, rs, -1);  // no logo file: no logo, the header still
    const QStringList middle = middleSections("REAL_", "Picture_Print_Measure_Body_Composition",
                                              "Picture_Print_Measure_Body_Type_Judge_Table", true);
    // The progress notes lie on the same canvas as the sections, so one list proves both the
    // values and the step after which each is reported. Body composition and body type, for
    // example, share the step that ends at 30.
    QStringList expected{"Get_Member_Result_Print", "REAL_Picture_Print_Member_Info", "progress 20"};
    expected << middle[0] << middle[1] << "progress 30" << middle[2] << "progress 40" << middle[3] << "progress 50"
             << middle[4] << "progress 60" << middle[5] << middle[6] << "progress 70" << middle[7] << middle[8]
             << "progress 80"
             // The window's option buttons choose the panel on paper; none is chosen here.
             << "REAL_Picture_Print_Measure_Practical" << "progress 90" << "REAL_Picture_Print_Measure_Blood_Data"
             << "progress 100";
    EXPECT_EQ(order(printer), expected);
    EXPECT_EQ(printer.FontName(), QString::fromUtf8("굴림"));
    for (const CanvasOp& op : printer.OpsOf(CanvasOp::FilledBox))  // the JAPAN box only in JAPAN
        EXPECT_NE(op.color, platform::vbWhite);
    EXPECT_TRUE(order(page1).isEmpty());
}

TEST_F(Dk2Entry, ExportRunDrawsAllThreePanelsThenTheChosenOne) {
    strMultiCountry = "ENGLISH";
    addMeasure(member, "000123", "2024-03-05", "14:07:09", {{"print_option_ctrl", 2}});
    // This flag redirects the run to the export canvas although the last argument below is still
    // 0, the value that otherwise means the page.
    tfResultDrawForInterface = true;
    const QStringList panels{"Picture_Print_Measure_Study_Item", "Picture_Print_Measure_Control_target",
                             "Picture_Print_Measure_Practical"};
    for (bool jpeg : {true, false}) {
        SCOPED_TRACE(jpeg);
        tfCheckMakeMeasureJPG = jpeg;
        exportPage.Clear();
        platform::Recordset rs = measures(member);
        Get_Member_Result_Print(0, rs, 0);
        QStringList tail = panels;
        // With the JPEG on, the panel area is cleared and the panel of print_option_ctrl 2 is
        // drawn again, so "Practical" appears twice in the tail.
        if (jpeg) tail << "Clear_Control_Item" << "Picture_Print_Measure_Practical";
        tail << "Picture_Print_Measure_Blood_Data";
        const QStringList notes = order(exportPage);
        // Only the end of the list is compared: the last six notes with the JPEG, the last four
        // without it. The middle sections have their own test above.
        EXPECT_EQ(notes.mid(notes.size() - tail.size()), tail);
        EXPECT_EQ(notes.first(), "Get_Member_Result_Print");
        EXPECT_TRUE(order(page1).isEmpty());  // the window's page is not touched
    }
}

TEST_F(Dk2Entry, JapaneseSecondPage) {
    strMultiCountry = "JAPAN";
    addLogo();
    addMeasure(member, "000123", "2024-03-05", "14:07:09");
    platform::Recordset rs = measures(member);
    // The second page goes to picMemberResultSecond, which is page2 here.
    Get_Member_Result_Print_Second(0, rs, 0);
    EXPECT_EQ(order(page2), (QStringList{"Get_Member_Result_Print_Second", "Picture_Print_Logo",
                                         "Picture_Print_Member_Info", "Picture_Print_Measure_Part_Fat_Judge",
                                         "Picture_Print_Measure_Body_Balance_Judge",
                                         "Picture_Print_Measure_Body_Abdominal_fat"}));
    // The same record set serves a second run, now on the printer, where the logo is expected too
    // because addLogo has provided one. Progress starts at 40, after the header.
    Get_Member_Result_Print_Second(0, rs, -1);
    EXPECT_EQ(order(printer),
              (QStringList{"Get_Member_Result_Print_Second", "REAL_Picture_Print_Logo", "REAL_Picture_Print_Member_Info",
                           "progress 40", "REAL_Picture_Print_Measure_Part_Fat_Judge", "progress 60",
                           "REAL_Picture_Print_Measure_Body_Balance_Judge", "progress 80",
                           "REAL_Picture_Print_Measure_Body_Abdominal_fat", "progress 100"}));
}
