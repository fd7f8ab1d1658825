#pragma once
// The pseudo-terminal the simulators play a device on.
#include <string>

namespace analyser_sim {

// Opens a pseudo-terminal pair in raw mode with the master side non-blocking.
// The slave side is held open too, which keeps the terminal alive while the
// program closes and reopens its port; raw mode passes every byte unchanged.
// False with `error` set ("what: reason") when a step fails.
bool Open_Raw_Pty(int& master, int& slave, std::string& slavePath, std::string* error);

}  // namespace analyser_sim
