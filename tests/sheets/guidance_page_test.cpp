// The food and exercise guidance page: the body case, the daily calorie target,
// the food-menu picture name and the exercise plan as numbers, then the page on
// recording canvases (screen and printer) and once printed into a PDF file.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "sheets/pedometer/lifecorder_averages.h"
#include "platform/printer_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_guidance_entries.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/dk2/guidance_sections.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

#include <array>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// Exercise names and nutrition texts of a small Language.ini.
const QByteArray kLanguageIni =
    "[EXERCISE_HELPER]\n"
    "strQuickSteps=Quick steps\nstrStretching=Stretching\nstrPushUp=Push-up\nstrWalk=Walk\n"
    "strAbdominalMusclesExercise=Sit-up\nstrBicycleRider=Bicycle\nstrBarbellExercise=Barbell\n"
    "strAerobic=Aerobic\nstrUpDownStairs=Stairs\nstrRopeskipping=Rope\nstrDumbbellExercise=Dumbbell\n"
    "strClimbing=Climbing\nstrAerobicsTraining=AEROBIC LIST\nstrStrengthTraining=STRENGTH LIST\n"
    "[NUTRITION_GUIDE]\n"
    "strNutritionGuideSecond=Less fat|More protein|Fewer sweets\n";

// Points the page's two drawing targets at recording canvases and supplies a member, a small
// language file and measurement rows. The code under test reads much of its input from globals, so
// a test sets those first, then builds a record set with measure(), calls a drawing or calculation
// function and reads the recorded operations back.
class Guidance : public SheetFixture {
protected:
    // The base set-up runs first, because the language file, the member and the targets build on
    // what it prepares.
    void SetUp() override {
        SheetFixture::SetUp();
        writeLanguageIni(kLanguageIni);
        // The globals are saved before anything here changes them, in the order in which the kept
        // struct declares its fields; the assignment goes by position.
        kept = {tfResultPaperNormal, lngLifeCorderAverageCalory, strFoodMenuFatDifference,
                 strFoodMenuMuscleDifference};
        // The screen page and the printer get separate canvases, so a test can show that a run
        // drew on one and left the other empty.
        Sheet_Targets.picMemberResultSecond = &page2;
        Sheet_Targets.Printer = &printer;
        strMultiCountry = "KOREA";
        tfResultPaperNormal = true;
        member = addMember("000123");
    }
    // Puts the saved globals back and resets the two measurement structures, whose limits the
    // tests write directly. Without the reset, a muscle standard of 28 set by one test would
    // decide the body case in the next. The base tear-down comes last, mirroring the set-up.
    void TearDown() override {
        tfResultPaperNormal = kept.paperNormal;
        lngLifeCorderAverageCalory = kept.average;
        strFoodMenuFatDifference = kept.fat;
        strFoodMenuMuscleDifference = kept.muscle;
        MeasureInfo_SLM_Structure_Init();
        MeasureInfo_BODYFAT_Structure_Init();
        SheetFixture::TearDown();
    }

    // A measurement of the member with these columns; its record set on the last row.
    platform::Recordset measure(const std::map<QString, QVariant>& columns) {
        // The day counter moves on with every call, so the newest row has the latest date and is
        // the one the returned set stands on. The day is padded to two digits to keep the date
        // text well formed; one test can add at most 31 rows before the dates become invalid.
        addMeasure(member, "000123", QString("2024-03-%1").arg(++day, 2, 10, QChar('0')), "10:00:00", columns);
        return measures(member);
    }

    // "text @(x,y)" of every text at that x, in order.
    static QStringList column(const RecordingCanvas& c, double x) {
        // Selects by x, which picks out one printed column, and keeps the drawing order. Both text
        // and y go into the string, so one list comparison checks wording, order and row positions
        // together.
        QStringList out;
        // The comparison is relative, which tolerates rounding in computed coordinates but does
        // not suit an x of 0. Formatting y with the default six significant digits likewise hides
        // floating-point noise, so 80.7 reads back as 80.7.
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (qFuzzyCompare(op.x1, x)) out << QString("%1 @%2").arg(op.text).arg(op.y1);
        return out;
    }

