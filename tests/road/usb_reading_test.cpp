// The USB-memory reading of the NUVA family: a folder stands for the mounted
// volume; its BCAdata.CSV is copied, and each record registered and saved as if
// it had come from the analyser port.
#include "road_fixture.h"

#include "database/settings.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/usb/nuva_usb_mode.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "interface/usb_reading.h"
#include "platform/msgbox.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

class UsbReading : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        strSelectMachine = "NUVA";
        stick = root + "stick/";
        ASSERT_TRUE(QDir().mkpath(stick));
        USB_Volume_Roots = [this] { return QStringList{root + "other/", stick}; };
        saved[0] = tfUseNUVAUSBMode;
        saved[1] = tfNUVAUSBSaveType;
        tfUseNUVAUSBMode = true;
        tfNUVAUSBSaveType = true;
        tfNUVAUSBCancel = false;
        intNUVAUSBState = 1;
        intNUVAUSBBoxMs = 5;
    }
    void TearDown() override {
        waitFor([] { return !NUVA_USB_Reading_Busy(); }, 5000);
        USB_Volume_Roots = USB_Removable_Volume_Roots;
        Received_Record_Hook = nullptr;
        tfUseNUVAUSBMode = saved[0];
        tfNUVAUSBSaveType = saved[1];
        intNUVAUSBState = 1;
        intNUVAUSBBoxMs = 1000;
        RoadFixture::TearDown();
    }

    // NUVA records of members "1" to "n"; `bad` record numbers (from 1) get an age that is no number.
    void writeFile(int n, std::initializer_list<int> bad = {}) {
        const analyser_sim::Model& model = *analyser_sim::findModel("NUVA");
        QByteArray text;
        for (int i = 1; i <= n; ++i) {
            analyser_sim::Measurement m;
            m.id = std::to_string(i);
            m.age = 30;
            m.heightTenths = 1705;
            m.when.tm_min = i;
            if (std::find(bad.begin(), bad.end(), i) != bad.end()) m.fields[4] = "3O";
            text += QByteArray::fromStdString(analyser_sim::measurementRecord(model, m)) + "\r\n";
        }
        QFile file(stick + "BCAdata.CSV");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Ticks until the state is `state` (at most `ticks` ticks); the states passed on the way.
    QList<int> tickUntil(int state, int ticks = 8) {
        QList<int> seen;
        for (int i = 0; i < ticks && intNUVAUSBState != state; ++i) {
            NUVA_USB_Timer_Step();
            seen << intNUVAUSBState;
        }
        return seen;
    }
    bool readingDone() {
        return waitFor([] { return !NUVA_USB_Reading_Busy() && intNUVAUSBState == 6; }, 10000);
    }
    int measurements() { return rows("SELECT COUNT(*) FROM member_data"); }

    QString stick;
    bool saved[2] = {};
};

TEST_F(UsbReading, StoresEveryRecordOnceAndShowsTheStates) {
    writeFile(5);
    EXPECT_EQ(tickUntil(5), (QList<int>{4, 2, 5}));
    NUVA_USB_Timer_Step();
    EXPECT_EQ(intNUVAUSBState, 5);  // records are saved while the state stays 5
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(measurements(), 5);
    EXPECT_EQ(USB_Last_Reading.records, 5);
    EXPECT_TRUE(USB_Last_Reading.skipped.isEmpty());
    EXPECT_TRUE(QFile::exists(Install_Folder("INTERFACE/USB MODE") + "BCAdata.CSV"));
    platform::Recordset member = query("SELECT pname, sungbyul, birthday, height FROM member_info WHERE id_num = ?",
                                       {"00000003"});
    ASSERT_FALSE(member.IsEOF());
    EXPECT_EQ(member.Fields("pname").toText(), "USB Member");
    EXPECT_EQ(member.Fields("birthday").toDate(), QDate(QDate::currentDate().year() - 30, 1, 1));
    EXPECT_DOUBLE_EQ(member.Fields("height").toDouble(), 170.5);
    member.Close();
    EXPECT_TRUE(platform::msgboxShown().empty());

    NUVA_USB_Timer_Step();
    EXPECT_EQ(intNUVAUSBState, 6);  // done: the memory is not read again by itself
    imgNUVAUsbMode_DblClick();      // ... only on request, and its records are there already
    NUVA_USB_Timer_Step();
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(USB_Last_Reading.dispatched, 5);
    EXPECT_EQ(measurements(), 5);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_info"), 5);

    QFile::remove(stick + "BCAdata.CSV");  // the memory is pulled out
    NUVA_USB_Timer_Step();
    EXPECT_EQ(intNUVAUSBState, 1);
}

