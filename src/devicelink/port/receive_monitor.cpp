/*
 * Drives the receive monitor's widgets: the list of monitor lines, the two data boxes and the port
 * warning. Widget pointers come from one shared struct and are checked for null before use. Text
 * for a data box goes straight in while its frame is shown; while the frame is hidden only the
 * latest whole text is kept, and Data_View_Shown puts it in later. The stop and hex switches are
 * plain flags that the receivers read for each batch of bytes.
 */
#include "devicelink/port/receive_monitor.h"

#include "database/settings.h"
#include "devicelink/control/machine_states.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/logs.h"
#include "platform/captions.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

bool tfReceiveViewHex = false;
Receive_Monitor_Controls Receive_Monitor_View;

namespace {

// The text a DATA VIEW box is to show once its frame is shown (none when the
// box shows what it should), for that box: a window loaded anew starts empty.
struct Kept_Text {
    QPointer<QPlainTextEdit> box;
    // An empty string here still counts as text to show, since it empties the box; only nullopt
    // means nothing is pending.
    std::optional<QString> text;
};
Kept_Text dataViewKept[2];

QPlainTextEdit* dataViewBox(Data_View_Box box) {
    const Receive_Monitor_Controls& v = Receive_Monitor_View;
    return box == Data_View_Box::Normal ? v.txtSerialReceiveDataBuffer : v.txtSerialReceiveBloodDataBuffer;
}

std::optional<QString>& keptText(Data_View_Box box) {
    Kept_Text& kept = dataViewKept[box == Data_View_Box::Normal ? 0 : 1];
    // The QPointer turns null when its box is deleted, so text kept for an old window never
    // reaches a new one, even at the same address.
    if (kept.box != dataViewBox(box)) kept = {dataViewBox(box), std::nullopt};
    return kept.text;
}

bool dataViewHidden() {
    const QWidget* frame = Receive_Monitor_View.fraDataView;
    // isHidden() tells only of the frame's own hiding, not of a parent's; a missing frame counts
    // as shown.
    return frame && frame->isHidden();
}

void setTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

}  // namespace

void optViewASCHEX_Click(int index) {
    Fill_LogSave("FUNCTIOM", "optViewASCHEX_Click", 4);
    // More than display: while this is true the QMT receiver dispatches no record at an EOT.
    tfReceiveViewHex = index == 1;
}

void chkReceiveDataStop_Click() {
    Fill_LogSave("FUNCTIOM", "chkReceiveDataStop_Click", 4);
    const QAbstractButton* stop = Receive_Monitor_View.chkReceiveDataStop;
    tfReceiveViewStop = stop && stop->isChecked();
}

void cmdViewClear_Click() {
    Fill_LogSave("FUNCTIOM", "cmdViewClear_Click", 4);
    if (QListWidget* list = Receive_Monitor_View.lstStateView) list->clear();
}

void cmdReceivedClear_Click() {
    Fill_LogSave("FUNCTIOM", "cmdReceivedClear_Click", 4);
    // Without this, text kept while the frame was hidden would come back after the clear.
    keptText(Data_View_Box::Normal).reset();
    if (QPlainTextEdit* box = Receive_Monitor_View.txtSerialReceiveDataBuffer) box->clear();
}

void Data_View_Set_Text(Data_View_Box which, const QString& text) {
    QPlainTextEdit* box = dataViewBox(which);
    if (!box) return;
    if (dataViewHidden()) {
        keptText(which) = text;
        return;
    }
    keptText(which).reset();
    if (box->toPlainText() != text) box->setPlainText(text);
}

void Data_View_Append_Text(Data_View_Box which, const QString& text, qsizetype shown) {
    QPlainTextEdit* box = dataViewBox(which);
    if (!box) return;
    // characterCount() includes the document's closing paragraph mark, hence the - 1. With "12,3"
    // in the box the count is 5, matching shown = 4, so "12,34,5" adds just "4,5". A mismatch, a
    // hidden frame or pending text falls back to setting the whole text.
    if (dataViewHidden() || keptText(which) || box->document()->characterCount() - 1 != shown) {
        Data_View_Set_Text(which, text);
        return;
    }
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text.mid(shown));
}

void Data_View_Shown() {
    for (const Data_View_Box which : {Data_View_Box::Normal, Data_View_Box::Blood})
        if (const std::optional<QString> text = keptText(which)) Data_View_Set_Text(which, *text);
}

bool Receive_Monitor_Shown() {
    const QWidget* view = Receive_Monitor_View.fraStateView;
    return view && view->isVisible();
}

void Receive_Monitor_Hide() {
    if (QWidget* view = Receive_Monitor_View.fraStateView) view->hide();
}

void Receive_Monitor_Show() {
    Fill_LogSave("FUNCTIOM", "Receive_Monitor_Show", 4);
    const Receive_Monitor_Controls& v = Receive_Monitor_View;
    if (v.optViewASCHEX[0]) v.optViewASCHEX[0]->setChecked(true);
    // setChecked() emits no clicked signal, so the handlers are called directly to bring the flags
    // in line.
    optViewASCHEX_Click(0);
    if (v.chkReceiveDataStop) v.chkReceiveDataStop->setChecked(false);
    chkReceiveDataStop_Click();
    if (v.fraStateView) v.fraStateView->show();
    if (v.lstStateView) {
        v.lstStateView->setEnabled(true);
        v.lstStateView->clear();
    }
    if (v.fraDataView) v.fraDataView->show();
}

void Port_Warning_Message(bool show, const QString& text) {
    Fill_LogSave("FUNCTIOM", "fuIsWarringMessage", 4);
    const Receive_Monitor_Controls& v = Receive_Monitor_View;
    if (v.picVuviLifeCorderState) {
        v.picVuviLifeCorderState->setVisible(show);
        if (show) v.picVuviLifeCorderState->raise();
    }
    if (QLabel* label = v.lblVuviLifeCorderState) {
        setTextColour(label, show ? Qt::red : Qt::white);
        platform::SetCaption(label, show ? text : QString("LifeCorder"));
    }
    tfDeviceAtInitialDisplay = !show;
    if (show) {
        if (QLabel* line = Machine_State_View.lblOmre414DoreMachineStateDisplay) platform::SetCaption(line, QString());
        // The open flag guards both branches, so repeating a call with the same state neither
        // closes nor opens the port twice.
        if (tfCom1PortOpen) Analyser_Port_Close();
    } else {
        // These two models repeat their state field: the next one is to be analysed again.
        if (strSelectMachine == "EZA 461" || strSelectMachine == "TRELLIMAR 527") strNuvaLastStateText.clear();
        if (!tfCom1PortOpen) Analyser_Port_Open();
    }
}
