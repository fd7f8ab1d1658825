// The smaller OBRU and MIRDA page-1 sections on recording canvases: the member
// header (places, separators, masks, the sex mark, export fields), the body-type
// mark (cells, colours, the OBRU edema note, the export name), the blood-pressure
// values and the OBRU together judgement (columns, balance without dividing by a
// left side of 0, numbers by digits, the energy by country and pedometer).
#include "obru_mirda_fixture.h"

#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

using platform::CanvasOp;
using OF = OBRU66_Field;
using MF = MIRDA44_Field;

namespace {

// Shares the OBRU and MIRDA fixture. A test builds a row, calls one drawing function and compares
// the recorded canvas operations and the export record with fixed places and texts.
class ObruMirdaSections : public ObruMirdaFixture {};

// The centre of the only mark square and its colour.
struct Square {
    // squareOf rounds the centre to two decimals, so the case tables can give places such as 49.2
    // as plain numbers.
    double x, y;
    platform::VbColor color;
};
// Gives no value both for an empty canvas and for two or more filled boxes, so a case that expects
// a mark also fails when a second box is drawn.
std::optional<Square> squareOf(const platform::RecordingCanvas& c) {
    const std::vector<CanvasOp> boxes = c.OpsOf(CanvasOp::FilledBox);
    if (boxes.size() != 1) return std::nullopt;
    const CanvasOp& b = boxes.front();
    // Averaging opposite corners gives the same centre whichever corner was drawn first.
    // std::round yields whole numbers, hence the factor of 100: 49.1999 becomes 4920 and then
    // 49.2.
    return Square{std::round((b.x1 + b.x2) / 2 * 100) / 100, std::round((b.y1 + b.y2) / 2 * 100) / 100, b.color};
}

}  // namespace

TEST_F(ObruMirdaSections, MemberHeaderOnOneLine) {
    std::map<QString, QVariant> row{{"mname", "Kim\nSora"}, {"height", 5},      {"weight", 72.46},
                                    {"age", 41},            {"sex", "0"},       {"received_time", "09:05:00"}};
    platform::Recordset rs = newMeasure(row);
    ModResultPrintOBRU::Picture_Print_Member_Info_OBRU(rs, false);
    // The drawn text holds a NUL character where the name had its line break, while the export
    // field keeps the break. The NUL is added as a QChar because a QString made from a char
    // literal ends at the first NUL.
    const QString name = QString("Kim") + QChar(0) + "Sora  /  000066";
    EXPECT_EQ(placesOf(page1, name), (Places{{52, 27.5}}));
    EXPECT_EQ(placesOf(page1, "5.0"), (Places{{52, 40.3}}));
    EXPECT_EQ(placesOf(page1, "72.5"), (Places{{74, 40.3}}));
    EXPECT_EQ(placesOf(page1, "41"), (Places{{95, 40.3}}));
    EXPECT_EQ(placesOf(page1, "V"), (Places{{124, 40.3}}));
    const CanvasOp* text = page1.FindText("41");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font.size, 9);
    EXPECT_TRUE(text->font.bold);
    EXPECT_EQ(text->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(obru(OF::mname), padded("Kim\nSora"));
    EXPECT_EQ(obru(OF::id_number), padded("000066"));
    EXPECT_EQ(obru(OF::height), padded("5.0"));
    EXPECT_EQ(obru(OF::age), padded("41"));
    EXPECT_EQ(obru(OF::received_time), padded("09:05"));
    // The date is read back from the export field, so this ties the printed line to the exported
    // date, followed by two blanks and the time without its seconds.
    EXPECT_TRUE(page1.Texts().contains(obru(OF::received_date).trimmed() + "  09:05"));

    // MIRDA: five blanks round "/", "#00.0", not bold, the date at 11.5, the weight exported.
    useModel("MIRDA 4.4 DORE");
    strMultiCountry = "JAPAN";
    row["sex"] = "1";
    rs = newMeasure(row);
    ModResultPrintMIRDA::MIRDA_Picture_Print_Member_Info(rs, false);
    // MIRDA keeps the name's line break.
    EXPECT_EQ(placesOf(page1, "Kim"), (Places{{52, 27.5}}));
    // The kept line break makes two texts, "Kim" at index 0 and the rest at index 1, which puts
    // the date at index 2 for the checks below.
    EXPECT_EQ(page1.Texts()[1], "Sora     /     000066");
    EXPECT_EQ(placesOf(page1, "05.0"), (Places{{52, 40.3}}));
    EXPECT_EQ(placesOf(page1, "V"), (Places{{114, 40.3}}));
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text)[2].x1, 11.5);
    EXPECT_TRUE(page1.Texts()[2].endsWith("   09:05"));
    EXPECT_FALSE(page1.FindText("05.0")->font.bold);
    EXPECT_EQ(page1.FindText("05.0")->font.name, QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(mirda(MF::weight), padded("72.5"));
    EXPECT_EQ(mirda(MF::height), padded("05.0"));
    // The printer writes nothing.
    MIRDA44_Measure_Data_For_Interface_INIT();
    ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Member_Info(rs, false);
    EXPECT_EQ(placesOf(printer, "V"), (Places{{114, 40.3}}));
    // The page drawing above had exported 72.5, so emptying the record before the print is what
    // lets a blank field show that the print wrote nothing.
    EXPECT_EQ(mirda(MF::weight).trimmed(), "");

    // A Null height, weight or age leaves its field; MIRDA blanks the date and sex fields.
    for (auto f : {MF::height, MF::weight, MF::received_date, MF::sex})
        MIRDA44_Measure_Data_For_Interface.setAt(static_cast<int>(f), "kept");
    // With "kept" standing in the fields beforehand, a skipped field still reads "kept" and a
    // blanked one reads empty; on an emptied record the two would look the same.
    rs = newMeasure({{"height", QVariant()}, {"weight", QVariant()}, {"sex", QVariant()}});
    ModResultPrintMIRDA::MIRDA_Picture_Print_Member_Info(rs, false);
    EXPECT_EQ(mirda(MF::height), padded("kept"));
    EXPECT_EQ(mirda(MF::weight), padded("kept"));
    EXPECT_EQ(mirda(MF::sex).trimmed(), "");
}

