// The NUVA and NUVEK sheet on millimetre recording canvases: the entry's order
// of sections by country and percent body fat (and the JAPAN note), the member
// header, the body composition with its limit records, the segmental marks, the
// abdominal block of both layouts and the control target, with their export
// fields. The expectations are written out by hand from the sheet's layout.
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/dao.h"
#include "platform/recording_canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/delkar_nuva/delkar_nuva_entries.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/sheet_state.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QVariant>

#include <cmath>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

using Row = std::map<QString, QVariant>;

// The bar in the control target's comment separates its two printed lines, and a comment without
// it is not drawn at all. The other texts are distinct words, so a drawn string shows which key it
// came from.
const QByteArray kTexts = "[INI_TOTAL_JUDGE]\nstrControlTargetFixedComment=first|second\n"
                          "[INI_LIFECORDER_CALORY_DISPLAY]\nstrBCACalory=Measured\nstrLifeCorderCalory=Pedometer\n"
                          "[INI_QALM810_BODY_TYPE_COMMENT]\nstrWaistString=Waist\nstrMaleWaistString=male\n"
                          "strFemaleWaistString=female\nstrWaistFixedString=fixed\n";

// Runs the whole sheet through its entry or one section at a time, on a member whose measurements
// are added by the test. The limits, the export record, the comment database and the display flags
// are globals the sections share, so the order of sections matters within a page and the fixture
// resets them between tests.
class NuvaSheet : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer);
        strSelectMachine = "NUVA";
        strMultiCountry = "KOREA";
        member = addMember("000770");
        NUVA_Data_For_Interface_INIT();
        // Sections read the limits that an earlier section or test left behind. Starting from
        // blank ones, a test that runs a single section sees only what it set itself or what that
        // section computes.
        MeasureInfo_Sheet_Limits_Init();
        writeLanguageIni(kTexts);
        makeComments();
    }
    // The comment database that SetUp opened is closed here, and the flags, limits and fields are
    // put back while the base fixture still stands; its own TearDown comes last.
    void TearDown() override {
        Pyrano_Comment_DataBase_Close();
        tfWaistDisplayState = false;
        tfLifeCorderDataExistState = false;
        MeasureInfo_Sheet_Limits_Init();
        NUVA_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    // Comments 6 and 7 in the fixed-comment tables of every country.
    static void makeComments() {
        // A file left from an earlier test is removed first, so the tables can be created afresh
        // and hold each comment number once.
        const QString path = Pyrano_Comment_DataBase_Path();
        QFile::remove(path);
        platform::Database db = platform::CreateDatabase(path, Database_Password());
        // All three tables get the same texts, so the note's wording does not depend on which
        // table a country's sheet reads.
        for (const char* table : {"fixed_comment", "dp_fixed_comment", "dp_fixed_comment_poland"}) {
            db.Execute(platform::Jet_Create_Table_SQL(table, {{"fixed_index_num", "SHORT"}, {"fixed_comment_dp", "MEMO"}}));
            for (int n : {6, 7})
                db.Execute(QString("INSERT INTO %1 VALUES (?, ?)").arg(table), {n, QString("comment %1").arg(n)});
        }
        db.Close();
        platform::Database_Forget(path);
        // Opened only after the file has been filled and closed. The sections read their fixed
        // comments through this connection, which TearDown closes.
        Pyrano_Comment_DataBase_Open();
    }
    // A man of 35 whose sections have something to show, these columns over it.
    static Row row(const Row& changes = {}) {
        // The defaults pass the 3 % body fat check with 21.4, and the fat of 15.0 lies above its
        // upper limit of 13.0, so a test names just the columns it is about.
        Row r{{"mname", "Kim"},           {"id_number", "0012"},       {"sex", "1"},
              {"age", 35},                {"height", 172.4},           {"weight", 70.0},
              {"std_weight", 68.0},       {"pbf_rate", 21.4},          {"bmi", 22.9},
              {"lbm_quantity", 55.0},     {"muscle_quantity", 51.0},   {"tbw_quantity", 40.0},
              {"protein_quantity", 11.0}, {"mineral_quantity", 3.9},   {"mbf_quantity", 15.0},
              {"mbf_standard_under", 8.0}, {"mbf_standard", 10.0},     {"mbf_standard_over", 13.0},
              {"fat_xy", "45"},           {"bmr", "1532"},             {"calory", "2380"},
              {"body_age", "33"},         {"impedance", "512"}};
        for (const auto& [column, value] : changes) r[column] = value;
        return r;
    }
    platform::Recordset newMeasure(const Row& columns) {
        page1.Clear();
        printer.Clear();
        // The date is counted on from 1 September 2024 by the calendar, so it runs over the end of
        // a month. Each measurement gets a day of its own, which is why two draws of the same row
        // still differ in their date.
        addMeasure(member, "000770", QDate(2024, 9, 1).addDays(day++).toString("yyyy-MM-dd"), "09:30:00", columns);
        return measures(member);
    }
    // The sections that ran, in order, with the progress notes (the graph's scales left out).
    static QStringList ran(const RecordingCanvas& c) {
        QStringList names;
        // The search for "Picture_Print_" is not tied to the start of the note, because the
        // printer's sections carry a prefix before it. The entry is caught by "Get_" and the
        // progress by its own word; the graph's scale notes would match as well and are left out
        // by name.
        for (const QString& n : c.Notes())
            if ((n.startsWith("Get_") || n.contains("Picture_Print_") || n.startsWith("progress")) &&
                !n.contains("Graph_Graduation"))
                names << n;
        return names;
    }
    static QString field(int number) { return NUVA_Data_For_Interface.number(number).trimmed(); }
    // Looks for the exact text anywhere on the canvas. That suits absence checks, where a place
    // check would miss a text drawn somewhere else.
    static bool drew(const RecordingCanvas& c, const QString& text) {
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.text == text) return true;
        return false;
    }
    // The end of the filled box whose top is at `y` (-1 when there is none).
    static double barEnd(const RecordingCanvas& c, double y) {
        // The section is known by the height of its bar, since the boxes carry no name. The first
        // match counts, and the small tolerance takes up the rounding of the coordinates.
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::fabs(op.y1 - y) < 1e-4) return op.x2;
        return -1;
    }

    RecordingCanvas page1, printer;
    qint64 member = 0;
    int day = 0;
};

}  // namespace