    // Holds the values of globals from before the test. The field order must match the list
    // assigned in SetUp.
    struct {
        bool paperNormal;
        int32_t average;
        QString fat, muscle;
    } kept{};
    RecordingCanvas page2, printer;
    qint64 member = 0;
    // Starts again at 0 for every test, since googletest builds a new fixture object for each one.
    int day = 0;
};

// A row of case 2 (fat 5 kg over, muscle 1 kg short) at 2000 kcal, age 42, 70 kg.
const std::map<QString, QVariant> kCase2Row{{"mbf_quantity", 20},  {"mbf_standard", 15}, {"muscle_quantity", 27},
                                            {"calory", 2000},      {"age", 42},          {"weight", 70}};

}  // namespace

// The fat difference picks the pair of cases and the muscle difference picks within it: fat over
// the standard gives 1 or 2, equal gives 3 or 4, under gives 5 or 6, and short muscle takes the
// even number. For example, 20 against 15 is 5.0 over and 27 against 28 is 1.0 short, so the case
// is 2. The call also leaves both differences as texts in globals.
TEST_F(Guidance, BodyCaseFromTheFatAndMuscleExcess) {
    struct Case {
        QVariant fat, fatStandard, muscle;
        int16_t bodyCase;
        const char* fatText;
        const char* muscleText;
    } cases[] = {
        {20, 15, 29, 1, "5.0", "1.0"},
        {20, 15, 27, 2, "5.0", "-1.0"},
        {15, 15, 28, 3, "0.0", "0.0"},  // muscle exactly at the standard is not short
        {15, 15, 27.5, 4, "0.0", "-0.5"},
        {12, 15, 30, 5, "-3.0", "2.0"},
        {12, 15, 26.8, 6, "-3.0", "-1.2"},
        {15.04, 15, 28, 1, "0.0", "0.0"},  // compared unrounded
        {8, QVariant(), 28, 1, "8.0", "0.0"},  // no standard: the whole fat mass is the excess
    };
    // The muscle standard comes from this global and not from the measurement row, while the fat
    // standard is a column of the row.
    MeasureInfo_SLM.standard = 28;
    for (const Case& c : cases) {
        platform::Recordset rs = measure({{"mbf_quantity", c.fat}, {"mbf_standard", c.fatStandard},
                                          {"muscle_quantity", c.muscle}});
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.fat.toString(), c.fatStandard.toString(), c.muscle.toString())
                         .toStdString());
        // This call has to come before the two text checks, because it is what fills those
        // strings.
        EXPECT_EQ(Get_Calculation_Food_Menu(rs), c.bodyCase);
        EXPECT_EQ(strFoodMenuFatDifference, c.fatText);
        EXPECT_EQ(strFoodMenuMuscleDifference, c.muscleText);
    }
    // A record set that was never opened has no measurement to judge, and both variants answer
    // with 0, which is none of the six body cases.
    platform::Recordset none;
    EXPECT_EQ(Get_Calculation_Food_Menu(none), 0);
    EXPECT_EQ(Get_Calculation_Food_Menu_810(none), 0);
}

// This variant decides on the top limit and not on the standard: 18.1 is over 18 and gives case 1,
// while 18 itself is not over. Fat far below the limit, such as 10, still gives case 4, so the
// cases for too little fat do not appear here.
TEST_F(Guidance, Qalm810BodyCaseAgainstTheFatTopLimit) {
    struct Case {
        double fat, muscle;
        int16_t bodyCase;
    } cases[] = {{18.1, 30, 1}, {18, 27, 4}, {18, 28, 3}, {10, 27.9, 4}};
    // The limit of 18 is deliberately different from the row's fat standard of 14. With equal
    // numbers the test could not tell which of them decides the case.
    MeasureInfo_BODYFAT.top_limit = 18;
    MeasureInfo_SLM.standard = 28;
    for (const Case& c : cases) {
        platform::Recordset rs =
            measure({{"mbf_quantity", c.fat}, {"mbf_standard", 14}, {"muscle_quantity", c.muscle}});
        EXPECT_EQ(Get_Calculation_Food_Menu_810(rs), c.bodyCase) << c.fat << " " << c.muscle;
        // The printed difference is still taken from the fat standard: a fat mass of 18 shows 4.0
        // although it counts as not over the limit. The subtraction is done in single precision so
        // that rounding agrees with the text under test.
        EXPECT_EQ(strFoodMenuFatDifference, platform::vbFormat(static_cast<float>(c.fat) - 14.f, "#0.0"));
    }
}

