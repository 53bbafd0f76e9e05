/*
 * Turns the outcome of a run into its exit status, which --expect-failure reverses except for a
 * failure during elaboration.
 */
#include "run_end.h"

#include "elaboration.h"
#include "exit_path.h"
#include "messages.h"
#include "options.h"

namespace sim {

void fail_run() {
  if (options.expect_failure && !in_elaboration()) exit_program(0);
  run_exit_hooks();  // the outputs are complete before the verdict
  // During elaboration the hook added by elaborate reports the failure instead.
  if (!in_elaboration()) error("simulation failed");
  exit_program(1);
}

int end_run() {
  run_exit_hooks();
  if (!options.expect_failure) return finish_program(0);
  error("error expected, but none occurred");
  return finish_program(1);
}

}  // namespace sim
