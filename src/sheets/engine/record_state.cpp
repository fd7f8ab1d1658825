/*
 * Decides from a measurement row whether the children's variant of a sheet applies, sets the
 * matching global flags and passes picture names to the caller's functions. Sheet_Record_State
 * branches on the model, asks the helpers for the child test and file names, and hands each name
 * to load. It must run before drawing, since the flags choose the variant.
 */
#include "sheets/engine/record_state.h"

#include "foundation/settings_values.h"
#include "platform/dao.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"

namespace {

void load(const std::function<void(const QString&)>& to, const QString& file) {
    if (to && !file.isEmpty()) to(file);
}

bool windowReadsKids(const QString& country) {
    return country == QLatin1String("KOREA") || country == QLatin1String("ENGLISH") ||
           country == QLatin1String("GERMAN") || country == QLatin1String("CHINA");
}

}  // namespace

// Null in the deciding column counts as an adult.
bool Sheet_Runo_Kids_Measurement(const platform::Recordset& rs, const QString& model) {
    if (model == QLatin1String("RUNO 627") || tfRunoWHRVSRDisplay)
        return !kit::Field_Is_Null(rs, "runo_kids_state") && kit::Field_Bool(rs, "runo_kids_state");
    return !kit::Field_Is_Null(rs, "height_xposition_for_runo") && kit::Field_Whole(rs, "height_xposition_for_runo") != 0;
}

QString Sheet_Kids_Chart_Picture(const QString& model, bool male) {
    if (model == QLatin1String("RUNO 627") || model == QLatin1String("SUVO RUNO"))
        return male ? QStringLiteral("KIDS_MAN.JPG") : QStringLiteral("KIDS_WOMAN.JPG");
    if (model == QLatin1String("PLUSOMRE 414"))
        return male ? QStringLiteral("OMRE KIDS MAN LINE.JPG") : QStringLiteral("OMRE KIDS WOMAN LINE.JPG");
    return {};
}

void Sheet_Record_State(const platform::Recordset& rs, const QString& model, const QString& country,
                        Sheet_Record_Reader reader, const Sheet_Record_Pictures& pictures) {
    const bool runo = model == QLatin1String("RUNO 627") || model == QLatin1String("SUVO RUNO");
    // Returns before any flag is assigned, so the kids flags keep their earlier values here.
    if (reader == Sheet_Record_Reader::Window && !windowReadsKids(country)) {
        // The adults' page, whatever the record says.
        if (runo) load(pictures.page1, Result_Runo_Page1_Background(model, false));
        return;
    }
    // Only the text "1" is male; a Null or other value selects the female pictures.
    const bool male = !kit::Field_Is_Null(rs, "sex") && kit::Field_Text(rs, "sex") == QLatin1String("1");
    if (runo) {
        const bool kids = Sheet_Runo_Kids_Measurement(rs, model);
        tfKidsResultPageState = kids;
        load(pictures.page1, Result_Runo_Page1_Background(model, kids));
        if (kids) load(pictures.chart, Sheet_Kids_Chart_Picture(model, male));
    } else if (model == QLatin1String("PLUSOMRE 414")) {
        tfOmreKidsPageState =
            tfOmreRunoDisplay && !kit::Field_Is_Null(rs, "runo_kids_state") && kit::Field_Bool(rs, "runo_kids_state");
        if (tfOmreKidsPageState) load(pictures.chart, Sheet_Kids_Chart_Picture(model, male));
    } else if (model == QLatin1String("DELKAR DORE II")) {
        const QString child = Result_DK2_Child_Page1_Background(country, kit::Field_Bool(rs, "child_print"), male);
        // The file name doubles as the decision: an empty one means no child print, clears both
        // flags and makes load leave page 1 alone.
        tfDK2ChildPrintState = !child.isEmpty();
        tfDK2ManPageState = tfDK2ChildPrintState && male;
        load(pictures.page1, child);
    }
}
