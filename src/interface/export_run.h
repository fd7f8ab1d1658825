#pragma once
// The export run of one saved measurement: page 1 of the model's sheet drawn
// into the main window's hidden export picture (its sections fill the model's
// export record as they print), the record joined into the line (text pass and
// CSV pass), and the files written into the write folder, each as the export
// switches say.
//
// Runs are queued, never nested: a run asked for while another is in progress
// (the sheets' waits let serial events in) starts when that one has ended.
#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>

// The wait before a run (intInterfaceExportWaitMs) and the test of the export
// switches (Interface_Export_Switched_On) are in foundation/interface_state.
#include "foundation/interface_state.h"

// One run: draws, joins and writes the export files of the measurement.
void Make_Measure_Result_JPG_For_Interface(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                                           const QTime& dtTime);

// Runs the export of the measurement now, or after the run in progress.
void Queue_Measure_Result_For_Interface(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                                        const QTime& dtTime);
// Draws the run of a measurement in the wait before its moment, when no run is
// in progress or waiting: the page, the lines and the pictures' encoding are
// done, so that the run (Queue_Measure_Result_For_Interface with the same
// measurement) then only writes the files. The run draws afresh when anything
// they were made of changed meanwhile: a database opened or committed to, an
// export or name setting, the asked name, a file the run read or looked for.
void Make_Measure_Result_Ahead_For_Interface(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                                             const QTime& dtTime);
// True while a run is in progress or queued.
bool Interface_Export_Busy();

// The 14-day and the 30-day pedometer sheet of the member's latest measurement,
// each with its line and picture as the export switches say, named after that
// measurement; the passes a run of a KOREA SUVO 582 DORE measurement ends with,
// here after a pedometer reading was stored. Queued as a run is: now, or after
// the run in progress. Files that could not be written are shown in one message
// at the end.
void Export_LifeCorder_Sheets_For_Interface(const QString& strMemberID);

// Clears the kids flag and loads the model's export background into the page-1 export picture.
void Form_Control_Setting_For_Interface();
