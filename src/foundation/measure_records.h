#pragma once
// Records that subsystems hand to each other through globals: the normal-range
// limits a result sheet computes in its first section and reads in the later
// ones, the blood-pressure reading on its way to the database, a member read
// from an outside program's file, the change flags of a member update and the
// member whose pedometer is being read. Each comes with its blanking procedure.
#include <QString>
#include <array>
#include <cstdint>

// A text of exactly `width` characters: a longer value is cut to the width, a
// shorter one is padded with blanks on the right (left-aligned storage).
QString LSet_Text(const QString& value, int width);

// Fixed-length text of N characters. It holds NUL characters until it is first
// assigned, as a fixed-length text that was never written does.
template <int N>
class FixedText {
public:
    FixedText() : s_(N, QChar(0)) {}
    FixedText& operator=(const QString& value) {
        s_ = LSet_Text(value, N);
        return *this;
    }
    const QString& text() const { return s_; }
    operator const QString&() const { return s_; }
    static constexpr int width = N;

private:
    QString s_;
};

// ---- Normal-range limits -------------------------------------------------

// The limits of one measured quantity: level 0 the bar's left end, 1 the lower
// bound of the normal range, 2 the standard, 3 the upper bound, 4 the bar's right end.
struct MeasureInfo_Limit_Structure {
    float min_limit = 0;
    float low_limit = 0;
    float standard = 0;
    float top_limit = 0;
    float max_limit = 0;
};

// The quantities with a limit record: global MeasureInfo_<item>, blanked (all
// five fields 0) by MeasureInfo_<item>_Structure_Init.
#define TV_LIMIT_ITEMS(X) \
    X(SLM)                \
    X(TBW)                \
    X(BONESLIM)           \
    X(MINERAL)            \
    X(VFA)                \
    X(WHR)                \
    X(BODYFAT)            \
    X(MBF)                \
    X(BMI)                \
    X(PBFRATE)            \
    X(BCM)                \
    X(LBM)                \
    X(PROTEIN)

#define TV_DECLARE_LIMIT(item)                            \
    extern MeasureInfo_Limit_Structure MeasureInfo_##item; \
    void MeasureInfo_##item##_Structure_Init();
TV_LIMIT_ITEMS(TV_DECLARE_LIMIT)
#undef TV_DECLARE_LIMIT

// The weight limits; `standard` is the standard weight in kg (the base of the
// other limits), `standard_display` the same in the member's display unit.
struct MeasureInfo_Weight_Structure {
    float min_limit = 0;
    float low_limit = 0;
    float standard = 0;
    float standard_display = 0;
    float top_limit = 0;
    float max_limit = 0;
};
extern MeasureInfo_Weight_Structure MeasureInfo_Weight;
// Every field to 0 except standard_display, which keeps its value until the
// imperial-unit sheet sets it again.
void MeasureInfo_Weight_Structure_Init();

// Segmental lean-mass limits; weight_standard is the segment's level-2 value
// computed on the measured instead of the standard weight.
struct MeasureInfo_Part_Structure {
    float min_limit = 0;
    float low_limit = 0;
    float standard = 0;
    float top_limit = 0;
    float max_limit = 0;
    float weight_standard = 0;
};
extern MeasureInfo_Part_Structure MeasureInfo_SLM_PART_Arm;
extern MeasureInfo_Part_Structure MeasureInfo_SLM_PART_Foot;
extern MeasureInfo_Part_Structure MeasureInfo_SLM_PART_Trunk;
void MeasureInfo_SLM_PART_Arm_Structure_Init();
void MeasureInfo_SLM_PART_Foot_Structure_Init();
void MeasureInfo_SLM_PART_Trunk_Structure_Init();

// Blanks every limit record a result sheet fills before it draws: the items
// above, the weight and the segmental lean mass; `boneMineral` false keeps the
// bone-mineral record (sheets that fill it elsewhere or never).
void MeasureInfo_Sheet_Limits_Init(bool boneMineral = true);
// Segmental lean body mass of the imperial-unit sheet, which fills them
// completely each time; they have no blanking procedure.
extern MeasureInfo_Part_Structure MeasureInfo_LBM_PART_Arm;
extern MeasureInfo_Part_Structure MeasureInfo_LBM_PART_Foot;
extern MeasureInfo_Part_Structure MeasureInfo_LBM_PART_Trunk;

// ---- Blood-pressure reading ----------------------------------------------

struct ELK_Blood_DATA_Record {
    QString blood_date;  // "YYYY-MM-DD"
    QString blood_time;  // hours and minutes followed by ":00"
    QString sys;
    QString dias;
    QString pulse;
    QString mean;  // dias + (sys - dias) / 3, cut to a whole number
    QString prp;   // sys x pulse
};
extern ELK_Blood_DATA_Record ELK_Blood_DATA;
// All seven texts empty.
void ELK_Blood_DATA_Init();

// ---- Member read from an outside program's file ---------------------------

struct Interface_Member_Info_Record {
    QString id_num;
    FixedText<20> pname;
    FixedText<1> sungbyul;  // sex code
    QString birthday;       // year-month-day text
    QString height;
    FixedText<1> calory;  // activity level code
    QString result_file_name;  // name under which the outside program wants the result
};
extern Interface_Member_Info_Record Interface_Member_Info;
// The texts empty, the fixed texts filled with blanks.
void Interface_Member_Info_Init();

// ---- Change flags of a member update --------------------------------------

// The member fields in flag order.
enum class Member_Modify_Field : int {
    id = 0,
    name,
    sex,
    address,
    email_name,
    email_domain,
    birthday,
    telephone,
    activity,
    height,
    weight,
    memo,
    target_pbf,
    wrestler_mode,
};
inline constexpr int kMemberModifyFieldCount = 14;

// -1: the field changed and the update writes it; 0: leave it.
struct Member_Modify_Info_Record {
    std::array<int16_t, kMemberModifyFieldCount> flag{};
    int16_t& operator[](Member_Modify_Field f) { return flag[static_cast<int>(f)]; }
    int16_t operator[](Member_Modify_Field f) const { return flag[static_cast<int>(f)]; }
};
extern Member_Modify_Info_Record Member_Modify_Info_For_Update;
// All fourteen flags 0.
void Member_Modify_Info_For_Update_Init();
// Flags of a member updated from an outside file: ID, name, sex, birthday,
// activity level and height -1; every other field 0.
void Member_Info_For_InterFace_Init();

// ---- Member whose pedometer is read or written ----------------------------

struct LifeCorder_Torvanel_Member_Info {
    QString id_number;
    QString name;
};
extern LifeCorder_Torvanel_Member_Info Torvanel_Member_Info_For_LifeCorder;
// Both texts empty.
void Torvanel_Member_Info_For_LifeCorder_Init();
