#pragma once
// The warm-up of the sheet window's first opening. Once the main window is idle
// after the start, the fonts the sheets of the country draw with are made and
// drawn on a small hidden page (font engines, shaping, glyph caches: the Latin
// letters and figures, and the letters of the country's texts file), the
// connected model's page-1 backgrounds of the country and its growth charts are
// decoded into the kept pictures (platform/kept_picture.h), where the window
// takes them from, the window's read of the measurements is compiled, and the
// window is made and painted hidden once (Sheet_Window_Rehearse), its controls'
// fonts then held with the sheet faces. First of all, the global worker pool's
// workers, to which Qt hands big fills and picture scalings, are started and
// kept for the program's life (they would end after 30 s idle).
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The faces the sheets of a country draw with.
QStringList Sheet_Warm_Up_Faces(const QString& country);
// The letters beyond ASCII of the country's texts file (read as the texts are:
// UTF-8 when it is, else in the code page), each once, in their order.
QString Sheet_Warm_Up_Letters(const QString& textsFile, const QString& codePage);
// The page-1 background files of a model in a country (kg and lb, adult and
// children's sheet, also the RUNO models' adults' and children's pages) and its
// children's growth-chart pictures, each named once.
QStringList Sheet_Warm_Up_Backgrounds(const QString& model, const QString& country);

// The warm-up as short steps for the model and country of the settings now.
std::vector<std::function<void()>> Sheet_Warm_Up_Steps();

// The program's start arms the warm-up; the main window starts it once it shows
// (nothing happens unless armed, so windows made by tests do not warm up).
void Sheet_Warm_Up_Arm();
// Runs the steps from the main thread's event loop, one a zero-timer, so that
// serial input and window events come between them; a step waits while a frame
// or a transfer is under way. The backgrounds decode on a worker thread.
// Runs once a process.
void Sheet_Warm_Up_Start();
// Runs every step now and waits for the steps' jobs on the workers (the benchmark).
void Sheet_Warm_Up_Run_All();
