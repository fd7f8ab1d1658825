/*
 * Builds and runs the window in which the device logo is drawn, opened, saved and printed. Mouse,
 * key and menu handlers pass their input to functions working on one Logo_Editor, and
 * refreshControls then brings the menus, colour wells and canvas in line with it. The widgets, the
 * editor and the file name all live in the global frmLogoMaker, which loadForm fills and closing
 * resets, so a null `form` means no window. Typed text and a moved selection float above the
 * picture until they are placed, which saving does before it writes the colour and the 1-bit file.
 */
#include "logoeditor/frm_logo_maker.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/logo/frm_logo_trans.h"
#include "devicelink/logo/logo_transfer.h"
#include "foundation/app_config.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logo_files.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include "platform/print_file.h"

#include <QDate>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Shared by every handler here. Closing replaces it with a fresh value, so pointers taken from it
// must not be kept beyond that.
FrmLogoMaker_Controls frmLogoMaker;
// When set, it is asked instead of the Open dialog; an empty answer counts as a cancel in either
// case.
std::function<QString()> Logo_Open_File_Chooser;

namespace {

constexpr const char* kSection = "INI_LOGOMAKER";
// Twips per pixel; sizes written as a division by it are in twips, such as 14025 / 15 = 935 pixels
// for the window's width.
constexpr int kTwips = 15;

const Country_Texts kSaveQuestion = {
    "Do you want to save the changes?", QString::fromUtf8("Möchten Sie die Änderungen speichern?"),
    QString::fromUtf8("변경된 내용을 저장하시겠습니까?"), QString::fromUtf8("是否保存修改信息？"),
    QString::fromUtf8("変更したファイルを保存しますか？"),
};

// The window's error box by message type.
void ShowErrMessage(int type, const QString& text = QString()) {
    // Slot 0 is null because type 0 shows the caller's own text; types 1 to 4 pick a fixed one.
    static const char* const kTexts[] = {
        nullptr,
        "Cannot write to the disk.\r\n\r\nMake sure the disk is not full or write-protected.",
        "Cannot print the file.\r\n\r\nMake sure the print is ready.",
        "Cannot open the file.\r\n\r\nThe file may be corrupt or not a valid picture file.",
        "Cannot drawing using the selected tool.\r\n\r\nThe needed file may be missing.",
    };
    // Guards the table: a type outside it shows no box at all.
    if (type < 0 || type > 4) return;
    platform::MsgBox(type == 0 ? text : QString(kTexts[type]), platform::vbCritical);
}

// `column` and `row` count from 1 on the button grid. The three flags name the option panels that
// toolPanels shows for the tool.
struct Tool_Button_Row {
    int tool;
    const char* tip;
    int column, row;
    bool dot, fill, brush;
};
// The tool constant doubles as the button's id in the group. A tool missing here would get no
// button, and choosing it would leave the panels of the tool before.
constexpr Tool_Button_Row kToolButtons[] = {
    {kToolSelect, "Select Area", 1, 1, false, false, false},
    {kToolPickColor, "Pick Color", 1, 2, false, false, false},
    {kToolEraser, "Eraser", 2, 2, true, false, false},
    {kToolFill, "Fill", 2, 1, false, false, false},
    {kToolPencil, "Pencil", 1, 3, true, false, false},
    {kToolLine, "Line", 1, 5, true, false, false},
    {kToolRectangle, "Rectangle", 1, 6, true, true, false},
    {kToolEllipse, "Ellipse", 1, 7, true, true, false},
    {kToolText, "Text", 2, 3, false, false, false},
    {kToolArrow, "Arrow", 2, 4, true, false, false},
    {kToolAirBrush, "Air Brush", 1, 4, true, false, false},
    {kToolRoundedRectangle, "Rounded Rectangle", 2, 5, true, true, false},
    {kToolPolygon, "Polygon", 2, 6, true, true, false},
    {kToolBrush, "Brush", 2, 7, true, false, true},
};

// The panels are children of the form and die with it; the QPointers then turn null, which
// toolPanels tests. `tools` has no such guard and is used in buildTools alone, right after it is
// set.
struct Window_Parts {
    QPointer<QGroupBox> fraOptDot, fraOptFill, fraBrush;
    QButtonGroup* tools = nullptr;
};
Window_Parts parts;

void swatch(QLabel* label, QRgb color) {
    label->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(QColor(color).name()));
}

// The editor knows nothing of the widgets, so a handler that changes it calls this afterwards;
// otherwise Undo, Redo, the wells and the picture would show the old state.
void refreshControls() {
    FrmLogoMaker_Controls& f = frmLogoMaker;
    if (!f.form) return;
    f.mnuUndo->setEnabled(f.editor.undo.canUndo);
    f.mnuRedo->setEnabled(f.editor.undo.canRedo);
    swatch(f.lblForeColor, f.editor.foreColor);
    swatch(f.lblFillColor, f.editor.fillColor);
    f.picPaint->update();
}