// The limit of 3 % is tested from both sides: 2.9 and Null are invalid, 3.0 is valid. An invalid
// measurement loses the part fat section in every country here and the abdominal section in JAPAN,
// while the other layout still runs its own abdominal section. Comments 6 and 7 appear only for an
// invalid measurement in JAPAN.
TEST_F(NuvaSheet, SectionsByCountryAndPercentBodyFat) {
    const QStringList head{"Get_Member_Result_Print_NUVA", "Picture_Print_Member_Info_NUVA",
                           "Picture_Print_Measure_Body_Composition_NUVA",
                           "Picture_Print_Measure_Body_Type_Judge_Table_NUVA"};
    const QString partFat = "Picture_Print_Measure_Part_Fat_Judge_NUVA", graph = "Picture_Print_Measure_Graph_NUVA";
    const QStringList japanTail{"Picture_Print_Measure_Control_Guide_NUVA", "Picture_Print_Measure_Blood_Data_NUVA",
                                "Picture_Print_EDEMA_Judge_NUVA"};
    const QStringList otherTail{"Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG",
                                "Picture_Print_Measure_Practical_NUVA", "Picture_Print_Measure_Control_target_NUVA",
                                "Picture_Print_Measure_Blood_Data_NUVA", "Picture_Print_EDEMA_Judge_NUVA"};
    const QVariant null;
    const struct Case {
        const char* country;
        QVariant pbf;
        bool valid, note;
    } cases[] = {
        {"JAPAN", 2.9, false, true}, {"JAPAN", null, false, true}, {"JAPAN", 3.0, true, false},
        {"KOREA", 2.9, false, false}, {"KOREA", 3.0, true, false}, {"ENGLISH", 21.4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.country, c.pbf.toString()).toStdString());
        strMultiCountry = c.country;
        platform::Recordset rs = newMeasure(row({{"pbf_rate", c.pbf}}));
        // The last argument chooses the output: 0 draws on the screen page, -1 on the printer.
        Get_Member_Result_Print_NUVA(0, rs, 0);
        const bool japan = QString(c.country) == "JAPAN";
        QStringList expected = head;
        // The expected list grows in the order of the page, so the comparison catches a section in
        // the wrong place as well as a missing or an extra one.
        if (c.valid) expected << partFat;
        expected << graph;
        if (japan && c.valid) expected << "Picture_Print_Measure_Abdominal_Analysis_NUVA";
        expected << (japan ? japanTail : otherTail);
        EXPECT_EQ(ran(page1), expected);
        EXPECT_EQ(textAt(page1, "comment 6", 10, 59).has_value(), c.note);
        EXPECT_EQ(textAt(page1, "comment 7", 10, 63).has_value(), c.note);
        if (c.note) {
            const CanvasOp note = *textAt(page1, "comment 6", 10, 59);
            EXPECT_EQ(note.font.size, 9);
            EXPECT_TRUE(note.font.bold);
            EXPECT_EQ(note.font.name, QString::fromUtf8("ＭＳ ゴシック"));
        }
    }
}

// The progress steps are fixed and do not depend on what is drawn: 60 follows 50 with the part fat
// section skipped, and 80 follows 70 with the abdominal section skipped. The last two sections
// share one step, from 90 to 100.
TEST_F(NuvaSheet, PrinterTwinsWithTheProgressEvenWhenSectionsAreSkipped) {
    strMultiCountry = "JAPAN";
    platform::Recordset rs = newMeasure(row({{"pbf_rate", 2.9}}));
    Get_Member_Result_Print_NUVA(0, rs, -1);
    const QStringList expected{"Get_Member_Result_Print_NUVA", "progress 20",
                               "REAL_Picture_Print_Member_Info_NUVA", "progress 30",
                               "REAL_Picture_Print_Measure_Body_Composition_NUVA", "progress 40",
                               "REAL_Picture_Print_Measure_Body_Type_Judge_Table_NUVA", "progress 50", "progress 60",
                               "REAL_Picture_Print_Measure_Graph_NUVA", "progress 70", "progress 80",
                               "REAL_Picture_Print_Measure_Control_Guide_NUVA", "progress 90",
                               "REAL_Picture_Print_Measure_Blood_Data_NUVA", "Real_Picture_Print_EDEMA_Judge_NUVA",
                               "progress 100"};
    EXPECT_EQ(ran(printer), expected);
    EXPECT_TRUE(textAt(printer, "comment 7", 10, 63).has_value());
    // The printer run must leave the screen page alone, otherwise a shown result would change
    // while it is printed.
    EXPECT_TRUE(ran(page1).isEmpty());
}

// The member has no measurement yet, so the record set is empty. The 45 put in beforehand shows
// that the entry resets the limits before it finds nothing to draw; the only note is that of the
// entry itself.
TEST_F(NuvaSheet, AnEmptyRecordSetBlanksTheLimitsAndDrawsNothing) {
    MeasureInfo_SLM.standard = 45;
    platform::Recordset none = measures(member);
    Get_Member_Result_Print_NUVA(0, none, 0);
    EXPECT_EQ(MeasureInfo_SLM.standard, 0);
    EXPECT_EQ(ran(page1), QStringList{"Get_Member_Result_Print_NUVA"});
}

TEST_F(NuvaSheet, NuvekDrawsTheNuvaPage) {
    for (const char* country : {"KOREA", "ENGLISH"}) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        // One entry for each model, filled with text and place in drawing order, so the comparison
        // also covers the order of the texts.
        std::vector<std::tuple<QString, double, double>> pages[2];
        QString fields[2];
        for (int m = 0; m < 2; ++m) {
            strSelectMachine = m == 0 ? "NUVA" : "NUVEK";
            NUVA_Data_For_Interface_INIT();
            // The grades and the level are set so that the segmental marks and the level bar are
            // part of the comparison too.
            platform::Recordset rs = newMeasure(row({{"muscle_grade_i", "12312"}, {"whr_level", 7}}));
            Get_Member_Result_Print_NUVA(0, rs, 0);
            for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
                if (!op.text.contains("/2024")) pages[m].emplace_back(op.text, op.x1, op.y1);  // but the date
            fields[m] = NUVA_Data_For_Interface.text();
        }
        // Two empty pages would be equal as well, so the comparison means something only when the
        // first page has texts.
        EXPECT_FALSE(pages[0].empty());
        EXPECT_EQ(pages[0], pages[1]);
        // The two runs measure on different days, and the record begins with the date in its first
        // ten characters; the rest must match to the letter.
        EXPECT_EQ(fields[0].mid(10), fields[1].mid(10));  // but the measurement's date
    }
}

