// The hand-over of the pedometer's average day to the analyser pages: the boxes
// painted over the old figure, the new figure on page 1, the pages drawn again,
// the QALM 810 page-2 reprint from the food-target memory, and what stays
// untouched (the vendor pedometer, the children's sheets, an export run).
#include "sheet_fixture.h"

#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/settings_values.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/food_target.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pedometer/pedometer_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using platform::CanvasOp;
using platform::RecordingCanvas;
using platform::vbRGB;
using platform::VbColor;

// The page-1 boxes in the tables below are painted in this colour; the page-2 boxes of QALM 810
// carry tints of their own, so a colour mismatch there means the wrong box was painted.
constexpr VbColor kWhite = 0xFFFFFF;
// Page numbers double as indexes into pages, Case::entries and Case::backgrounds, so they start at
// 0; the failure messages add 1.
constexpr int kPage1 = 0, kPage2 = 1;

// An expected text. It is looked up by its wording and position together, then size and bold are
// compared, so the same figure may stand at several places of one page.
struct Drawn {
    int page;
    QString text;
    double x, y, size;
    bool bold;
};
// An expected filled box, corners in millimetres. Boxes of one page are compared in the order they
// are drawn, so the order in a case's list matters.
struct Box {
    int page;
    double x1, y1, x2, y2;
    VbColor colour;
};

// One hand-over: the member's sheet, the variant (a DEE text for the chosen
// day, a null text for the variant without an average day) and what the two
// pages receive. A page that no entry draws again gets exactly the texts and
// boxes listed; a redrawn page at least those.
struct Case {
    const char* name;
    QString model, country;
    // An empty text is not the same as none: "" still takes the chosen-day route and hands over 0,
    // while nullopt takes the route without an average day.
    std::optional<QString> dee;  // the chosen day's energy text; none: without an average day
    // "VUVI" selects the vendor pedometer in these cases; the default stands for the other kind,
    // whose figure is handed over.
    QString kind = "VANTU";
    bool kids = false;
    bool exists = true;         // tfLifeCorderDataExistState
    bool lb = false;            // tfCurrentIsKgLb: the member kept in pounds and feet-inches
    std::vector<Box> boxes;
    std::vector<Drawn> texts;
    // Besides being compared in order, a non-empty list marks the page as redrawn, which lifts the
    // exact counts of boxes and texts for that page.
    QStringList entries[2];     // page entries drawn again, per page
    // File name without its folder. An empty string means that the page must load no background at
    // all, even when an entry draws it again.
    QString backgrounds[2];     // background loaded, per page
    // It has no default value, so each case has to say what is left: 1234 where the figure must
    // stay untouched, otherwise the number handed over.
    int32_t calory;             // lngLifeCorderAverageCalory afterwards (it starts at 1234)
};

