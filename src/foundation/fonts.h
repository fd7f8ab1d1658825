#pragma once
// Country fonts of the windows and the input-method modes of their text boxes.
// Every window calls Change_Font_Name_Each_Country from its load handler.
#include <QString>

#include <cstdint>

class QWidget;

// The kinds of control the font pass tells apart.
enum class Font_Control_Kind {
    Grid,        // flexible grid: never touched
    Tab,         // tab widget or tab bar
    MaskedEdit,  // line edit with an input mask (or named "msk...")
    ListBox,     // list widget
    DatePicker,  // date or time edit
    Caption,     // label, frame, check box, option button, combo box, command button
    TextBox,     // line edit without a mask, text edit
    PictureBox,  // widget named "pic..."
    FolderList,  // view of the file system
    Other,       // image controls ("img...", "..._img") and everything else
};
Font_Control_Kind Font_Control_Kind_Of(const QWidget* control);

// The font of a country: "KOREA" "굴림" with character set 1, "ENGLISH" and
// "GERMAN" "Times New Roman" with 1, "JAPAN" "ＭＳ ゴシック" with 128, "CHINA"
// "Simsun" with 134. False for "ETC COUNTRY" and any other value.
bool Country_Font_For(const QString& country, QString& fontName, int& charset);

// Applies the country's font to every control of the form by its kind, and with
// "JAPAN" the input modes of the text boxes. Pending events are dispatched after
// each control, unless `dispatchEvents` is false.
void Change_Font_Name_Each_Country(QWidget* form, bool dispatchEvents = true);

// Input mode of one text box by the search option: state 0 hiragana (4), state 1
// single-width alphanumeric (8), any other state no control (0).
void Change_IMEMODE_Each_Text_State(QWidget* textBox, uint8_t state);

// Input-method modes: 0 no control, 4 hiragana, 8 single-width alphanumeric.
// The mode is kept with the control and given to the input method as a hint
// (alphanumeric restricts it to Latin input; hiragana cannot be forced from here).
void Set_IME_Mode(QWidget* control, int mode);
int IME_Mode(const QWidget* control);
