#include "interface/export_line_models.h"

#include <array>

using R = ExportRecordId;

// ---- TRELLIMAR 520 and the pedometer ---------------------------------------------

const Export_Line_Table kTl520Line = {
    .name = "Combine_Struct_ForInterface_TL520",
    .record = R::TL520,
    .order = "1-56",
    .removeNul = true,
};

// Never a birthday, also in "JAPAN"; the record is longer than the buffer, which cuts the line.
const Export_Line_Table kLifecorderLine = {
    .name = "Combine_Struct_ForInterface_Lifecorder",
    .record = R::Lifecorder,
    .order = "1-72",
    .birthdayIdField = 0,
};

// ---- DELKAR DORE II and DELKAR DORE ----------------------------------------------

// The waist (field 93) goes out second to last.
const Export_Line_Table kDelkarPlusIILine = {
    .name = "Combine_Struct_ForInterFace_DELKARPLUSII",
    .record = R::DELKARPLUSII,
    .order = "1-92,94-136,93,137",
    .removeNul = true,
    .commaProtect = "128-132",  // the impedance and reactance lists
    .waistField = 93,
};

// Called in "KOREA" only, so without a birthday.
const Export_Line_Table kDelkarPlusLine = {
    .name = "Combine_Struct_ForInterFace_DELKARPLUS",
    .record = R::DELKARPLUS,
    .order = "1-114",
    .removeNul = true,
    .commaProtect = "106-110",
    .trailingSeparator = true,
    .birthdayIdField = 0,
};

// ---- OBRU 6.6 DORE and MIRDA 4.4 DORE: the member ID is field 4 ------------------

const Export_Line_Table kObru66Line = {
    .name = "Combine_Struct_ForInterFace_OBRU_66_DORE",
    .record = R::OBRU66,
    .order = "1-37,39-125,38",
    .removeNul = true,
    .commaProtect = "102-104",
    .waistField = 38,
    .birthdayIdField = 4,
};

// Field 47 (always "0") and field 89 (never written) stay out.
const Export_Line_Table kMirda44Line = {
    .name = "Combine_Struct_ForInterFace_MIRDA_44_DORE",
    .record = R::MIRDA44,
    .order = "1-46,48-88",
    .removeNul = true,
    .commaProtect = "66-67",
    .trailingSeparator = true,
    .birthdayIdField = 4,
};

// ---- QALM 810, QALM 610, QALM 410 --------------------------------------------------

// Its impedance lists are joined by "|" already; the waist (field 49) goes out second to last.
const Export_Line_Table kQalm810Line = {
    .name = "Combine_Struct_ForInterface_QALM810",
    .record = R::CORVA_NIL_810,
    .order = "1-48,50-112,49,113",
    .removeNul = true,
    .waistField = 49,
};

const Export_Line_Table kQalm610Line = {
    .name = "Combine_Struct_ForInterface_QALM610",
    .record = R::CORVANIL610,
    .order = "1-101",
    .removeNul = true,
    .commaProtect = "88-89",
    .waistField = 99,
    .commentField = 100,
};

const Export_Line_Table kQalm410Line = {
    .name = "Combine_Struct_ForInterface_QALM410",
    .record = R::SUVO,
    .order = "1-89",
    .removeNul = true,
    .waistField = 47,
    .commentField = 63,
    .commentNul = Comment_Nul::ToUnderscore,
};

// ---- PYRANO DORE: every field followed by the separator ---------------------------

const Export_Line_Table kPyranoPlusLine = {
    .name = "Combine_Struct_ForInterFace_PYRANOPLUS",
    .record = R::PYRANOPLUS,
    .order = "1-107",
    .removeNul = true,
    .commaProtect = "96-97",
    .waistField = 55,
    .trailingSeparator = true,
    .commentField = 107,
};

// Without the fields the Korean sheet does not store (beauty weight, the water
// ranges, the edema judgement, the waist); called in "KOREA" only.
const Export_Line_Table kPyranoPlusKorLine = {
    .name = "Combine_Struct_ForInterFace_PYRANOPLUS_KOR",
    .record = R::PYRANOPLUS,
    .order = "1-11,13-30,37-50,52-54,56-107",
    .removeNul = true,
    .commaProtect = "96-97",
    .waistField = 55,
    .trailingSeparator = true,
    .commentField = 107,
    .birthdayIdField = 0,
};

