/*
 * Drives the connection to a pedometer from a timer tick: finding it, reading it, naming its
 * member and opening the data window. The global byteLifeCorderLinkState carries progress between
 * ticks, and other modules change it too. State 0 is idle, 1 to 3 are steps of a read, 4 is a
 * failed read, 5 a finished one, and 9 waits for unplugging. Each tick runs one of three paths:
 * the wait of state 9, the maker's block read, or the vendor's CSV dump. Window events are pumped
 * during a read, so other handlers can run in the middle of it.
 */
#include "pedometer/lifecorder_link.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/app_config.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/measure_records.h"
#include "foundation/model_lists.h"
#include "pedometer/frm_vuvi_data.h"
#include "pedometer/frm_select_lifecorder_member.h"
#include "pedometer/lifecorder_binding.h"
#include "pedometer/lifecorder_csv.h"
#include "pedometer/lifecorder_records.h"
#include "platform/captions.h"
#include "platform/delay.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "platform/vuvi_simulator.h"
#include "platform/vuvi_usb.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Counts passes of makerTick that ended without a finished download. It is cleared by an unplug, a
// failed connect, a finished download or the icon's double click.
int16_t intLifeCorderRetryCount = 0;
// Cleared at the start of each tick, so makerTick opens the data window only if it was set during
// the same tick.
bool tfLifeCorderMemberUploaded = false;
bool tfLifeCorderIconBlink = false;
// Multiplies the waits of LifeCorder_Delay and LifeCorder_Sleep: 0.5 halves them and 0 removes the
// sleeps.
double dblLifeCorderWaitScale = 1.0;