TEST_F(UsbReading, ARecordWithABadFieldIsSkippedAndReported) {
    writeFile(4, {2});
    tickUntil(5);
    NUVA_USB_Timer_Step();
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(measurements(), 3);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_info WHERE id_num = ?", {"00000002"}), 0);
    EXPECT_EQ(USB_Last_Reading.skipped, QList<int>{2});
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.endsWith("Record: 2"));
}

TEST_F(UsbReading, ManualModeWaitsForTheDoubleClickAndCancelStopsAfterTheCurrentRecord) {
    tfNUVAUSBSaveType = false;
    writeFile(4);
    EXPECT_EQ(tickUntil(3), (QList<int>{4, 3}));
    NUVA_USB_Timer_Step();
    EXPECT_EQ(intNUVAUSBState, 3);
    EXPECT_EQ(measurements(), 0);

    imgNUVAUsbMode_DblClick();
    Received_Record_Hook = [](const QString&) { cmdNUVAUSBCancel_Click(); };
    NUVA_USB_Timer_Step();
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(measurements(), 1);
    EXPECT_FALSE(tfNUVAUSBCancel);

    // Pulled out while waiting for the double click: back to idle.
    Received_Record_Hook = nullptr;
    intNUVAUSBState = 1;
    tickUntil(3);
    QFile::remove(stick + "BCAdata.CSV");
    NUVA_USB_Timer_Step();
    EXPECT_EQ(intNUVAUSBState, 1);
    EXPECT_EQ(measurements(), 1);
}

TEST_F(UsbReading, TheModeOffKeepsTheCycleIdle) {
    writeFile(1);
    tfUseNUVAUSBMode = false;
    intNUVAUSBState = 4;
    NUVA_USB_Timer_Step();
    NUVA_USB_Timer_Step();
    EXPECT_EQ(intNUVAUSBState, 1);
    EXPECT_EQ(measurements(), 0);
}

TEST_F(UsbReading, OnlyARegularFileInTheVolumeRootIsFoundAndCopied) {
    const QString outside = root + "secret.txt";
    QFile secret(outside);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("not a measurement");
    secret.close();
    const QString first = root + "other/";
    ASSERT_TRUE(QDir().mkpath(first + "BCAdata.CSV"));          // a folder of that name
    ASSERT_TRUE(QFile::link(outside, stick + "BCAdata.CSV"));    // a link out of the volume
    bool found = false;
    EXPECT_EQ(Find_USB_Drive(found), "");
    EXPECT_FALSE(found);

    QFile::remove(stick + "BCAdata.CSV");
    QFile lower(stick + "bcadata.csv");
    ASSERT_TRUE(lower.open(QIODevice::WriteOnly));
    lower.write("N,1,2\r\n");
    lower.close();
    EXPECT_EQ(Find_USB_Drive(found), stick);
    EXPECT_TRUE(found);
    ASSERT_TRUE(Copy_File_USB_To_PC(stick));
    QFile copy(USB_Measure_File_Copy_Path());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "N,1,2\r\n");

    // A failed copy says so and leaves the earlier copy.
    EXPECT_FALSE(Copy_File_USB_To_PC(root + "gone/"));
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "Please check a status of USB.");
    EXPECT_TRUE(QFile::exists(USB_Measure_File_Copy_Path()));
}

