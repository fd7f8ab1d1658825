#include "devicelink/control/machine_states.h"

#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/control/frm_machine_state.h"
#include "devicelink/dispatch/reply_routes.h"
#include "devicelink/link_state.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/model_lists.h"
#include "platform/captions.h"
#include "platform/codepage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <optional>

Machine_State_Displays Machine_State_View;

namespace {

// Flags a state sets; nullopt leaves a flag as it is.
struct State_Effect {
    QString text;
    std::optional<bool> initialDisplay, sendReady, resultSaved;
};

void setFlags(const State_Effect& e) {
    if (e.initialDisplay) tfDeviceAtInitialDisplay = *e.initialDisplay;
    if (e.sendReady) tfDeviceSendReady = *e.sendReady;
    if (e.resultSaved) tfNuvaResultSaved = *e.resultSaved;
}

QString statePrefix() {
    if (strMultiCountry == "GERMAN") return QString::fromUtf8("Gerätestatus = ");
    if (strMultiCountry == "JAPAN") return QString::fromUtf8("体成分分析器状態 = ");
    if (strMultiCountry == "KOREA") return QString::fromUtf8("장비 상태 = ");
    if (strMultiCountry == "CHINA") return QString::fromUtf8("设备状态 = ");
    return "Machine State = ";
}

QLabel* stateLabel() { return Machine_State_View.lblOmre414DoreMachineStateDisplay.data(); }

void showStateLabel() {
    if (QLabel* label = stateLabel()) label->setVisible(true);
}

// The state text of the NUVA group and TRELLIMAR 520 on the main window's
// label, the machine-state window and the administrator window.
void showStateText(const QString& text) {
    if (QLabel* label = stateLabel()) platform::SetCaption(label, statePrefix() + text.trimmed());
    if (tfMachineStateWindowOpen && frmNuvaAndNuvekMachineState.txtNuvaNuvekState[0])
        frmNuvaAndNuvekMachineState.txtNuvaNuvekState[0]->setText(text);
    if (const auto& administrator = Machine_State_View.lblNuvaAndNuvekMachineStateDisplay) administrator(text);
}

// Work step of a NUVA-group "A" answer.
State_Effect nuvaWorkStep(QChar step) {
    const auto entry = [](int i) { return strNuvaStateComment[static_cast<size_t>(i)]; };
    if (step == '0') return {entry(0), true, false, false};
    if (step == '6') return {entry(6), std::nullopt, true, std::nullopt};
    if (step == 'A') return {entry(7), false, std::nullopt, std::nullopt};
    if (step >= '1' && step <= '7') {
        // The EZA-type models name their member input step apart; the stored
        // model setting is compared exactly.
        const bool ezaType =
            step == '2' && Is_One_Of(strSelectMachine, {"EZA 461", "EZA 868", "BREV 240", "TRELLIMAR 527"});
        return {entry(ezaType ? 11 : step.digitValue()), false, false, false};
    }
    if (step == '8' || step == '9') return {QString(), false, false, false};
    return {QString(), false, std::nullopt, std::nullopt};
}

// Status positions 2 to 4: which status bits they carry (bit 3 first) and where
// their texts begin in strNuvaAndNuvekComment; -1 for a bit the position does not carry.
struct Status_Position {
    int bits[4];  // index into strNuvaStatusBits for bits 3, 2, 1, 0
    int firstText;
};
constexpr Status_Position kStatusPositions[3] = {
    {{0, 1, 2, 3}, 0},
    {{4, 5, 6, 7}, 8},
    {{-1, -1, -1, 8}, 16},
};

void nuvaStatus(const QString& binary, int position) {
    if (binary.size() != 8) return;
    const Status_Position& p = kStatusPositions[position - 2];
    const QString low = binary.mid(4, 4);
    QStringList texts;
    int text = p.firstText;
    for (int k = 0; k < 4; ++k) {
        if (p.bits[k] < 0) continue;
        const QString bit = low.mid(k, 1);
        strNuvaStatusBits[p.bits[k]] = bit;
        texts << strNuvaAndNuvekComment[static_cast<size_t>(text + (bit == "1" ? 0 : 1))];
        text += 2;
    }
    if (tfMachineStateWindowOpen) {
        FrmNuvaAndNuvekMachineState_Controls& w = frmNuvaAndNuvekMachineState;
        if (QLineEdit* state = w.txtNuvaNuvekState[static_cast<size_t>(position - 1)]) state->setText(low);
        QLineEdit* analysis[3] = {w.txtAnalysisFirst, w.txtAnalysisSecond, w.txtAnalysisThird};
        if (analysis[position - 2]) analysis[position - 2]->setText(texts.join('/'));
    }
    // A finished result is fetched once the analyser takes members.
    if (position == 2 && low.endsWith('1') && tfDeviceSendReady) {
        tfNuvaDataRequested = true;
        NUVA_AND_NUVEK_Measure_Data_Require();
    }
}

// The state number of a TRELLIMAR 520 "SI" field (characters 3 and 4); -1 for
// a field shorter than six characters or without the two digits.
int tl520StateNumber(const QString& field) {
    const QString digits = field.mid(2, 2);
    const bool number = field.size() >= 6 && digits.size() == 2 && digits[0].isDigit() && digits[1].isDigit();
    return number ? digits.toInt() : -1;
}

State_Effect tl520State(int state) {
    const auto entry = [](int i) { return strNuvaStateComment[static_cast<size_t>(i)]; };
    switch (state) {
    case 0: return {entry(0), true, true, false};
    case 1: case 2: case 3: case 4: return {entry(state), false, false, false};
    case 6: return {entry(12), false, false, false};
    case 7: return {entry(5), false, false, false};
    case 10: return {entry(6), true, true, false};
    case 21: return {entry(7), false, false, false};
    case 22: return {entry(11), false, false, false};
    default: return {QString(), false, false, false};
    }
}

void closeMemberWindow() {
    if (tfSendMemberInfoWindowOpen && Link_View.sendMemberWindowClose) Link_View.sendMemberWindowClose();
}

}  // namespace