namespace {

constexpr int kInfoBlockBytes = 248;
constexpr int32_t kStatusRunning = 10;

// Status texts of the state box.
const Country_Texts kConnected = {"Lifecorder Connected", "Lifecorder Connected",
                                  QString::fromUtf8("Lifecorder가 연결 되었습니다."),
                                  QString::fromUtf8("已经连接Lifecoder"),
                                  QString::fromUtf8("ライフコーダが繋がれました。")};
const Country_Texts kReadingMemberInfo = {"Reading Lifecorder Member Info", "Reading Lifecorder Member Info",
                                          QString::fromUtf8("Lifecorder 회원정보를 읽고 있습니다."),
                                          QString::fromUtf8("正在读取Lifecoder会员信息"),
                                          QString::fromUtf8("ライフコーダ会員情報を読んでいます。")};
const Country_Texts kAnalysing = {"Lifecorder Data Analyze", "Lifecorder Data Analyze",
                                  QString::fromUtf8("Lifecorder 데이터 분석중 입니다."),
                                  QString::fromUtf8("正在分析Lifecoder数据"),
                                  QString::fromUtf8("ライフコーダデータ分析の中です。")};
const Country_Texts kReadyForDownload = {"Member ID ==> %1\r\nReady For Lifecorder Data Download",
                                         "Member ID ==> %1\r\nReady For Lifecorder Data Download",
                                         QString::fromUtf8("회원 ID ==> %1\r\nLifecorder 데이터 다운로드를 준비중입니다."),
                                         QString::fromUtf8("编号 ==> %1\r\n正在准备下载Lifecoder中的数据。"),
                                         QString::fromUtf8("会員 ID番号 ==> %1\r\nライフコーダデータダウンロードを準備中です。")};

const Country_Texts kDownloadError = {"Lifecorder Download Error !!!\r\nRemove Lifecorder",
                                      "Lifecorder Download Error !!!\r\nRemove Lifecorder",
                                      QString::fromUtf8("Lifecorder 다운로드 오류 !!!\r\nLifecorder를 분리하십시오."),
                                      "Lifecorder Download Error !!!\r\nRemove Lifecorder",
                                      "Lifecorder Download Error !!!\r\nRemove Lifecorder"};
const Country_Texts kOnlyMakerKind = {"Only VANTU version Lifecorder is available.",
                                      "Only VANTU version Lifecorder is available.",
                                      QString::fromUtf8("VANTU 버전의 Lifecorder만 사용할 수 있습니다."),
                                      QString::fromUtf8("只能使用VANTU版本的Lifecorder。"),
                                      QString::fromUtf8("VANTU版のライフコーダのみ使用できます。")};
const Country_Texts kReadAgain = {"Do you want to download the information of connected Lifecorder again?",
                                  "Do you want to download the information of connected Lifecorder again?",
                                  QString::fromUtf8("연결된 Lifecorder의 정보를 다시 다운로드 하시겠습니까?"),
                                  QString::fromUtf8("要重新下载已连接的Lifecorder的信息吗？"),
                                  QString::fromUtf8("接続されたライフコーダの情報をもう一度ダウンロードしますか？")};

// The vendor's pedometer gets these texts in every country.
const char* const kVendorRefused = "VUVI EX/DOREで登録されたLifecorderのみ使うことができます。";
const char* const kVendorChecking = "Lifecorder チェック";
const char* const kVendorPreparing = "Lifecorder 通信準備中";
const char* const kVendorDumped = "Lifecorder CSV ファイル生成完了";
const char* const kVendorDumpFailed = "データ受信に失敗しました。";

// Is a pedometer connected? Its handle goes into lngLifeCorderHandle.
bool probe() {
    // Opening starts from a clean slate, so each probe ends the handles obtained before it. Code
    // must use lngLifeCorderHandle as set by the latest probe, where 0 means no pedometer.
    Vuvi_CloseAll();
    lngLifeCorderHandle = Vuvi_Open();
    return lngLifeCorderHandle != 0;
}

QLabel* icon() { return frmTorvanel.imgLifecorderIcon; }

void showIconPicture(int index) {
    const std::vector<QPixmap>& list = frmTorvanel.imglstLifeCorder;
    // Picture 0 is not shown and an index past the list is ignored, so the pictures used are
    // numbered from 1.
    if (icon() && index > 0 && index < static_cast<int>(list.size())) icon()->setPixmap(list[static_cast<size_t>(index)]);
}

void clearIconPicture() {
    if (icon()) icon()->clear();
}

// State 9: wait until the pedometer is unplugged, the icon blinking meanwhile.
void waitForUnplug() {
    const bool present = LifeCorder_Connect_State_Check();
    const bool wasSet = tfLifeCorderIconBlink;
    tfLifeCorderIconBlink = !tfLifeCorderIconBlink;
    // The flag flips on each tick, so pictures 1 and 5 alternate for as long as the pedometer
    // stays plugged in.
    showIconPicture(wasSet ? 1 : 5);
    if (present) return;
    // Unplugging is what ends state 9 here. Clearing the count and the state lets the next
    // pedometer start afresh.
    intLifeCorderRetryCount = 0;
    byteLifeCorderLinkState = 0;
    clearIconPicture();
}

bool makerMark(const QString& mark) { return mark.toUpper() == QLatin1String(kLifeCorderBrandMark); }

// The maker's pedometer, any state but 9.
void makerTick() {
    // Two unfinished passes are allowed: the count goes from 0 to 1 to 2, and the third tick shows
    // the error and waits for the unplug. State 9 is set before the message, so it already holds
    // while the box is open.
    if (intLifeCorderRetryCount > 1) {
        byteLifeCorderLinkState = 9;
        platform::MsgBox(Text_For_Country(kDownloadError));
        return;
    }
    // A missing pedometer and a failed read both go back to idle with the count cleared, so the
    // next tick simply tries again.
    if (!LifeCorder_Connect()) {
        intLifeCorderRetryCount = 0;
        if (byteLifeCorderLinkState != 9) byteLifeCorderLinkState = 0;
        return;
    }
    if (byteLifeCorderLinkState == 5) {
        // Without a member set in this tick, or with no recorded pages, there is nothing to
        // download, so the tick goes straight to waiting for the unplug.
        if (!tfLifeCorderMemberUploaded || structLifeCorderFix.page_now <= 0) {
            byteLifeCorderLinkState = 9;
            return;
        }
        Show_frmVuviData();
        // State 8 after the window closes means the download is done. Any other state counts as an
        // unfinished pass, and 17 makes the next tick connect and read again.
        if (byteLifeCorderLinkState == 8) {
            byteLifeCorderLinkState = 9;
            intLifeCorderRetryCount = 0;
        } else {
            ++intLifeCorderRetryCount;
            byteLifeCorderLinkState = 17;
        }
    } else if (makerMark(structLifeCorderFix.fix_vantu)) {
        // Reached with the maker's mark but not state 5, for example when identification stopped
        // the read. The 9 it set must survive, or the next tick would ask the user again.
        ++intLifeCorderRetryCount;
        if (byteLifeCorderLinkState != 9) byteLifeCorderLinkState = 17;
    } else {
        platform::MsgBox(Text_For_Country(kOnlyMakerKind));
        byteLifeCorderLinkState = 9;
    }
}

// The vendor's pedometer, any state but 9: code check, CSV dump, member, window.
void vendorTick() {
    // With nothing plugged in the tick ends here, leaving the state as it was and showing no box.
    if (!LifeCorder_Connect_State_Check()) return;
    Show_LifeCorder_State_Box(QString::fromUtf8(kVendorChecking));
    Pump_Window_Events(1);
    if (!LifeCorder_VantuVersion_Connect_Version_Check()) {
        platform::MsgBox(QString::fromUtf8(kVendorRefused), platform::vbCritical, "Error");
        byteLifeCorderLinkState = 9;
        Hide_LifeCorder_State_Box();
        return;
    }
    Set_LifeCorder_State_Text(QString::fromUtf8(kVendorPreparing));
    LifeCorder_Data_Info_Structure_Init();
    byteLifeCorderLinkState = 1;
    // The name holds the time of the call, so it is built once and used for both the dump and the
    // read.
    const QString path = LifeCorder_CSV_Dump_Path(QDateTime::currentDateTime());
    // The version check left a handle open. It is closed before the dump, which takes a file name
    // and no handle.
    Vuvi_CloseAll();
    Set_LifeCorder_State_Text(
        GetString_ofINI("INI_LIFECORDER", "strCreateCSVFileMake", "VUVI Lifecorder Create CSV File") + "\r" +
        GetString_ofINI("INI_LIFECORDER", "strDisConnectUSB", "Do Not Disconnect Lifecorder"));
    // Here 0 means success, the opposite of Vuvi_Start and Vuvi_BRead, where 0 is the failure.
    const int32_t dumped = Vuvi_SaveCSV(QFile::encodeName(path), 1);
    Set_LifeCorder_State_Text(QString::fromUtf8(kVendorDumped));
    if (dumped != 0) {
        Hide_LifeCorder_State_Box();
        platform::MsgBox(QString::fromUtf8(kVendorDumpFailed));
    } else {
        const bool read = CSV_File_Read_And_Save(path);
        Hide_LifeCorder_State_Box();
        if (!read) {
            platform::MsgBox(QString::fromUtf8(" ファイルを　チェックして　ください。\r\n\r\n フォルダー = ") + path);
        } else {
            Torvanel_Member_Info_For_LifeCorder_Init();
            const bool identified = Search_Torvanel_Member_Info_LifeCorder_CpuNo(structLifeCorderFix.cpu_no);
            // False without state 9 means no member was confirmed by CPU number, so the full
            // member choice opens. State 9 means the user cancelled, and no second question
            // follows. State 16 from a bad CSV field does not stop this path.
            if (!identified && byteLifeCorderLinkState != 9) {
                Show_frmSelectLifeCorderMember();
                const LifeCorder_Torvanel_Member_Info& chosen = Torvanel_Member_Info_For_LifeCorder;
                if (chosen.id_number.isEmpty() && chosen.name.isEmpty()) byteLifeCorderLinkState = 9;
            }
            if (byteLifeCorderLinkState != 9) Show_frmVuviData();
        }
    }
    // Whatever the outcome, the vendor's pedometer is handled once per plug-in. Without this state
    // the next tick would dump it again.
    byteLifeCorderLinkState = 9;
    Pump_Window_Events(3);
    Hide_LifeCorder_State_Box();
}

// The simulated pedometer of the installation's device image file.
platform::Simulated_Vuvi_Device& installationDevice() {
    // Built on first use and kept until the program ends, so the pointer handed over as backend
    // stays valid.
    static platform::Simulated_Vuvi_Device device;
    return device;
}

}  // namespace

