// The OMRE 414 sheet on recording canvases: the entry's order with the printer's
// progress and the children's comment in place of the practical panel, the member
// block and the body-composition table with its limits and export fields.
#include "omre414_fixture.h"

#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/dao.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/omre414/omre414_entries.h"
#include "sheets/omre414/omre414_sections.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <map>

using F = OMRE414_Field;

namespace {

// Reduces a canvas's notes to the calls and progress steps the tests compare, matching four
// prefixes. Recorded order is kept, so comparing the list also proves the order of the calls; a
// note with another prefix is ignored.
QStringList ran(const platform::RecordingCanvas& c) {
    QStringList names;
    for (const QString& n : c.Notes())
        if (n.startsWith("Get_") || n.startsWith("Picture_") || n.startsWith("REAL_") || n.startsWith("progress"))
            names << n;
    return names;
}

// The sections in the order the entry must run them. Both expected lists below are built from this
// one, so a change of order here changes what is demanded of screen and printer alike.
const QStringList kSections{"Body_Composition", "Body_Type_Judge_Table", "Control_target", "Practical", "Graph",
                            "Abdominal_Analysis", "Part_Fat_Judge", "Blood_Data"};

// The expected notes of a screen run. With practical false only the Practical name drops out and
// the others keep their places, which is the order when the children's variant replaces that
// panel.
QStringList screenOrder(bool practical) {
    QStringList s{"Get_Member_Result_Print_OMRE414", "Picture_Print_Member_Info_OMRE414"};
    for (const QString& part : kSections)
        if (practical || part != "Practical") s << "Picture_Print_Measure_" + part + "_OMRE414";
    return s;
}

// The expected notes of a printer run, where each section is followed by its progress step. The
// member block reports 20, Body_Composition 30, and each later section 10 more, so the eighth,
// Blood_Data, ends at exactly 100.
QStringList printerOrder() {
    QStringList s{"Get_Member_Result_Print_OMRE414", "REAL_Picture_Print_Member_Info_OMRE414", "progress 20"};
    int progress = 30;
    for (const QString& part : kSections) {
        s << "REAL_Picture_Print_Measure_" + part + "_OMRE414" << QString("progress %1").arg(progress);
        progress += 10;
    }
    return s;
}

}  // namespace

// The entry's third argument picks the target: 0 draws on page1, -1 on the printer. Each run also
// checks that the other canvas stayed empty. Since page1 was drawn on in the first run, the last
// check also needs it cleared before the second.
TEST_F(Omre414Sheet, TheEntryRunsTheSectionsInOrderWithTheProgressOnPaper) {
    platform::Recordset rs = newMeasure(adult());
    Get_Member_Result_Print_OMRE414(0, rs, 0);
    EXPECT_EQ(ran(page1), screenOrder(true));
    EXPECT_TRUE(printer.Ops().empty());

    rs = newMeasure(adult());
    Get_Member_Result_Print_OMRE414(0, rs, -1);
    EXPECT_EQ(ran(printer), printerOrder());
    EXPECT_TRUE(page1.Ops().empty());
}

// The two limits are set to non-zero values first, so finding 0 afterwards proves that the entry
// resets them even without a measurement. Only the entry's own note is expected: no member block,
// no section and no progress step.
TEST_F(Omre414Sheet, AnEmptyRecordSetDrawsNothingWithTheLimitsBlanked) {
    MeasureInfo_Weight.standard = 60;
    MeasureInfo_SLM_PART_Trunk.top_limit = 9;
    platform::Recordset rs = measures(addMember("000999"));
    Get_Member_Result_Print_OMRE414(0, rs, -1);
    EXPECT_EQ(ran(printer), QStringList{"Get_Member_Result_Print_OMRE414"});
    EXPECT_EQ(MeasureInfo_Weight.standard, 0);
    EXPECT_EQ(MeasureInfo_SLM_PART_Trunk.top_limit, 0);
}

