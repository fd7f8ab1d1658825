#include "sheets/engine/sheet_header.h"

#include "interface/interface_state.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {

platform::Canvas& screenPage(bool second, bool lifeCorder, bool third) {
    if (tfResultDrawForInterface) return Sheet_Page1_Target();
    if (lifeCorder) return Sheet_Page_Canvas(Sheet_Page::LifeCorder);
    if (second) return Sheet_Page_Canvas(Sheet_Page::Second);
    if (third) return Sheet_Page_Canvas(Sheet_Page::Third);
    return Sheet_Page_Canvas(Sheet_Page::First);
}

}  // namespace

namespace ModResultPrintDK2 {

void Picture_Print_Logo(const QString&, bool tfSecondPage, bool tfLifeCorderPage, bool tfThirdPage) {
    kit::SectionRun run("Picture_Print_Logo", &screenPage(tfSecondPage, tfLifeCorderPage, tfThirdPage));
}

void Picture_Print_Member_Info(platform::Recordset&, bool tfSecondPage, bool tfThirdPage) {
    kit::SectionRun run("Picture_Print_Member_Info", &screenPage(tfSecondPage, false, tfThirdPage));
}

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

void REAL_Picture_Print_Logo(const QString&, bool, bool, bool) {
    kit::SectionRun run("REAL_Picture_Print_Logo", &Sheet_Printer());
}

void REAL_Picture_Print_Member_Info(platform::Recordset&, bool) {
    kit::SectionRun run("REAL_Picture_Print_Member_Info", &Sheet_Printer());
}

}  // namespace ModResultPrintDK2Real
