/*
 * Builds the result preview window in code, draws a member's measurement onto page pictures in
 * four tabs, and starts printing and JPEG saving from there. The constructor fills the shared
 * `frmMemberResultPage`, connects the handlers and runs the load; the first show reaches
 * Form_Activate, which fetches the rows and draws the pages once. The sheet drawers find the
 * pictures through `Sheet_Targets`, set on load and cleared on unload. Most work runs in guarded
 * steps that log an exception and go on. Closing empties the shared struct, so handlers that let
 * events run must check it again.
 */
#include "sheets/engine/frm_member_result_page.h"

#include "database/database_files.h"
#include "database/frm_folder_select.h"
#include "database/measure_queries.h"
#include "foundation/interface_state.h"
#include "foundation/main_window.h"
#include "foundation/window_flags.h"
#include "foundation/window_registry.h"
#include "database/settings.h"
#include "devicelink/store/link_lookups.h"
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/window_helpers.h"
#include "platform/captions.h"
#include "platform/flexgrid.h"
#include "platform/form.h"
#include "platform/kept_picture.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/vbformat.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/jpeg_save.h"
#include "sheets/engine/panel_switch.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/record_state.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/engine/result_real_print.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pedometer/pedometer_sheet_entries.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>

#include <cmath>
#include <functional>

// One set of controls for one window at a time. The constructor resets and fills it and the unload
// empties it, so a null `form` means that no window exists.
FrmMemberResultPage_Controls frmMemberResultPage;

using namespace FrmMemberResultPage;

// The callbacks through which the measurement list hands over its selected row, without this
// window depending on that one. An unset callback reads as an empty text.
Measure_List_Source Measure_List_View;

namespace {

using platform::PictureBox;

// The window is being made for Sheet_Window_Rehearse: its load dispatches no
// events and shows no message.
bool rehearsal = false;

// The window's colour &H00FF7B64& and the grey of an unchosen period option.
const QColor kWindowColour(100, 123, 255);
const QColor kGreyText(192, 192, 192);

// A twip is 1/1440 inch, so 15 of them make one pixel at 96 dpi. The positions and sizes in this
// window are mostly given in twips.
int px(double twips) { return platform::twipsToPixels(twips); }

// Makes a control under its parent, which owns it from then on. The place is in twips from the
// parent's corner; an index of 0 or more marks a member of a control group and is stored as the
// property "index".
template <class T>
T* make(QWidget* parent, const char* name, int left, int top, int width, int height, int index = -1) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    if (index >= 0) control->setProperty("index", index);
    control->setGeometry(px(left), px(top), px(width), px(height));
    return control;
}

// Units are mixed here: left and top are twips, width and height are pixels. A caller with a size
// in twips converts it first, as the logos do.
PictureBox* makePicture(QWidget* parent, const char* name, int left, int top, int width = platform::kA4PixelWidth,
                        int height = platform::kA4PixelHeight) {
    auto* picture = new PictureBox(parent, width, height);
    picture->setObjectName(QString::fromLatin1(name));
    picture->move(px(left), px(top));
    picture->resize(width, height);
    return picture;
}

// Labels, buttons and edit fields take their text colour from different palette roles, so the
// three are set together.
void setTextColour(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    control->setPalette(p);
}

void setPointFont(QWidget* control, double points, bool bold) {
    QFont font = control->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    control->setFont(font);
}

// imglstResult: entry 1 the normal button, 2 to 4 the highlighted Save, Print and Exit buttons.
std::vector<QPixmap> makeButtonImages() {
    const QSize size(px(2040), px(705));
    auto button = [&](const QColor& fill, const QColor& border) {
        QPixmap pixmap(size);
        // A new pixmap has undefined contents; without this fill the corners outside the rounded
        // rectangle would show them.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(border, 2));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 8, 8);
        return pixmap;
    };
    const QPixmap normal = button(QColor(30, 53, 87), QColor(255, 255, 255));
    const QPixmap lit = button(QColor(255, 255, 255), QColor(30, 53, 87));
    // Entry 0 is an empty filler that lets the indexes count from 1. Resetting uses entry 1 and
    // hovering uses 2 to 4, which share one picture.
    return {QPixmap(), normal, lit, lit, lit};
}

// Mouse moves and clicks of the window's pictures and labels.
class Mouse_Hooks : public QObject {
public:
    using QObject::QObject;
    // Without mouse tracking Qt delivers moves only while a button is held, and hovering would do
    // nothing. A second handler for the same widget replaces the first.
    void onMove(QWidget* w, std::function<void()> f) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
        moves.insert(w, std::move(f));
    }
    void onClick(QWidget* w, std::function<void()> f) {
        w->installEventFilter(this);
        clicks.insert(w, std::move(f));
    }

protected:
    // Moves are passed on after their handler ran, so the widget still sees them. A left release
    // with a handler is consumed, and other events go through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const auto it = moves.constFind(watched);
            if (it != moves.constEnd()) (*it)();
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const auto it = clicks.constFind(watched);
            if (it != clicks.constEnd()) {
                // Closing can destroy this object together with its hash, so the function is
                // copied out before it is called; a reference into the hash would dangle while the
                // handler still runs.
                const std::function<void()> handler = *it;  // the handler may close the window
                handler();
                return true;
            }
        }
        return false;
    }

private:
    // Keyed by the widget's address, and entries are not removed. That holds because the hooks and
    // the watched widgets belong to the same window and go with it.
    QHash<QObject*, std::function<void()>> moves, clicks;
};

// The dialog itself keeps almost no state: its makers put the controls into the shared struct, and
// the handlers are free functions that work on that struct.
class FrmMemberResultPageDialog : public platform::Form_Dialog {
public:
    explicit FrmMemberResultPageDialog(QWidget* owner);
    // The unload runs in the destructor's body, before the base class deletes the child widgets,
    // so it can still unhook the pictures.
    ~FrmMemberResultPageDialog() override { MemberResultPage_UnLoad(); }

private:
    void makeTopStrip();
    void makeTabs();
    void makeHidden();
    void makeSavePanel();
    void connectHandlers();

    // A child of the dialog, made before the constructor's body runs, so it is there when
    // connectHandlers registers its callbacks.
    Mouse_Hooks* hooks_ = new Mouse_Hooks(this);
};

FrmMemberResultPageDialog::FrmMemberResultPageDialog(QWidget* owner) : platform::Form_Dialog(owner) {
    // The first show draws the pages; a later activation runs again once they are drawn.
    form.show = Form_Activate;
    form.activate = [] {
        if (frmMemberResultPage.tfResultPageDrawn) Form_Activate();
    };
    loaded = true;
    // Reset before the makers run, because they store their pointers here; a reset after them
    // would lose the controls.
    frmMemberResultPage = FrmMemberResultPage_Controls{};
    frmMemberResultPage.form = this;
    setObjectName("frmMemberResultPage");
    setWindowTitle("Preview Member Result");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kWindowColour);
    setPalette(p);
    // The makers come before connectHandlers, which dereferences their controls. The load comes
    // last, since its settings already set off some of the connected handlers.
    makeTopStrip();
    makeTabs();
    makeHidden();
    makeSavePanel();
    connectHandlers();
    MemberResultPage_Load();
}

