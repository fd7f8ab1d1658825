/*
 * Shows the shared Manager_Option state in a window and keeps the two in step. A user's edit goes
 * to a settings function such as Select_Option_List, and refresh() then copies the whole state
 * back into the widgets, so the state and not the widgets decides what is seen. The settings code
 * reaches the window through two callbacks, changed and countryChanged, which are dropped when the
 * window is destroyed. One class serves both the full window with three tabs and a compact one for
 * the ID length; each creates the full set of option controls, and the layouts differ in which of
 * them they show.
 */
#include "settings/frm_manager_option.h"

#include "database/frm_folder_select.h"
#include "database/settings.h"
#include "foundation/com_ports.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/window_captions.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <array>

namespace {

int px(int twips) { return platform::twipsToPixels(twips); }

// The items of a port list: the port number and the device it stands for.
class Port_Device_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call has to come first, since it puts the item's text into the option. Item "3" is
    // then drawn as "3", three blanks and the name of its device. The item itself keeps the bare
    // number, which refresh() relies on when it turns the current text into a port.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text += "   " + Com_Port_Device_Name(option->text.toInt());
    }
};

// name becomes the widget's object name, label the text shown with it.
struct List_View {
    const char* name;
    const char* label;
};
// Indexed by Option_List_Id, so the rows must stay in that enum's order or a list gets another
// one's name and label. The array takes its size from kOptionListCount: a row left out at the end
// still compiles and leaves null pointers.
constexpr List_View kListViews[kOptionListCount] = {
    {"cobCountry", "Country"},
    {"cobMachine", "Machine"},
    {"cobApplyBMI", "Apply BMI"},
    {"cobLifeCorderSelect", "Lifecorder"},
    {"cobSystemDateUsed", "SYSTEM DATE USED"},
    {"cobIdNumLength", "ID Number Length"},
    {"cobAgeApplyOption", "Kor Age Apply Option"},
    {"cobCreateInterface", "Create Interface File"},
    {"cobOptionDateFormat", "Date"},
    {"cobOptionTimeFormat", "Time"},
    {"cobUseCardOption", "Used External Blood "},
    {"cobUsedDefaultSerialValue", "Used Default Value Setting "},
    {"cobSerialCom1Port", "Comport"},
    {"cobSerialCom1Baudrate", "Baud rate"},
    {"cobSerialCom1DataBit", "Data Bit"},
    {"cobSerialCom1Parity", "Parity"},
    {"cobSerialCom1StopBit", "Stop Bit"},
    {"cobSerialCom2Port", "Comport"},
    {"cobSerialCom2Baudrate", "Baud rate"},
    {"cobSerialCom2DataBit", "Data Bit"},
    {"cobSerialCom2Parity", "Parity"},
    {"cobSerialCom2StopBit", "Stop Bit"},
};

// Indexed by Option_Check_Id under the same rule. The label is the check box's own caption, where
// "&&" shows one ampersand, because a single one would mark a shortcut key.
constexpr List_View kCheckViews[kOptionCheckCount] = {
    {"chkOCSDataBase", "Interface OCS && EMR &&ETC"},
    {"chkNewMemberCheck", "New Member Check State"},
    {"chkWaistDisplay", "Waist Display State"},
    {"chkCharIDState", "Charactor ID State"},
    {"chkTorvanelProgramUpdate", "Auto Program Update Used"},
    {"chkProgramAutoRunState", "Program Auto Run"},
    {"chkFillLogFileSaveState", "Fill Log File Save"},
    {"chkNUVAUSBMode", "USB MODE"},
    {"chkRunoWHRAndVSRDisplayState", "RUNO627 => VER-B (Restart P/G)"},
    {"chkOMRE414DoreRunoLineDisplayState", "Omre 414 Kids Line (Restart P/G)"},
};

// Indexed by Option_Text_Id; the order is also the one in which Enter moves through the boxes.
constexpr List_View kTextViews[kOptionTextCount] = {
    {"txtOptionManagerID", "ID"},
    {"txtOptionManagerPassword", "Password"},
    {"txtOptionManagerSerialNo", "Serial No."},
};

