/*
 * Keeps the list of registered processes and tracks the one whose body is running. The design
 * registers a process first and then adds its sensitivities, which go to the newest entry.
 * run_process sets current for the length of a body, and the wait calls made from that body read
 * it to learn which process to schedule.
 */
#include "processes.h"

#include <cstdlib>

#include "exit_path.h"
#include "kernel.h"
#include "messages.h"
#include "run_end.h"
#include "signals.h"

namespace sim {

namespace {

constinit Vec<Process*> all_processes;
constinit Process* current = nullptr;

void register_process(void* instance, sim_process_body body,
                      const sim_rti_head* rti, void* area, bool sensitized) {
  auto* p = static_cast<Process*>(std::calloc(1, sizeof(Process)));
  if (!p) fail_out_of_memory(sizeof(Process));
  *p = {body, instance, rti, area, sensitized, false, all_processes.count};
  // The count stored above is taken before this push, so it equals the entry's index: 0 for the
  // first process, 1 for the second.
  all_processes.push(p);
}

// The process whose body is running, for its wait calls.
Process* waiting_process(const char* operation) {
  // Between bodies current is null, and a sensitized process may not wait; both cases end the run
  // here.
  if (!current || current->sensitized)
    internal_error("%s outside a process with wait statements", operation);
  return current;
}

}  // namespace

const Vec<Process*>& processes() { return all_processes; }

Process* last_registered_process() {
  if (all_processes.empty())
    internal_error("driver or sensitivity given before any process");
  return all_processes[all_processes.count - 1];
}

void run_process(Process* p) {
  // Calls must not nest: the inner one would leave current null for the rest of the outer body.
  current = p;
  p->body(p->instance);
  current = nullptr;
}

}  // namespace sim

using namespace sim;

extern "C" {

void __sim_process_register(void* instance, sim_process_body body,
                            const sim_rti_head* rti, void* area) {
  register_process(instance, body, rti, area, false);
}

void __sim_sensitized_process_register(void* instance, sim_process_body body,
                                       const sim_rti_head* rti, void* area) {
  register_process(instance, body, rti, area, true);
}

void __sim_process_add_sensitivity(sim_signal* signal) {
  signal_of(signal)->sensitive.push(last_registered_process());
}

void __sim_process_wait_timeout(sim_time delay, const char* filename,
                                int32_t line) {
  Process* p = waiting_process("wait");
  if (delay < 0) {
    error("negative timeout in wait statement at %s:%d", filename, line);
    fail_run();
  }
  schedule_timeout(p, delay);
}

void __sim_process_wait_exit(void) {
  waiting_process("final wait");  // no timeout: never resumed
}

}  // extern "C"