// ---- SUVO RUNO, PLUSOMRE 414, RUNO 627 ----------------------------------------------

// Without the beauty weight, the abdominal fields of the Japanese layout and field 89.
const Export_Line_Table kSuvoLine = {
    .name = "Combine_Struct_ForInterFace_SUVO",
    .record = R::SUVO,
    .order = "1-11,13-40,43-46,48-88",
    .removeNul = true,
    .prefix = "ADULT",
    .prefixModel = "SUVO RUNO",
    .commentField = 63,
};

// Every field at its full width, spaces and NUL characters kept.
const Export_Line_Table kOmre414Line = {
    .name = "Combine_Struct_ForInterFace_OMRE414",
    .record = R::OMRE414,
    .order = "1-84",
    .keepSpaces = true,
    .underscoreToNul = true,
    .commentField = 59,
    .commentNul = Comment_Nul::ToUnderscore,
};

const Export_Line_Table kRuno627Line = {
    .name = "Combine_Struct_ForInterface_RUNO627",
    .record = R::RUNO,
    .order = "1-51",
    .removeNul = true,
    .underscoreToNul = true,
    .prefix = "KIDS",
    .commentField = 28,
    .commentNul = Comment_Nul::ToUnderscore,
};

const Export_Line_Table kVestraLine = {
    .name = "Combine_Struct_ForInterface_VESTRA",
    .record = R::VESTRA730,
    .order = "1-77",
    .removeNul = true,
    .prefix = "ADULT",
    .commentField = 52,
    .commentNul = Comment_Nul::ToUnderscore,
};

// ---- NUVA and NUVEK ------------------------------------------------------------------

// The guide values and the comment out of record order.
const Export_Line_Table kNuvaKorLine = {
    .name = "Combine_Struct_ForInterface_NUVA_KOR",
    .record = R::NUVA,
    .order = "1-42,75-78,43-54,65-68,70,85-88,71,89-92,69,93-106",
    .underscoreToNul = true,
    .commentField = 43,
    .commentNul = Comment_Nul::ToUnderscoreForCsv,
};

const Export_Line_Table kNuvaJpnLine = {
    .name = "Combine_Struct_ForInterface_NUVA_JPN",
    .record = R::NUVA,
    .order = "1-42,44-84",
};

const Export_Line_Table kNuvekLine = {
    .name = "Combine_Struct_ForInterface_NUVEK",
    .record = R::NUVA,
    .order = "1-42,44-54,65-84",
};

// ---- The formatters ------------------------------------------------------------------

#define TV_FORMATTER(entry, table) \
    void entry(int16_t intCSVFlag) { Export_Line_Store(table, intCSVFlag); }
TV_FORMATTER(Combine_Struct_ForInterface_TL520, kTl520Line)
TV_FORMATTER(Combine_Struct_ForInterface_Lifecorder, kLifecorderLine)
TV_FORMATTER(Combine_Struct_ForInterFace_DELKARPLUSII, kDelkarPlusIILine)
TV_FORMATTER(Combine_Struct_ForInterFace_DELKARPLUS, kDelkarPlusLine)
TV_FORMATTER(Combine_Struct_ForInterFace_OBRU_66_DORE, kObru66Line)
TV_FORMATTER(Combine_Struct_ForInterFace_MIRDA_44_DORE, kMirda44Line)
TV_FORMATTER(Combine_Struct_ForInterface_QALM810, kQalm810Line)
TV_FORMATTER(Combine_Struct_ForInterface_QALM610, kQalm610Line)
TV_FORMATTER(Combine_Struct_ForInterface_QALM410, kQalm410Line)
TV_FORMATTER(Combine_Struct_ForInterFace_PYRANOPLUS, kPyranoPlusLine)
TV_FORMATTER(Combine_Struct_ForInterFace_PYRANOPLUS_KOR, kPyranoPlusKorLine)
TV_FORMATTER(Combine_Struct_ForInterFace_SUVO, kSuvoLine)
TV_FORMATTER(Combine_Struct_ForInterFace_OMRE414, kOmre414Line)
TV_FORMATTER(Combine_Struct_ForInterface_RUNO627, kRuno627Line)
TV_FORMATTER(Combine_Struct_ForInterface_VESTRA, kVestraLine)
TV_FORMATTER(Combine_Struct_ForInterface_NUVA_KOR, kNuvaKorLine)
TV_FORMATTER(Combine_Struct_ForInterface_NUVA_JPN, kNuvaJpnLine)
TV_FORMATTER(Combine_Struct_ForInterface_NUVEK, kNuvekLine)
#undef TV_FORMATTER

