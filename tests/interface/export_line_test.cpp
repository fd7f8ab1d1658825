// The line engine: the joining rules, its variations, and the EZA lines.
#include "interface_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "interface/export_line.h"

namespace {

// Every field of the EZA record holds "f<number>", the ID and name fields a member's.
void fillEzaRecord() {
    // The number in each value shows which field a line position came from. Field 72 gets a space
    // inside it, so a "-2.5" in the line shows that spaces go from within a value and not just
    // from its padding.
    EZA_Data_For_Interface_INIT();
    for (int n = 1; n <= EZA_Field_Count; ++n) EZA_Data_For_Interface.setNumber(n, "f" + QString::number(n));
    EZA_Data_For_Interface.setNumber(3, "000123");
    EZA_Data_For_Interface.setNumber(4, "Kim Min Ho");
    EZA_Data_For_Interface.setNumber(72, "- 2.5");
}

// Sets the model and country both as globals and as arguments, runs the line and reads it back
// from the shared buffer. The separator and the waist setting are left to the caller, and the
// children's variant is never asked for.
QString lineOf(const char* model, const char* country, int16_t csv = 0) {
    strSelectMachine = model;
    strMultiCountry = country;
    const auto line = Export_Line_Of(model, country, false);
    // A marker without commas splits into one value, so a caller's size check fails instead of the
    // missing choice being dereferenced.
    if (!line) return "<no line>";
    Export_Line_Run(*line, csv);
    QString text = Make_TEXT_CSV_Measure_Data_For_Interface.text();
    while (text.endsWith(' ')) text.chop(1);
    return text;
}

// The tests write global settings and records and do not put them back, so a test depends on
// InterfaceFixture for whatever it does not set itself.
class ExportLineTest : public InterfaceFixture {};

}  // namespace

TEST_F(ExportLineTest, EzaLinesCarryTheirValuesTailsAndBirthday) {
    addMember("000123", "Kim Min Ho", "1980-05-30");
    struct Case {
        const char* model;
        const char* country;
        int values;
        std::vector<std::pair<int, const char*>> at;  // 1-based position -> value
    };
    // Outside JAPAN the line skips fields 44 and 46, so 87 fields give 85 values and field 72
    // lands at position 70. The 91-value lines add fields 96 to 101. EZA 868 in JAPAN instead
    // appends the birthday and then the two skipped fields, 46 before 44, while EZA 461 there has
    // its own order with the birthday last.
    const Case cases[] = {
        {"EZA 461", "ENGLISH", 85, {{4, "KimMinHo"}, {43, "f43"}, {44, "f45"}, {45, "f47"}, {70, "-2.5"}, {85, "f87"}}},
        {"BREV 240", "GERMAN", 85, {{85, "f87"}}},
        {"EZA 461", "KOREA", 91, {{85, "f87"}, {86, "f96"}, {91, "f101"}}},
        {"EZA 868", "KOREA", 91, {{86, "f96"}, {87, "f97"}, {91, "f101"}}},
        {"EZA 868", "ENGLISH", 91, {{91, "f101"}}},
        {"TRELLIMAR 527", "CHINA", 91, {{91, "f101"}}},
        {"EZA 868", "JAPAN", 88, {{85, "f87"}, {86, "1980-05-30"}, {87, "f46"}, {88, "f44"}}},
        {"EZA 461", "JAPAN", 89,
         {{21, "f21"}, {22, "f28"}, {34, "f40"}, {35, "f45"}, {36, "f46"}, {37, "f43"}, {38, "f44"}, {39, "f47"},
          {40, "f49"}, {45, "f59"}, {50, "f48"}, {60, "f73"}, {61, "f102"}, {65, "f74"}, {70, "-2.5"}, {71, "f110"},
          {73, "f68"}, {77, "f78"}, {81, "f88"}, {88, "f95"}, {89, "1980-05-30"}}},
        {"TRELLIMAR 527", "JAPAN", 89, {{89, "1980-05-30"}}},
    };
    // The text pass takes its separator from the settings, which this test does not set, so
    // splitting at ',' relies on the fixture's value. The birthday is found because field 3 holds
    // the ID of the member added above.
    for (const Case& c : cases) {
        fillEzaRecord();
        const QStringList values = lineOf(c.model, c.country).split(',');
        // Must stop the test here: the positions below index into the list, and a shorter one
        // would be read past its end.
        ASSERT_EQ(values.size(), c.values) << c.model << " " << c.country;
        for (const auto& [position, value] : c.at)
            EXPECT_EQ(values[position - 1], value) << c.model << " " << c.country << " position " << position;
    }
}

