// The result-paper options window frmResultPaperOption ("Result Paper Setting")
// over the state of result_paper_option.
#include "settings/frm_result_paper_option.h"

#include "database/settings.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "platform/form.h"
#include "platform/twips.h"
#include "settings/result_paper_option.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <array>

namespace {

// All layout numbers in this window are twips; they become pixels only here, so a size taken from
// a live widget must not go through it again.
int px(int twips) { return platform::twipsToPixels(twips); }

void place(QWidget* w, int left, int top, int width, int height) { w->setGeometry(px(left), px(top), px(width), px(height)); }

// A chosen option and a checked box are drawn green, the others white.
void paintChoice(QWidget* w, bool chosen) {
    // The new style sheet replaces the widget's earlier one, so passing false is enough to take
    // the green away.
    w->setStyleSheet(chosen ? "background: rgb(0, 255, 0);" : "background: white;");
}

// The small sheet of the preview.
QPixmap sheetPicture(const QSize& size) {
    // `size` is in pixels here, unlike the twips used for the layout.
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QColor(0x40, 0x40, 0x40));
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so without
    // the -1 the right and bottom edges would fall outside the pixmap.
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    p.fillRect(QRect(4, 4, size.width() - 8, size.height() / 8), QColor(0x3a, 0x6e, 0xa5));
    // The text lines start a quarter down and stop 6 pixels above the bottom. For a sheet 83
    // pixels high, the title bar is 10 high and the lines run from y = 20 to y = 74, ten in all.
    for (int y = size.height() / 4; y < size.height() - 6; y += 6) p.drawLine(6, y, size.width() - 8, y);
    return pixmap;
}

// These tables, the two of places below and `pages` share one index, which is also cast to
// Result_Page. A new page needs an entry at the same position in each of them.
constexpr const char* kPageNames[kResultPageCount] = {"chkFirstResultPaper", "chkSecondResultPaper",
                                                      "chkThirdResultPaper", "chkLifecorderResultPaper"};
constexpr const char* kPageCaptions[kResultPageCount] = {"First Result Paper", "Second Result Paper",
                                                         "Third Result Paper", "Lifecorder Paper"};
// Where the boxes stand in their frame (twips): first top left, second below it,
// third top right, pedometer below the third.
constexpr int kPageLeft[kResultPageCount] = {90, 90, 1830, 1830};
constexpr int kPageTop[kResultPageCount] = {300, 720, 300, 720};

// The preview's sheet (twips), with room for the largest offsets on every side.
constexpr int kSheetLeft = 430, kSheetTop = 515, kSheetWidth = 880, kSheetHeight = 1245;

