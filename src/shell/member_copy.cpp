#include "shell/member_copy.h"

void Display_Member_Info_From_Selected_Grid_Index(platform::Recordset&, platform::FlexGrid*) {}
void DisPlay_TempGrid_Member_Info(platform::FlexGrid*, platform::Recordset&) {}
void Change_Display_Member_Info_Grid(platform::FlexGrid*, platform::FlexGrid*, int32_t, int16_t, bool) {}