// A Null id leaves the name alone, without the slash, and its field empty. A weight of 100 kg or
// more is one digit longer and starts at 34 instead of 36.2. On the screen all lines hang on the
// name's height, the height 12 mm and the weight 18 mm below it, and ENGLISH starts half a
// millimetre higher.
TEST_F(NuvaSheet, MemberHeaderLinesAndFields) {
    const struct Case {
        const char* country;
        QVariant id, weight;
        const char* name;
        double weightX, screenY;
    } cases[] = {
        {"KOREA", "0012", 99.0, "Kim  /  0012", 36.2, 35.5},
        {"JAPAN", "0012", 105.2, "Kim  /  0012", 34, 35.5},
        {"ENGLISH", QVariant(), 70.0, "Kim", 36.2, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        NUVA_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure(row({{"id_number", c.id}, {"weight", c.weight}}));
        ModResultPrintNUVA::Picture_Print_Member_Info_NUVA(rs, 0);
        ModResultPrintNUVAReal::REAL_Picture_Print_Member_Info_NUVA(rs, 0);
        // The weight goes through the same kind of format as the sheet's, so 99.0 keeps its
        // decimal and the expected text does not depend on how a double is written.
        const QString weight = platform::vbFormat(c.weight.toFloat(), "##0.0");
        expectTexts(page1, {{c.name, 34, c.screenY}, {"172.4", 34, c.screenY + 12}, {weight, c.weightX, c.screenY + 18},
                            {"35", 98, c.screenY + 12}});
        // The printed lines stand where they do in every country.
        expectTexts(printer, {{c.name, 34, 35.1}, {"172.4", 34, 47.1}, {weight, c.weightX, 53.1}, {"35", 98, 47.1}});
        EXPECT_EQ(textAt(page1, c.name, 34, c.screenY)->font.size, 10);
        EXPECT_TRUE(textAt(page1, c.name, 34, c.screenY)->font.bold);
        EXPECT_EQ(field(3), c.id.isNull() ? "" : "0012");
        EXPECT_EQ(field(4), "Kim");
        EXPECT_EQ(field(5), "172.4");
        EXPECT_EQ(field(6), "35");
    }
}

// The whole table moves up or down by one amount for each country, so the expected heights are
// given once and dy is added. The weight row and the limits are handled for every measurement; the
// other masses need at least 3 % body fat.
TEST_F(NuvaSheet, BodyCompositionRowsByValidityAndCountry) {
    const struct Case {
        const char* country;
        QVariant pbf;
        bool valid;
        double dy;
    } cases[] = {
        {"KOREA", 21.4, true, -2.3}, {"ENGLISH", 3.0, true, -3.3}, {"CHINA", 21.4, true, 1},
        {"JAPAN", 2.9, false, 1},    {"KOREA", QVariant(), false, -2.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.country, c.pbf.toString()).toStdString());
        strMultiCountry = c.country;
        NUVA_Data_For_Interface_INIT();
        MeasureInfo_Sheet_Limits_Init();
        platform::Recordset rs = newMeasure(row({{"pbf_rate", c.pbf},
                                                 {"beauty_weight", 62.0},
                                                 {"weight_low_limit", 57.8},
                                                 {"muscle_top_limit", 55.5},
                                                 {"mbf_min_limit", 4.0},
                                                 {"mbf_max_limit", 30.0}}));
        ModResultPrintNUVA::Picture_Print_Measure_Body_Composition_NUVA(rs);
        expectTexts(page1, {{"70.0", 13, 76.5 + c.dy}, {"68.0", 44.2, 76.5 + c.dy}});
        // The lower limit comes from the row, but the upper one has no column here and is computed
        // by the section. It is taken back from field 10, so this checks that the sheet and the
        // export agree.
        EXPECT_TRUE(textAt(page1, "[57.8~" + field(10) + "]", 13, 80.5 + c.dy).has_value());
        // The analyser's limit columns replace the computed limits, valid or not.
        EXPECT_FLOAT_EQ(MeasureInfo_Weight.low_limit, 57.8f);
        EXPECT_FLOAT_EQ(MeasureInfo_SLM.top_limit, 55.5f);
        // The muscle standard has no column in the row. A value above 0 shows that it was
        // computed, even when the body fat is invalid and its row is not printed.
        EXPECT_GT(MeasureInfo_SLM.standard, 0);
        // The fat limits come from the mbf_standard_under, mbf_standard and mbf_standard_over
        // columns, here 8, 10 and 13. They meet the 15.0 of the row below, which therefore reads
        // "Upper".
        EXPECT_FLOAT_EQ(MeasureInfo_BODYFAT.low_limit, 8);
        EXPECT_FLOAT_EQ(MeasureInfo_MBF.min_limit, 4);
        EXPECT_FLOAT_EQ(MeasureInfo_MBF.max_limit, 30);
        EXPECT_EQ(field(8), "70.0");
        EXPECT_EQ(field(11), "68.0");
        EXPECT_EQ(drew(page1, "55.0"), c.valid);
        EXPECT_EQ(field(13), c.valid ? "55.0" : "");
        EXPECT_EQ(field(30), c.valid ? "13.0" : "");
        if (c.valid) {
            // Mineral twice, body fat mass three times.
            expectTexts(page1, {{"3.9", 72.6, 104.2 + c.dy}, {"3.9", 72.6, 118.2 + c.dy},
                                {"15.0", 102.6, 90.2 + c.dy}, {"15.0", 102.6, 104.2 + c.dy},
                                {"15.0", 102.6, 118.2 + c.dy}, {"[8.0~13.0]", 101.1, 122.2 + c.dy},
                                {"Upper", 112, 114.7 + c.dy}});
        }
        // The beauty weight only in JAPAN for a valid measurement.
        EXPECT_EQ(drew(page1, "62.0"), false);
        EXPECT_EQ(field(12), "");
    }
    strMultiCountry = "JAPAN";
    platform::Recordset rs = newMeasure(row({{"beauty_weight", 62.0}}));
    ModResultPrintNUVA::Picture_Print_Measure_Body_Composition_NUVA(rs);
    // The same row height as in the table above: 76.5 plus the 1 mm shift of JAPAN gives 77.5,
    // with the caption 4 mm higher.
    expectTexts(page1, {{"62.0", 72.6, 77.5}, {"Beauty Weight", 70.6, 73.5}});
    EXPECT_EQ(field(12), "62.0");
}