TEST_F(ObruMirdaSections, BodyTypeMarkByCellColourAndEdema) {
    struct Case {
        const char* model;
        // The first character picks the column, the second the row. On the OBRU sheet the rows
        // stand 6.2 apart: a blank counts as 0 and gives y 105, 1 gives 105 - 6.2 = 98.8, 5 gives
        // 74 and 9 gives 49.2. The MIRDA page has the same step, with 106 for 5 and 112.2 for 4.
        const char* fatXy;
        // A 3 takes the mark and the name off the OBRU sheet, while 1 and Null leave them. The
        // MIRDA sheet draws its mark even at 3.
        QVariant edema;
        // The first flag picks the printer's function and canvas, the second is the
        // colour-printing switch. The OBRU page is red even with the switch off, whereas the MIRDA
        // page then turns black.
        bool paper, colour;
        std::optional<Square> mark;
        QString name;  // exported while drawing for the export
    } cases[] = {
        {"OBRU 6.6 DORE", "55", {}, false, false, Square{177.5, 74, platform::vbRGB(255, 0, 0)}, "Over_fat%"},
        {"OBRU 6.6 DORE", ":9", 1, false, true, Square{200, 49.2, platform::vbRGB(255, 0, 0)}, "Obese II"},
        {"OBRU 6.6 DORE", "0 ", {}, true, false, Square{145, 105, platform::vbBlack}, "Thinner"},
        {"OBRU 6.6 DORE", "31", {}, false, true, Square{168.5, 98.8, platform::vbRGB(255, 0, 0)},
         "Low fat Mu"},
        {"OBRU 6.6 DORE", "55", 3, false, true, std::nullopt, ""},  // edema: the note instead
        {"OBRU 6.6 DORE", "", {}, false, true, std::nullopt, ""},
        {"MIRDA 4.4 DORE", "55", 3, false, false, Square{176, 106, platform::vbBlack}, "Over_fat%"},
        {"MIRDA 4.4 DORE", ":9", {}, true, true, Square{200, 84, platform::vbRGB(255, 0, 0)}, "Obese II"},
        {"MIRDA 4.4 DORE", "99", {}, false, true, Square{200, 81.2, platform::vbRGB(255, 0, 0)}, "Obese II"},
        {"MIRDA 4.4 DORE", "84", {}, false, true, Square{190, 112.2, platform::vbRGB(255, 0, 0)}, "Border line"},
    };
    // Makes the page functions draw on exportPage, which is why the marks are looked up there; the
    // paper cases still go to the printer.
    tfResultDrawForInterface = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.fatXy);
        useModel(c.model);
        tfResultPrintColor = c.colour;
        // The records outlive a round, so without this a name from the previous case would still
        // stand where the edema and empty-code cases expect a blank.
        OBRU66_Measure_Data_For_Interface_INIT();
        MIRDA44_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure({{"fat_xy", c.fatXy}, {"bujong_judge", c.edema}});
        const bool obruSheet = QString(c.model).startsWith("OBRU");
        if (obruSheet)
            (c.paper ? ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Body_Type_Judge_Table_OBRU
                     : ModResultPrintOBRU::Picture_Print_Measure_Body_Type_Judge_Table_OBRU)(rs);
        else
            (c.paper ? ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Measure_Body_Type_Judge_Table
                     : ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Body_Type_Judge_Table)(rs);
        const std::optional<Square> mark = squareOf(c.paper ? printer : exportPage);
        // Has to end the test on a mismatch, because the checks below read c.mark as soon as a
        // mark was drawn.
        ASSERT_EQ(mark.has_value(), c.mark.has_value());
        if (mark) {
            EXPECT_DOUBLE_EQ(mark->x, c.mark->x);
            EXPECT_DOUBLE_EQ(mark->y, c.mark->y);
            EXPECT_EQ(mark->color, c.mark->color);
        }
        const QString exported = obruSheet ? obru(OF::body_type_name) : mirda(MF::body_type_name);
        // The field takes ten characters of the name: "Border line" has eleven and is exported as
        // "Border lin". Paper cases expect a blank, as printing exports nothing.
        EXPECT_EQ(exported, padded(c.paper ? "" : c.name.left(10)));
    }
    // The OBRU edema note in JAPAN at (157, 41), in the font the page left.
    strMultiCountry = "JAPAN";
    useModel("OBRU 6.6 DORE");
    platform::Recordset rs = newMeasure({{"fat_xy", "55"}, {"bujong_judge", "3"}});
    // Sets a size beforehand, so that the 11 found on the note below can come from nowhere but the
    // page's own state.
    exportPage.SetFontSize(11);
    ModResultPrintOBRU::Picture_Print_Measure_Body_Type_Judge_Table_OBRU(rs);
    ASSERT_EQ(exportPage.OpsOf(CanvasOp::Text).size(), 1u);
    const CanvasOp note = exportPage.OpsOf(CanvasOp::Text).front();
    EXPECT_EQ(note.text, QString::fromUtf8("(浮腫の場合は体型判定未表示)"));
    EXPECT_DOUBLE_EQ(note.x1, 157);
    EXPECT_DOUBLE_EQ(note.y1, 41);
    EXPECT_EQ(note.font.size, 11);
}