// Builds the option frames and the three command buttons. Each command is an image label with a
// title label over it; the real push buttons are made as well but stay hidden.
void FrmMemberResultPageDialog::makeTopStrip() {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    f.frmPreviewOption = make<QFrame>(this, "frmPreviewOption", 180, 30, 14925, 1005);
    f.frmControlDisplayOption = make<QGroupBox>(f.frmPreviewOption, "frmControlDisplayOption", 90, 180, 3435, 795);
    const std::pair<const char*, std::array<int, 3>> panelOptions[3] = {
        {"Study", {90, 180, 1950}}, {"Control Target", {2160, 180, 2100}}, {"Practical", {90, 480, 1950}}};
    for (int i = 0; i < 3; ++i) {
        const auto& [caption, place] = panelOptions[i];
        auto* option = make<QRadioButton>(f.frmControlDisplayOption, "optSelectControlDisplayOption", place[0],
                                          place[1], place[2], 300, i);
        option->setText(caption);
        setTextColour(option, Qt::white);
        setPointFont(option, 11.25, true);
        f.optSelectControlDisplayOption[i] = option;
    }
    f.fraLifeCorderSetting = make<QGroupBox>(f.frmPreviewOption, "fraLifeCorderSetting", 5190, 150, 3225, 825);
    f.fraLifeCorderSetting->setTitle("Lifecorder Day Set");
    setTextColour(f.fraLifeCorderSetting, Qt::white);
    const char* days[2] = {"14 DAY", "30 DAY"};
    for (int i = 0; i < 2; ++i) {
        auto* option =
            make<QRadioButton>(f.fraLifeCorderSetting, "optLifeCorderDayOption", i == 0 ? 210 : 1680, 390, 1395, 255, i);
        option->setText(days[i]);
        setTextColour(option, kGreyText);
        f.optLifeCorderDayOption[i] = option;
    }
    // Lies at the same place as the period frame above. Form_Control_Setting hides it and chooses
    // the page count itself.
    f.fraPrintOption = make<QGroupBox>(f.frmPreviewOption, "fraPrintOption", 5190, 150, 3225, 825);
    const char* pages[2] = {"First Result", "Second Result "};
    for (int i = 0; i < 2; ++i) {
        auto* option = make<QRadioButton>(f.fraPrintOption, "optPrintPageCount", 120 + i * 1560, 390, 1500, 255, i);
        option->setText(pages[i]);
        f.optPrintPageCount[i] = option;
    }
    // One command button as data: the addresses of the struct's fields let a single loop create
    // both labels and store them where the handlers look for them.
    struct Command {
        QLabel** image;
        const char* imageName;
        QLabel** title;
        const char* titleName;
        const char* caption;
        int left;
    };
    const Command commands[3] = {
        {&f.imgResultSaveImage, "imgResultSaveImage", &f.lblSaveJpgFile, "lblSaveJpgFile", "Save JPG File", 8640},
        {&f.imgResultPrint, "imgResultPrint", &f.lblPrint, "lblPrint", "Print", 10650},
        {&f.imgResultExit, "imgResultExit", &f.lblExit, "lblExit", "Exit", 12660},
    };
    // The title is made after the image and lies over it with a translucent background, so the
    // button picture shows through. Because it covers part of the image, both labels later get the
    // same hover and click handlers.
    for (const Command& c : commands) {
        *c.image = make<QLabel>(f.frmPreviewOption, c.imageName, c.left, 240, 2040, 705);
        (*c.image)->setScaledContents(true);
        *c.title = make<QLabel>(f.frmPreviewOption, c.titleName, c.left + 180, 510, 1695, 495);
        platform::SetCaption(*c.title, c.caption);
        (*c.title)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        (*c.title)->setAttribute(Qt::WA_TranslucentBackground);
        setTextColour(*c.title, Qt::white);
        setPointFont(*c.title, 12, true);
    }
    // These are not shown, but they carry the translated captions that the visible titles take as
    // their default, and they have click handlers of their own.
    f.cmdSaveImage = make<QPushButton>(f.frmPreviewOption, "cmdSaveImage", 0, 0, 10, 10);
    f.cmdSaveImage->setText("Image Save(&S)");
    f.cmdPrint = make<QPushButton>(f.frmPreviewOption, "cmdPrint", 0, 0, 10, 10);
    f.cmdPrint->setText("Print(&P)");
    f.cmdClose = make<QPushButton>(f.frmPreviewOption, "cmdClose", 0, 0, 10, 10);
    f.cmdClose->setText("Close(&C)");
    for (QPushButton* hidden : {f.cmdSaveImage, f.cmdPrint, f.cmdClose}) hidden->hide();
    f.imglstResult = makeButtonImages();
}

// The arrays run in parallel by tab: 0 to 2 are the result pages and 3 is the pedometer page.
// pagePictures(), scrollBars() and the code that hides tabs rely on the same order.
void FrmMemberResultPageDialog::makeTabs() {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    f.sstabMemberResultPage = make<QTabWidget>(this, "sstabMemberResultPage", 150, 1080, 14970, 9975);
    const char* frames[4] = {"fraResultPreView", "fraResultPreviewSecond", "fraResultPreviewThird", "frame1"};
    const char* bars[4] = {"vscResultPage", "vscResultSecond", "vscResultThird", "vscResultLifeCorder"};
    const char* boxes[4] = {"picBackGround", "picBackGroundSecond", "picBackGroundThird", "picBackGroundLifeCorder"};
    const char* pages[4] = {"picMemberResult", "picMemberResultSecond", "picMemberResultThird", "picLifeCorderResult"};
    const char* logos[4] = {"picTorvanelLogo", "picTorvanelLogoSecond", "picTorvanelLogoThird", "picLifeCorderLogo"};
    const char* captions[4] = {"First Page", "Second Page", "Third Page", "Lifecorder"};
    QScrollBar** scrollBars[4] = {&f.vscResultPage, &f.vscResultSecond, &f.vscResultThird, &f.vscResultLifeCorder};
    QWidget** boxControls[4] = {&f.picBackGround, &f.picBackGroundSecond, &f.picBackGroundThird,
                                &f.picBackGroundLifeCorder};
    PictureBox** pageControls[4] = {&f.picMemberResult, &f.picMemberResultSecond, &f.picMemberResultThird,
                                    &f.picLifeCorderResult};
    PictureBox** logoControls[4] = {&f.picTorvanelLogo, &f.picTorvanelLogoSecond, &f.picTorvanelLogoThird,
                                    &f.picLifeCorderLogo};
    for (int i = 0; i < 4; ++i) {
        auto* tab = new QWidget;
        tab->setObjectName(QString("sstabMemberResultPage_Tab%1").arg(i));
        f.sstabMemberResultPage->addTab(tab, captions[i]);
        // The tab's page starts below the captions, so the frame's design place
        // (390, 180 on the tab control) is taken from the page's corner.
        QWidget* frame = make<QFrame>(tab, frames[i], 150, 0, 13755, 9555);
        f.fraPage[i] = frame;
        QWidget* box = make<QWidget>(frame, boxes[i], 30, 120, i == 1 || i == 2 ? 13665 : 13695, 9405);
        box->setAutoFillBackground(true);
        QPalette p = box->palette();
        p.setColor(QPalette::Window, Qt::white);
        box->setPalette(p);
        *boxControls[i] = box;
        *pageControls[i] = makePicture(box, pages[i], 850, 0);
        *logoControls[i] = makePicture(box, logos[i], 2700, 60, px(1755), px(780));
        (*logoControls[i])->hide();
        // The bar overlaps the box: a box of 13695 twips from 30 ends at 13725, while the bar
        // starts at 13380. It must be raised, or the page would cover it.
        auto* bar = make<QScrollBar>(frame, bars[i], 13380, 120, 345, 9405);
        bar->setOrientation(Qt::Vertical);
        bar->raise();
        *scrollBars[i] = bar;
    }
    f.picFoodMenu = makePicture(f.picBackGroundSecond, "picFoodMenu", 0, 0, 10, 10);
    f.picFoodMenu->hide();
    // The grid and its label sit on the pedometer tab, so they disappear with it when the member
    // has no pedometer data. The grid stays hidden until the label's click handler shows it.
    QWidget* pedometerTab = f.sstabMemberResultPage->widget(3);
    f.GridApproximationForLifeCorder = make<platform::FlexGrid>(pedometerTab, "GridApproximationForLifeCorder", 6780,
                                                                390, 6735, 2835);
    f.GridApproximationForLifeCorder->hide();
    f.lblCheckAvgDataGraph = make<QLabel>(pedometerTab, "lblCheckAvgDataGraph", 90, 9690 - 600, 165, 195);
}

