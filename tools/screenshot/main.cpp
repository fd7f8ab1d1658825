// torvanel-screenshot: walks a new user's way to a result sheet in the real
// program and saves a picture of the screen. Meant for a display such as Xvfb:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" torvanel-screenshot --out sheet.png
//       [--model "DELKAR DORE II"] [--country ENGLISH] [--tab 0] [--save-panel] [--logo]
//       [--value mbf_quantity=200 ...] [--scroll 50] [--blood-settings] [--page-out page.png]
//       [--export-dir DIR] [--comment-viewer] [--pedometer-days 14] [--child [--history 3]] [--login-out login.png]
//       [--main-window] [--measured-main-out main.png] [--measurements 5] [--windows-out PREFIX]
//       [--member optimal|over-fat|lean]
//
// A fresh installation is made in a temporary folder with the model and country
// chosen; the program starts as usual (login with the default user), the member
// 123 is registered, the analyser simulator sends a measurement over a
// pseudo-terminal (taken now, with the simulator's body composition and limits
// for the model, as torvanel-analyser-sim's "measure" sends it), the member is chosen and RESULT PAGE pressed; the screen is
// saved once the sheet window has drawn its pages. With --logo the way is the
// logo's instead: MAKE LOGO, a logo drawn with the mouse and saved (the first
// picture), then "Trans Logo" and the send button, and the transfer window once
// the analyser has taken the logo (the second picture, "-trans" before ".png").
// With --blood-settings a blood-pressure monitor is played on a second
// pseudo-terminal and the picture shows its settings window, opened from the
// menu "ELK Blood Manager(&K)". With --comment-viewer the picture shows the
// PYRANO comment viewer, opened by the main window's hidden button. With --login-out
// the login window is also saved before the login; with --main-window the picture
// is the main window right after the login; --measured-main-out also saves the main
// window with the measured member chosen, before RESULT PAGE. With --export-dir the exchange with the outside
// program is switched on (text and picture files into DIR) and RESULT PAGE is
// pressed once the export of the measurement has written them. With
// --pedometer-days a reading of the simulated maker's pedometer (that many days
// up to the measurement's day) is stored for the member before the measurement, as the pedometer's
// read-and-save window stores it; --tab 3 then shows the pedometer page. With --child --history N
// the child has N earlier children's measurements, half a year apart, for the growth chart's history
// (for PLUSOMRE 414 --child also switches on its growth-line option, so the sheet is the children's).
// With --member the member's body fat is the standard share of the age and sex
// (optimal), 10 points over it (over-fat) or 7 under it (lean); by default the
// usual share of the B.M.I. and age. With --measurements N
// the analyser sends N measurements of the member, a week apart up to now, each a little
// heavier and fatter the earlier it is. With --windows-out PREFIX the way ends, instead of
// RESULT PAGE, in the windows that show the member's measurements, each saved as
// PREFIX-<window>.png once it shows them: the main window (main), the measurement list
// (measure-list), the export window with every measurement found (export), the trend graph
// drawn (graph), and the graph's print and save dialogs (print-dialog, save-dialog).
//
// The run has a runtime folder of its own, so copies run side by side. Nobody
// answers message boxes: one that shows ends the run (exit status 5) with its
// text on standard error, and a step that does not come within 30 s ends it
// with what was awaited and what was found.
#include "analyser_sim.h"
#include "body_model.h"
#include "blood_monitor_sim.h"

#include "database/database_files.h"
#include "database/log_user_pedometer_tables.h"
#include "database/record_layouts.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/settings_values.h"
#include "devicelink/logo/frm_logo_trans.h"
#include "foundation/member_id.h"
#include "history/frm_measure_result.h"
#include "history/frm_member_graph.h"
#include "history/frm_search_member_measure_data.h"
#include "logoeditor/frm_logo_maker.h"
#include "pedometer/lifecorder_records.h"
#include "pedometer/lifecorder_store.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "platform/vuvi_simulator.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/result_real_print.h"
#include "sheets/engine/sheet_state.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "shell/startup.h"
#include "shell/torvanel_commands.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Runs `step` every 20 ms until it says it is done; gives up after 30 s, with
// `detail` (when given) saying what was found instead.
void waitThen(const char* what, const std::function<bool()>& step, const std::function<QString()>& detail = {}) {
    // Owned by the application, so a run that ends before the step came leaves nothing behind.
    auto* timer = new QTimer(QCoreApplication::instance());
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [timer, started, step, what, detail] {
        if (started->hasExpired(30000)) {
            const QString found = detail ? detail() : QString();
            std::fprintf(stderr, "torvanel-screenshot: gave up waiting for %s%s%s\n", what, found.isEmpty() ? "" : ": ",
                         qPrintable(found));
            QCoreApplication::exit(1);
            timer->stop();
            return;
        }
        if (step()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(20);
}

// Nobody answers a message box on this way: one that shows (a second copy of the
// program refused, a failed step) ends the run with its text instead of waiting.
int gMessageShown = 0;
void endOnMessageBox() {
    auto* watch = new QTimer(QCoreApplication::instance());
    QObject::connect(watch, &QTimer::timeout, [watch] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            std::fprintf(stderr, "torvanel-screenshot: the program shows a message and waits for an answer: %s\n",
                         qPrintable(box->text()));
            watch->stop();
            gMessageShown = 5;
            box->reject();
            QCoreApplication::exit(gMessageShown);
            return;
        }
    });
    watch->start(100);
}

