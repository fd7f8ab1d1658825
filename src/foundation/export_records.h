/*
 * Describes the export records as macro lists and turns those lists into types, globals and
 * constants. A field list takes a macro X and applies it to each name and width, so the same list
 * yields enumerators and a count here, and the layout tables in the source file. At run time a
 * record is blanked, filled through set, setNumber or setByName, and read back by field number
 * when a line is joined. Field numbers are positions in these lists, so inserting, removing or
 * moving a field means checking the ranges of the text-record orders as well.
 */
#pragma once
// Export records: one global record of fixed-width text fields per analyser
// family. While a result sheet draws, its sections store every value into the
// model's record exactly as printed; the interface exchange then joins the
// fields, in the text-record order of the model and country, into one line of
// the 5,000-character line buffer.
//
// Each record is described once, below, as a list of fields (name, width in
// characters). The list gives the field-name enum of the record (for example
// EZA_Field::mname), its layout table, its global and its initialiser; storing,
// cutting, blanking and joining work from the layout alone.
#include "foundation/measure_records.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// ---- Recurring runs of fields ------------------------------------------------

#define TV_MEMBER_RUN(X, idWidth, nameWidth) \
    X(received_date, 10)                     \
    X(received_time, 10)                     \
    X(id_number, idWidth)                    \
    X(mname, nameWidth)                      \
    X(height, 10)                            \
    X(age, 10)                               \
    X(sex, 10)
// OBRU 6.6 DORE and MIRDA 4.4 DORE: name before ID, every field 10 wide.
#define TV_MEMBER_RUN_NAME_FIRST(X) \
    X(received_date, 10)            \
    X(received_time, 10)            \
    X(mname, 10)                    \
    X(id_number, 10)                \
    X(height, 10)                   \
    X(age, 10)                      \
    X(sex, 10)
// After a seven-field member run these are fields 8 to 11, as in DELKARPLUSII, SUVO and EZA.
// OBRU66 and MIRDA44 place them much later, at 73 to 76 and 43 to 46, so the same name has a
// different number in another record. Use the family's enum rather than a number carried over from
// elsewhere.
#define TV_WEIGHT_HEAD(X)    \
    X(weight, 10)            \
    X(weight_low_limit, 10)  \
    X(weight_top_limit, 10)  \
    X(std_weight, 10)
// Pastes the quantity into three names: TV_TRIPLE(X, lbm) gives lbm_quantity, lbm_low_limit and
// lbm_top_limit. The names become enumerators of one enum, so using the same quantity twice within
// a record does not compile.
#define TV_TRIPLE(X, q) X(q##_quantity, 10) X(q##_low_limit, 10) X(q##_top_limit, 10)
// Eighteen fields of 10 characters, 180 in all. After the member run and the weight head they are
// fields 12 to 29, or 13 to 30 where beauty_weight comes first. DELKARPLUSII and OBRU66 write the
// triples out instead, because other fields stand between them there.
#define TV_COMPOSITION_SIX(X) \
    TV_TRIPLE(X, lbm) TV_TRIPLE(X, muscle) TV_TRIPLE(X, tbw) TV_TRIPLE(X, protein) TV_TRIPLE(X, mineral) TV_TRIPLE(X, mbf)
// Value, low limit and top limit for two quantities. The value and limit names share no common
// stem, so TV_TRIPLE cannot build them. In PYRANOPLUS they are fields 31 to 36, which the "KOREA"
// order leaves out by jumping from 30 to 37.
#define TV_WATER_TRIPLES(X) \
    X(bcm_in_water, 10) X(icw_low, 10) X(icw_top, 10) X(bcm_out_water, 10) X(ecw_low, 10) X(ecw_top, 10)
// Gives a value and its bar field: TV_GRAPH_PAIR(X, bmi) makes graph_bmi and graph_bmi_bar. The
// value comes first, so the bar's number is one higher than the value's.
#define TV_GRAPH_PAIR(X, q) X(graph_##q, 10) X(graph_##q##_bar, 10)
// Ten fields. Compared with TV_GRAPH_FOUR this adds the mbf pair before muscle, so exchanging one
// run for the other shifts the fields that follow by two and puts the record's number ranges out
// of step.
#define TV_GRAPH_FIVE(X) \
    TV_GRAPH_PAIR(X, weight) TV_GRAPH_PAIR(X, bmi) TV_GRAPH_PAIR(X, pbf) TV_GRAPH_PAIR(X, mbf) TV_GRAPH_PAIR(X, muscle)
// Eight fields, without an mbf pair. In DELKARPLUSII they are fields 39 to 46; in SUVO, EZA and
// NUVA, where beauty_weight and the six triples come first, they are 31 to 38.
#define TV_GRAPH_FOUR(X) \
    TV_GRAPH_PAIR(X, weight) TV_GRAPH_PAIR(X, bmi) TV_GRAPH_PAIR(X, pbf) TV_GRAPH_PAIR(X, muscle)
// Three value and bar pairs, then two quantities without a bar, eight fields together. They are
// fields 47 to 54 in DELKARPLUSII, 40 to 47 in DELKARPLUS and 41 to 48 in CORVA_NIL_810. OBRU66
// has the same names but puts the two quantities first, so it lists them itself.
#define TV_ABDOMINAL_RUN(X)                                                                          \
    X(vfa_level, 10) X(vfa_level_bar, 10) X(vfa, 10) X(vfa_bar, 10) X(whr_rate, 10) X(whr_bar, 10) \
        X(mvf_quantity, 10) X(msf_quantity, 10)
// The judgement words are 10 characters wide here, and a longer word is cut when it is stored.
// DELKARPLUSII gives the same three names 20 characters and so does not use this run.
#define TV_NUTRITION_JUDGES(X) X(protein_judge, 10) X(mineral_judge, 10) X(bcm_judge, 10)
// Ten judgement words, then ten masses, muscle before fat for each part. The two halves do not
// follow the same order of parts: the words run left hand, right hand, left foot, right foot,
// trunk, while the masses have the trunk third. Adding 10 to a word's number therefore finds its
// mass only for the hands. In EZA the run is fields 48 to 67, and the "JAPAN" order lists the fat
// words as 49, 51, 57, 53, 55 to bring them into the order of the masses 59, 61, 63, 65, 67.
#define TV_SEGMENT_JUDGE_RUN(X)                                                                    \
    X(left_hand_muscle_judge, 10) X(left_hand_mbf_judge, 10) X(right_hand_muscle_judge, 10)        \
        X(right_hand_mbf_judge, 10) X(left_foot_muscle_judge, 10) X(left_foot_mbf_judge, 10)       \
            X(right_foot_muscle_judge, 10) X(right_foot_mbf_judge, 10) X(trunk_muscle_judge, 10)   \
                X(trunk_mbf_judge, 10) X(left_hand_muscle, 10) X(left_hand_bmf, 10)                \
                    X(right_hand_muscle, 10) X(right_hand_mbf, 10) X(trunk_muscle, 10)             \
                        X(trunk_mbf, 10) X(left_foot_muscle, 10) X(left_foot_mbf, 10)              \
                            X(right_foot_muscle, 10) X(right_foot_mbf, 10)
