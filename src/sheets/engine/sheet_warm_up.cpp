#include "sheets/engine/sheet_warm_up.h"

#include "foundation/settings_values.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/port/qmt_block_receive.h"
#include "database/measure_queries.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/link_state.h"
#include "foundation/locale.h"
#include "platform/codepage.h"
#include "platform/kept_picture.h"
#include "platform/raster_canvas.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/record_state.h"
#include "sheets/engine/result_page_tables.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QSemaphore>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// The sizes the sheets print in: the tables' sizes (the graphs' scale figures
// at 3, the growth chart's labels at 8.25) and the half points the drawers
// shrink a text by.
constexpr double kSizes[] = {3,  4.5, 5,  5.5, 6,  6.5, 7,  7.1, 7.5, 7.7, 8,  8.25, 8.5, 9,  9.5,
                             10, 10.5, 11, 12, 13, 14, 15, 16,  17,  18,  20, 22,   24};

// Figures, Latin letters and the signs of values and units (the ranges' brackets
// too); and the figures and signs alone: a text of them alone (a value, a date, a
// range) is shaped without the letters' script, and the CJK faces give it other
// glyphs of their figures than a text with letters.
const QString kSample =
    QStringLiteral("0123456789 .,:;%()/-+<>~ ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz [] !?*=_'\"#&@|");
const QString kFigures = QStringLiteral("0123456789 .,:;%()/-+<>~ [] !?*=_'\"#&@|");

// The sizes the sheets print the country's own letters in (labels, judgements,
// comments; a smaller or rarer size loads its few glyphs when first drawn), and
// how many of those letters one step draws.
constexpr double kLetterSizes[] = {7, 7.5, 8, 8.5, 9, 10, 11, 12};
constexpr qsizetype kLettersAStep = 48;

// The fonts drawn, held with their font engines: the canvas keeps only so many
// fonts, and Qt lets go of engines nobody holds.
std::vector<QFont> heldFonts;

// One face in one weight and size on a small picture made at once, at each
// quarter of a pixel (glyphs are kept by where they fall within a pixel).
void drawFace(const QString& face, bool bold, double size, const QStringList& samples = {kSample, kFigures}) {
    platform::RasterCanvas page(240, 40);
    page.SetFontName(face);
    page.SetFontBold(bold);
    page.SetFontSize(size);
    for (const QString& sample : samples)
        for (int quarter = 0; quarter < 4; ++quarter) {
            page.SetCurrentX(page.PixelsToScaleX(quarter / 4.0));
            page.SetCurrentY(0);
            page.Print(sample);
        }
    QFont held(platform::toQFont(page.Font()), &page.Image());
    (void)QFontMetricsF(held).height();  // its engine loaded, so held
    heldFonts.push_back(held);
}

// Quiet while nothing comes from the analyser and no transfer runs.
bool linkQuiet() {
    return !tfFrameStarted && !tfFrameAwaitCheckSum && !tfQMTEnquiryReceived && !tfQMTDataStarted &&
           byteLinkTransferState == 0;
}

// The warm-up's jobs on the worker pool, each releasing one when done (the
// benchmark waits for them; waiting for the whole pool would end its workers).
QSemaphore poolJobsDone;
std::atomic<int> poolJobs{0};

void onPool(std::function<void()> job) {
    ++poolJobs;
    QThreadPool::globalInstance()->start([job = std::move(job)] {
        job();
        poolJobsDone.release();
    });
}

// Qt hands big fills, picture scalings and conversions to the global worker
// pool and waits for them, so the window's first opening started the workers
// (and again after they had stood idle for the pool's 30 s). They are kept for
// the program's life and all started now: each job holds its worker until the
// last has one (or a while has passed, should the pool be busy with others).
void startWorkers() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int workers = pool->maxThreadCount();
    struct Gate {
        std::atomic<int> arrived{0};
        QSemaphore open;
    };
    auto gate = std::make_shared<Gate>();
    for (int k = 0; k < workers; ++k)
        onPool([gate, workers] {
            if (++gate->arrived == workers) gate->open.release(workers - 1);
            else (void)gate->open.tryAcquire(1, 200);
        });
}

void decodeBackgrounds(const QStringList& paths) {
    for (const QString& path : paths) (void)platform::Kept_Picture(path).Image();
}

QStringList backgroundPaths() {
    QStringList paths;
    for (const QString& name : Sheet_Warm_Up_Backgrounds(strSelectMachine, strMultiCountry)) {
        const QString path = Install_Folder("IMAGE") + name;
        if (QFileInfo(path).isFile()) paths << path;
    }
    return paths;
}

struct Warm_Up_Run {
    std::vector<std::function<void()>> steps;
    size_t next = 0;
};

bool armed = false;

void runNext(const std::shared_ptr<Warm_Up_Run>& run) {
    if (run->next >= run->steps.size()) return;
    if (!linkQuiet()) {
        QTimer::singleShot(250, QCoreApplication::instance(), [run] { runNext(run); });
        return;
    }
    run->steps[run->next++]();
    QTimer::singleShot(0, QCoreApplication::instance(), [run] { runNext(run); });
}

}  // namespace