// Working pictures of 10 by 10 pixels that are drawn on or printed from but not shown here.
// Form_Control_Setting gives the two line pictures their size for the models that need them.
void FrmMemberResultPageDialog::makeHidden() {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    f.ProgressBarPrint = make<QProgressBar>(this, "ProgressBarPrint", 540, 10800, 13755, 165);
    f.ProgressBarPrint->setTextVisible(false);
    f.ProgressBarPrint->hide();
    f.picRealPrint = makePicture(this, "picRealPrint", 0, 0, 10, 10);
    f.picRunoLinePicture = makePicture(this, "picRunoLinePicture", 0, 0, 10, 10);
    f.picRunoLinePictureResult = makePicture(this, "picRunoLinePictureResult", 0, 0, 10, 10);
    for (PictureBox* hidden : {f.picRealPrint, f.picRunoLinePicture, f.picRunoLinePictureResult}) hidden->hide();
    f.lblCommandPageSetting = make<QLabel>(this, "lblCommandPageSetting", 30, 10950, 165, 135);
    f.lblCommandPageSetting->setAttribute(Qt::WA_TranslucentBackground);
}

// The panel belongs to the window and not to the tabs, so it can lie over them and stay usable
// while cmdSaveImage_Click disables everything behind it.
void FrmMemberResultPageDialog::makeSavePanel() {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    f.picResultImageFileSave = make<QLabel>(this, "picResultImageFileSave", 4500, 4000, 5925, 2940);
    f.picResultImageFileSave->setAutoFillBackground(true);
    f.picResultImageFileSave->setFrameShape(QFrame::Box);
    QWidget* panel = f.picResultImageFileSave;
    f.fraImageFileSave = make<QGroupBox>(panel, "fraImageFileSave", 90, 60, 5745, 2790);
    f.fraImageFileSave->setTitle("Result Page To JPG File Save");
    QWidget* frame = f.fraImageFileSave;
    f.lblSaveFileName = make<QLabel>(frame, "lblSaveFileName", 150, 420, 1950, 330);
    platform::SetCaption(f.lblSaveFileName, "SAVE FILE NAME     :");
    f.txtJPGFileName = make<QLineEdit>(frame, "txtJPGFileName", 2100, 390, 3450, 390);
    f.lblSelectFilePath = make<QLabel>(frame, "lblSelectFilePath", 150, 1020, 1950, 330);
    platform::SetCaption(f.lblSelectFilePath, "SELECT FILE PATH  :");
    f.lblSaveJPGFilePath = make<QLabel>(frame, "lblSaveJPGFilePath", 2100, 990, 2900, 390);
    f.lblSaveJPGFilePath->setFrameShape(QFrame::Box);
    f.cmdSaveJPGFilePath = make<QPushButton>(frame, "cmdSaveJPGFilePath", 5070, 990, 480, 390);
    f.cmdSaveJPGFilePath->setText("...");
    f.cmdJPGFileSave = make<QPushButton>(frame, "cmdJPGFileSave", 2100, 1800, 1650, 510);
    f.cmdJPGFileSave->setText("SAVE(F)");
    f.cmdJPGFileHidden = make<QPushButton>(frame, "cmdJPGFileHidden", 3900, 1800, 1650, 510);
    f.cmdJPGFileHidden->setText("HIDE(&I)");
    f.imgJPGConvertBox = make<QLabel>(panel, "imgJPGConvertBox", 0, 0, 10, 10);
    f.imgJPGConvertBox->hide();
    panel->hide();
}

// A radio button emits `toggled` when it goes off as well as on; testing `on` runs the handler
// once per change. The signal also comes when code checks a button, which drawSheets uses and
// Form_Control_Setting blocks.
void FrmMemberResultPageDialog::connectHandlers() {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    for (int16_t i = 0; i < 3; ++i)
        connect(f.optSelectControlDisplayOption[i], &QRadioButton::toggled, this, [i](bool on) {
            if (on) optSelectControlDisplayOption_Click(i);
        });
    for (int16_t i = 0; i < 2; ++i) {
        connect(f.optLifeCorderDayOption[i], &QRadioButton::toggled, this, [i](bool on) {
            if (on) optLifeCorderDayOption_Click(i);
        });
        connect(f.optPrintPageCount[i], &QRadioButton::toggled, this, [i](bool on) {
            if (on) optPrintPageCount_Click(i);
        });
    }
    connect(f.sstabMemberResultPage, &QTabWidget::currentChanged, this, [] { sstabMemberResultPage_Click(); });
    connect(f.vscResultPage, &QScrollBar::valueChanged, this, [] { vscResultPage_Change(); });
    connect(f.vscResultSecond, &QScrollBar::valueChanged, this, [] { vscResultSecond_Change(); });
    connect(f.vscResultThird, &QScrollBar::valueChanged, this, [] { vscResultThird_Change(); });
    connect(f.vscResultLifeCorder, &QScrollBar::valueChanged, this, [] { vscResultLifeCorder_Change(); });
    connect(f.cmdClose, &QPushButton::clicked, this, [] { cmdClose_Click(); });

    // Hovering lights the command picture under the mouse; moving elsewhere puts them back.
    for (QWidget* w : std::initializer_list<QWidget*>{this, f.frmPreviewOption, f.picResultImageFileSave,
                                                      f.sstabMemberResultPage, f.sstabMemberResultPage->tabBar()})
        hooks_->onMove(w, Result_Apply_Short_Button_Image_ADD);
    // Image, title and the index of the highlighted picture in `imglstResult`.
    const std::tuple<QLabel*, QLabel*, int> lit[3] = {
        {f.imgResultSaveImage, f.lblSaveJpgFile, 2}, {f.imgResultPrint, f.lblPrint, 3}, {f.imgResultExit, f.lblExit, 4}};
    for (const auto& entry : lit) {
        QLabel* image = std::get<0>(entry);
        QLabel* title = std::get<1>(entry);
        const int picture = std::get<2>(entry);
        const auto highlight = [image, title, picture] {
            // Until the pages are drawn the buttons do not light up.
            if (!tfResultPageReady) return;
            // The others are put back first, so moving straight from one button to the next leaves
            // only one lit.
            Result_Apply_Short_Button_Image_ADD();
            image->setPixmap(frmMemberResultPage.imglstResult[picture]);
            setTextColour(title, Qt::red);
        };
        hooks_->onMove(image, highlight);
        hooks_->onMove(title, highlight);
    }
    // The click handlers go on both labels of a command, because the title takes the clicks where
    // it covers the image.
    for (QLabel* exit : {f.imgResultExit, f.lblExit}) hooks_->onClick(exit, cmdClose_Click);
    hooks_->onClick(f.lblPrint, lblPrint_Click);
    hooks_->onClick(f.imgResultPrint, imgResultPrint_Click);
    hooks_->onClick(f.lblSaveJpgFile, lblSaveJpgFile_Click);
    hooks_->onClick(f.imgResultSaveImage, imgResultSaveImage_Click);
    connect(f.cmdPrint, &QPushButton::clicked, this, [] { cmdPrint_Click(); });
    connect(f.cmdSaveImage, &QPushButton::clicked, this, [] { cmdSaveImage_Click(); });
    connect(f.cmdSaveJPGFilePath, &QPushButton::clicked, this, [] { cmdSaveJPGFilePath_Click(); });
    connect(f.cmdJPGFileSave, &QPushButton::clicked, this, [] { cmdJPGFileSave_Click(); });
    connect(f.cmdJPGFileHidden, &QPushButton::clicked, this, [] { cmdJPGFileHidden_Click(); });
    hooks_->onClick(f.lblCheckAvgDataGraph, lblCheckAvgDataGraph_Click);
    hooks_->onClick(f.lblCommandPageSetting, lblCommandPageSetting_Click);
}

// ---- helpers of the handlers --------------------------------------------------------

QString machine() { return strSelectMachine.trimmed().toUpper(); }

QString imageFile(const QString& name) { return Install_Folder("IMAGE") + name; }

// Loads a background when its file exists; false leaves the picture as it was.
// A background the start's warm-up decoded is taken as it is kept; the others
// are decoded when their page is first drawn.
bool loadBackground(PictureBox* picture, const QString& name) {
    // An empty name means that the page has no background of its own. Joined to the folder it
    // would name the folder itself, so it is turned away before the file check.
    if (!picture || name.isEmpty()) return false;
    const QString path = imageFile(name);
    if (!File_Exist_Check(path)) return false;
    if (const platform::Picture kept = platform::Kept_Picture_If_Kept(path); !kept.IsNull()) {
        picture->Canvas().SetPicture(kept);
        return true;
    }
    return picture->LoadPicture(path, platform::Picture::Decode::OnFirstUse);
}

