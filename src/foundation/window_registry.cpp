/*
 * Keeps one table from window names to their two callbacks: registering fills it, and showing or
 * unloading looks a name up and runs what is stored.
 */
#include "foundation/window_registry.h"

#include <QHash>

namespace {

struct Window_Entry {
    std::function<void()> show;
    std::function<void()> unload;
};

QHash<QString, Window_Entry>& windows() {
    static QHash<QString, Window_Entry> registered;
    return registered;
}

}  // namespace

void Register_Window(const QString& name, std::function<void()> show, std::function<void()> unload) {
    windows().insert(name, {std::move(show), std::move(unload)});
}

bool Show_Window(const QString& name) {
    const auto it = windows().constFind(name);
    if (it == windows().cend() || !it->show) return false;
    const auto show = it->show;  // the opener may register windows itself
    show();
    return true;
}

bool Unload_Window(const QString& name) {
    const auto it = windows().constFind(name);
    if (it == windows().cend() || !it->unload) return false;
    // Copied out of the table first, so the callback stays alive even if it changes the table
    // while running.
    const auto unload = it->unload;
    unload();
    return true;
}
