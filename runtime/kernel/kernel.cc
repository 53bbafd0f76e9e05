#include "kernel.h"

#include "observers.h"
#include "processes.h"
#include "signals.h"
#include "timeout_queue.h"

namespace sim {

namespace {

constinit RunLimits limits;
constinit sim_time now = 0;
constinit uint32_t delta = 0;
constinit uint64_t cycles = 0;
constinit uint64_t delta_cycles = 0;
constinit Vec<Signal*> pending;  // assigned since the last update
constinit Vec<Signal*> flagged;  // updated in the current cycle
// Resumed in the current cycle, in resume order.
constinit Vec<Process*> runnable;
constinit TimeoutQueue timeouts;
constinit Vec<InitialValueObserver> initial_value_observers;
constinit Vec<SignalObserver> signal_observers;
constinit Vec<ProcessObserver> process_observers;

void call(Process* p) {
  for (ProcessObserver o : process_observers) o(p);
  run_process(p);
}

void resume(Process* p) {
  if (p->queued) return;
  p->queued = true;
  runnable.push(p);
}

// The last cycle's event and active flags end with it.
void clear_flags() {
  for (Signal* s : flagged) s->pub.event = s->pub.active = 0;
  flagged.clear();
}

void update_signals() {
  for (Signal* s : pending) {
    s->queued = false;
    flagged.push(s);
    bool changed = update_signal(s, now);
    for (SignalObserver o : signal_observers) o(s, changed);
    if (changed)
      for (Process* p : s->sensitive) resume(p);
  }
  pending.clear();
}

void resume_timeouts() {
  while (!timeouts.empty() && timeouts.top().time == now) {
    resume(timeouts.top().process);
    timeouts.pop();
  }
}

void run_processes() {
  for (Process* p : runnable) {
    p->queued = false;
    call(p);
  }
  runnable.clear();
}

// Moves to the next cycle with pending work: a delta cycle at the current
// time while signals are pending, else the time of the earliest timeout.
CycleEnd advance() {
  if (pending.empty() && timeouts.empty()) return CycleEnd::finished;
  sim_time next = pending.empty() ? timeouts.top().time : now;
  if (next > limits.stop_time) {
    now = limits.stop_time;  // time has run until the stop
    delta = 0;
    return CycleEnd::stop_time;
  }
  if (next == now) {
    if (delta >= limits.stop_delta) return CycleEnd::stop_delta;
    ++delta;
    ++delta_cycles;
  } else {
    now = next;
    delta = 0;
  }
  return CycleEnd::ran;
}

}  // namespace

void initialise(RunLimits run_limits) {
  limits = run_limits;
  prepare_signals();
  for (InitialValueObserver o : initial_value_observers) o();
  for (Process* p : processes()) call(p);
}

// One cycle: next time, update the signals, resume the processes woken by
// events and by ended timeouts, run them.
CycleEnd run_cycle() {
  CycleEnd end = advance();
  if (end != CycleEnd::ran) return end;
  ++cycles;
  clear_flags();
  update_signals();
  resume_timeouts();
  run_processes();
  return CycleEnd::ran;
}

sim_time current_time() { return now; }
uint32_t current_delta() { return delta; }
uint64_t cycle_count() { return cycles; }
uint64_t delta_cycle_count() { return delta_cycles; }

void queue_update(Signal* s) {
  if (s->queued) return;
  s->queued = true;
  pending.push(s);
}

void observe_initial_values(InitialValueObserver o) {
  initial_value_observers.push(o);
}
void observe_signal_updates(SignalObserver o) { signal_observers.push(o); }
void observe_process_calls(ProcessObserver o) { process_observers.push(o); }

void schedule_timeout(Process* p, sim_time delay) {
  if (delay > INT64_MAX - now) return;  // beyond the end of time
  timeouts.push(now + delay, p);
}

}  // namespace sim
