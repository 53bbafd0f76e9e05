/*
 * Takes the program from its command line to its exit status. The options and the design's flags
 * are checked first, then the design is elaborated between the initialisation and the start of the
 * modules. Cycles then run until the kernel reports an end, and end_run picks the status.
 */
#include "sim_main.h"

#include <cstring>

#include "elaboration.h"
#include "exit_path.h"
#include "kernel.h"
#include "messages.h"
#include "modules.h"
#include "options.h"
#include "run_end.h"
#include "sim_design.h"
#include "time_units.h"
#include "write_signals.h"

namespace sim {

namespace {

constexpr size_t flag_length = 5;

// Character N (from 1) of the design's flag string, NUL past its end.
char design_flag(size_t n) {
  // The length is bounded by strnlen, so a string of three characters gives NUL for n = 4 and n =
  // 5 rather than a read past its end.
  return n <= strnlen(__sim_flag_string, flag_length) ? __sim_flag_string[n - 1]
                                                      : '\0';
}

const char* stop_option(CycleEnd end) {
  return end == CycleEnd::stop_time ? "--stop-time" : "--stop-delta";
}

int simulate() {
  initialise(
      {.stop_time = options.stop_time, .stop_delta = options.stop_delta});
  CycleEnd end;
  while ((end = run_cycle()) == CycleEnd::ran) {
  }
  // Reaching a stop limit is not a failure: it is reported and then ends through end_run like a
  // finished run.
  if (end != CycleEnd::finished) {
    info("simulation stopped by %s @%s", stop_option(end),
         TimeText(current_time()).text);
  }
  return end_run();
}

}  // namespace

}  // namespace sim

using namespace sim;

int sim_main(int argc, char** argv) {
  ignore_write_signals();
  claim_standard_streams();
  catch_failed_allocations();
  set_program_name(argc > 0 ? argv[0] : nullptr);
  if (!set_resolution(design_flag(5))) {
    error("unhandled time resolution");
    return finish_program(1);
  }
  int status;
  if (decode_options(argc, argv, &status) == Decoded::stop)
    return finish_program(status);
  // Tested before init_modules, so a mismatch ends the run before the modules are initialised.
  if (design_flag(3) != 'i' || design_flag(4) != 'T') {
    error("runtime is not consistent with the flags used for your design");
    return finish_program(1);
  }
  init_modules();
  elaborate();
  // Starting the modules after elaborate matters because the trace module's start looks up signal
  // handles, which must exist by then.
  start_modules();
  if (options.no_run) return end_run();
  return simulate();
}
