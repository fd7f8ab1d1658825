// The reply tells the analyser the truth: the positive reply goes out exactly
// when the measurement's row is on disk. Mutated measurements (numbers that are
// none, texts longer than their columns, a missing table), and a frame that
// never ends.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "platform/msgbox.h"

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVANEL_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TORVANEL_TEST_ASAN 1
#endif
#ifdef TORVANEL_TEST_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace {

struct Mutation {
    const char* name;
    mpc::Column column;
    const char* sent;
    bool stored;
};

std::ostream& operator<<(std::ostream& os, const Mutation& m) { return os << m.name; }

constexpr const char* kFortyNines = "9999999999999999999999999999999999999999";

// EZA 461 sends every one of these columns.
const Mutation kMutations[] = {
    {"as the analyser sends it", mpc::sex, "1", true},
    {"sex empty", mpc::sex, "", true},
    {"sex not a number", mpc::sex, "M", false},
    {"sex a number in words", mpc::sex, "one", false},
    {"mode of its column's 5 characters", mpc::mode, "ABCDE", true},
    {"mode longer than its column", mpc::mode, "ABCDEF", false},
    {"fat type longer than its column", mpc::fat_type, "123456", false},
    {"muscle control value longer than its column", mpc::muscle_control_value, "+12.345", false},
    {"judgement longer than its column", mpc::right_hand_mbf_judge, "HIGHER", false},
    {"weight not a number", mpc::weight, "6A3", false},
    {"percent body fat empty", mpc::pbf_rate, "", false},
    {"basal metabolic rate beyond 16 bits", mpc::bmr, "99999", false},
    {"visceral fat area not a number reads as 0", mpc::vfa, "abc", true},
    // A number past the range of its value is that value's invalid one: a failure
    // where a text that is no number fails, 0 where such a text reads as 0.
    {"percent body fat past single precision", mpc::pbf_rate, "1e308", false},
    {"weight past single precision", mpc::weight, "-1e308", false},
    {"practical limit of 40 nines reads as 0", mpc::practical_tbw_under, kFortyNines, true},
    {"lean-mass limit past single precision reads as 0", mpc::lbm_max_limit, kFortyNines, true},
};

class MutatedMeasurementTest : public RoadFixture, public ::testing::WithParamInterface<Mutation> {};

TEST_P(MutatedMeasurementTest, PositiveReplyExactlyWhenTheRowIsStored) {
    analyser("EZA 461");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    ASSERT_GE(position(GetParam().column), 0);
    setField(GetParam().column, GetParam().sent);
    ASSERT_TRUE(sendAndWaitForReply());

    const int stored = rows("SELECT COUNT(*) FROM member_data");
    EXPECT_EQ(stored, GetParam().stored ? 1 : 0);
    EXPECT_EQ(pty->countFromProgram(kPositive), stored);
    EXPECT_EQ(pty->countFromProgram(kNegative), 1 - stored);
    if (stored) {
        EXPECT_EQ(errorRows(), 0);
        return;
    }
    // Every failure is in the error log; a failed save is also shown, once.
    EXPECT_EQ(errorRows(), 1);
    EXPECT_LE(platform::msgboxShown().size(), 1u);
    EXPECT_FLOAT_EQ(query("SELECT weight FROM member_info").Fields(0).toSingle(), 60.0f);
}

INSTANTIATE_TEST_SUITE_P(Fields, MutatedMeasurementTest, ::testing::ValuesIn(kMutations));

class SaveReplyTest : public RoadFixture {};

TEST_F(SaveReplyTest, MissingMeasurementTableIsAFailureShownOnce) {
    analyser("EZA 461");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    objTodayMeasureDB.Execute("DROP TABLE member_data");
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kNegative), 1);
    EXPECT_EQ(pty->countFromProgram(kPositive), 0);
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.contains("00000123"));
    EXPECT_TRUE(platform::msgboxShown()[0].text.contains("member_data"));
    platform::Recordset logged = objErrorLogDB.OpenRecordset("SELECT err_function FROM runtime_err");
    QStringList procedures;
    for (; !logged.IsEOF(); logged.MoveNext()) procedures << logged.Fields(0).toText();
    EXPECT_TRUE(procedures.contains("Insert_Measure_Member_DataBase_SQL")) << procedures.join(", ").toStdString();
}

TEST_F(SaveReplyTest, SegmentValuesPastTheirRangeAreStoredAsZero) {
    analyser("EZA 461");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    setField(mpc::practical_tbw_under, kFortyNines);
    setField(mpc::practical_tbw_top, "368");
    setField(mpc::right_hand_lbm, "1e308");  // its numeric prefix is 1: 0.01
    setField(mpc::lbm_max_limit, std::string(400, '9'));
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    platform::Recordset row =
        query("SELECT practical_limit_data_nuva_nuvek, right_hand_lbm, lbm_max_limit FROM member_data");
    ASSERT_FALSE(row.IsEOF());
    EXPECT_TRUE(row.Fields(0).toText().startsWith("0|368|")) << row.Fields(0).toText().toStdString();
    EXPECT_FLOAT_EQ(row.Fields(1).toSingle(), 0.01f);
    EXPECT_FLOAT_EQ(row.Fields(2).toSingle(), 0.0f);
}

TEST_F(SaveReplyTest, ValueThatCannotBeStoredIsNamedInTheMessage) {
    analyser("EZA 461");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    setField(mpc::sex, "M");
    ASSERT_TRUE(sendAndWaitForReply());
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.contains("sex 'M' is no number"));
    EXPECT_EQ(pty->countFromProgram(kNegative), 1);
}

// Heap in use: what the program holds, whatever the allocator keeps for later.
size_t heapInUse() {
#ifdef TORVANEL_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

TEST_F(SaveReplyTest, FrameWithoutEndIsDroppedAndTheNextMeasurementIsStored) {
    analyser("EZA 461");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    const size_t before = heapInUse();
    {
        // 10 MB after an STX and never an ETX: past 8.4 MB of these bytes a
        // running sum of 32 bits would overflow.
        Flood flood(pty->sim.masterFd(), "\x02" + std::string(10 * 1024 * 1024, '\xFF'));
        ASSERT_TRUE(waitFor([&] { return flood.done(); }, 120000));
    }
    ASSERT_TRUE(waitFor([&] { return Com1().inBufferCount() == 0 && !tfFrameStarted; }, 60000));
    EXPECT_EQ(pty->sim.fromProgram().size(), 0u);  // nothing is answered
    platform::Recordset logged = objErrorLogDB.OpenRecordset("SELECT err_msg FROM runtime_err");
    ASSERT_EQ(logged.RecordCount(), 1);
    EXPECT_TRUE(logged.Fields(0).toText().startsWith("Frame_Too_Long")) << logged.Fields(0).toText().toStdString();

    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 1);
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    const size_t after = heapInUse();
    EXPECT_LT(after, before + 10 * 1024 * 1024) << "before " << before << ", after " << after;
}

}  // namespace
