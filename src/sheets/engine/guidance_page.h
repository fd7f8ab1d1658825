#pragma once
// The run of a Korean guidance page (page 2 of several sheets): the logo, the
// member header and the sections before the body case, then the body case and,
// when it is above 0, the sections that take it; on paper the print progress
// after each step. A family's page is a table of its steps.
#include <QString>

#include <cstdint>
#include <span>

namespace platform {
class Recordset;
}

namespace kit {

class SectionRun;

using Guidance_Section = void (*)(platform::Recordset& rs);
using Guidance_Case_Section = void (*)(platform::Recordset& rs, int16_t bodyCase);
using Guidance_Case = int16_t (*)(platform::Recordset& rs);

struct Guidance_Step {
    Guidance_Section screen, printer;
    int progress;  // stored after the step on paper (0 none)
};
struct Guidance_Case_Step {
    Guidance_Case_Section screen, printer;
    int progress;
    Guidance_Case recase = nullptr;  // a body case of its own, computed before the step
};

struct Guidance_Page {
    const char* name;
    // The member header on the printer or the page, as steps of the entry's run.
    void (*header)(SectionRun& run, platform::Recordset& rs, bool printer);
    std::span<const Guidance_Step> before;  // after the header
    Guidance_Case bodyCase;
    int caseProgress = 0;  // stored after the body case
    std::span<const Guidance_Case_Step> after;  // drawn only for a body case above 0
    int endProgress = 0;  // stored at the end on paper whatever the body case (0 none)
    int headerProgress = 30;  // stored after the member header
    // The logo as a step of the entry's run (nullptr: the DK2 logo with the second-page flag).
    void (*logo)(SectionRun& run, bool printer, const QString& path) = nullptr;
    bool progressWhileShown = false;  // the progress is stored only while the print bar is shown
};

// Draws the page of `page` for the last row of `rs` on the printer (print flag
// -1) or on page 2; nothing at all without a row.
void Draw_Guidance_Page(const Guidance_Page& page, platform::Recordset& rs, int16_t intPrintFlag);

}  // namespace kit
