// The export line of every model outside the EZA family: a record filled by
// hand, its text line and then its CSV line, as each model's field table lays
// them out.
#include "interface_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "interface/export_line.h"
#include "interface/export_line_models.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

const QString kNul(QChar(0));
const QString kBirthday = "1980-05-30";

// Field widths written as runs ("2x10,1x30"), in record order.
QList<int> widthsOf(const char* runs) {
    QList<int> widths;
    for (const QString& run : QString::fromLatin1(runs).split(',')) {
        const QStringList parts = run.split('x');
        for (int i = 0; i < parts[0].toInt(); ++i) widths << parts[1].toInt();
    }
    return widths;
}

// A line as a model's table lays it out: "#a-b" stands for the hand-filled
// values "f<a>" to "f<b>" (each padded to its width when `widths` are given),
// any other item for itself.
QString line(QChar sep, std::initializer_list<QString> items, const QList<int>& widths = {}) {
    QStringList values;
    for (const QString& item : items) {
        if (!item.startsWith('#')) {
            values << item;
            continue;
        }
        const QStringList ends = item.mid(1).split('-');
        for (int n = ends.front().toInt(); n <= ends.back().toInt(); ++n) {
            const QString value = "f" + QString::number(n);
            values << (widths.isEmpty() ? value : value.leftJustified(widths[n - 1]));
        }
    }
    return values.join(sep);
}

// Every field "f<number>", then the case's own values.
void fillRecord(FixedFieldRecord& record, const std::vector<std::pair<int, QString>>& values) {
    for (int n = 1; n <= record.fieldCount(); ++n) record.setNumber(n, "f" + QString::number(n));
    for (const auto& [number, value] : values) record.setNumber(number, value);
}

// The buffer without the padding after the line.
QString buffer() {
    QString text = Make_TEXT_CSV_Measure_Data_For_Interface.text();
    while (text.endsWith(' ')) text.chop(1);
    return text;
}

class ExportLineModelsTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        if (HasFatalFailure()) return;
        addMember("000123", "Kim Min Ho", kBirthday);
    }
};

const std::vector<std::pair<int, QString>> kMember{{3, "000123"}, {4, "Kim Min Ho"}};
const QString kComment = "Keep walking, eat less." + kNul + "Rest.";

}  // namespace