// A view that keeps no settings of its own. A click calls the matching handler of
// result_paper_option, then refresh() copies Result_Paper_Option back into the widgets, so what is
// shown is what the state holds and not what the widget did by itself. A new control should follow
// the same two steps.
class FrmResultPaperOption : public platform::Form_Dialog {
public:
    // The order matters: makeControls() creates the widgets the later steps use, the fonts are
    // changed before the language step so that the German sizes set there are not overwritten, and
    // refresh() comes last to show the state as the control setting leaves it.
    explicit FrmResultPaperOption(QWidget* owner) : platform::Form_Dialog(owner) {
        setObjectName("frmResultPaperOption");
        form.show = [this] {
            Result_Paper_Option_Activate();
            cmdOK->setFocus();
        };
        Fill_LogSave("", QString(69, '='), 1);
        Fill_LogSave("", "ResultPaperOption_Load", 1);
        Fill_LogSave("", QString(69, '-'), 1);
        setWindowTitle("Result Paper Setting");
        makeControls();
        Change_Font_Name_Each_Country(this);
        SetLanguage_Result_Paper_Option_Form();
        // The third kind is hidden but still created, since the language table and refresh() use
        // index 2. refresh() never changes the visibility of these buttons, so it stays hidden.
        optKindPaper[2]->hide();
        Vantu_Form_Control_Setting();
        Result_Paper_Option_Form_Control_Setting();
        refresh();
    }
    // Runs after Apply and after Close alike, because Show_frmResultPaperOption() deletes the
    // window in both cases. After Apply, Result_Paper_Option_cmdOK_Click() has therefore already
    // run when the unload comes. The child widgets still exist here; Qt deletes them later, in the
    // base destructor.
    ~FrmResultPaperOption() override {
        Result_Paper_Option_Unload();
        Fill_LogSave("", QString(69, '-'), 1);
        Fill_LogSave("", "ResultPaperOption_UnLoad", 1);
        Fill_LogSave("", QString(69, '='), 1);
    }

private:
    // The four outer frames come first because the other controls need them as parents. Only the
    // inner controls get their places here; the outer frames and the two buttons get theirs in
    // Vantu_Form_Control_Setting().
    void makeControls() {
        fraResultPaperSelect = frame("fraResultPaperSelect", "Result Paper Kind");
        fraPaperColor = frame("fraPaperColor", "Result Print Color Setting");
        fraResultPaperPrint = frame("fraResultPaperPrint", "Select Result Paper Print ");
        fraPrintMarginSetting = frame("fraPrintMarginSetting", "Print Margin");
        const char* kinds[3] = {"Normal Paper", "Exclusive Paper", "General Letter paper"};
        for (int i = 0; i < 3; ++i) {
            optKindPaper[i] = option("optKindPaper", kinds[i], i, fraResultPaperSelect);
            // The tops are 300, 720 and 1140. The frame is 1215 high, so the third button, which
            // would end at 1500, needs a taller frame if it is ever shown.
            place(optKindPaper[i], 240, 300 + i * 420, 3000, 360);
            // `clicked` is not emitted by setChecked(), so the refresh at the end cannot call the
            // handler again.
            connect(optKindPaper[i], &QRadioButton::clicked, this, [this, i] {
                optKindPaper_Click(i);
                refresh();
            });
        }
        // The doubled ampersand shows as one; a single one would mark a shortcut key.
        const char* colours[2] = {"Color Print", "White&& Black Print"};
        for (int i = 0; i < 2; ++i) {
            optPaperColor[i] = option("optPaperColor", colours[i], i, fraPaperColor);
            place(optPaperColor[i], 240, 300 + i * 420, 3000, 360);
            connect(optPaperColor[i], &QRadioButton::clicked, this, [this, i] {
                optPaperColor_Click(i);
                refresh();
            });
        }
        for (int i = 0; i < kResultPageCount; ++i) {
            pages[i] = new QCheckBox(kPageCaptions[i], fraResultPaperPrint);
            pages[i]->setObjectName(kPageNames[i]);
            // The columns touch exactly: 90 + 1740 = 1830, the left of the second column. A wider
            // box would cover its neighbour.
            place(pages[i], kPageLeft[i], kPageTop[i], 1740, 360);
            QFont f = pages[i]->font();
            f.setPointSize(8);
            pages[i]->setFont(f);
            const auto page = static_cast<Result_Page>(i);
            // Qt has already toggled the box when this runs. If the handler leaves the state as it
            // was, refresh() sets the box back.
            connect(pages[i], &QCheckBox::clicked, this, [this, page](bool checked) {
                Result_Page_Click(page, checked);
                refresh();
            });
        }

        picPreview = new QLabel(fraPrintMarginSetting);
        picPreview->setObjectName("picPreview");
        picPreview->setStyleSheet("background: #c8c8c8;");
        place(picPreview, 180, 300, 1740, 2280);
        imgResult = new QLabel(picPreview);
        imgResult->setObjectName("imgResult");
        imgResult->setPixmap(sheetPicture(QSize(px(kSheetWidth), px(kSheetHeight))));
        place(imgResult, kSheetLeft, kSheetTop, kSheetWidth, kSheetHeight);
        // marginFrame() also fills in the label pointer passed to it, which refresh() uses without
        // a null check.
        fraTopMargin = marginFrame("fraTopMargin", "Up/Down", 300, lblResultPaperUpDown, "lblResultPaperUpDown",
                                   "updwonTopMargin", Qt::UpArrow, Qt::DownArrow, updwonTopMargin_UpClick,
                                   updwonTopMargin_DownClick);
        fraLeftMargin = marginFrame("fraLeftMargin", "Left/Right", 1500, lblResultPaperRigthLeft,
                                    "lblResultPaperRigthLeft", "updwonLeftMargin", Qt::RightArrow, Qt::LeftArrow,
                                    updwonLeftMargin_UpClick, updwonLeftMargin_DownClick);

        cmdOK = new QPushButton("Apply", this);
        cmdOK->setObjectName("cmdOK");
        cmdCancel = new QPushButton("Close", this);
        cmdCancel->setObjectName("cmdCancel");
        // The handler must run before accept(), which ends exec() and leads to the window's
        // deletion.
        connect(cmdOK, &QPushButton::clicked, this, [this] {
            Result_Paper_Option_cmdOK_Click();
            accept();
        });
        // Close skips Result_Paper_Option_cmdOK_Click(). The handlers of earlier clicks have
        // already run by then.
        connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    }

