#pragma once
// The pseudo-terminal the simulators play a device on.
#include <string>
#include <string_view>

namespace analyser_sim {

// Opens a pseudo-terminal pair in raw mode with the master side non-blocking.
// The slave side is held open too, which keeps the terminal alive while the
// program closes and reopens its port; raw mode passes every byte unchanged.
// False with `error` set ("what: reason") when a step fails.
bool Open_Raw_Pty(int& master, int& slave, std::string& slavePath, std::string* error);

// Writes every byte to the non-blocking master side, waiting while it is full;
// stops early on an error. Nothing is written when `master` is below 0. Gives the
// number of bytes written.
size_t Write_All(int master, std::string_view bytes);

}  // namespace analyser_sim
