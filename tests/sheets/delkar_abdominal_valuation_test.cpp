// The abdominal valuation of the DELKAR DORE third page on the kit's valuation
// drawers, on millimetre recording canvases: the marks of the level band and
// of the class, the Korean and English sentences with their words, and the
// block without a ratio. The expectations are written out by hand from the
// sheet's layout.
#include "sheet_fixture.h"

#include "platform/recording_canvas.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/abdominal_valuation.h"
#include "sheets/engine/sheet_state.h"

#include <QVariant>

#include <map>
#include <optional>
#include <vector>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

class DelkarAbdominalValuation : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        for (RecordingCanvas* c : {&page3, &printer}) c->SetScaleMode(platform::vbMillimeters);
        Sheet_Targets.picMemberResultThird = &page3;
        Sheet_Targets.Printer = &printer;
        member = addMember("000456");
    }
    platform::Recordset measure(const std::map<QString, QVariant>& columns) {
        page3.Clear();
        printer.Clear();
        addMeasure(member, "000456", QString("2024-05-%1").arg(++day, 2, 10, QChar('0')), "09:00:00", columns);
        return measures(member);
    }
    static QStringList ticks(const RecordingCanvas& c) {
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.text == "v") out << QString("%1,%2").arg(op.x1).arg(op.y1);
        return out;
    }
    // The text printed at (x, y), or null.
    static std::optional<CanvasOp> textAt(const RecordingCanvas& c, double x, double y) {
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (qFuzzyCompare(op.x1 + 1, x + 1) && qFuzzyCompare(op.y1 + 1, y + 1)) return op;
        return std::nullopt;
    }
    RecordingCanvas page3, printer;
    qint64 member = 0;
    int day = 0;
};

std::map<QString, QVariant> row(QVariant whr, QVariant vsr, int level, int vfa, const char* sex) {
    return {{"whr_rate", whr}, {"vsr", vsr}, {"whr_level", level}, {"vfa", vfa}, {"sex", sex}};
}

TEST_F(DelkarAbdominalValuation, KoreanMarksAndSentenceWords) {
    struct Case {
        std::map<QString, QVariant> columns;
        QStringList marks;
        const char* firstLine;   // level, type word
        const char* secondLine;  // area, area word, ratio
    } cases[] = {
        // A female's 0.86 is above her band; level 8 is the lower band.
        {row(0.86, 0.3, 8, 40, "2"), {"21.2,235", "57.6,265"}, "고객님은 현재 내장지방레벨이 8 단계로 균형형이고,  내장지방",
         "면적은 40cm²(으)로 적정에 속하며, 복부비만율(W.H.R.)이 0.86(으)로"},
        // A male's 0.86 is normal; level 9 is the upper band.
        {row(0.86, 0.3, 9, 101, "1"), {"45.6,235", "36.7,265"}, "고객님은 현재 내장지방레벨이 9 단계로 경계형이고,  내장지방",
         "면적은 101cm²(으)로 이상에 속하며, 복부비만율(W.H.R.)이 0.86(으)로"},
        // A female's 0.85 exactly is normal; no ratio lets the V.S.R. decide.
        {row(0.85, 0.5, 12, 39, "2"), {"45.6,235", "36.7,265"}, "고객님은 현재 내장지방레벨이 12 단계로 내장비만형이고,  내장지방",
         "면적은 39cm²(으)로 이하에 속하며, 복부비만율(W.H.R.)이 0.85(으)로"},
        {row(0, 0.35, 16, 60, "1"), {"45.6,235", "36.7,265"}, "고객님은 현재 내장지방레벨이 16 단계로 고도내장비만이고,  내장지방",
         "면적은 60cm²(으)로 적정에 속하며, 복부비만율(W.H.R.)이 0.00(으)로"},
        {row(0.7, 0, 3, 50, "1"), {"21.2,235", "14.1,265"}, "고객님은 현재 내장지방레벨이 3 단계로 피하형이고,  내장지방",
         "면적은 50cm²(으)로 적정에 속하며, 복부비만율(W.H.R.)이 0.70(으)로"},
    };
    for (const Case& c : cases) {
        platform::Recordset rs = measure(c.columns);
        ModResultPrintDELKAR::Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR(rs);
        EXPECT_EQ(ticks(page3), c.marks) << c.firstLine;
        const std::optional<CanvasOp> first = textAt(page3, 91, 212);
        const std::optional<CanvasOp> second = textAt(page3, 91, 215.5);
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        EXPECT_EQ(first->text, QString::fromUtf8(c.firstLine));
        EXPECT_EQ(second->text, QString::fromUtf8(c.secondLine));
        EXPECT_EQ(first->font.size, 9);
        EXPECT_FALSE(first->font.bold);
        ASSERT_TRUE(textAt(page3, 91, 219));  // the judgement line
    }
}