TEST_F(Omre414Sheet, TheChildrensCommentTakesThePracticalPanelsPlaceForAnInvalidChild) {
    // The comment is a single setting whose lines are separated by "|". Its three parts must come
    // out as three separate texts, 3.5 apart: at 275, 278.5 and 282.
    SetString_ofINI("OMRE_414_KIDS", "strOMRE414KidsComment", "Grow well|Eat well|Sleep well");
    // x and size differ between screen (130, size 8) and printer (137, size 7). They are 0 where
    // no comment is expected, because the loop then never reads them.
    struct Case {
        bool kids;
        QVariant pbf;
        bool printer;
        bool comment;
        double x, size;
    } cases[] = {
        {true, QVariant(), false, true, 130, 8},
        {true, 2.9, true, true, 137, 7},
        {true, 3.0, false, false, 0, 0},  // exactly 3 is valid: the practical panel
        {false, 1.0, false, false, 0, 0},  // not the children's variant: the panel whatever the fat
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("kids %1 pbf %2 printer %3").arg(c.kids).arg(c.pbf.toString()).arg(c.printer).toStdString());
        tfOmreKidsPageState = c.kids;
        platform::Recordset rs = newMeasure(adult({{"pbf_rate", c.pbf}}));
        Get_Member_Result_Print_OMRE414(0, rs, c.printer ? -1 : 0);
        const platform::RecordingCanvas& target = c.printer ? printer : page1;
        const QStringList names = ran(target);
        // The name is matched whole, so the REAL_ prefix has to be added for a printer run. The
        // panel and the comment exclude each other: exactly one of them is expected in every case.
        EXPECT_EQ(names.contains(QString(c.printer ? "REAL_" : "") + "Picture_Print_Measure_Practical_OMRE414"),
                  !c.comment);
        const QStringList lines{"Grow well", "Eat well", "Sleep well"};
        for (int i = 0; i < lines.size(); ++i) {
            const platform::CanvasOp* op = target.FindText(lines[i]);
            if (!c.comment) {
                EXPECT_EQ(op, nullptr);
                continue;
            }
            // This has to be an ASSERT, because the lines below dereference op; a missing text
            // then ends the test with a dump of the canvas instead of a crash.
            ASSERT_NE(op, nullptr) << target.Dump().toStdString();
            EXPECT_DOUBLE_EQ(op->x1, c.x);
            EXPECT_NEAR(op->y1, 275 + 3.5 * i, 1e-9);
            EXPECT_EQ(op->font.size, c.size);
            EXPECT_FALSE(op->font.bold);
        }
    }
    // No comment in Language.ini: the place stays empty.
    SetString_ofINI("OMRE_414_KIDS", "strOMRE414KidsComment", "");
    // The last case of the table left the flag false, so it must be set again. With no fat value
    // the practical panel is still left out, although there is no text to put in its place.
    tfOmreKidsPageState = true;
    platform::Recordset rs = newMeasure(adult({{"pbf_rate", QVariant()}}));
    Get_Member_Result_Print_OMRE414(0, rs, 0);
    EXPECT_EQ(ran(page1), screenOrder(false));
    EXPECT_EQ(page1.FindText("Grow well"), nullptr);
}

