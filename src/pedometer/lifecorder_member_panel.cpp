/*
 * Wires the pedometer controls of the member panel to their two actions and opens the data view
 * for the shown member. Each action can be started from a title, a picture or a push button, and
 * all three end in the same handler. The view opens after the panel fields and then the database
 * confirm the binding.
 */
#include "pedometer/lifecorder_member_panel.h"

#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "pedometer/frm_lifecorder_data_view.h"
#include "pedometer/lifecorder_binding.h"
#include "pedometer/lifecorder_lookups.h"
#include "platform/flexgrid.h"

#include <QLineEdit>
#include <QPushButton>

void Connect_LifeCorder_Member_Panel_Events() {
    const FrmTorvanel_Controls& f = frmTorvanel;
    for (QWidget* control : std::initializer_list<QWidget*>{f.lblLCDataView, f.imgLCDataView})
        if (MainWindowPort.Set_Control_Click) MainWindowPort.Set_Control_Click(control, cmdLifeCorderDataView_Click);
    for (QWidget* control : std::initializer_list<QWidget*>{f.lblLCDataDelete, f.imgLCDataDelete})
        if (MainWindowPort.Set_Control_Click) MainWindowPort.Set_Control_Click(control, cmdLifeCorderDisConnect_Click);
    // The button is also the context object, so the connection ends with it. A second call of this
    // function would connect the lambda again and run the action twice per click.
    if (f.cmdLifeCorderDataView)
        QObject::connect(f.cmdLifeCorderDataView, &QPushButton::clicked, f.cmdLifeCorderDataView,
                         [] { cmdLifeCorderDataView_Click(); });
    if (f.cmdLifeCorderDisConnect)
        QObject::connect(f.cmdLifeCorderDisConnect, &QPushButton::clicked, f.cmdLifeCorderDisConnect,
                         [] { cmdLifeCorderDisConnect_Click(); });
}

void cmdLifeCorderDataView_Click() {
    Fill_LogSave("FUNCTIOM", "cmdLifeCorderDataView_Click", 4);
    const FrmTorvanel_Controls& f = frmTorvanel;
    if (!f.txtMemberInfo[0] || !f.txtMemberInfo[8] || !f.GridMemberInfo) return;
    const QString cpu = f.txtMemberInfo[8]->text().trimmed();
    if (cpu.isEmpty() || f.txtMemberInfo[0]->text().isEmpty()) return;
    // The ID comes from column 1 of the grid's current row; text box 0 is merely tested for being
    // filled.
    const QString id = f.GridMemberInfo->TextMatrix(f.GridMemberInfo->Row(), 1).trimmed();
    if (Exist_Check_LifeCorder_Data(id, cpu)) Show_frmLifeCorderDataView();
}
