#include "shell/member_search.h"

std::array<int16_t, 2> intSearchOptionChecked{};
bool tfTelSearchMode = false;
bool tfMeasureResultWindowOpen = false;

void Connect_Member_Search_Events() {}
void mnuPopupSearchOption_Click(int16_t) {}
void Search_Option_State_lstSearchContent_Setting(int16_t) {}
void txtSearchContent_SetFocus() {}
void txtSearchContent_Search() {}
void List_Box_Hidden() {}
