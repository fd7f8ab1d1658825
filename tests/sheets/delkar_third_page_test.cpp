// The DELKAR DORE third page on millimetre recording canvases: the body-fat
// judgement (rows, differences and the optimal row's side words by country),
// the growth and balance judgement (development and balance marks, the comment
// column in its slices or pieces, a left limb of 0), and the page entry (order,
// layouts by country, progress on paper, the limits page 1 left). The
// expectations are written out by hand from the page's layout.
#include "delkar_fixture.h"

#include "database/database_files.h"
#include "database/error_log.h"
#include "database/settings.h"
#include "platform/dao.h"
#include "sheets/delkar_nuva/delkar_nuva_entries.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/comment_db.h"

#include <QFile>

#include <functional>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// The comment of body type 2 (fat_xy "12"): 85 characters without a blank.
const QString kLongBodyType = QString(39, 'a') + " " + QString(39, 'b') + " ccccc";

// A comment database with the KOREA and ENGLISH tables the page reads: body
// types 1 to 20 ("Type n", type 2 the long one), fixed comments 1 to 5 ("Fixed
// n"), segmental comments 1 to 36 ("Growth n"; in ENGLISH three pieces) and
// the abdominal comments of the classes.
void makeCommentDatabase() {
    while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
    const QString path = Pyrano_Comment_DataBase_Path();
    QFile::remove(path);
    platform::Database db = platform::CreateDatabase(path, Database_Password());
    const auto table = [&](const char* name, const char* key, const char* text, int last,
                           const std::function<QString(int)>& textOf) {
        db.Execute(platform::Jet_Create_Table_SQL(name, {{key, "SHORT"}, {text, "MEMO"}}));
        for (int n = 1; n <= last; ++n) db.Execute(QString("INSERT INTO %1 VALUES (?, ?)").arg(name), {n, textOf(n)});
    };
    db.BeginTrans();
    for (const char* name : {"body_type", "body_type_poland"})
        table(name, "body_index", "body_type_comment", 20,
              [](int n) { return n == 2 ? kLongBodyType : QString("Type %1").arg(n); });
    for (const char* name : {"delkar_fixed_comment", "dp_fixed_comment_poland"})
        table(name, "fixed_index_num", "fixed_comment_dp", 5, [](int n) { return QString("Fixed %1").arg(n); });
    table("segmental_assessment", "part_judge_num", "part_comment", 36, [](int n) { return QString("Growth %1").arg(n); });
    table("segmental_assessment_poland", "part_judge_num", "part_comment", 36,
          [](int n) { return QString("Growth %1|second|third").arg(n); });
    db.Execute(platform::Jet_Create_Table_SQL(
        "delkar_abdominal_fat_comment", {{"abd_index", "SHORT"}, {"abd_comment", "MEMO"}, {"abd_judge", "MEMO"}}));
    for (int n = 1; n <= 3; ++n)
        db.Execute("INSERT INTO delkar_abdominal_fat_comment VALUES (?, ?, ?)",
                   {n, QString("Class comment %1").arg(n), QString("Class %1").arg(n)});
    db.CommitTrans();
    db.Close();
    platform::Database_Forget(path);
    Pyrano_Comment_DataBase_Open();
}

int errorRows(const QString& function) {
    return Logged_Errors(function);
}

class DelkarThirdPage : public DelkarFixture {
protected:
    void SetUp() override {
        DelkarFixture::SetUp();
        page3.SetScaleMode(platform::vbMillimeters);
        Sheet_Targets.picMemberResultThird = &page3;
        makeCommentDatabase();
    }
    void TearDown() override {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        clearPartLimits();
        DelkarFixture::TearDown();
    }
    platform::Recordset measure(const std::map<QString, QVariant>& row) {
        page3.Clear();
        return newMeasure(row);
    }
    // The limits page 1 fills, as the body-fat judgement reads them.
    static void setLimits() {
        MeasureInfo_Weight.low_limit = 54;
        MeasureInfo_Weight.standard = 60;
        MeasureInfo_Weight.top_limit = 66;
        MeasureInfo_BODYFAT.low_limit = 10;
        MeasureInfo_BODYFAT.top_limit = 14;
        MeasureInfo_SLM.low_limit = 45;
        MeasureInfo_SLM.standard = 50;
        MeasureInfo_SLM.top_limit = 55;
        MeasureInfo_BMI.low_limit = 18.5;
        MeasureInfo_BMI.top_limit = 25;
    }
    // Every text in drawing order as "text@x,y".
    static QStringList drawn(const RecordingCanvas& c) {
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text)) out << QString("%1@%2,%3").arg(op.text).arg(op.x1).arg(op.y1);
        return out;
    }
    static QStringList marks(const RecordingCanvas& c) {
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.text == "v") out << QString("%1,%2").arg(op.x1).arg(op.y1);
        return out;
    }

    RecordingCanvas page3;
};

