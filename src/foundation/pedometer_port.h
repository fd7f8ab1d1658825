#pragma once
// What the windows beside the pedometer (the measurement list) take of it: the
// quick presence probe, the member ID the connected pedometer holds, and the
// write of a member's measurement into it. Filled by the pedometer
// (`Connect_Pedometer_Port`, pedometer/lifecorder_upload) at start-up; an empty
// entry answers as if no pedometer were connected.
#include <QString>

#include <functional>

namespace platform {
class Recordset;
}

struct Pedometer_Port {
    std::function<bool()> Simple_LifeCorder_Connect;
    // The ID of the member block last read from the device (`structLifeCorderFix.id`).
    std::function<QString()> Device_Member_ID;
    std::function<bool(const QString& strMemberID, platform::Recordset& rsMeasure)> Lifecorder_Write_Member_Info;
};
extern Pedometer_Port PedometerPort;
