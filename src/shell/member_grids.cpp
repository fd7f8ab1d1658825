#include "shell/member_grids.h"

int16_t intGridSortColumn = 0;
int32_t lngMeasureRowCount = 0;

void Connect_Member_Grid_Events() {}
void All_Grid_Display() {}
void All_GridMemberInfo_Display() {}
void mnuViewAllMemberList_Click() {}
void mnuClearAllMemberList_Click() {}
void GridMemberInfo_RowColChange() {}
void RowColChange_Display_Member_Info(platform::FlexGrid*, int16_t) {}
int16_t RowCol_Change_Display_Grid_Member_Measure_Info_SQL(platform::FlexGrid*, const QString&) { return 0; }
void All_Clear_Measure_Info_Grid() {}
void Clear_Measure_Info_Grid(platform::FlexGrid*, uint8_t) {}
void Selected_Grid_Color_Setup(platform::FlexGrid*) {}
void Sort_Grid_By_Column(platform::FlexGrid*, int32_t, int16_t) {}