// Runs one part of a procedure and logs whatever it throws, so that the parts after it still run.
// A variable the failed step should have set keeps its earlier value, so callers give it a usable
// default first. The logging must happen inside the handler, while the exception is the current
// one.
void step(const std::function<void()>& s, const char* procedure) {
    try {
        s();
    } catch (...) {
        kit::SectionRun::logCurrentError(procedure);
    }
}

// In tab order, so that a tab's index is also the index of its picture; scrollBars() keeps the
// same order.
std::array<PictureBox*, 4> pagePictures() {
    const FrmMemberResultPage_Controls& f = frmMemberResultPage;
    return {f.picMemberResult, f.picMemberResultSecond, f.picMemberResultThird, f.picLifeCorderResult};
}

std::array<QScrollBar*, 4> scrollBars() {
    const FrmMemberResultPage_Controls& f = frmMemberResultPage;
    return {f.vscResultPage, f.vscResultSecond, f.vscResultThird, f.vscResultLifeCorder};
}

// Publishes the canvases the sheet drawers draw on. Switching on needs the pictures to exist;
// switching off clears the pointers before the pictures are destroyed, so no drawer is left with a
// dead canvas.
void registerTargets(bool on) {
    const FrmMemberResultPage_Controls& f = frmMemberResultPage;
    Sheet_Targets.picMemberResult = on ? &f.picMemberResult->Canvas() : nullptr;
    Sheet_Targets.picMemberResultSecond = on ? &f.picMemberResultSecond->Canvas() : nullptr;
    Sheet_Targets.picMemberResultThird = on ? &f.picMemberResultThird->Canvas() : nullptr;
    Sheet_Targets.picLifeCorderResult = on ? &f.picLifeCorderResult->Canvas() : nullptr;
    Sheet_Targets.picRunoLinePicture = on ? &f.picRunoLinePicture->Canvas() : nullptr;
}

// The bar counts in twips from the top of the page, and the picture moves up by that much inside
// its box: a value of 1500 sets it 100 pixels higher at 96 dpi. The x place is kept, since it may
// have been centred.
void scrollPage(PictureBox* picture, QScrollBar* bar) {
    if (!picture || !bar) return;
    picture->move(picture->x(), -px(bar->value()));
    picture->setFocus();
}

// A hidden tab keeps its index, so the fixed numbers 0 to 3 stay valid whichever tabs are hidden.
void setTabHidden(int tab, bool hidden) {
    if (QTabWidget* tabs = frmMemberResultPage.sstabMemberResultPage) tabs->setTabVisible(tab, !hidden);
}

// The page pictures in millimetres of the A4 page.
void setMillimetreScale(platform::Canvas& canvas) {
    canvas.SetScaleMode(platform::vbMillimeters);
    canvas.SetScaleWidth(210);
    canvas.SetScaleHeight(297);
}

// The record's pictures on the window's pictures: page 1 and the growth chart.
Sheet_Record_Pictures windowPictures() {
    // Both callbacks look up the picture when they are called and not when they are made, and
    // ignore the result of loading: a missing file leaves the picture as it was.
    return {[](const QString& file) { loadBackground(frmMemberResultPage.picMemberResult, file); },
            [](const QString& file) { loadBackground(frmMemberResultPage.picRunoLinePicture, file); }};
}

// Kids pre-step of the first activation: the children's state and backgrounds.
void kidsAndBackgroundPreStep(const platform::Recordset& rs) {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    Sheet_Record_State(rs, machine(), strMultiCountry, Sheet_Record_Reader::Window, windowPictures());
    // In this combination the sheet consists of the first and third pages. The second tab is
    // hidden and the third takes over its caption, so the user sees two pages that follow each
    // other.
    if (machine() == QLatin1String("DELKAR DORE II") && strMultiCountry == QLatin1String("CHINA")) {
        loadBackground(f.picMemberResult, "DELKAR II MAIN.JPG");
        f.frmControlDisplayOption->show();
        setTabHidden(1, true);
        setTabHidden(2, false);
        f.sstabMemberResultPage->setTabText(2, f.sstabMemberResultPage->tabText(1));
    }
}

// Steps 3 to 7 of the first activation, on the last row of the measurements.
void drawSheets() {
    // Draws the record in a fixed order: panel option, pedometer state, the children's state with
    // its backgrounds, and then the pages. Each part is a step of its own, so a failing column or
    // drawer does not keep the other pages from appearing.
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    platform::Recordset& rs = f.rsMemberMeasure;
    const char* const name = "Form_Activate";
    int16_t panel = 0;
    step([&] { panel = static_cast<int16_t>(kit::Field_Whole(rs, "print_option_ctrl")); }, name);
    step([&] {
        Set_LifeCorder_Sheet_State(kit::Field_Text(rs, "id_number"),
                                   Get_Member_LifeCorder_Info(kit::Field_Val(rs, "pinfo_index")),
                                   rs.Fields("received_date").toDate());
    }, name);
    // Outside its countries the RUNO models take the adults' page, not the
    // children's picture the window's set-up loaded.
    step([&] { kidsAndBackgroundPreStep(rs); }, name);

    // The stored option is only a wish; the model and country decide what becomes of it. A
    // negative result leaves the buttons alone. Checking a button here also runs its click
    // handler, through the connected signal.
    panel = static_cast<int16_t>(Result_Panel_Option(strSelectMachine, strMultiCountry, panel));
    if (panel >= 0) step([&] { f.optSelectControlDisplayOption[panel]->setChecked(true); }, name);

    // Chosen after the pre-step, because the children's state is one of the inputs that decide
    // which drawers run.
    const Result_Dispatch dispatch =
        Result_Page_Dispatch(strSelectMachine, strMultiCountry, tfCurrentIsKgLb, tfKidsResultPageState);
    // The export record is initialised before the drawers run; doing it afterwards could wipe what
    // they put there. A sheet without such a record skips this.
    if (dispatch.record) step([&] { Export_Record_INIT(*dispatch.record); }, name);
    // The entries run in the order of the table, each guarded by itself, so a page that fails does
    // not stop the next one.
    for (int i = 0; i < dispatch.count; ++i)
        step([&] { dispatch.entries[i].run(f.lngMemberIndex, rs, 0); }, name);

    // Without pedometer data both the fourth tab and the period options go, as they would have
    // nothing to show.
    if (tfLifeCorderDataExistState) {
        step([&] { Get_Member_LifeCorder_Result_Print(f.lngMemberIndex, rs, 0); }, name);
    } else {
        setTabHidden(3, true);
        f.fraLifeCorderSetting->hide();
    }
}

// Image and title are created together, so testing the image is enough for both.
void resetCommandPicture(QLabel* image, QLabel* title) {
    if (!image) return;
    image->setPixmap(frmMemberResultPage.imglstResult[1]);
    setTextColour(title, Qt::white);
}

}  // namespace

// ---- loading and closing -------------------------------------------------------------

QDialog* Load_frmMemberResultPage() {
    // The caller owns the returned window and must delete it, as Show_frmMemberResultPage does.
    // Its controls are already built and loaded here; the pages are drawn on the first show.
    Fill_LogSave("FUNCTIOM", "Load_frmMemberResultPage", 4);
    return new FrmMemberResultPageDialog(frmTorvanel.form);
}

