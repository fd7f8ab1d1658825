// The export records: layouts against the documented widths, blanking, storing
// and the text-record order of every model and country.
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "support/install_fixture.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using R = ExportRecordId;

// "2x10, 30, 50" -> 10, 10, 30, 50
QList<int> expandWidths(const QString& runs) {
    // Each comma-separated run is trimmed and split at the 'x'. "2x10" gives two parts, so count
    // is 2 and the width is 10. "30" gives a single part, so count falls back to 1, and p.back()
    // is the width in both forms.
    QList<int> widths;
    for (const QString& part : runs.split(',')) {
        const QStringList p = part.trimmed().split('x');
        const int count = p.size() == 2 ? p[0].toInt() : 1;
        for (int i = 0; i < count; ++i) widths << p.back().toInt();
    }
    return widths;
}

// One expected layout, written out by hand so that it does not depend on the code under test. The
// numbers cross-check each other: for DELKARPLUSII the runs expand to 137 widths, and 20 + 30 + 50
// + 500 + 50 + 300 + 60 + 390 + 150 + 50 gives the 1600 characters.
struct DocumentedLayout {
    R id;
    const char* global;
    int fields;
    int characters;
    const char* widths;
};

// One row per ExportRecordId is expected. The layout test compares the row count with
// kExportRecordCount, so a new record also needs a row here. Neighbouring string literals join
// into one run list, which is why the first Lifecorder lines end with a comma and a space.
const DocumentedLayout kDocumented[] = {
    {R::DELKARPLUSII, "DELKARPLUSII_Measure_Data_For_Interface", 137, 1600,
     "2x10, 30, 50, 50x10, 50, 30x10, 3x20, 39x10, 5x30, 5x10"},
    {R::DELKARPLUS, "DELKARPLUS_Measure_Data_For_Interface", 114, 1340, "2x10, 30, 50, 43x10, 50, 57x10, 5x30, 4x10"},
    {R::PYRANOPLUS, "PYRANOPLUS_Measure_Data_For_Interface", 107, 2170,
     "2x10, 20, 30, 42x10, 50, 48x10, 2x30, 9x10, 1000"},
    {R::OBRU66, "OBRU66_Measure_Data_For_Interface", 125, 1250, "125x10"},
    {R::MIRDA44, "MIRDA44_Measure_Data_For_Interface", 89, 910, "65x10, 2x20, 22x10"},
    {R::CORVA_NIL_810, "CORVA_NIL_810_Data_For_Interface", 113, 1265,
     "2x10, 30, 50, 44x10, 5, 30, 55x10, 3x30, 5x10"},
    {R::CORVANIL610, "CORVANIL610_Measure_Data_For_Interface", 101, 2110,
     "2x10, 20, 30, 36x10, 50, 46x10, 2x30, 10x10, 1000, 10"},
    {R::SUVO, "SUVO_Measure_Data_For_Interface", 89, 1980, "2x10, 30, 50, 43x10, 50, 14x10, 1000, 26x10"},
    {R::OMRE414, "OMRE414_Measure_Data_For_Interface", 84, 1930, "2x10, 30, 50, 39x10, 50, 14x10, 1000, 25x10"},
    {R::RUNO, "RUNO_Measure_Data_For_Interface", 51, 1570, "2x10, 20, 30, 22x10, 50, 1000, 23x10"},
    {R::VESTRA730, "VESTRA730_Measure_Data_For_Interface", 77, 1850, "2x10, 20, 50, 42x10, 50, 4x10, 1000, 25x10"},
    {R::TL520, "TL520_Measure_Data_For_Interface", 56, 660, "2x10, 30, 50, 48x10, 50, 3x10"},
    {R::EZA, "EZA_Data_For_Interface", 111, 1270, "2x10, 30, 50, 78x10, 4x30, 10, 20, 3x10, 20, 19x10"},
    {R::NUVA, "NUVA_Data_For_Interface", 106, 2190, "2x10, 30, 50, 38x10, 1000, 36x10, 4x30, 23x10"},
    {R::Lifecorder, "Lifecorder_Data_For_Interface", 72, 5230,
     "30, 50, 2x20, 4x10, 20, 3x10, 20, 3x10, 20, 4x10, 20, 5x10, 20, 5x10, 20, 2000, 13x10, 20, 2000, 16x10, 200, "
     "4x10, 200"},
};

