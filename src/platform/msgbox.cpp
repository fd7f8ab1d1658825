/*
 * Decodes a style number into buttons, icon and default, then gets the answer from a Qt box or, in
 * test mode or without a QApplication, from a queue. Both ways use the same button table, so a
 * default means the same in each. The test functions and MsgBox share one State, which has no
 * lock.
 */
#include "platform/msgbox.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <deque>

namespace platform {

namespace {
struct State {
    bool testMode = qEnvironmentVariableIntValue("TORVANEL_MSGBOX_AUTO") == 1;
    // msgboxSetTestMode leaves this alone, so printing depends on the environment only.
    bool printMode = qEnvironmentVariableIntValue("TORVANEL_MSGBOX_AUTO") == 1;
    std::deque<int> answers;
    std::vector<ShownMessage> shown;
};
// Built at the first call, which is when the environment is read.
State& state() {
    static State s;
    return s;
}

// Pairs each Qt button with its answer. The order matters: defaultIndex counts along it and MsgBox
// falls back on the last entry.
struct ButtonSet {
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
};

ButtonSet buttonsFor(int style) {
    // The low three bits choose the buttons: 36 (32 + 4) gives 4, Yes and No. Values without a
    // case get a lone OK.
    switch (style & 7) {
    case vbOKCancel: return {{{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}};
    case vbAbortRetryIgnore:
        return {{{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}}};
    case vbYesNoCancel:
        return {{{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}};
    case vbYesNo: return {{{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}};
    case vbRetryCancel: return {{{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}};
    default: return {{{QMessageBox::Ok, vbOK}}};
    }
}

// A default beyond the last button falls back to the first: 512 asks for index 2, which a Yes/No
// set lacks, so Yes is the default.
size_t defaultIndex(int style, size_t count) {
    size_t i = 0;
    if (style & vbDefaultButton3) i = 2;
    else if (style & vbDefaultButton2) i = 1;
    return i < count ? i : 0;
}

QString defaultTitle() {
    if (!QCoreApplication::instance()) return QStringLiteral("torvanel");
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}
}  // namespace

QString (*Msgbox_Button_Text)(int answer) = nullptr;

void Msgbox_Prepare(QMessageBox& box, const QString& text, int style, const QString& title) {
    const ButtonSet set = buttonsFor(style);
    box.setWindowTitle(title.isEmpty() ? defaultTitle() : title);
    box.setText(text);
    // The icon field is compared whole, since 48 contains the bits of both 16 and 32.
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    QMessageBox::StandardButtons buttons;
    for (const auto& b : set.buttons) buttons |= b.first;
    box.setStandardButtons(buttons);
    // Words can be set only after setStandardButtons, because box.button() returns null for a
    // button the box does not have.
    if (Msgbox_Button_Text)
        for (const auto& b : set.buttons)
            if (const QString word = Msgbox_Button_Text(b.second); !word.isEmpty()) box.button(b.first)->setText(word);
    box.setDefaultButton(set.buttons[defaultIndex(style, set.buttons.size())].first);
}

int MsgBox(const QString& text, int style, const QString& title) {
    const QString caption = title.isEmpty() ? defaultTitle() : title;
    const ButtonSet set = buttonsFor(style);
    const size_t def = defaultIndex(style, set.buttons.size());
    State& s = state();
    // The cast also gives null for a plain QCoreApplication, under which no widget can be made.
    if (s.testMode || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        s.shown.push_back({text, caption, style});
        if (s.printMode) std::fprintf(stderr, "MSGBOX [%s] %s\n", qPrintable(caption), qPrintable(text));
        // A queued answer is returned as it is, even if the style has no such button.
        if (!s.answers.empty()) {
            const int a = s.answers.front();
            s.answers.pop_front();
            return a;
        }
        return set.buttons[def].second;
    }
    QMessageBox box;
    Msgbox_Prepare(box, text, style, caption);
    const int clicked = box.exec();
    for (const auto& b : set.buttons)
        if (b.first == clicked) return b.second;
    // Closing the box by Escape or its title bar answers Cancel, or OK for a single button.
    for (const auto& b : set.buttons)
        if (b.second == vbCancel) return vbCancel;
    return set.buttons.back().second;
}

void msgboxSetTestMode(bool on) { state().testMode = on; }
void msgboxQueueAnswer(int answer) { state().answers.push_back(answer); }
const std::vector<ShownMessage>& msgboxShown() { return state().shown; }
void msgboxClearShown() {
    state().shown.clear();
    state().answers.clear();
}

}  // namespace platform
