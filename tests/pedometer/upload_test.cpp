// Writing a member into a maker's pedometer: the member block's bytes, the
// write's call order and its failure, and the offer after a saved measurement,
// after which the device's next read identifies the member.
#include "pedometer/pedometer_fixture.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/link_state.h"
#include "devicelink/store/after_save.h"
#include "foundation/measure_records.h"
#include "pedometer/frm_vuvi_data.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_records.h"
#include "pedometer/lifecorder_upload.h"
#include "platform/msgbox.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class Upload : public PedometerTest {
protected:
    void SetUp() override {
        PedometerTest::SetUp();
        intUsedIDNumberLength = 6;
        strReceivedMemberID = "000123";
        Received_Measure_Values.sngReceivedHeight = 170.5f;
        Received_Measure_Values.sngReceivedWeight = 65;
        Received_Measure_Values.bmr = 1500;
    }
    void TearDown() override {
        strReceivedMemberID.clear();
        Received_Measure_Values = Received_Measure_Values_Structure{};
        PedometerTest::TearDown();
    }
    // The record of a second-format device as read, with a member's values.
    static LifeCorder_Data_Info record(int version) {
        LifeCorder_Data_Info r;
        r.fix_vantu = "VANTU";
        r.device_cord = "LC1";
        r.version = static_cast<uint8_t>(version);
        r.error_cord = 7;
        r.cpu_no = "A12345";
        r.id = "0000000123";
        r.gender = 1;
        r.age = 40;
        r.height = 1705;
        r.weight = 650;
        r.target_aee = 330;
        r.bmr_vantu = 1500;
        r.memory_days = 30;
        r.page_now = 3;
        r.ver2_id = QString(27, '0') + "123";
        r.measurement_flag = 2;
        r.weight_lb = 143;
        return r;
    }
    static QByteArray bytes(const QByteArray& b, int at, int n) { return b.mid(at, n); }
};

const QDateTime kUploadTime(QDate(2013, 4, 19), QTime(14, 5));

TEST_F(Upload, MemberBlockHoldsTheFieldsAtTheirOffsets) {
    QByteArray block;
    ASSERT_EQ(Write_Convert_Flash_Manage_ByteArray(record(2), block, kUploadTime), 0);
    ASSERT_EQ(block.size(), 248);
    EXPECT_EQ(bytes(block, 0, 16), QByteArray("VANTULC1\x02\x00" "A12345", 16));
    EXPECT_EQ(bytes(block, 16, 10), "0000000123");
    EXPECT_EQ(bytes(block, 26, 6).toHex(' '), "20 13 04 19 14 05");
    EXPECT_EQ(bytes(block, 32, 12).toHex(' '), "01 28 a9 06 8a 02 4a 01 dc 05 1e 03");
    EXPECT_EQ(bytes(block, 44, 30), QByteArray(27, '0') + "123");
    EXPECT_EQ(bytes(block, 74, 3).toHex(' '), "02 8f 00");
    EXPECT_EQ(bytes(block, 77, 171), QByteArray(171, '\0'));

    // A first-format device: nothing after byte 43, the sex kept inverted.
    ASSERT_EQ(Write_Convert_Flash_Manage_ByteArray(record(1), block, kUploadTime), 0);
    EXPECT_EQ(bytes(block, 44, 204), QByteArray(204, '\0'));
    EXPECT_EQ(static_cast<int>(block[32]), 0);

    // Texts are cut and filled with blanks.
    LifeCorder_Data_Info r = record(2);
    r.fix_vantu = "VANTUXX";
    r.device_cord = "L";
    ASSERT_EQ(Write_Convert_Flash_Manage_ByteArray(r, block, kUploadTime), 0);
    EXPECT_EQ(bytes(block, 0, 9), QByteArray("VANTUL  \x02", 9));

    // A byte field over 255 is no block at all.
    r.age = 256;
    EXPECT_EQ(Write_Convert_Flash_Manage_ByteArray(r, block, kUploadTime), -30000);
}

