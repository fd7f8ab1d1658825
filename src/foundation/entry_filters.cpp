/*
 * Keeps the entry boxes to the characters they may hold and tells the user what was refused.
 * Member_Entry_Filter checks the text character by character, takes the refused ones out wherever
 * they stand and shows one message. The three other checks judge the text as a whole and leave the
 * message and the correction to `refuse`. What counts as allowed depends on two shared settings,
 * tfCharIDState for letters in IDs and the decimal symbol in force, both read at each call.
 */
#include "foundation/entry_filters.h"

#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/settings_values.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// The text must hold at least one character; the callers see to that, as each has ruled out an
// empty text or found a character in it. "12x" goes back as "12".
void refuse(const QString& message, const QString& text, QLineEdit& box) {
    platform::MsgBox(message, platform::vbCritical);
    box.setText(text.left(text.size() - 1));
    box.setCursorPosition(box.text().size());
    box.setFocus();
}

const QString kGap = "   ";

QString numericMessage() {
    return Text_For_Country({
        "Only Permission Numeric Type Character.",
        "Nur numerische Zeichen sind erlaubt.",
        QString::fromUtf8("숫자 형태만 허용됩니다."),
        QString::fromUtf8("只允许使用数字格式"),
        QString::fromUtf8("数字のみ入力できます。"),
    });
}

QString characterMessage(const QString& found) {
    return Text_For_Country({
        "Not permission character" + kGap + found,
        "unerlaubtes Zeichen" + kGap + found,
        QString::fromUtf8("허용하지 않는 문자입니다.") + kGap + found,
        QString::fromUtf8("非法字符") + kGap + found,
        QString::fromUtf8("入力できない文字です。") + kGap + found,
    });
}

QString decimalPointMessage() {
    return Text_For_Country({
        "Not Permission Decimal Point Character " + kGap + ".",
        "unerlaubtes Dezimalpunkt-Zeichen" + kGap + ".",
        QString::fromUtf8("소숫점은 허용하지 않는 문자입니다.") + kGap + ".",
        QString::fromUtf8("不许使用小数点") + kGap + ".",
        QString::fromUtf8("小数点は使用できません。") + kGap + ".",
    });
}

// A character outside those of an ID with letters.
QString idCharacterMessage(QChar found) {
    // The quotation marks make a refused blank visible in the message.
    const QString shown = kGap + "\"" + found + "\"";
    return Text_For_Country({
        "This character cannot be part of a member ID:" + shown,
        "Dieses Zeichen ist in einer Mitglieds-ID nicht erlaubt:" + shown,
        QString::fromUtf8("회원 ID에 쓸 수 없는 문자입니다.") + shown,
        QString::fromUtf8("会员编号中不能使用此字符") + shown,
        QString::fromUtf8("会員IDに使用できない文字です。") + shown,
    });
}

// What to type into a field; %1 stands for the example in the decimal symbol in force.
struct Field_Hint {
    Entry_Field field;
    const char* example;  // "" for none
    // In the order English, German, Korean, Chinese, Japanese, as in the message functions above.
    Country_Texts text;
};

