#pragma once
// Member queries and lists of the member register: the lookup of one member by
// ID or name that fills the entry panel, the writers of member rows into the
// member grids, the ID and name suggestion lists, the duplicate test, the
// clearing of the entry panel, the display age and the wrestler-mode codes.
//
// Every query goes through the unit filter (database/measure_queries.h) with the
// searched text as a bound value; text comparison on member_info ignores case,
// beyond ASCII too ("Müller" finds "MÜLLER").
//
// The grids and list boxes a procedure writes are its arguments. The entry panel
// of the main window (and its member list, where the lookup makes room for the
// member) is reached through MemberPanel, which the main window fills in when it
// loads; an empty entry is passed over.
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/dao.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QString>

#include <array>
#include <cstdint>

struct Member_Panel_Controls {
    QPointer<QLineEdit> txtMemberIndex;                  // pindex of the member shown (hidden)
    std::array<QPointer<QLineEdit>, 10> txtMemberInfo;   // 0 ID, 1 name, 2 telephone, 3 height, 4 address,
                                                         // 5 and 6 e-mail name and domain, 7 memo,
                                                         // 8 pedometer number, 9 weight
    QPointer<QLineEdit> txtHeightFeet;
    QPointer<QLineEdit> txtHeightInch;
    std::array<QPointer<QRadioButton>, 2> optGender;     // 0 Male, 1 Female; their captions go into the grids
    QPointer<QComboBox> cobMemberInfo;                   // activity level, list position = stored calory
    QPointer<platform::MaskEdBox> mskBirthDay;
    QPointer<QComboBox> comTargetPbf;                    // "Off", "3" ... "30"
    QPointer<QComboBox> comWrestlerMode;                 // "Off", "College", "High School"
    QPointer<platform::FlexGrid> GridTemporaryMemberData;
    QPointer<platform::FlexGrid> GridMemberInfo;         // the main window's member list
};
extern Member_Panel_Controls MemberPanel;

// Finds the first member whose id_num (option 0) or pname (any other option)
// equals the text, as given, and loads it into the entry panel, after making
// room for it in GridMemberInfo (one more row of 375 twips when the grid has no
// free row). False, with the panel cleared, when no member has it; false also
// when a step failed (recorded in the error log).
bool Search_Member_Data_IDNumber_Name(const QString& strSearchText, int16_t intSearchOption);

// The member grid writers. Each writes the member columns (0 index, 1 ID,
// 2 member number, 3 name, 4 sex caption, 5 display age, 6 citizen number,
// 7 address, 8 e-mail, 9 birthday, 10 telephone, 11 activity, 12 height,
// 13 hiragana, 14 Japanese date, 15 and 16 registration date and time, 17 memo,
// 18 Y/N) as trimmed texts, an empty cell for a Null, except that the sex and
// age cells are not written when the sex or the birthday is missing. With the
// model TRELLIMAR 520 they also write some of 20 weight, 21 target body fat,
// 22 wrestler mode and 23 unit code ("0" when missing).
// A writer that is called again while one is filling a grid returns at once.
//
// One row from the record set's current row; also txtMemberIndex. Columns 21 to
// 23. The caller has made the row. Raises DbError on a failure.
void Display_Grid_Member_Info(platform::FlexGrid* grid, int32_t lngRow, const platform::Recordset& rsMember);
// Every record from the first into rows 1, 2, ..., growing the grid one row of
// 383 twips at a time; the progress bar shows the row number. Column 20 while
// tfTL520WeightInputFlag is set, and 23. A failing step is recorded and the next
// one runs. The grid does not repaint while it fills. For a forward-only record
// set, `expectedRows` (its row count, when the caller knows it) makes the grid
// that long at once instead of growing it in steps.
void MemberInfo_Record_Display_To_Grid(platform::Recordset& rsMember, platform::FlexGrid* grid, int expectedRows = 0);
// As the previous, without the TRELLIMAR 520 columns; raises DbError on a failure.
void MemberInfo_Record_Display_To_Grid_SQL(platform::Recordset& rsMember, platform::FlexGrid* grid);
// The record set is left after its last row by the last two.

