// From the analyser on a pseudo-terminal to the export files in the write
// folder: the files of one measurement, ten measurements back to back, and a
// write folder that cannot be written, and the OBRU and MIRDA lines.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "interface/export_files.h"
#include "interface/export_run.h"
#include "devicelink/port/analyser_port.h"
#include "platform/msgbox.h"
#include "support/comment_tables.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

class ExportRoadTest : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        saved = {strInterfaceWriteFilePath, tfMakeTextFileNameDefault, intIDFormat, strMultiCountry,
                 intResultTextFileSep};
        strInterfaceWriteFilePath = Install_Folder("INTERFACE/INTERFACE WRITE");
        tfMakeTextFileNameDefault = true;
        intUsedIDNumberLength = intIDFormat = 6;
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = true;
        // The comment database the sheets read (shipped with the program); empty here.
        Make_Empty_Comment_Database(Pyrano_Comment_DataBase_Path());
        analyser(model());
        registerMember("000123", "Kim", 171.5f, 65.3f);
        setWhen(2024, 3, 5, 14, 7, 9);
    }
    void TearDown() override {
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
        std::tie(strInterfaceWriteFilePath, tfMakeTextFileNameDefault, intIDFormat, strMultiCountry,
                 intResultTextFileSep) = saved;
        RoadFixture::TearDown();
    }
    // The analyser on the line.
    virtual const char* model() const { return "DELKAR DORE II"; }
    void setWhen(int y, int mo, int d, int h, int mi, int s) {
        std::tm& t = pty->sim.measurement.when;
        t.tm_year = y - 1900, t.tm_mon = mo - 1, t.tm_mday = d, t.tm_hour = h, t.tm_min = mi, t.tm_sec = s;
    }
    QStringList files() const {
        return QDir(Install_Folder("INTERFACE/INTERFACE WRITE")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QByteArray read(const QString& name) const { return readInstallFile("INTERFACE/INTERFACE WRITE/" + name); }
    // The three files of each base name, and nothing else.
    bool exportedAll(const QStringList& bases) const {
        QStringList expected;
        for (const QString& b : bases) expected << b + ".CSV" << b + ".JPG" << b + ".TXT";
        expected.sort();
        return files() == expected && !Interface_Export_Busy();
    }

    std::tuple<QString, bool, int, QString, int> saved;
};

}  // namespace

TEST_F(ExportRoadTest, MeasurementLeavesItsTextCsvAndPicture) {
    const QString base = "20240305_140709_000123";
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    ASSERT_TRUE(waitFor([&] { return exportedAll({base}); }, 8000)) << files().join(" ").toStdString();
    EXPECT_EQ(QImage(Install_Folder("INTERFACE/INTERFACE WRITE") + base + ".JPG").size(), QSize(794, 1123));
    const QByteArray text = read(base + ".TXT");
    // The DELKAR DORE II line: 137 values; the impedance lists carry bars, not commas.
    EXPECT_EQ(text.count(','), 136);
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_EQ(read(base + ".CSV").count(','), 136);

    // In KOREA the text file is the fixed 5,000-byte block.
    strMultiCountry = "KOREA";
    setWhen(2024, 3, 5, 14, 8, 0);
    ASSERT_TRUE(sendAndWaitForReply());
    const QString korea = "20240305_140800_000123";
    ASSERT_TRUE(waitFor([&] { return exportedAll({base, korea}); }, 8000)) << files().join(" ").toStdString();
    EXPECT_EQ(read(korea + ".TXT").size(), 5000);
    EXPECT_FALSE(read(korea + ".TXT").contains("\r\n"));
}

TEST_F(ExportRoadTest, TenMeasurementsBackToBackGiveTenCompleteSets) {
    QStringList bases;
    for (int i = 0; i < 10; ++i) {
        setWhen(2024, 3, 5, 14, 7, 10 + i);
        pty->sim.sendMeasurement();
        bases << QString("20240305_1407%1_000123").arg(10 + i);
    }
    ASSERT_TRUE(waitFor([&] { return exportedAll(bases); }, 30000)) << files().join(" ").toStdString();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 10);
    for (const QString& b : bases) {
        const QByteArray text = read(b + ".TXT");
        // One complete line each: no run wrote into another's file.
        EXPECT_EQ(text.count("\r\n"), 1) << b.toStdString();
        // 137 fields.
        EXPECT_EQ(text.count(','), 136) << b.toStdString();
        EXPECT_FALSE(QImage(Install_Folder("INTERFACE/INTERFACE WRITE") + b + ".JPG").isNull()) << b.toStdString();
    }
}