// Builds the window once without showing it and destroys it on return, so that its fonts are
// loaded before a user opens it. It returns false and does nothing while a result window exists,
// because a second one would overwrite the shared controls, and also during an export or under a
// modal window.
bool Sheet_Window_Rehearse(std::vector<QFont>* fonts) {
    if (frmMemberResultPage.form || tfInterfaceExportRunning || QApplication::activeModalWidget()) return false;
    // Must be declared before the window. Locals are destroyed in reverse order, so the flag is
    // still set when the window's destructor runs the unload, which then leaves the comment
    // database open. The destructor also clears the flag if building the window throws.
    struct Rehearsal {
        Rehearsal() { rehearsal = true; }
        ~Rehearsal() { rehearsal = false; }
    } during;
    FrmMemberResultPageDialog window(frmTorvanel.form);
    // Painting into a pixmap makes the controls go through their drawing code without anything
    // appearing on the screen.
    QPixmap painted(window.size());
    window.render(&painted);
    if (fonts) {
        // Many controls share one font; the key keeps each different font in the list once. The
        // caller keeps the copies, and the fonts' engines with them, for as long as it keeps the
        // list.
        QSet<QString> kept;
        const auto hold = [&](const QFont& font) {
            if (kept.contains(font.key())) return;
            kept.insert(font.key());
            (void)QFontMetricsF(font).height();  // its engine loaded, so held
            fonts->push_back(font);
        };
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            hold(control->font());
            // A grid's header sizes its sections in the bold of its font.
            if (qobject_cast<const QHeaderView*>(control)) {
                QFont bold = control->font();
                bold.setBold(true);
                hold(bold);
            }
        }
    }
    return true;
}

void Show_frmMemberResultPage() {
    Fill_LogSave("FUNCTIOM", "Show_frmMemberResultPage", 4);
    // The guarded pointer turns null if the window is destroyed while `exec` runs its event loop;
    // deleting a null pointer then does nothing, where a plain pointer would be deleted twice.
    QPointer<QDialog> dialog = Load_frmMemberResultPage();
    dialog->exec();
    delete dialog.data();
}

namespace FrmMemberResultPage {

// Brings a freshly built window into its starting state, from size and captions to member, options
// and backgrounds. It draws no results, since the measurement is not read until Form_Activate.
void MemberResultPage_Load() {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    Trace_Window_Load("MemberResultPage");
    const char* const name = "MemberResultPage_Load";
    step([&] {
        f.form->setFixedSize(px(15360 - 120), px(11520 - 420));
        Change_Font_Name_Each_Country(f.form, !rehearsal);
        SetLanguage_Measure_Result_Preview_Form();
    }, name);
    // The order matters from here on. The canvases are published first; Form_Variable_Initial
    // supplies the member ID that the pedometer check needs; and the answer of that check decides
    // in Form_Control_Setting whether the pedometer tab and the period options stay.
    registerTargets(true);
    step(Form_Variable_Initial, name);
    step([&] { tfLifeCorderDataExistState = Get_LifeCorder_Data_Exist_Check(f.strDisplayMemberID); }, name);
    step(Form_Control_Setting, name);
    f.strJPGFileName.clear();
    // Shared state left by a window opened earlier is put back, so that another member's energy
    // average or page state does not reach this sheet. Clearing `tfResultPageDrawn` is what lets
    // the first activation draw.
    lngLifeCorderAverageCalory = 0;
    f.tfResultPageDrawn = false;
    tfDK2ChildPrintState = tfDK2ManPageState = false;
    tfLifeCorderFirstDraw = true;
    tfResultDrawForInterface = tfInterfaceExportRunning;
    if (rehearsal) {
        // The connection is opened and kept for the window's opening, silently.
        try {
            (void)Open_Database_File(Pyrano_Comment_DataBase_Path());
        } catch (const platform::DbError&) {
        }
    } else {
        step(Pyrano_Comment_DataBase_Open, name);
    }
    step([&] {
        Make_Image_Control_In_PictureBox(f.picResultImageFileSave, f.picResultImageFileSave_img);
        Image_Control_Resize_For_DPI(f.form);
    }, name);
    // On a screen of another resolution the controls have just been resized while the page
    // pictures keep their pixels, so page and box no longer fit and the page is placed anew.
    if (intScreenDPI != 96) {
        step([&] {
            // The pages keep the pixels of their pictures: centred in their boxes,
            // on the grey of the system's button shadows.
            const int left = (f.picBackGround->width() - f.picMemberResult->width()) / 2;
            // The place worked out for the first page serves the first three. The pedometer page
            // keeps the one Form_Control_Setting gave it.
            for (PictureBox* page : {f.picMemberResult, f.picMemberResultSecond, f.picMemberResultThird}) {
                setMillimetreScale(page->Canvas());
                page->move(left, page->y());
            }
            for (QWidget* box : {f.picBackGround, f.picBackGroundSecond, f.picBackGroundThird}) {
                QPalette p = box->palette();
                p.setColor(QPalette::Window, f.form->palette().color(QPalette::Dark));
                box->setPalette(p);
            }
        }, name);
    }
    // The three result pages get the wheel; the pedometer page scrolls by its bar alone.
    // MemberResultPage_UnLoad removes the same three hooks, so the two lists must be changed
    // together.
    step([&] {
        PictureBox_Wheel_Scroll_Hook(f.picMemberResult, f.vscResultPage, 750);
        PictureBox_Wheel_Scroll_Hook(f.picMemberResultSecond, f.vscResultSecond, 750);
        PictureBox_Wheel_Scroll_Hook(f.picMemberResultThird, f.vscResultThird, 750);
    }, name);
}

// Undoes the load while the controls still exist. The hooks go first because they need the
// pictures, then the measurements and the comment database are closed, and the shared struct is
// emptied last because the steps before it read from it.
void MemberResultPage_UnLoad() {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    // The struct is empty after the first run, so a further call ends here.
    if (!f.form) return;
    const char* const name = "MemberResultPage_UnLoad";
    step([&] {
        for (PictureBox* page : {f.picMemberResult, f.picMemberResultSecond, f.picMemberResultThird})
            PictureBox_Wheel_Scroll_UnHook(page);
    }, name);
    if (f.rsMemberMeasure.IsOpen()) f.rsMemberMeasure.Close();
    // A rehearsal leaves its connection open on purpose, for the real window to use.
    if (!rehearsal) step(Pyrano_Comment_DataBase_Close, name);
    tfResultPageReady = false;
    tfMemberResultPageWindowOpen = false;
    registerTargets(false);
    frmMemberResultPage = FrmMemberResultPage_Controls{};
    Trace_Window_Unload("MemberResultPage");
}

void cmdClose_Click() {
    Fill_LogSave("FUNCTIOM", "cmdClose_Click", 4);
    // Only ends the window's `exec`; Show_frmMemberResultPage deletes the window after that, and
    // the destructor then unloads it.
    if (QDialog* form = frmMemberResultPage.form) form->reject();
}

// ---- load ------------------------------------------------------------------------------

// The measurement list window, when the sheet is opened from it (through
// Measure_List_View); empty while the window does not exist.
QString measureListCell(int column) {
    return Measure_List_View.measureListCell ? Measure_List_View.measureListCell(column) : QString();
}
QString measureListMemberIndex() {
    return Measure_List_View.measureListMemberIndex ? Measure_List_View.measureListMemberIndex() : QString();
}
QString measureListMemberID() {
    return Measure_List_View.measureListMemberID ? Measure_List_View.measureListMemberID() : QString();
}

// Takes the member from wherever the sheet was opened: from the measurement list while that window
// is open, else from the selected row of one of the main window's two member grids. An index text
// that is no number gives 0, and Form_Activate draws nothing for it.
void Form_Variable_Initial() {
    Fill_LogSave("FUNCTIOM", "Form_Variable_Initial", 4);
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    if (tfMeasureResultWindowOpen) {
        f.lngMemberIndex = static_cast<int32_t>(platform::vbVal(measureListMemberIndex().trimmed()));
        f.strDisplayMemberID = measureListMemberID().trimmed();
        return;
    }
    const FrmTorvanel_Controls& m = frmTorvanel;
    // Both grids hold the member index in column 0 and the member ID in column 1, so one piece of
    // code reads either.
    platform::FlexGrid* grid = byteMemberListSource == 2 ? m.GridVerifyMemberInfo : m.GridMemberInfo;
    if (!grid) return;
    f.lngMemberIndex = static_cast<int32_t>(platform::vbVal(grid->TextMatrix(grid->Row(), 0).trimmed()));
    f.strDisplayMemberID = grid->TextMatrix(grid->Row(), 1).trimmed();
}

void SetLanguage_Measure_Result_Preview_Form() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_Measure_Result_Preview_Form", 4);
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    const char* const section = "INI_MEASURE_PREVIEW";
    // Replaces a caption by the language file's text, with the present caption as the default, so
    // a missing key leaves a readable text. With `defaultFrom` the default is taken from another
    // control.
    const auto caption = [section](QObject* control, const char* key, QObject* defaultFrom = nullptr) {
        if (!control) return;
        platform::SetCaption(control,
                             GetString_ofINI(section, key, platform::Caption(defaultFrom ? defaultFrom : control)));
    };
    // The hidden buttons come before the labels that borrow from them. In the reverse order a
    // label with a missing key would get the untranslated design caption.
    caption(f.form, "strMeasurePreviewForm");
    caption(f.cmdSaveImage, "strResultSaveJPGFile");
    caption(f.cmdPrint, "strResultPrint");
    caption(f.cmdClose, "strResultClose");
    caption(f.lblExit, "strResultClose", f.cmdClose);
    caption(f.lblPrint, "strResultPrint", f.cmdPrint);
    caption(f.lblSaveJpgFile, "strResultSaveJPGFile", f.cmdSaveImage);
    if (strMultiCountry == QLatin1String("GERMAN")) {
        f.lblSaveJpgFile->move(f.lblSaveJpgFile->x(), f.lblSaveJpgFile->y() - px(75));
        setPointFont(f.lblSaveJpgFile, 10, f.lblSaveJpgFile->font().bold());
    }
    caption(f.fraImageFileSave, "strJPGFileFrame");
    caption(f.cmdJPGFileHidden, "strJPGFileHidden");
    caption(f.cmdJPGFileSave, "strResultPageJPGFile");
    caption(f.lblSaveFileName, "strJPGFileName");
    caption(f.lblSelectFilePath, "strJPGFilePath");
    const char* tabKeys[4] = {"strPreviewFirstTitle", "strPreviewSecondTitle", "strPreviewThirdTitle",
                              "strPreviewLifecorder"};
    for (int i = 0; i < 4; ++i)
        f.sstabMemberResultPage->setTabText(
            i, GetString_ofINI(section, tabKeys[i], f.sstabMemberResultPage->tabText(i)));
    caption(f.optPrintPageCount[0], "strFirstPreviewAndPrint");
    caption(f.optPrintPageCount[1], "strSecondPreviewAndPrint");
    caption(f.fraLifeCorderSetting, "strLifecorderDay");
    caption(f.optLifeCorderDayOption[0], "strLifecorderDay14");
    caption(f.optLifeCorderDayOption[1], "strLifecorderDay30");
    caption(f.optSelectControlDisplayOption[0], "strDisplayStudyItem");
    caption(f.optSelectControlDisplayOption[1], "strDisplayControlTarget");
    caption(f.optSelectControlDisplayOption[2], "strDisplayPractical");
}