// Collects the real widths in field order, in the same form as expandWidths returns, so that both
// lists can be compared directly.
QList<int> widthsOf(const FixedFieldRecord& rec) {
    QList<int> widths;
    for (int i = 0; i < rec.fieldCount(); ++i) widths << rec.layout().fields[i].width;
    return widths;
}

// Writes every field with a text longer than the field, so nothing is blank.
void fillCompletely(FixedFieldRecord& rec) {
    // Relies on setAt cutting the surplus: a field 10 wide is handed 13 X's and keeps 10.
    // Afterwards the record text is exactly layout().total X's, which the initialiser test asserts
    // before it blanks the record again.
    for (int i = 0; i < rec.fieldCount(); ++i) rec.setAt(i, QString(rec.layout().fields[i].width + 3, 'X'));
}

// The whole text is compared first, which also checks the total length. The loop over the fields
// then shows which one is wrong, and prints i + 1 because the documented field numbers start at 1.
void expectOnlyBlanks(const FixedFieldRecord& rec) {
    EXPECT_EQ(rec.text(), QString(rec.layout().total, ' ')) << rec.layout().name;
    for (int i = 0; i < rec.fieldCount(); ++i)
        EXPECT_EQ(rec.at(i), QString(rec.layout().fields[i].width, ' ')) << rec.layout().name << " field " << i + 1;
}

}  // namespace

TEST(ExportRecordLayout, EveryRecordHasTheDocumentedFieldsWidthsAndTotal) {
    // The expected count comes from the table, so an ExportRecordId added without a documented
    // layout stops the test here.
    ASSERT_EQ(std::size(kDocumented), size_t(kExportRecordCount));
    for (const DocumentedLayout& d : kDocumented) {
        const FixedFieldRecord& rec = Export_Record(d.id);
        // EXPECT_STREQ compares the characters of the two names. EXPECT_EQ on two const char*
        // would compare addresses.
        EXPECT_STREQ(rec.layout().name, d.global);
        EXPECT_EQ(rec.fieldCount(), d.fields) << d.global;
        EXPECT_EQ(rec.layout().total, d.characters) << d.global;
        EXPECT_EQ(rec.text().size(), d.characters) << d.global;
        // Order matters in this comparison. Two swapped widths leave the field count and the total
        // unchanged and show up only here.
        EXPECT_EQ(widthsOf(rec), expandWidths(d.widths)) << d.global;
        // A set keeps one copy of a repeated name, so its size equals the field count only when
        // all names differ. Access by name (indexOf, setByName) needs this, because one name can
        // lead to only one field.
        QSet<QString> names;
        for (int i = 0; i < rec.fieldCount(); ++i) names.insert(rec.layout().fields[i].name);
        EXPECT_EQ(names.size(), d.fields) << d.global << ": field names must be unique";
    }
}

