/*
 * Answers what the device link must do differently for an analyser, from one constant table
 * searched by name. A hit is a pointer into that table, so it stays valid for the whole run, is
 * never freed and is shared by its callers. Find_Link_Model does the search and keeps its last
 * question and answer per thread; Link_Model_Group_Of goes through it and turns a miss into the
 * group None.
 */
#include "devicelink/decode/link_models.h"

namespace {

using G = Link_Model_Group;
using D = Record_Date_Layout;

// Names must stand here in upper case and without outer blanks, because the search adapts only the
// wanted name. An empty kinds list leaves its first entry null, which switches the kind check off.
const Link_Model kModels[] = {
    {"PLUSOMRE 414", G::PLUSOMRE_414, D::YYMMDDhhmmss, {"V", "K"}, nullptr, nullptr, kKidsChart},
    {"VESTRA 730 DORE", G::None, D::YYMMDDhhmmss, {}, nullptr, nullptr, 0},
    {"OBRU 6.6 DORE", G::QMT, D::QmtYYMMDDhhmm, {}, nullptr, "7", kWhrOrVsr | kJapanWaterRemap},
    {"MIRDA 4.4 DORE", G::QMT, D::QmtYYMMDDhhmm, {}, nullptr, nullptr, kWhrOrVsr},
    {"TENBRIA 2.5 DORE", G::QMT, D::QmtYYMMDDhhmm, {}, nullptr, nullptr, kWhrOrVsr},
    {"DELKAR DORE", G::DP, D::KindYYYYMMDDhhmmss, {}, nullptr, "4", kKindFromDateField | kDelkarWaist},
    {"PYRANO DORE", G::DP, D::KindYYYYMMDDhhmmss, {}, "5", "5", kKindFromDateField | kDelkarWaist},
    {"DELKAR DORE II", G::DP, D::KindYYYYMMDDhhmmss, {}, "4", nullptr,
     kKindFromDateField | kDelkarWaist | kImperialImpedance},
    {"QALM 810", G::QALM, D::KindYYYYMMDDhhmmss, {}, "B", "B", kKindFromDateField | kQalm810Block},
    {"QALM 610", G::QALM, D::KindYYYYMMDDhhmmss, {}, "A", "A", kKindFromDateField | kQalm810Block},
    {"QALM 410", G::QALM, D::YYMMDDhhmmss, {}, nullptr, nullptr, kQalm410Block},
    {"SUVO 582 DORE", G::QALM, D::YYMMDDhhmmss, {}, nullptr, nullptr, kJapanWaistInReserved},
    {"SUVO RUNO", G::SUVO_RUNO, D::YYMMDDhhmmss, {"L"}, nullptr, nullptr, kKidsChart | kKidsBodyTypeInReserved},
    {"RUNO 627", G::RUNO_627, D::YYMMDDhhmmss, {"G", "K"}, nullptr, nullptr, kKidsChart},
    {"NUVA", G::NUVA, D::YYMMDDhhmm, {}, nullptr, nullptr, kNuvaBlock},
    {"NUVEK", G::NUVA, D::YYMMDDhhmm, {}, nullptr, nullptr, kNuvaBlock},
    {"EZA 461", G::NUVA, D::YYMMDDhhmm, {}, nullptr, nullptr, kNuvaBlock},
    {"EZA 868", G::NUVA, D::YYMMDDhhmm, {}, nullptr, nullptr, kNuvaBlock},
    {"TRELLIMAR 520", G::TRELLIMAR_520, D::YYMMDDhhmmss, {"X4", "X5", "X6"}, nullptr, nullptr,
     kGoalSetter | kQalm410Block},
    {"TRELLIMAR 527", G::NUVA, D::YYMMDDhhmm, {}, nullptr, nullptr, kNuvaBlock | kFatMayBeText},
    {"BREV 240", G::NUVA, D::YYMMDDhhmm, {}, nullptr, nullptr, kNuvaBlock | kFatMayBeText},
};

}  // namespace

const Link_Model* Find_Link_Model(const QString& model) {
    // Nearly every call asks for the installation's model (each poll and
    // record does): the last answer is kept.
    thread_local bool known = false;
    thread_local QString asked;
    thread_local const Link_Model* found = nullptr;
    // The text is compared as it was passed in: "nuva" after "NUVA" searches again and finds the
    // same row. A miss is kept too, as nullptr.
    if (known && model == asked) return found;
    const QString wanted = model.trimmed().toUpper();
    found = nullptr;
    for (const Link_Model& m : kModels) {
        if (wanted == QLatin1String(m.name)) {
            found = &m;
            break;
        }
    }
    // The untrimmed text is kept, since the test at the top compares it before trimming.
    asked = model;
    known = true;
    return found;
}

Link_Model_Group Link_Model_Group_Of(const QString& model) {
    const Link_Model* m = Find_Link_Model(model);
    return m ? m->group : Link_Model_Group::None;
}
