#pragma once
// The short sounds of the device link, played from the install folder's SOUND
// folder without waiting for their end.
#include <QString>

// Starts the wave file of that name; non-zero when it started, 0 when the file is
// missing, unreadable or there is no audio output (nothing is raised then).
int Each_Other_Sound_Play(const QString& waveFileName);
