// The kit's member-information block as the QALM 610 and QALM 410 sheets draw
// it: places by procedure and country, the name's line breaks, the printed and
// exported date formats, the weight that starts further left above 99, padded
// numbers, Null columns, fonts, and the export fields each procedure writes.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/locale.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <functional>

using platform::RecordingCanvas;

namespace {

// Each drawing test runs against three recording canvases that take the place of the sheet's first
// page, second page and printer. The two date and time formats are globals that outlive a test, so
// their old values are kept here between SetUp and TearDown.
class MemberInfoBlock : public SheetFixture {
protected:
    // The globals are saved before they are overwritten; the other way round TearDown would put
    // the test's own formats back. Day-first order makes a date printed through the short format
    // (06/05/2024) differ from the fixed year-first one (2024/05/06).
    void SetUp() override {
        SheetFixture::SetUp();
        savedShortDate = strShortDateFormat;
        savedTime = strTimeFormat;
        strShortDateFormat = "dd/mm/yyyy";
        strTimeFormat = "hh:nn:ss";
        // With a 210 x 297 scale in millimetres, the coordinates expected in the tests are
        // millimetres of an A4 page.
        for (RecordingCanvas* c : {&page1, &page2, &printer}) {
            c->SetScaleMode(platform::vbMillimeters);
            c->SetScaleWidth(210);
            c->SetScaleHeight(297);
        }
        // The member-info procedures take no canvas argument, so these pointers decide where their
        // drawing lands; they must be set before a procedure is called.
        Sheet_Targets.picMemberResult = &page1;
        Sheet_Targets.picMemberResultSecond = &page2;
        Sheet_Targets.Printer = &printer;
    }
    void TearDown() override {
        strShortDateFormat = savedShortDate;
        strTimeFormat = savedTime;
        SheetFixture::TearDown();
    }
    RecordingCanvas page1, page2, printer;
    QString savedShortDate, savedTime;
};

// A measurement row with defaults, where a change replaces the default of the same column. An
// invalid QVariant counts as a change too: {"weight", QVariant()} keeps the column but makes it
// Null. The default name holds a line break on purpose.
std::map<QString, QVariant> memberRow(const std::map<QString, QVariant>& changes) {
    std::map<QString, QVariant> row{{"mname", "Lee\nJin"}, {"height", 99.5}, {"weight", 68.3},
                                    {"age", 41},          {"sex", "1"}};
    for (const auto& [k, v] : changes) row[k] = v;
    return row;
}

// Built from a QChar because a "\0" literal would be read as a C string and give an empty QString.
const QString kNul(QChar(0));

}  // namespace

