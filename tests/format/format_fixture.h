#pragma once
// The globals the formatting helpers read, set to a known state for each test
// and restored afterwards; an install folder so that logged errors land in its
// ERROR folder.
#include "support/install_fixture.h"

#include <QLocale>
#include <QString>

#include <ostream>

// Readable texts in failure messages.

class FormatFixture : public InstallFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The text of today's error file ("" when nothing was logged).
    QString errorFileText() const;
    // Sets the model, country and unit system in one go.
    void member(const QString& model, const QString& country, bool pounds);
};
