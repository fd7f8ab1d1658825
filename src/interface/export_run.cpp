#include "interface/export_run.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/store/link_lookups.h"
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "interface/export_files.h"
#include "interface/export_line.h"
#include "interface/export_line_models.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "platform/kept_picture.h"
#include "platform/picture.h"
#include "platform/raster_canvas.h"
#include "platform/vbformat.h"
#include "sheets/brev240/brev240_entries.h"
#include "sheets/delkar_nuva/delkar_nuva_entries.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/record_state.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/eza/eza_entries.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/imperial/imperial_entries.h"
#include "sheets/kids/kids_entries.h"
#include "sheets/obru_mirda/obru_mirda_entries.h"
#include "sheets/omre414/omre414_entries.h"
#include "sheets/pedometer/pedometer_sheet_entries.h"
#include "sheets/pyrano/pyrano_entries.h"
#include "sheets/qalm610_410/qalm610_410_entries.h"
#include "sheets/qalm810/qalm810_entries.h"
#include "sheets/suvo582/suvo582_entries.h"
#include "sheets/vestra730/vestra730_entries.h"

#include <QList>

#include <array>
#include <cmath>
#include <optional>


namespace {

const char* const kRunName = "Make_Measure_Result_JPG_For_Interface";

QString machine() { return strSelectMachine.trimmed().toUpper(); }

// ---- Tables of the run ----------------------------------------------------------------

enum class Where { Any, Japan, Korea, English };
enum class Units { Any, Lb };
enum class Kind { Any, Kids, Adult };

// Page 1 of a model: the first matching row holds; a model without a row draws nothing.
// Where the page the sheet window shows is not the page whose sections fill the
// export line, `entry` draws the shown page onto the export picture and `line`
// then fills the record afresh, drawn onto a picture that is thrown away.
struct Entry_Row {
    std::array<const char*, 3> models;
    Where where;
    Units units;
    Kind kind;
    Sheet_Entry_Function entry;
    Sheet_Entry_Function line = nullptr;
};

const Entry_Row kEntryRows[] = {
    {{"DELKAR DORE II"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print},
    {{"DELKAR DORE"}, Where::Japan, Units::Any, Kind::Any, Get_Member_Result_Print},
    {{"DELKAR DORE"}, Where::Korea, Units::Any, Kind::Any, Get_Member_Result_Print_DELKAR},
    {{"PYRANO DORE"}, Where::Korea, Units::Any, Kind::Any, Get_Member_Result_Print_Pyrano_KOR},
    // The ENGLISH page on its background, as on screen; the line is the main page's.
    {{"PYRANO DORE"}, Where::English, Units::Any, Kind::Any, Get_Member_Result_Print_Pyrano_ENG,
     Get_Member_Result_Print_Pyrano},
    {{"PYRANO DORE"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_Pyrano},
    {{"OBRU 6.6 DORE"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_OBRU},
    {{"MIRDA 4.4 DORE"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_MIRDA},
    {{"QALM 810"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_QALM810},
    {{"QALM 610"}, Where::Korea, Units::Any, Kind::Any, Get_Member_Result_Print_QALM610_KOR},
    {{"QALM 610"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_QALM610},
    {{"QALM 410"}, Where::Any, Units::Lb, Kind::Any, Get_Member_Result_Print_inch},
    {{"QALM 410"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_QALM410},
    {{"SUVO 582 DORE"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_SUVO582},
    // Outside KOREA the window shows the SUVO 582 sheet on the model's background; the
    // line is the OMRE 414 page's everywhere.
    {{"PLUSOMRE 414"}, Where::Korea, Units::Any, Kind::Any, Get_Member_Result_Print_OMRE414},
    {{"PLUSOMRE 414"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_SUVO582,
     Get_Member_Result_Print_OMRE414},
    {{"SUVO RUNO", "RUNO 627"}, Where::Any, Units::Any, Kind::Kids, Get_Member_Result_Print_Runo_Series},
    {{"SUVO RUNO"}, Where::Any, Units::Any, Kind::Adult, Get_Member_Result_Print_SUVO582},
    {{"RUNO 627"}, Where::Any, Units::Any, Kind::Adult, Get_Member_Result_Print_VESTRA730},
    {{"NUVA", "NUVEK"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_NUVA},
    // The BREV 240 page (the imperial sheet for a member in pounds), as on screen; the
    // line is the EZA one, from the EZA page's sections.
    {{"BREV 240"}, Where::Japan, Units::Lb, Kind::Any, Get_Member_Result_Print_inch, Get_Member_Result_Print_EZA461_JPN},
    {{"BREV 240"}, Where::Japan, Units::Any, Kind::Any, Get_Member_Result_Print_Brev240,
     Get_Member_Result_Print_EZA461_JPN},
    {{"BREV 240"}, Where::Any, Units::Lb, Kind::Any, Get_Member_Result_Print_inch, Get_Member_Result_Print_EZA},
    {{"BREV 240"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_Brev240, Get_Member_Result_Print_EZA},
    {{"EZA 461", "TRELLIMAR 527"}, Where::Japan, Units::Any, Kind::Any, Get_Member_Result_Print_EZA461_JPN},
    {{"EZA 461", "TRELLIMAR 527"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_EZA},
    {{"EZA 868"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_EZA},
    {{"TRELLIMAR 520"}, Where::Any, Units::Any, Kind::Any, Get_Member_Result_Print_inch},
};

// The export background of a model (IMAGE folder); "" none.
struct Background_Row {
    const char* model;
    const char* background;
    const char* german;  // in "GERMAN" instead, or nullptr
};

const Background_Row kBackgrounds[] = {
    {"DELKAR DORE", "DELKAR MAIN.JPG", nullptr},
    {"PYRANO DORE", "PYRANO MAIN.JPG", nullptr},
    {"OBRU 6.6 DORE", "OBRU MAIN.JPG", nullptr},
    {"MIRDA 4.4 DORE", "MIRDA MAIN.JPG", nullptr},
    {"DELKAR DORE II", "DELKAR II MAIN.JPG", nullptr},
    {"QALM 810", "QALM 810 MAIN.JPG", "QALM 810 MAIN DE2.JPG"},
    {"QALM 610", "QALM 610 MAIN.JPG", nullptr},
    {"QALM 410", "QALM 410 MAIN.JPG", nullptr},
    {"SUVO 582 DORE", "SUVO582DORE.JPG", nullptr},
    {"PLUSOMRE 414", "OMRE414DORE.JPG", nullptr},
    {"SUVO RUNO", "SUVORUNO.JPG", nullptr},
    {"NUVA", "NUVA.JPG", nullptr},
    {"NUVEK", "NUVEK.JPG", nullptr},
    {"EZA 461", "EZA461.JPG", nullptr},
    {"EZA 868", "EZA868.JPG", nullptr},
    {"TRELLIMAR 520", "TRELLIMAR 520.JPG", nullptr},
    {"TRELLIMAR 527", "TRELLIMAR 527.JPG", "TRELLIMAR 527 DE2.JPG"},
    {"BREV 240", "BREV 240.JPG", nullptr},
};

bool whereMatches(Where where, const QString& country) {
    switch (where) {
    case Where::Any: return true;
    case Where::Japan: return country == QLatin1String("JAPAN");
    case Where::Korea: return country == QLatin1String("KOREA");
    case Where::English: return country == QLatin1String("ENGLISH");
    }
    return false;
}

const Entry_Row* page1Row(const QString& model, const QString& country, bool lb, bool kids) {
    for (const Entry_Row& row : kEntryRows) {
        if (!whereMatches(row.where, country)) continue;
        if (row.units == Units::Lb && !lb) continue;
        if ((row.kind == Kind::Kids && !kids) || (row.kind == Kind::Adult && kids)) continue;
        for (const char* m : row.models)
            if (m && model == QLatin1String(m)) return &row;
    }
    return nullptr;
}

// Whether the sheet window's page 1 is the imperial sheet (a member in pounds of a
// model whose window routes such members to it).
bool windowShowsImperial(const QString& model, bool lb, bool kids) {
    return Result_Page1_Is_Imperial(model, strMultiCountry, lb, kids);
}

// Whether page 1 of the run is the imperial sheet on a model's own picture
// (TRELLIMAR 520 has only that one): it then takes the " INCH" form of it.
bool imperialPicture(const QString& model) {
    const Entry_Row* row = page1Row(model, strMultiCountry, tfCurrentIsKgLb, false);
    const bool imperial = (row && row->entry == Get_Member_Result_Print_inch) ||
                          windowShowsImperial(model, tfCurrentIsKgLb, false);
    return imperial && model != QLatin1String("TRELLIMAR 520");
}

// ---- Steps ------------------------------------------------------------------------

// Each step of the run: a run-time error is logged under the run's name and the
// run goes on with its next step.
template <class Step>
void step(Step&& s) {
    try {
        std::forward<Step>(s)();
    } catch (...) {
        kit::SectionRun::logCurrentError(kRunName);
    }
}

platform::Canvas& page1Canvas() {
    return Sheet_Targets.picMemberResultForInterface ? *Sheet_Targets.picMemberResultForInterface
                                                     : Export_Page_Canvas();
}

// Loads an IMAGE-folder picture when its file exists; a missing one is skipped.
void loadPicture(platform::Canvas& canvas, const QString& name) {
    if (name.isEmpty()) return;
    const QString path = Install_Folder("IMAGE") + name;
    if (!File_Exist_Check(path)) return;
    // Decoded once for all the runs.
    const platform::Picture picture = platform::Kept_Picture(path);
    if (!picture.IsNull()) canvas.SetPicture(picture);
}

// The growth chart blank at 16800 x 5280 twips in pixel scale, so an earlier
// member's chart never shows under this one when the chart picture is missing.
void blankRunoLine() {
    platform::Canvas& chart = Sheet_Export_RunoLine_Target();
    if (auto* raster = dynamic_cast<platform::RasterCanvas*>(&chart))
        raster->Reset(kRunoLinePixelWidth, kRunoLinePixelHeight);
    chart.SetScaleMode(platform::vbPixels);
    // The font of a new window's chart too, which ETC COUNTRY keeps: an earlier
    // run in another country leaves it no other font than the preview's.
    chart.SetFont(platform::CanvasFont{});
}

// The pedometer average the sheets show in place of the measured calorie.
void pedometerAverage(const platform::Recordset& rs, double memberIndex, const QString& id) {
    if (!tfLifeCorderDataExistState) {
        lngLifeCorderAverageCalory = 0;
        return;
    }
    Set_LifeCorder_Sheet_State(id, Get_Member_LifeCorder_Info(memberIndex), rs.Fields("received_date").toDate());
}

// The state and pictures the row chooses, as the sheet window takes them: the
// DELKAR DORE II child print, children or adults of the RUNO models, the OMRE 414
// children's page; the growth chart onto the export's chart picture, which the
// children's pages draw on and paste onto page 1.
void rowBackground(const platform::Recordset& rs, const QString& model) {
    platform::Canvas& page = page1Canvas();
    Sheet_Record_State(rs, model, strMultiCountry, Sheet_Record_Reader::Export,
                       {[&page](const QString& file) { loadPicture(page, file); },
                        [](const QString& file) { loadPicture(Sheet_Export_RunoLine_Target(), file); }});
    if (model == QLatin1String("DELKAR DORE II") && !tfDK2ChildPrintState && !imperialPicture(model))
        loadPicture(page, "DELKAR II MAIN.JPG");
}

// A member ID longer than the ID field of the line's record: cut to the field it
// could read as another member's ID, so the field is left blank and the log says why.
void idBeyondItsField(const Export_Line_Choice& line, const QString& id) {
    FixedFieldRecord& record = Export_Record(line.table->record);
    const int field = record.indexOf(u"id_number");
    if (field < 0) return;
    const int width = record.layout().fields[field].width;
    if (id.trimmed().size() <= width) return;
    record.setAt(field, QString());
    RunTimeErr_LogSave(kRunName, "The member ID " + id.trimmed() + " is longer than the " + QString::number(width) +
                                     " characters of its export field; the field is left blank.");
}

// One pass of the line (text or CSV) into its files.
void linePass(const std::optional<Export_Line_Choice>& line, int16_t csv, const QString& id, const QDate& date,
              const QTime& time) {
    step([] { Make_TEXT_CSV_Measure_Data_For_Interface_INIT(); });
    if (line) step([&] { Export_Line_Run(*line, csv, id); });
    const QString buffer = Make_TEXT_CSV_Measure_Data_For_Interface.text();
    const QString withoutNul = QString(buffer).remove(QChar(0));
    if (strMultiCountry == QLatin1String("KOREA"))
        step([&] { Save_Measure_Result_TEXT_For_Interface(id, date, time, csv, 0); });
    else
        step([&] { Each_Make_File_For_Interface(withoutNul, date, time, csv, id); });
    if (tfMakeWholeOneFile) step([&] { Make_Whole_One_File(withoutNul, date, time, csv); });
}

// The pedometer sets of the member's latest measurement (KOREA, SUVO 582 DORE):
// the 14-day and then the 30-day pedometer page, each with its line as fixed
// blocks ("_14", "_30") and its picture; never into the daily file. A
// measurement's run and a stored pedometer reading both export them.
void pedometerPasses(const QString& id, const QDate& date, const QTime& time) {
    step([] { Form_Control_Setting_For_Interface(); });
    tfInterfaceExportRunning = tfResultDrawForInterface = true;
    const bool fifteenDays = tfLifeCorder15Day;
    platform::Recordset rs;
    step([&] { rs = Get_Measure_Last_Data(id.trimmed()); });
    const Export_Line_Choice line{&kLifecorderLine};
    for (const bool fourteen : {true, false}) {
        if (!fourteen) step([] { Form_Control_Setting_For_Interface(); });
        tfLifeCorder15Day = fourteen;
        if (kit::Has_Row(rs))
            step([&] {
                Get_Member_LifeCorder_Result_Print(static_cast<int32_t>(kit::Field_Val(rs, "pinfo_index")), rs, 0);
            });
        for (const int16_t csv : {int16_t(0), int16_t(-1)}) {
            if (!(csv == 0 ? tfCheckMakeMeasureText : tfCheckMakeMeasureCSV)) continue;
            step([] { Make_TEXT_CSV_Measure_Data_For_Interface_INIT(); });
            step([&] { Export_Line_Run(line, csv, id); });
            step([&] { Save_Measure_Result_TEXT_For_Interface(id, date, time, csv, -1); });
        }
        if (tfCheckMakeMeasureJPG) step([&] { Save_Measure_Result_JPG_For_Interface(id, date, time, -1); });
        Close_Form(frmMemberResultPage.form);
    }
    tfInterfaceExportRunning = tfResultDrawForInterface = false;
    tfLifeCorder15Day = fifteenDays;
}

// Runs an entry for the export record alone: its page goes onto a picture that
// is thrown away.
void lineOnly(Sheet_Entry_Function entry, int32_t memberIndex, platform::Recordset& rs) {
    platform::RasterCanvas unseen;
    unseen.SetScaleMode(platform::vbMillimeters);
    platform::Canvas* const page = Sheet_Targets.picMemberResultForInterface;
    Sheet_Targets.picMemberResultForInterface = &unseen;
    try {
        entry(memberIndex, rs, 0);
    } catch (...) {
        Sheet_Targets.picMemberResultForInterface = page;
        throw;
    }
    Sheet_Targets.picMemberResultForInterface = page;
}

void reportFailures(const QString& id, const QDate& date, const QTime& time) {
    if (Interface_Export_Failures.isEmpty()) return;
    platform::MsgBox("The export files of the measurement of member " + id.trimmed() + " (" +
                         date.toString("yyyy-MM-dd") + " " + time.toString("HH:mm:ss") +
                         ") could not all be written to the interface folder; the measurement itself is stored.\r\n\r\n" +
                         Interface_Export_Failures.join("\r\n"),
                     platform::vbExclamation);
}

// The end of every run of a measurement: an asked name serves this one run, and
// files that could not be written are told.
void endRun(const QString& id, const QDate& date, const QTime& time) {
    if (!Interface_Member_Info.result_file_name.trimmed().isEmpty()) Interface_Member_Info_Init();
    Interface_Name_Clock = QDateTime();
    reportFailures(id, date, time);
}

// The sheet window's flags while it is open: a run sets them for its own row, and
// the window's print and redraws go on with the ones the window drew with.
struct Window_Sheet_Flags {
    const bool open = tfMemberResultPageWindowOpen;
    const bool kids = tfKidsResultPageState, omreKids = tfOmreKidsPageState;
    const bool childPrint = tfDK2ChildPrintState, manPage = tfDK2ManPageState;
    Window_Sheet_Flags() = default;
    Window_Sheet_Flags(const Window_Sheet_Flags&) = delete;
    Window_Sheet_Flags& operator=(const Window_Sheet_Flags&) = delete;
    ~Window_Sheet_Flags() {
        if (!open) return;
        tfKidsResultPageState = kids;
        tfOmreKidsPageState = omreKids;
        tfDK2ChildPrintState = childPrint;
        tfDK2ManPageState = manPage;
    }
};

// ---- The queue ----------------------------------------------------------------------

struct Export_Job {
    double memberIndex;
    QString memberId;
    QDate date;
    QTime time;
    bool pedometerSheets = false;  // only the pedometer sheets of the member's latest measurement
};

QList<Export_Job> queuedJobs;
bool runInProgress = false;

void pedometerSheetsRun(const QString& strMemberID);

// A measurement's run drawn in the wait before its moment
// (Make_Measure_Result_Ahead_For_Interface): at its moment only its files are
// written, unless anything it was made of changed meanwhile.
struct Made_Ahead {
    Export_Job job;
    Interface_Kept_Files files;
    QStringList failures;
    uint64_t databaseMark = 0;
    QStringList settings;
};
std::optional<Made_Ahead> madeAhead;

// What a run's files depend on besides the databases and the files it reads:
// the country, the model, the member's units, the export and name settings
// and the name the outside program asked for.
QStringList exportSettings() {
    const auto yes = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList values{strMultiCountry,
                       strSelectMachine,
                       yes(tfCurrentIsKgLb),
                       strInterfaceWriteFilePath,
                       yes(tfCheckMakeMeasureText),
                       yes(tfCheckMakeMeasureCSV),
                       yes(tfCheckMakeMeasureJPG),
                       yes(tfMakeWholeOneFile),
                       yes(tfMakeTextFileNameDefault),
                       strUserDefineChar,
                       Interface_Member_Info.result_file_name};
    for (const int n : {intTextFileNameFirstIndex, intTextFileNameSecondIndex, intTextFileNameThirdIndex,
                        intTextFileNameFourthIndex, intTextFileNameFifthIndex, intTextFileNameFirstSep,
                        intTextFileNameSecondSep, intTextFileNameThirdSep, intTextFileNameFourthSep, intIDFormat})
        values << QString::number(n);
    return values;
}

bool sameMeasurement(const Export_Job& a, const Export_Job& b) {
    return !a.pedometerSheets && !b.pedometerSheets && a.memberIndex == b.memberIndex && a.memberId == b.memberId &&
           a.date == b.date && a.time == b.time;
}

// The run of a measurement: its files as drawn ahead when they still hold,
// else drawn now.
void measurementRun(const Export_Job& job) {
    if (madeAhead && sameMeasurement(madeAhead->job, job)) {
        Made_Ahead made = std::move(*madeAhead);
        madeAhead.reset();
        if (made.databaseMark == platform::Database_Change_Mark() && made.settings == exportSettings() &&
            Interface_Files_Still_Hold(made.files)) {
            Fill_LogSave("FUNCTIOM", kRunName, 4);
            Interface_Export_Failures = made.failures;
            Interface_Files_Write_Kept(made.files);
            endRun(job.memberId, job.date, job.time);
            return;
        }
    }
    Make_Measure_Result_JPG_For_Interface(job.memberIndex, job.memberId, job.date, job.time);
}

// Runs the queued jobs unless a run is in progress (it takes them when it
// ends): runs share the export pictures, the records and the line buffer, so
// they never nest.
void runQueue() {
    if (runInProgress) return;
    runInProgress = true;
    while (!queuedJobs.isEmpty()) {
        const Export_Job next = queuedJobs.takeFirst();
        if (next.pedometerSheets)
            pedometerSheetsRun(next.memberId);
        else
            measurementRun(next);
    }
    runInProgress = false;
}

// Runs the job now, or after the run in progress.
void queueJob(const Export_Job& job) {
    queuedJobs.append(job);
    runQueue();
}

void pedometerSheetsRun(const QString& strMemberID) {
    Fill_LogSave("FUNCTIOM", "Export_LifeCorder_Sheets_For_Interface", 4);
    const Window_Sheet_Flags windowFlags;
    Interface_Export_Failures.clear();
    Interface_Name_Clock = QDateTime::currentDateTime();
    Sheet_Export_LifeCorder_Target().SetScaleMode(platform::vbMillimeters);
    // The files are named after the measurement the sheets are drawn for.
    QDate date;
    QTime time;
    step([&] {
        platform::Recordset rs = Get_Measure_Last_Data(strMemberID.trimmed());
        if (!kit::Has_Row(rs)) return;
        date = rs.Fields("received_date").toDate();
        time = rs.Fields("received_time").toTime();
    });
    Interface_Files_Begin();
    pedometerPasses(strMemberID, date, time);
    Interface_Files_Write();
    Interface_Name_Clock = QDateTime();
    reportFailures(strMemberID, date, time);
}

}  // namespace


void Form_Control_Setting_For_Interface() {
    Fill_LogSave("FUNCTIOM", "Form_Control_Setting_For_Interface", 4);
    tfKidsResultPageState = tfOmreKidsPageState = false;
    tfDK2ChildPrintState = tfDK2ManPageState = false;
    const QString model = machine();
    for (const Background_Row& row : kBackgrounds) {
        if (model != QLatin1String(row.model)) continue;
        const bool german = row.german && strMultiCountry == QLatin1String("GERMAN");
        QString background = german ? row.german : row.background;
        // A member in pounds may get the imperial sheet, on its own background.
        if (imperialPicture(model)) background = Result_Imperial_Background(background);
        loadPicture(page1Canvas(), background);
    }
    if (model == QLatin1String("SUVO RUNO") || model == QLatin1String("RUNO 627") || model == QLatin1String("PLUSOMRE 414"))
        blankRunoLine();
    loadPicture(Sheet_Export_LifeCorder_Target(), "LIFECORDER.JPG");
}

namespace {

// A run up to its files: the page drawn, the lines joined, every file kept by
// the writers (Interface_Files_Begin); false when nothing is to be written
// (then the run has ended). `clock` names the run's moment for composed names.
// `ahead`: drawn in the wait before the run's moment, so a model without an
// export layout is left to the run itself to tell.
bool drawRun(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate, const QTime& dtTime,
             const QDateTime& clock, bool ahead) {
    const Window_Sheet_Flags windowFlags;
    const QString model = machine();
    Interface_Export_Failures.clear();
    Interface_Name_Clock = clock;  // one composed name for all the run's files
    // A blank page first: a picture of another member never goes out under this one's name.
    if (auto* raster = dynamic_cast<platform::RasterCanvas*>(&page1Canvas()))
        raster->Reset(platform::kA4PixelWidth, platform::kA4PixelHeight);
    // The sections place everything in millimetres of the A4 page, in the scale of
    // the sheet window's pages, so that the picture is the window's page 1.
    page1Canvas().SetScaleMode(platform::vbMillimeters);
    page1Canvas().SetScaleWidth(210);
    page1Canvas().SetScaleHeight(297);
    Sheet_Export_LifeCorder_Target().SetScaleMode(platform::vbMillimeters);
    step([] { Form_Control_Setting_For_Interface(); });
    tfResultDrawForInterface = true;
    step([&] { tfLifeCorderDataExistState = Get_LifeCorder_Data_Exist_Check(strMemberID); });
    // The member's rows up to this measurement, to the second.
    platform::Recordset rs;
    step([&] {
        rs = GetMember_Record_Set(static_cast<int32_t>(std::llround(dblMemberIndex)), dtDate.toString("yyyy-MM-dd"),
                                  dtTime.toString("HH:mm:ss"), -1);
    });
    const bool drawable = rs.IsOpen() && !rs.IsEOF() && dblMemberIndex > 0;
    bool kids = false;
    if (drawable && (model == QLatin1String("SUVO RUNO") || model == QLatin1String("RUNO 627")))
        step([&] { kids = Sheet_Runo_Kids_Measurement(rs, model); });
    const std::optional<Export_Line_Choice> line = Export_Line_Of(model, strMultiCountry, kids);
    const Entry_Row* page1 = page1Row(model, strMultiCountry, tfCurrentIsKgLb, kids);
    if (!line && !page1) {
        if (ahead) return false;
        // Without a sheet and a line the files would be a bare picture and an empty
        // line, which the outside program takes for results: none are written.
        RunTimeErr_LogSave(kRunName, "The model " + model + " has no export layout in " + strMultiCountry +
                                         "; no export files are written.");
        endRun(strMemberID, dtDate, dtTime);
        return false;
    }
    // The record is blanked in every case, so a line never carries an earlier run's values.
    if (line) step([&] { Export_Record_INIT(line->table->record); });
    if (drawable) {
        step([] { Pyrano_Comment_DataBase_Open(); });
        step([&] { pedometerAverage(rs, dblMemberIndex, strMemberID); });
        step([&] { rowBackground(rs, model); });
        if (const Entry_Row* row = page1) {
            const int32_t index = static_cast<int32_t>(std::llround(dblMemberIndex));
            // The page the window shows: a member in pounds may get the imperial sheet
            // there, while the line stays the one the model's own page fills.
            Sheet_Entry_Function entry = row->entry, lineEntry = row->line;
            if (entry != Get_Member_Result_Print_inch && windowShowsImperial(model, tfCurrentIsKgLb, kids)) {
                if (!lineEntry) lineEntry = entry;
                entry = Get_Member_Result_Print_inch;
            }
            step([&] { entry(index, rs, 0); });
            if (lineEntry) {
                if (line) step([&] { Export_Record_INIT(line->table->record); });
                step([&] { lineOnly(lineEntry, index, rs); });
            }
        }
        step([] { Pyrano_Comment_DataBase_Close(); });
    } else {
        lngLifeCorderAverageCalory = 0;
    }
    if (drawable && line && (tfCheckMakeMeasureText || tfCheckMakeMeasureCSV))
        step([&] { idBeyondItsField(*line, strMemberID); });
    // The run's files are written together once all are made.
    Interface_Files_Begin();
    if (tfCheckMakeMeasureText) linePass(line, 0, strMemberID, dtDate, dtTime);
    if (tfCheckMakeMeasureCSV) linePass(line, -1, strMemberID, dtDate, dtTime);
    if (tfCheckMakeMeasureJPG) step([&] { Save_Measure_Result_JPG_For_Interface(strMemberID, dtDate, dtTime, 0); });
    if (tfLifeCorderDataExistState && strMultiCountry == QLatin1String("KOREA") && model == QLatin1String("SUVO 582 DORE"))
        pedometerPasses(strMemberID, dtDate, dtTime);
    return true;
}

}  // namespace

void Make_Measure_Result_JPG_For_Interface(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                                           const QTime& dtTime) {
    Fill_LogSave("FUNCTIOM", kRunName, 4);
    if (!drawRun(dblMemberIndex, strMemberID, dtDate, dtTime, QDateTime::currentDateTime(), false)) return;
    Interface_Files_Write();
    endRun(strMemberID, dtDate, dtTime);
}

void Queue_Measure_Result_For_Interface(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                                        const QTime& dtTime) {
    queueJob({dblMemberIndex, strMemberID, dtDate, dtTime});
}

void Make_Measure_Result_Ahead_For_Interface(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                                             const QTime& dtTime) {
    // Drawn only while no run is in progress or waiting: a later one replaces it.
    if (runInProgress || !queuedJobs.isEmpty()) return;
    Fill_LogSave("FUNCTIOM", "Make_Measure_Result_Ahead_For_Interface", 4);
    runInProgress = true;
    madeAhead.reset();
    // Composed names carry the run's moment, the end of the wait.
    const QDateTime due = QDateTime::currentDateTime().addMSecs(intInterfaceExportWaitMs);
    if (drawRun(dblMemberIndex, strMemberID, dtDate, dtTime, due, true)) {
        Made_Ahead made{{dblMemberIndex, strMemberID, dtDate, dtTime}, Interface_Files_Keep(), Interface_Export_Failures,
                        platform::Database_Change_Mark(), exportSettings()};
        madeAhead = std::move(made);
    }
    Interface_Export_Failures.clear();
    Interface_Name_Clock = QDateTime();
    runInProgress = false;
    // A run asked for while this one drew (the sheets' waits let events in).
    runQueue();
}

bool Interface_Export_Busy() { return runInProgress || !queuedJobs.isEmpty(); }

void Export_LifeCorder_Sheets_For_Interface(const QString& strMemberID) {
    queueJob({0, strMemberID, QDate(), QTime(), true});
}
