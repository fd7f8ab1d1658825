// The name picture files: the 1-bit bitmap's layout, the raw raster derived
// from it, and what the drawing does with long names.
#include "transfer_fixture.h"

#include "database/settings.h"
#include "devicelink/transfer/name_image.h"

#include <QFile>
#include <QFileInfo>

namespace {

using NameImage = MainWindowTest;

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

uint32_t le(const QByteArray& b, int at, int width) {
    uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

TEST_F(NameImage, BitmapHeaderAndRasterOfTheNamePicture) {
    strSelectMachine = "QALM 810";
    strMultiCountry = "ENGLISH";
    ASSERT_TRUE(Make_Name_Image_For_Send_Member(""));  // nothing drawn: all background
    const QByteArray bmp = fileBytes(Name_Bitmap_Path());
    ASSERT_EQ(bmp.size(), 734);
    struct Field {
        int offset, width;
        uint32_t value;
    } fields[] = {{0, 2, 0x4D42}, {2, 4, 734}, {6, 4, 0},  {10, 4, 62}, {14, 4, 40}, {18, 4, 224}, {22, 4, 24},
                  {26, 2, 1},     {28, 2, 1},  {30, 4, 0}, {34, 4, 672}, {38, 4, 0}, {46, 4, 0},   {54, 4, 0},
                  {58, 4, 0x00FFFFFF}};
    for (const Field& f : fields) EXPECT_EQ(le(bmp, f.offset, f.width), f.value) << "offset " << f.offset;
    EXPECT_EQ(bmp.mid(62), QByteArray(672, '\xFF'));
    MakeNewFile();
    EXPECT_EQ(fileBytes(Name_Raster_Path()), QByteArray(672, '\0'));

    Make_Name_Image_For_Send_Member("Kim");
    const QByteArray drawn = fileBytes(Name_Bitmap_Path());
    MakeNewFile();
    const QByteArray raster = fileBytes(Name_Raster_Path());
    ASSERT_EQ(raster.size(), 672);
    for (int r = 0; r < 24; ++r)  // top row first, every byte complemented
        for (int c = 0; c < 28; ++c)
            ASSERT_EQ(static_cast<uint8_t>(raster[28 * r + c]), static_cast<uint8_t>(~drawn[62 + 28 * (23 - r) + c]));
    EXPECT_NE(raster, QByteArray(672, '\0'));
}

// The pictures show a member's name: they are the user's alone, also when an
// earlier copy could be read by others.
TEST_F(NameImage, NamePicturesAreReadableByTheUserAlone) {
    strSelectMachine = "QALM 810";
    strMultiCountry = "ENGLISH";
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                      QFile::ReadGroup | QFile::ReadOther;
    for (const QString& path : {Name_Bitmap_Path(), Name_Raster_Path()}) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.close();
        ASSERT_TRUE(QFile::setPermissions(path, shared));
    }
    ASSERT_TRUE(Make_Name_Image_For_Send_Member("Kim"));
    MakeNewFile();
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    for (const QString& path : {Name_Bitmap_Path(), Name_Raster_Path()}) {
        EXPECT_EQ(QFileInfo(path).permissions(), own) << path.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 600) << path.toStdString();
    }
    QFile::remove(Name_Bitmap_Path());
    QFile::remove(Name_Raster_Path());
    ASSERT_TRUE(Make_Name_Image_For_Send_Member("Kim"));
    MakeNewFile();
    for (const QString& path : {Name_Bitmap_Path(), Name_Raster_Path()})
        EXPECT_EQ(QFileInfo(path).permissions(), own) << path.toStdString();
}

TEST_F(NameImage, DelkarModelsCutLongNamesToTwelveCharactersOthersClipThem) {
    strMultiCountry = "ENGLISH";
    const QString longName = "ABCDEFGHIJKLMNO", cut = "ABCDEFGHIJKL";
    for (const char* model : {"DELKAR DORE", "QALM 810"}) {
        strSelectMachine = model;
        Make_Name_Image_For_Send_Member(longName);
        const QByteArray whole = fileBytes(Name_Bitmap_Path());
        Make_Name_Image_For_Send_Member(cut);
        const QByteArray twelve = fileBytes(Name_Bitmap_Path());
        EXPECT_EQ(whole == twelve, QString(model) == "DELKAR DORE") << model;
    }
    strSelectMachine = "OBRU 6.6 DORE";  // keeps the size the last model set
    Make_Name_Image_For_Send_Member(cut);
    EXPECT_EQ(dblNameCanvasFontSize, 12);
}

TEST_F(NameImage, TransferFramesOnAClosedPortReportSuccess) {
    strSelectMachine = "DELKAR DORE II";
    Make_Name_Image_For_Send_Member("Kim");
    EXPECT_TRUE(Send_Member_Name_BMP_File_Send_To_Machine());
    EXPECT_TRUE(Send_Member_Name_Image_File_Trans_Machine_State_OK());
    QFile::remove(Name_Bitmap_Path());
    EXPECT_FALSE(Send_Member_Name_BMP_File_Send_To_Machine());  // no picture: no announcement
}

}  // namespace
