#include "interface/member_file_poll.h"

#include "database/settings.h"
#include "devicelink/transfer/member_transfer.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "foundation/window_flags.h"
#include "interface/member_file.h"
#include "interface/usb_reading.h"
#include "platform/checked_file.h"
#include "platform/local_clock.h"
#include "platform/msgbox.h"
#include "platform/ticking_label.h"
#include "platform/vbformat.h"
#include "sheets/engine/sheet_state.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QMargins>
#include <QStatusBar>
#include <QStringBuilder>

int64_t lngInterfaceFailedFileRetryMs = 60 * 1000;

namespace {

// Size and time of change of each file at the poll before.
struct File_Signature {
    int64_t size = -1;
    QDateTime changed;
    bool operator==(const File_Signature& o) const { return size == o.size && changed == o.changed; }
};
QHash<QString, File_Signature>& seenFiles() {
    static QHash<QString, File_Signature> seen;
    return seen;
}

// Files whose handling failed (they are still in the read folder): when they may
// be tried again. A retry that fails again writes no second error entry.
QHash<QString, qint64>& failedFiles() {
    static QHash<QString, qint64> failed;
    return failed;
}
bool retryingQuietly = false;

void logFailure(const QString& text) {
    if (!retryingQuietly) RunTimeErr_LogSave("Interface_DataFile_Conversion", text);
}

// A window the poll must not disturb is open.
bool windowOpen() {
    const bool flags[] = {tfNewMemberInfoWindowOpen,      tfDuplicateMemberWindowOpen,
                          tfLogoTransWindowOpen,          tfMemberResultPageWindowOpen,
                          tfMeasureResultWindowOpen,      tfManagerOptionWindowOpen,
                          tfSendMemberInfoWindowOpen,     tfVuviDataWindowOpen,
                          tfSelectLifeCorderMemberWindowOpen, tfUsedMemberLifeCorderCpuNoWindowOpen,
                          tfLifeCorderDataViewWindowOpen, tfResultPaperOptionWindowOpen,
                          tfInterfaceManagerWindowOpen,   tfWarningMessageOpen};
    for (bool open : flags)
        if (open) return true;
    // Every other dialog of the program (port scan, logo editor, graphs, printing) is modal.
    return QApplication::activeModalWidget() != nullptr;
}

// The width the clock's text wants. Its digits change every second: where the
// panel's font gives the ten digits one advance, texts that differ in their
// digits alone want one width, worked out once (a text layout each second
// costs more than the rest of the tick).
int clockTextWidth(QLabel* panel, const QString& text) {
    static QFont font;
    static QMargins margins;
    static bool tabularDigits = false;
    static QHash<QString, int> widths;
    static QString lastText;  // and its width: most ticks' texts differ from it in their digits alone
    static int lastWidth = 0;
    if (panel->font() != font || panel->contentsMargins() != margins) {
        font = panel->font();
        margins = panel->contentsMargins();
        widths.clear();
        lastText.clear();
        const QFontMetrics metrics(font);
        tabularDigits = true;
        for (char digit = '1'; digit <= '9'; ++digit)
            tabularDigits = tabularDigits && metrics.horizontalAdvance(QChar(digit)) == metrics.horizontalAdvance('0');
    }
    if (!tabularDigits) return panel->sizeHint().width();
    if (!lastText.isEmpty() && platform::Same_Shape(text, lastText)) return lastWidth;
    lastText = text;
    QString shape = text;
    for (QChar& c : shape)
        if (c >= '0' && c <= '9') c = '0';
    const auto known = widths.constFind(shape);
    if (known != widths.cend()) return lastWidth = known.value();
    const int width = panel->sizeHint().width();
    if (widths.size() >= 64) widths.clear();
    widths.insert(shape, width);
    return lastWidth = width;
}

void showClock() {
    QLabel* panel = frmTorvanel.stsBarPanel[2];
    if (!panel) return;
    const platform::Local_Now_Reading now = platform::Local_Now();
    // The date's text changes once a day: it is kept between ticks.
    static QDate date;
    static QString dateFormat, dateText;
    if (now.date != date || strDateFormat != dateFormat) {
        date = now.date;
        dateFormat = strDateFormat;
        dateText = platform::vbFormatDate(date, dateFormat);
    }
    const QString text = dateText % QLatin1String("     ") % platform::vbFormatTime(now.time, strTimeFormat);
    if (text == panel->text()) return;
    // The clock's panel keeps its size while its new text needs no other, so
    // the tick repaints the clock alone, not the whole status bar with the
    // state panels beside it; a text that needs another width lays the bar out
    // again, as any label's does.
    const bool laidOut = panel->isVisible() && panel->testAttribute(Qt::WA_WState_Created);
    if (laidOut && panel->minimumSize() != panel->maximumSize()) panel->setFixedSize(panel->size());
    panel->setText(text);
    if (laidOut && clockTextWidth(panel, text) != panel->width()) {
        panel->setMinimumSize(0, 0);
        panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void blinkBloodIndicator() {
    FrmTorvanel_Controls& f = frmTorvanel;
    if (!tfCom2PortOpen || !tfUseCardState || !f.imgBloodConnectionIcon || !f.lblBloodDataDisplayComment) return;
    static bool second = false;
    const bool shown = tfBloodDataReceived && byteBloodDataWaitState == 1;
    f.imgBloodConnectionIcon->setVisible(shown);
    f.lblBloodDataDisplayComment->setVisible(shown);
    if (!shown) return;
    second = !second;
    f.lblBloodDataDisplayComment->setText(GetString_ofINI("ELK_BLOODP_MACHINE", "strBloodDataStandByString", ""));
    f.lblBloodDataDisplayComment->setStyleSheet(second ? "color: yellow" : "color: white");
}

// The copy is owner-only, as the rest of the install.
bool Move_Member_File(const QString& path, const QString& target) {
    QString error;
    if (!platform::Copy_File_Checked(path, target, &error, platform::kOwnerOnlyFile)) {
        logFailure("Cannot copy " + path + " to " + target + ": " + error);
        return false;
    }
    if (!QFile::remove(path)) {
        logFailure("Cannot delete " + path);
        return false;
    }
    return true;
}

void showWarning() {
    QDialog* warning = Load_frmWarningMessage(strImportErrorText, frmTorvanel.form);
    if (warning) warning->exec();
}

// Whether the member goes to the analyser after its registration.
void Send_After_Registration() {
    if (byteLinkTransferState != 0 || tfOptionSaveAndTrans) return;
    const QString model = strSelectMachine.trimmed().toUpper();
    if (Is_One_Of(model, {"NUVA", "NUVEK", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"}) &&
        byteMachineProcessState != 0 && byteMachineProcessState != 6) {
        QString text = GetString_ofINI("INI_Nuva_Nuvek_STATE_TORVANELFRM", "strSendMemberImpossible", "");
        if (text.isEmpty()) text = "Member transmission is possible at the initial display of main body.";
        platform::MsgBox(text, platform::vbCritical, QCoreApplication::applicationName());
        return;
    }
    cmdSendMember_Click();
}

}  // namespace

void Interface_DataFile_Conversion(const QString& strFilePath, const QString& strFileName, int64_t lngFileSize) {
    const char* const name = "Interface_DataFile_Conversion";
    Fill_LogSave("FUNCTIOM", QString(name) + " " + strFileName, 4);
    const QTime opened = QTime::currentTime();
    const QString stamp = Interface_File_Stamp(opened);
    strImportErrorText.clear();
    QFile file(strFilePath);
    Member_File_Check check;
    bool readable = lngFileSize <= kMemberFileSizeLimit && file.open(QIODevice::ReadOnly);
    if (readable) {
        const QByteArray bytes = file.read(kMemberFileSizeLimit + 1);
        file.close();
        readable = bytes.size() <= kMemberFileSizeLimit;
        if (readable) check = Interface_Member_Text_Check(Interface_Member_Text_Decode(bytes),
                                                          Interface_Member_File_Layout(), false);
    }
    if (!readable) logFailure("Cannot read " + strFilePath + " (unreadable or too large)");

    const QDate today = QDate::currentDate();
    // A rejected file, or one whose member could not be registered, goes to the
    // error folder with the warning: it is never filed as handled.
    const auto reject = [&](const QString& messages) {
        if (!Move_Member_File(strFilePath, Interface_Dated_Target(true, stamp, ".dat", today))) return;
        strImportErrorText = strFilePath + "\r\n" + messages;
        showWarning();
    };
    if (!check.valid && !check.kill) {
        // A file that could not be read is rejected too: its member would be lost unseen.
        reject(check.messages);
        return;
    }
    if (check.kill) {
        if (!Move_Member_File(strFilePath, Interface_Dated_Target(false, stamp, strFileName, today))) return;
    }
    if (strSelectMachine.trimmed().toUpper() == "TRELLIMAR 520" && tfCurrentIsKgLb) {
        tfCurrentIsKgLb = false;
        if (MainWindowPort.fuWeight_DesplaySetting) MainWindowPort.fuWeight_DesplaySetting();
    }
    if (check.kill) {
        tfInterfaceKillState = true;
        Fill_LogSave("FUNCTIOM", "KILL requested by " + strFileName, 1);
        if (MainWindowPort.cmdProgramExit_Click) MainWindowPort.cmdProgramExit_Click();
        return;
    }
    // The export of the next measurement takes the requested result file name from here.
    Interface_Member_Info = check.member;
    // The member is registered before its file leaves the read folder: a file
    // filed as handled always has its member stored. A file that cannot be moved
    // afterwards is handled again later, which updates the member.
    if (!Insert_And_Update_Interface_Member_Info(check.member)) {
        reject("\r\n" + Interface_Member_Not_Registered_Text());
        return;
    }
    if (!Move_Member_File(strFilePath, Interface_Dated_Target(false, stamp, strFileName, today))) return;
    Send_After_Registration();
}

void Checked_Interface_File_Exist_State() {
    Fill_LogSave("FUNCTIOM", "Checked_Interface_File_Exist_State", 4);
    const QString folder = strInterfaceReadFilePath.trimmed();
    QHash<QString, File_Signature>& seen = seenFiles();
    QHash<QString, File_Signature> now;
    for (const QString& fileName : Matching_Files(folder, "*.TXT")) {
        const QFileInfo info(QDir(folder).filePath(fileName));
        // Only regular files: a link could make the backup copy any readable file.
        if (info.isSymLink() || !info.isFile()) continue;
        const File_Signature signature{info.size(), info.lastModified()};
        if (seen.value(fileName) == signature) {
            const qint64 clock = QDateTime::currentMSecsSinceEpoch();
            const auto failed = failedFiles().constFind(fileName);
            const bool retry = failed != failedFiles().cend();
            if (retry && clock < failed.value()) {
                now.insert(fileName, signature);
                continue;
            }
            retryingQuietly = retry;
            Interface_DataFile_Conversion(info.filePath(), fileName, signature.size);
            retryingQuietly = false;
            if (tfInterfaceKillState) return;
            QCoreApplication::processEvents();
            if (QFileInfo::exists(info.filePath())) {
                // Still there: its handling failed; it is tried again after a while.
                now.insert(fileName, signature);
                failedFiles().insert(fileName, clock + lngInterfaceFailedFileRetryMs);
            } else {
                failedFiles().remove(fileName);
            }
        } else {
            now.insert(fileName, signature);
        }
    }
    seen = now;
    // A failed file that is gone is forgotten.
    for (auto it = failedFiles().begin(); it != failedFiles().end();)
        it = now.contains(it.key()) ? std::next(it) : failedFiles().erase(it);
}

void trmCurrencyTime_Timer() {
    showClock();
    blinkBloodIndicator();
    const bool pollAllowed = !windowOpen() || strSelectMachine.trimmed().toUpper() == "SUVO RUNO";
    if (tfCheckMemberInfoFile && pollAllowed && !tfInterfaceFileCheckBusy && !tfInterfaceKillState &&
        !strInterfaceReadFilePath.trimmed().isEmpty() && QFileInfo(strInterfaceReadFilePath.trimmed()).isDir()) {
        tfInterfaceFileCheckBusy = true;
        Checked_Interface_File_Exist_State();
        tfInterfaceFileCheckBusy = false;
    }
    // The USB-memory reading is the last duty of the tick.
    NUVA_USB_Timer_Step();
}