// Sets up options, backgrounds, scroll bars and tabs for the model and country. Defaults come
// first and the tables then change what differs, so most blocks here depend on their order.
void Form_Control_Setting() {
    Fill_LogSave("FUNCTIOM", "Form_Control_Setting", 4);
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    // The measurement has not been read yet, so the adults' page is assumed. The pre-step in
    // drawSheets settles the children's state later and loads other backgrounds where they are
    // needed.
    tfKidsResultPageState = tfOmreKidsPageState = false;
    if (strMultiCountry == QLatin1String("GERMAN")) {
        // The box starts 750 twips further right and is narrower by the same amount, so its right
        // edge stays in place.
        QLineEdit* box = f.txtJPGFileName;
        box->setGeometry(box->x() + px(750), box->y(), box->width() - px(750), box->height());
    }

    // The option frames by model.
    QGroupBox* options = f.frmControlDisplayOption;
    QGroupBox* days = f.fraLifeCorderSetting;
    options->resize(px(2325), options->height());
    days->move(px(2430), days->y());
    // A negative entry means "leave as it is": with a `dayFrameLeft` of -1 the period frame stays
    // at the 2430 twips set just above.
    const Result_Page1_Setup a = Result_Page1_Setup_For(strSelectMachine, strMultiCountry);
    if (a.controlTargetLeft >= 0)
        f.optSelectControlDisplayOption[1]->move(px(a.controlTargetLeft), f.optSelectControlDisplayOption[1]->y());
    if (a.controlTargetWidth >= 0)
        f.optSelectControlDisplayOption[1]->resize(px(a.controlTargetWidth),
                                                   f.optSelectControlDisplayOption[1]->height());
    if (a.practicalWidth >= 0)
        f.optSelectControlDisplayOption[2]->resize(px(a.practicalWidth), f.optSelectControlDisplayOption[2]->height());
    if (a.frameWidth >= 0) options->resize(px(a.frameWidth), options->height());
    if (a.dayFrameLeft >= 0) days->move(px(a.dayFrameLeft), days->y());
    // Both frames have the same parent, so the position can be taken over directly. Coming after
    // `dayFrameLeft`, this placement wins over it.
    if (a.dayFrameReplacesOptions) {
        days->move(options->pos());
        options->hide();
    }
    // Only models with a line chart have a width here; the others keep the small working pictures.
    if (a.runoLineWidth > 0) {
        f.picRunoLinePicture->resize(px(a.runoLineWidth), px(a.runoLineHeight));
        f.picRunoLinePictureResult->resize(px(11422.5), px(3591));
    }
    if (tfCurrentIsKgLb) options->hide();

    // The page backgrounds.
    const Result_Later_Backgrounds b =
        Result_Later_Backgrounds_For(strSelectMachine, strMultiCountry, tfCurrentIsKgLb, tfKidsResultPageState);
    // The backgrounds are loaded before the loop below because that loop reads the pages' heights.
    loadBackground(f.picMemberResult,
                   Result_Page1_Background_For(strSelectMachine, strMultiCountry, tfCurrentIsKgLb, tfKidsResultPageState));
    loadBackground(f.picMemberResultSecond, b.second);
    loadBackground(f.picMemberResultThird, b.third);
    loadBackground(f.picLifeCorderResult, "LIFECORDER.JPG");

    // Each page at 850 twips in its box, in millimetres of the A4 page, and its scroll bar over the whole page.
    const std::array<PictureBox*, 4> pages = pagePictures();
    const std::array<QScrollBar*, 4> bars = scrollBars();
    for (int i = 0; i < 4; ++i) {
        PictureBox* page = pages[i];
        // Auto size comes before the height is read, so that the scroll range is worked out from
        // the page's final size.
        page->SetAutoSize(true);
        page->move(px(850), 0);
        setMillimetreScale(page->Canvas());
        QScrollBar* bar = bars[i];
        const double boxHeight = platform::pixelsToTwips(page->parentWidget()->height());
        const double pageHeight = platform::pixelsToTwips(page->height());
        // The range is the part of the page that does not fit, in twips: a page of 16845 in a box
        // of 9405 scrolls from 0 to 7440. scrollPage turns the value back into pixels.
        bar->setRange(0, static_cast<int>(std::lround(std::abs(boxHeight - pageHeight))));
        bar->setSingleStep(50);
        bar->setPageStep(500);
    }
    setMillimetreScale(f.picRealPrint->Canvas());
    for (PictureBox* logo : {f.picTorvanelLogo, f.picTorvanelLogoSecond, f.picTorvanelLogoThird, f.picLifeCorderLogo}) {
        logo->hide();
        logo->Canvas().Scale(0, 0, 75, 18);
    }
    f.picFoodMenu->hide();
    f.picFoodMenu->Canvas().SetScaleMode(platform::vbMillimeters);

    f.sstabMemberResultPage->setCurrentIndex(0);
    const int16_t pageOption = a.secondPage ? 1 : 0;
    {
        // The signal is blocked while the button is checked, and the handler is called directly
        // below. It thus runs exactly once, even if the button was already checked and would have
        // sent no signal.
        const QSignalBlocker blocker(f.optPrintPageCount[pageOption]);
        f.optPrintPageCount[pageOption]->setChecked(true);
    }
    optPrintPageCount_Click(pageOption);
    f.fraPrintOption->hide();

    // This must follow optPrintPageCount_Click, which shows the second tab for option 1 and would
    // undo the hiding done here.
    const Result_Hidden_Tabs c = Result_Hidden_Tabs_For(strSelectMachine, strMultiCountry, tfCurrentIsKgLb);
    if (c.second) setTabHidden(1, true);
    if (c.third) setTabHidden(2, true);
    // A sheet that skips the second page still presents its third one under the second page's
    // caption.
    if (c.thirdTakesSecondCaption) f.sstabMemberResultPage->setTabText(2, f.sstabMemberResultPage->tabText(1));

    if (tfLifeCorderDataExistState) {
        const int16_t day = tfLifeCorder15Day ? 0 : 1;
        {
            const QSignalBlocker blocker(f.optLifeCorderDayOption[day]);
            f.optLifeCorderDayOption[day]->setChecked(true);
        }
        // While `tfResultPageReady` is off this call returns at once without drawing, which is why
        // the chosen option gets its colour separately on the next line.
        optLifeCorderDayOption_Click(day);
        setTextColour(f.optLifeCorderDayOption[day], Qt::white);
        // The window opens on the first tab, where the period cannot be changed;
        // sstabMemberResultPage_Click enables the options again on the tabs they serve.
        days->setEnabled(false);
        for (QRadioButton* option : f.optLifeCorderDayOption) option->setEnabled(false);
    } else {
        setTabHidden(3, true);
        days->hide();
    }

    QLabel* panel = f.picResultImageFileSave;
    // Folded to 15 twips, the height at which the sliding in cmdSaveImage_Click begins.
    panel->setGeometry(px(4500), px(4000), panel->width(), px(15));
    panel->hide();
    Result_Apply_Short_Button_Image_ADD();
}

