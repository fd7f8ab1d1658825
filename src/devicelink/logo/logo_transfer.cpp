/*
 * Starts a logo transfer for the selected model and carries it on as the analyser answers.
 * cmdTransLogoFile_Click picks the family's start routine; outside the QMT branch a started
 * transfer holds byteLinkTransferState at 2 and byteLogoTransStep at 0.
 * Logo_Transfer_Reply_Code_Rules reads both to decide what an acknowledgement triggers next, and
 * sets the link state back to 0 at the end. Pixels packed by a QALM or TRELLIMAR start wait in
 * strLogoTransBytes for the data step, so the start must run first. Status and progress go to the
 * window through callbacks that may be unset.
 */
#include "devicelink/logo/logo_transfer.h"

#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/logo_files.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "platform/delay.h"
#include "platform/msgbox.h"

#include <QFile>

uint8_t byteLogoTransStep = 0;
QStringList strLogoTransBytes;
double dblLogoTransWaitScale = 1.0;
QImage imgLogoTransCanvas;
std::function<void(const QString&)> Logo_Trans_Status_View;
std::function<void(bool, int, int)> Logo_Trans_Progress_View;
std::function<void(bool)> Logo_Trans_Send_Enabled;

namespace {

// A status text by country: "KOREA", "ENGLISH" and "CHINA" show the English
// text (KOREA its own where given); "ETC COUNTRY" shows `etc`, or keeps the
// text shown when `etc` is null.
struct Status_Text {
    const char* english;
    const char* german;
    const char* japan;
    const char* etc;
    // Left out of a table, this stays null and KOREA gets the English text.
    const char* korea = nullptr;
};

// DP family.
constexpr Status_Text kDpStart = {"Ready Logo Size Trans", "Übermittlung der Logo Größe", "ロゴサイズ送信", nullptr};
constexpr Status_Text kDpAnnounceFail = {"Logo Trans Fail", "Der Logotransfer ist fehlgeschlagen.",
                                         "ロゴファイル伝送できません。", nullptr};
constexpr Status_Text kDpPicture = {"Real Logo Image Trans", "Übermittelung des Logo Bildes", "ロゴイメージ送信", nullptr};
constexpr Status_Text kDpPictureFail = {"Real Logo Image Trans Fail", "Fehler bei der Übermittlung des Logo Bildes",
                                        "ロゴをもう一度伝送してください。", "ロゴをもう一度伝送してください。"};
// Shown once the end frame is written; the analyser's own verdict comes later as kDpStored or
// kDpNotStored.
constexpr Status_Text kDpEndSent = {"Logo Trans Complete", "Der Logotransfer ist fertiggestellt.", "ロゴ送信完了",
                                    nullptr};
constexpr Status_Text kDpEndFail = {"Logo Trans Fail", "Der Logotransfer ist fehlgeschlagen.",
                                    "ロゴをもう一度伝送してください。", nullptr};
constexpr Status_Text kDpStored = {"Complete", "beenden", "完了", "Complete"};
constexpr Status_Text kDpNotStored = {"Fail => Retry Again", "Fehlgeschlagen", "ロゴをもう一度伝送してください。",
                                      "ロゴをもう一度伝送してください。"};
// QALM family.
constexpr Status_Text kConvert = {"CONVERT LOGO IMAGE FILE", "Konvertiere Logo-Bildes", "ロゴイメージ変換完了", nullptr};
constexpr Status_Text kConvertTL520 = {"CONVERT LOGO IMAGE FILE", "CONVERT LOGO IMAGE FILE", "ロゴイメージ変換完了",
                                       "CONVERT LOGO IMAGE FILE"};
constexpr Status_Text kStartDone = {"Ready Logo Size Trans", "Übermittlung der Logo Größe", "ロゴサイズ送信", nullptr};
// The one table with a KOREA text of its own: it has no leading blank, unlike the English and ETC
// texts.
constexpr Status_Text kStartDoneTL520 = {" Ready Logo Size Trans", "Übermittlung der Logo Größe", "ロゴサイズ送信",
                                         " Ready Logo Size Trans", "Ready Logo Size Trans"};
constexpr Status_Text kBytesOut = {"LOGO DATA TRANS..", "Übetragung des Logo-Bildes", "ロゴイメージ送信", nullptr};
constexpr Status_Text kBytesOutTL520 = {"LOGO DATA TRANS..", "Übetragung des Logo-Bildes", "ロゴイメージ送信",
                                        "LOGO DATA TRANS.."};
constexpr Status_Text kCommandDone = {"Complete Command Trans", "Beenden Sie die Eingabe", "ロゴイメージ変換完了", nullptr};
constexpr Status_Text kPictureDoneTL520 = {"Real Logo Image Trans", "Übermittelung des Logo Bildes",
                                           "Real Logo Image Trans", "Real Logo Image Trans"};
constexpr Status_Text kLogoDone = {"Complete LOGO DATA", "Beenden Sie die Logo- Eingabe", "ロゴ送信完了", "ロゴ送信完了"};
constexpr Status_Text kLogoDoneTL520 = {"Complete LOGO DATA", "Beenden Sie die Logo- Eingabe", "ロゴ送信完了",
                                        "Complete LOGO DATA"};
// QMT group.
constexpr Status_Text kQmtStart = {"Logo Start PC => BCA", "Logo Start PC - Körperanalyse", "ロゴ => 体成分分析器", nullptr};
constexpr Status_Text kQmtConvert = {"Convert BMP TO HEX", " Konvertiere BMP zu HEX", "ロゴイメージ変換完了", nullptr};
constexpr Status_Text kQmtStream = {"Logo Image Info Trans", "Übetragung des Logo-Bildes.", "ロゴサイズ送信", nullptr};
constexpr Status_Text kQmtDone = {"Logo Complete ", "Das Logo ist fertig.", "ロゴ送信完了", nullptr};

// Country_Texts takes its entries in the order English, German, Korean, Chinese, Japanese, which
// differs from the order in Status_Text.
const Country_Texts kRefused = {
    "Transmit the logo again.", QString::fromUtf8("Übermitteln Sie das Logo erneut."),
    QString::fromUtf8("로고를 재전송하여 주시기 바랍니다."), QString::fromUtf8("请重新传输标识信息"),
    QString::fromUtf8("ロゴをもう一度伝送してください。"),
};
const Country_Texts kRefusedTL520Data = {
    "It fails in logo transmission. Transmit it again.", "It fails in logo transmission. Transmit it again.",
    QString::fromUtf8("로고 전송에 실패하였습니다. 다시 전송해 주십시오."),
    "It fails in logo transmission. Transmit it again.", "It fails in logo transmission. Transmit it again.",
};
const Country_Texts kAnnounceFailed = {
    "Not Trans Logo File..\r\n\r\nPlease Checking Communication State And Then Checking Logo File Exist State",
    QString::fromUtf8("nicht übermittelte Logo-Datei.\r\n\r\nBitte Kommunikationsstatus prüfen und danach Logo Datei "
                      "überprüfen."),
    QString::fromUtf8("로고 파일을 전송할 수 없습니다.\r\n\r\n통신 연결 상태 확인 및 로고 파일 존재 여부를 체크하여 "
                      "주시기 바랍니다."),
    QString::fromUtf8("不能传输标识文件\r\n\r\n请确认通讯连接状态及标识文件是否存在"),
    QString::fromUtf8("ロゴファイル伝送できません\r\n\r\n通信連結状態及びロゴファイルの存在をチェックしてください。"),
};

// Starts from the English text and replaces it by country. KOREA without its own text fails the
// third test and is excluded from the last one, so English stays; a country not named here ends
// with `etc`.
void show(const Status_Text& t) {
    const QString& c = strMultiCountry;
    const char* text = t.english;
    if (c == "GERMAN") text = t.german;
    else if (c == "JAPAN") text = t.japan;
    else if (c == "KOREA" && t.korea) text = t.korea;
    else if (c != "KOREA" && c != "ENGLISH" && c != "CHINA") text = t.etc;
    if (text && Logo_Trans_Status_View) Logo_Trans_Status_View(QString::fromUtf8(text));
}

void pause(double ms) { Delay(ms * dblLogoTransWaitScale); }

void progress(bool visible, int maximum, int value) {
    if (Logo_Trans_Progress_View) Logo_Trans_Progress_View(visible, maximum, value);
}

// Writes `bytes` to the analyser port when it is open; a refused write goes to
// the error file under `procedure`. False when the port refused it.
bool put(const char* procedure, const QByteArray& bytes) {
    // A closed port counts as success: nothing is written or logged, and the caller carries on.
    // Only a write that the open port turns down gives false.
    if (!Com1().portOpen()) return true;
    if (!Com1().output(bytes)) {
        RunTimeErr_LogSave_To_File(procedure, Error_Text(Com1().lastError(), Com1().lastErrorText()));
        return false;
    }
    Fill_LogSave_ByteArray("SERIAL_PUT", bytes, 2);
    return true;
}

// Keeps a late acknowledgement from continuing a transfer whose window has closed or whose link
// state has already gone back to 0.
bool windowStillInTransfer() { return tfLogoTransWindowOpen && byteLinkTransferState == 2; }

// Ends a refused transfer: with the link state at 0, windowStillInTransfer turns down any further
// acknowledgement until a new start.
void refused(const Country_Texts& texts = kRefused) {
    platform::MsgBox(Text_For_Country(texts));
    byteLinkTransferState = 0;
    byteLogoTransStep = 0;
}

// Both the size announcement and the data step take their path from here, so the announced length
// belongs to the same file that is sent.
QString dpLogoFile() {
    return strMultiCountry == "JAPAN" ? Logo_Color_File_Path() : Logo_Mono_File_Path();
}

// "&H" and two upper-case hexadecimal digits of each byte.
QStringList hexItems(const QByteArray& bytes) {
    QStringList items;
    items.reserve(bytes.size());
    for (char b : bytes) items << "&H" + QString::asprintf("%02X", uint8_t(b));
    return items;
}

// Reverses hexItems: mid(2) drops the "&H" and the rest is read in base 16, so "&H1F" gives the
// byte 31. A text that is not hexadecimal gives 0.
QByteArray bytesOf(const QStringList& items) {
    QByteArray out;
    out.reserve(items.size());
    for (const QString& item : items) out.append(char(item.trimmed().mid(2).toUInt(nullptr, 16)));
    return out;
}

struct Family_Row {
    const char* models[6];
    Logo_Family family;
    int width, height;
};
// One row for each combination of protocol and picture size, which is why QalmTwoStep appears
// twice. All widths but the DP row's 244 are multiples of 8, so in those rows each picture line
// starts on a new byte.
constexpr Family_Row kFamilies[] = {
    {{"DELKAR DORE", "PYRANO DORE", "DELKAR DORE II", "VESTRA 730 DORE"}, Logo_Family::DP, 244, 62},
    {{"OBRU 6.6 DORE", "MIRDA 4.4 DORE", "TENBRIA 2.5 DORE"}, Logo_Family::QMT, 248, 88},
    {{"QALM 810", "QALM 610", "QALM 410", "SUVO 582 DORE", "SUVO RUNO"}, Logo_Family::QalmTwoStep, 296, 96},
    {{"NUVA", "NUVEK", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"}, Logo_Family::QalmSinglePacket, 296, 96},
    {{"PLUSOMRE 414", "RUNO 627"}, Logo_Family::QalmTwoStep, 312, 100},
    {{"TRELLIMAR 520"}, Logo_Family::Trellimar, 384, 120},
};

const Family_Row* rowOf(const QString& model) {
    const QString wanted = model.trimmed().toUpper();
    // Unused places in `models` are null pointers, hence the test of `name` before it is compared.
    for (const Family_Row& row : kFamilies)
        for (const char* name : row.models)
            if (name && wanted == QLatin1String(name)) return &row;
    return nullptr;
}

// Tells the 312 x 100 models from the 296 x 96 ones inside QalmTwoStep; they need another length
// in the start frame and have polling stopped first.
bool isOmreModel() {
    const QString m = strSelectMachine.trimmed().toUpper();
    return m == "PLUSOMRE 414" || m == "RUNO 627";
}

}  // namespace

Logo_Family Logo_Family_Of(const QString& model) {
    const Family_Row* row = rowOf(model);
    // VESTRA 730 DORE is in the table for its size only. Reporting None for it makes the send
    // button do nothing, while Logo_Trans_Size still finds 244 x 62.
    if (!row || model.trimmed().toUpper() == "VESTRA 730 DORE") return Logo_Family::None;
    return row->family;
}

bool Link_Model_Is_DP_Logo(const QString& model) { return Logo_Family_Of(model) == Logo_Family::DP; }

QSize Logo_Trans_Size(const QString& model) {
    const Family_Row* row = rowOf(model);
    return row ? QSize(row->width, row->height) : QSize(244, 62);
}

QByteArray Logo_Picture_Bytes(const QImage& canvas, bool whiteIsOne) {
    QByteArray out;
    out.reserve(canvas.width() * canvas.height() / 8);
    Event_Pacer pacer;
    uint8_t byte = 0;
    // The bit count is not reset at the end of a row, so packing runs on across rows. Bits left
    // over after the last pixel would not be appended, but every size in kFamilies fills whole
    // bytes: 244 x 62 = 15128 pixels = 1891 bytes.
    int bits = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const bool black = qRed(canvas.pixel(x, y)) == 0;
            // The comparison flips the bit when `whiteIsOne` is set. One black pixel, six white
            // and one black give 10000001 = 0x81 without it, and 01111110 = 0x7E with it.
            byte = uint8_t(byte << 1) | uint8_t(black != whiteIsOne ? 1 : 0);
            if (++bits == 8) {
                out.append(char(byte));
                byte = 0;
                bits = 0;
            }
        }
        pacer.step();
    }
    return out;
}