TEST(ExportRecordLayout, NamedFieldsSitAtTheirDocumentedNumbers) {
    struct Case {
        R id;
        const char* name;
        int number;
    };
    // Numbers are 1-based positions in the record. They agree with the width table: mname of
    // DELKARPLUSII is number 4, and the fourth width in "2x10, 30, 50" is the 50 characters that
    // the store test relies on. The text orders further down use the same numbers, so moving a
    // field means changing both places.
    const Case cases[] = {
        {R::DELKARPLUSII, "mname", 4},          {R::DELKARPLUSII, "body_type_name", 55},
        {R::DELKARPLUSII, "trunk_ecw", 85},     {R::DELKARPLUSII, "bcm_judge", 88},
        {R::DELKARPLUSII, "waist_measurement", 93}, {R::DELKARPLUSII, "control_weight_bar", 111},
        {R::DELKARPLUSII, "segment_impedance_list", 132}, {R::DELKARPLUSII, "beauty_weight", 137},
        {R::DELKARPLUS, "body_type_name", 48},  {R::DELKARPLUS, "edema_judge", 76},
        {R::DELKARPLUS, "prp", 114},            {R::PYRANOPLUS, "waist_measurement", 55},
        {R::PYRANOPLUS, "abdominal_comment", 107}, {R::OBRU66, "mname", 3},
        {R::OBRU66, "waist_measurement", 38},   {R::OBRU66, "mbf_control_step", 72},
        {R::MIRDA44, "fixed_zero", 47},         {R::MIRDA44, "right_impedance_list", 66},
        {R::MIRDA44, "waist_measurement", 89},  {R::CORVA_NIL_810, "waist_measurement", 49},
        {R::CORVA_NIL_810, "body_type_name", 50}, {R::CORVA_NIL_810, "edema_judge", 113},
        {R::CORVANIL610, "body_type_comment", 100}, {R::CORVANIL610, "edema_judge_code", 101},
        {R::SUVO, "beauty_weight", 12},         {R::SUVO, "weight_control", 74},
        {R::SUVO, "control_weight_bar", 76},    {R::SUVO, "edema_judge", 89},
        {R::OMRE414, "member_weight", 8},       {R::OMRE414, "weight", 30},
        {R::OMRE414, "body_type_comment", 59},  {R::OMRE414, "mbf_share", 84},
        {R::RUNO, "body_type_comment", 28},     {R::RUNO, "detail_weight_judge", 29},
        {R::RUNO, "height_for_runo", 50},       {R::VESTRA730, "body_type_comment", 52},
        {R::TL520, "body_type_name", 53},       {R::TL520, "impedance", 56},
        {R::EZA, "body_type_edema", 47},        {R::EZA, "left_hand_bmf", 59},
        {R::EZA, "weight_control", 72},         {R::EZA, "control_guide_text_1", 83},
        {R::EZA, "change_date_2", 92},          {R::EZA, "edema", 96},
        {R::EZA, "control_weight_bar", 111},    {R::NUVA, "body_type_comment", 43},
        {R::NUVA, "edema_judge_code", 84},      {R::NUVA, "mbf_share", 106},
        {R::Lifecorder, "avg_day_activity", 50}, {R::Lifecorder, "target_aee", 68},
        {R::Lifecorder, "step_graph_values", 72},
    };
    // indexOf counts from 0 while the documented numbers count from 1, hence the + 1.
    for (const Case& c : cases)
        EXPECT_EQ(Export_Record(c.id).indexOf(QString::fromLatin1(c.name)) + 1, c.number)
            << Export_Record(c.id).layout().name << "." << c.name;
    // The typed field enums have their own route to a number. These two checks tie it to the
    // documented positions while compiling, so a shifted enum breaks the build instead of a test
    // run.
    static_assert(ExportRecord<DELKARPLUSII_Field>::numberOf(DELKARPLUSII_Field::waist_measurement) == 93);
    static_assert(ExportRecord<EZA_Field>::numberOf(EZA_Field::control_guide_text_4) == 86);
}