TEST_F(ExportRoadTest, UnwritableFolderIsReportedAndTheMeasurementStaysStored) {
    strInterfaceWriteFilePath = Install_Folder("DATABASE") + "Today_Measure.mdb/WRITE/";
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    ASSERT_TRUE(waitFor([] { return !platform::msgboxShown().empty() && !Interface_Export_Busy(); }, 8000));
    EXPECT_TRUE(platform::msgboxShown().back().text.contains("could not all be written"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data WHERE id_number = '000123'"), 1);
    EXPECT_GE(errorRows(), 3);
}

TEST_F(ExportRoadTest, DelkarDoreIILineCarriesTheMeasurement) {
    objTodayMeasureDB.Execute("UPDATE member_info SET pname = 'Kim Min Ho', birthday = ? WHERE id_num = '000123'",
                              {QDate(1980, 5, 30)});
    const QString base = "20240305_140709_000123";
    ASSERT_TRUE(sendAndWaitForReply());
    ASSERT_TRUE(waitFor([&] { return exportedAll({base}); }, 8000)) << files().join(" ").toStdString();
    // Date, time, ID, name without its blanks, height and age as stored, the
    // gender word, the weight "#00.0"; the graph's weight at 39; the waist (not
    // drawn without a waist-hip ratio) and the beauty weight (JAPAN only) last.
    const QStringList head = {"2024/03/05", "14:07:09", "000123", "KimMinHo", "171.5", "35", "Male", "65.3"};
    const QStringList text = QString::fromLatin1(read(base + ".TXT")).chopped(2).split(',');
    ASSERT_EQ(text.size(), 137) << text.join(',').toStdString();
    EXPECT_EQ(text.mid(0, 8), head);
    EXPECT_EQ(text[38], "65.3");
    EXPECT_EQ(text.mid(135), QStringList({"", ""}));
    EXPECT_EQ(QString::fromLatin1(read(base + ".CSV")).chopped(2).split(','), text);

    // In JAPAN the beauty weight and the birthday; "|" in the text file only.
    strMultiCountry = "JAPAN";
    intResultTextFileSep = 1;
    setWhen(2024, 3, 5, 14, 8, 0);
    ASSERT_TRUE(sendAndWaitForReply());
    const QString japan = "20240305_140800_000123";
    ASSERT_TRUE(waitFor([&] { return exportedAll({base, japan}); }, 8000)) << files().join(" ").toStdString();
    const QStringList japanText = QString::fromLatin1(read(japan + ".TXT")).chopped(2).split('|');
    ASSERT_EQ(japanText.size(), 138) << japanText.join('|').toStdString();
    EXPECT_EQ(japanText.mid(2, 6), head.mid(2));
    EXPECT_EQ(japanText[1], "14:08:00");
    EXPECT_EQ(japanText.mid(135), QStringList({"", "00.0", "1980-05-30"}));
    // The CSV line shows the impedance lists' inner commas as "|".
    QStringList japanCsv = japanText;
    for (QString& value : japanCsv) value.replace(',', '|');
    EXPECT_NE(japanCsv, japanText);
    EXPECT_EQ(QString::fromLatin1(read(japan + ".CSV")).chopped(2).split(','), japanCsv);
}

class PyranoExportRoadTest : public ExportRoadTest {
protected:
    const char* model() const override { return "PYRANO DORE"; }
};

TEST_F(PyranoExportRoadTest, LineCarriesTheSectionsFields) {
    // Outside KOREA the main page: the member run, the body composition's weight
    // at field 8, the graph's weight at 37 (every value followed by the separator).
    strMultiCountry = "CHINA";
    const QString base = "20240305_140709_000123";
    ASSERT_TRUE(sendAndWaitForReply());
    ASSERT_TRUE(waitFor([&] { return exportedAll({base}); }, 8000)) << files().join(" ").toStdString();
    const QStringList text = QString::fromLatin1(read(base + ".TXT")).chopped(2).split(',');
    ASSERT_EQ(text.size(), 108) << text.join(',').toStdString();
    EXPECT_EQ(text.mid(0, 7), QStringList({"2024/03/05", "14:07:09", "000123", "Kim", "171.5", "35", "Male"}));
    EXPECT_EQ(text[7], "65.3");
    EXPECT_EQ(text[36], "65.3");
    EXPECT_EQ(text[46], "Lowfat") << "the body type of the cell 00, without its blanks";
    // The segment judgement's first word (field 57) and the control target's amount and bar (66, 70).
    EXPECT_TRUE(QStringList({"Low", "Normal", "Top"}).contains(text[56])) << text[56].toStdString();
    EXPECT_TRUE(text[65].startsWith("(+") || text[65].startsWith("(-")) << text[65].toStdString();
    bool number = false;
    text[69].toInt(&number);
    EXPECT_TRUE(number) << text[69].toStdString();
    EXPECT_FALSE(QImage(Install_Folder("INTERFACE/INTERFACE WRITE/") + base + ".JPG").isNull());
}

TEST_F(ExportRoadTest, AChildsRuno627MeasurementLeavesTheChildrensPageAndLine) {
    strMultiCountry = "KOREA";
    All_Close_Comport(true);  // the fixture's analyser makes way for this one
    analyser("RUNO 627");
    setWhen(2024, 3, 5, 14, 7, 9);
    pty->sim.measurement.fields[0] = "K";  // measured in kids mode
    setField(mpc::runo_height, "503");
    setField(mpc::runo_height_x, "300");
    setField(mpc::runo_height_y, "150");
    setField(mpc::runo_weight, "614");
    setField(mpc::runo_weight_x, "420");
    setField(mpc::runo_weight_y, "190");
    const QString base = "20240305_140709_000123";
    ASSERT_TRUE(sendAndWaitForReply());
    ASSERT_TRUE(waitFor([&] { return exportedAll({base}); }, 8000)) << files().join(" ").toStdString();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data WHERE runo_kids_state <> 0"), 1);
    // KOREA's fixed block: the children's line, the growth ranks at its end.
    const QByteArray text = read(base + ".TXT");
    EXPECT_TRUE(text.startsWith("KIDS,")) << text.left(120).toStdString();
    EXPECT_TRUE(text.contains(",503,614")) << text.left(600).toStdString();
    // The page: the growth chart pasted at its foot.
    const QImage page(Install_Folder("INTERFACE/INTERFACE WRITE") + base + ".JPG");
    ASSERT_EQ(page.size(), QSize(794, 1123));
    const auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 96); };
    int inked = 0;
    for (int y = px(228); y < px(289); y += 2)
        for (int x = px(6); x < px(206); x += 2) inked += qGray(page.pixel(x, y)) < 160;
    EXPECT_GT(inked, 50);
}
TEST_F(ExportRoadTest, AnAdultRuno627MeasurementLeavesTheVestraPageAndLine) {
    // Not measured in kids mode: the VESTRA 730 sheet, its "ADULT" line of 77 fields.
    strMultiCountry = "KOREA";
    All_Close_Comport(true);  // the fixture's analyser makes way for this one
    analyser("RUNO 627");
    setWhen(2024, 3, 5, 14, 7, 9);
    setField(mpc::fat_xy, "55");
    const QString base = "20240305_140709_000123";
    ASSERT_TRUE(sendAndWaitForReply());
    ASSERT_TRUE(waitFor([&] { return exportedAll({base}); }, 8000)) << files().join(" ").toStdString();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data WHERE runo_kids_state <> 0"), 0);
    const QByteArray bytes = read(base + ".TXT");
    const QStringList text = QString::fromLatin1(bytes).trimmed().split(',');
    ASSERT_EQ(text.size(), 78) << bytes.left(400).toStdString();
    EXPECT_EQ(text[0], "ADULT");
    EXPECT_EQ(text[3], "000123");
    EXPECT_EQ(text[4], "Kim");
    // The body composition's weight, the graph's weight and the impedance line.
    EXPECT_EQ(text[8], "65.3");
    EXPECT_EQ(text[23], "65.3");
    EXPECT_FALSE(text[46].isEmpty());
    // The page: the graph's bars and the bottom panels are inked.
    const QImage page(Install_Folder("INTERFACE/INTERFACE WRITE") + base + ".JPG");
    ASSERT_EQ(page.size(), QSize(794, 1123));
    const auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 96); };
    const auto inked = [&](double x1, double y1, double x2, double y2) {
        int n = 0;
        for (int y = px(y1); y < px(y2); ++y)
            for (int x = px(x1); x < px(x2); ++x) n += qGray(page.pixel(x, y)) < 100;
        return n;
    };
    EXPECT_GT(inked(33, 93, 55, 94.2), 20);     // the weight bar
    EXPECT_GT(inked(138, 229.5, 198, 261), 50);  // the control-target ruling
}