QStringList Sheet_Warm_Up_Faces(const QString& country) {
    // Arial both as most sheets spell it ("arial") and as the part-fat values and
    // guides do ("Arial"): fonts are kept by the name as written, each with its glyphs.
    const QString arial = QStringLiteral("arial"), Arial = QStringLiteral("Arial");
    if (country == QLatin1String("JAPAN")) return {QString::fromUtf8("ＭＳ ゴシック"), arial, Arial};
    if (country == QLatin1String("CHINA")) return {QStringLiteral("Simsun"), QString::fromUtf8("굴림"), arial, Arial};
    // The English EZA sheets and the English print texts take the design face.
    if (country == QLatin1String("ENGLISH"))
        return {QString::fromUtf8("굴림"), arial, Arial, QStringLiteral("MS Sans Serif")};
    return {QString::fromUtf8("굴림"), arial, Arial};
}

QString Sheet_Warm_Up_Letters(const QString& textsFile, const QString& codePage) {
    QFile file(textsFile);
    if (textsFile.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    // Read as the texts are read: UTF-8 when the file is, else in the country's code page.
    const QString texts = platform::isValidUtf8(bytes) ? QString::fromUtf8(bytes) : platform::decodeCodePage(bytes, codePage);
    QString letters;
    QSet<char32_t> seen;
    for (const char32_t letter : texts.toUcs4()) {
        if (letter < 0x80 || letter == 0xFFFD || !QChar::isPrint(letter) || seen.contains(letter)) continue;
        seen.insert(letter);
        letters += QString::fromUcs4(&letter, 1);
    }
    return letters;
}

QStringList Sheet_Warm_Up_Backgrounds(const QString& model, const QString& country) {
    QStringList names;
    for (bool lb : {false, true})
        for (bool kids : {false, true}) {
            const QString name = Result_Page1_Background_For(model, country, lb, kids);
            if (!name.isEmpty() && !names.contains(name)) names << name;
        }
    // The RUNO models draw on the adults' or the children's page, whichever the measurement is.
    for (bool kids : {false, true}) {
        const QString name = Result_Runo_Page1_Background(model, kids);
        if (!name.isEmpty() && !names.contains(name)) names << name;
    }
    // A child's sheet pastes its growth chart on a picture of its own.
    for (bool male : {true, false}) {
        const QString name = Sheet_Kids_Chart_Picture(model.trimmed().toUpper(), male);
        if (!name.isEmpty() && !names.contains(name)) names << name;
    }
    return names;
}

std::vector<std::function<void()>> Sheet_Warm_Up_Steps() {
    std::vector<std::function<void()>> steps;
    steps.push_back(startWorkers);
    const QStringList paths = backgroundPaths();
    if (!paths.isEmpty()) steps.push_back([paths] { onPool([paths] { decodeBackgrounds(paths); }); });
    const QStringList faces = Sheet_Warm_Up_Faces(strMultiCountry);
    for (const QString& face : faces)
        for (bool bold : {false, true})
            for (double size : kSizes) steps.push_back([face, bold, size] { drawFace(face, bold, size); });
    // The pedometer page's averages and body fat, bold at 10 points in "굴림체"
    // (ＭＳ ゴシック in JAPAN, drawn above).
    if (strMultiCountry != QLatin1String("JAPAN"))
        steps.push_back([] { drawFace(QString::fromUtf8("굴림체"), true, 10); });
    // The country's own letters, in its faces but arial (which has none of them).
    const QString letters =
        Sheet_Warm_Up_Letters(Country_Language_Ini_Path(), platform::codePageForCountry(strMultiCountry));
    for (const QString& face : faces) {
        if (face.compare(QLatin1String("arial"), Qt::CaseInsensitive) == 0) continue;
        for (bool bold : {false, true})
            for (double size : kLetterSizes)
                for (qsizetype at = 0; at < letters.size(); at += kLettersAStep) {
                    const QString some = letters.mid(at, kLettersAStep);
                    steps.push_back([face, bold, size, some] { drawFace(face, bold, size, {some}); });
                }
    }
    // The window's read of the measurements compiled (a member index no row has).
    steps.push_back([] {
        (void)GetMember_Recent_Record_Set(0, QString(), QString(), 0,
                                          Result_Measure_Rows(strSelectMachine, strMultiCountry, tfCurrentIsKgLb),
                                          Result_Earlier_Fields());
    });
    // Last, the window itself made and painted hidden once (where it may be now).
    steps.push_back([] { (void)Sheet_Window_Rehearse(&heldFonts); });
    return steps;
}

void Sheet_Warm_Up_Arm() { armed = true; }

void Sheet_Warm_Up_Start() {
    if (!armed || !QCoreApplication::instance()) return;
    armed = false;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { heldFonts.clear(); });
    auto run = std::make_shared<Warm_Up_Run>();
    run->steps = Sheet_Warm_Up_Steps();
    QTimer::singleShot(0, QCoreApplication::instance(), [run] { runNext(run); });
}

void Sheet_Warm_Up_Run_All() {
    for (const std::function<void()>& step : Sheet_Warm_Up_Steps()) step();
    poolJobsDone.acquire(poolJobs.exchange(0));
}
