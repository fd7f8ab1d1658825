// The JPEG writer: size and quality of the file, what a file written over
// keeps (times and mode), and the failures that return false.
#include "sheets/engine/jpeg_save.h"
#include "support/full_disk.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The picture takes no input, so two calls give the same pixels; the byte-for-byte comparison in
// the quality test calls it twice and depends on that.
QImage page() {
    QImage image(794, 1123, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(40, 60, 300, 200, QColor(232, 236, 235));
    p.drawText(60, 100, "Body Composition Analysis");
    return image;
}

// The struct starts zeroed, so if the stat call fails the times and mode read as 0 and the
// expectations on them fail instead of reading stray memory.
struct stat statOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

}  // namespace

TEST(JpegSave, WritesThePagePictureAtItsSizeAndQualityNinety) {
    QTemporaryDir dir;
    const QString path = dir.filePath("000123_20240305_140709.JPG");
    ASSERT_TRUE(Save_Image_As_JPG(page(), path, 90));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(794, 1123));
    // The same bytes as the encoder gives at quality 90 for the 24-bit picture.
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    // The reference is encoded from RGB888 because the comparison covers the whole file: a
    // different quality, pixel format or extra metadata in the saved file would show as differing
    // bytes.
    ASSERT_TRUE(writer.write(page().convertToFormat(QImage::Format_RGB888)));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected);
}

TEST(JpegSave, WritingOverAFileKeepsItsTimesAndMode) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.JPG");
    // The pixels are left unset because only the size matters: 10 by 10 tells the old file from
    // the 794 by 1123 page that replaces it.
    ASSERT_TRUE(Save_Image_As_JPG(QImage(10, 10, QImage::Format_RGB32), path, 90));
    const QByteArray native = QFile::encodeName(path);
    // utimensat takes the access time first and the modification time second. The two differ so
    // that a swap of them would be noticed.
    const struct timespec times[2] = {{1500000000, 0}, {1600000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);

    ASSERT_TRUE(Save_Image_As_JPG(page(), path, 90));
    // The status is taken before QImageReader opens the file, because reading can move the access
    // time forward and the check against 1500000000 would then fail.
    const struct stat st = statOf(path);
    EXPECT_EQ(QImageReader(path).size(), QSize(794, 1123));  // the new picture
    EXPECT_EQ(st.st_mtim.tv_sec, 1600000000);
    EXPECT_EQ(st.st_atim.tv_sec, 1500000000);
    // The mask drops the file-type bits from st_mode and keeps the permission and special bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.JPG"});  // nothing left beside it
}

TEST(JpegSave, FailuresReturnFalseAndLeaveTheOldFile) {
    QTemporaryDir dir;
    // A missing folder makes the save fail; it is not created on the way, as the next line checks.
    EXPECT_FALSE(Save_Image_As_JPG(page(), dir.filePath("missing/page.JPG"), 90));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    EXPECT_FALSE(Save_Image_As_JPG(QImage(), dir.filePath("empty.JPG"), 90));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("empty.JPG")));
    // A library object that was given no picture has no bitmap to encode, so the lower-level call
    // fails too, here without an error string to fill.
    EXPECT_FALSE(SaveJPG(clsJPGLibrary{}, dir.filePath("nothing.JPG"), 90));

    // A folder that cannot be written: the old file stays as it was.
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString old = locked + "/page.JPG";
    ASSERT_TRUE(Save_Image_As_JPG(QImage(10, 10, QImage::Format_RGB32), old, 90));
    const qint64 size = QFileInfo(old).size();
    ::chmod(QFile::encodeName(locked).constData(), 0500);
    // Root can write despite mode 0500, and then the save below would succeed, so the test is
    // skipped. The mode goes back to 0700 first so that the temporary folder can be removed.
    if (::access(QFile::encodeName(locked).constData(), W_OK) == 0) {
        ::chmod(QFile::encodeName(locked).constData(), 0700);
        GTEST_SKIP() << "running with rights that write anywhere";
    }
    // This is an EXPECT, not an ASSERT, so that a failure still reaches the chmod that unlocks the
    // folder.
    EXPECT_FALSE(Save_Image_As_JPG(page(), old, 90));
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    EXPECT_EQ(QFileInfo(old).size(), size);
}