// The "#" selectors match object names, so renaming one of those widgets takes its colours away.
// Being more specific, the two label rules at the end win over the general QLabel rule.
const char* const kWindowStyle =
    "QDialog, QWidget#fraMiscOption, QWidget#fraCommunicationOption, QWidget#fraBackupPeriod { background: #5b6b7d; }"
    "QGroupBox { color: white; font-family: 'DejaVu Serif'; font-weight: bold; }"
    "QLabel, QCheckBox { color: white; }"
    "QLabel#lblCurrentMachineNameDisplay { color: #40ff40; font-weight: bold; }"
    "QLabel#lblNuvaAndNuvekMachineStateDisplay { color: black; background: yellow; }";

class FrmManagerOption;
// The window now open. The pointer turns null by itself when the window is destroyed, and the
// callbacks test it before use.
QPointer<FrmManagerOption> gWindow;

class FrmManagerOption : public platform::Form_Dialog {
public:
    // The order matters: the controls must exist before a layout places them, and gWindow and the
    // callbacks are set before the settings are loaded, so that a change reported during loading
    // finds the window. The closing refresh() shows the loaded state, and fitDefaults() measures
    // the listing last.
    FrmManagerOption(Manager_Option_Entry entry, QWidget* owner) : platform::Form_Dialog(owner), entry_(entry) {
        form.show = form.activate = Manager_Option_Activate;
        loaded = true;
        gWindow = this;
        const bool compact = entry == Manager_Option_Entry::IDSetting;
        setObjectName(compact ? "frmIDSetting" : "frmManagerOption");
        Trace_Window_Load(compact ? "IDSetting" : "ManagerOption");
        setStyleSheet(kWindowStyle);
        makeControls();
        if (compact) layoutCompact();
        else layoutFull();
        Form_Control_ForNuva_And_Nuvek();
        speakCountry();
        Manager_Option.changed = [] {
            if (gWindow) gWindow->refresh();
        };
        // The font and captions change first, then refresh() puts the list items into the new
        // country's words. fitDefaults() comes last because the new listing may have a different
        // longest line.
        Manager_Option.countryChanged = [] {
            if (!gWindow) return;
            gWindow->Form_Control_ForNuva_And_Nuvek();
            gWindow->speakCountry();
            gWindow->refresh();
            gWindow->fitDefaults();
        };
        System_Manager_Option_Value_Setting(entry);
        refresh();
        fitDefaults();
    }

    // The window's texts in the language of the country in force.
    void speakCountry() {
        // The compact window takes just its button captions from the language file and skips the
        // full window's texts.
        if (entry_ == Manager_Option_Entry::IDSetting) {
            captionCompactButtons();
            return;
        }
        SetLanguage_Manager_Option_Form(this);
        for (Option_Text_Id id : {txtOptionManagerPassword, txtOptionManagerSerialNo})
            texts_[id]->setPlaceholderText(strManagerOptionKeepStoredText);
        if (defaults_) defaults_->setPlainText(Default_Machine_Setting_Text().replace("\r\n", "\n"));
    }

    // Each line of the model-default listing whole, in the font it ends up with:
    // the box is as wide as its longest line.
    void fitDefaults() {
        // The compact window has no listing.
        if (!defaults_) return;
        int longest = 0;
        for (const QString& line : defaults_->toPlainText().split('\n'))
            longest = std::max(longest, defaults_->fontMetrics().horizontalAdvance(line));
        // Adds the margin and the frame on both sides and two spare pixels: a longest line of 400
        // with a margin of 4 and a frame of 1 gives 400 + 8 + 2 + 2 = 412. The listing neither
        // wraps nor scrolls sideways, so a narrower box would cut lines off.
        defaults_->setFixedWidth(longest + 2 * static_cast<int>(defaults_->document()->documentMargin()) +
                                 2 * defaults_->frameWidth() + 2);
    }
    ~FrmManagerOption() override {
        // gWindow still points here while this destructor runs. The callbacks go first, so that
        // nothing done in Manager_Option_Unload() can refresh a window that is being torn down.
        Manager_Option.changed = nullptr;
        Manager_Option.countryChanged = nullptr;
        Manager_Option_Unload();
        Trace_Window_Unload(entry_ == Manager_Option_Entry::IDSetting ? "IDSetting" : "ManagerOption");
    }

