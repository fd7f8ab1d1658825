// The Korean guidance pages (page 2) of QALM 810 and QALM 610 on recording
// canvases: the entries' order and print progress, the body-balance and
// abdominal-fat comments, the fatness marks, the food standard target with its
// memory for the pedometer sheet, the exercise plan and the substitute exercises.
// The expected places, texts and numbers are the page layouts' own.
#include "comment_sources.h"
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/food_target.h"
#include "sheets/engine/guidance_page.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_entries.h"
#include "sheets/qalm610_410/qalm610_second.h"
#include "sheets/qalm810/qalm810_entries.h"
#include "sheets/qalm810/qalm810_second.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// Every body type but 1 and 7 has a two-line comment "Type n|line two".
QByteArray bodyTypeComments() {
    QByteArray out;
    // Type 7 is skipped because languageIni() writes that key itself, with a text that has no bar;
    // a second value here would make it unclear which one is read.
    for (int n = 2; n <= 20; ++n)
        if (n != 7) out += "QALM810_" + QByteArray::number(n) + "=Type " + QByteArray::number(n) + "|line two\n";
    return out;
}

// The "|" in a value marks where the pages break a comment into printed lines. bodyTypeComments()
// adds bare keys without a section header, so it has to stay inside the body type section, before
// the next "[...]" line. The exercise names are plain English so that the tests can look them up
// as exact texts.
QByteArray languageIni() {
    return
    "[EXERCISE_HELPER]\n"
    "strQuickSteps=Quick steps\nstrStretching=Stretching\nstrPushUp=Push-up\nstrWalk=Walk\n"
    "strAbdominalMusclesExercise=Sit-up\nstrBicycleRider=Bicycle\nstrBarbellExercise=Barbell\n"
    "strAerobic=Aerobic\nstrUpDownStairs=Stairs\nstrRopeskipping=Rope\nstrDumbbellExercise=Dumbbell\n"
    "strClimbing=Climbing\nstrAerobicsTraining=AEROBIC LIST\nstrStrengthTraining=STRENGTH LIST\n"
    "[INI_QALM810_BODY_TYPE_COMMENT]\n"
    "QALM810_1=Type one|second line|\nQALM810_7=No bar in this comment\n" + bodyTypeComments() +
    "AbdominalFat_1=Under one|under two\nAbdominalFat_2=Normal one|normal two\nAbdominalFat_3=Over one|over two\n"
    "[MIRDA_FIX_COMMENT]\nstrMIRDAFixCommentBMI=BMI one|BMI two\n"
    "[INI_BODY_TYPE_EDEMA]\nstrBodyTypeEdemaSecond=Edema note|kept whole\n"
    "[QALM610_SECOND_PAGE_COMMENT]\n"
    "strQALM610AbdominalFatCommentUnder=610 under|two\nstrQALM610AbdominalFatCommentOptimal=610 optimal|two\n"
    "strQALM610AbdominalFatCommentOver=610 over|two\n";
}