// Runs one hand-over per Case on two recording canvases that stand in for the analyser pages.
// run() sets the global settings and calls the hand-over, expectCase() compares what the canvases
// recorded. The pedometer kind, the food-target group and the unit setting are globals that
// outlive a test, so SetUp keeps them and TearDown puts them back.
class PedometerHandOver : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        // These have to be read before the first run(), which overwrites the kind and the units;
        // the food-target group is changed by the QALM 810 test itself.
        savedKind = strLifeCorderSelect;
        savedGroup = intFoodTargetGroup;
        savedUnits = tfCurrentIsKgLb;
        member = addMember("000777");
        // One measurement is enough: run() opens the member's measures as a recordset and hands it
        // to the sheets that are drawn again.
        addMeasure(member, "000777", "2024-05-06", "10:11:12", {{"weight", 70.5}, {"height", 172.5}});
        // The background pictures that redrawn pages are expected to load. No PYRANO picture is
        // among them, which is why the PYRANO DORE case in KOREA expects its page-2 entry but no
        // background.
        for (const char* name : {"DELKAR SECOND.JPG", "DELKAR II SECOND.JPG", "QALM 610 SECOND.JPG",
                                 "TRELLIMAR 527 DE2.JPG", "TRELLIMAR 527.JPG", "EZA868.JPG", "NUVA.JPG",
                                 "TRELLIMAR 520.JPG", "BREV 240.JPG", "BREV 240 INCH.JPG", "EZA461 INCH.JPG"})
            sheet_rows::addImage(name);
    }
    // The settings go back before the base class tears down its own part, the reverse of SetUp.
    void TearDown() override {
        strLifeCorderSelect = savedKind;
        intFoodTargetGroup = savedGroup;
        tfCurrentIsKgLb = savedUnits;
        SheetFixture::TearDown();
    }

    // Runs the case on fresh recording pages.
    void run(const Case& c) {
        // A test runs many cases on the same two canvases. Without Clear() the boxes and texts of
        // an earlier case would be counted again in expectCase(). The expected positions are
        // millimetres, hence the scale mode.
        for (RecordingCanvas* page : {&pages[0], &pages[1]}) {
            page->Clear();
            page->SetScaleMode(platform::vbMillimeters);
        }
        // The hand-over finds its pages through these two targets, page 1 in the first and page 2
        // in the second, so they must be set before the call.
        Sheet_Targets.picMemberResult = &pages[0];
        Sheet_Targets.picMemberResultSecond = &pages[1];
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        strLifeCorderSelect = c.kind;
        tfKidsResultPageState = c.kids;
        tfLifeCorderDataExistState = c.exists;
        tfCurrentIsKgLb = c.lb;
        // A start value that differs from the figures handed over in the tables, so that "left
        // alone" (1234) can be told from "set to 0".
        lngLifeCorderAverageCalory = 1234;
        platform::Recordset rs = measures(member);
        kit::SectionRun section("Picture_Print_LifeCorder_Average_Graph");
        // The test is whether a text is present, not whether it is filled: dee = "" goes in here
        // and must end as the figure 0.
        if (c.dee)
            ModResultPrintLifeCorder::LifeCorder_Hand_Over_Chosen_Day(section, *c.dee, 3, rs);
        else
            ModResultPrintLifeCorder::LifeCorder_Hand_Over_No_Average_Day(section, 3, rs);
    }

    static QStringList entriesOn(const RecordingCanvas& page) {
        QStringList entries;
        // Page entries leave a note on the canvas they draw on. Notes with another beginning are
        // skipped, so the result lists the redraws in the order they happened.
        for (const QString& note : page.Notes())
            if (note.startsWith("Get_Member_Result_Print")) entries << note;
        return entries;
    }

    // Runs the case, then checks the figure and both pages. Each page is checked even when the
    // case lists nothing for it; that is how an unwanted box, text or redraw on the other page is
    // noticed.
    void expectCase(const Case& c) {
        SCOPED_TRACE(c.name);
        run(c);
        EXPECT_EQ(lngLifeCorderAverageCalory, c.calory);
        for (int page : {kPage1, kPage2}) {
            const RecordingCanvas& canvas = pages[page];
            // A page that is drawn again brings the texts and boxes of its whole sheet, which the
            // case does not list. Its totals are therefore not compared, just the listed items.
            const bool redrawn = !c.entries[page].isEmpty();
            EXPECT_EQ(entriesOn(canvas), c.entries[page]) << "page " << page + 1;

            QStringList backgrounds;
            // The path is cut to the part after the last slash, so the case needs the file name
            // alone. The comparison below accepts exactly one load of it, or none when the case
            // names none.
            for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Background)) backgrounds << op.text.section('/', -1);
            EXPECT_EQ(backgrounds, c.backgrounds[page].isEmpty() ? QStringList{} : QStringList{c.backgrounds[page]})
                << "page " << page + 1;

            std::vector<Box> boxes;
            // Picks this page's boxes and keeps their order, because they are matched by index
            // with the boxes drawn.
            for (const Box& b : c.boxes)
                if (b.page == page) boxes.push_back(b);
            const std::vector<CanvasOp> filled = canvas.OpsOf(CanvasOp::FilledBox);
            if (!redrawn) { EXPECT_EQ(filled.size(), boxes.size()) << "page " << page + 1 << "\n" << canvas.Dump().toStdString(); }
            // Bounded by the shorter list, so a missing box cannot lead to a read past the end. On
            // a redrawn page the listed boxes must come first, before those of the sheet.
            for (size_t i = 0; i < boxes.size() && i < filled.size(); ++i) {
                const Box& b = boxes[i];
                const CanvasOp& op = filled[i];
                // The corners may differ by less than a millionth of a millimetre, which absorbs
                // floating-point sums; the colour must match exactly.
                EXPECT_TRUE(std::abs(op.x1 - b.x1) < 1e-6 && std::abs(op.y1 - b.y1) < 1e-6 &&
                            std::abs(op.x2 - b.x2) < 1e-6 && std::abs(op.y2 - b.y2) < 1e-6 && op.color == b.colour)
                    << "box " << i << " of page " << page + 1 << ": " << RecordingCanvas::Describe(op).toStdString();
            }

            std::vector<Drawn> texts;
            for (const Drawn& d : c.texts)
                if (d.page == page) texts.push_back(d);
            // With an exact total and each listed text found below, an extra text on an untouched
            // page fails the case, for instance a value printed twice.
            if (!redrawn) {
                EXPECT_EQ(canvas.OpsOf(CanvasOp::Text).size(), texts.size())
                    << "page " << page + 1 << "\n" << canvas.Dump().toStdString();
            }
            for (const Drawn& d : texts) {
                const std::optional<CanvasOp> op = textAt(canvas, d.text, d.x, d.y);
                // A missing text ends this expectCase() before op is dereferenced. ASSERT returns
                // from this function alone, so the caller's loop goes on to its next case.
                ASSERT_TRUE(op) << d.text.toStdString() << " at " << d.x << "," << d.y << " on page " << page + 1
                                << "\n" << canvas.Dump().toStdString();
                EXPECT_EQ(op->font.size, d.size) << d.text.toStdString();
                EXPECT_EQ(op->font.bold, d.bold) << d.text.toStdString();
            }
        }
    }

    qint64 member = 0;
    // Index 0 is page 1 and index 1 is page 2; run() empties them before each case.
    RecordingCanvas pages[2];
    QString savedKind;
    int16_t savedGroup = 0;
    bool savedUnits = false;
};

