#include "shell/frm_duplicate_member.h"

bool tfDuplicateMemberWindowOpen = false;

void Show_frmDuplicateMember() {}