TEST_F(Upload, MeasurementIsWrittenWithTheLibrarysCallOrder) {
    addMember("000123", "Ann");
    loadWindowWith();
    device.Plug(makerImage("", 3));
    structLifeCorderFix = LifeCorder_Data_Info{};
    ASSERT_EQ(Convert_Flash_Manage_ByteArray(device.Info_Block()), 0);
    platform::Recordset rs = Get_Measure_Last_Data("000123");
    ASSERT_TRUE(Lifecorder_Write_Member_Info("000123", rs));
    EXPECT_EQ(callOrder(), (QStringList{"Vuvi_CloseAll()", "Vuvi_Open()", "Vuvi_Start()", "Vuvi_BWrite(0,-1,4,248)",
                                        "Vuvi_GetStatus", "Vuvi_Finish()"}));
    const QByteArray written = device.Last_Written_Block();
    EXPECT_EQ(bytes(written, 16, 10), "0000000123");
    EXPECT_EQ(bytes(written, 34, 4).toHex(' '), "a9 06 8a 02");
    // The record keeps the measurement's values and moment, for the reading stored next.
    EXPECT_EQ(structLifeCorderFix.id, "0000000123");
    EXPECT_EQ(structLifeCorderFix.date, QDate(2013, 4, 19));
    EXPECT_EQ(structLifeCorderFix.bmr_vantu, 1500);
    EXPECT_EQ(structLifeCorderFix.age, 40);

    // A write that the device ends with a failing status is a failed upload.
    device.Clear_Calls();
    device.Inject_Failure("Vuvi_GetStatus", 3);
    rs = Get_Measure_Last_Data("000123");
    EXPECT_FALSE(Lifecorder_Write_Member_Info("000123", rs));
    EXPECT_EQ(callOrder().mid(callOrder().size() - 2), (QStringList{"Vuvi_Stop()", "Vuvi_Close()"}));

    // No current measurement: no call at all.
    device.Clear_Calls();
    platform::Recordset none;
    EXPECT_FALSE(Lifecorder_Write_Member_Info("000123", none));
    EXPECT_TRUE(device.Calls().empty());
}

TEST_F(Upload, OfferAfterAMeasurementWritesAFreePedometerWhichIsThenReadForTheMember) {
    addMember("000123", "Ann");
    loadWindowWith("000123");
    device.Plug(makerImage("", 3));
    LifeCorder_Data_Info_Structure_Init();
    ASSERT_EQ(Convert_Flash_Manage_ByteArray(device.Info_Block()), 0);
    platform::Recordset rs;
    byteLifeCorderLinkState = 8;  // the pedometer's reading has not ended: no offer
    Update_Receive_Lifecorder_Data(rs);
    EXPECT_TRUE(messages().isEmpty());

    byteLifeCorderLinkState = 9;
    intLifeCorderRetryCount = 1;
    platform::msgboxQueueAnswer(platform::vbYes);
    Update_Receive_Lifecorder_Data(rs);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], "Lifecorder is Connect \r\n\r\nMember ID     : 000123\r\nMember Height : 170.5cm\r\n"
                             "Member Weight : 65.0kg\r\nB.M.R.           : 1500kcal\r\n\r\n"
                             "Do you want to upload member information to currently connected Lifecorder?");
    EXPECT_EQ(platform::msgboxShown()[0].title, "Lifecorder Member Registration");
    EXPECT_EQ(byteLifeCorderLinkState, 0);  // read again
    EXPECT_EQ(intLifeCorderRetryCount, 0);

    // The next tick finds the member by the ID now in the device.
    platform::msgboxClearShown();
    QString member;
    whileReadAndSaveOpen([&] { member = frmVuviData.lblDisplayMemberID->text(); });
    trmLifeCorder_Timer();
    EXPECT_TRUE(m_windowRan);
    EXPECT_EQ(member, "000123");
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

    // The same member again: a confirmation, the link left at 9.
    byteLifeCorderLinkState = 9;
    platform::msgboxQueueAnswer(platform::vbYes);
    Update_Receive_Lifecorder_Data(rs);
    ASSERT_EQ(messages().size(), 2);
    EXPECT_EQ(messages()[1], "Member information of currently connected Lifecorder is uploaded normally.");
    EXPECT_EQ(byteLifeCorderLinkState, 9);

    // A pedometer of another member is left alone, without a question.
    platform::msgboxClearShown();
    strReceivedMemberID = "000456";
    device.Clear_Calls();
    Update_Receive_Lifecorder_Data(rs);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(device.Calls().empty());
}

TEST_F(Upload, FailedWriteIsNeitherConfirmedNorReadAgain) {
    addMember("000123", "Ann");
    loadWindowWith();
    device.Plug(makerImage("123", 3));
    ASSERT_EQ(Convert_Flash_Manage_ByteArray(device.Info_Block()), 0);
    byteLifeCorderLinkState = 9;
    device.Inject_Failure("Vuvi_BWrite", 0);
    platform::msgboxQueueAnswer(platform::vbYes);
    platform::Recordset rs;
    Update_Receive_Lifecorder_Data(rs);
    EXPECT_EQ(messages().size(), 1);  // the question only
    EXPECT_EQ(byteLifeCorderLinkState, 9);
}

}  // namespace
