#pragma once
// The sections of the DELKAR DORE and NUVA sheets built so far, each with its
// printer twin. Each takes the record set standing on the measurement; the
// screen sections draw on page 1 (the export picture during an export run), the
// twins on the printer.
namespace platform {
class Recordset;
}

namespace ModResultPrintNUVA {
void Picture_Print_EDEMA_Judge_NUVA(platform::Recordset& rs);
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void Real_Picture_Print_EDEMA_Judge_NUVA(platform::Recordset& rs);
}  // namespace ModResultPrintNUVAReal

// The control guide panel of the NUVA sheet in JAPAN.
namespace ModResultPrintNUVA {
void Picture_Print_Measure_Control_Guide_NUVA(platform::Recordset& rs);
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Control_Guide_NUVA(platform::Recordset& rs);
}  // namespace ModResultPrintNUVAReal

// The abdominal valuation of the DELKAR DORE third page: the Korean layout of
// every country but ENGLISH on the page-3 picture and its printer twin, and the
// English layout on the picture (the third page is printed only in KOREA).
namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Body_Abdominal_fat_ENG(platform::Recordset& rs);
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR(platform::Recordset& rs);
}  // namespace ModResultPrintDELKARReal