// Shows the option panels and the canvas cursor of the current tool.
void toolPanels() {
    const int tool = frmLogoMaker.editor.tool;
    if (frmLogoMaker.picPaint)
        frmLogoMaker.picPaint->setCursor(tool == kToolSelect ? Qt::ArrowCursor
                                         : tool == kToolText ? Qt::IBeamCursor
                                         : tool == kToolFill || tool == kToolPickColor ? Qt::PointingHandCursor
                                                                                        : Qt::CrossCursor);
    // Sets all three panels from the tool's row, so those of the previous tool disappear in the
    // same pass.
    for (const Tool_Button_Row& row : kToolButtons) {
        if (row.tool != tool) continue;
        if (parts.fraOptDot) parts.fraOptDot->setVisible(row.dot);
        if (parts.fraOptFill) parts.fraOptFill->setVisible(row.fill);
        if (parts.fraBrush) parts.fraBrush->setVisible(row.brush);
    }
}

// A visible box means text that is not yet part of the picture.
bool textBeingTyped() { return frmLogoMaker.txtText && frmLogoMaker.txtText->isVisible(); }

// The canvas: shows the editor's picture, the Select band and the floating
// selection with its dotted frame, and hands the mouse to the tools.
class Logo_Canvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        const Logo_Editor& e = frmLogoMaker.editor;
        QPainter p(this);
        p.drawImage(0, 0, e.canvas);
        QPen dotted(Qt::black, 0, Qt::DotLine);
        p.setPen(dotted);
        // Drawn over the picture and never into it, so neither the band nor the frame can end up
        // in a saved file.
        if (e.selectBand) p.drawRect(*e.selectBand);
        if (e.selectionShown) {
            p.drawImage(e.selectionAt, e.selection);
            // The frame runs one pixel outside the selection: drawRect paints one pixel beyond the
            // width, so a selection on columns 5 to 14 gets its lines on columns 4 and 15.
            p.drawRect(Logo_Selection_Rect(e).adjusted(-1, -1, 0, 0));
        }
    }
    void mousePressEvent(QMouseEvent* ev) override {
        Logo_Editor& e = frmLogoMaker.editor;
        const QPoint at = ev->position().toPoint();
        // The floating selection comes first, whatever the tool, so a left press on it moves it
        // and does not start a new figure underneath.
        if (ev->button() == Qt::LeftButton && Logo_Selection_Contains(e, at)) {
            Logo_Selection_Press(e, at, ev->modifiers());
        } else if (e.tool == kToolText && ev->button() == Qt::LeftButton) {
            QLineEdit* text = frmLogoMaker.txtText;
            // A box already open keeps its text and is only moved; focusOutEvent of the text box
            // leaves it open for this very press.
            if (!text->isVisible()) text->clear();
            text->move(at);
            text->show();
            text->setFocus();
        } else {
            Logo_Press(e, at, ev->button(), ev->modifiers());
        }
        refreshControls();
    }
    void mouseMoveEvent(QMouseEvent* ev) override {
        Logo_Editor& e = frmLogoMaker.editor;
        // Qt reports moves only while a button is down unless tracking is switched on. A plain
        // repaint is enough here; the menus and wells follow at the release.
        if (e.selectionDragging) Logo_Selection_Drag(e, ev->position().toPoint());
        else Logo_Drag(e, ev->position().toPoint(), ev->modifiers());
        update();
    }
    void mouseReleaseEvent(QMouseEvent* ev) override {
        Logo_Editor& e = frmLogoMaker.editor;
        // Releasing another button must not end a figure or a drag made with the left one.
        if (ev->button() != Qt::LeftButton) return;
        if (e.selectionDragging) Logo_Selection_Release(e);
        else Logo_Release(e, ev->position().toPoint(), ev->modifiers());
        refreshControls();
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        Logo_Finish_Figure(frmLogoMaker.editor);
        refreshControls();
    }
    void keyReleaseEvent(QKeyEvent* ev) override {
        // Enter on the canvas does the same as a double click. The handler gets no event, so it
        // must not use its parameter.
        if (ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) mouseDoubleClickEvent(nullptr);
    }
};

// The text box on the canvas: Enter places the text, Esc drops it; it grows with the text.
class Logo_Text_Box : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyReleaseEvent(QKeyEvent* ev) override {
        if (ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) Logo_Text_Place();
        else if (ev->key() == Qt::Key_Escape) hide();
        else QLineEdit::keyReleaseEvent(ev);
        // Skipped once Enter or Esc has hidden the box. The width leaves room for two spaces and
        // an "M", so the next letter fits before the box grows again; in JAPAN it keeps its size.
        if (strMultiCountry != "JAPAN" && isVisible())
            resize(std::max(20, fontMetrics().horizontalAdvance("  " + text() + "M")), fontMetrics().height() + 2);
        // Gives the keys back to the canvas, which otherwise would not see the next Enter.
        if (!isVisible() && frmLogoMaker.picPaint) frmLogoMaker.picPaint->setFocus();
    }
    // Losing the focus places the text, except to a press on the canvas with
    // the Text tool, which moves the box there with its text.
    void focusOutEvent(QFocusEvent* ev) override {
        QLineEdit::focusOutEvent(ev);
        const bool moving = ev->reason() == Qt::MouseFocusReason && frmLogoMaker.editor.tool == kToolText &&
                            QApplication::focusWidget() == frmLogoMaker.picPaint;
        // A box hidden by Enter or Esc also loses the focus; the visibility test keeps its text
        // from being placed a second time or after it was dropped. The form is tested so that a
        // closing window places nothing.
        if (!moving && isVisible() && frmLogoMaker.form && frmLogoMaker.form->isVisible()) Logo_Text_Place();
    }
};