// Lean-mass judgement words, then the lean masses: left arm, right arm, left leg, right leg, trunk.
#define TV_SEGMENT_LEAN_WORDS_THEN_VALUES(X)                                                       \
    X(left_hand_muscle_judge, 10) X(right_hand_muscle_judge, 10) X(left_foot_muscle_judge, 10)     \
        X(right_foot_muscle_judge, 10) X(trunk_muscle_judge, 10) X(left_hand_muscle, 10)           \
            X(right_hand_muscle, 10) X(left_foot_muscle, 10) X(right_foot_muscle, 10) X(trunk_muscle, 10)
// Lean mass, then its judgement word: left arm, right arm, trunk, left leg, right leg.
#define TV_SEGMENT_VALUE_AND_WORD(X)                                                               \
    X(left_hand_muscle, 10) X(left_hand_muscle_judge, 10) X(right_hand_muscle, 10)                 \
        X(right_hand_muscle_judge, 10) X(trunk_muscle, 10) X(trunk_muscle_judge, 10)               \
            X(left_foot_muscle, 10) X(left_foot_muscle_judge, 10) X(right_foot_muscle, 10)         \
                X(right_foot_muscle_judge, 10)
// Thirteen fields: five for fat, five for muscle and three for weight, which has no limits. EZA
// and NUVA store the same names apart, with the three control values first and the limits and bars
// further on. Their orders can put the run together again: the "JAPAN" order of EZA does it with
// 73,102-105,74,106-109,72,110,111, which is fat, muscle, then weight in the sequence used here.
#define TV_CONTROL_RUN(X)                                                                          \
    X(mbf_control, 10) X(control_mbf_low_limit, 10) X(control_mbf_standard, 10)                    \
        X(control_mbf_top_limit, 10) X(control_mbf_bar, 10) X(muscle_control, 10)                  \
            X(control_muscle_low_limit, 10) X(control_muscle_standard, 10)                         \
                X(control_muscle_top_limit, 10) X(control_muscle_bar, 10) X(weight_control, 10)    \
                    X(control_std_weight, 10) X(control_weight_bar, 10)
// The value's own name has no suffix: TV_PRACTICAL_TRIPLE(X, tbw) gives practical_tbw,
// practical_tbw_low_limit and practical_tbw_top_limit. The prefix keeps these apart from the
// tbw_low_limit and tbw_top_limit of TV_TRIPLE, which can stand in the same record.
#define TV_PRACTICAL_TRIPLE(X, q) X(practical_##q, 10) X(practical_##q##_low_limit, 10) X(practical_##q##_top_limit, 10)
// Four fields in the order of the practical triples: water, protein, mineral, fat.
// TV_PRACTICAL_RUN and TV_SHORT_PRACTICAL_RUN put them at their end, whereas
// TV_PRACTICAL_RUN_SHARE_EACH spreads the same names among the triples.
#define TV_SHARES(X) X(tbw_share, 10) X(protein_share, 10) X(mineral_share, 10) X(mbf_share, 10)
// Four triples and then the four shares, 16 fields; in DELKARPLUSII they are 112 to 127.
// TV_PRACTICAL_RUN_SHARE_EACH has the same 16 names in another order and adds impedance, so the
// two cannot be exchanged without changing the field numbers. The fourth field here is
// practical_protein, there it is tbw_share.
#define TV_PRACTICAL_RUN(X)                                                                        \
    TV_PRACTICAL_TRIPLE(X, tbw) TV_PRACTICAL_TRIPLE(X, protein) TV_PRACTICAL_TRIPLE(X, mineral)    \
        TV_PRACTICAL_TRIPLE(X, mbf) TV_SHARES(X)
// Each quantity's triple followed by its share, then the impedance.
#define TV_PRACTICAL_RUN_SHARE_EACH(X)                                                             \
    TV_PRACTICAL_TRIPLE(X, tbw) X(tbw_share, 10) TV_PRACTICAL_TRIPLE(X, protein) X(protein_share, 10) \
        TV_PRACTICAL_TRIPLE(X, mineral) X(mineral_share, 10) TV_PRACTICAL_TRIPLE(X, mbf)           \
            X(mbf_share, 10) X(impedance, 10)
// Only the limits of the four quantities and their shares, 12 fields instead of 16. A record built
// with this run has no practical_tbw or its like, so setByName returns false for that name and the
// enum has no such member. In NUVA these are the last fields, 95 to 106, which the "NUVEK" order
// leaves out.
#define TV_SHORT_PRACTICAL_RUN(X)                                                                  \
    X(practical_tbw_low_limit, 10) X(practical_tbw_top_limit, 10) X(practical_protein_low_limit, 10) \
        X(practical_protein_top_limit, 10) X(practical_mineral_low_limit, 10)                      \
            X(practical_mineral_top_limit, 10) X(practical_mbf_low_limit, 10)                      \
                X(practical_mbf_top_limit, 10) TV_SHARES(X)
// Five lists of 30 characters, 150 in all, used by the two DELKAR families. In DELKARPLUSII they
// are fields 128 to 132. Other records carry some of the same names with their own widths, for
// example 10 in OBRU66 and 20 in MIRDA44, so a list that fits here may be cut there.
#define TV_STUDY_FIVE(X)                                                                           \
    X(right_impedance_list, 30) X(left_impedance_list, 30) X(right_reactance_list, 30)             \
        X(left_reactance_list, 30) X(segment_impedance_list, 30)
// Four fields of 10 characters. They close some records, such as DELKARPLUS at 111 to 114, and
// stand in the middle of others, such as NUVA at 65 to 68 and EZA at 68 to 71. TL520, RUNO and
// Lifecorder do not have them.
#define TV_BLOOD_RUN(X) X(sys, 10) X(dias, 10) X(pulse, 10) X(prp, 10)

// ---- The records, field by field in record order ----------------------------

