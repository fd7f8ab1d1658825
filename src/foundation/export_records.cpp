/*
 * Keeps the values of a result sheet as fixed-width text and picks which fields make up a
 * measurement's text record. The field lists are expanded once per family into a field table,
 * offsets, a layout, the global record and its initialiser, and a registry indexed by
 * ExportRecordId leads back to them. A caller takes the family and field numbers from
 * Export_Text_Record_Of, the record from Export_Record and the line from Join_Export_Fields. The
 * records are shared globals, so a field not stored again keeps its earlier text until the record
 * is blanked.
 */
#include "foundation/export_records.h"

#include "foundation/logs.h"

#include <array>
#include <cstring>

// ---- Fixed-field records --------------------------------------------------------

FixedFieldRecord::FixedFieldRecord(const ExportRecordLayout& layout)
    : layout_(&layout), data_(layout.total, QChar(0)) {}

void FixedFieldRecord::setAt(int index, const QString& value) {
    if (index < 0 || index >= layout_->count) return;
    const int width = layout_->fields[index].width;
    // data() detaches the text if it is shared, so a copy taken earlier through text() does not
    // change with this write.
    QChar* out = data_.data() + layout_->offsets[index];
    // Writes in place and fills the full width, so no neighbouring field moves and nothing of a
    // longer old value stays behind. With width 10, "72.5" becomes four characters and six blanks;
    // a 12-character value loses its last two.
    const int kept = std::min<int>(width, value.size());
    std::copy_n(value.constData(), kept, out);
    std::fill(out + kept, out + width, QLatin1Char(' '));
}

QString FixedFieldRecord::at(int index) const {
    if (index < 0 || index >= layout_->count) return {};
    return data_.mid(layout_->offsets[index], layout_->fields[index].width);
}

int FixedFieldRecord::indexOf(QStringView name) const {
    for (int i = 0; i < layout_->count; ++i)
        if (name == QLatin1String(layout_->fields[i].name)) return i;
    return -1;
}

bool FixedFieldRecord::setByName(QStringView name, const QString& value) {
    const int index = indexOf(name);
    if (index < 0) return false;
    setAt(index, value);
    return true;
}

void FixedFieldRecord::blank() { data_.fill(QLatin1Char(' ')); }

// ---- The records, built from their field lists ----------------------------------

namespace {

// Running sum of the widths, formed at compile time: widths 10, 10, 30, 50 give the offsets 0, 10,
// 20, 50.
template <size_t N>
constexpr std::array<int, N> offsetsOf(const std::array<ExportFieldDef, N>& fields) {
    std::array<int, N> offsets{};
    int at = 0;
    for (size_t i = 0; i < N; ++i) {
        offsets[i] = at;
        at += fields[i].width;
    }
    return offsets;
}

template <size_t N>
constexpr int totalOf(const std::array<ExportFieldDef, N>& fields) {
    int total = 0;
    for (const ExportFieldDef& f : fields) total += f.width;
    return total;
}

void blankRecord(const char* procedure, FixedFieldRecord& record) {
    Fill_LogSave("FUNCTIOM", QString::fromLatin1(procedure), kTraceFunction);
    record.blank();
}

}  // namespace

