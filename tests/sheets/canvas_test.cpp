// The drawing surface: the state it keeps between calls, its scale, and the
// raster, printer and recording back ends.
#include "platform/canvas.h"
#include "platform/kept_picture.h"
#include "platform/picture.h"
#include "platform/printer_canvas.h"
#include "platform/raster_canvas.h"
#include "platform/recording_canvas.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

namespace {

void a4Millimetres(Canvas& c) {
    c.SetScaleMode(vbMillimeters);
    c.SetScaleWidth(210);
    c.SetScaleHeight(297);
}

// The rows of the image's column x that are not white.
int darkPixelsInColumn(const QImage& image, int x, int fromY, int toY) {
    int dark = 0;
    for (int y = fromY; y < toY; ++y)
        if (qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
}

// The first and last rows with a dark pixel between columns x0 and x1 (-1 when none).
std::pair<int, int> darkRows(const QImage& image, int x0, int x1) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

}  // namespace

TEST(Canvas, ScaleModesMeasureTheDevice) {
    RecordingCanvas c(794, 1123, 96);
    EXPECT_EQ(c.ScaleWidth(), 794);  // a fresh picture counts pixels
    c.SetScaleMode(vbMillimeters);
    EXPECT_NEAR(c.ScaleWidth(), 794 / 96.0 * 25.4, 1e-9);
    c.SetScaleMode(vbTwips);
    EXPECT_NEAR(c.ScaleWidth(), 794 * 15.0, 1e-9);
    a4Millimetres(c);
    EXPECT_EQ(c.ScaleMode(), vbUser);
    EXPECT_EQ(c.ToDevice(210, 297), QPointF(794, 1123));
    c.Scale(1, 1, 205, 291.6);  // a pre-printed paper's frame: (x1, y1) is the top-left corner
    EXPECT_EQ(c.ToDevice(1, 1), QPointF(0, 0));
    EXPECT_NEAR(c.ToDevice(205, 291.6).x(), 794, 1e-9);
}

TEST(Canvas, PrintPlacesTextByItsTopLeftCornerAndMovesTheCurrentPoint) {
    RecordingCanvas c;
    a4Millimetres(c);
    c.SetFontSize(9);
    c.SetCurrentX(40);
    c.SetCurrentY(60);
    c.Print("07.5");
    const CanvasOp& op = c.Ops().back();
    EXPECT_EQ(op.x1, 40);
    EXPECT_EQ(op.y1, 60);
    // 9 points at 96 dpi are 12 pixels; a line is 1.2 of them, a character half.
    const double line = 14.4 * 297 / 1123;
    EXPECT_NEAR(c.TextHeight("07.5"), line, 1e-9);
    EXPECT_NEAR(c.TextWidth("07.5"), 4 * 6 * 210 / 794.0, 1e-9);
    EXPECT_EQ(c.CurrentX(), 0);  // back to the scale's left edge, one line down
    EXPECT_NEAR(c.CurrentY(), 60 + line, 1e-9);
    c.SetCurrentX(10);
    c.PrintInline("ab");
    EXPECT_NEAR(c.CurrentX(), 10 + c.TextWidth("ab"), 1e-9);
    EXPECT_NEAR(c.CurrentY(), 60 + line, 1e-9);
    c.Print(QString::fromUtf8("가나"));  // wide characters take their whole size
    EXPECT_NEAR(c.Ops().back().x2 - c.Ops().back().x1, 2 * 12 * 210 / 794.0, 1e-9);
}

TEST(Canvas, StateIsKeptBetweenCallsAndDefaultsFollowTheRuntime) {
    RecordingCanvas c;
    a4Millimetres(c);
    EXPECT_EQ(c.FillStyle(), vbFSTransparent);
    c.SetForeColor(vbRGB(0, 0, 255));
    c.SetFontName(QString::fromUtf8("굴림"));
    c.SetFontBold(true);
    c.Line(10, 20, 30, 40);             // no colour: the fore colour
    c.LineFilledBox(1, 2, 3, 4, vbRed);  // the colour given, not the fill colour
    c.Print("x");
    const auto ops = c.Ops();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].color, vbRGB(0, 0, 255));
    EXPECT_EQ(ops[1].color, vbRed);
    EXPECT_EQ(ops[2].font.name, QString::fromUtf8("굴림"));
    EXPECT_TRUE(ops[2].font.bold);
    EXPECT_EQ(c.Dump().split('\n')[1], "FB (1,2)-(3,4) fg=0000FF");
    c.Line(5, 6, 7, 8);
    EXPECT_EQ(c.CurrentX(), 7);  // a line leaves the current point at its end
    EXPECT_EQ(c.CurrentY(), 8);
}

