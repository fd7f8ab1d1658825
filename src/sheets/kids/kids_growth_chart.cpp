// The growth chart at the foot of the children's sheet, drawn in pixels on the
// chart picture (KIDS_MAN / KIDS_WOMAN, 1120 x 352): the analyser's two points on
// the chart panel, the height and weight percentiles of the newest measurement in
// the header and in words, and the history of up to six children's measurements
// (newest first) in the plot at the right. The chart is condensed and pasted onto
// the page; on the printer it is kept as "MAKE RUNO.JPG" and pasted from there.
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/units.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/kept_picture.h"
#include "platform/picture.h"
#include "platform/raster_canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/jpeg_save.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/kids/kids_sections.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

enum Band { Lower, Middle, Upper };
Band bandOf(int p) { return p < 3 ? Lower : p >= 97 ? Upper : Middle; }

// The history columns, newest first.
constexpr int kColumns[6] = {785, 833, 881, 929, 979, 1025};

// The right edge of the explanation lines: the box of the chart picture ends at x 1112.
constexpr double kExplanationRight = 1108;

// The size of the result box the chart is condensed into (11422.5 x 3591 twips).
constexpr int kResultWidth = 762, kResultHeight = 239;

// The pasted chart's width on the page and on plain paper (from x 5): it ends at
// x 204.5, inside its frame and the printer's printable width.
constexpr double kChartWidth = 199.5;

// The PLUSOMRE 414 chart on its page and on paper: in place of the body type's
// comment and its notes, inside the comment's frame under its title band (at
// y 222 it stood over the abdominal frame's foot and the daily energy's note).
constexpr QRectF kOmreChart(5.4, 231, 122.2, 60.1);

bool kidsRow(const platform::Recordset& rs) {
    if (strSelectMachine != QLatin1String("SUVO RUNO") || tfRunoWHRVSRDisplay)
        return kit::Field_Bool(rs, "runo_kids_state");
    return kit::Field_Whole(rs, "height_xposition_for_runo") != 0;
}

QString u(const char* text) { return QString::fromUtf8(text); }
QString n(int p) { return QString::number(p); }

// The header of one percentile (rule of the lower, middle and upper bands).
QString headerText(int p) {
    const Band band = bandOf(p);
    if (band == Middle) return n(p) + "%";
    const bool lower = band == Lower;
    if (Country_Is("ENGLISH")) return lower ? "Less than 3%" : "More than 97%";
    if (Country_Is("KOREA")) return lower ? u("3%미만") : u("97%이상");
    if (Country_Is("CHINA")) return lower ? u("未满3%") : u("97%以上");
    if (Country_Is("GERMAN")) return lower ? "weniger als 3 %" : "mehr als 97 %";
    return {};
}

QString heightSentence(int p, Band weightBand) {
    const Band band = bandOf(p);
    if (Country_Is("ENGLISH")) {
        if (band == Middle) return "In height, you are the " + n(p) + "th out of";
        return band == Lower ? "Your height falls within the 3rd out of" : "Your height falls out of 97th among ";
    }
    if (Country_Is("GERMAN")) {
        if (band == Middle) return u("ragen Sie mit Ihrer Körpergröße ein ") + n(p) + u(" darüberhinaus");
        return band == Lower ? u("Ihre Höhe fällt in den dritten von") : u("Ihr Höhe fällt aus 97. unter ");
    }
    if (Country_Is("KOREA")) {
        if (band == Middle) return n(p) + (weightBand == Upper ? u("번째에 해당 합니다.") : u("번째에 해당합니다."));
        return band == Lower ? u("3번째 이내에 해당합니다.") : u("97번째 이상에 해당합니다.");
    }
    if (Country_Is("CHINA")) {
        if (band == Middle) return u("身高从小到大排列时处于 ") + n(p) + u("位。 ");
        return band == Lower ? u("身高从小到大排列时处于03位之前。 ") : u("身高从小到大排列时处于97位之后。 ");
    }
    return {};
}