// The save question when the logo holds unsaved changes; No when it holds none.
int saveQuestion() {
    // Answering No without a box lets the callers treat an unchanged logo like changes the user
    // gives up.
    if (!frmLogoMaker.editor.changed) return platform::vbNo;
    return platform::MsgBox(Text_For_Country(kSaveQuestion), platform::vbYesNoCancel | platform::vbExclamation);
}

// New and Open: Yes saves first, Cancel stops them.
bool saveQuestionLetsGoOn() {
    const int answer = saveQuestion();
    if (answer == platform::vbYes) mnuSave_Click();
    return answer != platform::vbCancel;
}

void closeEventOf(QCloseEvent* ev) {
    FrmLogoMaker_Controls& f = frmLogoMaker;
    // Text still in the box is not in the picture yet; it has to count as a change, or it would be
    // lost without a question.
    if (textBeingTyped()) f.editor.changed = true;
    const int answer = saveQuestion();
    if (answer == platform::vbYes) {
        mnuSave_Click();
        // mnuSave_Click clears the flag only when both files were written, so a flag still set
        // means the drawing exists nowhere else and the window stays.
        if (f.editor.changed) return ev->ignore();  // the save failed
    } else if (answer == platform::vbCancel && !f.closingForTransfer) {
        return ev->ignore();
    }
    tfLogoMakerWindowOpen = false;
    Trace_Window_Close_Lines("LogoMaker_Load ");
    // Comes after the last use of `f`. The form deletes itself later, and the handler on its
    // destruction then finds another `form` and does nothing.
    f = FrmLogoMaker_Controls{};
    ev->accept();
}

class Logo_Maker_Form : public platform::Form_Dialog {
public:
    explicit Logo_Maker_Form(QWidget* owner) : platform::Form_Dialog(owner) {
        // Runs when the window becomes active. Clearing closingForTransfer means that a close
        // after an abandoned transfer listens to Cancel again.
        form.activate = [] {
            if (frmLogoMaker.picPaint) frmLogoMaker.picPaint->setFocus();
            tfLogoMakerWindowOpen = true;
            frmLogoMaker.closingForTransfer = false;
        };
        loaded = true;
    }

protected:
    void closeEvent(QCloseEvent* ev) override { closeEventOf(ev); }
    // Esc ends a QDialog through reject(), which sends no close event; going through close()
    // brings the save question up there too.
    void reject() override { close(); }
};

// The caption comes from the language file with the English one as default; a null shortcut gives
// the item none. The connection ends with the item.
QAction* menuItem(QMenu* menu, const char* key, const char* caption, const char* shortcut,
                  const std::function<void()>& action) {
    QAction* item = menu->addAction(GetString_ofINI(kSection, key, caption));
    if (shortcut) item->setShortcut(QKeySequence(shortcut));
    QObject::connect(item, &QAction::triggered, action);
    return item;
}

void chooseColor(bool fore) {
    Logo_Editor& e = frmLogoMaker.editor;
    // Kept between calls and shared by both colours, so the dialog opens with the colour picked
    // last, whichever of the two it was for.
    static QColor last = Qt::black;
    QColorDialog dialog(last, frmLogoMaker.form);
    dialog.setObjectName("dlgColor");
    if (dialog.exec() == QDialog::Accepted) last = dialog.currentColor();
    if (fore) Logo_Set_Fore_Color(e, last.rgb());
    else e.fillColor = last.rgb();
    refreshControls();
}

void mnuFont_Click() {
    Fill_LogSave("FUNCTIOM", "mnuFont_Click", 4);
    FrmLogoMaker_Controls& f = frmLogoMaker;
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, f.editor.font, f.form);
    if (!ok) return;
    // Stored twice on purpose: the editor draws the placed text with it and the box shows the
    // typing, so both must have the same font.
    f.editor.font = font;
    f.txtText->setFont(font);
}

