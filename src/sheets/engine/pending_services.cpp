/*
 * Answers with fixed empty results: the pedometer average logs its call and returns 0, and the
 * window getters return empty strings, whatever the column.
 */
#include "sheets/engine/pending_services.h"

#include "foundation/logs.h"

int32_t Get_DATA_DEE_LifeCorder_Average_Graph(const QString&, const QString&, const QString&, bool, const QString&,
                                               const QString&) {
    Fill_LogSave("FUNCTIOM", "Get_DATA_DEE_LifeCorder_Average_Graph", 4);
    return 0;
}

QString frmMeasureResult_GridNormalMeasure_Current(int) { return {}; }
QString frmMeasureResult_txtMemberIndex() { return {}; }
QString frmMeasureResult_lblDisplayMemberID() { return {}; }