TEST(RasterCanvas, ThinBoxesAndHairlinesStillCoverAPixel) {
    RasterCanvas c;
    a4Millimetres(c);
    c.LineFilledBox(100, 100, 100.15, 150);  // a 0.15 mm tick: under one pixel wide
    c.LineFilledBox(120, 100, 120, 150);     // a box of no width
    const QImage& image = c.Image();
    const int y0 = qRound(100 * 1123 / 297.0) + 1, y1 = qRound(150 * 1123 / 297.0) - 1;
    for (double xmm : {100.0, 120.0}) {
        const int x = static_cast<int>(xmm * 794 / 210);
        const int dark = darkPixelsInColumn(image, x, y0, y1) + darkPixelsInColumn(image, x + 1, y0, y1);
        EXPECT_EQ(dark, y1 - y0) << xmm;  // one pixel column, its whole height
    }
}

TEST(RasterCanvas, TextHangsFromItsPointAndPointsArePhysical) {
    RasterCanvas screen;
    a4Millimetres(screen);
    screen.SetFontSize(12);
    screen.SetCurrentX(20);
    screen.SetCurrentY(50);
    screen.Print("HHHH");
    const int top = qRound(50 * 1123 / 297.0);
    const auto [first, last] = darkRows(screen.Image(), qRound(20 * 794 / 210.0), qRound(40 * 794 / 210.0));
    ASSERT_GE(first, top);  // nothing above the point
    EXPECT_LT(last, top + qRound(screen.TextHeight() * 1123 / 297));
    // The same points on a 300 dpi device measure the same millimetres.
    RasterCanvas fine(992, 1404, 300);  // a quarter of A4 at 300 dpi
    fine.SetScaleMode(vbMillimeters);
    fine.SetFontSize(12);
    screen.SetScaleMode(vbMillimeters);
    EXPECT_NEAR(fine.TextHeight(), screen.TextHeight(), screen.TextHeight() * 0.1);
}

TEST(RasterCanvas, TakesItsBackgroundsSizeAndClsGoesBackToIt) {
    QImage back(400, 300, QImage::Format_RGB32);
    back.fill(QColor(232, 236, 235));
    RasterCanvas c;
    a4Millimetres(c);
    c.SetPicture(Picture::FromImage(back, "back"));
    EXPECT_EQ(c.DeviceWidth(), 400);
    EXPECT_EQ(c.ScaleWidth(), 210);  // the user scale stays
    c.LineFilledBox(0, 0, 210, 297, vbBlack);
    EXPECT_EQ(c.Image().pixel(10, 10), QColor(Qt::black).rgb());
    c.Cls();
    EXPECT_EQ(c.Image().pixel(10, 10), QColor(232, 236, 235).rgb());
    EXPECT_EQ(c.CurrentX(), 0);
}