void mnuAbout_Click() {
    Fill_LogSave("FUNCTIOM", "mnuAbout_Click", 4);
    // Lives on the stack. exec() returns only after it is closed, so the handlers below may hold
    // it by reference.
    QDialog about(frmLogoMaker.form);
    about.setObjectName("frmLogoAbout");
    about.setWindowTitle("About Logo Maker");
    about.setFixedSize(5415 / kTwips, 1335 / kTwips);
    about.setStyleSheet("background-color: #F1F4FE;");
    Trace_Window_Load("LogoAbout");
    Change_Font_Name_Each_Country(&about);
    auto* layout = new QVBoxLayout(&about);
    auto* title = new QLabel("<b>Torvanel Logo Maker</b>", &about);
    // The address can be set in the configuration and goes into rich text, so it is escaped before
    // it is put into the link.
    const QString web = App_Config_Value("SupportWebAddress", kDefaultSupportWebAddress);
    auto* link = new QLabel(QString("<a href=\"mailto\">(%1)</a>").arg(web.toHtmlEscaped()), &about);
    // The label does not open links by itself; the click arrives here, and the link's target is of
    // no importance.
    QObject::connect(link, &QLabel::linkActivated, [&about] { Set_SendMail(&about); });
    auto* ok = new QPushButton("OK", &about);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &about, &QDialog::accept);
    layout->addWidget(title);
    layout->addWidget(link);
    layout->addWidget(ok);
    about.exec();
    Trace_Window_Close_Lines("LogoAbout_UnLoad ");
}

void buildMenus(QDialog* form) {
    FrmLogoMaker_Controls& f = frmLogoMaker;
    auto* bar = new QMenuBar(form);
    QMenu* file = bar->addMenu(GetString_ofINI(kSection, "strLogoFileMenu", "&File"));
    menuItem(file, "strLogoFileSubMenuNew", "&New", "Ctrl+N", mnuNew_Click);
    menuItem(file, "strLogoFileSubMenuOpen", "&Open", "Ctrl+O", mnuOpen_Click);
    menuItem(file, "strLogoFileSubMenuSave", "&Save", "Ctrl+S", [] { mnuSave_Click(); });
    file->addSeparator();
    menuItem(file, "strLogoFileSubMenuPrint", "&Print", "Ctrl+P", mnuPrint_Click);
    file->addSeparator();
    // Goes through close(), so leaving by the menu asks the save question as well.
    menuItem(file, "strLogoFileSubMenuExit", "&Exit", nullptr, [form] { form->close(); });
    QMenu* edit = bar->addMenu(GetString_ofINI(kSection, "strLogoEditMenu", "&Edit"));
    // Undo and Redo are the only items kept, because refreshControls has to enable and disable
    // them.
    f.mnuUndo = menuItem(edit, "strLogoEditSubMenuUndo", "&Undo", "Ctrl+Z", mnuUndo_Click);
    f.mnuRedo = menuItem(edit, "strLogoEditSubMenuRedo", "&Redo", "Ctrl+Y", mnuRedo_Click);
    QMenu* format = bar->addMenu(GetString_ofINI(kSection, "strLogoFormatMenu", "F&ormat"));
    menuItem(format, "strLogoFormatSubMenuForegroundColor", "F&oreground Color...", nullptr, [] { chooseColor(true); });
    menuItem(format, "strLogoFormatSubMenuFillColor", "Fi&ll Color...", nullptr, [] { chooseColor(false); });
    menuItem(format, "strLogoFormatSubMenuFont", "&Font...", "Ctrl+F", mnuFont_Click);
    QMenu* help = bar->addMenu(GetString_ofINI(kSection, "strLogoHelpMenu", "&Help"));
    menuItem(help, "strLogoHelpSubMenuAbout", "&About...", nullptr, mnuAbout_Click);
    // At least as tall as its font needs: a lower bar hides every menu behind its
    // extension button (the taller Korean, Japanese and Chinese fonts).
    bar->setGeometry(0, 0, 14025 / kTwips, std::max(22, bar->sizeHint().height()));
}

// A button of an option panel: one of its group is down, `chosen` at load.
QToolButton* smallButton(QWidget* parent, const QString& text, int x, int y, int w, int h, bool chosen = false) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setGeometry(x, y, w, h);
    b->setCheckable(true);
    // Exclusive among the buttons of the same parent, so each option panel is a group of its own
    // and needs no QButtonGroup.
    b->setAutoExclusive(true);
    b->setChecked(chosen);
    return b;
}

// The picture of a tool button, drawn: what the tool draws.
QIcon toolIcon(int tool) {
    QPixmap pixmap(18, 18);
    // Transparent, so the button's own background shows around the drawing. A tool without a case
    // gets an empty icon.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    switch (tool) {
    case kToolSelect: p.setPen(QPen(Qt::black, 1, Qt::DotLine)); p.drawRect(2, 3, 13, 11); break;
    case kToolPickColor: p.drawLine(3, 15, 12, 6); p.setBrush(Qt::black); p.drawEllipse(11, 2, 5, 5); break;
    case kToolEraser: p.setBrush(Qt::white); p.drawRect(2, 6, 13, 7); break;
    case kToolFill: p.setBrush(Qt::black); p.drawPolygon(QPolygon({{3, 8}, {9, 2}, {15, 8}, {9, 14}})); break;
    case kToolPencil: p.setPen(QPen(Qt::black, 2)); p.drawLine(3, 15, 14, 4); break;
    case kToolLine: p.drawLine(2, 15, 15, 2); break;
    case kToolRectangle: p.drawRect(2, 4, 13, 10); break;
    case kToolEllipse: p.drawEllipse(2, 4, 13, 10); break;
    case kToolText: p.setFont(QFont("Times New Roman", 12, QFont::Bold)); p.drawText(pixmap.rect(), Qt::AlignCenter, "A"); break;
    case kToolArrow: p.drawLine(3, 14, 14, 3); p.drawLine(14, 3, 8, 3); p.drawLine(14, 3, 14, 9); break;
    case kToolAirBrush:
        for (const QPoint& dot : {QPoint(5, 5), QPoint(9, 4), QPoint(12, 7), QPoint(6, 10), QPoint(10, 11), QPoint(13, 13), QPoint(4, 14)})
            p.drawPoint(dot);
        break;
    case kToolRoundedRectangle: p.drawRoundedRect(2, 4, 13, 10, 4, 4); break;
    case kToolPolygon: p.drawPolygon(QPolygon({{2, 12}, {7, 2}, {15, 6}, {12, 15}})); break;
    case kToolBrush: p.setBrush(Qt::black); p.drawEllipse(5, 5, 8, 8); break;
    default: break;
    }
    return QIcon(pixmap);
}