// DELKAR DORE II; DELKAR DORE when the country is "JAPAN". 137 fields, 1,600 characters.
#define TV_DELKARPLUSII_FIELDS(X)                                                                  \
    TV_MEMBER_RUN(X, 30, 50)                                                                       \
    TV_WEIGHT_HEAD(X)                                                                              \
    TV_TRIPLE(X, lbm) TV_TRIPLE(X, muscle)                                                         \
    X(bone_slim, 10) X(bone_slim_low_limit, 10) X(bone_slim_top_limit, 10)                         \
    TV_TRIPLE(X, tbw) TV_TRIPLE(X, protein) TV_TRIPLE(X, mineral) TV_TRIPLE(X, mbf)               \
    TV_WATER_TRIPLES(X)                                                                            \
    TV_GRAPH_FOUR(X)                                                                               \
    TV_ABDOMINAL_RUN(X)                                                                            \
    X(body_type_name, 50)                                                                          \
    X(left_hand_muscle, 10) X(left_hand_muscle_bar, 10) X(left_hand_muscle_percent, 10)            \
    X(left_hand_percent_bar, 10) X(right_hand_muscle, 10) X(right_hand_muscle_bar, 10)             \
    X(right_hand_muscle_percent, 10) X(right_hand_percent_bar, 10) X(left_foot_muscle, 10)         \
    X(left_foot_muscle_bar, 10) X(left_foot_muscle_percent, 10) X(left_foot_percent_bar, 10)       \
    X(right_foot_muscle, 10) X(right_foot_muscle_bar, 10) X(right_foot_muscle_percent, 10)         \
    X(right_foot_percent_bar, 10) X(trunk_muscle, 10) X(trunk_muscle_bar, 10)                      \
    X(trunk_muscle_percent, 10) X(trunk_percent_bar, 10)                                           \
    X(left_hand_edema_ecf, 10) X(left_hand_edema_ecw, 10) X(right_hand_edema_ecf, 10)              \
    X(right_hand_edema_ecw, 10) X(left_foot_edema_ecf, 10) X(left_foot_edema_ecw, 10)              \
    X(right_foot_edema_ecf, 10) X(right_foot_edema_ecw, 10) X(trunk_ecf, 10) X(trunk_ecw, 10)      \
    X(protein_judge, 20) X(mineral_judge, 20) X(bcm_judge, 20)                                     \
    X(bmr, 10) X(calory, 10) X(body_age, 10) X(impedance, 10)                                      \
    X(waist_measurement, 10)                                                                       \
    X(weight_judge, 10) X(mbf_judge, 10) X(muscle_judge, 10)                                       \
    X(edema, 10) X(edema_judge, 10)                                                                \
    TV_CONTROL_RUN(X)                                                                              \
    TV_PRACTICAL_RUN(X)                                                                            \
    TV_STUDY_FIVE(X)                                                                               \
    TV_BLOOD_RUN(X)                                                                                \
    X(beauty_weight, 10)

// DELKAR DORE when the country is "KOREA". 114 fields, 1,340 characters.
#define TV_DELKARPLUS_FIELDS(X)                                                                    \
    TV_MEMBER_RUN(X, 30, 50)                                                                       \
    TV_WEIGHT_HEAD(X) TV_COMPOSITION_SIX(X)                                                        \
    TV_GRAPH_FIVE(X)                                                                               \
    TV_ABDOMINAL_RUN(X)                                                                            \
    X(body_type_name, 50)                                                                          \
    TV_NUTRITION_JUDGES(X)                                                                         \
    X(left_hand_muscle, 10) X(right_hand_muscle, 10) X(left_foot_muscle, 10)                       \
    X(right_foot_muscle, 10) X(trunk_muscle, 10)                                                   \
    X(left_hand_mbf, 10) X(right_hand_mbf, 10) X(left_foot_mbf, 10) X(right_foot_mbf, 10)          \
    X(trunk_mbf, 10)                                                                               \
    X(left_hand_muscle_judge, 10) X(left_hand_mbf_judge, 10) X(right_hand_muscle_judge, 10)        \
    X(right_hand_mbf_judge, 10) X(left_foot_muscle_judge, 10) X(left_foot_mbf_judge, 10)           \
    X(right_foot_muscle_judge, 10) X(right_foot_mbf_judge, 10) X(trunk_muscle_judge, 10)           \
    X(trunk_mbf_judge, 10)                                                                         \
    X(bmr, 10) X(calory, 10) X(body_age, 10) X(impedance, 10) X(edema_judge, 10)                   \
    TV_CONTROL_RUN(X)                                                                              \
    TV_PRACTICAL_RUN(X)                                                                            \
    TV_STUDY_FIVE(X)                                                                               \
    TV_BLOOD_RUN(X)

// PYRANO DORE. 107 fields, 2,170 characters.
#define TV_PYRANOPLUS_FIELDS(X)                                                                    \
    TV_MEMBER_RUN(X, 20, 30)                                                                       \
    TV_WEIGHT_HEAD(X) X(beauty_weight, 10) TV_COMPOSITION_SIX(X) TV_WATER_TRIPLES(X)               \
    TV_GRAPH_FIVE(X)                                                                               \
    X(body_type_name, 50)                                                                          \
    TV_NUTRITION_JUDGES(X) X(edema_judge, 10)                                                      \
    X(body_age, 10) X(bmr, 10) X(calory, 10)                                                       \
    X(waist_measurement, 10)                                                                       \
    TV_SEGMENT_VALUE_AND_WORD(X)                                                                   \
    TV_CONTROL_RUN(X)                                                                              \
    TV_PRACTICAL_RUN(X) X(impedance, 10)                                                           \
    X(right_impedance_list, 30) X(left_impedance_list, 30)                                         \
    TV_BLOOD_RUN(X)                                                                                \
    X(vfa_level, 10) X(vfa_level_bar, 10) X(whr_rate, 10) X(whr_bar, 10)                           \
    X(abdominal_type, 10)                                                                          \
    X(abdominal_comment, 1000)

