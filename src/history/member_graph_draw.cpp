/*
 * Reads one member's stored values of one item, draws them as a trend graph, and sets finished
 * graphs three to an A4 page for the printer or for bitmap files. Get_Data_Member_Measure_Info
 * fills varGraphData with finished texts and notes the highest and lowest stored value on the way;
 * Chart_Range answers from those notes when asked for the same member, dates and column, and
 * queries the database otherwise. Draw_Trend_Graph turns texts and range into a picture and the
 * plate captions, and a Graph_Sheet carries both to the pages. The points and the noted extremes
 * are globals that the next item query replaces.
 */
#include "history/member_graph_draw.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "foundation/dates.h"
#include "foundation/fonts.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/units.h"
#include "platform/checked_file.h"
#include "platform/picture.h"
#include "platform/printer_canvas.h"
#include "platform/raster_canvas.h"
#include "platform/vbformat.h"

#include <QBuffer>
#include <QDate>
#include <QDir>

namespace member_graph {

// The position is the item number used throughout: Get_Field_Name_Select_ComboBox_Item_List
// repeats the columns by number, and Plate_Format and Value_Text test 6 and 7 directly. A change
// of order here has to be made in those places too. The last flag sends an item's values and range
// through Get_lb.
const std::array<Graph_Item, 8> kGraphItems = {{
    {"strMeasureGraphSearchWeight", "WEIGHT", "weight", &tfWeightGraphDisplay, true},
    {"strMeasureGraphSearchPBF", "P.B.F.", "pbf_rate", &tfPBFGraphDisplay, false},
    {"strMeasureGraphSearchSLM", "S.L.M.", "muscle_quantity", &tfSLMGraphDisplay, true},
    {"strMeasureGraphSearchMBF", "M.B.F.", "mbf_quantity", &tfMBFGraphDisplay, true},
    {"strMeasureGraphSearchLBM", "L.B.M.", "lbm_quantity", &tfLBMGraphDisplay, true},
    {"strMeasureGraphSearchTBW", "T.B.W.", "tbw_quantity", &tfTBWGraphDisplay, true},
    {"strMeasureGraphSearchBMR", "B.M.R.", "bmr", &tfBMRGraphDisplay, false},
    {"strMeasureGraphSearchWHR", "W.H.R.", "whr_rate", &tfWHRGraphDisplay, false},
}};

std::array<QString, 9> strGraphItemName;
Graph_Data varGraphData;
double dblGraphRecordCount = 0;

namespace {

using platform::vbRGB;

// The plates' value format of an item (the scale labels are "##0.0" for all).
const char* Plate_Format(int item) { return item == 6 ? "#000" : item == 7 ? "##0.00" : "##0.0"; }

// Turns a date in display form into year-first text, whose alphabetical order is also its date
// order, for the comparisons with received_date.
QString Iso(const QString& displayDate) { return Read_Date_Text(displayDate).toString("yyyy-MM-dd"); }

// Both ends of the date range are included. Only the id and the two dates are bound to the
// question marks; select and tail go in as SQL text, so a column name inside them must be a real
// column of member_data.
Sql_Query Range_Query(const QString& select, const QString& id, const QString& start, const QString& end,
                      const QString& tail) {
    return Sql_Query{select, "id_number = ? AND received_date >= ? AND received_date <= ?", tail,
                     {id, Iso(start), Iso(end)}};
}

// The number a stored highest or lowest value stands for (0 for none).
float Range_Number(const platform::DbValue& v) {
    // MAX and MIN over no rows still return one row, holding Null, so a range without measurements
    // becomes 0 here and not at the end-of-rows test in Range_Value.
    if (v.IsNull()) return 0;
    const QString text = v.toText().trimmed();
    if (text.isEmpty()) return 0;
    return static_cast<float>(platform::vbVal(text));
}

// The value is assigned as the last act of the recorded step, so a query that fails or returns no
// row leaves the 0 it started with.
float Range_Value(const QString& procedure, const QString& id, const QString& start, const QString& end,
                  const QString& column, bool maximum) {
    float value = 0;
    Recorded_Step(procedure, [&] {
        const QString alias = maximum ? "MaxValue" : "MinValue";
        Sql_Query q = Range_Query(QString("SELECT %1(%2) AS %3 FROM member_data").arg(maximum ? "MAX" : "MIN", column, alias),
                                  id, start, end, QString());
        platform::Recordset rs = Open_Filtered_Recordset(q);
        if (rs.IsEOF()) return;
        value = Range_Number(rs.Fields(alias));
    });
    return value;
}

// The highest and lowest stored values of the last item query, found while it
// read its rows, for the range of that query. Held only while every value was a
// number (or Null): a text in a number column orders as the database orders
// texts, and is then left to the range queries.
struct Read_Range {
    // Starts false, so Chart_Range goes to the database until an item query has run.
    bool held = false;
    QString id, start, end, column;
    platform::DbValue highest, lowest;
};
Read_Range lastRange;

// Adds one stored value to the extremes. Nulls are passed over, as MAX and MIN do in SQL: 70.5,
// Null, 68.2 gives 70.5 and 68.2. One value that is neither integer nor real clears held, and the
// rest of the rows are then ignored, because extremes found for only some of the rows must not be
// used.
void Take_Into_Range(Read_Range& range, const platform::DbValue& v) {
    if (!range.held || v.IsNull()) return;
    if (v.type() != platform::DbValue::Integer && v.type() != platform::DbValue::Real) {
        range.held = false;
        return;
    }
    const double x = v.toDouble();
    // The first of equal values is kept, as the database's MAX and MIN keep it.
    if (range.highest.IsNull() || x > range.highest.toDouble()) range.highest = v;
    if (range.lowest.IsNull() || x < range.lowest.toDouble()) range.lowest = v;
}

// The country's texts of the pages.
struct Page_Texts {
    QString title, pictureTitle, idLabel, nameLabel, dateLabel, itemPrefix;
    double titleX, pictureTitleX;
};

// The braces fill Page_Texts in the order of its fields, with the two title positions last. The
// long German titles start further left, at 45 and 55 mm where the others start at 80. A country
// not named here gets the English texts.
Page_Texts Page_Texts_For_Country() {
    const QString c = strMultiCountry;
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    if (c == "KOREA")
        return {u("[ 측정결과 그래프 ]"), u("[ 측정결과 그래프 ]"), u("ID 번호  : "), u("회원이름  : "), u("검색날짜 : "),
                u("항목  : "), 80, 80};
    if (c == "JAPAN")
        return {u("[ 測定結果グラフ]"), u("[測定結果グラフ]"), u("ID 番号  : "), u("お名前   : "), u("検索日付 : "),
                u("項目 : "), 80, 80};
    if (c == "CHINA")
        return {u("[ 检索测量图表 ]"), u("[ 检索测量图表 ]"), u("编号  : "), u("姓名  : "), u("检索日期 : "), u("项目  : "),
                80, 80};
    if (c == "GERMAN")
        return {u("[ Graphische Darstellung der Messung ]"), u("[ Graphische Darstellung der Messung ]"), "ID NUM  : ",
                "NAME  : ", "Suchdatum : ", "Element : ", 45, 55};
    return {"[ MEASURE GRAPH ]", "[ MEASURE GRAPH ]", "ID NUM  : ", "NAME  : ", "SEARCH DATE : ", "ITEM  : ", 80, 80};
}

// The slots of a page, millimetres: item line y, black box, graph place and size.
struct Slot {
    double lineY;
    double boxX1, boxY1, boxX2, boxY2;
    double x, y, width, height;
};
// Each black box reaches 0.2 mm beyond its graph on all four sides, which leaves a thin black
// border once the graph is painted over it. In the first slot the graph spans 8 to 183 mm across
// and the box 7.8 to 183.2. A graph that is moved or resized needs its box changed with it.
constexpr Slot kPrintSlots[3] = {
    {40, 7.8, 44.8, 183.2, 110.2, 8, 45, 175, 65},
    {120, 7.8, 124.8, 183.2, 190.2, 8, 125, 175, 65},
    {210, 7.8, 214.8, 183.2, 280.2, 8, 215, 175, 65},
};
constexpr Slot kPictureSlots[3] = {
    {40, 14.8, 44.8, 189.2, 115.2, 15, 45, 174, 70},
    {120, 14.8, 125.8, 189.2, 196.2, 15, 126, 174, 70},
    {210, 14.8, 214.8, 189.2, 285.2, 15, 215, 174, 70},
};
// The resampled graph of a picture page: 9870 x 4005 twips.
constexpr int kResampledWidth = 658, kResampledHeight = 267;

// Needed again after every page header, which leaves the font at size 11 without underline.
void Item_Font(platform::Canvas& page) {
    page.SetFontSize(10);
    page.SetFontBold(true);
    page.SetFontUnderline(true);
}

void Draw_Slot(platform::Canvas& page, const Graph_Sheet& sheet, int item, const Slot& slot, bool picture) {
    const Page_Texts t = Page_Texts_For_Country();
    page.SetCurrentX(8);
    page.SetCurrentY(slot.lineY);
    page.Print(t.itemPrefix + strGraphItemName[static_cast<size_t>(item)] + "   " +
               sheet.maxPlate[static_cast<size_t>(item)].trimmed() + "   " +
               sheet.minPlate[static_cast<size_t>(item)].trimmed());
    // The box is filled, so it has to come before the graph; painted afterwards it would cover it.
    page.LineFilledBox(slot.boxX1, slot.boxY1, slot.boxX2, slot.boxY2, platform::vbBlack);
    QImage graph = sheet.graphs[static_cast<size_t>(item)];
    // Only saved pages are resampled, to a fixed pixel size (9870 twips at 15 to the pixel is
    // 658). A null image is not scaled.
    if (picture && !graph.isNull())
        graph = graph.scaled(kResampledWidth, kResampledHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    page.PaintPicture(platform::Picture::FromImage(graph, strGraphItemName[static_cast<size_t>(item)]), slot.x, slot.y,
                      slot.width, slot.height);
}

// Lays the shown graphs out three to a page; `pageDone(page)` ends each page.
void Lay_Out_Pages(platform::Canvas& page, const Graph_Sheet& sheet, bool picture,
                   const std::function<void(int)>& between, const std::function<void(int)>& progress,
                   const std::function<void()>& newPage, const std::function<void(int)>& pageDone) {
    // The first page must already carry its header, since only the pages begun inside the loop are
    // headed here.
    Item_Font(page);
    // slot counts the graphs on the current page and pages numbers the finished ones from 0. With
    // five graphs shown, the third ends page 0, the fourth starts a new page in slot 0, and the
    // loop leaves slot at 2, so the last test ends page 1.
    int slot = 0, pages = 0;
    for (int item = 0; item < 8; ++item) {
        // Both callbacks also run for items that are not shown, so progress always counts through
        // all eight; either may be empty.
        if (between) between(item);
        if (sheet.shown[static_cast<size_t>(item)]) {
            // The new page waits until another graph needs it. Starting it right after the third
            // graph would leave a headed page without graphs when exactly three or six are shown.
            if (slot == 3) {
                newPage();
                Head_Member_Info_Graph(page, sheet, picture);
                Item_Font(page);
                slot = 0;
            }
            Draw_Slot(page, sheet, item, (picture ? kPictureSlots : kPrintSlots)[slot], picture);
            if (++slot == 3) pageDone(pages++);
        }
        if (progress) progress(item);
    }
    // Ends a page that is only partly filled. A full page was ended in the loop, and with no graph
    // shown slot is still 0 and no page is ended at all.
    if (slot == 1 || slot == 2) pageDone(pages++);
    page.SetFontUnderline(false);
}

// Used for printed pages; saved pages take their font from Country_Font_For instead.
QString Page_Font_Name() {
    const QString c = strMultiCountry;
    if (c == "KOREA") return QString::fromUtf8("굴림");
    if (c == "JAPAN") return QString::fromUtf8("ＭＳ ゴシック");
    if (c == "CHINA") return "Simsun";
    return "arial";
}

// The text of a point's value: the item's format, a mass in the member's unit.
QString Value_Text(float v, int16_t item, const QString& column, bool mass) {
    // The text is rounded, and Draw_Trend_Graph later places the point by this text, not by the
    // stored number: 71.26 in a "##0.0" item is written and plotted as 71.3. The tests by item
    // come first, so items 6 and 7 keep their formats whatever the column.
    if (item == 6) return platform::vbFormat(v, QStringLiteral("#000"));
    if (item == 7) return platform::vbFormat(v, QStringLiteral("##0.00"));
    if (column == QLatin1String("pbf_rate")) return platform::vbFormat(v, QStringLiteral("##0.0"));
    return platform::vbFormat(mass ? Get_lb(v, 1) : v, QStringLiteral("##0.0"));
}

}  // namespace

// Numbers 0 to 7 agree with the columns in kGraphItems. 8 has no entry there, which is why callers
// check the number before they look up the mass flag.
QString Get_Field_Name_Select_ComboBox_Item_List(int16_t item) {
    Fill_LogSave("FUNCTIOM", "Get_Field_Name_Select_ComboBox_Item_List", 4);
    switch (item) {
    case 1: return "pbf_rate";
    case 2: return "muscle_quantity";
    case 3: return "mbf_quantity";
    case 4: return "lbm_quantity";
    case 5: return "tbw_quantity";
    case 6: return "bmr";
    case 7: return "whr_rate";
    case 8: return "fat";
    default: return "weight";
    }
}

int32_t Get_Data_Member_Measure_Info(const QString& id, const QString& start, const QString& end,
                                     const QString& column, int16_t item) {
    const QString name = "Get_Data_Member_Measure_Info";
    Fill_LogSave("FUNCTIOM", name, 4);
    // Points and count are emptied first, so nothing of the previous item remains if this query
    // finds no rows.
    varGraphData = Graph_Data{};
    dblGraphRecordCount = 0;
    const bool mass = item >= 0 && item < 8 && kGraphItems[static_cast<size_t>(item)].mass;
    // The extremes are filed under the arguments exactly as passed, since Chart_Range compares
    // them as texts. held begins true and is withdrawn by a value that is not a number or by a
    // failed read.
    lastRange = Read_Range{true, id, start, end, column, {}, {}};
    const bool read = Recorded_Step(name, [&] {
        // Sorted by date and then time, because the graph joins neighbouring rows from left to
        // right and the date text below is reused only between rows that follow each other. The
        // fields are read by position: 0 date, 1 value, 2 time.
        Sql_Query q = Range_Query("SELECT received_date, " + column + ", received_time FROM member_data", id, start, end,
                                  "ORDER BY received_date, received_time");
        platform::Recordset rs = Open_Filtered_Recordset(q);
        varGraphData.dates.reserve(rs.RecordCount());
        varGraphData.values.reserve(rs.RecordCount());
        varGraphData.times.reserve(rs.RecordCount());
        // A member's dates come a few to a day and the values of an item repeat
        // (a weight to one decimal): a date or value already seen takes its text
        // made then.
        QString storedDate, dateText;
        QHash<float, QString> valueTexts;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const platform::DbValue date = rs.Fields(0), value = rs.Fields(1);
            // Takes the stored number, before rounding and unit conversion, so that the result
            // equals what the database's MAX and MIN would give.
            Take_Into_Range(lastRange, value);
            if (date.IsNull()) {
                varGraphData.dates << QDate::currentDate().toString("yyyy-MM-dd");
            } else {
                const QString stored = date.toText();
                // The null test covers the first row, when no date text has been made yet.
                if (stored != storedDate || dateText.isNull()) {
                    dateText = platform::vbFormatDate(date.toDate(), strDateFormat);
                    storedDate = stored;
                }
                varGraphData.dates << dateText;
            }
            QString text = QStringLiteral("0");
            if (!value.IsNull()) {
                const float v = value.toSingle();
                // A reference into the hash: a value seen for the first time gets a null entry,
                // which the next line fills, and later rows with the same value find it ready.
                QString& kept = valueTexts[v];
                if (kept.isNull()) kept = Value_Text(v, item, column, mass);
                text = kept;
            }
            // Every row adds exactly one entry to each of the three lists, so one index means the
            // same measurement in all of them.
            varGraphData.values << text;
            const platform::DbValue time = rs.Fields(2);
            varGraphData.times << (time.IsNull() ? QString() : platform::vbFormatTime(time.toTime(), strTimeFormat));
        }
    });
    // A read that broke off may have left some rows behind. They are dropped and the extremes
    // withdrawn, so the caller sees a count of 0 and Chart_Range asks the database.
    if (!read) varGraphData = Graph_Data{}, lastRange.held = false;
    dblGraphRecordCount = varGraphData.values.size();
    return static_cast<int32_t>(dblGraphRecordCount);
}

// The item number is not used; it keeps the parameters equal to those of the _inch form, so that
// Chart_Range can call either through one pointer.
float Max_Min_Chart_Data(const QString& id, const QString& start, const QString& end, const QString& column,
                         bool maximum, int16_t) {
    Fill_LogSave("FUNCTIOM", "Max_Min_Chart_Data", 4);
    return Range_Value("Max_Min_Chart_Data", id, start, end, column, maximum);
}

float Max_Min_Chart_Data_inch(const QString& id, const QString& start, const QString& end, const QString& column,
                              bool maximum, int16_t) {
    Fill_LogSave("FUNCTIOM", "Max_Min_Chart_Data_inch", 4);
    return Get_lb(Range_Value("Max_Min_Chart_Data_inch", id, start, end, column, maximum), 2);
}

// Reuses the extremes of the last item query only if member, both dates and column are the same
// texts; the same day written differently leads to two queries instead. Both ways give the stored
// extremes, converted for a mass item, and 0 for both when there are no values.
Graph_Range Chart_Range(const QString& id, const QString& start, const QString& end, const QString& column,
                        int16_t item) {
    const bool mass = item >= 0 && item < 8 && kGraphItems[static_cast<size_t>(item)].mass;
    const Read_Range& r = lastRange;
    if (r.held && r.id == id && r.start == start && r.end == end && r.column == column) {
        // Logs the name of the function that would have run, so the log names the same step
        // whichever way the range is found.
        Fill_LogSave("FUNCTIOM", mass ? "Max_Min_Chart_Data_inch" : "Max_Min_Chart_Data", 4);
        const float highest = Range_Number(r.highest), lowest = Range_Number(r.lowest);
        return mass ? Graph_Range{Get_lb(highest, 2), Get_lb(lowest, 2)} : Graph_Range{highest, lowest};
    }
    const auto range = mass ? Max_Min_Chart_Data_inch : Max_Min_Chart_Data;
    return {range(id, start, end, column, true, item), range(id, start, end, column, false, item)};
}

Graph_Plates Draw_Trend_Graph(platform::Canvas& c, int item, const Graph_Data& data, float maximum, float minimum) {
    // The frame runs from 4m to W - m across and from m to H - 3m down, with m a twentieth of the
    // height; the left margin holds the scale and the lower one the dates. For a height of 4000, m
    // is 200 and the frame reaches from 200 to 3400.
    const double W = c.ScaleWidth(), H = c.ScaleHeight(), m = 0.05 * H;
    c.SetPicture(platform::Picture());
    c.Cls();
    c.LineFilledBox(10, H * 4 / 20, W, H * 16 / 20, vbRGB(236, 234, 235));
    // The added 5 on each side keeps points off the frame's edges and the span at 10 or more even
    // when all values are equal, so the division by top - bottom below is never by zero.
    const double bottom = minimum - 5.0, top = maximum + 5.0;

    const QString c_ = strMultiCountry;
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    // A country without labels of its own takes the English ones.
    const std::pair<QString, QString> labels = c_ == "KOREA" ? std::pair{u("최고  : "), u("최저  : ")}
                                               : c_ == "JAPAN" ? std::pair{u("最大  : "), u("最小  : ")}
                                               : c_ == "CHINA" ? std::pair{u("最高  : "), u("最低  : ")}
                                                               : std::pair{QString("MAX  : "), QString("MIN  : ")};
    const char* format = Plate_Format(item);
    const Graph_Plates plates{labels.first + platform::vbFormat(maximum, format),
                              labels.second + platform::vbFormat(minimum, format)};

    // Without this the frame could be filled and cover the grey band drawn before it.
    c.SetFillStyle(platform::vbFSTransparent);
    c.LineBox(4 * m, m, W - m, H - 3 * m, platform::vbBlack);
    const double G = H - 4 * m;
    // Five lines at quarters of the height, labelled from the top down. A range of 60 to 70 gives
    // 75.0, 70.0, 65.0, 60.0 and 55.0. The label is raised 80 twips to stand beside its line.
    for (int i = 0; i <= 4; ++i) {
        const double y = m + i * G / 4;
        c.Line(4 * m - 50, y, W - m, y, vbRGB(187, 187, 187));
        c.SetCurrentX(0.4 * m);
        c.SetCurrentY(y - 80);
        c.Print(platform::vbFormat(top - i * (top - bottom) / 4, "##0.0"));
    }
    const int n = static_cast<int>(data.values.size());
    // With no points the empty frame and scale remain and the captions are still returned; the
    // return also keeps n from being a zero divisor.
    if (n < 1) return plates;
    const double step = (W - 5 * m) / n;
    std::vector<QPointF> points;
    // y grows downwards, so a value is measured up from the frame's lower edge. At height 4000 and
    // range 60 to 70, a value of 70 lies 15 of 20 units above the bottom: 3400 - 15 * 3200 / 20 =
    // 1000.
    for (int k = 0; k < n; ++k) {
        // With one point, k + 0.5 steps is the middle of the frame.
        const double value = platform::vbVal(data.values[k]);
        points.emplace_back(4 * m + (k + 0.5) * step, (H - 3 * m) - (value - bottom) * G / (top - bottom));
    }
    c.SetFillStyle(platform::vbFSSolid);
    c.SetFillColor(platform::vbRed);
    // The points are laid on as one kept small picture (a graph has thousands).
    const bool stamped = c.StampedCircles();
    c.SetStampedCircles(true);
    for (int k = 0; k < n; ++k) {
        c.Circle(points[k].x(), points[k].y(), 30, platform::vbRed);
        c.SetCurrentX(points[k].x() + 100);
        c.SetCurrentY(points[k].y());
        c.Print(data.values[k]);
    }
    // Gives the canvas back with the setting it came with.
    c.SetStampedCircles(stamped);
    c.SetFillStyle(platform::vbFSTransparent);
    for (int k = 1; k < n; ++k)
        c.Line(points[k - 1].x(), points[k - 1].y(), points[k].x(), points[k].y(), platform::vbRed);
    // With 15 points the dates stand under points 0 and 7; 14 is a multiple of seven too but is
    // the last, and is left out.
    for (int k = 0; k < n && k < data.dates.size(); ++k) {
        // Up to 10 points every date; beyond, every seventh and never the last.
        if (n > 10 && (k % 7 != 0 || k == n - 1)) continue;
        c.SetCurrentX(points[k].x() - 500);
        c.SetCurrentY(H - 2.5 * m);
        c.Print(data.dates[k]);
        // Points of one day are told apart by their times, under the date.
        const bool shared = (k > 0 && data.dates[k - 1] == data.dates[k]) ||
                            (k + 1 < data.dates.size() && data.dates[k + 1] == data.dates[k]);
        // The neighbours are compared even if their own dates are not printed, so a lone date can
        // still carry a time. The size check allows for data with fewer times than dates.
        const QString time = k < data.times.size() ? data.times[k] : QString();
        if (!shared || time.isEmpty()) continue;
        // Centres the time under the date: with a date 1000 wide and a time 600 wide it starts 200
        // further right.
        c.SetCurrentX(points[k].x() - 500 + (c.TextWidth(data.dates[k]) - c.TextWidth(time)) / 2);
        c.SetCurrentY(H - 2.5 * m + c.TextHeight(data.dates[k]));
        c.Print(time);
    }
    return plates;
}

void Printer_Setting_For_Graph(platform::Canvas& printer) {
    Fill_LogSave("FUNCTIOM", "Printer_Setting_For_Graph", 4);
    printer.SetFontName(Page_Font_Name());
    // Paper and orientation exist only on a printer canvas; any other canvas gets just the font
    // and the scale.
    if (auto* paper = dynamic_cast<platform::PrinterCanvas*>(&printer)) {
        paper->SetPaperSize(platform::vbPRPSA4);
        paper->SetOrientation(platform::vbPRORPortrait);
    }
    printer.SetScaleMode(platform::vbMillimeters);
}

void Head_Member_Info_Graph(platform::Canvas& page, const Graph_Sheet& sheet, bool picture) {
    Fill_LogSave("FUNCTIOM", picture ? "Head_SaveImage_Member_Info_Graph" : "Head_Print_Member_Info_Graph", 4);
    const Page_Texts t = Page_Texts_For_Country();
    // On later pages the item lines have left underlining on, which would otherwise carry into the
    // title.
    page.SetFontUnderline(false);
    page.SetFontBold(true);
    page.SetFontSize(16);
    page.SetCurrentX(picture ? t.pictureTitleX : t.titleX);
    page.SetCurrentY(10);
    page.Print(picture ? t.pictureTitle : t.title);
    page.SetFontSize(11);
    page.SetCurrentX(8);
    page.SetCurrentY(20);
    page.Print(t.idLabel + sheet.memberId + " / " + t.nameLabel + sheet.memberName);
    page.SetCurrentX(8);
    page.SetCurrentY(26);
    page.Print(t.dateLabel + sheet.startText + " ~ " + sheet.endText);
}

// The caller puts the header on the first page; this call heads only the pages after it. The
// new-page callback is empty because EndDoc has already closed the page before.
void Real_Print_Measure_Data_Graph(platform::Canvas& printer, const Graph_Sheet& sheet,
                                   const std::function<void(int)>& between, const std::function<void(int)>& progress) {
    Fill_LogSave("FUNCTIOM", "Real_Print_Measure_Data_Graph", 4);
    // Every page is a document of its own and carries the header.
    Lay_Out_Pages(
        printer, sheet, false, between, progress, [] {}, [&printer](int) { printer.EndDoc(); });
}

QStringList Real_SaveImage_Measure_Data_Graph(const Graph_Sheet& sheet, const QString& fileName, const QString& folder,
                                              const std::function<void(int)>& between,
                                              const std::function<void(int)>& progress) {
    const QString name = "Real_SaveImage_Measure_Data_Graph";
    Fill_LogSave("FUNCTIOM", name, 4);
    // Three names are enough: eight graphs at three to a page fill at most three pages.
    static const char* const kPageNames[] = {"First", "Second", "Third"};
    platform::RasterCanvas page;
    // Makes the first page and, as the new-page callback, each later one. Scale and font are set
    // again after every Reset, before the header is drawn in millimetres.
    const auto blank = [&page] {
        page.Reset(platform::kA4PixelWidth, platform::kA4PixelHeight);
        page.SetScaleMode(platform::vbMillimeters);
        QString font;
        int charset = 0;
        page.SetFontName(Country_Font_For(strMultiCountry, font, charset) ? font : QString("Times New Roman"));
    };
    blank();
    Head_Member_Info_Graph(page, sheet, true);
    QStringList written;
    // An empty folder stays empty, so the path is then just the file name and not one starting at
    // the root.
    const QString base = folder.endsWith('/') || folder.isEmpty() ? folder : folder + "/";
    Lay_Out_Pages(page, sheet, true, between, progress, blank, [&](int number) {
        const QString path = base + kPageNames[std::min(number, 2)] + "_" + fileName;
        // Encoded in memory, then written whole and checked on the disk.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // This text stands when encoding fails, as the write is then never tried and cannot set
        // its own. A page that fails is logged and missing from the returned list, while the
        // following pages are still attempted.
        QString error = QStringLiteral("cannot encode the picture");
        if (page.Image().save(&buffer, "BMP") && platform::Write_File_Checked(path, bytes, &error))
            written << path;
        else
            RunTimeErr_LogSave_To_File(name + " : ", Error_Text(75, "Path/File access error: " + path + ": " + error));
    });
    return written;
}

}  // namespace member_graph