// Each test stores a measurement with measure(), calls a section or a whole page, then reads back
// what was drawn. Functions named Picture_... draw on page2, the screen canvas, and those named
// REAL_... draw on printer. The sections also read and write global variables, so state can pass
// from one call to the next within a test.
class QalmSecondPage : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        writeLanguageIni(languageIni());
        // Both sheet targets point at canvases owned by this fixture, so a test can check that one
        // target was drawn on and the other left alone.
        Sheet_Targets.picMemberResultSecond = &page2;
        Sheet_Targets.Printer = &printer;
        strMultiCountry = "KOREA";
        strSelectMachine = "QALM 810";
        member = addMember("000810");
        // The second member is female (sex "0"); measure() picks her when ofFemale is true, for
        // the limits that differ by sex.
        female = addMember("000811", "0");
        openKoreanComments();
    }
    // The comment database, the page 1 limits and the average calory are globals that outlive the
    // fixture object. They are put back here so that the next test doesn't start with the values
    // of this one. The base class is torn down last, as it was set up first.
    void TearDown() override {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        MeasureInfo_Sheet_Limits_Init();
        lngLifeCorderAverageCalory = 0;
        SheetFixture::TearDown();
    }

    // The Korean comment database as the build makes it from the shipped comment tables.
    static void openKoreanComments() {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        // Static, so the database is built once per test process and kept until the process ends.
        // Each test then works on its own copy of it, and the slow build isn't repeated.
        static QTemporaryDir made;
        const QString file = made.filePath("KOREA.mdb");
        QString error;
        if (!QFile::exists(file)) {
            // A failed ASSERT returns from this function alone, not from SetUp(). GoogleTest still
            // skips the test body after a fatal failure during set-up.
            ASSERT_TRUE(commentdb::Build_Comment_Database(
                QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/../tools/commentdb/comments"),
                commentdb::Language_Of_Country("KOREA"), file, Default_Database_Password(), error))
                << error.toStdString();
        }
        // QFile::copy() refuses to overwrite, so a file left at the target path has to go first.
        // The result of remove() is ignored because having no file there is fine.
        QFile::remove(Pyrano_Comment_DataBase_Path());
        ASSERT_TRUE(QFile::copy(file, Pyrano_Comment_DataBase_Path()));
        Pyrano_Comment_DataBase_Open();
        ASSERT_TRUE(dbPyranoComment.IsOpen());
    }

    // The member's measurements with a new one of these columns, the canvases cleared.
    platform::Recordset measure(const std::map<QString, QVariant>& columns, bool ofFemale = false) {
        // Both canvases are cleared here, so one measure() call can be followed by a screen run
        // and a paper run, each checked on its own. Two runs on the same target without a
        // measure() between them add up on that canvas.
        page2.Clear();
        printer.Clear();
        const qint64 who = ofFemale ? female : member;
        // Sex is only a default: the loop below assigns the given columns afterwards, so a "sex"
        // among them would win. A column given as an invalid QVariant() stands for a value that is
        // absent.
        std::map<QString, QVariant> row{{"sex", ofFemale ? "0" : "1"}};
        for (const auto& [k, v] : columns) row[k] = v;
        // Each call stores its row one day after the previous one, starting at 2024-07-01, so rows
        // of one test never share a date. Earlier rows stay in the database, and the counter is
        // shared by both members.
        addMeasure(who, ofFemale ? "000811" : "000810", QDate(2024, 7, 1).addDays(day++).toString("yyyy-MM-dd"),
                   "09:00:00", row);
        return measures(who);
    }
    // Every text of the canvas at x, "text@y", in order.
    static QStringList column(const RecordingCanvas& c, double x) {
        // The x is compared with a small tolerance because places are floating-point numbers. In
        // the result, arg() writes y without trailing zeros, so 54.0 reads "54" and 54.5 reads
        // "54.5"; expected strings must use the same form.
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (std::abs(op.x1 - x) < 1e-6) out << QString("%1@%2").arg(op.text).arg(op.y1);
        return out;
    }
    // The places of every "v", "x,y".
    static QStringList ticks(const RecordingCanvas& c) {
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.text == "v") out << QString("%1,%2").arg(op.x1).arg(op.y1);
        return out;
    }
    // The entry, sections and progress notes in order.
    static QStringList ran(const RecordingCanvas& c) {
        // Notes with other beginnings are dropped, so a new kind of note doesn't disturb the
        // expected order. Printer sections carry the REAL_ prefix, while the page entry has the
        // same name on both targets.
        QStringList names;
        for (const QString& n : c.Notes())
            if (n.startsWith("Get_Member") || n.startsWith("Picture_Print") || n.startsWith("REAL_") ||
                n.startsWith("progress"))
                names << n;
        return names;
    }
    // Limits as page 1 fills them: weight 60-80 (standard 70), muscle 28-34 (31), BMI 18.5-23, fat top 18.
    static void pageOneLimits() {
        // These are globals which page 1 would normally have filled before page 2 runs. Tests that
        // print differences or fatness marks must call this first; TearDown() resets the limits.
        MeasureInfo_Weight.low_limit = 60;
        MeasureInfo_Weight.standard = 70;
        MeasureInfo_Weight.top_limit = 80;
        MeasureInfo_SLM.low_limit = 28;
        MeasureInfo_SLM.standard = 31;
        MeasureInfo_SLM.top_limit = 34;
        MeasureInfo_BMI.low_limit = 18.5;
        MeasureInfo_BMI.top_limit = 23;
        MeasureInfo_BODYFAT.low_limit = 10;
        MeasureInfo_BODYFAT.standard = 14;
        MeasureInfo_BODYFAT.top_limit = 18;
    }

    RecordingCanvas page2, printer;
    qint64 member = 0, female = 0;
    // GoogleTest makes a new fixture object for each test, so the dates start again from the first
    // day.
    int day = 0;
};

// Fat mass 20 kg against a standard of 14 (QALM 810 case 1, general case 1 with the muscle at 31).
const std::map<QString, QVariant> kFatRow{
    {"weight", 75},        {"mbf_quantity", 20},   {"mbf_standard", 14}, {"mbf_standard_under", 10},
    {"mbf_standard_over", 18}, {"muscle_quantity", 31}, {"BMI", 24},   {"age", 40},
    {"calory", 2100},      {"bmr", 1500},          {"whr_rate", 0.9},    {"vsr", 0.35},
    {"whr_level", 9},      {"vfa", 90},            {"fat_xy", "47"},     {"bujong_judge", 1}};

// The row is taken by value, so kFatRow itself never changes. A changed column replaces the one in
// the row, and a new column is added.
std::map<QString, QVariant> with(std::map<QString, QVariant> row, const std::map<QString, QVariant>& changes) {
    for (const auto& [k, v] : changes) row[k] = v;
    return row;
}

}  // namespace