// The body case adds a fixed correction to the daily energy: cases 1 and 2 take off 220 (2000
// becomes 1780), case 5 changes nothing and case 6 adds 704 (1500 becomes 2204). Missing or zero
// energy gives a target of 0 without any correction. The result must fit 16 bits, so 40000 - 220
// is rejected, and 32100 in case 4 passes 32767 as well.
TEST_F(Guidance, DailyCalorieTargetFromTheMeasurementOrThePedometer) {
    struct Case {
        int16_t bodyCase;
        QVariant calory;
        bool pedometer;
        int32_t average;
        int16_t target;
    } cases[] = {
        {2, 2000, false, 0, 1780},     {6, 1500, false, 0, 2204},  {5, 1800, false, 0, 1800},
        {1, 1500, true, 2100, 1880},   // the pedometer average wins over calory
        {3, QVariant(), false, 0, 0},  {4, 0, false, 0, 0},        {6, 1500, true, 0, 0},
        {1, 100, false, 0, -120},      // kept negative
        {1, 1500, true, 40000, 0},     // beyond 16 bits: an overflow, logged, and no target
        {4, 32100, false, 0, 0},
    };
    for (const Case& c : cases) {
        platform::Recordset rs = measure({{"calory", c.calory}});
        // Both pedometer globals are set for every row so that nothing carries over from the row
        // before. When the flag is set, the average is used even if it is 0: the row with 1500 in
        // its calory column then gets no target.
        tfLifeCorderDataExistState = c.pedometer;
        lngLifeCorderAverageCalory = c.average;
        EXPECT_EQ(Get_Calory_Calculation_According_SelectBodyCase(rs, c.bodyCase), c.target)
            << c.bodyCase << " " << c.calory.toString().toStdString() << " " << c.average;
    }
}

// The energy goes to the nearest hundred, with an exact half going down: 1050 gives 1000 and 1051
// gives 1100. The result is held between 1000 and 3000, so zero and negative targets still produce
// a name; whether a picture should be shown at all has to be decided by the caller.
TEST(GuidancePicture, FoodMenuNameByCalorieBand) {
    const bool savedPaper = tfResultPaperNormal;
    const std::pair<int32_t, const char*> cases[] = {{1050, "1000"}, {1051, "1100"}, {1150, "1100"},
                                                     {1780, "1800"}, {2950, "2900"}, {2951, "3000"},
                                                     {5000, "3000"}, {-200, "1000"}, {0, "1000"}};
    // The paper kind selects the first letter, a for plain and n for pre-printed paper, and has no
    // effect on the band.
    for (bool plainPaper : {true, false}) {
        tfResultPaperNormal = plainPaper;
        for (const auto& [kcal, band] : cases)
            EXPECT_EQ(Get_Display_Image_Name(kcal), QString(plainPaper ? "a" : "n") + band + ".JPG") << kcal;
    }
    tfResultPaperNormal = savedPaper;
}