// ---- activation --------------------------------------------------------------------------

void Form_Activate() {
    Fill_LogSave("FUNCTIOM", "Form_Activate", 4);
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    if (!f.form) return;
    tfMemberResultPageWindowOpen = true;
    if (!f.tfResultPageDrawn) {
        const char* const name = "Form_Activate";
        QString date, time;
        bool upToMeasurement = false;
        step([&] {
            const FrmTorvanel_Controls& m = frmTorvanel;
            // The sources are tried in order: the measurement list window, the measurement grid of
            // the verify page, and last the plain member grid. The first two name one measurement
            // by date and time; the member grid knows only the member.
            if (tfMeasureResultWindowOpen) {
                f.strMeasureMemberID = measureListCell(2).trimmed();
                date = measureListCell(0).trimmed();
                time = measureListCell(1).trimmed();
                upToMeasurement = true;
            } else if ((byteMemberListSource == 2 || byteResultPageCallSource == 2) && m.GridVerifyMeasureInfo) {
                platform::FlexGrid* grid = m.GridVerifyMeasureInfo;
                f.strMeasureMemberID = grid->TextMatrix(grid->Row(), 2).trimmed();
                date = grid->TextMatrix(grid->Row(), 0).trimmed();
                time = grid->TextMatrix(grid->Row(), 1).trimmed();
                upToMeasurement = true;
            } else if (m.GridMemberInfo) {
                f.strMeasureMemberID = m.GridMemberInfo->TextMatrix(m.GridMemberInfo->Row(), 1).trimmed();
            }
            // How many rows are fetched depends on the sheet, since some pages also print earlier
            // measurements.
            const int rows = Result_Measure_Rows(strSelectMachine, strMultiCountry, tfCurrentIsKgLb);
            if (upToMeasurement) {
                // Without a member ID nothing is fetched; the record set stays closed and no page
                // is drawn.
                if (!f.strMeasureMemberID.isEmpty())
                    f.rsMemberMeasure =
                        GetMember_Recent_Record_Set(f.lngMemberIndex, date, time, 1, rows, Result_Earlier_Fields());
            } else {
                f.rsMemberMeasure = GetMember_Recent_Record_Set(f.lngMemberIndex, QString(), QString(), 0, rows,
                                                                Result_Earlier_Fields());
            }
        }, name);
        // Both conditions protect the drawers, which read the current row and look up the member
        // by this index.
        if (f.rsMemberMeasure.IsOpen() && f.lngMemberIndex > 0) drawSheets();
        const QDateTime now = QDateTime::currentDateTime();
        f.strJPGFileName = now.toString("yyyyMMdd") + "_" + now.toString("HHmmss") + "_" + f.strMeasureMemberID.trimmed();
        // Set even when nothing could be drawn, so that a failed fetch is not tried again on each
        // activation.
        f.tfResultPageDrawn = true;
    }
    // From now on the command buttons light up and a change of the pedometer period draws again.
    tfResultPageReady = true;
}

// ---- the window's other handlers --------------------------------------------------------

void Result_Apply_Short_Button_Image_ADD() {
    const FrmMemberResultPage_Controls& f = frmMemberResultPage;
    // The button pictures are made after the labels; until entry 1 exists there is nothing to put
    // back.
    if (f.imglstResult.size() < 2) return;
    resetCommandPicture(f.imgResultSaveImage, f.lblSaveJpgFile);
    resetCommandPicture(f.imgResultPrint, f.lblPrint);
    resetCommandPicture(f.imgResultExit, f.lblExit);
}

// Enables only the options that act on the page now in front: the display options belong to the
// first page, the period options to later ones.
void sstabMemberResultPage_Click() {
    Fill_LogSave("FUNCTIOM", "sstabMemberResultPage_Click", 4);
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    if (!f.sstabMemberResultPage) return;
    const int tab = f.sstabMemberResultPage->currentIndex();
    const bool first = tab == 0;
    f.frmControlDisplayOption->setEnabled(first);
    for (QRadioButton* option : f.optSelectControlDisplayOption) option->setEnabled(first);
    // The period options serve no page of a DELKAR or QALM 810 sheet but the first.
    bool days = first ? false : true;
    // The period options start off on the first tab and on for the rest; these two tests switch
    // them off again for the result pages of the models named, leaving them for the pedometer tab.
    if (tab == 1 && (strSelectMachine == QLatin1String("DELKAR DORE") || strSelectMachine == QLatin1String("QALM 810")))
        days = false;
    if ((tab == 1 || tab == 2) && strSelectMachine == QLatin1String("DELKAR DORE II")) days = false;
    f.fraLifeCorderSetting->setEnabled(days);
    for (QRadioButton* option : f.optLifeCorderDayOption) option->setEnabled(days);
}

void vscResultPage_Change() { scrollPage(frmMemberResultPage.picMemberResult, frmMemberResultPage.vscResultPage); }
void vscResultSecond_Change() {
    scrollPage(frmMemberResultPage.picMemberResultSecond, frmMemberResultPage.vscResultSecond);
}
void vscResultThird_Change() { scrollPage(frmMemberResultPage.picMemberResultThird, frmMemberResultPage.vscResultThird); }
void vscResultLifeCorder_Change() {
    scrollPage(frmMemberResultPage.picLifeCorderResult, frmMemberResultPage.vscResultLifeCorder);
}

// Switches the pedometer page between its two periods and draws it again at once, leaving the
// other pages alone.
void optLifeCorderDayOption_Click(int16_t Index) {
    Fill_LogSave("FUNCTIOM", "optLifeCorderDayOption_Click", 4);
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    // Calls that come while the window is still loading are ignored, and so is an index outside
    // the two buttons.
    if (!tfResultPageReady || !f.form || Index < 0 || Index > 1) return;
    for (QRadioButton* option : f.optLifeCorderDayOption) setTextColour(option, kGreyText);
    // The period must be set before the page is drawn below, and the page starts again from its
    // background so that the new figures are not put over the old ones.
    tfLifeCorder15Day = Index == 0;
    setTextColour(f.optLifeCorderDayOption[Index], Qt::white);
    loadBackground(f.picLifeCorderResult, "LIFECORDER.JPG");
    tfLifeCorderFirstDraw = false;
    step([&] { Get_Member_LifeCorder_Result_Print(f.lngMemberIndex, f.rsMemberMeasure, 0); },
         "optLifeCorderDayOption_Click");
}

