/*
 * Builds a modal dialog that draws one line graph per ticked quantity for a member over a period,
 * then prints or saves the drawn pages. Loading fills the control table frmMemberGraph, the
 * captions and the start values; the display button checks the dates, queries the data and draws
 * each ticked item into its own tab. tfGraphDisplayed links the handlers: a successful drawing
 * sets it, a changed tick clears it, and printing and saving refuse to run without it. Window
 * events run during the long steps, so the code tests again whether the window still exists before
 * going on.
 */
#include "history/frm_member_graph.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "foundation/fonts.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/window_helpers.h"
#include "history/member_graph_draw.h"
#include "platform/captions.h"
#include "platform/flexgrid.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/printer_canvas.h"
#include "platform/twips.h"
#include "platform/vbformat.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include "platform/print_file.h"

#include <QDate>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

// chkGraph_Click ignores toggles while this is false, so ticks set during loading cannot overwrite
// the stored display settings.
bool tfMemberGraphActivated = false;
// One table serves the one open window. The destructor puts its pointers back to null, which is
// why a null form works as the test that the window is gone.
FrmMemberGraph_Controls frmMemberGraph;

namespace member_graph {

// The period of the last drawing that found data. Printed and saved pages take their dates from
// here, so moving the date pickers afterwards does not put another period over the graphs already
// drawn.
QString strGraphStartText, strGraphEndText;
// Whether the pages hold graphs that agree with the ticks. Draw_Graph_Data sets it once the data
// is found; loading, an empty search and a changed tick clear it.
bool tfGraphDisplayed = false;

std::function<bool(QPrinter&, QWidget*)> Choose_Graph_Printer = [](QPrinter& printer, QWidget* owner) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
};

// The file pattern is added after the translated filter text, so the language file holds just the
// description and cannot change the pattern.
std::function<QString(const QString&, QWidget*)> Choose_Graph_Save_File = [](const QString& start, QWidget* owner) {
    return QFileDialog::getSaveFileName(owner, GetString_ofINI("INI_MEASURE_GRAPH", "strGraphSaveTitle", "Measure Graph Save"),
                                        start,
                                        GetString_ofINI("INI_MEASURE_GRAPH", "strGraphSaveFilter", "Image File") + " (*.BMP)");
};

namespace {

// Sizes are in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so this is a
// window of 1024 by 768 pixels.
constexpr int kMinWidth = 15360, kMinHeight = 11520;
// The position in this list is the item number used throughout: the same index picks the entry in
// kGraphItems, the tab, the picture, the two value plates and the translated name. Reordering one
// of them means reordering them all.
constexpr const char* kCheckNames[8] = {"chkWeightGraph", "chkPBFGraph", "chkSLMGraph", "chkMBFGraph",
                                        "chkLBMGraph",    "chkTBWGraph", "chkBMRGraph", "chkWHRGraph"};
constexpr const char* kPictureNames[8] = {"picMeasureInfoGraphWeight", "picMeasureInfoGraphPBF",
                                          "picMeasureInfoGraphSLM",    "picMeasureInfoGraphMBF",
                                          "picMeasureInfoGraphLBM",    "picMeasureInfoGraphTBW",
                                          "picMeasureInfoGraphBMR",    "picMeasureInfoGraphWHR"};
const QString two = "\r\n\r\n";

// Picks the text by strMultiCountry; a country not named here gets the English one. The literals
// hold UTF-8 bytes, hence the decoding at the end.
QString Of(const char* english, const char* german, const char* korean, const char* japanese, const char* chinese) {
    const QString c = strMultiCountry;
    const char* text = c == "GERMAN" ? german : c == "KOREA" ? korean : c == "JAPAN" ? japanese : c == "CHINA" ? chinese
                                                                                                            : english;
    return QString::fromUtf8(text);
}

// Creates a control owned by its parent, with its place in twips relative to that parent. A null
// QString() means the control has no caption to set, while "" is not null and sets an empty one.
// The object name matters: the style sheets select some controls by it.
template <class T>
T* make(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height) {
    auto* control = new T(parent);
    control->setObjectName(name);
    if (!caption.isNull()) platform::SetCaption(control, caption);
    Set_Twips_Geometry(control, left, top, width, height);
    return control;
}

// One pass can post further events, so callers ask for several. A handler run from here may close
// the window, so a caller has to test for that before it touches a control again.
void Let_Events_Run(int times) {
    for (int k = 0; k < times; ++k) QCoreApplication::processEvents();
}

// A dark blue backing painted under a check box before the box paints itself,
// so that its green or white text reads against the frame's light blue while
// the tick's box keeps its own white.
class Check_Backing : public QObject {
public:
    // Runs before the check box handles its own paint event, which is what puts the backing
    // underneath the text and the tick.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* box = qobject_cast<QWidget*>(watched)) {
                // The painter lives just inside this block. It must be finished before the box
                // starts its own painting, because a widget takes one active painter at a time.
                QPainter painter(box);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(40, 56, 100));
                painter.drawRoundedRect(QRectF(box->rect()), 3, 3);
            }
        // False lets the event go on to the box; true would swallow it and leave the backing
        // without the text and the tick.
        return false;
    }
};