// OBRU 6.6 DORE. 125 fields of 10 characters, 1,250 characters.
#define TV_OBRU66_FIELDS(X)                                                                        \
    TV_MEMBER_RUN_NAME_FIRST(X)                                                                    \
    X(upper_muscle_judge, 10) X(lower_muscle_judge, 10)                                            \
    X(arm_balance_judge, 10) X(leg_balance_judge, 10)                                              \
    TV_NUTRITION_JUDGES(X)                                                                         \
    X(body_age, 10) X(bmr, 10) X(calory, 10)                                                       \
    X(edema_judge, 10)                                                                             \
    TV_GRAPH_FIVE(X)                                                                               \
    X(body_type_name, 10)                                                                          \
    X(mvf_quantity, 10) X(msf_quantity, 10)                                                        \
    X(vfa_level, 10) X(vfa_level_bar, 10) X(vfa, 10) X(vfa_bar, 10) X(whr_rate, 10) X(whr_bar, 10) \
    X(waist_measurement, 10)                                                                       \
    X(left_hand_mbf, 10) X(left_hand_mbf_judge, 10) X(left_hand_muscle, 10)                        \
    X(left_hand_muscle_bar, 10) X(right_hand_mbf, 10) X(right_hand_mbf_judge, 10)                  \
    X(right_hand_muscle, 10) X(right_hand_muscle_bar, 10) X(left_foot_mbf, 10)                     \
    X(left_foot_mbf_judge, 10) X(left_foot_muscle, 10) X(left_foot_muscle_bar, 10)                 \
    X(right_foot_mbf, 10) X(right_foot_mbf_judge, 10) X(right_foot_muscle, 10)                     \
    X(right_foot_muscle_bar, 10) X(trunk_mbf, 10) X(trunk_mbf_judge, 10) X(trunk_muscle, 10)       \
    X(trunk_muscle_bar, 10)                                                                        \
    TV_CONTROL_RUN(X) X(mbf_control_step, 10)                                                      \
    TV_WEIGHT_HEAD(X) X(beauty_weight, 10)                                                         \
    TV_TRIPLE(X, lbm) TV_TRIPLE(X, muscle) TV_TRIPLE(X, tbw) TV_WATER_TRIPLES(X)                   \
    TV_TRIPLE(X, protein) TV_TRIPLE(X, mineral) TV_TRIPLE(X, mbf)                                  \
    X(right_impedance_list, 10) X(left_impedance_list, 10) X(segment_impedance_list, 10)           \
    TV_PRACTICAL_RUN_SHARE_EACH(X)                                                                 \
    TV_BLOOD_RUN(X)

// MIRDA 4.4 DORE. 89 fields, 910 characters; field 89 is never written.
#define TV_MIRDA44_FIELDS(X)                                                                       \
    TV_MEMBER_RUN_NAME_FIRST(X)                                                                    \
    X(vfa_level, 10) X(vfa_level_bar, 10) X(whr_rate, 10) X(whr_bar, 10)                           \
    X(body_age, 10) X(bmr, 10) X(calory, 10)                                                       \
    X(abdominal_type, 10)                                                                          \
    TV_GRAPH_PAIR(X, weight) TV_GRAPH_PAIR(X, bmi) TV_GRAPH_PAIR(X, pbf) TV_GRAPH_PAIR(X, mbf)     \
    TV_GRAPH_PAIR(X, lbm) TV_GRAPH_PAIR(X, muscle)                                                 \
    X(body_type_name, 10)                                                                          \
    TV_CONTROL_RUN(X) X(mbf_control_step, 10)                                                      \
    TV_WEIGHT_HEAD(X)                                                                              \
    X(fixed_zero, 10)                                                                              \
    TV_COMPOSITION_SIX(X)                                                                          \
    X(right_impedance_list, 20) X(left_impedance_list, 20)                                         \
    TV_PRACTICAL_RUN_SHARE_EACH(X)                                                                 \
    TV_BLOOD_RUN(X)                                                                                \
    X(waist_measurement, 10)

// QALM 810. 113 fields, 1,265 characters.
#define TV_CORVA_NIL_810_FIELDS(X)                                                                 \
    TV_MEMBER_RUN(X, 30, 50)                                                                       \
    TV_WEIGHT_HEAD(X) X(beauty_weight, 10) TV_COMPOSITION_SIX(X)                                   \
    TV_GRAPH_FIVE(X)                                                                               \
    TV_ABDOMINAL_RUN(X)                                                                            \
    X(waist_measurement, 5)                                                                        \
    X(body_type_name, 30)                                                                          \
    TV_NUTRITION_JUDGES(X) X(bmr, 10) X(calory, 10)                                                \
    TV_SEGMENT_JUDGE_RUN(X)                                                                        \
    TV_CONTROL_RUN(X) X(impedance, 10)                                                             \
    TV_PRACTICAL_RUN(X)                                                                            \
    X(right_impedance_list, 30) X(left_impedance_list, 30) X(segment_impedance_list, 30)           \
    TV_BLOOD_RUN(X)                                                                                \
    X(edema_judge, 10)

// QALM 610. 101 fields, 2,110 characters.
#define TV_CORVANIL610_FIELDS(X)                                                                   \
    TV_MEMBER_RUN(X, 20, 30)                                                                       \
    TV_WEIGHT_HEAD(X) X(beauty_weight, 10) TV_COMPOSITION_SIX(X)                                   \
    TV_GRAPH_FIVE(X)                                                                               \
    X(body_type_name, 50)                                                                          \
    TV_NUTRITION_JUDGES(X) X(body_age, 10) X(bmr, 10) X(calory, 10)                                \
    TV_SEGMENT_VALUE_AND_WORD(X)                                                                   \
    TV_CONTROL_RUN(X)                                                                              \
    TV_PRACTICAL_RUN(X) X(impedance, 10)                                                           \
    X(right_impedance_list, 30) X(left_impedance_list, 30)                                         \
    TV_BLOOD_RUN(X)                                                                                \
    X(vfa_level, 10) X(vfa_level_bar, 10) X(whr_rate, 10) X(whr_bar, 10)                           \
    X(abdominal_type, 10)                                                                          \
    X(waist_measurement, 10)                                                                       \
    X(body_type_comment, 1000)                                                                     \
    X(edema_judge_code, 10)

// SUVO 582 DORE, QALM 410, adult measurements of SUVO RUNO. 89 fields, 1,980 characters.
#define TV_SUVO_FIELDS(X)                                                                          \
    TV_MEMBER_RUN(X, 30, 50)                                                                       \
    TV_WEIGHT_HEAD(X) X(beauty_weight, 10) TV_COMPOSITION_SIX(X)                                   \
    TV_GRAPH_FOUR(X)                                                                               \
    X(whr_rate, 10) X(whr_bar, 10) X(vfa_level, 10) X(vfa_level_bar, 10)                           \
    X(body_age, 10) X(bmr, 10) X(calory, 10) X(impedance, 10)                                      \
    X(waist_measurement, 10)                                                                       \
    X(body_type_name, 50)                                                                          \
    TV_SEGMENT_LEAN_WORDS_THEN_VALUES(X)                                                           \
    TV_BLOOD_RUN(X)                                                                                \
    X(body_type_comment, 1000)                                                                     \
    TV_CONTROL_RUN(X)                                                                              \
    TV_SHORT_PRACTICAL_RUN(X)                                                                      \
    X(edema_judge, 10)