// Minutes depend on body case and weight, energies on the body case alone: the 5000 kg row keeps
// the energies of the 70 kg row while its minutes round away. Cases 3 and 5 give the text "0",
// which differs from the empty text used for minutes that round to 0. Names are returned in both
// situations.
TEST_F(Guidance, ExercisePlanOfEachBodyCase) {
    struct Case {
        int16_t bodyCase;
        float weight;
        std::array<const char*, 5> minutes;
        std::array<int16_t, 5> energy;
        std::array<const char*, 5> names;
    } cases[] = {
        {1, 70, {"4", "4", "6", "31", "4"}, {16, 16, 56, 224, 16},
         {"Quick steps", "Stretching", "Push-up", "Walk", "Stretching"}},
        {2, 70, {"4", "4", "10", "22", "4"}, {16, 16, 112, 168, 16},
         {"Quick steps", "Stretching", "Sit-up", "Bicycle", "Stretching"}},
        // Case 4 takes its minutes from shares of 330 kcal, its energies from 264.
        {4, 70, {"3", "3", "19", "16", "3"}, {13, 13, 134, 89, 13},
         {"Quick steps", "Stretching", "Push-up", "Stairs", "Stretching"}},
        {6, 70, {"3", "3", "12", "6", "3"}, {13, 13, 179, 44, 13},
         {"Quick steps", "Stretching", "Dumbbell", "Walk", "Stretching"}},
        {3, 70, {"0", "0", "0", "0", "0"}, {0, 0, 0, 0, 0},
         {"Quick steps", "Stretching", "Barbell", "Aerobic", "Stretching"}},
        {5, 70, {"0", "0", "0", "0", "0"}, {0, 0, 0, 0, 0},
         {"Quick steps", "Stretching", "Barbell", "Rope", "Stretching"}},
        // Minutes that round to 0 are empty texts.
        {1, 5000, {"", "", "", "", ""}, {16, 16, 56, 224, 16},
         {"Quick steps", "Stretching", "Push-up", "Walk", "Stretching"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("case %1, %2 kg").arg(c.bodyCase).arg(c.weight).toStdString());
        // The three functions return their five columns through reference arguments, in the same
        // order, so index i is the same exercise in each array.
        std::array<QString, 5> minutes, names;
        std::array<int16_t, 5> energy{};
        Get_Exercise_Helper_Exhortation_Time(minutes[0], minutes[1], minutes[2], minutes[3], minutes[4], c.bodyCase,
                                             c.weight);
        Get_Exercise_Consumption_Calory(energy[0], energy[1], energy[2], energy[3], energy[4], c.bodyCase);
        Get_Exercise_Helper_Exhortation(names[0], names[1], names[2], names[3], names[4], c.bodyCase);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(minutes[i], c.minutes[i]) << i;
            EXPECT_EQ(energy[i], c.energy[i]) << i;
            EXPECT_EQ(names[i], c.names[i]) << i;
        }
    }
    // A weight of 0 is a division by zero for the caller to log; nothing is set.
    std::array<QString, 5> minutes{"x", "x", "x", "x", "x"};
    // The arrays start with a marker text so that it can be seen whether anything was written
    // before the exception. A caller must catch it, or the drawing of the rest of the page would
    // be abandoned.
    EXPECT_THROW(Get_Exercise_Helper_Exhortation_Time(minutes[0], minutes[1], minutes[2], minutes[3], minutes[4], 1, 0),
                 kit::SheetError);
    EXPECT_EQ(minutes[0], "x");
}