// Green text when ticked, white when not, on the backing.
void Set_Check_Colour(QCheckBox* box, bool on) {
    // One filter object serves all the boxes, as it keeps no state about them. Being static, it
    // also outlives each window that uses it.
    static Check_Backing backing;
    // This function runs again with each change of a tick, so a property on the box remembers that
    // the filter is already installed.
    if (!box->property("backed").toBool()) {
        box->installEventFilter(&backing);
        box->setProperty("backed", true);
    }
    box->setStyleSheet(on ? "color: rgb(0, 255, 0);" : "color: white;");
}

// Creates the controls and enters them in frmMemberGraph. The English captions given here are more
// than placeholders: the language functions read them back as the fallback for a missing
// translation, so this has to run first.
void Build_Controls(QDialog* form) {
    FrmMemberGraph_Controls& w = frmMemberGraph;
    w.form = form;
    form->setStyleSheet("QDialog#frmMemberGraph { background-color: #F1F3FF; }");
    w.fraSearchOption = make<QGroupBox>(form, "fraSearchOption", "Search Option", 90, 60, 9615, 2055);
    w.fraSearchOption->setStyleSheet("QGroupBox#fraSearchOption { background-color: rgb(129, 153, 196); color: white; }");
    QWidget* s = w.fraSearchOption;
    w.lblSearchDate = make<QLabel>(s, "lblSearchDate", "Search Date :", 150, 360, 2700, 315);
    w.dtpSearchStartDate = make<QDateEdit>(s, "dtpSearchStartDate", QString(), 2880, 300, 2145, 405);
    w.lblDisplayMark = make<QLabel>(s, "lblDisplayMark", "~", 5160, 360, 300, 315);
    w.dtpSearchEndDate = make<QDateEdit>(s, "dtpSearchEndDate", QString(), 5520, 300, 2145, 405);
    // Dates in digits in the short-date form of the country, as the lists show them.
    for (QDateEdit* picker : {w.dtpSearchStartDate, w.dtpSearchEndDate}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(Date_Picker_Format());
    }
    w.lblSearchItem = make<QLabel>(s, "lblSearchItem", "Display Search Item :", 150, 870, 2700, 315);
    static const char* const kCaptions[8] = {"Weight", "P.B.F.", "S.L.M.", "M.B.F.", "L.B.M.", "T.B.W.", "B.M.R.", "W.H.R."};
    for (int i = 0; i < 8; ++i) {
        // Two rows of four boxes. Item 5, for example, stands in column 1 of row 1: left 2880 +
        // 1680 = 4560, top 840 + 540 = 1380.
        auto* box = make<QCheckBox>(s, kCheckNames[i], kCaptions[i], 2880 + (i % 4) * 1680, 840 + (i / 4) * 540, 1620, 375);
        w.chkGraph[static_cast<size_t>(i)] = box;
        Set_Check_Colour(box, false);
    }
    for (QLabel* label : {w.lblSearchDate, w.lblDisplayMark, w.lblSearchItem}) label->setStyleSheet("color: white;");

    // Makes a coloured frame with a label filling it. The label is returned, and the frame comes
    // back through the reference parameter, so one call fills two entries of the table.
    const auto plate = [form](const char* picture, const char* label, int left, QFrame*& box) {
        box = make<QFrame>(form, picture, QString(), left, 150, 2535, 465);
        // The selector names the frame itself, so that the background is not handed on to the
        // label inside it.
        box->setStyleSheet(QString("QFrame#%1 { background-color: #3050A0; }").arg(picture));
        auto* l = make<QLabel>(box, label, "", 0, 0, 2535, 465);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet("color: yellow;");
        return l;
    };
    w.lblDisplayGraphMemberID = plate("picDisplayGraphMemberID", "lblDisplayGraphMemberID", 9900, w.picDisplayGraphMemberID);
    w.lblDisplayGraphMemberName =
        plate("picDisplayGraphMemberName", "lblDisplayGraphMemberName", 12570, w.picDisplayGraphMemberName);
    const auto button = [form](const char* name, const char* caption, int left, int top) {
        auto* b = make<QPushButton>(form, name, caption, left, top, 2535, 555);
        b->setStyleSheet("background-color: #C0C0C0;");
        return b;
    };
    w.cmdDisplayGraph = button("cmdDisplayGraph", "Display Graph(&G)", 9900, 750);
    w.cmdGraphPrint = button("cmdGraphPrint", "Print Image (&P)", 9900, 1440);
    w.cmdSaveImage = button("cmdSaveImage", "Save Image (&S)", 12570, 750);
    w.cmdExit = button("cmdExit", "EXIT(&X)", 12570, 1440);

    w.fraDisplayGraph = make<QGroupBox>(form, "fraDisplayGraph", "Display Graph ", 90, 2220, 15105, 8805);
    w.sstabMeasureDataGraph =
        make<QTabWidget>(w.fraDisplayGraph, "sstabMeasureDataGraph", QString(), 150, 390, 14805, 8055);
    for (int i = 0; i < 8; ++i) {
        // The page is made without a parent because addTab takes it over; from then on it is
        // destroyed with the tab widget.
        auto* page = new QWidget;
        page->setObjectName(QString("tabGraph%1").arg(i));
        const size_t k = static_cast<size_t>(i);
        w.sstabMeasureDataGraph->addTab(page, kCaptions[i]);
        // Captures the page by value, since the lambda is made anew for each tab and builds the
        // two plates on that tab's page.
        const auto valuePlate = [page](const char* picture, const char* label, int left, QFrame*& box) {
            box = make<QFrame>(page, picture, QString(), left, 660, 3390, 465);
            box->setStyleSheet("QFrame { background-color: #3050A0; }");
            auto* l = make<QLabel>(box, label, "", 0, 0, 3390, 465);
            l->setAlignment(Qt::AlignCenter);
            l->setStyleSheet("color: yellow;");
            return l;
        };
        w.lblDataMaxValue[k] = valuePlate("picDataMaxValue", "lblDataMaxValue", 120, w.picDataMaxValue[k]);
        w.lblDataMinValue[k] = valuePlate("picDataMinValue", "lblDataMinValue", 3630, w.picDataMinValue[k]);
        // The eight pages use the same object names for their plates, so the index property is
        // what tells equal names apart.
        for (QWidget* c : std::initializer_list<QWidget*>{w.picDataMaxValue[k], w.picDataMinValue[k],
                                                          w.lblDataMaxValue[k], w.lblDataMinValue[k]})
            c->setProperty("index", i);
        auto* picture = new platform::PictureBox(page, platform::twipsToPixels(14625), platform::twipsToPixels(5340));
        picture->setObjectName(kPictureNames[i]);
        Set_Twips_Geometry(picture, 120, 1320, 14625, 5340);
        w.picMeasureInfoGraph[k] = picture;
    }
    // A sibling of the tab widget lying over nearly the same area. Being siblings, the two can be
    // exchanged by hiding one and raising the other.
    w.picNodataDisplay = make<QLabel>(w.fraDisplayGraph, "picNodataDisplay", "", 270, 1080, 14565, 7305);
    w.picNodataDisplay->setStyleSheet("QLabel { background-color: white; border: 1px solid #8199C4; }");
    w.ProgressBar = make<QProgressBar>(form, "ProgressBar", QString(), 90, 11040, 15105, 255);
    w.ProgressBar->hide();

    // Set on the dialog after the controls exist; Qt hands the font down to child widgets that
    // have none of their own.
    QFont bold("Times New Roman", 12);
    bold.setBold(true);
    form->setFont(bold);
}

