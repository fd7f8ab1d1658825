/*
 * Drives the reading of a USB memory as a state machine moved on by at most one step per timer
 * tick. Once a memory is there and due, its file is copied and split into records; saveNextRecord
 * then handles one record per turn of the event loop and posts itself again until finishReading
 * closes the run. While `reading.busy` is set the ticks leave the state alone. The message boxes
 * share one panel and one label, and `boxGeneration` lets only the timer of the latest box hide
 * them.
 */
#include "interface/usb_reading.h"

#include "database/database_files.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/usb/nuva_usb_mode.h"
#include "foundation/interface_state.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "foundation/units.h"
#include "foundation/window_helpers.h"
#include "platform/codepage.h"
#include "platform/dao.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QTimer>

bool tfNUVAUSBCancel = false;
// Also the delay after the last record before the box and the cancel button go and the grids are
// drawn again.
int intNUVAUSBBoxMs = 1000;
USB_Reading_Outcome USB_Last_Reading;

namespace {

// The values index the table in boxText, so a new box needs its row of texts at the same position.
enum class Box { Checking, Reading, Saving, Disconnected, Broken };

QString boxText(Box box) {
    static const Country_Texts kTexts[] = {
        {"Check the connection of USB Memory.\r\nPlease wait for a moment. ",
         "Überprüfen Sie die Verbindung zum USB-Speicher.\r\nBitte warten Sie einen Moment.",
         "USB 메모리와 연결을 확인 중 입니다.\r\n잠시만 기다려 주십시오.", "正在确认USB存储器连接状态，请等待。",
         "USB メモリーと連結を確認しています.\r\n少々お待ちください. "},
        {"Read the data of USB Memory.\r\nPlease wait for a moment. ",
         "Lesen Sie die Daten auf dem USB-Speicher.\r\nBitte warten Sie einen Moment.",
         "USB 메모리의 데이터를 읽는 중 입니다.\r\n잠시만 기다려 주십시오.", "请等待。",
         "USB メモリーのデータを読んでいます.\r\n少々お待ちください. "},
        {"Save the data of USB Memory.\r\nPlease wait for a moment. ",
         "Speichern der Daten des USB-Speichers.\r\nBitte warten Sie einen Moment.",
         "USB 메모리의 데이터를 저장하는 중 입니다.\r\n잠시만 기다려 주십시오.", "正在保存数据到USB存储器，请等待。",
         "USB メモリーのデータを保存しています.\r\n少々お待ちください. "},
        {"USB Memory is disconnection.", "USB-Memory Stick ist getrennt.", "USB 메모리가 분리 되었습니다.",
         "已经移除USB存储器。", "USB メモリーの連結が解除されました."},
        {"The connection with the USB Memory broke.\r\nPlease insert USB Memory in the computer. ",
         "Die Verbindung mit dem USB-Stick ist unterbrochen.\r\nBitte stecken Sie den USB-Memory in den Computer.",
         "USB 메모리와 연결이 끊어졌습니다.\r\nUSB 메모리를 다시 연결하여 주십시오.",
         "已经断开与USB存储器的连接状态。\r\n请重新插入USB存储器。",
         "TUSB メモリーの連結が解除されました.\r\nUSB メモリーをまた連結してください."},
    };
    return Text_For_Country(kTexts[static_cast<int>(box)]);
}

// The label's own place, kept while it is moved down for a box.
QPointer<QLabel> movedLabel;
// Has a meaning only while movedLabel is set.
QPoint labelHome;
int boxGeneration = 0;  // a later box cancels the hiding of an earlier one

// May be called with no box up: movedLabel is then null and nothing is moved. It also turns null
// by itself when the label is destroyed with its window.
void hideBox() {
    FrmTorvanel_Controls& f = frmTorvanel;
    if (f.picELKBloodDataReceivedState) f.picELKBloodDataReceivedState->hide();
    if (movedLabel) movedLabel->move(labelHome);
    movedLabel = nullptr;
}

// Shows the box with `text`, the label `twipsDown` lower (15 twips a pixel);
// hidden again after the box time unless `stays`.
void showBox(Box box, int twipsDown, bool stays = false) {
    FrmTorvanel_Controls& f = frmTorvanel;
    // Logs the first line of the text and leaves out the request to wait.
    Fill_LogSave("USB_STATE", boxText(box).section("\r\n", 0, 0), 1);
    // Counted up first, so that a timer still pending for an earlier box finds another number and
    // leaves this one alone.
    const int generation = ++boxGeneration;
    // Puts the label back before its place is noted below; otherwise each box on top of another
    // would push its home further down.
    hideBox();
    if (!f.picELKBloodDataReceivedState || !f.lblELKBloodReceivedState) return;
    movedLabel = f.lblELKBloodReceivedState;
    labelHome = movedLabel->pos();
    // Whole pixels: 50 twips give 3 and 220 give 14.
    movedLabel->move(labelHome + QPoint(0, twipsDown / 15));
    movedLabel->setText(boxText(box));
    f.picELKBloodDataReceivedState->show();
    f.picELKBloodDataReceivedState->raise();
    // The panel is the timer's context, so the call is dropped if the window is destroyed before
    // the time is up.
    if (!stays)
        QTimer::singleShot(intNUVAUSBBoxMs, f.picELKBloodDataReceivedState, [generation] {
            if (generation == boxGeneration) hideBox();
        });
}

void showIcon(bool on) {
    if (QLabel* icon = frmTorvanel.imgNUVAUsbMode) icon->setVisible(on);
}

void showCancel(bool on) {
    if (QPushButton* cancel = frmTorvanel.cmdNUVAUSBCancel) cancel->setVisible(on);
}

// The double click on the icon and the cancel button, attached once per main window.
class UsbIconClicks : public QObject {
public:
    using QObject::QObject;
    // Passes the event on to the base class, so the icon still gets its double click.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) imgNUVAUsbMode_DblClick();
        return QObject::eventFilter(watched, event);
    }
};

