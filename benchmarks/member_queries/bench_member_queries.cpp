// Member and measurement queries on a Today_Measure.mdb of 100,000 members and
// 1,000,000 measurements (ten per member over ten days): the member lookup by ID
// and by name that fills the entry panel and makes room in the member list, a
// member's record set (all and up to a moment), and the first page of the
// member list (50 members written into the grid). Each is timed many times with
// members picked at random after one untimed run; the median, the 95th
// percentile and the slowest run are shown. Exits with 1 when a median exceeds
// its limit: 5 ms for the lookups and the record set, 50 ms for the first page.
// Other queries are timed for information. The trace is off, as on a program
// whose log switches are off.
#include "database/database_files.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "platform/dao.h"
#include "../support/bench_install.h"
#include "../support/bench_members.h"
#include "platform/flexgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kMembers = 100000;
constexpr int kMeasurements = 1000000;

void fill() {
    platform::Database db = Open_Database_File(Today_Measure_DataBase_Path());
    db.BeginTrans();
    Insert_Bench_Members(db, kMembers, "'1984-05-06'");
    db.Execute("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ? - 1) "
               "INSERT INTO member_data (pinfo_index, machine_name, mname, id_number, received_date, received_time, "
               "measure_date, measure_time, height, weight, pbf_rate, bmi, bmr, impedance, IsKgLb) "
               "SELECT (x % ?) + 1, 'EZA 461', 'Member ' || ((x % ?) + 1), substr('0000000000' || ((x % ?) + 1), -10), "
               "date('2024-01-01', '+' || (x / ?) || ' days'), '10:11:12', date('2024-01-01', '+' || (x / ?) || ' days'), "
               "'10:11:12', 170.5, 70.25, 22.5, 24.1, 1650, 480, 0 FROM n",
               {kMeasurements, kMembers, kMembers, kMembers, kMembers, kMembers});
    db.CommitTrans();
}

struct Timing {
    double median = 0;
    double p95 = 0;
    double slowest = 0;
};

// Runs `body` once untimed, then `runs` times with a random member number
// (1..kMembers) each; `reset` runs untimed after each.
Timing timeRuns(int runs, const std::function<void(int)>& body, const std::function<void()>& reset = {}) {
    std::vector<double> ms;
    QElapsedTimer t;
    body(1);
    if (reset) reset();
    for (int k = 0; k < runs; ++k) {
        const int member = QRandomGenerator::global()->bounded(kMembers) + 1;
        t.start();
        body(member);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        if (reset) reset();
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back()};
}

QString memberId(int member) { return QString("%1").arg(member, 10, 10, QChar('0')); }

bool report(const char* what, const Timing& t, double limit) {
    const bool ok = limit <= 0 || t.median <= limit;
    std::printf("%-42s median %8.3f, 95%% %8.3f, slowest %8.3f ms", what, t.median, t.p95, t.slowest);
    if (limit > 0) std::printf("  (limit %.0f ms) %s\n", limit, ok ? "ok" : "TOO SLOW");
    else std::printf("  (for information)\n");
    return ok;
}

// An entry panel of real controls and a member list showing its first page.
std::unique_ptr<QWidget> makePanel() {
    auto form = std::make_unique<QWidget>();
    Member_Panel_Controls& p = MemberPanel;
    p.txtMemberIndex = new QLineEdit(form.get());
    for (auto& box : p.txtMemberInfo) box = new QLineEdit(form.get());
    p.txtHeightFeet = new QLineEdit(form.get());
    p.txtHeightInch = new QLineEdit(form.get());
    p.optGender[0] = new QRadioButton("Male", form.get());
    p.optGender[1] = new QRadioButton("Female", form.get());
    p.cobMemberInfo = new QComboBox(form.get());
    p.cobMemberInfo->addItems({"1", "2", "3", "4", "5"});
    p.comTargetPbf = new QComboBox(form.get());
    p.comTargetPbf->addItem("Off");
    p.comWrestlerMode = new QComboBox(form.get());
    p.comWrestlerMode->addItems({"Off", "College", "High School"});
    p.mskBirthDay = new platform::MaskEdBox(form.get());
    p.GridTemporaryMemberData = new platform::FlexGrid(form.get());
    p.GridTemporaryMemberData->setRows(15);
    p.GridMemberInfo = new platform::FlexGrid(form.get());
    p.GridMemberInfo->setCols(21);
    return form;
}

Sql_Query firstPageQuery() { return {"SELECT * FROM member_info", {}, "ORDER BY pindex LIMIT 50", {}}; }

}  // namespace

int main(int argc, char** argv) {
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/false);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.programFolders = false, .noSuchPorts = false})) return 2;
    QElapsedTimer t;
    t.start();
    fill();
    std::printf("filling 100,000 members, 1,000,000 rows: %.1f s\n", static_cast<double>(t.elapsed()) / 1000);
    if (!Bench_Reopen_Databases()) return 2;
    strSelectMachine = "EZA 461";

    const auto form = makePanel();
    platform::FlexGrid& list = *MemberPanel.GridMemberInfo;
    {
        Sql_Query q = firstPageQuery();
        platform::Recordset rs = Open_Filtered_Recordset(q);
        MemberInfo_Record_Display_To_Grid(rs, &list);
    }
    const auto keepFirstPage = [&] { list.setRows(51); };

    bool ok = true;
    for (const char* model : {"EZA 461", "TRELLIMAR 520"}) {
        strSelectMachine = model;
        std::printf("\nmodel %s\n", model);
        ok &= report("member lookup by ID (panel and list)", timeRuns(300, [](int m) {
                         if (!Search_Member_Data_IDNumber_Name(memberId(m), 0)) std::exit(3);
                     }, keepFirstPage), 5);
        ok &= report("member lookup by name (panel and list)", timeRuns(300, [](int m) {
                         if (!Search_Member_Data_IDNumber_Name("member " + QString::number(m), 1)) std::exit(3);
                     }, keepFirstPage), 5);
        ok &= report("member's record set, all measurements", timeRuns(300, [](int m) {
                         if (GetMember_Record_Set(m, "", "", 0).RecordCount() != 10) std::exit(3);
                     }), 5);
        ok &= report("member's record set up to a moment", timeRuns(300, [](int m) {
                         if (GetMember_Record_Set(m, "2024/01/05", "10:11:12", 1).RecordCount() != 5) std::exit(3);
                     }), 5);
        auto grid = std::make_unique<platform::FlexGrid>();
        grid->setCols(21);
        ok &= report("first page of the member list (50 rows)", timeRuns(50, [&](int) {
                         Sql_Query q = firstPageQuery();
                         platform::Recordset rs = Open_Filtered_Recordset(q);
                         MemberInfo_Record_Display_To_Grid(rs, grid.get());
                         if (grid->Rows() != 51) std::exit(3);
                     }, [&] { grid->setRows(2); }), 50);
        report("duplicate test by name", timeRuns(100, [](int m) {
                   Duplicate_Search_Member_Data_IDNumber_Name("Member " + QString::number(m), 1);
               }), 0);
        report("newest measurement of an ID", timeRuns(100, [](int m) {
                   if (!Get_Measure_Last_Data(memberId(m)).IsOpen()) std::exit(3);
               }), 0);
        QListWidget ids;
        report("ID suggestion list (its first entries of 100,000 IDs)", timeRuns(3, [&](int) {
                   Search_Option_Data_AddItem_To_ListBox_for_Member(0, &ids);
               }), 0);
    }
    std::printf("\n%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
