#pragma once
// The frame every sheet procedure runs in: its trace line and its error scope.
//
//     kit::SectionRun run("Picture_Print_Measure_Graph", target);
//     run.step([&] { ... });   // a run-time error is logged under the name and
//     run.step([&] { ... });   // the procedure goes on with its next step
//
// The procedure's name goes into the trace (kind "FUNCTIOM") and as a note onto
// its target canvas, so a recording canvas shows which section drew what.
#include <QString>

#include <exception>
#include <utility>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

// A run-time error of a sheet procedure, numbered as the runtime numbers them
// (6 overflow, 11 division by zero, 13 type mismatch, ...).
struct SheetError : std::exception {
    SheetError(int number, QString description);
    const char* what() const noexcept override { return whatText.constData(); }
    int number;
    QString description;
    QByteArray whatText;
};

class SectionRun {
public:
    explicit SectionRun(const QString& name, platform::Canvas* target = nullptr);
    const QString& name() const { return name_; }

    // Runs one step; false after a run-time error, which is logged under the name
    // ("Error Code : n   Error Description : text").
    template <class Step>
    bool step(Step&& s) {
        try {
            std::forward<Step>(s)();
            return true;
        } catch (...) {
            logCurrentError(name_);
            return false;
        }
    }
    // Logs the error being handled under `name` (for a caller that logs the error of
    // a procedure without an error handler of its own under its own name).
    static void logCurrentError(const QString& name);

private:
    QString name_;
};

// Writes the trace line and the note of a section that has no error scope of
// its own (its errors reach the caller) and gives its target.
platform::Canvas& Opened_Section(const char* name, platform::Canvas& target);

}  // namespace kit