std::map<QString, QVariant> bodyFatRow(QVariant weight, QVariant fat, QVariant fatStandard, QVariant muscle,
                                       QVariant bmi) {
    return {{"weight", weight}, {"mbf_quantity", fat}, {"mbf_standard", fatStandard}, {"muscle_quantity", muscle},
            {"bmi", bmi}};
}

TEST_F(DelkarThirdPage, BodyFatRowsDifferencesAndSideWords) {
    struct Case {
        const char* country;
        std::map<QString, QVariant> row;
        QStringList texts;  // weight, fat, muscle (mark, difference, side word), BMI mark
    } cases[] = {
        // The weight at its standard: optimal, 0.0 and the at-or-below word. Fat 8
        // under its low limit 10 against a standard of 12: -4.0, signed. Muscle at its
        // top limit is over, its difference without a plus. BMI at the top limit: third row.
        {"ENGLISH", bodyFatRow(60, 8, 12, 55, 25),
         {"v@9.3,74.8", "0.0@13.8,75.3", "Low Optimal@26.8,75.3", "v@50.7,70.5", "-4.0@55.3,71", "v@9.3,108",
          "5.0@14.8,108.5", "v@50.7,106.6"}},
        // The weight 50 under its low limit 54 against the standard 60: 10.0 without a
        // sign. Fat above its standard within its range: the absolute value and the
        // above word; muscle under: signed; BMI at the top limit plus 2: fourth row.
        {"KOREA", bodyFatRow(50, 13.5, 12, 40, 27),
         {"v@9.3,70.5", "10.0@13.8,71", "v@50.7,74.8", "1.5@55.3,75.3", "많은 적정@66.8,75.3", "v@9.3,99",
          "-10.0@14.8,99.5", "v@50.7,110.8"}},
        // The weight at its top limit is over; the fat standard Null counts 0 (the
        // difference is the fat mass); muscle at its low limit is optimal, below its
        // standard; BMI below the low limit. No side words outside KOREA and ENGLISH.
        {"GERMAN", bodyFatRow(66, 16, QVariant(), 45, 18),
         {"v@9.3,79.5", "6.0@13.8,80", "v@50.7,79.5", "16.0@55.3,80", "v@9.3,103.5", "5.0@14.8,104",
          "v@50.7,97.9"}},
        {"KOREA", bodyFatRow(54, 10, 12, 50, 24.9),
         {"v@9.3,74.8", "6.0@13.8,75.3", "부족한 적정@26.8,75.3", "v@50.7,74.8", "2.0@55.3,75.3",
          "부족한 적정@66.8,75.3", "v@9.3,103.5", "0.0@14.8,104", "부족한 적정@27.6,104", "v@50.7,102.1"}},
        // Nothing readable: every value 0 against the limits.
        {"CHINA", bodyFatRow(QVariant(), "", QVariant(), QVariant(), QVariant()),
         {"v@9.3,70.5", "60.0@13.8,71", "v@50.7,70.5", "0.0@55.3,71", "v@9.3,99", "-50.0@14.8,99.5", "v@50.7,97.9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        setLimits();
        platform::Recordset rs = measure(c.row);
        ModResultPrintDELKAR::Picture_Print_Measure_Body_Fat_Judge_DELKAR(rs);
        EXPECT_EQ(drawn(page3), c.texts);
        for (const CanvasOp& op : page3.OpsOf(CanvasOp::Text)) {
            EXPECT_EQ(op.font.size, 8);
            EXPECT_TRUE(op.font.bold);
        }
    }
}

TEST_F(DelkarThirdPage, BodyFatFaceByCountryAndOnPaper) {
    const std::pair<const char*, const char*> faces[] = {
        {"KOREA", "굴림"}, {"ENGLISH", "arial"}, {"GERMAN", "arial"}, {"CHINA", "Simsun"}, {"ETC COUNTRY", "굴림"}};
    for (const auto& [country, face] : faces) {
        strMultiCountry = country;
        setLimits();
        platform::Recordset rs = measure(bodyFatRow(60, 12, 12, 50, 22));
        ModResultPrintDELKAR::Picture_Print_Measure_Body_Fat_Judge_DELKAR(rs);
        ModResultPrintDELKARReal::REAL_Picture_Print_Measure_Body_Fat_Judge_DELKAR(rs);
        EXPECT_EQ(page3.FontName(), QString::fromUtf8(face)) << country;
        EXPECT_EQ(printer.FontName(), QString::fromUtf8("굴림")) << country;
        // The printer prints the same items at the same places.
        EXPECT_EQ(drawn(printer), drawn(page3)) << country;
        printer.Clear();
    }
}

TEST_F(DelkarThirdPage, GrowthAndBalanceMarks) {
    setPartLimits();  // arms 2 to 3, legs 7 to 9
    struct Case {
        double leftArm, rightArm, leftLeg, rightLeg;
        QStringList marks;  // arm and leg development, arm and leg balance
        const char* segmental;
    } cases[] = {
        // 220 is unbalanced; legs 8.00/8.41 give 210.25, cut to 210: unbalanced.
        {2.00, 2.20, 8.00, 8.41, {"8.9,143.5", "48.1,143.5", "8.9,177.3", "48.1,177.3"}, "Growth 33"},
        // 2.10/2.00 gives 210, still balanced; legs 8.12/8.00 give 203.
        {2.00, 2.10, 8.00, 8.12, {"8.9,143.5", "48.1,143.5", "8.9,172.8", "48.1,172.8"}, "Growth 36"},
        // An arm mean equal to the top limit is normal; legs over and under.
        {3.00, 3.00, 9.50, 9.50, {"8.9,143.5", "48.1,152.5", "8.9,172.8", "48.1,172.8"}, "Growth 32"},
        {1.50, 1.60, 6.00, 6.00, {"8.9,148", "48.1,148", "8.9,177.3", "48.1,172.8"}, "Growth 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segmental);
        platform::Recordset rs = measure({{"left_hand_muscle", c.leftArm}, {"right_hand_muscle", c.rightArm},
                                          {"left_foot_muscle", c.leftLeg}, {"right_foot_muscle", c.rightLeg},
                                          {"fat_xy", "37"}});
        ModResultPrintDELKAR::Picture_Print_Measure_Body_Growth_Judge_DELKAR(rs);
        EXPECT_EQ(marks(page3), c.marks);
        const CanvasOp* segmental = page3.FindText(c.segmental);
        ASSERT_NE(segmental, nullptr);
        EXPECT_DOUBLE_EQ(segmental->x1, 91);
        EXPECT_DOUBLE_EQ(segmental->y1, 137);
    }
}

TEST_F(DelkarThirdPage, GrowthCommentColumnOnThePageAndOnPaper) {
    setPartLimits();
    writeLanguageIni("[INI_JPN_RESULT_PAGE]\nstrSecondPageBMI=[BMI]\n");
    // Body type 2 (column 1, row 2): 85 characters in lines of up to 40, cut between words.
    platform::Recordset rs = measure({{"left_hand_muscle", 2.5}, {"right_hand_muscle", 2.5},
                                      {"left_foot_muscle", 8}, {"right_foot_muscle", 8}, {"fat_xy", "12"}});
    const QStringList column{QString(39, 'a') + "@91,62", QString(39, 'b') + "@91,66", "ccccc@91,70",
                             "[BMI]@91.7,91.5", "Fixed 1@91,95.5", "Growth 36@91,137", "Fixed 2@91,155"};
    ModResultPrintDELKAR::Picture_Print_Measure_Body_Growth_Judge_DELKAR(rs);
    EXPECT_EQ(drawn(page3).mid(4), column);
    ModResultPrintDELKARReal::REAL_Picture_Print_Measure_Body_Growth_Judge_DELKAR(rs);
    EXPECT_EQ(drawn(printer).mid(4), column);
    for (const auto& [canvas, size] : {std::pair{&page3, 9}, {&printer, 8}})
        for (const CanvasOp& op : canvas->OpsOf(CanvasOp::Text))
            if (op.text != "v") {
                EXPECT_EQ(op.font.size, size) << op.text.toStdString();
                EXPECT_FALSE(op.font.bold) << op.text.toStdString();
            }

    // ENGLISH: its own marks, bold headings, the comments split at "|".
    strMultiCountry = "ENGLISH";
    rs = measure({{"left_hand_muscle", 2.0}, {"right_hand_muscle", 2.2}, {"left_foot_muscle", 8},
                  {"right_foot_muscle", 8}, {"fat_xy", ":9"}});
    ModResultPrintDELKAR::Picture_Print_Measure_Body_Growth_Judge_DELKAR_ENG(rs);
    EXPECT_EQ(drawn(page3),
              (QStringList{"v@9.5,138.5", "v@48.7,138.5", "v@9.5,172.3", "v@48.7,167.8", "[Body Type]@91,63",
                           "Type 20@91,68", "[BMI]@91.7,115", "Fixed 1@91,119", "[Segmental Assessment]@91,145",
                           "Growth 34@91,150", "second@91,153.5", "third@91,157", "[Abdominal Analysis]@91,182",
                           "Fixed 2@91,187", "Fixed 3@91,210"}));
    const CanvasOp* heading = page3.FindText("[Segmental Assessment]");
    EXPECT_EQ(heading->font.size, 10);
    EXPECT_TRUE(heading->font.bold);
    const CanvasOp* comment = page3.FindText("second");
    EXPECT_EQ(comment->font.size, 9);
    EXPECT_FALSE(comment->font.bold);
}

// A left hand of 0 (or Null): the development marks are drawn, then the ratio
// fails: no balance mark and no comment; the entry logs the error under its own
// name and still draws the abdominal valuation.
TEST_F(DelkarThirdPage, LeftHandOfZeroEndsTheGrowthSectionAfterItsDevelopmentMarks) {
    setPartLimits();
    for (const QVariant& none : {QVariant(0), QVariant()}) {
        platform::Recordset rs = measure({{"left_hand_muscle", none}, {"right_hand_muscle", 2.2},
                                          {"left_foot_muscle", 8}, {"right_foot_muscle", 8}, {"fat_xy", "37"},
                                          {"whr_rate", 0.95}, {"vsr", 0.3}, {"whr_level", 9}, {"vfa", 90},
                                          {"sex", "1"}});
        const int before = errorRows("Get_Member_Result_Print_Third_DELKAR");
        Get_Member_Result_Print_Third_DELKAR(0, rs, 0);
        EXPECT_EQ(errorRows("Get_Member_Result_Print_Third_DELKAR"), before + 1);
        EXPECT_EQ(errorRows("Picture_Print_Measure_Body_Growth_Judge_DELKAR"), 0);
        const QStringList all = marks(page3);
        // Arm mean 1.1 under, leg mean 8 normal; then the abdominal level and class marks.
        EXPECT_TRUE(all.contains("8.9,148"));
        EXPECT_TRUE(all.contains("48.1,143.5"));
        for (const char* balance : {"8.9,172.8", "8.9,177.3", "48.1,172.8", "48.1,177.3"})
            EXPECT_FALSE(all.contains(balance)) << balance;
        for (const QString& text : page3.Texts()) {
            EXPECT_FALSE(text.startsWith("Type ")) << text.toStdString();
            EXPECT_FALSE(text.startsWith("Growth ")) << text.toStdString();
        }
        EXPECT_EQ(page3.FindText("Fixed 1"), nullptr);
        EXPECT_TRUE(all.contains("45.6,235"));
        EXPECT_TRUE(all.contains("57.6,265"));
        EXPECT_NE(page3.FindText("Class comment 3"), nullptr);
    }
}

TEST_F(DelkarThirdPage, EntryRunsTheSectionsOfTheCountryAndTarget) {
    setPartLimits();
    const std::map<QString, QVariant> row{{"left_hand_muscle", 2.5}, {"right_hand_muscle", 2.5},
                                          {"left_foot_muscle", 8},   {"right_foot_muscle", 8},
                                          {"whr_rate", 0.8},         {"vsr", 0.3},
                                          {"whr_level", 5},          {"sex", "1"}};
    struct Case {
        const char* country;
        int16_t flag;
        QStringList sections;
    } cases[] = {
        {"KOREA", 0,
         {"Get_Member_Result_Print_Third_DELKAR", "Picture_Print_Member_Info",
          "Picture_Print_Measure_Body_Fat_Judge_DELKAR", "Picture_Print_Measure_Body_Growth_Judge_DELKAR",
          "Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR"}},
        {"ENGLISH", 0,
         {"Get_Member_Result_Print_Third_DELKAR", "Picture_Print_Member_Info",
          "Picture_Print_Measure_Body_Fat_Judge_DELKAR", "Picture_Print_Measure_Body_Growth_Judge_DELKAR_ENG",
          "Picture_Print_Measure_Body_Abdominal_fat_ENG"}},
        // Outside KOREA the page takes the layout whose texts are the country's comments.
        {"GERMAN", 0,
         {"Get_Member_Result_Print_Third_DELKAR", "Picture_Print_Member_Info",
          "Picture_Print_Measure_Body_Fat_Judge_DELKAR", "Picture_Print_Measure_Body_Growth_Judge_DELKAR_ENG",
          "Picture_Print_Measure_Body_Abdominal_fat_ENG"}},
        {"CHINA", 0,
         {"Get_Member_Result_Print_Third_DELKAR", "Picture_Print_Member_Info",
          "Picture_Print_Measure_Body_Fat_Judge_DELKAR", "Picture_Print_Measure_Body_Growth_Judge_DELKAR_ENG",
          "Picture_Print_Measure_Body_Abdominal_fat_ENG"}},
        {"KOREA", -1,
         {"Get_Member_Result_Print_Third_DELKAR", "progress 20", "REAL_Picture_Print_Member_Info", "progress 40",
          "REAL_Picture_Print_Measure_Body_Fat_Judge_DELKAR", "progress 60",
          "REAL_Picture_Print_Measure_Body_Growth_Judge_DELKAR", "progress 80",
          "REAL_Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR", "progress 100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.flag));
        strMultiCountry = c.country;
        platform::Recordset rs = measure(row);
        printer.Clear();
        Get_Member_Result_Print_Third_DELKAR(0, rs, c.flag);
        RecordingCanvas& target = c.flag == -1 ? printer : page3;
        EXPECT_EQ(ran(target), c.sections);
        EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
        if (c.flag == -1) { EXPECT_TRUE(page3.OpsOf(CanvasOp::Text).empty()); }
    }

    // An empty record set: nothing drawn.
    strMultiCountry = "KOREA";
    page3.Clear();
    platform::Recordset none = measures(addMember("000901"));
    Get_Member_Result_Print_Third_DELKAR(0, none, 0);
    EXPECT_TRUE(page3.OpsOf(CanvasOp::Text).empty());
}

// Page 3 judges by the limits page 1 left for the same measurement: the
// weight's distance to the standard weight, and the fat range of the
// analyser's limits.
TEST_F(DelkarThirdPage, ReadsTheLimitsPage1Filled) {
    strMultiCountry = "ENGLISH";
    platform::Recordset rs = measure(fullRow());  // weight 70, std_weight 68; fat 15 in 8..13, standard 10
    Get_Member_Result_Print_DELKAR(0, rs, 0);
    Get_Member_Result_Print_Third_DELKAR(0, rs, 0);
    const QStringList texts = drawn(page3);
    EXPECT_TRUE(texts.contains("2.0@13.8,75.3") || texts.contains("2.0@13.8,80")) << texts.join(" ").toStdString();
    EXPECT_TRUE(texts.contains("v@50.7,79.5"));
    EXPECT_TRUE(texts.contains("5.0@55.3,80"));
}

}  // namespace
