#pragma once
// Waiting while the program stays alive: window events, timers and serial-port
// events go on during the wait, so their handlers may run (and wait) meanwhile.

// Returns after at least `milliseconds`; 0 or less returns at once without
// dispatching anything. Runs a nested event loop, so it may be re-entered.
void Delay(double milliseconds);