// The limit for the shift is the value and not the number of digits: 99.0 stays at 36.2, while
// 99.1, just as wide in print, already moves left to 34 as 100.0 does.
TEST_F(Omre414Sheet, TheMemberBlockShiftsAHeavyWeightAndFollowsThePaper) {
    struct Case {
        double weight;
        double x;
    } cases[] = {{99.0, 36.2}, {99.1, 34}, {100.0, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        platform::Recordset rs = newMeasure(adult({{"weight", c.weight}}));
        // The section is called directly here and not through the entry, so the test itself has to
        // put the record set on a record before the section reads it.
        rs.MoveLast();
        ModResultPrintOMRE414::Picture_Print_Member_Info_OMRE414(rs, 0);
        const QString text = QString::number(c.weight, 'f', 1);
        expectTexts(page1, {{text, c.x, 53.5}});
    }
    // The rows on paper: where the screen has them on plain paper, half a millimetre higher on pre-printed paper.
    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain);
        tfResultPaperNormal = plain;
        platform::Recordset rs = newMeasure(adult({{"mname", "Kim"}}));
        rs.MoveLast();
        ModResultPrintOMRE414Real::REAL_Picture_Print_Member_Info_OMRE414(rs, 0);
        // Every row of the block moves by the same amount and x stays put: on pre-printed paper
        // the name goes from 35.5 to 35 and the height from 47.5 to 47.
        const double dy = plain ? 0 : -0.5;
        expectTexts(printer, {{"Kim  /  000414", 34, 35.5 + dy}, {"175.2", 34, 47.5 + dy}, {"25", 98, 47.5 + dy}});
    }
}

// The drawn text and the exported field are formatted differently. A stored "170" is drawn as
// "170.0" but exported as "170", and "65" is drawn as "65.0" but exported as "65".
TEST_F(Omre414Sheet, TheMemberBlockFillsTheFirstEightFieldsWithTheStoredNumbers) {
    platform::Recordset rs = newMeasure(adult({{"mname", "Kim"}, {"height", "170"}, {"weight", "65"}}));
    rs.MoveLast();
    ModResultPrintOMRE414::Picture_Print_Member_Info_OMRE414(rs, 0);
    expectTexts(page1, {{"170.0", 34, 47.5}, {"65.0", 36.2, 53.5}});
    EXPECT_EQ(field(F::id_number).trimmed(), "000414");
    EXPECT_EQ(field(F::mname).trimmed(), "Kim");
    EXPECT_EQ(field(F::height).trimmed(), "170");
    EXPECT_EQ(field(F::member_weight).trimmed(), "65");
    EXPECT_EQ(field(F::age).trimmed(), "25");
    EXPECT_FALSE(field(F::received_date).trimmed().isEmpty());
    // JAPAN has its own face.
    strMultiCountry = "JAPAN";
    rs = newMeasure(adult({{"mname", "Kim"}}));
    rs.MoveLast();
    ModResultPrintOMRE414::Picture_Print_Member_Info_OMRE414(rs, 0);
    const platform::CanvasOp* name = page1.FindText("Kim  /  000414");
    ASSERT_NE(name, nullptr);
    // The face name is written in full-width characters, so the literal is decoded from UTF-8 and
    // the comparison would fail for the same letters in plain ASCII.
    EXPECT_EQ(name->font.name, QString::fromUtf8("ＭＳ ゴシック"));
}

TEST_F(Omre414Sheet, AnInvalidMeasurementShowsTheWeightAloneAndStillFillsTheLimits) {
    // Both ways of being invalid are tried: no fat value at all, and one just below the limit of
    // 3.
    for (QVariant pbf : {QVariant(), QVariant(2.9)}) {
        SCOPED_TRACE(pbf.toString().toStdString());
        // The exported fields and the limit structures are shared state that outlives a pass.
        // Clearing them first means that an empty field or a limit above zero checked below is the
        // work of this call and not a leftover of the previous one.
        OMRE414_Measure_Data_For_Interface_INIT();
        MeasureInfo_PBFRATE_Structure_Init();
        MeasureInfo_SLM_Structure_Init();
        platform::Recordset rs = newMeasure(adult({{"pbf_rate", pbf}, {"weight_low_limit", 60.04}}));
        rs.MoveLast();
        ModResultPrintOMRE414::Picture_Print_Measure_Body_Composition_OMRE414(rs);
        expectTexts(page1, {{"70.5", 11, 76.5}, {"68.4", 42.2, 76.5}});
        EXPECT_EQ(page1.FindText("57.4"), nullptr);  // the lean body mass
        EXPECT_EQ(page1.FindText("3.8"), nullptr);   // the mineral
        EXPECT_FLOAT_EQ(MeasureInfo_Weight.low_limit, 60.0f);  // the analyser's, one decimal
        // The stored 60.04 is rounded to one decimal, 60.0, and the export drops the trailing
        // zero, giving "60".
        EXPECT_EQ(field(F::weight_low_limit).trimmed(), "60");
        EXPECT_EQ(field(F::std_weight).trimmed(), "68.4");
        EXPECT_FALSE(field(F::weight_top_limit).trimmed().isEmpty());
        EXPECT_TRUE(field(F::lbm_quantity).trimmed().isEmpty());
        EXPECT_TRUE(field(F::mbf_top_limit).trimmed().isEmpty());
        // The later sections' limits are there all the same.
        EXPECT_GT(MeasureInfo_SLM.top_limit, 0);
        EXPECT_GT(MeasureInfo_PBFRATE.top_limit, 0);
        EXPECT_GT(MeasureInfo_BMI.top_limit, 0);
    }
}