// Each character of a grade text sets one mark, in the order left arm, right arm, left leg, right
// leg, trunk. Grade 2 is the middle height; lean grade 1 stands 6.2 mm lower (135.8 to 142 for the
// left arm) and grade 3 6.2 mm higher (166.6 to 160.4 for the left leg). The segment masses are
// printed only by NUVA in JAPAN.
TEST_F(NuvaSheet, SegmentalMarksFromTheGradeCharacters) {
    const struct Case {
        const char *country, *model;
        QVariant lean, fat;
        double dx, dy;
        bool masses;
    } cases[] = {
        {"KOREA", "NUVA", "12312", "3  21", 0, 7.8, false},
        {"ENGLISH", "NUVEK", "12312", "3  21", 0.2, 7, false},
        {"JAPAN", "NUVA", "12312", "3  21", 0.2, 0, true},
        {"JAPAN", "NUVEK", "12312", "3  21", 0.2, 7.5, false},
        {"KOREA", "NUVA", QVariant(), "   ", 0, 7.8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.country, c.model, c.lean.toString()).toStdString());
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        NUVA_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure(row({{"muscle_grade_i", c.lean},
                                                 {"right_hand_mbf_judge", c.fat},
                                                 {"left_hand_bmf", 1.234},
                                                 {"trunk_mbf", 10.5},
                                                 {"trunk_muscle", 24.81}}));
        ModResultPrintNUVA::Picture_Print_Measure_Part_Fat_Judge_NUVA(rs);
        std::vector<std::pair<double, double>> marks;
        // The layout's own shift is taken off again, so one table of places serves all models and
        // countries. Rounding to hundredths is needed because the pairs are compared exactly
        // further down.
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
            if (op.text == "v") marks.emplace_back(std::round((op.x1 - c.dx) * 100) / 100, std::round((op.y1 - c.dy) * 100) / 100);
        const bool graded = !c.lean.isNull();
        // Lean: left arm "1", right arm "2", left leg "3", right leg "1", trunk "2";
        // fat (blank text: every grade optimal) "3", " ", " ", "2", "1".
        const std::vector<std::pair<double, double>> lean =
            graded ? std::vector<std::pair<double, double>>{{142.8, 142}, {190, 135.8}, {142.8, 160.4}, {190, 172.8}, {167.5, 150.2}}
                   : std::vector<std::pair<double, double>>{{142.8, 135.8}, {190, 135.8}, {142.8, 166.6}, {190, 166.6}, {167.5, 150.2}};
        // A blank among graded characters is not the same as a blank text: the right arm's blank
        // puts its mark at 129.5, as high as the left arm's 3. Only a text that is blank
        // throughout puts all marks at the middle.
        const std::vector<std::pair<double, double>> fat =
            graded ? std::vector<std::pair<double, double>>{{134, 129.5}, {181, 129.5}, {134, 160.4}, {181, 166.6}, {158.8, 156.4}}
                   : std::vector<std::pair<double, double>>{{134, 135.8}, {181, 135.8}, {134, 166.6}, {181, 166.6}, {158.8, 150.2}};
        // The lean marks are expected first and the fat marks after them, five each, so the
        // comparison also fixes the order in which they are drawn.
        std::vector<std::pair<double, double>> expected = lean;
        expected.insert(expected.end(), fat.begin(), fat.end());
        EXPECT_EQ(marks, expected);
        // The fields alternate between lean and fat for each segment: 45 and 46 are the left arm,
        // 49 is the left leg's lean grade and 54 the trunk's fat grade. The same grade has other
        // words in the two groups: 1 is SHORTAGE for lean and Low for fat.
        EXPECT_EQ(field(45), graded ? "SHORTAGE" : "OPTIMAL");
        EXPECT_EQ(field(46), graded ? "Upper" : "OPTIMAL");
        EXPECT_EQ(field(49), graded ? "DEVELOP" : "OPTIMAL");
        EXPECT_EQ(field(54), graded ? "Low" : "OPTIMAL");
        EXPECT_EQ(drew(page1, "1.23"), c.masses);
        // The masses are given to two decimals, so 1.234 becomes 1.23 and 10.5 becomes 10.50.
        EXPECT_EQ(field(56), c.masses ? "1.23" : "");
        EXPECT_EQ(field(59), c.masses ? "24.81" : "");
        if (c.masses) expectTexts(page1, {{"1.23", 146.4, 189}, {"10.50", 168, 189}, {"24.81", 168, 194}});
    }
}

