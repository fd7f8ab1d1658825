// The logo and the member header line of the sheets: the logo's place and frame
// by model, page and target (and the black-and-white logo on paper), the header
// texts with their offsets by model and country, and the first seven export fields.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_state.h"

#include <QVariant>

#include <optional>
#include <vector>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// Checks where the sheet header code puts the logo and the member line, by running the real
// drawing calls on recording canvases and reading back the recorded operations in millimetres.
// SheetHeader connects seven canvases to Sheet_Targets, and MemberInfo adds measurements and a
// text comparison on top of it. A test sets the global model, country and flags, makes one drawing
// call, then compares the canvas that should have received it. Canvases keep collecting
// operations, so cases in a loop clear them first. A Box holds two corners for a frame, but x, y,
// width and height for a logo.
struct Box {
    double x1, y1, x2, y2;
};

// Sheet_Targets holds the addresses of this object's canvases, so it may be drawn through only
// while the test object lives.
class SheetHeader : public SheetFixture {
protected:
    void SetUp() override {
        // Runs first because addMember below writes to the databases that the base fixture opens.
        SheetFixture::SetUp();
        savedColor = tfResultPrintColor;
        savedPaper = tfResultPaperNormal;
        savedTime = strTimeFormat;
        savedShortDate = strShortDateFormat;
        // The targets are matched by position alone. All seven canvases have the same class, so
        // two entries swapped here would still compile and send a page's drawing to the wrong
        // canvas.
        Sheet_Targets = {&page1, &page2, &page3, &pedometer, &exportPage, &exportPedometer, &printer};
        for (RecordingCanvas* c : all()) c->SetScaleMode(platform::vbMillimeters);  // as the sheets draw
        member = addMember("000123");
        // Blanks the three global export records. Tests compare fields with "" to prove that a
        // call wrote nothing, which would fail on values left by an earlier test.
        for (auto init : {DELKARPLUSII_Measure_Data_For_Interface_INIT, DELKARPLUS_Measure_Data_For_Interface_INIT,
                          CORVA_NIL_810_Data_For_Interface_INIT})
            init();
    }
    void TearDown() override {
        // These globals outlive the test object. A colour flag left false by the black-and-white
        // test, for example, could change which logo a later test prints.
        tfResultPrintColor = savedColor;
        tfResultPaperNormal = savedPaper;
        strTimeFormat = savedTime;
        strShortDateFormat = savedShortDate;
        SheetFixture::TearDown();
    }
    // The one list behind the scale mode, the clearing and the check that no other canvas got a
    // logo; a canvas added to the fixture has to be added here as well.
    std::vector<RecordingCanvas*> all() {
        return {&page1, &page2, &page3, &pedometer, &exportPage, &exportPedometer, &printer};
    }
    // Drops the recorded operations only. The export records keep their contents, and the
    // NamesBreaksAndNullColumns test relies on that.
    void clearAll() {
        for (RecordingCanvas* c : all()) c->Clear();
    }
    // The file that addLogo creates. The folder is joined without a separator, so Install_Folder
    // has to return it with a trailing one.
    static QString logoPath() { return Install_Folder("IMAGE") + "Torvanel Logo.BMP"; }

    RecordingCanvas page1, page2, page3, pedometer, exportPage, exportPedometer, printer;
    qint64 member = 0;
    bool savedColor = true, savedPaper = true;
    QString savedTime, savedShortDate;
};

// What a logo call painted on one canvas: the frame boxes and the logo.
struct Painted {
    // In painting order, because the tests compare frames by index: outer box first, then inner.
    std::vector<Box> boxes;
    // As x, y, width and height; empty when the canvas recorded no image.
    std::optional<Box> logo;
    QString file;
};
// Reduces a canvas to what a logo call leaves on it. Should several images be recorded, the last
// one wins.
Painted paintedOn(const RecordingCanvas& c) {
    Painted p;
    for (const CanvasOp& op : c.Ops()) {
        if (op.kind == CanvasOp::FilledBox) p.boxes.push_back({op.x1, op.y1, op.x2, op.y2});
        if (op.kind == CanvasOp::Image) {
            // Turns the recorded corners into a size: an image from (135.7, 24.7) to (201.7, 41.7)
            // becomes 135.7, 24.7, 66, 17, the form the case tables use.
            p.logo = Box{op.x1, op.y1, op.x2 - op.x1, op.y2 - op.y1};
            // Keeps only the file name, since the folder in front of it belongs to the test
            // installation.
            p.file = op.text.section('/', -1);
        }
    }
    return p;
}
// Compares number by number, so it serves corners and sizes alike as long as both boxes use the
// same form. The tolerance absorbs the rounding of the subtraction in paintedOn.
void expectBox(const Box& got, const Box& want) {
    EXPECT_NEAR(got.x1, want.x1, 0.001);
    EXPECT_NEAR(got.y1, want.y1, 0.001);
    EXPECT_NEAR(got.x2, want.x2, 0.001);
    EXPECT_NEAR(got.y2, want.y2, 0.001);
}