// The QMT-group sheets of OBRU 6.6 DORE and MIRDA 4.4 DORE, their analyser played
// from the start (eight-digit IDs), in KOREA.
class ObruMirdaExportRoad : public RoadFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        saved = {strInterfaceWriteFilePath, tfMakeTextFileNameDefault, intIDFormat, strMultiCountry};
        strInterfaceWriteFilePath = Install_Folder("INTERFACE/INTERFACE WRITE");
        tfMakeTextFileNameDefault = true;
        strMultiCountry = "KOREA";
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = true;
        Make_Empty_Comment_Database(Pyrano_Comment_DataBase_Path());
        analyser(GetParam());
        registerMember("00000123", "Lee", 170.0f, 60.0f);
    }
    void TearDown() override {
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
        std::tie(strInterfaceWriteFilePath, tfMakeTextFileNameDefault, intIDFormat, strMultiCountry) = saved;
        RoadFixture::TearDown();
    }
    QStringList files() const {
        return QDir(Install_Folder("INTERFACE/INTERFACE WRITE")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    std::tuple<QString, bool, int, QString> saved;
};

TEST_P(ObruMirdaExportRoad, LineAndPictureCarryThePageSections) {
    const bool obru = QString(GetParam()).startsWith("OBRU");
    setField(mpc::fat_xy, "55");
    ASSERT_TRUE(sendAndWaitForReply());
    QString base;
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList now = files();
            if (now.size() != 3 || Interface_Export_Busy()) return false;
            base = QFileInfo(now.front()).completeBaseName();
            return true;
        },
        8000))
        << files().join(" ").toStdString();
    EXPECT_EQ(files(), QStringList({base + ".CSV", base + ".JPG", base + ".TXT"}));
    const QStringList text =
        QString::fromLatin1(readInstallFile("INTERFACE/INTERFACE WRITE/" + base + ".TXT")).chopped(2).split(',');
    ASSERT_EQ(text.size(), obru ? 125 : 88) << text.join(',').toStdString();
    EXPECT_EQ(text[2], "Lee");
    // The graph's weight as printed at its bar, the body type of cell 55, and on
    // MIRDA the standard weight (none sent) as a plain number; OBRU's JAPAN-only
    // body-composition fields stay blank.
    EXPECT_EQ(text[obru ? 18 : 15], "65.3");
    EXPECT_EQ(text[obru ? 28 : 27], "Over_fat%");
    EXPECT_EQ(text[obru ? 72 : 45], obru ? "" : "0");
    EXPECT_EQ(text[obru ? 75 : 44], obru ? "" : "0.0");
    const QImage picture(Install_Folder("INTERFACE/INTERFACE WRITE") + base + ".JPG");
    EXPECT_EQ(picture.size(), QSize(794, 1123));
}

