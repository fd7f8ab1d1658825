#include "transfer_fixture.h"

#include "database/database_files.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/transfer/frm_send_member_info.h"
#include "devicelink/transfer/member_transfer.h"
#include "devicelink/transfer/name_image.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/fonts.h"
#include "shell/frm_torvanel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>

bool waitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QByteArray toQt(const analyser_sim::Bytes& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }
analyser_sim::Bytes toSim(const QByteArray& bytes) { return analyser_sim::Bytes(bytes.constData(), bytes.size()); }

QImage referenceNameCanvas(const QString& face, double points, int x, int y, const QString& text) {
    platform::installCountryFontSubstitutions();
    QImage image(224, 24, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(x, y + QFontMetrics(font, &image).ascent()), text);
    return image;
}

QByteArray referenceRaster(const QImage& canvas) {
    QByteArray out(672, '\0');
    for (int row = 0; row < 24; ++row)
        for (int col = 0; col < 224; ++col)
            if (qGray(canvas.pixel(col, row)) < 128) out[row * 28 + col / 8] = static_cast<char>(out[row * 28 + col / 8] | (0x80 >> (col % 8)));
    return out;
}

PtyAnalyser::PtyAnalyser(const char* model) : sim(*analyser_sim::findModel(model)) {
    std::string error;
    if (!sim.open(&error)) ADD_FAILURE() << "pseudo-terminal: " << error;
    notifier_ = std::make_unique<QSocketNotifier>(sim.masterFd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { sim.pump(); });
    tick_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick_, &QTimer::timeout, [this] { sim.pump(); });
    tick_.start(2);
}

PtyAnalyser::~PtyAnalyser() { notifier_.reset(); }

int PtyAnalyser::countStartingWith(const analyser_sim::Bytes& prefix) const {
    int n = 0;
    for (const auto& b : sim.fromProgram())
        if (b.rfind(prefix, 0) == 0) ++n;
    return n;
}

void TransferTest::SetUp() {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    Frame_Receive_Initialize();
    intSendMemberTimerMs = 10;  // ticks 15, 30 and 100 come after 0.15, 0.3 and 1 s
    intNameImagePauseMs = 100;
    byteNameImageSendStep = 0;
    tfMemberTransComplete = tfBeforeMeasureDataExist = tfBeforeMeasureDataSent = false;
    intUsedIDNumberLength = 6;
}

void TransferTest::TearDown() {
    Unload_frmSendMemberInfo();
    Real_Time_Poll_Stop();
    All_Close_Comport(true);
    pty.reset();
    intSendMemberTimerMs = 100;
    byteLinkTransferState = 0;
    byteMemberListSource = 1;
    Frame_Receive_Initialize();
    MainWindowTest::TearDown();
}

PtyAnalyser& TransferTest::start(const char* model, const char* country) {
    strSelectMachine = model;
    strMultiCountry = country;
    pty = std::make_unique<PtyAnalyser>(model);
    mapPort(1, QString::fromStdString(pty->sim.slavePath()));
    load();
    Serial_Port_Setting();
    EXPECT_TRUE(tfCom1PortOpen);
    Real_Time_Poll_Stop();  // the tests look at the transfer's frames only
    byteMemberListSource = 2;
    return *pty;
}

double TransferTest::addMember(const QString& id, const QString& name, const QDate& birthday, double height,
                               const char* sex) {
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, height, weight, calory, IsKgLb) "
        "VALUES (?, ?, ?, ?, ?, 60, 2, 0)",
        {id, name, sex, birthday, static_cast<float>(height)});
    const double pindex = static_cast<double>(objTodayMeasureDB.LastAutoNumber());
    platform::FlexGrid* grid = frmTorvanel.GridVerifyMemberInfo;
    grid->setRows(2);
    platform::Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info WHERE id_num = ?", {id});
    Display_Grid_Member_Info(grid, 1, rs);
    grid->setRow(1);
    return pindex;
}

void TransferTest::addMeasurement(double pindex, const QString& id, const QString& name, const QDate& date,
                                  const QString& time, double height, double weight, double fatMass, double muscle) {
    objTodayMeasureDB.Execute(
        "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, height, weight, "
        "mbf_quantity, muscle_quantity, height_xposition_for_runo, height_yposition_for_runo, IsKgLb) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 10, 10, 0)",
        {static_cast<long long>(pindex), id, name, date, QTime::fromString(time, "hh:mm:ss"), static_cast<float>(height),
         static_cast<float>(weight), static_cast<float>(fatMass), static_cast<float>(muscle)});
}
