// The segmental block of QALM 410 page 1 on millimetre recording canvases: the
// "v" of each segment's lean grade character, the mass row, fonts and export
// fields 49 to 58. Places and fields are written out by hand from the layout.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <QVariant>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

using Row = std::map<QString, QVariant>;

// The fixture holds one member on a QALM 410 with two canvases. Each test changes columns through
// draw() and then reads the canvas or the export record, which is global and therefore outlives a
// test.
class Qalm410PartFat : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer);
        strSelectMachine = "QALM 410";
        // JAPAN is the baseline for the places expected below; a test for another country has to
        // set it before it calls draw().
        strMultiCountry = "JAPAN";
        member = addMember("000410");
        SUVO_Measure_Data_For_Interface_INIT();
    }
    void TearDown() override {
        // Clears the shared export record so that no field written here reaches the next test.
        SUVO_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    // Draws the screen block (or its printer twin) for a new measurement: valid,
    // every mass, grades as given.
    RecordingCanvas& draw(const Row& change, bool onPaper = false) {
        // The grades have no default, so a test that wants marks must give both texts. A pbf_rate
        // of 22 keeps the measurement valid.
        Row row{{"pbf_rate", 22},           {"left_hand_muscle", 2.5},  {"right_hand_muscle", 2.61},
                {"trunk_muscle", 21.456},   {"left_foot_muscle", 7.1},  {"right_foot_muscle", 10.25}};
        for (const auto& [k, v] : change) row[k] = v;
        // Both canvases are emptied, so counts and searches see the latest draw only.
        page1.Clear();
        printer.Clear();
        // Each draw gets a date of its own, padded to two digits: the first is 2024-08-01. A test
        // can draw at most 31 times before the date stops being valid.
        addMeasure(member, "000410", QString("2024-08-%1").arg(++day, 2, 10, QChar('0')), "09:00:00", row);
        platform::Recordset rs = measures(member);
        if (onPaper)
            ModResultPrintQALM410Real::REAL_Picture_Print_Measure_Part_Fat_Judge_QALM410(rs);
        else
            ModResultPrintQALM410::Picture_Print_Measure_Part_Fat_Judge_QALM410(rs);
        return onPaper ? printer : page1;
    }
    // Numbers count from one. The text comes back untrimmed, because some tests compare the
    // padding itself.
    static QString field(int number) { return SUVO_Measure_Data_For_Interface.number(number); }
    static int ticks(const RecordingCanvas& canvas) {
        int n = 0;
        // Only a text that is exactly "v" counts, so the masses never add to the number.
        for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Text)) n += op.text == "v";
        return n;
    }

    RecordingCanvas page1, printer;
    qint64 member = 0;
    int day = 0;
};

TEST_F(Qalm410PartFat, GradeCharactersTickTheirRows) {
    // The first text holds right arm, left arm and right leg, here 2, 1 and 3. The second holds
    // left leg 3 and trunk 2; its last character, 1, gives no mark.
    RecordingCanvas& canvas = draw({{"muscle_grade_i", "213"}, {"muscle_grade_ii", "321"}});
    expectTexts(canvas, {
                            {"v", 139.8, 135},    // left arm "1": shortage
                            {"v", 178.9, 129.7},  // right arm "2": optimal
                            {"v", 178.9, 151},    // right leg "3": develop
                            {"v", 139.8, 151},    // left leg "3": develop
                            {"v", 159.4, 143.5},  // trunk "2": optimal
                        });
    EXPECT_EQ(ticks(canvas), 5);
    EXPECT_EQ(field(49).trimmed(), "SHORTAGE");
    EXPECT_EQ(field(50).trimmed(), "OPTIMAL");
    EXPECT_EQ(field(51).trimmed(), "DEVELOP");
    EXPECT_EQ(field(52).trimmed(), "DEVELOP");
    EXPECT_EQ(field(53).trimmed(), "OPTIMAL");
    const auto tick = textAt(canvas, "v", 139.8, 135);
    // Stops the test here if no mark was found, since the next lines dereference the optional.
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->font.size, 9);
    EXPECT_TRUE(tick->font.bold);
}

TEST_F(Qalm410PartFat, OutsideJapanTheMarksMoveOnScreenAndPaper) {
    for (const bool onPaper : {false, true})
        for (const char* country : {"KOREA", "ENGLISH", "CHINA"}) {
            SCOPED_TRACE(std::string(country) + (onPaper ? " paper" : " screen"));
            strMultiCountry = country;
            RecordingCanvas& canvas = draw({{"muscle_grade_i", "213"}, {"muscle_grade_ii", "321"}}, onPaper);
            // Against JAPAN the marks sit 0.1 mm further left and 0.2 mm higher, 139.8, 135
            // becoming 139.7, 134.8, while the mass row stays at 180.5.
            expectTexts(canvas, {{"v", 139.7, 134.8}, {"v", 159.3, 143.3}, {" 2.50", 144.5, 180.5}});
        }
}