INSTANTIATE_TEST_SUITE_P(Models, ObruMirdaExportRoad, ::testing::Values("OBRU 6.6 DORE", "MIRDA 4.4 DORE"),
                         [](const auto& info) { return std::string(info.param).substr(0, 4); });

// PLUSOMRE 414 exports its own sheet in every country: the fields of its sections
// in the text line, the page in the picture.
class Omre414ExportRoad : public ObruMirdaExportRoad {};

TEST_P(Omre414ExportRoad, LineAndPictureCarryTheSheetsSections) {
    setField(mpc::pbf_rate, "185");
    setField(mpc::std_weight, "640");
    setField(mpc::muscle_quantity, "482");
    ASSERT_TRUE(sendAndWaitForReply());
    QString base;
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList now = files();
            if (now.size() != 3 || Interface_Export_Busy()) return false;
            base = QFileInfo(now.front()).completeBaseName();
            return true;
        },
        8000))
        << files().join(" ").toStdString();
    const QStringList text =
        QString::fromLatin1(readInstallFile("INTERFACE/INTERFACE WRITE/" + base + ".TXT")).chopped(2).split(',');
    ASSERT_EQ(text.size(), 84) << text.join(',').toStdString();
    EXPECT_EQ(text[3].trimmed(), "Lee");
    EXPECT_EQ(text[3].size(), 50);  // every field at its full width
    EXPECT_FALSE(text[7].trimmed().isEmpty());   // the weight as stored
    EXPECT_FALSE(text[8].trimmed().isEmpty());   // the weight's low limit
    EXPECT_FALSE(text[10].trimmed().isEmpty());  // the standard weight
    EXPECT_EQ(text[10].trimmed(), "64");           // the standard weight
    EXPECT_EQ(text[14].trimmed(), "48.2") << text.join(",").toStdString();  // the muscle of a valid measurement
    // The graph, the abdominal figures, the control target and the practical panel.
    EXPECT_FALSE(text[29].trimmed().isEmpty());                          // the graph's weight
    EXPECT_FALSE(text[30].trimmed().isEmpty());                          // its bar in percent
    EXPECT_EQ(text[35].trimmed(), "48.2");                               // the graph's muscle
    EXPECT_FALSE(text[42].trimmed().isEmpty());                          // the impedance
    EXPECT_TRUE(text[69].trimmed().startsWith("(")) << text[69].toStdString();  // the weight control
    EXPECT_EQ(text[70].trimmed(), "64.0");                               // the standard weight of the panel
    int shares = 0;
    for (int i = 80; i < 84; ++i) shares += text[i].trimmed().toInt();
    EXPECT_EQ(shares, 100);
    const QImage picture(Install_Folder("INTERFACE/INTERFACE WRITE") + base + ".JPG");
    EXPECT_EQ(picture.size(), QSize(794, 1123));
}