    QGroupBox* frame(const char* name, const char* caption) {
        auto* box = new QGroupBox(caption, this);
        box->setObjectName(name);
        return box;
    }

    QRadioButton* option(const char* name, const char* caption, int index, QWidget* parent) {
        auto* button = new QRadioButton(caption, parent);
        button->setObjectName(name);
        // The buttons of a group share one object name, so this property is what tells them apart
        // in a search by name.
        button->setProperty("index", index);
        return button;
    }

    // An offset frame: its label and the up-down buttons (the first one counts up).
    QGroupBox* marginFrame(const char* name, const char* caption, int top, QLabel*& label, const char* labelName,
                           const char* upDownName, Qt::ArrowType upArrow, Qt::ArrowType downArrow, void (*up)(),
                           void (*down)()) {
        auto* box = new QGroupBox(caption, fraPrintMarginSetting);
        box->setObjectName(name);
        place(box, 2040, top, 1740, 1080);
        label = new QLabel(box);
        label->setObjectName(labelName);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet("background: white; border: 1px solid gray;");
        place(label, 180, 420, 780, 420);
        auto* upDown = new QWidget(box);
        upDown->setObjectName(upDownName);
        place(upDown, 1080, 330, 480, 600);
        // The handlers are plain functions without an argument, so they reach the window only
        // through the state and the refresh() that follows.
        const std::pair<Qt::ArrowType, void (*)()> buttons[2] = {{upArrow, up}, {downArrow, down}};
        // The button that counts up stands first (top, or right for Left/Right).
        const bool horizontal = upArrow == Qt::RightArrow;
        for (int i = 0; i < 2; ++i) {
            auto* button = new QToolButton(upDown);
            button->setObjectName(i == 0 ? "up" : "down");
            button->setArrowType(buttons[i].first);
            // Holding the button down repeats `clicked`, so the number and the preview sheet move
            // on with each repeat.
            button->setAutoRepeat(true);
            // Within the 480 by 600 holder, the left/right pair stands side by side, 300 high and
            // centred by the 150 offset, with the counting-up button on the right. The up/down
            // pair fills the holder, one above the other.
            if (horizontal) button->setGeometry(i == 0 ? px(240) : 0, px(150), px(240), px(300));
            else button->setGeometry(0, i * px(300), px(480), px(300));
            void (*handler)() = buttons[i].second;
            connect(button, &QToolButton::clicked, this, [this, handler] {
                handler();
                refresh();
            });
        }
        return box;
    }

    void Vantu_Form_Control_Setting() {
        // The size is fixed, as nothing here is laid out again later. The right frame ends at 3915
        // + 4080 = 7995, which leaves the same margin of 120 as on the left.
        setFixedSize(px(8115), px(5205));
        place(fraResultPaperSelect, 120, 120, 3600, 1215);
        place(fraPaperColor, 120, 1455, 3600, 1215);
        place(fraResultPaperPrint, 120, 2805, 3600, 1260);
        place(fraPrintMarginSetting, 3915, 120, 4080, 2880);
        place(cmdOK, 3915, 4170, 1905, 495);
        place(cmdCancel, 5985, 4170, 1905, 495);
    }

    // Each lookup is given the widget's current text, so the captions from makeControls() must be
    // in place before this runs.
    void SetLanguage_Result_Paper_Option_Form() {
        Fill_LogSave("FUNCTIOM", "SetLanguage_Result_Paper_Option_Form()", 4);
        const char* section = "INI_RESULT_OPTION";
        setWindowTitle(GetString_ofINI(section, "strResultOptionForm", windowTitle()));
        const std::pair<QAbstractButton*, const char*> buttons[] = {
            {cmdCancel, "strCancel"},           {cmdOK, "strOK"},
            {optKindPaper[0], "strNormalPaper"}, {optKindPaper[1], "strExclusivePaper"},
            {optKindPaper[2], "strNormalPaper2"}, {optPaperColor[0], "strColorPrint"},
            {optPaperColor[1], "strBlackPrint"}, {pages[0], "strFirstPaper"},
            {pages[1], "strSecondPaper"},       {pages[2], "strThirdPaper"},
            {pages[3], "strLifecorderPaper"},
        };
        const std::pair<QGroupBox*, const char*> frames[] = {
            {fraLeftMargin, "strLeftMargin"},          {fraTopMargin, "strTopMargin"},
            {fraPrintMarginSetting, "strPrintMarginSetting"}, {fraResultPaperPrint, "strPaperPrint"},
            {fraResultPaperSelect, "strPaperSelect"},  {fraPaperColor, "strPaperColor"},
        };
        for (const auto& [frame, key] : frames) frame->setTitle(GetString_ofINI(section, key, frame->title()));
        for (const auto& [button, key] : buttons) button->setText(GetString_ofINI(section, key, button->text()));
        if (strMultiCountry != "GERMAN") return;
        for (QCheckBox* page : pages) {
            // The boxes grow from 360 to 420, exactly the distance between the rows (300 to 720),
            // so any further growth would make them overlap.
            page->resize(page->width(), page->height() + px(60));
            QFont f = page->font();
            f.setPointSize(9);
            page->setFont(f);
        }
        for (QGroupBox* frame : {fraLeftMargin, fraTopMargin}) {
            QFont f = frame->font();
            f.setPointSize(8);
            frame->setFont(f);
        }
    }