QStringList Get_HEX_LogoBMP_File_Send_To_Machine_QALMSeries(bool whiteIsOne) {
    Fill_LogSave("FUNCTIOM", "Get_HEX_LogoBMP_File_Send_To_Machine_QALMSeries", 4);
    return hexItems(Logo_Picture_Bytes(imgLogoTransCanvas, whiteIsOne));
}

QString Get_HEX_LogoBMP_File_Send_To_Machine_OBRU_MIRDA_TENBRIA() {
    Fill_LogSave("FUNCTIOM", "Get_HEX_LogoBMP_File_Send_To_Machine_OBRU_MIRDA_TENBRIA", 4);
    // One unbroken string with two digits a byte: a 248 x 88 canvas packs into 2728 bytes and
    // gives 5456 characters. The sender steps through it in pairs.
    return QString::fromLatin1(Logo_Picture_Bytes(imgLogoTransCanvas, false).toHex().toUpper());
}

void cmdTransLogoFile_Click() {
    Fill_LogSave("FUNCTIOM", "cmdTransLogoFile_Click", 4);
    switch (Logo_Family_Of(strSelectMachine)) {
    case Logo_Family::DP: Send_Logo_Data_Trans(); break;
    case Logo_Family::QMT: Send_Logo_Data_Trans_QMT(); break;
    case Logo_Family::QalmTwoStep:
        if (isOmreModel()) Real_Time_Poll_Stop();
        QALM_SERIES_LOGO_Trans();
        break;
    // This variant sends its whole packet without waiting for a reply to a start frame.
    // QALM_SERIES_LOGO_Trans has to come first because it fills strLogoTransBytes.
    case Logo_Family::QalmSinglePacket:
        QALM_SERIES_LOGO_Trans();
        pause(200);
        Trans_Convert_Image_Info(strLogoTransBytes);
        break;
    case Logo_Family::Trellimar: HOMU_Send_Logo_Data_Trans(); break;
    case Logo_Family::None: break;
    }
}