QWidget* topLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// The member's ID as the installation writes it (padded to its ID length).
QString memberId() { return Get_ID_Format("123", QString(std::max(intUsedIDNumberLength, 0), '0')); }

// A logo such as the logo editor saves, for the sheet's logo place.
void saveDemoLogo(const QString& path) {
    QImage logo(264, 68, QImage::Format_RGB888);
    logo.fill(QColor(0x1f, 0x3a, 0x5f));
    QPainter p(&logo);
    p.setPen(Qt::white);
    p.setFont(QFont("DejaVu Sans", 22, QFont::Bold));
    p.drawText(logo.rect(), Qt::AlignCenter, "Example Clinic");
    p.end();
    logo.save(path, "BMP");
}

void saveScreen(const QString& out) {
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    if (!screen.save(out)) std::fprintf(stderr, "torvanel-screenshot: cannot write %s\n", qPrintable(out));
}

void mouse(QWidget* w, QEvent::Type type, QPoint at) {
    QMouseEvent ev(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// A drag on the canvas with the tool `tool` (a tool box button).
void drawWith(int tool, QPoint from, QPoint to) {
    if (auto* b = frmLogoMaker.form->findChild<QAbstractButton*>(QString("optTools_%1").arg(tool))) b->click();
    QWidget* canvas = frmLogoMaker.picPaint;
    mouse(canvas, QEvent::MouseButtonPress, from);
    for (int i = 1; i <= 8; ++i) mouse(canvas, QEvent::MouseMove, from + (to - from) * i / 8);
    mouse(canvas, QEvent::MouseButtonRelease, to);
}

// MAKE LOGO, a drawn logo saved; Trans Logo, the send button, the completion.
void logoWay(analyser_sim::Analyser& analyser, const QString& out) {
    QString trans = out;
    if (trans.endsWith(".png")) trans.chop(4);
    trans += "-trans.png";
    waitThen("the logo editor", [out] {
        if (!frmLogoMaker.form || !frmLogoMaker.form->isVisible()) return false;
        drawWith(kToolRectangle, {8, 8}, {60, 50});
        drawWith(kToolFill, {30, 30}, {30, 30});
        drawWith(kToolEllipse, {70, 10}, {120, 55});
        drawWith(kToolLine, {130, 50}, {200, 8});
        drawWith(kToolPencil, {205, 50}, {230, 20});
        drawWith(kToolText, {140, 30}, {140, 30});
        frmLogoMaker.txtText->setText("TORVANEL");
        QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(frmLogoMaker.txtText, &enter);
        mnuSave_Click();
        if (auto* b = frmLogoMaker.form->findChild<QAbstractButton*>("optTools_4")) b->click();  // the pencil again
        QTimer::singleShot(300, [out] {
            saveScreen(out);
            frmLogoMaker.cmdLogoTrans->click();
        });
        return true;
    });
    waitThen("the transfer window", [&analyser, trans] {
        if (!frmLogoTrans.form || !frmLogoTrans.form->isVisible()) return false;
        frmLogoTrans.cmdTransLogoFile->click();
        waitThen("the analyser's logo", [&analyser, trans] {
            if (!analyser.receivedLogo || !frmLogoTrans.lblLogoStateDispaly ||
                frmLogoTrans.lblLogoStateDispaly->text() == "Logo Trans Process")
                return false;
            QTimer::singleShot(500, [trans] {
                saveScreen(trans);
                frmLogoTrans.form->close();
                QCoreApplication::exit(0);
            });
            return true;
        });
        return true;
    });
}

// Why the analyser cannot send `text` as one field of its record, or "" when it
// can: a comma would split the field, and the QMT group's receiver blanks every
// byte but "/", digits, "A" to "F", "+", "-", ":" and ";" (so "0.92" arrives as
// "0 92", no number: such a model sends hundredths, "92").
QString fieldTextProblem(const analyser_sim::Model& model, const QString& text) {
    for (const QChar ch : text) {
        const char c = ch.toLatin1();
        if (c == ',') return QStringLiteral("a comma splits the field in two");
        if (!model.blocks) continue;
        const bool carried = c == '/' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == '+' ||
                             c == '-' || c == ':' || c == ';';
        if (!carried)
            return QString("the %1 sends only digits, A to F, \"/\", \"+\", \"-\" and \":\" in a field (\"%2\" "
                           "arrives as a blank); give the value as the analyser does, e.g. in tenths or "
                           "hundredths without a decimal point")
                .arg(QString::fromLatin1(model.name), ch);
    }
    return {};
}

// The program's answers that refuse a measurement (it then asks for the record
// again or drops it): the negative reply and the QMT group's resend request.
bool isRefusal(const analyser_sim::Bytes& bytes) {
    static const analyser_sim::Bytes negative("\x02" "D\x15\x03\x5E", 5), qmtResend("\x02\x05\x03\x00\x0A", 5);
    return bytes == negative || bytes == qmtResend;
}

int measurementsSaved() {
    if (!objTodayMeasureDB.IsOpen()) return 0;
    return objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toInt();
}

bool measurementSaved() { return measurementsSaved() > 0; }

// Saves the top-level window `name` as `file` once it is up and `ready` says it
// shows what it should (`prepare` runs once when it is up), then closes it.
void saveWhenShown(const char* name, const QString& file, const std::function<void(QWidget*)>& prepare,
                   const std::function<bool()>& ready) {
    auto prepared = std::make_shared<bool>(false);
    waitThen(name, [=] {
        QWidget* window = topLevel(name);
        if (!window) return false;
        if (!*prepared) {
            *prepared = true;
            if (prepare) prepare(window);
        }
        if (ready && !ready()) return false;
        QTimer::singleShot(300, [window, file] {
            if (!window->grab().save(file)) std::fprintf(stderr, "torvanel-screenshot: cannot write %s\n", qPrintable(file));
            window->close();
        });
        return true;
    });
}

// Saves the screen as `file` while a dialog of the kind T (Qt's own) is up, then
// closes it unanswered. Message boxes before it get their default answer.
template <class T>
void saveQtDialog(const char* what, const QString& file) {
    platform::msgboxSetTestMode(true);
    waitThen(what, [file] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<T*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            platform::msgboxSetTestMode(false);
            QTimer::singleShot(500, [dialog, file] {
                saveScreen(file);
                dialog->reject();
            });
            return true;
        }
        return false;
    });
}