TEST_F(ObruMirdaSections, BloodPressureValues) {
    // A "0" and a Null both count as no value and are not drawn, which the list of exactly two
    // texts below shows. The field of such a value is not written either, hence the marker put in
    // pulse.
    std::map<QString, QVariant> row{{"sys", "128"}, {"dias", "84"}, {"pulse", "0"}, {"prp", QVariant()}};
    platform::Recordset rs = newMeasure(row);
    OBRU66_Measure_Data_For_Interface.setAt(static_cast<int>(OF::pulse), "kept");
    ModResultPrintOBRU::Picture_Print_Measure_Blood_Data_OBRU(rs);
    EXPECT_EQ(page1.Texts(), (QStringList{"128", "84"}));
    EXPECT_EQ(placesOf(page1, "128"), (Places{{157, 270}}));
    EXPECT_EQ(placesOf(page1, "84"), (Places{{191.5, 270}}));
    EXPECT_EQ(page1.FindText("84")->font.size, 10);
    EXPECT_EQ(obru(OF::sys), padded("128"));
    EXPECT_EQ(obru(OF::pulse), padded("kept"));  // not printed: left as it was
    EXPECT_EQ(obru(OF::prp).trimmed(), "");

    useModel("MIRDA 4.4 DORE");
    rs = newMeasure({{"sys", "95"}, {"pulse", "71"}});
    ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Blood_Data(rs);
    // MIRDA right-aligns the figures in five characters, so 95 becomes three blanks and two
    // digits. The blanks are part of the text looked up.
    EXPECT_EQ(placesOf(page1, "   95"), (Places{{155.5, 269}}));
    EXPECT_EQ(placesOf(page1, "   71"), (Places{{155.5, 277}}));
    EXPECT_EQ(page1.FindText("   95")->font.name, QString::fromUtf8("굴림체"));
    EXPECT_EQ(mirda(MF::sys), padded("95"));
    ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Measure_Blood_Data(rs);
    EXPECT_EQ(printer.Texts(), (QStringList{"   95", "   71"}));
}