// PLUSOMRE 414. 84 fields, 1,930 characters.
#define TV_OMRE414_FIELDS(X)                                                                       \
    TV_MEMBER_RUN(X, 30, 50)                                                                       \
    X(member_weight, 10) X(weight_low_limit, 10) X(weight_top_limit, 10) X(std_weight, 10)         \
    TV_COMPOSITION_SIX(X)                                                                          \
    X(weight, 10) X(graph_weight_bar, 10) X(bmi, 10) X(graph_bmi_bar, 10) X(pbf_rate, 10)          \
    X(graph_pbf_bar, 10) X(graph_muscle_quantity, 10) X(graph_muscle_bar, 10)                      \
    X(whr_rate, 10) X(graph_whr_bar, 10)                                                           \
    X(body_age, 10) X(bmr, 10) X(calory, 10) X(impedance, 10)                                      \
    X(body_type_name, 50)                                                                          \
    TV_SEGMENT_LEAN_WORDS_THEN_VALUES(X)                                                           \
    TV_BLOOD_RUN(X)                                                                                \
    X(body_type_comment, 1000)                                                                     \
    TV_CONTROL_RUN(X)                                                                              \
    TV_SHORT_PRACTICAL_RUN(X)

// Children's measurements of SUVO RUNO and RUNO 627. 51 fields, 1,570 characters.
#define TV_RUNO_FIELDS(X)                                                                          \
    TV_MEMBER_RUN(X, 20, 30)                                                                       \
    X(tbw_quantity, 10) X(protein_quantity, 10) X(mineral_quantity, 10) X(mbf_quantity, 10)        \
    X(protein_judge, 10) X(mineral_judge, 10) X(mbf_judge, 10)                                     \
    X(graph_weight, 10) X(graph_weight_low_limit, 10) X(graph_weight_top_limit, 10)                \
    X(graph_weight_bar, 10) X(graph_mbf, 10) X(graph_mbf_low_limit, 10) X(graph_mbf_top_limit, 10) \
    X(graph_mbf_bar, 10) X(graph_muscle, 10) X(graph_muscle_low_limit, 10)                         \
    X(graph_muscle_top_limit, 10) X(graph_muscle_bar, 10)                                          \
    X(body_type_name, 50)                                                                          \
    X(body_type_comment, 1000)                                                                     \
    X(detail_weight_judge, 10) X(detail_weight_control, 10) X(detail_mbf_judge, 10)                \
    X(detail_mbf_control, 10) X(detail_muscle_judge, 10) X(detail_muscle_control, 10)              \
    X(detail_pbf_judge, 10) X(detail_pbf_rate, 10) X(detail_bmi_judge, 10) X(detail_bmi, 10)       \
    X(detail_fat_judge, 10) X(detail_fat, 10)                                                      \
    X(left_arm_grade, 10) X(right_arm_grade, 10) X(left_leg_grade, 10) X(right_leg_grade, 10)      \
    X(trunk_grade, 10)                                                                             \
    X(whr_rate, 10) X(whr_low_limit, 10) X(whr_top_limit, 10)                                      \
    X(impedance, 10)                                                                               \
    X(height_for_runo, 10) X(weight_for_runo, 10)

// Adult measurements of RUNO 627. 77 fields, 1,850 characters.
#define TV_VESTRA730_FIELDS(X)                                                                     \
    TV_MEMBER_RUN(X, 20, 50)                                                                       \
    X(weight, 10) X(weight_judge, 10) X(std_weight, 10)                                            \
    X(lbm_quantity, 10) X(lbm_judge, 10) X(muscle_quantity, 10) X(muscle_judge, 10)                \
    X(tbw_quantity, 10) X(tbw_judge, 10) X(protein_quantity, 10) X(protein_judge, 10)              \
    X(mineral_quantity, 10) X(mineral_judge, 10) X(mbf_quantity, 10) X(mbf_judge, 10)              \
    X(graph_weight, 10) X(graph_weight_low_limit, 10) X(graph_weight_top_limit, 10)                \
    X(graph_weight_bar, 10) X(graph_bmi, 10) X(graph_bmi_low_limit, 10) X(graph_bmi_top_limit, 10) \
    X(graph_bmi_bar, 10) X(graph_pbf, 10) X(graph_pbf_low_limit, 10) X(graph_pbf_top_limit, 10)    \
    X(graph_pbf_bar, 10) X(graph_muscle, 10) X(graph_muscle_low_limit, 10)                         \
    X(graph_muscle_top_limit, 10) X(graph_muscle_bar, 10)                                          \
    X(whr_rate, 10) X(whr_low_limit, 10) X(whr_top_limit, 10) X(whr_bar, 10)                       \
    X(body_age, 10) X(bmr, 10) X(calory, 10) X(impedance, 10)                                      \
    X(body_type_name, 50)                                                                          \
    TV_BLOOD_RUN(X)                                                                                \
    X(body_type_comment, 1000)                                                                     \
    TV_CONTROL_RUN(X)                                                                              \
    TV_SHORT_PRACTICAL_RUN(X)

// TRELLIMAR 520 (pounds and feet-inches sheet). 56 fields, 660 characters.
#define TV_TL520_FIELDS(X)                                                                         \
    TV_MEMBER_RUN(X, 30, 50)                                                                       \
    TV_WEIGHT_HEAD(X) TV_TRIPLE(X, lbm) TV_TRIPLE(X, tbw)                                          \
    X(icf, 10) X(icw_low, 10) X(icw_top, 10) X(ecf, 10) X(ecw_low, 10) X(ecw_top, 10)              \
    X(dry_lean_mass, 10)                                                                           \
    TV_TRIPLE(X, mbf)                                                                              \
    TV_GRAPH_PAIR(X, weight) TV_GRAPH_PAIR(X, bmi) TV_GRAPH_PAIR(X, pbf) TV_GRAPH_PAIR(X, whr)     \
    X(left_hand_muscle, 10) X(left_hand_muscle_bar, 10) X(right_hand_muscle, 10)                   \
    X(right_hand_muscle_bar, 10) X(left_foot_muscle, 10) X(left_foot_muscle_bar, 10)               \
    X(right_foot_muscle, 10) X(right_foot_muscle_bar, 10) X(trunk_muscle, 10)                      \
    X(trunk_muscle_bar, 10)                                                                        \
    X(goal_target_pbf, 10) X(goal_predicted_weight, 10) X(goal_predicted_fat_mass, 10)             \
    X(goal_control, 10)                                                                            \
    X(wrestler_target_pbf, 10) X(wrestler_min_weight, 10) X(wrestler_fat_mass, 10)                 \
    X(body_type_name, 50)                                                                          \
    X(measure_mode, 10) X(bmr, 10) X(impedance, 10)