// ---- DP family ----

void Send_Logo_Data_Trans() {
    Fill_LogSave("FUNCTIOM", "Send_Logo_Data_Trans", 4);
    // Set before the announcement goes out, because the "I" acknowledgement is acted on only while
    // the link state is 2.
    byteLinkTransferState = 2;
    byteLogoTransStep = 0;
    show(kDpStart);
    // Polling stays off while the file is being sent; the analyser's "Z" replies, good or bad,
    // start it again.
    Real_Time_Poll_Stop();
    pause(200);
    // On success the work stops here and the "I" acknowledgement takes it further. A missing file
    // or a refused write falls through to the message and the reset.
    if (Start_LogoBMP_File_Send_To_Machine()) return;
    platform::MsgBox(Text_For_Country(kAnnounceFailed));
    byteLinkTransferState = 0;
    byteLogoTransStep = 0;
    show(kDpAnnounceFail);
}

bool Start_LogoBMP_File_Send_To_Machine() {
    Fill_LogSave("FUNCTIOM", "Start_LogoBMP_File_Send_To_Machine", 4);
    QFile file(dpLogoFile());
    if (!file.exists()) return false;
    return put("Start_LogoBMP_File_Send_To_Machine",
               Frame_Of_Text("I" + QString::number(file.size()).rightJustified(7, '0')));
}