// A stored limit is rounded once and shows the same value everywhere: 49.26 becomes 49.3 in the
// drawn range, the exported field and the limit structure. The drawn range keeps its decimal
// (60.0) while the export writes "60". Body fat, 13.1, is expected in three rows, so those cells
// are told apart by position only.
TEST_F(Omre414Sheet, AValidMeasurementPrintsEveryCellWithTheAnalysersLimits) {
    platform::Recordset rs = newMeasure(adult({{"muscle_low_limit", 49.26}, {"muscle_top_limit", 60.0},
                                               {"mbf_standard_under", 8.2}, {"mbf_standard_over", 16.4}}));
    rs.MoveLast();
    ModResultPrintOMRE414::Picture_Print_Measure_Body_Composition_OMRE414(rs);
    expectTexts(page1, {{"57.4", 11, 90},
                        {"53.6", 11, 104.2},
                        {"[49.3~60.0]", 11, 108.7},
                        {"42.1", 11, 118.2},
                        {"11.5", 40.7, 118.2},
                        {"3.8", 70.6, 104.2},
                        {"3.8", 70.6, 118.2},
                        {"13.1", 100.6, 90.2},
                        {"13.1", 100.6, 104.2},
                        {"13.1", 100.6, 118.2},
                        {"[8.2~16.4]", 99.1, 122.2}});
    EXPECT_EQ(field(F::muscle_quantity).trimmed(), "53.6");
    EXPECT_EQ(field(F::muscle_low_limit).trimmed(), "49.3");
    EXPECT_EQ(field(F::muscle_top_limit).trimmed(), "60");
    EXPECT_EQ(field(F::mbf_low_limit).trimmed(), "8.2");
    EXPECT_FLOAT_EQ(MeasureInfo_SLM.low_limit, 49.3f);
    EXPECT_FLOAT_EQ(MeasureInfo_BODYFAT.top_limit, 16.4f);
}

// Below 10 the printer pads to two digits before the point, so 8 is "08.0" on paper and "8.0" on
// screen. A value such as 11.5 is left as it is.
TEST_F(Omre414Sheet, ALightWeightPrintsWithALeadingZeroOnPaperOnly) {
    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain);
        tfResultPaperNormal = plain;
        platform::Recordset rs = newMeasure(adult({{"weight", 8}, {"std_weight", 9}}));
        rs.MoveLast();
        ModResultPrintOMRE414::Picture_Print_Measure_Body_Composition_OMRE414(rs);
        ModResultPrintOMRE414Real::REAL_Picture_Print_Measure_Body_Composition_OMRE414(rs);
        expectTexts(page1, {{"8.0", 11, 76.5}, {"9.0", 42.2, 76.5}});
        // This table moves up by a whole unit on pre-printed paper, twice the shift of the member
        // block. The screen positions checked above do not depend on the paper setting.
        const double dy = plain ? 0 : -1;
        expectTexts(printer, {{"08.0", 11, 76.5 + dy}, {"09.0", 42.2, 76.5 + dy}, {"11.5", 40.7, 118.2 + dy}});
    }
}