    // The compact window keeps its own Korean texts but shows the full window's
    // OK, Cancel and Apply in the user's language.
    void captionCompactButtons() {
        // Without the table the buttons keep the captions given in makeControls().
        const Caption_Table* table = Find_Caption_Table("frmManagerOption");
        if (!table) return;
        // Rows are matched to buttons by object name, and rows without a key are passed over. A
        // row's own section takes precedence over the table's.
        for (const Caption_Row& row : table->rows)
            for (QPushButton* b : {cmdOK_, cmdCancel_, cmdApply_})
                if (row.key && b->objectName() == QLatin1String(row.element))
                    b->setText(GetString_ofINI(row.section ? row.section : table->section, row.key, row.def));
    }

    // Shows the settings' state.
    void refresh() {
        // Copies in one direction, from the state to the widgets. It runs after every user edit,
        // so it has to leave alone what has not changed, above all the box being typed in.
        const Manager_Option_State& m = Manager_Option;
        for (int i = 0; i < kOptionListCount; ++i) {
            QComboBox* box = lists_[i];
            // Holds the box's signals back while its items and index are being replaced.
            const QSignalBlocker block(box);
            const Option_List& list = m.lists[i];
            // Values stored as written (TRUE, FALSE, the countries) show in the country's words.
            QStringList shown;
            for (const QString& item : list.items) shown << Value_Word_Caption(item);
            // Length and first caption stand for the whole list: when the country changes and the
            // first word is translated differently, the list is refilled although its length is
            // the same. The count test keeps itemText(0) and shown[0] from being read on empty
            // lists.
            if (box->count() != shown.size() || (box->count() && box->itemText(0) != shown[0])) {
                box->clear();
                box->addItems(shown);
            }
            // Set after any refill, because clear() loses the selection. An index of -1 leaves the
            // box without one.
            box->setCurrentIndex(list.index);
            if (i == cobSerialCom1Port || i == cobSerialCom2Port) {
                box->setToolTip(Com_Port_Device_Name(box->currentText().toInt()));
                // Widens the popup to its longest row, device name included, plus room for a
                // scroll bar; otherwise it would be as narrow as the closed box, which shows just
                // the number.
                box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) +
                                             box->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
            }
            box->setEnabled(list.enabled);
        }
        for (int i = 0; i < kOptionCheckCount; ++i) {
            const QSignalBlocker block(checks_[i]);
            checks_[i]->setChecked(m.checks[i]);
        }
        // Each keystroke leads back here, and setting the same text again would throw the cursor
        // to the end of the box. Text is therefore written when it differs.
        for (int i = 0; i < kOptionTextCount; ++i)
            if (texts_[i]->text() != m.texts[i]) texts_[i]->setText(m.texts[i]);
        txtInterfaceFilePath_->setText(m.txtInterfaceFilePath);
        txtOptionDateTimeExample_->setText(m.txtOptionDateTimeExample);
        lblCurrentMachineNameDisplay_->setText(m.lblCurrentMachineNameDisplay);
        lblNuvaAndNuvekMachineStateDisplay_->setText(m.lblNuvaAndNuvekMachineStateDisplay);
        // Disabling the group disables the lists inside it too, whatever their own enabled flag
        // says.
        fraSerialCom2Port_->setEnabled(m.fraSerialCom2PortEnabled);
        cmdApply_->setEnabled(m.cmdApplyEnabled);
        // The compact window has no tabs. Here the blocker is essential: currentChanged also fires
        // for changes made by code, and would report the tab back through Select_Option_Tab.
        if (tabs_) {
            const QSignalBlocker block(tabs_);
            tabs_->setCurrentIndex(m.selectedTab);
        }
        // focusText is a request to be served once: the index of a credential box, or a negative
        // number for none. It is reset at once, or later refreshes would keep pulling the focus
        // back. The reset names Manager_Option because m is const.
        if (m.focusText >= 0) {
            texts_[m.focusText]->setFocus();
            texts_[m.focusText]->selectAll();
            Manager_Option.focusText = -1;
        }
    }