// Runs at each tick but acts once per icon. The QPointer turns null when the icon is destroyed, so
// the icon of a new window gets its own filter. The cancel button is connected in the same pass
// and must exist by then.
void attachControls() {
    static QPointer<QLabel> attached;
    QLabel* icon = frmTorvanel.imgNUVAUsbMode;
    if (!icon || attached == icon) return;
    attached = icon;
    icon->installEventFilter(new UsbIconClicks(icon));
    if (QPushButton* cancel = frmTorvanel.cmdNUVAUSBCancel)
        QObject::connect(cancel, &QPushButton::clicked, cancel, [] { cmdNUVAUSBCancel_Click(); });
}

// Registers the record's member when no member has its ID yet; a member already
// registered is left as it is.
bool registerMember(const USB_Record_Member& m) {
    try {
        platform::Recordset rs =
            objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_info WHERE id_num = ?", {m.id});
        // Returns before the insert, so a known member's name, birthday and height are not
        // overwritten by the record.
        if (rs.Fields(0).toInt() > 0) return true;
        // The record holds an age and no birthday, so 1 January of the computed year stands in for
        // it.
        const QDate born(m.birthYear, 1, 1);
        // The values follow the question marks, not the column list: hiragana and japen_date are
        // empty literals in the statement and have no value here.
        return CreateTable_Execute(
            Today_Measure_DataBase_Path(),
            "INSERT INTO member_info (id_num, pname, sungbyul, birthday, age, calory, height, hiragana, japen_date, "
            "measure_date, measure_time, fill_finish_state) VALUES (?, ?, ?, ?, ?, ?, ?, '', '', ?, ?, ?)",
            {m.id, "USB Member", m.sex, born, static_cast<int>(Member_Display_Age(born)), 2, m.height.toFloat(),
             QDate::currentDate(), QTime::currentTime(), false});
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave("USB_Member_Registration", Error_Text(e.number, e.description));
        // The error ends here: saveNextRecord does not look at the result and goes on to dispatch
        // the record.
        return false;
    }
}

// `next` counts the records already taken and is thereby also the index of the following one.
// `busy` spans from the start of a reading to finishReading.
struct Reading {
    QStringList records;
    int next = 0;
    bool busy = false;
};
Reading reading;

// One box for the whole file, listing the numbers as "2, 5". German has its own wording; the other
// languages get the English one.
void reportSkipped() {
    const QList<int>& skipped = USB_Last_Reading.skipped;
    if (skipped.isEmpty()) return;
    QStringList numbers;
    for (int n : skipped) numbers << QString::number(n);
    const QString list = numbers.join(", ");
    const QString english =
        "Some records of the USB memory could not be read and were not saved.\r\n\r\nRecord: " + list;
    platform::MsgBox(Text_For_Country({
                         .english = english,
                         .german = "Einige Datensätze des USB-Speichers konnten nicht gelesen werden und wurden "
                                   "nicht gespeichert.\r\n\r\nDatensatz: " + list,
                         .korean = english,
                         .chinese = english,
                         .japanese = english,
                     }),
                     platform::vbExclamation);
}