INSTANTIATE_TEST_SUITE_P(Model, Omre414ExportRoad, ::testing::Values("PLUSOMRE 414"),
                         [](const auto&) { return std::string("OMRE"); });

// SUVO 582 DORE exports its sheet in KOREA: the control target's, practical
// panel's, segmental block's and abdominal block's fields in the text line.
class Suvo582ExportRoad : public ObruMirdaExportRoad {};

TEST_P(Suvo582ExportRoad, LineCarriesTheLowerSectionsFields) {
    setField(mpc::pbf_rate, "185");
    setField(mpc::std_weight, "640");
    setField(mpc::muscle_grade_i, "123");
    setField(mpc::muscle_grade_ii, "213");
    ASSERT_TRUE(sendAndWaitForReply());
    QString base;
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList now = files();
            if (now.size() != 3 || Interface_Export_Busy()) return false;
            base = QFileInfo(now.front()).completeBaseName();
            return true;
        },
        8000))
        << files().join(" ").toStdString();
    const QStringList text =
        QString::fromLatin1(readInstallFile("INTERFACE/INTERFACE WRITE/" + base + ".TXT")).chopped(2).split(',');
    ASSERT_EQ(text.size(), 89) << text.join(',').toStdString();
    const auto at = [&](int number) { return text[number - 1].trimmed(); };
    // The abdominal figures, the segments' words and lean masses.
    EXPECT_FALSE(at(44).isEmpty()) << "the basal metabolism";
    EXPECT_FALSE(at(46).isEmpty()) << "the impedance";
    EXPECT_EQ(at(49), "OPTIMAL") << "the left arm";
    EXPECT_EQ(at(50), "SHORTAGE") << "the right arm";
    EXPECT_EQ(at(51), "OPTIMAL") << "the left leg";
    EXPECT_EQ(at(53), "SHORTAGE") << "the trunk";
    EXPECT_FALSE(at(58).isEmpty()) << "the trunk's lean mass";
    // The control target and the practical panel.
    EXPECT_TRUE(at(64).startsWith("(")) << at(64).toStdString();
    EXPECT_TRUE(at(74).startsWith("(")) << at(74).toStdString();
    EXPECT_EQ(at(75), "64.0") << "the panel's standard weight";
    int shares = 0;
    for (int n = 85; n <= 88; ++n) shares += at(n).toInt();
    EXPECT_EQ(shares, 100);
    const QImage picture(Install_Folder("INTERFACE/INTERFACE WRITE") + base + ".JPG");
    EXPECT_EQ(picture.size(), QSize(794, 1123));
}

