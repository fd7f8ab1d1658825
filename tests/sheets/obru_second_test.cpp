// The OBRU and MIRDA page-2 fatness judgement on recording canvases: the rows of
// each mass and of the B.M.I. at and beyond its limits, the differences' signs,
// MIRDA's muscle rows, the comment chosen by type, body-type code and age, and
// comments of one line (left out on OBRU, printed on MIRDA).
#include "obru_mirda_fixture.h"

#include "sheets/obru_mirda/obru_mirda_second_sections.h"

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
    platform::Recordset rs = second({{"muscle_quantity", 30.1}});
    page2.SetFontSize(7);
    ModResultPrintMIRDA::MIRDA_Picture_Print_Fatness_Judge_Comment(rs);
    EXPECT_EQ(placesOf(page2, "v")[2], at(12, 111.1));
    EXPECT_EQ(page2.FindText("v")->font.size, 7);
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