TEST_F(QalmSecondPage, EntriesRunTheirSectionsWithTheProgressOfEachStep) {
    pageOneLimits();
    const QStringList qalm810{"Get_Member_Result_Print_Second_QALM810", "progress 20", "REAL_Picture_Print_Member_Info",
                              "progress 30", "REAL_Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810",
                              "progress 40", "REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810",
                              "progress 50", "REAL_Picture_Print_Fatness_Judge_Comment_QALM810", "progress 60",
                              "REAL_Picture_Print_Food_Standard_Target_QALM810", "progress 70",
                              "REAL_Picture_Print_Exercise_And_Heartbeat_QALM810", "progress 90",
                              "REAL_Picture_Print_Exercise_Change_QALM810", "progress 100"};
    platform::Recordset rs = measure(kFatRow);
    // The last argument selects the target: -1 runs the page on the printer with progress notes, 0
    // runs it on the screen without them. The check that page2 has no text shows that the paper
    // run doesn't draw on the screen as well.
    Get_Member_Result_Print_Second_QALM810(0, rs, -1);
    EXPECT_EQ(ran(printer), qalm810);
    EXPECT_TRUE(page2.Texts().isEmpty());

    // Screen: the same sections without progress.
    rs = measure(kFatRow);
    Get_Member_Result_Print_Second_QALM810(0, rs, 0);
    // The screen order is derived from the printer list instead of being written twice: the
    // lookahead drops the progress notes, then the REAL_ prefix is taken off. If a section is
    // added for both targets, one list needs the change.
    QStringList screen = qalm810.filter(QRegularExpression("^(?!progress)"));
    screen.replaceInStrings("REAL_", "");
    EXPECT_EQ(ran(page2), screen);

    // No row: nothing at all, not even the progress.
    platform::Recordset none;
    printer.Clear();
    // The entry notes its own name before it looks at the recordset, so that one note remains
    // although no section runs.
    Get_Member_Result_Print_Second_QALM810(0, none, -1);
    EXPECT_EQ(ran(printer), QStringList{"Get_Member_Result_Print_Second_QALM810"});

    strSelectMachine = "QALM 610";
    // "progress 50" and "progress 60" follow each other with no section between them: on this
    // page, finding the body case reports a step of its own. QALM 810 reports nothing there.
    const QStringList qalm610{"Get_Member_Result_Print_Second_QALM610", "progress 20",
                              "REAL_Picture_Print_Member_Info_QALM610", "progress 30",
                              "REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610", "progress 40",
                              "REAL_Picture_Print_Fatness_Judge_Comment_QALM610", "progress 50", "progress 60",
                              "REAL_Picture_Print_Food_Standard_Target_QALM610", "progress 70",
                              "REAL_Picture_Print_Exercise_And_Heartbeat_QALM610", "progress 85",
                              "REAL_Picture_Print_Exercise_Change_QALM610", "progress 100"};
    // A fresh measure() also clears the notes of the runs above, which would otherwise come before
    // this page's notes.
    rs = measure(kFatRow);
    Get_Member_Result_Print_Second_QALM610(0, rs, -1);
    EXPECT_EQ(ran(printer), qalm610);
}

namespace {
// Small replacements for the page's section functions. Each leaves a note on the printer canvas,
// and the names begin with "Picture_Print" because ran() would filter out others. caseZero()
// returns the body case that stops the page.
int16_t caseZero(platform::Recordset&) { return 0; }
void noted(const char* name) { Sheet_Printer().Note(name); }
void before(platform::Recordset&) { noted("Picture_Print_Before"); }
void after(platform::Recordset&, int16_t) { noted("Picture_Print_After"); }
void header(kit::SectionRun&, platform::Recordset&, bool) { noted("Picture_Print_Header"); }
}  // namespace

TEST_F(QalmSecondPage, ABodyCaseBelowOneEndsThePageAfterTheSectionsBeforeIt) {
    // The body case fails (0) only when its columns cannot be read; the run is
    // tried with a body case of 0 and the progress values of both pages.
    const kit::Guidance_Step first[] = {{before, before, 50}};
    // Neither these two sections nor their progress values 70 and 85 may appear in the notes,
    // since both steps come after the body case. The step in first reports its 50 before the case
    // is asked for.
    const kit::Guidance_Case_Step rest[] = {{after, after, 70}, {after, after, 85}};
    struct Case {
        int caseProgress, endProgress;
        QStringList notes;
    } cases[] = {
        // QALM 810: the bar stays at the last value before the food target.
        {0, 0, {"Get_Member_Result_Print_Second_QALM810", "progress 20", "Picture_Print_Header", "progress 30",
                "Picture_Print_Before", "progress 50"}},
        // QALM 610: 50, 60, 100.
        {60, 100, {"Get_Member_Result_Print_Second_QALM810", "progress 20", "Picture_Print_Header", "progress 30",
                   "Picture_Print_Before", "progress 50", "progress 60", "progress 100"}},
    };
    for (const Case& c : cases) {
        printer.Clear();
        // A progress value of 0 means no report at that point. With 60 and 100, both are still
        // reported when the body case stops the page, so the bar reaches its end although the
        // sections between them are skipped.
        const kit::Guidance_Page page{.name = "Get_Member_Result_Print_Second_QALM810", .header = header,
                                      .before = first, .bodyCase = caseZero, .caseProgress = c.caseProgress,
                                      .after = rest, .endProgress = c.endProgress};
        platform::Recordset rs = measure(kFatRow);
        kit::Draw_Guidance_Page(page, rs, -1);
        EXPECT_EQ(ran(printer), c.notes);
    }
}

