/*
 * Decides whether a member's age suits the selected analyser, and tells the user when it does not.
 * Get_Member_Age_BirthDay works from a full birth date and Get_Member_Age from a birth year alone;
 * both hand their age to ageInRange, which asks Get_Machine_Age_Range for the limits. Those limits
 * depend on the shared settings strSelectMachine and tfCurrentIsKgLb at the moment of the call, so
 * the same age can pass for one model and fail for another.
 */
#include "foundation/ages.h"

#include "foundation/dates.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/settings_values.h"
#include "platform/msgbox.h"

#include <algorithm>

namespace {

// Row order matters: Get_Machine_Age_Range takes the second row by its index. Model names are kept
// in capitals because the selected name is upper-cased before the lookup.
const Model_Range kAgeRanges[] = {
    {{"PLUSOMRE 414", "VESTRA 730 DORE", "SUVO 582 DORE", "QALM 610", "QALM 810", "QALM 410", "TRELLIMAR 520",
      "NUVA", "NUVEK", "EZA 461", "EZA 868", "TRELLIMAR 527", "BREV 240", "SUVO RUNO", "RUNO 627"},
     5, 89},
    {{}, 7, 89},
};

// Checks an age against the model's range; shows the range message when outside
// and not quiet.
bool ageInRange(int age, bool quiet) {
    int16_t minimum = 0, maximum = 0;
    Get_Machine_Age_Range(minimum, maximum);
    // Both limits are inclusive: with 7 to 89, the ages 7 and 89 pass, 6 and 90 do not.
    if (age > 0 && age >= minimum && age <= maximum) return true;
    if (quiet) return false;
    const QString model = strSelectMachine.trimmed().toUpper();
    const QString range = QString::number(minimum) + " ~ " + QString::number(maximum);
    const QString years = QString::number(age);
    const QString gap = "\r\n\r\n";
    // Both lists of texts keep one order: English, German, Korean, Chinese, Japanese. A new text
    // must keep its place.
    const QString text = Text_For_Country({
        "Current BCA Model  ==> " + model + gap + "Age For Trans Member ==> " + range + gap +
            "Current Member Age  ==> " + years,
        QString::fromUtf8("aktuelles Körperanalyse-Modell  ==> ") + model + gap + "Alterseingabe ==> " + range +
            gap + "aktuelles Kundenalter  ==> " + years,
        QString::fromUtf8("현재 선택된 장비는 ==> ") + model + gap +
            QString::fromUtf8("체지방 측정기에 멤버 전송 가능한 연령 ==> ") + range + QString::fromUtf8(" 입니다.") +
            gap + QString::fromUtf8("현재 입력하신 생년월일을 환산한 연령 ==> ") + years,
        QString::fromUtf8("当前选择的设备 ==> ") + model + gap + QString::fromUtf8("可传送会员的年龄 ==> ") + range +
            gap + QString::fromUtf8("当前会员的年龄 ==> ") + years,
        QString::fromUtf8("現在選択されている機種 ==> ") + model + gap +
            QString::fromUtf8("会員を転送できる年齢 ==> ") + range + gap +
            QString::fromUtf8("現在の会員の年齢 ==> ") + years,
    });
    // What to change: the birth date, for an age the analyser takes.
    const QString hint = Text_For_Country({
        "Check the birth date: this analyser measures members aged %1 to %2.",
        QString::fromUtf8("Prüfen Sie das Geburtsdatum: Dieses Gerät misst Kunden von %1 bis %2 Jahren."),
        QString::fromUtf8("생년월일을 확인하십시오. 이 장비는 %1세부터 %2세까지 측정할 수 있습니다."),
        QString::fromUtf8("请检查出生日期：本设备可测量%1至%2岁的会员。"),
        QString::fromUtf8("生年月日を確認してください。この機種で測定できるのは%1歳から%2歳までです。"),
    });
    const bool japan = strMultiCountry == QLatin1String("JAPAN");
    // The limits are filled into the hint alone, after the join, so a percent sign in the model
    // name is never taken as a placeholder.
    platform::MsgBox(text + gap + hint.arg(minimum).arg(maximum), japan ? platform::vbOKOnly : platform::vbCritical);
    return false;
}

}  // namespace

int16_t Korean_Age_Calculation(const QString& strBirthDay, const QDate& today) {
    Fill_LogSave("FUNCTIOM", "Korean_Age_Calculation", 4);
    const QString text = strBirthDay.trimmed();
    if (text.isEmpty()) return 0;
    const QDate birth = Read_Date_Text(text);
    if (!birth.isValid()) {
        RunTimeErr_LogSave("Korean_Age_Calculation", Error_Text(13, "Type mismatch"));
        return 0;
    }
    QDate birthdayThisYear(today.year(), birth.month(), birth.day());
    // A birthday of 29 February 2004 has no such day in 2023, so 28 February 2023 stands in: the
    // age is 18 on the 27th and 19 on the 28th.
    if (!birthdayThisYear.isValid()) birthdayThisYear = QDate(today.year(), 2, 28);
    int age = today.year() - birth.year();
    if (birthdayThisYear > today) --age;
    // A birth date in the future gives a negative difference, which becomes 0.
    return static_cast<int16_t>(std::clamp(age, 0, 32767));
}

bool Get_Member_Age_BirthDay(const QString& strBirthDay, bool tfQuiet, const QDate& today) {
    Fill_LogSave("FUNCTIOM", "Get_Member_Age_BirthDay", 4);
    // The date is tested first so that an unreadable one goes on as age 0, which ageInRange
    // refuses, without the type mismatch entry in the log.
    const int age = Read_Date_Text(strBirthDay.trimmed()).isValid() ? Korean_Age_Calculation(strBirthDay, today) : 0;
    return ageInRange(age, tfQuiet);
}

bool Get_Member_Age(int intBirthYear, bool tfQuiet, const QDate& today) {
    Fill_LogSave("FUNCTIOM", "Get_Member_Age", 4);
    // Birthdays play no part here: birth year 2018 in 2024 gives 6, or 7 with the option, which
    // decides the matter where the minimum is 7.
    const int age = today.year() - intBirthYear + (tfAgeApplyOption ? 1 : 0);
    return ageInRange(age, tfQuiet);
}

void Get_Machine_Age_Range(int16_t& intMinimum, int16_t& intMaximum) {
    Fill_LogSave("FUNCTIOM", "Get_Machine_Age_Range", 4);
    const Model_Range* row = tfCurrentIsKgLb ? &kAgeRanges[1]
                                             : Find_Model_Range(kAgeRanges, strSelectMachine.trimmed().toUpper());
    intMinimum = static_cast<int16_t>(row->minimum);
    intMaximum = static_cast<int16_t>(row->maximum);
}
