// The pictures of the installation: the files the build ships (a JPEG of an A4
// page at 96 dpi and the SVG print backgrounds with their black-and-white
// variants, under the names the sheets load), the tint of the DELKAR DORE II
// panel field, the layout reader, and the food-menu pictures of the guidance page.
#include "food_menu.h"
#include "picture_layout.h"

#include "foundation/language_ini.h"
#include "platform/raster_canvas.h"
#include "platform/recording_canvas.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kShipped = QStringLiteral(TORVANEL_BUILD_DATAFILE "/");
const QString kLayouts = QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/../tools/picgen/layouts/");

QString plain(const QString&, const QString&, const QString& text) { return text; }

QImage render(const QString& svg) {
    QSvgRenderer renderer(svg);
    QImage image(794, 1123, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    renderer.render(&p);
    return image;
}

// The colour of the page at a point in millimetres.
QRgb at(const QImage& page, double x, double y) {
    return page.pixel(static_cast<int>(x * page.width() / 210), static_cast<int>(y * page.height() / 297));
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace

TEST(Pictures, TheBuildShipsEveryPictureWithItsPrintBackgrounds) {
    // The pages every edition has, and those of the editions whose sheets name them.
    const QString edition = QStringLiteral(TORVANEL_EDITION_COUNTRY);
    std::vector<const char*> names{"DELKAR II MAIN", "DELKAR SECOND", "DELKAR THIRD", "LIFECORDER"};
    const struct {
        const char* name;
        QStringList editions;
    } editionPictures[] = {{"DELKAR II MAN MAIN", {"KOREA"}},
                           {"DELKAR II WOMAN MAIN", {"KOREA"}},
                           {"DELKAR II SECOND", {"KOREA"}},
                           {"DELKAR II THIRD", {"KOREA", "CHINA", "GERMAN", "ENGLISH"}}};
    for (const auto& p : editionPictures) {
        if (p.editions.contains(edition))
            names.push_back(p.name);
        else
            EXPECT_FALSE(QFile::exists(kShipped + p.name + ".JPG")) << p.name << " in the " << edition.toStdString()
                                                                      << " edition";
    }
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QImage screen(kShipped + name + ".JPG");
        ASSERT_EQ(screen.size(), QSize(794, 1123));
        for (const QString& svg : {kShipped + name + ".SVG", kShipped + name + " BLACK.SVG"}) {
            QSvgRenderer renderer(svg);
            ASSERT_TRUE(renderer.isValid()) << svg.toStdString();
            EXPECT_NEAR(renderer.viewBoxF().height() / renderer.viewBoxF().width(), 297.0 / 210, 0.01);
        }
        // The print background draws what the screen one shows (the title band), and
        // the black-and-white one only greys.
        const QImage colour = render(kShipped + name + ".SVG");
        const QImage black = render(kShipped + name + " BLACK.SVG");
        EXPECT_TRUE(near(at(colour, 100, 10), at(screen, 100, 10), 12));
        for (int y = 0; y < black.height(); y += 7)
            for (int x = 0; x < black.width(); x += 7) {
                const QRgb c = black.pixel(x, y);
                ASSERT_TRUE(std::abs(qRed(c) - qGreen(c)) <= 2 && std::abs(qGreen(c) - qBlue(c)) <= 2) << x << "," << y;
            }
    }
}

TEST(Pictures, ThePanelFieldHasTheColourThePanelSwitchPaints) {
    // The switch repaints (137, 236)-(202, 269) in RGB 232, 236, 235, in ENGLISH
    // (137, 236)-(202, 268.5) in RGB 219, 226, 228.
    for (const char* country : {"KOREA", "ENGLISH", "CHINA"}) {
        SCOPED_TRACE(country);
        picgen::Picture_Layout layout;
        QString error;
        ASSERT_TRUE(picgen::Read_Layout(kLayouts + "dk2_main.layout", country, layout, error)) << error.toStdString();
        platform::RasterCanvas page;
        page.SetScaleMode(platform::vbMillimeters);
        page.SetScaleWidth(210);
        page.SetScaleHeight(297);
        picgen::Draw_Layout(layout, page, country, false, plain);
        const QRgb tint = QString(country) == "ENGLISH" ? qRgb(219, 226, 228) : qRgb(232, 236, 235);
        for (const auto& [x, y] : {std::pair{137.5, 236.5}, {170.0, 250.0}, {201.5, 268.2}})
            EXPECT_EQ(at(page.Image(), x, y), tint) << x << "," << y;
        EXPECT_EQ(at(page.Image(), 170, 232), qRgb(255, 255, 255));  // the panel's title strip stays white
    }
    // The shipped JPEG of the edition carries the same field (up to the JPEG's rounding).
    const QImage shipped(kShipped + "DELKAR II MAIN.JPG");
    const QRgb tint = QString(TORVANEL_EDITION_COUNTRY) == "ENGLISH" ? qRgb(219, 226, 228) : qRgb(232, 236, 235);
    EXPECT_TRUE(near(at(shipped, 170, 250), tint, 2));
}

// DELKAR DORE in JAPAN is filled by the DELKAR DORE II page-1 drawers: its page-1
// picture is that page; elsewhere it is the DELKAR DORE page, whose body-type grid
// stands where its section marks the cells (x 132.1 - 199.2, y 58.3 - 118.6).
TEST(Pictures, DelkarDorePageOneIsTheDelkarDoreIIPageInJapan) {
    const auto read = [](const char* file, const char* country) {
        picgen::Picture_Layout layout;
        QString error;
        EXPECT_TRUE(picgen::Read_Layout(kLayouts + file, country, layout, error)) << error.toStdString();
        return layout;
    };
    const picgen::Picture_Layout delkar = read("delkar_main.layout", "JAPAN");
    const picgen::Picture_Layout dk2 = read("dk2_main.layout", "JAPAN");
    EXPECT_EQ(delkar.name, "DELKAR MAIN");
    ASSERT_EQ(delkar.steps.size(), dk2.steps.size());
    for (size_t k = 0; k < dk2.steps.size(); ++k) {
        EXPECT_EQ(delkar.steps[k].kind, dk2.steps[k].kind) << k;
        EXPECT_EQ(delkar.steps[k].numbers, dk2.steps[k].numbers) << k;
        EXPECT_EQ(delkar.steps[k].text, dk2.steps[k].text) << k;
    }
    for (const char* country : {"KOREA", "ENGLISH", "CHINA", "GERMAN", "ETC COUNTRY"}) {
        SCOPED_TRACE(country);
        const picgen::Picture_Layout own = read("delkar_main.layout", country);
        EXPECT_EQ(own.name, "DELKAR MAIN");
        bool grid = false;
        for (const picgen::Layout_Step& step : own.steps)
            if (step.kind == picgen::Layout_Step::Frame && step.numbers == std::vector<double>{132.1, 58.3, 199.2, 118.6})
                grid = true;
        EXPECT_TRUE(grid);
    }
}

TEST(Pictures, LayoutsAreReadWithTheirCountryAndTheirErrorsNamed) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("part.inc", "fill 0 0 10 10 1 2 3\n");
    write("good.layout",
          "picture \"TEST PAGE DE2\"   # a remark\n"
          "include part.inc\n"
          "if country ETC_COUNTRY KOREA\n  font 9 bold\nelse\n  font 7\nend\n"
          "text 10 20 center INI_X/strY \"A caption\"\n");
    picgen::Picture_Layout layout;
    QString error;
    ASSERT_TRUE(picgen::Read_Layout(dir.filePath("good.layout"), "ETC COUNTRY", layout, error)) << error.toStdString();
    EXPECT_EQ(layout.name, "TEST PAGE DE2");
    ASSERT_EQ(layout.steps.size(), 3u);
    EXPECT_EQ(layout.steps[0].kind, picgen::Layout_Step::Fill);
    EXPECT_TRUE(layout.steps[1].bold);
    EXPECT_EQ(layout.steps[2].text, "A caption");
    ASSERT_TRUE(picgen::Read_Layout(dir.filePath("good.layout"), "JAPAN", layout, error));
    EXPECT_FALSE(layout.steps[1].bold);
    EXPECT_EQ(picgen::Black_Svg_Name(layout.name), "TEST PAGE BLACK DE2.SVG");
    EXPECT_EQ(picgen::Black_Svg_Name("DELKAR II MAIN"), "DELKAR II MAIN BLACK.SVG");

    // Lines of "if target" are read in every country and drawn on their picture
    // alone, an included file's with them; the country's branches still choose.
    write("targets.layout",
          "picture \"TARGETS\"\n"
          "frame 1 1 2 2\n"
          "if target paper\n  include part.inc\n  if country KOREA\n    frame 3 3 4 4\n  end\n"
          "else\n  frame 5 5 6 6\nend\n");
    using picgen::Layout_Target;
    ASSERT_TRUE(picgen::Read_Layout(dir.filePath("targets.layout"), "KOREA", layout, error)) << error.toStdString();
    std::vector<Layout_Target> targets;
    for (const picgen::Layout_Step& s : layout.steps) targets.push_back(s.target);
    EXPECT_EQ(targets, (std::vector<Layout_Target>{Layout_Target::Both, Layout_Target::Paper, Layout_Target::Paper,
                                                   Layout_Target::Screen}));
    const auto drawnFills = [&](Layout_Target target) {
        platform::RecordingCanvas page;
        page.SetScaleMode(platform::vbMillimeters);
        picgen::Draw_Layout(layout, page, "KOREA", false, [](const QString&, const QString&, const QString& t) { return t; },
                            target);
        return page.OpsOf(platform::CanvasOp::FilledBox).size();
    };
    EXPECT_EQ(drawnFills(Layout_Target::Screen), 8u);  // two frames of four strokes
    EXPECT_EQ(drawnFills(Layout_Target::Paper), 9u);   // the field and two frames
    ASSERT_TRUE(picgen::Read_Layout(dir.filePath("targets.layout"), "JAPAN", layout, error));
    EXPECT_EQ(layout.steps.size(), 3u);

    // An include "at" a place moves every place of the file (and of the files it
    // includes) by it; sizes, steps and colours stay; the place ends with the file.
    write("shifted.inc", "hlines 1 2 3 4\nvlines 1 2 3\nticks 1 0.5 3 2 4\ninclude part.inc at 1 1\ntext 1 1 left - \"t\"\n");
    write("shifted.layout",
          "picture \"SHIFTED\"\ninclude shifted.inc at 10 100\nline 1 2 3 4\ncircle 1 2 3\n");
    ASSERT_TRUE(picgen::Read_Layout(dir.filePath("shifted.layout"), "KOREA", layout, error)) << error.toStdString();
    std::vector<std::vector<double>> numbers;
    for (const picgen::Layout_Step& s : layout.steps) numbers.push_back(s.numbers);
    EXPECT_EQ(numbers, (std::vector<std::vector<double>>{{11, 12, 103, 104},
                                                        {101, 102, 13},
                                                        {11, 0.5, 3, 102, 104},
                                                        {11, 101, 21, 111, 1, 2, 3},
                                                        {11, 101},
                                                        {1, 2, 3, 4},
                                                        {1, 2, 3}}));

    const std::pair<QByteArray, const char*> bad[] = {
        {"picture \"X\"\nframe 1 2 3\n", "bad.layout:2: frame wants 4 numbers"},
        {"picture \"X\"\ninclude part.inc 1 2\n", "bad.layout:2: include wants a file, optionally \"at\" dx dy"},
        {"picture \"X\"\ninclude part.inc at 1 y\n", "bad.layout:2: not a number: y"},
        {"picture \"X\"\nwobble 1\n", "bad.layout:2: unknown directive wobble"},
        {"picture \"X\"\ntext 1 2 middle - \"a\"\n", "bad.layout:2: alignment is left, center or right"},
        {"picture \"X\"\nif country KOREA\n", "an if has no end"},
        {"picture \"X\"\nif target printer\nend\n", "bad.layout:2: if target wants screen or paper"},
        {"fill 0 0 1 1 0 0 0\n", "no picture name"},
    };
    for (const auto& [text, message] : bad) {
        write("bad.layout", text);
        EXPECT_FALSE(picgen::Read_Layout(dir.filePath("bad.layout"), "KOREA", layout, error));
        EXPECT_TRUE(error.contains(message)) << error.toStdString();
    }
}