// The windows that show the member's measurements, one after the other (each
// is modal: its Show returns when it is closed), then the end of the run.
void windowsWay(const QString& prefix) {
    if (!frmTorvanel.form->grab().save(prefix + "-main.png"))
        std::fprintf(stderr, "torvanel-screenshot: cannot write %s-main.png\n", qPrintable(prefix));
    const int stored = measurementsSaved();
    saveWhenShown("frmMeasureResult", prefix + "-measure-list.png", {}, [stored] {
        return frmMeasureResult.GridNormalMeasure &&
               frmMeasureResult.GridNormalMeasure->TextMatrix(stored, 0).trimmed().size() > 0;
    });
    Show_frmMeasureResult();
    saveWhenShown(
        "frmSearchMemberMeasureData", prefix + "-export.png",
        [](QWidget*) {
            search_measure_data::optSearchOption_Click(2);  // all data
            search_measure_data::cmdSearchData_Click();
        },
        [] { return !search_measure_data::Search_Running(); });
    Show_frmSearchMemberMeasureData();
    waitThen("the trend graph", [prefix] {
        QWidget* window = topLevel("frmMemberGraph");
        if (!window) return false;
        QTimer::singleShot(0, [window, prefix] {
            member_graph::cmdDisplayGraph_Click();
            QTimer::singleShot(300, [window, prefix] {
                if (!window->grab().save(prefix + "-graph.png"))
                    std::fprintf(stderr, "torvanel-screenshot: cannot write %s-graph.png\n", qPrintable(prefix));
                // Qt's own dialogs over it: the print dialog, then the save dialog.
                saveQtDialog<QPrintDialog>("the print dialog", prefix + "-print-dialog.png");
                member_graph::cmdGraphPrint_Click();
                saveQtDialog<QFileDialog>("the save dialog", prefix + "-save-dialog.png");
                member_graph::cmdSaveImage_Click();
                window->close();
            });
        });
        return true;
    });
    Show_frmMemberGraph();
    QCoreApplication::exit(0);
}

}  // namespace

