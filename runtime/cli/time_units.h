// The runtime's time resolution and the reading and writing of time values.
#pragma once

#include <cstddef>

#include "sim_types.h"

namespace sim {

// Sets the resolution from the design's flag character ('-' or 'f' fs, 'p',
// 'n', 'u', 'm', 's'); false for any other character.
bool set_resolution(char flag);

// Reads "150ns" (a whole number and a unit from fs to hr) into a count of
// the resolution unit; false for a bad number or unit, an overflow, or a
// value finer than the resolution.
bool parse_time(const char* text, sim_time* result);

// Writes T in the largest unit that shows it exactly, e.g. "110ns".
void format_time(sim_time t, char* buffer, size_t size);

// A time written by format_time into a buffer of its own.
struct TimeText {
  explicit TimeText(sim_time t) { format_time(t, text, sizeof text); }
  char text[32];
};

// The resolution as a waveform timescale: "1 fs" to "1 s".
const char* resolution_timescale();

// The resolution as a power of ten of a second: -15 for fs.
int resolution_power();

}  // namespace sim
