#pragma once
// The 24-hour activity strip of a pedometer day, the x of a clock time on its
// hour axis, and the day's event markers, which the maximum-energy day and the
// average day draw under their strips.
#include <QVariant>

#include <cstdint>

namespace kit {
class SectionRun;
}
namespace platform {
class Canvas;
class Picture;
class Recordset;
}

// The strips: the maximum-energy day (kind 0, blue, above the 139 mm baseline,
// export field of its activity) and the average day (kind -1, 46.8 mm lower).
inline constexpr int16_t kLifeCorderStripMaxDay = 0;
inline constexpr int16_t kLifeCorderStripAverageDay = -1;

// Reads the day rows from the current one to the end (the last one shows) and
// draws one bar per two minutes from its 720 activity codes. On screen (or the
// export picture) it also stores the day's code text in the strip's export field;
// an empty record set draws nothing and leaves the field as it is.
void LifeCorder_24Hours_Graph_Display_Data(platform::Recordset& rs, int16_t intGraphKind);
// The same on the printer, in black unless printing in colour; no export field.
void REAL_LifeCorder_24Hours_Graph_Display_Data(platform::Recordset& rs, int16_t intGraphKind);

// Millimetres from the page's left edge of a clock time on the strip's axis
// (5.2 mm an hour; the hours from 10 on stand 0.6 mm further right). A part
// that is not a number counts 0.
float Get_X_Position_For_EventTime(const QVariant& varHour, const QVariant& varMinute);

// imgEventTime: element 0 the colour marker, element 1 the black-and-white one
// (any other index the colour one).
const platform::Picture& LifeCorder_Event_Time_Picture(int index);

// The event markers of a day's row (lc_data_event1 to 10): a 4 x 2 mm marker at
// each event's time, its top at `markerRow`; a slot that is Null or holds the
// no-event time 23:59:59 has none. `colour` picks element 0, else element 1.
void LifeCorder_Event_Markers(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                              double markerRow, double dx, double dy, bool colour);