// A reading of the simulated maker's pedometer, `days` days up to `lastDay`,
// read block by block into the pedometer records and stored for the member.
bool storePedometerReading(int days, const QDate& lastDay) {
    platform::Simulated_Pedometer_Image image;
    image.info.id = "123";
    image.info.age = 40;
    image.info.height = 1685;
    image.info.weight = 612;
    for (int d = 1; d <= days; ++d)
        image.days.push_back(platform::Simulated_Sample_Day(d, days, lastDay));
    structLifeCorderFix = LifeCorder_Data_Info{};
    if (Convert_Flash_Manage_ByteArray(platform::Simulated_Info_Block(image.info, days)) != 0) return false;
    intLifeCorderDayCount = static_cast<int16_t>(std::max(structLifeCorderFix.memory_days, structLifeCorderFix.page_now));
    LifeCorder_Record_Data_Structure_Init();
    for (int d = 1; d <= intLifeCorderDayCount && d <= days; ++d)
        if (FlashData_ConvertByteArray2Struct(platform::Simulated_Day_Block(image.info, image.days[static_cast<size_t>(d - 1)]),
                                              arrayLifeCorderRecordData[static_cast<size_t>(d)]) != 0)
            return false;
    const bool stored = Store_LifeCorder_Reading(memberId());
    if (qEnvironmentVariableIsSet("TORVANEL_SCREENSHOT_DEBUG")) {
        const platform::Recordset rs = objLifeCorderDB.OpenRecordset(
            "SELECT COUNT(*) AS n, MAX(lc_data_date) AS last, MAX(lc_data_cpu_no) AS cpu, MAX(lc_data_torvanel_id) AS id "
            "FROM life_corder_record_data");
        std::fprintf(stderr, "pedometer: %s days, last %s, pedometer %s, member %s\n", qPrintable(rs.Fields("n").toText()),
                     qPrintable(rs.Fields("last").toText()), qPrintable(rs.Fields("cpu").toText()),
                     qPrintable(rs.Fields("id").toText()));
    }
    return stored;
}

