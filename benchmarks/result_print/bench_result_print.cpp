// bench_result_print [--model NAME] [--country NAME] [--pedometer]
//
// A sheet printed from the sheet window into a PDF file on plain paper (every
// page the model prints: pages 1, 2 and 3, the pedometer page with
// --pedometer), beside its anchor: a bare PDF of as many pages holding the same
// texts (the sheet's and its backgrounds') at their places in their fonts, and
// nothing else. 15 of each in alternating order after one of each to warm up;
// printed: the medians and their ratio. Target: the print within 2 times the
// bare PDF. For DELKAR DORE II also page 1 drawn on its background and written
// as a JPEG file (target 100 ms). Exits with 1 when a target is missed.
#include "../support/bench_install.h"
#include "../support/bench_sheet_member.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "platform/dao.h"
#include "platform/picture_box.h"
#include "platform/recording_canvas.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/jpeg_save.h"
#include "sheets/engine/result_real_print.h"
#include "sheets/engine/sheet_state.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

double msOf(const std::function<void()>& work) {
    QElapsedTimer t;
    t.start();
    work();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One text of the print: its page, place on a 96-dpi A4 page, font and text.
struct Printed_Text {
    int page;
    QPointF at;
    platform::CanvasFont font;
    QString text;
};

// The texts of a vector background: each <text> element's content, placed
// over the page (where they stand matters little to the PDF's cost).
void backgroundTexts(const QString& path, int page, std::vector<Printed_Text>& texts) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString svg = QString::fromUtf8(file.readAll());
    int at = 0, k = 0;
    while ((at = svg.indexOf("<text", at)) >= 0) {
        const int open = svg.indexOf('>', at), close = svg.indexOf("</text>", at);
        if (open < 0 || close < 0) break;
        texts.push_back({page, QPointF(40 + (k * 37) % 700, 40 + (k * 53) % 1040), {}, svg.mid(open + 1, close - open - 1)});
        at = close;
        ++k;
    }
}

// What the print draws, as a recording printer sees it: its texts by page
// (with the texts of its vector backgrounds) and its number of pages.
int recordPrint(FrmMemberResultPage_Controls& f, std::vector<Printed_Text>& texts) {
    platform::RecordingCanvas recording;
    platform::Canvas* const kept = Sheet_Targets.Printer;
    Sheet_Targets.Printer = &recording;
    Result_Print_Pages(f.lngMemberIndex, f.rsMemberMeasure);
    Sheet_Targets.Printer = kept;
    int page = 0;
    for (const platform::CanvasOp& op : recording.Ops()) {
        if (op.kind == platform::CanvasOp::EndDoc || op.kind == platform::CanvasOp::NewPage) ++page;
        if (op.kind == platform::CanvasOp::Text) texts.push_back({page, op.device.topLeft(), op.font, op.text});
        if (op.kind == platform::CanvasOp::Image && op.text.endsWith(".SVG", Qt::CaseInsensitive))
            backgroundTexts(op.text, page, texts);
    }
    return std::max(1, page);
}

// The anchor: the texts alone written into a PDF of as many pages by a plain
// painter on the printer of the print (a font made where it changes).
double barePdf(const std::vector<Printed_Text>& texts, int pages, const QString& path) {
    return msOf([&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&printer);
        const double scale = printer.logicalDpiX() / 96.0;
        platform::CanvasFont current;
        p.setFont(platform::toQFont(current));
        size_t k = 0;
        for (int page = 0; page < pages; ++page) {
            if (page > 0) printer.newPage();
            for (; k < texts.size() && texts[k].page <= page; ++k) {
                const Printed_Text& t = texts[k];
                if (!(t.font == current)) {
                    current = t.font;
                    p.setFont(platform::toQFont(current));
                }
                p.drawText(t.at * scale, t.text);
            }
        }
        p.end();
    });
}

}  // namespace

int main(int argc, char** argv) {
    QString model = "DELKAR DORE II", country = "ENGLISH";
    bool pedometer = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--model") && i + 1 < argc) model = argv[++i];
        else if (!std::strcmp(argv[i], "--country") && i + 1 < argc) country = argv[++i];
        else if (!std::strcmp(argv[i], "--pedometer")) pedometer = true;
        else {
            std::fprintf(stderr, "usage: bench_result_print [--model NAME] [--country NAME] [--pedometer]\n");
            return 2;
        }
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.shippedProgram = TORVANEL_PROGRAM_FILES})) return 2;
    strMultiCountry = country;  // the country whose pictures start-up copies
    Sound_File_Copy_To_Each_Directory();
    if (!All_Database_Openning()) return 2;
    strSelectMachine = model;
    strMultiCountry = country;
    tfCurrentIsKgLb = false;
    tfResultFirstPrint = tfResultSecondPrint = tfResultThirdPrint = tfResultPaperNormal = tfResultPrintColor = true;
    tfResultLifeCorderPrint = pedometer;
    Bench_Select_Sheet_Member(Bench_Sheet_Member(1, pedometer));
    QDialog* window = Load_frmMemberResultPage();
    window->show();
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    if (!tfResultPageReady || !f.rsMemberMeasure.IsOpen()) {
        std::printf("the sheet window did not draw its pages\n");
        return 3;
    }

    bool ok = true;
    if (model == "DELKAR DORE II" && !pedometer) {
        const QString jpg = install.temporary.filePath("page1.JPG");
        std::vector<double> ms;
        for (int run = 0; run < 15; ++run)
            ms.push_back(msOf([&] {
                f.picMemberResult->LoadPicture(Install_Folder("IMAGE") + "DELKAR II MAIN.JPG");
                Get_Member_Result_Print(f.lngMemberIndex, f.rsMemberMeasure, 0);
                Save_Image_As_JPG(f.picMemberResult->Canvas().Image(), jpg, 90);
            }));
        const double page1 = medianOf(ms);
        ok = page1 <= 100 && QFile::exists(jpg);
        std::printf("DELKAR DORE II page 1 drawn and saved as JPEG: median %.1f ms (target 100 ms)\n", page1);
    }

    std::vector<Printed_Text> texts;
    const int pages = recordPrint(f, texts);
    const QString pdf = install.temporary.filePath("sheet.pdf"), bare = install.temporary.filePath("bare.pdf");
    Choose_Result_Printer = [&pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    std::vector<double> print, anchor;
    const auto printOnce = [] { return msOf([] { FrmMemberResultPage::lblPrint_Click(); }); };
    printOnce();
    barePdf(texts, pages, bare);
    for (int run = 0; run < 15; ++run) {
        if (run % 2 == 0) anchor.push_back(barePdf(texts, pages, bare));
        print.push_back(printOnce());
        if (run % 2 == 1) anchor.push_back(barePdf(texts, pages, bare));
    }
    if (QFile(pdf).size() == 0) {
        std::printf("nothing was printed\n");
        return 3;
    }
    delete window;
    const double printMedian = medianOf(print), anchorMedian = medianOf(anchor);
    const bool printOk = printMedian <= 2 * anchorMedian;
    ok = ok && printOk;
    std::printf("%s in %s%s, %d pages with %zu texts to PDF: median %.1f ms   bare PDF of the same texts: median "
                "%.1f ms   ratio %.2f (target 2)  %s\n",
                qPrintable(model), qPrintable(country), pedometer ? " with the pedometer page" : "", pages,
                texts.size(), printMedian, anchorMedian, printMedian / anchorMedian, printOk ? "met" : "MISSED");
    return ok ? 0 : 1;
}
