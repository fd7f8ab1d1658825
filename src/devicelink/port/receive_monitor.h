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

// The DATA VIEW's boxes. While the frame is hidden a box is not filled (laying
// out a text nobody sees is the dearest step of a reception): its last text is
// kept and goes in when the frame is shown (Data_View_Shown), so the view shows
// the record being received, or the last one, whenever it appears.
enum class Data_View_Box { Normal, Blood };  // "Normal DATA", "BLOOD DATA"
// The box's whole text; a text the box already holds is not set again (the
// analyser's state reports repeat one text).
void Data_View_Set_Text(Data_View_Box box, const QString& text);
// The box's text grown at its end: `text` whole, of which the box shows the
// first `shown` characters, so only the rest is added; a box that no longer
// shows them (DATA CLEAR emptied it) gets the whole text again.
void Data_View_Append_Text(Data_View_Box box, const QString& text, qsizetype shown);
// The frame was shown: the kept texts go into their boxes.
void Data_View_Shown();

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