QString Change_Binary_Value(const QString& text) {
    if (text.isEmpty()) return {};
    // The character's code in the country's code page: one byte, or two for a
    // double-byte character (sixteen digits then).
    uint code = 0;
    for (const char b : platform::encodeCodePage(text.left(1), platform::codePageForCountry(strMultiCountry)))
        code = code << 8 | static_cast<uint8_t>(b);
    return QString::number(code, 2).rightJustified(8, '0');
}

void NUVA_And_NUVEK_Analysis_Machine_State_Protocol(const QString& text, int16_t position) {
    Fill_LogSave("FUNCTIOM", "NUVA_And_NUVEK_Analysis_Machine_State_Protocol", 4);
    showStateLabel();
    if (position == 1) {
        const State_Effect e = nuvaWorkStep(text.isEmpty() ? QChar() : text[0]);
        setFlags(e);
        showStateText(e.text);
    } else if (position >= 2 && position <= 4) {
        nuvaStatus(text, position);
    }
}

void NUVA_Group_State_Record(const QString& field) {
    Fill_LogSave("FUNCTIOM", "NUVA_Group_State_Record", 4);
    if (field == "ME") tfNuvaDataRequested = false;
    const qsizetype a = field.indexOf('A');
    if (a < 0) return;
    const QString trimmed = field.trimmed();
    if (trimmed.compare(strNuvaLastStateText, Qt::CaseInsensitive) == 0) {
        if (tfNuvaDataRequested && !tfNuvaResultSaved) NUVA_AND_NUVEK_Measure_Data_Require();
        return;
    }
    strNuvaLastStateText = trimmed;
    for (qsizetype i = a + 1; i < field.size() && field[i] != ' '; ++i) {
        for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
        const auto position = static_cast<int16_t>(i - a);
        const QString c = field.mid(i, 1);
        NUVA_And_NUVEK_Analysis_Machine_State_Protocol(position == 1 ? c : Change_Binary_Value(c), position);
    }
}

void TM520_Analysis_Machine_State_Protocol(const QString& field) {
    Fill_LogSave("FUNCTIOM", "TM520_Analysis_Machine_State_Protocol", 4);
    showStateLabel();
    const int state = tl520StateNumber(field);
    const State_Effect e = tl520State(state);
    setFlags(e);
    showStateText(e.text);
    if (state == 7) closeMemberWindow();
    const QChar detail = field.size() >= 6 ? field[5] : QChar();
    QLabel* label = stateLabel();
    if (detail.isDigit() && state == 7) {
        if (label) platform::SetCaption(label, platform::Caption(label) + " (" + detail + ")");
    } else if (detail == 'E') {
        if (label) platform::SetCaption(label, platform::Caption(label) + " ( Error )");
        closeMemberWindow();
    }
}

void Omre_Machine_State_Code(const QString& field) {
    Fill_LogSave("FUNCTIOM", "Omre_Machine_State_Code", 4);
    static const QString codes[11] = {"M0", "M7", "M8", "M1", "M2", "M3", "M4", "M5",
                                      QString("M") + ACK, QString("M") + NAK, "ME"};
    QString text;
    for (size_t i = 0; i < 11; ++i)
        if (field == codes[i]) text = strOmreStateComment[i];
    QLabel* label = stateLabel();
    if (!label) return;
    const QString model = strSelectMachine.trimmed().toUpper();
    const QString korean = QString::fromUtf8("측정진행 상태 : ");
    if (model == "PLUSOMRE 414") {
        label->setVisible(true);
        QString prefix;
        if (strMultiCountry == "KOREA") prefix = korean;
        else if (strMultiCountry == "ENGLISH") prefix = "Machine State : ";
        else if (strMultiCountry == "GERMAN") prefix = QString::fromUtf8("Gerätestatus : ");
        else if (strMultiCountry == "CHINA") prefix = QString::fromUtf8("测量进行状态:  ");
        else return;  // JAPAN and ETC COUNTRY keep the caption
        platform::SetCaption(label, prefix + text);
    } else if (model == "RUNO 627" && strMultiCountry == "KOREA") {
        label->setVisible(false);
        platform::SetCaption(label, korean + text);
    }
}