// The body-type block at x 92 comes from the fat_xy cell, unless bujong_judge is 3, when the edema
// note takes its place. That note isn't split at its bar and stands at y 54, while the split
// comments start at 54.5. The BMI comment at x 91 is printed in all three cases.
TEST_F(QalmSecondPage, BodyBalanceCommentsOfTheCellOrTheEdemaNote) {
    struct Case {
        const char* fatXy;
        int bujong;
        QStringList at92;  // the body-type block from x 92
    } cases[] = {
        // An empty code is cell (0, 0): type 1 (its last, empty piece leaves no ink).
        {"", 1, {"Type one@54.5", "second line@58.5"}},
        // A comment without "|" prints nothing (type 7).
        {"42", 1, {}},
        {"", 3, {"Edema note|kept whole@54"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fatXy);
        platform::Recordset rs = measure({{"fat_xy", c.fatXy}, {"bujong_judge", c.bujong}});
        ModResultPrintQALM810::Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810(rs);
        EXPECT_EQ(column(page2, 92), c.at92);
        EXPECT_EQ(column(page2, 91), (QStringList{"BMI one@87.5", "BMI two@91"}));
    }
    // ";5" is column 10, row 5: the comment of that cell.
    platform::Recordset rs = measure({{"fat_xy", ";5"}});
    ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810(rs);
    // The expected text is fetched through the page's own lookup, so the test checks that the code
    // ";5" leads to cell (10, 5) without repeating the comment of that cell.
    const QString cell = Get_Body_Type_From_FATTYPE(10, 5);
    // A comment without a bar prints nothing, so such a text in this cell would make the
    // comparison below meaningless.
    ASSERT_TRUE(cell.contains('|'));
    const QStringList pieces = cell.split('|');
    const QStringList printed = column(printer, 92);
    // Stops the test before first() is called on an empty list. The equal count also relies on the
    // comment having no empty last piece, since an empty piece leaves no text on the canvas.
    ASSERT_EQ(printed.size(), pieces.size());
    EXPECT_EQ(printed.first(), pieces.first() + "@54.5");
    const CanvasOp* first = printer.FindText(pieces.first());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->font.size, 8);  // 9 on screen
}

// Each case expects two marks: the visceral fat level at y 145.3 and the band of the waist ratio
// at y 175.4. Paper marks stand 0.5 or 0.8 further right than those on the screen. Levels 9 and 16
// share one mark place but get different words. For the female member a ratio of 0.85 is still in
// band 2, and 0.86 is in band 3.
TEST_F(QalmSecondPage, AbdominalMarksAndSentence) {
    struct Case {
        std::map<QString, QVariant> row;
        bool ofFemale;
        QStringList screenTicks, paperTicks;
        const char* typeWord;
        const char* ratio;
        int band;
    } cases[] = {
        {{{"whr_rate", 0.85}, {"whr_level", 8}}, true, {"21,145.3", "36.7,175.4"}, {"21.8,145.3", "37.2,175.4"},
         "균형형", "0.85", 2},
        {{{"whr_rate", 0.86}, {"whr_level", 9}}, true, {"45.5,145.3", "57.6,175.4"}, {"46,145.3", "58.1,175.4"},
         "경계형", "0.86", 3},
        {{{"whr_rate", 0.74}, {"whr_level", 16}}, false, {"45.5,145.3", "14.1,175.4"}, {"46,145.3", "14.6,175.4"},
         "고도내장비만", "0.74", 1},
        // Only a V.S.R.: its band, and "0.00" as the W.H.R.
        {{{"whr_rate", 0}, {"vsr", 0.40}, {"whr_level", 3}}, false, {"21,145.3", "57.6,175.4"},
         {"21.8,145.3", "58.1,175.4"}, "피하형", "0.00", 3},
        {{{"whr_rate", 0}, {"vsr", 0.30}, {"whr_level", 3}}, false, {"21,145.3", "14,175.4"},
         {"21.8,145.3", "14.5,175.4"}, "피하형", "0.00", 1},
    };
    // The first pieces of the AbdominalFat_1 to AbdominalFat_3 texts in languageIni(), in band
    // order; band 1 is index 0.
    const char* bandComments[] = {"Under one", "Normal one", "Over one"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        // An area of 60 gets the middle word for both sexes, so one expected sentence serves all
        // the cases. The bounds of the area words have their own loop further down.
        platform::Recordset rs = measure(with(c.row, {{"vfa", 60}}), c.ofFemale);
        ModResultPrintQALM810::Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810(rs);
        ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810(rs);
        EXPECT_EQ(ticks(page2), c.screenTicks);
        EXPECT_EQ(ticks(printer), c.paperTicks);
        const QStringList lines = column(page2, 92);
        // Three lines of the sentence plus the two pieces of the band comment. The count is
        // asserted because the checks below index into the list.
        ASSERT_EQ(lines.size(), 5) << lines.join("\n").toStdString();
        EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8(" 단계로 ") + QString::fromUtf8(c.typeWord) +
                                      QString::fromUtf8("이고,  내장지방@122")))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("면적은 60cm²(으)로적정에 속하며, 복부비만율(W.H.R.)이 ") +
                                        c.ratio + QString::fromUtf8("(으)로@125.5")))
            << lines[1].toStdString();
        // The band decides both this phrase and the comment under it. In the cases with only a
        // V.S.R. the sentence shows "0.00", yet the band still follows the V.S.R.: 0.40 gives band
        // 3 and 0.30 gives band 1.
        EXPECT_EQ(lines[2], Get_DP_Abodominal_Fat_FIXED_COMMENT(c.band, 0) + QString::fromUtf8("입니다.@129"));
        EXPECT_EQ(lines[3], QString(bandComments[c.band - 1]) + "@136");
        ASSERT_NE(page2.FindText(Get_DP_SECOND_FIXED_COMMENT(3)), nullptr);
        EXPECT_EQ(page2.FindText(Get_DP_SECOND_FIXED_COMMENT(3))->x1, 91.7);
    }

    // The area words by sex at their bounds.
    const std::tuple<int, bool, const char*> areas[] = {{40, true, "적정"}, {39, true, "이하"}, {81, true, "이상"},
                                                         {50, false, "적정"}, {101, false, "이상"}};
    // The limits depend on sex: 40 is still the middle word for the female member and 39 is below
    // it, while 50 is the middle word for the male one. An area of 81 is over for her and 101 is
    // over for him. value(1) gives an empty string if the line wasn't printed, so the check fails
    // instead of crashing.
    for (const auto& [vfa, ofFemale, word] : areas) {
        platform::Recordset rs = measure({{"whr_rate", 0.8}, {"whr_level", 5}, {"vfa", vfa}}, ofFemale);
        ModResultPrintQALM810::Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810(rs);
        EXPECT_TRUE(column(page2, 92).value(1).startsWith(QString::fromUtf8("면적은 %1cm²(으)로%2에")
                                                              .arg(vfa)
                                                              .arg(QString::fromUtf8(word))))
            << vfa;
    }

    // Neither ratio: fixed comment 4 alone, 6.5 points on paper.
    platform::Recordset rs = measure({{"whr_rate", 0}, {"vsr", QVariant()}});
    ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810(rs);
    const QStringList texts = printer.Texts();
    // Marks are texts too, so a count of one also proves that neither scale got a "v".
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], Get_DP_SECOND_FIXED_COMMENT(4));
    const CanvasOp* alone = printer.FindText(texts[0]);
    EXPECT_EQ(alone->x1, 91.7);
    EXPECT_EQ(alone->y1, 130);
    EXPECT_EQ(alone->font.size, 6.5);
}

