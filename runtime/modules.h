// The runtime's output and display modules. Each is switched on by its own
// options and does nothing otherwise; what a module does at the run's end
// it registers as an exit hook.
#pragma once

namespace sim {

struct Module {
  void (*init)();   // after the command line: open output files
  void (*start)();  // after elaboration, before the simulation
};

// The modules, in order: displays, traces, waveform files, statistics.
extern const Module disp_tree_module;
extern const Module dump_rti_module;
extern const Module trace_module;
extern const Module waves_module;
extern const Module stats_module;

void init_modules();
void start_modules();

}  // namespace sim
