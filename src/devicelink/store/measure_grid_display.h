#pragma once
// The result grids of the main window filled from the measurement just saved,
// the measured member made the selected member of today's member list, and the
// parts of the main window the completion of a measurement writes to. The main
// window sets the pointers and procedures when it loads; empty ones are passed
// over.
#include "platform/dao.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

namespace platform {
class FlexGrid;
}

struct Received_Measure_View {
    QPointer<platform::FlexGrid> GridMemberInfo;          // today's members: 0 index, 1 ID, 12 height, 20 weight
    QPointer<platform::FlexGrid> GridTemporaryMemberData; // saved copy of the panel; column 1 row 10 height, row 12 weight
    QPointer<platform::FlexGrid> GridMeasureFirstInfo;
    QPointer<platform::FlexGrid> GridMeasureSecondInfo;
    QPointer<platform::FlexGrid> GridMeasureThirdInfo;
    QPointer<platform::FlexGrid> GridMeasureBloodInfo;
    QPointer<QProgressBar> ProgressBar;
    std::array<QPointer<QAbstractButton>, 2> optGender;   // "Male", "Female"
    QPointer<QWidget> cmdInsertMember;
    QPointer<QLabel> lblDisplayTodayMemberName;
    QPointer<QLabel> lblDisplayTodayMemberID;
    QPointer<QLabel> lblDisplayTodayMachine;
    // The entry panel: the hidden member index, the member boxes (3 height, 9
    // weight) and the feet and inch boxes of members kept in pounds.
    QPointer<QLineEdit> txtMemberIndex;
    std::array<QPointer<QLineEdit>, 10> txtMemberInfo;
    QPointer<QLineEdit> txtHeightFeet;
    QPointer<QLineEdit> txtHeightInch;
    // The blood-pressure wait box and its text.
    QPointer<QWidget> picELKBloodDataReceivedState;
    QPointer<QLabel> lblELKBloodReceivedState;

    // Procedures of the member registry: find a member by ID (mode 0) or name
    // (1) and show it in the entry panel; write a member_info row into a row of
    // the member list; clear the entry panel; refresh the verify view.
    std::function<bool(const QString&, int)> Search_Member_Data_IDNumber_Name;
    std::function<void(platform::FlexGrid*, int32_t, platform::Recordset&)> Display_Grid_Member_Info;
    std::function<void()> Initial_Member_Info_Data;
    std::function<void()> fuLastMeasureDataVerifyView;
};
extern Received_Measure_View Measure_View;

// Makes the measured member the selected member of today's member list, or
// appends it, or clears the entry panel when it is not registered.
void Search_Member_From_Measure_Data(const QString& strIDNumber);
// Writes row 1 of the four result grids and the three labels of today's member.
// The grids' layout follows tfKidsModelSelected and tfOmreKidsMeasurement
// (devicelink/link_state.h), which this sets for a PLUSOMRE 414 measurement.
void Grid_Display_Measure_Data();
