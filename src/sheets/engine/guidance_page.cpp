/*
 * Runs one guidance page from its table: logo, member header, the sections before the body case,
 * then the body case and the sections that take it. Drawing calls go through one SectionRun, and
 * the print flag is turned once into `printer`, which picks the printer or screen function of a
 * step. The recordset is moved to its last row before any section reads it.
 */
#include "sheets/engine/guidance_page.h"

#include "foundation/folders.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_entry.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"

namespace kit {

void Draw_Guidance_Page(const Guidance_Page& page, platform::Recordset& rs, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    SectionRun run(page.name, &Sheet_Entry_Target(Sheet_Page::Second, intPrintFlag));
    const QString logo = Sheet_Logo_File_Path();
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(logo); });
    if (!Has_Row(rs)) return;
    run.step([&] { rs.MoveLast(); });
    // On screen, or for a value of 0, no step is run at all.
    const auto progress = [&](int value) {
        if (printer && value > 0)
            run.step([&] {
                if (!page.progressWhileShown || Result_Print_Progress_Shown()) Set_Result_Print_Progress(value);
            });
    };

    if (logoPresent) {
        if (page.logo) page.logo(run, printer, logo);
        else Logo_Step(run, printer, logo, Header_Page::Second);
    }
    progress(20);
    page.header(run, rs, printer);
    progress(page.headerProgress);
    for (const Guidance_Step& s : page.before) {
        run.step([&] { (printer ? s.printer : s.screen)(rs); });
        progress(s.progress);
    }

    int16_t bodyCase = 0;
    run.step([&] { bodyCase = page.bodyCase(rs); });
    progress(page.caseProgress);
    if (bodyCase > 0)
        for (const Guidance_Case_Step& s : page.after) {
            // The new case replaces the old one for this and the following steps, and is not
            // tested against 0 again.
            if (s.recase) run.step([&] { bodyCase = s.recase(rs); });
            run.step([&] { (printer ? s.printer : s.screen)(rs, bodyCase); });
            progress(s.progress);
        }
    progress(page.endProgress);
}

}  // namespace kit
