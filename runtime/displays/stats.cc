// --stats: what the run did and how long its phases took, at its end.
#include <cinttypes>
#include <ctime>

#include "displays.h"
#include "exit_path.h"
#include "kernel.h"
#include "messages.h"
#include "observers.h"
#include "options.h"

namespace sim {

namespace {

uint64_t process_calls = 0;
uint64_t signal_updates = 0;
timespec started, elaborated;

timespec now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t;
}

double seconds(const timespec& from, const timespec& to) {
  return double(to.tv_sec - from.tv_sec) +
         double(to.tv_nsec - from.tv_nsec) / 1e9;
}

void count_call(const Process*) { ++process_calls; }
void count_update(Signal*, bool) { ++signal_updates; }

void init() {
  if (options.stats) started = now();
}

// At the program's end.
void print_statistics(void*) {
  timespec ended = now();
  print_line("statistics:");
  print_line("  cycles: %" PRIu64, cycle_count());
  print_line("  delta cycles: %" PRIu64, delta_cycle_count());
  print_line("  process calls: %" PRIu64, process_calls);
  print_line("  signal updates: %" PRIu64, signal_updates);
  print_line("  elaboration time: %.6f s", seconds(started, elaborated));
  print_line("  simulation time: %.6f s", seconds(elaborated, ended));
}

// Only a run that got through elaboration has statistics.
void start() {
  if (!options.stats) return;
  elaborated = now();
  observe_process_calls(count_call);
  observe_signal_updates(count_update);
  add_exit_hook(print_statistics, nullptr);
}

}  // namespace

const Module stats_module = {init, start};

}  // namespace sim
