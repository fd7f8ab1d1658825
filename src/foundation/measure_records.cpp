/*
 * Defines the global records that parts of the program pass data through, and resets them to a
 * known state. Assigning `{}` returns a record to its member defaults; where a value has to
 * survive, it is copied out first and put back afterwards. The sheet reset runs the single resets
 * in turn. Nothing here takes a lock.
 */
#include "foundation/measure_records.h"

QString LSet_Text(const QString& value, int width) {
    // With width 4, "ABCDEF" becomes "ABCD" and "AB" becomes "AB" plus two blanks; a text of just
    // that width passes whole.
    if (value.size() >= width) return value.left(width);
    return value + QString(width - value.size(), QLatin1Char(' '));
}

// Each name in TV_LIMIT_ITEMS gets its global and its blanking here, so a name added to that list
// is also blanked by MeasureInfo_Sheet_Limits_Init.
#define TV_DEFINE_LIMIT(item)                           \
    MeasureInfo_Limit_Structure MeasureInfo_##item;      \
    void MeasureInfo_##item##_Structure_Init() { MeasureInfo_##item = {}; }
TV_LIMIT_ITEMS(TV_DEFINE_LIMIT)
#undef TV_DEFINE_LIMIT

MeasureInfo_Weight_Structure MeasureInfo_Weight;

void MeasureInfo_Weight_Structure_Init() {
    const float display = MeasureInfo_Weight.standard_display;
    MeasureInfo_Weight = {};
    MeasureInfo_Weight.standard_display = display;
}

MeasureInfo_Part_Structure MeasureInfo_SLM_PART_Arm;
MeasureInfo_Part_Structure MeasureInfo_SLM_PART_Foot;
MeasureInfo_Part_Structure MeasureInfo_SLM_PART_Trunk;
MeasureInfo_Part_Structure MeasureInfo_LBM_PART_Arm;
MeasureInfo_Part_Structure MeasureInfo_LBM_PART_Foot;
MeasureInfo_Part_Structure MeasureInfo_LBM_PART_Trunk;

void MeasureInfo_SLM_PART_Arm_Structure_Init() { MeasureInfo_SLM_PART_Arm = {}; }
void MeasureInfo_SLM_PART_Foot_Structure_Init() { MeasureInfo_SLM_PART_Foot = {}; }
void MeasureInfo_SLM_PART_Trunk_Structure_Init() { MeasureInfo_SLM_PART_Trunk = {}; }

void MeasureInfo_Sheet_Limits_Init(bool boneMineral) {
    // Copied before the loop, since the list includes BONESLIM and its blanking would lose the
    // values.
    const MeasureInfo_Limit_Structure boneSlm = MeasureInfo_BONESLIM;
#define TV_BLANK_LIMIT(item) MeasureInfo_##item##_Structure_Init();
    TV_LIMIT_ITEMS(TV_BLANK_LIMIT)
#undef TV_BLANK_LIMIT
    if (!boneMineral) MeasureInfo_BONESLIM = boneSlm;
    MeasureInfo_Weight_Structure_Init();
    MeasureInfo_SLM_PART_Arm_Structure_Init();
    MeasureInfo_SLM_PART_Foot_Structure_Init();
    MeasureInfo_SLM_PART_Trunk_Structure_Init();
}

ELK_Blood_DATA_Record ELK_Blood_DATA;

void ELK_Blood_DATA_Init() { ELK_Blood_DATA = {}; }

Interface_Member_Info_Record Interface_Member_Info;

void Interface_Member_Info_Init() {
    Interface_Member_Info.id_num.clear();
    // The assignment runs through LSet_Text, so this holds 20 blanks afterwards and isEmpty() is
    // false on it.
    Interface_Member_Info.pname = QString();
    Interface_Member_Info.sungbyul = QString();
    Interface_Member_Info.birthday.clear();
    Interface_Member_Info.height.clear();
    Interface_Member_Info.calory = QString();
    Interface_Member_Info.result_file_name.clear();
}

Member_Modify_Info_Record Member_Modify_Info_For_Update;

void Member_Modify_Info_For_Update_Init() { Member_Modify_Info_For_Update.flag.fill(0); }

void Member_Info_For_InterFace_Init() {
    using F = Member_Modify_Field;
    auto& m = Member_Modify_Info_For_Update;
    m.flag.fill(0);
    for (F f : {F::id, F::name, F::sex, F::birthday, F::activity, F::height}) m[f] = -1;
}

LifeCorder_Torvanel_Member_Info Torvanel_Member_Info_For_LifeCorder;

void Torvanel_Member_Info_For_LifeCorder_Init() { Torvanel_Member_Info_For_LifeCorder = {}; }