void buildTools(QDialog* form) {
    auto* frame = new QGroupBox(form);
    frame->setObjectName("fraTools");
    frame->setGeometry(8, 30, 112, 200);
    parts.tools = new QButtonGroup(form);
    for (const Tool_Button_Row& row : kToolButtons) {
        // Steps of 27 by 25 pixels from (4, 10): column 2, row 3 lands at x 31, y 60.
        QToolButton* b = smallButton(frame, QString(), 4 + (row.column - 1) * 27, 10 + (row.row - 1) * 25, 26, 24);
        b->setIcon(toolIcon(row.tool));
        b->setObjectName(QString("optTools_%1").arg(row.tool));
        b->setToolTip(row.tip);
        b->setCheckable(true);
        // The pressed button must agree with the tool that Logo_Editor_Init leaves in the editor,
        // since setting it here does not call the click handler below.
        b->setChecked(row.tool == kToolPencil);
        parts.tools->addButton(b, row.tool);
    }
    // The tool is set first because toolPanels reads it from the editor. Moving the focus to the
    // canvas at the end lets Enter reach it, and also places a text still being typed.
    QObject::connect(parts.tools, &QButtonGroup::idClicked, [](int tool) {
        Logo_Set_Tool(frmLogoMaker.editor, tool);
        toolPanels();
        refreshControls();
        frmLogoMaker.picPaint->setFocus();
    });
    parts.fraOptDot = new QGroupBox(frame);
    parts.fraOptDot->setObjectName("fraOptDot");
    parts.fraOptDot->setGeometry(60, 8, 48, 82);
    // Two to a row: button 5 is captioned 6 and stands at x 24, y 42. The editor gets the index
    // from 0, not the caption.
    for (int i = 0; i < 8; ++i) {
        QToolButton* b = smallButton(parts.fraOptDot, QString::number(i + 1), 2 + (i % 2) * 22, 2 + (i / 2) * 20, 21, 19, i == 0);
        b->setObjectName(QString("shpDot_%1").arg(i));
        QObject::connect(b, &QToolButton::clicked, [i] {
            Logo_Set_Dot_Size(frmLogoMaker.editor, i);
            refreshControls();
        });
    }
    parts.fraOptFill = new QGroupBox(frame);
    parts.fraOptFill->setObjectName("fraOptFill");
    parts.fraOptFill->setGeometry(60, 92, 48, 70);
    // The position is the value stored in fillOption: 0 outline, 1 both, 2 fill.
    const char* fillNames[] = {"outline", "both", "fill"};
    for (int i = 0; i < 3; ++i) {
        QToolButton* b = smallButton(parts.fraOptFill, fillNames[i], 2, 2 + i * 22, 44, 20, i == 0);
        b->setObjectName(QString("shpRect_%1").arg(i));
        QObject::connect(b, &QToolButton::clicked, [i] { frmLogoMaker.editor.fillOption = i; });
    }
    parts.fraBrush = new QGroupBox(frame);
    parts.fraBrush->setObjectName("fraBrush");
    // Has the same corner as the fill panel and covers it, so no row of kToolButtons may ask for
    // both.
    parts.fraBrush->setGeometry(60, 92, 48, 104);
    // As with the fill names, the position is what counts: it is stored as brushShape, so
    // reordering the signs changes what each button selects.
    const char* brushes[] = {"■", "●", "□", "○", "+", "×", "/", "\\", "-", "|"};
    for (int i = 0; i < 10; ++i) {
        QToolButton* b = smallButton(parts.fraBrush, QString::fromUtf8(brushes[i]), 2 + (i % 2) * 22, 2 + (i / 2) * 20, 21, 19, i == 0);
        b->setObjectName(QString("imgBrush_%1").arg(i));
        QObject::connect(b, &QToolButton::clicked, [i] { frmLogoMaker.editor.brushShape = i; });
    }
}