// The data step, run when the announcement is acknowledged. It adds up the file, sends it byte by
// byte with the checksum last, and goes straight on to the end frame. A file that cannot be opened
// skips the sending loop and ends in the failure text.
bool Logo_File_Trans_Machine_State_OK() {
    Fill_LogSave("FUNCTIOM", "Logo_File_Trans_Machine_State_OK", 4);
    QFile file(dpLogoFile());
    bool ok = file.open(QIODevice::ReadOnly);
    QByteArray bytes = ok ? file.readAll() : QByteArray();
    if (!ok) RunTimeErr_LogSave_To_File("Logo_File_Trans_Machine_State_OK", file.errorString());
    pause(100);
    Global_ProgressBar_Appear(int32_t(bytes.size()));
    byteLogoTransStep = 1;
    show(kDpPicture);
    uint8_t sum = 0;
    Event_Pacer pacer;
    for (int i = 0; i < bytes.size(); ++i) {
        // The sum keeps only its low 8 bits: 0xF0 + 0x20 = 0x110 is stored as 0x10.
        sum = uint8_t(sum + uint8_t(bytes[i]));
        pacer.step();
        Global_ProgressBar_Value(i + 1);
    }
    Global_Progressbar_Disappear();
    // Appended after the summing loop, so the checksum does not count itself; the progress maximum
    // below therefore is the file size plus one.
    bytes.append(char(sum));
    progress(true, int(bytes.size()), 0);
    // `ok` in the condition ends the loop at the first refused write, so neither the remaining
    // bytes nor the end frame follow a broken picture.
    for (int i = 0; ok && i < bytes.size(); ++i) {
        pacer.step();
        ok = put("Logo_File_Trans_Machine_State_OK", bytes.mid(i, 1));
        progress(true, int(bytes.size()), i + 1);
    }
    pause(100);
    if (!ok) {
        show(kDpPictureFail);
        return false;
    }
    return Complete_LogoBMP_File_Send_To_Machine();
}