TEST(JpegSave, FullDiskLeavesTheOldFileAndNoCutPicture) {
    QTemporaryDir dir;
    const QString old = dir.filePath("page.JPG"), fresh = dir.filePath("new.JPG");
    ASSERT_TRUE(Save_Image_As_JPG(QImage(10, 10, QImage::Format_RGB32), old, 90));
    // The lambda closes the file again before the disk is made full. If it could not be read, the
    // empty result would differ from the kept file below and fail the test.
    const QByteArray before = [&] {
        QFile f(old);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        // The inner block limits the lifetime of this object, so the files are read back and
        // listed after it is gone.
        Full_Disk full(100);
        EXPECT_FALSE(Save_Image_As_JPG(page(), old, 90));
        QString error;
        clsJPGLibrary jpg;
        ASSERT_TRUE(jpg.CreateFromPicture(page()));
        // The first save had an old file to preserve; this one has none, so the rule is that no
        // partial new.JPG remains. The folder listing at the end checks it.
        EXPECT_FALSE(SaveJPG(jpg, fresh, 90, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    EXPECT_EQ(All_Files_In(dir.path()), QStringList{"page.JPG"});
}

TEST(JpegSave, BitmapOfAPicture) {
    clsJPGLibrary jpg;
    // A zero width is refused and leaves no pixel memory behind, so the pointer stays null.
    EXPECT_FALSE(jpg.Create(0, 10));
    EXPECT_EQ(jpg.DIBSectionBitsPtr(), nullptr);
    QImage picture(5, 3, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    // The source has 4 bytes a pixel, the bitmap 3: a row of 5 pixels takes 15 bytes before
    // padding.
    ASSERT_TRUE(jpg.CreateFromPicture(picture));
    EXPECT_EQ(jpg.Width(), 5);
    EXPECT_EQ(jpg.Height(), 3);
    EXPECT_EQ(jpg.BytesPerScanLine(), 16);  // 15 rounded up to a multiple of 4
    // Column 4 of row 2 is the last pixel of the 5 by 3 picture, counted from 0.
    EXPECT_EQ(jpg.Bitmap().pixelColor(4, 2), QColor(10, 20, 30));
    jpg.ClearUp();
    EXPECT_EQ(jpg.DIBSectionBitsPtr(), nullptr);
    EXPECT_EQ(jpg.Width(), 5);  // the size stays
}

TEST(JpegSave, SaveBehindLeavesTheFileThereAndWritesItWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("MAKE RUNO.JPG");
    // Not there yet: written before the call returns.
    Save_Image_As_JPG_Behind(QImage(10, 10, QImage::Format_RGB32), path, 90);
    // Read without Finish_JPG_Save_Behind, which works only because a save to a path that does not
    // exist yet finishes before it returns.
    EXPECT_EQ(QImageReader(path).size(), QSize(10, 10));
    const QByteArray native = QFile::encodeName(path);
    const struct timespec times[2] = {{1500000000, 0}, {1600000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);

    // There: rewritten behind the caller, the name never missing meanwhile,
    // each save after the one before.
    Save_Image_As_JPG_Behind(QImage(20, 20, QImage::Format_RGB32), path, 90);
    EXPECT_TRUE(QFileInfo::exists(path));
    Save_Image_As_JPG_Behind(page(), path, 90);
    EXPECT_TRUE(QFileInfo::exists(path));
    // Waits for the queued saves. Without it the size could be read from an earlier picture, and
    // the temporary folder could go while a save is still running.
    Finish_JPG_Save_Behind();
    EXPECT_EQ(QImageReader(path).size(), QSize(794, 1123));
    // The modification time has to survive both rewrites. The access time is not compared, as the
    // reader on the line before may have changed it.
    EXPECT_EQ(statOf(path).st_mtim.tv_sec, 1600000000);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"MAKE RUNO.JPG"});
}