TEST(ExportRecordInit, EveryInitialiserLeavesOnlyBlanksAlsoAfterTheRecordWasFilled) {
    struct Init {
        void (*init)();
        FixedFieldRecord* record;
    };
    // There are sixteen rows for fifteen records, because the VESTRA730 record has two
    // initialisers, one with the VESTRA730 prefix and one with the Vestra prefix. Both must blank
    // the same global record.
    const Init inits[] = {
        {DELKARPLUSII_Measure_Data_For_Interface_INIT, &DELKARPLUSII_Measure_Data_For_Interface},
        {DELKARPLUS_Measure_Data_For_Interface_INIT, &DELKARPLUS_Measure_Data_For_Interface},
        {PYRANOPLUS_Measure_Data_For_Interface_INIT, &PYRANOPLUS_Measure_Data_For_Interface},
        {OBRU66_Measure_Data_For_Interface_INIT, &OBRU66_Measure_Data_For_Interface},
        {MIRDA44_Measure_Data_For_Interface_INIT, &MIRDA44_Measure_Data_For_Interface},
        {CORVA_NIL_810_Data_For_Interface_INIT, &CORVA_NIL_810_Data_For_Interface},
        {CORVANIL610_Measure_Data_For_Interface_INIT, &CORVANIL610_Measure_Data_For_Interface},
        {SUVO_Measure_Data_For_Interface_INIT, &SUVO_Measure_Data_For_Interface},
        {OMRE414_Measure_Data_For_Interface_INIT, &OMRE414_Measure_Data_For_Interface},
        {RUNO_Measure_Data_For_Interface_INIT, &RUNO_Measure_Data_For_Interface},
        {VESTRA730_Measure_Data_For_Interface_INIT, &VESTRA730_Measure_Data_For_Interface},
        {Vestra_Measure_Data_For_Interface_INIT, &VESTRA730_Measure_Data_For_Interface},
        {TL520_Measure_Data_For_Interface_INIT, &TL520_Measure_Data_For_Interface},
        {EZA_Data_For_Interface_INIT, &EZA_Data_For_Interface},
        {NUVA_Data_For_Interface_INIT, &NUVA_Data_For_Interface},
        {Lifecorder_Data_For_Interface_INIT, &Lifecorder_Data_For_Interface},
    };
    for (const Init& i : inits) {
        // The records are globals shared by the tests in this program, so the first call may find
        // them in any state. The second call further down starts from a known, completely filled
        // record.
        i.init();
        expectOnlyBlanks(*i.record);
        fillCompletely(*i.record);
        // Proves that the record really is full before it is blanked again. Without this the last
        // check could pass on a record that had stayed blank all along.
        ASSERT_EQ(i.record->text(), QString(i.record->layout().total, 'X'));
        i.init();
        expectOnlyBlanks(*i.record);
    }
    // The SUVO record's last field (the edema word of the previous member) does not survive.
    SUVO_Measure_Data_For_Interface.set(SUVO_Field::edema_judge, "EDEMA");
    // The edema field is written on its own here, so this initialiser has to clear the very end of
    // the record, field 89 of 89.
    SUVO_Measure_Data_For_Interface_INIT();
    EXPECT_EQ(SUVO_Measure_Data_For_Interface.get(SUVO_Field::edema_judge), QString(10, ' '));
}

// NUVA is filled as a bystander. Its name field must still hold 50 X's after the call for EZA,
// which shows that Export_Record_INIT picks the record by its id.
TEST(ExportRecordInit, ThroughTheFamilyBlanksTheFamilysRecordOnly) {
    fillCompletely(EZA_Data_For_Interface);
    fillCompletely(NUVA_Data_For_Interface);
    Export_Record_INIT(R::EZA);
    expectOnlyBlanks(EZA_Data_For_Interface);
    EXPECT_EQ(NUVA_Data_For_Interface.get(NUVA_Field::mname), QString(50, 'X'));
}

TEST(ExportRecordStore, AFieldNeverStoredHoldsNul) {
    // A local record built from the layout alone is used, because the global one may already have
    // been written by another test. Its 1600 characters are NUL and not spaces, so a record has to
    // go through its initialiser before its unset fields read as blanks.
    const FixedFieldRecord fresh(DELKARPLUSII_Measure_Data_For_Interface.layout());
    EXPECT_EQ(fresh.text(), QString(1600, QChar(0)));
}