// Sends the closing frame right after the picture. True means only that the write was not refused;
// whether the logo was stored is known when "Z" with ACK or NAK arrives.
bool Complete_LogoBMP_File_Send_To_Machine() {
    Fill_LogSave("FUNCTIOM", "Complete_LogoBMP_File_Send_To_Machine", 4);
    byteLogoTransStep = 2;
    if (!put("Complete_LogoBMP_File_Send_To_Machine", Frame_Of_Text(QString("Z") + EOT))) {
        show(kDpEndFail);
        return false;
    }
    show(kDpEndSent);
    return true;
}

// ---- QALM family ----

bool QALM_SERIES_LOGO_Trans() {
    Fill_LogSave("FUNCTIOM", "QALM_SERIES_LOGO_Trans", 4);
    if (!QFile::exists(Logo_Color_File_Path())) return true;
    const Logo_Family family = Logo_Family_Of(strSelectMachine);
    const bool single = family == Logo_Family::QalmSinglePacket;
    // The single-packet models get the opposite polarity from the two-step ones: there a set bit
    // is a pixel that is not black.
    QStringList items = Get_HEX_LogoBMP_File_Send_To_Machine_QALMSeries(single);
    if (single) {
        const QString model = strSelectMachine.trimmed().toUpper();
        const QString header = model == "NUVA" || model == "NUVEK" ? "P10296096" : "PL0296096";
        // Wraps the pixels as STX, nine header characters, data and ETX: for 296 x 96 that is 1 +
        // 9 + 3552 + 1 = 3563 items. The checksum is taken over this whole list when it is sent.
        items = hexItems(QByteArray(1, STX) + header.toLatin1()) + items + hexItems(QByteArray(1, ETX));
    }
    // Stored before the start frame goes out, since the acknowledgement of that frame makes the
    // reply rules send this list.
    strLogoTransBytes = items;
    show(kConvert);
    if (!single) Start_QALMS_LogoBMP_File_Send_To_Machine();
    byteLinkTransferState = 2;
    byteLogoTransStep = 0;
    show(kStartDone);
    return true;
}