// Every case stores its own member and measurement, draws them with one procedure, then compares
// the texts on the target canvas, the font of the first text and the export record.
TEST_F(MemberInfoBlock, EachProcedurePlacesItsRowsAndFillsItsRecord) {
    using Draw = std::function<void(platform::Recordset&)>;
    struct Field {
        int number;
        QString text;
    };
    struct Case {
        const char* what;
        const char* country;
        std::map<QString, QVariant> changes;
        Draw draw;
        RecordingCanvas* canvas;
        // An empty name stands for the country's default font, worked out in the loop.
        const char* font;
        bool bold;
        std::vector<Mark> marks;
        ExportRecordId record;
        std::vector<Field> fields;  // empty: the record stays blank
    };
    // The flag picks the page: false is expected on page1, true on page2.
    const Draw qalm610 = [](platform::Recordset& rs) { ModResultPrintQALM610::Picture_Print_Member_Info_QALM610(rs, false); };
    const Draw qalm610Page2 = [](platform::Recordset& rs) { ModResultPrintQALM610::Picture_Print_Member_Info_QALM610(rs, true); };
    const Draw qalm610Real = [](platform::Recordset& rs) {
        ModResultPrintQALM610Real::REAL_Picture_Print_Member_Info_QALM610(rs, false);
    };
    const Draw qalm610Kor = [](platform::Recordset& rs) {
        ModResultPrintQALM610KOR::Picture_Print_Member_Info_QALM610_KOR(rs, false, 2);
    };
    const Draw qalm410 = [](platform::Recordset& rs) { ModResultPrintQALM410::Picture_Print_Member_Info_QALM410(rs, false); };
    const Draw qalm410Real = [](platform::Recordset& rs) {
        ModResultPrintQALM410Real::REAL_Picture_Print_Member_Info_QALM410(rs, false);
    };
    const QString gulim = QString::fromUtf8("굴림"), gothic = QString::fromUtf8("ＭＳ ゴシック");
    // The QALM 410 rows show how the offsets add up. Height stands at 47 on screen in KOREA; JAPAN
    // adds 0.5 (47.5), the printer takes 0.5 off (46.5), and the printer in JAPAN is back at 47.
    // Its weight starts at 36.2 up to 99.0 and at 34 from 99.1, while QALM 610 keeps 34 and pads
    // to five characters instead.
    const Case cases[] = {
        {"QALM 610 screen: name break to NUL, padded numbers, no weight field", "ENGLISH", {}, qalm610, &page1, "arial", true,
         {{"Lee" + kNul + "Jin  /  M1", 34, 36}, {"2024/05/06 10:11:12", 34, 42}, {" 99.5", 34, 48}, {" 68.3", 34, 54},
          {"41", 98, 48}, {"Male", 98, 54}},
         ExportRecordId::CORVANIL610,
         {{1, "2024/05/06"}, {2, "10:11:12"}, {3, "M1"}, {4, "Lee\nJin"}, {5, "99.5"}, {6, "41"}, {7, "Male"}, {8, ""}}},
        {"QALM 610 page 2", "KOREA", {{"sex", "0"}}, qalm610Page2, &page2, "", true,
         {{"Female", 98, 54}}, ExportRecordId::CORVANIL610, {{7, "Female"}}},
        {"QALM 610 screen in JAPAN: not bold", "JAPAN", {}, qalm610, &page1, "", false, {{"41", 98, 48}},
         ExportRecordId::CORVANIL610, {{6, "41"}}},
        {"QALM 610 printer in JAPAN: bold, no export", "JAPAN", {}, qalm610Real, &printer, "", true,
         {{"41", 98, 48}}, ExportRecordId::CORVANIL610, {}},
        {"QALM 610 KOREA procedure: printer by code 2, still exports", "KOREA", {}, qalm610Kor, &printer, "", true,
         {{" 99.5", 34, 48}}, ExportRecordId::CORVANIL610, {{5, "99.5"}, {7, "Male"}}},
        {"QALM 610 Nulls: five blanks, no sex word, the line from the separator", "ENGLISH",
         {{"height", QVariant()}, {"weight", QVariant()}, {"sex", QVariant()}, {"mname", QVariant()}}, qalm610, &page1,
         "arial", true, {{"  /  M1", 34, 36}, {"     ", 34, 48}, {"     ", 34, 54}},
         ExportRecordId::CORVANIL610, {{5, ""}, {7, ""}, {3, "M1"}}},
        {"QALM 410 in JAPAN: half a millimetre lower, short date printed, 99.0 at 36.2", "JAPAN", {{"weight", 99.0}},
         qalm410, &page1, "", true,
         {{"Lee" + kNul + "Jin  /  M1", 34, 35.5}, {"06/05/2024 10:11:12", 34, 41.5}, {"99.5", 34, 47.5},
          {"99.0", 36.2, 53.5}, {"41", 98, 47.5}, {"Male", 98, 53.5}},
         ExportRecordId::SUVO,
         {{1, "2024/05/06"}, {4, "Lee" + kNul + "Jin"}, {5, "99.5"}, {8, "99.0"}}},
        {"QALM 410: 99.1 at 34", "KOREA", {{"weight", 99.1}}, qalm410, &page1, "", true,
         {{"99.1", 34, 53}, {"99.5", 34, 47}, {"Lee" + kNul + "Jin  /  M1", 34, 35}}, ExportRecordId::SUVO,
         {{8, "99.1"}}},
        {"QALM 410 printer: a further half millimetre higher, no export", "KOREA", {}, qalm410Real, &printer, "", true,
         {{"68.3", 36.2, 52.5}, {"41", 98, 46.5}, {"06/05/2024 10:11:12", 34, 40.5}}, ExportRecordId::SUVO, {}},
        {"QALM 410 printer in JAPAN", "JAPAN", {}, qalm410Real, &printer, "", true,
         {{"68.3", 36.2, 53}, {"41", 98, 47}, {"Lee" + kNul + "Jin  /  M1", 34, 35}}, ExportRecordId::SUVO, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        strMultiCountry = c.country;
        // A fresh ID per case keeps the rows of earlier cases out of the recordset. The table is
        // written with "M1", which is replaced by the real ID below, "M10" in the last case.
        const QString id = QString("M%1").arg(++n);
        const qint64 member = addMember(id);
        addMeasure(member, id, "2024-05-06", "10:11:12", memberRow(c.changes));
        // Cases share the export records, so a field left by an earlier case could pass for this
        // one's. The blank text is taken after the reset and before drawing.
        Export_Record_INIT(c.record);
        const QString blank = Export_Record(c.record).text();
        // The canvases are reused as well; without clearing, the first text found could belong to
        // an earlier case.
        for (RecordingCanvas* canvas : {&page1, &page2, &printer}) canvas->Clear();
        platform::Recordset rs = measures(member);
        c.draw(rs);
        std::vector<Mark> marks = c.marks;
        for (Mark& m : marks) m.text.replace("M1", id);
        expectTexts(*c.canvas, marks);
        const QString font = QString::fromUtf8(c.font).isEmpty() ? (QString(c.country) == "JAPAN" ? gothic : gulim)
                                                                 : QString::fromUtf8(c.font);
        const auto texts = c.canvas->OpsOf(platform::CanvasOp::Text);
        // front() on an empty list is undefined, so the test stops here when nothing was drawn.
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().font.name, font);
        EXPECT_EQ(texts.front().font.bold, c.bold);
        EXPECT_EQ(texts.front().font.size, 10);
        const FixedFieldRecord& record = Export_Record(c.record);
        // No listed fields means the procedure must leave the whole record as it was after the
        // reset.
        if (c.fields.empty()) { EXPECT_EQ(record.text(), blank); }
        for (const Field& f : c.fields) {
            QString expected = f.text;
            expected.replace("M1", id);
            // Trimming ignores the padding of the fixed-width field, so an expected "" matches a
            // field of blanks only.
            EXPECT_EQ(record.number(f.number).trimmed(), expected) << "field " << f.number;
        }
    }
}