// The balance index is right / left * 200. So 2.85 / 3.0 gives 190 and 8.2 / 8.0 gives 205, both
// balanced, while 3.5 / 3.7 gives 189 and 8.24 / 8.0 gives 206, both unbalanced. A left side of 0
// is unbalanced without the division.
TEST_F(ObruMirdaSections, TogetherJudgementMarksAndNumbers) {
    // The limits stand for all three cases. Below the low limit is a shortage, above the top is
    // developed. Arms and legs are judged by the mean of both sides: 3.7 and 3.5 give 3.6, which
    // is above the arm's top of 3.5.
    MeasureInfo_SLM_PART_Arm.low_limit = 2.5f, MeasureInfo_SLM_PART_Arm.top_limit = 3.5f;
    MeasureInfo_SLM_PART_Foot.low_limit = 8, MeasureInfo_SLM_PART_Foot.top_limit = 9;
    MeasureInfo_PROTEIN.low_limit = 9, MeasureInfo_PROTEIN.top_limit = 11;
    MeasureInfo_MINERAL.low_limit = 3, MeasureInfo_MINERAL.top_limit = 4;
    MeasureInfo_BCM.low_limit = 30, MeasureInfo_BCM.top_limit = 35;
    struct Case {
        const char* name;
        std::map<QString, QVariant> row;
        // The order is upper, lower, arm balance, leg balance, protein, mineral, bcm, edema.
        // Shortage, optimal and developed stand at x 38, 52 and 66, balanced and unbalanced at 104
        // and 120, and the edema marks at 88 for optimal, 104 for low and 120 for edema.
        std::vector<std::pair<double, double>> marks;  // the "V"s in drawing order
        QStringList words;                             // fields 8 to 14 and 18
        // Fewer digits start further right: 112.5 for one digit, 110.5 for two and 108.8 for
        // three.
        double ageX;
    } cases[] = {
        // Left arm 0 (Null): arm development on the right arm's half, arm unbalanced, no division;
        // mineral 4.06 is judged as 4.1.
        {"left arm 0",
         {{"right_hand_muscle", 3.0}, {"left_foot_muscle", 8.5}, {"right_foot_muscle", 8.5}, {"protein_quantity", 10},
          {"mineral_quantity", 4.06}, {"bcm", 29.9}, {"body_age", 7}, {"bujong_judge", 2}},
         {{38, 64}, {52, 72}, {120, 64}, {104, 72}, {52, 85}, {66, 92.5}, {38, 100}, {104, 102}},
         {"SHORTAGE", "OPTIMAL", "UnBalan", "Balan", "OPTIMAL", "DEVELOP", "SHORTAGE", "LOW EDEMA"},
         112.5},
        // Index 190 and 205 balanced; a value at a limit optimal; Null protein counts 0.
        {"balance at its ends",
         {{"left_hand_muscle", 3.0}, {"right_hand_muscle", 2.85}, {"left_foot_muscle", 8.0}, {"right_foot_muscle", 8.2},
          {"mineral_quantity", 3.0}, {"bcm", 35}, {"body_age", 45}, {"bujong_judge", 3}},
         {{52, 64}, {52, 72}, {104, 64}, {104, 72}, {38, 85}, {52, 92.5}, {52, 100}, {120, 102}},
         {"OPTIMAL", "OPTIMAL", "Balan", "Balan", "SHORTAGE", "OPTIMAL", "OPTIMAL", "EDEMA"},
         110.5},
        // Index 189 and 206 unbalanced; Null edema optimal.
        {"balance just outside",
         {{"left_hand_muscle", 3.7}, {"right_hand_muscle", 3.5}, {"left_foot_muscle", 8.0},
          {"right_foot_muscle", 8.24}, {"protein_quantity", 12}, {"body_age", 105}},
         {{66, 64}, {52, 72}, {120, 64}, {120, 72}, {66, 85}, {38, 92.5}, {38, 100}, {88, 102}},
         {"DEVELOP", "OPTIMAL", "UnBalan", "UnBalan", "DEVELOP", "SHORTAGE", "SHORTAGE", "OPTIMAL"},
         108.8},
    };
    // Must keep the order of the words in the cases, since the loop below pairs the two lists by
    // index.
    const OF wordFields[] = {OF::upper_muscle_judge, OF::lower_muscle_judge, OF::arm_balance_judge,
                             OF::leg_balance_judge,  OF::protein_judge,      OF::mineral_judge,
                             OF::bcm_judge,          OF::edema_judge};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Recordset rs = newMeasure(c.row);
        ModResultPrintOBRU::Picture_Print_Measure_Together_Judge_OBRU(rs);
        EXPECT_EQ(placesOf(page1, "V"), c.marks);
        for (size_t i = 0; i < std::size(wordFields); ++i) EXPECT_EQ(obru(wordFields[i]), padded(c.words[i])) << i;
        const QString age = c.row.at("body_age").toString();
        EXPECT_EQ(placesOf(page1, " " + age), (Places{{c.ageX, 80}}));
        EXPECT_EQ(obru(OF::body_age), padded(age));
        EXPECT_TRUE(page1.FindText("V")->font.bold);
        EXPECT_EQ(page1.FindText("V")->font.size, 9);
    }
}

