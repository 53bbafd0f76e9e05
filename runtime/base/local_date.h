// The local date and time, as waveform headers show it.
#pragma once

#include <cstddef>

namespace sim {

// Writes the date as asctime does, without its newline:
// "Tue Jun  4 09:30:00 2024"; empty if the clock cannot be read.
void local_date(char* text, size_t size);

}  // namespace sim
