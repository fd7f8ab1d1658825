#pragma once
// A fresh installation with its databases open, a member with stored
// measurements, and the sheet globals put back after each test.
#include "support/install_fixture.h"

#include "platform/dao.h"
#include "platform/recording_canvas.h"

#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <vector>

// Rows and files of a test installation whose databases are open.
namespace sheet_rows {
// A member; its pindex.
qint64 addMember(const QString& id, const QString& sex = "1");
// A measurement of the member at that moment with the columns given (column ->
// value, an invalid QVariant for Null); a column given replaces the default ID,
// name ("Member"), date or time.
void addMeasure(qint64 member, const QString& id, const QString& date, const QString& time,
                const std::map<QString, QVariant>& columns = {});
// The member's measurements as the sheet window reads them, on the last row.
platform::Recordset measures(qint64 member);
// A small picture of that name in the IMAGE folder ("Torvanel Logo.BMP" is the logo).
void addImage(const QString& name);
// A shipped picture file ("DELKAR II MAIN.JPG", "... .SVG") in the IMAGE folder, as
// start-up copies it; one that this build's edition does not ship is drawn from its
// layout for an edition that does, so that every country's sheet can be tried.
bool shipPicture(const QString& name);
// How many times the trace (categories on, InstallFixture::traceOn) names the procedure.
int tracedCalls(const QString& procedure);
}  // namespace sheet_rows

class SheetFixture : public InstallFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static qint64 addMember(const QString& id, const QString& sex = "1") { return sheet_rows::addMember(id, sex); }
    static void addMeasure(qint64 member, const QString& id, const QString& date, const QString& time,
                           const std::map<QString, QVariant>& columns = {}) {
        sheet_rows::addMeasure(member, id, date, time, columns);
    }
    static platform::Recordset measures(qint64 member) { return sheet_rows::measures(member); }
    static void addLogo() { sheet_rows::addImage("Torvanel Logo.BMP"); }
    // A section test draws on recording canvases in millimetres: page 1, the
    // printer and, where given, the export picture; export drawing starts off.
    static void drawOn(platform::RecordingCanvas& page1, platform::RecordingCanvas& printer,
                       platform::RecordingCanvas* exportPage = nullptr);

    // The segmental lean and fat limits the part-fat blocks judge by (arm 2-3,
    // leg 7-9, trunk 20-25, fat mass 15-20 kg), and their reset.
    static void setPartLimits();
    static void clearPartLimits();

    // A text expected at a place of the page.
    struct Mark {
        QString text;
        double x, y;
    };
    // The text drawn at the place, to a thousandth of a mm.
    static std::optional<platform::CanvasOp> textAt(const platform::RecordingCanvas& canvas, const QString& text,
                                                    double x, double y);
    // Each mark drawn at its place; a miss shows what the canvas drew.
    static void expectTexts(const platform::RecordingCanvas& canvas, const std::vector<Mark>& marks);

    // Settings and flags the sheet tests change.
    struct Saved {
        QString model, country, dateFormat;
        bool kgLb = false, exportJpg = false, lifeCorder15 = false;
    } saved;
};