// However a background comes to the page (its own pixels where it is already an
// opaque page of that size, decoded for the page alone where nobody had it
// decoded, else drawn on white), the page has the pixels of the background drawn
// on white, at the canvas's resolution, and drawing on the page or clearing it
// leaves the picture as it was.
TEST(RasterCanvas, ABackgroundGivesThePixelsOfItsDrawingOnWhite) {
    const auto pattern = [](QImage::Format format, int alpha) {
        QImage image(300, 200, format);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor(x * 7 % 256, y * 13 % 256, (x ^ y) % 256, alpha));
        image.setDotsPerMeterX(11811);  // 300 dpi
        image.setDotsPerMeterY(11811);
        return image;
    };
    QTemporaryDir dir;
    const QString jpeg = dir.filePath("page.jpg"), png = dir.filePath("translucent.png");
    ASSERT_TRUE(pattern(QImage::Format_RGB32, 255).save(jpeg));
    ASSERT_TRUE(pattern(QImage::Format_ARGB32, 120).save(png));
    QImage withText = pattern(QImage::Format_RGB32, 255);
    withText.setText("Description", "a note of the file");
    const auto held = [](const QImage& image) { return [image] { return Picture::FromImage(image, "held"); }; };
    const auto loaded = [](const QString& path) {
        return [path] { return Picture::Load(path, Picture::Decode::OnFirstUse); };
    };
    const struct {
        const char* name;
        std::function<Picture()> make;  // a new picture each call, not yet decoded when loaded
    } cases[] = {
        {"opaque page", held(pattern(QImage::Format_RGB32, 255))},
        {"translucent", held(pattern(QImage::Format_ARGB32, 120))},
        {"grey", held(pattern(QImage::Format_RGB32, 255).convertToFormat(QImage::Format_Grayscale8))},
        {"with a text", held(withText)},
        {"file decoded for the page", loaded(jpeg)},
        {"translucent file", loaded(png)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture reference = c.make();
        QImage expected(reference.PixelSize(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            reference.Draw(p, QRectF(QPointF(0, 0), QSizeF(reference.PixelSize())));
        }
        const Picture picture = c.make();
        RasterCanvas canvas;
        a4Millimetres(canvas);
        canvas.SetPicture(picture);
        const QImage background = canvas.Image();
        EXPECT_TRUE(background.convertToFormat(QImage::Format_RGB32) == expected);
        EXPECT_EQ(background.dotsPerMeterX(), 3780);  // 96 dpi: texts are measured on it
        EXPECT_EQ(background.dotsPerMeterY(), 3780);
        canvas.LineFilledBox(0, 0, 20, 20, vbBlack);
        EXPECT_EQ(canvas.Image().pixel(10, 10), QColor(Qt::black).rgb());
        EXPECT_TRUE(picture.Image() == reference.Image()) << "the drawing went into the picture";
        canvas.Cls();
        EXPECT_TRUE(canvas.Image().convertToFormat(QImage::Format_RGB32) == expected);
        EXPECT_EQ(canvas.Image().dotsPerMeterX(), 3780);
        canvas.Reset(50, 40);  // the background goes with the reset
        canvas.Cls();
        EXPECT_EQ(canvas.Image().size(), QSize(50, 40));
        EXPECT_EQ(canvas.Image().pixel(10, 10), QColor(Qt::white).rgb());
    }
}

// A user's picture with a broken body is refused at its load; a picture of the
// program's own, decoded on first use, takes its size from the header.
TEST(Picture, BrokenBodyIsRefusedUnlessDecodedOnFirstUse) {
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.png");
    QImage whole(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) whole.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    ASSERT_TRUE(whole.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));  // the header whole, the pixel data cut
    file.close();
    EXPECT_TRUE(Picture::Load(path).IsNull());
    const Picture later = Picture::Load(path, Picture::Decode::OnFirstUse);
    ASSERT_FALSE(later.IsNull());
    EXPECT_EQ(later.PixelSize(), QSize(300, 200));
    EXPECT_TRUE(later.Image().isNull());
}