void Start_QALMS_LogoBMP_File_Send_To_Machine() {
    Fill_LogSave("FUNCTIOM", "Start_QALMS_LogoBMP_File_Send_To_Machine", 4);
    // The digits equal the packed picture length: 312 x 100 / 8 = 3900 and 296 x 96 / 8 = 3552. A
    // size changed in kFamilies must be changed here too.
    put("Start_QALMS_LogoBMP_File_Send_To_Machine", Frame_Of_Text(isOmreModel() ? "P00003900" : "P00003552"));
}

// Sends the prepared items and one checksum byte in a single write, so 3552 items become 3553
// bytes. The bar jumps to full before the write because there are no partial steps to show.
void Trans_Convert_Image_Info(const QStringList& items) {
    Fill_LogSave("FUNCTIOM", "Trans_Convert_Image_Info", 4);
    const uint8_t sum = Byte_Data_CheckSum_Function(items);
    progress(true, int(items.size()), 0);
    show(kBytesOut);
    QByteArray bytes = bytesOf(items);
    progress(true, int(items.size()), int(items.size()));
    bytes.append(char(sum));
    if (Com1().portOpen() && !Com1().output(bytes))
        platform::MsgBox("Trans_Convert_Image_Info\r\n" + Error_Text(Com1().lastError(), Com1().lastErrorText()));
    else if (Com1().portOpen())
        Fill_LogSave_ByteArray("SERIAL_PUT", bytes, 2);
    progress(false, int(items.size()), 0);
}

// Sent on the second acknowledgement, after the pixels. The reply rules then set the link state to
// 0, so an acknowledgement of this frame is ignored.
void Complete_QALM_SERIES_LogoBMP_File_Send_To_Machine() {
    Fill_LogSave("FUNCTIOM", "Complete_QALM_SERIES_LogoBMP_File_Send_To_Machine", 4);
    put("Complete_QALM_SERIES_LogoBMP_File_Send_To_Machine", Frame_Of_Text(QString("P") + EOT));
}

bool HOMU_Send_Logo_Data_Trans() {
    Fill_LogSave("FUNCTIOM", "HOMU_Send_Logo_Data_Trans", 4);
    if (!QFile::exists(Logo_Color_File_Path())) return true;
    // The 384 x 120 canvas gives 5760 items, kept without header or trailer until "DS00" answers
    // the start frame.
    strLogoTransBytes = Get_HEX_LogoBMP_File_Send_To_Machine_QALMSeries(false);
    show(kConvertTL520);
    Start_HOMU_LogoBMP_File_Send_To_Machine();
    byteLinkTransferState = 2;
    byteLogoTransStep = 0;
    show(kStartDoneTL520);
    return true;
}

