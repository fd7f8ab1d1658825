// The OBRU and MIRDA page-2 fatness judgement on recording canvases: the rows of
// each mass and of the B.M.I. at and beyond its limits, the differences' signs,
// MIRDA's muscle rows, the comment chosen by type, body-type code and age, and
// comments of one line (left out on OBRU, printed on MIRDA); the abdominal-fat
// marks, sentence and comment slices of OBRU (comment database) and MIRDA; the
// exercise blocks; the two entries' order of sections and print progress.
#include "obru_mirda_fixture.h"

#include "database/database_files.h"
#include "platform/dao.h"
#include "sheets/engine/comment_db.h"
#include "sheets/obru_mirda/obru_mirda_entries.h"
#include "sheets/obru_mirda/obru_mirda_second_sections.h"

#include <QFile>
#include <QRegularExpression>

namespace {

class ObruMirdaSecond : public ObruMirdaFixture {
protected:
    void SetUp() override {
        ObruMirdaFixture::SetUp();
        Sheet_Targets.picMemberResultSecond = &page2;
        MeasureInfo_Weight.low_limit = 60, MeasureInfo_Weight.standard = 65.2f, MeasureInfo_Weight.top_limit = 70;
        MeasureInfo_SLM.low_limit = 25, MeasureInfo_SLM.standard = 27.1f, MeasureInfo_SLM.top_limit = 30;
        MeasureInfo_BMI.low_limit = 18.5f, MeasureInfo_BMI.top_limit = 25;
    }
    void TearDown() override {
        Sheet_Targets.picMemberResultSecond = nullptr;
        ObruMirdaFixture::TearDown();
    }
    platform::Recordset second(const std::map<QString, QVariant>& row) {
        page2.Clear();
        return newMeasure(row);
    }
    static std::pair<double, double> at(double x, double y) { return {x, y}; }
    platform::RecordingCanvas page2;
};

}  // namespace