// A level other than 0 draws the bar, held between 1 and 20: 25 is shown as 20 and -2 as 1. Field
// 39 keeps the level as measured, while field 40 takes five times the held level, so 100 and 5.
// With a level of 0 or Null the ratio line takes the bar's place, and a W.H.R. of 0 passes on to
// the V.S.R.
TEST_F(NuvaSheet, AbdominalLevelBarOrRatioLine) {
    const QVariant null;
    const struct Case {
        const char* country;
        QVariant sex, level, whr, vsr;
        double barEnd;        // -1: no bar
        const char* printed;  // the level or the ratio line
        double x, y;
        const char *field39, *field40, *field42;
    } cases[] = {
        {"JAPAN", "1", 25, 0.92, null, 118, " 20", 118, 214.5, "25", "100", ""},
        {"JAPAN", "1", -2, null, null, 33.975, " 1", 33.975, 214.5, "-2", "5", ""},
        {"JAPAN", "1", null, 0.92, null, -1, "W.H.R. = 0.92 [0.75 - 0.90]", 40, 202.5, "0", "", "0.92"},
        {"JAPAN", "2", 0, 0.92, null, -1, "W.H.R. = 0.92 [0.70 - 0.85]", 40, 202.5, "0", "", "0.92"},
        {"JAPAN", "1", 0, 0, 0.35, -1, "V.S.R. = 0.350 [0.323 - 0.399]", 40, 202.5, "0", "", "0.35"},
        {"KOREA", "1", 25, 0.92, null, 118, " 20", 118, 199, "25", "100", ""},
        {"KOREA", "1", 0, 0.92, null, -1, "W.H.R. = 0.92 [0.75 - 0.90]", 55, 186.2, "0", "", "0.92"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 level %2 whr %3").arg(c.country, c.level.toString(), c.whr.toString()).toStdString());
        strMultiCountry = c.country;
        NUVA_Data_For_Interface_INIT();
        platform::Recordset rs =
            newMeasure(row({{"sex", c.sex}, {"whr_level", c.level}, {"whr_rate", c.whr}, {"vsr", c.vsr}}));
        const bool japan = QString(c.country) == "JAPAN";
        if (japan) ModResultPrintNUVA::Picture_Print_Measure_Abdominal_Analysis_NUVA(rs);
        else ModResultPrintNUVA::Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG(rs);
        // Both layouts share the bar's horizontal places and differ in height, 215 in JAPAN and
        // 200 elsewhere. Where no bar is expected, the helper's -1 meets the -1 of the table.
        EXPECT_NEAR(barEnd(page1, japan ? 215 : 200), c.barEnd, 1e-3);
        expectTexts(page1, {{c.printed, c.x, c.y}});
        EXPECT_EQ(textAt(page1, c.printed, c.x, c.y)->font.size, c.barEnd < 0 ? 10 : 8);
        // A drawn level bar stands in place of the ratio line.
        if (c.barEnd > 0) { EXPECT_FALSE(drew(page1, "W.H.R. = 0.92 [0.75 - 0.90]")); }
        EXPECT_EQ(field(39), c.field39);
        EXPECT_EQ(field(40), c.field40);
        // The ratio is exported only when its line is printed: the first case has a ratio of 0.92,
        // but its bar leaves the field empty. The V.S.R. is printed with three decimals and
        // exported as 0.35.
        EXPECT_EQ(field(42), c.field42);
    }
}

// The line needs the display flag, which is a global and is switched off again in TearDown. The
// waist is rounded to one decimal, 84.26 to 84.3, and the fixed text stands half a millimetre
// higher and two sizes smaller on paper.
TEST_F(NuvaSheet, JapanWaistLineOnTheNuvaSheetAlone) {
    strMultiCountry = "JAPAN";
    tfWaistDisplayState = true;
    platform::Recordset rs = newMeasure(row({{"waist_measurement", 84.26}}));
    ModResultPrintNUVA::Picture_Print_Measure_Abdominal_Analysis_NUVA(rs);
    ModResultPrintNUVAReal::REAL_Picture_Print_Measure_Abdominal_Analysis_NUVA(rs);
    expectTexts(page1, {{"Waist", 11, 219.5}, {" 84.3cm", 19.5, 219.5}, {"male", 31, 219.5}, {"fixed", 11, 223}});
    expectTexts(printer, {{" 84.3cm", 19.5, 219.5}, {"fixed", 11, 222.5}});
    EXPECT_EQ(textAt(page1, "fixed", 11, 223)->font.size, 8);
    EXPECT_EQ(textAt(printer, "fixed", 11, 222.5)->font.size, 6);
    EXPECT_EQ(field(41), "84.3");

    // A Null waist: the field takes 0 and no line is drawn; NUVEK has no waist at all.
    NUVA_Data_For_Interface_INIT();
    rs = newMeasure(row({{"waist_measurement", QVariant()}}));
    ModResultPrintNUVA::Picture_Print_Measure_Abdominal_Analysis_NUVA(rs);
    EXPECT_FALSE(drew(page1, "Waist"));
    EXPECT_EQ(field(41), "0");
    strSelectMachine = "NUVEK";
    // The reset takes away the 0 that the Null waist wrote, so the empty field below shows that
    // NUVEK does not write it at all. The waist has a value again, which leaves the model as the
    // only reason.
    NUVA_Data_For_Interface_INIT();
    rs = newMeasure(row({{"waist_measurement", 84.26}}));
    ModResultPrintNUVA::Picture_Print_Measure_Abdominal_Analysis_NUVA(rs);
    EXPECT_FALSE(drew(page1, "Waist"));
    EXPECT_EQ(field(41), "");
}

// This layout carries the four figures that the control guide prints in JAPAN, and they go into
// the same fields, 75 to 78. On the screen they are padded to four places.
TEST_F(NuvaSheet, OtherLayoutFiguresAndTheirEnergySource) {
    platform::Recordset rs = newMeasure(row());
    ModResultPrintNUVA::Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG(rs);
    expectTexts(page1, {{"1532", 48, 206.5}, {"2380", 103, 206.5}, {"  33", 48, 214}, {" 512", 103, 214},
                        {"Measured", 11, 220}});
    EXPECT_EQ(textAt(page1, "Measured", 11, 220)->font.size, 7);
    EXPECT_TRUE(textAt(page1, " 512", 103, 214)->font.bold);
    EXPECT_EQ(field(75), "1532");
    EXPECT_EQ(field(76), "2380");
    EXPECT_EQ(field(77), "33");
    EXPECT_EQ(field(78), "512");

    // With the flag set the pedometer's average replaces the measured 2380 on the sheet and in
    // field 76, and the caption changes with it.
    tfLifeCorderDataExistState = true;
    lngLifeCorderAverageCalory = 1875;
    rs = newMeasure(row());
    ModResultPrintNUVA::Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG(rs);
    expectTexts(page1, {{"1875", 103, 206.5}, {"Pedometer", 11, 220}});
    EXPECT_EQ(field(76), "1875");
    lngLifeCorderAverageCalory = 0;

    // Below 3 % body fat only the impedance (and the level's field) is written.
    NUVA_Data_For_Interface_INIT();
    rs = newMeasure(row({{"pbf_rate", 2.5}, {"whr_level", 6}, {"whr_rate", 0.92}}));
    ModResultPrintNUVA::Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG(rs);
    QStringList texts;
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text)) texts << op.text;
    // The full list is compared, so one more text of any kind fails the test. The level of 6
    // reaches field 39, but neither the bar nor the share in field 40 follows from it.
    EXPECT_EQ(texts, QStringList{" 512"});
    EXPECT_EQ(field(39), "6");
    EXPECT_EQ(field(78), "512");
    EXPECT_EQ(field(40), "");
    EXPECT_EQ(field(75), "");
}