// On this page the sentence takes two lines and leaves out the visceral fat area, so the vfa of
// 120 appears in none of the texts expected here. Places and type size differ from QALM 810, but
// the band is found in the same way: 0.91 for the male member is band 3.
TEST_F(QalmSecondPage, Qalm610AbdominalSentenceInTwoLines) {
    strSelectMachine = "QALM 610";
    platform::Recordset rs = measure({{"whr_rate", 0.91}, {"whr_level", 9}, {"vfa", 120}});
    ModResultPrintQALM610::Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610(rs);
    EXPECT_EQ(ticks(page2), (QStringList{"48.5,139", "60.7,169"}));
    const QStringList lines = column(page2, 95);
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QString::fromUtf8("고객은 현재 내장 지방 레벨이 9단계로 경계형 이고,@115"));
    EXPECT_EQ(lines[1], QString::fromUtf8("복부비만율(W.H.R.)이 0.91(으)로 ") + Get_DP_Abodominal_Fat_FIXED_COMMENT(3, 0) +
                            QString::fromUtf8("입니다.@119"));
    EXPECT_EQ(lines.mid(2, 2), (QStringList{"610 over@124.5", "two@128.5"}));
    // The fixed comment stands at the same x as the sentence here, so it is the fifth entry of
    // this column. On QALM 810 it has an x of its own, 91.7.
    EXPECT_EQ(lines[4], Get_DP_SECOND_FIXED_COMMENT(3) + "@173");

    // With no W.H.R. the V.S.R. of 0.30 sets the mark to the lowest band, at x 17.2, while the
    // sentence still prints the ratio as 0.00.
    rs = measure({{"whr_rate", 0}, {"vsr", 0.30}, {"whr_level", 2}});
    ModResultPrintQALM610Real::REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610(rs);
    EXPECT_EQ(ticks(printer), (QStringList{"24,139", "17.2,169"}));
    EXPECT_TRUE(column(printer, 95).value(1).startsWith(QString::fromUtf8("복부비만율(W.H.R.)이 0.00(으)로 ")));
    // column() appends "@y" to each text; section() cuts it off again so that FindText() can look
    // up the drawn text and its font.
    EXPECT_EQ(printer.FindText(column(printer, 95).value(1).section('@', 0, 0))->font.size, 8);

    // A V.S.R. of 0 counts as absent, just like the null one in the QALM 810 test, so the fixed
    // comment stands alone.
    rs = measure({{"whr_rate", 0}, {"vsr", 0}});
    ModResultPrintQALM610::Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610(rs);
    ASSERT_EQ(page2.Texts(), QStringList{Get_DP_SECOND_FIXED_COMMENT(4)});
    const CanvasOp* alone = page2.FindText(Get_DP_SECOND_FIXED_COMMENT(4));
    EXPECT_EQ(QString("%1,%2 %3 %4").arg(alone->x1).arg(alone->y1).arg(alone->font.size).arg(alone->font.bold ? "bold" : "plain"),
              "100,130 9 bold");
}

