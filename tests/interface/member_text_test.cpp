// The check of one member's text in the two layouts: fields, limits, messages
// by country, the end request and the import's numeric-ID rule.
#include "database/settings.h"
#include "foundation/locale.h"
#include "interface/member_file.h"

#include <gtest/gtest.h>

namespace {

// Feeds single member lines to Interface_Member_Text_Check and compares validity, the normalised
// fields and the collected messages. The check depends on globals for country, model, ID length
// and decimal sign, so the fixture saves them, sets fixed values and restores them afterwards.
// Country and model also choose the layout, and therefore each test sets what it needs before the
// call. The check's last argument tells an import from the ordinary reading of a member text,
// which changes the rules for IDs and for the end request.
class MemberText : public ::testing::Test {
protected:
    // Saves first, then sets. The values are listed in the order of the fields of `saved`, so a
    // change to one needs the same change in the other. Country and model are left to the tests.
    void SetUp() override {
        saved = {strMultiCountry, strSelectMachine, intUsedIDNumberLength, tfDecimalComma, tfAgeApplyOption};
        // With a length of 6, 5871 becomes 005871 and 12345678 keeps its last six digits, 345678.
        intUsedIDNumberLength = 6;
        tfDecimalComma = false;
        tfAgeApplyOption = false;
    }
    // Runs after a failed ASSERT as well, so later tests do not inherit these settings.
    void TearDown() override {
        strMultiCountry = saved.country;
        strSelectMachine = saved.model;
        intUsedIDNumberLength = saved.idLength;
        tfDecimalComma = saved.decimalComma;
        tfAgeApplyOption = saved.koreanAge;
    }
    struct {
        QString country, model;
        int idLength;
        bool decimalComma, koreanAge;
    } saved;
};

// One line of text with its expected outcome. The texts are UTF-8, and the expected fields are
// compared only when the line is valid, so refused lines leave them empty.
struct Case {
    const char* country;
    const char* model;
    const char* text;
    bool valid;
    const char* id;        // expected ID when valid
    const char* height;    // expected height text when valid
    const char* calory;    // expected activity code when valid
    const char* messages;  // the messages, each after "\r\n"
    // Defaults to empty, so that only the lines with a seventh field have to name it.
    const char* resultName = "";
};

TEST_F(MemberText, FieldsLimitsAndMessages) {
    const char* const D = "DELKAR DORE II";  // height 110 to 200
    // Both height limits are inclusive: 110 and 200 pass, 109.9 and 200.1 do not. A missing or
    // unknown activity code, such as 7, becomes 2. Too few fields, or a sex or height that is no
    // number, refuse the line without a message, while several empty fields each add theirs. In
    // the JAPAN model layout 1725 means 172.5, so 2100 is 210 and over the limit.
    const Case cases[] = {
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|172.5", true, "005871", "172.5", "2", ""},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|172.5\r\n", true, "005871", "172.5", "2", ""},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|172.5|3|next", true, "005871", "172.5", "3", "", "next"},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|172.5|4", true, "005871", "172.5", "4", ""},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|172.5|7", true, "005871", "172.5", "2", ""},
        {"ENGLISH", D, " 58 71 |KIM|5|1980-05-30|200", true, "005871", "200", "2", ""},
        {"ENGLISH", D, "12345678|KIM|1|1980-05-30|110", true, "345678", "110", "2", ""},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|172.5|2|../../x", true, "005871", "172.5", "2", "", "x"},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|172.5|2|C:\\out\\..", true, "005871", "172.5", "2", "", ""},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|200.1", false, "", "", "", "\r\nHeight Max Limited Over "},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|109.9", false, "", "", "", "\r\nHeight Low Limited Under "},
        {"ENGLISH", "QALM 810", "5871|KIM|1|1980-05-30|80", true, "005871", "80", "2", ""},
        {"ENGLISH", D, "|||1980-05-30|172.5", false, "", "", "",
         "\r\nMember ID Number is Empty\r\nMember Name is Empty\r\nMember Gender is Empty"},
        {"ENGLISH", D, "5871|KIM|1|30.02.1980|172.5", false, "", "", "", "\r\n Birthday is not Date Type "},
        {"ENGLISH", D, "5871|KIM|1|2025-01-01|172.5", false, "", "", "",
         "\r\nNot allowed permission ==> Checked Member Birth Day  "},
        {"ENGLISH", D, "5871|KIM|1||", false, "", "", "", ""},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30", false, "", "", "", ""},
        {"ENGLISH", D, "5871|KIM|1", false, "", "", "", ""},
        {"ENGLISH", D, "5871|KIM|x|1980-05-30|172.5", false, "", "", "", ""},
        // A height that is no finite number is no height.
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|nan", false, "", "", "", ""},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|-nan", false, "", "", "", ""},
        {"ENGLISH", D, "5871|KIM|1|1980-05-30|inf", false, "", "", "", ""},
        {"JAPAN", "QALM 810", "5871,1,19800530,nan,TANAKA", false, "", "", "", ""},
        {"GERMAN", D, "5871|KIM|1|1980-05-30|250", false, "", "", "", "\r\nZu groß, überm Limit "},
        {"KOREA", D, "5871||1|1980-05-30|172.5", false, "", "", "", "\r\n이름이 공백입니다."},
        // JAPAN with another model: the standard layout with ",".
        {"JAPAN", D, "5871,KIM,1,1980-05-30,172.5", true, "005871", "172.5", "2", ""},
        // The JAPAN model layout: ID, sex, YYYYMMDD, tenths of cm, name.
        {"JAPAN", "QALM 810", "5871,1,19800530,1725,TANAKA", true, "005871", "172.5", "2", ""},
        {"JAPAN", "QALM 810", "5871,1,1980-5-30,1725,TANAKA", false, "", "", "", "\r\n Birthday is not Date Type "},
        {"JAPAN", "QALM 810", "1234567,1,19800530,1725,TANAKA", false, "", "", "",
         "\r\nID Number Length Limited Over"},
        {"JAPAN", "QALM 810", "5871,1,19800530,2100,", false, "", "", "",
         "\r\nHeight Max Limited Over \r\nMember Name is Empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.text);
        // Both globals must be set before the call below, because Interface_Member_File_Layout
        // takes no arguments and chooses by them.
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        const Member_File_Check check = Interface_Member_Text_Check(
            QString::fromUtf8(c.text), Interface_Member_File_Layout(), false);
        EXPECT_EQ(check.valid, c.valid);
        EXPECT_FALSE(check.kill);
        // Compared for valid lines too, which must have no message at all.
        EXPECT_EQ(check.messages, QString::fromUtf8(c.messages));
        // For a refused line the contents of `member` are not part of what is tested.
        if (!c.valid) continue;
        EXPECT_EQ(check.member.id_num, c.id);
        EXPECT_EQ(check.member.height, c.height);
        EXPECT_EQ(QString(check.member.calory), c.calory);
        // 19800530 and 1980-05-30 must both come out in the form with dashes.
        EXPECT_EQ(check.member.birthday, "1980-05-30");
        EXPECT_EQ(check.member.result_file_name, c.resultName);
    }
}