protected:
    // Enter in a credential box moves on to the next one, its text selected.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        for (int i = 0; i < kOptionTextCount; ++i) {
            if (watched != texts_[i]) continue;
            // Wraps around, so with three boxes Enter in the last one, (2 + 1) % 3 = 0, returns to
            // the first.
            QLineEdit* next = texts_[(i + 1) % kOptionTextCount];
            next->setFocus();
            next->selectAll();
            return true;
        }
        return false;
    }

private:
    // Creates the option controls for both layouts with the window as parent; the layouts move
    // them into frames afterwards. refresh() writes to these controls without null tests, so one
    // that is shown in just one layout must still be created here.
    void makeControls() {
        for (int i = 0; i < kOptionListCount; ++i) {
            auto* box = new QComboBox(this);
            box->setObjectName(kListViews[i].name);
            const auto id = static_cast<Option_List_Id>(i);
            // activated, like clicked and textEdited below, fires for the user's actions and not
            // for changes made by code, so the refresh() that follows cannot set it off again. The
            // whole state is shown anew because one choice may alter other settings.
            connect(box, &QComboBox::activated, this, [this, id](int index) {
                Select_Option_List(id, index);
                refresh();
            });
            // A port number's list shows the device it stands for on this machine.
            if (id == cobSerialCom1Port || id == cobSerialCom2Port) {
                // setItemDelegate does not take ownership; the box as parent deletes the delegate.
                box->setItemDelegate(new Port_Device_Delegate(box));
                box->view()->setTextElideMode(Qt::ElideNone);
            }
            lists_[i] = box;
        }
        for (int i = 0; i < kOptionCheckCount; ++i) {
            auto* box = new QCheckBox(kCheckViews[i].label, this);
            box->setObjectName(kCheckViews[i].name);
            const auto id = static_cast<Option_Check_Id>(i);
            connect(box, &QCheckBox::clicked, this, [this, id](bool checked) {
                Set_Option_Check(id, checked);
                refresh();
            });
            checks_[i] = box;
        }
        for (int i = 0; i < kOptionTextCount; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(kTextViews[i].name);
            // The three boxes are masked, the manager ID included.
            box->setEchoMode(QLineEdit::Password);
            box->setMaxLength(20);
            box->installEventFilter(this);
            const auto id = static_cast<Option_Text_Id>(i);
            connect(box, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                Set_Option_Text(id, text);
                refresh();
            });
            texts_[i] = box;
        }
        txtInterfaceFilePath_ = new QLineEdit(this);
        txtInterfaceFilePath_->setObjectName("txtInterfaceFilePath");
        txtInterfaceFilePath_->setReadOnly(true);
        cmdInterfaceFilePathSelect_ = new QPushButton("...", this);
        cmdInterfaceFilePathSelect_->setObjectName("cmdInterfaceFilePathSelect");
        // The path is taken over after the folder window's call has returned, and refresh() then
        // shows it in the read-only box.
        connect(cmdInterfaceFilePathSelect_, &QPushButton::clicked, this, [this] {
            Show_frmFolderSelect();
            Manager_Option_Interface_Folder_Hand_Over();
            refresh();
        });
        txtOptionDateTimeExample_ = new QLineEdit(this);
        txtOptionDateTimeExample_->setObjectName("txtOptionDateTimeExample");
        txtOptionDateTimeExample_->setReadOnly(true);
        txtOptionDateTimeExample_->setAlignment(Qt::AlignCenter);
        lblCurrentMachineNameDisplay_ = new QLabel(this);
        lblCurrentMachineNameDisplay_->setObjectName("lblCurrentMachineNameDisplay");
        lblNuvaAndNuvekMachineStateDisplay_ = new QLabel(this);
        lblNuvaAndNuvekMachineStateDisplay_->setObjectName("lblNuvaAndNuvekMachineStateDisplay");
        // Made here and not with the other frames, because refresh() enables or disables it in the
        // compact window as well.
        fraSerialCom2Port_ = new QGroupBox("Second Com Setting", this);
        fraSerialCom2Port_->setObjectName("fraSerialCom2Port");

        cmdOK_ = new QPushButton("Ok(&O)", this);
        cmdOK_->setObjectName("cmdOK");
        cmdCancel_ = new QPushButton("Cancel(&C)", this);
        cmdCancel_->setObjectName("cmdCancel");
        cmdApply_ = new QPushButton("Apply(&A)", this);
        cmdApply_->setObjectName("cmdApply");
        // Off until refresh() finds cmdApplyEnabled set in the state.
        cmdApply_->setEnabled(false);
        for (QPushButton* b : {cmdOK_, cmdCancel_, cmdApply_}) b->setAutoDefault(false);
        // The window closes when the settings code reports true. Otherwise it stays open, and
        // refresh() shows what that code left in the state, such as a box to be focused.
        connect(cmdOK_, &QPushButton::clicked, this, [this] {
            if (Manager_Option_cmdOK_Click()) accept();
            else refresh();
        });
        connect(cmdApply_, &QPushButton::clicked, this, [this] {
            Manager_Option_cmdApply_Click();
            refresh();
        });
        connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    }

    QGroupBox* frame(const char* name, const char* caption, QWidget* parent) {
        auto* box = new QGroupBox(caption, parent);
        box->setObjectName(name);
        return box;
    }

    // A label named after the control it stands for ("lbl" for its prefix).
    QLabel* labelOf(const char* control, const char* caption, QWidget* parent) {
        // mid(3) cuts off the three-letter prefix: "cobCountry" gives "lblCountry" and
        // "txtOptionManagerID" gives "lblOptionManagerID".
        auto* label = new QLabel(caption, parent);
        label->setObjectName("lbl" + QString::fromLatin1(control).mid(3));
        return label;
    }
    QLabel* label(const char* name, const char* caption, QWidget* parent) {
        auto* l = new QLabel(caption, parent);
        l->setObjectName(name);
        return l;
    }

    // A frame of labelled lists, one a row.
    QGroupBox* listFrame(const char* name, const char* caption, QWidget* parent,
                         std::initializer_list<Option_List_Id> ids) {
        QGroupBox* box = frame(name, caption, parent);
        auto* grid = new QGridLayout(box);
        int row = 0;
        // The lists fill rows 0 to n - 1 in the order given, so a caller that adds something to
        // the frame starts at row n. Adding a list to the grid also moves it from the window into
        // the frame.
        for (Option_List_Id id : ids) {
            grid->addWidget(labelOf(kListViews[id].name, kListViews[id].label, box), row, 0);
            grid->addWidget(lists_[id], row++, 1);
        }
        return box;
    }

    // Moves the three buttons into a new row; the stretch before them pushes them to the right.
    QWidget* buttonRow() {
        auto* row = new QWidget(this);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addStretch();
        for (QPushButton* b : {cmdOK_, cmdCancel_, cmdApply_}) h->addWidget(b);
        return row;
    }

    void layoutFull() {
        setWindowTitle("Torvanel Software Option for System Manager");
        setFixedSize(px(9510), px(8145));
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName("tabManagerOption");
        auto* misc = new QWidget;
        misc->setObjectName("fraMiscOption");
        auto* communication = new QWidget;
        communication->setObjectName("fraCommunicationOption");
        auto* etc = new QWidget;
        etc->setObjectName("fraBackupPeriod");
        // Lets these plain widgets paint the background that kWindowStyle gives them by object
        // name.
        for (QWidget* page : {misc, communication, etc}) page->setAttribute(Qt::WA_StyledBackground);
        // The pages must be added in the order of Option_Tab, since the tab index is cast to that
        // type and selectedTab is used as an index.
        tabs_->addTab(misc, "Miscellaneous");
        tabs_->addTab(communication, "Communication");
        tabs_->addTab(etc, "ETC Option");
        // Connected after the pages are added: the first addTab makes its page current and would
        // otherwise count as the user's choice of a tab.
        connect(tabs_, &QTabWidget::currentChanged, this,
                [](int index) { Select_Option_Tab(static_cast<Option_Tab>(index)); });

        auto* miscGrid = new QGridLayout(misc);
        QGroupBox* dateTime = listFrame("fraOptionDateTime", "Option for Date and Time Format", misc,
                                        {cobOptionDateFormat, cobOptionTimeFormat});
        // The cast holds because listFrame() gives its frame a QGridLayout. The example takes row
        // 2, below the two lists, and spans both columns.
        static_cast<QGridLayout*>(dateTime->layout())->addWidget(txtOptionDateTimeExample_, 2, 0, 1, 2);
        miscGrid->addWidget(dateTime, 0, 0);

        QGroupBox* etc1 = listFrame("fraMiscellaneousI", "ETC I. Option for System", misc,
                                    {cobIdNumLength, cobAgeApplyOption, cobCreateInterface});
        auto* etc1Grid = static_cast<QGridLayout*>(etc1->layout());
        // Rows 3 and 4 follow the three lists in rows 0 to 2.
        etc1Grid->addWidget(label("lblInterfaceFilePath", "Interface File Path", etc1), 3, 0, 1, 2);
        auto* path = new QHBoxLayout;
        path->addWidget(txtInterfaceFilePath_);
        path->addWidget(cmdInterfaceFilePathSelect_);
        etc1Grid->addLayout(path, 4, 0, 1, 2);
        miscGrid->addWidget(etc1, 0, 1);

        QGroupBox* login = frame("fraOptionSystemManager", "Option for System Manager Login", misc);
        auto* loginGrid = new QGridLayout(login);
        for (int i = 0; i < kOptionTextCount; ++i) {
            loginGrid->addWidget(labelOf(kTextViews[i].name, kTextViews[i].label, login), i, 0);
            loginGrid->addWidget(texts_[i], i, 1);
        }
        miscGrid->addWidget(login, 1, 0);

        miscGrid->addWidget(listFrame("fraOptionCountryAndMachine", "COUNTRY && MACHINE", misc,
                                      {cobCountry, cobMachine, cobApplyBMI, cobLifeCorderSelect, cobSystemDateUsed}),
                            1, 1);

        QGroupBox* etc2 = frame("fraMiscellaneousII", "ECT II. Option For System", misc);
        auto* etc2Grid = new QGridLayout(etc2);
        const Option_Check_Id shown[] = {chkOCSDataBase,  chkNewMemberCheck, chkWaistDisplay,
                                         chkCharIDState,  chkNUVAUSBMode,    chkRunoWHRAndVSRDisplayState,
                                         chkOMRE414DoreRunoLineDisplayState};
        // Fills two columns row by row: the check at i = 3 lands in row 1, column 1, and the
        // seventh, i = 6, in row 3, column 0.
        for (int i = 0; i < static_cast<int>(std::size(shown)); ++i)
            etc2Grid->addWidget(checks_[shown[i]], i / 2, i % 2);
        // These lie beyond the frame's edge: shown values, tracked and written, but never seen.
        for (Option_Check_Id hidden : {chkTorvanelProgramUpdate, chkProgramAutoRunState, chkFillLogFileSaveState}) {
            checks_[hidden]->setParent(etc2);
            checks_[hidden]->hide();
        }
        miscGrid->addWidget(etc2, 2, 0, 1, 2);

        layoutCommunication(communication);
        layoutEtcOption(etc);

        auto* v = new QVBoxLayout(this);
        v->addWidget(tabs_);
        v->addWidget(buttonRow());
    }

    void layoutCommunication(QWidget* page) {
        auto* h = new QHBoxLayout(page);
        QGroupBox* serial = frame("fraOptionSerialPort", "Option for Serial Port", page);
        auto* v = new QVBoxLayout(serial);
        auto* blood = new QHBoxLayout;
        blood->addWidget(labelOf(kListViews[cobUseCardOption].name, kListViews[cobUseCardOption].label, serial));
        blood->addWidget(lists_[cobUseCardOption]);
        v->addLayout(blood);
        QGroupBox* machine = frame("fraDependOnMachine", "Depend On Machine Setting", serial);
        auto* mg = new QGridLayout(machine);
        mg->addWidget(label("lblCurrentMachine", "Current Machine :", machine), 0, 0);
        mg->addWidget(lblCurrentMachineNameDisplay_, 0, 1);
        mg->addWidget(labelOf(kListViews[cobUsedDefaultSerialValue].name, kListViews[cobUsedDefaultSerialValue].label,
                              machine),
                      1, 0);
        mg->addWidget(lists_[cobUsedDefaultSerialValue], 1, 1);
        v->addWidget(machine);
        auto* ports = new QHBoxLayout;
        QGroupBox* com1 = frame("fraSerialCom1Port", "First Com Setting", serial);
        fraSerialCom2Port_->setParent(serial);
        const Option_List_Id com1Lists[] = {cobSerialCom1Port, cobSerialCom1Baudrate, cobSerialCom1DataBit,
                                            cobSerialCom1Parity, cobSerialCom1StopBit};
        const Option_List_Id com2Lists[] = {cobSerialCom2Port, cobSerialCom2Baudrate, cobSerialCom2DataBit,
                                            cobSerialCom2Parity, cobSerialCom2StopBit};
        // Inside the pair each array becomes a plain pointer. Its length is lost, hence the
        // literal 5 below, which must match both arrays.
        for (auto [box, ids] : {std::pair{com1, com1Lists}, std::pair{fraSerialCom2Port_, com2Lists}}) {
            auto* grid = new QGridLayout(box);
            for (int i = 0; i < 5; ++i) {
                grid->addWidget(labelOf(kListViews[ids[i]].name, kListViews[ids[i]].label, box), i, 0);
                grid->addWidget(lists_[ids[i]], i, 1);
            }
            ports->addWidget(box);
        }
        v->addLayout(ports);
        v->addStretch();
        h->addWidget(serial, 3);
        // Wrapping and the horizontal scroll bar are both off, so the text is readable in full
        // just because fitDefaults() sets the width. That function runs later, when the final font
        // is known.
        auto* defaults = new QPlainTextEdit(Default_Machine_Setting_Text().replace("\r\n", "\n"), page);
        defaults->setObjectName("lblDefaultMachineSetting");
        defaults->setReadOnly(true);
        defaults->setFont(QFont("DejaVu Sans Mono", 8));
        defaults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        defaults->setLineWrapMode(QPlainTextEdit::NoWrap);
        defaults_ = defaults;
        h->addWidget(defaults);
    }

    void layoutEtcOption(QWidget* page) {
        auto* v = new QVBoxLayout(page);
        QGroupBox* nuva = frame("fraNuvaNuvekROMInit", "NUVA && NUVEK ROM Initial", page);
        auto* grid = new QGridLayout(nuva);
        grid->addWidget(label("lblNuvaNuvekMachineState", "Machine State     :", nuva), 0, 0);
        grid->addWidget(lblNuvaAndNuvekMachineStateDisplay_, 0, 1);
        grid->addWidget(label("lblNuvaNuvekFactorySetting", "Factory Setting   :", nuva), 1, 0);
        auto* reset = new QPushButton("NUVA && NUVEK Factroy Setting", nuva);
        reset->setObjectName("cmdNuvaNuvekROMInit");
        reset->setAutoDefault(false);
        // No refresh() follows here, unlike with the other buttons; what the reset alters shows at
        // the next one, such as one raised through Manager_Option.changed.
        connect(reset, &QPushButton::clicked, this, [] { cmdNuvaNuvekROMInit_Click(); });
        grid->addWidget(reset, 1, 1);
        v->addWidget(nuva);
        v->addStretch();
    }

    // The compact window shows the ID-length frame alone; the other controls
    // exist with their logic but are never shown.
    void layoutCompact() {
        setWindowTitle(QString::fromUtf8("아이디 자릿수 설정"));
        setFixedSize(px(5715), px(2055));
        // These children belong to no layout yet and would pile up in the corner when the window
        // appears. A widget hidden explicitly stays hidden when its parent is shown, so whatever
        // this window does use needs its own show().
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->hide();
        QGroupBox* idFrame = frame("fraMiscellaneousI", "", this);
        auto* h = new QHBoxLayout(idFrame);
        h->addWidget(new QLabel(QString::fromUtf8("ID 자릿수"), idFrame));
        // setParent hides a widget as well, so show() has to come after it.
        lists_[cobIdNumLength]->setParent(idFrame);
        lists_[cobIdNumLength]->show();
        h->addWidget(lists_[cobIdNumLength]);
        auto* v = new QVBoxLayout(this);
        v->addWidget(idFrame);
        v->addWidget(buttonRow());
        // The buttons were hidden with the rest above, and moving them into the row does not bring
        // them back.
        for (QPushButton* b : {cmdOK_, cmdCancel_, cmdApply_}) b->show();
    }

    // The font of the machine-state label follows the country.
    void Form_Control_ForNuva_And_Nuvek() {
        QString font;
        int charset = 0;
        // Without a font for the country the label keeps the one it has. Otherwise just the family
        // changes, so size and weight remain.
        if (!Country_Font_For(strMultiCountry, font, charset)) return;
        QFont f = lblNuvaAndNuvekMachineStateDisplay_->font();
        f.setFamily(font);
        lblNuvaAndNuvekMachineStateDisplay_->setFont(f);
    }

    // Chosen once in the constructor; it decides the layout, the captions and the name used in the
    // window trace.
    Manager_Option_Entry entry_;
    // This array and the two after it are indexed by the option ids. They own nothing: the widgets
    // are deleted by their Qt parents.
    std::array<QComboBox*, kOptionListCount> lists_{};
    std::array<QCheckBox*, kOptionCheckCount> checks_{};
    std::array<QLineEdit*, kOptionTextCount> texts_{};
    // Null in the compact window, so it is tested before use.
    QTabWidget* tabs_ = nullptr;
    QLineEdit* txtInterfaceFilePath_ = nullptr;
    QPushButton* cmdInterfaceFilePathSelect_ = nullptr;
    QLineEdit* txtOptionDateTimeExample_ = nullptr;
    QLabel* lblCurrentMachineNameDisplay_ = nullptr;
    QLabel* lblNuvaAndNuvekMachineStateDisplay_ = nullptr;
    // Null in the compact window too.
    QPlainTextEdit* defaults_ = nullptr;
    QGroupBox* fraSerialCom2Port_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
};

}  // namespace

// Returns after the window has closed, which the login relies on to keep its own hidden window
// until then. The QPointer covers a window destroyed along with its owner during exec(); deleting
// null does nothing.
void Show_frmManagerOption(Manager_Option_Entry entry) {
    Fill_LogSave("FUNCTIOM", "Show_frmManagerOption", 4);
    QPointer<QDialog> dialog = new FrmManagerOption(entry, frmTorvanel.form);
    dialog->exec();
    delete dialog.data();
}

void Show_frmIDSetting() { Show_frmManagerOption(Manager_Option_Entry::IDSetting); }

// Null while no option window exists; the compact window counts as one.
QDialog* Manager_Option_Window() { return gWindow.data(); }
