/*
 * Builds the program's main window, wires it to the rest of the program and lays it out again when
 * its size or view changes. The constructor makes the menus and controls into the shared structure
 * frmTorvanel, connects their handlers and ends with Form_Load, which applies model, country,
 * language and options and then saves the layout that the resize code works from. Other modules
 * reach the window through function and control pointers that are filled here; the link views
 * among them are emptied again in the destructor. Positions are in twips, and gWidthTwips and
 * gHeightTwips hold the window's size for the layout code.
 */
#include "shell/frm_torvanel.h"

#include "devicelink/store/measure_grid_display.h"

#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/control/machine_states.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/port/receive_monitor.h"
#include "foundation/dates.h"
#include "foundation/device_watch.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/main_form.h"
#include "foundation/model_lists.h"
#include "foundation/window_helpers.h"
#include "foundation/progress.h"
#include "interface/member_file_poll.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_member_panel.h"
#include "platform/captions.h"
#include "platform/control_events.h"
#include "platform/controls.h"
#include "platform/dao.h"
#include "platform/delay.h"
#include "platform/flexgrid.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/maskedit.h"
#include "platform/ticking_label.h"
#include "platform/twips.h"
#include "platform/vbformat.h"
#include "sheets/engine/sheet_warm_up.h"
#include "shell/country_change.h"
#include "shell/member_copy.h"
#include "shell/member_edit.h"
#include "shell/member_entry.h"
#include "shell/member_grids.h"
#include "shell/member_search.h"
#include "shell/torvanel_captions.h"
#include "shell/torvanel_commands.h"
#include "shell/torvanel_grids.h"
#include "shell/torvanel_pictures.h"
#include "shell/verify_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleHints>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

using platform::FlexGrid;

namespace {

void Connect_Measure_View();

class FrmTorvanelWindow;
// Set by the constructor and cleared by the destructor, so it also answers whether the window
// exists. Load_frmTorvanel makes a window only while it is null, and the click setters and the
// size setter do nothing then.
FrmTorvanelWindow* gWindow = nullptr;
// The window's size in twips, kept exactly as set.
int gWidthTwips = lngMainFormBaseWidth;
int gHeightTwips = lngMainFormBaseHeight;
// True while the code itself resizes the window. Form_Resize then leaves gWidthTwips and
// gHeightTwips alone, so the twips just stored are not replaced by values converted back from
// pixels.
bool gSettingSize = false;

// The handlers that eventFilter runs on a left-button release, keyed by the control's address.
// Inserting a second handler for a control replaces the first. The keys are plain addresses and do
// not keep a control alive, so the destructor empties the table before the controls are deleted.
QHash<QObject*, std::function<void()>> gClickHandlers;
QHash<QObject*, std::function<void()>> gDblClickHandlers;

// The selected model is trimmed and put in upper case before the comparison, so the names passed
// in have to be written in upper case. The model is read at every call, so a change of model
// counts from the next call on.
bool modelIs(std::initializer_list<const char*> models) {
    return Is_One_Of(strSelectMachine.trimmed().toUpper(), models);
}

// ---------------------------------------------------------------------------
// Making the controls.

template <class T>
T* make(QWidget* parent, const char* name, int left, int top, int width, int height, int index = -1) {
    // The control belongs to its Qt parent, which deletes it; the pointers kept in frmTorvanel own
    // nothing.
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    // Controls of one group share an object name, such as the eight imgShortButton pictures, and
    // are told apart by this property. The default of -1 leaves it unset, which marks a control
    // that stands alone.
    if (index >= 0) control->setProperty("index", index);
    Set_Twips_Geometry(control, left, top, width, height);
    return control;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height,
                  int index = -1) {
    auto* label = make<QLabel>(parent, name, left, top, width, height, index);
    platform::SetCaption(label, caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A picture control: a label named "img..." that shows a picture. Its size comes
// from its twips, so the picture is stretched to it on any screen (and the
// correction for screens other than 96 dpi leaves it alone).
QLabel* makeImage(QWidget* parent, const char* name, int left, int top, int width, int height, int index = -1) {
    auto* image = make<QLabel>(parent, name, left, top, width, height, index);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setScaledContents(true);
    return image;
}

// A picture box: a white panel with a thin border.
QFrame* makePanel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QColor& background = kPanelColour) {
    auto* panel = make<QFrame>(parent, name, left, top, width, height);
    // The selector names this one object. A QLabel is itself a QFrame, so a plain QFrame rule
    // would pass the border and the background on to the labels inside the panel. The object name
    // must therefore be set before, which make does.
    panel->setStyleSheet(QString("QFrame#%1 { background: %2; border: 1px solid %3; }")
                             .arg(QString::fromLatin1(name), background.name(), kPanelBorderColour.name()));
    return panel;
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                     int height) {
    auto* frame = make<QGroupBox>(parent, name, left, top, width, height);
    frame->setTitle(caption);
    return frame;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
    auto* button = make<QPushButton>(parent, name, left, top, width, height);
    button->setText(caption);
    return button;
}

// The 12-point bold face is the starting point for the entry boxes. Country_Control_Setting later
// takes the bold away from some of them, and Set_TextBox_Height returns to the same 12 points.
QLineEdit* makeTextBox(QWidget* parent, const char* name, int left, int top, int width, int height, int index = -1) {
    auto* box = make<QLineEdit>(parent, name, left, top, width, height, index);
    QFont font = box->font();
    font.setPointSize(12);
    font.setBold(true);
    box->setFont(font);
    return box;
}

FlexGrid* makeGrid(QWidget* parent, const char* name, int left, int top, int width, int height) {
    return make<FlexGrid>(parent, name, left, top, width, height);
}

// The menu owns the action. Entries that share a name, such as the mnuSkill group, differ by their
// "index" property, which is set from 0 upwards; an empty key sequence leaves the entry without a
// shortcut.
QAction* makeAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {},
                    int index = -1) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (index >= 0) action->setProperty("index", index);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

QAction* makeSeparator(QMenu* menu, const char* name, int index = -1) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    if (index >= 0) action->setProperty("index", index);
    return action;
}

// A menu is attached only when its parent is the menu bar or another menu. With any other parent,
// as with the window for mnuPopMenu, it is made but appears nowhere until code pops it up.
QMenu* makeMenu(QWidget* parent, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) bar->addMenu(menu);
    else if (auto* owner = qobject_cast<QMenu*>(parent)) owner->addMenu(menu);
    return menu;
}

// The colour last set is remembered in the "foreColor" property, and setting the same colour again
// ends here without touching the palette. This matters because the hover code calls it for many
// labels at every mouse move. The property is unset at first and reads as an invalid colour, so
// the first call goes through. A palette changed by other code goes unnoticed by this check.
void setForeColour(QWidget* control, const QColor& colour) {
    if (!control) return;
    if (control->property("foreColor").value<QColor>() == colour) return;
    control->setProperty("foreColor", colour);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

void setBoldFont(QWidget* control, int pointSize, bool bold = true) {
    QFont font = control->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    control->setFont(font);
}

// Shows picture `index` of imglstShortBtn in a picture control (nothing when it shows it already).
void setImage(QLabel* image, int index) {
    // Picture numbers start at 1, because an unset "imageIndex" property reads as 0 and would look
    // like picture 0 already shown. A number outside the list is passed over and the old picture
    // stays. A pixmap set without this function does not update the property, so a later call may
    // wrongly skip its work.
    if (!image || index <= 0 || index >= static_cast<int>(frmTorvanel.imglstShortBtn.size())) return;
    if (image->property("imageIndex").toInt() == index) return;
    image->setProperty("imageIndex", index);
    image->setPixmap(frmTorvanel.imglstShortBtn[index]);
}

// ---------------------------------------------------------------------------
// The window. It watches the events of the whole application: the keys of its
// own controls before the controls see them, and the mouse over its pictures.

// The window's background: the form colour, and the bottom band's colour from
// the band down to the status bar.
class Form_Background : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kFormColour);
        // The bands are painted over the full width behind their pictures, so a stretched window
        // shows no gap beside them. The top band ends with an accent line three pixels high; the
        // bottom band starts at the current top of imgTorvanel_Bottom, so it moves with that
        // label. Both pointers are tested because frmTorvanel is empty until the controls are
        // made.
        if (const QLabel* band = frmTorvanel.imgMain) {
            p.fillRect(QRect(0, 0, width(), band->height()), kBandColour);
            p.fillRect(QRect(0, band->height() - 3, width(), 3), kAccentColour);
        }
        if (const QLabel* band = frmTorvanel.imgTorvanel_Bottom)
            p.fillRect(QRect(0, band->y(), width(), height() - band->y()), kBandColour);
    }
};

// The whole load happens in the constructor, so a window that exists is also a loaded one. The
// destructor cuts the links to the other modules before Qt deletes the child controls.
class FrmTorvanelWindow : public platform::Form_Main_Window {
public:
    FrmTorvanelWindow();
    ~FrmTorvanelWindow() override;

    void makeControls();
    void makeMenus();
    void Form_Load();

protected:
    void Form_Resize() {
        // The stored twips are replaced only when the pixel size no longer matches them. At 15
        // twips to the pixel, for example, 15280 twips is no whole number of pixels, and
        // converting the pixels back at each event would lose the remainder. A size dragged by the
        // user differs in pixels and is taken over.
        if (!gSettingSize && (width() != platform::twipsToPixels(gWidthTwips) ||
                              height() != platform::twipsToPixels(gHeightTwips))) {
            gWidthTwips = platform::pixelsToTwips(width());
            gHeightTwips = platform::pixelsToTwips(height());
        }
        frmTorvanel_Form_Resize();
    }
    // Installed on the application, so it sees the events of other windows and of objects that are
    // no widgets as well. Each case must first find out whether the event concerns this window;
    // returning true keeps the event from its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Set by the first call of form.unload. Later calls return at once, so Form_Unload runs once
    // for a window however often the unload is asked for.
    bool m_unloaded = false;
};

void connectLinkViews();
void disconnectLinkViews();
void Connect_Member_Panel();

// The order of the steps counts. The structure is emptied before makeMenus and makeControls store
// their pointers in it, the connecting calls come when the controls exist, and Form_Load is last
// because it sets up and fills what all the others have made.
FrmTorvanelWindow::FrmTorvanelWindow() {
    // The main window answers its activation and resizes from the start.
    loaded = true;
    form.activate = frmTorvanel_Form_Activate;
    form.resize = [this] { Form_Resize(); };
    form.unload = [this] {
        if (m_unloaded) return;
        m_unloaded = true;
        Form_Unload();
    };
    // Set before any handler is registered: Set_Control_Click and Set_Control_DblClick drop what
    // they are given while gWindow is null.
    gWindow = this;
    setObjectName("frmTorvanel");
    // Closing the window deletes it, which runs the destructor and clears gWindow; the next
    // Load_frmTorvanel then makes a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("VANTU");
    frmTorvanel = FrmTorvanel_Controls{};
    frmTorvanel.form = this;
    frmTorvanel.imglstShortBtn = Make_Short_Button_Image_List();
    makeMenus();
    makeControls();
    // The design face, which the controls keep where the country sets none (ETC COUNTRY).
    platform::applyDesignFace(this, "MS Sans Serif");
    qApp->installEventFilter(this);
    Connect_Member_Panel();
    Connect_Main_Window_Commands();
    Connect_Member_Entry_Events();
    Connect_Member_Edit_Events();
    Connect_Member_Grid_Events();
    Connect_Member_Search_Events();
    Connect_Verify_View_Events();
    Connect_LifeCorder_Member_Panel_Events();
    Form_Load();
}

// The filter goes first, so no event is handled by a window that is being taken down. Then the
// link views and the handler tables are emptied while the controls still exist, and last the
// shared structure and gWindow. Qt deletes the child controls after this body has run.
FrmTorvanelWindow::~FrmTorvanelWindow() {
    qApp->removeEventFilter(this);
    disconnectLinkViews();
    gClickHandlers.clear();
    gDblClickHandlers.clear();
    frmTorvanel = FrmTorvanel_Controls{};
    gWindow = nullptr;
}

