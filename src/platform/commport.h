#pragma once
// The communications control of the Windows runtime over QSerialPort: a port
// number mapped to a device, a settings text "38400,N,8,1", binary input of at
// most InputLen bytes a read, output written at once, and the receive event
// OnComm with CommEvent 2. A failed property or operation returns false and
// leaves its run-time error number and text in lastError()/lastErrorText().
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// Run-time error numbers of the control.
enum CommError : int {
    comInvalidPropertyValue = 380,  // a settings text the port cannot honour
    comPortOpen = 8000,             // not allowed while the port is open
    comPortInvalid = 8002,          // no such port number or device
    comPortAlreadyOpen = 8005,      // the device is held by another program
    comNoOpen = 8012,               // the port is not open
    comSetCommStateFailed = 8015,   // the line settings could not be applied
    comWriteError = 8020,           // the device refused the output
};

inline constexpr int comEvReceive = 2;  // CommEvent: data received
inline constexpr int comInputModeText = 0;
inline constexpr int comInputModeBinary = 1;

struct CommLineSettings {
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// Baud rate, parity letter (N, E, O, M, S), data bits (5 to 8) and stop bits
// (1 or 2), separated by commas. Nothing when the text is not one a Linux port
// can honour (an unknown rate, 4 data bits, 1.5 stop bits, a missing field).
std::optional<CommLineSettings> parseCommSettings(const QString& text);

// The device of port number `port`: the installation setting "Com<port>Device",
// by default "/dev/ttyS<port-1>". A pseudo-terminal's path serves as well.
QString commPortDevicePath(int port);
// Where the installation settings come from: App_Config_Value of
// foundation/app_config (key, default), set at start-up; empty, every port is
// its default device.
extern std::function<QString(const QString& key, const QString& defaultValue)> Comm_Config_Value;

class CommPort : public QObject {
    Q_OBJECT
public:
    explicit CommPort(QObject* parent = nullptr);
    ~CommPort() override;

    // Properties kept as the control keeps them; the buffer sizes and the send
    // threshold only hold their values (the input buffer does not overflow).
    bool DTREnable = false;
    bool RTSEnable = false;
    int RThreshold = 0;  // 0: no receive event
    int SThreshold = 0;
    int InBufferSize = 1024;
    int OutBufferSize = 512;
    int InputMode = comInputModeText;
    int InputLen = 0;  // 0: a read takes everything waiting

    int commPort() const { return port_; }
    bool setCommPort(int port);  // 1 to 16, only while closed
    QString settings() const { return settingsText_; }
    bool setSettings(const QString& text);  // applied at once when open
    bool portOpen() const;
    bool setPortOpen(bool open);
    QString devicePath() const { return commPortDevicePath(port_); }

    QByteArray input();                 // at most InputLen bytes
    // Everything waiting, whatever InputLen, raising no further receive event:
    // for a reader that holds the input for later.
    QByteArray inputAll();
    bool output(const QByteArray& bytes);  // written and flushed before returning
    int inBufferCount() const;
    int outBufferCount() const;
    int commEvent() const { return commEvent_; }
    // The line settings in force on the open device (for checks).
    CommLineSettings lineSettings() const { return line_; }

    int lastError() const { return error_; }
    QString lastErrorText() const { return errorText_; }

signals:
    // The receive event: CommEvent is 2 and input is waiting.
    void OnComm();
    // The device went away (a hang-up or a removed adapter); the port has been
    // closed. Raised once per opening.
    void PortLost();

private:
    bool fail(int number, const QString& text);
    void onReadyRead();
    void onErrorOccurred(QSerialPort::SerialPortError error);
    void loseDevice();

    QSerialPort* serial_ = nullptr;
    int port_ = 1;
    QString settingsText_ = "9600,N,8,1";
    CommLineSettings line_;
    int commEvent_ = 0;
    bool losing_ = false;
    int error_ = 0;
    QString errorText_;
};

}  // namespace platform
