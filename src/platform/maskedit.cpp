/*
 * Translates a "#" mask into a Qt input mask and keeps the original beside it. The kept mask
 * decides how SetText checks a text and which shown characters ClipText copies, so a text is
 * checked only against a mask set before it.
 */
#include "platform/maskedit.h"

namespace platform {

namespace {
// Characters that Qt's input masks read as instructions and a literal must escape.
const QString kQtMaskMeta = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");

// For "##/##", "1_/05" fits, while "1/05" fails on its length.
bool fitsMask(const QString& text, const QString& mask) {
    if (text.size() != mask.size()) return false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask[i] == '#') {
            if (!text[i].isDigit() && text[i] != '_' && text[i] != ' ') return false;
        } else if (text[i] != mask[i]) {
            return false;
        }
    }
    return true;
}
}  // namespace

MaskEdBox::MaskEdBox(QWidget* parent) : QLineEdit(parent) {}

void MaskEdBox::SetMask(const QString& mask) {
    mask_ = mask;
    if (mask.isEmpty()) {
        setInputMask(QString());
        return;
    }
    QString qt;
    for (QChar c : mask) {
        if (c == '#') qt += '0';
        else if (kQtMaskMeta.contains(c)) qt += QLatin1Char('\\') + QString(c);
        else qt += c;
    }
    // What follows ";" is the character Qt shows in an empty place: "##/##" becomes "00/00;_".
    setInputMask(qt + ";_");
}

QString MaskEdBox::Text() const { return mask_.isEmpty() ? text() : displayText(); }

bool MaskEdBox::SetText(const QString& text) {
    if (!mask_.isEmpty() && !fitsMask(text, mask_)) return false;
    QString value = text;
    value.replace('_', ' ');
    setText(value);
    return true;
}

QString MaskEdBox::ClipText() const {
    if (mask_.isEmpty()) return text();
    const QString shown = displayText();
    QString out;
    // Digits that are literals of the mask are left out; "12/_5" under "##/##" gives "125".
    for (qsizetype i = 0; i < mask_.size() && i < shown.size(); ++i)
        if (mask_[i] == '#' && shown[i].isDigit()) out += shown[i];
    return out;
}

}  // namespace platform