// The graph pictures keep their own font: the country's, 9.75 point, bold, black.
void Graph_Picture_Font(platform::Canvas& canvas) {
    QString font;
    int charset = 0;
    // The condition is evaluated first and fills font, so the name is ready when it is read. When
    // the call finds no font for the country, Times New Roman is used.
    canvas.SetFontName(Country_Font_For(strMultiCountry, font, charset) ? font : QString("Times New Roman"));
    canvas.SetFontSize(9.75);
    canvas.SetFontBold(true);
    canvas.SetForeColor(platform::vbBlack);
}

void Show_No_Data() {
    FrmMemberGraph_Controls& w = frmMemberGraph;
    // isVisible is also false while the window itself has not been shown yet, so during loading
    // this line does nothing and the caller has to hide the tabs itself.
    if (w.sstabMeasureDataGraph->isVisible()) w.sstabMeasureDataGraph->hide();
    w.picNodataDisplay->show();
    w.picNodataDisplay->raise();
}

void SetLanguage_Measure_Graph_Form() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_Measure_Graph_Form", 4);
    const FrmMemberGraph_Controls& w = frmMemberGraph;
    const std::pair<QObject*, const char*> captions[] = {
        {w.form, "strMeasureGraphForm"},          {w.fraSearchOption, "strSearchOptionFrame"},
        {w.fraDisplayGraph, "strDisplayGraphFrame"}, {w.lblSearchItem, "strMeasureSearchItem"},
        {w.lblSearchDate, "strMeasureSearchDate"}, {w.cmdSaveImage, "strMeasureGraphSaveImage"},
        {w.cmdDisplayGraph, "strMeasureGraphDisplay"}, {w.cmdExit, "strMeasureGraphExit"},
    };
    // The caption a control has now goes in as the fallback text, so a key absent from the
    // language file leaves the English caption standing.
    for (const auto& [control, key] : captions)
        platform::SetCaption(control, GetString_ofINI("INI_MEASURE_GRAPH", key, platform::Caption(control)));
    // Kept out of the table because its text comes from another section of the language file.
    platform::SetCaption(w.cmdGraphPrint,
                         GetString_ofINI("INI_MEASURE_PREVIEW", "strResultPrint", platform::Caption(w.cmdGraphPrint)));
}