void LifeCorder_Delay(double milliseconds) { Delay(milliseconds * dblLifeCorderWaitScale); }

void LifeCorder_Sleep(int milliseconds) {
    const double scaled = milliseconds * dblLifeCorderWaitScale;
    // Blocks the thread without handling events, which is why callers pump events around it. A
    // scaled wait under 1 ms is skipped: 100 ms at scale 0.001 does not sleep.
    if (scaled >= 1) QThread::msleep(static_cast<unsigned long>(std::lround(scaled)));
}

void Pump_Window_Events(int times) {
    for (int i = 0; i < times; ++i) QCoreApplication::processEvents();
}

void Show_LifeCorder_State_Box(const QString& text) {
    if (!frmTorvanel.picVuviLifeCorderState) return;
    // The text is set before the box appears, so an old message does not show first. An empty text
    // keeps the current one.
    if (!text.isEmpty()) Set_LifeCorder_State_Text(text);
    frmTorvanel.picVuviLifeCorderState->show();
    frmTorvanel.picVuviLifeCorderState->raise();
}

void Set_LifeCorder_State_Text(const QString& text) {
    if (frmTorvanel.lblVuviLifeCorderState) platform::SetCaption(frmTorvanel.lblVuviLifeCorderState, text);
}

void Hide_LifeCorder_State_Box() {
    if (frmTorvanel.picVuviLifeCorderState && frmTorvanel.picVuviLifeCorderState->isVisible())
        frmTorvanel.picVuviLifeCorderState->hide();
}

