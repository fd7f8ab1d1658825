#pragma once
// The JPEG writer of the sheets: a page picture as a 24-bit bitmap
// (clsJPGLibrary, one object per save) and SaveJPG, which writes it as a JPEG
// file. Writing over an existing file keeps that file's access and modification
// times and its mode. Save_Image_As_JPG is the plain form for any picture (the
// sheet window's save panel and the export run both end there).
#include "platform/checked_file.h"

#include <QImage>
#include <QString>

#include <cstdint>

class clsJPGLibrary {
public:
    // Frees any bitmap held and makes a white one of that size; false (and
    // empty) when the size is not positive or the memory cannot be had.
    bool Create(int32_t width, int32_t height);
    // A bitmap of the picture's size holding a copy of it; false leaves the object empty.
    bool CreateFromPicture(const QImage& picture);
    // Copies the source's area from (left, top) into the bitmap at (0, 0); a
    // negative width or height means the bitmap's own.
    void LoadPictureBlt(const QImage& source, int32_t left, int32_t top, int32_t width = -1, int32_t height = -1);
    // Width x 3 rounded up to a multiple of 4.
    int32_t BytesPerScanLine() const;
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    const uchar* DIBSectionBitsPtr() const { return bits_.isNull() ? nullptr : bits_.constBits(); }
    // Frees the bitmap; width and height stay.
    void ClearUp() { bits_ = QImage(); }
    const QImage& Bitmap() const { return bits_; }

private:
    QImage bits_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

// Writes the object's bitmap as a JPEG file at `quality` (0 to 100); false,
// without a message, when there is no bitmap or the file cannot be written (a
// missing folder, a full disk). The file is written beside the target, checked
// on the disk and renamed over it, so a failed write leaves an existing file as it was.
bool SaveJPG(const clsJPGLibrary& jpg, const QString& path, int quality);
// The same, with the reason of a failure in `error` (the export reports it).
bool SaveJPG(const clsJPGLibrary& jpg, const QString& path, int quality, QString* error);
// The same with the mode the file gets (the export's files are owner-only).
bool SaveJPG(const clsJPGLibrary& jpg, const QString& path, int quality, QString* error,
             const platform::Checked_File_Mode& mode);

// The object's bitmap encoded as a JPEG at `quality` into `bytes`; false with
// the reason in `error`. It touches nothing else, so any thread may call it.
bool Encode_JPG(const clsJPGLibrary& jpg, int quality, QByteArray* bytes, QString* error);

// The same for any picture (a page picture, the export picture).
bool Save_Image_As_JPG(const QImage& image, const QString& path, int quality = 90);

// The same for a file whose presence matters more than when its new bytes
// arrive (the printed growth chart): when the file is already there, the
// picture is encoded and written on a thread of its own while the caller goes
// on, one save at a time, each after the one before; a file not there yet is
// written at once, so it is there on return either way. A failure is not told.
void Save_Image_As_JPG_Behind(const QImage& image, const QString& path, int quality = 90);
// Waits for a save still under way behind the caller (a save the same way or
// the process's end waits too).
void Finish_JPG_Save_Behind();
