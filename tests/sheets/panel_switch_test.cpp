// The bottom-panel switch of page 1: the clear routine of each model and
// country fills exactly its boxes, on the window's page or on the export
// picture, and the option handler clears and draws the chosen panel of the
// models whose panels are built.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/interface_state.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/panel_switch.h"
#include "sheets/engine/sheet_state.h"

#include <QStringList>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

class PanelSwitch : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        Sheet_Targets.picMemberResult = &page1;
        Sheet_Targets.picMemberResultForInterface = &exportPage;
    }
    void TearDown() override {
        frmMemberResultPage.rsMemberMeasure = platform::Recordset();
        tfResultPageReady = false;
        SheetFixture::TearDown();
    }
    // The filled boxes of the canvas as "x1,y1-x2,y2 colour".
    static QStringList boxes(const RecordingCanvas& canvas) {
        QStringList out;
        for (const CanvasOp& op : canvas.OpsOf(CanvasOp::FilledBox))
            out << QString("%1,%2-%3,%4 %5").arg(op.x1).arg(op.y1).arg(op.x2).arg(op.y2).arg(op.color, 6, 16, QChar('0'));
        return out;
    }
    RecordingCanvas page1, exportPage;
};

TEST_F(PanelSwitch, ClearRoutinesFillTheirModelsBoxesByCountry) {
    const QString dk2Tint = QString::number(platform::vbRGB(232, 236, 235), 16);
    const QString dk2EnglishTint = QString::number(platform::vbRGB(219, 226, 228), 16);
    const struct {
        void (*routine)();
        const char* country;
        QStringList boxes;
    } cases[] = {
        {Clear_Control_Item, "KOREA", {"135.2,227.7-203.8,236 ffffff", "137,236-202,270 " + dk2Tint}},
        {Clear_Control_Item, "ETC COUNTRY", {"135.2,227.7-203.8,236 ffffff", "137,236-202,270 " + dk2Tint}},
        {Clear_Control_Item, "ENGLISH", {"135.2,227.7-203.8,236 ffffff", "137,236-202,270 " + dk2EnglishTint}},
        {Clear_Control_Item_DELKAR, "CHINA", {"127,216.7-204.8,225 ffffff", "127,226-204.8,269 ffffff"}},
        {Clear_Control_Item_QALM810, "JAPAN", {"128.7,216.7-204.8,268.3 ffffff"}},
        {Clear_Control_Item_QALM810, "GERMAN", {"128.7,228-204.8,266 ffffff"}},
        {Clear_Control_Item_QALM810, "KOREA", {"128.7,216.7-204.8,268.3 ffffff"}},
        {Clear_Control_Item_QALM610, "KOREA", {"130,241-204.8,267.1 ffffff"}},
        {Clear_Control_Item_QALM610, "ENGLISH", {"132.2,183.9-204.8,213.1 ffffff"}},
        {Clear_Control_Item_QALM610, "CHINA", {"132.2,183.9-204.8,213.1 ffffff"}},
        {Clear_Control_Item_PYRANO, "JAPAN", {"131.2,183.8-204.8,212.6 ffffff"}},
        {Clear_Control_Item_PYRANO, "ENGLISH", {"132.9,157.7-204.8,184.8 ffffff"}},
        {Clear_Control_Item_PYRANO, "KOREA", {"131.2,183.8-204.8,212.6 ffffff"}},
        {Clear_Control_Item_OBRU, "JAPAN", {"137.3,236.2-204.8,266 ffffff"}},
        {Clear_Control_Item_MIRDA, "ENGLISH", {"137.3,236.2-204.8,265 ffffff"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        page1.Clear();
        c.routine();
        EXPECT_EQ(boxes(page1), c.boxes);
    }
    // During an export run the routine clears the export picture.
    page1.Clear();
    tfResultDrawForInterface = true;
    Clear_Control_Item_OBRU();
    EXPECT_TRUE(boxes(page1).isEmpty());
    EXPECT_EQ(boxes(exportPage), QStringList{"137.3,236.2-204.8,266 ffffff"});
}

TEST_F(PanelSwitch, HandlerClearsAndDrawsThePanelOfTheModelsRow) {
    const qint64 member = addMember("000123");
    addMeasure(member, "000123", "2024-03-04", "09:00:00");
    addMeasure(member, "000123", "2024-03-05", "09:00:00", {{"sys", 120}});
    const struct {
        const char *model, *country;
        int16_t index;
        QStringList notes;
    } cases[] = {
        {"DELKAR DORE II", "KOREA", 0, {"Clear_Control_Item", "Picture_Print_Measure_Study_Item"}},
        {"DELKAR DORE II", "ENGLISH", 1, {"Clear_Control_Item", "Picture_Print_Measure_Control_target"}},
        {" delkar dore ", "JAPAN", 2, {"Clear_Control_Item", "Picture_Print_Measure_Practical"}},
        // Models whose panels are not drawn by this switch keep their page as it is.
        {"QALM 810", "JAPAN", 0, {"Clear_Control_Item_QALM810", "Picture_Print_Measure_Study_Item_QALM810"}},
        {"QALM 810", "GERMAN", 1, {"Clear_Control_Item_QALM810", "Picture_Print_Measure_Control_target_QALM810"}},
        {"QALM 810", "KOREA", 2, {"Clear_Control_Item_QALM810", "Picture_Print_Measure_Practical_QALM810"}},
        // QALM 610 switches Study and Practical: KOREA's procedures on the picture, JAPAN's own practical.
        {"QALM 610", "KOREA", 0, {"Clear_Control_Item_QALM610", "Picture_Print_Measure_Study_Item_QALM610_KOR"}},
        {"QALM 610", "KOREA", 2, {"Clear_Control_Item_QALM610", "Picture_Print_Measure_Practical_QALM610_KOR"}},
        {"QALM 610", "JAPAN", 2, {"Clear_Control_Item_QALM610", "Picture_Print_Measure_Practical_QALM610_JPN"}},
        {"QALM 610", "ENGLISH", 0, {"Clear_Control_Item_QALM610", "Picture_Print_Measure_Study_Item_QALM610"}},
        {"QALM 610", "CHINA", 2, {"Clear_Control_Item_QALM610", "Picture_Print_Measure_Practical_QALM610"}},
        {"QALM 610", "GERMAN", 1, {"Clear_Control_Item_QALM610"}},
        {"PYRANO DORE", "KOREA", 0, {"Clear_Control_Item_PYRANO", "Picture_Print_Measure_Study_Item_PYRANO"}},
        {"PYRANO DORE", "JAPAN", 2, {"Clear_Control_Item_PYRANO", "Picture_Print_Measure_Practical_PYRANO"}},
        {"PYRANO DORE", "ENGLISH", 0, {"Clear_Control_Item_PYRANO", "Picture_Print_Measure_Study_Item_PYRANO_ENG"}},
        {"PYRANO DORE", "ENGLISH", 2, {"Clear_Control_Item_PYRANO", "Picture_Print_Measure_Practical_PYRANO_ENG"}},
        // PYRANO DORE's control target is not a switchable panel: only the box is cleared.
        {"PYRANO DORE", "CHINA", 1, {"Clear_Control_Item_PYRANO"}},
        // DELKAR DORE outside JAPAN: its own clear routine and panels.
        {"DELKAR DORE", "KOREA", 0, {"Clear_Control_Item_DELKAR", "Picture_Print_Measure_Study_Item_DELKAR"}},
        {"DELKAR DORE", "CHINA", 1, {"Clear_Control_Item_DELKAR", "Picture_Print_Measure_Control_target_DELKAR"}},
        {"DELKAR DORE", "ENGLISH", 2, {"Clear_Control_Item_DELKAR", "Picture_Print_Measure_Practical_DELKAR"}},
        {"SUVO 582 DORE", "KOREA", 0, {}},
    };
    frmMemberResultPage.rsMemberMeasure = measures(member);
    frmMemberResultPage.rsMemberMeasure.MoveFirst();
    tfResultPageReady = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.country);
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        page1.Clear();
        optSelectControlDisplayOption_Click(c.index);
        EXPECT_EQ(page1.Notes(), QStringList{"optSelectControlDisplayOption_Click"} + c.notes);
    }
    // The panel is drawn from the newest measurement.
    EXPECT_EQ(frmMemberResultPage.rsMemberMeasure.Fields("sys").toInt(), 120);
    // Before the window has drawn its pages (the click the window raises itself
    // while it selects the stored panel) nothing is drawn.
    tfResultPageReady = false;
    strSelectMachine = "DELKAR DORE II";
    page1.Clear();
    optSelectControlDisplayOption_Click(1);
    EXPECT_EQ(page1.Notes(), QStringList{"optSelectControlDisplayOption_Click"});
}

}  // namespace
