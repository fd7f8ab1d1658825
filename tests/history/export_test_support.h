#pragma once
// What the export and trend-graph tests share: a window that is shown and run
// through steps with a deadline, measurements put in column by column, and the
// words of children's rows and edema in Language.ini.
#include "database/database_files.h"
#include "platform/dao.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace history_test {

// Runs `steps` once `form()` is a shown window (checked every few milliseconds up
// to a deadline) and closes it afterwards, so a failing test cannot hang in the
// window's modal loop.
class While_Shown {
public:
    While_Shown(std::function<QDialog*()> form, std::function<void()> steps)
        : m_form(std::move(form)), m_steps(std::move(steps)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QDialog* f = m_form();
            if (f && f->isVisible()) {
                m_timer.stop();
                m_ran = true;
                m_steps();
                if (m_form() && m_form()->isVisible()) m_form()->reject();
            } else if (m_deadline.hasExpired()) {
                m_timer.stop();
            }
        });
        m_timer.start();
    }
    bool ran() const { return m_ran; }

private:
    std::function<QDialog*()> m_form;
    std::function<void()> m_steps;
    QTimer m_timer;
    QDeadlineTimer m_deadline{20000};
    bool m_ran = false;
};

using Columns = std::vector<std::pair<const char*, QVariant>>;

// The member the measurements belong to (made when there is none).
inline qint64 Measured_Member() {
    platform::Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT MIN(pindex) FROM member_info");
    if (!rs.Fields(0).IsNull()) return rs.Fields(0).toLong();
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, IsKgLb, measure_date, "
        "measure_time, fill_finish_state) VALUES ('00005', 'Member', '1', '1980-04-05', 1, 172.5, 0, '2013-01-02', "
        "'10:11:12', -1)");
    return objTodayMeasureDB.LastAutoNumber();
}

// One member_data row of member `id` on the day, with the columns given.
inline void Add_Measure(const QString& id, const QString& date, const QString& time, const Columns& columns) {
    QString names = "pinfo_index, id_number, mname, received_date, received_time";
    QString marks = "?, ?, ?, ?, ?";
    platform::DbParams params{Measured_Member(), id, "Member " + id, date, time};
    for (const auto& [column, value] : columns) {
        names += QString(", ") + column;
        marks += ", ?";
        params.push_back(value.isValid() ? platform::DbParam(value) : platform::DbParam());
    }
    objTodayMeasureDB.Execute("INSERT INTO member_data (" + names + ") VALUES (" + marks + ")", params);
}

// `count` rows of member `id`, one every `dayStep` days from `first` (0: all on
// that day), weight 60.0, 60.1, ...
inline void Add_Measures(const QString& id, const QString& first, int count, int dayStep = 1) {
    objTodayMeasureDB.Execute(
        "WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ? - 1) "
        "INSERT INTO member_data (pinfo_index, id_number, mname, sex, age, height, weight, pbf_rate, bmi, "
        "received_date, received_time, IsKgLb) "
        "SELECT ?, ?, 'Member', '1', 40, 172.5, 60 + x / 10.0, 21.5, 22.1, date(?, '+' || (x * ?) || ' days'), "
        "'10:00:00', 0 FROM n",
        {count, Measured_Member(), id, first, dayStep});
}

inline const char* const kWords =
    "[INI_RUNO_COMMENT]\r\n"
    "strPBFUnder=PU\r\nstrPBFStandard=PS\r\nstrPBFLowOver=PL\r\nstrPBFOver=PO\r\n"
    "strBMIUnder=BU\r\nstrBMIStandard=BS\r\nstrBMILowOver=BL\r\nstrBMIOver=BO\r\n"
    "strFATUnder=FU\r\nstrFATStandard=FS\r\nstrFATLowOver=FL\r\nstrFATOver=FO\r\n"
    "strHeigthWeightRunoUnder=Under\r\nstrHeigthWeightRunoOver=Over\r\n"
    "[INI_EDEMA_JUDGE]\r\nstrEDEMA=Edema\r\nstrEDEMALow=Slight\r\nstrEDEMAOptimal=Optimal\r\n";

}  // namespace history_test