TEST_F(ObruMirdaSections, TogetherJudgementEnergyByCountryAndPedometer) {
    // Both pedometer values are globals that the cases overwrite, so they are saved here and put
    // back after the loop.
    const bool hadDays = tfLifeCorderDataExistState;
    const int32_t average = lngLifeCorderAverageCalory;
    struct Case {
        const char* country;
        bool pedometer, paper;
        // The pedometer average and the calory column are both 985 in all cases but the first, so
        // the leading blank and the place, not the digits, tell the layouts apart. KOREA without a
        // pedometer keeps x 107 for three and four digits alike.
        QString text;
        double x;
        QString note;
        double noteX, noteY;
    } cases[] = {
        {"KOREA", false, false, " 1850", 107, "1일필요열량은 계산치입니다.", 98, 107},
        {"KOREA", false, true, " 985", 107, "1일필요열량은 계산치입니다.", 98, 108},
        {"KOREA", true, false, "985", 110.1, "1일필요열량은 라이프코더를 이용한 실제 측정치입니다.", 70, 107},
        {"KOREA", true, true, "985", 110.1, "1일필요열량은 라이프코더를 이용한 실제 측정치입니다.", 75, 108},
        {"JAPAN", true, false, " 985", 108.8, "", 0, 0},
        {"ENGLISH", false, false, " 985", 108.8, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.pedometer ? " pedometer" : "") + (c.paper ? " paper" : ""));
        strMultiCountry = c.country;
        tfLifeCorderDataExistState = c.pedometer;
        lngLifeCorderAverageCalory = 985;
        // The calory column is derived from the expected text: 1850 for the first case, 985 for
        // the others.
        platform::Recordset rs = newMeasure({{"calory", c.text.trimmed() == "1850" ? 1850 : 985}, {"bmr", 1420}});
        if (c.paper) ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Together_Judge_OBRU(rs);
        else ModResultPrintOBRU::Picture_Print_Measure_Together_Judge_OBRU(rs);
        const platform::RecordingCanvas& on = c.paper ? printer : page1;
        EXPECT_EQ(placesOf(on, c.text), (Places{{c.x, 93}}));
        EXPECT_EQ(placesOf(on, " 1420"), (Places{{107, 86}}));
        if (c.note.isEmpty()) {
            EXPECT_EQ(on.Texts().size(), 11u);  // eight marks and three numbers
        } else {
            EXPECT_EQ(placesOf(on, c.note), (Places{{c.noteX, c.noteY}}));
            EXPECT_EQ(on.FindText(c.note)->font.size, c.paper ? 6 : 7);
        }
        if (!c.paper) { EXPECT_EQ(obru(OF::calory), padded(c.text.trimmed())); }
    }
    tfLifeCorderDataExistState = hadDays;
    lngLifeCorderAverageCalory = average;
}

TEST_F(ObruMirdaSections, MirdaLogoOnPaperAndOnItsPagePicture) {
    useModel("MIRDA 4.4 DORE");
    addLogo();
    const QString logo = Sheet_Logo_File_Path();
    const auto logosOn = [](const platform::RecordingCanvas& c) {
        Places at;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Image)) at.emplace_back(op.x1, op.y1);
        return at;
    };
    tfResultPrintColor = true;
    ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Logo(logo, 0);
    EXPECT_EQ(logosOn(printer), (Places{{138, 30.5}}));
    // Black-and-white paper takes the one-bit logo, and without one prints none.
    printer.Clear();
    tfResultPrintColor = false;
    ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Logo(logo, 0);
    // The printer was cleared first, so the colour logo from the check above cannot be counted
    // here.
    EXPECT_TRUE(logosOn(printer).empty());
    sheet_rows::addImage("Logo.BMP");
    ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Logo(logo, 0);
    // Needs no clearing before the print, because the check above has just found the printer
    // without a picture.
    EXPECT_EQ(logosOn(printer), (Places{{138, 30.5}}));
    // The page picture takes the place of the printed page.
    ModResultPrintDK2::Picture_Print_Logo(logo, false, false, false);
    EXPECT_EQ(logosOn(page1), (Places{{138, 30.5}}));
}
