// The runtime's output and display modules. Each is switched on by its own
// options and does nothing otherwise.
#pragma once

namespace sim {

struct Module {
  void (*init)();    // after the command line: open output files
  void (*start)();   // after elaboration, before the simulation
  void (*finish)();  // at the end of the run, however it ends
};

// The modules, in order: displays, traces, waveform writers, statistics.
extern const Module disp_tree_module;
extern const Module dump_rti_module;
extern const Module trace_module;
extern const Module vcd_module;
extern const Module fst_module;
extern const Module stats_module;

void init_modules();
void start_modules();
// Runs each finish hook once; when one fails, the run's fatal path goes on
// with the others.
void finish_modules();

}  // namespace sim