// A picture is found kept only once it was read through the keeping and while its
// file stays as it was; asking never reads the file.
TEST(KeptPicture, FoundOnlyWhileKeptAndUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.png");
    QImage first(40, 30, QImage::Format_RGB32);
    first.fill(QColor(10, 120, 200));
    ASSERT_TRUE(first.save(path));
    EXPECT_TRUE(platform::Kept_Picture_If_Kept(path).IsNull());  // not read yet
    const Picture kept = platform::Kept_Picture(path);
    ASSERT_FALSE(kept.IsNull());
    const Picture found = platform::Kept_Picture_If_Kept(path);
    ASSERT_FALSE(found.IsNull());
    EXPECT_EQ(&found.Image(), &kept.Image());  // the same decoded pixels, shared

    QImage second(40, 30, QImage::Format_RGB32);
    second.fill(Qt::yellow);
    QFile::remove(path);
    ASSERT_TRUE(second.save(path));
    EXPECT_TRUE(platform::Kept_Picture_If_Kept(path).IsNull());  // rewritten: the kept one is stale
    QFile::remove(path);
    EXPECT_TRUE(platform::Kept_Picture_If_Kept(path).IsNull());
}

// The calls made before the image is first wanted are kept and painted when it
// is: the picture must be the one drawn call by call, whatever came between (a
// new background, a back colour changed, a picture that is gone, a file
// rewritten after its load).
TEST(RasterCanvas, KeptCallsPaintTheSamePictureAsCallsPaintedAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("back.png");
    QImage file(300, 200, QImage::Format_RGB32);
    file.fill(QColor(10, 120, 200));
    ASSERT_TRUE(file.save(path));
    const Picture loaded = Picture::Load(path);
    ASSERT_FALSE(loaded.IsNull());
    EXPECT_EQ(loaded.PixelSize(), QSize(300, 200));
    QImage other(300, 200, QImage::Format_RGB32);
    other.fill(Qt::yellow);
    ASSERT_TRUE(other.save(path));  // the loaded picture keeps what the file held at its load

    QImage* background = nullptr;
    const auto draw = [&](RasterCanvas& c, bool lookEachTime) {
        const auto look = [&] {
            if (lookEachTime) (void)c.Image();
        };
        a4Millimetres(c);
        c.SetBackColor(vbRGB(0, 200, 0));
        c.SetPicture(Picture());
        look();
        c.SetBackColor(vbRGB(200, 0, 0));
        c.LineFilledBox(5, 5, 50, 50, vbBlue);
        look();
        c.SetPicture(loaded);
        EXPECT_EQ(c.DeviceWidth(), 300);
        c.SetFontBold(true);
        c.SetCurrentX(20);
        c.SetCurrentY(20);
        c.Print("Kept 12.5");
        look();
        {
            QImage mark(8, 8, QImage::Format_RGB32);
            mark.fill(Qt::magenta);
            c.PaintPicture(Picture::FromImage(mark, "mark"), 100, 100, 20, 20);  // a picture that is gone after the call
        }
        c.SetFillStyle(vbFSSolid);
        c.SetFillColor(vbRed);
        c.Circle(150, 150, 8, vbRed);
        look();
        c.Cls();
        c.Line(0, 0, 210, 297, vbBlack);
        look();
        if (background) *background = c.Image();
        // No background: the image takes the back colour of that moment.
        c.SetBackColor(vbRGB(0, 200, 0));
        c.SetPicture(Picture());
        c.SetBackColor(vbRGB(200, 0, 0));
        c.Line(0, 297, 210, 0, vbBlack);
    };
    RasterCanvas atOnce, kept;
    QImage drawnOnBackground;
    background = &drawnOnBackground;
    draw(atOnce, true);
    background = nullptr;
    draw(kept, false);
    EXPECT_EQ(drawnOnBackground.pixel(150, 5), QColor(10, 120, 200).rgb()) << "the background as loaded, not the rewritten file";
    const QImage expected = atOnce.Image();
    EXPECT_EQ(expected.size(), QSize(300, 200));
    EXPECT_EQ(expected.pixel(150, 5), QColor(0, 200, 0).rgb());
    EXPECT_TRUE(kept.Image() == expected);

    RasterCanvas reset(100, 100);
    reset.LineFilledBox(0, 0, 100, 100, vbBlack);
    reset.Reset(40, 30);
    EXPECT_EQ(reset.Image().size(), QSize(40, 30));
    EXPECT_EQ(reset.Image().pixel(5, 5), QColor(Qt::white).rgb()) << "a reset drops the kept calls";
}