    // Safe to repeat after every click: it reads the state and writes only to widgets. The signal
    // blockers keep setChecked() from telling listeners of a change that the user did not make.
    void refresh() {
        const Result_Paper_Option_State& r = Result_Paper_Option;
        for (int i = 0; i < kResultPageCount; ++i) {
            const Result_Page_Box& box = r.pages[i];
            QCheckBox* check = pages[i];
            const QSignalBlocker block(check);
            check->setChecked(box.checked);
            check->setEnabled(box.enabled);
            check->setVisible(box.visible);
            paintChoice(check, box.checked);
        }
        // Takes the second box's actual position, from 1830, 720 to 90, 720 in the present layout,
        // so it follows if that box is placed elsewhere.
        if (r.pages[chkLifecorderResultPaper].atSecondPlace) pages[chkLifecorderResultPaper]->move(pages[chkSecondResultPaper]->pos());
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker block(optKindPaper[i]);
            // Qt does not let the checked radio button of a group be unchecked directly. The mark
            // moves when the loop reaches the chosen index, and checking that button clears the
            // former one.
            optKindPaper[i]->setChecked(r.optKindPaper == i);
            paintChoice(optKindPaper[i], r.optKindPaper == i);
        }
        for (int i = 0; i < 2; ++i) {
            const QSignalBlocker block(optPaperColor[i]);
            optPaperColor[i]->setChecked(r.optPaperColor == i);
            paintChoice(optPaperColor[i], r.optPaperColor == i);
        }
        lblResultPaperUpDown->setText(QString::number(r.lblResultPaperUpDown));
        lblResultPaperRigthLeft->setText(QString::number(r.lblResultPaperRigthLeft));
        // Counted from the resting place each time, so repeated refreshes do not add up: an offset
        // of 150 gives 430 + 150 = 580. The grey area leaves 430 twips at each side, 515 above and
        // 520 below; beyond that the sheet is cut off.
        imgResult->move(px(kSheetLeft + r.imgResultLeft), px(kSheetTop + r.imgResultTop));
    }

    // Qt's parent-child tree owns all these widgets, so the destructor must not delete them.
    QGroupBox* fraResultPaperSelect = nullptr;
    QGroupBox* fraPaperColor = nullptr;
    QGroupBox* fraResultPaperPrint = nullptr;
    QGroupBox* fraPrintMarginSetting = nullptr;
    QGroupBox* fraTopMargin = nullptr;
    QGroupBox* fraLeftMargin = nullptr;
    std::array<QRadioButton*, 3> optKindPaper{};
    std::array<QRadioButton*, 2> optPaperColor{};
    std::array<QCheckBox*, kResultPageCount> pages{};
    QLabel* picPreview = nullptr;
    QLabel* imgResult = nullptr;
    QLabel* lblResultPaperUpDown = nullptr;
    QLabel* lblResultPaperRigthLeft = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Becomes null by itself when the window is destroyed, so no code has to reset it.
QPointer<FrmResultPaperOption> gWindow;

}  // namespace

// Blocks until the window has closed. The pointer is set only once the constructor has finished,
// so code called from the constructor does not yet get this window from
// Result_Paper_Option_Window().
void Show_frmResultPaperOption() {
    Fill_LogSave("FUNCTIOM", "Show_frmResultPaperOption", 4);
    gWindow = new FrmResultPaperOption(frmTorvanel.form);
    gWindow->exec();
    // If the window was already destroyed during exec(), the pointer is null and the delete does
    // nothing.
    delete gWindow.data();
}

// The window still belongs to Show_frmResultPaperOption(); callers must not delete it or keep the
// pointer after it closes.
QDialog* Result_Paper_Option_Window() { return gWindow.data(); }