// The table is built once, at the first call, and holds all languages; the country is applied
// later, in hintText, so a change of country needs no rebuilding.
const Field_Hint& hintOf(Entry_Field field) {
    static const Field_Hint kHints[] = {
        {Entry_Field::Member_ID_Digits, "",
         {"Type the member ID in the digits 0 to 9.", "Geben Sie die Mitglieds-ID mit den Ziffern 0 bis 9 ein.",
          QString::fromUtf8("회원 ID는 숫자(0~9)로만 입력하십시오."), QString::fromUtf8("请只用数字0~9输入会员编号。"),
          QString::fromUtf8("会員IDは数字(0～9)だけで入力してください。")}},
        {Entry_Field::Member_ID_Letters, "",
         {"Type the member ID with the letters A to Z, the digits 0 to 9, \"-\", \"_\" or \".\".",
          QString::fromUtf8("Geben Sie die Mitglieds-ID mit den Buchstaben A bis Z, den Ziffern 0 bis 9, „-“, „_“ "
                            "oder „.“ ein."),
          QString::fromUtf8("회원 ID는 영문자(A~Z), 숫자(0~9), \"-\", \"_\", \".\"로 입력하십시오."),
          QString::fromUtf8("请用英文字母A~Z、数字0~9、“-”、“_”或“.”输入会员编号。"),
          QString::fromUtf8("会員IDは英字(A～Z)、数字(0～9)、「-」「_」「.」で入力してください。")}},
        {Entry_Field::Height, "172.5",
         {"Type the height in digits, for example %1.", QString::fromUtf8("Geben Sie die Größe in Ziffern ein, zum Beispiel %1."),
          QString::fromUtf8("키는 숫자로 입력하십시오. 예: %1"), QString::fromUtf8("请用数字输入身高，例如%1。"),
          QString::fromUtf8("身長は数字で入力してください。例: %1")}},
        {Entry_Field::Height_Feet, "5",
         {"Type the feet in one digit, for example %1.",
          QString::fromUtf8("Geben Sie die Größe in Fuß mit einer Ziffer ein, zum Beispiel %1."),
          QString::fromUtf8("피트는 숫자 한 자리로 입력하십시오. 예: %1"),
          QString::fromUtf8("请用一位数字输入英尺，例如%1。"),
          QString::fromUtf8("フィートは1桁の数字で入力してください。例: %1")}},
        {Entry_Field::Height_Inch, "7.5",
         {"Type the inches in digits, for example %1.",
          QString::fromUtf8("Geben Sie die Größe in Zoll in Ziffern ein, zum Beispiel %1."),
          QString::fromUtf8("인치는 숫자로 입력하십시오. 예: %1"), QString::fromUtf8("请用数字输入英寸，例如%1。"),
          QString::fromUtf8("インチは数字で入力してください。例: %1")}},
        {Entry_Field::Weight, "65.3",
         {"Type the weight in digits, for example %1.",
          QString::fromUtf8("Geben Sie das Gewicht in Ziffern ein, zum Beispiel %1."),
          QString::fromUtf8("체중은 숫자로 입력하십시오. 예: %1"), QString::fromUtf8("请用数字输入体重，例如%1。"),
          QString::fromUtf8("体重は数字で入力してください。例: %1")}},
    };
    for (const Field_Hint& h : kHints)
        if (h.field == field) return h;
    // Each Entry_Field value has its row above, so this only gives the reference something valid
    // to point to for a value outside the enumeration.
    return kHints[0];
}

// The example is shown with the symbol the filter accepts: where that is ",", "172.5" reads
// "172,5". A field without an example returns before `arg`, because its texts hold no %1 to fill.
QString hintText(Entry_Field field) {
    const Field_Hint& h = hintOf(field);
    const QString text = Text_For_Country(h.text);
    if (!*h.example) return text;
    return text.arg(QString::fromLatin1(h.example).replace('.', platform::vbDecimalSymbol()));
}

// Compares with the ASCII ranges, so accented, full-width and Asian letters are refused, which a
// general letter test would let through.
bool idLetter(QChar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

// Why a character is refused, in the order the messages are chosen: a quote
// before a decimal point before any other character.
enum class Refusal { None, Other, Point, Apostrophe, Quote };

}  // namespace

Entry_Field Member_ID_Field() { return tfCharIDState ? Entry_Field::Member_ID_Letters : Entry_Field::Member_ID_Digits; }

