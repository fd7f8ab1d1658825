// The shared measurement records and their blanking procedures.
#include "foundation/measure_records.h"

#include <gtest/gtest.h>

namespace {

// Five different non-zero values, so a limit that a blanking procedure forgets remains visible to
// zero().
void fill(MeasureInfo_Limit_Structure& m) { m = {1, 2, 3, 4, 5}; }
bool zero(const MeasureInfo_Limit_Structure& m) {
    return m.min_limit == 0 && m.low_limit == 0 && m.standard == 0 && m.top_limit == 0 && m.max_limit == 0;
}
// The segment records have a sixth value, weight_standard, which the overload for the plain limit
// records does not know.
bool zero(const MeasureInfo_Part_Structure& m) {
    return m.min_limit == 0 && m.low_limit == 0 && m.standard == 0 && m.top_limit == 0 && m.max_limit == 0 &&
           m.weight_standard == 0;
}

}  // namespace

TEST(MeasureRecords, EveryLimitRecordIsBlankedByItsOwnProcedure) {
    // Pairs each record with the procedure that must blank it, so the loop can check every
    // procedure against all the records.
    struct Item {
        MeasureInfo_Limit_Structure* record;
        void (*init)();
    };
    const Item items[] = {
        {&MeasureInfo_SLM, MeasureInfo_SLM_Structure_Init},
        {&MeasureInfo_TBW, MeasureInfo_TBW_Structure_Init},
        {&MeasureInfo_BONESLIM, MeasureInfo_BONESLIM_Structure_Init},
        {&MeasureInfo_MINERAL, MeasureInfo_MINERAL_Structure_Init},
        {&MeasureInfo_VFA, MeasureInfo_VFA_Structure_Init},
        {&MeasureInfo_WHR, MeasureInfo_WHR_Structure_Init},
        {&MeasureInfo_BODYFAT, MeasureInfo_BODYFAT_Structure_Init},
        {&MeasureInfo_MBF, MeasureInfo_MBF_Structure_Init},
        {&MeasureInfo_BMI, MeasureInfo_BMI_Structure_Init},
        {&MeasureInfo_PBFRATE, MeasureInfo_PBFRATE_Structure_Init},
        {&MeasureInfo_BCM, MeasureInfo_BCM_Structure_Init},
        {&MeasureInfo_LBM, MeasureInfo_LBM_Structure_Init},
        {&MeasureInfo_PROTEIN, MeasureInfo_PROTEIN_Structure_Init},
    };
    // All records are filled before the first procedure runs, so that those not yet blanked can be
    // seen to stay as they were.
    for (const Item& i : items) fill(*i.record);
    for (size_t k = 0; k < std::size(items); ++k) {
        items[k].init();
        // After step k, records 0 to k must be zero and the later ones still filled. With k = 2,
        // SLM, TBW and BONESLIM are zero while MINERAL and the rest are not. A procedure that
        // blanks nothing, or reaches a record further down the list, fails here.
        for (size_t j = 0; j < std::size(items); ++j)
            EXPECT_EQ(zero(*items[j].record), j <= k) << "after init " << k << ", record " << j;
    }
}

TEST(MeasureRecords, WeightBlankingKeepsTheDisplayStandard) {
    // The fourth value, 139.1, lands in standard_display. It differs from the 63.1 in standard, so
    // the last check can tell the two fields apart.
    MeasureInfo_Weight = {40.5f, 55.2f, 63.1f, 139.1f, 70.9f, 90.f};
    MeasureInfo_Weight_Structure_Init();
    EXPECT_EQ(MeasureInfo_Weight.min_limit, 0);
    EXPECT_EQ(MeasureInfo_Weight.low_limit, 0);
    EXPECT_EQ(MeasureInfo_Weight.standard, 0);
    EXPECT_EQ(MeasureInfo_Weight.top_limit, 0);
    EXPECT_EQ(MeasureInfo_Weight.max_limit, 0);
    // The initialiser leaves this field alone, so code that needs it cleared has to do so itself.
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.standard_display, 139.1f);
}

TEST(MeasureRecords, SegmentBlankingClearsAllSixFields) {
    // The loop goes over pointers so that the assignment reaches the global records and not
    // copies.
    for (auto* seg : {&MeasureInfo_SLM_PART_Arm, &MeasureInfo_SLM_PART_Foot, &MeasureInfo_SLM_PART_Trunk})
        *seg = {1, 2, 3, 4, 5, 6};
    MeasureInfo_SLM_PART_Arm_Structure_Init();
    MeasureInfo_SLM_PART_Foot_Structure_Init();
    MeasureInfo_SLM_PART_Trunk_Structure_Init();
    EXPECT_TRUE(zero(MeasureInfo_SLM_PART_Arm));
    EXPECT_TRUE(zero(MeasureInfo_SLM_PART_Foot));
    EXPECT_TRUE(zero(MeasureInfo_SLM_PART_Trunk));
}

