// Every window's texts fit their controls in every country's font: each window is
// opened in each country with the shipped texts, and every caption, button,
// option, frame title, list entry and grid header is measured in the control's
// own font against the control; so are the longest values a box or grid column
// must show (a 20-digit ID, the female sex). A text that does not fit is named
// with its country, window and control, and the room it needs and has.
// In Korean, Japanese, Chinese and German the same walk reads every text the
// window shows (captions, buttons, tabs, frame titles, menu entries, column
// headers, its title) for English beyond the kept units and abbreviations.
#include "support/country_script.h"
#include "support/mainwindow_fixture.h"
#include "support/modal_window.h"

#include "database/database_files.h"
#include "database/frm_backup.h"
#include "database/frm_restore.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/scan/frm_port_scan.h"
#include "devicelink/store/measure_grid_display.h"
#include "devicelink/transfer/frm_send_member_info.h"
#include "foundation/entry_filters.h"
#include "foundation/link_state.h"
#include "foundation/locale.h"
#include "foundation/main_window.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "history/frm_measure_result.h"
#include "history/frm_member_graph.h"
#include "history/frm_search_member_measure_data.h"
#include "history/frm_use_excel_object.h"
#include "interface/frm_interface_manager.h"
#include "logoeditor/frm_logo_maker.h"
#include "pedometer/frm_lifecorder_data_view.h"
#include "pedometer/frm_select_lifecorder_member.h"
#include "pedometer/frm_used_member_lifecorder_cpuno.h"
#include "pedometer/frm_vuvi_data.h"
#include "pedometer/lifecorder_records.h"
#include "platform/captions.h"
#include "platform/controls.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "settings/frm_manager_option.h"
#include "settings/frm_result_paper_option.h"
#include "settings/frm_torvanel_about.h"
#include "settings/login.h"
#include "settings/manager_option.h"
#include "shell/frm_torvanel.h"
#include "shell/frm_unit_select.h"
#include "shell/member_entry.h"
#include "shell/member_grids.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTime>
#include <QTreeWidget>

#include <functional>
#include <vector>

namespace {

const char* const kCountries[] = {"KOREA", "JAPAN", "CHINA", "GERMAN", "ENGLISH", "ETC COUNTRY"};

// Controls whose texts do not fit yet: country ("" every country), window, control.
struct Known_Misfit {
    const char* country;
    const char* window;
    const char* control;
};
// None today: every window's texts fit.
const std::vector<Known_Misfit> kKnownMisfits = {};

struct Misfit {
    QString country, window, control, line;
};

QString controlName(const QWidget* control) {
    return platform::controlKey(control).isEmpty() ? QString(control->metaObject()->className())
                                                   : platform::controlKey(control);
}

// Controls whose texts are not the program's words in the user's language:
// values (the member's name, model and file names, the status bar's version,
// the support address) and the texts a window keeps as they are
// in every country (the Korean-only ID-length window's own Korean texts, the
// member transfer's state line, the logo editor's title).
struct Kept_Control {
    const char* window;   // "" every window
    const char* control;  // object name, or the class of a control without one
};
const Kept_Control kKeptControls[] = {
    {"frmTorvanel", "lblDisplayTodayMemberName"},
    {"frmMeasureResult", "lblDisplayMemberName"},
    {"frmMemberGraph", "lblDisplayGraphMemberName"},
    {"frmTorvanel", "lblDisplayTodayMemberID"},
    {"frmTorvanel", "lblDisplayTodayMachine"},
    {"frmTorvanel", "stsBarPanel1"},
    {"frmTorvanelAbout", "lblTorvanelSoftware"},
    {"frmTorvanelAbout", "lblEMail"},
    {"frmBackUp", "chkDbSelectFile"},
    {"frmPortScan", "lblMachineName"},
    {"frmManagerOption", "lblCurrentMachineNameDisplay"},
    {"frmSendMemberInfo", "lblDisplaySendMemberName"},
    {"frmSendMemberInfo", "lblMemberInfoTransState"},
    {"frmVuviData", "lblDisplayMemberName"},
    {"frmIDSetting", "frmIDSetting"},
    {"frmIDSetting", "QLabel"},
    {"frmLogoMaker", "frmLogoMaker"},
};

bool kept(const QString& window, const QWidget* control) {
    // "frmTorvanel-changed" is the main window too.
    const QString form = window.section('-', 0, 0);
    for (const Kept_Control& k : kKeptControls)
        if ((!*k.window || form == k.window) &&
            (control->objectName() == k.control || controlName(control) == k.control))
            return true;
    return false;
}

// What of a shown text is not in the country's language; empty when it reads
// (and in the countries that speak English).
QString languageFault(const QString& text) {
    if (strMultiCountry == "GERMAN") return German_Fault(text);
    if (strMultiCountry == "KOREA" || strMultiCountry == "JAPAN" || strMultiCountry == "CHINA")
        return Script_Fault(platform::Caption_Display_Text(text), strMultiCountry, 3);
    return QString();
}

int textWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : text.split('\n')) width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

