// Every sheet page against its background: each page is drawn on screen and on
// plain paper in each country its tables distinguish, for an ordinary, an
// extreme and a nearly empty measurement, with the shipped texts and comments,
// and must pass the layout check (layout_check.h). A family adds its pages as
// one line of kSheets.
#include "comment_sources.h"
#include "layout_check.h"
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/measure_records.h"
#include "platform/canvas_painter.h"
#include "platform/dao.h"
#include "platform/raster_canvas.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/engine/result_real_print.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/imperial/imperial_entries.h"
#include "sheets/pedometer/pedometer_sheet_entries.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

using layout_check::Allowance;

namespace {

// A measurement as a clinic sees it every day.
std::map<QString, QVariant> ordinaryRow() {
    return {
        {"mname", "Kim Minsu"}, {"sex", "1"}, {"age", 35}, {"height", 172.4}, {"weight", 68.3},
        {"std_weight", 66.2}, {"pbf_rate", 21.4}, {"bmi", 23.0}, {"lbm_quantity", 53.7}, {"muscle_quantity", 50.5},
        {"tbw_quantity", 39.2}, {"protein_quantity", 10.6}, {"mineral_quantity", 3.9}, {"bone_slim", 3.2},
        {"mbf_quantity", 14.6}, {"mbf_low_limit", 8.0}, {"mbf_standard", 10.6}, {"mbf_top_limit", 13.2},
        {"mbf_min_limit", 4.0}, {"mbf_max_limit", 30.0}, {"weight_low_limit", 56.3}, {"weight_top_limit", 76.1},
        {"bmi_min_limit", 10.0}, {"bmi_low_limit", 18.5}, {"bmi_top_limit", 25.0}, {"bmi_max_limit", 40.0},
        {"bcm_in_water", 24.1}, {"bcm_out_water", 15.1}, {"icw_low", 22.0}, {"icw_top", 26.9}, {"ecw_low", 13.5},
        {"ecw_top", 16.5}, {"bcm", 34.7}, {"beauty_weight", 63.0}, {"fat_xy", "53"},
        {"whr_rate", 0.88}, {"vsr", 0.42}, {"vfa", 84.0}, {"mvf_level", 8}, {"whr_level", 2},
        {"waist_measurement", 84.5}, {"bmr", 1532}, {"body_age", 33}, {"calory", 2380},
        {"weight_control_value", "-2.1"}, {"mbf_control_value", "-3.6"}, {"muscle_control_value", "+1.5"},
        {"left_hand_muscle", 2.9}, {"right_hand_muscle", 3.0}, {"trunk_muscle", 23.6}, {"left_foot_muscle", 8.3},
        {"right_foot_muscle", 8.4}, {"left_hand_bmf", 1.1}, {"right_hand_mbf", 1.0}, {"trunk_mbf", 7.6},
        {"left_foot_mbf", 2.3}, {"right_foot_mbf", 2.3}, {"left_hand_edema_ecw", 0.38}, {"right_hand_edema_ecw", 0.38},
        {"trunk_ecw", 0.39}, {"left_foot_edema_ecw", 0.39}, {"right_foot_edema_ecw", 0.39}, {"edema", 0.385},
        {"sys", 124}, {"dias", 82}, {"pulse", 71}, {"prp", 8804}, {"impedance", 512.3},
        {"vfa_05_year", 92.0}, {"vfa_10_year", 101.0}, {"vfa_15_year", 110.0}, {"vfa_20_year", 119.0},
        {"bmr_05_year", 1510}, {"bmr_10_year", 1488}, {"bmr_15_year", 1466}, {"bmr_20_year", 1444},
        {"print_option_ctrl", 1}, {"mode", 1}, {"bujong_judge", 2},
    };
}

// Values at the ends of what the analysers send: three-digit masses, high shares.
std::map<QString, QVariant> extremeRow() {
    std::map<QString, QVariant> row = ordinaryRow();
    const std::map<QString, QVariant> changes{
        {"mname", "Wolfeschlegelsteinhausen"}, {"age", 99}, {"height", 199.9}, {"weight", 188.8},
        {"std_weight", 87.9}, {"pbf_rate", 48.8}, {"bmi", 47.2}, {"lbm_quantity", 96.7}, {"muscle_quantity", 91.4},
        {"tbw_quantity", 70.8}, {"protein_quantity", 19.1}, {"mineral_quantity", 6.8}, {"bone_slim", 5.6},
        {"mbf_quantity", 92.1}, {"weight_control_value", "-99.9"}, {"mbf_control_value", "-79.2"},
        {"muscle_control_value", "+10.4"}, {"vfa", 288.0}, {"mvf_level", 20}, {"waist_measurement", 148.2},
        {"whr_rate", 1.24}, {"vsr", 1.38}, {"bmr", 2899}, {"body_age", 99}, {"calory", 4999}, {"sys", 219},
        {"dias", 149}, {"pulse", 188}, {"prp", 41172}, {"trunk_muscle", 43.6}, {"trunk_mbf", 48.8},
        {"left_foot_muscle", 15.3}, {"right_foot_muscle", 15.4}, {"edema", 0.452}
    };
    for (const auto& [k, v] : changes) row[k] = v;
    return row;
}

// Only what every record carries.
std::map<QString, QVariant> sparseRow() { return {{"sex", "0"}, {"age", 41}, {"height", 160.0}, {"weight", 55.0}}; }

struct Sheet {
    const char* model;
    std::vector<const char*> countries;
    std::vector<Allowance> allowances;  // overlaps the sheet makes on purpose
    bool kids = false;                  // drawn as a children's sheet (kids-mode measurements)
    bool lb = false;                    // a member kept in pounds (the imperial sheet of most models)
    const char* name = nullptr;         // the pages' name where a model has two lines (else the model)
    bool pedometer = false;             // the pedometer page of the member's stored pedometer days
};

// What a child's measurement adds: kids mode, the growth ranks and points, the
// grades, the analyser's limits and the ages of a child (an adult's age in the
// extreme row, which still gets the children's sheet).
std::map<QString, QVariant> childColumns(const QString& kind) {
    std::map<QString, QVariant> row{
        {"runo_kids_state", -1}, {"height_xposition_for_runo", 310}, {"height_yposition_for_runo", 140},
        {"weight_xposition_for_runo", 420}, {"weight_yposition_for_runo", 190}, {"height_for_runo", 503},
        {"weight_for_runo", 614}, {"muscle_grade_i", "212"}, {"muscle_grade_ii", "31"}, {"protein_grade", 1},
        {"mineral_grade", 2}, {"mbf_standard_under", 8.0}, {"mbf_standard_over", 14.0}, {"muscle_min_limit", 20.0},
        {"muscle_low_limit", 40.0}, {"muscle_top_limit", 55.0}, {"muscle_max_limit", 70.0}, {"weight_min_limit", 40.0},
        {"weight_max_limit", 100.0}, {"pbf_low_limit", 10.0}, {"pbf_top_limit", 20.0}, {"fat", "12.5"},
        {"age", 11}, {"man_age", 10}};
    if (kind == "extreme") {
        row["age"] = 99;
        row["man_age"] = 99;
        row["height_for_runo"] = 999;
        row["weight_for_runo"] = 5;
        row["fat_xy"] = ":9";
        row["fat"] = "-99.9";
        row["mbf_control_value"] = "-999";
        row["muscle_control_value"] = "+999";
    }
    if (kind == "sparse") return {{"runo_kids_state", -1}, {"height_xposition_for_runo", 310}};
    return row;
}

// The stored pedometer days of a member's pedometer up to the sheet date
// 2024-05-06, enough for every section of the pedometer page in both periods:
// steps, activity and daily energy, target, weight, intensity minutes, events
// and the two half-day activity-code texts. The extreme days hold the largest
// values a pedometer stores; the sparse member has two quiet days.
void addPedometerDays(qint64 member, const QString& id, const QString& kind) {
    const QString cpu = "P" + id;
    objTodayMeasureDB.Execute("UPDATE member_info SET lifecorder_cpuno = ? WHERE pindex = ?", {cpu, member});
    objLifeCorderDB.Execute("INSERT INTO life_corder_Info (lc_torvanel_id, lc_cpu_no) VALUES (?, ?)", {id, cpu});
    const qint64 info = objLifeCorderDB.LastAutoNumber();
    const bool extreme = kind == "extreme", sparse = kind == "sparse";
    const int days = sparse ? 2 : 40;
    for (int d = 0; d < days; ++d) {
        const QDate date = QDate(2024, 5, 6).addDays(d - days + 1);
        const int wave = (d * 37) % 11;  // an uneven week
        QStringList am, pm;
        for (int i = 0; i < 360; ++i) {
            am << QString::number(sparse ? 0 : (i > 240 ? (i + d) % 11 : i % 3));
            pm << QString::number(sparse ? 1 : (i < 300 ? (i * 7 + d) % 11 : 0));
        }
        std::map<QString, QVariant> row{
            {"linfo_index", info}, {"lc_data_torvanel_id", id}, {"lc_data_cpu_no", cpu}, {"lc_data_date", date},
            {"lc_data_step_count", sparse ? 60 : extreme ? 99999 - wave * 3000 : 4000 + wave * 900},
            {"lc_data_aee", sparse ? 5 : extreme ? 2400 - wave * 90 : 180 + wave * 25},
            {"lc_data_dee", sparse ? 1300 : extreme ? 4999 - wave * 40 : 1850 + wave * 30},
            {"lc_data_target_aee", sparse ? 0 : extreme ? 1800 : 300},
            {"lc_data_weight", sparse ? 55 : extreme ? 188 - wave % 3 : 68 + wave % 4},
            {"lc_data_12hour_am", am.join("|")}, {"lc_data_12hour_pm", pm.join("|")}};
        const int minutes[9] = {180, 150, 120, 80, 60, 45, 30, 15, 8};
        for (int k = 1; k <= 9; ++k)
            row[QString("lc_data_intensity%1").arg(k)] = sparse ? (k == 1 ? 15 : 0) : minutes[k - 1] * (extreme ? 3 : 1) + wave;
        if (!sparse)
            for (int e = 1; e <= (extreme ? 10 : 3); ++e)
                row[QString("lc_data_event%1").arg(e)] = QTime(e * 2, (e * 13) % 60, 0);
        QStringList names, marks;
        platform::DbParams params;
        for (const auto& [column, value] : row) {
            names << column;
            marks << "?";
            params.push_back(platform::DbParam(value));
        }
        objLifeCorderDB.Execute("INSERT INTO life_corder_record_data (" + names.join(", ") + ") VALUES (" +
                                    marks.join(", ") + ")",
                                params);
    }
}

class SheetLayout : public SheetFixture {
protected:
    // The texts the program ships, which the sheets and backgrounds print.
    void SetUp() override {
        SheetFixture::SetUp();
        QFile shipped(QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/Language.ini"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        writeLanguageIni(shipped.readAll());
    }
    void TearDown() override {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        SheetFixture::TearDown();
    }

    // The comment database of the country's edition, as the build makes it from
    // the shipped comment tables, open for the sheets.
    void openComments(const QString& country) {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        static QTemporaryDir made;
        const QString file = made.filePath(country + ".mdb");
        QString error;
        if (!QFile::exists(file))
            ASSERT_TRUE(commentdb::Build_Comment_Database(QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/../tools/commentdb/comments"),
                                                          commentdb::Language_Of_Country(country), file,
                                                          Default_Database_Password(), error))
                << error.toStdString();
        QFile::remove(Pyrano_Comment_DataBase_Path());
        ASSERT_TRUE(QFile::copy(file, Pyrano_Comment_DataBase_Path()));
        Pyrano_Comment_DataBase_Open();
        ASSERT_TRUE(dbPyranoComment.IsOpen());
    }

    // Draws every page of the model in the country on screen and on plain
    // paper for the three measurements, and checks each against its background.
    QStringList problemsOf(const Sheet& sheet, const QString& country) {
        strSelectMachine = sheet.model;
        strMultiCountry = country;
        tfCurrentIsKgLb = sheet.lb;
        openComments(country);
        addLogo();
        QStringList problems;
        const std::pair<const char*, std::map<QString, QVariant>> rows[] = {
            {"ordinary", ordinaryRow()}, {"extreme", extremeRow()}, {"sparse", sparseRow()}};
        for (auto [kind, row] : rows) {
            if (sheet.kids)
                for (const auto& [k, v] : childColumns(kind)) row[k] = v;
            row["IsKgLb"] = sheet.lb ? 1 : 0;  // TRELLIMAR 520 reads the rows of the member's unit
            const qint64 member = addMember(QString("L%1").arg(++members), row.at("sex").toString());
            addMeasure(member, QString("L%1").arg(members), "2024-05-06", "10:11:12", row);
            const QString label =
                QString(sheet.name ? sheet.name : sheet.model) + (sheet.lb ? " lb" : "") + " (" + kind + ")";
            if (sheet.pedometer) {
                // A measurement of the previous period for the practical block's third row.
                if (kind != QLatin1String("sparse"))
                    addMeasure(member, QString("L%1").arg(members), "2024-04-15", "09:00:00", row);
                addPedometerDays(member, QString("L%1").arg(members), kind);
                problems << pedometerProblems(sheet, country, member, label);
                continue;
            }
            problems << screenProblems(sheet, country, member, label) << paperProblems(sheet, country, member, label);
        }
        return problems;
    }

    QStringList check(const Sheet& sheet, const QString& country, const QString& page, const QString& background,
                      const platform::RecordingCanvas& drawn) {
        if (drawn.OpsOf(platform::CanvasOp::Text).empty()) return {};
        const QString picture = layout_check::Picture_Of(background);
        const QString file = picture.isEmpty() ? QString() : layout_check::Layout_File_Of(picture, country);
        QStringList problems;
        if (qEnvironmentVariableIsSet("TORVANEL_LAYOUT_DUMP"))
            for (const platform::CanvasOp& op : drawn.OpsOf(platform::CanvasOp::Text)) {
                const QRectF b = layout_check::Ink_Box(op, drawn);
                std::printf("DUMP %s %s | %s | %.1f %.1f %.1f %.1f | %.1f %.1f %g\n", qPrintable(page),
                            qPrintable(country), qPrintable(op.text), b.left(), b.top(), b.right(), b.bottom(), op.x1,
                            op.y1, op.font.size);
            }
        const QString pictureName = QString(page).replace(' ', '_') + "_" + country + ".png";
        // One picture a page for both uses: drawing a page again in the same process
        // may antialias a glyph differently (the font engine's caches).
        QImage pagePicture;
        const auto pictureNow = [&]() -> const QImage& {
            if (pagePicture.isNull()) pagePicture = pictureOfPage(file, country, drawn);
            return pagePicture;
        };
        // A check on a changed background draws members of its own (other IDs on the
        // page): it neither writes the pictures nor compares them.
        if (const QString out = qEnvironmentVariable("TORVANEL_LAYOUT_PICTURES"); !out.isEmpty() && !replaced)
            pictureNow().save(out + "/" + pictureName);
        // A refactoring of the sheets keeps every page pixel for pixel: the pictures
        // of an earlier revision (TORVANEL_LAYOUT_PICTURES) are compared.
        if (const QString reference = qEnvironmentVariable("TORVANEL_LAYOUT_REFERENCE");
            !reference.isEmpty() && !replaced) {
            const QImage before(reference + "/" + pictureName);
            const QImage now = pictureNow().convertToFormat(before.format());
            if (before.isNull()) problems << pictureName + ": no reference picture";
            else if (before != now) problems << pictureName + ": differs from the reference picture";
        }
        if (!picture.isEmpty() && file.isEmpty())
            problems << page + " " + country + ": no layout draws the background \"" + picture + "\"";
        const layout_check::Background bg = replaced && replaced->name == picture
                                                ? layout_check::Background_Of(*replaced, country)
                                                : layout_check::Background_Of(file, country);
        problems << layout_check::Problems({page, country, &bg, &drawn, sheet.allowances});
        return problems;
    }

    // The page as it looks: the background drawn, then the recorded page replayed
    // on it (TORVANEL_LAYOUT_PICTURES names a folder for these pictures).
    static QImage pictureOfPage(const QString& layoutFile, const QString& country,
                                const platform::RecordingCanvas& drawn) {
        platform::RasterCanvas page(drawn.DeviceWidth(), drawn.DeviceHeight(), drawn.DpiX());
        page.SetScaleMode(platform::vbMillimeters);
        page.SetScaleWidth(210);
        page.SetScaleHeight(297);
        picgen::Picture_Layout layout;
        QString error;
        if (!layoutFile.isEmpty() && picgen::Read_Layout(layout_check::Layout_Folder() + layoutFile, country, layout, error))
            picgen::Draw_Layout(layout, page, country, false, [](const QString& s, const QString& k, const QString& t) {
                return GetString_ofINI(s, k, t);
            });
        QImage image = page.Image();
        QPainter painter(&image);
        for (const platform::CanvasOp& op : drawn.Ops()) platform::Paint_Canvas_Op(painter, op);
        painter.end();
        return image;
    }

    QStringList screenProblems(const Sheet& sheet, const QString& country, qint64 member, const QString& label) {
        layout_check::Font_Canvas pages[3];
        Sheet_Targets.picMemberResult = &pages[0];
        Sheet_Targets.picMemberResultSecond = &pages[1];
        Sheet_Targets.picMemberResultThird = &pages[2];
        tfKidsResultPageState = sheet.kids;
        const Result_Dispatch dispatch = Result_Page_Dispatch(sheet.model, country, sheet.lb, sheet.kids);
        for (int i = 0; i < dispatch.count; ++i) {
            platform::Recordset rs = measures(member);
            dispatch.entries[i].run(static_cast<int32_t>(member), rs, 0);
        }
        const Result_Hidden_Tabs hidden = Result_Hidden_Tabs_For(sheet.model, country, false);
        const Result_Later_Backgrounds later = Result_Later_Backgrounds_For(sheet.model, country);
        QStringList problems =
            check(sheet, country, label + " page 1 screen", page1Background(sheet, country), pages[0]);
        if (!hidden.second) problems << check(sheet, country, label + " page 2 screen", later.second, pages[1]);
        if (!hidden.third) problems << check(sheet, country, label + " page 3 screen", later.third, pages[2]);
        Sheet_Targets = Sheet_Target_Set{};
        return problems;
    }

    // SUVO RUNO and RUNO 627 take the children's or the adults' picture, as the window does.
    static QString page1Background(const Sheet& sheet, const QString& country) {
        const QString runo = Result_Runo_Page1_Background(sheet.model, sheet.kids);
        if (!runo.isEmpty()) return runo;
        return Result_Page1_Background_For(sheet.model, country, sheet.lb, sheet.kids);
    }

    QStringList paperProblems(const Sheet& sheet, const QString& country, qint64 member, const QString& label) {
        QStringList problems;
        struct Printed {
            Sheet_Entry entry;
            Result_Background_Choice choice;
            const char* page;
        };
        const Sheet_Entry page1 = Result_Print_Page1_Entry(sheet.model, country, sheet.lb, sheet.kids, false);
        // The imperial sheet prints on its own background ("... INCH"), but for TRELLIMAR 520, which has only that one.
        const bool imperial = page1.run == Get_Member_Result_Print_inch && QLatin1String(sheet.model) != "TRELLIMAR 520";
        std::vector<Printed> printed{{page1, {.kids = sheet.kids, .imperial = imperial}, "page 1"}};
        for (const Result_Print_Further_Page& p : Result_Print_Further_Pages(sheet.model, country, false)) {
            if (!p.plain) continue;
            Result_Background_Choice c;
            c.second = p.option == Result_Print_Option::Second;
            c.third = p.option == Result_Print_Option::Third;
            // A page whose background the country's edition does not ship is not printed.
            if (layout_check::Layout_File_Of(layout_check::Picture_Of(Result_Print_Background_Name(sheet.model, country, c)), country).isEmpty())
                continue;
            printed.push_back({p.entry, c, c.third ? "page 3" : "page 2"});
        }
        for (const Printed& p : printed) {
            if (!p.entry.run) continue;
            layout_check::Font_Canvas paper(300);
            Sheet_Targets.Printer = &paper;
            platform::Recordset rs = measures(member);
            p.entry.run(static_cast<int32_t>(member), rs, -1);
            problems << check(sheet, country, label + " " + p.page + " paper",
                              Result_Print_Background_Name(sheet.model, country, p.choice), paper);
            Sheet_Targets.Printer = nullptr;
        }
        return problems;
    }

    // The pedometer page on screen (the window's pedometer tab) and on plain paper.
    QStringList pedometerProblems(const Sheet& sheet, const QString& country, qint64 member, const QString& label) {
        layout_check::Font_Canvas page, paper(300);
        Sheet_Targets.picLifeCorderResult = &page;
        Sheet_Targets.Printer = &paper;
        for (const int16_t flag : {0, -1}) {
            platform::Recordset rs = measures(member);
            Get_Member_LifeCorder_Result_Print(static_cast<int32_t>(member), rs, flag);
        }
        QStringList problems = check(sheet, country, label + " pedometer screen", "LIFECORDER.JPG", page);
        problems << check(sheet, country, label + " pedometer paper", "LIFECORDER.SVG", paper);
        Sheet_Targets = Sheet_Target_Set{};
        return problems;
    }

    int members = 0;
    const picgen::Picture_Layout* replaced = nullptr;  // drawn in place of the shipped layout of its name
};

// The BMI unit's raised "2" sits against "(kg/m" on every sheet.
const Allowance kSquared{"2", Allowance::Texts, "\\(kg/m"};

// The edema mark is a picture taller than its dot, which stands under its class word.
const Allowance kEdemaMark{"OPTIMAL|LOW EDEMA|EDEMA", Allowance::Pictures, "imgBodyTypeMarkNUVAAndNUVEK"};

// The edema words of the NUVA sheet: "LOW EDEMA" starts before "OPTIMAL" ends and reaches "EDEMA".
const Allowance kNuvaEdemaWords{"OPTIMAL|LOW EDEMA", Allowance::Texts, "LOW EDEMA|EDEMA"};

// In ENGLISH the NUVA sheet's last edema word, in arial, reaches 0.6 mm into the
// practical block's title at x 128.
const Allowance kNuvaEdemaAndPracticalTitle{"EDEMA", Allowance::Texts, "Practical.*"};

// The imperial sheet's note on a ratio of the waters over its range: two lines 3 mm apart at 8 points
// (in the wider faces the first line's end wraps onto the second).
const Allowance kRatioNote{"In case of ratio .*|r?, ", Allowance::Texts, "body type is not displayed\\."};

// The sheets checked, each with the countries its tables distinguish and the
// overlaps it makes on purpose.
const Sheet kSheets[] = {
    {"DELKAR DORE II",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {kSquared,
      // Where the sheet's own places leave too little room whatever the background:
      // the last label of the fat scales reaches the unit "(%)", a weight of 100 kg
      // or more reaches its range, and the protein range touches the ECW word.
      {" 150", Allowance::Texts, "\\(%\\)"},
      {"1\\d\\d\\.\\d", Allowance::Texts, "\\[.*\\]"},
      {"\\[.*\\]", Allowance::Texts, "/\\w+\\.?"},
      // The control-target headings stand 8 mm apart, room for the Korean and Japanese
      // words; the shipped English "Optimal" reaches "Over" where the size is 8 points.
      // (The export of the EZA segment words reads the same key, so it keeps its text.)
      {"Optimal", Allowance::Texts, "Over"},
      // In the Chinese font, which stands lower and taller than the Western one, a
      // segment's mass touches its share of the standard, and a predicted visceral
      // fat area the scale label under it.
      {"\\d+\\.\\d\\d", Allowance::Texts, "\\d+%"},
      {" \\d+(\\.\\d)?", Allowance::Texts, " \\d+"}}},
    {"EZA 461", {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"}, {kSquared}},
    {"EZA 868", {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"}, {kSquared, kEdemaMark}},
    {"TRELLIMAR 527", {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"}, {kSquared, kEdemaMark}},
    {"QALM 810",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {// The control-target headings stand 10 mm apart; the shipped English "Optimal"
      // reaches "Over" in the JAPAN font.
      {"Optimal", Allowance::Texts, "Over"},
      // In JAPAN the abdominal block's fat mass under the prediction stands against
      // the prediction's visceral-fat figure of the present year.
      {" \\d+\\.\\d", Allowance::Texts, " \\d+"},
      // The small 2 of the BMI unit stands against the "m" of "(kg/m" in the
      // wider Korean face; in GERMAN the smaller unit starts under the last BMI label.
      {"\\(kg/m", Allowance::Texts, "2|\\d+[.,]\\d\\d"}}},
    {"PYRANO DORE",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {kSquared,
      // In the main table the protein range stands against the extracellular water's
      // word below it, and the protein word against the mineral range beside it.
      {"\\[.*\\]", Allowance::Texts, "/\\w+"},
      // The practical panel's title shares its line with the impedance 40 mm on;
      // the shipped English title "Practical: body composition" reaches it.
      {"Practical.*", Allowance::Texts, "Impedance : .*"},
      // The segment words stand 10.7 to 11.2 mm apart; the default "Normal" (a key the
      // DELKAR DORE II page reads too) is about 11 mm wide at 9 points.
      {"Normal", Allowance::Texts, "Normal"},
      // The ENGLISH abdominal advice lines stand 3 mm apart at 8 points, the first 3 mm
      // under the template: descenders reach the next line.
      {"Your (visceral|waist).*", Allowance::Texts, "Your (visceral|waist).*|[A-Z][a-z]+ [a-z].*\\."}}},
    {"SUVO RUNO", {"KOREA", "ENGLISH", "GERMAN", "CHINA", "JAPAN", "ETC COUNTRY"}, {kSquared}, true},
    {"RUNO 627", {"KOREA", "ENGLISH", "GERMAN", "CHINA", "JAPAN", "ETC COUNTRY"}, {kSquared}, true},
    // The small "2" of the BMI unit "(kg/m2)" stands on the opening and the closing on purpose.
    {"OBRU 6.6 DORE",
     {"KOREA", "JAPAN", "ENGLISH", "CHINA"},
     {{"\\(kg/m", Allowance::Texts, "2"}, {"2", Allowance::Texts, "\\)"}}},
    // The fat-type bracket "((  ))" is printed round the background's type word.
    {"MIRDA 4.4 DORE",
     {"KOREA", "JAPAN", "ENGLISH", "CHINA"},
     {{"\\(kg/m", Allowance::Texts, "2"},
      {"2", Allowance::Texts, "\\)"},
      {"\\(\\( +\\)\\)", Allowance::Captions, "피하형|내장형|Subcut\\.|Visceral"}}},
    // Its own sheet in KOREA only; elsewhere the model gets the SUVO 582 sheet. The
    // control-target headings stand 10 mm apart: the shipped English "Optimal" reaches "Over".
    {"PLUSOMRE 414", {"KOREA"}, {kSquared, {"Optimal", Allowance::Texts, "Over"}}},
    // The KOREA segmental rows stand 2 mm apart: a mass in kg reaches the
    // percentage printed under it; a leg mass of two digits reaches the
    // practical panel's first part.
    {"QALM 610",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA"},
     {kSquared,
      {"\\d+\\.\\d\\d kg", Allowance::Texts, "\\d+ %"},
      {"Water:.*|\\[[\\d.]+-[\\d.]+\\]", Allowance::Texts, "\\d\\d\\.\\d\\d kg"},
      // The fat-type bracket is printed round the background's type word.
      {"\\( +\\)", Allowance::Captions, "Subcut\\.|Visceral"}}},
    // Outside JAPAN (where it is the DELKAR DORE II page). The small "2" of the BMI
    // unit stands on the opening and the closing on purpose. The prediction's
    // four-digit metabolic rates at x 118.7 reach the abdominal box's right edge and
    // the bottom panel's frame; the control-target headings keep 8 points in their
    // 10 mm cells, where the shipped English "Optimal" reaches "Over".
    // Page 3 (on screen in every country, on paper in KOREA; a background in KOREA
    // and ENGLISH only) prints CHINA and GERMAN in the Korean layout: its sentence
    // lines stand 3.5 mm apart at 9 points, where the Chinese face's Korean letters
    // touch the next line; in GERMAN the long segmental comment, cut in slices of 39
    // from y 137, reaches the abdominal remark at y 155, and the sentence's class
    // judgement, the same broken text as the class comment there, reaches it.
    {"DELKAR DORE",
     {"KOREA", "ENGLISH", "CHINA", "GERMAN", "ETC COUNTRY"},
     {{"\\(kg/m", Allowance::Texts, "2"},
      {"2", Allowance::Texts, "\\)"},
      {"^ \\d{4}$", Allowance::Lines, ""},
      {"Optimal", Allowance::Texts, "Over"},
      {"고객님은 .*|면적은 .*", Allowance::Texts, "면적은 .*|.*입니다\\."},
      {".*", Allowance::Texts, "Bauchfett erhöht.*"},
      {".*입니다\\.", Allowance::Texts, "Ihr .*"}}},
    // The last BMI label stands 2 mm before its tick at the end of the scale and
    // reaches the unit; in JAPAN the control-target headings keep 8 points in their
    // 10 mm cells, where the shipped English "Optimal" reaches "Over".
    {"QALM 410",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA"},
     {kSquared, {"\\d+\\.\\d\\d", Allowance::Texts, "\\(kg/m"}, {"Optimal", Allowance::Texts, "Over"}}},
    // The adult sheet of RUNO 627 (the VESTRA 730 sheet): its own panels in ENGLISH.
    // The control-target headings stand 10 mm apart: the shipped English "Optimal" reaches
    // "Over". The practical panel leaves its title 50 mm before the weight line, less than
    // the shipped English title takes in the Chinese font; its parts stand 17 to 18 mm
    // apart, where a range of three-digit limits reaches the next part's range.
    {"RUNO 627",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {{"Optimal", Allowance::Texts, "Over"},
      {"Practical.*", Allowance::Texts, "Weight.*"},
      {"\\[\\d+\\.\\d-[\\d.]+\\]", Allowance::Texts, "\\[[\\d.]+-[\\d.]+\\]"}},
     false,
     false,
     "RUNO 627 adult"},
    // The SUVO 582 sheet in each country its section table tells apart, then the
    // same sheet for the adults of SUVO RUNO and for PLUSOMRE 414 outside KOREA.
    // The control-target headings (KOREA, JAPAN, CHINA) stand 10 mm apart: the
    // shipped English "Optimal" reaches "Over".
    {"SUVO 582 DORE",
     {"KOREA", "JAPAN", "CHINA", "GERMAN", "ENGLISH", "ETC COUNTRY"},
     {kSquared, {"Optimal", Allowance::Texts, "Over"}}},
    {"SUVO RUNO",
     {"KOREA", "ENGLISH", "JAPAN"},
     {kSquared, {"Optimal", Allowance::Texts, "Over"}},
     false,
     false,
     "SUVO RUNO adult"},
    {"PLUSOMRE 414", {"JAPAN", "ENGLISH", "CHINA"}, {kSquared, {"Optimal", Allowance::Texts, "Over"}}},
    // The one page of the two models. The edema mark is a picture taller than its
    // dot; the three edema words stand 7 to 13 mm apart, less than the shipped
    // words take in most faces; in ENGLISH the last reaches the practical title.
    {"NUVA",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {kSquared, kEdemaMark, kNuvaEdemaWords, kNuvaEdemaAndPracticalTitle}},
    {"NUVEK",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {kSquared, kEdemaMark, kNuvaEdemaWords, kNuvaEdemaAndPracticalTitle}},
    // The imperial sheet: every TRELLIMAR 520 measurement (members in either unit) and the
    // members in pounds of the models that draw it, on their own " INCH" backgrounds.
    // The two lines of the note on a ratio over its range stand 3 mm apart at 8 points.
    {"TRELLIMAR 520", {"KOREA", "ENGLISH", "JAPAN"}, {kSquared, kRatioNote}, false, true},
    {"TRELLIMAR 520", {"ENGLISH"}, {kSquared, kRatioNote}},
    {"QALM 410", {"KOREA", "ENGLISH"}, {kSquared, kRatioNote}, false, true},
    {"DELKAR DORE II", {"ENGLISH", "GERMAN"}, {kSquared, kRatioNote}, false, true},
    {"QALM 810", {"ENGLISH", "GERMAN"}, {kSquared, kRatioNote}, false, true},
    {"SUVO 582 DORE", {"KOREA", "ENGLISH"}, {kSquared, kRatioNote}, false, true},
    {"EZA 461", {"KOREA", "ENGLISH"}, {kSquared, kRatioNote}, false, true},
    {"EZA 868", {"ENGLISH"}, {kSquared, kRatioNote}, false, true},
    {"TRELLIMAR 527", {"ENGLISH", "GERMAN"}, {kSquared, kRatioNote}, false, true},
    {"BREV 240", {"ENGLISH"}, {kSquared, kRatioNote}, false, true},
    // The BREV 240 sheet of members in kilograms. Its control-target headings stand
    // 10 mm apart, where the shipped "Optimal" reaches "Over"; a weight of 100 kg or
    // more, printed at x 12.2, reaches its range at x 20.
    {"BREV 240",
     {"KOREA", "ENGLISH"},
     {{"Optimal", Allowance::Texts, "Over"}, {"1\\d\\d\\.\\d", Allowance::Texts, "\\[.*\\]"}}},
    // The pedometer page (one for every model) in each country its sections tell apart.
    {"SUVO 582 DORE", {"JAPAN", "CHINA", "ENGLISH", "GERMAN", "KOREA"}, {}, false, false, "pedometer", true},
};

}  // namespace

TEST_F(SheetLayout, EveryPageFitsItsBackground) {
    // TORVANEL_LAYOUT_MODEL=<model> checks that model's pages alone.
    const QString only = qEnvironmentVariable("TORVANEL_LAYOUT_MODEL");
    for (const Sheet& sheet : kSheets)
        for (const char* country : sheet.countries) {
            if (!only.isEmpty() && only != QLatin1String(sheet.model) && (!sheet.name || only != QLatin1String(sheet.name)))
                continue;
            SCOPED_TRACE(std::string(sheet.model) + " " + country);
            const QStringList problems = problemsOf(sheet, country);
            EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n"
                                            << problems.join("\n").toStdString();
        }
}

TEST_F(SheetLayout, ALineMovedOneMillimetreUnderTheValuesIsFound) {
    // The row lines of the DELKAR DORE II body composition run in the gaps
    // between one row's values and the next row's words; a millimetre either way
    // puts them through the texts of some country.
    for (const double shift : {-1.0, 1.0}) {
        SCOPED_TRACE(shift);
        picgen::Picture_Layout layout;
        QString error;
        ASSERT_TRUE(picgen::Read_Layout(layout_check::Layout_Folder() + "dk2_main.layout", "ENGLISH", layout, error));
        bool moved = false;
        for (picgen::Layout_Step& step : layout.steps)
            if (step.kind == picgen::Layout_Step::HLines && step.numbers.size() > 2 &&
                std::abs(step.numbers[2] - 67.95) < 0.01) {
                for (size_t i = 2; i < step.numbers.size(); ++i) step.numbers[i] += shift;
                moved = true;
            }
        ASSERT_TRUE(moved);
        replaced = &layout;
        QStringList problems;
        for (const char* country : {"ENGLISH", "GERMAN"}) problems << problemsOf(kSheets[0], country);
        replaced = nullptr;
        EXPECT_FALSE(problems.filter(QRegularExpression("crosses the line \\(5\\.0, (6[6-9]|7[6-9]|8[6-9])")).isEmpty())
            << problems.join("\n").toStdString();
    }
}

TEST_F(SheetLayout, TheShippedTextsNameTheGender) {
    // The EZA member header takes its gender words from the shipped Language.ini;
    // without them it printed the sex code.
    strSelectMachine = "EZA 461";
    strMultiCountry = "ENGLISH";
    openComments("ENGLISH");
    const qint64 member = addMember("G1", "0");
    addMeasure(member, "G1", "2024-05-06", "10:11:12", sparseRow());
    layout_check::Font_Canvas page;
    Sheet_Targets.picMemberResult = &page;
    platform::Recordset rs = measures(member);
    Result_Page_Dispatch("EZA 461", "ENGLISH", false, false).entries[0].run(static_cast<int32_t>(member), rs, 0);
    EXPECT_NE(page.FindText("Female"), nullptr) << page.Dump().toStdString();
}