TEST(MeasureRecords, BloodReadingAndPedometerMemberAreEmptied) {
    ELK_Blood_DATA = {"2024-03-05", "14:07:00", "120", "80", "70", "93", "8400"};
    ELK_Blood_DATA_Init();
    // Again pointers, one for each of the seven strings, so every field set above is checked.
    for (const QString* s : {&ELK_Blood_DATA.blood_date, &ELK_Blood_DATA.blood_time, &ELK_Blood_DATA.sys,
                             &ELK_Blood_DATA.dias, &ELK_Blood_DATA.pulse, &ELK_Blood_DATA.mean, &ELK_Blood_DATA.prp})
        EXPECT_TRUE(s->isEmpty());

    Torvanel_Member_Info_For_LifeCorder = {"000123", "Kim"};
    Torvanel_Member_Info_For_LifeCorder_Init();
    EXPECT_TRUE(Torvanel_Member_Info_For_LifeCorder.id_number.isEmpty());
    EXPECT_TRUE(Torvanel_Member_Info_For_LifeCorder.name.isEmpty());
}

TEST(MeasureRecords, ImportedMemberKeepsFixedWidthsAndBlanksThem) {
    Interface_Member_Info.id_num = "000123";
    Interface_Member_Info.pname = "A name of more than twenty characters";
    Interface_Member_Info.sungbyul = "10";
    Interface_Member_Info.calory = "";
    Interface_Member_Info.result_file_name = "RESULT01";
    // pname holds 20 characters, and the twentieth is the space after "than". The next two fields
    // are one character wide: "10" is cut to "1", and a value that is too short is padded with a
    // space.
    EXPECT_EQ(Interface_Member_Info.pname.text(), "A name of more than ");
    EXPECT_EQ(Interface_Member_Info.sungbyul.text(), "1");
    EXPECT_EQ(Interface_Member_Info.calory.text(), " ");

    Interface_Member_Info_Init();
    // Two kinds of field end up differently. Plain strings become empty, while the fixed-width
    // ones keep their length and hold only spaces, so isEmpty() is no test for a blank pname.
    EXPECT_TRUE(Interface_Member_Info.id_num.isEmpty());
    EXPECT_TRUE(Interface_Member_Info.birthday.isEmpty());
    EXPECT_TRUE(Interface_Member_Info.height.isEmpty());
    EXPECT_TRUE(Interface_Member_Info.result_file_name.isEmpty());
    EXPECT_EQ(Interface_Member_Info.pname.text(), QString(20, ' '));
    EXPECT_EQ(Interface_Member_Info.sungbyul.text(), " ");
    EXPECT_EQ(Interface_Member_Info.calory.text(), " ");
}

TEST(MeasureRecords, UpdateFlagsClearedOrPresetForAnImportedMember) {
    using F = Member_Modify_Field;
    // Every flag starts at -1, so each 0 found afterwards was written by the procedure.
    Member_Modify_Info_For_Update.flag.fill(-1);
    Member_Modify_Info_For_Update_Init();
    for (int16_t f : Member_Modify_Info_For_Update.flag) EXPECT_EQ(f, 0);

    Member_Modify_Info_For_Update.flag.fill(-1);
    Member_Info_For_InterFace_Init();
    // For an imported member these six fields end with the flag at -1 and all others at 0. A field
    // added to the import has to be added here too.
    const F written[] = {F::id, F::name, F::sex, F::birthday, F::activity, F::height};
    for (int i = 0; i < kMemberModifyFieldCount; ++i) {
        // The cast visits every flag by its index, so the enum values have to run from 0 to
        // kMemberModifyFieldCount - 1 without gaps.
        const F f = static_cast<F>(i);
        const bool expected = std::find(std::begin(written), std::end(written), f) != std::end(written);
        EXPECT_EQ(Member_Modify_Info_For_Update[f], expected ? -1 : 0) << "flag " << i;
    }
}

TEST(MeasureRecords, SheetBlankingClearsEveryRecordOrKeepsTheBoneMineralOne) {
    for (const bool boneMineral : {true, false}) {
        // The records are filled anew in each round, because the round before has cleared them. A
        // few records stand for their groups: plain limits, weight and segments.
        fill(MeasureInfo_SLM);
        fill(MeasureInfo_PROTEIN);
        fill(MeasureInfo_BONESLIM);
        MeasureInfo_Weight.standard = 60;
        MeasureInfo_SLM_PART_Trunk = {1, 2, 3, 4, 5, 6};
        MeasureInfo_Sheet_Limits_Init(boneMineral);
        EXPECT_TRUE(zero(MeasureInfo_SLM));
        EXPECT_TRUE(zero(MeasureInfo_PROTEIN));
        EXPECT_TRUE(zero(MeasureInfo_SLM_PART_Trunk));
        EXPECT_EQ(MeasureInfo_Weight.standard, 0);
        // The argument decides about this record alone: true clears it with the others, false
        // leaves it filled.
        EXPECT_EQ(zero(MeasureInfo_BONESLIM), boneMineral);
        // The round with false leaves BONESLIM filled on purpose. Blanking it here keeps those
        // values from reaching other tests through the global record.
        MeasureInfo_BONESLIM_Structure_Init();
    }
}
