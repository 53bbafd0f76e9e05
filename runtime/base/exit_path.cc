/*
 * Keeps the exit hooks in a list and runs them in the order they were added. The progress lives in
 * hooks_run and running, outside the loop, so a call made from inside a failing hook continues
 * where the first one stopped.
 */
#include "exit_path.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "messages.h"
#include "vec.h"

namespace sim {

namespace {

struct Hook {
  ExitHook complete;
  void* data;
  ExitHook abandon;
};

constinit Vec<Hook> hooks;
// Hooks that have run or are running; whether the last of them is running.
constinit uint32_t hooks_run = 0;
constinit bool running = false;

}  // namespace

void add_exit_hook(ExitHook complete, void* data, ExitHook abandon) {
  hooks.push({complete, data, abandon});
}

void run_exit_hooks() {
  if (running) {  // the program ends inside that hook
    running = false;
    // hooks_run is already past the running hook. If the second of three hooks fails, hooks_run is
    // 2, so hooks[1] is abandoned and the loop goes on with hooks[2].
    Hook h = hooks[hooks_run - 1];
    if (h.abandon) h.abandon(h.data);
  }
  while (hooks_run < hooks.count) {
    // Copied, because a hook that adds another may move the array.
    Hook h = hooks[hooks_run++];
    running = true;
    h.complete(h.data);
    running = false;
  }
}

int finish_program(int status) {
  run_exit_hooks();
  return standard_output_complete() ? status : 1;
}

void exit_program(int status) { std::exit(finish_program(status)); }

void exit_after_error() { exit_program(1); }

void internal_error(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  error("internal error: %s", text);
  exit_after_error();
}

void fail_out_of_memory(uint64_t bytes) {
  error("cannot allocate %" PRIu64 " bytes", bytes);
  exit_after_error();
}

void fail_out_of_memory() {
  error("cannot allocate memory");
  exit_after_error();
}

void catch_failed_allocations() {
  std::set_new_handler([] { fail_out_of_memory(); });
}

}  // namespace sim