INSTANTIATE_TEST_SUITE_P(Model, Suvo582ExportRoad, ::testing::Values("SUVO 582 DORE"),
                         [](const auto&) { return std::string("SUVO582"); });

// DELKAR DORE exports its page 1 in KOREA: the body composition's, graph's,
// body type's, nutrition's, change's and bottom panels' fields in the text line,
// the page in the picture.
class DelkarExportRoad : public ObruMirdaExportRoad {};

TEST_P(DelkarExportRoad, LineAndPictureCarryThePageSections) {
    setField(mpc::fat_xy, "55");
    ASSERT_TRUE(sendAndWaitForReply());
    QString base;
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList now = files();
            if (now.size() != 3 || Interface_Export_Busy()) return false;
            base = QFileInfo(now.front()).completeBaseName();
            return true;
        },
        8000))
        << files().join(" ").toStdString();
    const QStringList text =
        QString::fromLatin1(readInstallFile("INTERFACE/INTERFACE WRITE/" + base + ".TXT")).chopped(2).split(',');
    ASSERT_EQ(text.size(), 115) << text.join(',').toStdString();
    EXPECT_EQ(text[3], "Lee");
    EXPECT_EQ(text[7], "65.3") << "the body composition's weight";
    EXPECT_EQ(text[29], "65.3") << "the graph's weight";
    EXPECT_EQ(text[47], "Over-fat%") << "the body type of cell 55";
    EXPECT_FALSE(text[71].isEmpty()) << "the basal metabolism";
    // Every bottom panel writes its fields in an export run, whichever is chosen.
    EXPECT_FALSE(text[74].isEmpty()) << "the control target's impedance";
    EXPECT_TRUE(text[76].startsWith("(")) << "the fat control amount";
    int shares = 0;
    for (int i = 101; i < 105; ++i) shares += text[i].trimmed().toInt();
    EXPECT_EQ(shares, 100) << "the practical panel's shares";
    EXPECT_FALSE(text[105].isEmpty()) << "the study panel's right impedances";
    const QImage picture(Install_Folder("INTERFACE/INTERFACE WRITE") + base + ".JPG");
    EXPECT_EQ(picture.size(), QSize(794, 1123));
}

INSTANTIATE_TEST_SUITE_P(Models, DelkarExportRoad, ::testing::Values("DELKAR DORE"),
                         [](const auto&) { return std::string("DELKAR"); });

// NUVA and NUVEK export their one page in every country: the sections' fields
// in the text line in the model's order (KOREA), the page in the picture.
class NuvaExportRoad : public ObruMirdaExportRoad {};

