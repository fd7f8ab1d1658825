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

bool tfReceiveViewHex = false;
Receive_Monitor_Controls Receive_Monitor_View;

namespace {

void setTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

}  // namespace

void optViewASCHEX_Click(int index) {
    Fill_LogSave("FUNCTIOM", "optViewASCHEX_Click", 4);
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
    if (QPlainTextEdit* box = Receive_Monitor_View.txtSerialReceiveDataBuffer) box->clear();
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
        if (tfCom1PortOpen) Analyser_Port_Close();
    } else {
        // These two models repeat their state field: the next one is to be analysed again.
        if (strSelectMachine == "EZA 461" || strSelectMachine == "TRELLIMAR 527") strNuvaLastStateText.clear();
        if (!tfCom1PortOpen) Analyser_Port_Open();
    }
}
