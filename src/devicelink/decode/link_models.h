#pragma once
// What the device link does differently per analyser model, as one table: the
// model's group (which one-field records it knows, how it is polled and
// answered), how its record's date field is laid out, the record kinds and
// model codes it must carry, and the special rules of its decoding.
#include <QString>

#include <array>
#include <cstdint>

enum class Link_Model_Group {
    None,       // VESTRA 730 DORE: one-field records are ignored
    DP,         // DELKAR DORE, PYRANO DORE, DELKAR DORE II
    NUVA,       // NUVA, NUVEK, TRELLIMAR 527, BREV 240, EZA 461, EZA 868
    QALM,       // QALM 810, QALM 610, SUVO 582 DORE, QALM 410
    SUVO_RUNO,
    RUNO_627,
    PLUSOMRE_414,
    TRELLIMAR_520,
    QMT,        // OBRU 6.6 DORE, MIRDA 4.4 DORE, TENBRIA 2.5 DORE: block records
};

// Where the date and the time stand in the date field (characters from 1).
enum class Record_Date_Layout {
    YYMMDDhhmmss,      // 1-6 date, 7-12 time
    QmtYYMMDDhhmm,     // 3-8 date, 9-12 time
    KindYYYYMMDDhhmmss,  // 1 record kind, 2-9 date, 10-15 time
    YYMMDDhhmm,        // 1-6 date, 7-10 time
};

// Special rules of a model's decoding.
enum Link_Model_Rule : uint32_t {
    kKindFromDateField = 1u << 0,      // no record-kind field: the date field's first character
    kFatMayBeText = 1u << 1,           // a fat field that is no number reads 0
    kWhrOrVsr = 1u << 2,               // one field carries W.H.R. or V.S.R., told apart by size
    kJapanWaterRemap = 1u << 3,        // JAPAN: icf, ecf and segment-water fields carry other values
    kKidsBodyTypeInReserved = 1u << 4, // outside JAPAN with the WHR/VSR option: reserved holds a code
    kJapanWaistInReserved = 1u << 5,   // JAPAN: reserved holds the waist
    kGoalSetter = 1u << 6,             // goal and wrestler texts
    kKidsChart = 1u << 7,              // kids chart values by record kind
    kQalm810Block = 1u << 8,           // 127 fields and more: waist and the two reserve fields
    kQalm410Block = 1u << 9,           // 103 fields and more: waist, reserves, segmental lean mass
    kNuvaBlock = 1u << 10,             // waist, practical limits and segmental lean mass by field count
    kDelkarWaist = 1u << 11,           // 127 fields and more: waist
    kImperialImpedance = 1u << 12,     // ENGLISH member in pounds: impedance from the 50 kHz values
};

struct Link_Model {
    const char* name;
    Link_Model_Group group;
    Record_Date_Layout date;
    std::array<const char*, 3> kinds;  // accepted record kinds, the first the default; none: no check
    const char* codeOutsideJapan;      // required model code outside JAPAN; nullptr: no check
    const char* codeInJapan;           // required model code in JAPAN; nullptr: no check
    uint32_t rules;
    bool has(Link_Model_Rule rule) const { return (rules & rule) != 0; }
};

// The model of that name (trimmed, upper case); nullptr for any other text.
const Link_Model* Find_Link_Model(const QString& model);
// The group of a model; None for an unknown one.
Link_Model_Group Link_Model_Group_Of(const QString& model);
