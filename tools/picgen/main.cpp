// torvanel-picgen: draws the pictures of the installation from their layout
// descriptions into the program's DATAFILE folder (see picture_layout.h).
//
//   torvanel-picgen --layouts DIR --language-ini FILE --country ENGLISH --out DIR
//
// Every "*.layout" file of the folder is one picture; "*.inc" files are only
// included by them. The food-menu pictures are made from their tables (food_menu.h),
// and so are the pictures that are not A4 pages (drawn_picture.h).
#include "drawn_picture.h"
#include "food_menu.h"
#include "picture_layout.h"

#include "foundation/folders.h"
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/fonts.h"
#include "platform/raster_canvas.h"
#include "sheets/dk2/dk2_entry.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <sched.h>

#include <cstdio>
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <mutex>

namespace {

// The cores this process may run on (its affinity, which a CI runner or taskset
// narrows), not the machine's: a thread more than those only waits its turn.
unsigned usableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the pictures of the installation from their layouts.");
    parser.addHelpOption();
    parser.addOption({"layouts", "Folder of the layout files.", "dir"});
    parser.addOption({"language-ini", "Language.ini whose texts the captions take.", "file"});
    parser.addOption({"country", "Country of the edition.", "country", "ENGLISH"});
    parser.addOption({"out", "Folder the pictures are written to.", "dir"});
    parser.process(app);
    if (!parser.isSet("layouts") || !parser.isSet("out")) parser.showHelp(2);

    if (parser.isSet("language-ini")) strAppPath = QFileInfo(parser.value("language-ini")).absolutePath() + "/";
    const QString country = parser.value("country");
    const QString out = parser.value("out");
    QDir().mkpath(out);
    strMultiCountry = country;  // the code page of a Language.ini that is not UTF-8
    std::mutex iniLock;         // the file reader keeps a cache of its own
    const auto caption = [&iniLock](const QString& section, const QString& key, const QString& text) {
        const std::lock_guard<std::mutex> hold(iniLock);
        return GetString_ofINI(section, key, text);
    };

    const QFileInfoList files = QDir(parser.value("layouts")).entryInfoList({"*.layout"}, QDir::Files, QDir::Name);
    std::vector<picgen::Picture_Layout> layouts(files.size());
    for (int i = 0; i < files.size(); ++i) {
        QString error;
        if (!picgen::Read_Layout(files[i].filePath(), country, layouts[i], error)) {
            std::fprintf(stderr, "torvanel-picgen: %s\n", qPrintable(error));
            return 1;
        }
    }
    // The pictures are independent of each other: drawn side by side. What the
    // painting engine makes on its first text (the font substitutions, the colour
    // profile of text on an image, the shaper's language tables) is made here
    // first, on this thread: made by several threads at once it was freed under
    // one of them.
    platform::installCountryFontSubstitutions();
    {
        platform::RasterCanvas warm(64, 64);
        for (const QString& face : {DK2_Page_Font_Name(country), QStringLiteral("arial")}) {
            warm.SetFontName(face);
            warm.Print(QString::fromUtf8("Aa 가 あ 中"));
        }
        warm.Image();
    }
    // The pictures to draw, each a job returning its error; drawn by as many threads
    // as the process may use cores (a thread a picture cost the system more than it drew).
    std::vector<std::function<QString()>> drawing;
    for (const picgen::Picture_Layout& layout : layouts) {
        if (!picgen::Layout_In_Edition(layout, country)) {
            // Not this edition's: no file of an earlier edition's build stays behind.
            for (const QString& f : {picgen::Jpeg_Name(layout.name), picgen::Svg_Name(layout.name),
                                     picgen::Black_Svg_Name(layout.name)})
                QFile::remove(QDir(out).filePath(f));
            continue;
        }
        drawing.push_back([&, layout] {
            QString error;
            picgen::Write_Picture_Files(layout, out, country, caption, error);
            return error;
        });
    }
    // The food-menu pictures of the guidance page, for plain and pre-printed paper.
    for (int band = picgen::kFoodMenuFirstBand; band <= picgen::kFoodMenuLastBand; band += picgen::kFoodMenuBandStep)
        drawing.push_back([&, band] {
            QString error;
            for (bool plain : {true, false}) picgen::Write_Food_Menu_Picture(band, plain, out, country, caption, error);
            return error;
        });
    // The charts and marks drawn from their tables, each with its files. Two tables
    // may make the same file for different editions: the other edition's files are
    // removed here, before any job draws, so this edition's table writes them afresh.
    for (const picgen::Drawn_Picture* picture : picgen::Drawn_Pictures()) {
        if (!picgen::Drawn_Picture_In_Edition(*picture, country)) {
            for (const picgen::Drawn_File& file : picture->files) QFile::remove(QDir(out).filePath(QString::fromUtf8(file.name)));
            continue;
        }
        drawing.push_back([&, picture] {
            QString error;
            picgen::Write_Drawn_Picture(*picture, out, country, caption, error);
            return error;
        });
    }
    std::vector<QString> errors(drawing.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < drawing.size(); i = next++) errors[i] = drawing[i]();
    };
    std::vector<std::thread> workers(usableCores());
    for (std::thread& w : workers) w = std::thread(work);
    for (std::thread& w : workers) w.join();
    bool ok = true;
    for (const QString& error : errors)
        if (!error.isEmpty()) {
            std::fprintf(stderr, "torvanel-picgen: %s\n", qPrintable(error));
            ok = false;
        }
    return ok ? 0 : 1;
}