// Runs the whole page for the screen, chosen by the last argument 0. The row has fat over and
// muscle short, so case 2 applies throughout: 2000 - 220 gives 1780 kcal, which selects the
// advice, the menu picture and the exercises.
TEST_F(Guidance, ScreenPageDrawsTheHeaderAndTheFiveSections) {
    addLogo();
    // The picture has to be installed before the page is drawn, because a missing one is skipped.
    // Its name follows from 1780 kcal rounding to 1800 and from the plain paper set in SetUp.
    sheet_rows::addImage("a1800.JPG");
    MeasureInfo_SLM.standard = 28;
    platform::Recordset rs = measure(kCase2Row);
    Get_Member_Result_Print_Second_DELKARII(0, rs, 0);

    EXPECT_EQ(page2.Notes(),
              (QStringList{"Get_Member_Result_Print_Second_DELKARII", "Picture_Print_Logo", "Picture_Print_Member_Info",
                           "Picture_Print_Food_Standard_Target", "Picture_Print_Food_Nutrition_Guide",
                           "Picture_Print_Food_Menu_Guide", "Picture_Print_Exercise_And_Heartbeat",
                           "Picture_Print_Exercise_Change"}));
    EXPECT_TRUE(printer.Ops().empty());
    // The food target line.
    const std::pair<const char*, double> goal[] = {
        {"체지방량 감량", 20}, {"5.0kg", 77}, {"330kcal", 174}, {"1780kcal", 122}};
    for (const auto& [text, x] : goal) {
        // The pointer is checked with an assertion that ends the test, since the lines below would
        // otherwise dereference null.
        const CanvasOp* op = page2.FindText(QString::fromUtf8(text));
        ASSERT_NE(op, nullptr) << text;
        EXPECT_DOUBLE_EQ(op->x1, x) << text;
        EXPECT_DOUBLE_EQ(op->y1, 56.1) << text;
        EXPECT_TRUE(op->font.bold);
        EXPECT_EQ(op->font.size, 9);
    }
    // The nutrition advice of case 2, one line for each text between "|".
    EXPECT_EQ(column(page2, 13), (QStringList{"Less fat @73.7", "More protein @77.2", "Fewer sweets @80.7"}));
    // The menu of 1780 kcal in its box (the other picture of the page is the logo).
    std::vector<CanvasOp> images = page2.OpsOf(CanvasOp::Image);
    // The logo is recorded as an image too, so it is dropped first; the single image left must be
    // the menu.
    std::erase_if(images, [](const CanvasOp& op) { return op.text.endsWith("Logo.BMP"); });
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(images[0].text.endsWith("/IMAGE/a1800.JPG")) << images[0].text.toStdString();
    EXPECT_DOUBLE_EQ(images[0].x1, 30);
    EXPECT_DOUBLE_EQ(images[0].y1, 95);
    // The recorded x2 and y2 are the opposite corner and not a size, hence position plus width and
    // height.
    EXPECT_DOUBLE_EQ(images[0].x2, 30 + 168.2);
    EXPECT_DOUBLE_EQ(images[0].y2, 95 + 139.5);
    // The heart-rate band of age 42 (133.5 rounds up).
    const CanvasOp* band = page2.FindText("107~134");
    // The band is 60 to 75 percent of 220 minus the age: for 42 that is 178, giving 106.8 and
    // 133.5, printed as 107 and 134.
    ASSERT_NE(band, nullptr);
    EXPECT_DOUBLE_EQ(band->x1, 14.7);
    EXPECT_DOUBLE_EQ(band->y1, 267);
    EXPECT_EQ(band->font.size, 17);
}

// A member in pounds: the analyser's record holds pounds, so the excess is
// printed in pounds and the minutes are worked out on the weight in kilograms.
// A model whose record stays metric keeps kilograms.
TEST_F(Guidance, AMemberInPoundsGetsPoundsAndTheMinutesOfTheWeightInKilograms) {
    // The pounds setting is on for both models, so a difference between the two rounds can come
    // only from the model. A muscle standard of 20 against 30 keeps the muscle from being short,
    // which makes this case 1.
    tfCurrentIsKgLb = true;
    MeasureInfo_SLM.standard = 20;
    for (const char* model : {"DELKAR DORE II", "QALM 810"}) {
        SCOPED_TRACE(model);
        strSelectMachine = model;
        const bool pounds = strSelectMachine == QLatin1String("DELKAR DORE II");
        // The same body is described in the unit of each model's record: 154.322 lb or 70 kg. The
        // expected minutes can therefore be identical in both rounds.
        const double weight = pounds ? 70 * 2.2046 : 70;
        // Texts of the previous round would otherwise still be found and could satisfy the checks.
        page2.Clear();
        platform::Recordset rs = measure({{"mbf_quantity", 20}, {"mbf_standard", 15}, {"muscle_quantity", 30},
                                          {"calory", 2000}, {"age", 42}, {"weight", weight}});
        ASSERT_EQ(Get_Calculation_Food_Menu(rs), 1);
        ModResultPrintDK2::Picture_Print_Food_Standard_Target(rs, 1);
        EXPECT_NE(page2.FindText(pounds ? "5.0lb" : "5.0kg"), nullptr);
        ModResultPrintDK2::Picture_Print_Exercise_And_Heartbeat(rs, 1);
        // These are the case 1 minutes for 70 kg. Taking 154 as kilograms would cut the 31 minutes
        // to less than half. Reading with value() returns an empty text for an absent row, so a
        // short column fails the check instead of indexing past the end.
        EXPECT_EQ(column(page2, 104).value(4), QString::fromUtf8("4 분 @280.7"));
        EXPECT_EQ(column(page2, 104).value(3), QString::fromUtf8("31 분 @273.9"));
    }
}