// Unscoped so that a page converts to int for the trace text, where First reads as page 0.
enum Page { First, Second, Third, Pedometer };

// Each row sets the globals, makes one screen or printer call and checks three things: the logo's
// place, its frame boxes, and that no other canvas received an image.
TEST_F(SheetHeader, LogoPlacesByModelPageAndTarget) {
    // A frame is two filled boxes, the inner painted over the outer, so that a thin border stays
    // visible: 127 to 127.3 leaves 0.3 mm on the left. The paper pair lies 1 mm further left, and
    // its inner box ends at 46.8 instead of 46.9.
    const Box qalmScreenOuter{127, 23, 204, 47}, qalmScreenInner{127.3, 23.2, 203.7, 46.9};
    const Box qalmPaperOuter{126, 23, 203, 47}, qalmPaperInner{126.3, 23.2, 202.7, 46.8};
    const struct {
        // One row writes the model in lower case with spaces round it and expects the DELKAR DORE
        // II place, so the model comparison has to ignore both.
        const char* model;
        const char* country;
        Page page;
        bool printer;
        // Paper that already carries its form. QALM 810 then prints no frame, and on page 1 its
        // logo moves and shrinks from 68 x 22.6 to 54 x 18; on page 2 the logo stays as it was.
        bool prePrinted;
        bool kids;
        std::optional<Box> logo;  // x, y, width, height
        // An empty list is a check too: no filled box may be painted.
        std::vector<Box> frame;
    } cases[] = {
        {"DELKAR DORE II", "ENGLISH", First, false, false, false, Box{135.7, 24.7, 66, 17}, {}},
        {" delkar dore ii ", "ENGLISH", First, true, false, false, Box{135.7, 24.7, 66, 17}, {}},
        {"DELKAR DORE", "JAPAN", Second, true, false, false, Box{135.7, 24.7, 66, 17}, {}},
        {"DELKAR DORE II", "KOREA", Third, false, false, false, Box{135.7, 24.7, 66, 17}, {}},
        {"QALM 810", "KOREA", First, false, false, false, Box{131, 23.7, 68, 22.6}, {qalmScreenOuter, qalmScreenInner}},
        {"QALM 810", "KOREA", First, true, false, false, Box{130, 23.7, 68, 22.6}, {qalmPaperOuter, qalmPaperInner}},
        {"QALM 810", "KOREA", First, true, true, false, Box{138.6, 24.7, 54, 18}, {}},
        {"QALM 810", "KOREA", Second, false, false, false, Box{130, 23.7, 68, 22.6},
         {{126, 23, 203, 47}, {126.3, 23.2, 202.7, 46.9}}},
        {"QALM 810", "KOREA", Second, true, false, false, Box{130, 23.7, 68, 22.6}, {qalmPaperOuter, qalmPaperInner}},
        {"QALM 810", "KOREA", Second, true, true, false, Box{130, 23.7, 68, 22.6}, {}},
        {"QALM 610", "KOREA", First, false, false, false, Box{137, 7, 63, 22}, {}},
        {"QALM 610", "KOREA", Second, true, false, false, Box{137, 7, 63, 22}, {}},
        {"QALM 610", "KOREA", Third, false, false, false, std::nullopt, {}},
        {"PYRANO DORE", "ENGLISH", First, false, false, false, Box{134.3, 7.5, 66, 17}, {}},
        {"PYRANO DORE", "ENGLISH", First, true, false, false, Box{134.3, 5.5, 66, 17}, {}},
        {"PYRANO DORE", "JAPAN", First, true, false, false, Box{134.3, 7.5, 66, 17}, {}},
        {"PYRANO DORE", "JAPAN", Second, true, false, false, Box{134.3, 5.5, 66, 17}, {}},
        {"OBRU 6.6 DORE", "KOREA", Second, false, false, false, Box{138.5, 9.2, 64, 23.2}, {}},
        {"OBRU 6.6 DORE", "KOREA", Pedometer, true, false, false, Box{136.5, 21.2, 64, 23.2},
         {{134.9, 19, 203, 47}, {135.3, 19.2, 202.7, 46.9}}},
        {"NUVA", "KOREA", Pedometer, false, false, false, Box{135.7, 24.7, 66, 17}, {}},
        {"SUVO RUNO", "KOREA", First, false, false, true, Box{133, 10, 63, 22}, {}},
        {"SUVO RUNO", "KOREA", First, true, false, false, Box{137, 7, 63, 22}, {}},
        {"SUVO 582 DORE", "KOREA", First, false, false, true, Box{137, 7, 63, 22}, {}},
        {"TRELLIMAR 520", "KOREA", First, false, false, false, Box{137, 8, 64, 20}, {}},
        {"RUNO 627", "KOREA", First, true, false, true, Box{135, 10, 61, 22}, {}},
        // The adult sheet of RUNO 627 has its own place, on screen, paper and the export picture.
        {"RUNO 627", "KOREA", First, true, false, false, Box{140, 7, 65, 22}, {}},
        {"RUNO 627", "ENGLISH", First, false, false, false, Box{140, 7, 65, 22}, {}},
        {"EZA 868", "ENGLISH", First, false, false, false, Box{137, 7, 63, 22}, {}},
        {"EZA 868", "ENGLISH", Second, false, false, false, std::nullopt, {}},
        // The MIRDA page picture takes the logo where its printed page has it.
        {"MIRDA 4.4 DORE", "ENGLISH", First, false, false, false, Box{138, 30.5, 64.5, 23.2}, {}},
        {"VESTRA 730 DORE", "ENGLISH", First, true, false, false, std::nullopt, {}},
    };
    addLogo();
    tfResultPrintColor = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " page " + std::to_string(c.page) + (c.printer ? " printer" : " screen"));
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        tfResultPaperNormal = !c.prePrinted;
        tfKidsResultPageState = c.kids;
        clearAll();
        // At most one flag is true, and none means page 1. The logo calls take them in the order
        // second, pedometer, third, which is not the order of the Page values.
        const bool second = c.page == Second, third = c.page == Third, ped = c.page == Pedometer;
        if (c.printer)
            ModResultPrintDK2Real::REAL_Picture_Print_Logo(logoPath(), second, ped, third);
        else
            ModResultPrintDK2::Picture_Print_Logo(logoPath(), second, ped, third);
        // All printed pages share the one printer canvas, while on screen each page has its own.
        RecordingCanvas& target = c.printer ? printer : c.page == First ? page1 : second ? page2 : third ? page3 : pedometer;
        const Painted p = paintedOn(target);
        // Has to stop the test on a mismatch, because the optional is dereferenced next.
        ASSERT_EQ(p.logo.has_value(), c.logo.has_value());
        if (c.logo) {
            expectBox(*p.logo, *c.logo);
            EXPECT_EQ(p.file, "Torvanel Logo.BMP");
        }
        // Guards the indexing in the loop below, which would otherwise read past the shorter list.
        ASSERT_EQ(p.boxes.size(), c.frame.size());
        for (size_t i = 0; i < c.frame.size(); ++i) expectBox(p.boxes[i], c.frame[i]);
        for (RecordingCanvas* other : all())
            if (other != &target) { EXPECT_TRUE(other->OpsOf(CanvasOp::Image).empty()); }
    }
}

