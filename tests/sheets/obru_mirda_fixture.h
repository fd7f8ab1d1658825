#pragma once
// An OBRU 6.6 DORE or MIRDA 4.4 DORE sheet in KOREA on millimetre recording
// canvases (page 1, printer, export picture), a member of its own and blank
// export records; each measurement drawn is a new one, a day after the last.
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

class ObruMirdaFixture : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        useModel("OBRU 6.6 DORE");
        strMultiCountry = "KOREA";
        member = addMember("000066");
        OBRU66_Measure_Data_For_Interface_INIT();
        MIRDA44_Measure_Data_For_Interface_INIT();
        blankLimits();
    }
    // The limit records a page fills, blank, as the entries leave them before the body composition.
    static void blankLimits() { MeasureInfo_Sheet_Limits_Init(); }
    void TearDown() override {
        blankLimits();
        tfResultDrawForInterface = false;
        tfResultPrintColor = true;
        OBRU66_Measure_Data_For_Interface_INIT();
        MIRDA44_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    static void useModel(const char* model) { strSelectMachine = model; }

    // The canvases cleared and the member's measurements with a new one of these columns.
    platform::Recordset newMeasure(const std::map<QString, QVariant>& row) {
        page1.Clear();
        printer.Clear();
        exportPage.Clear();
        addMeasure(member, "000066", QDate(2024, 7, 1).addDays(day++).toString("yyyy-MM-dd"), "08:15:00", row);
        return measures(member);
    }
    static QString obru(OBRU66_Field f) { return OBRU66_Measure_Data_For_Interface.number(static_cast<int>(f) + 1); }
    static QString mirda(MIRDA44_Field f) {
        return MIRDA44_Measure_Data_For_Interface.number(static_cast<int>(f) + 1);
    }
    static QString padded(const QString& text) { return text.leftJustified(10, ' '); }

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

    platform::RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    int day = 0;
};