// The rows are 6.8 apart, and each column moves down only when it prints something. With the third
// name gone, Walk moves up to 267.1 while its 31 minutes stay at 273.9, so a name and its figures
// may no longer share a line. The drawing code has to keep a separate position per column.
TEST_F(Guidance, PlanColumnsAdvanceEachOnItsOwn) {
    // No push-up name: the names close up, minutes and energies keep five rows.
    writeLanguageIni(QByteArray(kLanguageIni).replace("strPushUp=Push-up\n", ""));
    MeasureInfo_SLM.standard = 20;
    platform::Recordset rs = measure({{"mbf_quantity", 20}, {"mbf_standard", 15}, {"muscle_quantity", 30},
                                      {"weight", 70}});
    ModResultPrintDK2::Picture_Print_Exercise_And_Heartbeat(rs, 1);
    EXPECT_EQ(column(page2, 68.5),
              (QStringList{"Quick steps @253.5", "Stretching @260.3", "Walk @267.1", "Stretching @273.9"}));
    EXPECT_EQ(column(page2, 104), (QStringList{QString::fromUtf8("4 분 @253.5"), QString::fromUtf8("4 분 @260.3"),
                                                QString::fromUtf8("6 분 @267.1"), QString::fromUtf8("31 분 @273.9"),
                                                QString::fromUtf8("4 분 @280.7")}));
    EXPECT_EQ(column(page2, 119.4),
              (QStringList{"16 kcal @253.5", "16 kcal @260.3", "56 kcal @267.1", "224 kcal @273.9", "16 kcal @280.7"}));
    // No age: the band of 220; no weight: no minutes, the names and energies still.
    page2.Clear();
    // With a null age nothing is taken off 220, and 60 to 75 percent of it is 132 to 165. Without
    // a weight the minutes column stays empty, but the zero weight must not stop the two other
    // columns.
    rs = measure({{"age", QVariant()}, {"weight", QVariant()}});
    ModResultPrintDK2::Picture_Print_Exercise_And_Heartbeat(rs, 1);
    EXPECT_NE(page2.FindText("132~165"), nullptr);
    EXPECT_TRUE(column(page2, 104).isEmpty());
    EXPECT_EQ(column(page2, 119.4).size(), 5);
    EXPECT_EQ(column(page2, 68.5).size(), 4);
}