TEST_F(DelkarAbdominalValuation, KoreanPrinterSizesAndPlaces) {
    platform::Recordset rs = measure(row(0.92, 0.3, 5, 80, "1"));
    ModResultPrintDELKARReal::REAL_Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR(rs);
    EXPECT_EQ(ticks(printer), (QStringList{"21.2,235", "57.6,265"}));
    const std::optional<CanvasOp> first = textAt(printer, 91, 212);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->font.size, 8);
    EXPECT_EQ(printer.FontSize(), 7);  // the closing comment's size
    EXPECT_TRUE(page3.OpsOf(CanvasOp::Text).empty());
}

// Without a ratio only fixed comment 4 (empty without a comment database) is
// printed: no marks, no sentence, in the font each layout sets for it.
TEST_F(DelkarAbdominalValuation, WithoutARatioOnlyFixedComment4) {
    for (const QVariant& none : {QVariant(), QVariant(0)}) {
        platform::Recordset rs = measure(row(none, none, 12, 90, "1"));
        page3.SetFontSize(10);
        ModResultPrintDELKAR::Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR(rs);
        EXPECT_TRUE(page3.OpsOf(CanvasOp::Text).empty());
        EXPECT_FALSE(page3.FontBold());
        EXPECT_EQ(page3.FontSize(), 10);

        ModResultPrintDELKAR::Picture_Print_Measure_Body_Abdominal_fat_ENG(rs);
        EXPECT_TRUE(page3.OpsOf(CanvasOp::Text).empty());
        EXPECT_TRUE(page3.FontBold());
        EXPECT_EQ(page3.FontSize(), 8);
    }
}

TEST_F(DelkarAbdominalValuation, EnglishMarksSentenceAndCommentNumber) {
    platform::Recordset rs = measure(row(0.72, 0.3, 10, 90, "1"));
    ModResultPrintDELKAR::Picture_Print_Measure_Body_Abdominal_fat_ENG(rs);
    EXPECT_EQ(ticks(page3), (QStringList{"46.5,224.6", "13.5,246.2"}));
    const CanvasOp* sentence = page3.FindText("Your visceral fat level is 10 steps and W.H.R. is 0.72.");
    ASSERT_NE(sentence, nullptr);
    EXPECT_EQ(sentence->x1, 91);
    EXPECT_EQ(sentence->y1, 235);
    EXPECT_EQ(sentence->font.size, 9);
    EXPECT_FALSE(sentence->font.bold);

    rs = measure(row(0.95, 0.3, 8, 90, "2"));
    ModResultPrintDELKAR::Picture_Print_Measure_Body_Abdominal_fat_ENG(rs);
    EXPECT_EQ(ticks(page3), (QStringList{"17,224.6", "64,246.2"}));
    // The comment numbers: level 10 class 1 is 7, level 3 class 3 is 3.
    EXPECT_EQ(kit::Abdominal_Comment_Number(10, 1), 7);
    EXPECT_EQ(kit::Abdominal_Comment_Number(3, 3), 3);
    EXPECT_EQ(kit::Abdominal_Comment_Number(11, 3), 12);
}

}  // namespace