// The second page's tab follows the page count: option 0 hides it and option 1 shows it. Other
// values change nothing.
void optPrintPageCount_Click(int16_t Index) {
    if (Index == 0) setTabHidden(1, true);
    if (Index == 1) setTabHidden(1, false);
}

// Acts as a switch for the pedometer's working figures: a visible grid is hidden without further
// question, a hidden one appears only after the manager's password.
void lblCheckAvgDataGraph_Click() {
    Fill_LogSave("FUNCTIOM", "lblCheckAvgDataGraph_Click", 4);
    platform::FlexGrid* grid = frmMemberResultPage.GridApproximationForLifeCorder;
    if (!grid) return;
    if (grid->isVisible()) {
        grid->hide();
        return;
    }
    Show_Window("frmManagerPassword");
    // The control is looked up again after the password window, because the result window may have
    // been closed while it was open; the local pointer alone would not show that.
    if (tfManagerPasswordState && frmMemberResultPage.GridApproximationForLifeCorder) grid->show();
}

void lblCommandPageSetting_Click() {
    Fill_LogSave("FUNCTIOM", "lblCommandPageSetting_Click", 4);
    Show_Window("frmResultPaperOption");
}

// ---- printing ------------------------------------------------------------------------------

void lblPrint_Click() {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    // The labels go through the print starter, which gets the window as well; the handler of the
    // hidden button below prints the pages directly.
    Result_Print_Start(f.lngMemberIndex, f.rsMemberMeasure, f.form);
}
void imgResultPrint_Click() { lblPrint_Click(); }

void cmdPrint_Click() {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    try {
        Result_Print_Pages(f.lngMemberIndex, f.rsMemberMeasure);
    } catch (...) {
        // A run-time error ends the print without a message, as the starters do.
    }
}

// ---- the page saved as a JPEG file ---------------------------------------------------------

void lblSaveJpgFile_Click() { cmdSaveImage_Click(); }
void imgResultSaveImage_Click() { cmdSaveImage_Click(); }

// Opens the save panel over the page. It fills in a fresh file name and the folder used last,
// locks the window behind the panel and then slides the panel open.
void cmdSaveImage_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSaveImage_Click", 4);
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    QLabel* panel = f.picResultImageFileSave;
    if (!panel) return;
    if (panel->isHidden()) {
        panel->show();
        panel->raise();
    }
    const QDateTime now = QDateTime::currentDateTime();
    // The name is made again on each opening, from member ID, day and time to the second, so
    // saving twice does not by default overwrite the first picture.
    f.strJPGFileName = f.strMeasureMemberID.trimmed() + "_" + now.toString("yyyyMMdd") + "_" + now.toString("HHmmss");
    f.txtJPGFileName->setText(f.strJPGFileName);
    f.lblSaveJPGFilePath->setText(strInterfaceFilePath);
    // With the tabs locked, the page that was in front when the panel opened is the one that gets
    // saved.
    for (QWidget* w : std::initializer_list<QWidget*>{f.frmPreviewOption, f.fraPage[0], f.sstabMemberResultPage})
        w->setEnabled(false);
    // Slides open in steps of 10 twips, the window's events going on between them.
    double height = platform::pixelsToTwips(panel->height());
    while (height < 2965) {
        QApplication::processEvents();
        QApplication::processEvents();
        if (frmMemberResultPage.picResultImageFileSave != panel) return;  // the window closed meanwhile
        // The height is counted in its own variable because 10 twips are less than a pixel at 96
        // dpi; reading it back from the panel would lose the fraction in each step. From 15 to
        // 2965 twips this takes 295 steps.
        height += 10;
        panel->resize(panel->width(), px(height));
    }
}

void cmdJPGFileHidden_Click() {
    Fill_LogSave("FUNCTIOM", "cmdJPGFileHidden_Click", 4);
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    QLabel* panel = f.picResultImageFileSave;
    if (!panel) return;
    double height = platform::pixelsToTwips(panel->height());
    while (height > 15) {
        // Closes in larger steps than it opens, and without letting events run. The lower bound of
        // 15 leaves the panel at the height from which the next opening starts: from 2965 it takes
        // 59 steps.
        height = std::max(15.0, height - 50);
        panel->resize(panel->width(), px(height));
    }
    // The same three widgets that cmdSaveImage_Click disabled; one left out here would stay locked
    // until the window is closed.
    for (QWidget* w : std::initializer_list<QWidget*>{f.frmPreviewOption, f.fraPage[0], f.sstabMemberResultPage})
        w->setEnabled(true);
    panel->hide();
}

void cmdSaveJPGFilePath_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSaveJPGFilePath_Click", 4);
    QString folder = Choose_JPG_Folder(strInterfaceFilePath, frmMemberResultPage.form);
    // A cancelled choice keeps the old folder. The window is checked again because it may have
    // been closed while the folder was being chosen.
    if (folder.isEmpty() || !frmMemberResultPage.form) return;
    // cmdJPGFileSave_Click joins folder and file name without a separator, so the folder must end
    // with one.
    if (!folder.endsWith('/')) folder += '/';
    // Kept in the shared setting, so the next opening of the panel offers this folder again.
    strInterfaceFilePath = folder;
    frmMemberResultPage.lblSaveJPGFilePath->setText(folder);
}

// Saves the picture of the tab in front under the typed name and reports the path if that worked.
void cmdJPGFileSave_Click() {
    Fill_LogSave("FUNCTIOM", "cmdJPGFileSave_Click", 4);
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    if (!f.form) return;
    const std::array<PictureBox*, 4> pages = pagePictures();
    const int tab = f.sstabMemberResultPage->currentIndex();
    // The tab index is also the picture's index. The image is taken from the canvas and not from
    // the screen, so the panel lying over the page is not in it.
    if (tab >= 0 && tab < 4) f.imgJPGConvertPicture = pages[tab]->Canvas().Image();
    const QString name = f.txtJPGFileName->text();
    const QString path = f.lblSaveJPGFilePath->text().trimmed() + name + ".JPG";
    // The typed name stays one file name inside the chosen folder.
    const bool saved = !name.contains('/') && Save_Image_As_JPG(f.imgJPGConvertPicture, path, 90);
    // The path is logged whether or not the file could be written; only a successful save goes on
    // to the message.
    Fill_LogSave("SAVE_JPG", path, 1);
    if (!saved) return;
    // Picks the two texts of the message by country, with English for the countries not named.
    const auto texts = [] () -> std::pair<QString, QString> {
        const QString& c = strMultiCountry;
        if (c == QLatin1String("KOREA"))
            return {QString::fromUtf8("결과 이미지 저장 경로 : "), QString::fromUtf8("정상적으로 이미지가 저장되었습니다.")};
        if (c == QLatin1String("JAPAN"))
            return {QString::fromUtf8("結果イメージ保存経路 : "), QString::fromUtf8("イメージが正常に保存されました。")};
        if (c == QLatin1String("CHINA"))
            return {QString::fromUtf8("检测结果图片保存路径: "), QString::fromUtf8("已经保存图片文件。")};
        if (c == QLatin1String("GERMAN"))
            return {"Pfad zur Speicherung des Ergebnisblattes : ", "Das Bild wurde normal gespeichert."};
        return {"Result image saving path : ", "The image is normally saved."};
    }();
    platform::MsgBox(texts.first + path + "\n\n" + texts.second, platform::vbOKOnly);
}

}  // namespace FrmMemberResultPage

// Held in a variable so that another way of choosing a folder can be put in its place. This
// default opens the folder picker at the start folder and does not use the window it is given. An
// empty result is treated by the caller as no choice.
std::function<QString(const QString&, QWidget*)> Choose_JPG_Folder = [](const QString& start, QWidget*) {
    return Choose_Folder_With_Picker(start);
};

// Returns the index of the checked display option. It gives -1 when none is checked and also when
// no window exists, since the emptied struct then holds null pointers.
int16_t Selected_Control_Display_Option() {
    for (int16_t i = 0; i < 3; ++i) {
        const QRadioButton* option = frmMemberResultPage.optSelectControlDisplayOption[i];
        if (option && option->isChecked()) return i;
    }
    return -1;
}