int textLines(const QString& text) { return static_cast<int>(text.count('\n')) + 1; }

struct Fit_Report {
    QString country, window;
    std::vector<Misfit> misfits;
    QStringList foreign;  // texts not in the country's language

    void add(const QWidget* control, const QString& text, const char* what, int needs, int has) {
        const QString name = controlName(control);
        misfits.push_back({country, window, name,
                           QString("%1 %2 %3 \"%4\": %5 needs %6 px, has %7")
                               .arg(country, window, name, QString(text).replace('\n', "|"), what)
                               .arg(needs)
                               .arg(has)});
    }
    void width(const QWidget* control, const QString& text, int needs, int has) {
        if (needs > has) add(control, text, "width", needs, has);
    }
    void height(const QWidget* control, const QString& text, int needs, int has) {
        if (needs > has) add(control, text, "height", needs, has);
    }
    void reads(const QWidget* control, const QString& shownText) {
        if (shownText.trimmed().isEmpty()) return;
        if (kept(window, control)) return;
        const QString name = controlName(control);
        // The model's name is a value wherever it stands (the status bar, the age message).
        QString text = shownText;
        for (const QString& model : {Status_Bar_Model_Text(), strSelectMachine})
            if (!model.trimmed().isEmpty()) text.remove(model.trimmed(), Qt::CaseInsensitive);
        if (const QString fault = languageFault(text); !fault.isEmpty())
            foreign << QString("%1 %2 %3 \"%4\": %5").arg(country, window, name, QString(text).replace('\n', "|"), fault);
    }
};

// Lists of notation a clinic types or reads as it is: models, pedometer kinds,
// date and time patterns, port numbers and line settings, ID lengths.
bool notationList(const QComboBox* combo) {
    static const QStringList kNotation = {
        "cobMachine",           "cobLifeCorderSelect",   "cobOptionDateFormat",   "cobOptionTimeFormat",
        "cobIdNumLength",       "cobSerialCom1Port",     "cobSerialCom1Baudrate", "cobSerialCom1DataBit",
        "cobSerialCom1Parity",  "cobSerialCom1StopBit",  "cobSerialCom2Port",     "cobSerialCom2Baudrate",
        "cobSerialCom2DataBit", "cobSerialCom2Parity",   "cobSerialCom2StopBit",
    };
    return kNotation.contains(combo->objectName());
}

// Every text the window shows, for its language; controls placed outside the
// window's area are not seen.
void readTexts(Fit_Report& r, QWidget* form) {
    r.reads(form, form->windowTitle());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || !form->rect().intersects(QRect(w->mapTo(form, QPoint(0, 0)), w->size())))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->textFormat() != Qt::RichText && label->pixmap().isNull()) r.reads(label, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) r.reads(button, button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w)) r.reads(box, box->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i)) r.reads(tabs, tabs->tabText(i));
        } else if (auto* grid = qobject_cast<platform::FlexGrid*>(w)) {
            for (int c = 0; grid->Rows() > 0 && c < grid->Cols(); ++c)
                if (grid->ColWidth(c) > 0) r.reads(grid, grid->TextMatrix(0, c));
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; !tree->isHeaderHidden() && c < tree->columnCount(); ++c)
                if (!tree->isColumnHidden(c)) r.reads(tree, tree->headerItem()->text(c));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (!notationList(combo))
                for (int i = 0; i < combo->count(); ++i) r.reads(combo, combo->itemText(i));
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            std::function<void(const QList<QAction*>&)> entries = [&](const QList<QAction*>& actions) {
                for (QAction* a : actions) {
                    if (!a->isVisible() || a->isSeparator()) continue;
                    r.reads(bar, a->text());
                    if (a->menu()) entries(a->menu()->actions());
                }
            };
            entries(bar->actions());
        }
    }
}

