#pragma once
// The children's sheet of SUVO RUNO in KOREA on millimetre recording canvases
// (page 1, printer, export picture) and a recording growth chart in pixels, a
// member of its own, a blank export record; each measurement drawn is a new one,
// a day after the last.
#include "sheet_fixture.h"

#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/settings_values.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"

#include <QDate>
#include <QVariant>

#include <map>

class KidsFixture : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        Sheet_Targets.picRunoLinePicture = &chart;
        Sheet_Targets.picRunoLineForInterfacePicture = &exportChart;
        strSelectMachine = "SUVO RUNO";
        strMultiCountry = "KOREA";
        savedWhr = tfRunoWHRVSRDisplay;
        tfRunoWHRVSRDisplay = false;
        member = addMember("000627");
        RUNO_Measure_Data_For_Interface_INIT();
    }
    void TearDown() override {
        tfRunoWHRVSRDisplay = savedWhr;
        tfResultDrawForInterface = false;
        RUNO_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }

public:
    // A child's measurement: kids mode, valid, with these columns over the defaults.
    static std::map<QString, QVariant> child(const std::map<QString, QVariant>& columns = {}) {
        std::map<QString, QVariant> row{{"sex", "1"},          {"age", 10},
                                        {"pbf_rate", 18.5},    {"runo_kids_state", -1},
                                        {"height_xposition_for_runo", 300}, {"height_yposition_for_runo", 150},
                                        {"weight", 32.4},      {"height", 138.2}};
        for (const auto& [k, v] : columns) row[k] = v;
        return row;
    }

protected:
    // The canvases cleared and the member's measurements with a new one of these columns.
    platform::Recordset newMeasure(const std::map<QString, QVariant>& row) {
        addRow(row);
        clearCanvases();
        return measures(member);
    }
    void addRow(const std::map<QString, QVariant>& row) {
        addMeasure(member, "000627", QDate(2024, 7, 1).addDays(day++).toString("yyyy-MM-dd"), "08:15:00", row);
    }
    void clearCanvases() {
        for (platform::RecordingCanvas* c : {&page1, &printer, &exportPage, &chart, &exportChart}) c->Clear();
    }
    // An export field by its name, as stored.
    static QString field(RUNO_Field f) { return RUNO_Measure_Data_For_Interface.number(static_cast<int>(f) + 1); }
    static QString padded(const QString& text, int width = 10) { return text.leftJustified(width, ' '); }

    platform::RecordingCanvas page1, printer, exportPage;
    platform::RecordingCanvas chart{1120, 352}, exportChart{1120, 352};
    qint64 member = 0;
    int day = 0;
    bool savedWhr = false;
};
