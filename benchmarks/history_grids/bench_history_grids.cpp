// bench_history_grids [--runs N] [--shots DIR] [--only LETTERS]
//
// One member with 10,000 measurements (every column with a value, about five a
// day over 2,000 days) on a fresh install. Each window's work is timed beside a
// flat anchor done in the same run, and the ratio printed (target: 2 times):
//   (a) the measurement list searched by ID;
//   (b) the export window searched by ID range, (c) by period;
//       anchor for (a) to (c): the same 10,000 rows' 32 columns read into a flat
//       table model of 10,000 x 32 texts shown in a table view;
//   (d) the trend graph of one item: its point query, range queries and drawing;
//       anchor: the item's 10,000 values read by one query and drawn as a bare
//       polyline on a picture of the same size.
// Medians of N runs (5 by default), wall time and the thread's processor time. Exits with 1 when a ratio is over 2.
// --shots DIR saves the trend graph's picture as drawn (PNG) and both grids' windows there, to compare
// the pixels of two builds. --only runs only the windows named (say "d", or "bc").
// The trace is off, as on a program whose log switches are off.
#include "../support/bench_install.h"
#include "../support/bench_measurements.h"
#include "../support/bench_timing.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "history/frm_measure_result.h"
#include "history/frm_member_graph.h"
#include "history/frm_search_member_measure_data.h"
#include "history/member_graph_draw.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/picture_box.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kMeasures = 10000;
constexpr int kCols = 32;
const QString kID = "00000001";
int gRuns = 5;
QString gShots;
QString gOnly = "abcd";
bool Runs(const char* letters) {
    for (const char* l = letters; *l; ++l)
        if (gOnly.contains(QLatin1Char(*l))) return true;
    return false;
}

void Shot(const QImage& image, const char* name) {
    if (gShots.isEmpty()) return;
    QDir().mkpath(gShots);
    image.save(gShots + "/" + name);
}


using Timing = Bench_Timing;

Timing medianMs(const std::function<void()>& body) { return Bench_Median_Ms(gRuns, body); }

bool report(const char* what, Timing value, Timing anchor) {
    const double ratio = value.wall / anchor.wall, cpuRatio = value.cpu / anchor.cpu;
    const bool ok = ratio <= 2.0;
    std::printf("%-40s %8.1f ms  anchor %7.1f ms  ratio %5.2f (target 2) %s   processor %7.1f / %6.1f ms = %5.2f\n",
                what, value.wall, anchor.wall, ratio, ok ? "PASS" : "FAIL", value.cpu, anchor.cpu, cpuRatio);
    std::fflush(stdout);
    return ok;
}

// The flat anchor: texts in one vector, the view told once.
class Flat_Model : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return rows; }
    int columnCount(const QModelIndex& = {}) const override { return kCols; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return cells[static_cast<size_t>(index.row() * kCols + index.column())];
    }
    void fill() {
        beginResetModel();
        cells.clear();
        cells.reserve(static_cast<size_t>(kMeasures) * kCols);
        platform::Database db = Open_Database_File(Today_Measure_DataBase_Path());
        QStringList names;
        const auto columns = db.TableColumns("member_data");
        for (int c = 0; c < kCols && c < static_cast<int>(columns.size()); ++c) names << columns[static_cast<size_t>(c)].name;
        platform::Recordset rs = db.OpenRecordset("SELECT " + names.join(", ") +
                                                  " FROM member_data WHERE id_number = ? ORDER BY received_date, received_time",
                                                  {kID});
        rows = 0;
        for (; !rs.IsEOF(); rs.MoveNext(), ++rows)
            for (int c = 0; c < kCols; ++c) cells.push_back(rs.Fields(c).toText());
        endResetModel();
    }
    std::vector<QString> cells;
    int rows = 0;
};

Timing anchorGrid(QWidget* parent) {
    QTableView view(parent);
    Flat_Model model;
    view.setModel(&model);
    view.resize(800, 500);
    view.show();
    return medianMs([&] {
        model.fill();
        view.viewport()->repaint();
    });
}

// The item's values read in one query and drawn as one polyline.
Timing anchorPolyline(int width, int height, const QString& start, const QString& end) {
    return medianMs([&] {
        platform::Database db = Open_Database_File(Today_Measure_DataBase_Path());
        platform::Recordset rs = db.OpenRecordset(
            "SELECT weight FROM member_data WHERE id_number = ? AND received_date BETWEEN ? AND ? "
            "ORDER BY received_date, received_time",
            {kID, start, end});
        std::vector<double> values;
        double low = 1e300, high = -1e300;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            values.push_back(rs.Fields(0).toDouble());
            low = std::min(low, values.back());
            high = std::max(high, values.back());
        }
        std::vector<QPointF> points(values.size());
        const double span = high > low ? high - low : 1;
        for (size_t k = 0; k < values.size(); ++k)
            points[k] = QPointF(k * width / double(values.size()), height - (values[k] - low) / span * height);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.drawPolyline(points.data(), static_cast<int>(points.size()));
    });
}

void While_Shown(const std::function<QDialog*()>& form, const std::function<void()>& steps) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, form, steps] {
        if (!form() || !form()->isVisible()) return;
        poll->stop();
        steps();
        if (form()) form()->reject();
        poll->deleteLater();
    });
    poll->start();
}