TEST(Pictures, CaptionsComeFromTheLanguageFile) {
    picgen::Picture_Layout layout;
    QString error;
    ASSERT_TRUE(picgen::Read_Layout(kLayouts + "dk2_main.layout", "ENGLISH", layout, error));
    QStringList asked;
    platform::RasterCanvas page;
    page.SetScaleMode(platform::vbMillimeters);
    picgen::Draw_Layout(layout, page, "ENGLISH", false, [&](const QString& s, const QString& k, const QString& t) {
        asked << s + "/" + k;
        return t;
    });
    EXPECT_TRUE(asked.contains("INI_SHEET_BACKGROUND/strBodyComposition"));
    EXPECT_TRUE(asked.contains("INI_QALM810_BODY_TYPE_COMMENT/strObeseIII"));  // the names the sheet stores
}

TEST(Pictures, FoodMenuOfEveryBandAddsUpToItsEnergy) {
    for (int band = picgen::kFoodMenuFirstBand; band <= picgen::kFoodMenuLastBand; band += picgen::kFoodMenuBandStep) {
        SCOPED_TRACE(band);
        int day = 0;
        for (const picgen::Food_Menu_Meal& meal : picgen::Food_Menu_Of_Band(band)) {
            int dishes = 0;
            for (const picgen::Food_Menu_Dish& d : meal.dishes) {
                dishes += d.kcal;
                EXPECT_GT(d.grams, 0) << d.name.toStdString();
            }
            EXPECT_NEAR(dishes, meal.kcal, 3) << meal.name.toStdString();  // each dish rounded on its own
            day += meal.kcal;
        }
        EXPECT_NEAR(day, band, 2);
        // The page paints them into 168.2 x 139.5 mm: drawn at that shape.
        for (bool plainPaper : {true, false}) {
            const QImage menu(kShipped + picgen::Food_Menu_File_Name(band, plainPaper));
            ASSERT_FALSE(menu.isNull()) << plainPaper;
            EXPECT_NEAR(double(menu.width()) / menu.height(), 168.2 / 139.5, 0.005);
        }
    }
    // Neighbouring bands show different menus; pre-printed paper gets greys only.
    EXPECT_NE(picgen::Food_Menu_Of_Band(1800)[1].dishes[0].key, picgen::Food_Menu_Of_Band(1900)[1].dishes[0].key);
    const QImage grey(kShipped + "n2000.JPG");
    for (int y = 0; y < grey.height(); y += 9)
        for (int x = 0; x < grey.width(); x += 9) {
            const QRgb c = grey.pixel(x, y);
            ASSERT_TRUE(std::abs(qRed(c) - qGreen(c)) <= 3 && std::abs(qGreen(c) - qBlue(c)) <= 3) << x << "," << y;
        }
}