TEST_F(ExportLineTest, SeparatorComesFromTheCsvFlagOrTheSettings) {
    struct Case {
        // -1 asks for the CSV pass and 0 for the text pass.
        int16_t csv;
        int setting;
        const char* manual;
        QChar sep;  // QChar() for a separator that disappears with the spaces
    };
    // The CSV pass uses ',' whatever the settings say. In the text pass 1 gives '|', 2 the user's
    // own separator, and 0 or an unknown number ','. An empty or blank separator of the user's
    // falls back to ','. With " ;" the values run together: the blank is stripped with the other
    // spaces and no ';' reaches the line.
    const Case cases[] = {
        {-1, 1, "", ','},  {-1, 2, ";", ','}, {0, 1, "", '|'},   {0, 2, ";", ';'},
        {0, 2, "", ','},   {0, 2, "   ", ','}, {0, 0, ";", ','}, {0, 7, "", ','},
        {0, 2, " ;", QChar()},
    };
    for (const Case& c : cases) {
        EZA_Data_For_Interface_INIT();
        EZA_Data_For_Interface.setNumber(1, "f1");
        EZA_Data_For_Interface.setNumber(2, "f2");
        EZA_Data_For_Interface.setNumber(3, "000123");
        intResultTextFileSep = c.setting;
        strResultTextFileManualSep = c.manual;
        // The line has 85 values and so 84 separators: two before the ID and 82 after it, since
        // blank fields keep their places.
        const QString expected = c.sep.isNull() ? QString("f1f2000123")
                                                : "f1" + QString(c.sep) + "f2" + QString(c.sep) + "000123" + QString(82, c.sep);
        EXPECT_EQ(lineOf("EZA 461", "ENGLISH", c.csv), expected) << c.csv << " " << c.setting << " '" << c.manual << "'";
    }
}

TEST_F(ExportLineTest, JapaneseLineWithoutBirthdayGoesOutWhole) {
    addMember("000777", "No Birthday", "");
    // Three ways to have no birthday: a member stored without one, an ID no member has, and no ID
    // at all.
    for (const char* id : {"000777", "999999", ""}) {
        EZA_Data_For_Interface_INIT();
        EZA_Data_For_Interface.setNumber(3, id);
        const QString line = lineOf("EZA 461", "JAPAN");
        // 89 values need 88 separators, two before the ID and 86 after it. The last one stands
        // before the empty birthday, so the number of values stays the same.
        EXPECT_EQ(line, ",," + QString(id) + QString(86, ',')) << id;
    }
    // A blank record outside JAPAN: separators only.
    EZA_Data_For_Interface_INIT();
    EXPECT_EQ(lineOf("EZA 461", "ENGLISH"), QString(84, ','));
}

TEST_F(ExportLineTest, VariationsOfTheJoiningRules) {
    struct Case {
        const char* what;
        Export_Line_Table table;
        int16_t csv;
        int setting;  // intResultTextFileSep
        bool waistShown;
        QString line;
        QString field3After;  // field 3 in the record after the join
    };
    const QString nul(QChar(0));
    // A table with just a record and a field order; each variation below switches on one rule, so
    // a difference in the line comes from that rule.
    const auto t = [](const char* order) { return Export_Line_Table{"test", ExportRecordId::EZA, order}; };
    Export_Line_Table protect = t("1-3");
    protect.commaProtect = "3";
    Export_Line_Table waist = t("1-3");
    waist.waistField = 2;
    Export_Line_Table trailing = t("1-3");
    trailing.trailingSeparator = true;
    Export_Line_Table spaces = t("1");
    spaces.keepSpaces = true;
    Export_Line_Table noNul = t("4");
    noNul.removeNul = true;
    Export_Line_Table underscore = t("5");
    underscore.underscoreToNul = true;
    // Clearing the waist empties the value but keeps its separator, hence "ab,,x,y". The kept
    // spaces show field 1 padded to its 10 characters. Comma protection acts only when the
    // separator is ',', and it also changes the record.
    const Case cases[] = {
        {"plain", t("1-3"), 0, 0, true, "ab,w,x,y", "x,y"},
        {"comma protected for ','", protect, -1, 1, true, "ab,w,x|y", "x|y"},
        {"comma kept for '|'", protect, 0, 1, true, "ab|w|x,y", "x,y"},
        {"waist cleared", waist, 0, 0, false, "ab,,x,y", "x,y"},
        {"waist shown", waist, 0, 0, true, "ab,w,x,y", "x,y"},
        {"trailing separator", trailing, 0, 0, true, "ab,w,x,y,", "x,y"},
        {"spaces kept", spaces, 0, 0, true, "a b       ", "x,y"},
        {"NUL kept", t("4"), 0, 0, true, "n" + nul, "x,y"},
        {"NUL removed", noNul, 0, 0, true, "n", "x,y"},
        {"underscore to NUL", underscore, 0, 0, true, "a" + nul + "b", "x,y"},
    };
    for (const Case& c : cases) {
        // Refilled for each case because a join can write to the record: the protected case leaves
        // "x|y" in field 3, which later cases would otherwise show.
        EZA_Data_For_Interface_INIT();
        EZA_Data_For_Interface.setNumber(1, "a b");
        EZA_Data_For_Interface.setNumber(2, "w");
        EZA_Data_For_Interface.setNumber(3, "x,y");
        EZA_Data_For_Interface.setNumber(4, "n" + nul);
        EZA_Data_For_Interface.setNumber(5, "a_b");
        intResultTextFileSep = c.setting;
        tfWaistDisplayState = c.waistShown;
        // The join is called directly and its return value compared, so trailing padding is not
        // trimmed away as it is in lineOf.
        EXPECT_EQ(Export_Line_Join(c.table, c.csv, {"EZA 461", "ENGLISH", {}}), c.line) << c.what;
        EXPECT_EQ(EZA_Data_For_Interface.number(3).trimmed(), c.field3After) << c.what;
    }
}