// The answer for a volume is kept between ticks only while nothing in its top
// folder changed: every way of a file coming or going is seen at the next look.
TEST_F(UsbReading, EachChangeOfTheVolumeRootIsSeenAtTheNextLook) {
    const QString file = stick + "BCAdata.CSV";
    const QString aside = root + "aside.csv";
    const auto make = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("N,1,2\r\n") > 0;
    };
    const struct {
        const char* step;
        std::function<bool()> change;
        bool found;
    } steps[] = {
        {"nothing yet", [] { return true; }, false},
        {"written", [&] { return make(file); }, true},
        {"looked at again", [] { return true; }, true},
        {"removed", [&] { return QFile::remove(file); }, false},
        {"a folder of the name", [&] { return QDir().mkdir(file); }, false},
        {"moved in", [&] { return QDir().rmdir(file) && make(aside) && QFile::rename(aside, file); }, true},
        {"moved out", [&] { return QFile::rename(file, aside); }, false},
        {"moved back in", [&] { return QFile::rename(aside, file); }, true},
        {"volume folder made anew", [&] { return QDir(stick).removeRecursively() && QDir().mkpath(stick); }, false},
        {"written in the new folder", [&] { return make(file); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        ASSERT_TRUE(s.change());
        bool found = false;
        EXPECT_EQ(Find_USB_Drive(found), s.found ? stick : QString());
        EXPECT_EQ(found, s.found);
    }
}

TEST_F(UsbReading, SettingsWindowAppliesItsChoicesOnlyWhenApplyWasTheLastStep) {
    const int16_t length = intUsedIDNumberLength;
    const struct {
        const char* name;
        bool modeOn;
        bool pressApplyLast;
        bool applied;
    } cases[] = {
        {"on, applied", true, true, true},
        {"off, applied", false, true, true},
        {"changed after apply", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tfUseNUVAUSBMode = !c.modeOn;
        tfNUVAUSBSaveType = true;
        intUsedIDNumberLength = 8;
        intNUVAUSBState = 6;
        Show_frmNUVAUSBMode(true);
        ASSERT_NE(frmNUVAUSBMode.form, nullptr);
        EXPECT_EQ(frmNUVAUSBMode.optSaveMode[0]->isEnabled(), !c.modeOn);
        frmNUVAUSBMode.chkUSB->click();
        EXPECT_EQ(frmNUVAUSBMode.optSaveMode[0]->isEnabled(), c.modeOn);
        if (c.modeOn) frmNUVAUSBMode.optSaveMode[1]->click();
        NUVAUSBMode_cmdApply_Click();
        if (!c.pressApplyLast) frmNUVAUSBMode.optSaveMode[0]->click();
        Unload_frmNUVAUSBMode();
        EXPECT_EQ(frmNUVAUSBMode.form, nullptr);
        EXPECT_EQ(tfUseNUVAUSBMode, c.applied ? c.modeOn : !c.modeOn);
        EXPECT_EQ(intUsedIDNumberLength, !c.applied ? 8 : c.modeOn ? 20 : 9);
        EXPECT_EQ(tfNUVAUSBSaveType, !(c.applied && c.modeOn));
        EXPECT_EQ(intNUVAUSBState, c.applied ? 1 : 6);
    }
    intUsedIDNumberLength = length;
}

TEST(UsbRecordMember, FieldsOfTheRecordGiveTheMember) {
    const QString country = strMultiCountry;
    const int16_t length = intUsedIDNumberLength;
    intUsedIDNumberLength = 8;
    const struct {
        const char* country;
        const char* line;
        bool ok;
        const char* id;
        const char* sex;
        int birthYear;
        const char* height;
    } cases[] = {
        {"ENGLISH", "N,x,42,1,30,1705", true, "00000042", "1", 1996, "170.5"},
        {"KOREA", "N,x,42,2,30,1705", true, "00000042", "0", 1997, "170.5"},
        {"ENGLISH", "N,x,,1,30,1700,more", true, "", "1", 1996, "170"},
        {"ENGLISH", "N,x,42,1,30", false, "", "", 0, ""},
        {"ENGLISH", "N,x,42,1,thirty,1705", false, "", "", 0, ""},
        {"ENGLISH", "N,x,42,1,30,", false, "", "", 0, ""},
    };
    for (const auto& c : cases) {
        strMultiCountry = c.country;
        USB_Record_Member m;
        ASSERT_EQ(USB_Record_Member_Of(c.line, 2026, m), c.ok) << c.line;
        if (!c.ok) continue;
        EXPECT_EQ(m.id, c.id) << c.line;
        EXPECT_EQ(m.sex, c.sex) << c.line;
        EXPECT_EQ(m.birthYear, c.birthYear) << c.line;
        EXPECT_EQ(m.height, c.height) << c.line;
    }
    strMultiCountry = country;
    intUsedIDNumberLength = length;
}

}  // namespace