void FrmTorvanelWindow::makeMenus() {
    FrmTorvanel_Controls& f = frmTorvanel;
    QMenuBar* bar = menuBar();
    bar->setObjectName("mnuBar");
    f.mnuFile = makeMenu(bar, "mnuFile", "DATA BASE(&D)");
    f.mnuDB[0] = makeAction(f.mnuFile, "mnuDB", "DataBase Backup(&B)", QKeySequence("Ctrl+B"), 0);
    f.mnuDB[1] = makeAction(f.mnuFile, "mnuDB", "DataBase Restore(&R)", QKeySequence("Ctrl+R"), 1);
    f.mnuDB[2] = makeSeparator(f.mnuFile, "mnuDB", 2);
    f.mnuDB[3] = makeAction(f.mnuFile, "mnuDB", "Exit(&X)", QKeySequence("Ctrl+X"), 3);

    f.mnuExpert = makeMenu(bar, "mnuExpert", "EXPERT SKILL(&P)");
    f.mnuSkill[0] = makeAction(f.mnuExpert, "mnuSkill", "Logo Maker(&L)", QKeySequence("Ctrl+L"), 0);
    f.mnuSkill[1] = makeAction(f.mnuExpert, "mnuSkill", "Scan Port(&S)", QKeySequence("Ctrl+S"), 1);
    f.mnuSkill[2] = makeAction(f.mnuExpert, "mnuSkill", "Member Trans(&M)", {}, 2);
    f.mnuSkill[3] = makeAction(f.mnuExpert, "mnuSkill", "Card Issue(&C)", {}, 3);
    f.mnuSkill[4] = makeAction(f.mnuExpert, "mnuSkill", "Result Paper Setting(&A)", QKeySequence("Ctrl+A"), 4);
    f.mnuSkill[5] = makeAction(f.mnuExpert, "mnuSkill", "Export Data(&E)", QKeySequence("Ctrl+E"), 5);
    f.mnuSkill[6] = makeSeparator(f.mnuExpert, "mnuSkill", 6);
    f.mnuSkill[7] = makeAction(f.mnuExpert, "mnuSkill", "Waist Display(&W)", {}, 7);
    f.mnuImportMemberInformation =
        makeAction(f.mnuExpert, "mnuImportMemberInformation", "Import member information(&F)", QKeySequence("Ctrl+G"));
    f.mnuIDSetting[6] = makeAction(f.mnuExpert, "mnuIDSetting", QString::fromUtf8("아이디 자릿수 설정"), {}, 6);
    f.mnuUnitSetting = makeAction(f.mnuExpert, "mnuUnitSetting", "Unit Setting");
    f.mnuNUVAUSBModeSetting = makeAction(f.mnuExpert, "mnuNUVAUSBModeSetting", "USB Mode Setting(&U)");
    f.mnuBarcode = makeAction(f.mnuExpert, "mnuBarcode", "Barcode(&B)");
    // These entries start hidden. Form_Load shows mnuUnitSetting and mnuNUVAUSBModeSetting again
    // for the models named in countryModelMenus.
    for (QAction* hidden : {f.mnuSkill[2], f.mnuSkill[3], f.mnuSkill[6], f.mnuSkill[7], f.mnuUnitSetting,
                            f.mnuNUVAUSBModeSetting, f.mnuBarcode})
        hidden->setVisible(false);

    f.mnuSystem = makeMenu(bar, "mnuSystem", "A/S MODE(&N)");
    f.mnuSystemOption[0] =
        makeAction(f.mnuSystem, "mnuSystemOption", "A/S System Manager(&Q)", QKeySequence("Ctrl+Q"), 0);
    // A menu is taken out of the bar through its action, since the bar shows the action; hiding
    // the menu itself would only close its open list. Form_Load shows mnuDAVI and
    // Form_Control_Setting shows mnuInterface in the same way.
    f.mnuSystem->menuAction()->setVisible(false);

    f.mnuELKSetting = makeMenu(bar, "mnuELKSetting", "ELK BLOOD SETTING(&E)");
    f.mnuELKManager[0] =
        makeAction(f.mnuELKSetting, "mnuELKManager", "ELK Blood Manager(&K)", QKeySequence("Ctrl+K"), 0);
    f.mnuInterface = makeMenu(bar, "mnuInterface", "Inteferce Setting(&I)");
    f.mnuInterfaceManager[0] =
        makeAction(f.mnuInterface, "mnuInterfaceManager", "Interface Manager(&G)", QKeySequence("Ctrl+F"), 0);
    f.mnuInterface->menuAction()->setVisible(false);
    f.mnuDAVI = makeMenu(bar, "mnuDAVI", "DAVI");
    f.mnuDAVIManager = makeAction(f.mnuDAVI, "mnuDAVIManager", QString::fromUtf8("DAVI 연동"));
    f.mnuDAVI->menuAction()->setVisible(false);
    f.mnuAbout = makeMenu(bar, "mnuAbout", "About");
    f.mnuPGAbout = makeAction(f.mnuAbout, "mnuPGAbout", "Program About");
    f.mnuWindowInfo = makeAction(f.mnuAbout, "mnuWindowInfo", "Windows Info");
    f.mnuWindowInfo->setVisible(false);

    // The pop-up menu of the grids and the search picture; never in the menu bar.
    f.mnuPopMenu = makeMenu(this, "mnuPopMenu", "PopMenu");
    f.mnuPopupSearch = makeMenu(f.mnuPopMenu, "mnuPopupSearch", "Search");
    f.mnuPopupSearchOption[0] = makeAction(f.mnuPopupSearch, "mnuPopupSearchOption", "Member ID", {}, 0);
    f.mnuPopupSearchOption[1] = makeAction(f.mnuPopupSearch, "mnuPopupSearchOption", "Member NAME", {}, 1);
    for (QAction* option : f.mnuPopupSearchOption) option->setCheckable(true);
    f.mnuPopUpSep3 = makeSeparator(f.mnuPopMenu, "mnuPopUpSep3");
    f.mnuDelete = makeMenu(f.mnuPopMenu, "mnuDelete", "Delete");
    f.mnuSelectedMemberInfoDelete = makeAction(f.mnuDelete, "mnuSelectedMemberInfoDelete", "Selected Member Info");
    f.mnuAllMemberInfoDelete = makeAction(f.mnuDelete, "mnuAllMemberInfoDelete", "All Member Info");
    f.mnuPopUpSep4 = makeSeparator(f.mnuDelete, "mnuPopUpSep4");
    f.mnuSelectedMeasureInfoDelete = makeAction(f.mnuDelete, "mnuSelectedMeasureInfoDelete", "Selected Measure Info");
    f.mnuAllMeasureInfoDelete = makeAction(f.mnuDelete, "mnuAllMeasureInfoDelete", "All Measure Info");
    f.mnuPopUpSep5 = makeSeparator(f.mnuPopMenu, "mnuPopUpSep5");
    f.mnuPopUpVerify = makeAction(f.mnuPopMenu, "mnuPopUpVerify", "Verify Screen Visible");
    f.mnuPopUpSep6 = makeSeparator(f.mnuPopMenu, "mnuPopUpSep6");
    f.mnuViewAllMemberList = makeAction(f.mnuPopMenu, "mnuViewAllMemberList", "View All Member List");
    f.mnuClearAllMemberList = makeAction(f.mnuPopMenu, "mnuClearAllMemberList", "Clear All Member List");
}

// The hidden serial monitor: the traffic list with its switches, and the DATA
// VIEW boxes of the record being received.
void makeReceiveMonitor(QWidget* c) {
    FrmTorvanel_Controls& f = frmTorvanel;
    f.fraStateView = makeFrame(c, "fraStateView", "STATE VIEW", 270, 1800, 7995, 3615);
    f.lstStateView = make<QListWidget>(f.fraStateView, "lstStateView", 120, 300, 7755, 2700);
    f.lstStateView->setStyleSheet("QListWidget { color: #00FF00; background: black; }");
    f.optViewASCHEX[0] = make<QRadioButton>(f.fraStateView, "optViewASCHEX", 120, 3120, 1500, 360, 0);
    f.optViewASCHEX[0]->setText("ASC VIEW");
    f.optViewASCHEX[1] = make<QRadioButton>(f.fraStateView, "optViewASCHEX", 1680, 3120, 1500, 360, 1);
    f.optViewASCHEX[1]->setText("HEX VIEW");
    f.optViewASCHEX[0]->setChecked(true);
    f.chkReceiveDataStop = make<QCheckBox>(f.fraStateView, "chkReceiveDataStop", 3300, 3120, 1200, 360);
    f.chkReceiveDataStop->setText("STOP");
    f.cmdViewClear = makeButton(f.fraStateView, "cmdViewClear", "Clear", 6375, 3090, 1500, 390);
    // The frame lies over the entry panel, at the same place and size (270, 1800, 7995 by 3615).
    // Without a background of its own the panel's fields would show through it.
    f.fraStateView->setAutoFillBackground(true);
    f.fraStateView->hide();

    f.fraDataView = makeFrame(c, "fraDataView", "DATA VIEW", 270, 5250, 14715, 1860);
    makeLabel(f.fraDataView, "lblNormalData", "Normal DATA", 120, 300, 1320, 360);
    f.txtSerialReceiveDataBuffer =
        make<QPlainTextEdit>(f.fraDataView, "txtSerialReceiveDataBuffer", 1500, 270, 13095, 900);
    f.txtSerialReceiveDataBuffer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    makeLabel(f.fraDataView, "lblBloodData", "BLOOD DATA", 120, 1260, 1320, 360);
    f.txtSerialReceiveBloodDataBuffer =
        make<QPlainTextEdit>(f.fraDataView, "txtSerialReceiveBloodDataBuffer", 1500, 1230, 7500, 450);
    f.cmdReceivedClear = makeButton(f.fraDataView, "cmdReceivedClear", "DATA CLEAR", 9120, 1230, 1800, 450);
    f.cmdMakeReceivedDataFile =
        makeButton(f.fraDataView, "cmdMakeReceivedDataFile", "MAKE FILE RECEIVED DATA", 11040, 1230, 3555, 450);
    f.fraDataView->setAutoFillBackground(true);
    f.fraDataView->hide();
}