// A palette swatch: left press the foreground colour, right press the fill colour.
class Swatch : public QLabel {
public:
    // The index points into kLogoPalette and is not checked, so it must stay within the palette.
    Swatch(QWidget* parent, int index) : QLabel(parent), index_(index) {}

protected:
    void mousePressEvent(QMouseEvent* ev) override {
        Logo_Editor& e = frmLogoMaker.editor;
        if (ev->button() == Qt::LeftButton) Logo_Set_Fore_Color(e, kLogoPalette[index_]);
        else if (ev->button() == Qt::RightButton) e.fillColor = kLogoPalette[index_];
        refreshControls();
    }

private:
    int index_;
};

// Shows the current foreground or fill colour; a double click opens the full colour dialog for the
// one it stands for.
class Color_Well : public QLabel {
public:
    Color_Well(QWidget* parent, bool fore) : QLabel(parent), fore_(fore) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { chooseColor(fore_); }

private:
    bool fore_;
};

void buildColorBar(QDialog* form) {
    FrmLogoMaker_Controls& f = frmLogoMaker;
    auto* bar = new QGroupBox(form);
    bar->setObjectName("fraColor");
    bar->setGeometry(8, 236, 320, 40);
    f.lblForeColor = new Color_Well(bar, true);
    f.lblForeColor->setObjectName("lblForeColor");
    f.lblForeColor->setGeometry(6, 6, 17, 17);
    f.lblFillColor = new Color_Well(bar, false);
    f.lblFillColor->setObjectName("lblFillColor");
    f.lblFillColor->setGeometry(14, 14, 17, 17);
    // The two wells overlap by 9 pixels and the later child lies on top, so the foreground well
    // has to be raised over the fill well.
    f.lblForeColor->raise();
    // Thirteen columns of two: swatch 5 stands in the third column, lower row, at x 88, y 21. The
    // palette must hold at least 26 colours.
    for (int i = 0; i < 26; ++i) {
        auto* s = new Swatch(bar, i);
        s->setObjectName(QString("lblColor_%1").arg(i));
        s->setGeometry(50 + (i / 2) * 19, 3 + (i % 2) * 18, 17, 17);
        swatch(s, kLogoPalette[i]);
    }
}

// The frame with a white box of the logo size centred in it.
template <class T>
T* framedBox(QDialog* form, QGroupBox*& frame, const char* frameName, const char* key, const char* caption,
             int left, const QSize& logo) {
    // Used for the drawing canvas and for the plain preview label, so both have the same size and
    // place in their frames. T needs a constructor that takes the parent.
    frame = new QGroupBox(GetString_ofINI(kSection, key, caption), form);
    frame->setObjectName(frameName);
    frame->setGeometry(left, 30, 6015 / kTwips, 2805 / kTwips);
    auto* box = new T(frame);
    // The frame is 401 by 187 pixels; a logo of 128 by 64 would sit at (136, 61), halves being cut
    // off.
    box->setGeometry((frame->width() - logo.width()) / 2, (frame->height() - logo.height()) / 2, logo.width(),
                     logo.height());
    box->setAutoFillBackground(true);
    box->setStyleSheet("background-color: white;");
    return box;
}

QDialog* loadForm(QWidget* owner) {
    Trace_Window_Load("LogoMaker");
    FrmLogoMaker_Controls& f = frmLogoMaker;
    // Starts from an empty state, so no picture, file name or flag of an earlier window carries
    // over.
    f = FrmLogoMaker_Controls{};
    // The transfer window closes now: the editor belongs to its owner.
    if (frmLogoTrans.form && owner == frmLogoTrans.form) owner = frmLogoTrans.form->parentWidget();
    // The owner had to be settled before this call: a dialog whose parent is the closing transfer
    // window would be destroyed along with it.
    if (tfLogoTransWindowOpen) Unload_frmLogoTrans();
    auto* form = new Logo_Maker_Form(owner);
    form->setObjectName("frmLogoMaker");
    // The form frees itself when it closes, so nobody else may delete it.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    form->setFixedSize(14025 / kTwips, 4125 / kTwips);
    form->setStyleSheet("QDialog#frmLogoMaker { background-color: #E0E0E0; }");
    f.form = form;
    // The size follows the model selected now and is used for the canvas and the preview alike; a
    // model chosen later has no effect on an open window.
    const QSize logo = Logo_Canvas_Size(strSelectMachine);
    // Comes before the widgets are built, since painting, toolPanels and refreshControls read the
    // editor.
    Logo_Editor_Init(f.editor, logo);
    buildMenus(form);
    buildTools(form);
    buildColorBar(form);
    f.picPaint = framedBox<Logo_Canvas>(form, f.fraMakeLogoFile, "fraMakeLogoFile", "strTorvanelLogo",
                                        "Make Logo File ( 24 Bit )", 124, logo);
    f.picPaint->setObjectName("picPaint");
    f.picPaint->setFocusPolicy(Qt::StrongFocus);
    f.picTransLogoFile = framedBox<QLabel>(form, f.fraTransLogoFile, "fraTransLogoFile", "strDeviceLogo",
                                           "Real Trans File - Preview ( 1 Bit  )", 124 + 6015 / kTwips + 6, logo);
    f.picTransLogoFile->setObjectName("picTransLogoFile");
    f.picTransLogoFile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A child of the canvas, so its position is already in picture coordinates and Logo_Text_Place
    // can pass it on unchanged.
    f.txtText = new Logo_Text_Box(f.picPaint);
    f.txtText->setObjectName("txtText");
    f.txtText->setFrame(false);
    f.txtText->setFont(QFont("Arial", 10));
    f.txtText->hide();
    f.cmdLogoTrans = new QPushButton(GetString_ofINI(kSection, "strLogoTrans", "Trans Logo"), form);
    f.cmdLogoTrans->setObjectName("cmdLogoTrans");
    f.cmdLogoTrans->setGeometry(form->width() - 130, form->height() - 40, 120, 30);
    QObject::connect(f.cmdLogoTrans, &QPushButton::clicked, [] {
        Fill_LogSave("FUNCTIOM", "cmdLogoTrans_Click", 4);
        // Set before the transfer window is shown, so that an editor closed on its behalf cannot
        // be kept open by Cancel in the save question.
        frmLogoMaker.closingForTransfer = true;
        Show_frmLogoTrans();
    });
    Change_Font_Name_Each_Country(form);
    // Taken back from the box after the country's font was applied to the form, so that the first
    // text is drawn in the font it is typed in.
    f.editor.font = f.txtText->font();
    toolPanels();
    UpdateFormTitle();
    refreshControls();
    // For a form destroyed without a close event, for instance together with its owner. The
    // pointer is only compared, and a differing one means that the state was already reset or
    // belongs to a newer window.
    QObject::connect(form, &QObject::destroyed, [form] {
        if (frmLogoMaker.form != form) return;
        tfLogoMakerWindowOpen = false;
        frmLogoMaker = FrmLogoMaker_Controls{};
    });
    return form;
}