// Common end of a complete, a cancelled and an empty reading. State 6 then holds until the memory
// is removed or the icon is double-clicked.
void finishReading() {
    reading.busy = false;
    reading.records.clear();
    intNUVAUSBState = 6;
    FrmTorvanel_Controls& f = frmTorvanel;
    // Members may have been added, so the search list is filled again.
    if (f.lstSearchContent)
        Search_Option_Data_AddItem_To_ListBox_for_Member(byteSearchMemberOption, f.lstSearchContent);
    // Without the panel the application owns the timer, so that the cancel button is still hidden
    // and the grids are still drawn.
    QObject* owner = f.picELKBloodDataReceivedState ? static_cast<QObject*>(f.picELKBloodDataReceivedState)
                                                    : QCoreApplication::instance();
    // The saving box was shown to stay and has no timer; this one takes over its hiding. If a
    // newer box is up by then, only the hiding is left out.
    const int generation = ++boxGeneration;
    QTimer::singleShot(intNUVAUSBBoxMs, owner, [generation] {
        if (generation == boxGeneration) hideBox();
        showCancel(false);
        if (frmTorvanel.form && MainWindowPort.All_Grid_Display) MainWindowPort.All_Grid_Display();
    });
    reportSkipped();
}

// One record, then the next one at the next turn of the event loop.
void saveNextRecord() {
    if (reading.next >= reading.records.size()) {
        finishReading();
        return;
    }
    // Counted up before the work: `number` is the 1-based number shown and reported, `number - 1`
    // the index.
    const int number = ++reading.next;
    // Refers into the list, so the list must not be changed or cleared before this function is
    // done with `line`.
    const QString& line = reading.records[number - 1];
    USB_Record_Member member;
    // Three outcomes: an unreadable record is listed and logged, one with an ID is registered and
    // dispatched, and one with an empty ID is passed over without being counted as either.
    if (!USB_Record_Member_Of(line, QDate::currentDate().year(), member)) {
        USB_Last_Reading.skipped << number;
        RunTimeErr_LogSave("USB_Record_Read", "Record " + QString::number(number) + " of " + kUsbMeasureFileName +
                                                   " has missing or unreadable fields: " + line.left(80));
    } else if (!member.id.isEmpty()) {
        registerMember(member);
        ++USB_Last_Reading.dispatched;
        Receivec_Data_Analyze_And_Save_SQL(line);
    }
    if (QLabel* label = frmTorvanel.lblELKBloodReceivedState)
        label->setText(boxText(Box::Saving) + "(" + QString::number(number) + "/" +
                       QString::number(reading.records.size()) + ")" + QString(6, ' '));
    // Tested after the record, so the current one is finished. Moving `next` to the end leads the
    // following turn into finishReading, with the same cleanup as a normal end.
    if (tfNUVAUSBCancel) {
        tfNUVAUSBCancel = false;
        reading.next = reading.records.size();
    }
    // Going back to the event loop between records lets clicks and repaints through, and the call
    // stack does not grow with the number of records.
    QTimer::singleShot(0, QCoreApplication::instance(), saveNextRecord);
}

QStringList readCopiedRecords() {
    QFile file(USB_Measure_File_Copy_Path());
    if (!file.open(QIODevice::ReadOnly)) {
        RunTimeErr_LogSave("USB_Record_Read", "The copy of " + QString(kUsbMeasureFileName) + " cannot be opened");
        return {};
    }
    // Reads up to the limit; anything beyond it is left out.
    const QByteArray bytes = file.read(kUsbMeasureFileLimit);
    QString text = platform::decodeCodePage(bytes, platform::codePageForCountry(strMultiCountry));
    // The pair goes first, or "\r\n" would turn into two line breaks and add an empty record.
    text.replace("\r\n", "\n").replace('\r', '\n');
    // Removes only the break that ends the last line. Empty lines further up stay, so the reported
    // numbers still match the file, and they are listed as skipped.
    if (text.endsWith('\n')) text.chop(1);
    // Splitting an empty text would give one empty record instead of none.
    if (text.isEmpty()) return {};
    // The lines are joined with "~" and split again, so a "~" also ends a record.
    return text.split('\n').join('~').split('~');
}