// The verify member list's writer: the member columns, 12 the height "##0.0" in
// feet and inches for a member in pounds (with TRELLIMAR 520 " cm" follows the
// height of a member in kilograms, an empty one too), 20 while
// tfTL520WeightInputFlag is set, and 23. Every record from the first into rows
// lngTempDisplayRowCount, lngTempDisplayRowCount + 1, ... (the grid grows by
// rows of 383 twips); each row follows its member's own unit (with TRELLIMAR 520
// a row without one the program's), tfCurrentIsKgLb being put back afterwards. txtMemberIndex gets the last
// index. A failing step is recorded and the next one runs; window events are
// dispatched now and then while it writes. The progress bar shows the rows
// written: its own bar over the record count, or, for a fill handed over in
// parts, the caller's bar, counting on from `progress->done`.
// The member with that pindex (trimmed) becomes the current member for the unit
// flag: Set_Current_Member_Unit with its member_info IsKgLb (no such member, an
// empty index or a failed read: kilograms). With TRELLIMAR 520 nothing is read:
// its unit is the program's.
void Current_Member_Unit_Of_Index(const QString& strMemberIndex);

struct Verify_Fill_Progress {
    int32_t done = 0;
};
void Verify_Display_Grid_Member_Info(platform::FlexGrid* grid, int32_t lngTempDisplayRowCount,
                                     platform::Recordset& rsMember, Verify_Fill_Progress* progress = nullptr);

// Refills the list with the IDs (option 0) or names (option 1) of the members
// (Member_Name_IDNumber_Additem_ListBox_SQL without a text: the first entries);
// any other option does nothing.
void Search_Option_Data_AddItem_To_ListBox_for_Member(uint8_t byteSearchOption, QListWidget* list);
// A suggestion list, read on demand. The whole list would hold the distinct
// values of a member_info column ("id_num" or "pname") in ascending order,
// trimmed, leaving out empty ones; the list is emptied and filled with a window
// of it, in the same order: the entries around the first one whose trimmed text
// starts with `strText` (ignoring case, as the type-ahead looks), or around
// where the text would stand when none does, or the first entries for an empty
// text. The list stays empty when the query fails.
void Member_Name_IDNumber_Additem_ListBox_SQL(QListWidget* list, const QString& strColumnName,
                                              const QString& strText = QString());
// Widens the window by the entries that follow it (`after`) or precede it in
// the whole list; false when there were none.
bool Member_Suggestions_More(QListWidget* list, bool after);
// The type-ahead on a suggestion list read on demand: for a text that is not
// blank, on a list tagged "NS", the list is read around the text; then
// Compare_TextBox_And_ListBox_Text chooses the entry that starts with it.
void Member_Suggestions_Type_Ahead(QListWidget* list, const QString& strColumnName, const QString& strText);
// Scrolled to its last or first row, the list reads the entries beyond it.
void Member_Suggestions_Read_On_Scroll(QListWidget* list);

// True when more than one member has the text as id_num (option 0) or pname
// (any other option).
bool Duplicate_Search_Member_Data_IDNumber_Name(const QString& strSearchText, int16_t intSearchOption);

// Empties the entry panel: every box, columns 0 and 1 of GridTemporaryMemberData;
// activity on its third entry, target body fat and wrestler mode "Off", the
// birthday today, Male.
void Initial_Member_Info_Data();

// List position 0 "Off", 1 "College", 2 "High School" and the stored codes 0, 5, 7.
int16_t Get_WrestlerMode_Index_To_Code(int16_t intIndex);
int16_t Get_WrestlerMode_Code_To_Index(int16_t intCode);

// The age the member lists show: with tfAgeApplyOption the calendar-year
// difference + 1; else for "KOREA" and "ETC COUNTRY" the calendar-year
// difference; elsewhere the age in completed years.
int16_t Member_Display_Age(const QDate& birthday, const QDate& today = QDate::currentDate());
