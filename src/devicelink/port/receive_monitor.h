#pragma once
// The receive monitor of the main window, a hidden serial view for service
// staff: the raw traffic of the analyser port as one line a read (STOP holds
// the list, Clear empties it, HEX VIEW makes the QMT group's reception show byte
// values and dispatch nothing), and the DATA VIEW boxes with the record being
// received. Also the warning box of a lost analyser port, which closes the port
// when it is shown and reopens it when it is hidden.
#include <QPointer>
#include <QString>

#include <array>

class QAbstractButton;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QWidget;

// True while HEX VIEW is chosen (read by the QMT group's reception).
extern bool tfReceiveViewHex;

// The main window's controls of the monitor and of the warning box; set by the
// main window when it loads.
struct Receive_Monitor_Controls {
    QPointer<QWidget> fraStateView;
    QPointer<QListWidget> lstStateView;
    std::array<QPointer<QAbstractButton>, 2> optViewASCHEX;  // 0 "ASC VIEW", 1 "HEX VIEW"
    QPointer<QAbstractButton> chkReceiveDataStop;            // "STOP"
    QPointer<QWidget> fraDataView;
    QPointer<QPlainTextEdit> txtSerialReceiveDataBuffer;      // "Normal DATA"
    QPointer<QPlainTextEdit> txtSerialReceiveBloodDataBuffer; // "BLOOD DATA"
    QPointer<QFrame> picVuviLifeCorderState;                  // the warning box (also the pedometer state)
    QPointer<QLabel> lblVuviLifeCorderState;
};
extern Receive_Monitor_Controls Receive_Monitor_View;

void optViewASCHEX_Click(int index);
void chkReceiveDataStop_Click();
void cmdViewClear_Click();
void cmdReceivedClear_Click();

// The serial view is shown; hiding it leaves the DATA VIEW as it is.
bool Receive_Monitor_Shown();
void Receive_Monitor_Hide();
// ASC VIEW chosen, STOP released, both frames shown, the list enabled and empty.
void Receive_Monitor_Show();

// The lost-port warning (the main window's fuIsWarringMessage): shown with
// `text` it ends the initial display, empties the state line and closes the
// analyser port once; hidden it restores the pedometer caption, marks the
// initial display, and reopens the port once.
void Port_Warning_Message(bool show, const QString& text);