QString weightSentence(int q, Band heightBand) {
    const Band band = bandOf(q);
    if (Country_Is("ENGLISH")) {
        if (band == Middle) return "In weight, you are the " + n(q) + "th out of";
        if (band == Upper) return "Your weight falls out of 97th among";
        return heightBand == Upper ? "Your weight falls within 3rd out of " : "Your weight falls within the 3rd out of ";
    }
    if (Country_Is("GERMAN")) {
        if (band == Middle) return u("ragen Sie mit Ihrem Körpergewicht ein ") + n(q) + u(" darüberhinaus");
        return band == Lower ? u("Ihr Gewicht fällt in den dritten von ") : u("Ihr Gewicht fällt aus 97. unter");
    }
    if (Country_Is("KOREA")) {
        if (band == Middle) return n(q) + u("번째 해당합니다.");
        return band == Lower ? u("3번째 이내에 해당합니다.") : u("97번째 이상에 해당합니다.");
    }
    if (Country_Is("CHINA")) {
        if (band == Middle) return u("体重从小到大排列时处于 ") + n(q) + u("位。 ");
        return band == Lower ? u("体重从小到大排列时处于3位之前。 ") : u("体重从小到大排列时处于97位之后。 ");
    }
    return {};
}

// The four explanation lines (empty in JAPAN and ETC COUNTRY).
std::array<QString, 4> explanation(int p, int q) {
    const QString h = heightSentence(p, bandOf(q)), w = weightSentence(q, bandOf(p));
    if (Country_Is("ENGLISH"))
        return {h, "your 100 peers in order from shortest to tallest.", w,
                "your 100 peers in order from lightest to heaviest."};
    if (Country_Is("GERMAN"))
        return {h, u("100 Personen sortiert von den kleinsten zu den größten."), w,
                u("100 Personen sortiert von den leichtesten zu den schwersten.")};
    if (Country_Is("KOREA"))
        return {u("키는 또래 100명이 작은 사람부터 섰을 때"), h, u("몸무게는 또래 100명이 적은 사람부터 섰을 때"), w};
    if (Country_Is("CHINA")) return {u("100名同龄儿童, "), h, u("100名同龄儿童, "), w};
    return {};
}

// A point's label; `weight` for the CHINA weight's lower band.
QString labelText(int p, bool weight) {
    const Band band = bandOf(p);
    if (band == Middle) return n(p) + "%";
    const bool lower = band == Lower;
    if (Country_Is("ENGLISH")) return lower ? "3%" : "97%";
    if (Country_Is("CHINA")) return lower ? (weight ? u("3↓") : u("3%↓")) : u("97%↑");
    if (Country_Is("KOREA") || Country_Is("GERMAN") || Country_Is("JAPAN")) return lower ? u("3%↓") : u("97%↑");
    return {};
}

// The history plot's inside (the axes at x 765 and y 200, the grid to x 1045 and y 60).
constexpr QRectF kHistoryPlot(766, 61, 1044 - 766, 199 - 61);

// What a label keeps clear of: the history's lines, its points and the labels
// already placed.
struct Label_Obstacles {
    std::vector<QLineF> lines;
    std::vector<QRectF> boxes;
};

bool crosses(const QLineF& line, const QRectF& box) {
    // The line's points lie within its ends' bounds (give or take a rounding):
    // a box clear of those bounds is clear of the line, without walking it.
    constexpr double kRounding = 1e-6;
    if (std::max(line.x1(), line.x2()) < box.left() - kRounding ||
        std::min(line.x1(), line.x2()) > box.right() + kRounding ||
        std::max(line.y1(), line.y2()) < box.top() - kRounding ||
        std::min(line.y1(), line.y2()) > box.bottom() + kRounding)
        return false;
    const double length = line.length();
    const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
    for (int i = 0; i <= steps; ++i)
        if (box.contains(line.pointAt(static_cast<double>(i) / steps))) return true;
    return false;
}

bool clear(const QRectF& box, const Label_Obstacles& o) {
    if (!kHistoryPlot.contains(box)) return false;
    for (const QLineF& l : o.lines)
        if (crosses(l, box)) return false;
    for (const QRectF& b : o.boxes)
        if (b.intersects(box)) return false;
    return true;
}