// EZA 461, EZA 868, TRELLIMAR 527, BREV 240. 111 fields, 1,270 characters.
#define TV_EZA_FIELDS(X)                                                                           \
    TV_MEMBER_RUN(X, 30, 50)                                                                       \
    TV_WEIGHT_HEAD(X) X(beauty_weight, 10) TV_COMPOSITION_SIX(X)                                   \
    TV_GRAPH_FOUR(X)                                                                               \
    X(vfa_level, 10) X(vfa_level_bar, 10) X(vfa, 10) X(vfa_bar, 10)                                \
    X(waist_measurement, 10) X(waist_bar, 10) X(whr_rate, 10) X(whr_bar, 10)                       \
    X(body_type_edema, 10)                                                                         \
    TV_SEGMENT_JUDGE_RUN(X)                                                                        \
    TV_BLOOD_RUN(X)                                                                                \
    X(weight_control, 10) X(mbf_control, 10) X(muscle_control, 10)                                 \
    X(control_guide_value_1, 10) X(control_guide_value_2, 10) X(control_guide_value_3, 10)         \
    X(bmr, 10) X(calory, 10) X(body_age, 10) X(impedance, 10)                                      \
    X(guide_kcal, 10)                                                                              \
    X(control_guide_text_1, 30) X(control_guide_text_2, 30) X(control_guide_text_3, 30)            \
    X(control_guide_text_4, 30)                                                                    \
    X(edema_judge_code, 10)                                                                        \
    X(change_date_1, 20) X(change_weight_1, 10) X(change_mbf_1, 10) X(change_muscle_1, 10)         \
    X(change_date_2, 20) X(change_weight_2, 10) X(change_mbf_2, 10) X(change_muscle_2, 10)         \
    X(edema, 10)                                                                                   \
    X(left_hand_edema_ecw, 10) X(right_hand_edema_ecw, 10) X(trunk_ecw, 10)                        \
    X(left_foot_edema_ecw, 10) X(right_foot_edema_ecw, 10)                                         \
    X(control_mbf_low_limit, 10) X(control_mbf_standard, 10) X(control_mbf_top_limit, 10)          \
    X(control_mbf_bar, 10) X(control_muscle_low_limit, 10) X(control_muscle_standard, 10)          \
    X(control_muscle_top_limit, 10) X(control_muscle_bar, 10)                                      \
    X(control_std_weight, 10) X(control_weight_bar, 10)

// NUVA, NUVEK. 106 fields, 2,190 characters.
#define TV_NUVA_FIELDS(X)                                                                          \
    TV_MEMBER_RUN(X, 30, 50)                                                                       \
    TV_WEIGHT_HEAD(X) X(beauty_weight, 10) TV_COMPOSITION_SIX(X)                                   \
    TV_GRAPH_FOUR(X)                                                                               \
    X(vfa_level, 10) X(vfa_level_bar, 10) X(waist_measurement, 10) X(whr_rate, 10)                 \
    X(body_type_comment, 1000)                                                                     \
    X(body_type_name, 10)                                                                          \
    TV_SEGMENT_JUDGE_RUN(X)                                                                        \
    TV_BLOOD_RUN(X)                                                                                \
    X(weight_control, 10) X(mbf_control, 10) X(muscle_control, 10)                                 \
    X(control_guide_value_1, 10) X(control_guide_value_2, 10) X(control_guide_value_3, 10)         \
    X(bmr, 10) X(calory, 10) X(body_age, 10) X(impedance, 10)                                      \
    X(guide_kcal, 10)                                                                              \
    X(control_guide_text_1, 30) X(control_guide_text_2, 30) X(control_guide_text_3, 30)            \
    X(control_guide_text_4, 30)                                                                    \
    X(edema_judge_code, 10)                                                                        \
    X(control_mbf_low_limit, 10) X(control_mbf_standard, 10) X(control_mbf_top_limit, 10)          \
    X(control_mbf_bar, 10) X(control_muscle_low_limit, 10) X(control_muscle_standard, 10)          \
    X(control_muscle_top_limit, 10) X(control_muscle_bar, 10)                                      \
    X(control_std_weight, 10) X(control_weight_bar, 10)                                            \
    TV_SHORT_PRACTICAL_RUN(X)