// The body case picks the list: 1 and 2 get the aerobic one, 3 and 6 the strength one. Names are
// printed even when there are no minutes, either because the case asks for none or because the
// weight is missing.
TEST_F(Guidance, SubstituteExercisesOfEachList) {
    const QString min = QString::fromUtf8(" 분");
    struct Case {
        int16_t bodyCase;
        QVariant weight;
        const char* heading;
        QStringList names;
        QStringList minutes;
    } cases[] = {
        {1, 70, "AEROBIC LIST", {"Stairs", "Bicycle", "Climbing", "Walk", "Aerobic", "Rope"},
         {"32", "29", "22", "31", "24", "20"}},
        {6, 70, "STRENGTH LIST", {"Push-up", "Sit-up", "Dumbbell", "Barbell"}, {"20", "17", "12", "15"}},
        {3, 70, "STRENGTH LIST", {"Push-up", "Sit-up", "Dumbbell", "Barbell"}, {}},  // no minutes to keep the body
        {2, QVariant(), "AEROBIC LIST", {"Stairs", "Bicycle", "Climbing", "Walk", "Aerobic", "Rope"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyCase);
        page2.Clear();
        platform::Recordset rs = measure({{"weight", c.weight}});
        ModResultPrintDK2::Picture_Print_Exercise_Change(rs, c.bodyCase);
        // The heading shares its y with the first exercise, so the list starts beside it and not
        // below it.
        EXPECT_EQ(column(page2, 140.3), QStringList{QString(c.heading) + " @253.3"});
        QStringList names, minutes;
        // Rows are 5.5 apart, so the sixth name stands at 280.8. The expected y goes through the
        // same number formatting as in column(), which makes the texts comparable in spite of
        // rounding in the sum.
        for (int i = 0; i < c.names.size(); ++i) names << QString("%1 @%2").arg(c.names[i]).arg(253.3 + 5.5 * i);
        for (int i = 0; i < c.minutes.size(); ++i)
            minutes << QString("%1 @%2").arg(c.minutes[i] + min).arg(253.3 + 5.5 * i);
        EXPECT_EQ(column(page2, 156.8), names);
        EXPECT_EQ(column(page2, 189.5), minutes);
        EXPECT_EQ(page2.OpsOf(CanvasOp::Text).front().font.size, 8);
    }
}

// The pedometer flag is set with an average of 0, so the target is 0 although the row holds 1500.
// The page must still print that 0 and go through its sections, leaving out just the menu and the
// advice.
TEST_F(Guidance, NoTargetNoMenuAndNoAdviceWithoutPedometerEnergy) {
    // A target of 0 maps to the name a1000.JPG. Installing that file makes the check meaningful:
    // no image may appear because there is no target, and not because the picture is missing.
    sheet_rows::addImage("a1000.JPG");
    MeasureInfo_SLM.standard = 28;
    platform::Recordset rs = measure({{"mbf_quantity", 20}, {"mbf_standard", 15}, {"muscle_quantity", 27},
                                      {"calory", 1500}});
    tfLifeCorderDataExistState = true;
    lngLifeCorderAverageCalory = 0;
    Get_Member_Result_Print_Second_DELKARII(0, rs, 0);
    EXPECT_NE(page2.FindText("0kcal"), nullptr);
    EXPECT_TRUE(page2.OpsOf(CanvasOp::Image).empty());
    EXPECT_TRUE(column(page2, 13).isEmpty());
    // That is the page itself, the member information and five sections.
    EXPECT_EQ(page2.Notes().size(), 7);  // the header and every section still ran (no logo)
}

// No muscle standard is set here. The fat is over its standard, so the case is 1 or 2, and both
// take off 220: the menu asked for is the same either way.
TEST_F(Guidance, MissingMenuPictureIsSkippedAndTheRestDrawn) {
    platform::Recordset rs = measure(kCase2Row);  // 1780 kcal: a1800.JPG, not installed
    Get_Member_Result_Print_Second_DELKARII(0, rs, 0);
    EXPECT_TRUE(page2.OpsOf(CanvasOp::Image).empty());
    EXPECT_NE(page2.FindText("107~134"), nullptr);
    EXPECT_EQ(page2.Notes().last(), "Picture_Print_Exercise_Change");
}

// An existing member without measurements gives an open set with no rows. The page records its own
// entry and stops before the logo, which is installed here so that drawing it would be noticed.
TEST_F(Guidance, EmptyRecordSetDrawsNothing) {
    addLogo();
    platform::Recordset none = measures(member);
    for (int16_t flag : {0, -1}) {
        Get_Member_Result_Print_Second_DELKARII(0, none, flag);
        // The flag -1 sends the page to the printer and 0 to the screen, so the canvas to inspect
        // changes with it.
        RecordingCanvas& target = flag == -1 ? printer : page2;
        EXPECT_EQ(target.Notes(), QStringList{"Get_Member_Result_Print_Second_DELKARII"}) << flag;
        EXPECT_TRUE(target.OpsOf(CanvasOp::Text).empty());
    }
}

// The printed page has its own set of drawing routines and reports progress after the steps,
// ending at 100. Its positions differ slightly from the screen: the food target line stands at
// 56.5 instead of 56.1. JAPAN uses another font and leaves out the calorie figure, yet still gets
// the menu picked from that figure.
TEST_F(Guidance, PrinterTwinsWithTheProgressAndTheCountryFace) {
    sheet_rows::addImage("n1800.JPG");
    tfResultPaperNormal = false;  // pre-printed paper takes the "n" menus
    MeasureInfo_SLM.standard = 28;
    // Pre-printed paper carries the page in every country, ENGLISH too.
    for (const char* country : {"KOREA", "JAPAN", "ENGLISH"}) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        // The canvas keeps what earlier countries drew, and both the exact list of notes and the
        // single image depend on starting empty.
        printer.Clear();
        platform::Recordset rs = measure(kCase2Row);
        Get_Member_Result_Print_Second_DELKARII(0, rs, -1);
        // The progress notes are recorded on the same canvas as the drawing, so this one list
        // fixes their order relative to the sections. There is no logo step among them.
        EXPECT_EQ(printer.Notes(),
                  (QStringList{"Get_Member_Result_Print_Second_DELKARII", "progress 20",
                               "REAL_Picture_Print_Member_Info",
                               "progress 30", "REAL_Picture_Print_Food_Standard_Target", "progress 50",
                               "REAL_Picture_Print_Food_Nutrition_Guide", "progress 70",
                               "REAL_Picture_Print_Food_Menu_Guide", "progress 80",
                               "REAL_Picture_Print_Exercise_And_Heartbeat", "progress 90",
                               "REAL_Picture_Print_Exercise_Change", "progress 100"}));
        EXPECT_TRUE(page2.Ops().empty());
        const bool japan = QString(country) == "JAPAN";
        const CanvasOp* goal = printer.FindText(QString::fromUtf8("체지방량 감량"));
        ASSERT_NE(goal, nullptr);
        EXPECT_DOUBLE_EQ(goal->y1, 56.5);
        EXPECT_EQ(goal->font.name, QString::fromUtf8(japan ? "ＭＳ ゴシック" : "굴림"));
        EXPECT_EQ(printer.FindText("1780kcal") != nullptr, !japan);  // no calorie figure in JAPAN
        const std::vector<CanvasOp> images = printer.OpsOf(CanvasOp::Image);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_TRUE(images[0].text.endsWith("n1800.JPG"));
    }
}