TEST_F(ExportLineModelsTest, EachModelGivesItsTextLineThenItsCsvLine) {
    struct Case {
        const char* model;
        const char* country;
        bool kids;
        int textSep;  // intResultTextFileSep of the text pass: 1 "|", 0 ","
        bool waistShown;
        std::vector<std::pair<int, QString>> values;  // the hand-filled fields besides "f<number>"
        QString text, csv;
    };
    auto with = [](std::vector<std::pair<int, QString>> extra, bool nameFirst = false) {
        std::vector<std::pair<int, QString>> v =
            nameFirst ? std::vector<std::pair<int, QString>>{{3, "Kim Min Ho"}, {4, "000123"}} : kMember;
        v.insert(v.end(), extra.begin(), extra.end());
        return v;
    };
    const QString neverStored10(10, QChar(0));
    const Case cases[] = {
        // TRELLIMAR 520: all 56 fields, NUL taken out; 46-52 written by no section.
        {"TRELLIMAR 520", "ENGLISH", false, 1, true, with({{46, neverStored10}, {53, "Over Weight"}}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-45", "", "#47-52", "OverWeight", "#54-56"}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-45", "", "#47-52", "OverWeight", "#54-56"})},
        {"TRELLIMAR 520", "JAPAN", false, 0, true, with({}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-56", kBirthday}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-56", kBirthday})},
        // DELKAR DORE II: the waist (93) second to last; the impedance lists keep
        // their commas with "|" and carry "|" with ",".
        {"DELKAR DORE II", "ENGLISH", false, 1, true,
         with({{55, QString(50, QChar(0))}, {93, "81.5"}, {98, "LOW EDEMA"}, {128, "512,498,470"}, {132, "301,298"},
               {137, ""}}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-54", "", "#56-92", "#94-97", "LOWEDEMA", "#99-127", "512,498,470",
                    "#129-131", "301,298", "#133-136", "81.5", ""}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-54", "", "#56-92", "#94-97", "LOWEDEMA", "#99-127", "512|498|470",
                    "#129-131", "301|298", "#133-136", "81.5", ""})},
        // DELKAR DORE in JAPAN takes the DELKAR DORE II line; "," in the text pass
        // already protects the lists, so the CSV line is the same; waist hidden.
        {"DELKAR DORE", "JAPAN", false, 0, false, with({{93, "81.5"}, {128, "512,498,470"}, {137, "52.0"}}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-92", "#94-127", "512|498|470", "#129-136", "", "52.0", kBirthday}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-92", "#94-127", "512|498|470", "#129-136", "", "52.0", kBirthday})},
        // DELKAR DORE in KOREA: record order, a separator after every field.
        {"DELKAR DORE", "KOREA", false, 1, true, with({{48, "Over Weight"}, {106, "512,498,470"}, {110, "301,298"}}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-47", "OverWeight", "#49-105", "512,498,470", "#107-109", "301,298",
                    "#111-114", ""}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-47", "OverWeight", "#49-105", "512|498|470", "#107-109", "301|298",
                    "#111-114", ""})},
        // OBRU 6.6 DORE: name before ID, the waist (38) last, the birthday from field 4.
        {"OBRU 6.6 DORE", "ENGLISH", false, 1, true, with({{38, "81.5"}, {102, "512,498,47"}, {104, "301,298"}}, true),
         line('|', {"#1-2", "KimMinHo", "000123", "#5-37", "#39-101", "512,498,47", "f103", "301,298", "#105-125", "81.5"}),
         line(',', {"#1-2", "KimMinHo", "000123", "#5-37", "#39-101", "512|498|47", "f103", "301|298", "#105-125", "81.5"})},
        {"OBRU 6.6 DORE", "JAPAN", false, 0, false, with({{38, "81.5"}}, true),
         line(',', {"#1-2", "KimMinHo", "000123", "#5-37", "#39-125", "", kBirthday}),
         line(',', {"#1-2", "KimMinHo", "000123", "#5-37", "#39-125", "", kBirthday})},
        // MIRDA 4.4 DORE: without 47 and 89, a closing separator, so ",," before the birthday.
        {"MIRDA 4.4 DORE", "ENGLISH", false, 1, true, with({{47, "0"}, {66, "512,498,470"}, {67, "498,470"}}, true),
         line('|', {"#1-2", "KimMinHo", "000123", "#5-46", "#48-65", "512,498,470", "498,470", "#68-88", ""}),
         line(',', {"#1-2", "KimMinHo", "000123", "#5-46", "#48-65", "512|498|470", "498|470", "#68-88", ""})},
        {"MIRDA 4.4 DORE", "JAPAN", false, 0, true, with({}, true),
         line(',', {"#1-2", "KimMinHo", "000123", "#5-46", "#48-88", "", kBirthday}),
         line(',', {"#1-2", "KimMinHo", "000123", "#5-46", "#48-88", "", kBirthday})},
        // QALM 810: the 5-character waist (49) between 112 and 113; its lists are joined by "|".
        {"QALM 810", "GERMAN", false, 1, true, with({{49, "81.5"}, {50, "Over Weight"}, {106, "512|498|470"}}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-48", "OverWeight", "#51-105", "512|498|470", "#107-112", "81.5",
                    "f113"}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-48", "OverWeight", "#51-105", "512|498|470", "#107-112", "81.5",
                    "f113"})},
        {"QALM 810", "JAPAN", false, 0, false, with({{49, "81.5"}}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-48", "#50-112", "", "f113", kBirthday}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-48", "#50-112", "", "f113", kBirthday})},
        // QALM 610: lists 88-89 protected, waist 99, the body-type comment (100) one value.
        {"QALM 610", "KOREA", false, 1, true,
         with({{88, "512,498,470"}, {89, "498,470"}, {99, "81.5"}, {100, "Keep walking, eat less."}}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-87", "512,498,470", "498,470", "#90-98", "81.5",
                    "Keepwalking,eatless.", "f101"}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-87", "512|498|470", "498|470", "#90-98", "81.5",
                    "Keepwalkingeatless.", "f101"})},
        // QALM 410 and SUVO 582 DORE: the comment's NUL becomes "_", its commas go with ",".
        {"QALM 410", "ENGLISH", false, 1, true, with({{47, "81.5"}, {63, kComment}}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-46", "81.5", "#48-62", "Keepwalking,eatless._Rest.", "#64-89"}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-46", "81.5", "#48-62", "Keepwalkingeatless._Rest.", "#64-89"})},
        {"SUVO 582 DORE", "JAPAN", false, 0, false, with({{47, "81.5"}, {63, kComment}}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-46", "", "#48-62", "Keepwalkingeatless._Rest.", "#64-89", kBirthday}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-46", "", "#48-62", "Keepwalkingeatless._Rest.", "#64-89", kBirthday})},
        // PYRANO DORE: a separator after every field, the birthday after it.
        {"PYRANO DORE", "ENGLISH", false, 1, true,
         with({{55, "81.5"}, {96, "512,498,470"}, {97, "498,470"}, {107, "Keep walking, eat less."}}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-54", "81.5", "#56-95", "512,498,470", "498,470", "#98-106",
                    "Keepwalking,eatless.", ""}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-54", "81.5", "#56-95", "512|498|470", "498|470", "#98-106",
                    "Keepwalkingeatless.", ""})},
        {"PYRANO DORE", "JAPAN", false, 0, false, with({{55, "81.5"}, {96, "512,498,470"}}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-54", "", "#56-95", "512|498|470", "#97-107", "", kBirthday}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-54", "", "#56-95", "512|498|470", "#97-107", "", kBirthday})},
        // In KOREA without 12, 31-36, 51 and 55; the section stored the comment's commas as NUL.
        {"PYRANO DORE", "KOREA", false, 1, true,
         with({{55, "81.5"}, {96, "512,498,470"}, {107, "Keep walking" + kNul + " eat less."}}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-11", "#13-30", "#37-50", "#52-54", "#56-95", "512,498,470",
                    "#97-106", "Keepwalkingeatless.", ""}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-11", "#13-30", "#37-50", "#52-54", "#56-95", "512|498|470",
                    "#97-106", "Keepwalkingeatless.", ""})},
        // SUVO RUNO adults: "ADULT" first, without 12, 41, 42, 47 and 89.
        {"SUVO RUNO", "ENGLISH", false, 1, true, with({{12, "52.0"}, {63, "Keep walking, eat less."}}),
         line('|', {"ADULT", "#1-2", "000123", "KimMinHo", "#5-11", "#13-40", "#43-46", "#48-62", "Keepwalking,eatless.",
                    "#64-88"}),
         line(',', {"ADULT", "#1-2", "000123", "KimMinHo", "#5-11", "#13-40", "#43-46", "#48-62", "Keepwalkingeatless.",
                    "#64-88"})},
        // Children of SUVO RUNO and RUNO 627: "KIDS" first, every "_" of the line a NUL.
        {"SUVO RUNO", "JAPAN", true, 1, true, with({{4, "Kim Min_Ho"}, {28, kComment}}),
         line('|', {"KIDS", "#1-2", "000123", "KimMin" + kNul + "Ho", "#5-27", "Keepwalking,eatless." + kNul + "Rest.",
                    "#29-51", kBirthday}),
         line(',', {"KIDS", "#1-2", "000123", "KimMin" + kNul + "Ho", "#5-27", "Keepwalkingeatless." + kNul + "Rest.",
                    "#29-51", kBirthday})},
        {"RUNO 627", "ENGLISH", true, 1, true, with({}),
         line('|', {"KIDS", "#1-2", "000123", "KimMinHo", "#5-51"}),
         line(',', {"KIDS", "#1-2", "000123", "KimMinHo", "#5-51"})},
        // RUNO 627 adults: "ADULT" first; the comment's "_" stays.
        {"RUNO 627", "ENGLISH", false, 0, true, with({{52, kComment}}),
         line(',', {"ADULT", "#1-2", "000123", "KimMinHo", "#5-51", "Keepwalkingeatless._Rest.", "#53-77"}),
         line(',', {"ADULT", "#1-2", "000123", "KimMinHo", "#5-51", "Keepwalkingeatless._Rest.", "#53-77"})},
        // NUVA outside JAPAN: 87 values, the comment after BMR to impedance; its NUL stays a NUL.
        {"NUVA", "ENGLISH", false, 1, true, with({{43, kComment}}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-42", "#75-78", "Keepwalking,eatless." + kNul + "Rest.", "#44-54",
                    "#65-68", "f70", "#85-88", "f71", "#89-92", "f69", "#93-106"}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-42", "#75-78", "Keepwalkingeatless." + kNul + "Rest.", "#44-54",
                    "#65-68", "f70", "#85-88", "f71", "#89-92", "f69", "#93-106"})},
        {"NUVA", "JAPAN", false, 1, true, with({{43, kComment}}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-42", "#44-84", kBirthday}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-42", "#44-84", kBirthday})},
        {"NUVEK", "ENGLISH", false, 1, true, with({}),
         line('|', {"#1-2", "000123", "KimMinHo", "#5-42", "#44-54", "#65-84"}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-42", "#44-54", "#65-84"})},
        {"NUVEK", "JAPAN", false, 0, true, with({}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-42", "#44-54", "#65-84", kBirthday}),
         line(',', {"#1-2", "000123", "KimMinHo", "#5-42", "#44-54", "#65-84", kBirthday})},
    };
    for (const Case& c : cases) {
        const QString what = QString("%1 %2%3").arg(c.model, c.country, c.kids ? " kids" : "");
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        tfWaistDisplayState = c.waistShown;
        const auto choice = Export_Line_Of(c.model, c.country, c.kids);
        ASSERT_TRUE(choice) << what.toStdString();
        fillRecord(Export_Record(choice->table->record), c.values);
        intResultTextFileSep = c.textSep;
        Make_TEXT_CSV_Measure_Data_For_Interface_INIT();
        Export_Line_Run(*choice, 0);
        EXPECT_EQ(buffer(), c.text) << what.toStdString() << " text";
        Make_TEXT_CSV_Measure_Data_For_Interface_INIT();
        Export_Line_Run(*choice, -1);
        EXPECT_EQ(buffer(), c.csv) << what.toStdString() << " CSV";
    }
}

TEST_F(ExportLineModelsTest, PlusOmreLineKeepsEveryFieldAtItsWidth) {
    const QList<int> widths = widthsOf("2x10,1x30,1x50,39x10,1x50,14x10,1x1000,25x10");
    ASSERT_EQ(widths.size(), OMRE414_Field_Count);
    strSelectMachine = "PLUSOMRE 414";
    strMultiCountry = "JAPAN";
    intResultTextFileSep = 1;
    fillRecord(OMRE414_Measure_Data_For_Interface, {{3, "000123"}, {4, "Kim Min_Ho"}, {59, kComment}});
    // The comment's NUL goes to "_" and, with every other "_" of the line, back to NUL.
    const QString id = QString("000123").leftJustified(30);
    const QString name = ("Kim Min" + kNul + "Ho").leftJustified(50);
    const QString textComment = ("Keep walking, eat less." + kNul + "Rest.").leftJustified(1000);
    const QString csvComment = ("Keep walking eat less." + kNul + "Rest.").leftJustified(1000);
    Combine_Struct_ForInterFace_OMRE414(0);
    EXPECT_EQ(buffer(), line('|', {"#1-2", id, name, "#5-58", textComment, "#60-84", kBirthday}, widths));
    Combine_Struct_ForInterFace_OMRE414(-1);
    EXPECT_EQ(buffer(), line(',', {"#1-2", id, name, "#5-58", csvComment, "#60-84", kBirthday}, widths));
    // The record keeps the comment as the CSV pass left it.
    EXPECT_EQ(OMRE414_Measure_Data_For_Interface.number(59).trimmed(), "Keep walking eat less._Rest.");
}

TEST_F(ExportLineModelsTest, PedometerLineHasNoBirthdayAndIsCutAtTheBuffer) {
    const QList<int> widths = widthsOf("1x30,1x50,1x20,1x20,4x10,1x20,3x10,1x20,3x10,1x20,4x10,1x20,5x10,1x20,5x10,"
                                       "1x20,1x2000,13x10,1x20,1x2000,16x10,1x200,4x10,1x200");
    ASSERT_EQ(widths.size(), Lifecorder_Field_Count);
    strMultiCountry = "JAPAN";
    intResultTextFileSep = 1;
    fillRecord(Lifecorder_Data_For_Interface, {{1, "000123"}, {2, "Kim Min Ho"}});
    Combine_Struct_ForInterface_Lifecorder(0);
    EXPECT_EQ(buffer(), line('|', {"000123", "KimMinHo", "#3-72"}));
    // Every field full: 5,230 characters and 71 separators, of which the buffer keeps 5,000.
    QStringList full;
    for (int n = 1; n <= Lifecorder_Field_Count; ++n) {
        full << QString(widths[n - 1], QChar('a' + n % 26));
        Lifecorder_Data_For_Interface.setNumber(n, full.back());
    }
    Combine_Struct_ForInterface_Lifecorder(-1);
    EXPECT_EQ(Make_TEXT_CSV_Measure_Data_For_Interface.text(), full.join(',').left(kInterfaceLineWidth));
}

TEST_F(ExportLineModelsTest, ProtectedListsStayProtectedForLaterLines) {
    // The text pass with "|" keeps the commas; the CSV pass changes the record,
    // so a text line built afterwards shows the bars too.
    strSelectMachine = "QALM 610";
    intResultTextFileSep = 1;
    fillRecord(CORVANIL610_Measure_Data_For_Interface, {{88, "512,498,470"}});
    Combine_Struct_ForInterface_QALM610(0);
    EXPECT_TRUE(buffer().contains("|512,498,470|")) << buffer().toStdString();
    Combine_Struct_ForInterface_QALM610(-1);
    Combine_Struct_ForInterface_QALM610(0);
    EXPECT_TRUE(buffer().contains("|512|498|470|")) << buffer().toStdString();
    // A separator of the user's keeps the record's commas.
    intResultTextFileSep = 2;
    strResultTextFileManualSep = ";";
    fillRecord(CORVANIL610_Measure_Data_For_Interface, {{88, "512,498,470"}});
    Combine_Struct_ForInterface_QALM610(0);
    EXPECT_TRUE(buffer().contains(";512,498,470;")) << buffer().toStdString();
    EXPECT_EQ(CORVANIL610_Measure_Data_For_Interface.number(88).trimmed(), "512,498,470");
}

TEST_F(ExportLineModelsTest, BirthdayIsLookedUpByTheWholeMemberId) {
    // OBRU's line holds the ID in a field of 10 characters: a longer ID is cut
    // there, and another member may have the cut ID.
    addMember("ABCDEFGHIJKL", "Long Id", "1975-01-02");
    addMember("ABCDEFGHIJ", "Short Id", kBirthday);
    strSelectMachine = "OBRU 6.6 DORE";
    strMultiCountry = "JAPAN";
    intResultTextFileSep = 0;
    const auto choice = Export_Line_Of(strSelectMachine, strMultiCountry, false);
    ASSERT_TRUE(choice);
    fillRecord(Export_Record(choice->table->record), {{4, "ABCDEFGHIJ"}});
    Make_TEXT_CSV_Measure_Data_For_Interface_INIT();
    Export_Line_Run(*choice, 0, "ABCDEFGHIJKL");
    EXPECT_TRUE(buffer().endsWith(",1975-01-02")) << buffer().toStdString();
}
