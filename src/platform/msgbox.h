#pragma once
// Message boxes with the styles and answers of the Windows runtime. A test can
// queue answers and read what was shown instead of facing a modal window.
#include <QString>
#include <vector>

class QMessageBox;

namespace platform {

enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows `text`; the title defaults to the program's file name. Returns the answer.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// The word on the button of an answer (vbOK to vbNo), set by the language layer so
// that the buttons speak the country's language; an empty word, or no function,
// keeps the toolkit's own.
extern QString (*Msgbox_Button_Text)(int answer);

// Sets up `box` as MsgBox shows it: title, text, icon, buttons and their words,
// the default button.
void Msgbox_Prepare(QMessageBox& box, const QString& text, int style, const QString& title = QString());

struct ShownMessage {
    QString text;
    QString title;
    int style = 0;
};

// Test mode: no window is shown; each box takes the next queued answer, or its
// default button when none is queued. TORVANEL_MSGBOX_AUTO=1 in the environment
// turns it on and also prints every box to standard error.
void msgboxSetTestMode(bool on);
void msgboxQueueAnswer(int answer);
const std::vector<ShownMessage>& msgboxShown();
void msgboxClearShown();

}  // namespace platform
