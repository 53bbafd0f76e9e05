/*
 * Ends the run with an exit status, after finishing the modules and flushing the messages. A
 * failure gives 1, or 0 when one is expected and the phase is not elaboration. Internal errors and
 * failed allocations go through fail_run, so the same rule decides their status.
 */
#include "run_end.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "messages.h"
#include "modules.h"
#include "options.h"
#include "vec.h"

namespace sim {

namespace {

Phase current_phase = Phase::startup;

[[noreturn]] void exit_with(int status) {
  flush_messages();
  std::exit(status);
}

}  // namespace

void set_phase(Phase phase) { current_phase = phase; }

void fail_run() {
  finish_modules();
  if (current_phase == Phase::elaboration) {
    error("error during elaboration");
    exit_with(1);
  }
  if (options.expect_failure) exit_with(0);
  error("simulation failed");
  exit_with(1);
}

// The expect_failure option is not consulted, so the status is 1 in either case.
void exit_after_error() {
  finish_modules();
  exit_with(1);
}

int end_run() {
  finish_modules();
  if (options.expect_failure) {
    error("error expected, but none occurred");
    flush_messages();
    return 1;
  }
  flush_messages();
  return 0;
}

void internal_error(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  // A longer message is cut to 255 characters and its terminating NUL.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  error("internal error: %s", text);
  fail_run();
}

void fail_out_of_memory(uint64_t bytes) {
  error("cannot allocate %" PRIu64 " bytes", bytes);
  fail_run();
}

}  // namespace sim
