// The activity-energy attainment of the current and the previous period (their
// dates, average activity energy and the share of the pedometer's target it
// reaches), and the practical block beside it: the standard, current and
// previous-period body composition in rows with a stacked bar, and the body-fat
// percentages under the attainment. Screen and paper share one drawer; the
// screen side writes the export record.
#include "sheets/pedometer/pedometer_attainment.h"

#include "database/database_files.h"
#include "database/measure_queries.h"
#include "foundation/dates.h"
#include "foundation/export_records.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/engine/panel_tables.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/pedometer/pedometer_sections.h"

#include <array>
#include <optional>

namespace ModResultPrintLifeCorder {
namespace {

using F = Lifecorder_Field;

// One side of the section: the screen side writes the export record, paper does not.
struct Side {
    // The canvas is held by reference, so the Side may only live as long as the screen target or
    // printer it was made from.
    platform::Canvas& target;
    bool paper;
    // Drawing code calls this for both sides without asking which one it is on. On paper the call
    // does nothing, so a print run leaves the values the screen side exported as they are.
    void put(F field, const QString& text) const {
        if (!paper) Lifecorder_Data_For_Interface.set(field, text);
    }
};

Side screenSide() { return {LifeCorder_Target(), false}; }
Side paperSide() { return {Sheet_Printer(), true}; }

// The fonts of the section, by country.
constexpr std::array<kit::In_Country_Text, 4> kAverageFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};
constexpr std::array<kit::In_Country_Text, 4> kJapanFace{{{"JAPAN", "ＭＳ ゴシック"}}};
constexpr kit::Panel_Font kAverageFont = kit::Country_Font(10, kit::Panel_Font::On, kAverageFaces, "굴림체");
constexpr kit::Panel_Font kBodyFatFont = kit::Country_Font(10, kit::Panel_Font::On, kJapanFace, "굴림체");
constexpr kit::Panel_Font kRowDateFont = kit::Country_Font(7, kit::Panel_Font::Off, kJapanFace, "굴림");
constexpr kit::Panel_Font kRowDateFontPaper = kit::Country_Font(6, kit::Panel_Font::Off, kJapanFace, "굴림");
constexpr kit::Panel_Font kRowValueFont = kit::Country_Font(9, kit::Panel_Font::Off, kJapanFace, "굴림");

// Horizontal offsets by country: the period texts and the practical rows.
double periodDx() { return Country_Is("JAPAN") ? 0 : Country_Is("CHINA") ? 0.1 : 0.8; }
// Moves only the value columns of practicalRow. The row dates, the bars and the "-" marks of
// previousRowMarks keep the same x in every country.
double rowDx() { return Country_Is("JAPAN") ? 0 : Country_Is("CHINA") ? 0.1 : 0.5; }

// A date text of the entry; today when it is none.
QDate dayOr(const QString& text) {
    const QString t = text.trimmed();
    // Cutting to ten characters drops a time part, so "2020-05-07 13:20" reads as 7 May 2020.
    // Texts that are not ISO dates get a second try through Read_Date_Text.
    QDate date = QDate::fromString(t.left(10), Qt::ISODate);
    if (!date.isValid()) date = Read_Date_Text(t);
    return date.isValid() ? date : QDate::currentDate();
}

QString monthDay(const QDate& d) { return platform::vbFormatDate(d, "mm" + strDateSeparator + "dd"); }

// A whole number right-aligned in four characters.
QString fourWide(double value) { return platform::vbFormat(platform::vbFormat(value, "###0"), "@@@@"); }

// The pedometer days of 50 steps or more of the member and pedometer in from..to.
constexpr const char* kStepDays = "FROM life_corder_record_data WHERE lc_data_torvanel_id = ? AND lc_data_cpu_no = ? "
                                  "AND lc_data_step_count >= 50 AND lc_data_date BETWEEN ? AND ?";

// The average activity energy of those days without the first and last pedometer
// day: no value when the aggregate has no row, a Null value when no day counts.
std::optional<platform::DbValue> averageAee(const QString& id, const QString& cpu, const QDate& from, const QDate& to,
                                            const QDate& first, const QDate& last) {
    // kStepDays supplies the first four placeholders and this line adds two more. The parameters
    // below must keep that order: member, pedometer, from, to, first, last.
    const QString sql = QStringLiteral("SELECT AVG(lc_data_aee) AS average_aee ") + kStepDays +
                        " AND lc_data_date <> ? AND lc_data_date <> ?";
    const platform::DbParams params = {id, cpu, from, to, first, last};
    // Logged before the query is opened, so the statement is on record even when opening it fails.
    Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
    const platform::Recordset rs = objLifeCorderDB.OpenRecordset(sql, params);
    // An average without GROUP BY gives one row even when no day matches, so a period without
    // counted days normally arrives as a Null value and not here. attainment treats the two cases
    // differently.
    if (rs.IsEOF()) return std::nullopt;
    return rs.Fields("average_aee");
}

// The last measurement of the member in from..to, by received date and time
// (of two at the same time the later stored); closed when none. Only that row
// is read, however many the period holds, and of it the fields a practical row
// and the body fat print.
platform::Recordset lastMeasurementIn(double pinfoIndex, const QDate& from, const QDate& to) {
    // A previous-period row and its body fat are printed from this column list alone. A new value
    // for kind 3 in practicalRow has to be added here too. The standard-weight and fat-range
    // columns are not selected, so the result cannot serve as a kind 1 row.
    Sql_Query q{"SELECT received_date, sex, age, weight, tbw_quantity, protein_quantity, mineral_quantity, "
                "mbf_quantity, pbf_rate FROM member_data",
                "pinfo_index = ? AND received_date BETWEEN ? AND ?",
                "ORDER BY received_date DESC, received_time DESC, simple_index DESC LIMIT 1",
                {static_cast<qlonglong>(pinfoIndex), from.toString(Qt::ISODate), to.toString(Qt::ISODate)}};
    platform::Recordset rs = Open_Filtered_Recordset(q);
    if (rs.IsEOF()) return {};
    return rs;
}

// A stored number text: "" for Null, "0" for a blank value.
QString numberText(const platform::Recordset& rs, const char* column) {
    // Null and blank must stay apart: the empty text makes the body-fat steps print "-", while a
    // blank field is shown as a zero value.
    if (kit::Field_Is_Null(rs, column)) return {};
    const QString text = kit::Field_Text(rs, column);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// The five "-" marks of the previous practical row.
void previousRowMarks(platform::Canvas& target) {
    // The marks stand at y 80, the line on which practicalRow prints kind 3, so they replace that
    // row and must not be drawn together with it.
    for (double x : {156, 166, 176, 186, 196}) Print_Text_At(target, x, 80, "-");
}

// ---- one practical row ----

struct Row_Fields {
    F date, weight, water, protein, mineral, fat;
};
// Indexed by kind - 1, so the order is standard, current, previous. The standard row has no date;
// its first entry only fills the slot, because practicalRow writes the date field for kinds 2 and
// 3 alone.
constexpr Row_Fields kRowFields[] = {
    {F::std_weight, F::std_weight, F::std_tbw, F::std_protein, F::std_mineral, F::std_mbf},
    {F::current_date, F::current_weight, F::current_tbw, F::current_protein, F::current_mineral, F::current_mbf},
    {F::before_date, F::before_weight, F::before_tbw, F::before_protein, F::before_mineral, F::before_mbf},
};

struct Bar_Colours {
    platform::VbColor water, protein, mineral, fat;
};
constexpr Bar_Colours kColours{platform::vbRGB(19, 99, 148), platform::vbRGB(168, 192, 208),
                               platform::vbRGB(203, 208, 213), platform::vbRGB(98, 147, 192)};
constexpr Bar_Colours kGreys{platform::vbRGB(114, 113, 114), platform::vbRGB(201, 202, 202),
                             platform::vbRGB(239, 239, 239), platform::vbRGB(159, 159, 160)};

// Rounded to one decimal as the mask "##0.0" rounds (halves away from zero).
float oneDecimal(float value) { return static_cast<float>(platform::vbVal(platform::vbFormat(value, "##0.0"))); }

void practicalRow(const char* name, const Side& s, const platform::Recordset& rs, int16_t kind) {
    kit::SectionRun run(name, &s.target);
    // Any other kind would index outside kRowFields, and the public row functions pass their
    // argument on unchecked.
    if (kind < 1 || kind > 3) return;
    platform::Canvas& t = s.target;
    const Row_Fields& fields = kRowFields[kind - 1];
    const double o = rowDx();
    if (kind > 1)
        run.step([&] {
            // The paper font is one step smaller than the screen font, and the date starts half a
            // millimetre further right on paper.
            kit::Set_Panel_Font(t, s.paper ? kRowDateFontPaper : kRowDateFont);
            const QString date = kit::Field_Is_Null(rs, "received_date")
                                     ? QString()
                                     : platform::vbFormatDate(rs.Fields("received_date").toDate(),
                                                              "yy" + strDateSeparator + "mm" + strDateSeparator + "dd");
            // The date sits 3.5 mm below the top of its row: 73.5 for the row at 70 and 83.5 for
            // the row at 80.
            Print_Text_At(t, s.paper ? 141 : 140.5, kind == 2 ? 73.5 : 83.5, date);
            s.put(fields.date, date);
        });
    // Declared outside the steps because reading, calculating, printing and the bar are separate
    // steps that hand their results on through these variables.
    QString sex, weightText, water, protein, mineral, fat;
    int16_t age = 0;
    run.step([&] {
        sex = kit::Field_Text(rs, "sex");
        age = static_cast<int16_t>(kit::Field_Whole(rs, "age"));
        // The standard row is built around std_weight, not the measured weight. All its limit
        // values are looked up for that weight.
        weightText = numberText(rs, kind == 1 ? "std_weight" : "weight");
        water = kit::Field_Is_Null(rs, "tbw_quantity") ? QString()
                                                       : platform::vbFormat(kit::Field_Text(rs, "tbw_quantity"), "#00.0");
        protein = kit::Field_Text(rs, "protein_quantity");
        mineral = kit::Field_Text(rs, "mineral_quantity");
        fat = kit::Field_Text(rs, "mbf_quantity");
    });
    const float base = static_cast<float>(platform::vbVal(weightText));
    float shareValues[4] = {};
    const double y = kind == 1 ? 60 : kind == 2 ? 70 : 80;
    run.step([&] {
        if (kind == 1) {
            // The standard body water from the limits feeds only the bar. The printed water is
            // worked out below as a remainder, so the two can differ slightly.
            const float w = Get_Measure_Data_Limit_Value(sex, age, base, 2, "TBW", 0);
            // Standard protein is the midpoint of the values for limits 1 and 3, rounded to one
            // decimal. With 8.0 and 10.5 the midpoint 9.25 becomes 9.3.
            const float p = oneDecimal((Get_Measure_Data_Limit_Value(sex, age, base, 1, "PROTEIN", 0) +
                                        Get_Measure_Data_Limit_Value(sex, age, base, 3, "PROTEIN", 0)) / 2);
            const float m = oneDecimal(Get_Measure_Data_Limit_Value(sex, age, base, 2, "MINERAL", 0));
            // The analyser's fat range while the limit record holds this weight as its standard.
            float f = 0;
            // MeasureInfo_Weight is shared state filled elsewhere, so the exact comparison checks
            // that it belongs to this standard weight before the fat range of the row is used.
            // With a range of 8.5 to 17.0 the midpoint is 12.75, which is rounded to 12.8 further
            // down.
            if (base == MeasureInfo_Weight.standard) {
                const auto rounded = [&](const char* column) {
                    return static_cast<float>(platform::vbVal(platform::vbFormat(numberText(rs, column), "#0.0")));
                };
                f = (rounded("mbf_standard_under") + rounded("mbf_standard_over")) / 2;
            }
            // Reached with 0 when the weights differ, and also when both ends of the stored range
            // are 0 or blank. Either way the fat standard then comes from the limit lookup.
            if (f == 0) f = Get_Measure_Data_Limit_Value(sex, age, base, 2, "MBF", -1);
            f = oneDecimal(f);
            // Water takes what the other three leave of the standard weight, so that the printed
            // parts add up to it. For 60.0 with protein 9.6, mineral 3.3 and fat 10.5 the sum is
            // 23.4 and water prints as 36.6. Protein, mineral and fat must already be rounded
            // here, or the printed figures would not add up.
            const float cut = Set_Decimal_Point_Cut_Off(base - (p + m + f), 2);
            water = platform::vbFormat(cut, "##0.0");
            protein = platform::vbFormat(p, "##0.0");
            mineral = platform::vbFormat(m, "##0.0");
            fat = platform::vbFormat(f, "##0.0");
            // The order water, protein, mineral, fat is fixed: the segment colours below are
            // matched to it by position.
            shareValues[0] = w, shareValues[1] = p, shareValues[2] = m, shareValues[3] = f;
        } else {
            // Water was already formatted with two forced integer digits when read. This second
            // pass drops a leading zero, so 5.0 does not print as 05.0.
            water = platform::vbFormat(water, "##0.0");
            protein = platform::vbFormat(protein, "##0.0");
            mineral = platform::vbFormat(mineral, "##0.0");
            fat = platform::vbFormat(fat, "##0.0");
            const QString* texts[] = {&water, &protein, &mineral, &fat};
            // The bar values are parsed back from the formatted texts, so the segments rest on the
            // same rounded figures that are printed beside them.
            for (int i = 0; i < 4; ++i) shareValues[i] = static_cast<float>(platform::vbVal(*texts[i]));
        }
    });
    run.step([&] {
        kit::Set_Panel_Font(t, kRowValueFont);
        const QString weight = platform::vbFormat(weightText, "##0.0");
        // A weight of three integer digits starts 1.5 mm further left to make room for the extra
        // digit: 100.0 at 152.5 and 65.0 at 154, before the country offset.
        const double weightX = !weight.isEmpty() && base >= 100 ? 152.5 : 154;
        Print_Text_At(t, weightX + o, y, weight);
        Print_Text_At(t, 164 + o, y, water);
        Print_Text_At(t, 175 + o, y, protein);
        Print_Text_At(t, 185 + o, y, mineral);
        Print_Text_At(t, 194 + o, y, fat);
        s.put(fields.weight, weight);
        s.put(fields.water, water);
        s.put(fields.protein, protein);
        s.put(fields.mineral, mineral);
        s.put(fields.fat, fat);
    });
    // A row without any of the four (a measurement of the weight alone) has no bar:
    // the rest of an empty sum would fill it with fat.
    if (shareValues[0] + shareValues[1] + shareValues[2] + shareValues[3] == 0) return;
    run.step([&] {
        int shares[4];
        kit::Practical_Shares(shareValues, shares);
        const Bar_Colours& c = s.paper && !tfResultPrintColor ? kGreys : kColours;
        const platform::VbColor colours[] = {c.water, c.protein, c.mineral, c.fat};
        // Set before the boxes so that the black outline, drawn over each coloured box, leaves its
        // inside unfilled and the colour visible.
        t.SetFillStyle(platform::vbFSTransparent);
        double x = 94;
        for (int i = 0; i < 4; ++i) {
            // One share unit is 0.4 mm wide, so 100 units span 40 mm, from 94 to 134. Shares of
            // 55, 16, 5 and 24 end at 116, 122.4, 124.4 and 134.
            const double end = x + 0.4 * shares[i];
            t.LineFilledBox(x, y, end, y + 3, colours[i]);
            t.LineBox(x, y, end, y + 3, platform::vbBlack);
            // The next segment starts exactly where this one ended, which keeps the stacked bar
            // free of gaps.
            x = end;
        }
    });
}

// ---- the practical block ----

// A body-fat percentage text: "" for Null, "0" for blank, else "#0.0" (paper "##0.0").
QString bodyFatText(const Side& s, const platform::Recordset& rs) {
    // The empty result for Null is passed through unformatted because practicalBlock tests for it
    // to decide between "-" and a figure.
    const QString text = numberText(rs, "pbf_rate");
    return text.isEmpty() ? text : platform::vbFormat(text, s.paper ? "##0.0" : "#0.0");
}

void practicalBlock(const char* name, const char* rowName, const Side& s, bool previousResult,
                    const QDate& currentStart, const QDate& sheetDay, const QDate& previousStart,
                    const QDate& previousEnd, platform::Recordset& rs) {
    kit::SectionRun run(name, &s.target);
    platform::Canvas& t = s.target;
    double pinfo = 0;
    run.step([&] { pinfo = kit::Field_Val(rs, "pinfo_index"); });
    // Without a member index no measurement can be looked up, so the block draws and exports
    // nothing at all, not even the "-" marks.
    if (pinfo == 0) return;
    bool measured = false;
    // This lookup is only a test for a measurement in the current period. The rows below print
    // `rs`, the measurement of the sheet, and not the row found here.
    run.step([&] { measured = lastMeasurementIn(pinfo, currentStart, sheetDay).IsOpen(); });
    if (!measured) return;
    // The standard row reads std_weight and the fat range from `rs`, so the caller must pass the
    // full measurement of the sheet, placed on the row to print.
    practicalRow(rowName, s, rs, 1);
    practicalRow(rowName, s, rs, 2);
    run.step([&] {
        kit::Set_Panel_Font(t, kBodyFatFont);
        const QString fat = bodyFatText(s, rs);
        if (fat.isEmpty()) {
            Print_Text_At(t, 72, 81.5, "-");
            return;
        }
        // Padded on the left to four characters, so 8.5 and 25.3 both take four places. The "-"
        // starts 2 mm further right than the padded figure.
        Print_Text_At(t, 70, 81.5, platform::vbFormat(fat, "@@@@"));
        s.put(F::current_pbf, fat);
    });
    // Draws only. The export is left to the two callers below, because the fields they have to
    // mark differ.
    const auto noPrevious = [&] {
        Print_Text_At(t, 47, 81.5, "-");
        previousRowMarks(t);
    };
    // False when the current average is Null, when an earlier step failed, or when the previous
    // average could not be read. The previous measurement is then not looked up.
    if (!previousResult) {
        run.step([&] {
            // Also replaces the previous period's dates, which attainment exported earlier, so the
            // record shows no previous period at all.
            for (F f : {F::before_period, F::before_avg_aee, F::before_attainment, F::before_pbf}) s.put(f, "-");
            noPrevious();
        });
        return;
    }
    platform::Recordset previous;
    run.step([&] { previous = lastMeasurementIn(pinfo, previousStart, previousEnd); });
    if (!previous.IsOpen()) {
        run.step([&] {
            // Only the body fat is marked here. With `previousResult` set, attainment has already
            // handled the previous period's dates, average and attainment.
            s.put(F::before_pbf, "-");
            noPrevious();
        });
        return;
    }
    // The previous row comes from the recordset found by lastMeasurementIn, with its own date, and
    // not from `rs`.
    practicalRow(rowName, s, previous, 3);
    run.step([&] {
        kit::Set_Panel_Font(t, kBodyFatFont);
        const QString fat = bodyFatText(s, previous);
        if (fat.isEmpty()) {
            Print_Text_At(t, 47, 81.5, "-");
            s.put(F::before_pbf, "-");
            return;
        }
        Print_Text_At(t, 45, 81.5, platform::vbFormat(fat, "@@@@"));
        s.put(F::before_pbf, fat);
    });
}

// ---- the attainment ----

void attainment(const char* name, const Side& s, const LifeCorder_Period& p, platform::Recordset& rs) {
    kit::SectionRun run(name, &s.target);
    platform::Canvas& t = s.target;
    const QString id = p.strMemberID.trimmed(), cpu = p.strCPUNo.trimmed();
    // Both ends of a period count, so 13 days back gives 14 days and 29 back gives 30.
    const int n = p.tf15Day ? 13 : 29;
    const QDate sheetDay = dayOr(p.strSheetDate), first = dayOr(p.strFirstDate), last = dayOr(p.strLastDate);
    // The two periods have equal length and meet without overlap. For a sheet date of 28 June and
    // the 14-day choice, the current one is 15 to 28 June and the previous one 1 to 14 June.
    const QDate currentStart = sheetDay.addDays(-n), previousEnd = currentStart.addDays(-1),
                previousStart = previousEnd.addDays(-n);
    // A failed step before the current average is read skips the rest; one
    // before the previous average the previous period's values.
    bool ok = true;
    // The step stands before `&& ok` so that its body runs even after an earlier failure; swapped,
    // the short circuit would skip it. Once false, `ok` stays false. Steps called directly on
    // `run` do not affect it.
    const auto step = [&](auto&& body) { ok = run.step(body) && ok; };
    const QString joint = Country_Is("JAPAN") ? " ~ " : " - ";
    const double a = periodDx();
    step([&] {
        t.SetFontSize(7.5);
        t.SetFontBold(false);
        const QString current = monthDay(currentStart) + joint + monthDay(sheetDay);
        Print_Text_At(t, 62.5 + a, 61, current);
        s.put(F::current_period, current);
    });
    step([&] {
        const QString previous = monthDay(previousStart) + joint + monthDay(previousEnd);
        Print_Text_At(t, 37.5 + a, 61, previous);
        s.put(F::before_period, previous);
    });
    // Both period texts are tried before this test, so a failure in the first still leaves the
    // second drawn.
    if (!ok) return;
    std::optional<platform::DbValue> current;
    step([&] { current = averageAee(id, cpu, currentStart, sheetDay, first, last); });
    if (!ok) return;
    const auto dashes = [&](std::initializer_list<std::pair<double, double>> places) {
        for (const auto& [x, y] : places) Print_Text_At(t, x, y, "-");
    };
    // No row at all ends the section here, without the practical block, so the marks of its
    // previous row are drawn directly.
    if (!current) {
        run.step([&] {
            dashes({{72, 67}, {72, 74}, {47, 67}, {47, 74}});
            previousRowMarks(t);
        });
        return;
    }
    bool previousResult = false;
    // Goes through the named public functions instead of practicalBlock, so that screen and paper
    // each run under their own section and row names.
    const auto practical = [&] {
        if (s.paper)
            REAL_Picture_Print_Measure_Practical_LifeCorder(previousResult, currentStart, sheetDay, previousStart,
                                                            previousEnd, first, rs);
        else
            Picture_Print_Measure_Practical_LifeCorder(previousResult, currentStart, sheetDay, previousStart,
                                                       previousEnd, first, rs);
    };
    // A period without counted days still gets its practical block, but `previousResult` is false
    // at this point, so the block shows the previous side as "-" and the previous average is never
    // queried.
    if (current->IsNull()) {
        run.step([&] { dashes({{72, 67}, {72, 74}, {47, 67}, {47, 74}}); });
        practical();
        return;
    }
    // The average as printed (through its text of one decimal), and the share of
    // the target, which divides the average rounded straight to a whole number.
    const auto averageText = [](const platform::DbValue& v) {
        return platform::vbFormat(static_cast<float>(v.toDouble()), "##0.0");
    };
    // The caller must rule out a target of 0 before the division. Printed average and percentage
    // can rest on different whole numbers: 249.46 is printed through 249.5 as 250, while the
    // percentage uses 249, which against a target of 300 gives 83.
    const auto percentOf = [](const platform::DbValue& average, int32_t target) {
        return platform::vbVal(platform::vbFormat(average.toDouble(), "##0")) / target * 100;
    };
    QString currentText;
    step([&] {
        currentText = averageText(*current);
        kit::Set_Panel_Font(t, kAverageFont);
        if (currentText.isEmpty()) {
            Print_Text_At(t, 72, 67, "-");
            s.put(F::current_avg_aee, "-");
            return;
        }
        // Padding to four characters lines the figures up on the right, 85 becoming two blanks and
        // 85. The export takes the same text without the blanks.
        const QString printed = fourWide(platform::vbVal(currentText));
        Print_Text_At(t, 70, 67, printed);
        s.put(F::current_avg_aee, printed.trimmed());
    });
    step([&] {
        const int32_t target = Get_Target_Aee_Last_Value(id, cpu, first, currentStart, sheetDay);
        // The test uses the one-decimal text, so an average of 0.04, shown as 0.0, gets "-"
        // instead of a percentage. A target of 0 means none was found, its value was Null or 0, or
        // its query failed.
        if (platform::vbVal(currentText) == 0 || target == 0) {
            Print_Text_At(t, 72, 74, "-");
            s.put(F::current_attainment, "-");
            return;
        }
        const QString printed = fourWide(percentOf(*current, target));
        Print_Text_At(t, 70, 74, printed);
        s.put(F::current_attainment, printed.trimmed());
    });
    // A failure while printing the current figures skips the previous ones too, but the practical
    // block at the end is still drawn, with `previousResult` false.
    if (ok) {
        std::optional<platform::DbValue> previous;
        step([&] { previous = averageAee(id, cpu, previousStart, previousEnd, first, last); });
        if (ok && !previous) {
            run.step([&] {
                dashes({{47, 67}, {47, 74}});
                s.put(F::before_avg_aee, "-");
                s.put(F::before_attainment, "-");
            });
        } else if (ok) {
            // Set as soon as the query has given a row, even one with a Null average: a previous
            // measurement may exist without pedometer days, and practicalBlock should still look
            // for it.
            previousResult = true;
            QString previousText;
            // These two steps use `run` directly, so a failure in one neither stops the other nor
            // clears `previousResult`.
            run.step([&] {
                if (previous->IsNull()) {
                    Print_Text_At(t, 47, 67, "-");
                    s.put(F::before_avg_aee, "-");
                    return;
                }
                previousText = averageText(*previous);
                const QString printed = fourWide(platform::vbVal(previousText));
                Print_Text_At(t, 45, 67, printed);
                s.put(F::before_avg_aee, printed.trimmed());
            });
            run.step([&] {
                // Each period is measured against its own target, the one stored on the latest
                // counted day inside it. A target changed between the periods therefore does not
                // alter the previous percentage.
                const int32_t target = Get_Target_Aee_Last_Value(id, cpu, first, previousStart, previousEnd);
                if (platform::vbVal(previousText) == 0 || target == 0) {
                    Print_Text_At(t, 47, 74, "-");
                    s.put(F::before_attainment, "-");
                    return;
                }
                const QString printed = fourWide(percentOf(*previous, target));
                Print_Text_At(t, 45, 74, printed);
                s.put(F::before_attainment, printed.trimmed());
            });
        }
    }
    // Last, because it needs the final `previousResult` and may overwrite the previous-period
    // export fields written above.
    practical();
}

}  // namespace

int32_t Get_Target_Aee_Last_Value(const QString& strMemberID, const QString& strCPUNo, const QDate& excluded,
                                  const QDate& from, const QDate& to) {
    const char* const name = "Get_Target_Aee_Last_Value";
    Fill_LogSave("FUNCTIOM", name, 4);
    try {
        // Only one day is left out, which attainment fills with the first pedometer day. The last
        // pedometer day can supply the target although averageAee leaves it out.
        const QString sql = QStringLiteral("SELECT lc_data_target_aee ") + kStepDays +
                            " AND lc_data_date <> ? ORDER BY lc_data_date DESC LIMIT 1";
        const platform::DbParams params = {strMemberID.trimmed(), strCPUNo.trimmed(), from, to, excluded};
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        const platform::Recordset rs = objLifeCorderDB.OpenRecordset(sql, params);
        // The latest day alone decides. When its target is Null the result is 0, and no older day
        // is tried.
        if (rs.IsEOF() || rs.Fields("lc_data_target_aee").IsNull()) return 0;
        // A number that does not convert to a whole number also gives 0, so callers have a single
        // value to test for.
        return platform::vbCLng(rs.Fields("lc_data_target_aee").toDouble()).value_or(0);
    } catch (...) {
        // The error is logged and stops here, so in attainment a failed target query shows as "-"
        // and does not count as a failed step.
        kit::SectionRun::logCurrentError(name);
        return 0;
    }
}

// The screen and paper entries differ only in their Side and in the name under which the section
// runs.
void PicTure_Print_LifeCorder_Data_AEE_Attainment(const LifeCorder_Period& p, platform::Recordset& rs) {
    attainment("PicTure_Print_LifeCorder_Data_AEE_Attainment", screenSide(), p, rs);
}
void REAL_PicTure_Print_LifeCorder_Data_AEE_Attainment(const LifeCorder_Period& p, platform::Recordset& rs) {
    attainment("REAL_PicTure_Print_LifeCorder_Data_AEE_Attainment", paperSide(), p, rs);
}

void Picture_Print_Measure_Practical_LifeCorder(bool tfPreviousResult, const QDate& currentStart,
                                                const QDate& sheetDay, const QDate& previousStart,
                                                const QDate& previousEnd, const QDate&, platform::Recordset& rs) {
    // The row name is passed along with the block's own name, so each practicalRow call runs under
    // the name of the matching public row function.
    practicalBlock("Picture_Print_Measure_Practical_LifeCorder", "Measure_Practical_LifeCorder", screenSide(),
                   tfPreviousResult, currentStart, sheetDay, previousStart, previousEnd, rs);
}
void REAL_Picture_Print_Measure_Practical_LifeCorder(bool tfPreviousResult, const QDate& currentStart,
                                                     const QDate& sheetDay, const QDate& previousStart,
                                                     const QDate& previousEnd, const QDate&, platform::Recordset& rs) {
    practicalBlock("REAL_Picture_Print_Measure_Practical_LifeCorder", "REAL_Measure_Practical_LifeCorder", paperSide(),
                   tfPreviousResult, currentStart, sheetDay, previousStart, previousEnd, rs);
}

// Draws one row on its own, without the checks of practicalBlock; a kind outside 1 to 3 draws
// nothing.
void Measure_Practical_LifeCorder(const platform::Recordset& rs, int16_t intKind) {
    practicalRow("Measure_Practical_LifeCorder", screenSide(), rs, intKind);
}
void REAL_Measure_Practical_LifeCorder(const platform::Recordset& rs, int16_t intKind) {
    practicalRow("REAL_Measure_Practical_LifeCorder", paperSide(), rs, intKind);
}

}  // namespace ModResultPrintLifeCorder