// Each character of a grade string grades one segment: the first string holds right arm, left arm
// and right leg, the second left leg and trunk. The grade picks the height of the "v": for an arm
// 1 gives 135.5, 2 gives 130.2 and 3 the top row. In "092" the 0 and the 9 are marked in the top
// row at 124 too, with the word for developed.
TEST_F(Omre414Sheet, TheSegmentMarksFollowTheGradeStrings) {
    struct Case {
        const char* country;
        QVariant gradeI, gradeII;
        // For KOREA this must be the full list of marks, because the number of texts is checked
        // against it. The JAPAN case names only two of its marks and is exempt from that count.
        std::vector<Mark> marks;  // "v" at each place
        const char* leftArmWord;
        const char* trunkWord;
    } cases[] = {
        // Right arm optimal, left arm under, right leg developed; left leg developed, trunk optimal.
        {"KOREA", "213", "321", {{"v", 178.5, 130.2}, {"v", 139.4, 135.5}, {"v", 178.5, 151.5}, {"v", 139.4, 151.5},
                                 {"v", 159, 139}}, "부족", "적정"},
        // A second string of two characters marks neither the left leg nor the trunk.
        {"KOREA", "092", "21", {{"v", 178.5, 124}, {"v", 139.4, 124}, {"v", 178.5, 157.5}}, "발달", ""},
        {"KOREA", "222", QVariant(), {{"v", 178.5, 130.2}, {"v", 139.4, 130.2}, {"v", 178.5, 157.5}}, "적정", ""},
        // Outside KOREA the marks stand as in KOREA and the words are empty.
        {"JAPAN", "213", "321", {{"v", 139.4, 135.5}, {"v", 159, 139}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.gradeI.toString().toStdString() + " " +
                     c.gradeII.toString().toStdString());
        strMultiCountry = c.country;
        // Without this reset the trunk word of the first case would still stand in its field when
        // the second case expects an empty one.
        OMRE414_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure(adult({{"muscle_grade_i", c.gradeI}, {"muscle_grade_ii", c.gradeII},
                                                   {"left_hand_muscle", 2.854}, {"trunk_muscle", 25.4}}));
        rs.MoveLast();
        ModResultPrintOMRE414::Picture_Print_Measure_Part_Fat_Judge_OMRE414(rs);
        expectTexts(page1, c.marks);
        if (QString(c.country) == "KOREA") {
            EXPECT_EQ(page1.OpsOf(platform::CanvasOp::Text).size(), c.marks.size() + 2);
        }  // and the two masses given
        EXPECT_EQ(field(F::left_hand_muscle_judge).trimmed(), QString::fromUtf8(c.leftArmWord));
        EXPECT_EQ(field(F::trunk_muscle_judge).trimmed(), QString::fromUtf8(c.trunkWord));
        // The export keeps at most two decimals here: 2.854 is cut to 2.85, and 25.4 gets no
        // padding zero.
        EXPECT_EQ(field(F::left_hand_muscle).trimmed(), "2.85");
        EXPECT_EQ(field(F::trunk_muscle).trimmed(), "25.4");
    }
}

TEST_F(Omre414Sheet, TheSegmentMassesStandInArialWithTheTrunkByItsSize) {
    struct Case {
        double trunk;
        bool printer, plain;
        double trunkX, markX, markY;
    } cases[] = {
        {10.00, false, true, 167.3, 139.4, 135.5},
        {10.01, false, true, 165.5, 139.4, 135.5},
        {10.01, true, true, 166.7, 139.6, 135.3},
        {10.00, true, false, 167.3, 139.6, 134.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.trunk).arg(c.printer).arg(c.plain).toStdString());
        tfResultPaperNormal = c.plain;
        // Grade 1 for every segment puts the left arm's mark in its lowest row, which is the mark
        // whose place the cases list.
        platform::Recordset rs = newMeasure(adult({{"muscle_grade_i", "111"}, {"muscle_grade_ii", "111"},
                                                   {"trunk_muscle", c.trunk}, {"right_foot_muscle", 8.5}}));
        rs.MoveLast();
        if (c.printer)
            ModResultPrintOMRE414Real::REAL_Picture_Print_Measure_Part_Fat_Judge_OMRE414(rs);
        else
            ModResultPrintOMRE414::Picture_Print_Measure_Part_Fat_Judge_OMRE414(rs);
        const platform::RecordingCanvas& target = c.printer ? printer : page1;
        const QString trunk = QString::number(c.trunk, 'f', 2);
        expectTexts(target, {{trunk, c.trunkX, 180.5}, {"8.50", 192.1, 180.5}, {"v", c.markX, c.markY}});
        const platform::CanvasOp* op = target.FindText(trunk);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->font.name, "Arial");
        EXPECT_FALSE(op->font.bold);
    }
    // Not valid: nothing at all.
    OMRE414_Measure_Data_For_Interface_INIT();
    // A fat value of 2.9 suppresses the section even though grades and a trunk mass are stored.
    // The fields were cleared just before, as the cases above had filled the trunk mass.
    platform::Recordset rs = newMeasure(adult({{"pbf_rate", 2.9}, {"muscle_grade_i", "111"}, {"trunk_muscle", 20}}));
    rs.MoveLast();
    ModResultPrintOMRE414::Picture_Print_Measure_Part_Fat_Judge_OMRE414(rs);
    EXPECT_TRUE(page1.OpsOf(platform::CanvasOp::Text).empty());
    EXPECT_TRUE(field(F::trunk_muscle).trimmed().isEmpty());
}