// With a chosen day the old figure is covered, the new one printed and, for some models, a page
// drawn again. The model decides the place, and the country decides whether there is a box or a
// redraw.
TEST_F(PedometerHandOver, ChosenDayClearsPrintsAndRedrawsByModelAndCountry) {
    // Shared by DELKAR DORE II and DELKAR DORE: both draw page 2 through the same entry and differ
    // in the background they load.
    const QStringList dk2Second{"Get_Member_Result_Print_Second_DELKARII"};
    // The x of the value can depend on its length: RUNO 627 prints "1780" at 174 and "980" at
    // 175.5, OBRU at 108.3 and 110.1. MIRDA keeps x at 50 and pads to four characters instead, "
    // 980". The children's sheets get no box and no value, yet the figure still becomes 1780.
    // Without pedometer data the box is painted, nothing is printed and the figure stays 1234.
    const std::vector<Case> cases{
        {.name = "vendor pedometer: nothing changes", .model = "DELKAR DORE II", .country = "KOREA", .dee = "1780",
         .kind = "VUVI", .calory = 1234},
        {.name = "DELKAR DORE II: box, bold value, page 2 drawn again", .model = "DELKAR DORE II", .country = "KOREA",
         .dee = "1780", .boxes = {{kPage1, 187, 147, 199, 151, kWhite}}, .texts = {{kPage1, "1780", 187, 148, 9, true}},
         .entries = {{}, dk2Second}, .backgrounds = {"", "DELKAR II SECOND.JPG"}, .calory = 1780},
        {.name = "DELKAR DORE outside KOREA: no box", .model = "DELKAR DORE", .country = "GERMAN", .dee = "1780",
         .texts = {{kPage1, "1780", 38, 276.4, 9, false}}, .entries = {{}, dk2Second},
         .backgrounds = {"", "DELKAR SECOND.JPG"}, .calory = 1780},
        {.name = "DELKAR DORE in KOREA: its box", .model = "DELKAR DORE", .country = "KOREA", .dee = "1780",
         .boxes = {{kPage1, 35, 276, 50, 280, kWhite}}, .texts = {{kPage1, "1780", 38, 276.4, 9, false}},
         .entries = {{}, dk2Second}, .backgrounds = {"", "DELKAR SECOND.JPG"}, .calory = 1780},
        {.name = "DELKAR DORE in JAPAN: its own page 2 is not drawn over", .model = "DELKAR DORE",
         .country = "JAPAN", .dee = "1780", .texts = {{kPage1, "1780", 38, 276.4, 9, false}}, .calory = 1780},
        {.name = "QALM 810 in GERMAN: no box, the value over the old one", .model = "QALM 810", .country = "GERMAN",
         .dee = "1780", .texts = {{kPage1, "1780", 41, 276.4, 9, false}}, .calory = 1780},
        {.name = "QALM 810 in ENGLISH", .model = "QALM 810", .country = "ENGLISH", .dee = "1780",
         .boxes = {{kPage1, 36, 275.2, 52, 280.5, kWhite}}, .texts = {{kPage1, "1780", 41, 276.4, 9, false}},
         .calory = 1780},
        {.name = "QALM 610 in KOREA: page 2 drawn again", .model = "QALM 610", .country = "KOREA", .dee = "2005",
         .boxes = {{kPage1, 183.5, 147, 195.5, 151, kWhite}}, .texts = {{kPage1, "2005", 187, 147.5, 9, false}},
         .entries = {{}, {"Get_Member_Result_Print_Second_QALM610"}}, .backgrounds = {"", "QALM 610 SECOND.JPG"},
         .calory = 2005},
        {.name = "QALM 610 outside KOREA: page 1 only", .model = "QALM 610", .country = "ENGLISH", .dee = "2005",
         .boxes = {{kPage1, 183.5, 147, 195.5, 151, kWhite}}, .texts = {{kPage1, "2005", 187, 147.5, 9, false}},
         .calory = 2005},
        {.name = "PLUSOMRE 414", .model = "PLUSOMRE 414", .country = "KOREA", .dee = "1780",
         .boxes = {{kPage1, 69, 213, 83, 219, kWhite}}, .texts = {{kPage1, "1780", 73, 214.5, 9, true}},
         .calory = 1780},
        {.name = "adult SUVO RUNO", .model = "SUVO RUNO", .country = "KOREA", .dee = "1780",
         .boxes = {{kPage1, 69, 213, 83, 219, kWhite}}, .texts = {{kPage1, "1780", 73, 214, 9, true}},
         .calory = 1780},
        {.name = "kids sheet of SUVO RUNO: no box, no value", .model = "SUVO RUNO", .country = "KOREA",
         .dee = "1780", .kids = true, .calory = 1780},
        {.name = "kids sheet of RUNO 627: no box, no value", .model = "RUNO 627", .country = "KOREA", .dee = "1780",
         .kids = true, .calory = 1780},
        {.name = "adult RUNO 627, four characters", .model = "RUNO 627", .country = "KOREA", .dee = "1780",
         .boxes = {{kPage1, 170, 164, 191, 171, kWhite}}, .texts = {{kPage1, "1780", 174, 166, 9, false}},
         .calory = 1780},
        {.name = "adult RUNO 627, three characters", .model = "RUNO 627", .country = "KOREA", .dee = "980",
         .boxes = {{kPage1, 170, 164, 191, 171, kWhite}}, .texts = {{kPage1, "980", 175.5, 166, 9, false}},
         .calory = 980},
        {.name = "OBRU, three characters", .model = "OBRU 6.6 DORE", .country = "KOREA", .dee = "980",
         .boxes = {{kPage1, 105, 92, 120, 97, kWhite}}, .texts = {{kPage1, "980", 110.1, 93, 9, true}},
         .calory = 980},
        {.name = "OBRU, four characters", .model = "OBRU 6.6 DORE", .country = "KOREA", .dee = "1780",
         .boxes = {{kPage1, 105, 92, 120, 97, kWhite}}, .texts = {{kPage1, "1780", 108.3, 93, 9, true}},
         .calory = 1780},
        {.name = "MIRDA: right-aligned in four", .model = "MIRDA 4.4 DORE", .country = "KOREA", .dee = "980",
         .boxes = {{kPage1, 45, 112, 60, 117, kWhite}}, .texts = {{kPage1, " 980", 50, 112.5, 10, false}},
         .calory = 980},
        {.name = "PYRANO DORE in KOREA without its page-2 picture: the page keeps its own", .model = "PYRANO DORE",
         .country = "KOREA", .dee = "1780", .boxes = {{kPage1, 182, 147, 193, 151, kWhite}},
         .texts = {{kPage1, "1780", 184, 148, 9, false}}, .entries = {{}, {"Get_Member_Result_Print_Second_PYRANO_KOR"}},
         .calory = 1780},
        {.name = "PYRANO DORE outside KOREA: no page 2", .model = "PYRANO DORE", .country = "ENGLISH", .dee = "1780",
         .boxes = {{kPage1, 182, 147, 193, 151, kWhite}}, .texts = {{kPage1, "1780", 184, 148, 9, false}},
         .calory = 1780},
        {.name = "an empty energy text hands over 0", .model = "PYRANO DORE", .country = "ETC COUNTRY", .dee = "",
         .boxes = {{kPage1, 182, 147, 193, 151, kWhite}}, .texts = {{kPage1, "0", 184, 148, 9, false}}, .calory = 0},
        {.name = "no pedometer data: cleared only", .model = "DELKAR DORE II", .country = "KOREA", .dee = "1780",
         .exists = false, .boxes = {{kPage1, 187, 147, 199, 151, kWhite}}, .calory = 1234},
        {.name = "TRELLIMAR 527 in GERMAN: its page 1 again", .model = "TRELLIMAR 527", .country = "GERMAN",
         .dee = "1780", .entries = {{"Get_Member_Result_Print_EZA"}, {}},
         .backgrounds = {"TRELLIMAR 527 DE2.JPG", ""}, .calory = 1780},
        {.name = "EZA 868 in JAPAN: the EZA sheet, not the Japanese one", .model = "EZA 868", .country = "JAPAN",
         .dee = "1780", .entries = {{"Get_Member_Result_Print_EZA"}, {}}, .backgrounds = {"EZA868.JPG", ""},
         .calory = 1780},
        {.name = "TRELLIMAR 527 in JAPAN: the Japanese sheet", .model = "TRELLIMAR 527", .country = "JAPAN",
         .dee = "1780", .entries = {{"Get_Member_Result_Print_EZA461_JPN"}, {}},
         .backgrounds = {"TRELLIMAR 527.JPG", ""}, .calory = 1780},
        // Page 1 again with the sheet the window shows: the imperial one for TRELLIMAR 520
        // and for a member kept in pounds (on its "INCH" background), BREV 240's own.
        {.name = "TRELLIMAR 520: the imperial sheet on its own background", .model = "TRELLIMAR 520",
         .country = "ENGLISH", .dee = "1780", .entries = {{"Get_Member_Result_Print_inch"}, {}},
         .backgrounds = {"TRELLIMAR 520.JPG", ""}, .calory = 1780},
        {.name = "BREV 240: its own sheet", .model = "BREV 240", .country = "ENGLISH", .dee = "1780",
         .entries = {{"Get_Member_Result_Print_Brev240"}, {}}, .backgrounds = {"BREV 240.JPG", ""}, .calory = 1780},
        {.name = "BREV 240, a member in pounds", .model = "BREV 240", .country = "ENGLISH", .dee = "1780", .lb = true,
         .entries = {{"Get_Member_Result_Print_inch"}, {}}, .backgrounds = {"BREV 240 INCH.JPG", ""}, .calory = 1780},
        {.name = "EZA 461, a member in pounds", .model = "EZA 461", .country = "ENGLISH", .dee = "1780", .lb = true,
         .entries = {{"Get_Member_Result_Print_inch"}, {}}, .backgrounds = {"EZA461 INCH.JPG", ""}, .calory = 1780},
    };
    for (const Case& c : cases) expectCase(c);
}

