#pragma once
// A simulated pedometer behind the USB library's routines (platform/vuvi_usb.h):
// the back end that tests use and that a person can try the program with, since
// the real pedometer cannot be reached here.
//
// It holds an info block and day blocks built from a device image (the fields
// below), answers the routines as the program expects of the library (handles,
// reads with and without waiting, status polls that report 10 a few times before
// the final status, the member write merged into the info block, the CSV dump of
// the vendor's pedometer), can be plugged and unplugged, fails a chosen call on
// request and logs every call.
//
// A device image file (JSON) describes a pedometer for a manual run; with
// Watch_Image_File the device is plugged in while that file exists (and does not
// say "plugged": false), and re-read whenever the file changes. README.md gives
// the file's fields.
#include "platform/vuvi_usb.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <functional>
#include <cstdint>
#include <vector>

namespace platform {

// The info block's values, as the program reads them back.
struct Simulated_Pedometer_Info {
    QString mark = "VANTU";   // bytes 0-4: the maker's mark, or a vendor code such as "me014"
    QString deviceCode = "LC1";
    int version = 2;
    int errorCode = 0;
    QString cpuNo = "100001";
    QString id;               // member ID; a number is kept with 10 digits, empty as ten "0"
    QDate date;               // invalid: today
    QTime time;               // invalid: now
    int gender = 1;           // 1 male, 0 female; a version-1 device keeps the byte inverted
    int age = 0, height = 0, weight = 0;  // height and weight in tenths of cm and kg
    int targetAee = 330, bmr = 0;
    int memoryDays = -1, pageNow = -1;    // -1: the number of days
    QString ver2Id;           // second-format member ID; empty as thirty "0"
    int measurementFlag = 0, weightLb = 0;
};

// One recorded day.
struct Simulated_Pedometer_Day {
    QDate date;
    int weekday = 1;  // 1 Sunday to 7 Saturday
    int dee = 0, aee = 0, steps = 0;
    std::array<int, 10> intensity{};
    int microExcursion = 0;
    std::array<QTime, 10> events{};  // an invalid time is no event (bytes FF FF)
    int microAct = 0;
    std::array<uint8_t, 720> activity{};  // 4-bit level per two minutes from 00:00
    int age = -1, height = -1, weight = -1;  // -1: the info block's value
};

struct Simulated_Pedometer_Image {
    Simulated_Pedometer_Info info;
    std::vector<Simulated_Pedometer_Day> days;  // day 1 first
};

// Day `index` (from 1) of `count` days ending on `lastDay`, with plausible values.
Simulated_Pedometer_Day Simulated_Sample_Day(int index, int count, const QDate& lastDay);

// The blocks as the pedometer keeps them: the 248-byte info block of a device
// holding `dayCount` days and the 744-byte block of one day.
QByteArray Simulated_Info_Block(const Simulated_Pedometer_Info& info, int dayCount);
QByteArray Simulated_Day_Block(const Simulated_Pedometer_Info& info, const Simulated_Pedometer_Day& day);
// The vendor's CSV dump of the image.
QByteArray Simulated_CSV_Dump(const Simulated_Pedometer_Image& image);

// A device image file: its pedometer, whether it is plugged in and the time a
// block read takes. False, with `error`, when the file cannot be read.
struct Simulated_Pedometer_File {
    Simulated_Pedometer_Image image;
    bool plugged = true;
    int readDelayMs = 0;
};
bool Read_Simulated_Pedometer_File(const QString& path, Simulated_Pedometer_File& file, QString& error);

// One logged call: the routine, its arguments without handle and buffer, its result.
struct Vuvi_Call {
    QString routine;
    std::vector<int32_t> args;
    int32_t result = 0;
    // "Vuvi_BRead(0,-1,0,248)".
    QString Text() const;
};

class Simulated_Vuvi_Device : public Vuvi_Backend {
public:
    void Plug(const Simulated_Pedometer_Image& image);
    void Unplug();
    bool IsPlugged() const { return m_plugged; }
    const Simulated_Pedometer_Image& Image() const { return m_image; }
    // Replaces the blocks built from the image (a test's own bytes).
    void Set_Info_Block(const QByteArray& block);
    void Set_Day_Block(int day, const QByteArray& block);
    QByteArray Info_Block() const { return m_info; }
    // The last block the program wrote (block 4), empty before.
    QByteArray Last_Written_Block() const { return m_written; }

