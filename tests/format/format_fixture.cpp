/*
 * Puts the global settings that the formatting helpers read into a known state around each test.
 * SetUp builds the install folder before it sets the locale and the globals; TearDown assigns
 * fixed values, not the ones it found, and leaves the base class to last. Tests then change the
 * globals directly or through member.
 */
#include "format_fixture.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "platform/msgbox.h"

#include <QDate>

void FormatFixture::SetUp() {
    InstallFixture::SetUp();
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    QLocale::setDefault(QLocale::c());
    strSelectMachine = "QALM 810";
    strMultiCountry = "ENGLISH";
    strDateFormat = "yyyy/mm/dd";
    strShortDateFormat = "mm/dd/yyyy";
    strDateSeparator = "-";
    tfDecimalComma = false;
    tfCurrentIsKgLb = false;
    tfCharIDState = true;
    tfAgeApplyOption = false;
    intUsedIDNumberLength = 20;
    platform::msgboxClearShown();
}

void FormatFixture::TearDown() {
    QLocale::setDefault(QLocale::c());
    tfDecimalComma = false;
    tfCurrentIsKgLb = false;
    tfCharIDState = true;
    tfAgeApplyOption = false;
    strSelectMachine = "EZA 461";
    strDateFormat = "yyyy/mm/dd";
    InstallFixture::TearDown();
}

QString FormatFixture::errorFileText() const {
    // The file name holds the current day, so it is worked out at each call.
    return QString::fromUtf8(readInstallFile("ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT"));
}

void FormatFixture::member(const QString& model, const QString& country, bool pounds) {
    strSelectMachine = model;
    strMultiCountry = country;
    tfCurrentIsKgLb = pounds;
}
