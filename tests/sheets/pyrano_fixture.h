#pragma once
// A PYRANO DORE sheet on millimetre recording canvases (page 1, printer, export
// picture), a member of its own, a blank export record and the test's
// Language.ini; each measurement drawn is a new one, a day after the last. A
// test can give the fixed comments 2 and 4 every country's table holds.
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/sheet_state.h"

#include <QDate>
#include <QFile>
#include <QVariant>

#include <map>

class PyranoFixture : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        strSelectMachine = "PYRANO DORE";
        strMultiCountry = "CHINA";
        member = addMember("000777");
        PYRANOPLUS_Measure_Data_For_Interface_INIT();
        writeLanguageIni({});
    }
    void TearDown() override {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        tfResultDrawForInterface = false;
        PYRANOPLUS_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }

    // The canvases cleared and the member's measurements with a new one of these columns.
    platform::Recordset newMeasure(const std::map<QString, QVariant>& row) {
        page1.Clear();
        printer.Clear();
        exportPage.Clear();
        addMeasure(member, "000777", QDate(2024, 7, 1).addDays(day++).toString("yyyy-MM-dd"), "08:15:00", row);
        return measures(member);
    }

    // A comment database whose four fixed-comment tables hold comments 2 and 4, open.
    static void fixedComments(const QString& second, const QString& fourth) {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        const QString path = Pyrano_Comment_DataBase_Path();
        QFile::remove(path);
        platform::Database db = platform::CreateDatabase(path, Database_Password());
        for (const char* table : {"fixed_comment", "delkar_fixed_comment", "dp_fixed_comment", "dp_fixed_comment_poland"}) {
            db.Execute(platform::Jet_Create_Table_SQL(table, {{"fixed_index_num", "SHORT"}, {"fixed_comment_dp", "MEMO"}}));
            db.Execute(QString("INSERT INTO %1 VALUES (2, ?)").arg(table), {second});
            db.Execute(QString("INSERT INTO %1 VALUES (4, ?)").arg(table), {fourth});
        }
        db.Close();
        platform::Database_Forget(path);
        Pyrano_Comment_DataBase_Open();
    }

    // An export field by its number, as stored (ten characters unless said).
    static QString field(int number) { return PYRANOPLUS_Measure_Data_For_Interface.number(number); }
    static QString padded(const QString& text, int width = 10) { return text.leftJustified(width, ' '); }

    platform::RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    int day = 0;
};
