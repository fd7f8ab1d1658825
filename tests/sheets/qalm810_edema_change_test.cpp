// The edema judgement line and the body-composition change of QALM 810 page 1
// on recording canvases: the line's texts by target, its face by country and
// its export code; the history's rows newest at the bottom, at most five, their
// dates by country, the body age and the places on screen and paper.
#include "qalm810_fixture.h"

#include "foundation/locale.h"
#include "sheets/qalm810/qalm810_sections.h"

using platform::CanvasOp;
using F = CORVA_NIL_810_Field;

namespace {

// Each test sets the country global, stores a measurement through newMeasure, calls the screen
// section or its REAL_ printer twin and then reads the recorded text operations from page1 or
// printer. The edema tests also read the export field, which holds its value from one drawing to
// the next, so it is blanked before each drawing whose export is checked. Places are compared as
// numbers, so a shifted column or row fails even when the words are right.
class Qalm810Edema : public Qalm810Fixture {
protected:
    void SetUp() override { setUpSheet({}); }
};

class Qalm810Change : public Qalm810Fixture {
protected:
    // The format is saved after setUpSheet, so TearDown gives back the value the prepared sheet
    // had; the test by country overwrites this global in every case.
    void SetUp() override {
        setUpSheet({});
        savedShortDate = strShortDateFormat;
    }
    void TearDown() override {
        strShortDateFormat = savedShortDate;
        Qalm810Fixture::TearDown();
    }
    // Measurements on 2024-07-01, -02, ...: weight 60 + n, fat 10 + n, muscle 40 + n.
    platform::Recordset measurements(int count) {
        platform::Recordset rs;
        // Each pass stores one more measurement and replaces rs, so the caller gets the newest one
        // while the older ones stay behind as history. For a count of 7 that is weight 67, fat 17,
        // muscle 47 and body age 37. A count of 0 would return a record set that was never opened.
        for (int n = 1; n <= count; ++n)
            rs = newMeasure({{"weight", 60.0 + n}, {"mbf_quantity", 10.0 + n}, {"muscle_quantity", 40.0 + n},
                             {"body_age", 30 + n}});
        return rs;
    }
    QString savedShortDate;
};

}  // namespace

