/*
 * Gives sheet procedures their trace line and turns whatever a step throws into one log line.
 * Number and text come from the exception where it carries them; other exceptions are logged as
 * error 5.
 */
#include "sheets/engine/section_run.h"

#include "foundation/logs.h"
#include "platform/canvas.h"
#include "platform/dao.h"

namespace kit {

// whatText is built from the member `description`, which must therefore stay declared before it.
SheetError::SheetError(int n, QString d) : number(n), description(std::move(d)), whatText(description.toUtf8()) {}

SectionRun::SectionRun(const QString& name, platform::Canvas* target) : name_(name) {
    Fill_LogSave("FUNCTIOM", name_, 4);
    if (target) target->Note(name_);
}

void SectionRun::logCurrentError(const QString& name) {
    try {
        // Rethrows the exception in flight to sort it by type, so this may only be called from
        // inside a catch block.
        throw;
    } catch (const SheetError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
    } catch (const std::exception& e) {
        RunTimeErr_LogSave(name, Error_Text(5, QString::fromUtf8(e.what())));
    } catch (...) {
        RunTimeErr_LogSave(name, Error_Text(5, "Invalid procedure call or argument"));
    }
}

platform::Canvas& Opened_Section(const char* name, platform::Canvas& target) {
    SectionRun trace(name, &target);
    return target;
}

}  // namespace kit
