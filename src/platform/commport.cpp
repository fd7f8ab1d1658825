/*
 * Runs a serial device chosen by port number and set up from a settings text. Both are kept while
 * the port is closed and reach the device when it opens. Arriving data and device errors come in
 * as QSerialPort signals; the first raise the receive event, the second close the port in a queued
 * step and report the loss, so an event loop must run. A refused call records its error number and
 * text, and a later success does not clear them.
 */
#include "platform/commport.h"


#include <QMetaObject>

#include <algorithm>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform {

namespace {

// Rates a Linux serial driver sets directly; the control's 14400, 28800, 56000,
// 128000 and 256000 have no such setting and are refused.
constexpr qint32 kBaudRates[] = {110, 300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

std::optional<QSerialPort::Parity> parityOf(const QString& letter) {
    if (letter.size() != 1) return std::nullopt;
    switch (letter[0].toUpper().toLatin1()) {
    case 'N': return QSerialPort::NoParity;
    case 'E': return QSerialPort::EvenParity;
    case 'O': return QSerialPort::OddParity;
    case 'M': return QSerialPort::MarkParity;
    case 'S': return QSerialPort::SpaceParity;
    default: return std::nullopt;
    }
}

// A pseudo-terminal carries bytes, not bits: Linux keeps its character size and
// parity as they are, so only a real line must take every setting.
bool isPseudoTerminal(const QSerialPort& serial) {
    // Linux gives pseudo-terminal slaves the major numbers 136 to 143. A failing fstat counts as a
    // real line, which keeps the strict rule.
    struct stat st {};
    if (serial.handle() < 0 || fstat(serial.handle(), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const unsigned m = major(st.st_rdev);
    return m >= 136 && m <= 143;
}

bool applyLine(QSerialPort& serial, const CommLineSettings& line) {
    const bool strict = !isPseudoTerminal(serial);
    const bool ok = serial.setBaudRate(line.baudRate) && serial.setParity(line.parity) &&
                    serial.setDataBits(line.dataBits) && serial.setStopBits(line.stopBits);
    // The chain above stops at the first refusal: if a pseudo-terminal refuses the parity, data
    // bits and stop bits were never tried. So rate and stop bits are set again here with their
    // results ignored, and the error is cleared so that it does not pass for a later one.
    if (ok || strict) return ok;
    serial.clearError();
    serial.setBaudRate(line.baudRate);
    serial.setStopBits(line.stopBits);
    serial.clearError();
    return true;
}

}  // namespace

std::optional<CommLineSettings> parseCommSettings(const QString& text) {
    const QStringList parts = text.split(',');
    // A trailing comma makes a fifth, empty field and is refused. Spaces round a field do no harm:
    // "9600, n, 8, 1" passes.
    if (parts.size() != 4) return std::nullopt;
    bool ok = false;
    CommLineSettings line;
    line.baudRate = parts[0].trimmed().toInt(&ok);
    if (!ok || std::find(std::begin(kBaudRates), std::end(kBaudRates), line.baudRate) == std::end(kBaudRates))
        return std::nullopt;
    const auto parity = parityOf(parts[1].trimmed());
    if (!parity) return std::nullopt;
    line.parity = *parity;
    const int dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || dataBits < 5 || dataBits > 8) return std::nullopt;
    // The enumerators of DataBits equal their bit counts, so the checked range 5 to 8 can be cast
    // directly.
    line.dataBits = static_cast<QSerialPort::DataBits>(dataBits);
    const QString stop = parts[3].trimmed();
    if (stop == "1") line.stopBits = QSerialPort::OneStop;
    else if (stop == "2") line.stopBits = QSerialPort::TwoStop;
    else return std::nullopt;
    return line;
}

std::function<QString(const QString&, const QString&)> Comm_Config_Value;

// Port 3 asks for "Com3Device" and falls back to "/dev/ttyS2". Nothing is cached here, so each
// opening asks again.
QString commPortDevicePath(int port) {
    const QString fallback = "/dev/ttyS" + QString::number(port - 1);
    return Comm_Config_Value ? Comm_Config_Value("Com" + QString::number(port) + "Device", fallback) : fallback;
}

CommPort::CommPort(QObject* parent) : QObject(parent), serial_(new QSerialPort(this)) {
    connect(serial_, &QSerialPort::readyRead, this, &CommPort::onReadyRead);
    connect(serial_, &QSerialPort::errorOccurred, this, &CommPort::onErrorOccurred);
}

// `serial_` is a child object, deleted only in ~QObject when the members of this class are gone,
// so the port is closed here while the object is still whole.
CommPort::~CommPort() {
    if (serial_->isOpen()) serial_->close();
}

bool CommPort::fail(int number, const QString& text) {
    error_ = number;
    errorText_ = text;
    return false;
}

bool CommPort::setCommPort(int port) {
    if (serial_->isOpen()) return fail(comPortOpen, "Operation not valid while the port is opened");
    if (port < 1 || port > 16) return fail(comPortInvalid, "Invalid Port Number");
    port_ = port;
    return true;
}

bool CommPort::setSettings(const QString& text) {
    const auto line = parseCommSettings(text);
    if (!line) return fail(comInvalidPropertyValue, "Invalid property value: \"" + text + "\"");
    // The device comes first and the stored values after: when an open port refuses, settings()
    // and lineSettings() keep the previous values.
    if (serial_->isOpen() && !applyLine(*serial_, *line))
        return fail(comSetCommStateFailed, serial_->errorString());
    settingsText_ = text;
    line_ = *line;
    return true;
}

bool CommPort::portOpen() const { return serial_->isOpen(); }

bool CommPort::setPortOpen(bool open) {
    if (!open) {
        if (serial_->isOpen()) serial_->close();
        return true;
    }
    if (serial_->isOpen()) return fail(comPortAlreadyOpen, "Port already open");
    serial_->setPortName(devicePath());
    serial_->setReadBufferSize(0);
    serial_->clearError();
    if (!serial_->open(QIODevice::ReadWrite)) {
        // Both are copied before clearError(), which resets them.
        const QSerialPort::SerialPortError e = serial_->error();
        const QString text = serial_->errorString();
        serial_->clearError();
        if (e == QSerialPort::DeviceNotFoundError) return fail(comPortInvalid, "Invalid Port Number");
        if (e == QSerialPort::PermissionError) return fail(comPortAlreadyOpen, "Port already open: " + text);
        return fail(comSetCommStateFailed, text);
    }
    if (!applyLine(*serial_, line_)) {
        const QString text = serial_->errorString();
        serial_->close();
        return fail(comSetCommStateFailed, text);
    }
    // A pseudo-terminal has no modem lines: refusing DTR and RTS is not an error.
    serial_->setDataTerminalReady(DTREnable);
    serial_->setRequestToSend(RTSEnable);
    serial_->clearError();
    // A loseDevice() still queued from an earlier opening finds this false and leaves the new
    // connection alone.
    losing_ = false;
    commEvent_ = 0;
    return true;
}

QByteArray CommPort::input() {
    if (!serial_->isOpen()) {
        fail(comNoOpen, "The device is not open");
        return {};
    }
    // With InputLen 1 and three bytes waiting, one is returned and a further onReadyRead() is
    // queued. It is not called directly because input() may itself run inside an OnComm handler,
    // and the events would nest.
    QByteArray bytes = InputLen > 0 ? serial_->read(InputLen) : serial_->readAll();
    // The control raises its receive event again while input is left waiting.
    if (serial_->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &CommPort::onReadyRead, Qt::QueuedConnection);
    return bytes;
}

QByteArray CommPort::inputAll() {
    if (!serial_->isOpen()) {
        fail(comNoOpen, "The device is not open");
        return {};
    }
    return serial_->readAll();
}

bool CommPort::output(const QByteArray& bytes) {
    if (!serial_->isOpen()) return fail(comNoOpen, "The device is not open");
    if (serial_->write(bytes) != bytes.size()) return fail(comWriteError, serial_->errorString());
    // Hands over what the device takes now without waiting for the event loop; outBufferCount()
    // shows any rest.
    serial_->flush();
    return true;
}

int CommPort::inBufferCount() const { return serial_->isOpen() ? static_cast<int>(serial_->bytesAvailable()) : 0; }

int CommPort::outBufferCount() const { return serial_->isOpen() ? static_cast<int>(serial_->bytesToWrite()) : 0; }

void CommPort::onReadyRead() {
    // A call queued by input() may arrive after the port was closed or after inputAll() took the
    // rest; then there is nothing to announce.
    if (!serial_->isOpen() || serial_->bytesAvailable() == 0) return;
    commEvent_ = comEvReceive;
    if (RThreshold > 0) emit OnComm();
}

void CommPort::onErrorOccurred(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError && error != QSerialPort::WriteError)
        return;
    // After a hang-up the device reports the same error over and over until it is
    // closed: close it once, outside the notifier that raised the error.
    if (losing_ || !serial_->isOpen()) return;
    losing_ = true;
    QMetaObject::invokeMethod(this, &CommPort::loseDevice, Qt::QueuedConnection);
}

void CommPort::loseDevice() {
    // The port may have been closed, or closed and opened again, since this was queued. Closing
    // comes before the signal, so a PortLost handler finds the port closed and can open it again.
    if (!losing_ || !serial_->isOpen()) return;
    serial_->close();
    serial_->clearError();
    emit PortLost();
}

}  // namespace platform
