#pragma once
// The member record sent to the analyser: the member of a list grid's row looked
// up in member_info and encoded by the model's family (ID, sex, an age field by
// model and country, height, and by family the name, the name picture's size,
// the weight, unit and targets, or the EZA family's earlier measurement).
#include <QDate>
#include <QString>

namespace platform {
class FlexGrid;
}

// The families of the member transfer.
enum class Member_Transfer_Family {
    None,          // VESTRA 730 DORE and any other model: nothing is sent
    DelkarPyrano,  // DELKAR DORE, PYRANO DORE, DELKAR DORE II
    Qmt,           // OBRU 6.6 DORE, MIRDA 4.4 DORE, TENBRIA 2.5 DORE
    Qalm,          // QALM 810, QALM 610, QALM 410, SUVO 582 DORE
    Nuva,          // NUVA, NUVEK
    Eza,           // EZA 461, EZA 868, TRELLIMAR 527, BREV 240
    OmreRuno,      // PLUSOMRE 414, RUNO 627, SUVO RUNO
    Trellimar520,
};
Member_Transfer_Family Member_Transfer_Family_Of(const QString& model);

// Height or weight as four digits in tenths, without decimal sign: 171.5 "1715",
// 170 "1700", 99.5 "0995", 85 "0850"; a height of a member in feet-inches on the
// models that take them "5075" for 67.5 inches. "" for an empty text.
QString Transfer_Measure_Field(const QString& value, bool isHeight);

// The four-digit age field of the model and country ("" without a birthday);
// `memberID` is the ID the completed age of the children's models is looked up by.
QString Transfer_Age_Field(const QString& model, const QString& country, const QDate& birthday,
                           const QString& memberID, const QDate& today = QDate::currentDate());

// The record of the member in column 1 of the grid's row; "" for a model without
// one. `memberFound` tells whether member_info had a row for the ID.
QString Get_Member_Info_For_Trans(platform::FlexGrid* grid, int32_t row, bool* memberFound = nullptr);
