#pragma once
// What a measurement's record decides before its sheet is drawn: the children's
// and child-print flags of the sheets (sheet_state) and the pictures that go with
// them, page 1's background where the record chooses it and the growth chart the
// children's pages draw on. The sheet window, its print and the export run each
// call it on their own pictures, so all three draw the same variant of the sheet.
#include <QString>

#include <functional>

namespace platform {
class Recordset;
}

// Who reads the record: the sheet window (and its print) reads the children's
// state only in KOREA, ENGLISH, GERMAN and CHINA (elsewhere the RUNO models take
// the adults' page and the flags stay as the window's load left them); the export
// run reads it in every country.
enum class Sheet_Record_Reader { Window, Export };

// Where the record's pictures go: each is called with a file name of the IMAGE
// folder; an empty function leaves that picture as it is.
struct Sheet_Record_Pictures {
    std::function<void(const QString& file)> page1;  // page 1's background
    std::function<void(const QString& file)> chart;  // the children's growth chart
};

// Whether a RUNO model's measurement is a child's: RUNO 627, and SUVO RUNO with
// the waist-hip display on, by runo_kids_state; SUVO RUNO otherwise by the
// analyser's height position on the chart (not Null, not 0).
bool Sheet_Runo_Kids_Measurement(const platform::Recordset& rs, const QString& model);

// The children's growth-chart picture of a model for a boy or a girl; empty
// for a model without one. `model` is trimmed and upper-cased.
QString Sheet_Kids_Chart_Picture(const QString& model, bool male);

// Sets tfKidsResultPageState (RUNO models), tfOmreKidsPageState (PLUSOMRE 414) and
// tfDK2ChildPrintState / tfDK2ManPageState (DELKAR DORE II in KOREA) for the
// record's current row and loads the pictures they take. `model` is trimmed and
// upper-cased.
void Sheet_Record_State(const platform::Recordset& rs, const QString& model, const QString& country,
                        Sheet_Record_Reader reader, const Sheet_Record_Pictures& pictures);