bool Start_HOMU_LogoBMP_File_Send_To_Machine() {
    Fill_LogSave("FUNCTIOM", "Start_HOMU_LogoBMP_File_Send_To_Machine", 4);
    if (!QFile::exists(Logo_Mono_File_Path())) return false;
    const QByteArray frame = Frame_Of_Text("TP00");
    // Unlike put, this treats a closed port as a failure, and it logs the same fixed error for a
    // closed port and a refused write.
    if (!Com1().portOpen() || !Com1().output(frame)) {
        RunTimeErr_LogSave_To_File("Start_HOMU_LogoBMP_File_Send_To_Machine",
                                   Error_Text(platform::comNoOpen, "The device is not open"));
        return false;
    }
    Fill_LogSave_ByteArray("SERIAL_PUT", frame, 2);
    return true;
}

void Trans_Convert_TM520_Image_Info(const QStringList& items) {
    Fill_LogSave("FUNCTIOM", "Trans_Convert_TM520_Image_Info", 4);
    const uint8_t sum = Byte_Data_CheckSum_Function(items);
    progress(true, int(items.size()), 0);
    show(kBytesOutTL520);
    QByteArray bytes = bytesOf(items);
    bytes.append(char(sum));
    Event_Pacer pacer;
    // The port is checked again before each byte, so a port that closes midway ends the loop
    // without a message; a refused write shows one.
    for (int i = 0; Com1().portOpen() && i < bytes.size(); ++i) {
        if (!Com1().output(bytes.mid(i, 1))) {
            platform::MsgBox("Trans_Convert_TM520_Image_Info\r\n" +
                             Error_Text(Com1().lastError(), Com1().lastErrorText()));
            break;
        }
        // With the checksum, `bytes` is one longer than `items`, so the last index equals the
        // maximum: 5760 of 5760.
        progress(true, int(items.size()), std::min(i, int(items.size())));
        pacer.step();
    }
    progress(false, int(items.size()), 0);
}

// ---- QMT group ----

void Send_Logo_Data_Trans_QMT() {
    Fill_LogSave("FUNCTIOM", "Send_Logo_Data_Trans_QMT", 4);
    const QString mono = Logo_Mono_File_Path();
    if (!QFile::exists(mono)) {
        const QString& path = mono;
        const Country_Texts missing = {
            "Not Exist Logo File. \r\n\r\n => PATH : " + path + "\r\n\r\nAfter Make Logo File, Please Logo Trans.",
            QString::fromUtf8("nicht existierende Logo-Datei. \r\n\r\n => Pfad : ") + path +
                QString::fromUtf8("\r\n\r\nNach Eingabe des Logos, Logo übermitteln."),
            QString::fromUtf8("로고 파일이 존재하지 않습니다. \r\n\r\n => 경로 : ") + path +
                QString::fromUtf8("\r\n\r\n로고 파일을 만든 후 전송해 주십시오."),
            QString::fromUtf8("未找到标识文件。 \r\n\r\n => 路径:") + path,
            QString::fromUtf8("ロゴファイルが存在しません。\r\n\r\n => フォルダー : ") + path,
        };
        platform::MsgBox(Text_For_Country(missing));
        if (Logo_Trans_Send_Enabled) Logo_Trans_Send_Enabled(false);
        return;
    }
    show(kQmtStart);
    put("Start_LogoBMP_File_Send_To_Machine_OBRU_MIRDA_TENBRIA", Frame_Of_Text("LT0"));
    pause(800);
    show(kQmtConvert);
    QString text = Get_HEX_LogoBMP_File_Send_To_Machine_OBRU_MIRDA_TENBRIA();
    show(kQmtStream);
    pause(500);
    Fill_LogSave("FUNCTIOM", "Trans_LogoBMP_File_To_Machine_OBRU_MIRDA_TENBRIA", 4);
    // Added as hexadecimal digits so that the loop below turns them into the three closing bytes
    // 0D 0D 0A like the rest of the text.
    text += "0D0D0A";
    progress(true, int(text.size()), 0);
    Event_Pacer pacer;
    // `i` counts digits, not bytes, and so does the progress maximum: 2731 bytes make 5462 digits.
    // The test on i + 1 ensures a full pair.
    for (int i = 0; i + 1 < text.size(); i += 2) {
        const QByteArray byte(1, char(text.mid(i, 2).toUInt(nullptr, 16)));
        if (!put("Trans_LogoBMP_File_To_Machine_OBRU_MIRDA_TENBRIA", byte)) break;
        // The gap after each byte sets the speed of the stream: 2731 bytes at 10 ms take about 27
        // seconds at scale 1.
        pause(10);
        pacer.step();
        progress(true, int(text.size()), i + 1);
    }
    progress(false, int(text.size()), 0);
    show(kQmtDone);
}

