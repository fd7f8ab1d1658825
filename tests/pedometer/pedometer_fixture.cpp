/*
 * Runs the pedometer code against a simulated device and lets a test act inside windows that block
 * their caller. SetUp keeps the user settings and clears the link globals, and TearDown detaches
 * the device and puts the settings back. The two waiting helpers start a polling timer and return
 * at once, so they must be called before the timer handler or click that opens the window; their
 * steps then run within that window's event loop. The other helpers insert members, build device
 * images, and read back calls, rows and messages.
 */
#include "pedometer/pedometer_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/measure_records.h"
#include "pedometer/frm_vuvi_data.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_records.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"

#include <QDeadlineTimer>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QLineEdit>
#include <QTimer>

#include <memory>

namespace {
// Holds one watch for the read-and-save window; arming a new one replaces the old one.
std::unique_ptr<QTimer> gWatch;
// Watches that have fired stay here until TearDown, because their callbacks use a plain pointer to
// their own timer.
std::vector<std::unique_ptr<QTimer>> gDialogWatches;
}

void PedometerTest::SetUp() {
    MainWindowTest::SetUp();
    // The settings are copied before the first of them is overwritten below, or TearDown would put
    // the test's own values back.
    savedKind = strLifeCorderSelect;
    saved15Day = tfLifeCorder15Day;
    savedText = tfCheckMakeMeasureText;
    savedCsv = tfCheckMakeMeasureCSV;
    savedJpg = tfCheckMakeMeasureJPG;
    strLifeCorderSelect = "VANTU";
    platform::Vuvi_Set_Backend(&device);
    dblLifeCorderWaitScale = 0;
    byteLifeCorderLinkState = 0;
    intLifeCorderRetryCount = 0;
    tfLifeCorderMemberUploaded = false;
    intLifeCorderDayCount = 0;
    // Days are kept from index 1 on, so one element means that no day has been read yet.
    arrayLifeCorderRecordData.assign(1, LifeCorder_Record_Data{});
    LifeCorder_Data_Info_Structure_Init();
    Torvanel_Member_Info_For_LifeCorder_Init();
}

void PedometerTest::TearDown() {
    // The watches go first: their callbacks hold this fixture, and one firing later would reach a
    // test that has ended.
    gWatch.reset();
    gDialogWatches.clear();
    // The device is a member of the fixture, so the library must let go of it before the fixture
    // is destroyed.
    platform::Vuvi_Set_Backend(nullptr);
    dblLifeCorderWaitScale = 1;
    byteLifeCorderLinkState = 0;
    intLifeCorderRetryCount = 0;
    strLifeCorderSelect = savedKind;
    tfLifeCorder15Day = saved15Day;
    tfCheckMakeMeasureText = savedText;
    tfCheckMakeMeasureCSV = savedCsv;
    tfCheckMakeMeasureJPG = savedJpg;
    Torvanel_Member_Info_For_LifeCorder_Init();
    MainWindowTest::TearDown();
}

void PedometerTest::addMember(const QString& id, const QString& name, bool withMeasurement, const QDate& measured) {
    objTodayMeasureDB.Execute("INSERT INTO member_info (id_num, pname, sungbyul, height) VALUES (?, ?, ?, ?)",
                              {id, name, QString("1"), 170.5});
    // Such a member exists in member_info alone, which is the case of a registered member without
    // a measurement.
    if (!withMeasurement) return;
    // The measurement refers to its member by pindex, which the database gave out in the insert
    // above, so it is read back by ID.
    const platform::Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT pindex FROM member_info WHERE id_num = ?", {id});
    objTodayMeasureDB.Execute(
        "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, height, weight, bmr, "
        "sex, age) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {rs.Fields("pindex").toLong(), id, name, measured, QTime(9, 5), QString("170.5"), QString("65.0"),
         QString("1500"), QString("1"), QString("40")});
}