void checkLabel(Fit_Report& r, const QLabel* label) {
    const QString text = label->textFormat() == Qt::RichText ? QString() : platform::Caption_Display_Text(label->text());
    if (text.trimmed().isEmpty() || label->pixmap().isNull() == false) return;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        // A message box lays its text out itself: the height it gives the text is what the text needs.
        const int needed = label->objectName() == QLatin1String("qt_msgbox_label")
                               ? label->heightForWidth(label->width())
                               : metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).height();
        r.height(label, text, needed, room.height() + 1);
        return;
    }
    r.width(label, text, textWidth(label->font(), text), room.width() + 1);
    r.height(label, text, textLines(text) * metrics.height(), room.height() + 2);
}

void checkButton(Fit_Report& r, const QAbstractButton* button) {
    const QString text = platform::Caption_Display_Text(button->text());
    if (text.trimmed().isEmpty()) return;
    const QStyle* style = button->style();
    int indicator = 4;  // a push button's frame
    if (qobject_cast<const QCheckBox*>(button))
        indicator = style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    else if (qobject_cast<const QRadioButton*>(button))
        indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    if (!button->icon().isNull()) indicator += button->iconSize().width();
    r.width(button, text, indicator + textWidth(button->font(), text), button->width());
    r.height(button, text, textLines(text) * QFontMetrics(button->font()).height(), button->height());
}

void checkCombo(Fit_Report& r, const QComboBox* combo) {
    // Room for the drop-down arrow.
    const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6;
    for (int i = 0; i < combo->count(); ++i)
        r.width(combo, combo->itemText(i), textWidth(combo->font(), combo->itemText(i)) + arrow, combo->width());
}

// The width a grid cell needs for a text: the text, the style's margin on both
// sides of it and the grid line.
int cellNeeds(const platform::FlexGrid* grid, const QString& text) {
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return textWidth(grid->font(), text) + 2 * margin + 1;
}

void checkGrid(Fit_Report& r, const platform::FlexGrid* grid) {
    if (grid->Rows() < 1) return;
    for (int c = 0; c < grid->Cols(); ++c) {
        if (grid->ColWidth(c) <= 0) continue;
        const QString header = grid->TextMatrix(0, c).trimmed();
        if (!header.isEmpty()) r.width(grid, header, cellNeeds(grid, header), grid->columnWidth(c));
    }
}

// A menu bar too low or narrow for its menus moves them behind its extension button.
void checkMenuBar(Fit_Report& r, const QMenuBar* bar) {
    for (QAction* menu : bar->actions()) {
        if (!menu->isVisible() || menu->text().isEmpty()) continue;
        const QRect place = bar->actionGeometry(menu);
        const QString text = platform::Caption_Display_Text(menu->text());
        if (place.isEmpty() || place.bottom() >= bar->height())
            r.add(bar, text, "height", bar->sizeHint().height(), bar->height());
        else
            r.width(bar, text, place.right() + 1, bar->width());
    }
}

// A read-only text shows each of its lines whole on one line of its box.
void checkTextBox(Fit_Report& r, const QPlainTextEdit* box) {
    if (!box->isReadOnly()) return;
    const int room = box->viewport()->width() - 2 * static_cast<int>(box->document()->documentMargin());
    // A line of models ("[ OBRU / MIRDA / TENBRIA 2.5 ] ") names them.
    static const QRegularExpression models(R"(^\[ [A-Z0-9. ]+( / [A-Z0-9. ]+)+\] $)");
    for (const QString& line : box->toPlainText().split('\n')) {
        r.width(box, line, textWidth(box->font(), line), room);
        if (!models.match(line).hasMatch()) r.reads(box, line);
    }
}

