// The children's sheet entry on recording canvases: the limit records blanked,
// the adult flag, the fixed comment of an invalid measurement in place of the
// body-type matrix, the sections in their order with the printer's progress, and
// an empty record set that draws nothing.
#include "kids_fixture.h"

#include "foundation/measure_records.h"
#include "platform/dao.h"
#include "database/database_files.h"
#include "sheets/engine/comment_db.h"
#include "sheets/kids/kids_sections.h"
#include "sheets/kids/kids_entries.h"

#include <QFile>
#include <QStringList>

using F = RUNO_Field;

namespace {

class KidsEntry : public KidsFixture {
protected:
    void SetUp() override {
        KidsFixture::SetUp();
        // QFile::copy does not overwrite, so a comment database already at that path has to be
        // removed first. The copy must be in place before the database is opened.
        QFile::remove(Pyrano_Comment_DataBase_Path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANEL_BUILD_DATAFILE "/PyranoComment.mdb"),
                                Pyrano_Comment_DataBase_Path()));
        Pyrano_Comment_DataBase_Open();
    }
    void TearDown() override {
        Pyrano_Comment_DataBase_Close();
        KidsFixture::TearDown();
    }
};

// Keeps the notes that name a section or a progress step, in the order they were recorded, and
// drops the others. The prefix test is case-sensitive, so the odd spelling "PicTure_" needs its
// own entry.
QStringList ran(const platform::RecordingCanvas& c) {
    QStringList names;
    for (const QString& n : c.Notes())
        if (n.startsWith("Get_") || n.startsWith("Picture_") || n.startsWith("PicTure_") || n.startsWith("REAL_") ||
            n.startsWith("progress"))
            names << n;
    return names;
}

// The expected notes of a run on the screen page. Only the body-type matrix is optional; callers
// may replace entry 1, the member section, by its index.
QStringList screenSections(bool matrix) {
    QStringList s{"Get_Member_Result_Print_Runo_Series", "Picture_Print_Member_Info_Runo_Series",
                  "Picture_Print_Measure_Body_Composition_Runo_Series", "Picture_Print_Measure_Graph_Runo_Series"};
    if (matrix) s << "Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series";
    s << "Picture_Print_Measure_Body_Composition_Detail_SUVORUNO" << "Picture_Print_Measure_Part_Body_SUVORUNO"
      << "PicTure_Print_Kids_Line";
    return s;
}

// The paper run has the same sections under REAL_ names, except the entry itself, with progress
// notes between them. "progress 50" comes whether or not the matrix was drawn, and a chart-saving
// step precedes "progress 100".
QStringList printerSections(bool matrix) {
    QStringList s{"Get_Member_Result_Print_Runo_Series", "progress 20",
                  "REAL_Picture_Print_Member_Info_Runo_Series", "progress 30",
                  "REAL_Picture_Print_Measure_Body_Composition_Runo_Series", "progress 40",
                  "REAL_Picture_Print_Measure_Graph_Runo_Series"};
    if (matrix) s << "REAL_Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series";
    s << "progress 50" << "REAL_Picture_Print_Measure_Body_Composition_Detail_SUVORUNO" << "progress 60"
      << "REAL_Picture_Print_Measure_Part_Body_SUVORUNO" << "progress 80" << "REAL_PicTure_Print_Kids_Line"
      << "REAL_Load_Make_JPG_For_Kids" << "progress 100";
    return s;
}

}  // namespace

TEST_F(KidsEntry, AnInvalidMeasurementGetsFixedComment8InPlaceOfTheBodyTypeMatrix) {
    const QString comment = Get_DP_SECOND_FIXED_COMMENT(8);
    // An empty comment would make the text checks below pass without looking for anything, so the
    // test stops here if the database did not supply it.
    ASSERT_FALSE(comment.isEmpty());
    struct Case {
        const char* country;
        QVariant pbf;  // invalid: Null
        bool matrix;
        double commentX;  // 0: no comment
    } cases[] = {
        {"KOREA", QVariant(), false, 75},
        {"KOREA", 2.9, false, 75},
        {"KOREA", 3.0, true, 0},  // exactly 3 is valid
        {"ENGLISH", QVariant(), false, 78},
        {"CHINA", 1.0, false, 75},
        {"ETC COUNTRY", QVariant(), false, 0},  // no fixed-comment table in that country
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.pbf.toString().toStdString());
        // The country is set before drawing and before the comment is looked up, since both depend
        // on it.
        strMultiCountry = c.country;
        platform::Recordset rs = newMeasure(child({{"pbf_rate", c.pbf}}));
        Get_Member_Result_Print_Runo_Series(0, rs, 0);
        QStringList expected = screenSections(c.matrix);
        if (QString(c.country) == "ENGLISH") expected[1] = "Picture_Print_Member_Info_SUVORUNO_ENG";
        // Compared with the list of a single run, so notes from an earlier round must not remain
        // on the page.
        EXPECT_EQ(ran(page1), expected);
        // For ETC COUNTRY the comment table is not queried; the empty text leads to a null op,
        // which is what commentX 0 expects.
        const QString text = Country_Is("ETC COUNTRY") ? QString() : Get_DP_SECOND_FIXED_COMMENT(8);
        const platform::CanvasOp* op = text.isEmpty() ? nullptr : page1.FindText(text);
        if (c.commentX == 0) {
            EXPECT_EQ(op, nullptr);
        } else {
            // An ASSERT, because the lines after it dereference op; the dump shows what was drawn
            // instead.
            ASSERT_NE(op, nullptr) << page1.Dump().toStdString();
            EXPECT_DOUBLE_EQ(op->x1, c.commentX);
            EXPECT_DOUBLE_EQ(op->y1, 52);
            EXPECT_EQ(op->font.size, 9);
            EXPECT_TRUE(op->font.bold);
        }
    }
}

