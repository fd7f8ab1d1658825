#include "foundation/entry_filters.h"

#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/settings_values.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"

#include <QLineEdit>

namespace {

void refuse(const QString& message, const QString& text, QLineEdit& box) {
    platform::MsgBox(message, platform::vbCritical);
    box.setText(text.left(text.size() - 1));
    box.setCursorPosition(box.text().size());
    box.setFocus();
}

}  // namespace

bool Checking_Numeric_Data_Type(const QString& strText, QLineEdit& box) {
    Fill_LogSave("FUNCTIOM", "Checking_Numeric_Data_Type", 4);
    if (strText.isEmpty() || tfCharIDState || platform::vbIsNumeric(strText)) return true;
    refuse(Text_For_Country({
               "Only Permission Numeric Type Character.",
               "Nur numerische Zeichen sind erlaubt.",
               QString::fromUtf8("숫자 형태만 허용됩니다."),
               QString::fromUtf8("只允许使用数字格式"),
               QString::fromUtf8("数字のみ入力できます。"),
           }),
           strText, box);
    return false;
}

bool Searching_Not_Permission_Character_In_TextBox(const QString& strText, QLineEdit& box) {
    Fill_LogSave("FUNCTIOM", "Searching_Not_Permission_Character_In_TextBox", 4);
    QString found;
    if (strText.contains('"')) found = "\"";
    else if (strText.contains('\'')) found = "'";
    else return false;
    const QString gap = "   ";
    refuse(Text_For_Country({
               "Not permission character" + gap + found,
               "unerlaubtes Zeichen" + gap + found,
               QString::fromUtf8("허용하지 않는 문자입니다.") + gap + found,
               QString::fromUtf8("非法字符") + gap + found,
               QString::fromUtf8("入力できない文字です。") + gap + found,
           }),
           strText, box);
    return true;
}

bool Searching_Not_Permission_Character_In_TextBox_DecimalPoint(const QString& strText, QLineEdit& box) {
    Fill_LogSave("FUNCTIOM", "Searching_Not_Permission_Character_In_TextBox_DecimalPoint", 4);
    if (tfCharIDState || !strText.contains('.')) return false;
    const QString gap = "   ";
    refuse(Text_For_Country({
               "Not Permission Decimal Point Character " + gap + ".",
               "unerlaubtes Dezimalpunkt-Zeichen" + gap + ".",
               QString::fromUtf8("소숫점은 허용하지 않는 문자입니다.") + gap + ".",
               QString::fromUtf8("不许使用小数点") + gap + ".",
               QString::fromUtf8("小数点は使用できません。") + gap + ".",
           }),
           strText, box);
    return true;
}