TEST_F(Qalm810Edema, LineByTargetStateAndCountry) {
    struct Case {
        const char* country;
        bool paper;
        QVariant state;
        const char* line;  // nullptr: none
        // Left empty where no line is expected, since the font checks are skipped there.
        const char* face;
        // Paper cases expect a blank because the printer twin leaves the field as INIT made it. On
        // screen a state outside 1 to 3, here 5 or Null, exports 0 although no line is drawn.
        const char* code;
        // No case overrides this default, so the line must stand at one height in every country
        // and on both targets.
        double y = 263.5;
    } cases[] = {
        {"ENGLISH", false, 2, "EDEMA Judge   :   LOW EDEMA", "arial", "2"},
        {"ENGLISH", true, 2, "EDEMA Judge : LOW EDEMA", "arial", ""},
        {"JAPAN", false, 1, "EDEMA Judge   :   OPTIMAL", "ＭＳ ゴシック", "1"},
        {"GERMAN", false, 3, "EDEMA Judge   :   EDEMA", "arial", "3"},
        {"CHINA", true, 3, "EDEMA Judge : EDEMA", "굴림", ""},
        {"ETC COUNTRY", false, 2, "EDEMA Judge   :   LOW EDEMA", "굴림", "2"},
        {"ETC COUNTRY", true, 1, "EDEMA Judge : OPTIMAL", "굴림", ""},
        {"ETC COUNTRY", false, 5, nullptr, "", "0"},
        {"CHINA", false, QVariant(), nullptr, "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.paper ? " paper " : " screen ") + c.state.toString().toStdString());
        strMultiCountry = c.country;
        // Without this the second case, on paper, would still find the 2 exported by the first and
        // fail.
        CORVA_NIL_810_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure({{"bujong_judge", c.state}});
        if (c.paper)
            ModResultPrintQALM810Real::REAL_Picture_Print_EDEMA_Judge_QALM810(rs);
        else
            ModResultPrintQALM810::Picture_Print_EDEMA_Judge_QALM810(rs);
        const platform::RecordingCanvas& on = c.paper ? printer : page1;
        const auto texts = on.OpsOf(CanvasOp::Text);
        if (!c.line) {
            EXPECT_TRUE(texts.empty());
        } else {
            // Stops the test before texts[0] is read from an empty list; the remaining cases are
            // then not run.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, QString::fromUtf8(c.line));
            EXPECT_NEAR(texts[0].x1, 13, 0.001);
            EXPECT_NEAR(texts[0].y1, c.y, 0.001);
            EXPECT_EQ(texts[0].font.name, QString::fromUtf8(c.face));
            EXPECT_EQ(texts[0].font.size, 9);
            EXPECT_FALSE(texts[0].font.bold);
        }
        // The number passed to field() is the enumerator plus one.
        EXPECT_EQ(field(static_cast<int>(F::edema_judge) + 1), padded(c.code));
    }
}

class Qalm810EdemaIni : public Qalm810Fixture {
protected:
    void SetUp() override {
        // Only the title and the word for state 1 are replaced; the colon and its three blanks on
        // screen do not come from these keys.
        setUpSheet("[INI_EDEMA_JUDGE_FOR_INTERFACE]\r\nstrEdemaJudgeTitle=Oedema\r\nstrOPTIMALJudge=Normal\r\n");
    }
};

TEST_F(Qalm810EdemaIni, WordsFromLanguageIniAndNothingWithoutRecordSet) {
    strMultiCountry = "ENGLISH";
    platform::Recordset rs = newMeasure({{"bujong_judge", 1}});
    ModResultPrintQALM810::Picture_Print_EDEMA_Judge_QALM810(rs);
    EXPECT_NE(page1.FindText("Oedema   :   Normal"), nullptr);
    // A closed record set: nothing drawn, the field not written.
    CORVA_NIL_810_Data_For_Interface_INIT();
    // The first half left its line on the page and a code in the export record; both must go, or
    // the checks below would see them.
    page1.Clear();
    platform::Recordset closed;
    ModResultPrintQALM810::Picture_Print_EDEMA_Judge_QALM810(closed);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
    // Blank, not 0: a missing record set leaves the field alone, whereas a Null judgement in an
    // open one exports 0.
    EXPECT_EQ(field(static_cast<int>(F::edema_judge) + 1), padded(""));
}

TEST_F(Qalm810Change, FiveNewestRowsNewestAtTheBottom) {
    // Seven is two more than the five rows that fit, so the cut at the old end shows.
    platform::Recordset rs = measurements(7);
    ModResultPrintQALM810::Picture_Print_Measure_Body_Composition_Change_QALM810(rs);
    // KOREA: x0 = 63.4 + 5; rows at 269.9, 262.9, 256.9, 250.9, 244.9.
    std::vector<Mark> marks{{" 37", 103, 276.6}};
    const double ys[5] = {269.9, 262.9, 256.9, 250.9, 244.9};
    // i counts upwards from the bottom row: i = 0 is n = 7 at 269.9, i = 4 is n = 3 at 244.9.
    for (int i = 0; i < 5; ++i) {
        const int n = 7 - i;
        marks.push_back({QString("24.07.%1").arg(n, 2, 10, QChar('0')), 68.4, ys[i]});
        marks.push_back({QString("%1.0").arg(60 + n), 86.4, ys[i]});
        marks.push_back({QString("%1.0").arg(10 + n), 101.4, ys[i]});
        marks.push_back({QString("%1.0").arg(40 + n), 117.4, ys[i]});
    }
    expectTexts(page1, marks);
    // One body age and five rows of four texts.
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).size(), 21u);  // the two oldest are not shown
    // Day 2 is the newest one left out, so a sixth row would show up here.
    EXPECT_EQ(page1.FindText("24.07.02"), nullptr);
    const CanvasOp* age = page1.FindText(" 37");
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->font.size, 9);
    EXPECT_EQ(page1.FindText("24.07.07")->font.size, 7.5);
    EXPECT_EQ(page1.FindText("24.07.07")->font.name, QString::fromUtf8("굴림"));
    // Nothing is exported.
    EXPECT_EQ(field(static_cast<int>(F::weight) + 1), padded(""));
}