// Reads the translated item names once into strGraphItemName and gives each to both its check box
// and its tab, so the two cannot differ.
void SetLanguage_Measure_Graph_ComboBox() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_Measure_Graph_ComboBox", 4);
    const FrmMemberGraph_Controls& w = frmMemberGraph;
    for (int i = 0; i < 8; ++i) {
        const Graph_Item& item = kGraphItems[static_cast<size_t>(i)];
        strGraphItemName[static_cast<size_t>(i)] = GetString_ofINI("INI_MEASURE_GRAPH_GRAPH", item.key, item.name);
        w.chkGraph[static_cast<size_t>(i)]->setText(strGraphItemName[static_cast<size_t>(i)]);
        w.sstabMeasureDataGraph->setTabText(i, strGraphItemName[static_cast<size_t>(i)]);
    }
    // The ninth name has no check box or tab in this window, so it is filled outside the loop.
    strGraphItemName[8] = GetString_ofINI("INI_MEASURE_GRAPH_GRAPH", "strMeasureGraphSearchFAT", "Fatness");
}

// Sets the state the window opens with: the past year as the period, the member of the current
// list row, blank pictures, and the empty panel in place of the tabs.
void Form_Control_Setting() {
    Fill_LogSave("FUNCTIOM", "Form_Control_Setting", 4);
    FrmMemberGraph_Controls& w = frmMemberGraph;
    w.dtpSearchStartDate->setDate(QDate::currentDate().addDays(-365));
    w.dtpSearchEndDate->setDate(QDate::currentDate());
    w.cmdGraphPrint->setEnabled(false);
    w.cmdSaveImage->setEnabled(false);
    // The member is read from the list the user came from: source 2 means the verify list, any
    // other value the ordinary member list.
    platform::FlexGrid* list = byteMemberListSource == 2 ? frmTorvanel.GridVerifyMemberInfo : frmTorvanel.GridMemberInfo;
    // Without a valid current row both labels stay empty rather than reading outside the grid.
    if (list && list->Row() >= 0 && list->Row() < list->Rows()) {
        w.lblDisplayGraphMemberID->setText(list->TextMatrix(list->Row(), 1));
        w.lblDisplayGraphMemberName->setText(list->TextMatrix(list->Row(), 3));
    }
    for (platform::PictureBox* picture : w.picMeasureInfoGraph) {
        // Gives the canvas the picture's present pixel size. The font is set after that, so that
        // it applies to the canvas as it will be used.
        picture->Canvas().Reset(picture->width(), picture->height());
        Graph_Picture_Font(picture->Canvas());
    }
    Tab_Visible_State_Check();
    // Hidden explicitly, because Show_No_Data tests isVisible, and that is false for every control
    // before the window appears.
    w.sstabMeasureDataGraph->hide();
    Show_No_Data();
}

// Entries are found by object name, so a control renamed in Build_Controls must be renamed here
// too. The tab widget and the pictures are absent because Form_Resize handles them itself.
constexpr Control_Anchor kAnchors[] = {
    {"picDisplayGraphMemberID", 13, 50}, {"picDisplayGraphMemberName", 13, 50}, {"cmdDisplayGraph", 13, 50},
    {"cmdGraphPrint", 13, 50},           {"cmdSaveImage", 13, 50},              {"cmdExit", 13, 50},
    {"fraDisplayGraph", 12, 52},         {"picNodataDisplay", 12, 52},          {"ProgressBar", 12, 51},
};

