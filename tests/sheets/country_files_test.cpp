// One build carries the pictures and comments of every country: an install folder
// set up in the build's edition and then switched to another country holds that
// country's pictures (those its pages are checked on: the layout check draws the
// same layouts) and the comment database of its language; the user's files stay.
#include "layout_check.h"
#include "picture_layout.h"

#include "foundation/country_files.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "sheets/engine/result_page_tables.h"
#include "support/install_fixture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The mean absolute difference of two pictures' colour channels (255 for a size that differs).
double meanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            sum += std::abs(qRed(p[c]) - qRed(q[c])) + std::abs(qGreen(p[c]) - qGreen(q[c])) +
                   std::abs(qBlue(p[c]) - qBlue(q[c]));
    }
    return sum / (3.0 * x.width() * x.height());
}

}  // namespace

class CountryFiles : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        strAppPath = QStringLiteral(TORVANEL_BUILD_PROGRAM_FILES "/");
        ASSERT_TRUE(Checking_The_Torvanel_Directory());
    }
    void TearDown() override {
        strMultiCountry = country;
        InstallFixture::TearDown();
    }
    const QString country = strMultiCountry;
};

TEST_F(CountryFiles, AnEditionSwitchedToAnotherCountryHasThatCountrysFiles) {
    const QString edition = QStringLiteral(TORVANEL_EDITION_COUNTRY);
    const QString other = edition == "KOREA" ? "CHINA" : "KOREA";
    Country_Files_Install(edition);
    const QString image = Install_Folder("IMAGE");
    {
        QFile logo(image + "MY LOGO.JPG");
        ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
        logo.write("logo");
    }
    Country_Files_Install(other);
    strMultiCountry = other;

    const QString shipped = Country_DataFile_Folder(other);
    ASSERT_EQ(shipped, strAppPath + "DATAFILE/" + other + "/");
    EXPECT_EQ(bytesOf(image + "MY LOGO.JPG"), "logo");
    for (const QString& name : Matching_Files(image, "*")) {
        if (name != "MY LOGO.JPG") {
            EXPECT_EQ(bytesOf(image + name), bytesOf(shipped + name)) << name.toStdString();
        }
    }
    for (const char* pattern : {"*.JPG", "*.SVG"})
        for (const QString& name : Matching_Files(shipped, pattern))
            EXPECT_TRUE(QFile::exists(image + name)) << name.toStdString();
    EXPECT_EQ(bytesOf(Install_Folder("DATABASE") + "PyranoComment.mdb"), bytesOf(shipped + "PyranoComment.mdb"));

    // The first pages of these models stand on the country's own backgrounds.
    QTemporaryDir drawn;
    for (const char* model : {"QALM 610", "RUNO 627", "SUVO 582 DORE", "DELKAR DORE II"}) {
        SCOPED_TRACE(model);
        const QString background = Result_Page1_Background_For(model, other, false, false);
        const QString file = layout_check::Layout_File_Of(layout_check::Picture_Of(background), other);
        ASSERT_FALSE(file.isEmpty()) << background.toStdString();
        picgen::Picture_Layout layout;
        QString error;
        ASSERT_TRUE(picgen::Read_Layout(layout_check::Layout_Folder() + file, other, layout, error)) << error.toStdString();
        ASSERT_TRUE(picgen::Write_Picture_Files(layout, drawn.path(), other,
                                                [](const QString& s, const QString& k, const QString& t) {
                                                    return GetString_ofINI(s, k, t);
                                                },
                                                error))
            << error.toStdString();
        EXPECT_LT(meanDifference(QImage(drawn.filePath(background)), QImage(image + background)), 1.0)
            << background.toStdString();
    }
}