TEST(ExportRecordStore, LongValuesAreCutShortOnesPaddedNeighboursUntouched) {
    auto& dk2 = DELKARPLUSII_Measure_Data_For_Interface;
    DELKARPLUSII_Measure_Data_For_Interface_INIT();
    // Sixty characters for a field 50 wide, built from a repeating pattern so that the place of
    // the cut can be seen in the result.
    const QString name60 = QString("ABCDEFGHIJ").repeated(6);
    dk2.set(DELKARPLUSII_Field::id_number, "000123");
    dk2.set(DELKARPLUSII_Field::mname, name60);
    dk2.set(DELKARPLUSII_Field::height, "170.5");
    EXPECT_EQ(dk2.get(DELKARPLUSII_Field::mname), name60.left(50));
    EXPECT_EQ(dk2.get(DELKARPLUSII_Field::id_number), "000123" + QString(24, ' '));
    EXPECT_EQ(dk2.get(DELKARPLUSII_Field::height), "170.5     ");
    // The first 110 characters cover five fields: 10 + 10 + 30 + 50 + 10. The first two were not
    // set and stay blank, the id has 6 characters plus 24 spaces, the name is cut to 50 and the
    // height is padded to 10. A value spilling into its neighbour would shift or overwrite this
    // text.
    EXPECT_EQ(dk2.text().left(110), QString(20, ' ') + "000123" + QString(24, ' ') + name60.left(50) + "170.5     ");

    // A shorter value written over a longer one leaves no tail of the old one.
    dk2.set(DELKARPLUSII_Field::mname, "Kim");
    EXPECT_EQ(dk2.get(DELKARPLUSII_Field::mname), "Kim" + QString(47, ' '));
    // Korean and Japanese names count characters, not bytes.
    dk2.set(DELKARPLUSII_Field::sex, QString::fromUtf8("남자남자남자남자남자남자"));
    // The field is 10 wide and the input has 12 characters, so ten remain. In UTF-8 each of these
    // characters takes three bytes, and a limit counted in bytes would cut after the third.
    EXPECT_EQ(dk2.get(DELKARPLUSII_Field::sex), QString::fromUtf8("남자남자남자남자남자"));
}

TEST(ExportRecordStore, ByNameAndByNumberReachTheSameField) {
    auto& eza = EZA_Data_For_Interface;
    EZA_Data_For_Interface_INIT();
    // The same field is written one way and read another: guide_kcal by name is number 82, and
    // number 75 is control_guide_value_1 in the enum. This holds the three ways of access to one
    // numbering.
    EXPECT_TRUE(eza.setByName(u"guide_kcal", "440"));
    EXPECT_EQ(eza.number(82), "440       ");
    eza.setNumber(75, "(+ 2.0)");
    EXPECT_EQ(eza.get(EZA_Field::control_guide_value_1), "(+ 2.0)   ");
    // An unknown name is reported through the return value, while setNumber below gives no sign
    // that a number was out of range.
    EXPECT_FALSE(eza.setByName(u"no_such_field", "x"));
    // Valid numbers for EZA run from 1 to 111, so 0 and 112 lie just outside on either side. Such
    // a write must change nothing, and a read returns an empty string instead of a padded field.
    // The count below works because no value stored earlier in this test contains a lower-case x.
    eza.setNumber(0, "x");
    eza.setNumber(112, "x");
    EXPECT_EQ(eza.text().count('x'), 0);
    EXPECT_EQ(eza.number(112), QString());
}

TEST(ExportLine, InitBlanksTheBufferAndALongLineIsCutAt5000) {
    // Assigning text first gives the initialiser something to clear.
    Make_TEXT_CSV_Measure_Data_For_Interface = "stale";
    Make_TEXT_CSV_Measure_Data_For_Interface_INIT();
    EXPECT_EQ(Make_TEXT_CSV_Measure_Data_For_Interface.text(), QString(5000, ' '));

    // Lifecorder is used because its 5230 characters exceed the line buffer even before separators
    // are added.
    Lifecorder_Data_For_Interface_INIT();
    Lifecorder_Data_For_Interface.set(Lifecorder_Field::id_number, "000123");
    Lifecorder_Data_For_Interface.set(Lifecorder_Field::step_graph_values, "END");
    const QString line = Join_Export_Fields(Lifecorder_Data_For_Interface, Export_Record_All_Fields(R::Lifecorder), '|');
    // 72 fields need 71 separators, one between each pair and none at the end, so the joined line
    // has 5301 characters.
    EXPECT_EQ(line.size(), 5230 + 71);
    EXPECT_EQ(line.count('|'), 71);
    EXPECT_TRUE(line.startsWith("000123" + QString(24, ' ') + "|"));
    Make_TEXT_CSV_Measure_Data_For_Interface = line;
    // The last 301 characters are lost. The final field starts after 5030 characters of data and
    // 71 separators, at offset 5101, so the "END" stored in it does not reach the buffer.
    EXPECT_EQ(Make_TEXT_CSV_Measure_Data_For_Interface.text(), line.left(5000));
}