// The pedometer sheet. 72 fields, 5,230 characters (a joined line is cut at 5,000).
#define TV_INTENSITY_NINE(X, day)                                                                  \
    X(day##_intensity1, 10) X(day##_intensity2, 10) X(day##_intensity3, 10)                        \
        X(day##_intensity4, 10) X(day##_intensity5, 10) X(day##_intensity6, 10)                    \
            X(day##_intensity7, 10) X(day##_intensity8, 10) X(day##_intensity9, 10)
// Fifteen fields and 2,150 characters for one day: 20 for the date, 2,000 for the activity, four
// fields of 10, then nine intensities of 10. The prefix is handed on to TV_INTENSITY_NINE, so
// max_day gives max_day_date as well as max_day_intensity1, and the record can hold two days
// without a clash of names.
#define TV_LIFECORDER_DAY(X, day)                                                                  \
    X(day##_date, 20) X(day##_activity, 2000) X(day##_step_count, 10) X(day##_aee, 10)             \
        X(day##_dee, 10) X(day##_intensity_total, 10) TV_INTENSITY_NINE(X, day)
// The ID comes first and the date and time are 20 wide, so the usual member run does not fit. The
// two days begin at characters 460 and 2,610 and take 4,300 of the 5,230. Joined whole with
// one-character separators the fields make 5,230 + 71 = 5,301 characters, more than
// kInterfaceLineWidth holds; the end of the list, with the step graph fields, is what lies beyond
// it. No model leads to this record through Export_Text_Record_Of.
#define TV_LIFECORDER_FIELDS(X)                                                                    \
    X(id_number, 30) X(mname, 50) X(received_date, 20) X(received_time, 20)                        \
    X(height, 10) X(weight, 10) X(age, 10) X(sex, 10)                                              \
    X(before_period, 20) X(before_avg_aee, 10) X(before_attainment, 10) X(before_pbf, 10)          \
    X(current_period, 20) X(current_avg_aee, 10) X(current_attainment, 10) X(current_pbf, 10)      \
    X(std_weight, 20) X(std_tbw, 10) X(std_protein, 10) X(std_mineral, 10) X(std_mbf, 10)          \
    X(current_date, 20) X(current_weight, 10) X(current_tbw, 10) X(current_protein, 10)            \
    X(current_mineral, 10) X(current_mbf, 10)                                                      \
    X(before_date, 20) X(before_weight, 10) X(before_tbw, 10) X(before_protein, 10)                \
    X(before_mineral, 10) X(before_mbf, 10)                                                        \
    TV_LIFECORDER_DAY(X, max_day)                                                                  \
    TV_LIFECORDER_DAY(X, avg_day)                                                                  \
    X(aee_graph_days, 10) X(aee_graph_first_date, 10) X(aee_graph_last_date, 10)                   \
    X(aee_graph_values, 200) X(target_aee, 10)                                                     \
    X(step_graph_days, 10) X(step_graph_first_date, 10) X(step_graph_last_date, 10)                \
    X(step_graph_values, 200)

// Every record: its family, its global and its fields. The initialiser of each
// is the global's name followed by "_INIT".
#define TV_EXPORT_RECORDS(R)                                                            \
    R(DELKARPLUSII, DELKARPLUSII_Measure_Data_For_Interface, TV_DELKARPLUSII_FIELDS)    \
    R(DELKARPLUS, DELKARPLUS_Measure_Data_For_Interface, TV_DELKARPLUS_FIELDS)          \
    R(PYRANOPLUS, PYRANOPLUS_Measure_Data_For_Interface, TV_PYRANOPLUS_FIELDS)          \
    R(OBRU66, OBRU66_Measure_Data_For_Interface, TV_OBRU66_FIELDS)                      \
    R(MIRDA44, MIRDA44_Measure_Data_For_Interface, TV_MIRDA44_FIELDS)                   \
    R(CORVA_NIL_810, CORVA_NIL_810_Data_For_Interface, TV_CORVA_NIL_810_FIELDS)         \
    R(CORVANIL610, CORVANIL610_Measure_Data_For_Interface, TV_CORVANIL610_FIELDS)       \
    R(SUVO, SUVO_Measure_Data_For_Interface, TV_SUVO_FIELDS)                            \
    R(OMRE414, OMRE414_Measure_Data_For_Interface, TV_OMRE414_FIELDS)                   \
    R(RUNO, RUNO_Measure_Data_For_Interface, TV_RUNO_FIELDS)                            \
    R(VESTRA730, VESTRA730_Measure_Data_For_Interface, TV_VESTRA730_FIELDS)             \
    R(TL520, TL520_Measure_Data_For_Interface, TV_TL520_FIELDS)                         \
    R(EZA, EZA_Data_For_Interface, TV_EZA_FIELDS)                                       \
    R(NUVA, NUVA_Data_For_Interface, TV_NUVA_FIELDS)                                    \
    R(Lifecorder, Lifecorder_Data_For_Interface, TV_LIFECORDER_FIELDS)

// ---- Record machinery ---------------------------------------------------------

// One field of a record: its name and its width in characters.
struct ExportFieldDef {
    // Made from the field list by stringising the name, so it matches the enumerator letter for
    // letter. indexOf compares against it exactly, including case, and reads it as Latin-1.
    const char* name;
    // Counted in QChar units, the unit in which setAt cuts and pads, not in bytes of an encoded
    // file. Changing a width moves the offsets of the fields after it and the total, both of which
    // are worked out anew at compile time.
    int width;
};

// A record's description: its fields in record order, where each starts in the
// record's text, and the total width.
struct ExportRecordLayout {
    // The name of the global record, such as EZA_Data_For_Interface, not the short family name.
    const char* name;
    // Points to `count` definitions that the layout does not own. For the global records they are
    // constant tables that last as long as the program.
    const ExportFieldDef* fields;
    // One entry per field, the sum of the widths before it. For a record that begins with widths
    // 10, 10, 30, 50 the fifth field starts at 100. These must agree with `fields`, since setAt
    // takes the start from here and the length from there.
    const int* offsets;
    // The number of entries in both tables and the upper bound of the range checks: indexes run
    // from 0 to count - 1, field numbers from 1 to count.
    int count;
    // The length of the record's text. It equals the last field's offset plus its width, which is
    // why a write bounded by a field's width stays inside the text.
    int total;
};

// A record of fixed-width text fields, kept as one text of layout.total
// characters. A field never stored since start-up holds NUL characters; storing
// puts the value left-aligned, cut to the field's width or padded with blanks.
class FixedFieldRecord {
public:
    // Keeps a pointer to the layout, so the layout must outlive the record; a temporary must not
    // be passed. The text gets its full length here, filled with NUL characters, and setAt and
    // blank only overwrite it afterwards.
    explicit FixedFieldRecord(const ExportRecordLayout& layout);

    // Gives access to names, widths and offsets for code that handles a record without knowing its
    // family's enum.
    const ExportRecordLayout& layout() const { return *layout_; }
    // Also the highest valid field number, which is why Export_Record_All_Fields counts from 1 up
    // to and including it.
    int fieldCount() const { return layout_->count; }
    // Fields by index in record order (0-based); an index outside the record is ignored.
    void setAt(int index, const QString& value);
    // Returns the field at its full width with its padding, so a stored "72.5" comes back from a
    // field of 10 with six blanks after it and must be trimmed before it is compared or converted.
    // An index outside the record gives an empty text, which tells it apart from a blank field.
    QString at(int index) const;
    // Fields by their number (1-based, as the field tables count them).
    void setNumber(int number, const QString& value) { setAt(number - 1, value); }
    // Number 1 is index 0. Number 0 becomes index -1 and gives an empty text, as does a number
    // above fieldCount(). Join_Export_Fields reads the record through this member, so the numbers
    // of a text-record order can be used unchanged.
    QString number(int number) const { return at(number - 1); }
    // Fields by name: -1 / false when the record has no such field.
    int indexOf(QStringView name) const;
    // Looks the name up by a linear search and then stores like setAt. True means that the field
    // exists, not that the whole value fitted: one that is too long is cut without notice. On
    // false the record is unchanged.
    bool setByName(QStringView name, const QString& value);
    // Every field to blanks.
    void blank();
    // The whole record, every field at its full width.
    const QString& text() const { return data_; }

private:
    // Not owned. Copying a record copies this pointer together with the text, so the copy goes on
    // using the same layout while its fields can be changed separately.
    const ExportRecordLayout* layout_;
    // Stays layout_->total characters long from construction on: setAt replaces characters in
    // place and blank refills the existing length. The offsets depend on this, so nothing may be
    // inserted or removed.
    QString data_;
};

// A record whose fields are named by the enum `Field` of its own family, so a
// field of one record cannot be stored into another.
template <class Field>
class ExportRecord : public FixedFieldRecord {
public:
    using FixedFieldRecord::FixedFieldRecord;
    // The enumerators are numbered from 0 in list order, so the cast alone yields the index. The
    // value is cut or padded as in setAt, and a field of another family is refused by the
    // compiler.
    void set(Field f, const QString& value) { setAt(static_cast<int>(f), value); }
    // Returns the padded text of the field. If neither set nor blank has touched it since
    // start-up, the text consists of NUL characters, which do not look like blanks to a
    // comparison.
    QString get(Field f) const { return at(static_cast<int>(f)); }
    // Turns an enumerator into the number used in the order ranges. EZA_Field::mname has the value
    // 3 and so is number 4, while MIRDA44_Field::mname, where the name comes before the ID, is
    // number 3.
    static constexpr int numberOf(Field f) { return static_cast<int>(f) + 1; }
};

// Takes the name and drops the width. The comma after the last enumerator is allowed, so the lists
// need no special case for their final field.
#define TV_FIELD_ENUM(name, width) name,
// Turns each field into "+1", so a list of three expands to 0 +1 +1 +1. This gives the count as a
// constant without naming a last enumerator, which would otherwise look like a field that could be
// stored.
#define TV_FIELD_COUNT(name, width) +1
// Produces four declarations for one family: the enum, the field count, the global and its
// initialiser. The global and the initialiser are defined in the source file from the same list,
// where a static_assert compares the table's size with this count. The enum is based on uint8_t
// and can therefore number at most 256 fields; the longest list has 137.
#define TV_DECLARE_EXPORT_RECORD(Family, Global, FIELDS)                    \
    enum class Family##_Field : uint8_t { FIELDS(TV_FIELD_ENUM) };          \
    inline constexpr int Family##_Field_Count = 0 FIELDS(TV_FIELD_COUNT);   \
    extern ExportRecord<Family##_Field> Global;                             \
    void Global##_INIT();
// Expands the declarations for the whole list of families. A new record needs its field list and
// one line in TV_EXPORT_RECORDS; the enum, id, global, initialiser and registry entry follow from
// that. To be found by model name it also needs a line in the order table.
TV_EXPORT_RECORDS(TV_DECLARE_EXPORT_RECORD)
#undef TV_DECLARE_EXPORT_RECORD

// The sheet host's name for the initialiser of the VESTRA record.
void Vestra_Measure_Data_For_Interface_INIT();

// ---- Families, line buffer and text-record order ------------------------------

#define TV_FAMILY_ID(Family, Global, FIELDS) Family,
// An id's value is the position of its family in TV_EXPORT_RECORDS, and the registry is indexed
// with it. The values change when the list is reordered, so an id should be kept as an enumerator
// and not stored as a number.
enum class ExportRecordId { TV_EXPORT_RECORDS(TV_FAMILY_ID) };
#undef TV_FAMILY_ID
// Adds one per family whatever its fields are, in the same way as TV_FIELD_COUNT does for the
// fields of a record.
#define TV_FAMILY_COUNT(Family, Global, FIELDS) +1
// Comes to 15 for the present list and sets the size of the registry, so the registry has exactly
// one entry for each id.
inline constexpr int kExportRecordCount = 0 TV_EXPORT_RECORDS(TV_FAMILY_COUNT);
#undef TV_FAMILY_COUNT

// The record of a family, and its initialiser called through the family.
FixedFieldRecord& Export_Record(ExportRecordId id);
// Call this before a new measurement is stored. Storing touches single fields only, so one that
// the new sheet does not print would still show the previous measurement's value. It also replaces
// the NUL characters from start-up with blanks, and writes a trace entry.
void Export_Record_INIT(ExportRecordId id);

// The line into which a record is joined.
inline constexpr int kInterfaceLineWidth = 5000;
// One buffer shared by all families, so it holds one line at a time. Join_Export_Fields does not
// write to it but returns its line as a QString of whatever length the fields need; the limit
// applies only when that line is put in here.
extern FixedText<kInterfaceLineWidth> Make_TEXT_CSV_Measure_Data_For_Interface;
// Blanks the line buffer.
void Make_TEXT_CSV_Measure_Data_For_Interface_INIT();

// The record a measurement is exported with and the field numbers of its text
// record in line order. The model is compared as stored; `kidsMeasurement`
// tells children's from adult measurements of SUVO RUNO and RUNO 627. No value
// for a model without a text record (VESTRA 730 DORE, TENBRIA 2.5 DORE, DELKAR
// DORE outside "JAPAN" and "KOREA").
struct ExportTextRecord {
    // Selects the global record to read, which is not always the one named like the model: "SUVO
    // RUNO" leads to RUNO for a child and to SUVO for an adult. The values must have been stored
    // in this same record beforehand.
    ExportRecordId record;
    // Numbers counted from 1, as number() takes them. The list may move fields and leave some out:
    // for DELKARPLUSII it puts waist_measurement, number 93, between 136 and 137, and for MIRDA44
    // it omits numbers 47 and 89.
    QList<int> order;
};
// Returns the record id and the order, not the values, so the caller still fetches the record with
// Export_Record and joins it. An unknown model or one spelled differently gives no value, and so
// does "DELKAR DORE" with a country other than the two its rules name. The result must be tested
// before it is used.
std::optional<ExportTextRecord> Export_Text_Record_Of(const QString& model, const QString& country,
                                                      bool kidsMeasurement);
// Field numbers written as ranges ("1-43,45,47-87"); none for nullptr.
QList<int> Export_Field_Ranges(const char* ranges);
// 1 to the record's field count: the order of a record joined whole (the pedometer sheet's).
QList<int> Export_Record_All_Fields(ExportRecordId id);

// The fields of `numbers` at their full width, one `separator` between them.
QString Join_Export_Fields(const FixedFieldRecord& record, const QList<int>& numbers, QChar separator);