TEST_F(Qalm810Change, OneRowPlacesByCountryAndTarget) {
    struct Case {
        const char* country;
        bool paper;
        const char* shortDate;
        // Shifts added to the base places below: in CHINA the date stands at 63.4 + 0.5 = 63.9 and
        // 269.9 + 1.5 = 271.4.
        double dx, dy;
        const char* date;
        const char* face;
    } cases[] = {
        {"KOREA", true, "yyyy-mm-dd", 4, 0, "24.07.01", "굴림"},
        {"JAPAN", false, "yyyy-mm-dd", 5, 0, "24.07.01", "ＭＳ ゴシック"},
        // GERMAN keeps its short-date order with a two-digit year.
        {"GERMAN", false, "dd.mm.yyyy", 5, 0, "01.07.24", "arial"},
        {"CHINA", false, "yyyy-mm-dd", 0.5, 1.5, "24.07.01", "굴림"},
        {"ETC COUNTRY", true, "yyyy-mm-dd", 0.5, 1.5, "24.07.01", "굴림"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.paper ? " paper" : " screen"));
        strMultiCountry = c.country;
        // Only GERMAN follows this order; the other countries print dots and year first although
        // their format here has hyphens.
        strShortDateFormat = c.shortDate;
        // With the same member the previous case's row would count as an earlier measurement and
        // the note would not appear. Setting day back to 0 keeps the date at 24.07.01 for every
        // case.
        member = addMember(QString("00090%1").arg(++n));  // a member with one measurement
        day = 0;
        platform::Recordset rs = newMeasure({{"weight", 61.0}, {"body_age", QVariant()}});
        if (c.paper)
            ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Body_Composition_Change_QALM810(rs);
        else
            ModResultPrintQALM810::Picture_Print_Measure_Body_Composition_Change_QALM810(rs);
        const platform::RecordingCanvas& on = c.paper ? printer : page1;
        // A Null body age prints 0; Null fat and muscle print nothing. Without an
        // earlier measurement the row above the shown one says so, in grey.
        expectTexts(on, {{" 0", 98 + c.dx, 276.6 + c.dy},
                         {c.date, 63.4 + c.dx, 269.9 + c.dy},
                         {"61.0", 81.4 + c.dx, 269.9 + c.dy},
                         {"No earlier measurements", 63.4 + c.dx, 262.9 + c.dy}});
        // Age, date, weight and note; a fat or muscle text printed for Null would make it more.
        EXPECT_EQ(on.OpsOf(CanvasOp::Text).size(), 4u);
        EXPECT_EQ(on.FindText(c.date)->font.name, QString::fromUtf8(c.face));
        EXPECT_EQ(on.FindText("No earlier measurements")->color, platform::vbRGB(110, 110, 110));
        EXPECT_EQ(on.ForeColor(), platform::vbBlack);  // the colour is given back
    }
}

TEST_F(Qalm810Change, NoNoteWhereAnEarlierMeasurementStandsAbove) {
    platform::Recordset rs = measurements(2);
    ModResultPrintQALM810::Picture_Print_Measure_Body_Composition_Change_QALM810(rs);
    EXPECT_NE(page1.FindText("24.07.01"), nullptr);
    // The note would be a tenth text. It stays away even though nothing precedes the older row, so
    // it belongs to a history of one row only.
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).size(), 9u);  // the body age and two rows of four
}