TEST_F(Qalm410PartFat, ShortOrMissingGradeTextsGiveNoMarks) {
    // A text is used whole or not at all: the first is worth three marks, the second two. A blank
    // inside a text of three characters still gives its mark, hence five in the last case.
    const struct {
        const char* name;
        QVariant first, second;
        int ticks;
    } cases[] = {
        {"second text of two characters", "213", "32", 3},
        {"second text Null", "213", QVariant(), 3},
        {"first text blank", "   ", "321", 2},
        {"both of two characters", "21", "21", 0},
        {"blank characters inside", " 1 3 ", "1 3", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SUVO_Measure_Data_For_Interface_INIT();
        EXPECT_EQ(ticks(draw({{"muscle_grade_i", c.first}, {"muscle_grade_ii", c.second}})), c.ticks);
    }
    // Only a marked segment gets its word; the masses are written whatever the grades.
    SUVO_Measure_Data_For_Interface_INIT();
    // Taken from the freshly reset record instead of assuming what an empty field looks like.
    // Field 53 is compared with it too, so both must start out alike.
    const QString untouched = field(51);
    draw({{"muscle_grade_i", "213"}, {"muscle_grade_ii", "32"}});
    EXPECT_EQ(field(51), untouched);
    EXPECT_EQ(field(53), untouched);
    EXPECT_EQ(field(50).trimmed(), "OPTIMAL");
    EXPECT_EQ(field(58).trimmed(), "21.46");
}

TEST_F(Qalm410PartFat, TheMassRowAndItsFields) {
    RecordingCanvas& canvas = draw({{"muscle_grade_i", "213"}, {"muscle_grade_ii", "321"},
                                    {"left_hand_muscle", QVariant()}, {"right_foot_muscle", "  "}});
    // Null and blank masses both print as five spaces. On the sheet the trunk stands third,
    // between arms and legs, but in the record it comes last, as field 58.
    expectTexts(canvas, {{"     ", 144.5, 180.5}, {" 2.61", 156.1, 180.5}, {"21.46", 167.5, 180.5},
                         {" 7.10", 179, 180.5}, {"     ", 191, 180.5}, {"v", 139.8, 135}});
    // Compared untrimmed, since the ten blanks are the point: the field is filled with spaces for
    // a missing mass.
    EXPECT_EQ(field(54), QString(10, ' '));
    EXPECT_EQ(field(55).trimmed(), "2.61");
    EXPECT_EQ(field(56).trimmed(), "7.10");
    EXPECT_EQ(field(57), QString(10, ' '));
    EXPECT_EQ(field(58).trimmed(), "21.46");
    const auto mass = textAt(canvas, " 2.61", 156.1, 180.5);
    ASSERT_TRUE(mass);
    EXPECT_EQ(mass->font.size, 9);
    EXPECT_FALSE(mass->font.bold);

    // On paper the masses are in Arial and no field is written.
    SUVO_Measure_Data_For_Interface_INIT();
    // The whole record is kept, so a paper draw that touched any field would show up.
    const QString before = SUVO_Measure_Data_For_Interface.text();
    RecordingCanvas& paper = draw({{"muscle_grade_i", "213"}, {"muscle_grade_ii", "321"}}, true);
    EXPECT_EQ(ticks(paper), 5);
    const auto paperMass = textAt(paper, " 2.61", 156.1, 180.5);
    ASSERT_TRUE(paperMass);
    EXPECT_EQ(paperMass->font.name, "Arial");
    EXPECT_EQ(SUVO_Measure_Data_For_Interface.text(), before);
}

TEST_F(Qalm410PartFat, AnInvalidMeasurementDrawsAndWritesNothing) {
    // A Null rate and one just under 3 both count as invalid, even with complete grades and
    // masses.
    for (const QVariant& pbf : {QVariant(), QVariant(2.9)}) {
        SUVO_Measure_Data_For_Interface_INIT();
        const QString before = SUVO_Measure_Data_For_Interface.text();
        RecordingCanvas& canvas = draw({{"pbf_rate", pbf}, {"muscle_grade_i", "213"}, {"muscle_grade_ii", "321"}});
        EXPECT_TRUE(canvas.OpsOf(CanvasOp::Text).empty());
        EXPECT_EQ(SUVO_Measure_Data_For_Interface.text(), before);
    }
    // The same grades at exactly 3.0 give all five marks, so the lower bound is inclusive and the
    // empty canvas above is due to the rate alone.
    EXPECT_EQ(ticks(draw({{"pbf_rate", 3.0}, {"muscle_grade_i", "213"}, {"muscle_grade_ii", "321"}})), 5);
}

}  // namespace