// A page drawn again with the same calls is the page made before, also when a
// picture of it is made anew from the same pixels; other pixels make a new page.
TEST(RasterCanvas, APageWithAPictureOfTheSamePixelsIsTheOneMadeBefore) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.png");
    QImage file(200, 280, QImage::Format_RGB32);
    file.fill(Qt::white);
    ASSERT_TRUE(file.save(path));
    const auto mark = [](QColor colour) {
        QImage image(30, 10, QImage::Format_RGB32);
        image.fill(colour);
        return Picture::FromImage(image, "chart");  // a name that is no file
    };
    const auto page = [&](QColor colour) {
        RasterCanvas c;
        c.SetPicture(Picture::Load(path));
        a4Millimetres(c);
        c.PaintPicture(mark(colour), 10, 10, 60, 20);
        return c.Image();
    };
    const QImage first = page(Qt::blue);
    const QImage again = page(Qt::blue);
    EXPECT_EQ(again.constBits(), first.constBits()) << "drawn again rather than taken";
    const QImage other = page(Qt::red);
    EXPECT_EQ(other.pixel(first.width() / 5, first.height() / 20), QColor(Qt::red).rgb());
    EXPECT_EQ(first.pixel(first.width() / 5, first.height() / 20), QColor(Qt::blue).rgb());
}

TEST(RasterCanvas, PaintsSvgPicturesAndCircles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("box.svg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
            "<rect x='0' y='0' width='100' height='100' fill='#0000ff'/></svg>");
    f.close();
    const Picture svg = Picture::Load(path);
    ASSERT_FALSE(svg.IsNull());
    EXPECT_TRUE(svg.IsVector());
    EXPECT_TRUE(Picture::Load(dir.filePath("missing.jpg")).IsNull());
    RasterCanvas c;
    a4Millimetres(c);
    c.PaintPicture(svg, 10, 10, 20, 20);
    EXPECT_EQ(c.Image().pixel(qRound(20 * 794 / 210.0), qRound(20 * 1123 / 297.0)), QColor(0, 0, 255).rgb());
    c.SetFillStyle(vbFSSolid);
    c.SetFillColor(vbRed);
    c.Circle(100, 100, 10);
    EXPECT_EQ(c.Image().pixel(qRound(100 * 794 / 210.0), qRound(100 * 1123 / 297.0)), QColor(255, 0, 0).rgb());
}

TEST(PrinterCanvas, AJobBeginsWithTheFirstDrawingAndEndsWithEndDoc) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        PrinterCanvas printer(&pdf);
        printer.EndDoc();  // nothing drawn: no job
        EXPECT_EQ(printer.JobsEnded(), 0);
        EXPECT_FALSE(QFile::exists(path));
        a4Millimetres(printer);
        EXPECT_NEAR(printer.ToDevice(210, 297).x(), pdf.width(), 1e-6);
        printer.SetFontSize(9);
        EXPECT_NEAR(printer.TextHeight(), 4.0, 1.0);  // 9 points are about 4 mm on any device
        printer.SetCurrentX(20);
        printer.SetCurrentY(30);
        printer.Print("Weight");
        printer.LineFilledBox(20, 40, 80, 42);
        EXPECT_TRUE(printer.JobActive());
        printer.EndDoc();
        EXPECT_EQ(printer.JobsEnded(), 1);
        EXPECT_FALSE(printer.JobActive());
    }
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.read(5).startsWith("%PDF"));
}

TEST(PrinterCanvas, JoinedJobsShareOneDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pages.pdf");
    {
        QPdfWriter pdf(path);
        PrinterCanvas printer(&pdf);
        printer.SetJoinJobs(true);
        a4Millimetres(printer);
        for (int page = 0; page < 3; ++page) {
            printer.LineFilledBox(10, 10, 20, 20);
            printer.EndDoc();
        }
        printer.Finish();
        EXPECT_EQ(printer.JobsEnded(), 3);
    }
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray data = out.readAll();
    EXPECT_EQ(data.count("/Type /Page") - data.count("/Type /Pages"), 3);
}