// A member's name holding the separator would shift every later value: the
// separator is taken out of the name, whichever field the model keeps it in,
// and a reader that splits the line still finds each value in its place.
TEST_F(ExportLineTest, AMemberNameHoldingTheSeparatorKeepsEveryValueInItsPlace) {
    struct Case {
        const char* model;
        int16_t csv;
        int setting;  // intResultTextFileSep
        QChar sep;
        int namePosition;  // 1-based, in the line
        const char* name;
        const char* nameInLine;
    };
    // Only the separator in use is taken out: "Lee, Ann|Marie" becomes "LeeAnn|Marie" with ',' but
    // "Lee,AnnMarie" with '|'. The space goes in both.
    const Case cases[] = {
        {"EZA 461", -1, 1, ',', 4, "Lee, Ann|Marie", "LeeAnn|Marie"},
        {"EZA 461", 0, 1, '|', 4, "Lee, Ann|Marie", "Lee,AnnMarie"},
        {"EZA 461", 0, 2, ';', 4, "Lee;Ann,Marie", "LeeAnn,Marie"},
        {"OBRU 6.6 DORE", -1, 0, ',', 3, "A,B,C", "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 '%2'").arg(c.model, QString(c.sep)).toStdString());
        intResultTextFileSep = c.setting;
        strResultTextFileManualSep = ";";
        FixedFieldRecord& record =
            QLatin1String(c.model) == QLatin1String("EZA 461")
                ? static_cast<FixedFieldRecord&>(EZA_Data_For_Interface)
                : static_cast<FixedFieldRecord&>(OBRU66_Measure_Data_For_Interface);
        for (int n = 1; n <= record.fieldCount(); ++n) record.setNumber(n, "f" + QString::number(n));
        // The reference line comes from the same record before the name changes, so any other
        // difference between the two lines is an effect of the name.
        const QString plain = lineOf(c.model, "ENGLISH", c.csv);
        // Found by field name because the models differ: the name is field 4 in the EZA record and
        // field 3 in OBRU's.
        record.setAt(record.indexOf(u"mname"), c.name);
        const QStringList values = lineOf(c.model, "ENGLISH", c.csv).split(c.sep);
        const QStringList expected = plain.split(c.sep);
        ASSERT_EQ(values.size(), expected.size());
        for (int i = 0; i < values.size(); ++i)
            if (i != c.namePosition - 1) { EXPECT_EQ(values[i], expected[i]) << "position " << i + 1; }
        EXPECT_EQ(values[c.namePosition - 1], c.nameInLine);
    }
}

TEST_F(ExportLineTest, ModelsWithoutALineAndTheRulesOfOthers) {
    for (const auto& [model, country] : {std::pair{"VESTRA 730 DORE", "KOREA"}, {"TENBRIA 2.5 DORE", "ENGLISH"},
                                         {"DELKAR DORE", "ENGLISH"}})
        EXPECT_FALSE(Export_Line_Of(model, country, false)) << model << " " << country;
    // The DELKAR DORE II line: NUL removed, spaces gone, the waist second to last.
    DELKARPLUSII_Measure_Data_For_Interface_INIT();
    DELKARPLUSII_Measure_Data_For_Interface.setNumber(3, "000123");
    DELKARPLUSII_Measure_Data_For_Interface.setNumber(93, "81.5");
    DELKARPLUSII_Measure_Data_For_Interface.setNumber(137, QString("1") + QChar(0));
    const QStringList values = lineOf("DELKAR DORE II", "KOREA").split(',');
    ASSERT_EQ(values.size(), 137);
    EXPECT_EQ(values[2], "000123");
    // Fields 1-92 and 94-136 fill the first 135 places, so the waist has index 135 and field 137
    // follows. It appears only while tfWaistDisplayState is on, which this test leaves to the
    // fixture.
    EXPECT_EQ(values[135], "81.5");  // the waist after field 136
    EXPECT_EQ(values[136], "1");
    // In JAPAN the birthday of the member whose ID the record holds (OBRU 6.6 DORE keeps it in field 4).
    addMember("000123", "Kim", "1980-05-30");
    OBRU66_Measure_Data_For_Interface_INIT();
    OBRU66_Measure_Data_For_Interface.setNumber(4, "000123");
    const QStringList obru = lineOf("OBRU 6.6 DORE", "JAPAN").split(',');
    // OBRU's 125 fields and the birthday.
    ASSERT_EQ(obru.size(), 126);
    EXPECT_EQ(obru[3], "000123");
    EXPECT_EQ(obru.back(), "1980-05-30");
}