// The sections normally find the limits filled in by the body composition; here they are set by
// hand, so the amounts can be followed from round numbers.
TEST_F(NuvaSheet, ControlTargetAmountsBarsAndFields) {
    MeasureInfo_SLM = {24, 30, 33, 36, 46};
    MeasureInfo_Weight.min_limit = 50;
    MeasureInfo_Weight.low_limit = 60;
    MeasureInfo_Weight.standard = 68;
    MeasureInfo_Weight.top_limit = 76;
    MeasureInfo_Weight.max_limit = 90;
    MeasureInfo_MBF = {4, 8, 10, 13, 30};
    const struct Case {
        // The muscle amount is counted from the nearest limit outside the range and from the
        // standard inside it. Below the lower limit 28.0 - 30 = -2.0, inside 31.0 - 33 = -2.0, and
        // above the upper limit 37.2 - 36 = +1.2. The limit itself still belongs to the range:
        // 36.0 - 33 = +3.0.
        double muscle;
        const char* text;
    } cases[] = {{28.0, "(-2.0)"}, {31.0, "(-2.0)"}, {33.0, "(+0.0)"}, {34.5, "(+1.5)"}, {36.0, "(+3.0)"}, {37.2, "(+1.2)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.muscle);
        platform::Recordset rs = newMeasure(row({{"muscle_quantity", c.muscle}}));
        ModResultPrintNUVA::Picture_Print_Measure_Control_target_NUVA(rs);
        expectTexts(page1, {{c.text, 188, 253.5}});
        EXPECT_EQ(field(71), c.text);
    }
    // The weight's control amount in tenths, the standard weight's bar at 167 (50 %).
    NUVA_Data_For_Interface_INIT();
    // The control value is stored in tenths, so -25 is printed as -2.5. A Null amount for the fat
    // counts as 0 and is printed with a plus sign.
    platform::Recordset rs = newMeasure(row({{"weight", 68.0}, {"weight_control_value", -25},
                                             {"mbf_control_value", QVariant()}, {"mbf_quantity", 4.0}}));
    ModResultPrintNUVA::Picture_Print_Measure_Control_target_NUVA(rs);
    expectTexts(page1, {{"(-2.5)", 188, 260.5}, {"(+0.0)", 188, 246.5}, {"68.0 (STD)", 162, 258},
                        {"first", 137, 265}, {"second", 137, 267.3}});
    // The weight of 68.0 equals the standard, which is the middle of the scale, so the bar ends at
    // 167 and field 94 takes 50. The fat of 4.0 is the smallest of its limits and still gets a
    // short bar, up to 153.
    EXPECT_NEAR(barEnd(page1, 261.5), 167, 1e-3);
    EXPECT_NEAR(barEnd(page1, 247.5), 153, 1e-3);
    EXPECT_EQ(field(69), "(-2.5)");
    EXPECT_EQ(field(94), "50");
    EXPECT_EQ(field(88), "3");
    EXPECT_EQ(field(85), "8.0");
    EXPECT_EQ(field(93), "68.0 (STD)");
    // On paper a millimetre further right, and no field.
    NUVA_Data_For_Interface_INIT();
    // The record set is the one the screen section has just used, so paper and screen are compared
    // on the same measurement. Only the amounts, the bars and the standard's text move; the
    // comment stays at 137 in a smaller size.
    ModResultPrintNUVAReal::REAL_Picture_Print_Measure_Control_target_NUVA(rs);
    expectTexts(printer, {{"(-2.5)", 189, 260.5}, {"68.0 (STD)", 163, 258}});
    EXPECT_NEAR(barEnd(printer, 261.5), 168, 1e-3);
    EXPECT_EQ(textAt(printer, "first", 137, 265)->font.size, 5);
    EXPECT_EQ(field(69), "");

    // A standard weight of 100 kg or more: printed whole, the field cut at 10 characters.
    MeasureInfo_Weight.standard = 105;
    rs = newMeasure(row({{"pbf_rate", 2.9}}));
    ModResultPrintNUVA::Picture_Print_Measure_Control_target_NUVA(rs);
    expectTexts(page1, {{"105.0 (STD)", 162, 258}});
    // "68.0 (STD)" fills the ten places exactly; one more digit pushes the closing bracket out of
    // the field, though not off the sheet. The field is read untrimmed to show the cut.
    EXPECT_EQ(NUVA_Data_For_Interface.number(93), "105.0 (STD");
    // Below 3 % body fat the fat and muscle rows stay empty and keep their fields.
    EXPECT_EQ(field(70), "");
    EXPECT_EQ(field(71), "");
    EXPECT_EQ(field(89), "");
    // -1 means that no box stands at the height of the fat row, so the bar is left out and not
    // drawn with a width of 0.
    EXPECT_EQ(barEnd(page1, 247.5), -1);
    EXPECT_FALSE(drew(page1, "51.0"));
    MeasureInfo_Sheet_Limits_Init();
}

// The text has no bar to split at and so gives a single piece. It is then left out altogether and
// not printed as the first line.
TEST_F(NuvaSheet, ControlTargetCommentNeedsTwoPieces) {
    writeLanguageIni("[INI_TOTAL_JUDGE]\nstrControlTargetFixedComment=only one\n");
    platform::Recordset rs = newMeasure(row());
    ModResultPrintNUVA::Picture_Print_Measure_Control_target_NUVA(rs);
    EXPECT_FALSE(drew(page1, "only one"));
}

// ---- Blood pressure ----

TEST_F(NuvaSheet, BloodPressureValuesPlacesAndFields) {
    const struct {
        const char* name;
        const char* model;
        const char* country;
        // The other rows follow from this one, the P.R.P. standing 8 mm below it. Only NUVA in
        // JAPAN has the block at 216; NUVEK has it at 205 in JAPAN as well.
        double y;  // the sys row
        bool prp;
    } cases[] = {
        {"NUVA in JAPAN", "NUVA", "JAPAN", 216, true},
        {"NUVEK in JAPAN", "NUVEK", "JAPAN", 205, true},
        {"NUVA in KOREA", "NUVA", "KOREA", 205, true},
        {"NUVEK in ENGLISH", "NUVEK", "ENGLISH", 205, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        // An old value is put in first, so the empty field expected for ENGLISH shows that the
        // section blanks it. In a fresh record a field that was merely skipped would look the
        // same.
        NUVA_Data_For_Interface.setNumber(68, "old");
        platform::Recordset rs = newMeasure(row({{"sys", "120"}, {"dias", "0"}, {"pulse", QVariant()}, {"prp", "9840"}}));
        ModResultPrintNUVA::Picture_Print_Measure_Blood_Data_NUVA(rs);
        expectTexts(page1, {{"  120", 152, c.y}});
        EXPECT_EQ(textAt(page1, "  120", 152, c.y)->font.size, 10);
        EXPECT_EQ(field(65), "120");
        // Read untrimmed to show the layout of the field: the value right-aligned in five places
        // and filled up with blanks to ten.
        EXPECT_EQ(NUVA_Data_For_Interface.number(65), "  120     ");
        // A 0 is not printed but written; a Null neither.
        EXPECT_FALSE(drew(page1, "    0"));
        EXPECT_EQ(field(66), "0");
        EXPECT_EQ(field(67), "");
        // ENGLISH neither reads nor prints the P.R.P. and blanks its field.
        EXPECT_EQ(drew(page1, " 9840"), c.prp);
        EXPECT_EQ(field(68), c.prp ? "9840" : "");
        if (c.prp) expectTexts(page1, {{" 9840", 186.5, c.y + 8}});
        // The printer draws the same and writes no field.
        NUVA_Data_For_Interface_INIT();
        ModResultPrintNUVAReal::REAL_Picture_Print_Measure_Blood_Data_NUVA(rs);
        expectTexts(printer, {{"  120", 152, c.y}});
        EXPECT_EQ(field(65), "");
    }
    strSelectMachine = "NUVA";
    strMultiCountry = "JAPAN";
    platform::Recordset rs = newMeasure(row({{"sys", "118"}}));
    ModResultPrintNUVA::Picture_Print_Measure_Blood_Data_NUVA(rs);
    EXPECT_EQ(textAt(page1, "  118", 152, 216)->font.name, "ＭＳ ゴシック");
}

// ---- Practical ----

namespace {
// Kept apart from kTexts and joined to it by the tests of this section, which need both. Each
// caption is a word of its own, so a value line shows which key it was built with.
const QByteArray kPracticalTexts = "[INI_PRACTICAL]\nstrPracticalTitle=Practical\nstrPracticalWeight=Weight\n"
                                   "strPracticalTBW=TBW\nstrPracticalProtein=Protein\nstrPracticalMineral=Mineral\n"
                                   "strPracticalMBF=Fat\n";
}  // namespace

// The list holds the limits in tenths, lower and upper in turn for TBW, protein, mineral and fat,
// so 285 and 345 become 28.5 and 34.5. Blanks around a number do not matter, a blank or a word
// counts as 0, and a ninth element has no effect. With seven elements both fat limits stay 0,
// although the lower one is in the list.
TEST_F(NuvaSheet, PracticalRangesFromTheAnalysersLimitList) {
    writeLanguageIni(kTexts + kPracticalTexts);
    const struct {
        const char* name;
        QVariant list;
        QStringList ranges;  // TBW, protein, mineral, fat; the limit fields 95 to 102 follow them
    } cases[] = {
        {"eight elements", "285|345|95|117|33|41|96|192",
         {"[28.5-34.5]", "[9.5-11.7]", "[3.3-4.1]", "[9.6-19.2]"}},
        {"seven leave both fat limits 0", "285|345|95|117|33|41|96",
         {"[28.5-34.5]", "[9.5-11.7]", "[3.3-4.1]", "[0.0-0.0]"}},
        {"a blank and a word give 0", " 285 | |95|x|33|41|96|192|7",
         {"[28.5-0.0]", "[9.5-0.0]", "[3.3-4.1]", "[9.6-19.2]"}},
        {"an empty list", "", {"[0.0-0.0]", "[0.0-0.0]", "[0.0-0.0]", "[0.0-0.0]"}},
        {"a Null list", QVariant(), {"[0.0-0.0]", "[0.0-0.0]", "[0.0-0.0]", "[0.0-0.0]"}},
    };
    const double xs[4] = {137, 154, 169.5, 185};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NUVA_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure(row({{"practical_limit_data_nuva_nuvek", c.list}}));
        ModResultPrintNUVA::Picture_Print_Measure_Practical_NUVA(rs);
        for (int i = 0; i < 4; ++i) {
            expectTexts(page1, {{c.ranges[i], xs[i], 286}});
            // The brackets are taken off and the rest is split at the dash, so the same expected
            // text serves for the sheet and for both fields. Each range has two fields: 95 and 96
            // for TBW, up to 101 and 102 for the fat.
            const QStringList limits = c.ranges[i].mid(1, c.ranges[i].size() - 2).split('-');
            EXPECT_EQ(field(95 + 2 * i), limits[0]);
            EXPECT_EQ(field(96 + 2 * i), limits[1]);
        }
    }
    // The value lines, the weight line and the title; no impedance line, no value fields.
    expectTexts(page1, {{"TBW:40.0", 137, 283}, {"Protein:11.0", 154, 283}, {"Mineral:3.9", 169.5, 283},
                        {"Fat:15.0", 185, 283}, {"Weight 70.0[kg]", 185, 275}, {"Practical", 128, 274}});
    EXPECT_TRUE(textAt(page1, "Practical", 128, 274)->font.bold);
    EXPECT_EQ(textAt(page1, "TBW:40.0", 137, 283)->font.size, 7);
    // The row has an impedance of 512, so the line is missing because this section does not print
    // it and not for want of a value.
    EXPECT_FALSE(drew(page1, "Impedance : 512"));
    EXPECT_EQ(field(94), "");
    // The printer: rows a size smaller, no field.
    NUVA_Data_For_Interface_INIT();
    platform::Recordset rs = newMeasure(row({{"practical_limit_data_nuva_nuvek", "285|345|95|117|33|41|96|192"}}));
    ModResultPrintNUVAReal::REAL_Picture_Print_Measure_Practical_NUVA(rs);
    EXPECT_EQ(textAt(printer, "[9.6-19.2]", 185, 286)->font.size, 6);
    EXPECT_EQ(field(101), "");
}

// The shares are cut to whole percentages: 11 / 69.9 is 15.7 % and counts as 15, and 3.9 / 69.9 is
// 5.6 % and counts as 5. The fat takes what is left, 100 - 57 - 15 - 5 = 23, although its own
// share would be 21.5 %, so the four always fill the bar.
TEST_F(NuvaSheet, PracticalSharesGreyBarAndKeys) {
    writeLanguageIni(kTexts + kPracticalTexts);
    // 40 + 11 + 3.9 + 15 = 69.9: 57, 15 and 5 %, the fat 23 %.
    platform::Recordset rs = newMeasure(row({{"practical_limit_data_nuva_nuvek", "285|345|95|117|33|41|96|192"}}));
    ModResultPrintNUVA::Picture_Print_Measure_Practical_NUVA(rs);
    EXPECT_EQ((QStringList{field(103), field(104), field(105), field(106)}), (QStringList{"57", "15", "5", "23"}));
    const platform::VbColor greys[4] = {platform::vbRGB(114, 113, 114), platform::vbRGB(201, 202, 202),
                                        platform::vbRGB(239, 239, 239), platform::vbRGB(159, 159, 159)};
    const double keys[4] = {135.5, 152.5, 168, 183.5};
    std::vector<CanvasOp> bar, squares;
    // The bar's pieces and the key squares are both filled boxes. The top edge at 279 belongs to
    // the bar, so everything else filled is taken for a key.
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
        (std::fabs(op.y1 - 279) < 1e-4 ? bar : squares).push_back(op);
    ASSERT_EQ(bar.size(), 4u);
    ASSERT_EQ(squares.size(), 4u);
    double x = 137;
    const int shares[4] = {57, 15, 5, 23};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bar[i].x1, x, 1e-3);
        // One percent is 0.633 mm wide, so 57 % reaches from 137 to about 173.1 and 100 % is 63.3
        // mm.
        EXPECT_NEAR(bar[i].x2, x + shares[i] * 0.633, 1e-3);
        EXPECT_EQ(bar[i].color, greys[i]);
        // The next piece must start where this one really ended, so a gap or an overlap between
        // two pieces fails the test.
        x = bar[i].x2;
        EXPECT_NEAR(squares[i].x1, keys[i], 1e-4);
        EXPECT_NEAR(squares[i].y1, 283.8, 1e-4);
        EXPECT_NEAR(squares[i].x2, keys[i] + 1, 1e-4);
        EXPECT_NEAR(squares[i].y2, 285, 1e-4);
        EXPECT_EQ(squares[i].color, greys[i]);
    }
    // One part empty: the bar is the fat grey alone, 0, 0, 0 and 100.
    rs = newMeasure(row({{"protein_quantity", QVariant()}}));
    ModResultPrintNUVA::Picture_Print_Measure_Practical_NUVA(rs);
    EXPECT_EQ((QStringList{field(103), field(104), field(105), field(106)}), (QStringList{"0", "0", "0", "100"}));
    // Pieces of 0 % may still be drawn as boxes without width, so only those that cover something
    // are checked. The one that remains must be 100 x 0.633 = 63.3 mm wide and in the fat's grey.
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
        if (std::fabs(op.y1 - 279) < 1e-4 && op.x2 > op.x1) {
            EXPECT_NEAR(op.x2 - op.x1, 63.3, 1e-3);
            EXPECT_EQ(op.color, greys[3]);
        }
}