// Ties the control table to the life of one dialog: the constructor builds and connects
// everything, the destructor clears the shared state. The click handlers are free functions that
// work on frmMemberGraph.
class FrmMemberGraphWindow : public platform::Form_Dialog {
public:
    explicit FrmMemberGraphWindow(QWidget* owner) : platform::Form_Dialog(owner) {
        // Showing and activating share one handler, so Form_Activate has to bear being run
        // repeatedly.
        form.show = form.activate = [this] { Form_Activate(); };
        form.resize = [this] { Form_Resize(); };
        setObjectName("frmMemberGraph");
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
        Load();
    }
    // Runs before Qt destroys the child controls, so the table is already null by the time its
    // pointers would dangle.
    ~FrmMemberGraphWindow() override {
        tfMemberGraphActivated = false;
        Trace_Window_Unload("MemberGraph");
        frmMemberGraph = FrmMemberGraph_Controls{};
    }

private:
    void Load() {
        Trace_Window_Load("MemberGraph");
        FrmMemberGraph_Controls& w = frmMemberGraph;
        // Starts from nulls, then Build_Controls fills the table. The captions, start values and
        // connections that follow all read it, so this order has to stay.
        w = FrmMemberGraph_Controls{};
        Build_Controls(this);
        platform::SetCaption(this, "Member Measure Graph");
        setMinimumSize(platform::twipsToPixels(kMinWidth), platform::twipsToPixels(kMinHeight));
        resize(platform::twipsToPixels(kMinWidth), platform::twipsToPixels(kMinHeight));
        Change_Font_Name_Each_Country(this);
        SetLanguage_Measure_Graph_Form();
        SetLanguage_Measure_Graph_ComboBox();
        strGraphStartText.clear();
        strGraphEndText.clear();
        tfGraphDisplayed = false;
        Form_Control_Setting();
        Image_Control_Resize_For_DPI(this);
        // Records the layout that later resizing starts from. It must come after the scaling for
        // the screen's resolution, or the positions recorded would be the unscaled ones.
        Form_Control_Position_Save(this, m_layout);
        // Connected after the start values are set, so that filling in the ticks does not count as
        // the user clicking them.
        for (int i = 0; i < 8; ++i)
            QObject::connect(w.chkGraph[static_cast<size_t>(i)], &QCheckBox::toggled, this, [i] { chkGraph_Click(i); });
        QObject::connect(w.cmdDisplayGraph, &QPushButton::clicked, this, cmdDisplayGraph_Click);
        QObject::connect(w.cmdGraphPrint, &QPushButton::clicked, this, cmdGraphPrint_Click);
        QObject::connect(w.cmdSaveImage, &QPushButton::clicked, this, cmdSaveImage_Click);
        QObject::connect(w.cmdExit, &QPushButton::clicked, this, [this] { reject(); });
        loaded = true;
    }

    void Form_Activate() {
        Fill_LogSave("FUNCTIOM", "Form_Activate", 4);
        // Must be true before the pounds case below: unticking the box there emits toggled, and
        // chkGraph_Click saves the setting only while this flag is set.
        tfMemberGraphActivated = true;
        // The window covers the main window exactly, and takes that place again at each
        // activation.
        if (QWidget* main = frmTorvanel.form) setGeometry(main->geometry());
        // A member kept in pounds has no S.L.M. graph; the setting is saved off.
        if (tfCurrentIsKgLb) {
            QCheckBox* slm = frmMemberGraph.chkGraph[2];
            slm->setEnabled(false);
            // If the box was ticked, this runs chkGraph_Click(2), which stores the setting and
            // recolours the box. On later activations the box is already off, so no signal comes.
            slm->setChecked(false);
        }
    }

    void Form_Resize() {
        FrmMemberGraph_Controls& w = frmMemberGraph;
        if (!Resize_By_Anchors(this, kMinWidth, kMinHeight, w.fraSearchOption, 13, 50, kAnchors, m_layout)) return;
        const int width = platform::pixelsToTwips(this->width()), height = platform::pixelsToTwips(this->height());
        // Brings the controls back into two columns: the ID plate and Print follow Display, the
        // name plate and Exit follow Save.
        Set_Twips_Left(w.cmdGraphPrint, Twips_Left(w.cmdDisplayGraph));
        Set_Twips_Left(w.cmdExit, Twips_Left(w.cmdSaveImage));
        Set_Twips_Left(w.picDisplayGraphMemberID, Twips_Left(w.cmdDisplayGraph));
        Set_Twips_Left(w.picDisplayGraphMemberName, Twips_Left(w.cmdSaveImage));
        // Keeps the margins of the built layout: 15105 - 300 = 14805 wide and 8805 - 750 = 8055
        // high, the sizes given in Build_Controls.
        Set_Twips_Width(w.sstabMeasureDataGraph, Twips_Width(w.fraDisplayGraph) - 300);
        Set_Twips_Height(w.sstabMeasureDataGraph, Twips_Height(w.fraDisplayGraph) - 750);
        // Changes the size of the picture controls alone. Draw_Graph_Measure_Data fits the canvas
        // to the new size at the next drawing.
        for (platform::PictureBox* picture : w.picMeasureInfoGraph)
            Form_Control_Resize_By_Anchor(width, height, picture, m_layout, 12, 52, 0, 0);
    }