TEST(ExportLine, JoinTakesFieldsAtFullWidthInTheGivenOrder) {
    RUNO_Measure_Data_For_Interface_INIT();
    RUNO_Measure_Data_For_Interface.set(RUNO_Field::age, "9");
    RUNO_Measure_Data_For_Interface.set(RUNO_Field::weight_for_runo, "31");
    // The numbers are given as 51 and then 6, and the output follows that order and not the order
    // in the record. Both fields keep their padding to 10 characters, so a reader can rely on
    // fixed widths between the separators.
    EXPECT_EQ(Join_Export_Fields(RUNO_Measure_Data_For_Interface, {51, 6}, ','), "31        ,9         ");
}

// ---- Text-record order -----------------------------------------------------------

namespace {

// Both ends are included: range(1, 3) gives 1, 2, 3. If last is smaller than first the list is
// empty.
QList<int> range(int first, int last) {
    QList<int> out;
    for (int n = first; n <= last; ++n) out << n;
    return out;
}

}  // namespace

TEST(ExportOrder, DelkarDoreIIPutsTheWaistAfterField136) {
    for (const auto& [model, country] : {std::pair{"DELKAR DORE II", "KOREA"}, {"DELKAR DORE II", "ENGLISH"},
                                         {"DELKAR DORE", "JAPAN"}}) {
        const auto text = Export_Text_Record_Of(model, country, false);
        // The result is empty when there is no text record, so it has to be asserted before it is
        // dereferenced.
        ASSERT_TRUE(text) << model << " " << country;
        EXPECT_EQ(text->record, R::DELKARPLUSII);
        // 92 + 43 + 2 numbers make all 137 fields. Only 93, waist_measurement, moves: it is left
        // out of its place and written just before the last field.
        const QList<int> expected = range(1, 92) + range(94, 136) + QList<int>{93, 137};
        EXPECT_EQ(text->order, expected);
    }
}

// The country decides the record as well as the order. In KOREA this model uses DELKARPLUS with
// its 114 fields in plain order, while in JAPAN it shares the DELKARPLUSII record checked in the
// test above.
TEST(ExportOrder, DelkarDoreHasATextRecordOnlyInJapanAndKorea) {
    const auto korea = Export_Text_Record_Of("DELKAR DORE", "KOREA", false);
    ASSERT_TRUE(korea);
    EXPECT_EQ(korea->record, R::DELKARPLUS);
    EXPECT_EQ(korea->order, range(1, 114));
    for (const char* country : {"ENGLISH", "CHINA", "GERMAN", "ETC COUNTRY"})
        EXPECT_FALSE(Export_Text_Record_Of("DELKAR DORE", country, false)) << country;
    // Names must match exactly, including case: "delkar dore ii" finds nothing although "DELKAR
    // DORE II" in KOREA does. An empty or unsupported model also gives an empty result.
    for (const char* model : {"VESTRA 730 DORE", "TENBRIA 2.5 DORE", "", "delkar dore ii"})
        EXPECT_FALSE(Export_Text_Record_Of(model, "KOREA", false)) << model;
}