    // Follows an image file (empty path: none); checked at every CloseAll and Open.
    void Watch_Image_File(const QString& path);
    QString Image_File_Error() const { return m_fileError; }

    // Status polls that report 10 before a transfer's final status (default 2).
    void Set_Busy_Polls(int polls) { m_busyPolls = polls; }
    // Milliseconds each block read takes (the call blocks, as the library's does).
    void Set_Read_Delay(int milliseconds) { m_readDelayMs = milliseconds; }

    // The next `times` calls of `routine` ("Vuvi_Open", "Vuvi_BRead", ...; for a
    // read or write only those of `block` when it is not -1) give `result`
    // instead (-1 times: every call). For "Vuvi_GetStatus" `result` is the final
    // status of the transfer.
    void Inject_Failure(const QString& routine, int32_t result, int block = -1, int times = 1);
    // The pedometer is pulled out after `calls` more calls.
    void Unplug_After_Calls(int calls) { m_unplugAfter = calls; }
    void Clear_Failures();

    const std::vector<Vuvi_Call>& Calls() const { return m_calls; }
    // Runs after every call is logged (a test watching what the program does meanwhile).
    void Set_Call_Observer(std::function<void(const Vuvi_Call&)> observer) { m_observer = std::move(observer); }
    QStringList Call_Texts() const;
    void Clear_Calls() { m_calls.clear(); }

    int32_t CloseAll() override;
    int32_t Open() override;
    int32_t Start(int32_t handle) override;
    int32_t BRead(int32_t handle, int32_t channel, int32_t wait, int16_t block, uint8_t* buffer,
                  int32_t count) override;
    int32_t BWrite(int32_t handle, int32_t channel, int32_t wait, int16_t block, const uint8_t* buffer,
                   int32_t count) override;
    int32_t GetStatus(int32_t handle, int32_t* detail1, int32_t* detail2) override;
    int32_t Finish(int32_t handle) override;
    int32_t Stop(int32_t handle) override;
    int32_t Close(int32_t handle) override;
    int32_t SaveCSV(const QByteArray& path, int32_t mode) override;

private:
    struct Failure {
        QString routine;
        int block;
        int32_t result;
        int times;
    };
    struct Transfer {
        bool running = false;
        int pollsLeft = 0;
        int32_t finalStatus = 0;
        QByteArray merge;  // member block merged into the info block on success
    };

    bool failure(const QString& routine, int block, int32_t& result);
    int32_t logged(const QString& routine, std::vector<int32_t> args, int32_t result);
    bool valid(int32_t handle) const;
    void countCall();
    void refreshFromFile();
    void startTransfer(const QByteArray& merge);

    bool m_plugged = false;
    Simulated_Pedometer_Image m_image;
    QByteArray m_info;
    std::vector<QByteArray> m_days;
    int m_pages = 0;  // day pages the device answers: the record period, at least the recorded days
    QByteArray m_written;
    std::vector<int32_t> m_handles;
    int32_t m_nextHandle = 0x5000;
    Transfer m_transfer;
    int32_t m_lastStatus = 0;
    int m_busyPolls = 2;
    int m_readDelayMs = 0;
    int m_unplugAfter = -1;
    std::vector<Failure> m_failures;
    std::vector<Vuvi_Call> m_calls;
    std::function<void(const Vuvi_Call&)> m_observer;
    QString m_file;
    QDateTime m_fileStamp;
    qint64 m_fileSize = -1;
    QString m_fileError;
};

}  // namespace platform