// `count` earlier children's measurements of the member, half a year apart up to
// half a year ago, each with its growth ranks: the growth chart plots them in its
// history before the analyser's measurement.
void storeChildHistory(int count) {
    const platform::Recordset member =
        objTodayMeasureDB.OpenRecordset("SELECT pindex FROM member_info WHERE id_num = ?", {memberId()});
    if (member.IsEOF()) return;
    for (int k = 1; k <= count; ++k) {
        const QDate day = QDate::currentDate().addMonths(-6 * k);
        const double age = 10 - 0.5 * k, height = 140.5 - 3 * k, weight = 35.2 - 1.5 * k;
        const analyser_sim::Chart_Point h = analyser_sim::Height_Chart_Point(age, height),
                                        w = analyser_sim::Weight_Chart_Point(age, weight);
        objTodayMeasureDB.Execute(
            "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, measure_date, "
            "measure_time, sex, age, height, weight, pbf_rate, runo_kids_state, height_for_runo, weight_for_runo, "
            "height_xposition_for_runo, height_yposition_for_runo, weight_xposition_for_runo, "
            "weight_yposition_for_runo) VALUES (?, ?, 'Dana Example', ?, '10:00:00', ?, '10:00:00', '0', ?, ?, ?, 18, "
            "-1, ?, ?, ?, ?, ?, ?)",
            {member.Fields(0), memberId(), day, day, std::max(10 - k / 2, 1), height, weight,
             480 - 25 * k + 40 * (k % 2), 560 - 30 * k, h.x, h.y, w.x, w.y});
    }
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Saves a screen picture of a result sheet reached as a new user would.");
    parser.addHelpOption();
    parser.addOption({"out", "The PNG file to write.", "file"});
    parser.addOption({"model", "Analyser model.", "model", "DELKAR DORE II"});
    parser.addOption({"country", "Country setting.", "country", "ENGLISH"});
    parser.addOption({"member", "The member's body fat: optimal, over-fat or lean.", "kind"});
    parser.addOption({"tab", "Tab of the sheet window to show.", "n", "0"});
    parser.addOption({"save-panel", "Open the sheet window's JPEG save panel before the picture is taken."});
    parser.addOption({"value", "A field of the measurement record as the analyser sends it, by its column name, "
                               "in the analyser's units (W.H.R. 0.92 as whr_rate=92; repeatable; fields not given "
                               "are 0).", "column=text"});
    parser.addOption({"scroll", "How far down the page is scrolled, in percent.", "percent", "0"});
    parser.addOption({"pounds", "The member is kept in pounds and feet-inches (height 66.3 in)."});
    parser.addOption({"child", "The member is a child of ten (140.5 cm, 35.2 kg)."});
    parser.addOption({"history", "With --child: store this many earlier children's measurements of the member, half "
                                 "a year apart, before the analyser's (the growth chart's history).", "n", "0"});
    parser.addOption({"logo", "Draw a logo in the logo editor and send it instead."});
    parser.addOption({"blood-settings", "Show the blood-pressure monitor settings window instead."});
    parser.addOption({"comment-viewer", "Show the PYRANO comment viewer instead (the main window's hidden "
                                        "PYRANO COMMENT CONFIRM button)."});
    parser.addOption({"login-out", "Also write a picture of the login window before the login.", "file"});
    parser.addOption({"main-window", "Show the main window after the login instead."});
    parser.addOption({"measured-main-out", "Also write a picture of the main window with the member chosen and "
                                           "its measurement shown, before RESULT PAGE.", "file"});
    parser.addOption({"print-pdf", "After the picture, print the sheet from its window into this PDF file.", "file"});
    parser.addOption({"page-out", "Also write the whole picture of the shown tab's page.", "file"});
    parser.addOption({"export-dir", "Switch the export of measurements on, writing its text and JPEG files here.",
                      "dir"});
    parser.addOption({"pedometer-days", "Store a reading of the simulated pedometer with this many days up to the measurement's day "
                                        "for the member before the measurement.", "days", "0"});
    parser.addOption({"measurements", "How many measurements of the member the analyser sends, a week apart up to now.",
                      "n", "1"});
    parser.addOption({"windows-out", "End in the windows that show the member's measurements, saved as "
                                     "<prefix>-<window>.png, instead of RESULT PAGE.", "prefix"});
    parser.addOption({"program-dir", "Program folder (Language.ini, DATAFILE).", "dir", TORVANEL_PROGRAM_FILES});
    parser.process(app);
    if (!parser.isSet("out")) parser.showHelp(2);
    const QString out = parser.value("out");
    const QString model = parser.value("model");
    if (parser.isSet("member") && !QStringList{"optimal", "over-fat", "lean"}.contains(parser.value("member"))) {
        std::fprintf(stderr, "torvanel-screenshot: --member is optimal, over-fat or lean\n");
        return 2;
    }

    QTemporaryDir home;
    qputenv("TORVANEL_HOME", (home.path() + "/install").toUtf8());
    // A runtime folder of its own: the copy on this temporary installation is not
    // a second copy of a program running elsewhere on the machine (another run of
    // this tool, the tests), whose lock would refuse it.
    const QString runtime = home.path() + "/runtime";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("TORVANEL_PROGRAM_DIR", parser.value("program-dir").toUtf8());
    const analyser_sim::Model* simModel = analyser_sim::findModel(model.toStdString());
    if (!simModel) {
        std::fprintf(stderr, "torvanel-screenshot: the simulator has no model %s\n", qPrintable(model));
        return 2;
    }
    for (const QString& value : parser.values("value")) {
        const QString problem = fieldTextProblem(*simModel, value.section('=', 1));
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "torvanel-screenshot: --value %s: %s\n", qPrintable(value), qPrintable(problem));
            return 2;
        }
    }
    analyser_sim::Analyser analyser(*simModel);
    std::string error;
    if (!analyser.open(&error)) {
        std::fprintf(stderr, "torvanel-screenshot: %s\n", error.c_str());
        return 2;
    }
    QSocketNotifier notifier(analyser.masterFd(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] { analyser.pump(); });
    QTimer pump;
    QObject::connect(&pump, &QTimer::timeout, [&] { analyser.pump(); });
    pump.start(5);

    // The installation as an administrator left it: the analyser on a port, the
    // model and country chosen.
    INSTALL_ROOT = platform::installRoot();
    strAppPath = platform::programFolder();
    if (!Checking_The_Torvanel_Directory() || !Checking_The_DataBase_File()) return 3;
    saveDemoLogo(Install_Folder("IMAGE") + "Torvanel Logo.BMP");
    QFile conf(INSTALL_ROOT + "Torvanel.conf");
    if (!conf.open(QIODevice::WriteOnly)) return 3;
    conf.write(QString("[Torvanel]\nCom1Device=%1\n").arg(QString::fromStdString(analyser.slavePath())).toUtf8());
    analyser_sim::BloodMonitor monitor;
    const bool bloodSettings = parser.isSet("blood-settings");
    if (bloodSettings) {
        if (!monitor.open(&error)) {
            std::fprintf(stderr, "torvanel-screenshot: %s\n", error.c_str());
            return 2;
        }
        conf.write(QString("Com2Device=%1\n").arg(QString::fromStdString(monitor.slavePath())).toUtf8());
        System_Manager_Option_Table_Handling(2, "UPDATE option_for_serial_port SET use_card_state = ?", {true});
        System_Manager_Option_Table_Handling(
            2, "UPDATE option_for_eachform SET blood_data_received = ?, blood_prp_display = ?, blood_mean_display = ?",
            {true, true, true});
    }
    conf.close();
    const QString exportDir = parser.value("export-dir");
    System_Manager_Option_Table_Handling(2,
                                         "UPDATE option_for_country_machine SET multi_country = ?, select_machine = ?",
                                         {parser.value("country"), model});
    if (parser.isSet("child") && model == QLatin1String("PLUSOMRE 414"))
        System_Manager_Option_Table_Handling(2, "UPDATE option_for_eachform SET omre_runo_display = ?", {true});
    platform::Database_Release_Idle();

    endOnMessageBox();
    if (!Main()) return gMessageShown ? gMessageShown : 4;
    if (!exportDir.isEmpty()) {  // the exchange switched on as in its settings window
        QDir().mkpath(exportDir);
        tfOCSConnectionUsed = tfCheckMakeMeasureText = tfCheckMakeMeasureJPG = true;
        strInterfaceWriteFilePath = QDir(exportDir).absolutePath() + "/";
    }

    const QString loginOut = parser.value("login-out");
    waitThen("the login window", [loginOut] {  // the default user
        QWidget* login = topLevel("frmStartWindow");
        if (!login) return false;
        QTimer::singleShot(loginOut.isEmpty() ? 0 : 300, [login, loginOut] {
            if (!loginOut.isEmpty()) saveScreen(loginOut);
            login->findChild<QLineEdit*>("txtUserPassword")->setText(Default_User_Password());
            login->findChild<QPushButton*>("cmdOK")->click();
        });
        return true;
    });
    if (parser.isSet("main-window")) {
        waitThen("the main window", [out] {
            if (!frmTorvanel.form || !frmTorvanel.form->isVisible()) return false;
            QTimer::singleShot(500, [out] {
                saveScreen(out);
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            });
            return true;
        });
        const int rc = app.exec();
        Torvanel_Software_Terminate();
        return gMessageShown ? gMessageShown : rc;
    }
    if (bloodSettings) {
        waitThen("the main window", [] {
            if (!frmTorvanel.form || !frmTorvanel.form->isVisible()) return false;
            QTimer::singleShot(0, [] { mnuELKManager_Click(0); });  // modal
            return true;
        });
        waitThen("the blood settings window", [out] {
            QWidget* window = topLevel("frmExternalBlood");
            if (!window) return false;
            QTimer::singleShot(300, [out, window] {
                saveScreen(out);
                window->close();
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            });
            return true;
        });
        const int rc = app.exec();
        Torvanel_Software_Terminate();
        return gMessageShown ? gMessageShown : rc;
    }
    if (parser.isSet("comment-viewer")) {
        waitThen("the main window", [] {
            if (!frmTorvanel.form || !frmTorvanel.form->isVisible()) return false;
            QTimer::singleShot(0, [] { frmTorvanel.cmdPyranoCommentDBOpen->click(); });  // modal
            return true;
        });
        waitThen("the comment viewer", [out] {
            QWidget* window = topLevel("frmPyranoCommentView");
            if (!window) return false;
            QTimer::singleShot(300, [out, window] {
                saveScreen(out);
                window->close();
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            });
            return true;
        });
        const int rc = app.exec();
        Torvanel_Software_Terminate();
        return gMessageShown ? gMessageShown : rc;
    }
    if (parser.isSet("logo")) {
        waitThen("the main window", [&] {
            if (!frmTorvanel.form || !frmTorvanel.form->isVisible()) return false;
            QTimer::singleShot(0, cmdSelectSQLDatabase_Click);  // MAKE LOGO, modal
            logoWay(analyser, out);
            return true;
        });
        const int rc = app.exec();
        Torvanel_Software_Terminate();
        return gMessageShown ? gMessageShown : rc;
    }
    const bool pounds = parser.isSet("pounds");
    const bool child = parser.isSet("child");
    const int measurements = std::max(1, parser.value("measurements").toInt());
    int sent = 0;
    // The next measurement: the earlier it is, the heavier and fatter the member.
    const QString kind = parser.value("member");
    const auto sendNext = [&analyser, &sent, measurements, child, kind] {
        const int weeksBefore = measurements - 1 - sent++;
        const std::time_t at = std::time(nullptr) - static_cast<std::time_t>(weeksBefore) * 7 * 24 * 3600;
        localtime_r(&at, &analyser.measurement.when);
        analyser_sim::Measurement& m = analyser.measurement;
        m.weightTenths = (child ? 352 : 612) + 6 * weeksBefore;
        // The body fat asked for: the standard share, or 10 points over it, or 7 under it.
        double shift = 0;
        if (!kind.isEmpty()) {
            const analyser_sim::Body_Input in{m.sex, m.age, m.heightTenths / 10.0, m.weightTenths / 10.0, 0, child};
            shift = analyser_sim::Standard_Body_Fat(in) - analyser_sim::Body_Fat_Share(in) +
                    (kind == "over-fat" ? 10 : kind == "lean" ? -7 : 0.5);
        }
        m.fatShift = shift + 0.4 * weeksBefore;
        analyser.sendMeasurement();
    };
    // True once every measurement is stored; sends the next one when the one before
    // is (the first goes once the member is registered).
    const auto allMeasured = [&sent, measurements, sendNext] {
        const int saved = measurementsSaved();
        if (sent == 0 || saved < sent) return false;
        if (saved < measurements) {
            sendNext();
            return false;
        }
        return true;
    };
    waitThen("the main window", [&] {  // the member, then the analyser's measurement
        if (!frmTorvanel.form || !frmTorvanel.form->isVisible() || !objTodayMeasureDB.IsOpen()) return false;
        objTodayMeasureDB.Execute(
            "INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, IsKgLb, fill_finish_state) "
            "VALUES (?, 'Dana Example', '0', ?, 2, ?, ?, -1)",
            {memberId(), QDate::currentDate().addYears(child ? -10 : -40).addMonths(-2),
             pounds ? 66.3 : child ? 140.5 : 168.5, pounds ? 1 : 0});
        // The measurement is taken now, with the body composition and limits the
        // simulator sends for the model (its layout in the country's variant).
        const std::time_t now = std::time(nullptr);
        localtime_r(&now, &analyser.measurement.when);
        if (const int earlier = parser.value("history").toInt(); child && earlier > 0) storeChildHistory(earlier);
        analyser.measurement.composition = true;
        analyser.measurement.country = parser.value("country").toStdString();
        const std::tm& when = analyser.measurement.when;  // the pedometer's days end on the measurement's day
        if (const int days = parser.value("pedometer-days").toInt();
            days > 0 && !storePedometerReading(days, QDate(when.tm_year + 1900, when.tm_mon + 1, when.tm_mday)))
            std::fprintf(stderr, "torvanel-screenshot: the pedometer reading was not stored\n");
        mnuViewAllMemberList_Click();
        // The member's unit is the program's own business: the decoder and the member
        // list make it current (TRELLIMAR 520 keeps its unit window's).
        analyser.measurement.id = "123";
        analyser.measurement.sex = 0;
        analyser.measurement.age = child ? 10 : 40;
        analyser.measurement.pounds = pounds;
        analyser.measurement.heightTenths = child ? 1405 : 1685;
        const Machine_Protocol_Row layout = Machine_Protocol_Layout(Machine_Type_Code(model), parser.value("country"));
        for (const QString& value : parser.values("value")) {
            const QString column = value.section('=', 0, 0), text = value.section('=', 1);
            for (int c = 0; c < mpc::kColumnCount; ++c) {
                const bool named = column == QLatin1String(Machine_Protocol_Column_Name(static_cast<mpc::Column>(c)));
                if (named && layout.pos[c] >= 0) analyser.measurement.fields[layout.pos[c]] = text.toStdString();
            }
        }
        sendNext();
        return true;
    });
    const int tab = parser.value("tab").toInt();
    const bool savePanel = parser.isSet("save-panel");
    const int scroll = parser.value("scroll").toInt();
    const QString printPdf = parser.value("print-pdf");
    const QString pageOut = parser.value("page-out");
    const QString mainOut = parser.value("measured-main-out");
    const QString windowsOut = parser.value("windows-out");
    waitThen("the measurement", [&] {  // stored: choose the member, press RESULT PAGE
        if (!allMeasured()) return false;
        if (qEnvironmentVariableIsSet("TORVANEL_SCREENSHOT_DEBUG")) {
            const platform::Recordset rs = objTodayMeasureDB.OpenRecordset(
                "SELECT d.id_number, d.received_date, i.lifecorder_cpuno FROM member_data d, member_info i "
                "WHERE d.pinfo_index = i.pindex");
            if (!rs.IsEOF())
                std::fprintf(stderr, "measurement: %s %s, pedometer %s\n", qPrintable(rs.Fields(0).toText()),
                             qPrintable(rs.Fields(1).toText()), qPrintable(rs.Fields(2).toText()));
        }
        if (!exportDir.isEmpty() && QDir(exportDir).entryList({"*.JPG", "*.TXT"}, QDir::Files).size() < 2) return false;
        QTimer::singleShot(0, [mainOut, windowsOut] {
            mnuViewAllMemberList_Click();
            platform::FlexGrid* grid = frmTorvanel.GridMemberInfo;
            for (int row = 1; row < grid->Rows(); ++row)
                if (grid->TextMatrix(row, 1).trimmed() == memberId()) grid->setRow(row);
            frmTorvanel.txtMemberInfo[0]->setText(memberId());
            if (!mainOut.isEmpty()) {
                QCoreApplication::processEvents();
                if (!frmTorvanel.form->grab().save(mainOut))
                    std::fprintf(stderr, "torvanel-screenshot: cannot write %s\n", qPrintable(mainOut));
            }
            if (!windowsOut.isEmpty()) {
                windowsWay(windowsOut);
                return;
            }
            imgShortButton_Click(3);  // modal until the picture is taken
            QCoreApplication::exit(0);
        });
        if (!windowsOut.isEmpty()) return true;
        waitThen("the sheet window", [&, tab, savePanel, scroll, printPdf, pageOut] {
            FrmMemberResultPage_Controls& f = frmMemberResultPage;
            if (!tfResultPageReady || !f.form) return false;
            f.sstabMemberResultPage->setCurrentIndex(tab);
            const std::array<QScrollBar*, 4> bars{f.vscResultPage, f.vscResultSecond, f.vscResultThird,
                                                 f.vscResultLifeCorder};
            if (tab >= 0 && tab < 4) bars[tab]->setValue(bars[tab]->maximum() * scroll / 100);
            if (savePanel) FrmMemberResultPage::lblSaveJpgFile_Click();
            const std::array<platform::PictureBox*, 4> pages{f.picMemberResult, f.picMemberResultSecond,
                                                            f.picMemberResultThird, f.picLifeCorderResult};
            if (!pageOut.isEmpty() && tab >= 0 && tab < 4 && !pages[tab]->Canvas().Image().save(pageOut))
                std::fprintf(stderr, "torvanel-screenshot: cannot write %s\n", qPrintable(pageOut));
            QTimer::singleShot(300, [&, printPdf] {
                const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
                if (!screen.save(out)) std::fprintf(stderr, "torvanel-screenshot: cannot write %s\n", qPrintable(out));
                if (!printPdf.isEmpty()) {  // the window's Print, the printer dialog answered with a PDF file
                    Choose_Result_Printer = [printPdf](QPrinter& printer, QWidget*) {
                        printer.setOutputFormat(QPrinter::PdfFormat);
                        printer.setOutputFileName(printPdf);
                        return true;
                    };
                    FrmMemberResultPage::lblPrint_Click();
                }
                FrmMemberResultPage::cmdClose_Click();
            });
            return true;
        });
        return true;
    }, [&]() -> QString {  // what was there when the wait gave up
        if (!measurementSaved()) return QStringLiteral("no measurement was stored");
        if (exportDir.isEmpty()) return {};
        const QStringList files = QDir(exportDir).entryList(QDir::Files);
        return QString("the export wrote %1 into %2 (a .JPG and a .TXT were awaited)")
            .arg(files.isEmpty() ? QStringLiteral("nothing") : files.join(", "), exportDir);
    });
    analyser.onEvent = [](const analyser_sim::Analyser::Event& e) {
        if (qEnvironmentVariableIsSet("TORVANEL_SCREENSHOT_DEBUG"))
            std::fprintf(stderr, "%s %s\n", e.fromProgram ? "<-" : "->", analyser_sim::printable(e.bytes).c_str());
        else if (e.fromProgram && isRefusal(e.bytes))  // the save failed: the program's error log says why
            std::fprintf(stderr, "torvanel-screenshot: the program refused the measurement (%s)\n",
                         analyser_sim::printable(e.bytes).c_str());
    };
    const int rc = app.exec();
    Torvanel_Software_Terminate();
    return gMessageShown ? gMessageShown : rc;
}