// A point's label on a white ground the size of its ink, beside its point where
// it stays clear of the history's lines, the points and the other labels: below
// right of the point, else above right, below left, above left, level right or
// left of it, else the nearest place further off (the first place inside the plot
// that is clear; none clear, the first). In ENGLISH the band's arrow follows the label.
void label(platform::Canvas& c, int p, bool weight, float x, float row, Label_Obstacles& obstacles) {
    const QString text = labelText(p, weight);
    if (text.isEmpty()) return;
    const Band band = bandOf(p);
    const bool arrow = Country_Is("ENGLISH") && band != Middle;
    const double arrowDx = band == Lower ? 17 : 24;  // the arrow's line from the label's left
    const std::optional<QRectF> measured = c.TextInk(text);
    const QRectF ink = measured && !measured->isEmpty() ? *measured : QRectF(0, 0, c.TextWidth(text), c.TextHeight(text));
    const auto occupied = [&](double left, double top) {
        QRectF box = ink.translated(left, top).adjusted(-1, -1, 1, 1);
        if (arrow) box = box.united(QRectF(left + arrowDx - 4, top + 2, 8, 10));
        return box;
    };
    const double width = occupied(0, 0).right(), height = ink.height() + 2;
    const double right = x + 6, left = x - 6 - width, middle = x - width / 2;
    const double below = row + 2 - std::min(0.0, ink.top()), above = row - 2 - ink.bottom() - 1;
    const double level = row - ink.center().y();
    // The places in order of preference, then the nearest further off that is clear.
    const std::pair<double, double> places[] = {{right, below}, {right, above}, {left, below},
                                                {left, above},  {right, level}, {left, level}};
    double bestLeft = places[0].first, bestTop = places[0].second;
    const auto firstClear = [&](const auto& candidates) {
        for (const auto& place : candidates)
            if (clear(occupied(place.first, place.second), obstacles)) {
                bestLeft = place.first;
                bestTop = place.second;
                return true;
            }
        return false;
    };
    if (!firstClear(places)) {
        // The places further off, nearest first (each one's distance reckoned once).
        struct Further {
            double distance;
            std::pair<double, double> place;
        };
        std::vector<Further> further;
        for (int k = 1; k <= 4; ++k)
            for (const double dx : {right, left, middle, right + 12 * k, left - 12 * k})
                for (const double dy : {below + height * k, above - height * k, below, above, level}) {
                    const QPointF centre = occupied(dx, dy).center();
                    further.push_back({std::hypot(centre.x() - x, centre.y() - row), {dx, dy}});
                }
        std::stable_sort(further.begin(), further.end(),
                         [](const Further& a, const Further& b) { return a.distance < b.distance; });
        std::vector<std::pair<double, double>> nearestFirst;
        for (const Further& f : further) nearestFirst.push_back(f.place);
        (void)firstClear(nearestFirst);
    }
    // (filled without an outline: the pen's width would reach past the ground into the lines)
    const QRectF ground = ink.translated(bestLeft, bestTop).adjusted(-1, -1, 1, 1);
    c.LineFilledBox(ground.left(), ground.top(), ground.right(), ground.bottom(), platform::vbWhite);
    Print_Text_At(c, bestLeft, bestTop, text);
    obstacles.boxes.push_back(occupied(bestLeft, bestTop));
    if (arrow)
        Draw_Up_Down_Arrow(c, static_cast<float>(bestLeft + arrowDx), static_cast<float>(bestTop + 2), 10, 4, 8,
                           band == Upper);
}

QString chartFont() {
    if (Country_Is("JAPAN")) return u("ＭＳ ゴシック");
    if (Country_Is("ENGLISH") || Country_Is("GERMAN")) return QStringLiteral("arial");
    if (Country_Is("KOREA")) return u("굴림");
    if (Country_Is("CHINA")) return QStringLiteral("Simsun");
    return {};
}