// Weight, fat and muscle have three rows each, BMI has four. The first two cases put values
// exactly on a limit, the next ones 0.1 beyond. For BMI, 18.4 is in the first row, 22.9 in the
// second, 23 and 25 in the third, and 25.1 in the fourth.
TEST_F(QalmSecondPage, FatnessMarksAndDifferences) {
    pageOneLimits();
    struct Case {
        double weight, fat, muscle, bmi;
        QStringList qalm810;  // "v" places: weight, fat, muscle, BMI
        QStringList differences;
    } cases[] = {
        // Limits themselves are within; BMI at its top limit is row 3.
        {60, 10, 34, 23, {"12,67.5", "52.5,67.5", "12,97", "52.5,99.2"}, {"-10.0", "-4.0", "+3.0"}},
        {80, 18, 28, 25, {"12,67.5", "52.5,67.5", "12,97", "52.5,99.2"}, {"+10.0", "+4.0", "-3.0"}},
        {59.9, 9.9, 27.9, 25.1, {"12,63.2", "52.5,63.2", "12,92.7", "52.5,103.5"}, {"-10.1", "-4.1", "-3.1"}},
        {70, 14, 31, 18.4, {"12,67.5", "52.5,67.5", "12,97", "52.5,90.4"}, {"0.0", "0.0", "0.0"}},
        {80.1, 18.1, 34.1, 22.9, {"12,72", "52.5,72", "12,101.6", "52.5,94.9"}, {"+10.1", "+4.1", "+3.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        // Differences are taken from the standards, not from the limits: a weight of 60 gives 60 -
        // 70 = -10.0 and a muscle of 34 gives 34 - 31 = +3.0. A difference of zero prints "0.0"
        // without a sign.
        platform::Recordset rs = measure(with(kFatRow, {{"weight", c.weight}, {"mbf_quantity", c.fat},
                                                        {"muscle_quantity", c.muscle}, {"BMI", c.bmi}}));
        ModResultPrintQALM810::Picture_Print_Fatness_Judge_Comment_QALM810(rs);
        EXPECT_EQ(ticks(page2), c.qalm810);
        QStringList differences;
        // Whatever isn't a mark is a difference. There are three for four marks because BMI prints
        // none.
        for (const QString& t : page2.Texts())
            if (t != "v") differences << t;
        EXPECT_EQ(differences, c.differences);
        // The fat difference stands 0.5 mm under its mark's top.
        const double fatY = c.qalm810[1].section(',', 1).toDouble();
        EXPECT_EQ(column(page2, 65), QStringList{c.differences[1] + "@" + QString::number(fatY + 0.5)});
    }
    // QALM 610: the columns side by side; a member within range on all three shows three marks at 85.5.
    platform::Recordset rs = measure(with(kFatRow, {{"weight", 70}, {"mbf_quantity", 14}, {"BMI", 25}}));
    // A BMI of exactly 25 is still in the third row, at y 87.9; the 25.01 below moves the mark to
    // 92.1. The other three values equal their standards.
    ModResultPrintQALM610Real::REAL_Picture_Print_Fatness_Judge_Comment_QALM610(rs);
    EXPECT_EQ(ticks(printer), (QStringList{"14,85.5", "67,85.5", "117,85.5", "169.5,87.9"}));
    EXPECT_EQ(column(printer, 134), QStringList{"0.0@85.8"});
    rs = measure(with(kFatRow, {{"BMI", 25.01}}));
    ModResultPrintQALM610::Picture_Print_Fatness_Judge_Comment_QALM610(rs);
    EXPECT_EQ(ticks(page2).last(), "169.5,92.1");
}

TEST_F(QalmSecondPage, FoodTargetByPlanWithItsMemory) {
    pageOneLimits();
    struct Case {
        int16_t bodyCase;
        std::map<QString, QVariant> row;
        const char* fatDifference;
        const char* muscleDifference;
        QStringList at95;  // amount, pace, weeks
        const char* headline;
        const char* intake;  // at (177, 207.5), nullptr for none
        int16_t group;
        const char* memory3;
    } cases[] = {
        {1, {{"calory", 2100}}, "3.2", "0.0", {"3.2@204.5", "0.5@211", "6주@217.5"}, "550", "1880kcal", 1,
         "330kcal"},
        {4, {{"calory", 2100}}, "0.0", "-1.2", {"1.2@204.5", "0.5@211", "2주@217.5"}, "440", "2804kcal", 2,
         "264kcal"},
        {3, {{"calory", 2100}}, "0.0", "0.0", {"0.0@204.5", "0@211", "0주@217.5"}, "0", nullptr, 3, "소모한다. "},
        // An excess of 0.0 prints no weeks; without calory the intake is the unit alone.
        {1, {{"calory", QVariant()}}, "0.0", "0.0", {"0.0@204.5", "0.5@211"}, "550", "kcal", 1, "330kcal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyCase);
        platform::Recordset rs = measure(with(kFatRow, c.row));
        // The section takes the amount to change from these globals, so they are set by hand when
        // it runs alone. They differ from the row on purpose: the fat difference at x 55 is 6.0,
        // while the amount at x 95 is 3.2. The muscle difference loses its sign when printed as an
        // amount.
        strFoodMenuFatDifference = c.fatDifference;
        strFoodMenuMuscleDifference = c.muscleDifference;
        // Cleared before each run, so a group left by the previous case can't make the check below
        // pass.
        intFoodTargetGroup = 0;
        ModResultPrintQALM810::Picture_Print_Food_Standard_Target_QALM810(rs, c.bodyCase);
        EXPECT_EQ(column(page2, 95), c.at95);
        EXPECT_EQ(column(page2, 35), (QStringList{"75.0@204.5", "20.0@211", "31.0@217.5"}));
        // Differences from the standards of pageOneLimits(): 75 - 70, 20 - 14 and 31 - 31.
        EXPECT_EQ(column(page2, 55), (QStringList{"+5.0@204.5", "+6.0@211", "0.0@217.5"}));
        EXPECT_EQ(column(page2, 40), QStringList{"1500@224"});
        const QString energy = c.row.at("calory").isValid() ? "2100" : "";
        EXPECT_EQ(column(page2, 140).value(0), energy.isEmpty() ? QString() : energy + "@192");
        ASSERT_NE(page2.FindText(c.headline), nullptr);
        // The keep plan has no intake figure to compare, so its case carries nullptr and skips
        // this check.
        if (c.intake) { EXPECT_EQ(column(page2, 177).value(0), QString(c.intake) + "@207.5"); }
        // The group, the headline and the third text are what the screen run leaves behind for the
        // pedometer sheet.
        EXPECT_EQ(intFoodTargetGroup, c.group);
        EXPECT_EQ(strFoodTargetValue, c.headline);
        EXPECT_EQ(strFoodTargetText3, QString::fromUtf8(c.memory3));
    }
    // The printer leaves the memory; its keep plan drops the last characters, its
    // energy figure stands at 139.2 and the fat difference is the case's.
    platform::Recordset rs = measure(kFatRow);
    strFoodMenuFatDifference = "6.0";
    // Preset to 1 although this run uses the keep plan, for which the screen run above stored 3.
    // If the printer wrote to the memory, the value would change.
    intFoodTargetGroup = 1;
    ModResultPrintQALM810Real::REAL_Picture_Print_Food_Standard_Target_QALM810(rs, 5);
    EXPECT_EQ(intFoodTargetGroup, 1);
    EXPECT_EQ(column(printer, 139.2), QStringList{"2100@192"});
    EXPECT_EQ(column(printer, 138), QStringList{QString::fromUtf8("소모한다@226.5")});
    EXPECT_EQ(column(printer, 175), (QStringList{QString::fromUtf8("현재활동수준@223.5"),
                                                 QString::fromUtf8("유지 및 향상 @226.5")}));
    // On paper without any energy figure the plan is left out from the headline on.
    rs = measure(with(kFatRow, {{"calory", QVariant()}}));
    ModResultPrintQALM810Real::REAL_Picture_Print_Food_Standard_Target_QALM810(rs, 1);
    // The headline is absent, but the amounts at x 95 are still printed, so the section stops part
    // of the way and not at its start. On screen the same row prints the headline and a bare
    // "kcal".
    EXPECT_EQ(printer.FindText("550"), nullptr);
    EXPECT_FALSE(column(printer, 95).isEmpty());

    // With pedometer data its average stands in for calory, in both places and in the intake.
    tfLifeCorderDataExistState = true;
    // The row still holds a calory of 2100, so the 1800 on the page can come only from the
    // pedometer average. The intake follows it: 1800 - 220 = 1580, and 3.5 / 0.5 gives 7 weeks.
    lngLifeCorderAverageCalory = 1800;
    rs = measure(kFatRow);
    strFoodMenuFatDifference = "3.5";
    ModResultPrintQALM810::Picture_Print_Food_Standard_Target_QALM810(rs, 2);
    EXPECT_EQ(column(page2, 90), QStringList{" 1800@224"});
    EXPECT_EQ(column(page2, 177).value(0), "1580kcal@207.5");
    EXPECT_EQ(column(page2, 95).value(2), QString::fromUtf8("7주@217.5"));
}

TEST_F(QalmSecondPage, Qalm610FoodTargetAtItsPlacesOnBothTargets) {
    strSelectMachine = "QALM 610";
    pageOneLimits();
    // A weight of 72.46 shows the rounding to one decimal: 72.5 for the value and +2.5 for the
    // distance of 2.46 from the standard.
    platform::Recordset rs = measure(with(kFatRow, {{"weight", 72.46}}));
    strFoodMenuMuscleDifference = "-1.2";
    intFoodTargetGroup = 0;
    // Body case 6 gets the same muscle plan as case 4 in the QALM 810 test: 440 kcal, an intake of
    // 2804 and group 2.
    ModResultPrintQALM610Real::REAL_Picture_Print_Food_Standard_Target_QALM610(rs, 6);
    EXPECT_EQ(column(printer, 39).value(0), "72.5@198.5");
    EXPECT_EQ(column(printer, 59).value(0), "+2.5@198.5");
    EXPECT_EQ(column(printer, 101), (QStringList{"1.2@198.5", "0.5@205", QString::fromUtf8("2주@211.5")}));
    EXPECT_EQ(column(printer, 44), QStringList{"1500@218"});
    EXPECT_EQ(column(printer, 94), QStringList{"2100@218"});
    EXPECT_EQ(column(printer, 177).value(0), "2804kcal@207.5");
    EXPECT_EQ(intFoodTargetGroup, 2);  // the printer keeps the memory too
    EXPECT_EQ(strFoodTargetValue, "440");
}

// The expected bands are 60 and 75 percent of 220 minus the age: age 40 gives 180, so 108 to 135;
// age 25 gives 195, so 117 to 146, with 146.25 losing its fraction. The band and the five exercise
// names appear in all the cases, including the keep plan, where both number columns are empty.
TEST_F(QalmSecondPage, ExercisePlanWithTheHeartRateBand) {
    struct Case {
        int age;
        double weight;
        int16_t bodyCase;
        const char* band;
        int minutes, energies;
    } cases[] = {
        {40, 70, 1, "108~135", 5, 5},
        {25, 70, 4, "117~146", 5, 5},
        {40, 70, 3, "108~135", 0, 0},
        // Without a weight the minutes column stays empty.
        {40, 0, 1, "108~135", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        platform::Recordset rs = measure({{"age", c.age}, {"weight", c.weight}});
        ModResultPrintQALM810::Picture_Print_Exercise_And_Heartbeat_QALM810(rs, c.bodyCase);
        const CanvasOp* band = page2.FindText(c.band);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(QString("%1,%2 %3").arg(band->x1).arg(band->y1).arg(band->font.size), "11.7,264 17");
        EXPECT_EQ(column(page2, 65.5).size(), 5);
        EXPECT_EQ(column(page2, 65.5).value(0), "Quick steps@250.5");
        EXPECT_EQ(column(page2, 101).size(), c.minutes);
        // The energy column doesn't depend on the weight: it stays filled in the case where the
        // minutes are empty.
        EXPECT_EQ(column(page2, 116.4).size(), c.energies);
    }
    platform::Recordset rs = measure({{"age", 40}, {"weight", 70}});
    ModResultPrintQALM810Real::REAL_Picture_Print_Exercise_And_Heartbeat_QALM810(rs, 1);
    EXPECT_EQ(column(printer, 11.7), QStringList{"108~135@263"});
    EXPECT_EQ(printer.FindText("108~135")->font.size, 13);
    EXPECT_EQ(column(printer, 116.4).value(3), "224 kcal@269.9");

    strSelectMachine = "QALM 610";
    // No measure() call comes before this run, so the QALM 810 drawing is still on the printer
    // canvas. The new texts follow it: last() finds the second heart rate band, and index 5 is the
    // first exercise name of this page after the five of the other.
    ModResultPrintQALM610Real::REAL_Picture_Print_Exercise_And_Heartbeat_QALM610(rs, 1);
    EXPECT_EQ(column(printer, 11.7).last(), "108~135@260");
    EXPECT_EQ(column(printer, 65.5).value(5), "Quick steps@246.5");
}

// Body cases 1 and 2 get the aerobic list with six exercises, the other cases the strength list
// with four. The names are printed even when there are no minutes, as in case 3. A weight of 0
// leaves the unit with a leading space and no number.
TEST_F(QalmSecondPage, ExerciseChangeListsWithTheirMinutes) {
    struct Case {
        int16_t bodyCase;
        double weight;
        const char* heading;
        QStringList minutes;
    } cases[] = {
        {1, 70, "AEROBIC LIST", {"32 분", "29 분", "22 분", "31 분", "24 분", "20 분"}},
        {2, 70, "AEROBIC LIST", {"24 분", "22 분", "16 분", "23 분", "18 분", "15 분"}},
        {4, 70, "STRENGTH LIST", {"19 분", "16 분", "11 분", "14 분"}},
        {6, 70, "STRENGTH LIST", {"20 분", "17 분", "12 분", "15 분"}},
        {3, 70, "STRENGTH LIST", {}},
        // Without a weight the cells hold the unit alone.
        {1, 0, "AEROBIC LIST", {" 분", " 분", " 분", " 분", " 분", " 분"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyCase);
        platform::Recordset rs = measure({{"weight", c.weight}});
        ModResultPrintQALM810::Picture_Print_Exercise_Change_QALM810(rs, c.bodyCase);
        EXPECT_EQ(column(page2, 137.3), QStringList{QString(c.heading) + "@250.3"});
        QStringList minutes;
        // The places are cut off here because the cases compare the minutes alone.
        for (const QString& m : column(page2, 186.5)) minutes << m.section('@', 0, 0);
        QStringList expected;
        for (const QString& m : c.minutes) expected << QString::fromUtf8(m.toUtf8());
        EXPECT_EQ(minutes, expected);
        EXPECT_EQ(column(page2, 153.8).size(), c.bodyCase > 2 ? 4 : 6);
    }
    platform::Recordset rs = measure({{"weight", 70}});
    ModResultPrintQALM810Real::REAL_Picture_Print_Exercise_Change_QALM810(rs, 4);
    EXPECT_EQ(column(printer, 153.8).value(1), "Sit-up@254.8");
    // The REAL_ call above drew on the printer and measure() had cleared page2, so the screen
    // canvas holds just this page. The minutes match those of QALM 810 for the same case and
    // weight; the places differ.
    ModResultPrintQALM610::Picture_Print_Exercise_Change_QALM610(rs, 1);
    EXPECT_EQ(column(page2, 186.5).value(0), QString::fromUtf8("32 분@246.3"));
    EXPECT_EQ(column(page2, 153.8).value(5), "Rope@273.8");
}