// Among controls with the same parent, the one made later lies above the one made earlier, so the
// order of creation is also the stacking order: bands first, then the buttons on them, then panels
// and boxes. The lists and state boxes are raised explicitly near the end.
void FrmTorvanelWindow::makeControls() {
    FrmTorvanel_Controls& f = frmTorvanel;
    auto* central = new Form_Background(this);
    setCentralWidget(central);
    // Without tracking, Qt reports mouse moves only while a button is held. The background and
    // picMemberInfo need the plain moves as well, because eventFilter uses them to put hovered
    // picture buttons back to normal.
    central->setMouseTracking(true);
    QWidget* c = central;

    // Bands and their fillers.
    f.imgMain = makeImage(c, "imgMain", 0, 0, 15150, 1155);
    f.imgMain->setPixmap(Main_Top_Band_Picture(f.imgMain->size()));
    f.imgTorvanel_Bar1 = makeImage(c, "imgTorvanel_Bar1", 15150, 0, 75, 1155);
    f.imgTorvanel_Bar1->setPixmap(Band_Filler_Picture(f.imgTorvanel_Bar1->size(), false));
    f.imgTorvanel_Bar1->setScaledContents(true);
    f.imgTorvanel_Bottom = makeImage(c, "imgTorvanel_Bottom", 0, 9705, 15270, 780);
    f.imgTorvanel_Bottom->setPixmap(Main_Bottom_Band_Picture(f.imgTorvanel_Bottom->size()));
    f.imgTorvanel_Bar2 = makeImage(c, "imgTorvanel_Bar2", 0, 9705, 75, 780);
    f.imgTorvanel_Bar2->setPixmap(Band_Filler_Picture(f.imgTorvanel_Bar2->size(), true));
    f.imgTorvanel_Bar2->setScaledContents(true);

    // Short buttons and their titles.
    static constexpr int kShortLefts[8] = {180, 2070, 3930, 5820, 7710, 9570, 11430, 13290};
    static const char* const kShortTitles[8] = {"PORT SCAN",   "MAKE LOGO", "TRANS LOGO", "RESULT PAGE",
                                                "RESULT LIST", "GRAPH",     "SEND INFO",  "EXIT"};
    for (int i = 0; i < 8; ++i) {
        f.imgShortButton[i] = makeImage(c, "imgShortButton", kShortLefts[i], 120, 1740, 840, i);
        // The title lies over the right part of its picture. For i = 1 the picture runs from 2070
        // to 3810 and the title from 2070 + 735 = 2805 to 3780. frmTorvanel_Form_Resize places the
        // title with the same 735, so the two numbers must change together.
        f.lblShortBtnTitle[i] =
            makeLabel(c, "lblShortBtnTitle", kShortTitles[i], kShortLefts[i] + 735, 420, 975, 390, i);
        f.lblShortBtnTitle[i]->setWordWrap(true);
        f.lblShortBtnTitle[i]->setAlignment(Qt::AlignCenter);
        setBoldFont(f.lblShortBtnTitle[i], 8);
    }

    // The row under the band: machine state, search box, member-list buttons.
    f.lblMachineCurrentState = makeLabel(c, "lblMachineCurrentState", "", 270, 1245, 3150, 375);
    f.lblMachineCurrentState->setAlignment(Qt::AlignCenter);
    f.lblMachineCurrentState->setFrameShape(QFrame::Box);
    setBoldFont(f.lblMachineCurrentState, 9);
    f.fraSearchMember = makeFrame(c, "fraSearchMember", "", 3570, 1230, 1095, 405);
    f.fraSearchMember->setFlat(true);
    f.fraSearchMember->setStyleSheet("QGroupBox#fraSearchMember { border: 0; margin: 0; padding: 0; }");
    f.lblSearchMember = makeLabel(f.fraSearchMember, "lblSearchMember", "SEARCH", 0, 0, 1035, 405);
    f.lblSearchMember->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBoldFont(f.lblSearchMember, 10);
    f.txtSearchContent = makeTextBox(c, "txtSearchContent", 4710, 1230, 2445, 405);
    f.imgSearchBtn = makeImage(c, "imgSearchBtn", 7200, 1230, 405, 405);
    f.imgShortView = makeImage(c, "imgShortView", 9990, 1170, 2505, 555);
    f.lblMemberListI = makeLabel(c, "lblMemberListI", "MEMBER LIST I", 10035, 1290, 2415, 330);
    f.imgDetailView = makeImage(c, "imgDetailView", 12600, 1170, 2505, 555);
    f.lblMemberListII = makeLabel(c, "lblMemberListII", "MEMBER LIST II", 12705, 1290, 2310, 330);
    for (QLabel* title : {f.lblMemberListI, f.lblMemberListII}) {
        title->setAlignment(Qt::AlignCenter);
        setBoldFont(title, 10);
    }
    f.tabMemberData = make<QTabBar>(c, "tabMemberData", 8340, 960, 2400, 300);
    f.tabMemberData->addTab("Today Member Data");
    f.tabMemberData->addTab("Verify Member Data");
    // The tab's key is compared with the "tag" property, which holds the key of the view now
    // shown. Equal keys tell According_to_Tab_Selection_Display that there is nothing to switch,
    // so the tag starts as "tab1" to match view I.
    f.tabMemberData->setTabData(0, "tab1");
    f.tabMemberData->setTabData(1, "tab2");
    f.tabMemberData->setProperty("tag", "tab1");
    // The tab bar stays hidden and serves as the record of the selected view;
    // Select_Member_List_View moves its index by code.
    f.tabMemberData->hide();

    // Member entry panel.
    f.picMemberInfo = makePanel(c, "picMemberInfo", 270, 1800, 7995, 3615);
    f.picMemberInfo->setMouseTracking(true);
    QWidget* m = f.picMemberInfo;
    f.lblMemberInfo = makeLabel(m, "lblMemberInfo", "MEMBER INFO", 15, 15, 7965, 330);
    f.lblMemberInfo->setAutoFillBackground(true);
    {
        QPalette p = f.lblMemberInfo->palette();
        p.setColor(QPalette::Window, QColor(0xDC, 0xE5, 0xF0));
        f.lblMemberInfo->setPalette(p);
    }
    f.lblMemberInfo->setIndent(6);
    setBoldFont(f.lblMemberInfo, 10);
    // The strip shows a 20-digit ID and the longest model name whole in every country's font.
    f.lblDisplayTodayMemberName = makeLabel(m, "lblDisplayTodayMemberName", "", 1875, 30, 2100, 300);
    f.lblDisplayTodayMemberID = makeLabel(m, "lblDisplayTodayMemberID", "", 4005, 30, 2280, 300);
    f.lblDisplayTodayMachine = makeLabel(m, "lblDisplayTodayMachine", "", 6315, 30, 1635, 300);
    for (QLabel* label : {f.lblDisplayTodayMemberName, f.lblDisplayTodayMemberID, f.lblDisplayTodayMachine}) {
        setBoldFont(label, 9);
        setForeColour(label, kBandColour);
    }
    f.lblDisplayTodayMachine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The tops of the seven rows are 390 twips apart and the boxes are 360 high, which leaves 30
    // between rows. The last row ends at 2745 + 360 = 3105, above the buttons that start at 3165.
    const int rows[7] = {405, 795, 1185, 1575, 1965, 2355, 2745};
    auto fieldLabel = [&](const char* name, const QString& caption, int left, int row, int width = 1440) {
        QLabel* label = makeLabel(m, name, caption, left, rows[row], width, 360);
        setBoldFont(label, 9);
        return label;
    };
    f.lblIDNumber = fieldLabel("lblIDNumber", "ID NUMBER", 90, 0);
    // Wide enough for a 20-digit ID in every country's font.
    f.txtMemberInfo[0] = makeTextBox(m, "txtMemberInfo", 1575, rows[0], 2985, 360, 0);
    f.lblGender = fieldLabel("lblGender", "GENDER", 4590, 0, 1200);
    f.optGender[0] = make<QRadioButton>(m, "optGender", 5895, rows[0], 975, 360, 0);
    f.optGender[0]->setText("Male");
    f.optGender[1] = make<QRadioButton>(m, "optGender", 6900, rows[0], 1050, 360, 1);
    f.optGender[1]->setText("Female");
    f.lblMemberName = fieldLabel("lblMemberName", "NAME", 90, 1);
    f.txtMemberInfo[1] = makeTextBox(m, "txtMemberInfo", 1575, rows[1], 2445, 360, 1);
    f.lblBirth = fieldLabel("lblBirth", "BIRTH", 4560, 1, 1200);
    f.mskBirthDay = make<platform::MaskEdBox>(m, "mskBirthDay", 5895, rows[1], 2025, 360);
    setBoldFont(f.mskBirthDay, 12);
    f.lblTelePhone = fieldLabel("lblTelePhone", "TELEPHONE", 90, 2);
    f.txtMemberInfo[2] = makeTextBox(m, "txtMemberInfo", 1575, rows[2], 2445, 360, 2);
    f.img_telSearch = makeImage(m, "img_telSearch", 4080, rows[2], 375, 360);
    f.lblHeight = fieldLabel("lblHeight", "HEIGHT", 4560, 2, 1200);
    f.txtMemberInfo[3] = makeTextBox(m, "txtMemberInfo", 5895, rows[2], 2025, 360, 3);
    // The feet and inch boxes share the right half of the row with txtMemberInfo[3], the height in
    // one number. Country_Control_Setting and fuWeight_DesplaySetting show one form or the other.
    // One character is enough for the feet, and four hold inches such as 11.5.
    f.txtHeightFeet = makeTextBox(m, "txtHeightFeet", 5910, rows[2], 540, 360);
    f.txtHeightFeet->setMaxLength(1);
    f.lblHeightFeet = fieldLabel("lblHeightFeet", "ft", 6570, 2, 300);
    f.txtHeightInch = makeTextBox(m, "txtHeightInch", 6930, rows[2], 540, 360);
    f.txtHeightInch->setMaxLength(4);
    f.Label1 = fieldLabel("Label1", "in", 7605, 2, 300);
    // The weight label and its box are parked at 10000, 10000, far outside the panel, which is
    // 7995 wide and 3615 high. fuWeight_DesplaySetting brings them into the height row when weight
    // entry is on.
    f.lblWeight = makeLabel(m, "lblWeight", "Weight", 10000, 10000, 900, 360);
    setBoldFont(f.lblWeight, 9);
    f.txtMemberInfo[9] = makeTextBox(m, "txtMemberInfo", 10000, 10000, 750, 360, 9);
    f.txtMemberInfo[9]->setMaxLength(5);
    f.lblAddress = fieldLabel("lblAddress", "ADDRESS", 90, 3);
    f.txtMemberInfo[4] = makeTextBox(m, "txtMemberInfo", 1575, rows[3], 6357, 360, 4);
    // These two fields lie where the address box reaches at its full width: 1575 + 6357 = 7932 is
    // beyond their start at 4560. They stay hidden until fuGoalSet_DesplaySetting narrows the
    // address box; the target fields share the row of cobMemberInfo in the same way.
    f.lblWrestlerMode = fieldLabel("lblWrestlerMode", "Wrestler Mode", 4560, 3, 1320);
    f.comWrestlerMode = make<QComboBox>(m, "comWrestlerMode", 5895, rows[3], 2025, 360);
    f.lblEmailAddress = fieldLabel("lblEmailAddress", "E-MAIL", 90, 4);
    f.txtMemberInfo[5] = makeTextBox(m, "txtMemberInfo", 1575, rows[4], 2760, 360, 5);
    f.lblEmailAt = fieldLabel("lblEmailAt", "@", 4350, 4, 210);
    f.lblEmailAt->setAlignment(Qt::AlignCenter);
    f.txtMemberInfo[6] = makeTextBox(m, "txtMemberInfo", 4560, rows[4], 3360, 360, 6);
    f.lblCalory = fieldLabel("lblCalory", "CALORY", 90, 5);
    f.cobMemberInfo = make<QComboBox>(m, "cobMemberInfo", 1575, rows[5], 6375, 360);
    f.lblTargetPbf = fieldLabel("lblTargetPbf", "Target PBF", 4560, 5, 1320);
    f.comTargetPbf = make<QComboBox>(m, "comTargetPbf", 5895, rows[5], 2025, 360);
    f.lblLifeCorderCpuNo = fieldLabel("lblLifeCorderCpuNo", "L.C. CPU No.", 90, 6);
    f.txtMemberInfo[8] = makeTextBox(m, "txtMemberInfo", 1575, rows[6], 2445, 360, 8);
    f.txtMemberInfo[8]->setReadOnly(true);
    f.lblMemo = fieldLabel("lblMemo", "MEMO", 4560, 6, 1200);
    f.txtMemberInfo[7] = makeTextBox(m, "txtMemberInfo", 5895, rows[6], 2025, 360, 7);
    f.txtMemberInfo[2]->setMaxLength(20);
    f.txtMemberInfo[3]->setMaxLength(5);
    for (QComboBox* list : {f.cobMemberInfo, f.comTargetPbf, f.comWrestlerMode}) setBoldFont(list, 10);
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             f.lblWeight, f.txtMemberInfo[9], f.lblWrestlerMode, f.comWrestlerMode, f.lblTargetPbf, f.comTargetPbf,
             f.lblMemo, f.txtMemberInfo[7], f.txtHeightFeet, f.txtHeightInch, f.lblHeightFeet, f.Label1})
        hidden->hide();

    // Member and pedometer buttons: a picture with its title over it.
    struct Panel_Button {
        // The table holds the addresses of the frmTorvanel fields and not the labels, because the
        // labels do not exist yet: the loop below makes them and stores them through these
        // addresses.
        QLabel** image;
        const char* imageName;
        QLabel** title;
        const char* titleName;
        const char* caption;
        int left;
    };
    // The buttons are 1305 twips apart and 1260 wide, so 45 twips lie between them. The last one
    // ends at 6615 + 1260 = 7875, inside the panel's 7995.
    const Panel_Button buttons[] = {
        {&f.imgNewMember, "imgNewMember", &f.lblNewMember, "lblNewMember", "CLEAR(&C)", 90},
        {&f.imgInsertMember, "imgInsertMember", &f.lblMemberInsert, "lblMemberInsert", "INSERT(&I)", 1395},
        {&f.imgUpdateMember, "imgUpdateMember", &f.lblMemberUpdate, "lblMemberUpdate", "UPDATE(&U)", 2700},
        {&f.imgDeleteMember, "imgDeleteMember", &f.lblMemberDelete, "lblMemberDelete", "DELETE(&D)", 4005},
        {&f.imgLCDataView, "imgLCDataView", &f.lblLCDataView, "lblLCDataView", "L.C. View", 5310},
        {&f.imgLCDataDelete, "imgLCDataDelete", &f.lblLCDataDelete, "lblLCDataDelete", "L.C. Delete", 6615},
    };
    for (const Panel_Button& b : buttons) {
        *b.image = makeImage(m, b.imageName, b.left, 3165, 1260, 420);
        *b.title = makeLabel(m, b.titleName, b.caption, b.left, 3165, 1260, 420);
        (*b.title)->setAlignment(Qt::AlignCenter);
        setBoldFont(*b.title, 9);
    }
    // Hidden push buttons that stand beside the picture buttons above and carry their state:
    // Current_Member_Name_Gender_Machine_Display_SQL enables either cmdInsertMember or
    // cmdUpdateMember, depending on whether the member was found. txtMemberIndex keeps the pindex
    // of the member shown in the panel.
    f.cmdClear = makeButton(m, "cmdClear", "CLEAR(&C)", 0, 0, 900, 300);
    f.cmdInsertMember = makeButton(m, "cmdInsertMember", "INSERT(&I)", 0, 0, 900, 300);
    f.cmdUpdateMember = makeButton(m, "cmdUpdateMember", "UPDATE(&U)", 0, 0, 900, 300);
    f.cmdDeleteMember = makeButton(m, "cmdDeleteMember", "DELETE(&D)", 0, 0, 900, 300);
    f.cmdLifeCorderDisConnect = makeButton(m, "cmdLifeCorderDisConnect", "L.C. Delete", 0, 0, 900, 300);
    f.cmdLifeCorderDataView = makeButton(m, "cmdLifeCorderDataView", "L.C. View", 0, 0, 900, 300);
    f.txtMemberIndex = makeTextBox(m, "txtMemberIndex", 0, 0, 900, 300);
    f.txtMemberInfoTag = makeTextBox(m, "txtMemberInfoTag", 0, 0, 900, 300);
    for (QWidget* hidden : std::initializer_list<QWidget*>{f.cmdClear, f.cmdInsertMember, f.cmdUpdateMember,
                                                          f.cmdDeleteMember, f.cmdLifeCorderDisConnect,
                                                          f.cmdLifeCorderDataView, f.txtMemberIndex,
                                                          f.txtMemberInfoTag})
        hidden->hide();
    f.lstMemberIDNumber = make<QListWidget>(m, "lstMemberIDNumber", 1575, rows[0] + 360, 2445, 1500);
    f.lstMemberName = make<QListWidget>(m, "lstMemberName", 1575, rows[1] + 360, 2445, 1500);

    // Member list of view I.
    f.picTodayMember = makePanel(c, "picTodayMember", 8310, 1800, 6675, 3615);
    f.GridMemberInfo = makeGrid(f.picTodayMember, "GridMemberInfo", 10, 0, lngMemberGridBaseWidth, 3615);

    f.ProgressBar = make<QProgressBar>(c, "ProgressBar", 240, 5460, 14775, 135);
    f.ProgressBar->setTextVisible(false);
    f.lblOmre414DoreMachineStateDisplay = makeLabel(c, "lblOmre414DoreMachineStateDisplay", "", 285, 5550, 6000, 390);
    setBoldFont(f.lblOmre414DoreMachineStateDisplay, 10);
    setForeColour(f.lblOmre414DoreMachineStateDisplay, QColor(Qt::blue));
    f.imgSearchVerify = makeImage(c, "imgSearchVerify", 13275, 5475, 1710, 420);
    f.lblSearchVerify = makeLabel(c, "lblSearchVerify", "Verify Show", 13650, 5535, 1260, 300);
    f.lblSearchVerify->setAlignment(Qt::AlignCenter);
    setBoldFont(f.lblSearchVerify, 9);
    f.imgSearchVerify->hide();
    f.lblSearchVerify->hide();

    // Result grids of view I.
    f.picMeasureResultI = makePanel(c, "picMeasureResultI", 270, 6000, 14715, 3435);
    // Four grids are stacked 855 twips apart with a height of 870, so neighbours overlap by 15
    // twips. The last one ends at 2565 + 870 = 3435, which is the height of the panel.
    f.GridMeasureFirstInfo = makeGrid(f.picMeasureResultI, "GridMeasureFirstInfo", 5, 0, 14640, 870);
    f.GridMeasureSecondInfo = makeGrid(f.picMeasureResultI, "GridMeasureSecondInfo", 5, 855, 14640, 870);
    f.GridMeasureThirdInfo = makeGrid(f.picMeasureResultI, "GridMeasureThirdInfo", 5, 1710, 14640, 870);
    f.GridMeasureBloodInfo = makeGrid(f.picMeasureResultI, "GridMeasureBloodInfo", 5, 2565, 14640, 870);

    // View II: the verify member list and the measurement list.
    f.picVerifyMember = makePanel(c, "picVerifyMember", 270, 1800, 14715, 3615);
    f.GridVerifyMemberInfo = makeGrid(f.picVerifyMember, "GridVerifyMemberInfo", 0, 0, lngVerifyGridBaseWidth, 3615);
    f.picVerifyMember->hide();
    f.picVerifyMeasureData = makePanel(c, "picVerifyMeasureData", 270, 6000, 14715, 3435);
    // These three labels lie beneath the grid that fills the panel, which is made after them.
    // Current_Member_Name_Gender_Machine_Display_SQL writes the member of the current row into
    // them.
    f.lblDisplayVerifyMemberID = makeLabel(f.picVerifyMeasureData, "lblDisplayVerifyMemberID", "", 0, 0, 1500, 300);
    f.lblDisplayVerifyMachine = makeLabel(f.picVerifyMeasureData, "lblDisplayVerifyMachine", "", 1500, 0, 1500, 300);
    f.lblDisplayVerifyMemberName =
        makeLabel(f.picVerifyMeasureData, "lblDisplayVerifyMemberName", "", 3000, 0, 2400, 300);
    f.GridVerifyMeasureInfo = makeGrid(f.picVerifyMeasureData, "GridVerifyMeasureInfo", 0, 0, 14715, 3435);
    f.picVerifyMeasureData->hide();

    // The hidden change-detection grid.
    f.GridTemporaryMemberData = makeGrid(c, "GridTemporaryMemberData", 270, 1800, 4500, 5625);
    f.GridTemporaryMemberData->hide();

    // The verify panel, parked outside the window until it slides in.
    f.picVerifyPanel = makePanel(c, "picVerifyPanel", 15500, 3500, 5925, 3480);
    QWidget* v = f.picVerifyPanel;
    f.shpVerifyDisplayOption[0] = make<QFrame>(v, "shpVerifyDisplayOption", 60, 60, 5805, 990, 0);
    f.shpVerifyDisplayOption[1] = make<QFrame>(v, "shpVerifyDisplayOption", 60, 1110, 5805, 1530, 1);
    for (QFrame* shape : f.shpVerifyDisplayOption) shape->setFrameShape(QFrame::Box);
    f.fraSearchOption = makeFrame(v, "fraSearchOption", "Search Option", 120, 120, 5685, 870);
    static const char* const kOptions[3] = {"ID NUMBER", "A Period Measure Date", "ALL"};
    static constexpr int kOptionLefts[3] = {150, 1950, 4530};
    static constexpr int kOptionWidths[3] = {1700, 2500, 1050};
    for (int i = 0; i < 3; ++i) {
        f.optSearchOption[i] =
            make<QRadioButton>(f.fraSearchOption, "optSearchOption", kOptionLefts[i], 390, kOptionWidths[i], 360, i);
        f.optSearchOption[i]->setText(kOptions[i]);
    }
    f.lblVerifyStartIDNumber = makeLabel(v, "lblVerifyStartIDNumber", "Start ID NUMBER", 180, 1230, 2100, 360);
    f.txtVerifyStartIDNumber = makeTextBox(v, "txtVerifyStartIDNumber", 2400, 1230, 3300, 360);
    f.lblVerifyEndIDNumber = makeLabel(v, "lblVerifyEndIDNumber", "End ID NUMBER", 180, 1710, 2100, 360);
    f.txtVerifyEndIDNumber = makeTextBox(v, "txtVerifyEndIDNumber", 2400, 1710, 3300, 360);
    f.lblVerifyStartDate = makeLabel(v, "lblVerifyStartDate", "Start Verify Date", 180, 1230, 2100, 360);
    f.dtpVerifyStartDate = make<QDateEdit>(v, "dtpVerifyStartDate", 2400, 1230, 3300, 360);
    f.lblVerifyEndDate = makeLabel(v, "lblVerifyEndDate", "End Verify Date", 180, 1710, 2100, 360);
    f.dtpVerifyEndDate = make<QDateEdit>(v, "dtpVerifyEndDate", 2400, 1710, 3300, 360);
    for (QDateEdit* date : {f.dtpVerifyStartDate, f.dtpVerifyEndDate}) {
        date->setCalendarPopup(true);
        date->setDate(QDate::currentDate());
    }
    // The ID boxes stand at exactly the same places as the date boxes, so only one pair can be
    // visible at a time. The panel starts with the dates.
    for (QWidget* hidden : std::initializer_list<QWidget*>{f.lblVerifyStartIDNumber, f.txtVerifyStartIDNumber,
                                                          f.lblVerifyEndIDNumber, f.txtVerifyEndIDNumber})
        hidden->hide();
    f.cmdVerifyData = makeButton(v, "cmdVerifyData", "VERIFY(&V)", 600, 2820, 2250, 480);
    f.cmdVerifyHide = makeButton(v, "cmdVerifyHide", "SCREEN HIDE(&H)", 3075, 2820, 2250, 480);
    f.cmdVerifyDisplay = makeButton(c, "cmdVerifyDisplay", "Verify Show", 13275, 5475, 1710, 420);
    f.cmdVerifyDisplay->hide();
    // Opens the PYRANO comment viewer; nothing shows it.
    f.cmdPyranoCommentDBOpen = makeButton(c, "cmdPyranoCommentDBOpen", "PYRANO COMMENT CONFIRM", 13275, 5955, 2400, 420);
    f.cmdPyranoCommentDBOpen->hide();
    f.picVerifyPanel->hide();

    // Boxes that appear over the grids: the pedometer state, the blood-pressure
    // wait, the program state and the lost-port warning.
    f.picVuviLifeCorderState = makePanel(c, "picVuviLifeCorderState", 3960, 4605, 7215, 1365);
    f.lblVuviLifeCorderState =
        makeLabel(f.picVuviLifeCorderState, "lblVuviLifeCorderState", "Lifecorder State", 120, 120, 6975, 690);
    f.lblVuviLifeCorderState->setAlignment(Qt::AlignCenter);
    f.cmdConnectErrorClose =
        makeButton(f.picVuviLifeCorderState, "cmdConnectErrorClose", "Close", 2857, 870, 1500, 390);
    f.picVuviLifeCorderState->hide();
    f.picELKBloodDataReceivedState = makePanel(c, "picELKBloodDataReceivedState", 3960, 4605, 7215, 1365);
    f.lblELKBloodReceivedState = makeLabel(f.picELKBloodDataReceivedState, "lblELKBloodReceivedState",
                                           "Blood Data Receive Stand By State", 120, 120, 6975, 690);
    f.lblELKBloodReceivedState->setAlignment(Qt::AlignCenter);
    f.cmdNUVAUSBCancel =
        makeButton(f.picELKBloodDataReceivedState, "cmdNUVAUSBCancel", "Cancel", 2857, 870, 1500, 390);
    f.picELKBloodDataReceivedState->hide();
    f.fraDisplayProgramState = makeFrame(c, "fraDisplayProgramState", "Program State", 3960, 3600, 7215, 900);
    f.lblDisplayProgramState =
        makeLabel(f.fraDisplayProgramState, "lblDisplayProgramState", "", 120, 300, 6975, 480);
    f.lblDisplayProgramState->setAlignment(Qt::AlignCenter);
    f.fraDisplayProgramState->setAutoFillBackground(true);
    f.fraDisplayProgramState->hide();

    // Bottom band: icons, blood comment, port icons.
    // The pedometer icon has no picture until a pedometer has been handled.
    f.imgLifecorderIcon = makeImage(c, "imgLifecorderIcon", 90, 9870, 615, 540);
    f.imglstLifeCorder = Make_LifeCorder_Image_List(f.imgLifecorderIcon->size());
    f.imgBloodConnectionIcon = makeImage(c, "imgBloodConnectionIcon", 840, 9870, 615, 540);
    f.imgBloodConnectionIcon->setPixmap(Blood_Connection_Icon_Picture(f.imgBloodConnectionIcon->size()));
    f.imgNUVAUsbMode = makeImage(c, "imgNUVAUsbMode", 1755, 9855, 900, 570);
    f.imgNUVAUsbMode->setPixmap(USB_Mode_Icon_Picture(f.imgNUVAUsbMode->size()));
    f.imgNUVAUsbMode->hide();
    f.lblBloodDataDisplayComment = makeLabel(c, "lblBloodDataDisplayComment", "", 2790, 9900, 6000, 390);
    setBoldFont(f.lblBloodDataDisplayComment, 10);
    f.imgPortOpenStateOne = makeImage(c, "imgPortOpenStateOne", 13140, 10020, 750, 270);
    f.imgPortOpenStateTwo = makeImage(c, "imgPortOpenStateTwo", 14130, 10020, 750, 270);
    f.imgPortOpenStateOne->setToolTip("COM");

    // Frames that are never shown: the short-button panel, the serial monitor,
    // the test frame with the name canvas, the barcode frame, the port frames.
    f.fraPanel = makeFrame(c, "fraPanel", "", 270, 1800, 14715, 600);
    struct Command_Button {
        QPushButton** button;
        const char* name;
        const char* caption;
    };
    const Command_Button commands[] = {
        {&f.cmdPortScan, "cmdPortScan", "PORT SCAN"},       {&f.cmdSelectSQLDatabase, "cmdSelectSQLDatabase", "MAKE LOGO"},
        {&f.cmdLogoTransFormView, "cmdLogoTransFormView", "LOGO TRANS"}, {&f.cmdResulPage, "cmdResulPage", "RESULT PAGE"},
        {&f.cmdReportView, "cmdReportView", "REPORT VIEW"}, {&f.cmdMeasureGraph, "cmdMeasureGraph", "GRAPH"},
        {&f.cmdSendMember, "cmdSendMember", "SEND MEMBER"}, {&f.cmdProgramExit, "cmdProgramExit", "EXIT"},
    };
    // The buttons are 1740 wide and 1800 apart. The eighth starts at 60 + 7 * 1800 = 12660 and
    // ends at 14400, inside the 14715 of the frame.
    int left = 60;
    for (const Command_Button& b : commands) {
        *b.button = makeButton(f.fraPanel, b.name, b.caption, left, 180, 1740, 360);
        left += 1800;
    }
    f.fraPanel->hide();
    makeReceiveMonitor(c);
    f.fraCommandTest = makeFrame(c, "fraCommandTest", "", 180, 1500, 3600, 600);
    f.picSendMemberName = make<QLabel>(f.fraCommandTest, "picSendMemberName", 0, 0, 3360, 360);
    f.fraCommandTest->hide();
    f.fraBarcode = makeFrame(c, "fraBarcode", "Barcode", 270, 1800, 3000, 900);
    f.fraCom1 = makeFrame(c, "fraCom1", "COM", 13140, 9705, 900, 600);
    f.shpCom1 = make<QFrame>(f.fraCom1, "shpCom1", 90, 270, 300, 225);
    f.fraCom2 = makeFrame(c, "fraCom2", "COM", 14130, 9705, 900, 600);
    f.shpCom2 = make<QFrame>(f.fraCom2, "shpCom2", 90, 270, 300, 225);
    // portLampsChanged colours the lamps through their palette's window colour, which a frame
    // paints only when it fills its own background.
    for (QFrame* lamp : {f.shpCom1, f.shpCom2}) lamp->setAutoFillBackground(true);
    f.fraCom1->hide();
    f.fraCom2->hide();

    // Hidden canvases the export draws on.
    f.picMemberResultForInterface = make<QLabel>(c, "picMemberResultForInterface", 0, 0, 3000, 3000);
    f.picLifecorderForInterface = make<QLabel>(c, "picLifecorderForInterface", 0, 0, 3000, 3000);
    f.picTorvanelLogoForInterface = make<QLabel>(c, "picTorvanelLogoForInterface", 0, 0, 3000, 720);
    f.picRunoLineForInterfacePicture = make<QLabel>(c, "picRunoLineForInterfacePicture", 0, 0, 3000, 3000);
    f.picRunoLineForInterfacePictureResult =
        make<QLabel>(c, "picRunoLineForInterfacePictureResult", 0, 0, 3000, 3000);
    for (QLabel* canvas : {f.picMemberResultForInterface, f.picLifecorderForInterface, f.picTorvanelLogoForInterface,
                           f.picRunoLineForInterfacePicture, f.picRunoLineForInterfacePictureResult})
        canvas->hide();
    f.GridApproximationForLifeCorder = make<FlexGrid>(c, "GridApproximationForLifeCorder", 0, 0, 3000, 3000);
    f.GridApproximationForLifeCorder->setFixedRows(0);
    f.GridApproximationForLifeCorder->hide();

    // Search and member-panel drop-down lists, over everything else.
    f.lstSearchContent = make<QListWidget>(c, "lstSearchContent", 4710, 1635, 2445, 1500);
    for (QListWidget* list : {f.lstSearchContent, f.lstMemberIDNumber, f.lstMemberName}) {
        // Every entry is one line of the list's font: the list is laid out
        // without measuring each of its (up to a hundred thousand) entries.
        list->setUniformItemSizes(true);
        Keep_Type_Ahead_Keys(list);
        list->hide();
        list->raise();
    }
    // Raised after the drop-down lists, so a state box or the verify panel covers an open list and
    // not the other way round.
    for (QWidget* top : std::initializer_list<QWidget*>{f.picVuviLifeCorderState, f.picELKBloodDataReceivedState,
                                                       f.fraDisplayProgramState,
                                                       f.picVerifyPanel})
        top->raise();

    // Status bar: version, settings, date.
    f.stsBar = statusBar();
    f.stsBar->setObjectName("stsBar");
    f.stsBar->setSizeGripEnabled(true);
    for (int i = 0; i < 3; ++i) {
        // The clock's panel changes a digit or two a second and redraws those
        // alone; it paints its own background, so its tick repaints the panel
        // alone, not the status bar and the window beneath it.
        f.stsBarPanel[i] = i == 2 ? new platform::TickingLabel(f.stsBar) : new QLabel(f.stsBar);
        f.stsBarPanel[i]->setObjectName("stsBarPanel");
        // The property counts the panels from 1 while the array counts from 0, so the clock in
        // stsBarPanel[2] has index 3.
        f.stsBarPanel[i]->setProperty("index", i + 1);
        f.stsBarPanel[i]->setContentsMargins(6, 0, 6, 0);
    }
    f.stsBar->addWidget(f.stsBarPanel[0]);
    f.stsBar->addWidget(f.stsBarPanel[1], 1);
    f.stsBar->addPermanentWidget(f.stsBarPanel[2]);

    // Timers.
    f.trmCurrencyTime = new QTimer(this);
    f.trmCurrencyTime->setObjectName("trmCurrencyTime");
    f.trmLifeCorder = new QTimer(this);
    f.trmLifeCorder->setObjectName("trmLifeCorder");
    f.trmDataCommandRealTime = &trmDataCommandRealTime();  // the device link's poll, for the whole run
    // The clock's tick keeps step with the analyser's poll: one wake-up a second serves both.
    connect(f.trmCurrencyTime, &QTimer::timeout, this, [clock = QPointer<QTimer>(f.trmCurrencyTime)] {
        trmCurrencyTime_Timer();
        if (clock) Follow_Timer_Phase(*clock, trmDataCommandRealTime());
    });
    connect(f.trmLifeCorder, &QTimer::timeout, this, trmLifeCorder_Timer);

    // Picture buttons and titles follow the mouse.
    for (QLabel* hover : std::initializer_list<QLabel*>{
             f.imgShortView, f.lblMemberListI, f.imgDetailView, f.lblMemberListII, f.imgSearchBtn, f.img_telSearch,
             f.imgNewMember, f.lblNewMember, f.imgInsertMember, f.lblMemberInsert, f.imgUpdateMember,
             f.lblMemberUpdate, f.imgDeleteMember, f.lblMemberDelete, f.imgLCDataDelete, f.lblLCDataDelete,
             f.imgLCDataView, f.lblLCDataView, f.imgSearchVerify, f.lblSearchVerify}) {
        // eventFilter casts every control that carries this property to QLabel without checking
        // it, so the property may be set on labels only. Mouse tracking is needed for moves
        // without a pressed button.
        hover->setProperty("hoverTarget", true);
        hover->setMouseTracking(true);
    }
    for (int i = 0; i < 8; ++i) {
        for (QLabel* hover : {f.imgShortButton[i], f.lblShortBtnTitle[i]}) {
            hover->setProperty("hoverTarget", true);
            hover->setMouseTracking(true);
        }
    }
}