// Measures every control of the window that is shown with it.
Fit_Report check(const QString& window, QWidget* form) {
    // A text changed since the last layout pass (the status bar's clock) has its room first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Fit_Report r{strMultiCountry, window, {}, {}};
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || w->width() <= 0) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) checkLabel(r, label);
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) checkButton(r, button);
        else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (!box->title().isEmpty())
                r.width(box, box->title(), textWidth(box->font(), platform::Caption_Display_Text(box->title())) + 12,
                        box->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) checkCombo(r, combo);
        else if (auto* grid = qobject_cast<platform::FlexGrid*>(w)) checkGrid(r, grid);
        else if (auto* bar = qobject_cast<QMenuBar*>(w)) checkMenuBar(r, bar);
        else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) checkTextBox(r, box);
    }
    readTexts(r, form);
    return r;
}

// The longest values the main window must show in full.
void checkLongestValues(Fit_Report& r) {
    const QString id(20, '0');
    const QLineEdit* idBox = frmTorvanel.txtMemberInfo[0];
    r.width(idBox, id, textWidth(idBox->font(), id) + 8, idBox->width());
    // The strip over the member panel: the member's ID and the model in use.
    const QLabel* stripId = frmTorvanel.lblDisplayTodayMemberID;
    r.width(stripId, id, textWidth(stripId->font(), id), stripId->contentsRect().width());
    const QLabel* stripModel = frmTorvanel.lblDisplayTodayMachine;
    for (const char* model : {"DELKAR DORE II", "MIRDA 4.4 DORE", "OBRU 6.6 DORE", "TRELLIMAR 527", "PLUSOMRE 414",
                              "SUVO 582 DORE"})
        r.width(stripModel, model, textWidth(stripModel->font(), model), stripModel->contentsRect().width());
    const QString female = frmTorvanel.optGender[1]->text();
    for (platform::FlexGrid* grid : {frmTorvanel.GridMemberInfo, frmTorvanel.GridVerifyMemberInfo}) {
        if (grid->ColWidth(1) > 0) r.width(grid, id, cellNeeds(grid, id), grid->columnWidth(1));
        // A row's bold value of exactly the cell's room is drawn cut: a pixel more for its fractional advance.
        if (grid->ColWidth(4) > 0) r.width(grid, female, cellNeeds(grid, female) + 1, grid->columnWidth(4));
    }
}


// Adds what a window's walk found to what the test found.
void append(Fit_Report& to, const Fit_Report& from) {
    to.misfits.insert(to.misfits.end(), from.misfits.begin(), from.misfits.end());
    to.foreign << from.foreign;
}

// With TORVANEL_WINDOW_PICTURES=<folder>, each window measured is also saved there
// as <country>-<window>.png, to look at for missing glyphs and English captions.
void savePicture(const QString& window, QWidget* form) {
    const QString folder = qEnvironmentVariable("TORVANEL_WINDOW_PICTURES");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    form->grab().save(folder + "/" + strMultiCountry + "-" + window + ".png");
}

// Measures the window with each page of its tab strips shown in turn.
Fit_Report measured(const QString& window, QWidget* form) {
    savePicture(window, form);
    Fit_Report r = check(window, form);
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(form)) continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabVisible(i)) continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            savePicture(window + "-" + QString::number(i), form);
            append(r, check(window, form));
        }
        tabs->setCurrentIndex(shown);
    }
    return r;
}

struct Window_Steps {
    const char* name;
    std::function<void()> show;
    std::function<void()> ready;  // once it is up, before it is measured
    std::function<void()> close;  // closes it as its user does (a window that refuses other ways)
};

// Opens a window of the program (modal or not) and measures it while it is up.
void measureWindow(const Window_Steps& steps, Fit_Report& found) {
    const char* const name = steps.name;
    const std::function<void()>& close = steps.close;
    bool wasMeasured = false;
    {
        While_Window_Open driver(name, [&](QWidget* w) {
            if (steps.ready) steps.ready();
            append(found, measured(name, w));
            wasMeasured = true;
            if (close) close();
        });
        steps.show();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!wasMeasured && w->objectName() == name && w->isVisible()) {
            append(found, measured(name, w));
            wasMeasured = true;
            w->close();
        }
    QCoreApplication::processEvents();
    EXPECT_TRUE(wasMeasured) << name << " did not open in " << strMultiCountry.toStdString();
}

