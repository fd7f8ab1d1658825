// The PYRANO DORE KOREA page 2 on recording canvases: the food-target block by
// body case (goal, amount, daily energy, exercise energy at x 165) and the page
// entry's order, progress and guidance sections.
#include "pyrano_fixture.h"

#include "foundation/measure_records.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/pyrano/pyrano_entries.h"
#include "sheets/pyrano/pyrano_sections.h"

using platform::CanvasOp;

namespace {

// Adds a second canvas for page 2 and fixes the country to KOREA, because both the section and the
// page entry tested here are the KOREA ones. page1 stays available to prove that nothing lands
// there.
class PyranoSecondPage : public PyranoFixture {
protected:
    void SetUp() override {
        PyranoFixture::SetUp();
        strMultiCountry = "KOREA";
        Sheet_Targets.picMemberResultSecond = &page2;
        // The muscle mass is judged against this global standard, while the fat mass is judged
        // against mbf_standard in the row itself. Changing 25 here changes which body case the
        // rows below fall into.
        MeasureInfo_SLM.standard = 25;
    }
    void TearDown() override {
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = 0;
        MeasureInfo_SLM_Structure_Init();
        PyranoFixture::TearDown();
    }
    // The texts printed at x 165, top to bottom.
    static QStringList block(const platform::RecordingCanvas& c) {
        QStringList out;
        // Texts are kept in the order they were drawn, which is why the expected lists have the
        // line at y 54 before the one at y 48.
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.x1 == 165) out << QString("%1@%2").arg(op.text).arg(op.y1);
        return out;
    }
    platform::RecordingCanvas page2;
};

}  // namespace

TEST_F(PyranoSecondPage, FoodTargetByBodyCase) {
    // The daily energy is the base changed by the body case: losing fat takes off 220 (2000 gives
    // 1780), gaining muscle adds 704 (2000 gives 2704), and keeping the shape leaves it. A Null
    // base prints 0kcal and not -220.
    struct Case {
        const char *fat, *muscle;
        QVariant calory;
        QStringList texts;
    } cases[] = {
        // Fat 5 kg over its standard, muscle above its own: lose fat.
        {"20.0", "26.0", "2000", {"체지방량 감량@36", "5.0kg@42", "330kcal@54", "1780kcal@48"}},
        // Fat under its standard, muscle 1.26 under: gain muscle, the shortfall as its absolute value.
        {"12.0", "23.74", "2000", {"근육량 증가@36", "1.3kg@42", "264kcal@54", "2704kcal@48"}},
        {"15.0", "25.0", "2000", {"현 체형 유지.@36", "0.0kg@42", "현재활동 유지/향상.@54", "2000kcal@48"}},
        {"20.0", "26.0", QVariant(), {"체지방량 감량@36", "5.0kg@42", "330kcal@54", "0kcal@48"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join(" ").toStdString());
        platform::Recordset rs = newMeasure(
            {{"mbf_quantity", c.fat}, {"mbf_standard", "15.0"}, {"muscle_quantity", c.muscle}, {"calory", c.calory}});
        page2.Clear();
        printer.Clear();
        // The body case is worked out once and handed to both drawings, so screen and paper cannot
        // disagree about the goal.
        const int16_t bodyCase = Get_Calculation_Food_Menu(rs);
        ModResultPrintPYRANO::Picture_Print_Food_Standard_Target_PYRANO_KOR(rs, bodyCase);
        ModResultPrintPYRANOReal::REAL_Picture_Print_Food_Standard_Target_PYRANO_KOR(rs, bodyCase);
        EXPECT_EQ(block(page2), c.texts);
        EXPECT_EQ(block(printer), c.texts);
        const CanvasOp first = page2.OpsOf(CanvasOp::Text).front();
        EXPECT_EQ(first.font.size, 9);
        EXPECT_FALSE(first.font.bold);
        EXPECT_EQ(first.font.name, "굴림");
    }
    // With pedometer data its average is the base.
    tfLifeCorderDataExistState = true;
    lngLifeCorderAverageCalory = 2500;
    // The row still has a calory of 2000, so 2280 can only come from 2500 - 220. It has no muscle
    // mass, and the fat excess of 5 kg still leads to the same cut.
    platform::Recordset rs = newMeasure({{"mbf_quantity", "20.0"}, {"mbf_standard", "15.0"}, {"calory", "2000"}});
    page2.Clear();
    ModResultPrintPYRANO::Picture_Print_Food_Standard_Target_PYRANO_KOR(rs, Get_Calculation_Food_Menu(rs));
    EXPECT_TRUE(textAt(page2, "2280kcal", 165, 48));
}

TEST_F(PyranoSecondPage, EntryDrawsHeaderThenGuidance) {
    platform::Recordset rs = newMeasure({{"mbf_quantity", "20.0"}, {"mbf_standard", "15.0"},
                                         {"muscle_quantity", "26"}, {"calory", "2000"}, {"weight", "70"},
                                         {"age", "35"}});
    Get_Member_Result_Print_Second_PYRANO_KOR(0, rs, 0);
    QStringList notes;
    for (const CanvasOp& op : page2.OpsOf(CanvasOp::Note)) notes << op.text;
    const QStringList order{"Get_Member_Result_Print_Second_PYRANO_KOR", "Picture_Print_Member_Info_PYRANO",
                            "Picture_Print_Food_Standard_Target_PYRANO_KOR", "Picture_Print_Food_Nutrition_Guide",
                            "Picture_Print_Food_Menu_Guide", "Picture_Print_Exercise_And_Heartbeat",
                            "Picture_Print_Exercise_Change"};
    // Presence is checked before the order because indexOf gives -1 for a missing name, and -1
    // would pass as coming first.
    for (const QString& name : order) EXPECT_TRUE(notes.contains(name)) << name.toStdString();
    EXPECT_LT(notes.indexOf(order[1]), notes.indexOf(order[2]));
    EXPECT_LT(notes.indexOf(order[2]), notes.indexOf(order[6]));
    // The entry gets no body case from the caller, so this figure shows that it derives one from
    // the row before drawing the food target.
    EXPECT_TRUE(textAt(page2, "1780kcal", 165, 48));
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty()) << "nothing on page 1";

    // Without a row nothing is drawn.
    platform::Recordset none;
    page2.Clear();
    Get_Member_Result_Print_Second_PYRANO_KOR(0, none, -1);
    EXPECT_TRUE(printer.OpsOf(CanvasOp::Text).empty());
}
