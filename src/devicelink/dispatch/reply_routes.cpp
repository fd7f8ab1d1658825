#include "devicelink/dispatch/reply_routes.h"

#include "devicelink/link_state.h"
#include "devicelink/logo/logo_transfer.h"
#include "devicelink/transfer/member_transfer.h"
#include "foundation/logs.h"

// Each transfer comes with its own rules; the machine-state routes live in
// control/machine_states.

void Transfer_Reply_Code_Rules(Link_Model_Group group, const QString& field) {
    Fill_LogSave("FUNCTIOM", "Transfer_Reply_Code_Rules", 4);
    if (byteLinkTransferState == 1) Member_Transfer_Reply_Code_Rules(group, field);
    if (byteLinkTransferState == 2) Logo_Transfer_Reply_Code_Rules(group, field);
}