bool known(const Misfit& m) {
    for (const Known_Misfit& k : kKnownMisfits)
        if ((!*k.country || m.country == k.country) && m.window == k.window && m.control == k.control) return true;
    return false;
}

// The member every window shows: a woman with the longest ID, three
// measurements of today (three points of one day) and one of a week ago.
const QString kMemberId(20, QLatin1Char('0'));

void addMemberWithMeasurements() {
    const QString id = kMemberId.left(17) + "123";
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, weight, IsKgLb, measure_date, "
        "measure_time, fill_finish_state) VALUES (?, 'Kim Minsu', '0', '1980-04-25', 2, 162.5, 58.2, 0, ?, "
        "'09:05:00', -1)",
        {id, QDate::currentDate().toString("yyyy-MM-dd")});
    const qint64 member = objTodayMeasureDB.LastAutoNumber();
    const std::pair<int, const char*> moments[] = {{-7, "10:00:00"}, {0, "09:05:00"}, {0, "12:30:00"}, {0, "18:45:00"}};
    double weight = 59.4;
    for (const auto& [days, time] : moments) {
        const QString date = QDate::currentDate().addDays(days).toString("yyyy-MM-dd");
        objTodayMeasureDB.Execute(
            "INSERT INTO member_data (pinfo_index, id_number, mname, sex, age, height, weight, pbf_rate, bmi, "
            "received_date, received_time, measure_date, measure_time, IsKgLb) "
            "VALUES (?, ?, 'Kim Minsu', '0', 46, 162.5, ?, 27.5, 22.1, ?, ?, ?, ?, 0)",
            {member, id, weight, date, time, date, time});
        weight -= 0.4;
    }
}

// The main window shows the member and the measurement just received for her.
void showMemberAndMeasurement() {
    Received_Measure_Values = {};
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    v.strReceivedMemberName = "Kim Minsu";
    v.sngReceivedHeight = 162.5f;
    v.sngReceivedWeight = 58.2f;
    v.strReceivedSex = "0";
    v.intReceivedAge = 46;
    v.body_age = 44;
    v.pbf_rate = 27.5f;
    v.mbf_quantity = 16.0f;
    v.lbm_quantity = 42.2f;
    v.tbw_quantity = 30.9f;
    v.bmi = 22.1f;
    v.fat = "6.5";
    v.std_weight = 55.4f;
    v.whr_rate = 0.86f;
    v.bmr = 1280;
    v.calory = "1920";
    v.impedance = 512;
    strReceivedMemberID = kMemberId.left(17) + "123";
    dtReceivedDate = QDate::currentDate();
    dtReceivedTime = QTime(18, 45, 0);
    Grid_Display_Measure_Data();
}

// The member entry's refusals, each as its message box shows it (checked for
// fit and language like a window); the member is shown again afterwards.
void measureRefusals(Fit_Report& found) {
    FrmTorvanel_Controls& f = frmTorvanel;
    platform::msgboxClearShown();
    const bool letters = tfCharIDState;
    struct Typed {
        QLineEdit* box;
        Entry_Field field;
        bool letters;
        const char* text;
    };
    const Typed typed[] = {
        {f.txtMemberInfo[0], Entry_Field::Member_ID_Digits, false, "12A"},
        {f.txtMemberInfo[0], Entry_Field::Member_ID_Digits, false, "12'"},
        {f.txtMemberInfo[0], Entry_Field::Member_ID_Letters, true, "KIM 12"},
        {f.txtMemberInfo[3], Entry_Field::Height, true, "17a"},
        {f.txtMemberInfo[9], Entry_Field::Weight, true, "6x"},
    };
    for (const Typed& t : typed) {
        tfCharIDState = t.letters;
        t.box->setText(t.text);
        Member_Entry_Filter(*t.box, t.field);
    }
    tfCharIDState = letters;
    // Each rule of the check broken in turn, the others kept.
    const QString birth = platform::vbFormatDate(QDate(1980, 4, 25), strDateFormat);
    const QString impossible = platform::vbFormatDate(QDate(1980, 2, 28), strDateFormat).replace("28", "30");
    const QString child = platform::vbFormatDate(QDate::currentDate().addYears(-2), strDateFormat);
    const struct {
        int box;  // -1 the birth date
        QString text;
    } broken[] = {{0, ""}, {1, ""}, {-1, ""}, {-1, impossible}, {-1, child}, {3, ""}, {3, "250"}};
    for (const auto& b : broken) {
        f.txtMemberInfo[0]->setText("123");
        f.txtMemberInfo[1]->setText("Kim Minsu");
        f.mskBirthDay->SetText(birth);
        f.txtMemberInfo[3]->setText("162.5");
        if (b.box < 0 && b.text.isEmpty()) f.mskBirthDay->clear();
        else if (b.box < 0) f.mskBirthDay->SetText(b.text);
        else f.txtMemberInfo[static_cast<size_t>(b.box)]->setText(b.text);
        Checked_Insert_Update_Possible_State();
    }
    const std::vector<platform::ShownMessage> shown = platform::msgboxShown();
    platform::msgboxClearShown();
    EXPECT_EQ(shown.size(), std::size(typed) + std::size(broken)) << strMultiCountry.toStdString();
    int n = 0;
    for (const platform::ShownMessage& m : shown) {
        QMessageBox box(frmTorvanel.form);
        platform::Msgbox_Prepare(box, m.text, m.style, "Torvanel");
        box.setObjectName("refusal");
        box.show();
        box.adjustSize();
        QCoreApplication::processEvents();
        append(found, measured("refusal-" + QString::number(n++), &box));
    }
    GridMemberInfo_RowColChange();
}