// The Open dialog in the program's folder; "" when cancelled.
QString chooseOpenFile() {
    QFileDialog dialog(frmLogoMaker.form, QString(), QApplication::applicationDirPath());
    dialog.setObjectName("dlgOpen");
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The kinds of file, named in the country's words.
    static const struct { const char* key; const char* name; const char* patterns; } kKinds[] = {
        {"strOpenAllPictures", "All Picture Files", "*.bmp *.dib *.gif *.jpg *.wma *.emf *.ico *.cur"},
        {"strOpenBitmaps", "Bitmaps", "*.bmp *.dib"},
        {"strOpenGifImages", "GIF Images", "*.gif"},
        {"strOpenJpegImages", "JPEG Images", "*.jpg"},
        {"strOpenMetaFiles", "MetaFiles", "*.wma *.emf"},
        {"strOpenIcons", "Icons", "*.ico *.cur"},
        {"strOpenAllFiles", "All Files", "*"},
    };
    QStringList filters;
    // Gives entries such as "Icons (*.ico *.cur)"; Qt takes the patterns from the brackets, so a
    // translated name may change but the brackets must stay.
    for (const auto& k : kKinds) filters << GetString_ofINI(kSection, k.key, k.name) + " (" + k.patterns + ")";
    dialog.setNameFilters(filters);
    // A cancel and an empty selection both come back as an empty path, which mnuOpen_Click takes
    // as nothing to do.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

}  // namespace

// Depends only on the given name and the country, so it can be used without a window. JAPAN has
// its own words for a logo without a file.
QString Logo_Maker_Title(const QString& currentFile) {
    if (!currentFile.isEmpty()) return currentFile + " - " + "Logo Maker";
    if (strMultiCountry == "JAPAN") return QString::fromUtf8("無題 - ") + "Logo Maker";
    return QString("Not Select File - ") + "Logo Maker";
}

void UpdateFormTitle() {
    Fill_LogSave("FUNCTIOM", "UpdateFormTitle", 4);
    if (frmLogoMaker.form) frmLogoMaker.form->setWindowTitle(Logo_Maker_Title(frmLogoMaker.currentFile));
}

void Show_frmLogoMaker() {
    Fill_LogSave("FUNCTIOM", "Show_frmLogoMaker", 4);
    // One editor at a time, as all its state is global; a second call while it is open does
    // nothing.
    if (frmLogoMaker.form) return;
    QPointer<QDialog> form = loadForm(QApplication::activeWindow());
    // Blocks until the window closes. The form deletes itself then, so nothing may use it after
    // this line.
    form->exec();
}

void Unload_frmLogoMaker() {
    // Only asks for the close: the save question can refuse it, and the window may still be open
    // afterwards.
    if (frmLogoMaker.form) frmLogoMaker.form->close();
}

void Logo_Text_Place() {
    FrmLogoMaker_Controls& f = frmLogoMaker;
    // Does nothing when no text is being typed, so mnuSave_Click can call it without a test.
    if (!textBeingTyped()) return;
    // Hidden before the text is placed: hiding takes the focus away, and focusOutEvent would place
    // the text once more if the box were still visible. Its position and text stay readable.
    f.txtText->hide();
    Logo_Place_Text(f.editor, f.txtText->pos(), f.txtText->text());
    refreshControls();
}