// A state other than 0 keeps the poll alive even without a backend, so that state 9 can still
// notice the unplug and return to 0.
bool LifeCorder_Poll_Has_Work() { return platform::Vuvi_Get_Backend() != nullptr || byteLifeCorderLinkState != 0; }

void trmLifeCorder_Timer() {
    Fill_LogSave("FUNCTIOM", "trmLifeCorder_Timer", 4);
    // Ticks never overlap: the timer waits while this one runs, modal windows and waits included.
    const QPointer<QTimer> timer = frmTorvanel.trmLifeCorder;
    const bool wasActive = timer && timer->isActive();
    if (timer) timer->stop();
    tfLifeCorderMemberUploaded = false;
    if (byteLifeCorderLinkState == 9) waitForUnplug();
    else if (strLifeCorderSelect == "VANTU") makerTick();
    else vendorTick();
    // Restarts only a timer that was running on entry, so a direct call of this function does not
    // start the polling.
    if (timer && wasActive && LifeCorder_Poll_Has_Work()) timer->start();
}

void imgLifecorderIcon_DblClick() {
    Fill_LogSave("FUNCTIOM", "imgLifecorderIcon_DblClick", 4);
    // Rereading is offered only in the waiting state, so a double click handled during a read
    // changes nothing. After a Yes, the next tick finds state 0 and treats the connected pedometer
    // as newly plugged in.
    if (byteLifeCorderLinkState != 9) return;
    const int answer = platform::MsgBox(Text_For_Country(kReadAgain),
                                        platform::vbYesNo | platform::vbInformation | platform::vbDefaultButton2,
                                        "Retry LifeCorder Info");
    if (answer != platform::vbYes) return;
    clearIconPicture();
    byteLifeCorderLinkState = 0;
    intLifeCorderRetryCount = 0;
}