// Of the four readings only 82 is drawn: "0", "0.5" and a missing value leave their places empty.
// The screen section still exports "0" and "0.5" as stored, whereas the printer section leaves the
// fields untouched.
TEST_F(Omre414Sheet, TheBloodPressureBoxPrintsReadingsAboveZeroAndExportsEveryStoredText) {
    for (bool printer : {false, true}) {
        SCOPED_TRACE(printer);
        // The screen pass runs with plain paper and the printer pass with pre-printed paper, so
        // the shared position 188.5, 205 shows that this box has no paper shift.
        tfResultPaperNormal = !printer;  // the same places on either paper
        OMRE414_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure(adult({{"sys", "0"}, {"dias", "82"}, {"pulse", "0.5"}, {"prp", QVariant()}}));
        rs.MoveLast();
        if (printer)
            ModResultPrintOMRE414Real::REAL_Picture_Print_Measure_Blood_Data_OMRE414(rs);
        else
            ModResultPrintOMRE414::Picture_Print_Measure_Blood_Data_OMRE414(rs);
        // The loop variable hides the fixture's canvas of the same name, so the canvas has to be
        // reached through this.
        const platform::RecordingCanvas& target = printer ? this->printer : page1;
        const auto texts = target.OpsOf(platform::CanvasOp::Text);
        // Exactly one text proves that the other readings were not drawn anywhere, and stopping
        // here on failure protects the access to texts[0] below.
        ASSERT_EQ(texts.size(), 1u) << target.Dump().toStdString();
        expectTexts(target, {{"82", 188.5, 205}});
        EXPECT_EQ(texts[0].font.size, 8);
        EXPECT_EQ(field(F::sys).trimmed(), printer ? "" : "0");
        EXPECT_EQ(field(F::pulse).trimmed(), printer ? "" : "0.5");
        EXPECT_EQ(field(F::dias).trimmed(), printer ? "" : "82");
        EXPECT_TRUE(field(F::prp).trimmed().isEmpty());
    }
}
