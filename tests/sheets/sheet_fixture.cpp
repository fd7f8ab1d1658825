/*
 * Gives the sheet tests an installation with an open database, rows and pictures to print, and
 * recording canvases in place of the screen and the printer. Members and measurements are inserted
 * directly and read back through the program's own query, so a sheet sees them as it would see
 * real ones. The sheets work on global settings and targets; these are saved before a test and put
 * back or cleared after it. The remaining helpers search the recorded texts and the trace file for
 * what a sheet did.
 */
#include "sheet_fixture.h"

#include "sheets/engine/frm_member_result_page.h"

#include "layout_check.h"
#include "picture_layout.h"

#include "database/database_files.h"
#include "database/measure_queries.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/measure_records.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/sheet_state.h"

#include <QFile>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

void SheetFixture::SetUp() {
    // Taken before anything below changes them. The values are filled by position, and TearDown()
    // writes the same six back.
    saved = {strSelectMachine, strMultiCountry, strDateFormat, tfCurrentIsKgLb, tfCheckMakeMeasureJPG,
             tfLifeCorder15Day};
    InstallFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(prepareInstall());
    ASSERT_TRUE(All_Database_Openning());
    strSelectMachine = "DELKAR DORE II";
    strDateFormat = "yyyy/mm/dd";
}

void SheetFixture::drawOn(platform::RecordingCanvas& page1, platform::RecordingCanvas& printer,
                          platform::RecordingCanvas* exportPage) {
    // The export page may be null; its target is then left as it was. The canvases stay the
    // caller's and must live as long as sheets draw on them.
    for (platform::RecordingCanvas* c : {&page1, &printer, exportPage})
        if (c) c->SetScaleMode(platform::vbMillimeters);
    Sheet_Targets.picMemberResult = &page1;
    Sheet_Targets.Printer = &printer;
    if (exportPage) Sheet_Targets.picMemberResultForInterface = exportPage;
    tfResultDrawForInterface = false;
}

void SheetFixture::TearDown() {
    // Drops all pointers to the test's canvases.
    Sheet_Targets = Sheet_Target_Set{};
    tfResultDrawForInterface = tfInterfaceExportRunning = false;
    tfKidsResultPageState = tfOmreKidsPageState = tfDK2ChildPrintState = tfDK2ManPageState = false;
    // The pedometer day a test gave the sheets: the next test starts without one.
    tfLifeCorderDataExistState = false;
    lngLifeCorderAverageCalory = 0;
    frmMemberResultPage.imgKidsJPGConvertBox = QImage();
    All_Database_Closing();
    // Comes after closing the databases and before the base class takes the installation down.
    platform::Database_Release_Idle();
    InstallFixture::TearDown();
    strSelectMachine = saved.model;
    strMultiCountry = saved.country;
    strDateFormat = saved.dateFormat;
    tfCurrentIsKgLb = saved.kgLb;
    tfCheckMakeMeasureJPG = saved.exportJpg;
    tfLifeCorder15Day = saved.lifeCorder15;
}

qint64 sheet_rows::addMember(const QString& id, const QString& sex) {
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, IsKgLb, measure_date, "
        "measure_time, fill_finish_state) VALUES (?, 'Member', ?, '1980-04-05', 1, 172.5, 0, '2024-01-02', "
        "'10:11:12', -1)",
        {id, sex});
    // The key of the row just inserted, so it must be read before any other insert. addMeasure()
    // stores it as pinfo_index.
    return objTodayMeasureDB.LastAutoNumber();
}

void sheet_rows::addMeasure(qint64 member, const QString& id, const QString& date, const QString& time,
                              const std::map<QString, QVariant>& columns) {
    // The columns given replace these defaults.
    std::map<QString, QVariant> row{{"pinfo_index", member}, {"id_number", id},      {"mname", "Member"},
                                    {"received_date", date}, {"received_time", time}, {"measure_date", date},
                                    {"measure_time", time}};
    // A name among the defaults is replaced and a new one is added: {"weight", 70.5} gives the
    // insert one more column.
    for (const auto& [column, value] : columns) row[column] = value;
    QStringList names, marks;
    platform::DbParams params;
    // Names, marks and values grow in the same pass, so the n-th mark always belongs to the n-th
    // column.
    for (const auto& [column, value] : row) {
        names << column;
        marks << "?";
        params.push_back(value.isValid() ? platform::DbParam(value) : platform::DbParam());
    }
    objTodayMeasureDB.Execute("INSERT INTO member_data (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                              params);
}

platform::Recordset sheet_rows::measures(qint64 member) {
    return GetMember_Record_Set(static_cast<int32_t>(member), QString(), QString(), 0);
}

void sheet_rows::addImage(const QString& name) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The format follows the ending, and the comparison is case-sensitive: only ".BMP" in capitals
    // is saved as a bitmap.
    ASSERT_TRUE(image.save(Install_Folder("IMAGE") + name, name.endsWith(".BMP") ? "BMP" : "JPG"));
}

