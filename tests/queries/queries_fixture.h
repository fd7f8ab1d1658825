/*
 * Puts member and measurement rows into a newly prepared installation and supplies the controls
 * and grids that the queries write to. SetUp opens the databases and sets the global settings the
 * queries read, so a test changes only what it is about. Rows go in through addMember and come
 * back through memberById; failures are read from the error log. A test that needs the entry panel
 * calls makePanel, after which the form owns the widgets and the global MemberPanel merely refers
 * to them.
 */
#pragma once
// A fresh installation with its databases open, rows put in with bound
// statements, and an entry panel of real controls for the member queries.
#include "database/database_files.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "support/install_fixture.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <memory>

// The defaults describe a complete member, so a test names only the fields it cares about.
// Designated initializers must follow the order of declaration, which makes that order part of the
// contract. An invalid QVariant() stands for a database null, which is not the same as an empty
// string.
struct Member_Row {
    QString id = "A001";
    QVariant name = "Member";
    QVariant sex = "1";
    QVariant birthday = "1980-04-05";
    QVariant email = QVariant();
    QVariant tel = QVariant();
    QVariant address = QVariant();
    QVariant memo = QVariant();
    QVariant calory = 1;
    QVariant height = 172.5;
    QVariant weight = QVariant();
    QVariant targetPbf = QVariant();
    QVariant wrestler = QVariant();
    QVariant isKgLb = 0;
};

class QueriesTest : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        // An ASSERT inside a helper only leaves that helper; the wrapper makes SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(prepareInstall());
        ASSERT_TRUE(All_Database_Openning());
        // These settings are global and tests change them, so every one the tests rely on is given
        // its value again here.
        strSelectMachine = "EZA 461";
        strMultiCountry = "ENGLISH";
        strDateFormat = "yyyy/mm/dd";
        strShortDateFormat = "dd.mm.yyyy";
        strTimeFormatFixed = "hh:mm:ss";
        tfCurrentIsKgLb = false;
        tfAgeApplyOption = false;
        tfTL520WeightInputFlag = false;
        MemberPanel = {};
    }
    void TearDown() override {
        // Cleared before the form goes, because deleting the form deletes the controls MemberPanel
        // refers to.
        MemberPanel = {};
        form.reset();
        strSelectMachine = "EZA 461";
        tfCurrentIsKgLb = false;
        All_Database_Closing();
        platform::Database_Release_Idle();
        InstallFixture::TearDown();
    }

    // Keeps null and empty apart: an invalid variant becomes an empty parameter, while "" is
    // passed on as a value.
    static platform::DbParam value(const QVariant& v) { return v.isValid() ? platform::DbParam(v) : platform::DbParam(); }

    qint64 addMember(const Member_Row& m) {
        objTodayMeasureDB.Execute(
            "INSERT INTO member_info (id_num, pname, sungbyul, birthday, email, tel_num, address, pmemo, calory, "
            "height, weight, target_pbf, Wrestler_Mode, IsKgLb, measure_date, measure_time, fill_finish_state) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '2024-01-02', '10:11:12', -1)",
            {m.id, value(m.name), value(m.sex), value(m.birthday), value(m.email), value(m.tel), value(m.address),
             value(m.memo), value(m.calory), value(m.height), value(m.weight), value(m.targetPbf), value(m.wrestler),
             value(m.isKgLb)});
        // Must directly follow the insert, since a later one would change the number. Tests
        // compare it with the index shown in the grid and the panel.
        return objTodayMeasureDB.LastAutoNumber();
    }

    qint64 addMeasure(qint64 member, const QString& id, const QString& date, const QString& time,
                      const QVariant& isKgLb = 0) {
        objTodayMeasureDB.Execute(
            "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, measure_date, "
            "measure_time, IsKgLb) VALUES (?, ?, 'Member', ?, ?, ?, ?, ?)",
            {member, id, date, time, date, time, value(isKgLb)});
        return objTodayMeasureDB.LastAutoNumber();
    }

    // The procedures of the errors recorded, an error counted on its row as often as it came.
    QStringList recordedErrors() {
        Error_Log_Repeats_End();
        QStringList out;
        platform::Recordset rs =
            objErrorLogDB.OpenRecordset("SELECT err_function, err_count FROM runtime_err ORDER BY err_index");
        // A row with a count of 3 gives its name three times; a count below 1 still gives it once,
        // so no recorded error gets lost.
        for (; !rs.IsEOF(); rs.MoveNext())
            for (qint64 k = 0; k < std::max<qint64>(1, rs.Fields(1).toLong()); ++k) out << rs.Fields(0).toText();
        return out;
    }

    // An entry panel of real controls, reachable through MemberPanel.
    void makePanel() {
        // Every control has the form as its parent and is freed with it. A second call replaces
        // the form and thereby deletes the controls of the first.
        form = std::make_unique<QWidget>();
        Member_Panel_Controls& p = MemberPanel;
        p.txtMemberIndex = new QLineEdit(form.get());
        for (auto& box : p.txtMemberInfo) box = new QLineEdit(form.get());
        p.txtHeightFeet = new QLineEdit(form.get());
        p.txtHeightInch = new QLineEdit(form.get());
        p.optGender[0] = new QRadioButton("Male", form.get());
        p.optGender[1] = new QRadioButton("Female", form.get());
        p.cobMemberInfo = new QComboBox(form.get());
        p.cobMemberInfo->addItems({"Level 0", "Level 1", "Level 2", "Level 3", "Level 4"});
        p.comTargetPbf = new QComboBox(form.get());
        p.comTargetPbf->addItem("Off");
        // The entry for a value k sits at index k - 2: 3 at index 1 and 30 at index 28.
        for (int k = 3; k <= 30; ++k) p.comTargetPbf->addItem(QString::number(k));
        p.comWrestlerMode = new QComboBox(form.get());
        p.comWrestlerMode->addItems({"Off", "College", "High School"});
        p.mskBirthDay = new platform::MaskEdBox(form.get());
        p.GridTemporaryMemberData = new platform::FlexGrid(form.get());
        p.GridTemporaryMemberData->setRows(15);
        p.GridMemberInfo = new platform::FlexGrid(form.get());
        p.GridMemberInfo->setCols(21);
    }

    // A member grid of the main window's shape, every cell of rows 1.. holding "old".
    std::unique_ptr<platform::FlexGrid> memberGrid(int rows, int cols = 21) {
        // The grid has no parent, so the returned pointer is its only owner and a test can destroy
        // it early.
        auto grid = std::make_unique<platform::FlexGrid>();
        grid->setCols(cols);
        grid->setRows(rows);
        for (int r = 1; r < rows; ++r)
            for (int c = 0; c < cols; ++c) grid->setTextMatrix(r, c, "old");
        return grid;
    }

    platform::Recordset memberById(const QString& id) {
        return objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info WHERE id_num = ?", {id});
    }

    // Empty until makePanel is called; resetting it deletes all panel controls.
    std::unique_ptr<QWidget> form;
};