    Form_Control_Layout m_layout;
};

// What the pages show, from the window as it stands.
Graph_Sheet Sheet_From_Window() {
    const FrmMemberGraph_Controls& w = frmMemberGraph;
    Graph_Sheet sheet;
    sheet.memberId = w.lblDisplayGraphMemberID->text();
    sheet.memberName = w.lblDisplayGraphMemberName->text();
    // The period that was drawn, not the one the pickers show now.
    sheet.startText = strGraphStartText;
    sheet.endText = strGraphEndText;
    for (size_t i = 0; i < 8; ++i) {
        // The settings still match the drawn graphs at this point, because changing a tick clears
        // tfGraphDisplayed and so bars the way to printing and saving.
        sheet.shown[i] = *kGraphItems[i].display;
        sheet.graphs[i] = w.picMeasureInfoGraph[i]->Canvas().Image();
        sheet.maxPlate[i] = w.lblDataMaxValue[i]->text();
        sheet.minPlate[i] = w.lblDataMinValue[i]->text();
    }
    return sheet;
}

// Five rounds of window events before each item; the bar follows the items.
void Page_Progress(const std::function<void()>& work) {
    QProgressBar* bar = frmMemberGraph.ProgressBar;
    // The range is 0 to 7 because the bar shows the index of the item being worked on, not a
    // count.
    bar->setRange(0, 7);
    bar->setValue(0);
    bar->show();
    work();
    // The work lets window events run, so the window may have been unloaded meanwhile and the
    // table emptied.
    if (frmMemberGraph.form) frmMemberGraph.ProgressBar->hide();
}

const auto kEvents = [](int) { Let_Events_Run(5); };
const auto kProgress = [](int item) {
    if (frmMemberGraph.ProgressBar) frmMemberGraph.ProgressBar->setValue(item);
};

}  // namespace

// Brings boxes, colours and tabs in line with the stored display settings. Loading uses it, and so
// does each drawing, since a click on a box changes the setting but leaves the tabs as they were.
void Tab_Visible_State_Check() {
    Fill_LogSave("FUNCTIOM", "Tab_Visible_State_Check", 4);
    FrmMemberGraph_Controls& w = frmMemberGraph;
    for (int i = 0; i < 8; ++i) {
        const size_t k = static_cast<size_t>(i);
        QCheckBox* box = w.chkGraph[k];
        // A reference into the settings themselves: assigning to it changes the stored value, not
        // a copy.
        bool& setting = *kGraphItems[k].display;
        // W.H.R. is never offered in JAPAN.
        if (i == 7 && strMultiCountry == "JAPAN") {
            // Switched off in the settings as well, so that the loops over kGraphItems skip this
            // item too.
            setting = false;
            const QSignalBlocker quiet(box);
            box->setChecked(false);
            box->setEnabled(false);
            box->hide();
            w.sstabMeasureDataGraph->setTabVisible(i, false);
            continue;
        }
        Set_Check_Colour(box, setting);
        // Without the blocker a changed tick would run chkGraph_Click, which would clear
        // tfGraphDisplayed and disable the buttons Draw_Graph_Data has just enabled. The handler
        // being silenced, the colour is set directly above.
        const QSignalBlocker quiet(box);
        box->setChecked(setting);
        w.sstabMeasureDataGraph->setTabVisible(i, setting);
    }
}

void chkGraph_Click(int item) {
    if (!tfMemberGraphActivated) return;
    Fill_LogSave("FUNCTIOM", QString(kCheckNames[item]) + "_Click", 4);
    FrmMemberGraph_Controls& w = frmMemberGraph;
    QCheckBox* box = w.chkGraph[static_cast<size_t>(item)];
    Set_Check_Colour(box, box->isChecked());
    *kGraphItems[static_cast<size_t>(item)].display = box->isChecked();
    // The drawn pages no longer match the ticks, so printing and saving stay off until the graphs
    // are displayed again.
    if (tfGraphDisplayed) {
        tfGraphDisplayed = false;
        w.cmdGraphPrint->setEnabled(false);
        w.cmdSaveImage->setEnabled(false);
    }
}