// The country changed in the administrator settings while the main window is
// open, the settings window open too: both are measured in the new country's
// language, and the notice that the country's menus come at the next start.
void measureCountryChange(const char* country, Fit_Report& found) {
    While_Window_Open settings("frmManagerOption", [&](QWidget* w) {
        Select_Option_List_Text(cobCountry, country);
        platform::msgboxClearShown();
        Manager_Option_cmdApply_Click();
        QCoreApplication::processEvents();
        append(found, measured("frmManagerOption-changed", w));
        for (const platform::ShownMessage& m : platform::msgboxShown()) {
            QMessageBox box(w);
            platform::Msgbox_Prepare(box, m.text, m.style, "Torvanel");
            box.setObjectName("notice");
            box.show();
            QCoreApplication::processEvents();
            append(found, measured("frmManagerOption-notice", &box));
        }
        platform::msgboxClearShown();
        w->close();
    });
    Show_frmManagerOption();
    EXPECT_TRUE(settings.ran());
    EXPECT_EQ(strMultiCountry, country);
    QCoreApplication::processEvents();
    Fit_Report r = measured("frmTorvanel-changed", frmTorvanel.form);
    checkLongestValues(r);
    append(found, r);
}

class TextFit : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The texts the program ships, in every country.
        for (const QString& name : QDir(TORVANEL_SOURCE_DATA_DIR).entryList({"Language*.ini"}, QDir::Files)) {
            QFile::remove(program + name);
            ASSERT_TRUE(QFile::copy(QString(TORVANEL_SOURCE_DATA_DIR "/") + name, program + name));
        }
        savedIdLength = intUsedIDNumberLength;
        savedPedometerMember = Torvanel_Member_Info_For_LifeCorder;
        savedPedometer = structLifeCorderFix;
        savedPedometerKind = strLifeCorderSelect;
        savedPedometerState = byteLifeCorderLinkState;
        addMemberWithMeasurements();
    }
    void TearDown() override {
        Received_Measure_Values = {};
        strReceivedMemberID.clear();
        intUsedIDNumberLength = savedIdLength;
        Torvanel_Member_Info_For_LifeCorder = savedPedometerMember;
        structLifeCorderFix = savedPedometer;
        strLifeCorderSelect = savedPedometerKind;
        byteLifeCorderLinkState = savedPedometerState;
        MainWindowTest::TearDown();
    }
    int savedIdLength = 0;
    LifeCorder_Torvanel_Member_Info savedPedometerMember;
    LifeCorder_Data_Info savedPedometer;
    QString savedPedometerKind;
    uint8_t savedPedometerState = 0;
};

}  // namespace

