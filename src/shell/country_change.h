#pragma once
// The open main window laid again in the language of a new country: its fonts,
// captions, menus' texts, the entry panel's country parts, the grids' headers and
// columns, the member list and the member's measurements in the country's words
// and dates, the status bar and the date panel. The entry panel keeps what it
// shows (typed text too); the received measurement's values stay in their grids;
// the lists of view II are emptied, to be searched again. Which menus are shown
// (they depend on the country) stays until the next start.

// Runs once the country's settings are in force (strMultiCountry, the date form).
void Main_Window_Country_Change();
