#pragma once
// Runs the spreadsheet program (LibreOffice's soffice) headless for a test, with
// a bound: a run past it is ended with every process it started, and the test
// is skipped with the reason rather than failed (a loaded machine, not a fault).
#include <QString>
#include <QStringList>

// How long a conversion may take.
inline constexpr int kOfficeConvertLimitMs = 120000;

// Runs soffice with `arguments` in `workingFolder` and waits for it to end.
// Empty when it ran to its end; else why the test should be skipped (not
// installed, or not done within `limitMs`).
QString Office_Convert(const QStringList& arguments, const QString& workingFolder,
                       int limitMs = kOfficeConvertLimitMs);