TEST(ExportOrder, EzaJapanOrderServesEza461Trellimar527AndBrev240Only) {
    // The common order has 43 + 1 + 41 + 4 = 89 numbers. It leaves out 44, 46, 88 to 95 and
    // everything from 100 on.
    const QList<int> common = range(1, 43) + QList<int>{45} + range(47, 87) + range(96, 99);
    const QList<int> japan = range(1, 21) + range(28, 40) +
                             QList<int>{45, 46, 43, 44, 47, 49, 51, 57, 53, 55, 59, 61, 63, 65, 67, 48, 50, 56, 52,
                                        54, 58, 60, 62, 64, 66, 73, 102, 103, 104, 105, 74, 106, 107, 108, 109, 72,
                                        110, 111, 68, 69, 70, 71, 78, 79, 80, 81} +
                             range(88, 95);
    // Guards the hand-typed list: 21 + 13 + 46 + 8 numbers. The Japanese order leaves out 22 to
    // 27, 41, 42, 75 to 77, 82 to 87 and 96 to 101, which are the other 23 of the 111 EZA fields.
    EXPECT_EQ(japan.size(), 88);
    for (const char* model : {"EZA 461", "TRELLIMAR 527", "BREV 240"}) {
        const auto jp = Export_Text_Record_Of(model, "JAPAN", false);
        ASSERT_TRUE(jp) << model;
        EXPECT_EQ(jp->record, R::EZA);
        EXPECT_EQ(jp->order, japan) << model;
        EXPECT_EQ(Export_Text_Record_Of(model, "KOREA", false)->order, common) << model;
    }
    // EZA 868 shares the EZA record but not the Japanese order, so JAPAN gives it the common one.
    // The choice therefore depends on the model and the country together.
    const auto eza868 = Export_Text_Record_Of("EZA 868", "JAPAN", false);
    ASSERT_TRUE(eza868);
    EXPECT_EQ(eza868->record, R::EZA);
    EXPECT_EQ(eza868->order, common);
}

TEST(ExportOrder, ModelsAndCountriesGiveTheirRecordsAndOrders) {
    // One lookup and its expected result. The kids flag matters for the RUNO machines: with it
    // both SUVO RUNO and RUNO 627 use the RUNO record, without it the first uses SUVO and the
    // second VESTRA730.
    struct Case {
        const char* model;
        const char* country;
        bool kids;
        R record;
        QList<int> order;
    };
    // Gaps between ranges are fields that are not exported. MIRDA 4.4 DORE in KOREA skips 47
    // (fixed_zero) and 89 (waist_measurement). A number listed apart is a field that moves: OBRU
    // 6.6 DORE in JAPAN writes its waist, 38, last. NUVA in KOREA writes 87 of 106 fields and
    // skips 55 to 64, 72 to 74 and 79 to 84.
    const Case cases[] = {
        {"PYRANO DORE", "ENGLISH", false, R::PYRANOPLUS, range(1, 107)},
        {"PYRANO DORE", "KOREA", false, R::PYRANOPLUS,
         range(1, 11) + range(13, 30) + range(37, 50) + range(52, 54) + range(56, 107)},
        {"OBRU 6.6 DORE", "JAPAN", false, R::OBRU66, range(1, 37) + range(39, 125) + QList<int>{38}},
        {"MIRDA 4.4 DORE", "KOREA", false, R::MIRDA44, range(1, 46) + range(48, 88)},
        {"QALM 810", "JAPAN", false, R::CORVA_NIL_810, range(1, 48) + range(50, 112) + QList<int>{49, 113}},
        {"QALM 610", "KOREA", false, R::CORVANIL610, range(1, 101)},
        {"SUVO 582 DORE", "KOREA", false, R::SUVO, range(1, 89)},
        {"QALM 410", "ENGLISH", false, R::SUVO, range(1, 89)},
        {"SUVO RUNO", "KOREA", false, R::SUVO, range(1, 11) + range(13, 40) + range(43, 46) + range(48, 88)},
        {"SUVO RUNO", "KOREA", true, R::RUNO, range(1, 51)},
        {"RUNO 627", "KOREA", true, R::RUNO, range(1, 51)},
        {"RUNO 627", "KOREA", false, R::VESTRA730, range(1, 77)},
        {"PLUSOMRE 414", "GERMAN", false, R::OMRE414, range(1, 84)},
        {"TRELLIMAR 520", "ENGLISH", false, R::TL520, range(1, 56)},
        {"NUVA", "KOREA", false, R::NUVA,
         range(1, 42) + range(75, 78) + range(43, 54) + range(65, 68) + QList<int>{70} + range(85, 88) +
             QList<int>{71} + range(89, 92) + QList<int>{69} + range(93, 106)},
        {"NUVA", "JAPAN", false, R::NUVA, range(1, 42) + range(44, 84)},
        {"NUVEK", "JAPAN", false, R::NUVA, range(1, 42) + range(44, 54) + range(65, 84)},
    };
    for (const Case& c : cases) {
        const auto text = Export_Text_Record_Of(c.model, c.country, c.kids);
        ASSERT_TRUE(text) << c.model << " " << c.country;
        EXPECT_EQ(text->record, c.record) << c.model << " " << c.country;
        EXPECT_EQ(text->order, c.order) << c.model << " " << c.country << (c.kids ? " kids" : "");
    }
    // The pedometer record is exported through the list of all its fields, in record order.
    EXPECT_EQ(Export_Record_All_Fields(R::Lifecorder), range(1, 72));
}

