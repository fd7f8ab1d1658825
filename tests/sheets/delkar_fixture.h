#pragma once
// A DELKAR DORE sheet in KOREA on millimetre recording canvases (page 1, printer,
// export picture), a member of its own, blank limit and export records; each
// measurement drawn is a new one, a day after the last.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"

#include <QDate>
#include <QVariant>

#include <cmath>
#include <map>
#include <vector>

class DelkarFixture : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        strSelectMachine = "DELKAR DORE";
        strMultiCountry = "KOREA";
        member = addMember("000900");
        DELKARPLUS_Measure_Data_For_Interface_INIT();
        MeasureInfo_Sheet_Limits_Init();
    }
    void TearDown() override {
        MeasureInfo_Sheet_Limits_Init();
        tfResultDrawForInterface = false;
        tfCheckMakeMeasureJPG = false;
        tfResultPrintColor = true;
        tfLifeCorderDataExistState = false;
        DELKARPLUS_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }

    // The canvases cleared and the member's measurements with a new one of these columns.
    platform::Recordset newMeasure(const std::map<QString, QVariant>& row) {
        page1.Clear();
        printer.Clear();
        exportPage.Clear();
        addMeasure(member, "000900", QDate(2024, 7, 1).addDays(day++).toString("yyyy-MM-dd"), "08:15:00", row);
        return measures(member);
    }
    // An export field by its enumerator, as stored.
    static QString field(DELKARPLUS_Field f) {
        return DELKARPLUS_Measure_Data_For_Interface.number(static_cast<int>(f) + 1);
    }
    static QString padded(const QString& text, int width = 10) { return text.leftJustified(width, ' '); }

    using Places = std::vector<std::pair<double, double>>;
    // The places where the canvas printed `text`, in drawing order, to a hundredth of a mm.
    static Places placesOf(const platform::RecordingCanvas& c, const QString& text) {
        Places at;
        for (const platform::CanvasOp& op : c.OpsOf(platform::CanvasOp::Text))
            if (op.text == text) at.emplace_back(std::round(op.x1 * 100) / 100, std::round(op.y1 * 100) / 100);
        return at;
    }
    // The names of the entry and the sections that ran, in order, with the progress notes.
    static QStringList ran(const platform::RecordingCanvas& c) {
        QStringList names;
        for (const QString& n : c.Notes())
            if (n.startsWith("Get_") || n.contains("Picture_Print_") || n.startsWith("progress") ||
                n.startsWith("Clear_Control_Item"))
                names << n;
        return names;
    }

    // A man of 35 whose every section has something to show.
    static std::map<QString, QVariant> fullRow() {
        return {{"sex", "1"},
                {"age", 35},
                {"height", 175.0},
                {"weight", 70.0},
                {"std_weight", 68.0},
                {"lbm_quantity", 55.0},
                {"muscle_quantity", 51.0},
                {"tbw_quantity", 40.0},
                {"protein_quantity", 11.0},
                {"mineral_quantity", 3.9},
                {"mbf_quantity", 15.0},
                {"mbf_min_limit", 5.0},
                {"mbf_low_limit", 8.0},
                {"mbf_standard", 10.0},
                {"mbf_top_limit", 13.0},
                {"mbf_max_limit", 30.0},
                {"bmi", 22.9},
                {"pbf_rate", 21.4},
                {"bcm", 36.0},
                {"fat_xy", "45"},
                {"bmr", 1620},
                {"calory", 2300},
                {"body_age", 33}};
    }

    platform::RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    int day = 0;
};
