// The simulation kernel: initialisation and the simulation cycle.
#pragma once

#include <cstdint>

#include "sim_types.h"

namespace sim {

struct Signal;
struct Process;

enum class CycleEnd { ran, finished, stop_time, stop_delta };

// Where a run stops: before the first cycle past STOP_TIME, or when one time
// wants more than STOP_DELTA delta cycles. By default it runs to the end of
// time, with as many delta cycles as the count holds.
struct RunLimits {
  sim_time stop_time = INT64_MAX;
  uint32_t stop_delta = UINT32_MAX;
};

// Prepares the signals and runs every process once, in registration order;
// the cycles that follow keep to LIMITS.
void initialise(RunLimits limits = {});

// Runs the next simulation cycle, or says why there is none.
CycleEnd run_cycle();

sim_time current_time();
// Number of the cycle within the current time: 0 for the first (the
// initialisation at time 0), one more for each delta cycle after it.
uint32_t current_delta();

// Cycles run so far, and how many of them were delta cycles.
uint64_t cycle_count();
uint64_t delta_cycle_count();

// The signal takes its drivers' values at the next update.
void queue_update(Signal* signal);
// The waiting process resumes DELAY after the current time.
void schedule_timeout(Process* process, sim_time delay);

}  // namespace sim