TEST_F(TextFit, EveryWindowsTextsFitTheirControlsInEveryCountry) {
    Fit_Report found;
    for (size_t c = 0; c < std::size(kCountries); ++c) {
        const char* const country = kCountries[c];
        SCOPED_TRACE(country);
        strMultiCountry = country;
        Country_Date_Format_Apply(country);
        intUsedIDNumberLength = 20;
        QMainWindow* main = showReady();
        showMemberAndMeasurement();
        QCoreApplication::processEvents();  // the status bar lays out its panels
        Fit_Report r = measured("frmTorvanel", main);
        checkLongestValues(r);
        append(found, r);
        const Window_Steps windows[] = {
            {"frmStartWindow", [] { Show_frmStartWindow(); }, {}, {}},
            {"frmManagerOption", [] { Show_frmManagerOption(); }, {}, {}},
            {"frmIDSetting", Show_frmIDSetting, {}, {}},
            {"frmMeasureResult", Show_frmMeasureResult, {}, {}},
            {"frmSearchMemberMeasureData", Show_frmSearchMemberMeasureData, {}, {}},
            {"frmMemberGraph", Show_frmMemberGraph, member_graph::cmdDisplayGraph_Click, {}},
            {"frmUseExcelObject", Show_frmUseExcelObject, {}, {}},
            {"frmResultPaperOption", Show_frmResultPaperOption, {}, {}},
            {"frmTorvanelAbout", Show_frmTorvanelAbout, {}, {}},
            {"frmUnitSelect", Show_frmUnitSelect, {}, {}},
            {"frmBackUp", Show_frmBackUp, {}, {}},
            {"frmRestore", Show_frmRestore, {}, {}},
            {"frmPortScan", [] { Show_frmPortScan(false); }, {}, {}},
            {"frmInterfaceManager", Show_frmInterfaceManager, {}, {}},
            {"frmLogoMaker", Show_frmLogoMaker, {}, {}},
            {"frmLifeCorderDataView", Show_frmLifeCorderDataView, {}, {}},
            {"frmSelectLifeCorderMember", Show_frmSelectLifeCorderMember, {}, {}},
            {"frmUsedMemberLifeCorderCpuNo", Show_frmUsedMemberLifeCorderCpuNo, {}, {}},
            // The member to send is the one in the member boxes.
            {"frmSendMemberInfo",
             [] {
                 frmTorvanel.txtMemberInfo[0]->setText("000123");
                 frmTorvanel.txtMemberInfo[1]->setText("Kim Minsu");
                 Show_frmSendMemberInfo(false);
             },
             {},
             {}},
            // The read-and-save window of a pedometer read for a woman with the
            // longest ID, shown as its reading has ended. It closes through its
            // Close button only, which asks whether to save: No.
            {"frmVuviData",
             [] {
                 Torvanel_Member_Info_For_LifeCorder = {QString(20, '0'), "Kim Minsu"};
                 structLifeCorderFix = LifeCorder_Data_Info{};
                 structLifeCorderFix.cpu_no = "A12345";
                 structLifeCorderFix.id = "123";
                 structLifeCorderFix.date = QDate(2013, 4, 19);
                 structLifeCorderFix.time = QTime(14, 5, 9);
                 structLifeCorderFix.gender = 0;
                 structLifeCorderFix.age = 45;
                 structLifeCorderFix.height = 172;
                 structLifeCorderFix.weight = 71;
                 strLifeCorderSelect = "VUVI";
                 Show_frmVuviData();
             },
             frmVuviData_Form_Activate,
             [] {
                 platform::msgboxQueueAnswer(platform::vbNo);
                 frmVuviData.cmdClose->click();
             }},
        };
        for (const Window_Steps& w : windows) measureWindow(w, found);
        measureRefusals(found);
        measureCountryChange(kCountries[(c + 1) % std::size(kCountries)], found);
        closeWindow();
        ASSERT_TRUE(All_Database_Openning());  // the window's close ended the run's databases
    }
    QStringList unknown;
    for (const Misfit& m : found.misfits)
        if (!known(m)) unknown << m.line;
    unknown.removeDuplicates();
    EXPECT_TRUE(unknown.isEmpty()) << "texts cut by their controls (country window control \"text\"):\n"
                                   << unknown.join('\n').toStdString();
    found.foreign.removeDuplicates();
    EXPECT_TRUE(found.foreign.isEmpty()) << "texts not in the country's language (country window control \"text\"):\n"
                                         << found.foreign.join('\n').toStdString();
}