TEST_F(ObruMirdaSecond, FatnessMarksRowsAndDifferences) {
    struct Case {
        std::map<QString, QVariant> row;
        double weightY, fatY, muscleY, bmiY;
        QString weightDiff, fatDiff, muscleDiff;
    } cases[] = {
        // At the limits: the standard rows; a B.M.I. at its top limit is in the third row.
        {{{"weight", 70}, {"mbf_quantity", 12}, {"mbf_standard", 12}, {"mbf_standard_under", 12},
          {"mbf_standard_over", 15}, {"muscle_quantity", 25.3}, {"BMI", 25}},
         77.3, 77.3, 106.8, 109, "+4.8", "0.0", "-1.8"},
        // Top + 2 still the third row; just below the low limits the first rows.
        {{{"weight", 59.9}, {"mbf_quantity", 11.9}, {"mbf_standard", 13}, {"mbf_standard_under", 12},
          {"mbf_standard_over", 15}, {"muscle_quantity", 24.9}, {"BMI", 27}},
         73, 73, 102.5, 109, "-5.3", "-1.1", "-2.2"},
        // Beyond the top limits: the third rows, a B.M.I. past top + 2 the fourth.
        {{{"weight", 70.1}, {"mbf_quantity", 15.1}, {"mbf_standard", 13}, {"mbf_standard_under", 12},
          {"mbf_standard_over", 15}, {"muscle_quantity", 30.1}, {"BMI", 27.1}},
         81.8, 81.8, 111.4, 113.3, "+4.9", "+2.1", "+3.0"},
        // The low B.M.I. limit itself is the second row, below it the first; a Null fat mass is 0.
        {{{"weight", 65.2}, {"mbf_quantity", QVariant()}, {"mbf_standard", 13}, {"mbf_standard_under", 12},
          {"BMI", 18.5}, {"muscle_quantity", 27.1}},
         77.3, 73, 106.8, 104.7, "0.0", "-13.0", "0.0"},
        {{{"BMI", 18.4}}, 73, 77.3, 102.5, 100.2, "-65.2", "0.0", "-27.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weightDiff.toStdString());
        platform::Recordset rs = second(c.row);
        ModResultPrintOBRU::Picture_Print_Fatness_Judge_OBRU(rs);
        EXPECT_EQ(placesOf(page2, "v"), (Places{at(12, c.weightY), at(52.5, c.fatY), at(12, c.muscleY),
                                                at(52.5, c.bmiY)}));
        EXPECT_EQ(placesOf(page2, c.weightDiff).front(), at(28.5, std::round((c.weightY + 0.3) * 100) / 100));
        EXPECT_EQ(placesOf(page2, c.fatDiff).back(), at(65, std::round((c.fatY + 0.5) * 100) / 100));
        EXPECT_EQ(placesOf(page2, c.muscleDiff).back(), at(28.5, std::round((c.muscleY + 0.5) * 100) / 100));
        EXPECT_TRUE(page2.FindText("v")->font.bold);
        EXPECT_EQ(page2.FindText("v")->font.size, 9);
    }
    // MIRDA's muscle rows stand 0.3 mm higher; its marks keep the header's font.
    // Marks and comments are one procedure: one section on the page.
    platform::Recordset rs = second({{"muscle_quantity", 30.1}});
    page2.SetFontSize(7);
    ModResultPrintMIRDA::MIRDA_Picture_Print_Fatness_Judge_Comment(rs);
    EXPECT_EQ(placesOf(page2, "v")[2], at(12, 111.1));
    EXPECT_EQ(page2.FindText("v")->font.size, 7);
    EXPECT_EQ(page2.Notes(), QStringList{"MIRDA_Picture_Print_Fatness_Judge_Comment"});
    // The printer twin draws the same places.
    ModResultPrintOBRUReal::REAL_Picture_Print_Fatness_Judge_OBRU(rs);
    EXPECT_EQ(placesOf(printer, "v")[2], at(12, 111.4));
}

TEST_F(ObruMirdaSecond, FatnessCommentByTypeCodeAndAge) {
    writeLanguageIni("[MIRDA_SECOND_PAGE_COMMENT]\n"
                     "strMIRDAFatType0=Zero\nstrMIRDAFatType3=Three\n"
                     "strMIRDAFatTypeCommentZeroFirst=Z1a|Z1b\nstrMIRDAFatTypeCommentZeroSecond=Z2a|Z2b\n"
                     "strMIRDAFatTypeCommentThreeFirst=T1a|T1b\nstrMIRDAFatTypeCommentThreeSecond=T2 one line\n"
                     "[MIRDA_FIX_COMMENT]\nstrMIRDAFixCommentBMI=B1|B2\nstrMIRDAFixCommentMSF=M1 one line\n");
    const QString sentenceZero = QString::fromUtf8("고객 님의 체형은 Zero입니다.");
    struct Case {
        std::map<QString, QVariant> row;
        QString sentence;
        QStringList comment;  // the lines from (90, 70)
    } cases[] = {
        {{{"fat_type", 0}, {"fat_xy", 23}}, sentenceZero, {"Z2a", "Z2b"}},
        {{{"fat_type", 0}, {"fat_xy", 25}}, sentenceZero, {}},
        {{{"fat_type", 0}, {"fat_xy", ":1"}}, sentenceZero, {"Z1a", "Z1b"}},
        {{{"fat_type", "x"}, {"fat_xy", 11}}, sentenceZero, {"Z1a", "Z1b"}},  // no number: type 0
        {{{"fat_type", 3}, {"age", 18}}, QString::fromUtf8("고객 님의 체형은 Three입니다."), {"T1a", "T1b"}},
        {{{"fat_type", 3}, {"age", QVariant()}}, QString::fromUtf8("고객 님의 체형은 Three입니다."), {}},  // one line
        {{{"fat_type", 10}}, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment.join(",").toStdString() + " " + c.sentence.toStdString());
        platform::Recordset rs = second(c.row);
        ModResultPrintOBRU::Picture_Print_Fatness_Judge_Comment_OBRU(rs);
        if (c.sentence.isEmpty()) EXPECT_EQ(page2.FindText(sentenceZero), nullptr);
        else EXPECT_EQ(placesOf(page2, c.sentence), (Places{at(90, 66.5)}));
        QStringList lines;
        for (const platform::CanvasOp& op : page2.OpsOf(platform::CanvasOp::Text))
            if (op.x1 == 90 && op.y1 >= 70 && op.y1 < 90) lines << op.text;
        EXPECT_EQ(lines, c.comment);
        EXPECT_EQ(placesOf(page2, "B2"), (Places{at(90, 99.5)}));
        EXPECT_EQ(page2.FindText("M1 one line"), nullptr);  // OBRU prints no comment of one line
    }
    // MIRDA prints a comment of one line as one line; the sentence in 9 point, 8 on paper.
    platform::Recordset rs = second({{"fat_type", 3}, {"age", 17}});
    ModResultPrintMIRDA::MIRDA_Picture_Print_Fatness_Judge_Comment(rs);
    EXPECT_EQ(placesOf(page2, "T2 one line"), (Places{at(90, 70)}));
    EXPECT_EQ(placesOf(page2, "M1 one line"), (Places{at(8, 207.5)}));
    EXPECT_EQ(page2.FindText(QString::fromUtf8("고객 님의 체형은 Three입니다."))->font.size, 9);
    ModResultPrintMIRDAReal::MIRDA_REAL_Picture_Print_Fatness_Judge_Comment(rs);
    EXPECT_EQ(printer.FindText(QString::fromUtf8("고객 님의 체형은 Three입니다."))->font.size, 8);
}

namespace {

// A comment database with the KOREA abdominal words and comments of classes 1 to 3
// (class 2's comment `comment2`) and the fixed comments 3 and 4.
void commentDatabase(const QString& comment2) {
    const QString path = Pyrano_Comment_DataBase_Path();
    QFile::remove(path);
    platform::Database db = platform::CreateDatabase(path, Database_Password());
    db.Execute(platform::Jet_Create_Table_SQL(
        "delkar_abdominal_fat_comment", {{"abd_index", "SHORT"}, {"abd_judge", "MEMO"}, {"abd_comment", "MEMO"}}));
    db.Execute(platform::Jet_Create_Table_SQL("delkar_fixed_comment",
                                              {{"fixed_index_num", "SHORT"}, {"fixed_comment_dp", "MEMO"}}));
    for (int n : {1, 2, 3})
        db.Execute("INSERT INTO delkar_abdominal_fat_comment VALUES (?, ?, ?)",
                   {n, QString("Judge%1").arg(n), n == 2 ? comment2 : QString("Comment%1").arg(n)});
    for (int n : {3, 4}) db.Execute("INSERT INTO delkar_fixed_comment VALUES (?, ?)", {n, QString("Fixed%1").arg(n)});
    db.Close();
    platform::Database_Forget(path);
}

}  // namespace

TEST_F(ObruMirdaSecond, ObruAbdominalMarksSentenceAndCommentSlices) {
    const QString hundred = QString(39, 'a') + " " + QString(39, 'b') + " " + QString(19, 'c');
    commentDatabase(hundred);
    Pyrano_Comment_DataBase_Open();
    struct Case {
        std::map<QString, QVariant> row;
        double levelX, classX;
        QString firstLine;  // of the sentence, at (90, 143)
        QString lastLine;   // at (90, 150.0)
    } cases[] = {
        // No W.H.R., a V.S.R. of 0.35: class 2 from the V.S.R. limits; the W.H.R. printed as 0.00.
        {{{"sex", "0"}, {"whr_rate", 0}, {"vsr", 0.35}, {"mvf_level", 8}, {"vfa", 39}}, 21.2, 36.7,
         QString::fromUtf8("고객님은 현재 내장지방레벨이 8 단계로 균형형이고,  내장지방 면적은"),
         QString::fromUtf8("Judge2입니다.")},
        // A female at 0.86 is over; level 9; area 81 above 80.
        {{{"sex", "0"}, {"whr_rate", 0.86}, {"mvf_level", 9}, {"vfa", 81}}, 45.5, 57.7,
         QString::fromUtf8("고객님은 현재 내장지방레벨이 9 단계로 경계형이고,  내장지방 면적은"),
         QString::fromUtf8("Judge3입니다.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLine.toStdString());
        platform::Recordset rs = second(c.row);
        ModResultPrintOBRU::Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU(rs);
        EXPECT_EQ(placesOf(page2, "v"), (Places{at(c.levelX, 166.5), at(c.classX, 196.5)}));
        EXPECT_EQ(placesOf(page2, c.firstLine), (Places{at(90, 143)}));
        EXPECT_EQ(placesOf(page2, c.lastLine), (Places{at(90, 150)}));
        EXPECT_EQ(placesOf(page2, "Fixed3"), (Places{at(90, 200)}));
    }
    EXPECT_TRUE(page2.Texts().contains(QString::fromUtf8(" 81cm²(으)로 이상에 속하며, 복부비만율(W.H.R.)이 0.86(으)로")));
    // The first case's comment in lines of up to 40 characters from y 155, 4 mm apart (on paper up to 44
    // from 156), cut between its words.
    platform::Recordset rs = second(cases[0].row);
    ModResultPrintOBRU::Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU(rs);
    EXPECT_TRUE(page2.Texts().contains(QString::fromUtf8(" 39cm²(으)로 이하에 속하며, 복부비만율(W.H.R.)이 0.00(으)로")));
    EXPECT_EQ(placesOf(page2, QString(39, 'a')), (Places{at(90, 155)}));
    EXPECT_EQ(placesOf(page2, QString(39, 'b')), (Places{at(90, 159)}));
    EXPECT_EQ(placesOf(page2, QString(19, 'c')), (Places{at(90, 163)}));
    ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU(rs);
    EXPECT_EQ(placesOf(printer, QString(39, 'a')), (Places{at(90, 156)}));
    EXPECT_EQ(placesOf(printer, QString(39, 'b')), (Places{at(90, 160)}));
    EXPECT_EQ(placesOf(printer, QString(19, 'c')), (Places{at(90, 164)}));
    // Without ratios: no marks, fixed comment 4 at y 150.
    rs = second({{"whr_rate", QVariant()}, {"vsr", QVariant()}});
    ModResultPrintOBRU::Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU(rs);
    EXPECT_TRUE(placesOf(page2, "v").empty());
    EXPECT_EQ(placesOf(page2, "Fixed4"), (Places{at(90, 150)}));
    Pyrano_Comment_DataBase_Close();
    // A run of blanks inside the comment is one break: no empty line.
    commentDatabase(QString(40, 'a') + QString(40, ' ') + QString(20, 'c'));
    Pyrano_Comment_DataBase_Open();
    rs = second(cases[0].row);
    ModResultPrintOBRU::Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU(rs);
    EXPECT_EQ(placesOf(page2, QString(40, 'a')), (Places{at(90, 155)}));
    EXPECT_EQ(placesOf(page2, QString(20, 'c')), (Places{at(90, 159)}));
    Pyrano_Comment_DataBase_Close();
}

TEST_F(ObruMirdaSecond, MirdaAbdominalJudgedByWhrWithLanguageTexts) {
    writeLanguageIni("[MIRDA_SECOND_PAGE_COMMENT]\nstrMIRDAAbdominalFatType1=T1\nstrMIRDAAbdominalFatType5=T5\n"
                     "strMIRDAAbdominalFatTypeOver=OVER\nstrMIRDAAbdominalFatCommentOver=C1|C2\n"
                     "[MIRDA_FIX_COMMENT]\nstrMIRDAFixCommentNotJudge=NOT JUDGED\nstrMIRDAFixCommentVFALevel=VFA\n");
    struct Case {
        std::map<QString, QVariant> row;
        double levelX, classX;
        QString typeLine;
    } cases[] = {
        // Level 0: the Type5 text and the level mark at 45.5; a Null sex judges over.
        {{{"sex", QVariant()}, {"whr_rate", 0.5}, {"mvf_level", 0}}, 45.5, 57.5,
         QString::fromUtf8("고객은 현재 내장 지방 레벨이 0단계로 T5 이고,")},
        {{{"sex", "1"}, {"whr_rate", 0.95}, {"mvf_level", 1}}, 21.2, 57.5,
         QString::fromUtf8("고객은 현재 내장 지방 레벨이 1단계로 T1 이고,")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeLine.toStdString());
        platform::Recordset rs = second(c.row);
        ModResultPrintMIRDA::MIRDA_Picture_Print_Abdominal_Fat_Judge_Comment(rs);
        EXPECT_EQ(placesOf(page2, "v"), (Places{at(c.levelX, 166.5), at(c.classX, 196.5)}));
        EXPECT_EQ(page2.FindText("v")->font.name, "MS Sans Serif");
        EXPECT_EQ(placesOf(page2, c.typeLine), (Places{at(90, 143)}));
        EXPECT_EQ(placesOf(page2, "C2"), (Places{at(90, 155.5)}));
        EXPECT_EQ(placesOf(page2, "VFA"), (Places{at(90, 200)}));
    }
    EXPECT_TRUE(page2.Texts().contains(QString::fromUtf8("복부비만율(W.H.R.)이 0.95(으)로 OVER입니다.")));
    platform::Recordset rs = second({{"whr_rate", 0}});
    ModResultPrintMIRDA::MIRDA_Picture_Print_Abdominal_Fat_Judge_Comment(rs);
    EXPECT_EQ(page2.Texts(), QStringList{"NOT JUDGED"});
}

TEST_F(ObruMirdaSecond, ExerciseBandPlanAndSubstituteMinutes) {
    writeLanguageIni("[EXERCISE_HELPER]\nstrQuickSteps=Quick\nstrStretching=Stretch\nstrPushUp=PushUp\nstrWalk=Walk\n"
                     "strUpDownStairs=Stairs\nstrAerobicsTraining=Aerobics\nstrStrengthTraining=Strength\n");
    platform::Recordset rs = second({{"age", 40}, {"weight", 60}});
    ModResultPrintOBRU::Picture_Print_Exercise_And_Heartbeat_OBRU(rs, 1);
    EXPECT_EQ(placesOf(page2, "108~135"), (Places{at(9.7, 257.5)}));
    EXPECT_EQ(page2.FindText("108~135")->font.size, 17);
    EXPECT_EQ(placesOf(page2, "Quick"), (Places{at(63.5, 244)}));
    EXPECT_EQ(placesOf(page2, "Walk"), (Places{at(63.5, 264.4)}));
    // Case 1, 60 kg: the stairs take 224.4 / (60 x 0.101) = 37 minutes, the walk 36.
    ModResultPrintOBRU::Picture_Print_Exercise_Change_OBRU(rs, 1);
    EXPECT_EQ(placesOf(page2, "Aerobics"), (Places{at(136.3, 243.8)}));
    EXPECT_EQ(placesOf(page2, QString::fromUtf8("37 분")), (Places{at(185.5, 243.8)}));
    // (The plan lists the walk's minutes too.)
    EXPECT_EQ(placesOf(page2, QString::fromUtf8("36 분")), (Places{at(99, 264.4), at(185.5, 260.3)}));
    // Case 4 spends 168.3 kcal: push-ups at 70 kg take 19 minutes.
    rs = second({{"weight", 70}});
    ModResultPrintOBRU::Picture_Print_Exercise_Change_OBRU(rs, 4);
    EXPECT_EQ(placesOf(page2, QString::fromUtf8("19 분")), (Places{at(185.5, 243.8)}));
    // Without a weight every minutes line is the unit alone; MIRDA's names in 8.25 point.
    rs = second({{"weight", QVariant()}});
    ModResultPrintMIRDA::MIRDA_Picture_Print_Exercise_Change(rs, 1);
    EXPECT_EQ(placesOf(page2, QString::fromUtf8(" 분")).size(), 6u);
    EXPECT_EQ(placesOf(page2, QString::fromUtf8(" 분")).front(), at(185.5, 243.3));
    EXPECT_EQ(page2.FindText("Stairs")->font.size, 8.25);
    ModResultPrintMIRDAReal::MIRDA_REAL_Picture_Print_Exercise_Change(rs, 3);
    EXPECT_EQ(printer.FindText("Strength")->font.size, 7.1);
    EXPECT_EQ(placesOf(printer, QString::fromUtf8(" 분")).size(), 0u);  // case 3: no minutes
}

TEST_F(ObruMirdaSecond, EntriesRunTheirSectionsWithTheProgressOfEachStep) {
    const std::map<QString, QVariant> row{{"weight", 75}, {"mbf_quantity", 20}, {"mbf_standard", 14},
                                          {"muscle_quantity", 31}, {"BMI", 24}, {"age", 40}, {"whr_rate", 0.9}};
    // OBRU's abdominal comment has no error scope of its own: no name of it is noted.
    const QStringList obru{"Get_Member_Result_Print_Second_OBRU", "progress 20", "REAL_Picture_Print_Member_Info_OBRU",
                           "progress 40", "REAL_Picture_Print_Fatness_Judge_Comment_OBRU", "progress 60",
                           "progress 80", "REAL_Picture_Print_Fatness_Judge_OBRU", "progress 90",
                           "REAL_Picture_Print_Exercise_And_Heartbeat_OBRU", "REAL_Picture_Print_Exercise_Change_OBRU",
                           "progress 100"};
    platform::Recordset rs = second(row);
    Get_Member_Result_Print_Second_OBRU(0, rs, -1);
    EXPECT_EQ(ran(printer), obru);
    EXPECT_TRUE(page2.Texts().isEmpty());
    // On screen the same sections, without progress, on page 2 (the member header among them).
    rs = second(row);
    Get_Member_Result_Print_Second_OBRU(0, rs, 0);
    QStringList screen = obru.filter(QRegularExpression("^(?!progress)"));
    screen.replaceInStrings("REAL_", "");
    EXPECT_EQ(ran(page2), screen);
    EXPECT_TRUE(ran(page1).isEmpty());
    EXPECT_FALSE(placesOf(page2, "108~135").empty());

    // MIRDA: one fatness section, and the progress only while the window's bar is shown (none here).
    useModel("MIRDA 4.4 DORE");
    rs = second(row);
    Get_Member_Result_Print_Second_MIRDA(0, rs, -1);
    EXPECT_EQ(ran(printer), (QStringList{"Get_Member_Result_Print_Second_MIRDA", "REAL_MIRDA_Picture_Print_Member_Info",
                                         "MIRDA_REAL_Picture_Print_Fatness_Judge_Comment",
                                         "MIRDA_REAL_Picture_Print_Abdominal_Fat_Judge_Comment",
                                         "MIRDA_REAL_Picture_Print_Exercise_And_Heartbeat",
                                         "MIRDA_REAL_Picture_Print_Exercise_Change"}));

    // No row: nothing but the entry's name.
    platform::Recordset none;
    printer.Clear();
    Get_Member_Result_Print_Second_MIRDA(0, none, -1);
    EXPECT_EQ(ran(printer), QStringList{"Get_Member_Result_Print_Second_MIRDA"});
}