// The export places are not always the window's: SUVO 582 DORE for kids has its logo at 133, 10
// here but at 137, 7 on page 1, and TRELLIMAR 520 differs in place and size. The two tables
// therefore have to be maintained separately.
TEST_F(SheetHeader, ExportRunPaintsTheExportPicturesWhateverThePage) {
    const struct {
        const char* model;
        bool kids;
        std::optional<Box> logo;
    } cases[] = {
        {"DELKAR DORE II", false, Box{135.7, 24.7, 66, 17}},
        {"SUVO 582 DORE", true, Box{133, 10, 63, 22}},
        {"TRELLIMAR 520", false, Box{137, 7, 63, 22}},
        {"QALM 810", false, Box{131, 23.7, 68, 22.6}},
        // The adult sheet of RUNO 627 exports its logo where its page has it.
        {"RUNO 627", false, Box{140, 7, 65, 22}},
        {"RUNO 627", true, Box{135, 10, 61, 22}},
    };
    addLogo();
    // From here on the screen call draws on the export canvases instead of the window's pages.
    tfResultDrawForInterface = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        strSelectMachine = c.model;
        tfKidsResultPageState = c.kids;
        clearAll();
        // Asks for page 2 on purpose: the empty page2 checked below shows that the export flag
        // overrides the page.
        ModResultPrintDK2::Picture_Print_Logo(logoPath(), true, false, false);
        const Painted p = paintedOn(exportPage);
        ASSERT_EQ(p.logo.has_value(), c.logo.has_value());
        if (c.logo) expectBox(*p.logo, *c.logo);
        // The pedometer part of the export always gets the logo at the same place.
        const Painted ped = paintedOn(exportPedometer);
        ASSERT_TRUE(ped.logo);
        expectBox(*ped.logo, {135.7, 24.7, 66, 17});
        EXPECT_TRUE(page2.Ops().empty());
    }
}