bool FrmTorvanelWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Qt hands a key to the native window object before the focused widget gets it, and
        // dialogs receive keys of their own. Neither passes this test, so Form_KeyDown sees only
        // the keys of widgets inside this window.
        if (!widget || widget->window() != this) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        return Form_KeyDown(key->key(), key->modifiers());
    }
    case QEvent::MouseMove:
        // The mouse has left the picture buttons for the background or the entry panel, so all
        // pictures and titles go back to normal. The event itself continues on its way.
        if (watched == centralWidget() || watched == frmTorvanel.picMemberInfo) {
            Initial_Image_List();
            return false;
        }
        // The move is consumed here. A label ignores mouse moves, so Qt would offer this one to
        // the parent next, where the branch above would take it for a move over the background and
        // undo the hover at once.
        if (watched->property("hoverTarget").toBool()) {
            Picture_Button_Hover(static_cast<QLabel*>(watched));
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Disabled controls do not react. That is how the RESULT PAGE picture and its title are
        // switched off in view II, where According_to_Tab_Selection_Display disables both.
        if (mouse->button() != Qt::LeftButton || !widget || !widget->isEnabled()) return false;
        const auto handler = gClickHandlers.constFind(watched);
        // Qt sends the release to the control where the button went down, even when the mouse has
        // moved away. The position test lets the user cancel a click by dragging off the picture
        // before letting go.
        if (handler == gClickHandlers.constEnd() || !widget->rect().contains(mouse->position().toPoint())) return false;
        const std::function<void()> run = *handler;  // the handler may close the window
        run();
        return true;
    }
    // Qt sends this in place of the second press, and another release follows it. A control with
    // both kinds of handler therefore runs its click handler, its double-click handler and its
    // click handler again.
    case QEvent::MouseButtonDblClick: {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto handler = gDblClickHandlers.constFind(watched);
        if (handler == gDblClickHandlers.constEnd() || !widget || !widget->isEnabled()) return false;
        // Copied out of the table before it runs, since a handler that closes the window would
        // empty the table that holds it.
        const std::function<void()> run = *handler;
        run();
        return true;
    }
    default: return false;
    }
}