void mnuNew_Click() {
    Fill_LogSave("FUNCTIOM", "mnuNew_Click", 4);
    FrmLogoMaker_Controls& f = frmLogoMaker;
    if (!saveQuestionLetsGoOn()) return;
    // Drops text still being typed; as the box is hidden, losing the focus does not place it on
    // the new picture.
    if (f.txtText) f.txtText->hide();
    Logo_Editor_New(f.editor);
    f.currentFile.clear();
    UpdateFormTitle();
    refreshControls();
}

void mnuOpen_Click() {
    Fill_LogSave("FUNCTIOM", "mnuOpen_Click", 4);
    FrmLogoMaker_Controls& f = frmLogoMaker;
    if (!saveQuestionLetsGoOn()) return;
    const QString path = Logo_Open_File_Chooser ? Logo_Open_File_Chooser() : chooseOpenFile();
    // Returns before anything is cleared, so a cancelled dialog leaves the present logo as it was.
    if (path.isEmpty()) return;
    // The save question was already answered above; without this mnuNew_Click would ask it a
    // second time.
    f.editor.changed = false;
    mnuNew_Click();
    // Opens onto the cleared editor. If it fails, the user is left with an empty new logo and no
    // file name, not with the previous picture.
    if (!Logo_Editor_Open(f.editor, path)) {
        refreshControls();
        ShowErrMessage(3);
        return;
    }
    f.currentFile = QDir::toNativeSeparators(path);
    UpdateFormTitle();
    refreshControls();
}

bool mnuSave_Click() {
    Fill_LogSave("FUNCTIOM", "mnuSave_Click", 4);
    FrmLogoMaker_Controls& f = frmLogoMaker;
    if (f.currentFile.isEmpty()) f.currentFile = "Logo.BMP";  // Save As takes its preset name
    // Places the text first and the selection after it, both before the canvas is written, or the
    // files would lack what is still floating.
    Logo_Text_Place();
    // What floats over the canvas is part of the logo the user sees.
    PlaceSelection(f.editor);
    const QString color = Logo_Color_File_Path(), mono = Logo_Mono_File_Path();
    // The 1-bit file is tried only after the colour one was written. On failure `changed` stays as
    // it is, which closeEventOf relies on to keep the window open.
    if (!Save_Bitmap_24Bit(f.editor.canvas, color) || !BitMap_24BIT_Convert_1BIT_Save(f.editor.canvas, mono)) {
        ShowErrMessage(1);
        refreshControls();
        return false;
    }
    Fill_LogSave("LOGO_1BIT_SAVE", mono, 1);
    Fill_LogSave("LOGO_24BIT_SAVE", color, 1);
    if (File_Exist_Check(color) && f.picTransLogoFile) {
        // JAPAN with a DP logo model previews the colour file; all other cases preview the 1-bit
        // file.
        const bool colorPreview = strMultiCountry == "JAPAN" && Link_Model_Is_DP_Logo(strSelectMachine);
        // Loaded from the file just written and not from the canvas, so the preview shows what is
        // really on the disk.
        f.picTransLogoFile->setPixmap(QPixmap::fromImage(QImage(colorPreview ? color : mono)));
    }
    // Saving goes to the fixed logo files and not back to the picture that was opened, so the
    // title changes to the logo's own name here.
    f.currentFile = Install_Folder("IMAGE") + "LOGO.BMP";
    f.editor.changed = false;
    UpdateFormTitle();
    refreshControls();
    return true;
}

void mnuPrint_Click() {
    Fill_LogSave("FUNCTIOM", "mnuPrint_Click", 4);
    FrmLogoMaker_Controls& f = frmLogoMaker;
    QPrinter printer;
    platform::proposePrintFile(printer, "Logo " + QDate::currentDate().toString(Qt::ISODate));
    QPrintDialog dialog(&printer, f.form);
    dialog.setObjectName("dlgPrint");
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // A cancel returns before the selection is placed, so it can still be moved afterwards.
    if (dialog.exec() != QDialog::Accepted) return;
    PlaceSelection(f.editor);
    QPainter page;
    // begin() fails when the printer or the output file cannot be used; the error box is then the
    // only result.
    if (!page.begin(&printer)) return ShowErrMessage(2);
    // At its own size on the page: screen pixels of 96 dots an inch.
    const double scale = printer.resolution() / 96.0;
    // At 300 dots an inch the scale is 3.125, so a picture 128 pixels wide covers 400 dots, a
    // little over 1.3 inches.
    page.drawImage(QRectF(0, 0, f.editor.canvas.width() * scale, f.editor.canvas.height() * scale), f.editor.canvas);
    page.end();
    // Placing the selection changed the editor, so the canvas and the Undo item have to follow.
    refreshControls();
}

void mnuUndo_Click() {
    Fill_LogSave("FUNCTIOM", "mnuUndo_Click", 4);
    Logo_Undo(frmLogoMaker.editor);
    // Undoing changes what can be undone and redone next, so both menu items are set again along
    // with the picture.
    refreshControls();
}

void mnuRedo_Click() {
    Fill_LogSave("FUNCTIOM", "mnuRedo_Click", 4);
    Logo_Redo(frmLogoMaker.editor);
    refreshControls();
}