bool LifeCorder_Connect() {
    Fill_LogSave("FUNCTIOM", "LifeCorder_Connect", 4);
    try {
        if (!probe()) {
            byteLifeCorderLinkState = 0;
            return false;
        }
        LifeCorder_Data_Info_Structure_Init();
        byteLifeCorderLinkState = 1;
        Show_LifeCorder_State_Box(Text_For_Country(kConnected));
        const int32_t result = Read_LifeCorder_Data(lngLifeCorderHandle);
        Hide_LifeCorder_State_Box();
        // State 9 counts as connected although the result is an error: the user stopped the read,
        // and makerTick must keep that state. A pedometer with a foreign mark that decodes cleanly
        // also returns true, so that makerTick can show its message.
        if (result == 0 || byteLifeCorderLinkState == 9) return true;
        byteLifeCorderLinkState = 4;
        Vuvi_Stop(lngLifeCorderHandle);
        Vuvi_Close(lngLifeCorderHandle);
        return false;
    } catch (const std::exception& e) {
        RunTimeErr_LogSave("LifeCorder_Connect", Error_Text(5, QString::fromUtf8(e.what())));
        // The exception ends here and does not reach the timer. makerTick then turns state 16 into
        // 0 and tries again on the next tick.
        byteLifeCorderLinkState = 16;
        return false;
    }
}

int32_t Read_LifeCorder_Data(int32_t h) {
    Fill_LogSave("FUNCTIOM", "Read_LifeCorder_Data", 4);
    const int32_t started = Vuvi_Start(h);
    byteLifeCorderLinkState = 2;
    if (started == 0) {
        byteLifeCorderLinkState = 4;
        return kLifeCorderDecodeError;
    }
    Pump_Window_Events(1);
    Set_LifeCorder_State_Text(Text_For_Country(kReadingMemberInfo));
    // The transfer goes on after Vuvi_BRead returns and writes into this local buffer, so the
    // buffer must live until the status loop has seen the end.
    QByteArray block(kInfoBlockBytes, '\0');
    if (Vuvi_BRead(h, 0, -1, 0, reinterpret_cast<uint8_t*>(block.data()), kInfoBlockBytes) == 0) {
        byteLifeCorderLinkState = 4;
        return kLifeCorderDecodeError;
    }
    byteLifeCorderLinkState = 3;
    Pump_Window_Events(3);
    int32_t status = Vuvi_GetStatus(h, nullptr, nullptr);
    // Waits about 100 ms per round at scale 1 and pumps events before and after, so the window
    // stays responsive during the read.
    while (status == kStatusRunning) {
        Pump_Window_Events(4);
        LifeCorder_Sleep(100);
        Pump_Window_Events(3);
        status = Vuvi_GetStatus(h, nullptr, nullptr);
    }
    if (status != 0) {
        byteLifeCorderLinkState = 4;
        Vuvi_Stop(h);
        return status;
    }
    Vuvi_Finish(h);
    Set_LifeCorder_State_Text(Text_For_Country(kAnalysing));
    const int32_t decoded = Convert_Flash_Manage_ByteArray(block);
    // State 5 is set first and taken back to 4 below for a foreign mark or a decode error.
    // Identification runs only if it is still not 4.
    byteLifeCorderLinkState = 5;
    // The larger figure wins: 60 memory days and 12 pages give 60.
    intLifeCorderDayCount =
        static_cast<int16_t>(std::max(structLifeCorderFix.memory_days, structLifeCorderFix.page_now));
    int32_t result = 0;
    if (!makerMark(structLifeCorderFix.fix_vantu)) {
        byteLifeCorderLinkState = 4;
        result = decoded;
    }
    if (decoded == kLifeCorderDecodeError) {
        byteLifeCorderLinkState = 4;
        result = kLifeCorderDecodeError;
    }
    const QString id = structLifeCorderFix.id.trimmed();
    // An ID whose leading number is 0 is not shown: "0000000000" counts as none here, while
    // "0000000123" is displayed.
    if (!id.isEmpty() && platform::vbVal(id) != 0)
        Set_LifeCorder_State_Text(Text_For_Country(kReadyForDownload).arg(id));
    // Leaves the last text readable for two seconds at scale 1. The box is hidden before
    // identification, which may open questions of its own.
    LifeCorder_Delay(2000);
    Hide_LifeCorder_State_Box();
    // A stopped identification returns an error together with state 9, the pair LifeCorder_Connect
    // accepts as connected.
    if (byteLifeCorderLinkState != 4 && !Identify_LifeCorder_Member_By_Device_ID()) result = kLifeCorderDecodeError;
    return result;
}

