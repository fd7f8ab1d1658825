/*
 * Turns the text of a member file or an import line into a checked member record and stores it.
 * Interface_Member_Text_Check splits the decoded text, and Interface_Member_Fields_Check hands the
 * fields to the checker of the chosen layout, which fills values, messages and flags.
 * Insert_And_Update_Interface_Member_Info then writes the record and brings the main window's list
 * up to date; it validates nothing itself, so the checks have to come first. Country, model, ID
 * length and decimal sign are globals read during the calls. Separate helpers build the names
 * under which files are kept.
 */
#include "interface/member_file.h"

#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/store/link_lookups.h"
#include "foundation/ages.h"
#include "foundation/dates.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "platform/checked_file.h"
#include "platform/codepage.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/vbformat.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>

#include <cmath>

using platform::DbError;
using platform::FlexGrid;
using platform::Recordset;

namespace {

// The row with the empty model list stands for the models not named above it. It has to stay,
// because Interface_Member_Height_Minimum dereferences what the search finds. Only the minimum is
// used; the upper limit of 200 is a constant in checkHeight.
const Model_Range kHeightMinimum[] = {
    {{"QALM 810", "QALM 610", "SUVO RUNO", "RUNO 627"}, 80, 200},
    {{"PLUSOMRE 414", "VESTRA 730 DORE", "SUVO 582 DORE", "NUVA", "NUVEK", "QALM 410", "BREV 240",
      "TRELLIMAR 520", "TRELLIMAR 527", "EZA 461", "EZA 868"},
     100,
     200},
    {{}, 110, 200},
};

// Faults of the standard layout by country; JAPAN and ETC COUNTRY read English.
Country_Texts texts(const char* en, const char* de, const char* ko, const char* zh) { return {en, de, ko, zh, en}; }

// These text functions build their table on the first call and return the same object afterwards.
// The language is picked only when Checker::fault adds the message, so a changed country needs no
// rebuild.
const Country_Texts& idEmpty() {
    static const Country_Texts t = texts("Member ID Number is Empty", "Kunden ID-Nummer ist leer",
                                         "아이디 번호가 공백입니다.", "编号 空");
    return t;
}
const Country_Texts& nameEmpty() {
    static const Country_Texts t =
        texts("Member Name is Empty", "Kundenname ist leer", "이름이 공백입니다.", "姓名 空");
    return t;
}
const Country_Texts& sexEmpty() {
    static const Country_Texts t =
        texts("Member Gender is Empty", "Kundengeschlecht ist leer", "성별이 공백입니다.", "性别 空");
    return t;
}
const Country_Texts& ageOutside() {
    static const Country_Texts t =
        texts("Not allowed permission ==> Checked Member Birth Day  ",
              "Unerlaubte Eingabe ==> Geburtsdatum des Kunden überprüfen", "나이 입력 범위를 벗어났습니다. ",
              "年龄超出输入范围。 ");
    return t;
}
const Country_Texts& notDate() {
    static const Country_Texts t =
        texts(" Birthday is not Date Type ", " Geburtstag ist kein Datumsformat. ",
              " 생년월일의 날짜 형식이 잘못되었습니다. 예)1979-05-30 ", " 出生日期格式不正确，例如：1979-05-30 ");
    return t;
}
const Country_Texts& heightOver() {
    static const Country_Texts t = texts("Height Max Limited Over ", "Zu groß, überm Limit ",
                                         "신장 입력 범위를 벗어났습니다. ", "身高超出输入范围。 ");
    return t;
}
// Only the English and German texts tell this fault from heightOver; the Korean and Chinese ones
// are the same for both.
const Country_Texts& heightUnder() {
    static const Country_Texts t = texts("Height Low Limited Under ", "Zu klein, unterm Limit ",
                                         "신장 입력 범위를 벗어났습니다. ", "身高超出输入范围。 ");
    return t;
}

// The original trims blanks only; a line break stays part of its field.
QString trimSpaces(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

// Model names are compared in this trimmed upper-case form, so the names in the lists must be
// written in capitals.
QString upperModel() { return strSelectMachine.trimmed().toUpper(); }

// Models whose member IDs may contain letters. The import check skips its digits-only rule for
// them, and the import writer turns their IDs into capitals.
bool lettersInIDModel() { return Is_One_Of(upperModel(), {"EZA 461", "EZA 868", "BREV 240", "TRELLIMAR 527"}); }

// A number in the regional format: with tfDecimalComma a "," is the decimal sign.
// "nan" and "inf" read as numbers but are none.
bool readNumber(const QString& text, double& value) {
    QString t = text;
    if (tfDecimalComma) t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

// As many zeros as an ID has digits, the pattern for Get_ID_Format. A negative length counts as 0,
// which gives an empty pattern.
QString idZeros() { return QString(std::max(intUsedIDNumberLength, 0), QLatin1Char('0')); }

QString activityCode(const QString& field) {
    const QString t = trimSpaces(field);
    bool ok = false;
    const int level = t.toInt(&ok);
    // Levels are 1 to 4; anything else (empty, too high, not a number) is the usual 2.
    return ok && level >= 1 && level <= 4 ? t.left(1) : QStringLiteral("2");
}

// Collects faults in the caller's result. Each fault adds a line and clears valid without stopping
// the check, so one pass can report several faults. With japanMessages set, the shared country
// texts come out in English.
struct Checker {
    Member_File_Check& out;
    bool japanMessages;
    void fault(const Country_Texts& t) {
        out.messages += QStringLiteral("\r\n") + (japanMessages ? t.english : Text_For_Country(t));
        out.valid = false;
    }
    void fault(const char* english) {
        out.messages += QStringLiteral("\r\n") + QString::fromUtf8(english);
        out.valid = false;
    }
};

// The year-difference way passes on the birth year alone, so month and day cannot count: someone
// born in December is taken as a year older from January on. The other way passes the full date.
bool ageAccepted(const QDate& birthday, bool completedYears) {
    if (completedYears) return Get_Member_Age_BirthDay(birthday.toString("yyyy-MM-dd"), true);
    return Get_Member_Age(birthday.year(), true);
}

// Height against the model's limits; false (reader failure) when it is no number.
bool checkHeight(Checker& c, const QString& text, double divisor) {
    // An empty height makes the record invalid without a message, yet returns true: the reader
    // goes on with the remaining fields, and this is not a read error.
    if (text.isEmpty()) {
        c.out.valid = false;
        return true;
    }
    double cm = 0;
    if (!readNumber(text, cm)) return false;
    // The divisor brings the field to centimetres before the limits apply: "1725" with divisor 10
    // becomes 172.5. With divisor 1 the text is stored as it came, decimal comma included, and the
    // writer converts it later.
    cm /= divisor;
    c.out.member.height = divisor == 1 ? text : platform::vbCStr(cm);
    if (cm > 200) c.fault(heightOver());
    if (cm < Interface_Member_Height_Minimum()) c.fault(heightUnder());
    return true;
}

// Fields 6 and 7 sit at the same places in both layouts and may be absent. Without field 6 the
// activity level becomes 2; without field 7 the result file name keeps its initial value.
void optionalFields(Member_File_Check& out, const QStringList& f) {
    out.member.calory = activityCode(f.size() > 5 ? f[5] : QString());
    if (f.size() > 6) out.member.result_file_name = Interface_Safe_File_Name(f[6]);
}

// Field order: ID, name, gender, birthday, height. The return value false means a gender or height
// that is no number; other faults only clear out.valid, and the check carries on.
bool checkStandard(Member_File_Check& out, const QStringList& f, bool import) {
    Checker c{out, false};
    QString id = trimSpaces(f[0]).remove(QLatin1Char(' '));
    if (id.isEmpty()) c.fault(idEmpty());
    // Too long an ID keeps its end, not its start: with a length of 4, "123456" becomes "3456". A
    // length of 0 or less turns the cut off.
    if (intUsedIDNumberLength > 0 && id.size() > intUsedIDNumberLength) id = id.right(intUsedIDNumberLength);
    // An import line with any other character than digits in its ID is invalid, without a message.
    // For a member file this test is not made.
    if (import && !lettersInIDModel()) {
        for (QChar ch : id)
            if (!ch.isDigit()) out.valid = false;
    }
    out.member.id_num = Get_ID_Format(id, idZeros());

    const QString name = trimSpaces(f[1]);
    if (name.isEmpty()) c.fault(nameEmpty());
    // The cut to 20 characters comes after the test for an empty name and is not reported as a
    // fault.
    out.member.pname = name.left(20);

    const QString sex = trimSpaces(f[2]);
    if (sex.isEmpty()) {
        c.fault(sexEmpty());
    } else {
        bool ok = false;
        const int code = sex.toInt(&ok);
        if (!ok) return false;
        // Any number from 1 up gives "1"; 0 and negative numbers give "0".
        out.member.sungbyul = code >= 1 ? QStringLiteral("1") : QStringLiteral("0");
    }

    const QString birthday = trimSpaces(f[3]);
    // The text as read is kept first, so a birthday that is no date still stands in the record. A
    // valid one is replaced below by its yyyy-MM-dd form, the form in which showMember reads it
    // back.
    out.member.birthday = birthday;
    if (birthday.isEmpty()) {
        out.valid = false;
    } else {
        const QDate date = Read_Date_Text(birthday);
        if (!date.isValid()) {
            c.fault(notDate());
        } else {
            out.member.birthday = date.toString("yyyy-MM-dd");
            // The basis for the age limits depends on the country: these two count the difference
            // of years, the others completed years.
            const bool yearDifference = strMultiCountry == "KOREA" || strMultiCountry == "ETC COUNTRY";
            if (!ageAccepted(date, !yearDifference)) c.fault(ageOutside());
        }
    }
    if (!checkHeight(c, trimSpaces(f[4]), 1)) return false;
    optionalFields(out, f);
    return true;
}

// Field order: ID, gender, birthday, height in tenths of a centimetre, name. Only a height that is
// not a whole number makes it return false.
bool checkJapanModel(Member_File_Check& out, const QStringList& f) {
    Checker c{out, true};
    const QString id = trimSpaces(f[0]);
    if (id.isEmpty()) c.fault("ID Number is Empty");
    // Here too long an ID is a fault, where the standard layout shortens it.
    if (id.size() > intUsedIDNumberLength) c.fault("ID Number Length Limited Over");
    out.member.id_num = Get_ID_Format(id, idZeros()).toUpper();

    const QString sex = trimSpaces(f[1]);
    if (sex.isEmpty()) c.fault("Member Gender is Empty");
    // Only 1 gives "1". Text that is no number reads as 0 and so gives "0", where the standard
    // layout would stop with a read error.
    out.member.sungbyul = sex.toInt() == 1 ? QStringLiteral("1") : QStringLiteral("0");

    const QString digits = trimSpaces(f[2]);
    // Eight characters are cut into a date: "19790530" becomes "1979-05-30". A text of any other
    // length is kept unchanged.
    const QString birthday = digits.size() == 8 ? digits.left(4) + "-" + digits.mid(4, 2) + "-" + digits.right(2)
                                                : digits;
    out.member.birthday = birthday;
    const QDate date = QDate::fromString(birthday, "yyyy-MM-dd");
    // The length is tested as well as the date, because "1979-05-30" written with its hyphens
    // would otherwise parse and be accepted.
    if (digits.size() != 8 || !date.isValid())
        c.fault(" Birthday is not Date Type ");
    else if (!ageAccepted(date, true))
        c.fault("Not allowed permission ==> Checked Member Birth Day  ");

    const QString tenths = trimSpaces(f[3]);
    bool whole = false;
    tenths.toInt(&whole);
    // A decimal point ends the reading: "172.5" is no count of tenths. An empty field passes here,
    // and checkHeight marks it invalid.
    if (!tenths.isEmpty() && !whole) return false;
    if (!checkHeight(c, tenths, 10)) return false;

    const QString name = trimSpaces(f[4]);
    if (name.isEmpty()) c.fault("Member Name is Empty");
    out.member.pname = name.left(20);
    optionalFields(out, f);
    return true;
}

}  // namespace

// The special layout needs both the country and a listed model; a listed model in another country
// reads the standard one.
Member_File_Layout Interface_Member_File_Layout() {
    if (strMultiCountry == "JAPAN" &&
        Is_One_Of(strSelectMachine, {"OBRU 6.6 DORE", "QALM 810", "QALM 610", "QALM 410", "SUVO 582 DORE", "NUVA",
                                     "NUVEK", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"}))
        return Member_File_Layout::JapanModel;
    return Member_File_Layout::Standard;
}

// The separator follows the country alone, not the layout. With JAPAN and a model outside the list
// above, the standard layout is read with commas.
QChar Interface_Member_File_Separator() {
    return strMultiCountry == "JAPAN" ? QLatin1Char(',') : QLatin1Char('|');
}

float Interface_Member_Height_Minimum() { return Find_Model_Range(kHeightMinimum, upperModel())->minimum; }

QString Interface_Member_Text_Decode(const QByteArray& bytes) {
    static const QByteArray utf8Mark("\xEF\xBB\xBF", 3);
    // The three mark bytes are dropped; left in, they would become a character at the start of the
    // first field, the ID. Text without the mark is read in the country's code page.
    if (bytes.startsWith(utf8Mark)) return QString::fromUtf8(bytes.mid(utf8Mark.size()));
    return platform::decodeCodePage(bytes, platform::codePageForCountry(strMultiCountry));
}

Member_File_Check Interface_Member_Text_Check(const QString& text, Member_File_Layout layout, bool import) {
    // The split keeps empty fields, so "a||b" gives three and the later fields stay at their
    // positions.
    return Interface_Member_Fields_Check(text.split(Interface_Member_File_Separator()), layout, import);
}

// Takes the fields by value because the line break is cut from the last one. Callers tell three
// outcomes apart: kill, an invalid record with or without messages, and readError for a number
// that could not be read.
Member_File_Check Interface_Member_Fields_Check(QStringList fields, Member_File_Layout layout, bool import) {
    const char* const name = layout == Member_File_Layout::Standard ? "Interface_DataFile_Read"
                                                                    : "Interface_DataFile_Read_OBRU";
    Fill_LogSave("FUNCTIOM", name, 4);
    Member_File_Check out;
    // The reader's own record, blank as Interface_Member_Info_Init leaves the shared
    // one (which may still hold the result file name a member file asked for).
    out.member.pname = QString();
    out.member.sungbyul = QString();
    out.member.calory = QString();
    out.fieldCount = static_cast<int>(fields.size());
    if (fields.size() < 5) {
        // With fewer than five fields there is no record. A single field "KILL" in any letter case
        // is the request to end, accepted only from a member file in the standard layout, never
        // from an import.
        out.kill = !import && layout == Member_File_Layout::Standard && fields.size() == 1 &&
                   trimSpaces(fields[0]).compare("KILL", Qt::CaseInsensitive) == 0;
        return out;
    }
    // A line break the outside program ends its file with belongs to no field.
    while (fields.back().endsWith('\n') || fields.back().endsWith('\r')) fields.back().chop(1);
    // Validity starts as true, and from here on the checks only take it away.
    out.valid = true;
    const bool read = layout == Member_File_Layout::Standard ? checkStandard(out, fields, import)
                                                             : checkJapanModel(out, fields);
    // The values read before the failure stay in the record, so a caller must look at the flags
    // and not at filled fields.
    if (!read) {
        RunTimeErr_LogSave(name, Error_Text(13, "Type mismatch"));
        out.valid = false;
        out.readError = true;
    }
    return out;
}

QString Interface_Safe_File_Name(const QString& name) {
    QString last = name;
    last.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the part after the last slash of either kind remains: "C:\out\a.txt" gives "a.txt", and
    // a name that ends in a slash gives an empty one.
    last = last.section(QLatin1Char('/'), -1);
    QString clean;
    for (QChar ch : last)
        if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F) clean += ch;
    // Trimming follows the removal of control characters, and the dot test comes last, so a name
    // that turns into "." or ".." only through this cleaning is caught too. The result can be
    // empty, which callers must expect.
    clean = clean.trimmed();
    if (clean == "." || clean == "..") return {};
    return clean;
}

// The parts are joined without padding: 9:05:07.080 gives "95780".
QString Interface_File_Stamp(const QTime& time) {
    return QString::number(time.hour()) + QString::number(time.minute()) + QString::number(time.second()) +
           QString::number(time.msec());
}

namespace {

// The longest file name the file systems take, in bytes.
constexpr qsizetype kNameBytes = 255;

// `stem` + `tail` within kNameBytes: the stem loses whole characters from its
// end (the stamp at its start stays), the tail (number and extension) is kept.
QString fittedName(QString stem, const QString& tail) {
    // The limit counts encoded bytes, not characters; a Korean syllable takes three bytes in
    // UTF-8. If the tail alone is too long, the stem runs empty and the tail is returned as it is.
    while (!stem.isEmpty() && QFile::encodeName(stem + tail).size() > kNameBytes) {
        stem.chop(1);
        // A character outside the basic plane takes two units. When the first cut removed its
        // second half, the first half must go too, or the name would end in a broken character.
        if (!stem.isEmpty() && stem.back().isHighSurrogate()) stem.chop(1);
    }
    return stem + tail;
}

}  // namespace

// Creates the day's folder but not the file, and returns a path that did not exist at the time of
// the test.
QString Interface_Dated_Target(bool error, const QString& stamp, const QString& name, const QDate& today) {
    const QString folder = Install_Folder(error ? "INTERFACE/INTERFACE ERROR" : "INTERFACE/INTERFACE BACKUP") +
                           today.toString("yyyyMMdd") + "/";
    // A kept copy counts only once its folder's name is on the disk too.
    platform::Make_Private_Folders(folder);
    // The stamp in front keeps the base from being empty when nothing is left of the name.
    const QString base = stamp + Interface_Safe_File_Name(name);
    const QFileInfo info(base);
    // An extension longer than any real one is kept as part of the stem.
    const QString suffix = info.suffix();
    // Keeping the extension apart lets shortening and numbering happen before it: if "95780m.txt"
    // exists, the next name is "95780m_1.txt". The 16 bytes are counted without the dot.
    const bool keepSuffix = !suffix.isEmpty() && QFile::encodeName(suffix).size() <= 16;
    const QString stem = keepSuffix ? base.left(base.size() - suffix.size() - 1) : base;
    const QString extension = keepSuffix ? "." + suffix : QString();
    QString target = folder + fittedName(stem, extension);
    // Stamps without leading zeros can repeat (12:3:45.6 and 1:23:45.6).
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = folder + fittedName(stem, "_" + QString::number(n) + extension);
    return target;
}

namespace {

// The row of the member list that shows the ID (column 1, any letter case), or 0.
int32_t Compare_Update_Member_info_And_Member_Info(FlexGrid* grid, const QString& id) {
    Fill_LogSave("FUNCTIOM", "Compare_Update_Member_info_And_Member_Info", 4);
    // The search starts at the title row, and 0 also means not found, so callers accept only rows
    // above 0. Of several matching rows the first wins.
    const int rows = grid->Rows();
    for (int r = 0; r < rows; ++r)
        if (grid->TextMatrix(r, 1).trimmed().compare(id, Qt::CaseInsensitive) == 0) return r;
    return 0;
}

// The row selected and its member in the entry panel (the import loads the
// panel once, after its last line).
void selectListRow(FlexGrid* grid, int32_t row, bool fromImport) {
    GridSearchRow_Focus(grid, row, 1);
    if (!fromImport && MainWindowPort.Current_Member_Name_Gender_Machine_Display_SQL)
        MainWindowPort.Current_Member_Name_Gender_Machine_Display_SQL(1, grid);
}

// The first row of the list without a member index (as Grid_Last_Row_Number
// finds it, without dispatching events for each row: an import may hold a transaction).
int32_t firstFreeRow(FlexGrid* grid) {
    // Row 0 is skipped because it holds the titles. Blank index text counts as 0 and so as free.
    // With no free row the result is one past the last row, so the caller must make room before
    // writing.
    const int rows = grid->Rows();
    for (int row = 1; row < rows; ++row)
        if (std::nearbyint(platform::vbVal(grid->TextMatrix(row, 0))) == 0) return row;
    return rows;
}

// A member read back from member_info into the next free row of the list.
void showNewRow(const QString& id, bool inserted, bool fromImport) {
    FrmTorvanel_Controls& f = frmTorvanel;
    // Reading the member back shows what the table really holds, including values that are not in
    // the record, such as the member index. If nothing is found, the list stays as it is.
    Sql_Query query{"SELECT * FROM member_info", "id_num = ?", {}, {id}};
    Recordset rs = Open_Filtered_Recordset(query);
    if (!rs.IsEOF()) {
        FlexGrid* grid = f.GridMemberInfo;
        const int32_t row = firstFreeRow(grid);
        Grid_Make_Row_Room(grid, row, 375);
        Display_Grid_Member_Info(grid, row, rs);
        if (MainWindowPort.DisPlay_TempGrid_Member_Info)
            MainWindowPort.DisPlay_TempGrid_Member_Info(f.GridTemporaryMemberData, rs);
        selectListRow(grid, row, fromImport);
    }
    rs.Close();
    // The import refills the search list once, after its last line.
    if (inserted && !fromImport) Search_Option_Data_AddItem_To_ListBox_for_Member(byteSearchMemberOption, f.lstSearchContent);
}

void showMember(const Interface_Member_Info_Record& m, bool existed, bool fromImport) {
    FrmTorvanel_Controls& f = frmTorvanel;
    // Without the main form, or while the USB cycle reads and saves records, only the database
    // changes and the screen is left alone.
    if (!f.form || intNUVAUSBState == 5) return;
    const QString id = m.id_num.trimmed();
    if (existed) {
        const int32_t row = Compare_Update_Member_info_And_Member_Info(f.GridMemberInfo, id);
        if (row > 0) {  // row 0 holds the column titles
            // The shared record is replaced by this member for the redraw and put back afterwards,
            // so that what an earlier member file left there is not lost.
            const Interface_Member_Info_Record saved = Interface_Member_Info;
            Interface_Member_Info = m;
            Member_Info_For_InterFace_Init();
            const int16_t age = Member_Display_Age(QDate::fromString(m.birthday, "yyyy-MM-dd"));
            if (MainWindowPort.Change_Display_Member_Info_Grid)
                MainWindowPort.Change_Display_Member_Info_Grid(f.GridTemporaryMemberData, f.GridMemberInfo, row, age, true);
            Interface_Member_Info = saved;
            selectListRow(f.GridMemberInfo, row, fromImport);
            return;
        }
    }
    // Reached for a new member and also for an existing one the list does not show; the latter
    // gets a row, but the search list is not refilled.
    if (!id.isEmpty()) showNewRow(id, !existed, fromImport);
}

bool existsInTable(const QString& id) {
    Sql_Query query{"SELECT id_num FROM member_info", "id_num = ?", {}, {id}};
    Recordset rs = Open_Filtered_Recordset(query);
    const bool found = !rs.IsEOF();
    rs.Close();
    return found;
}

// The statements in one transaction on the open connection (opening the file
// for each member would cost more than the writing); through the file when the
// connection is not open.
bool writeTogether(const std::vector<Db_Statement>& statements) {
    // The result false can come only from this branch; on the open connection a failure leaves as
    // a DbError.
    if (!objTodayMeasureDB.IsOpen()) return Transaction_Execute(Today_Measure_DataBase_Path(), statements);
    objTodayMeasureDB.BeginTrans();
    try {
        for (const Db_Statement& st : statements) {
            Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(st.sql, st.params), 1);
            // dbFailOnError asks for an exception when a statement fails, which leads to the
            // rollback below instead of a commit of half the changes.
            objTodayMeasureDB.Execute(st.sql, st.params, platform::dbFailOnError);
        }
        objTodayMeasureDB.CommitTrans();
        return true;
    } catch (const DbError&) {
        // The transaction is undone before the error goes on to the caller, which logs it.
        objTodayMeasureDB.Rollback();
        throw;
    }
}

}  // namespace

QString Interface_Member_Not_Registered_Text() {
    static const Country_Texts t{"The member could not be registered.", "Der Kunde konnte nicht registriert werden.",
                                 "회원을 등록할 수 없습니다.", "无法登记会员。", "会員を登録できませんでした。"};
    return Text_For_Country(t);
}

// Inserts the member or updates the one with the same ID, then shows it. The return value false
// means that nothing was stored through a database error, which is logged here.
bool Insert_And_Update_Interface_Member_Info(const Interface_Member_Info_Record& m, bool import) {
    const char* const name = import ? "Insert_And_Update_Inport_Member_Info" : "Insert_And_Update_Interface_Member_Info";
    Fill_LogSave("FUNCTIOM", name, 4);
    try {
        QString id = m.id_num.trimmed();
        // Must come before the lookup, so that the search, the stored ID and the displayed ID use
        // the same capitals.
        if (import && lettersInIDModel()) id = id.toUpper();
        // The import asks the table directly, while a member file uses the main window's check. If
        // that hook is not set, the member counts as new and is inserted.
        const bool existed = import ? existsInTable(id)
                                    : MainWindowPort.Memeber_IDNumber_Check_Exist &&
                                          MainWindowPort.Memeber_IDNumber_Check_Exist(id);
        // The record may still carry the decimal comma: "172,5" becomes 172.5. Text that is no
        // number would be stored as 0.
        QString height = m.height.trimmed();
        if (tfDecimalComma) height.replace(QLatin1Char(','), QLatin1Char('.'));
        const double cm = height.toDouble();
        const QString pname = QString(m.pname).trimmed();
        const QString sex = QString(m.sungbyul).trimmed();
        const int calory = QString(m.calory).trimmed().toInt();
        std::vector<Db_Statement> statements;
        if (existed) {
            // Only the fields the file carries change; address, e-mail, telephone and memo stay.
            statements.push_back({"UPDATE member_info SET id_num = ?, pname = ?, sungbyul = ?, birthday = ?, "
                                  "calory = ?, height = ? WHERE id_num = ?",
                                  {id, pname, sex, m.birthday, calory, cm, id}});
            // Measurements keep their own copy of ID and name. Both updates go into one list and
            // so into one transaction, which keeps the copies in step with member_info.
            const double index = Get_Member_Index(id);
            if (index > 0 && Get_MeasureData_Result_Exist_State(index, 0))
                statements.push_back(
                    {"UPDATE member_data SET id_number = ?, mname = ? WHERE pinfo_index = ?", {id, pname, index}});
        } else {
            // The clock is read once, so date and time belong together even at midnight.
            const QDateTime now = QDateTime::currentDateTime();
            QString sql = "INSERT INTO member_info (pgubun, id_num, member_num, pname, sungbyul, age, citizen_no, "
                          "address, email, birthday, tel_num, calory, height, measure_date, measure_time, pmemo";
            sql += import ? ", IsKgLb) VALUES (1, ?, '', ?, ?, 0, '', '', '@', ?, '', ?, ?, ?, ?, '', 0)"
                          : ") VALUES (1, ?, '', ?, ?, 0, '', '', '@', ?, '', ?, ?, ?, ?, '')";
            // The eight values must follow the order of the question marks. Age is stored as 0;
            // the display works it out from the birthday.
            statements.push_back({sql,
                                  {id, pname, sex, m.birthday, calory, cm, now.toString("yyyy-MM-dd"),
                                   now.toString("hh:mm:ss")}});
        }
        if (!writeTogether(statements)) return false;
        // The screen follows only after a successful write, with a copy that carries the ID as
        // stored, since the caller's record is const.
        Interface_Member_Info_Record shown = m;
        shown.id_num = id;
        showMember(shown, existed, import);
        return true;
    } catch (const DbError& e) {
        RunTimeErr_LogSave_To_File(name, "Error Code : " + QString::number(e.number) +
                                             "   Error Description : " + e.description);
        return false;
    }
}