// For a height with "," as the decimal symbol, "17a2,5," becomes "172,5": the "a" and the second
// comma go. A caret that stood after the "a", at 3, moves to 2.
bool Member_Entry_Filter(QLineEdit& box, Entry_Field field) {
    Fill_LogSave("FUNCTIOM", "Member_Entry_Filter", 4);
    const QString text = box.text();
    const QChar decimal = platform::vbDecimalSymbol();
    // Feet and IDs are left out on purpose of the rule: a decimal symbol typed there is refused
    // like any other character outside the field's set.
    const bool decimals = field == Entry_Field::Height || field == Entry_Field::Height_Inch || field == Entry_Field::Weight;
    QString kept;
    Refusal worst = Refusal::None;
    QChar firstOther;
    int removedBeforeCaret = 0;
    bool pointKept = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        Refusal why = Refusal::None;
        // Quotes are tested first, so they get their own message in every field. The branch for
        // the decimal symbol leaves `why` at None: the first symbol is kept, and a second one
        // falls through to Other.
        if (c == '"') why = Refusal::Quote;
        else if (c == '\'') why = Refusal::Apostrophe;
        else if (field == Entry_Field::Member_ID_Letters) why = idLetter(c) ? Refusal::None : Refusal::Other;
        else if (c >= '0' && c <= '9') why = Refusal::None;
        else if (field == Entry_Field::Member_ID_Digits && c == '.') why = Refusal::Point;
        else if (decimals && c == decimal && !pointKept) pointKept = true;
        else why = Refusal::Other;
        if (why == Refusal::None) {
            kept += c;
            continue;
        }
        // Only the message for IDs with letters names this character, and it names the first one
        // found.
        if (why == Refusal::Other && firstOther.isNull()) firstOther = c;
        // Relies on the order of the Refusal values, from None upwards; moving one changes which
        // message wins. A text with both "a" and an apostrophe reports the apostrophe.
        worst = std::max(worst, why);
        if (i < box.cursorPosition()) ++removedBeforeCaret;
    }
    if (worst == Refusal::None) return false;
    // Worked out before setText, which moves the caret to the end of the new text. Characters
    // removed to the right of the caret do not shift it.
    const int caret = box.cursorPosition() - removedBeforeCaret;
    // The box is put right before the message appears, so it holds an allowed text while the
    // message is open.
    box.setText(kept);
    box.setCursorPosition(caret);
    QString message;
    switch (worst) {
    case Refusal::Quote: message = characterMessage("\""); break;
    case Refusal::Apostrophe: message = characterMessage("'"); break;
    case Refusal::Point: message = decimalPointMessage(); break;
    default:
        message = field == Entry_Field::Member_ID_Letters ? idCharacterMessage(firstOther) : numericMessage();
        break;
    }
    platform::MsgBox(message + "\r\n\r\n" + hintText(field), platform::vbCritical);
    box.setFocus();
    return true;
}

// True means accepted here, the opposite of the other filters, where it means refused; a caller
// must not treat the results alike.
bool Checking_Numeric_Data_Type(const QString& strText, QLineEdit& box) {
    Fill_LogSave("FUNCTIOM", "Checking_Numeric_Data_Type", 4);
    if (strText.isEmpty() || tfCharIDState || platform::vbIsNumeric(strText)) return true;
    refuse(numericMessage(), strText, box);
    return false;
}

// Applies whether letters in IDs are on or off, unlike the checks before and after it.
bool Searching_Not_Permission_Character_In_TextBox(const QString& strText, QLineEdit& box) {
    Fill_LogSave("FUNCTIOM", "Searching_Not_Permission_Character_In_TextBox", 4);
    QString found;
    if (strText.contains('"')) found = "\"";
    else if (strText.contains('\'')) found = "'";
    else return false;
    refuse(characterMessage(found), strText, box);
    return true;
}

// Looks for "." itself, whatever the decimal symbol in force. A text such as "12.5" can be numeric
// and still be no ID in digits, so the numeric check alone does not cover it.
bool Searching_Not_Permission_Character_In_TextBox_DecimalPoint(const QString& strText, QLineEdit& box) {
    Fill_LogSave("FUNCTIOM", "Searching_Not_Permission_Character_In_TextBox_DecimalPoint", 4);
    if (tfCharIDState || !strText.contains('.')) return false;
    refuse(decimalPointMessage(), strText, box);
    return true;
}
