// The runtime's output and display modules, each switched on by its own
// options and doing nothing otherwise, run in order: displays, traces,
// waveform files, statistics.
#pragma once

namespace sim {

void init_modules();
void start_modules();

}  // namespace sim
