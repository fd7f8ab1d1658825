// The warm-up of the sheet window's first opening: the letters it draws from the
// country's texts file and the backgrounds it decodes.
#include "platform/codepage.h"
#include "sheets/engine/sheet_warm_up.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString written(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("Language.KOREA.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return path;
}

}  // namespace

TEST(SheetWarmUp, LettersOfTheTextsFileEachOnceInTheirOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString texts = QString::fromUtf8("[INI_TOTAL_JUDGE]\nstrTitle=체형 판정\nstrFat=체지방 (kg)²\n");
    const QString expected = QString::fromUtf8("체형판정지방²");
    // Read as the texts are read: UTF-8, or the country's code page when the file is not UTF-8.
    EXPECT_EQ(Sheet_Warm_Up_Letters(written(dir, texts.toUtf8()), "CP949"), expected);
    const QByteArray cp949 = platform::encodeCodePage(texts, "CP949");
    ASSERT_FALSE(platform::isValidUtf8(cp949));
    EXPECT_EQ(Sheet_Warm_Up_Letters(written(dir, cp949), "CP949"), expected);
    // No file (ENGLISH has none): nothing to draw.
    EXPECT_TRUE(Sheet_Warm_Up_Letters(QString(), "CP1252").isEmpty());
    EXPECT_TRUE(Sheet_Warm_Up_Letters(dir.filePath("missing.ini"), "CP949").isEmpty());
}

TEST(SheetWarmUp, TheRunoModelsBackgroundsAreTheAdultsAndTheChildrensPagesAndTheCharts) {
    // The window draws a RUNO sheet on the page of the measurement's kind, a
    // child's with the growth chart of a boy or a girl.
    struct Case {
        const char* model;
        QStringList pages;
    };
    const Case cases[] = {
        {"RUNO 627", {"RUNO627 ADULT.JPG", "RUNO627.JPG", "KIDS_MAN.JPG", "KIDS_WOMAN.JPG"}},
        {"SUVO RUNO", {"SUVO.JPG", "SUVORUNO.JPG", "KIDS_MAN.JPG", "KIDS_WOMAN.JPG"}},
        {"PLUSOMRE 414", {"OMRE KIDS MAN LINE.JPG", "OMRE KIDS WOMAN LINE.JPG"}},
    };
    for (const Case& c : cases) {
        QStringList names = Sheet_Warm_Up_Backgrounds(c.model, "ENGLISH");
        for (const QString& page : c.pages) EXPECT_TRUE(names.contains(page)) << c.model << " " << page.toStdString();
        EXPECT_EQ(names.removeDuplicates(), 0) << c.model;
    }
}