// The route without an average day does not mirror the chosen-day one. The vendor pedometer is
// cleared and set to 0 here, while with a chosen day it changes nothing, and QALM 610 gets neither
// box nor text although its figure becomes 0.
TEST_F(PedometerHandOver, WithoutAnAverageDayEveryPlaceReadsZero) {
    // A lone "0" has its own x: 188 on DELKAR DORE II, where "1780" starts at 187. In JAPAN the
    // figure stays 1234, except for NUVA with the non-vendor pedometer, which is drawn again with
    // 0.
    const std::vector<Case> cases{
        {.name = "vendor pedometer: cleared, 0, page 2 again", .model = "DELKAR DORE II", .country = "KOREA",
         .kind = "VUVI", .boxes = {{kPage1, 187, 147, 199, 151, kWhite}}, .texts = {{kPage1, "0", 188, 148, 9, true}},
         .entries = {{}, {"Get_Member_Result_Print_Second_DELKARII"}}, .backgrounds = {"", "DELKAR II SECOND.JPG"},
         .calory = 0},
        {.name = "vendor pedometer: no page-1 sheet is drawn again", .model = "NUVA", .country = "KOREA",
         .kind = "VUVI", .calory = 0},
        {.name = "NUVA: page 1 again", .model = "NUVA", .country = "KOREA",
         .entries = {{"Get_Member_Result_Print_NUVA"}, {}}, .backgrounds = {"NUVA.JPG", ""}, .calory = 0},
        {.name = "QALM 610: neither cleared nor printed", .model = "QALM 610", .country = "KOREA", .calory = 0},
        {.name = "QALM 810: 0 on both pages", .model = "QALM 810", .country = "KOREA",
         .boxes = {{kPage1, 38, 277.2, 48, 282, kWhite},
                   {kPage2, 87.5, 222.5, 100, 228, vbRGB(206, 223, 233)},
                   {kPage2, 139.7, 191.2, 148, 195.3, vbRGB(202, 224, 244)},
                   {kPage2, 164, 191.2, 171, 195.3, vbRGB(202, 224, 244)},
                   {kPage2, 132, 206.1, 155, 211.6, vbRGB(206, 223, 233)},
                   {kPage2, 132, 223.6, 155, 229.1, vbRGB(154, 191, 215)},
                   {kPage2, 171, 206.1, 194, 211.6, vbRGB(206, 223, 233)},
                   {kPage2, 171, 223.6, 194, 229.1, vbRGB(154, 191, 215)}},
         .texts = {{kPage1, "0", 44.5, 277.7, 9, false}, {kPage2, "0", 95, 224, 9, true}}, .calory = 0},
        {.name = "JAPAN: cleared, nothing printed", .model = "DELKAR DORE II", .country = "JAPAN",
         .boxes = {{kPage1, 187, 147, 199, 151, kWhite}}, .calory = 1234},
        {.name = "JAPAN: NUVA drawn again with 0", .model = "NUVA", .country = "JAPAN",
         .entries = {{"Get_Member_Result_Print_NUVA"}, {}}, .backgrounds = {"NUVA.JPG", ""}, .calory = 0},
        {.name = "JAPAN, vendor pedometer: NUVA stays", .model = "NUVA", .country = "JAPAN", .kind = "VUVI",
         .calory = 1234},
        {.name = "kids sheet: nothing", .model = "SUVO RUNO", .country = "KOREA", .kids = true, .calory = 0},
        {.name = "no pedometer data: cleared only", .model = "MIRDA 4.4 DORE", .country = "KOREA", .exists = false,
         .boxes = {{kPage1, 45, 112, 60, 117, kWhite}}, .calory = 1234},
    };
    for (const Case& c : cases) expectCase(c);
}