bool sheet_rows::shipPicture(const QString& name) {
    // A ready file of the build is preferred. QFile::copy() does not overwrite, so the result is
    // false if the picture is already in the folder.
    if (QFile::exists(QStringLiteral(TORVANEL_BUILD_DATAFILE "/") + name))
        return QFile::copy(QStringLiteral(TORVANEL_BUILD_DATAFILE "/") + name, Install_Folder("IMAGE") + name);
    const QString picture = layout_check::Picture_Of(name);
    for (const char* country : {"KOREA", "JAPAN", "CHINA", "GERMAN", "ENGLISH"}) {
        const QString file = layout_check::Layout_File_Of(picture, country);
        // The first country in the list with a layout decides. If reading or writing that layout
        // fails, the result is false and no other country is tried.
        if (file.isEmpty()) continue;
        picgen::Picture_Layout layout;
        QString error;
        return picgen::Read_Layout(layout_check::Layout_Folder() + file, country, layout, error) &&
               picgen::Write_Picture_Files(layout, Install_Folder("IMAGE"), country,
                                           [](const QString& s, const QString& k, const QString& t) {
                                               return GetString_ofINI(s, k, t);
                                           },
                                           error);
    }
    return false;
}

int sheet_rows::tracedCalls(const QString& procedure) {
    QFile f(strTraceFile);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    int n = 0;
    // The line must end with the name after ": ", so a call of Get_Member_Result_Print_inch does
    // not count for Get_Member_Result_Print. A trace that cannot be opened counts as 0 calls.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.trimmed().endsWith(": " + procedure.toUtf8())) ++n;
    return n;
}

std::optional<platform::CanvasOp> SheetFixture::textAt(const platform::RecordingCanvas& canvas, const QString& text,
                                                       double x, double y) {
    for (const platform::CanvasOp& op : canvas.OpsOf(platform::CanvasOp::Text))
        if (op.text == text && std::abs(op.x1 - x) < 0.001 && std::abs(op.y1 - y) < 0.001) return op;
    return std::nullopt;
}

void SheetFixture::expectTexts(const platform::RecordingCanvas& canvas, const std::vector<Mark>& marks) {
    // Every missing mark is reported, each with a dump of the canvas, as EXPECT does not stop the
    // loop.
    for (const Mark& m : marks)
        EXPECT_TRUE(textAt(canvas, m.text, m.x, m.y))
            << m.text.toStdString() << " at " << m.x << "," << m.y << "\n" << canvas.Dump().toStdString();
}

// Writes limits into global records that the TearDown() above does not reset; clearPartLimits()
// does that.
void SheetFixture::setPartLimits() {
    MeasureInfo_SLM_PART_Arm.low_limit = 2.0f;
    MeasureInfo_SLM_PART_Arm.top_limit = 3.0f;
    MeasureInfo_SLM_PART_Foot.low_limit = 7.0f;
    MeasureInfo_SLM_PART_Foot.top_limit = 9.0f;
    MeasureInfo_SLM_PART_Trunk.low_limit = 20.0f;
    MeasureInfo_SLM_PART_Trunk.top_limit = 25.0f;
    MeasureInfo_MBF.low_limit = 15.0f;
    MeasureInfo_MBF.top_limit = 20.0f;
}

void SheetFixture::clearPartLimits() {
    MeasureInfo_SLM_PART_Arm_Structure_Init();
    MeasureInfo_SLM_PART_Foot_Structure_Init();
    MeasureInfo_SLM_PART_Trunk_Structure_Init();
    MeasureInfo_MBF_Structure_Init();
}