platform::Simulated_Pedometer_Image PedometerTest::makerImage(const QString& id, int days) {
    platform::Simulated_Pedometer_Image image;
    platform::Simulated_Pedometer_Info& info = image.info;
    info.cpuNo = "A12345";
    info.id = id;
    info.date = QDate(2013, 4, 19);
    info.time = QTime(9, 5);
    info.age = 40;
    // Height and weight are in tenths, so 1705 and 650 match the 170.5 and 65.0 that addMember
    // stores.
    info.height = 1705;
    info.weight = 650;
    info.bmr = 1500;
    for (int d = 1; d <= days; ++d) image.days.push_back(platform::Simulated_Sample_Day(d, days, QDate(2013, 4, 18)));
    return image;
}

void PedometerTest::loadWindowWith(const QString& id) {
    load();
    // The tests call the timer handler themselves; a tick arriving from the event loop would add a
    // reading and upset the call lists.
    frmTorvanel.trmLifeCorder->stop();
    if (id.isEmpty()) return;
    frmTorvanel.GridMemberInfo->setTextMatrix(1, 1, id);
    frmTorvanel.GridMemberInfo->setRow(1);
    frmTorvanel.txtMemberInfo[0]->setText(id);
}

void PedometerTest::whileReadAndSaveOpen(std::function<void()> steps) {
    m_windowRan = false;
    gWatch = std::make_unique<QTimer>();
    gWatch->setInterval(5);
    auto deadline = std::make_shared<QDeadlineTimer>(20000);
    QObject::connect(gWatch.get(), &QTimer::timeout, [this, steps, deadline] {
        QDialog* form = frmVuviData.form;
        // State 6 lasts while the days are being read. A window that closes itself after a failed
        // read is therefore never ready, and m_windowRan stays false.
        const bool ready = form && form->isVisible() && tfVuviDataWindowOpen && byteLifeCorderLinkState != 6;
        if (!ready && !deadline->hasExpired()) return;
        // Stopped before the steps run, since message boxes and windows in them can run event
        // loops of their own, where a live timer would start the steps again.
        gWatch->stop();
        if (!ready) {  // never hang in the modal loop
            // After 20 seconds the window is closed without the steps, so the blocked call returns
            // and the test can fail on m_windowRan.
            if (frmVuviData.form) frmVuviData.form->done(QDialog::Accepted);
            return;
        }
        m_windowRan = true;
        steps();
        if (frmVuviData.form && frmVuviData.form->isVisible()) frmVuviData.form->done(QDialog::Accepted);
    });
    gWatch->start();
}

void PedometerTest::whileDialogOpen(const QString& objectName, std::function<void(QDialog*)> steps) {
    auto watch = std::make_unique<QTimer>();
    QTimer* timer = watch.get();
    timer->setInterval(5);
    auto deadline = std::make_shared<QDeadlineTimer>(20000);
    QObject::connect(timer, &QTimer::timeout, [this, timer, objectName, steps, deadline] {
        QDialog* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == objectName && w->isVisible()) found = qobject_cast<QDialog*>(w);
        if (!found && !deadline->hasExpired()) return;
        timer->stop();
        // When the deadline passes without a window, m_dialogsSeen is left as it was, and that is
        // how a test notices.
        if (!found) return;
        ++m_dialogsSeen;
        // The steps may close and delete the window; the guarded pointer then turns null, and the
        // check below does not touch a dead object.
        const QPointer<QDialog> dialog = found;
        steps(found);
        if (dialog && dialog->isVisible()) dialog->close();
    });
    timer->start();
    gDialogWatches.push_back(std::move(watch));
}

QStringList PedometerTest::callOrder() const {
    QStringList out;
    for (const platform::Vuvi_Call& c : device.Calls()) {
        const QString text = c.routine == "Vuvi_GetStatus" ? c.routine : c.Text();
        // Only status polls are merged, because their number depends on waiting. Other repeated
        // calls stay, such as the two Stops in a row that a bad status causes.
        if (out.isEmpty() || out.back() != text || text != "Vuvi_GetStatus") out << text;
    }
    return out;
}

int PedometerTest::rowCount(const QString& table, const QString& where, const platform::DbParams& params) {
    platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
    const platform::Recordset rs =
        db.OpenRecordset("SELECT count(*) AS n FROM " + table + (where.isEmpty() ? QString() : " WHERE " + where), params);
    return rs.Fields("n").toInt();
}

QStringList PedometerTest::messages() {
    QStringList out;
    for (const platform::ShownMessage& m : platform::msgboxShown()) out << m.text;
    return out;
}