// The captions and the weight line stay, but the values, the ranges and the filled bar go. Null
// counts as invalid, like 2.9.
TEST_F(NuvaSheet, PracticalOfAnInvalidMeasurementHidesValuesAndBar) {
    writeLanguageIni(kTexts + kPracticalTexts);
    for (const QVariant& rate : {QVariant(2.9), QVariant()}) {
        SCOPED_TRACE(rate.toString().toStdString());
        NUVA_Data_For_Interface_INIT();
        // Put in so that an untouched field can be told from one that was blanked: the section
        // must leave the limit fields as they are, although the row has a full list.
        NUVA_Data_For_Interface.setNumber(95, "kept");
        platform::Recordset rs =
            newMeasure(row({{"pbf_rate", rate}, {"practical_limit_data_nuva_nuvek", "285|345|95|117|33|41|96|192"}}));
        ModResultPrintNUVA::Picture_Print_Measure_Practical_NUVA(rs);
        expectTexts(page1, {{"TBW", 137, 283}, {"Fat", 185, 283}, {"Weight 70.0[kg]", 185, 275}});
        EXPECT_FALSE(drew(page1, "[28.5-34.5]"));
        EXPECT_FALSE(drew(page1, "TBW:40.0"));
        EXPECT_TRUE(page1.OpsOf(CanvasOp::FilledBox).empty());
        const auto boxes = page1.OpsOf(CanvasOp::Box);
        // The bar is replaced by a single empty frame from 137 to 200. The count is checked first,
        // since boxes[0] is read next.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NEAR(boxes[0].x1, 137, 1e-4);
        EXPECT_NEAR(boxes[0].x2, 200, 1e-4);
        EXPECT_EQ(field(95), "kept");
        EXPECT_EQ(field(103), "");
    }
    // 3.0 is valid; a top limit needs the element after it in the list.
    platform::Recordset rs = newMeasure(row({{"pbf_rate", 3.0}, {"practical_limit_data_nuva_nuvek", "285|345"}}));
    // With two elements the lower TBW limit is read and the upper one is not, although 345 is in
    // the list. The protein range has no elements at all and is printed as zeros.
    ModResultPrintNUVA::Picture_Print_Measure_Practical_NUVA(rs);
    expectTexts(page1, {{"[28.5-0.0]", 137, 286}, {"[0.0-0.0]", 154, 286}});
}
