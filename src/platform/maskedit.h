#pragma once
// A masked entry box with the properties of the runtime's masked edit control:
// Format (the display format it was given), Mask ("#" a digit place, every other
// character a literal), Text (with the literals and "_" for an empty place) and
// ClipText (the typed digits alone).
#include <QLineEdit>
#include <QString>

namespace platform {

class MaskEdBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdBox(QWidget* parent = nullptr);

    QString Format() const { return format_; }
    void SetFormat(const QString& format) { format_ = format; }

    QString Mask() const { return mask_; }
    // An empty mask takes any text.
    void SetMask(const QString& mask);

    QString Text() const;
    // False, leaving the box as it was, when the text does not fit the mask (the
    // runtime's "Invalid property value").
    bool SetText(const QString& text);

    QString ClipText() const;

private:
    QString format_;
    QString mask_;
};

}  // namespace platform