// The analyser's two points where it placed them.
void analyserPoints(kit::SectionRun& run, platform::Canvas& c, const platform::Recordset& rs) {
    const auto point = [&](const char* xColumn, const char* yColumn) {
        run.step([&] {
            const int x = kit::Field_Whole(rs, xColumn), y = kit::Field_Whole(rs, yColumn);
            if (x == 0 || y == 0) return;
            c.SetFillStyle(platform::vbFSSolid);
            c.SetFillColor(platform::vbBlack);
            c.Circle(x, y, 2, platform::vbBlack);
        });
    };
    point("height_xposition_for_runo", "height_yposition_for_runo");
    point("weight_xposition_for_runo", "weight_yposition_for_runo");
}

// The chart's picture as drawn so far, condensed to the result box.
platform::Picture condensed(platform::Canvas& chart) {
    QImage image(kResultWidth, kResultHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (auto* raster = dynamic_cast<platform::RasterCanvas*>(&chart))
        image = raster->Image().scaled(kResultWidth, kResultHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return platform::Picture::FromImage(image, QStringLiteral("picRunoLinePictureResult"));
}

QImage chartImage(platform::Canvas& chart) {
    if (auto* raster = dynamic_cast<platform::RasterCanvas*>(&chart)) return raster->Image();
    QImage blank(kRunoLinePixelWidth, kRunoLinePixelHeight, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

}  // namespace

int Kids_Percentile_Of(float stored) {
    float p = stored / 10;
    if (p > 0 && p < 1) p = 1;
    return static_cast<int>(Set_Decimal_Point_Cut_Off(p, 0));
}

int16_t Get_YPosition_Height_And_Weight(float p) {
    kit::SectionRun run("Get_YPosition_Height_And_Weight");
    int16_t row = 0;
    run.step([&] {
        if (p < 0 || p > 100) return;
        for (int k = 0; k <= 9; ++k) {
            const float lo = 10.0f * k, hi = lo + 10;
            if ((lo < p && p < hi) || (k == 0 && p == 0)) {
                const int r = static_cast<int>(std::nearbyint(p));
                row = static_cast<int16_t>(194 - 13 * k - r % 10);
                return;
            }
            if (p == hi) {
                row = static_cast<int16_t>(182 - 13 * k);
                return;
            }
        }
    });
    return row;
}

void Draw_Up_Down_Arrow(platform::Canvas& c, float x, float y, float length, float head, float width, bool up) {
    c.Line(x, y, x, y + length);
    const float tip = up ? y : y + length;
    const float barb = up ? y + head : y + length - head;
    c.Line(x, tip, x - width / 2, barb);
    c.Line(x, tip, x + width / 2, barb);
}

void Runo_Height_Weight_Graph_Draw(platform::Recordset& rs) {
    platform::Canvas& c = Sheet_RunoLine_Target();
    kit::SectionRun run("Runo_Height_Weight_Graph_Draw", &c);
    float height = 0, weight = 0;
    run.step([&] {
        height = kit::Field_Single(rs, "height_for_runo");
        weight = kit::Field_Single(rs, "weight_for_runo");
        RUNO_Measure_Data_For_Interface.set(RUNO_Field::height_for_runo, platform::vbCStr(height));
        RUNO_Measure_Data_For_Interface.set(RUNO_Field::weight_for_runo, platform::vbCStr(weight));
    });
    if (height == 0 && weight == 0) return;
    const QString font = chartFont();
    if (!font.isEmpty()) run.step([&] { c.SetFontName(font); });
    if (rs.IsEOF()) return;
    const int remembered = rs.AbsolutePosition();
    // The points' labels, printed once every line is drawn.
    struct Labels {
        int p, q;
        float x, yh, yw;
    };
    std::vector<Labels> labels;
    int count = 0;
    float lastX = 0, lastH = 0, lastW = 0;
    while (true) {
        run.step([&] {
            c.SetFontSize(12);
            const float h = kit::Field_Single(rs, "height_for_runo"), w = kit::Field_Single(rs, "weight_for_runo");
            if ((h == 0 && w == 0) || !kidsRow(rs)) return;
            const int p = Kids_Percentile_Of(h), q = Kids_Percentile_Of(w);
            const float x = static_cast<float>(kColumns[count]);
            if (count == 0) {
                Print_Text_At(c, bandOf(p) == Middle ? 267 : 227, 27, headerText(p));
                Print_Text_At(c, bandOf(q) == Middle ? 637 : 597, 27, headerText(q));
                const std::array<QString, 4> lines = explanation(p, q);
                const auto lineX = [](int i) { return Country_Is("ENGLISH") && (i == 1 || i == 3) ? 763 : 755; };
                // The German sentences are wider than the chart right of x 755 at 12 points:
                // the four lines get one smaller size that ends them inside the explanation box.
                const auto tooWide = [&] {
                    for (int i = 0; i < 4; ++i)
                        if (lineX(i) + c.TextWidth(lines[static_cast<size_t>(i)]) > kExplanationRight) return true;
                    return false;
                };
                for (double size = 12; size > 7 && tooWide();) c.SetFontSize(size -= 0.5);
                for (int i = 0; i < 4; ++i) Print_Text_At(c, lineX(i), 250 + 20 * i, lines[static_cast<size_t>(i)]);
            }
            c.SetFontSize(8.25);
            if (!kit::Field_Is_Null(rs, "received_date"))
                Print_Text_At(c, x - 21, 220, platform::vbFormatDate(rs.Fields("received_date").toDate(), "yy.mm.dd"));
            const float yh = Get_YPosition_Height_And_Weight(static_cast<float>(p));
            c.SetFillStyle(platform::vbFSSolid);
            c.SetFillColor(platform::vbBlack);
            c.Circle(x, yh, 2, platform::vbBlack);
            if (count > 0) c.Line(lastX, lastH, x, yh, platform::vbBlack);
            const float yw = Get_YPosition_Height_And_Weight(static_cast<float>(q));
            c.LineFilledBox(x - 2, yw - 2, x + 2, yw + 2);
            if (count > 0) c.Line(lastX, lastW, x, yw, platform::vbBlack);
            labels.push_back({p, q, x, yh, yw});
            ++count;
            lastX = x;
            lastH = yh;
            lastW = yw;
        });
        bool more = false;
        run.step([&] {
            rs.MovePrevious();
            more = !rs.IsBOF();
        });
        if (count >= 6 || !more) break;
    }
    Label_Obstacles obstacles;
    for (size_t i = 0; i < labels.size(); ++i) {
        const Labels& l = labels[i];
        obstacles.boxes.push_back(QRectF(l.x - 3, l.yh - 3, 6, 6));
        obstacles.boxes.push_back(QRectF(l.x - 3, l.yw - 3, 6, 6));
        if (i > 0) {
            obstacles.lines.emplace_back(labels[i - 1].x, labels[i - 1].yh, l.x, l.yh);
            obstacles.lines.emplace_back(labels[i - 1].x, labels[i - 1].yw, l.x, l.yw);
        }
    }
    for (const Labels& l : labels)
        run.step([&] {
            c.SetFontSize(8.25);
            label(c, l.p, false, l.x, l.yh, obstacles);
            label(c, l.q, true, l.x, l.yw, obstacles);
            c.SetFillColor(platform::vbBlack);
        });
    run.step([&] {
        rs.MoveFirst();
        while (!rs.IsEOF() && rs.AbsolutePosition() != remembered) rs.MoveNext();
    });
}

QString Kids_Make_Runo_Path() { return Install_Folder("IMAGE") + "MAKE RUNO.JPG"; }

namespace ModResultPrintRuno {

void PicTure_Print_Kids_Line(platform::Recordset& rs) {
    platform::Canvas& page = Sheet_Page1_Target();
    kit::SectionRun run("PicTure_Print_Kids_Line", &page);
    platform::Canvas& chart = Sheet_RunoLine_Target();
    analyserPoints(run, chart, rs);
    run.step([&] { Runo_Height_Weight_Graph_Draw(rs); });
    // The OMRE 414 chart at the body type's place, on the window's page and in the export alike.
    run.step([&] {
        const platform::Picture result = condensed(chart);
        if (strSelectMachine == QLatin1String("PLUSOMRE 414"))
            page.PaintPicture(result, kOmreChart.x(), kOmreChart.y(), kOmreChart.width(), kOmreChart.height());
        else
            page.PaintPicture(result, 5, 227.5, kChartWidth, 62);
    });
}

void Load_Make_JPG_For_Kids() {
    platform::Canvas& page = Sheet_Page1_Target();
    kit::SectionRun run("Load_Make_JPG_For_Kids", &page);
    if (tfResultDrawForInterface) return;
    run.step([&] {
        const QImage& held = frmMemberResultPage.imgKidsJPGConvertBox;
        if (held.isNull()) return;
        page.PaintPicture(platform::Picture::FromImage(held, QStringLiteral("imgKidsJPGConvertBox")), 5, 227.5,
                          kChartWidth, 62);
    });
}

}  // namespace ModResultPrintRuno

namespace ModResultPrintRunoReal {

void REAL_PicTure_Print_Kids_Line(platform::Recordset& rs) {
    kit::SectionRun run("REAL_PicTure_Print_Kids_Line", &Sheet_Printer());
    platform::Canvas& chart = Sheet_RunoLine_Target();
    run.step([&] {
        const bool male = kit::Field_Text(rs, "sex") == QLatin1String("1");
        const char* kind = !tfResultPaperNormal ? "_EXCLUSIVE" : tfResultPrintColor ? "" : "_BLACK";
        const QString path = Install_Folder("IMAGE") + (male ? "KIDS_MAN" : "KIDS_WOMAN") + kind + ".JPG";
        // Read and decoded once for all the prints while the file stays as it is.
        if (File_Exist_Check(path)) chart.SetPicture(platform::Kept_Picture(path));
    });
    analyserPoints(run, chart, rs);
    run.step([&] { Runo_Height_Weight_Graph_Draw(rs); });
    run.step([&] {
        frmMemberResultPage.imgKidsJPGConvertBox = chartImage(chart);
        // Only the file's presence is read back (the paste steps): a print does
        // not wait for the disk to take the new chart.
        Save_Image_As_JPG_Behind(frmMemberResultPage.imgKidsJPGConvertBox, Kids_Make_Runo_Path(), 90);
    });
}

// The PLUSOMRE 414 children's chart on paper: the member's points and history
// drawn on the chart canvas (the print reloads its picture for the record first),
// then the canvas at the body type's place.
void REAL_PicTure_Print_OMRE_Kids_Line(platform::Recordset& rs) {
    kit::SectionRun run("REAL_PicTure_Print_OMRE_Kids_Line", &Sheet_Printer());
    platform::Canvas& chart = Sheet_RunoLine_Target();
    analyserPoints(run, chart, rs);
    run.step([&] { Runo_Height_Weight_Graph_Draw(rs); });
    run.step([] { Real_Load_Make_JPG_For_OMRE_Kids(); });
}

// The PLUSOMRE 414 children's page on paper: the window's chart canvas as it
// stands, at the body type's place.
void Real_Load_Make_JPG_For_OMRE_Kids() {
    platform::Canvas& printer = kit::Opened_Section("Real_Load_Make_JPG_For_OMRE_Kids", Sheet_Printer());
    const platform::Picture chart =
        platform::Picture::FromImage(chartImage(Sheet_RunoLine_Target()), QStringLiteral("picRunoLinePicture"));
    printer.PaintPicture(chart, kOmreChart.x(), kOmreChart.y(), kOmreChart.width(), kOmreChart.height());
}

void REAL_Load_Make_JPG_For_Kids() {
    platform::Canvas& printer = kit::Opened_Section("REAL_Load_Make_JPG_For_Kids", Sheet_Printer());
    const QImage& held = frmMemberResultPage.imgKidsJPGConvertBox;
    if (held.isNull()) return;
    const platform::Picture chart = platform::Picture::FromImage(held, QStringLiteral("imgKidsJPGConvertBox"));
    if (tfResultPaperNormal)
        printer.PaintPicture(chart, 5, 227.5, kChartWidth, 62);
    else
        printer.PaintPicture(chart, 7, 226.5, 195, 58);
}

}  // namespace ModResultPrintRunoReal
