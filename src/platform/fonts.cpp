#include "platform/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>
#include <QString>
#include <QStringList>

#include <thread>

namespace platform {

namespace {

void installSubstitutionTable() {
    struct Substitution {
        const char* family;
        const char* replacements;  // "|"-separated, first choice first
    };
    static const Substitution table[] = {
        {"굴림", "Noto Sans CJK KR|NanumGothic|Noto Sans CJK JP"},
        {"Gulim", "Noto Sans CJK KR|NanumGothic|Noto Sans CJK JP"},
        {"ＭＳ ゴシック", "Noto Sans Mono CJK JP|Noto Sans CJK JP"},
        {"MS Gothic", "Noto Sans Mono CJK JP|Noto Sans CJK JP"},
        {"ＭＳ Ｐゴシック", "Noto Sans CJK JP|Noto Sans Mono CJK JP"},
        {"MS PGothic", "Noto Sans CJK JP|Noto Sans Mono CJK JP"},
        {"Simsun", "Noto Serif CJK SC|Noto Sans CJK SC"},
        {"Times New Roman", "Liberation Serif|DejaVu Serif|Noto Serif CJK SC"},
        {"MS Sans Serif", "Liberation Sans|DejaVu Sans|Noto Sans CJK KR"},
    };
    for (const Substitution& s : table)
        QFont::insertSubstitutions(QString::fromUtf8(s.family), QString::fromUtf8(s.replacements).split('|'));
}

}  // namespace

void installCountryFontSubstitutions() {
    // Registered once, also when canvases are made on several threads at once (the
    // picture generator draws its pictures side by side): the font substitution
    // table must not be changed by two threads together.
    static const bool registered = [] {
        installSubstitutionTable();
        return true;
    }();
    (void)registered;
}

namespace {
std::thread fontReader;
}

void Fonts_Read_Ahead() {
    if (fontReader.joinable()) return;
    // The font database's functions lock it: the reading is this thread's alone.
    // It keeps the ordinary priority: start-up waits for it, and a thread of idle
    // priority would wait for a processor as long as any other program is busy.
    fontReader = std::thread([] { (void)QFontDatabase::families(); });
}

void Fonts_Read_Ahead_End() {
    if (fontReader.joinable()) fontReader.join();
}

void applyDesignFace(QWidget* form, const char* family) {
    installCountryFontSubstitutions();
    const QString systemFace = QApplication::font().family();
    QList<QWidget*> controls = form->findChildren<QWidget*>();
    controls.prepend(form);
    for (QWidget* w : controls) {
        if (w->font().family() != systemFace) continue;
        QFont font = w->font();
        font.setFamily(QString::fromUtf8(family));
        w->setFont(font);
    }
}

}  // namespace platform