TEST_F(SheetHeader, BlackAndWhitePaperPrintsTheOneBitLogo) {
    tfResultPrintColor = false;
    addLogo();
    // Only the colour logo: the colour logo, not an empty logo place.
    ModResultPrintDK2Real::REAL_Picture_Print_Logo(logoPath(), false, false, false);
    EXPECT_EQ(paintedOn(printer).file, "Torvanel Logo.BMP");
    clearAll();
    // Both logos now exist. The call still passes the colour logo's path, so the printer code
    // itself has to choose the other file.
    sheet_rows::addImage("Logo.BMP");
    ModResultPrintDK2Real::REAL_Picture_Print_Logo(logoPath(), false, false, false);
    EXPECT_EQ(paintedOn(printer).file, "Logo.BMP");
    // A file that is no picture is logged; nothing is painted.
    clearAll();
    tfResultPrintColor = true;
    // Overwrites the colour logo in place, so the path exists but its content cannot be loaded as
    // an image.
    QFile bad(logoPath());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("not a picture");
    bad.close();
    ModResultPrintDK2::Picture_Print_Logo(logoPath(), false, false, false);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Image).empty());
}

// One printed text of the header line.
struct Line_Text {
    // The whole string as printed. Lists of these stand in print order, since expectTexts matches
    // them by index.
    QString text;
    double x, y;
};

class MemberInfo : public SheetHeader {
protected:
    void SetUp() override {
        SheetHeader::SetUp();
        // Set after the base SetUp, which saves the old formats for TearDown. In this notation nn
        // stands for minutes, so 09:30:00 prints as 09:30.
        strTimeFormat = "hh:nn";
        strShortDateFormat = "dd.mm.yyyy";
    }
    // Stores one more measurement, a day later than the one before, and returns the member's rows
    // on the last, which is the new one. The given columns replace the defaults, and an invalid
    // QVariant stores Null. The day counter is the day of May, so a test can make at most 31
    // calls.
    platform::Recordset measurement(const std::map<QString, QVariant>& columns = {}) {
        // The weight has two decimals so that the printed "72.3" also checks the rounding to one.
        std::map<QString, QVariant> row{{"height", 172.5}, {"weight", 72.34}, {"age", 30}, {"sex", "1"}};
        for (const auto& [column, value] : columns) row[column] = value;
        addMeasure(member, "000123", QString("2024-05-%1").arg(++day, 2, 10, QChar('0')), "09:30:00", row);
        return measures(member);
    }
    // Hides the fixture's function of the same name and is stricter: the canvas must hold exactly
    // these texts in this order, each at 9 points and not bold.
    static void expectTexts(const RecordingCanvas& c, const std::vector<Line_Text>& want) {
        const std::vector<CanvasOp> ops = c.OpsOf(CanvasOp::Text);
        ASSERT_EQ(ops.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(want[i].text.toStdString());
            EXPECT_EQ(ops[i].text, want[i].text);
            EXPECT_NEAR(ops[i].x1, want[i].x, 0.001);
            EXPECT_NEAR(ops[i].y1, want[i].y, 0.001);
            EXPECT_EQ(ops[i].font.size, 9);
            EXPECT_FALSE(ops[i].font.bold);
        }
    }
    // Fields count from 1 and are padded to a fixed width, so the padding is trimmed before
    // comparing.
    static QString field(const FixedFieldRecord& r, int number) { return r.number(number).trimmed(); }
    // Starts at 0 in every test, so a test's first measurement is dated 2024-05-01.
    int day = 0;
};

