// The countries' code pages: texts of ASCII alone and texts with the code
// page's own characters convert the same way in both directions.
#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

QString everyAsciiCharacter() {
    QString text;
    for (int c = 0; c < 0x80; ++c) text += QChar(c);
    return text;
}

struct Page_Case {
    const char* codePage;
    QString text;      // ends with one character outside ASCII
    QByteArray bytes;  // its bytes in the code page
};

}  // namespace

TEST(CodePage, AsciiAndTheCodePagesOwnCharactersRoundTrip) {
    const QString ascii = everyAsciiCharacter();
    const QByteArray asciiBytes = ascii.toLatin1();
    const Page_Case cases[] = {
        {"CP1252", ascii + QChar(0x00E9), asciiBytes + "\xE9"},
        {"CP1252", ascii + QChar(0x20AC), asciiBytes + "\x80"},
        {"CP949", ascii + QString::fromUtf8("가"), asciiBytes + "\xB0\xA1"},
        {"CP932", ascii + QString::fromUtf8("あ"), asciiBytes + "\x82\xA0"},
        {"CP936", ascii + QString::fromUtf8("中"), asciiBytes + "\xD6\xD0"},
    };
    for (const Page_Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(platform::encodeCodePage(ascii, c.codePage), asciiBytes);
        EXPECT_EQ(platform::decodeCodePage(asciiBytes, c.codePage), ascii);
        EXPECT_EQ(platform::encodeCodePage(c.text, c.codePage), c.bytes);
        EXPECT_EQ(platform::decodeCodePage(c.bytes, c.codePage), c.text);
    }
}

TEST(CodePage, WhatThePageLacksBecomesReplacements) {
    // "가" is not in CP1252; a lone lead byte of CP949 is no character.
    EXPECT_EQ(platform::encodeCodePage(QString::fromUtf8("A가"), "CP1252"), QByteArray("A?"));
    EXPECT_EQ(platform::decodeCodePage(QByteArray("A\xB0"), "CP949"), QString("A") + QChar(0xFFFD));
}
