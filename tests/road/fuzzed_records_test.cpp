// Mutated measurement records of five models through the record dispatcher:
// numbers far out of range, texts that name no number, empty, long, missing and
// added fields. The program must live through each (the sanitizers stop it at
// the first overflow) and answer the analyser every time; a plain measurement
// afterwards is still stored.
#include "record_fuzz.h"
#include "road_fixture.h"

#include "devicelink/decode/measure_completion.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"

#include <ctime>

namespace {

constexpr int kRandomRecordsPerModel = 40;
// Put into every field of one record each: every conversion of the model meets
// them (the tool benchmarks/frame_fuzz sends all the fuzzer's values).
const std::string kEveryFieldValues[] = {std::string(40, '9'), "-2147483648"};

class FuzzedRecordTest : public RoadFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(FuzzedRecordTest, EveryRecordIsAnsweredAndThePlainOneStored) {
    Pty_Analyser& link = analyser(GetParam());
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    analyser_sim::Measurement m = link.sim.measurement;
    const std::time_t start = timegm(&m.when);
    int minutes = 0;
    // Sends one record, a minute after the one before, so that none is taken for
    // one already stored.
    const auto send = [&](const std::function<std::string()>& make, const std::string& what) {
        const std::time_t at = start + 60 * ++minutes;
        gmtime_r(&at, &m.when);
        const QString record = QString::fromStdString(make());
        // The QMT group gives up asking again after three failures in a row; here
        // every record is asked for.
        intQMTErrorReplyCount = 0;
        const size_t before = link.repliesSeen();
        Receivec_Data_Analyze_And_Save_SQL(record);
        EXPECT_EQ(byteLinkTransferState, 0) << what;
        if (!record.contains(',')) return;  // one field: a reply code, not a measurement
        EXPECT_TRUE(waitFor([&] { return link.repliesSeen() > before; }, 5000)) << what;
    };
    for (const std::string& value : kEveryFieldValues)
        send([&] { return analyser_sim::Record_Fuzzer::everyField(link.sim.model, m, value); }, "every field " + value);
    analyser_sim::Record_Fuzzer fuzzer(20261216);
    for (int i = 0; i < kRandomRecordsPerModel; ++i) {
        std::string what;
        send([&] { return fuzzer.mutated(link.sim.model, m, &what); }, what);
    }
    const int stored = rows("SELECT COUNT(*) FROM member_data");
    // The analyser's own measurement, of a time no record had (the QMT group's
    // analyser sends it again whenever it is asked to).
    const std::time_t last = start + 60 * ++minutes;
    gmtime_r(&last, &link.sim.measurement.when);
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), stored + 1);
}

INSTANTIATE_TEST_SUITE_P(Models, FuzzedRecordTest,
                         ::testing::Values("EZA 461", "DELKAR DORE II", "TRELLIMAR 520", "QALM 810", "OBRU 6.6 DORE"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
