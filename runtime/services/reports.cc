// Assertion reports and program errors raised by the design.
#include "exit_path.h"
#include "kernel.h"
#include "messages.h"
#include "options.h"
#include "run_end.h"
#include "sim_runtime.h"
#include "time_units.h"

namespace {
// Indexed directly by severity, so the order must match the severity codes.
constexpr const char* severity_names[] = {"note", "warning", "error",
                                          "failure"};
}  // namespace

using namespace sim;

extern "C" {

void __sim_assert_failed(const char* message, int32_t severity,
                         const sim_location* location) {
  // Keeps the index into severity_names within its four entries.
  if (severity < SIM_SEVERITY_NOTE || severity > SIM_SEVERITY_FAILURE)
    internal_error("assertion with severity %d", severity);
  print_line("%s:%d:%d:@%s:(assertion %s): %s", location->filename,
             location->line, location->col, TimeText(current_time()).text,
             severity_names[severity],
             message ? message : "Assertion violation");
  // The line is printed before this test, so an assertion that stops the run is still reported;
  // one below the level is reported and the run goes on.
  if (severity >= options.assert_level) fail_run();
}

// Reports every code as unknown and does not return to the design.
void __sim_program_error(const char* filename, int32_t line, int32_t code) {
  error("unknown error code %d at %s:%d", code, filename, line);
  fail_run();
}

}  // extern "C"