// A printer draws the page's 210 x 297 mm on its printable area: in the page's
// user scale the type shrinks with the page, so that a text takes the same part
// of the page as on a sheet without margins; in millimetres the type keeps its
// physical size.
TEST(PrinterCanvas, APrintedPagesTextKeepsItsSizeAgainstThePage) {
    const QString text = QStringLiteral("Body Composition Analysis 68.3 (kg/m²)");
    const double margin = 3.55, printable = (210 - 2 * margin) / 210;
    struct Case {
        const char* what;
        bool pageScale;  // the page's 210 x 297 units, or millimetres
        double marginMm;
        double typeScale;
        double paperShare;  // millimetres of paper the text covers, against a sheet without margins
    };
    const Case cases[] = {
        {"page scale, no margins", true, 0, 1, 1},
        {"page scale, printable area", true, margin, printable, printable},
        {"millimetres, printable area", false, margin, 1, 1},
    };
    const auto paperMm = [&](const Case& c, double& typeScale) {
        QTemporaryDir dir;
        QPdfWriter pdf(dir.filePath("page.pdf"));
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(c.marginMm, c.marginMm, c.marginMm, c.marginMm), QPageLayout::Millimeter);
        PrinterCanvas printer(&pdf);
        printer.SetScaleMode(vbMillimeters);
        if (c.pageScale) printer.Scale(0, 0, 210, 297);
        printer.SetFontSize(9);
        typeScale = printer.TypeScale();
        const double deviceMm = printer.DeviceWidth() / printer.DpiX() * 25.4;
        return printer.TextWidth(text) * (c.pageScale ? deviceMm / 210 : 1);
    };
    double typeScale = 0;
    const double plainMm = paperMm(cases[0], typeScale);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double mm = paperMm(c, typeScale);
        EXPECT_NEAR(typeScale, c.typeScale, 1e-3);
        // Within the rounding of glyph advances to device pixels; a type that kept its
        // size would cover 3.5 % more.
        EXPECT_NEAR(mm / plainMm, c.paperShare, 0.01);
    }

    // The recording canvas of the layout check shrinks its type by the same code.
    const double dpi = 96;
    RecordingCanvas paper(static_cast<int>(std::lround((210 - 7.1) / 25.4 * dpi)),
                          static_cast<int>(std::lround((297 - 7.1) / 25.4 * dpi)), dpi);
    paper.SetPaperMm(QSizeF(210, 297));
    paper.Scale(0, 0, 210, 297);
    paper.SetFontSize(10);
    paper.Print("Weight");
    ASSERT_FALSE(paper.Ops().empty());
    EXPECT_NEAR(paper.Ops().back().font.size, 10 * paper.TypeScale(), 1e-9);
    EXPECT_LT(paper.TypeScale(), 0.975);
}

// Texts of a drawing are drawn as text, at their place in the groups' transforms
// and colours; a text with parts the reading does not cover is drawn by Qt SVG.
TEST(RasterCanvas, SvgTextsAtTheirPlace) {
    QTemporaryDir dir;
    const auto drawn = [&dir](const QByteArray& body) {
        QFile f(dir.filePath("t.svg"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<svg xmlns='http://www.w3.org/2000/svg' width='400' height='200' viewBox='0 0 200 100'>" + body +
                "</svg>");
        f.close();
        RasterCanvas c(400, 200);
        c.PaintPicture(Picture::Load(dir.filePath("t.svg")), 0, 0, 400, 200);
        return c.Image();
    };
    const auto reddish = [](const QImage& image, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 120 && c.blue() < 120;
            }
        return n;
    };
    const QImage plain = drawn("<g fill='#ff0000' font-family='arial' font-size='20' transform='matrix(1,0,0,1,100,0)'>"
                               "<text x='5' y='50'>MMMM</text></g>");
    EXPECT_GT(reddish(plain, 210, 400), 200);  // right of the group's shift, in the drawing's scale
    EXPECT_EQ(reddish(plain, 0, 200), 0);
    const QImage parts = drawn("<text x='5' y='50' fill='#ff0000' font-size='20'>MM<tspan>MM</tspan></text>");
    EXPECT_GT(reddish(parts, 0, 200), 200);
}

