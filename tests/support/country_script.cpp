#include "support/country_script.h"

#include "foundation/window_captions.h"
#include "platform/captions.h"

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace {

QString withoutAccelerators(const QString& text) {
    static const QRegularExpression marks("&&|&[^&\\s]");  // accelerator marks and their letters
    QString plain = text;
    plain.remove(marks);
    return plain;
}

// Marks shared by the scripts (the Japanese long vowel) and the Greek of units (Ω).
bool neutral(QChar::Script s) {
    return s == QChar::Script_Latin || s == QChar::Script_Common || s == QChar::Script_Inherited ||
           s == QChar::Script_Greek;
}

bool readsIn(QChar::Script s, const QString& country) {
    if (country == "KOREA") return s == QChar::Script_Hangul;
    if (country == "JAPAN") return s == QChar::Script_Hiragana || s == QChar::Script_Katakana || s == QChar::Script_Han;
    return s == QChar::Script_Han;
}

// section/key -> text of a shipped language file ("" the English Language.ini).
std::map<QString, QString> readTexts(const QString& country) {
    std::map<QString, QString> texts;
    QFile f(QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/") +
            (country.isEmpty() ? QString("Language.ini") : "Language." + country + ".ini"));
    if (!f.open(QIODevice::ReadOnly)) return texts;
    QString section;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith('[')) section = line.mid(1, line.indexOf(']') - 1).trimmed();
        else if (!line.startsWith(';') && line.contains('='))
            texts.emplace(section + "/" + line.left(line.indexOf('=')).trimmed(), line.mid(line.indexOf('=') + 1));
    }
    return texts;
}

QString shown(const QString& text) { return withoutAccelerators(platform::Caption_Display_Text(text)).simplified(); }

// The English defaults (Language.ini and the windows' design captions) of the
// texts the German file words otherwise, but for those that are also German.
const std::set<QString>& englishTexts() {
    static const std::set<QString> texts = [] {
        const std::map<QString, QString> german = readTexts("GERMAN");
        std::map<QString, QString> english = readTexts("");
        for (const Caption_Table& t : Caption_Tables())
            for (const Caption_Row& row : t.rows)
                if (row.key && row.def)
                    english.emplace(QString(row.section ? row.section : t.section) + "/" + QString(row.key).trimmed(),
                                    row.def);
        std::set<QString> germanShown;
        for (const auto& [key, text] : german) germanShown.insert(shown(text));
        static const QRegularExpression word("[A-Za-z]{3}");
        std::set<QString> out;
        for (const auto& [key, text] : english) {
            const auto g = german.find(key);
            const QString e = shown(text);
            // Words of one or two letters, numbers and marks say nothing of the language.
            if (g == german.end() || shown(g->second) == e || germanShown.count(e) ||
                !e.contains(word))
                continue;
            out.insert(e);
        }
        return out;
    }();
    return texts;
}

// Words only English has (none a German word too), lower case, that the windows
// are most likely to keep.
const std::set<QString> kEnglishWords = {
    "the", "and", "of", "with", "search", "member", "members", "measurement", "measure", "result", "results",
    "close", "cancel", "save", "delete", "print", "setting", "settings", "file", "help", "exit", "date", "time",
    "height", "weight", "sex", "male", "female", "age", "page", "options", "select", "send", "number", "body",
    "fat", "water", "muscle", "data", "sheet", "paper", "machine", "user", "password", "yes", "view", "edit",
    "tools", "window", "program", "about", "error", "please", "found", "failed", "success", "complete", "waist",
    "hip", "type", "registration", "new", "modify", "change", "apply", "back", "next", "previous", "open",
    "folder", "image", "unit", "units", "none", "today",
};

}  // namespace

const std::set<QString>& Kept_Latin_Words() {
    // Outside the language files the windows also keep in Latin letters the
    // setting values they store as written (TRUE / FALSE, EXTERNAL / INTERNAL,
    // VANTU / VUVI, the model and country names, the date and time formats), the
    // status bar's version and settings line, the program's and the pedometer's
    // names and the member's own entries; the window check passes those by control.
    static const std::set<QString> words = {
        "ID",    "BMI",   "kg",     "cm",     "cm2",   "m2",     "mmHg",  "kcal",   "P.R.P.", "VANTU",  "CPU",
        "USB",   "NUVA",  "NUVEK",  "OCS",    "EMR",   "RUNO",   "VER-B", "Omre",   "TXT",    "JPG",    "CSV",
        "Excel", "Imp.",  "Xc",     "Seg.",   "I",     "II",     "III",   "W.H.R.", "Kg/Lb",  "Y/N",    "A.M.B.",
        "A/S",   "F",     "Lb",     "lb",   "L.C.",   "E-mail", "Q",     "SYS",   "DIA",    "VFA",    "WHR",    "LBM",
        "SLM",   "BCM",   "TBW",    "W/H",    "x",     "OK",     "RUNO627", "kg/m", "kg/m2",  "Torvanel", "ECW",
        "GIF",   "JPEG",  "M",      "S",  // file kinds; the analyser's measuring modes F, M and S
    };
    return words;
}

QString Script_Fault(const QString& text, const QString& country, int minLetters) {
    const QString plain = withoutAccelerators(text);
    static const QRegularExpression latinWord(R"([A-Za-z][A-Za-z0-9./\-]*)");
    const std::set<QString>& kept = Kept_Latin_Words();
    for (auto m = latinWord.globalMatch(plain); m.hasNext();) {
        QString word = m.next().captured();
        while (word.endsWith('.') && !kept.count(word)) word.chop(1);
        static const QRegularExpression letter("[A-Za-z]");
        if (word.count(letter) < minLetters) continue;
        if (!kept.count(word)) return "Latin word \"" + word + "\"";
    }
    for (const QChar c : plain)
        if (c.isLetter() && !neutral(c.script()) && !readsIn(c.script(), country))
            return QString("letter \"") + c + "\" of another script";
    return QString();
}

QString German_Fault(const QString& text) {
    const QString plain = shown(text);
    if (plain.isEmpty()) return QString();
    if (englishTexts().count(plain)) return "the English text \"" + plain + "\"";
    static const QRegularExpression word(R"(\p{L}+)");
    for (auto m = word.globalMatch(plain); m.hasNext();) {
        const QString w = m.next().captured();
        if (kEnglishWords.count(w.toLower())) return "English word \"" + w + "\"";
    }
    return QString();
}
