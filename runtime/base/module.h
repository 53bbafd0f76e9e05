// What an output or display module offers the runtime: hooks run after the
// command line and after elaboration. What a module does at the run's end
// it registers as an exit hook.
#pragma once

namespace sim {

struct Module {
  void (*init)();   // after the command line: open output files
  void (*start)();  // after elaboration, before the simulation
};

}  // namespace sim