// Sends the same page through the real printer canvas, which the recording canvas cannot vouch
// for: text must be extractable and the picture embedded. The test is skipped where the extraction
// tool is absent.
TEST_F(Guidance, PrintsIntoAPdfFile) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    sheet_rows::addImage("a1800.JPG");
    MeasureInfo_SLM.standard = 28;
    const QString pdfPath = root + "page2.pdf";
    {
        QPdfWriter pdf(pdfPath);
        // The canvas draws through the writer and so is declared after it: it is destroyed first,
        // while the writer still exists. The inner block ends both before the file is read.
        platform::PrinterCanvas paper(&pdf);
        paper.SetPaperSize(platform::vbPRPSA4);
        // The layout positions are millimetres, so the scale has to be set before the page is
        // drawn.
        paper.SetScaleMode(platform::vbMillimeters);
        Sheet_Targets.Printer = &paper;
        platform::Recordset rs = measure(kCase2Row);
        Get_Member_Result_Print_Second_DELKARII(0, rs, -1);
        paper.EndDoc();
        // The global target is pointed back at the recording canvas before the local one goes out
        // of scope; otherwise it would keep a dangling pointer.
        Sheet_Targets.Printer = &printer;
    }
    QProcess p;
    // The dash makes pdftotext write to standard output, so no second file is needed.
    p.start("pdftotext", {pdfPath, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // (pdftotext does not give back every digit of the embedded CJK face; the recording
    // canvas tests check those texts.)
    for (const char* expected : {"체지방량 감량", "Less fat", "107~134", "Sit-up", "AEROBIC LIST"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The menu picture is in the file.
    QProcess images;
    images.start("pdfimages", {"-list", pdfPath});
    ASSERT_TRUE(images.waitForFinished(30000));
    // The listing starts with two heading lines, the column names and a rule, so three non-empty
    // lines mean at least one embedded image.
    EXPECT_GE(QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(), 3);
}