TEST_P(NuvaExportRoad, LineAndPictureCarryTheSheetsSections) {
    const bool nuva = QString(GetParam()) == "NUVA";
    setField(mpc::pbf_rate, "185");
    setField(mpc::std_weight, "640");
    setField(mpc::muscle_quantity, "482");
    ASSERT_TRUE(sendAndWaitForReply());
    QString base;
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList now = files();
            if (now.size() != 3 || Interface_Export_Busy()) return false;
            base = QFileInfo(now.front()).completeBaseName();
            return true;
        },
        8000))
        << files().join(" ").toStdString();
    QStringList text =
        QString::fromLatin1(readInstallFile("INTERFACE/INTERFACE WRITE/" + base + ".TXT")).chopped(2).split(',');
    ASSERT_EQ(text.size(), nuva ? 87 : 73) << text.join(',').toStdString();
    for (QString& t : text) t = t.trimmed();
    EXPECT_EQ(text[3], "Lee");
    EXPECT_EQ(text[7], "65.3") << "the body composition's weight";
    EXPECT_FALSE(text[10].isEmpty()) << "the standard weight";
    EXPECT_FALSE(text[30].isEmpty()) << "the graph's weight";
    EXPECT_FALSE(text[38].isEmpty()) << "the abdominal block's level as read";
    // The segmental words, the abdominal figures and the control target.
    const int leanWord = nuva ? 48 : 43, impedance = nuva ? 45 : 66, weightControl = nuva ? 72 : 57;
    EXPECT_FALSE(text[leanWord].isEmpty()) << "the left arm's lean word " << text.join(",").toStdString();
    EXPECT_FALSE(text[impedance].isEmpty()) << "the impedance";
    EXPECT_TRUE(text[weightControl].startsWith("(")) << "the weight control amount";
    if (nuva) { EXPECT_TRUE(text[73].contains("(ST")) << "the control target's standard weight"; }
    const QImage picture(Install_Folder("INTERFACE/INTERFACE WRITE") + base + ".JPG");
    ASSERT_EQ(picture.size(), QSize(794, 1123));
    // The body composition's values stand in its frame (x 6 - 124, y 70 - 124 mm).
    const auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 96); };
    int inked = 0;
    for (int y = px(70); y < px(124); y += 2)
        for (int x = px(10); x < px(124); x += 2) inked += qGray(picture.pixel(x, y)) < 120;
    EXPECT_GT(inked, 50);
}

INSTANTIATE_TEST_SUITE_P(Models, NuvaExportRoad, ::testing::Values("NUVA", "NUVEK"),
                         [](const auto& info) { return std::string(info.param); });

// TRELLIMAR 520 exports the imperial-unit sheet for every measurement, here of a
// member kept in kilograms: the header's, body composition's, graph's, body type's
// and water box's fields in the line, the page in the picture.
class Tl520ExportRoad : public ObruMirdaExportRoad {};

TEST_P(Tl520ExportRoad, LineAndPictureCarryTheImperialSheetsSections) {
    strMultiCountry = "ENGLISH";
    setField(mpc::fat_xy, "55");
    ASSERT_TRUE(sendAndWaitForReply());
    QString base;
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList now = files();
            if (now.size() != 3 || Interface_Export_Busy()) return false;
            base = QFileInfo(now.front()).completeBaseName();
            return true;
        },
        8000))
        << files().join(" ").toStdString();
    const QStringList text =
        QString::fromLatin1(readInstallFile("INTERFACE/INTERFACE WRITE/" + base + ".TXT")).chopped(2).split(',');
    ASSERT_EQ(text.size(), 56) << text.join(',').toStdString();
    EXPECT_EQ(text[3].trimmed(), "Lee");
    EXPECT_FALSE(text[7].trimmed().isEmpty()) << "the body composition's weight";
    EXPECT_EQ(text[27].trimmed(), text[7].trimmed()) << "the graph's weight as printed at its bar";
    EXPECT_FALSE(text[28].trimmed().isEmpty()) << "the weight bar in percent";
    EXPECT_EQ(text[52].trimmed(), "Overfat%") << "the body type of cell 55 (the line drops the blanks)";
    EXPECT_FALSE(text[55].trimmed().isEmpty()) << "the impedance";
    const QImage picture(Install_Folder("INTERFACE/INTERFACE WRITE") + base + ".JPG");
    EXPECT_EQ(picture.size(), QSize(794, 1123));
}

INSTANTIATE_TEST_SUITE_P(Model, Tl520ExportRoad, ::testing::Values("TRELLIMAR 520"),
                         [](const auto&) { return std::string("TL520"); });