#define TV_FIELD_DEF(name, width) ExportFieldDef{#name, width},
// The static_assert holds the table to the same number of fields as the enum, since a field's enum
// value is its index in the table. The layout comes before the global because the record's
// constructor reads its total.
#define TV_DEFINE_EXPORT_RECORD(Family, Global, FIELDS)                                              \
    namespace {                                                                                      \
    constexpr std::array Family##_fields{FIELDS(TV_FIELD_DEF)};                                       \
    constexpr auto Family##_offsets = offsetsOf(Family##_fields);                                     \
    static_assert(Family##_fields.size() == Family##_Field_Count);                                    \
    const ExportRecordLayout Family##_layout{#Global, Family##_fields.data(), Family##_offsets.data(), \
                                             int(Family##_fields.size()), totalOf(Family##_fields)};  \
    }                                                                                                \
    ExportRecord<Family##_Field> Global(Family##_layout);                                            \
    void Global##_INIT() { blankRecord(#Global "_INIT()", Global); }
TV_EXPORT_RECORDS(TV_DEFINE_EXPORT_RECORD)
#undef TV_DEFINE_EXPORT_RECORD

void Vestra_Measure_Data_For_Interface_INIT() {
    blankRecord("Vestra_Measure_Data_For_Interface_INIT()", VESTRA730_Measure_Data_For_Interface);
}

namespace {

struct RegistryEntry {
    FixedFieldRecord* record;
    void (*init)();
};
#define TV_REGISTRY_ENTRY(Family, Global, FIELDS) RegistryEntry{&Global, &Global##_INIT},
// Expanded from the same list as ExportRecordId, so an id's value is its index here, and
// reordering the list moves both together.
const std::array<RegistryEntry, kExportRecordCount> kRegistry{TV_EXPORT_RECORDS(TV_REGISTRY_ENTRY)};
#undef TV_REGISTRY_ENTRY

}  // namespace

FixedFieldRecord& Export_Record(ExportRecordId id) { return *kRegistry[static_cast<size_t>(id)].record; }

void Export_Record_INIT(ExportRecordId id) { kRegistry[static_cast<size_t>(id)].init(); }

// ---- Line buffer ------------------------------------------------------------------

FixedText<kInterfaceLineWidth> Make_TEXT_CSV_Measure_Data_For_Interface;

void Make_TEXT_CSV_Measure_Data_For_Interface_INIT() {
    Fill_LogSave("FUNCTIOM", "Make_TEXT_CSV_Measure_Data_For_Interface_INIT()", kTraceFunction);
    Make_TEXT_CSV_Measure_Data_For_Interface = QString();
}

QString Join_Export_Fields(const FixedFieldRecord& record, const QList<int>& numbers, QChar separator) {
    QString line;
    for (int i = 0; i < numbers.size(); ++i) {
        if (i > 0) line += separator;
        // A number outside the record adds an empty text, but its separator stays. Fields are not
        // trimmed, so the line keeps fixed positions.
        line += record.number(numbers[i]);
    }
    return line;
}

// ---- Text-record order ------------------------------------------------------------

namespace {

enum class Country { Any, Japan, Korea };
enum class Kind { Any, Kids, Adult };

// One line of the order table: the models it serves (exactly as stored), the
// country and measurement kind it is limited to, and the field numbers in line
// order as ranges ("1-92,94-136,93,137"); no ranges means every field in order.
struct OrderRule {
    ExportRecordId record;
    std::array<const char*, 4> models;
    Country country;
    Kind kind;
    const char* order;
};

using R = ExportRecordId;
// The first matching line holds.
const OrderRule kOrderRules[] = {
    {R::DELKARPLUSII, {"DELKAR DORE II"}, Country::Any, Kind::Any, "1-92,94-136,93,137"},
    {R::DELKARPLUSII, {"DELKAR DORE"}, Country::Japan, Kind::Any, "1-92,94-136,93,137"},
    {R::DELKARPLUS, {"DELKAR DORE"}, Country::Korea, Kind::Any, nullptr},
    {R::PYRANOPLUS, {"PYRANO DORE"}, Country::Korea, Kind::Any, "1-11,13-30,37-50,52-54,56-107"},
    {R::PYRANOPLUS, {"PYRANO DORE"}, Country::Any, Kind::Any, nullptr},
    {R::OBRU66, {"OBRU 6.6 DORE"}, Country::Any, Kind::Any, "1-37,39-125,38"},
    {R::MIRDA44, {"MIRDA 4.4 DORE"}, Country::Any, Kind::Any, "1-46,48-88"},
    {R::CORVA_NIL_810, {"QALM 810"}, Country::Any, Kind::Any, "1-48,50-112,49,113"},
    {R::CORVANIL610, {"QALM 610"}, Country::Any, Kind::Any, nullptr},
    {R::SUVO, {"SUVO 582 DORE", "QALM 410"}, Country::Any, Kind::Any, nullptr},
    {R::RUNO, {"SUVO RUNO", "RUNO 627"}, Country::Any, Kind::Kids, nullptr},
    {R::SUVO, {"SUVO RUNO"}, Country::Any, Kind::Adult, "1-11,13-40,43-46,48-88"},
    {R::VESTRA730, {"RUNO 627"}, Country::Any, Kind::Adult, nullptr},
    {R::OMRE414, {"PLUSOMRE 414"}, Country::Any, Kind::Any, nullptr},
    {R::TL520, {"TRELLIMAR 520"}, Country::Any, Kind::Any, nullptr},
    {R::EZA, {"EZA 461", "TRELLIMAR 527", "BREV 240"}, Country::Japan, Kind::Any,
     "1-21,28-40,45,46,43,44,47,49,51,57,53,55,59,61,63,65,67,48,50,56,52,54,58,60,62,64,66,73,102-105,74,"
     "106-109,72,110,111,68-71,78-81,88-95"},
    {R::EZA, {"EZA 461", "EZA 868", "TRELLIMAR 527", "BREV 240"}, Country::Any, Kind::Any, "1-43,45,47-87,96-99"},
    {R::NUVA, {"NUVA"}, Country::Japan, Kind::Any, "1-42,44-84"},
    {R::NUVA, {"NUVA"}, Country::Any, Kind::Any, "1-42,75-78,43-54,65-68,70,85-88,71,89-92,69,93-106"},
    {R::NUVA, {"NUVEK"}, Country::Any, Kind::Any, "1-42,44-54,65-84"},
};

// Country and kind only narrow a rule when it names one. The country must equal "JAPAN" or "KOREA"
// exactly, including case.
bool ruleMatches(const OrderRule& rule, const QString& model, const QString& country, bool kids) {
    if (rule.country == Country::Japan && country != QLatin1String("JAPAN")) return false;
    if (rule.country == Country::Korea && country != QLatin1String("KOREA")) return false;
    if (rule.kind == Kind::Kids && !kids) return false;
    if (rule.kind == Kind::Adult && kids) return false;
    // A rule with fewer than four models leaves null entries at the end of the array, which the
    // test for m skips.
    for (const char* m : rule.models)
        if (m && model == QLatin1String(m)) return true;
    return false;
}

}  // namespace

QList<int> Export_Field_Ranges(const char* ranges) {
    QList<int> numbers;
    if (!ranges) return numbers;
    for (const QString& part : QString::fromLatin1(ranges).split(',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split('-');
        // A part without a dash is its own start and end, so "1-3,5" gives 1, 2, 3, 5. A range
        // that ends below its start adds nothing.
        for (int n = ends.front().toInt(); n <= ends.back().toInt(); ++n) numbers << n;
    }
    return numbers;
}

QList<int> Export_Record_All_Fields(ExportRecordId id) {
    QList<int> numbers;
    for (int n = 1; n <= Export_Record(id).fieldCount(); ++n) numbers << n;
    return numbers;
}

std::optional<ExportTextRecord> Export_Text_Record_Of(const QString& model, const QString& country,
                                                      bool kidsMeasurement) {
    // The table's order matters: under "JAPAN" the model "NUVA" takes the country's line, which
    // stands before its general one, while "EZA 868" is missing from the Japanese EZA line and
    // falls through to the general one.
    for (const OrderRule& rule : kOrderRules) {
        if (!ruleMatches(rule, model, country, kidsMeasurement)) continue;
        // A null order must be turned into the full list here, because
        // Export_Field_Ranges(nullptr) returns no numbers and the line would come out empty.
        return ExportTextRecord{rule.record, rule.order ? Export_Field_Ranges(rule.order) : Export_Record_All_Fields(rule.record)};
    }
    return std::nullopt;
}
