#pragma once
// The sections of the QALM 610 and QALM 410 sheets built so far.
#include <cstdint>

namespace platform {
class Recordset;
}

namespace ModResultPrintQALM610 {
// The member block on page 1, or on page 2 with `tfSecondPage` (the export picture during an export run).
void Picture_Print_Member_Info_QALM610(platform::Recordset& rs, bool tfSecondPage);
}
namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Member_Info_QALM610(platform::Recordset& rs, bool tfSecondPage);
}
namespace ModResultPrintQALM610KOR {
// Target: the export picture during an export run, page 2 with `tfSecondPage`, the
// printer for target code 2, else page 1; fills the export fields on every call.
void Picture_Print_Member_Info_QALM610_KOR(platform::Recordset& rs, bool tfSecondPage, int16_t intTarget);
}
namespace ModResultPrintQALM410 {
void Picture_Print_Member_Info_QALM410(platform::Recordset& rs, bool tfPage);
// The segmental lean grades (nothing for an invalid measurement).
void Picture_Print_Measure_Part_Fat_Judge_QALM410(platform::Recordset& rs);
}
namespace ModResultPrintQALM410Real {
void REAL_Picture_Print_Member_Info_QALM410(platform::Recordset& rs, bool tfPage);
void REAL_Picture_Print_Measure_Part_Fat_Judge_QALM410(platform::Recordset& rs);
}