// ---------------------------------------------------------------------------
// What the rest of the program shows on the window.

void portLampsChanged() {
    // Reached through Port_Lamps_Changed. It shows the state held in Port_Lamps on the two port
    // pictures and on the lamp frames; a picture number that setImage does not accept leaves the
    // old picture in place.
    FrmTorvanel_Controls& f = frmTorvanel;
    setImage(f.imgPortOpenStateOne, Port_Lamps.imgPortOpenStateOne);
    setImage(f.imgPortOpenStateTwo, Port_Lamps.imgPortOpenStateTwo);
    const auto lamp = [](QFrame* shape, bool red, bool open) {
        if (!shape) return;
        QPalette p = shape->palette();
        // An open port wins over the red mark. Red set and the port open gives green, red set and
        // the port closed gives red, and neither gives grey.
        p.setColor(QPalette::Window, red && !open ? QColor(Qt::red) : open ? QColor(Qt::green) : QColor(Qt::gray));
        shape->setPalette(p);
    };
    // Whether a port is open is read from its picture number, so the lamp and the picture cannot
    // disagree.
    lamp(f.shpCom1, Port_Lamps.shpCom1Red, Port_Lamps.imgPortOpenStateOne == kPortOpenImage);
    lamp(f.shpCom2, Port_Lamps.shpCom2Red, Port_Lamps.imgPortOpenStateTwo == kPortOpenImage);
}

// Gives the device-link modules their way to the window. Form_Load calls it before
// Serial_Port_Setting, so that lamp changes and port warnings during the port set-up already have
// somewhere to go. Whatever is set here has to be undone in disconnectLinkViews.
void connectLinkViews() {
    FrmTorvanel_Controls& f = frmTorvanel;
    MainForm.frmTorvanel = f.form;
    for (int i = 0; i < 3; ++i) MainForm.stsBarPanels[i] = f.stsBarPanel[i];
    MainForm.fraCom1 = f.fraCom1;
    MainForm.fraCom2 = f.fraCom2;
    MainForm.fuIsWarringMessage = fuIsWarringMessage;
    Port_Lamps_Changed = portLampsChanged;
    Port_Warning_Show = [](const QString& text) { fuIsWarringMessage(true, text); };
    // Showing the monitor empties its list, so a line added while it is hidden
    // would never be seen: nothing is added (nor laid out, nor made) then.
    Link_View.stateViewShown = [] {
        // isHidden looks at the frame's own flag and not at whether it can be seen on the screen.
        // The monitor therefore still counts as shown, and still collects lines, while the main
        // window itself is not visible.
        return frmTorvanel.lstStateView && frmTorvanel.fraStateView && !frmTorvanel.fraStateView->isHidden();
    };
    Link_View.stateViewAddLine = [](const QString& line) {
        QListWidget* list = frmTorvanel.lstStateView;
        // The oldest lines go before a new one is added: with a limit of 1000, the 1001st line
        // first removes row 0. takeItem hands the item over, so it has to be deleted here.
        // std::max keeps the limit at 1 or more; with a limit of 0 the condition count() >= 0
        // would hold even for an empty list, and the loop would not end.
        if (!Link_View.stateViewShown()) return;
        while (list->count() >= std::max(intReceiveMonitorRows, 1)) delete list->takeItem(0);
        list->addItem(line);
        // Making the newest line current also scrolls the list to it.
        list->setCurrentRow(list->count() - 1);
    };
    Link_View.receiveDataBuffer = [](const QString& text) { Data_View_Set_Text(Data_View_Box::Normal, text); };
    Link_View.machineStateDisplay = [](const QString& text) {
        if (QLabel* label = frmTorvanel.lblOmre414DoreMachineStateDisplay) {
            label->setVisible(true);
            platform::SetCaption(label, text);
        }
    };
    Link_View.receiveBloodDataBuffer = [](const QString& text) { Data_View_Set_Text(Data_View_Box::Blood, text); };
    Link_View.receiveDataAppend = [](const QString& text, qsizetype shown) {
        Data_View_Append_Text(Data_View_Box::Normal, text, shown);
    };
    Link_View.receiveBloodDataAppend = [](const QString& text, qsizetype shown) {
        Data_View_Append_Text(Data_View_Box::Blood, text, shown);
    };
    // The values are assigned by position, so their order must match the order of the structure's
    // members. Inserting a member there means inserting a value at the same place here.
    Receive_Monitor_View = {f.fraStateView, f.lstStateView, {f.optViewASCHEX[0], f.optViewASCHEX[1]},
                            f.chkReceiveDataStop, f.fraDataView, f.txtSerialReceiveDataBuffer,
                            f.txtSerialReceiveBloodDataBuffer, f.picVuviLifeCorderState, f.lblVuviLifeCorderState};
    platform::On_Show(f.fraDataView, Data_View_Shown);
    Machine_State_View.lblOmre414DoreMachineStateDisplay = f.lblOmre414DoreMachineStateDisplay;
    // The order matters: both functions set the width of the telephone box,
    // fuGoalSet_DesplaySetting to 2445 or 1800 and fuWeight_DesplaySetting to 2500 or 1800. The
    // second one has the last word because it also places the search picture beside the box.
    TL520_Model_Layout = [] {
        fuGoalSet_DesplaySetting();
        fuWeight_DesplaySetting();
    };
}

// Undoes connectLinkViews and removes the four functions that Connect_Measure_View put into
// Measure_View. The destructor calls it before the controls are deleted, because all of these act
// on controls of the window.
void disconnectLinkViews() {
    MainForm = Main_Form_Controls{};
    Port_Lamps_Changed = nullptr;
    Port_Warning_Show = nullptr;
    Link_View.stateViewAddLine = nullptr;
    Link_View.stateViewShown = nullptr;
    Link_View.receiveDataBuffer = nullptr;
    Link_View.machineStateDisplay = nullptr;
    Link_View.receiveBloodDataBuffer = nullptr;
    Link_View.receiveDataAppend = nullptr;
    Link_View.receiveBloodDataAppend = nullptr;
    Receive_Monitor_View = {};
    Machine_State_View.lblOmre414DoreMachineStateDisplay = nullptr;
    TL520_Model_Layout = nullptr;
    Measure_View.Search_Member_Data_IDNumber_Name = nullptr;
    Measure_View.Display_Grid_Member_Info = nullptr;
    Measure_View.Initial_Member_Info_Data = nullptr;
    Measure_View.fuLastMeasureDataVerifyView = nullptr;
}

// The barcode entry's frame: hidden and out of the way while barcode entry is off.
void SetBarcodePanel(int intUse) {
    // Besides being hidden, the frame is moved to -3000, -3000 and shrunk to nothing, so it takes
    // no room even if something shows it.
    QGroupBox* frame = frmTorvanel.fraBarcode;
    if (!frame) return;
    if (intUse == 0) {
        frame->hide();
        Set_Twips_Geometry(frame, -3000, -3000, 0, 0);
    } else {
        frame->show();
    }
}

// The models whose analyser the poll timer asks for its state.
bool pollTimerModel() {
    return modelIs({"DELKAR DORE", "PYRANO DORE", "PLUSOMRE 414", "RUNO 627", "DELKAR DORE II", "NUVA", "NUVEK",
                    "TRELLIMAR 527", "BREV 240", "EZA 461", "TRELLIMAR 520", "EZA 868"});
}

// The menu entries the country and the model show; the window's load sets them
// and they stay until the next load.
std::vector<std::pair<QAction*, bool>> countryModelMenus() {
    // Returns the wanted visibility without applying it. Form_Load applies the list, and
    // Main_Window_Menus_Wait_For_Start compares it with the menus as they stand, so a new rule
    // added here serves both. The actions must exist, so it may be called only while the window
    // does.
    const FrmTorvanel_Controls& f = frmTorvanel;
    const bool korea = strMultiCountry == "KOREA";
    return {
        {f.mnuDAVI->menuAction(), File_Exist_Check(strAppPath + "TorvanelDAVI.exe") && korea},
        {f.mnuIDSetting[6], korea && modelIs({"DELKAR DORE II"})},
        {f.mnuImportMemberInformation, korea || strMultiCountry == "JAPAN"},
        // The USB-memory mode belongs to the NUVA models only.
        {f.mnuNUVAUSBModeSetting, modelIs({"NUVA", "NUVEK"})},
        {f.mnuUnitSetting, modelIs({"TRELLIMAR 520"})},
    };
}

