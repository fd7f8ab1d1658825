#pragma once
// A QALM 610 sheet on millimetre recording canvases (page 1, printer, export
// picture), a member of its own, a blank export record and the test's
// Language.ini; each measurement drawn is a new one, a day after the last.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"

#include <QDate>
#include <QVariant>

#include <map>

class Qalm610Fixture : public SheetFixture {
protected:
    void setUpSheet(const char* country, const QByteArray& languageIni = {}) {
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        strSelectMachine = "QALM 610";
        strMultiCountry = country;
        member = addMember("000610");
        CORVANIL610_Measure_Data_For_Interface_INIT();
        writeLanguageIni(languageIni);
    }
    void TearDown() override {
        tfResultDrawForInterface = false;
        tfCheckMakeMeasureJPG = false;
        CORVANIL610_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }

    // The canvases cleared and the member's measurements with a new one of these columns.
    platform::Recordset newMeasure(const std::map<QString, QVariant>& row) {
        page1.Clear();
        printer.Clear();
        exportPage.Clear();
        addMeasure(member, "000610", QDate(2024, 7, 1).addDays(day++).toString("yyyy-MM-dd"), "08:15:00", row);
        return measures(member);
    }
    // An export field by its number, as stored.
    static QString field(int number) { return CORVANIL610_Measure_Data_For_Interface.number(number); }

    platform::RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    int day = 0;
};
