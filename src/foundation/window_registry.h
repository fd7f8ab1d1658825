#pragma once
// Windows of the higher layers opened by their names ("frmLogoMaker"): the layer
// that owns a window registers its opener (and closer) at start-up
// (Connect_Ports of the shell); a lower layer opens it by name without
// including the window's header. A modal window's opener returns when it closes.
#include <QString>

#include <functional>

void Register_Window(const QString& name, std::function<void()> show, std::function<void()> unload = {});

// Runs the window's opener or closer; false when none is registered under the name.
bool Show_Window(const QString& name);
bool Unload_Window(const QString& name);
