#pragma once
// The line engine of the export: joins a model's export record into the one
// line of separator-joined values that the outside program reads, and stores
// it in the line buffer Make_TEXT_CSV_Measure_Data_For_Interface.
//
// Every line follows the same rules: the separator chosen once ("," for the CSV
// file, else by the settings), the fields of the model's order at their full
// width with one separator between them, the tails (the member's birthday in
// "JAPAN", a model's own tail fields), every space removed. What differs from
// model to model is a table (Export_Line_Table): its record, its order, the
// variations it takes and its tails. A model's formatter is a thin entry that
// runs the engine with its table.
#include "foundation/export_records.h"

#include <QChar>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// What decides a line's tails besides the table: the model and the country.
struct Export_Line_Context {
    QString model;
    QString country;
    // The whole ID of the member being exported; when given, the birthday is
    // looked up by it rather than by the record's ID field, which may be
    // narrower than an ID.
    QString memberId;
};

// What becomes of the NUL characters of a line's comment field before joining.
enum class Comment_Nul : uint8_t { Kept, ToUnderscore, ToUnderscoreForCsv };

// A model's line.
struct Export_Line_Table {
    const char* name;       // the formatter's name (trace)
    ExportRecordId record;  // the record it joins
    // The record's fields in line order, as ranges ("1-43,45,47-87").
    const char* order;
    // Variations of the joining rules.
    bool removeNul = false;              // every NUL is taken out of each field before it is joined
    const char* commaProtect = nullptr;  // with the separator ",": "," in these fields becomes "|", also in the record
    int waistField = 0;                  // cleared in the record before joining while tfWaistDisplayState is off
    bool trailingSeparator = false;      // one more separator after the main sequence
    bool keepSpaces = false;             // the spaces stay in the line
    bool underscoreToNul = false;        // a last "_" -> NUL over the whole line
    // A first value with its separator ("ADULT", "KIDS"); only for the model
    // prefixModel when that is set.
    const char* prefix = nullptr;
    const char* prefixModel = nullptr;
    // The long comment field, prepared in the record before joining (so the CSV
    // pass after the text pass sees it): its NUL characters by commentNul, and
    // with the separator "," its commas removed, so the comment stays one value.
    int commentField = 0;
    Comment_Nul commentNul = Comment_Nul::Kept;
    // In "JAPAN": a separator and the birthday of the member whose ID is in this
    // field (0: no birthday tail), then these fields (ranges, or nullptr).
    int birthdayIdField = 3;
    const char* japanFieldsAfterBirthday = nullptr;
    // Fields appended after the main sequence (and before the birthday), by model
    // and country (ranges, or nullptr).
    const char* (*tailFields)(const Export_Line_Context&) = nullptr;
};

// The separator of a line: "," for the CSV file (flag -1) whatever the settings
// say; else by intResultTextFileSep: 2 the first character of
// strResultTextFileManualSep ("," when that is blank), 1 "|", any other ",". The
// character goes through the country's code page and back, as the file will
// carry it.
QChar Export_Line_Separator(int16_t intCSVFlag);

// The member's birthday as stored in member_info ("YYYY-MM-DD"), through the
// unit filter of TRELLIMAR 520; no value when no member has the ID, the birthday
// is Null or the lookup failed (logged under Get_Birthday).
std::optional<QString> Get_Birthday(const QString& strMemberID);

// The line of `table` over its record, as it goes into the buffer (not yet cut
// to the buffer's width). The separator is taken out of the member's name, so
// every value keeps its place. Fields the table protects from commas, the name
// and the waist field are changed in the record too, so the CSV pass sees them.
QString Export_Line_Join(const Export_Line_Table& table, int16_t intCSVFlag, const Export_Line_Context& context);

// Runs the engine for `table` with the current model and country and stores the
// line in the buffer (left-aligned, padded with spaces, cut at 5,000);
// `memberId` as in Export_Line_Context.
void Export_Line_Store(const Export_Line_Table& table, int16_t intCSVFlag, const QString& memberId = {});

// ---- The EZA lines ----------------------------------------------------------------

// EZA 461, TRELLIMAR 527 and BREV 240 outside "JAPAN"; EZA 868 everywhere.
extern const Export_Line_Table kEzaLine;
// EZA 461, TRELLIMAR 527 and BREV 240 in "JAPAN".
extern const Export_Line_Table kEzaJapanLine;

void Combine_Struct_ForInterface_EZA(int16_t intCSVFlag);
void Combine_Struct_ForInterface_EZA461_JPN(int16_t intCSVFlag);

// ---- Which line a measurement is exported with --------------------------------------

// The line of a model in a country (kids: a children's measurement of SUVO RUNO
// or RUNO 627); the tables of the other models are in export_line_models.h. No
// value for a model without a line (VESTRA 730 DORE, TENBRIA 2.5 DORE, DELKAR
// DORE outside "JAPAN" and "KOREA").
struct Export_Line_Choice {
    const Export_Line_Table* table = nullptr;
};
std::optional<Export_Line_Choice> Export_Line_Of(const QString& model, const QString& country, bool kids);

// Runs the chosen line into the buffer for the member `memberId`.
void Export_Line_Run(const Export_Line_Choice& choice, int16_t intCSVFlag, const QString& memberId = {});