void FrmTorvanelWindow::Form_Load() {
    FrmTorvanel_Controls& f = frmTorvanel;
    Trace_Window_Load("frmTorvanel");
    // These variables outlive a window, so a second window would otherwise start with the size the
    // first one had when it closed.
    gWidthTwips = lngMainFormBaseWidth;
    gHeightTwips = lngMainFormBaseHeight;
    resize(platform::twipsToPixels(gWidthTwips), platform::twipsToPixels(gHeightTwips));
    f.GridMemberInfo->setWidth(lngMemberGridBaseWidth);
    f.GridVerifyMemberInfo->setWidth(lngVerifyGridBaseWidth);
    f.imgMain->move(0, 0);
    // Comes before the steps that may report something through the link views, such as the port
    // set-up further down.
    connectLinkViews();

    // Read before Form_Control_Setting runs, because Country_Control_Setting uses tfCurrentIsKgLb
    // to choose between the single height box and the feet and inch boxes. Only a stored value of
    // 1 sets the flag; without an entry the default "0" leaves it false.
    if (modelIs({"TRELLIMAR 520"}))
        tfCurrentIsKgLb = platform::vbVal(GetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", "0")) == 1;

    Change_Font_Name_Each_Country(this);
    SetLanguage_Torvanel_Form();

    mnuPopupSearchOption_Click(byteSearchMemberOption);

    Form_Control_Setting();
    All_Grid_Setting();

    // Both variables name the view, and According_to_Tab_Selection_Display changes them together.
    // byteMemberListSource chooses the branch in Current_Member_Name_Gender_Machine_Display_SQL,
    // and intMemberListView the one in frmTorvanel_Form_Resize.
    byteMemberListSource = 1;
    intMemberListView = 1;
    if (!tfCheckMemberInfoFile) All_Grid_Display();

    Serial_Port_Setting();
    Main_Window_State_Bar_Display();
    f.stsBarPanel[2]->setText(platform::vbFormatDate(QDate::currentDate(), strShortDateFormat));

    f.tfVerifySearchBusy = false;
    f.optGender[0]->setChecked(true);
    // With character IDs the search by ID number is disabled in Form_Control_Setting, so the
    // search by measuring date is preselected in its place.
    f.optSearchOption[tfCharIDState ? 1 : 0]->setChecked(true);
    f.intVerifySearchOption = 0;
    f.txtMemberInfoTag->clear();
    byteMachineProcessState = 0;
    Machine_State_Box_Display();
    byteLifeCorderLinkState = 0;
    Install_Simulated_Pedometer_From_Setting();
    Set_Control_DblClick(f.imgLifecorderIcon, imgLifecorderIcon_DblClick);
    intNUVAUSBState = 1;

    for (const auto& [menu, shown] : countryModelMenus()) menu->setVisible(shown);
    Call_IsExcel();

    if (modelIs({"TRELLIMAR 520"})) {
        fuCheckTL520Connect(Com1(), 6000, false);
        Main_Window_State_Bar_Display();
    } else {
        fuGoalSet_DesplaySetting();
    }

    const bool databaseMenu = tfUsedMenuDB == 1;
    f.mnuFile->menuAction()->setVisible(databaseMenu);
    // The entries are hidden as well as their menu, because a hidden QAction does not answer its
    // shortcut: Ctrl+B and Ctrl+R must not start a backup or a restore where the database menu is
    // switched off. Exit, entry 3, is left as it is.
    for (int i = 0; i <= 2; ++i) f.mnuDB[i]->setVisible(databaseMenu);

    f.mnuBarcode->setVisible(false);
    intUseBarcode = 0;
    SetBarcodePanel(0);

    f.picVerifyMeasureData->move(f.picMeasureResultI->pos());

    for (FlexGrid* grid : {f.GridMemberInfo, f.GridVerifyMemberInfo, f.GridVerifyMeasureInfo})
        Grid_Wheel_Scroll_Hook(grid, 1);
    Main_Form_Message_Hook(this);

    Image_Control_Resize_For_DPI(this);
    // Comes after every step above that moves or resizes a control, including the picture
    // correction for the screen's resolution. What is saved here is the base
    // frmTorvanel_Form_Resize anchors from, so a control moved by this load after this line would
    // jump back at the next resize.
    Form_Control_Position_Save(this, f.layout);
    // Comes last, so that Measure_View gets the grids and boxes once they have been set up.
    Connect_Measure_View();
}

// The entry panel's boxes and the member lists, as both the member queries and
// the received-measurement display reach them (the two share these names).
template <class View>
void Copy_Entry_Panel(View& v) {
    const FrmTorvanel_Controls& f = frmTorvanel;
    v.txtMemberIndex = f.txtMemberIndex;
    for (size_t i = 0; i < f.txtMemberInfo.size(); ++i) v.txtMemberInfo[i] = f.txtMemberInfo[i];
    v.txtHeightFeet = f.txtHeightFeet;
    v.txtHeightInch = f.txtHeightInch;
    v.optGender = {f.optGender[0], f.optGender[1]};
    v.GridMemberInfo = f.GridMemberInfo;
    v.GridTemporaryMemberData = f.GridTemporaryMemberData;
}

// The entry panel and member list the member queries fill.
void Connect_Member_Panel() {
    const FrmTorvanel_Controls& f = frmTorvanel;
    Member_Panel_Controls& p = MemberPanel;
    // Starts from an empty structure, so that no pointer to the controls of a window closed before
    // remains in it.
    p = Member_Panel_Controls{};
    Copy_Entry_Panel(p);
    p.cobMemberInfo = f.cobMemberInfo;
    p.mskBirthDay = f.mskBirthDay;
    p.comTargetPbf = f.comTargetPbf;
    p.comWrestlerMode = f.comWrestlerMode;
}

// The grids and boxes a received measurement is shown in, and the member
// procedures it finds and shows the measured member with.
void Connect_Measure_View() {
    // Gives the display of received measurements both the controls to fill and the member
    // functions to call. disconnectLinkViews must clear whatever function is added here.
    const FrmTorvanel_Controls& f = frmTorvanel;
    Received_Measure_View& v = Measure_View;
    Copy_Entry_Panel(v);
    v.GridMeasureFirstInfo = f.GridMeasureFirstInfo;
    v.GridMeasureSecondInfo = f.GridMeasureSecondInfo;
    v.GridMeasureThirdInfo = f.GridMeasureThirdInfo;
    v.GridMeasureBloodInfo = f.GridMeasureBloodInfo;
    v.ProgressBar = f.ProgressBar;
    v.cmdInsertMember = f.cmdInsertMember;
    v.lblDisplayTodayMemberName = f.lblDisplayTodayMemberName;
    v.lblDisplayTodayMemberID = f.lblDisplayTodayMemberID;
    v.lblDisplayTodayMachine = f.lblDisplayTodayMachine;
    v.picELKBloodDataReceivedState = f.picELKBloodDataReceivedState;
    v.lblELKBloodReceivedState = f.lblELKBloodReceivedState;
    // The lambda adapts the signature: the option arrives as an int and is narrowed to the int16_t
    // that the search takes, so it has to lie within that range.
    v.Search_Member_Data_IDNumber_Name = [](const QString& id, int option) {
        return Search_Member_Data_IDNumber_Name(id, static_cast<int16_t>(option));
    };
    v.Display_Grid_Member_Info = [](FlexGrid* grid, int32_t row, platform::Recordset& rs) {
        Display_Grid_Member_Info(grid, row, rs);
    };
    v.Initial_Member_Info_Data = Initial_Member_Info_Data;
    v.fuLastMeasureDataVerifyView = fuLastMeasureDataVerifyView;
}

// The text cursor blinks while the user works and rests (shown, steady) once no
// key, click or wheel has come for intCursorRestMs: a blinking cursor repaints
// its box and what lies under it twice a second all day long.
class Cursor_Rest : public QObject {
public:
    explicit Cursor_Rest(QCoreApplication* app) : QObject(app) {
        // Kept before the timer can first run out. Read after that, it would be the 0 of a resting
        // cursor, and the blinking could not be brought back.
        m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        m_rest.setSingleShot(true);
        // A flash time of 0 tells Qt to show the cursor without blinking. The setting belongs to
        // the application, so the text boxes of all its windows are affected.
        connect(&m_rest, &QTimer::timeout, this, [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
        app->installEventFilter(this);
        m_rest.start(intCursorRestMs);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::InputMethod:
            // Set only when it differs, so that ordinary typing does not change the application's
            // style hint at every key.
            if (QGuiApplication::styleHints()->cursorFlashTime() != m_flashTime)
                QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
            // Starting a running single-shot timer begins its time anew, so the cursor rests only
            // after a full intCursorRestMs without input.
            m_rest.start(intCursorRestMs);
            break;
        default: break;
        }
        // The filter merely listens; the event has to reach its receiver.
        return false;
    }

private:
    QTimer m_rest;
    int m_flashTime = 1000;
};

void restCursorWhenIdle() {
    // Load_frmTorvanel may run many times, but one Cursor_Rest is enough. The application owns it,
    // and the QPointer turns null when the application is destroyed, so a dead object is not taken
    // for a living one.
    static QPointer<Cursor_Rest> rest;
    if (!rest && QCoreApplication::instance()) rest = new Cursor_Rest(QCoreApplication::instance());
}

}  // namespace

// The number of lines the serial monitor keeps. It is read whenever a line is added, so a lower
// value trims the list at the next line.
int intReceiveMonitorRows = 1000;
// In milliseconds, so the text cursor stops blinking after ten seconds without input.
int intCursorRestMs = 10000;

// A call made while no window exists is ignored and not kept for later, so handlers must be
// registered after the window has been made, and again for a new window. The handler must be
// callable: running an empty std::function throws.
void Set_Control_Click(QWidget* control, std::function<void()> handler) {
    if (!control || !gWindow) return;
    gClickHandlers.insert(control, std::move(handler));
}

void Set_Control_DblClick(QWidget* control, std::function<void()> handler) {
    if (!control || !gWindow) return;
    gDblClickHandlers.insert(control, std::move(handler));
}

// Holds functions and no controls, so it can be filled before the window exists. Filling it again
// at every load just stores the same values.
void Connect_Main_Window_Port() {
    MainWindowPort.Show_frmTorvanel = Show_frmTorvanel;
    MainWindowPort.Current_Member_Name_Gender_Machine_Display_SQL = Current_Member_Name_Gender_Machine_Display_SQL;
    MainWindowPort.fuWeight_DesplaySetting = fuWeight_DesplaySetting;
    MainWindowPort.Set_Control_Click = Set_Control_Click;
    MainWindowPort.All_Grid_Display = All_Grid_Display;
    MainWindowPort.cmdProgramExit_Click = cmdProgramExit_Click;
    MainWindowPort.DisPlay_TempGrid_Member_Info = DisPlay_TempGrid_Member_Info;
    MainWindowPort.Change_Display_Member_Info_Grid = Change_Display_Member_Info_Grid;
    MainWindowPort.Memeber_IDNumber_Check_Exist = Memeber_IDNumber_Check_Exist;
    MainWindowPort.All_Clear_Measure_Info_Grid = All_Clear_Measure_Info_Grid;
    MainWindowPort.Main_Window_Country_Change = Main_Window_Country_Change;
    MainWindowPort.Main_Window_Menus_Wait_For_Start = Main_Window_Menus_Wait_For_Start;
}

// Tells whether the menus still reflect the country and model of the last load. After a change
// from KOREA to ENGLISH, for example, mnuImportMemberInformation is still visible although its
// rule now says hidden, so the answer is true. Without a window there is nothing to wait for.
bool Main_Window_Menus_Wait_For_Start() {
    if (!frmTorvanel.form) return false;
    // QAction::isVisible gives the action's own setting, so the comparison also works while the
    // window is not on the screen.
    for (const auto& [menu, shown] : countryModelMenus())
        if (menu->isVisible() != shown) return true;
    return false;
}

// Makes the window without showing it, or returns the one that exists.
QMainWindow* Load_frmTorvanel() {
    Connect_Main_Window_Port();
    restCursorWhenIdle();
    // The result of new is not stored here because the constructor itself puts the window into
    // gWindow. The window deletes itself when it is closed.
    if (!gWindow) new FrmTorvanelWindow;
    return gWindow;
}

// Also serves when the window is already open: no second one is made, and raising and activating
// it brings it to the front.
void Show_frmTorvanel() {
    QMainWindow* window = Load_frmTorvanel();
    window->show();
    window->raise();
    window->activateWindow();
    // Once the window is up and idle, the first sheet window's fonts and backgrounds are readied.
    QTimer::singleShot(0, window, Sheet_Warm_Up_Start);
}

int frmTorvanel_Width() { return gWidthTwips; }
int frmTorvanel_Height() { return gHeightTwips; }

// The exact twips are stored before the resize and protected by gSettingSize during it, so
// frmTorvanel_Width gives back what was asked for and not a rounded value. A size below the base
// size is raised to it by the layout call at the end.
void frmTorvanel_Set_Size(int widthTwips, int heightTwips) {
    if (!gWindow) return;
    gWidthTwips = widthTwips;
    gHeightTwips = heightTwips;
    gSettingSize = true;
    gWindow->resize(platform::twipsToPixels(widthTwips), platform::twipsToPixels(heightTwips));
    gSettingSize = false;
    // Called directly because Qt sends no resize event at once to a window that is not visible, or
    // to one that already has this size in pixels. The layout then still follows the new twips.
    frmTorvanel_Form_Resize();
}

// ---------------------------------------------------------------------------
// Activation and layout.

void frmTorvanel_Form_Activate() {
    // Runs whenever the window becomes active, not just the first time, so each step must bear
    // repeating.
    FrmTorvanel_Controls& f = frmTorvanel;
    if (!f.form) return;
    Fill_LogSave("FUNCTIOM", "Form_Activate", 4);
    for (QTimer* timer : {f.trmCurrencyTime, f.trmLifeCorder}) {
        // A running timer is left alone, since starting it again would begin its second anew and
        // put off the tick each time the user returns to the window.
        if (timer->isActive()) continue;
        // Without the pedometer library no pedometer can answer: its poll would have no work.
        if (timer == f.trmLifeCorder && !LifeCorder_Poll_Has_Work()) continue;
        timer->setInterval(1000);
        timer->start();
    }
    // The poll timer belongs to the device link and lives on when the window closes, so it may
    // still be running for a model used before. It is therefore started for polled models and
    // stopped for the others.
    if (pollTimerModel()) {
        if (!f.trmDataCommandRealTime->isActive()) {
            f.trmDataCommandRealTime->setInterval(1000);
            f.trmDataCommandRealTime->start();
        }
    } else if (f.trmDataCommandRealTime->isActive()) {
        f.trmDataCommandRealTime->stop();
        f.trmDataCommandRealTime->setInterval(0);
    }
    // A measurement being decoded keeps its link state.
    if (byteLinkTransferState != 4) byteLinkTransferState = 0;
    f.GridTemporaryMemberData->hide();
    f.stsBarPanel[0]->setText(kMainWindowVersionText);
    // Until this is set, Initial_Image_List and Picture_Button_Hover do nothing, so mouse moves
    // during the load leave the pictures alone.
    tfMainWindowReady = true;
}

// Lays the window out for the size in gWidthTwips and gHeightTwips. Panels are anchored first,
// then the grids inside them take their panel's new size, and the column widths follow last. It
// also runs without a change of size, when the view is switched.
void frmTorvanel_Form_Resize() {
    FrmTorvanel_Controls& f = frmTorvanel;
    // A minimised window has no useful size; the layout stays as it was and is right again when
    // the window returns.
    if (!gWindow || gWindow->isMinimized()) return;
    // When either side is below its base, both go back to the base, so a window that is too narrow
    // also loses any extra height. The resize can call this function again from inside, but the
    // sizes then equal the base and the branch is not entered a second time.
    if (gWidthTwips < lngMainFormBaseWidth || gHeightTwips < lngMainFormBaseHeight) {
        gWidthTwips = lngMainFormBaseWidth;
        gHeightTwips = lngMainFormBaseHeight;
        gSettingSize = true;
        gWindow->resize(platform::twipsToPixels(gWidthTwips), platform::twipsToPixels(gHeightTwips));
        gSettingSize = false;
    }
    const int W = gWidthTwips, H = gHeightTwips;
    // Both ratios are 1 at the base size and cannot fall below it because of the check above. The
    // cast keeps the division from being done in whole numbers: a window half as wide again as the
    // base gives 1.5 and not 1.
    sngFormWidthRatio = static_cast<float>(W) / lngMainFormBaseWidth;
    sngFormHeightRatio = static_cast<float>(H) / lngMainFormBaseHeight;
    const auto anchor = [&](QWidget* control, int horizontal, int vertical) {
        return Form_Control_Resize_By_Anchor(W, H, control, f.layout, horizontal, vertical, 0, 0);
    };
    // The first anchored control also serves as a test. When the call reports false, the rest of
    // the layout and the column widths are left untouched.
    if (!anchor(f.imgTorvanel_Bar1, 12, 50)) return;

    anchor(f.imgTorvanel_Bottom, 11, 51);
    anchor(f.imgTorvanel_Bar2, 12, 51);
    for (QWidget* icon : std::initializer_list<QWidget*>{f.imgLifecorderIcon, f.imgBloodConnectionIcon,
                                                        f.imgNUVAUsbMode, f.lblBloodDataDisplayComment})
        anchor(icon, 10, 51);
    anchor(f.imgPortOpenStateOne, 11, 51);
    anchor(f.imgPortOpenStateTwo, 11, 51);
    // Only the picture is anchored. Its title is then set 735 twips to the right of the picture's
    // new left side, the same distance as in makeControls.
    for (int i = 0; i < 8; ++i) {
        if (anchor(f.imgShortButton[i], 17, 50))
            Set_Twips_Left(f.lblShortBtnTitle[i], Twips_Left(f.imgShortButton[i]) + 735);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{f.imgShortView, f.lblMemberListII, f.imgDetailView,
                                                           f.lblMemberListI})
        anchor(control, 11, 50);
    if (anchor(f.picTodayMember, 12, 50)) {
        // The grid is not anchored itself but follows its panel, less 75 twips of width. The ratio
        // is computed afterwards because it reads the new width back from the grid.
        f.GridMemberInfo->setWidth(Twips_Width(f.picTodayMember) - 75);
        f.GridMemberInfo->setHeight(Twips_Height(f.picTodayMember));
        sngMemberGridWidthRatio = static_cast<float>(f.GridMemberInfo->Width()) / lngMemberGridBaseWidth;
    }
    anchor(f.lblSearchVerify, 11, 51);
    anchor(f.imgSearchVerify, 11, 51);
    if (anchor(f.picMeasureResultI, 12, 51)) {
        for (FlexGrid* grid :
             {f.GridMeasureFirstInfo, f.GridMeasureSecondInfo, f.GridMeasureThirdInfo, f.GridMeasureBloodInfo})
            grid->setWidth(Twips_Width(f.picMeasureResultI) - 75);
    }
    if (anchor(f.picVerifyMember, 12, 52)) {
        f.GridVerifyMemberInfo->setWidth(Twips_Width(f.picVerifyMember));
        f.GridVerifyMemberInfo->setHeight(Twips_Height(f.picVerifyMember));
        sngVerifyGridWidthRatio = static_cast<float>(f.GridVerifyMemberInfo->Width()) / lngVerifyGridBaseWidth;
    }
    QFrame* measureList = f.picVerifyMeasureData;
    const auto gridFillsPanel = [&] {
        f.GridVerifyMeasureInfo->setWidth(Twips_Width(measureList));
        f.GridVerifyMeasureInfo->setHeight(Twips_Height(measureList));
    };
    if (intMemberListView == 1) {
        if (H < kMeasureListShownHeight) {
            measureList->hide();
        } else if (anchor(measureList, 12, 52)) {
            // The list goes 225 twips below the entry panel; with the panel at its design place
            // that is 1800 + 3615 + 225 = 5640. The anchored height is then cut by 3600, slightly
            // more than the 3435 of picMeasureResultI, which keeps its place in the lower part of
            // the window.
            Set_Twips_Top(measureList, Twips_Top(f.picMemberInfo) + Twips_Height(f.picMemberInfo) + 225);
            Set_Twips_Height(measureList, Twips_Height(measureList) - 3600);
            gridFillsPanel();
            measureList->show();
        }
    } else if (anchor(measureList, 12, 51)) {
        // In view II the list takes the place of the result grids and gets their design height of
        // 3435. This also undoes the other height it may have had in a tall window in view I.
        Set_Twips_Height(measureList, 3435);
        gridFillsPanel();
    }
    anchor(f.lblOmre414DoreMachineStateDisplay, 10, 51);
    anchor(f.ProgressBar, 12, 51);
    anchor(f.picVerifyPanel, 10, 53);
    anchor(f.picVuviLifeCorderState, 13, 53);
    anchor(f.picELKBloodDataReceivedState, 13, 53);

    // The column widths come last, when the grids have their new widths and the ratios above are
    // up to date.
    MemberInfo_Simple_ColWidth_Setting(f.GridMemberInfo, 1);
    MemberInfo_Simple_ColWidth_Setting(f.GridVerifyMemberInfo, 2);
    MeasureInfo_ColWidth_Setting(f.GridVerifyMeasureInfo);
    MeasureInfo_Simple_ColWidth_Setting(f.GridMeasureFirstInfo, false);
    MeasureInfo_Simple_ColWidth_Setting(f.GridMeasureSecondInfo, true);
    MeasureInfo_Third_Simple_ColWidth_Setting(f.GridMeasureThirdInfo);
    MeasureInfo_Simple_Blood_ColWidth_Setting(f.GridMeasureBloodInfo);
}

// ---------------------------------------------------------------------------
// Set-up of the controls by model, country and options.

void Form_Control_Setting() {
    // Brings the controls to their state for the selected model and options. It must run before
    // Form_Load saves the layout, because it moves and resizes several of them, and it leaves
    // everything that depends on the country to Country_Control_Setting at its end.
    Fill_LogSave("FUNCTIOM", "Form_Control_Setting", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    const QString model = strSelectMachine.trimmed().toUpper();

    // The mask is taken off before the box is cleared, so that plain text is emptied; the date
    // mask is put on afterwards.
    f.mskBirthDay->SetMask(QString());
    f.mskBirthDay->clear();
    MaskEdit_Control_Setting_for_Date(*f.mskBirthDay, QDate::currentDate());

    // Puts a drop-down list directly beneath its box. The position is taken over without
    // conversion, so the two must have the same parent, as the three pairs below do.
    const auto under = [](QWidget* list, QWidget* box) {
        list->move(box->x(), box->y() + box->height());
        list->setProperty("tag", "NS");
    };
    under(f.lstMemberIDNumber, f.txtMemberInfo[0]);
    under(f.lstMemberName, f.txtMemberInfo[1]);
    under(f.lstSearchContent, f.txtSearchContent);

    f.cobMemberInfo->clear();
    for (const QString& item : strCaloryItem) f.cobMemberInfo->addItem(item);
    // The third entry is the preselected one. When its text is blank, -1 leaves the box without a
    // selection.
    f.cobMemberInfo->setCurrentIndex(strCaloryItem[2].trimmed().isEmpty() ? -1 : 2);

    f.GridMemberInfo->move(platform::twipsToPixels(10), 0);
    for (FlexGrid* grid : {f.GridMeasureFirstInfo, f.GridMeasureSecondInfo, f.GridMeasureThirdInfo})
        Set_Twips_Left(grid, 5);
    Set_Twips_Geometry(f.fraStateView, 270, 1800, Twips_Width(f.fraStateView), Twips_Height(f.fraStateView));
    f.fraDataView->setGeometry(f.fraPanel->x(), platform::twipsToPixels(5250), f.fraPanel->width(),
                               f.fraDataView->height());
    Set_Twips_Left(f.fraCommandTest, 180);
    Set_Twips_Top(f.fraCommandTest, 1500);
    f.picVerifyMember->move(f.picMemberInfo->pos());
    f.GridVerifyMemberInfo->move(0, 0);
    Set_Twips_Left(f.tabMemberData, 8340);
    Set_Twips_Top(f.tabMemberData, 960);
    Set_Twips_Left(f.picVerifyPanel, 15500);
    Set_Twips_Top(f.picVerifyPanel, 3500);
    Set_Twips_Width(f.picSendMemberName, 3360);
    Set_Twips_Height(f.picSendMemberName, 360);

    // No member has been picked yet, so there is nothing to update.
    // Current_Member_Name_Gender_Machine_Display_SQL enables the button once it has found a
    // member.
    f.cmdUpdateMember->setEnabled(false);
    // A length of 0 or less means that no limit is configured. The box then gets 32767, the length
    // a QLineEdit allows by default.
    f.txtMemberInfo[0]->setMaxLength(intUsedIDNumberLength > 0 ? intUsedIDNumberLength : 32767);

    Apply_Short_Button_Image_ADD(f.imglstShortBtn);

    f.lblOmre414DoreMachineStateDisplay->setVisible(model == "PLUSOMRE 414" || model == "RUNO 627");
    const QString trimmedModel = strSelectMachine.trimmed();
    tfKidsModelSelected = trimmedModel == "RUNO 627" || trimmedModel == "SUVO RUNO";

    f.mnuELKSetting->menuAction()->setVisible(tfUseCardState);
    f.mnuInterface->menuAction()->setVisible(tfOCSConnectionUsed);

    for (QLabel* canvas : {f.picMemberResultForInterface, f.picLifecorderForInterface}) {
        // A QLabel does not act on these dynamic properties itself; they are kept on the canvas
        // for the code that draws on it.
        canvas->setProperty("AutoRedraw", true);
        canvas->setProperty("AutoSize", true);
        canvas->setProperty("ScaleMode", 6);  // millimetres
    }
    f.picTorvanelLogoForInterface->hide();
    f.picTorvanelLogoForInterface->setProperty("ScaleMode", 6);
    f.picTorvanelLogoForInterface->setProperty("ScaleLeft", 0);
    f.picTorvanelLogoForInterface->setProperty("ScaleTop", 0);
    // The 75 by 18 units have the same proportion as the canvas of 3000 by 720 twips, 25 to 6, so
    // a drawing is scaled equally in both directions. Change one pair and the other has to follow.
    f.picTorvanelLogoForInterface->setProperty("ScaleWidth", 75);
    f.picTorvanelLogoForInterface->setProperty("ScaleHeight", 18);
    f.picRunoLineForInterfacePicture->setProperty("ScaleMode", 3);  // pixels
    // At 15 twips to the pixel this canvas measures 1120 by 352 pixels.
    Set_Twips_Width(f.picRunoLineForInterfacePicture, 16800);
    Set_Twips_Height(f.picRunoLineForInterfacePicture, 5280);
    f.picRunoLineForInterfacePictureResult->setProperty("ScaleMode", 3);
    f.picRunoLineForInterfacePictureResult->resize(platform::twipsToPixels(11422.5), platform::twipsToPixels(3591));

    f.imgBloodConnectionIcon->hide();
    f.lblBloodDataDisplayComment->hide();

    f.optSearchOption[0]->setEnabled(!tfCharIDState);

    Country_Control_Setting();
}

// Applies fonts, text lengths and visible fields for the country. It needs the model and
// tfCurrentIsKgLb to be set already.
void Country_Control_Setting() {
    FrmTorvanel_Controls& f = frmTorvanel;
    const QString country = strMultiCountry;
    const QString model = strSelectMachine.trimmed().toUpper();

    QString fontName;
    int charset = 0;
    // The face for countries without one of their own. When Country_Font_For finds a face, only
    // the family is replaced and the 9.75 points and the bold remain.
    QFont canvasFont("Times New Roman");
    canvasFont.setPointSizeF(9.75);
    canvasFont.setBold(true);
    if (Country_Font_For(country, fontName, charset)) {
        platform::installCountryFontSubstitutions();
        canvasFont.setFamily(fontName);
        platform::setFontCharset(f.picSendMemberName, charset);
    }
    f.picSendMemberName->setFont(canvasFont);

    platform::SetCaption(f.lblVuviLifeCorderState, country == "JAPAN" ? QString::fromUtf8("ライフコーダー　チェック")
                                                                    : QString("Lifecorder State"));

    // The name is limited to 9 characters for the one model named here under "ENGLISH", and to 15
    // in all other cases.
    f.txtMemberInfo[1]->setMaxLength(country == "ENGLISH" && model == "SUVO RUNO" ? 9 : 15);

    // Exactly one form of the height entry is visible. Here feet and inches need both the pound
    // setting and "ENGLISH"; fuWeight_DesplaySetting goes by the pound setting alone and has the
    // last word when it runs later.
    const bool feetAndInches = tfCurrentIsKgLb && country == "ENGLISH";
    f.txtMemberInfo[3]->setVisible(!feetAndInches);
    f.txtHeightFeet->setVisible(feetAndInches);
    f.txtHeightInch->setVisible(feetAndInches);
    f.lblHeightFeet->setVisible(feetAndInches);
    f.Label1->setVisible(feetAndInches);

    // "ENGLISH": the plain font in the ID, name, address and e-mail boxes; the
    // other countries keep the bold of the design.
    for (int i : {0, 1, 4, 5, 6}) {
        QFont font = f.txtMemberInfo[i]->font();
        if (country == "ENGLISH") {
            platform::installCountryFontSubstitutions();
            font.setFamily("MS Sans Serif");
        }
        font.setBold(country != "ENGLISH");
        f.txtMemberInfo[i]->setFont(font);
    }
    // "GERMAN" has no pedometer fields.
    for (QWidget* pedometer : std::initializer_list<QWidget*>{f.lblLifeCorderCpuNo, f.txtMemberInfo[8],
                                                             f.lblLCDataDelete, f.lblLCDataView, f.imgLCDataDelete,
                                                             f.imgLCDataView})
        pedometer->setVisible(country != "GERMAN");
    for (QDateEdit* date : {f.dtpVerifyStartDate, f.dtpVerifyEndDate}) date->setDisplayFormat(Date_Picker_Format());
}

// The analyser's state, named as the analyser's: its "LOGIN OFF" is the member
// login of the analyser, not the user's login to the program.
void Machine_State_Box_Display() {
    FrmTorvanel_Controls& f = frmTorvanel;
    if (!f.lblMachineCurrentState) return;
    // The title comes from the language file, with "Analyser" as the default. With that default
    // and the state caption "LOGIN OFF", the box reads "Analyser : LOGIN OFF".
    platform::SetCaption(f.lblMachineCurrentState,
                         GetString_ofINI("INI_TORVANELFRM", "strMachineStateTitle", "Analyser") + " : " +
                             Machine_State_Caption().trimmed());
}

// ---------------------------------------------------------------------------
// Picture buttons and hover.

namespace {

// A picture button: its picture, its title, its hover picture and the colours of its title.
struct Picture_Button {
    QLabel* image;
    // Null for the two search pictures, which have no title; their colours are left invalid and
    // must not be used.
    QLabel* title;
    // Numbers of pictures in imglstShortBtn, as setImage takes them.
    int normal;
    int hover;
    QColor titleNormal;
    QColor titleHover;
};

// Built afresh at each call from frmTorvanel, so it holds no control of a closed window. It is the
// one place that pairs a picture with its title, its two pictures and its colours.
std::vector<Picture_Button> pictureButtons() {
    FrmTorvanel_Controls& f = frmTorvanel;
    const QColor black(Qt::black), white(Qt::white), red(Qt::red);
    std::vector<Picture_Button> buttons;
    // The short buttons use consecutive pairs of pictures: button 0 has 1 and 2, button 7 has 15
    // and 16. The buttons for the member lists go on with 17.
    for (int i = 0; i < 8; ++i)
        buttons.push_back({f.imgShortButton[i], f.lblShortBtnTitle[i], 2 * i + 1, 2 * i + 2, white, red});
    buttons.push_back({f.imgShortView, f.lblMemberListI, 17, 18, black, white});
    buttons.push_back({f.imgDetailView, f.lblMemberListII, 19, 20, black, white});
    buttons.push_back({f.imgSearchBtn, nullptr, 23, 24, {}, {}});
    // The pedometer buttons share the normal picture 25 and the four member buttons share 26. Each
    // has a hover picture of its own, from 27 to 32.
    buttons.push_back({f.imgLCDataDelete, f.lblLCDataDelete, 25, 27, black, white});
    buttons.push_back({f.imgLCDataView, f.lblLCDataView, 25, 28, black, white});
    buttons.push_back({f.imgNewMember, f.lblNewMember, 26, 29, black, white});
    buttons.push_back({f.imgInsertMember, f.lblMemberInsert, 26, 30, black, white});
    buttons.push_back({f.imgUpdateMember, f.lblMemberUpdate, 26, 31, black, white});
    buttons.push_back({f.imgDeleteMember, f.lblMemberDelete, 26, 32, black, white});
    buttons.push_back({f.imgSearchVerify, f.lblSearchVerify, 33, 34, white, red});
    buttons.push_back({f.img_telSearch, nullptr, 35, 36, {}, {}});
    return buttons;
}

}  // namespace

void Apply_Short_Button_Image_ADD(const std::vector<QPixmap>& imageList) {
    Fill_LogSave("FUNCTIOM", "Apply_Short_Button_Image_ADD", 4);
    // The highest picture number used is 36, so the list needs at least 37 entries. The argument
    // is checked for its size only: setImage takes the pictures from frmTorvanel.imglstShortBtn,
    // which is the list the caller passes.
    if (imageList.size() < 37) return;
    FrmTorvanel_Controls& f = frmTorvanel;
    for (const Picture_Button& b : pictureButtons())
        if (b.image != f.imgSearchVerify) setImage(b.image, b.normal);
    // Both ports start with picture 21; portLampsChanged replaces it when the link reports their
    // state.
    setImage(f.imgPortOpenStateOne, 21);
    setImage(f.imgPortOpenStateTwo, 21);
    setImage(f.imgSearchVerify, 33);
    for (const Picture_Button& b : pictureButtons())
        if (b.title) setForeColour(b.title, b.titleNormal);
}

// Runs at every mouse move over the background, which is affordable because setImage and
// setForeColour return at once when nothing changes. It also runs the lost-focus handling of the
// ID box, so moving the mouse away from the buttons has that effect too.
void Initial_Image_List() {
    if (!tfMainWindowReady || !frmTorvanel.form) return;
    txtMemberInfo_LostFocus(0);
    for (const Picture_Button& b : pictureButtons()) {
        setImage(b.image, b.normal);
        if (b.title) setForeColour(b.title, b.titleNormal);
    }
}

// All buttons are put back to normal first, so at most one is highlighted even when the mouse goes
// straight from one to the next. Picture and title count as one button: the mouse over either
// changes both.
void Picture_Button_Hover(QLabel* control) {
    if (!tfMainWindowReady || !control) return;
    Initial_Image_List();
    for (const Picture_Button& b : pictureButtons()) {
        if (control != b.image && control != b.title) continue;
        setImage(b.image, b.hover);
        if (b.title) setForeColour(b.title, b.titleHover);
        return;
    }
}

// ---------------------------------------------------------------------------
// The two views.

void Select_Member_List_View(int tab) {
    QTabBar* tabs = frmTorvanel.tabMemberData;
    // Tabs are numbered from 1 here and from 0 in the tab bar. Any other number is ignored.
    if (!tabs || (tab != 1 && tab != 2)) return;
    // BeforeClick: the key of the tab selected so far.
    tabs->setProperty("tag", tabs->tabData(tabs->currentIndex()).toString());
    tabs->setCurrentIndex(tab - 1);
    According_to_Tab_Selection_Display();
}

void According_to_Tab_Selection_Display() {
    Fill_LogSave("FUNCTIOM", "According_to_Tab_Selection_Display", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    QTabBar* tabs = f.tabMemberData;
    const QString key = tabs->tabData(tabs->currentIndex()).toString();
    // Leaves early when the view is already shown, which keeps the search text and the measurement
    // list from being emptied for nothing.
    if (tabs->property("tag").toString() == key) return;
    tabs->setProperty("tag", key);
    const bool viewII = tabs->currentIndex() == 1;
    byteMemberListSource = viewII ? 2 : 1;
    intMemberListView = viewII ? 2 : 1;
    Set_Twips_Left(tabs, viewII ? 30 : 8340);
    Set_Twips_Top(tabs, 960);
    // Disabled labels get no clicks from eventFilter. The picture and its title must both be
    // switched, since either one can be clicked.
    f.imgShortButton[3]->setEnabled(!viewII);
    f.lblShortBtnTitle[3]->setEnabled(!viewII);
    if (viewII) f.picVerifyMeasureData->move(f.picMeasureResultI->pos());
    f.lstSearchContent->move(f.txtSearchContent->x(), f.txtSearchContent->y() + f.txtSearchContent->height());
    Set_Twips_Left(f.fraSearchMember, viewII ? 8250 : 3570);
    if (!viewII) f.cmdVerifyDisplay->hide();
    f.lblSearchVerify->setVisible(viewII);
    f.imgSearchVerify->setVisible(viewII);
    f.picVerifyMember->setVisible(viewII);
    f.picVerifyMeasureData->setVisible(viewII);
    f.picMemberInfo->setVisible(!viewII);
    f.picTodayMember->setVisible(!viewII);
    f.picMeasureResultI->setVisible(!viewII);
    f.cmdResulPage->setEnabled(!viewII);
    // View II starts with an empty measurement list, so no results of a member looked at before
    // are left in it.
    if (viewII) Clear_Measure_Info_Grid(f.GridVerifyMeasureInfo, 6);
    f.txtSearchContent->clear();
    // The measurement list takes the place and size of the view now shown.
    frmTorvanel_Form_Resize();
}

// ---------------------------------------------------------------------------
// The member of the current row.

void Current_Member_Name_Gender_Machine_Display_SQL(uint8_t byteSelectGridState, FlexGrid* ctrlCurrentPInfo) {
    Fill_LogSave("FUNCTIOM", "Current_Member_Name_Gender_Machine_Display_SQL", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    FlexGrid* grid = ctrlCurrentPInfo;
    if (!f.form || !grid) return;
    const auto cell = [grid](int col) { return grid->TextMatrix(grid->Row(), col).trimmed(); };
    if (byteMemberListSource == 1) {
        f.txtMemberIndex->setText(cell(0));
        platform::Recordset record;
        // Stays false when the query returns no record and also when the database fails. Both
        // cases then end in the branch that empties the panel and offers an insert.
        bool found = false;
        try {
            // The index is passed as a bound number and not built into the SQL text.
            Sql_Query query{"SELECT * FROM member_info", "pindex = ?", {}, {platform::vbVal(f.txtMemberIndex->text())}};
            record = Open_Filtered_Recordset(query);
            found = !record.IsEOF();
        } catch (const platform::DbError&) {
            // A failing step is passed over.
        }
        if (found) {
            Display_Member_Info_From_Selected_Grid_Index(record, grid);
            // A member that exists can be updated but not inserted again. The other branch sets
            // the two buttons the opposite way, so exactly one is enabled after each lookup.
            f.cmdInsertMember->setEnabled(false);
            f.cmdUpdateMember->setEnabled(true);
            platform::SetCaption(f.lblDisplayTodayMemberName, cell(3));
            platform::SetCaption(f.lblDisplayTodayMemberID, cell(1));
            platform::SetCaption(f.lblDisplayTodayMachine, strSelectMachine);
        } else {
            Initial_Member_Info_Data();
            f.cmdInsertMember->setEnabled(true);
            f.cmdUpdateMember->setEnabled(false);
            for (QLabel* label : {f.lblDisplayTodayMemberName, f.lblDisplayTodayMemberID, f.lblDisplayTodayMachine})
                platform::SetCaption(label, QString());
        }
        record.Close();
    } else if (byteMemberListSource == 2) {
        // A row without an index in column 0 is an empty one, and all three labels are cleared for
        // it.
        const bool member = !cell(0).isEmpty();
        platform::SetCaption(f.lblDisplayVerifyMemberName, member ? cell(3) : QString());
        platform::SetCaption(f.lblDisplayVerifyMemberID, member ? cell(1) : QString());
        platform::SetCaption(f.lblDisplayVerifyMachine, member ? strSelectMachine : QString());
    }
}

// ---------------------------------------------------------------------------
// Goal, wrestler, height and weight fields.

void Set_TextBox_Height(QLineEdit* textBox, int height) {
    // The box ends with 12 points whatever size it had before. Only the point size is changed, on
    // a copy of the box's font, so the family and the bold set for the country are kept.
    if (!textBox) return;
    QFont font = textBox->font();
    font.setPointSize(10);
    textBox->setFont(font);
    Set_Twips_Height(textBox, height);
    font.setPointSize(12);
    textBox->setFont(font);
}

// Fills the two goal lists and makes room for them. The plain layout is restored first and each
// enabled feature then changes it, so the function can be called again after a feature has been
// switched off. Refilling sets both lists to "Off", so an earlier choice is lost.
void fuGoalSet_DesplaySetting() {
    Fill_LogSave("FUNCTIOM", "fuGoalSet_DesplaySetting", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    if (!f.form) return;
    // The list is "Off" followed by 3 to 30, 29 entries in all. A value v stands at position v -
    // 2: 3 is entry 1 and 30 is entry 28.
    varTargetPbfList = QStringList{"Off"};
    for (int i = 3; i <= 30; ++i) varTargetPbfList << QString::number(i);
    varWrestlerModeList = QStringList{"Off", "College", "High School"};
    f.comTargetPbf->clear();
    f.comTargetPbf->addItems(varTargetPbfList);
    f.comTargetPbf->setCurrentIndex(0);
    f.comWrestlerMode->clear();
    f.comWrestlerMode->addItems(varWrestlerModeList);
    f.comWrestlerMode->setCurrentIndex(0);

    Set_Twips_Width(f.cobMemberInfo, 6375);
    f.lblTargetPbf->hide();
    f.comTargetPbf->hide();
    Set_Twips_Width(f.txtMemberInfo[4], 6357);
    Set_TextBox_Height(f.txtMemberInfo[4], 360);
    Set_Twips_Width(f.txtMemberInfo[2], tfTL520WeightInputFlag && tfCurrentIsKgLb ? 1800 : 2445);
    Set_TextBox_Height(f.txtMemberInfo[2], 360);
    f.lblWrestlerMode->hide();
    f.comWrestlerMode->hide();

    if (tfTL520FeatureFlags[0]) {  // feature 1: target body fat
        // With a width of 2940 the box ends at 1575 + 2940 = 4515, just before the target label at
        // 4560. At its full 6375 it would lie over the target fields. The address box makes room
        // for the wrestler fields with the same width.
        Set_Twips_Width(f.cobMemberInfo, 2940);
        f.lblTargetPbf->show();
        f.comTargetPbf->show();
    }
    if (tfTL520FeatureFlags[1]) {  // feature 2: wrestler mode
        Set_Twips_Width(f.txtMemberInfo[4], 2940);
        Set_TextBox_Height(f.txtMemberInfo[4], 360);
        f.lblWrestlerMode->show();
        f.comWrestlerMode->show();
    }
}

// Arranges telephone, height and weight on their common row. Two flags give four layouts:
// tfTL520WeightInputFlag decides whether there is a weight box, and tfCurrentIsKgLb whether the
// height is in feet and inches. Positions are set again in each case, because the fields may come
// from another of the layouts.
void fuWeight_DesplaySetting() {
    Fill_LogSave("FUNCTIOM", "fuWeight_DesplaySetting", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    if (!f.form) return;
    QLineEdit* tel = f.txtMemberInfo[2];
    QLineEdit* cm = f.txtMemberInfo[3];
    QLineEdit* weight = f.txtMemberInfo[9];
    const bool entry = tfTL520WeightInputFlag, pounds = tfCurrentIsKgLb;
    // The row is taken from the telephone box, so the other fields stay in line with it wherever
    // it stands.
    const int telTop = Twips_Top(tel);
    const auto feetAndInches = [&](bool shown) {
        for (QWidget* c : std::initializer_list<QWidget*>{f.txtHeightFeet, f.lblHeightFeet, f.txtHeightInch, f.Label1})
            c->setVisible(shown);
    };
    // The search picture follows directly after the box: 1575 + 1800 = 3375 leads to 3380, and
    // 1575 + 2500 = 4075 to 4080. Width and position have to change together.
    Set_Twips_Width(tel, entry && pounds ? 1800 : 2500);
    Set_Twips_Left(f.img_telSearch, entry && pounds ? 3380 : 4080);
    if (pounds) {
        feetAndInches(true);
        cm->hide();
        // In the narrow form the feet box runs from 4730 to 5130, its unit starts at 5180, the
        // inch box runs from 5380 to 5930 and its unit starts at 5980. That leaves the space from
        // 6310 on for the weight.
        const bool narrow = entry;  // the weight box needs room on the row
        Set_Twips_Left(f.lblHeight, narrow ? 4005 : 4560);
        Set_Twips_Width(f.txtHeightFeet, narrow ? 400 : 540);
        Set_Twips_Left(f.txtHeightFeet, narrow ? 4730 : 5910);
        Set_Twips_Top(f.txtHeightFeet, telTop);
        Set_Twips_Left(f.lblHeightFeet, narrow ? 5180 : 6570);
        Set_Twips_Width(f.txtHeightInch, narrow ? 550 : 540);
        Set_Twips_Left(f.txtHeightInch, narrow ? 5380 : 6930);
        Set_Twips_Top(f.txtHeightInch, telTop);
        Set_Twips_Left(f.Label1, narrow ? 5980 : 7605);
    } else {
        feetAndInches(false);
        cm->show();
        if (entry) {
            // The label ends at 4560 + 700 = 5260 and the box runs from 5310 to 6210. The weight
            // label follows at 6270 and the weight box, as wide as this one, from 7020 to 7920,
            // inside the panel's 7995.
            Set_Twips_Left(f.lblHeight, 4560);
            Set_Twips_Width(f.lblHeight, 700);
            Set_Twips_Geometry(cm, 5310, telTop, 900, Twips_Height(cm));
        } else {
            Set_Twips_Width(f.lblHeight, 1200);
            Set_Twips_Left(cm, 5895);
            Set_Twips_Width(cm, 2025);
        }
    }
    if (entry) {
        f.lblWeight->show();
        weight->show();
        if (pounds) {
            Set_Twips_Geometry(f.lblWeight, 6310, Twips_Top(f.Label1), Twips_Width(f.lblHeight) + 100,
                               Twips_Height(f.lblWeight));
            // The box ends at 7135 + 780 = 7915, still inside the panel.
            Set_Twips_Geometry(weight, 7135, telTop, 780, Twips_Height(weight));
        } else {
            Set_Twips_Geometry(f.lblWeight, 6270, Twips_Top(f.lblHeight), Twips_Width(f.lblHeight),
                               Twips_Height(f.lblWeight));
            Set_Twips_Geometry(weight, 7020, Twips_Top(cm), Twips_Width(cm), Twips_Height(weight));
        }
    } else {
        f.lblWeight->hide();
        weight->hide();
        if (pounds) {
            // Back to the parking place outside the panel that makeControls gave these two fields.
            Set_Twips_Left(f.lblWeight, 10000);
            Set_Twips_Top(f.lblWeight, 10000);
            Set_Twips_Geometry(weight, 10000, 10000, 750, Twips_Height(weight));
        }
    }
    for (QLineEdit* box : {tel, cm, weight, f.txtHeightFeet, f.txtHeightInch}) Set_TextBox_Height(box, 360);
}

// ---------------------------------------------------------------------------
// Status bar and warning box.

QString Status_Bar_Model_Text() {
    // Only JAPAN shows names that differ from the selected model: "NUVA" becomes "NUVA 9" and
    // "QALM 810" becomes "CORVA NIL 810". The trimmed upper-case copy is for comparing; a model
    // that is not listed is returned just as it is stored. The result is for display and must not
    // be compared with model names.
    if (strMultiCountry != "JAPAN") return strSelectMachine;
    const QString model = strSelectMachine.trimmed().toUpper();
    if (model == "NUVA" || model == "NUVEK") return strSelectMachine + " 9";
    if (model == "QALM 810") return "CORVA NIL 810";
    if (model == "QALM 610") return "CORVA NIL 610";
    if (model == "QALM 410") return "CORVA NIL 410";
    if (model == "SUVO 582 DORE") return "SUVO 582 JP";
    return strSelectMachine;
}

// Shows the country, model, ports and speed as they are at the moment of the call. It does not
// follow later changes, so it has to be called again after one, as Form_Load does after checking
// the connection.
void Main_Window_State_Bar_Display() {
    State_Bar_Panel_Display_Comment(strMultiCountry, Status_Bar_Model_Text(), QString::number(intCom1Port),
                                    QString::number(intCom2Port), strCom1BaudRate);
}

// Link code can call this through MainForm or Port_Warning_Show; without a window the message is
// dropped.
void fuIsWarringMessage(bool show, const QString& text) {
    if (frmTorvanel.form) Port_Warning_Message(show, text);
}