// The register's longest name with a 20-digit ID: the line is printed smaller to
// end inside the member frame (QALM 610: x 125, 1 mm inside); the rows after it
// keep the block's size.
TEST_F(MemberInfoBlock, ALongNameAndIdArePrintedSmallerToEndInsideTheFrame) {
    strMultiCountry = "KOREA";
    const QString name = QString::fromUtf8("황보하늘별님구름햇님보다사랑스"), id = "99999999999999999999";
    const qint64 member = addMember(id);
    addMeasure(member, id, "2024-05-06", "10:11:12", memberRow({{"mname", name}}));
    platform::Recordset rs = measures(member);
    ModResultPrintQALM610::Picture_Print_Member_Info_QALM610(rs, false);
    // The search is for the complete line, so a name or ID that was cut short would not be found.
    const platform::CanvasOp* line = page1.FindText(name + "  /  " + id);
    ASSERT_NE(line, nullptr);
    EXPECT_LT(line->font.size, 10);
    EXPECT_GE(line->font.size, 6);
    // TextWidth measures with the canvas's current font, which later rows have changed, so the
    // line's own font is set again first.
    page1.SetFontName(line->font.name);
    page1.SetFontBold(line->font.bold);
    page1.SetFontSize(line->font.size);
    // The limit is the frame's 125 less 1 mm; a line starting at 34 therefore has 90 mm. The small
    // tolerance absorbs rounding.
    EXPECT_LE(line->x1 + page1.TextWidth(line->text), 124 + 1e-6);
    const platform::CanvasOp* height = page1.FindText(" 99.5");
    ASSERT_NE(height, nullptr);
    // The height row is drawn after the name, so size 10 here shows that the reduction did not
    // carry over.
    EXPECT_EQ(height->font.size, 10);
}
