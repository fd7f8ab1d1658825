/*
 * Draws a member's name on one persistent canvas, saves it as a bitmap file and sends that file to
 * the analyser over the serial port. The file is the hand-over point:
 * Make_Name_Image_For_Send_Member writes it, while MakeNewFile and the two sending steps read it
 * back, so the drawing must come first. The transfer announces the file size, sends the raw bytes
 * with a sum byte, then sends an end frame; the picture step sends that end frame itself. Status
 * texts go through a callback of the sending window.
 */
#include "devicelink/transfer/name_image.h"

#include "database/settings.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/logo_files.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "platform/checked_file.h"
#include "platform/fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QThread>

#include <array>

uint8_t byteNameImageSendStep = 0;
double dblNameCanvasFontSize = 9.75;
int intNameImagePauseMs = 100;

namespace {

// Writes a name picture whole under a temporary name and renames it; it shows a
// member's name, so it is the user's alone (0600), as the program's other files.
bool writeNameFile(const QString& path, const QByteArray& bytes) {
    return platform::Write_File_Checked(path, bytes, nullptr, platform::kOwnerOnlyFile);
}

constexpr int kRowBytes = 28;  // 224 bits rounded up to 32-bit words

QString modelName() { return strSelectMachine.trimmed().toUpper(); }

// Status line of the member-sending window by country; "ETC COUNTRY" keeps its text.
void showNameState(const char* english, const char* german, const char* japanese) {
    // With no callback set the text is dropped and the transfer goes on unaffected.
    if (!Link_View.sendMemberStateLabel) return;
    const QString country = strMultiCountry.trimmed().toUpper();
    if (country == "GERMAN") Link_View.sendMemberStateLabel(QString::fromUtf8(german));
    else if (country == "JAPAN") Link_View.sendMemberStateLabel(QString::fromUtf8(japanese));
    else if (Is_One_Of(country, {"KOREA", "ENGLISH", "CHINA"})) Link_View.sendMemberStateLabel(english);
}

// False means that an open port refused the output; true also covers a closed port, so it does not
// prove that bytes went out. Only bytes really put out are logged.
bool sendBytes(const QByteArray& bytes) {
    if (!tfCom1PortOpen || !Com1().portOpen()) return true;  // a closed port drops the frame
    if (!Com1().output(bytes)) return false;
    Fill_LogSave_ByteArray("SERIAL_PUT", bytes, 2);
    return true;
}

// Sleeps on the calling thread, so nothing else runs there meanwhile; zero or a negative value
// skips the pause.
void blockingPause() {
    if (intNameImagePauseMs > 0) QThread::msleep(static_cast<unsigned long>(intNameImagePauseMs));
}

}  // namespace

QImage& Name_Canvas() {
    static QImage canvas = [] {
        QImage image(kNameImageWidth, kNameImageHeight, QImage::Format_RGB32);
        // 96 / 0.0254 gives about 3780 dots per metre. At that density a 12 point font is 16
        // pixels high and a 16 point font about 21, which has to fit the 24 rows.
        image.setDotsPerMeterX(3780);  // 96 dpi, as the screen the sizes are in points for
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        return image;
    }();
    return canvas;
}