// QALM 810 in KOREA reprints page 2 from what its food standard target last left.
TEST_F(PedometerHandOver, Qalm810ReprintsPageTwoFromTheFoodTargetMemory) {
    // The food-target memory is global text left by an earlier drawing. Short distinct values make
    // it visible which remembered text lands at which place.
    strFoodTargetValue = "550";
    strFoodTargetText1 = "t1", strFoodTargetText2 = "t2", strFoodTargetText3 = "t3", strFoodTargetText4 = "t4";
    strFoodTargetText5 = "t5", strFoodTargetText6 = "t6", strFoodTargetText7 = "t7";
    // One box on page 1 and seven on page 2. The same list holds for each group below, also for
    // group 0 and for a figure of 0, because clearing does not depend on what is printed
    // afterwards.
    const std::vector<Box> boxes{{kPage1, 38, 277.2, 48, 282, kWhite},
                                 {kPage2, 87.5, 222.5, 100, 228, vbRGB(206, 223, 233)},
                                 {kPage2, 139.7, 191.2, 148, 195.3, vbRGB(202, 224, 244)},
                                 {kPage2, 164, 191.2, 171, 195.3, vbRGB(202, 224, 244)},
                                 {kPage2, 132, 206.1, 155, 211.6, vbRGB(206, 223, 233)},
                                 {kPage2, 132, 223.6, 155, 229.1, vbRGB(154, 191, 215)},
                                 {kPage2, 171, 206.1, 194, 211.6, vbRGB(206, 223, 233)},
                                 {kPage2, 171, 223.6, 194, 229.1, vbRGB(154, 191, 215)}};
    // The figure itself, printed whatever the group: once on page 1 and twice on page 2, the
    // second time at 140, 192 beside the remembered food value.
    const std::vector<Drawn> head{{kPage1, "1780", 39, 277.7, 9, false},
                                  {kPage2, "1780", 90, 224, 9, true},
                                  {kPage2, "1780", 140, 192, 9, true}};
    // Works on a copy of head, so each group starts from the same three figures.
    auto with = [&](std::vector<Drawn> rest) {
        std::vector<Drawn> all = head;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    struct Group {
        int16_t group;
        std::vector<Drawn> texts;
    };
    // Groups 1 (reduce) and 2 (increase) share their places; the intake target is
    // the new figure - 220 or + 704.
    auto reduceOrIncrease = [&](const char* intake) {
        // Five of the seven remembered texts have a place here. Page 2 is not redrawn, so the
        // exact text count also proves that t6 and t7 stay unprinted.
        return with({{kPage2, "550", 165, 192, 9, true},
                     {kPage2, "t1", 138, 206, 8, false},
                     {kPage2, "t2", 138, 209, 8, false},
                     {kPage2, "t3", 138, 223.5, 8, false},
                     {kPage2, "t4", 138, 226.5, 8, false},
                     {kPage2, intake, 177, 207.5, 8, false},
                     {kPage2, "t5", 177, 225, 8, false}});
    };
    // For a figure of 1780, group 1 gives 1780 - 220 = 1560 and group 2 gives 1780 + 704 = 2484.
    // Group 3 prints all seven remembered texts and no intake target.
    const std::vector<Group> groups{
        {1, reduceOrIncrease("1560kcal")},
        {2, reduceOrIncrease("2484kcal")},
        {3, with({{kPage2, "550", 167, 192, 9, true},
                  {kPage2, "t1", 140, 207.5, 8, false},
                  {kPage2, "t2", 140, 223.5, 8, false},
                  {kPage2, "t3", 138, 226.5, 8, false},
                  {kPage2, "t4", 177, 206, 8, false},
                  {kPage2, "t5", 177, 209, 8, false},
                  {kPage2, "t6", 175, 223.5, 8, false},
                  {kPage2, "t7", 175, 226.5, 8, false}})},
        {0, head},  // no food target drawn yet: the figures only
    };
    // run() leaves intFoodTargetGroup alone, so the value set here is the one the reprint reads;
    // TearDown restores it.
    for (const Group& g : groups) {
        intFoodTargetGroup = g.group;
        expectCase({.name = "QALM 810 in KOREA", .model = "QALM 810", .country = "KOREA", .dee = "1780",
                    .boxes = boxes, .texts = g.texts, .calory = 1780});
    }
    // A figure of 0 is printed once and ends the reprint.
    intFoodTargetGroup = 1;
    // Group 1 is set, yet its texts must be missing, and so must the second figure at 140, 192.
    // The places differ from the route without an average day, where the zeros stand at 44.5 on
    // page 1 and 95 on page 2.
    expectCase({.name = "QALM 810 in KOREA with 0", .model = "QALM 810", .country = "KOREA", .dee = "0",
                .boxes = boxes,
                .texts = {{kPage1, "0", 39, 277.7, 9, false}, {kPage2, "0", 90, 224, 9, true}},
                .calory = 0});
}

// An export run draws the pedometer page while the window's pages are not on
// screen: it leaves them and the figure alone.
TEST_F(PedometerHandOver, AnExportRunHandsNothingOver) {
    // Both routes are tried, since each of them has to respect the export run.
    for (const bool chosenDay : {true, false}) {
        // run() does not touch these two flags, so they hold for the case that follows.
        tfInterfaceExportRunning = tfResultDrawForInterface = true;
        // The same model and country give a box, a value and a redrawn page 2 in the tests above.
        // Here the lists are empty and the counts exact, so a single mark on either page fails.
        expectCase({.name = chosenDay ? "chosen day" : "no average day", .model = "DELKAR DORE II",
                    .country = "KOREA", .dee = chosenDay ? std::optional<QString>("1780") : std::nullopt, .calory = 1234});
    }
}

}  // namespace