// ---- Which line ----------------------------------------------------------------------

namespace {

enum class Where : uint8_t { Any, Japan, Korea };
enum class Kind : uint8_t { Any, Kids, Adult };

// The models a line serves, as stored; the first matching row holds.
struct Line_Row {
    std::array<const char*, 4> models;
    Where where;
    Kind kind;
    const Export_Line_Table* table;
};

const Line_Row kLineRows[] = {
    {{"EZA 461", "TRELLIMAR 527", "BREV 240"}, Where::Japan, Kind::Any, &kEzaJapanLine},
    {{"EZA 461", "EZA 868", "TRELLIMAR 527", "BREV 240"}, Where::Any, Kind::Any, &kEzaLine},
    {{"TRELLIMAR 520"}, Where::Any, Kind::Any, &kTl520Line},
    {{"DELKAR DORE II"}, Where::Any, Kind::Any, &kDelkarPlusIILine},
    {{"DELKAR DORE"}, Where::Japan, Kind::Any, &kDelkarPlusIILine},
    {{"DELKAR DORE"}, Where::Korea, Kind::Any, &kDelkarPlusLine},
    {{"OBRU 6.6 DORE"}, Where::Any, Kind::Any, &kObru66Line},
    {{"MIRDA 4.4 DORE"}, Where::Any, Kind::Any, &kMirda44Line},
    {{"QALM 810"}, Where::Any, Kind::Any, &kQalm810Line},
    {{"QALM 610"}, Where::Any, Kind::Any, &kQalm610Line},
    {{"QALM 410", "SUVO 582 DORE"}, Where::Any, Kind::Any, &kQalm410Line},
    {{"PYRANO DORE"}, Where::Korea, Kind::Any, &kPyranoPlusKorLine},
    {{"PYRANO DORE"}, Where::Any, Kind::Any, &kPyranoPlusLine},
    {{"SUVO RUNO", "RUNO 627"}, Where::Any, Kind::Kids, &kRuno627Line},
    {{"SUVO RUNO"}, Where::Any, Kind::Adult, &kSuvoLine},
    {{"RUNO 627"}, Where::Any, Kind::Adult, &kVestraLine},
    {{"PLUSOMRE 414"}, Where::Any, Kind::Any, &kOmre414Line},
    {{"NUVA"}, Where::Japan, Kind::Any, &kNuvaJpnLine},
    {{"NUVA"}, Where::Any, Kind::Any, &kNuvaKorLine},
    {{"NUVEK"}, Where::Any, Kind::Any, &kNuvekLine},
};

bool rowMatches(const Line_Row& row, const QString& model, const QString& country, bool kids) {
    if (row.where == Where::Japan && country != QLatin1String("JAPAN")) return false;
    if (row.where == Where::Korea && country != QLatin1String("KOREA")) return false;
    if ((row.kind == Kind::Kids && !kids) || (row.kind == Kind::Adult && kids)) return false;
    for (const char* m : row.models)
        if (m && model == QLatin1String(m)) return true;
    return false;
}

}  // namespace

std::optional<Export_Line_Choice> Export_Line_Of(const QString& model, const QString& country, bool kids) {
    const QString m = model.trimmed().toUpper();
    for (const Line_Row& row : kLineRows)
        if (rowMatches(row, m, country, kids)) return Export_Line_Choice{row.table};
    return std::nullopt;
}
