#pragma once
// Member files of the outside program: the two layouts of one member, their
// checks, the registration of a valid member and the folders a handled file
// goes to. The member import reads the same layouts line by line.
#include "foundation/measure_records.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The standard layout ("|", "," in JAPAN) or, in JAPAN with the models that
// send it, the JAPAN model layout (",": ID, sex, YYYYMMDD, tenths of cm, name).
enum class Member_File_Layout { Standard, JapanModel };
Member_File_Layout Interface_Member_File_Layout();
QChar Interface_Member_File_Separator();
// The lowest accepted height of the model in cm (the highest is 200 for all).
float Interface_Member_Height_Minimum();

// The text of a member file or an import file: in the country's code page, or,
// after a UTF-8 byte-order mark, UTF-8 (the mark itself is no part of the text).
QString Interface_Member_Text_Decode(const QByteArray& bytes);

// What the check of one member text found.
struct Member_File_Check {
    bool valid = false;
    bool kill = false;      // the text is the end request "KILL"
    bool readError = false; // a number field could not be read (logged)
    int fieldCount = 0;
    Interface_Member_Info_Record member;
    QString messages;       // each message begins with a line break
};
// Checks one member's text in the layout. `import` adds the import's rules:
// a numeric ID (letters allowed for EZA 461, EZA 868, BREV 240, TRELLIMAR 527)
// and no end request. Every check runs, so the messages list every fault.
Member_File_Check Interface_Member_Text_Check(const QString& text, Member_File_Layout layout, bool import);
// The same for a member whose fields are given one by one (the cells of a
// worksheet row): a separator inside a field stays part of that field.
Member_File_Check Interface_Member_Fields_Check(QStringList fields, Member_File_Layout layout, bool import);

// A file name that comes from outside reduced to one name component: the last
// part after "/" or "\", control characters removed, trimmed; "" for ".", ".."
// or nothing left.
QString Interface_Safe_File_Name(const QString& name);

// Hour, minute, second and millisecond without leading zeros (9:05:07.042 gives 95742).
QString Interface_File_Stamp(const QTime& time);
// INTERFACE/INTERFACE BACKUP/ or ERROR/ + "YYYYMMDD/" + stamp + name, the dated
// folder made (its name durable before a copy is named in it); a number is
// added before the extension when the name is taken.
QString Interface_Dated_Target(bool error, const QString& stamp, const QString& name, const QDate& today);

// The message of a checked member whose registration failed, in the country's language.
QString Interface_Member_Not_Registered_Text();

// Registers (INSERT) or updates the member; an update changes only the ID,
// name, sex, birthday, activity level and height. The member list and the
// entry panel show the member afterwards. `import`: the existence test looks
// only in member_info and the INSERT stores IsKgLb 0. True when written.
bool Insert_And_Update_Interface_Member_Info(const Interface_Member_Info_Record& member, bool import = false);