void cmdDisplayGraph_Click() {
    Fill_LogSave("FUNCTIOM", "cmdDisplayGraph_Click", 4);
    FrmMemberGraph_Controls& w = frmMemberGraph;
    if (!w.form) return;
    // The same day at both ends gives 0 and is accepted, a period of one day. An end one day
    // before the start gives -1 and is refused.
    if (w.dtpSearchStartDate->date().daysTo(w.dtpSearchEndDate->date()) < 0) {
        platform::MsgBox(Of("Starting date of search period should be ahead of the last date.",
                            "Startdatum des Suchzeitraums sollte vor dem..", "조회 시작 일자가 마지막 일자보다 작아야 합니다.",
                            "照会開始日は終了日より前の日付でなければなりません。", "搜索的开始日期应小于最后日期") +
                         two +
                         Of("Input search period again.", "Erneute Eingabe des Suchzeitraums.",
                            "조회 날짜를 다시 입력하여 주십시오.", "照会日付をもう一度入力してください。", "请重新输入搜索日期"));
        w.dtpSearchStartDate->setFocus();
        return;
    }
    bool any = false;
    // With nothing ticked there is no reason to query, and the empty panel is shown instead.
    for (const Graph_Item& item : kGraphItems) any = any || *item.display;
    if (any) {
        Draw_Graph_Data();
        return;
    }
    Show_No_Data();
}

void Draw_Graph_Data() {
    const QString name = "Draw_Graph_Data";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmMemberGraph_Controls& w = frmMemberGraph;
    // Turns null by itself when the dialog is destroyed, so it can be tested after window events
    // and message boxes, when the local reference cannot tell.
    const QPointer<QDialog> form = w.form;
    const QString id = w.lblDisplayGraphMemberID->text().trimmed();
    const QString start = platform::vbFormatDate(w.dtpSearchStartDate->date(), strDateFormat);
    const QString end = platform::vbFormatDate(w.dtpSearchEndDate->date(), strDateFormat);
    // A first query with item 0's column finds out whether the period holds any data, whether or
    // not that item is ticked. A result below 1 ends here with the message, before the tabs are
    // touched.
    if (Get_Data_Member_Measure_Info(id, start, end, Get_Field_Name_Select_ComboBox_Item_List(0), 0) < 1) {
        tfGraphDisplayed = false;
        platform::MsgBox(Of("Search period : ", "Suchzeitraum : ", "조회 일자 : ", "照会日付  : ", "检索日期 :  ") + start +
                             " ~ " + end + two +
                             Of("There are no measured data.", "Es gibt keine Messdaten.", "측정된 데이터가 없습니다. ",
                                "測定されたデータがありません。", "无测量数据 ") +
                             two +
                             Of("Inquire again after checking the date.", "Erneut Abfrage nach Kontrolle des Datums.",
                                "날짜를 확인한 후 다시 조회하여 주십시오.", "日付を確認した後、もう一度照会してください。",
                                "请确认日期，重新检索"),
                         platform::vbInformation);
        // The message box runs its own event loop, so the window may be gone by the time it
        // returns.
        if (form) Show_No_Data();
        return;
    }
    tfGraphDisplayed = true;
    w.cmdGraphPrint->setEnabled(true);
    w.cmdSaveImage->setEnabled(true);
    strGraphStartText = start;
    strGraphEndText = end;
    // The reverse of Show_No_Data: the panel goes and the tabs come, before the drawing starts, so
    // the graphs appear as they are finished.
    w.picNodataDisplay->hide();
    w.sstabMeasureDataGraph->show();
    Tab_Visible_State_Check();
    w.sstabMeasureDataGraph->setCurrentIndex(0);
    w.ProgressBar->setRange(0, 7);
    w.ProgressBar->setValue(0);
    w.ProgressBar->show();
    for (int item = 0; item < 8; ++item) {
        Let_Events_Run(5);
        // Leaves at once if the window was closed during the events; the lines below would use
        // controls that no longer exist.
        if (!form) return;
        if (*kGraphItems[static_cast<size_t>(item)].display) {
            const QString column = Get_Field_Name_Select_ComboBox_Item_List(static_cast<int16_t>(item));
            Recorded_Step(name, [&] {
                // The drawing reads the shared varGraphData, so each item's query has to come
                // directly before its drawing.
                Get_Data_Member_Measure_Info(id, start, end, column, static_cast<int16_t>(item));
                Draw_Graph_Measure_Data(id, start, end, column, item);
            });
        }
        // Moves for unticked items too, so the bar reaches 7 whichever items are chosen.
        w.ProgressBar->setValue(item);
    }
    w.ProgressBar->hide();
}