bool LifeCorder_Connect_State_Check() {
    Fill_LogSave("FUNCTIOM", "LifeCorder_Connect_State_Check", 4);
    return probe();
}

bool Simple_LifeCorder_Connect() {
    Fill_LogSave("FUNCTIOM", "Simple_LifeCorder_Connect", 4);
    return probe();
}

bool LifeCorder_VantuVersion_Connect_Version_Check() {
    Fill_LogSave("FUNCTIOM", "LifeCorder_VantuVersion_Connect_Version_Check", 4);
    if (!probe()) return false;
    LifeCorder_Sleep(500);
    return Read_LifeCorder_Data_Version_Check(lngLifeCorderHandle);
}

bool Read_LifeCorder_Data_Version_Check(int32_t h) {
    Fill_LogSave("FUNCTIOM", "Read_LifeCorder_Data_Version_Check", 4);
    if (Vuvi_Start(h) == 0) return false;
    QByteArray block(kInfoBlockBytes, '\0');
    if (Vuvi_BRead(h, 0, 0, 0, reinterpret_cast<uint8_t*>(block.data()), kInfoBlockBytes) == 0) return false;
    byteLifeCorderLinkState = 3;
    if (VUVI_Lifecorder_Version_Check(block)) {
        Vuvi_Finish(h);
        byteLifeCorderLinkState = 5;
        return true;
    }
    Vuvi_Stop(h);
    return false;
}

bool VUVI_Lifecorder_Version_Check(const QByteArray& bytes) {
    Fill_LogSave("FUNCTIOM", "VUVI_Lifecorder_Version_Check", 4);
    const QByteArray code = bytes.left(5);
    // The first five bytes must match one of the four codes exactly, letter case included: "ME200"
    // is refused. A shorter block fails on its size.
    return code.size() == 5 && (code == "12820" || code == "14613" || code == "me200" || code == "me014");
}

QString LifeCorder_CSV_Dump_Path(const QDateTime& when) {
    // Two digits each for year, month, day, hour, minute and second make names sort by time within
    // a century. Two dumps in the same second would share a name.
    return Install_Folder("VUVI(CSV)") + when.toString("yyMMddHHmmss") + "LifeCorder.csv";
}

void Install_Simulated_Pedometer_From_Setting() {
    const QString image = App_Config_Value("PedometerDeviceImage", "");
    // Without the setting the backend is left alone. With it, the image is set before the device
    // becomes the backend, and from then on LifeCorder_Poll_Has_Work is true even in state 0.
    if (image.isEmpty()) return;
    installationDevice().Watch_Image_File(image);
    platform::Vuvi_Set_Backend(&installationDevice());
    Fill_LogSave("FUNCTIOM", "Install_Simulated_Pedometer_From_Setting " + image, 4);
}