TEST(RasterCanvas, ATextDrawnAgainHasThePixelsOfItsFirstDrawing) {
    // Texts in one font are drawn from kept glyphs from their second drawing on;
    // the pixels stay those of a first drawing: fonts with glyphs of their own and
    // texts whose glyphs come from another font, at places between pixels.
    struct Case {
        const char* font;
        double size;
        bool bold;
        const char* text;
    };
    const Case cases[] = {
        {"Times New Roman", 9.75, true, "123.4"},        {"arial", 10, false, "MAX  : 12.0"},
        {"arial", 7.5, true, "2011-01-02"},              {"Times New Roman", 16, false, "W.H.R. = 0.92 [0.75 - 0.90]"},
        {"arial", 9, false, "\xEC\xB5\x9C\xEA\xB3\xA0  : 12"},  // Korean in a Latin font
        {"\xEA\xB5\xB4\xEB\xA6\xBC", 9, true, "ID 70.5 \xED\x9A\x8C\xEC\x9B\x90"},
        {"Simsun", 11, false, "\xE6\xA3\x80\xE7\xB4\xA2 12"},
    };
    const double places[][2] = {{3, 4}, {10.3, 20.7}, {40.51, 9.49}, {25.015625, 30.984}, {60.77, 41.2}, {5.5, 50.5}};
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        RasterCanvas again(200, 80), fresh(200, 80);
        for (RasterCanvas* canvas : {&again, &fresh}) {
            canvas->SetFontName(QString::fromUtf8(c.font));
            canvas->SetFontSize(c.size);
            canvas->SetFontBold(c.bold);
        }
        again.SetCurrentX(500);  // first seen off the picture
        again.SetCurrentY(500);
        again.Print(text);
        for (const auto& at : places) {
            again.SetCurrentX(at[0]);
            again.SetCurrentY(at[1]);
            again.Print(text);
            fresh.SetCurrentX(at[0]);
            fresh.SetCurrentY(at[1]);
            fresh.Print(text);
            // Another font in between: the next text is a first drawing again.
            fresh.SetFontSize(c.size + 1);
            fresh.SetCurrentX(500);
            fresh.Print("x");
            fresh.SetFontSize(c.size);
        }
        EXPECT_TRUE(again.Image() == fresh.Image()) << c.font << " " << c.text;
    }
}

TEST(RasterCanvas, StampedCirclesLieWithinAFewLevelsOfDrawnOnes) {
    RasterCanvas stamped(240, 60), drawn(240, 60);
    EXPECT_FALSE(drawn.StampedCircles());
    stamped.SetStampedCircles(true);
    for (RasterCanvas* c : {&stamped, &drawn}) {
        c->LineFilledBox(0, 20, 240, 40, vbRGB(236, 234, 235));
        c->SetFillStyle(vbFSSolid);
        c->SetFillColor(vbRed);
        // Radii of 2 to 4 pixels at places between pixels, overlapping.
        for (int k = 0; k < 400; ++k) c->Circle(10 + k * 0.55, 30 + 12 * std::sin(k * 0.1), 2 + (k % 3), vbRed);
        c->SetFillStyle(vbFSTransparent);
        c->Circle(200, 15, 3, vbBlue);
        c->SetFillStyle(vbFSSolid);
        c->Circle(120, 30, 20, vbBlue);  // large: drawn
    }
    const QImage a = stamped.Image(), b = drawn.Image();
    int most = 0, differing = 0, inked = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (q != qRgb(255, 255, 255)) ++inked;
            if (p == q) continue;
            ++differing;
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    EXPECT_LE(most, 32) << "a rim pixel differs by at most a few levels";
    EXPECT_LT(differing, inked / 4) << "inside the circles the pixels are the same";
    EXPECT_EQ(a.pixel(120, 30), b.pixel(120, 30));
}