// The canvas is made ready first, then the range of values for the axis is worked out, then the
// graph is drawn. The drawing returns the texts for the maximum and minimum plates, which are set
// on the same tab.
void Draw_Graph_Measure_Data(const QString& id, const QString& start, const QString& end, const QString& column,
                             int item) {
    Fill_LogSave("FUNCTIOM", "Draw_Graph_Measure_Data", 4);
    FrmMemberGraph_Controls& w = frmMemberGraph;
    const size_t k = static_cast<size_t>(item);
    platform::PictureBox* picture = w.picMeasureInfoGraph[k];
    platform::RasterCanvas& canvas = picture->Canvas();
    // The picture is drawn at its present size, in twips.
    if (canvas.DeviceWidth() != picture->width() || canvas.DeviceHeight() != picture->height())
        canvas.Reset(picture->width(), picture->height());
    // Set on each drawing after the possible reset above, so the drawing code can count on twips
    // whether or not the canvas was renewed.
    canvas.SetScaleMode(platform::vbTwips);
    Graph_Picture_Font(canvas);
    const Graph_Range range = Chart_Range(id, start, end, column, static_cast<int16_t>(item));
    const Graph_Plates plates = Draw_Trend_Graph(canvas, item, varGraphData, range.maximum, range.minimum);
    w.lblDataMaxValue[k]->setText(plates.max);
    w.lblDataMinValue[k]->setText(plates.min);
}

// Asks, lets the user choose a printer, then draws the heading and the pages on it. Closing either
// dialog without agreeing leaves everything as it was.
void cmdGraphPrint_Click() {
    Fill_LogSave("FUNCTIOM", "cmdGraphPrint_Click", 4);
    FrmMemberGraph_Controls& w = frmMemberGraph;
    if (!tfGraphDisplayed || !w.form) return;
    const QString question = Of("Do you want to print currently selected item?",
                                "Möchten Sie das aktuelle Dokument drucken?", "현재 선택된 항목을 인쇄 하시겠습니까?",
                                "現在選択された項目を印刷しますか？", "是否要打印已选定的项目");
    if (platform::MsgBox(question, platform::vbOKCancel | platform::vbExclamation) != platform::vbOK) return;
    // The chosen printer serves this print only; the system's default stays.
    QPrinter printer(QPrinter::HighResolution);
    // Proposes a file name made of the word Graph, the member's ID and today's date in
    // year-month-day form, so files of one member sort by date.
    platform::proposePrintFile(printer, "Graph " + w.lblDisplayGraphMemberID->text().trimmed() + " " +
                                            QDate::currentDate().toString(Qt::ISODate));
    // The second test covers a window that was unloaded while the printer dialog was open.
    if (!Choose_Graph_Printer(printer, w.form) || !frmMemberGraph.form) return;
    platform::PrinterCanvas canvas(&printer);
    // A PDF file holds every page; a printer gets each page as a job of its own.
    canvas.SetJoinJobs(printer.outputFormat() == QPrinter::PdfFormat);
    Printer_Setting_For_Graph(canvas);
    // Collected once before the pages start, because the window events run between items could
    // change what the window shows.
    const Graph_Sheet sheet = Sheet_From_Window();
    Head_Member_Info_Graph(canvas, sheet, false);
    Page_Progress([&] { Real_Print_Measure_Data_Graph(canvas, sheet, kEvents, kProgress); });
    canvas.Finish();
}

void cmdSaveImage_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSaveImage_Click", 4);
    FrmMemberGraph_Controls& w = frmMemberGraph;
    if (!tfGraphDisplayed || !w.form) return;
    const QString question =
        Of("Do you want to save currently selected item?", "Möchten Sie das aktuelle Dokument speichern?",
           "현재 선택된 그래프 항목을 저장 하시겠습니까?", "現在選択されたグラフ項目をイメージとして保存しますか？",
           "是否保存目前选定的图标项目");
    if (platform::MsgBox(question, platform::vbOKCancel | platform::vbExclamation) != platform::vbOK) return;
    // An empty path means the dialog was cancelled.
    const QString path = Choose_Graph_Save_File(INSTALL_ROOT, w.form).trimmed();
    if (path.isEmpty() || !frmMemberGraph.form) return;
    QFileInfo chosen(path);
    // A path ending in a separator names a folder and leaves no file name to write to.
    if (chosen.fileName().isEmpty()) return;
    // The pages are bitmaps: a name chosen without an extension gets the dialog's ".BMP".
    if (chosen.suffix().isEmpty()) chosen.setFile(path + ".BMP");
    const Graph_Sheet sheet = Sheet_From_Window();
    // The name and the folder are passed separately. absolutePath normally has no separator at its
    // end, so one is added.
    Page_Progress([&] {
        Real_SaveImage_Measure_Data_Graph(sheet, chosen.fileName(), chosen.absolutePath() + "/", kEvents, kProgress);
    });
}

}  // namespace member_graph

void Show_frmMemberGraph() {
    // The destructor empties the table, so a form that is set means the window is still open.
    if (frmMemberGraph.form) return;
    // The owner could destroy the dialog while it is being shown; the pointer would then be null,
    // and deleting null does nothing.
    const QPointer<QDialog> dialog = new member_graph::FrmMemberGraphWindow(frmTorvanel.form);
    dialog->exec();
    delete dialog.data();
}
