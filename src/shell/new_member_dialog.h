#pragma once
// The new-member dialog frmNewMemberInfo, opened by the decoder for a received
// ID that no member has while registration on the spot is on. It shows the
// received ID, height, age and sex; when its insert button has registered the
// member it sets tfNewMemberInserted and the received member index, ID and name.

// True when the dialog inserted the member; False when it opens, on its skip
// button and when its display timer closes it.
extern bool tfNewMemberInserted;

// Shows the dialog modally and returns when it closes.
void Show_frmNewMemberInfo();
