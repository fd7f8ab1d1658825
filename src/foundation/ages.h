#pragma once
// Member ages and the age range the analyser model accepts.
#include <QDate>
#include <QString>

#include <cstdint>

// The age in completed years on `today`: the year difference, less one while this
// year's birthday is still to come (a 29 February birthday falls on 28 February in
// other years). Never below 0; 0 when the birthday cannot be read.
int16_t Korean_Age_Calculation(const QString& strBirthDay, const QDate& today = QDate::currentDate());

// True when the birthday is a date whose completed age is above 0 and inside the
// model's age range. Otherwise, unless quiet, shows the range message.
bool Get_Member_Age_BirthDay(const QString& strBirthDay, bool tfQuiet, const QDate& today = QDate::currentDate());

// The same with the age current year - birth year (+ 1 with tfAgeApplyOption).
bool Get_Member_Age(int intBirthYear, bool tfQuiet, const QDate& today = QDate::currentDate());

// 5..89 for the models that measure children, else 7..89; 7..89 for any model
// while the member is kept in pounds.
void Get_Machine_Age_Range(int16_t& intMinimum, int16_t& intMaximum);