// Checks rules that hold for any order, whatever its exact content: each number lies between 1 and
// the field count of the chosen record, and none occurs twice. Fields may be left out, so
// completeness is not required.
TEST(ExportOrder, EveryOrderNamesFieldsOfItsRecordOnceEach) {
    const char* models[] = {"PLUSOMRE 414", "OBRU 6.6 DORE", "MIRDA 4.4 DORE", "DELKAR DORE", "PYRANO DORE",
                            "DELKAR DORE II", "QALM 810", "QALM 610", "QALM 410", "SUVO 582 DORE", "SUVO RUNO",
                            "RUNO 627", "NUVA", "NUVEK", "EZA 461", "EZA 868", "TRELLIMAR 520", "TRELLIMAR 527",
                            "BREV 240"};
    int seen = 0;
    for (const char* model : models)
        for (const char* country : {"KOREA", "JAPAN", "ENGLISH"})
            for (bool kids : {false, true}) {
                const auto text = Export_Text_Record_Of(model, country, kids);
                // Some combinations have no text record, such as DELKAR DORE in ENGLISH. They are
                // skipped here and not counted.
                if (!text) continue;
                ++seen;
                const int count = Export_Record(text->record).fieldCount();
                QSet<int> distinct;
                for (int n : text->order) {
                    EXPECT_GE(n, 1) << model;
                    EXPECT_LE(n, count) << model;
                    distinct.insert(n);
                }
                // The set drops repeated numbers, so a field listed twice makes it smaller than
                // the order.
                EXPECT_EQ(distinct.size(), text->order.size()) << model << " " << country;
            }
    // 19 models, 3 countries and 2 kids settings give 114 combinations. Requiring more than 100
    // results keeps the test from passing when lookups come back empty and the checks above are
    // skipped.
    EXPECT_GT(seen, 100);
}

// ---- Trace ----------------------------------------------------------------------

namespace {
// TEST_F takes its suite name from the fixture class, so this empty class gives the trace test its
// own name while keeping the helpers of InstallFixture.
class ExportRecordTrace : public InstallFixture {};
}  // namespace

TEST_F(ExportRecordTrace, InitialisersTraceTheirNameWithBrackets) {
    // Tracing has to be on before the initialisers run, since the test then looks for their
    // entries in the trace file.
    traceOn("0001");
    Vestra_Measure_Data_For_Interface_INIT();
    CORVA_NIL_810_Data_For_Interface_INIT();
    Make_TEXT_CSV_Measure_Data_For_Interface_INIT();
    QFile trace(strTraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(trace.readAll());
    // The name must follow the prefix directly, so the Vestra initialiser has to trace its own
    // name even though it blanks the VESTRA730 record. The prefix is matched letter for letter as
    // the trace writes it, and a failure prints the whole trace.
    for (const char* name : {"Vestra_Measure_Data_For_Interface_INIT()", "CORVA_NIL_810_Data_For_Interface_INIT()",
                             "Make_TEXT_CSV_Measure_Data_For_Interface_INIT()"})
        EXPECT_TRUE(text.contains(QStringLiteral("FUNCTIOM\t\t: ") + name)) << name << "\n" << text.toStdString();
}
