#pragma once
// The sections of the VESTRA 730 sheet built so far, each with its printer twin.
// Each takes the record set standing on the measurement; the screen sections
// draw on page 1 (the export picture during an export run), the twins on the
// printer.
namespace platform {
class Recordset;
}

namespace ModResultPrintVESTRA {
// Fills the limit records the graph, control-target and practical sections read.
void Picture_Print_Measure_Body_Composition_VESTRA730(platform::Recordset& rs);
}  // namespace ModResultPrintVESTRA

namespace ModResultPrintVESTRAReal {
void REAL_Picture_Print_Measure_Body_Composition_VESTRA730(platform::Recordset& rs);
}  // namespace ModResultPrintVESTRAReal
