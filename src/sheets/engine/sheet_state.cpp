/*
 * Turns the shared set of canvas pointers into references, so that drawing code needs no null
 * checks. An unset window page or printer becomes a canvas that drops its drawing, while an unset
 * export picture or growth chart becomes a real picture kept for the process. The export flag is
 * read at each call, so it must be set before a section asks for its target.
 */
#include "sheets/engine/sheet_state.h"

#include "foundation/interface_state.h"
#include "platform/raster_canvas.h"
#include "sheets/engine/frm_member_result_page.h"

#include <QProgressBar>

bool tfResultPageReady = false;
bool tfMemberResultPageWindowOpen = false;
bool tfKidsResultPageState = false;
bool tfOmreKidsPageState = false;
bool tfDK2ChildPrintState = false;
bool tfDK2ManPageState = false;
bool tfLifeCorderDataExistState = false;
bool tfLifeCorderFirstDraw = true;
bool tfAdultMemberState = false;

// Plain pointers, owned elsewhere: one left here after its canvas is destroyed would still pass
// the null checks below.
Sheet_Target_Set Sheet_Targets;

namespace {

// A canvas that keeps nothing: the target of a page that is not there.
class Nowhere_Canvas : public platform::Canvas {
public:
    Nowhere_Canvas() : Canvas(platform::kA4PixelWidth, platform::kA4PixelHeight, 96, 96) {}

protected:
    void render(const platform::CanvasOp&) override {}
    // Gives layout code a nonzero size without a real font: 10 characters at 12 points make em 16,
    // so 80 wide and 19.2 high.
    QSizeF measure(const QString& text, const platform::CanvasFont& font) const override {
        const double em = font.size * 96 / 72.0;
        return {text.size() * em / 2, em * 1.2};
    }
};

platform::Canvas& orNowhere(platform::Canvas* canvas) {
    // One object stands in for every unset target, so any state set on it for one page is still
    // there for the next.
    static Nowhere_Canvas nowhere;
    return canvas ? *canvas : nowhere;
}

}  // namespace

platform::Canvas& Sheet_Page_Canvas(Sheet_Page page) {
    switch (page) {
    case Sheet_Page::First: return orNowhere(Sheet_Targets.picMemberResult);
    case Sheet_Page::Second: return orNowhere(Sheet_Targets.picMemberResultSecond);
    case Sheet_Page::Third: return orNowhere(Sheet_Targets.picMemberResultThird);
    case Sheet_Page::LifeCorder: return orNowhere(Sheet_Targets.picLifeCorderResult);
    }
    return orNowhere(nullptr);
}

platform::RasterCanvas& Export_Page_Canvas() {
    static platform::RasterCanvas canvas;
    return canvas;
}

platform::RasterCanvas& Export_LifeCorder_Canvas() {
    static platform::RasterCanvas canvas;
    return canvas;
}

platform::RasterCanvas& Export_RunoLine_Canvas() {
    static platform::RasterCanvas canvas(kRunoLinePixelWidth, kRunoLinePixelHeight);
    return canvas;
}

platform::Canvas& Sheet_Page1_Target() {
    // Only the window's page can end up nowhere; an export run always gets a picture that keeps
    // the drawing.
    if (!tfResultDrawForInterface) return Sheet_Page_Canvas(Sheet_Page::First);
    return Sheet_Targets.picMemberResultForInterface ? *Sheet_Targets.picMemberResultForInterface
                                                     : Export_Page_Canvas();
}

platform::Canvas& Sheet_Export_LifeCorder_Target() {
    return Sheet_Targets.picLifecorderForInterface ? *Sheet_Targets.picLifecorderForInterface
                                                   : Export_LifeCorder_Canvas();
}

platform::Canvas& Sheet_Export_RunoLine_Target() {
    return Sheet_Targets.picRunoLineForInterfacePicture ? *Sheet_Targets.picRunoLineForInterfacePicture
                                                        : Export_RunoLine_Canvas();
}

platform::Canvas& Sheet_RunoLine_Target() {
    if (tfResultDrawForInterface) return Sheet_Export_RunoLine_Target();
    // A picture of its own, so that a chart drawn for the screen or printer without a window never
    // lands in the export chart.
    static platform::RasterCanvas unloaded(kRunoLinePixelWidth, kRunoLinePixelHeight);
    return Sheet_Targets.picRunoLinePicture ? *Sheet_Targets.picRunoLinePicture : unloaded;
}

platform::Canvas& Sheet_Printer() { return orNowhere(Sheet_Targets.Printer); }

void Set_Result_Print_Progress(int value) {
    if (QProgressBar* bar = frmMemberResultPage.ProgressBarPrint) bar->setValue(value);
    Sheet_Printer().Note(QString("progress %1").arg(value));
}

bool Result_Print_Progress_Shown() {
    // Qt reports a bar inside a hidden window as not visible, so this is false then too.
    const QProgressBar* bar = frmMemberResultPage.ProgressBarPrint;
    return bar && bar->isVisible();
}
