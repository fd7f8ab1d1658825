#pragma once
// Whether a text shown in a country reads in that country's language: the rule
// the language files and the windows' texts are both held to.
#include <QString>

#include <set>

// Latin words a Korean, Japanese or Chinese text may keep: units, abbreviations,
// model and file names.
const std::set<QString>& Kept_Latin_Words();

// What in a Korean, Japanese or Chinese text is not written in its script: a Latin
// word of `minLetters` letters or more outside the kept list, or a letter of
// another script; empty when it reads. Accelerator marks are left out.
QString Script_Fault(const QString& text, const QString& country, int minLetters = 1);

// What in a German text is English: a word only English has, or a whole text
// that is the English default of a text the German file words otherwise; empty
// when none.
QString German_Fault(const QString& text);