TEST_F(MemberInfo, LinePlacesByModelCountryAndTarget) {
    const struct {
        const char* model;
        const char* country;
        bool printer, second;
        // Shifts of the whole line, o to the right and m downwards. QALM 810 in KOREA on page 1
        // has 4 and 1, so the name moves from 48, 25.5 to 52, 26.5 and the sex from 108 to 112.
        double o, m;
        // Places before the shift o is added. The date starts 1 mm further left on the printer
        // than on screen.
        double dateX, ageX, sexX;
        // Tied to the row's position: every case stores a new measurement, so row n expects day n.
        // A row inserted in the middle moves the dates of all rows after it.
        const char* date;
    } cases[] = {
        {"DELKAR DORE II", "ENGLISH", false, false, 0, 0, 7.1, 91, 110, "2024/05/01"},
        {"DELKAR DORE II", "ENGLISH", true, false, 0, 0, 6.1, 91, 110, "2024/05/02"},
        {"DELKAR DORE II", "GERMAN", false, false, 0, 0, 9.1, 89, 110, "03.05.2024"},
        {"DELKAR DORE II", "GERMAN", true, true, 0, 0, 8.1, 89, 110, "04.05.2024"},
        {"DELKAR DORE II", "CHINA", false, false, 0, -0.5, 7.1, 91, 110, "2024/05/05"},
        {"DELKAR DORE II", "CHINA", true, false, 0, -0.5, 6.1, 91, 110, "2024/05/06"},
        {"DELKAR DORE", "JAPAN", false, false, 0, 0, 7.1, 91, 110, "2024/05/07"},
        {"DELKAR DORE", "JAPAN", true, false, 0, 1, 6.1, 91, 110, "2024/05/08"},
        {"QALM 810", "KOREA", false, false, 4, 1, 7.1, 91, 108, "2024/05/09"},
        {"QALM 810", "KOREA", false, true, 1, 1, 7.1, 91, 108, "2024/05/10"},
        {"QALM 810", "ENGLISH", true, false, 4, 1, 6.1, 91, 106, "2024/05/11"},
        {"QALM 810", "CHINA", false, false, 0, 1, 7.1, 91, 110, "2024/05/12"},
        {"PYRANO DORE", "ETC COUNTRY", false, false, 0, 0, 7.1, 91, 110, "2024/05/13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.country + (c.printer ? " printer" : " screen"));
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        clearAll();
        platform::Recordset rs = measurement();
        if (c.printer)
            ModResultPrintDK2Real::REAL_Picture_Print_Member_Info(rs, c.second);
        else
            ModResultPrintDK2::Picture_Print_Member_Info(rs, c.second, false);
        RecordingCanvas& target = c.printer ? printer : c.second ? page2 : page1;
        expectTexts(target, {{"Member  /  000123", 48 + c.o, 25.5 + c.m},
                             {QString(c.date) + " 09:30", c.dateX + c.o, 38.3 + c.m},
                             {"172.5", 48 + c.o, 38.3 + c.m},
                             {"72.3", 70 + c.o, 38.3 + c.m},
                             {"30", c.ageX + c.o, 38.3 + c.m},
                             {"Male", c.sexX + c.o, 38.3 + c.m}});
    }
}

// The register's longest name with a 20-digit ID ends inside the member frame
// (x 130; QALM 810's x 125.5), printed smaller; the next item has the size again.
TEST_F(MemberInfo, ALongNameAndIdEndInsideTheFrame) {
    strMultiCountry = "KOREA";
    const QString name = QString::fromUtf8("황보하늘별님구름햇님보다사랑스");
    // Needs a member of its own, because the fixture's member has the short ID.
    const qint64 longMember = addMember("99999999999999999999");
    addMeasure(longMember, "99999999999999999999", "2024-05-20", "09:30:00",
               {{"mname", name}, {"height", 172.5}, {"weight", 72.3}, {"age", 30}, {"sex", "1"}});
    for (const auto& [model, right] : {std::pair{"DELKAR DORE II", 130.0}, std::pair{"QALM 810", 125.5}}) {
        SCOPED_TRACE(model);
        strSelectMachine = model;
        clearAll();
        platform::Recordset rs = measures(longMember);
        ModResultPrintDK2::Picture_Print_Member_Info(rs, false, false);
        const std::vector<CanvasOp> ops = page1.OpsOf(CanvasOp::Text);
        ASSERT_GE(ops.size(), 2u);
        EXPECT_EQ(ops[0].text, name + "  /  99999999999999999999");
        EXPECT_LT(ops[0].font.size, 9);
        // The text may shrink to fit, but not below 6 points.
        EXPECT_GE(ops[0].font.size, 6);
        // TextWidth measures in the canvas's current font, which the later items have changed, so
        // the font recorded for the name is set again first.
        page1.SetFontName(ops[0].font.name);
        page1.SetFontSize(ops[0].font.size);
        // The text must end 1 mm before the frame, at 129 or 124.5; the tiny addition only absorbs
        // rounding.
        EXPECT_LE(ops[0].x1 + page1.TextWidth(ops[0].text), right - 1 + 1e-6);
        EXPECT_EQ(ops[1].font.size, 9);
    }
}

TEST_F(MemberInfo, ScreenFillsTheFirstSevenExportFields) {
    strMultiCountry = "GERMAN";
    platform::Recordset rs = measurement();
    ModResultPrintDK2::Picture_Print_Member_Info(rs, false, true);
    EXPECT_FALSE(page3.OpsOf(CanvasOp::Text).empty());  // the third page
    // The DELKAR DORE records take the display date format in every country.
    const std::vector<QString> fields{"2024/05/01", "09:30", "000123", "Member", "172.5", "30", "Male"};
    for (const FixedFieldRecord* r : {static_cast<FixedFieldRecord*>(&DELKARPLUSII_Measure_Data_For_Interface),
                                      static_cast<FixedFieldRecord*>(&DELKARPLUS_Measure_Data_For_Interface)}) {
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(field(*r, n), fields[static_cast<size_t>(n - 1)]) << n;
        // The untrimmed sizes pin the fixed widths, 30 characters for the ID and 50 for the name,
        // which a reader of the record depends on.
        EXPECT_EQ(r->number(3).size(), 30);
        EXPECT_EQ(r->number(4).size(), 50);
    }
    EXPECT_EQ(field(CORVA_NIL_810_Data_For_Interface, 3), "");
    // QALM 810 writes its own record, with the short date in GERMAN; the printer writes none.
    strSelectMachine = "QALM 810";
    // Blanked again so that the last check of this test can show that QALM 810 leaves this record
    // alone.
    DELKARPLUSII_Measure_Data_For_Interface_INIT();
    rs = measurement({{"sex", "2"}});
    // The printer call has to come before the screen call: once the screen has filled the record,
    // an empty field could no longer show that the printer writes none.
    ModResultPrintDK2Real::REAL_Picture_Print_Member_Info(rs, false);
    EXPECT_EQ(field(CORVA_NIL_810_Data_For_Interface, 1), "");
    ModResultPrintDK2::Picture_Print_Member_Info(rs, false, false);
    EXPECT_EQ(field(CORVA_NIL_810_Data_For_Interface, 1), "02.05.2024");
    EXPECT_EQ(field(CORVA_NIL_810_Data_For_Interface, 7), "Female");
    EXPECT_EQ(field(DELKARPLUSII_Measure_Data_For_Interface, 1), "");
}

TEST_F(MemberInfo, ExportRunDrawsOnTheExportPictureWhateverThePage) {
    strMultiCountry = "ENGLISH";
    tfResultDrawForInterface = true;
    platform::Recordset rs = measurement();
    // Both page flags are set, yet neither page may be drawn on. The export fields are still
    // filled in this mode.
    ModResultPrintDK2::Picture_Print_Member_Info(rs, true, true);
    EXPECT_NE(exportPage.FindText("Member  /  000123"), nullptr);
    EXPECT_TRUE(page2.Ops().empty());
    EXPECT_TRUE(page3.Ops().empty());
    EXPECT_EQ(field(DELKARPLUSII_Measure_Data_For_Interface, 3), "000123");
}

TEST_F(MemberInfo, NamesBreaksAndNullColumns) {
    strMultiCountry = "ENGLISH";
    platform::Recordset rs = measurement();
    // Puts "Male" and 30 into the export record; the Null columns of the next measurement are
    // expected to leave them there.
    ModResultPrintDK2::Picture_Print_Member_Info(rs, false, false);
    // A name with a line break prints on one line; a Null sex keeps the sex field.
    clearAll();
    rs = measurement({{"mname", " Kim\r\nLee "}, {"sex", QVariant()}, {"age", QVariant()}});
    ModResultPrintDK2::Picture_Print_Member_Info(rs, false, false);
    // The outer spaces are trimmed, and the carriage return and the line feed each become one zero
    // character, hence two of them.
    const QString broken = QString("Kim") + QChar(0) + QChar(0) + "Lee";
    EXPECT_NE(page1.FindText(broken + "  /  000123"), nullptr);
    EXPECT_EQ(field(DELKARPLUSII_Measure_Data_For_Interface, 4), broken);
    EXPECT_EQ(field(DELKARPLUSII_Measure_Data_For_Interface, 7), "Male");
    EXPECT_EQ(field(DELKARPLUSII_Measure_Data_For_Interface, 6), "30");
    // The kept value lives in the export record only; the page prints no sex for a Null column.
    EXPECT_EQ(page1.FindText("Male"), nullptr);
    // Without a name the line starts with the separator; without an ID it is the name alone.
    clearAll();
    rs = measurement({{"mname", QVariant()}});
    ModResultPrintDK2::Picture_Print_Member_Info(rs, false, false);
    EXPECT_NE(page1.FindText("  /  000123"), nullptr);
    // Unlike sex and age, a Null name empties its export field instead of keeping the earlier one.
    EXPECT_EQ(field(DELKARPLUSII_Measure_Data_For_Interface, 4), "");
    clearAll();
    rs = measurement({{"id_number", QVariant()}});
    ModResultPrintDK2::Picture_Print_Member_Info(rs, false, false);
    EXPECT_NE(page1.FindText("Member"), nullptr);
    // No record set: nothing printed.
    clearAll();
    platform::Recordset none;
    ModResultPrintDK2::Picture_Print_Member_Info(none, false, false);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
}

TEST_F(MemberInfo, JapaneseQalm810MarksTheWeightMode) {
    strSelectMachine = "QALM 810";
    strMultiCountry = "JAPAN";
    const struct {
        QVariant mode;
        // The notes say that the weight was entered (true) or is a reference value (false). With a
        // Null mode only the mark is printed.
        const char* note;
    } cases[] = {{true, "※ 体重は入力値です。 "}, {false, "※ 体重は参考値です。 "}, {QVariant(), nullptr}};
    for (const auto& c : cases) {
        clearAll();
        platform::Recordset rs = measurement({{"Weight_Mode", c.mode}});
        ModResultPrintDK2Real::REAL_Picture_Print_Member_Info(rs, false);
        const CanvasOp* mark = printer.FindText(QString::fromUtf8("※"));
        ASSERT_NE(mark, nullptr);
        EXPECT_NEAR(mark->x1, 84, 0.001);
        EXPECT_NEAR(mark->y1, 32.5, 0.001);
        EXPECT_EQ(mark->font.size, 11);
        EXPECT_TRUE(mark->font.bold);
        if (c.note) {
            const CanvasOp* note = printer.FindText(QString::fromUtf8(c.note));
            ASSERT_NE(note, nullptr);
            EXPECT_NEAR(note->x1, 10, 0.001);
            EXPECT_NEAR(note->y1, 285, 0.001);
            EXPECT_EQ(note->font.size, 8);
        }
        // Six header items and the mark make 7 texts, and the note makes 8. For the Null mode this
        // count is what proves that no note was printed.
        EXPECT_EQ(printer.OpsOf(CanvasOp::Text).size(), c.note ? 8u : 7u);
        // The sex word follows at 9 pt, not bold, at the default place.
        const CanvasOp* sex = printer.FindText("Male");
        ASSERT_NE(sex, nullptr);
        EXPECT_EQ(sex->font.size, 9);
        EXPECT_FALSE(sex->font.bold);
        EXPECT_NEAR(sex->x1, 114, 0.001);
    }
}

}  // namespace