// Runs inside the timer step up to the first posted record; from there the event loop carries the
// work.
void startReading(const QString& root) {
    Fill_LogSave("FUNCTIOM", "NUVA_USB_Read_And_Save", 4);
    USB_Last_Reading = {};
    showBox(Box::Reading, 50, true);
    Copy_File_USB_To_PC(root);  // a failed copy leaves the earlier copy to read
    reading.records = readCopiedRecords();
    reading.next = 0;
    USB_Last_Reading.records = static_cast<int>(reading.records.size());
    hideBox();
    showCancel(true);
    showBox(Box::Saving, 50, true);
    // Set before control returns to the event loop, so the next tick cannot start a second
    // reading.
    reading.busy = true;
    // A cancel already pending skips all records, yet finishReading still runs and tidies up.
    if (tfNUVAUSBCancel) {
        tfNUVAUSBCancel = false;
        reading.next = reading.records.size();
    }
    QTimer::singleShot(0, QCoreApplication::instance(), saveNextRecord);
}

}  // namespace

// Uses fields 2 to 5 as ID, sex, age and height. On false `member` is left untouched, because the
// checks come before the first assignment.
bool USB_Record_Member_Of(const QString& line, int currentYear, USB_Record_Member& member) {
    const QStringList fields = line.split(',');
    if (fields.size() < 6) return false;
    bool ageOk = false, heightOk = false;
    const int age = fields[4].trimmed().toInt(&ageOk);
    const int heightCode = fields[5].trimmed().toInt(&heightOk);
    if (!ageOk || !heightOk || age < 0) return false;
    member.id = Get_ID_Format(fields[2].trimmed(), QString(intUsedIDNumberLength, '0'));
    member.sex = fields[3].trimmed() == "1" ? "1" : "0";
    // Age 30 in 2024 gives 1994, and 1995 in KOREA.
    member.birthYear = currentYear - age + (strMultiCountry == "KOREA" ? 1 : 0);
    // The code counts tenths: a converted value of 1705 becomes "170.5".
    member.height = QString::number(Get_FeetInch_To_Inch(QString::number(heightCode)).toDouble() / 10.0);
    return true;
}

bool NUVA_USB_Reading_Busy() { return reading.busy; }

// Only sets the state; the next tick does the reading, or shows the broken-connection box if no
// memory is found. A double click during a reading has no effect, as finishReading sets state 6
// over it.
void imgNUVAUsbMode_DblClick() {
    Fill_LogSave("FUNCTIOM", "imgNUVAUsbMode_DblClick", 4);
    intNUVAUSBState = 5;
}

// Raises the flag and returns; saveNextRecord stops after the record in hand.
void cmdNUVAUSBCancel_Click() {
    Fill_LogSave("FUNCTIOM", "cmdNUVAUSBCancel_Click", 4);
    tfNUVAUSBCancel = true;
    if (frmTorvanel.form) frmTorvanel.form->setEnabled(true);
}

void NUVA_USB_Timer_Step() {
    attachControls();
    if (!tfUseNUVAUSBMode) {
        // When the mode is switched off during a reading, the box and the state are left to
        // finishReading and only the icon goes.
        if (!reading.busy) {
            hideBox();
            intNUVAUSBState = 1;
        }
        showIcon(false);
        return;
    }
    if (reading.busy) return;  // the records of the memory are still being saved
    bool found = false;
    const QString root = Find_USB_Drive(found);
    if (!found) {
        showIcon(false);
        // State 6 means the records were already read, so pulling the memory out is normal; states
        // 2 to 5 mean it went before that. In state 1 there was none and nothing is shown.
        if (intNUVAUSBState == 6) showBox(Box::Disconnected, 220);
        else if (intNUVAUSBState >= 2 && intNUVAUSBState <= 5) showBox(Box::Broken, 50);
        // Back to the start, so the box appears once per removal and not at each tick.
        intNUVAUSBState = 1;
        return;
    }
    // With saving switched on a new memory goes 1, 4, 2, 5, and the fourth tick starts the
    // reading. Otherwise 4 leads to 3, which waits for the double click on the icon to set 5.
    switch (intNUVAUSBState) {
    case 4:
        showBox(Box::Checking, 50);
        showIcon(true);
        intNUVAUSBState = tfNUVAUSBSaveType ? 2 : 3;
        break;
    case 2: intNUVAUSBState = 5; break;
    case 5: startReading(root); break;
    case 3:
    case 6: break;
    default: intNUVAUSBState = 4; break;
    }
}
