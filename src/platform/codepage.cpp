/*
 * Converts text between QString and the bytes of a code page through iconv, and picks the page
 * from a country name. Both directions take a shortcut for plain ASCII and otherwise share one
 * loop that puts a substitute where the input cannot be converted. When iconv cannot open the pair
 * of encodings, both fall back to Latin-1. The UTF-8 check stands apart and needs no iconv.
 */
#include "platform/codepage.h"

#include <QList>

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace platform {

QString codePageForCountry(const QString& country) {
    // Asked for every frame sent and received, nearly always for the same country.
    thread_local bool known = false;
    thread_local QString asked, page;
    // Without `known`, a first call with an empty country would equal the still empty `asked` and
    // return an empty page instead of CP1252.
    if (known && country == asked) return page;
    const QString c = country.trimmed().toUpper();
    page = c == "KOREA" ? "CP949" : c == "JAPAN" ? "CP932" : c == "CHINA" ? "CP936" : "CP1252";
    asked = country;
    known = true;
    return page;
}

namespace {

// Runs iconv over `in`; on an unconvertible sequence writes `replacement`
// and skips `skip` input bytes.
QByteArray convert(const QByteArray& in, const char* to, const char* from,
                   const QByteArray& replacement, size_t skip, bool* ok) {
    if (ok) *ok = true;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        if (ok) *ok = false;
        return {};
    }
    QByteArray out;
    std::vector<char> buffer(4096);
    char* inPtr = const_cast<char*>(in.constData());
    size_t inLeft = static_cast<size_t>(in.size());
    while (true) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        const size_t rc = inLeft ? iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft)
                                 : iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer.data(), static_cast<qsizetype>(buffer.size() - outLeft));
        if (rc != static_cast<size_t>(-1)) {
            if (inLeft == 0) break;
            continue;
        }
        // A full buffer is no failure: its bytes are already in `out` and iconv has moved `inPtr`
        // past what it used, so the next pass goes on from there.
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a cut sequence at the end): replace and go on.
        out.append(replacement);
        // A cut sequence can leave fewer bytes than `skip`; without the limit the unsigned
        // `inLeft` would wrap round.
        const size_t step = std::min(skip, inLeft);
        inPtr += step;
        inLeft -= step;
        if (inLeft == 0) {
            char* flushPtr = buffer.data();
            size_t flushLeft = buffer.size();
            iconv(cd, nullptr, nullptr, &flushPtr, &flushLeft);
            out.append(buffer.data(), static_cast<qsizetype>(buffer.size() - flushLeft));
            break;
        }
    }
    iconv_close(cd);
    return out;
}

// The countries' code pages read the bytes 0-127 as ASCII, so a text of those
// alone needs no conversion (the analysers' frames mostly are).
bool asciiAlike(const QString& codePage) {
    return codePage == "CP1252" || codePage == "CP949" || codePage == "CP932" || codePage == "CP936";
}

bool asciiOnly(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

bool asciiOnly(const QByteArray& bytes) {
    for (const char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80) return false;
    return true;
}

}  // namespace

QByteArray encodeCodePage(const QString& text, const QString& codePage) {
    if (asciiAlike(codePage) && asciiOnly(text)) return text.toLatin1();
    // One uint per character, so a character that takes two units in QString is skipped whole by
    // the step of 4 bytes: U+1F600 to CP1252 gives one "?", not two.
    const QList<uint> ucs4 = text.toUcs4();
    QByteArray in(reinterpret_cast<const char*>(ucs4.constData()),
                  static_cast<qsizetype>(ucs4.size() * sizeof(uint)));
    bool ok = false;
    QByteArray out = convert(in, codePage.toLatin1().constData(), "UTF-32LE", "?", 4, &ok);
    // `ok` is false only when iconv_open failed; replaced characters leave it true.
    if (!ok) return text.toLatin1();
    return out;
}

QString decodeCodePage(const QByteArray& bytes, const QString& codePage) {
    if (asciiAlike(codePage) && asciiOnly(bytes)) return QString::fromLatin1(bytes);
    bool ok = false;
    const QByteArray replacement = QString(QChar(0xFFFD)).toUtf8();
    // Skipping a single byte lets reading resume at the very next one: 41 FF 42, in a page where
    // FF is unreadable, gives A, U+FFFD, B.
    QByteArray out = convert(bytes, "UTF-8", codePage.toLatin1().constData(), replacement, 1, &ok);
    if (!ok) return QString::fromLatin1(bytes);
    return QString::fromUtf8(out);
}

bool isValidUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int len = 0;
        if (c < 0x80) len = 1;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2) len = 2;
        else if ((c & 0xF0) == 0xE0) len = 3;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4) len = 4;
        else return false;
        // Checked before the continuation bytes are read, so a character cut off at the end fails
        // without a read past the data.
        if (i + len > n) return false;
        for (int k = 1; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        // After E0 a byte below A0 would make an overlong form; after ED one from A0 up would make
        // a surrogate: ED A0 80 works out as U+D800.
        if (len == 3) {
            if (c == 0xE0 && p[i + 1] < 0xA0) return false;
            if (c == 0xED && p[i + 1] >= 0xA0) return false;
        }
        // F0 followed by less than 90 is overlong; F4 followed by 90 or more lies above U+10FFFF.
        if (len == 4) {
            if (c == 0xF0 && p[i + 1] < 0x90) return false;
            if (c == 0xF4 && p[i + 1] >= 0x90) return false;
        }
        i += len;
    }
    return true;
}

}  // namespace platform