// ---- replies ----

void Logo_Transfer_Reply_Code_Rules(Link_Model_Group group, const QString& field) {
    Fill_LogSave("FUNCTIOM", "Logo_Transfer_Reply_Code_Rules", 4);
    using G = Link_Model_Group;
    const QString code = field.toUpper();
    const QString ack = QString(ACK), nak = QString(NAK);
    switch (group) {
    case G::DP:
        if (code == "I" + ack) {
            if (!windowStillInTransfer()) return;
            pause(200);
            // Sends the picture and the end frame in one go, so the next reply that matters here
            // is the one to "Z".
            Logo_File_Trans_Machine_State_OK();
        } else if (code == "I" + nak) {
            platform::MsgBox(Text_For_Country(kRefused));
            byteLinkTransferState = 0;
        } else if (code == "Z" + ack) {
            if (!windowStillInTransfer()) return;
            Real_Time_Poll_Start();
            show(kDpStored);
            byteLinkTransferState = 0;
        } else if (code == "Z" + nak) {
            Real_Time_Poll_Start();
            show(kDpNotStored);
            byteLinkTransferState = 0;
        }
        return;
    case G::NUVA:
        if (code == "P" + ack) {
            // One acknowledgement completes the transfer here, and only the open window is
            // checked, not the link state.
            if (!tfLogoTransWindowOpen) return;
            show(kLogoDone);
            byteLinkTransferState = 0;
        } else if (code == "P" + nak) {
            refused();
        }
        return;
    case G::QALM:
    case G::SUVO_RUNO:
    case G::RUNO_627:
    case G::PLUSOMRE_414:
        // Tested ahead of the window check, so a refusal is reported and the state reset even when
        // the window has closed.
        if (code == "P" + nak) return refused();
        if (code != "P" + ack || !windowStillInTransfer()) return;
        pause(200);
        // The same "P" acknowledgement arrives twice, and the step tells them apart: the first
        // answers the start frame and releases the pixels, the second answers the pixels and
        // releases the end frame.
        if (byteLogoTransStep == 0) {
            Trans_Convert_Image_Info(strLogoTransBytes);
            byteLogoTransStep = 1;
            show(kCommandDone);
        } else {
            Complete_QALM_SERIES_LogoBMP_File_Send_To_Machine();
            show(kLogoDone);
            byteLinkTransferState = 0;
        }
        return;
    case G::TRELLIMAR_520:
        if (code.startsWith("DS") && code != "DS00") {
            // A refusal of the logo command or of its data.
            const bool dataStep = byteLogoTransStep == 1;
            Country_Texts texts = kRefused;
            // The Chinese entry is overwritten with the English one, in line with
            // kRefusedTL520Data, which also has English in that place.
            texts.chinese = texts.english;
            return refused(dataStep ? kRefusedTL520Data : texts);
        }
        if (code != "DS00" || !windowStillInTransfer()) return;
        pause(200);
        if (byteLogoTransStep == 0) {
            Trans_Convert_TM520_Image_Info(strLogoTransBytes);
            byteLogoTransStep = 1;
            show(kPictureDoneTL520);
        } else {
            // The second "DS00" closes the transfer at once; this variant sends no end frame.
            show(kLogoDoneTL520);
            byteLinkTransferState = 0;
        }
        return;
    case G::QMT:
    case G::None: return;
    }
}
