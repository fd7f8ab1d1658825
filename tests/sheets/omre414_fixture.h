/*
 * Gives a test of this sheet a known starting state and a row of data to draw. SetUp points the
 * drawing code at three recording canvases and sets the machine, country and page switches, which
 * are globals, and TearDown puts switches and export record back. In between, a test changes
 * columns through adult, stores them with newMeasure, calls a drawing function and reads the
 * canvases and field.
 */
#pragma once
// The OMRE 414 sheet's tests: recording canvases for page 1, the printer and
// the export picture, a member of PLUSOMRE 414 in KOREA and an adult's valid
// measurement to change column by column.
#include "sheet_fixture.h"

#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/settings_values.h"
#include "platform/dao.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"

#include <QDate>
#include <QVariant>

#include <map>

class Omre414Sheet : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        strSelectMachine = "PLUSOMRE 414";
        strMultiCountry = "KOREA";
        savedPaper = tfResultPaperNormal;
        tfResultPaperNormal = true;
        tfOmreKidsPageState = false;
        member = addMember("000414");
        OMRE414_Measure_Data_For_Interface_INIT();
    }
    void TearDown() override {
        tfResultPaperNormal = savedPaper;
        tfOmreKidsPageState = false;
        tfResultDrawForInterface = false;
        OMRE414_Measure_Data_For_Interface_INIT();
        // Runs last, so the globals above are reset while the base fixture is still set up.
        SheetFixture::TearDown();
    }

    // An adult's valid measurement with these columns over the defaults.
    static std::map<QString, QVariant> adult(const std::map<QString, QVariant>& columns = {}) {
        std::map<QString, QVariant> row{{"sex", "1"},           {"age", 25},
                                        {"pbf_rate", 18.5},     {"weight", 70.5},
                                        {"height", 175.2},      {"std_weight", 68.4},
                                        {"lbm_quantity", 57.4}, {"muscle_quantity", 53.6},
                                        {"tbw_quantity", 42.1}, {"protein_quantity", 11.5},
                                        {"mineral_quantity", 3.8}, {"mbf_quantity", 13.1}};
        // A given column replaces its default; an empty QVariant replaces it with a Null.
        for (const auto& [k, v] : columns) row[k] = v;
        return row;
    }
    platform::Recordset newMeasure(const std::map<QString, QVariant>& row) {
        // The counter moves each new measurement one day on, so the newest has the latest date.
        addMeasure(member, "000414", QDate(2024, 7, 1).addDays(day++).toString("yyyy-MM-dd"), "08:15:00", row);
        // Clearing after the insert leaves on the canvases just what the next drawing call
        // records.
        for (platform::RecordingCanvas* c : {&page1, &printer, &exportPage}) c->Clear();
        return measures(member);
    }
    // The enum counts from 0 and number() from 1, hence the added 1.
    static QString field(OMRE414_Field f) { return OMRE414_Measure_Data_For_Interface.number(static_cast<int>(f) + 1); }

    platform::RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    int day = 0;
    bool savedPaper = true;
};