int Filled_Rows(const platform::FlexGrid* grid) {
    int n = 0;
    for (int r = 1; r < grid->Rows() && !grid->TextMatrix(r, 0).isEmpty(); ++r) ++n;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) gRuns = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--shots") && i + 1 < argc) gShots = QDir(argv[++i]).absolutePath();
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) gOnly = QString::fromLocal8Bit(argv[++i]);
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.noSuchPorts = false}) || !All_Database_Openning()) return 2;
    {
        platform::Database db = Open_Database_File(Today_Measure_DataBase_Path());
        if (!Fill_Bench_Measurements(db, 1, kMeasures)) return 2;
    }
    strSelectMachine = "QALM 610";
    strMultiCountry = "ENGLISH";
    strDateFormat = "yyyy-mm-dd";
    strShortDateFormat = "yyyy-mm-dd";
    intUsedIDNumberLength = 8;
    tfCharIDState = false;
    tfCurrentIsKgLb = false;
    const QDate first(2011, 1, 1), last(2018, 12, 31);
    bool ok = true;
    int status = 0;

    // (a) the measurement list.
    if (Runs("a")) While_Shown([] { return frmMeasureResult.form; }, [&] {
        FrmMeasureResult_Controls& w = frmMeasureResult;
        w.dtpSearchStartDate->setDate(first);
        w.dtpSearchEndDate->setDate(last);
        w.txtSearchContent->setText(kID);
        const Timing list = medianMs([] {
            measure_result::txtSearchContent_Search();
            QCoreApplication::processEvents();
        });
        if (w.GridNormalMeasure->TextMatrix(kMeasures, 2) != kID) {
            std::printf("measurement list not filled as expected\n");
            status = 3;
        }
        ok &= report("(a) measurement list, 10,000 rows", list, anchorGrid(w.form));
        Shot(w.form->grab().toImage(), "measurement-list.png");
    });
    if (Runs("a")) Show_frmMeasureResult();

    // (b), (c) the export window.
    if (Runs("bc")) While_Shown([] { return frmSearchMemberMeasureData.form; }, [&] {
        FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
        const Timing anchor = anchorGrid(w.form);
        w.optSearchOption[0]->setChecked(true);
        search_measure_data::optSearchOption_Click(0);
        w.txtSearchIDStart->setText(kID);
        w.txtSearchIDEnd->setText(kID);
        const Timing byId = medianMs([] {
            search_measure_data::cmdSearchData_Click();
            QCoreApplication::processEvents();
        });
        if (Filled_Rows(w.GridNormalMeasure) != kMeasures) {
            std::printf("export grid by ID holds %d rows\n", Filled_Rows(w.GridNormalMeasure));
            status = 3;
        }
        ok &= report("(b) export window by ID, 10,000 rows", byId, anchor);
        w.optSearchOption[1]->setChecked(true);
        search_measure_data::optSearchOption_Click(1);
        w.dtpSearchStartDate->setDate(first);
        w.dtpSearchEndDate->setDate(last);
        const Timing byPeriod = medianMs([] {
            search_measure_data::cmdSearchData_Click();
            QCoreApplication::processEvents();
        });
        if (Filled_Rows(w.GridNormalMeasure) != kMeasures) {
            std::printf("export grid by period holds %d rows\n", Filled_Rows(w.GridNormalMeasure));
            status = 3;
        }
        ok &= report("(c) export window by period, 10,000 rows", byPeriod, anchor);
        Shot(w.form->grab().toImage(), "export-window.png");
    });
    if (Runs("bc")) Show_frmSearchMemberMeasureData();

    // (d) the trend graph of one item.
    for (const member_graph::Graph_Item& item : member_graph::kGraphItems) *item.display = false;
    tfWeightGraphDisplay = true;
    if (Runs("d")) While_Shown([] { return frmMemberGraph.form; }, [&] {
        FrmMemberGraph_Controls& w = frmMemberGraph;
        w.lblDisplayGraphMemberID->setText(kID);
        w.dtpSearchStartDate->setDate(first);
        w.dtpSearchEndDate->setDate(last);
        member_graph::cmdDisplayGraph_Click();
        const QString start = first.toString("yyyy-MM-dd"), end = last.toString("yyyy-MM-dd");
        if (member_graph::Get_Data_Member_Measure_Info(kID, start, end, "weight", 0) != kMeasures) status = 3;
        const Timing graph = medianMs([&] {
            member_graph::Get_Data_Member_Measure_Info(kID, start, end, "weight", 0);
            member_graph::Draw_Graph_Measure_Data(kID, start, end, "weight", 0);
        });
        const platform::PictureBox* picture = w.picMeasureInfoGraph[0];
        ok &= report("(d) trend graph, 10,000 points", graph, anchorPolyline(picture->width(), picture->height(), start, end));
        Shot(w.picMeasureInfoGraph[0]->Canvas().Image(), "trend-graph.png");
    });
    if (Runs("d")) Show_frmMemberGraph();
    if (status) {
        std::printf("a window did not show what was expected (%d)\n", status);
        return status;
    }
    std::printf("\n%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