QFont Name_Canvas_Font(const QString& country, double pointSize) {
    QString face = "Times New Roman";
    int charset = 0;
    // Times New Roman is the starting face; Country_Font_For may put another one in its place, and
    // the substitutions are then installed before the font is built.
    if (Country_Font_For(country.trimmed().toUpper(), face, charset)) platform::installCountryFontSubstitutions();
    QFont font(face);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

bool Make_Name_Image_For_Send_Member(const QString& strName) {
    Fill_LogSave("FUNCTIOM", "Make_Name_Image_For_Send_Member(strName As String) As Boolean", 4);
    const QString model = modelName();
    struct Placement {
        std::array<const char*, 6> models;
        double size;  // 0: unchanged
        int x, y;
        bool trimmed;
    };
    static const Placement kNuva{{"NUVA", "NUVEK", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"}, 16, -2, 2, true};
    static const Placement kRuno{{"RUNO 627", "SUVO RUNO"}, 16, 0, -2, true};
    static const Placement kDp{{"DELKAR DORE", "PYRANO DORE", "DELKAR DORE II"}, 12, 4, 2, false};
    static const Placement kTwelve{{"QALM 810", "QALM 610", "QALM 410", "SUVO 582 DORE", "TRELLIMAR 520"}, 12, 4, 2, false};
    static const Placement kSixteen{{"PLUSOMRE 414", "VESTRA 730 DORE"}, 16, 4, 2, false};
    static const Placement kOther{{}, 0, 4, 2, false};
    const Placement* place = &kOther;
    // Lists with fewer than six models end in null entries, which the test skips. A model found in
    // no list keeps kOther.
    for (const Placement* p : {&kNuva, &kRuno, &kDp, &kTwelve, &kSixteen})
        for (const char* name : p->models)
            if (name && model == QLatin1String(name)) place = p;
    // The size is global and stays set: a model of kOther draws with whatever size the last listed
    // model left, or 9.75 if there was none.
    if (place->size > 0) dblNameCanvasFontSize = place->size;

    QString text = place->trimmed ? strName.trimmed() : strName;
    // The length is tested before trimming. Two spaces and 13 letters make 15, so the name is
    // trimmed and cut to 12 letters; a name of 12 characters or fewer keeps its spaces.
    if (place == &kDp && strName.length() > 12) text = strName.trimmed().left(12);

    QImage& canvas = Name_Canvas();
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the canvas is read for saving.
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        painter.setFont(Name_Canvas_Font(strMultiCountry, dblNameCanvasFontSize));
        // Text is placed by the top of its line, as the canvas prints it.
        painter.drawText(QPointF(place->x, place->y + painter.fontMetrics().ascent()), text);
    }
    if (!writeNameFile(Name_Bitmap_Path(), Bitmap_1Bit_Bytes(canvas)))
        RunTimeErr_LogSave_To_File("Make_Name_Image_For_Send_Member", Error_Text(75, "Path/File access error"));
    return true;
}

QString Name_Bitmap_Path() { return Install_Folder("IMAGE") + "NAME.BMP"; }
QString Name_Raster_Path() { return Install_Folder("IMAGE") + "NAME.hex"; }

// Bitmap rows are stored bottom row first, so file row 0 lands at raster offset 28 * 23 = 644 and
// file row 23 at offset 0. The pixels are taken to start at byte 62 without reading the header's
// own offset; at least 62 + 672 = 734 bytes are needed and extra ones are ignored.
QByteArray Name_Raster_Of_Bitmap(const QByteArray& bitmapFile) {
    if (bitmapFile.size() < kBitmapHeaderBytes + kNameRasterBytes) return {};
    QByteArray raster(kNameRasterBytes, '\0');
    for (int k = 0; k < kNameImageHeight; ++k)
        for (int c = 0; c < kRowBytes; ++c)
            raster[kRowBytes * (kNameImageHeight - 1 - k) + c] =
                static_cast<char>(~static_cast<uint8_t>(bitmapFile[kBitmapHeaderBytes + kRowBytes * k + c]));
    return raster;
}

void MakeNewFile() {
    Fill_LogSave("FUNCTIOM", "MakeNewFile", 4);
    // Removed first, so that a missing or short bitmap leaves no raster at all instead of the
    // previous member's name.
    QFile::remove(Name_Raster_Path());
    QFile bitmap(Name_Bitmap_Path());
    const QByteArray raster = bitmap.open(QIODevice::ReadOnly) ? Name_Raster_Of_Bitmap(bitmap.readAll()) : QByteArray();
    if (!raster.isEmpty()) writeNameFile(Name_Raster_Path(), raster);
}

bool Send_Member_Name_BMP_File_Send_To_Machine() {
    Fill_LogSave("FUNCTIOM", "Send_Member_Name_BMP_File_Send_To_Machine", 4);
    const QFileInfo info(Name_Bitmap_Path());
    if (!info.exists()) return false;
    // The size is sent as seven digits: a file of 734 bytes gives "N0000734". The sum byte added
    // in the next step is not counted.
    return sendBytes(Frame_Of_Text("N" + QString::number(info.size()).rightJustified(7, '0')));
}

bool Send_Member_Name_Image_File_Trans_Machine_State_OK() {
    Fill_LogSave("FUNCTIOM", "Send_Member_Name_Image_File_Trans_Machine_State_OK", 4);
    bool ok = true;
    QFile file(Name_Bitmap_Path());
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
    } else {
        ok = false;
        RunTimeErr_LogSave_To_File("Send_Member_Name_Image_File_Trans_Machine_State_OK",
                                   Error_Text(53, "File not found"));
    }
    blockingPause();
    showNameState("Real Name Image Trans", "Übermittlung des Bildnamens", "会員情報お名前イメージ送信");
    uint32_t sum = 0;
    // The cast keeps bytes above 0x7F from counting as negative where char is signed. Only the low
    // byte is sent: 0xF0 + 0x20 = 0x110 goes out as 0x10.
    for (char b : bytes) sum += static_cast<uint8_t>(b);
    // Lets the status text be painted before the output and the second pause hold up the thread.
    QCoreApplication::processEvents();
    if (ok) {
        bytes += static_cast<char>(sum & 0xFF);
        ok = sendBytes(bytes);
    }
    blockingPause();
    // The call stands left of && so that the end frame goes out even when the picture could not be
    // read or sent; the result is still false then.
    return Complete_NameBMP_File_Send_To_Machine() && ok;
}

bool Complete_NameBMP_File_Send_To_Machine() {
    Fill_LogSave("FUNCTIOM", "Complete_NameBMP_File_Send_To_Machine", 4);
    if (!sendBytes(Frame_Of_Text(QString(QChar(EOT)).prepend('Z')))) {
        RunTimeErr_LogSave_To_File("Complete_NameBMP_File_Send_To_Machine", Error_Text(8020, "Error reading comm device"));
        showNameState("Member Trans Fail", "Kundenübertragung fehlgeschlagen", "メンバー送信失敗");
        return false;
    }
    showNameState("Member Trans Complete", "Kundenübertragung fertiggestellt", "メンバー送信完了");
    return true;
}