TEST_F(KidsEntry, AdultFlagFromTheAge) {
    struct Case {
        QVariant age;
        // The adult limit is 18 inclusive, and a Null age counts as a child.
        bool adult;
    } cases[] = {{17, false}, {18, true}, {QVariant(), false}, {30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age.toString().toStdString());
        // The flag starts at the opposite of the expected value, so an entry that left it alone
        // would fail in each case.
        tfAdultMemberState = !c.adult;
        platform::Recordset rs = newMeasure(child({{"age", c.age}}));
        Get_Member_Result_Print_Runo_Series(0, rs, 0);
        EXPECT_EQ(tfAdultMemberState, c.adult);
    }
}

TEST_F(KidsEntry, OnPaperTheTwinsRunWithTheirProgress) {
    const QString saved = Kids_Make_Runo_Path();
    for (bool valid : {true, false}) {
        SCOPED_TRACE(valid);
        platform::Recordset rs = newMeasure(child({{"pbf_rate", valid ? 20.0 : 1.0}}));
        // The last argument chooses the target: -1 draws on the printer, while the 0 in the tests
        // above draws on page1, which must stay empty here.
        Get_Member_Result_Print_Runo_Series(0, rs, -1);
        EXPECT_EQ(ran(printer), printerSections(valid));
        EXPECT_TRUE(page1.Ops().empty());
        // The printed chart is kept for the next sheets.
        EXPECT_TRUE(QFile::exists(saved));
    }
}

TEST_F(KidsEntry, EmptyRecordSetDrawsNothingWithTheLimitsBlanked) {
    // Values other than zero are planted first; otherwise the zeros checked below could simply be
    // the starting state.
    MeasureInfo_Weight.standard = 30;
    MeasureInfo_PBFRATE.top_limit = 25;
    MeasureInfo_SLM_PART_Trunk.top_limit = 9;
    tfAdultMemberState = true;
    // The member is added without a measurement, so the query finds no rows.
    platform::Recordset rs = measures(addMember("000999"));
    Get_Member_Result_Print_Runo_Series(0, rs, -1);
    // The entry notes its own name and stops: no section runs and no progress is reported.
    EXPECT_EQ(ran(printer), QStringList{"Get_Member_Result_Print_Runo_Series"});
    EXPECT_EQ(MeasureInfo_Weight.standard, 0);
    EXPECT_EQ(MeasureInfo_PBFRATE.top_limit, 0);
    EXPECT_EQ(MeasureInfo_SLM_PART_Trunk.top_limit, 0);
    // With no record there is no age to judge, so the flag keeps the value it had before the call.
    EXPECT_TRUE(tfAdultMemberState);
}

TEST_F(KidsEntry, TheExportDrawsTheChildrensPageWithTheLogoAndFillsTheRecord) {
    addLogo();
    struct Case {
        const char* model;
        // Both logos end at x 196 and y 32 (135 + 61 and 133 + 63); only the left edge moves with
        // the model.
        QRectF logo;
    } cases[] = {{"RUNO 627", QRectF(135, 10, 61, 22)}, {"SUVO RUNO", QRectF(133, 10, 63, 22)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        strSelectMachine = c.model;
        tfKidsResultPageState = true;
        tfResultDrawForInterface = true;
        // The interface record is reset in each round, so the fields checked below come from this
        // run and not from the previous model.
        RUNO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure(child({{"height_for_runo", 503}, {"weight_for_runo", 614}}));
        Get_Member_Result_Print_Runo_Series(0, rs, 0);
        // The last argument is 0 as for the screen, yet the export flag sends the drawing to
        // exportPage and leaves page1 empty.
        EXPECT_TRUE(page1.Ops().empty());
        const auto pictures = exportPage.OpsOf(platform::CanvasOp::Image);
        ASSERT_EQ(pictures.size(), 2u);  // the logo and the growth chart
        // The canvas records two corners, so the rectangle is rebuilt from them before it is
        // compared with one given by width and height.
        EXPECT_EQ(QRectF(QPointF(pictures[0].x1, pictures[0].y1), QPointF(pictures[0].x2, pictures[0].y2)), c.logo);
        EXPECT_FALSE(exportChart.OpsOf(platform::CanvasOp::Text).empty());
        // The growth chart follows the same switch: its texts go to exportChart and the ordinary
        // chart canvas stays untouched.
        EXPECT_TRUE(chart.Ops().empty());
        // Fields are trimmed before comparison, so padding around a value does not matter here.
        EXPECT_EQ(field(F::id_number).trimmed(), "000627");
        EXPECT_EQ(field(F::height_for_runo).trimmed(), "503");
        tfResultDrawForInterface = false;
    }
}
