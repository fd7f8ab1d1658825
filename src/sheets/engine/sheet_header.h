#pragma once
// The logo in the top right corner of the sheets and the member header line of
// the DELKAR DORE II, DELKAR DORE and QALM 810 sheets: the screen procedures draw
// on the page pictures (the export picture during an export run), their printer
// twins on the printer. The places of the logo by model and page, and the
// offsets of the header line by model and country, are tables in sheet_header.cpp.
#include <QString>

#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}

namespace ModResultPrintDK2 {
// The logo file painted at the model's place of the page the flags name
// (pedometer page, second page, third page, else page 1).
void Picture_Print_Logo(const QString& strLogoPath, bool tfSecondPage, bool tfLifeCorderPage, bool tfThirdPage);
// Name and ID, date and time, height, weight, age and sex of the measurement row;
// fills the first seven export fields.
void Picture_Print_Member_Info(platform::Recordset& rs, bool tfSecondPage, bool tfThirdPage);
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
void REAL_Picture_Print_Logo(const QString& strLogoPath, bool tfSecondPage, bool tfLifeCorderPage, bool tfThirdPage);
void REAL_Picture_Print_Member_Info(platform::Recordset& rs, bool tfSecondPage);
}  // namespace ModResultPrintDK2Real

namespace kit {

class SectionRun;

// The page an entry draws the header of (the flags of the procedures above).
enum class Header_Page : uint8_t { First, Second, Third };

// The logo at `logoPath`, and the member header line, of `page` on the printer
// (`printer`) or on the page picture, each as one step of `run`.
void Logo_Step(SectionRun& run, bool printer, const QString& logoPath, Header_Page page);
void Member_Info_Step(SectionRun& run, platform::Recordset& rs, bool printer, Header_Page page);

// The logo at `logoPath` stretched into (x, y) width x height mm on `target`, as
// one step of `run`, loaded on the way into its holder picture as the logo
// procedures above do: the main window's export holder for a page picture
// (`printer` false), the result window's page-1 holder for the printer. A missing
// file draws nothing; a file that is no picture is a run-time error of the step.
void Logo_At(SectionRun& run, platform::Canvas& target, bool printer, const QString& logoPath, float x, float y,
             float width, float height);

}  // namespace kit
