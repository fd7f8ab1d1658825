/*
 * Gives the controls of a window the font of the configured country and sets the input mode of
 * text boxes. Change_Font_Name_Each_Country fetches the font from Country_Font_For, sorts each
 * control with Font_Control_Kind_Of and lets that kind decide whether family and character set are
 * applied. With "JAPAN" it also picks a mode for each text box. All modes pass through
 * Set_IME_Mode, which stores the number on the widget, where IME_Mode reads it back.
 */
#include "foundation/fonts.h"

#include "foundation/settings_values.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/fonts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

// The first matching test wins, so the order is part of the result. A label named "pic..." becomes
// a PictureBox because the name is tested before QLabel, while a line edit with such a name has
// already been sorted as a text box.
Font_Control_Kind Font_Control_Kind_Of(const QWidget* control) {
    using K = Font_Control_Kind;
    const QString name = control->objectName();
    if (qobject_cast<const platform::FlexGrid*>(control)) return K::Grid;
    if (qobject_cast<const QTabWidget*>(control) || qobject_cast<const QTabBar*>(control)) return K::Tab;
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return !edit->inputMask().isEmpty() || name.startsWith("msk") ? K::MaskedEdit : K::TextBox;
    if (qobject_cast<const QTextEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control)) return K::TextBox;
    if (qobject_cast<const QDateTimeEdit*>(control)) return K::DatePicker;
    if (auto* view = qobject_cast<const QAbstractItemView*>(control)) {
        // The model is tested before the widget class: what makes a view a FolderList is that it
        // shows a QFileSystemModel. Of the remaining views only a QListWidget counts as a ListBox;
        // tables and trees fall to Other.
        if (qobject_cast<const QFileSystemModel*>(view->model())) return K::FolderList;
        return qobject_cast<const QListWidget*>(control) ? K::ListBox : K::Other;
    }
    if (name.startsWith("pic")) return K::PictureBox;
    if (qobject_cast<const QLabel*>(control))
        return name.startsWith("img") || name.endsWith("_img") ? K::Other : K::Caption;
    if (qobject_cast<const QGroupBox*>(control) || qobject_cast<const QCheckBox*>(control) ||
        qobject_cast<const QRadioButton*>(control) || qobject_cast<const QComboBox*>(control) ||
        qobject_cast<const QPushButton*>(control))
        return K::Caption;
    return K::Other;
}

bool Country_Font_For(const QString& country, QString& fontName, int& charset) {
    struct Entry {
        const char* country;
        const char* font;
        int charset;
    };
    static const Entry table[] = {
        {"KOREA", "굴림", 1},
        {"ENGLISH", "Times New Roman", 1},
        {"GERMAN", "Times New Roman", 1},
        {"JAPAN", "ＭＳ ゴシック", 128},
        {"CHINA", "Simsun", 134},
    };
    for (const Entry& e : table) {
        // The match is exact, with no trimming or change of case. Without a match both output
        // arguments stay untouched.
        if (country == QLatin1String(e.country)) {
            fontName = QString::fromUtf8(e.font);
            charset = e.charset;
            return true;
        }
    }
    return false;
}

void Set_IME_Mode(QWidget* control, int mode) {
    if (!control) return;
    control->setProperty("imeMode", mode);
    // Both Latin hints are cleared first, so a box going from mode 8 to 4 loses the restriction.
    // Other hints the control carries are kept.
    Qt::InputMethodHints hints = control->inputMethodHints() & ~(Qt::ImhLatinOnly | Qt::ImhPreferLatin);
    if (mode == 8) hints |= Qt::ImhLatinOnly | Qt::ImhPreferLatin;
    control->setInputMethodHints(hints);
}

// A null control, or one that never had a mode set, reads as 0, the same as "no control".
int IME_Mode(const QWidget* control) { return control ? control->property("imeMode").toInt() : 0; }

namespace {

// Input mode of a text box of `form` with "JAPAN": the ID boxes of the main
// window take no input method, every other text box opens in hiragana.
int japanTextBoxMode(const QWidget* form, const QWidget* box) {
    if (form->objectName() != "frmTorvanel") return 4;
    const QString name = box->objectName();
    if (name == "txtVerifyStartIDNumber" || name == "txtVerifyEndIDNumber") return 0;
    const int index = platform::controlIndex(box);
    // txtMemberInfo is a name shared by several boxes, told apart by controlIndex; only those with
    // index 0 and 3 are ID boxes.
    if (name == "txtMemberInfo" && (index == 0 || index == 3)) return 0;
    return 4;
}

void applyFont(QWidget* control, const QString& fontName, int charset, bool withCharset) {
    // Starts from the control's own font and replaces just the family, so size, weight and style
    // survive.
    QFont font = control->font();
    font.setFamily(fontName);
    control->setFont(font);
    if (withCharset) platform::setFontCharset(control, charset);
}

}  // namespace

void Change_Font_Name_Each_Country(QWidget* form, bool dispatchEvents) {
    if (!form) return;
    QString fontName;
    int charset = 0;
    // A country without a table entry leaves the whole form as it is, input modes included.
    if (!Country_Font_For(strMultiCountry, fontName, charset)) return;
    platform::installCountryFontSubstitutions();
    // "KOREA" is not counted here: its tabs, masked edits and lists get the family without the
    // character set, and its picture boxes and folder lists keep their font.
    const bool eastAsian = strMultiCountry == "JAPAN" || strMultiCountry == "CHINA";
    // The event dispatch in the loop can run handlers that delete controls. QPointer turns null in
    // that case and the check at the top of the loop skips the entry; a plain pointer would
    // dangle.
    QList<QPointer<QWidget>> controls;
    for (QWidget* w : platform::formControls(form)) controls.append(w);
    for (const QPointer<QWidget>& control : controls) {
        if (!control) continue;
        using K = Font_Control_Kind;
        switch (Font_Control_Kind_Of(control)) {
        case K::Tab:
        case K::MaskedEdit:
        case K::ListBox: applyFont(control, fontName, charset, eastAsian); break;
        case K::DatePicker:
        case K::Caption: applyFont(control, fontName, charset, true); break;
        case K::TextBox:
            applyFont(control, fontName, charset, true);
            // Runs for "JAPAN" only, so in other countries a text box keeps the mode it had.
            if (strMultiCountry == "JAPAN") Set_IME_Mode(control, japanTextBoxMode(form, control));
            break;
        case K::PictureBox:
        case K::FolderList:
            if (eastAsian) applyFont(control, fontName, charset, true);
            break;
        case K::Grid:
        case K::Other: break;
        }
        if (dispatchEvents) QCoreApplication::processEvents();
    }
}

// Unlike the font pass, this makes no country test, so the mode is set whatever strMultiCountry
// holds. A null text box is ignored by Set_IME_Mode.
void Change_IMEMODE_Each_Text_State(QWidget* textBox, uint8_t state) {
    Set_IME_Mode(textBox, state == 0 ? 4 : state == 1 ? 8 : 0);
}