TEST_F(MemberText, OnlyALoneKillEndsTheProgram) {
    strSelectMachine = "DELKAR DORE II";
    // Case and surrounding spaces do not matter, but a bar, a line end or further letters make it
    // ordinary text.
    const std::pair<const char*, bool> cases[] = {
        {"KILL", true}, {" kill ", true}, {"Kill", true}, {"KILL|", false}, {"KILL\r\n", false}, {"KILLED", false}};
    for (const auto& [text, kill] : cases) {
        SCOPED_TRACE(text);
        strMultiCountry = "ENGLISH";
        EXPECT_EQ(Interface_Member_Text_Check(text, Member_File_Layout::Standard, false).kill, kill);
        // The same word inside an imported file must not end the program, and neither may it in
        // the JAPAN model layout.
        EXPECT_FALSE(Interface_Member_Text_Check(text, Member_File_Layout::Standard, true).kill);  // import
        EXPECT_FALSE(Interface_Member_Text_Check(text, Member_File_Layout::JapanModel, false).kill);
    }
}

TEST_F(MemberText, ImportWantsNumericIDsExceptForTheLetterModels) {
    strMultiCountry = "KOREA";
    // The flag tells whether an import accepts the ID 58A1, which contains a letter, on that
    // model.
    const std::pair<const char*, bool> models[] = {{"QALM 810", false}, {"EZA 461", true}, {"BREV 240", true}};
    for (const auto& [model, valid] : models) {
        SCOPED_TRACE(model);
        strSelectMachine = model;
        EXPECT_EQ(Interface_Member_Text_Check("58A1|KIM|1|1980-05-30|172.5", Member_File_Layout::Standard, true).valid,
                  valid);
        // Outside an import the letter is accepted on all three models, so the numeric rule
        // belongs to the import alone.
        EXPECT_TRUE(Interface_Member_Text_Check("58A1|KIM|1|1980-05-30|172.5", Member_File_Layout::Standard, false).valid);
    }
}

TEST(InterfaceFileNames, StampAndSafeNames) {
    // Hour, minute, second and millisecond are joined without leading zeros: 9, 5, 7 and 42 give
    // 95742. Different times can therefore share a stamp.
    EXPECT_EQ(Interface_File_Stamp(QTime(9, 5, 7, 42)), "95742");
    EXPECT_EQ(Interface_File_Stamp(QTime(23, 59, 59, 999)), "235959999");
    // Only the part after the last slash or backslash is kept, with the case of its ending. Outer
    // spaces and control characters are dropped, and a name made only of path parts becomes empty.
    const std::pair<const char*, const char*> names[] = {
        {"result", "result"}, {"../../x", "x"}, {"a/b\\c.TXT", "c.TXT"}, {"..", ""}, {"/", ""},
        {" name\r\n", "name"}, {"a\tb", "ab"}};
    for (const auto& [in, out] : names) EXPECT_EQ(Interface_Safe_File_Name(in), out) << in;
}

}  // namespace
