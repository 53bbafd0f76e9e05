/*
 * Keeps the registered processes and the one whose body is running. Driver and sensitivity calls
 * attach to the newest entry, so a process must be registered before they are made for it.
 * run_process sets the current process that waiting_process checks.
 */
#include "processes.h"

#include <cstdlib>

#include "exit_path.h"

namespace sim {

namespace {

constinit Vec<Process*> all_processes;
// Null whenever no body runs, so a wait call made then ends in the internal error.
constinit Process* current = nullptr;

}  // namespace

void register_process(void* instance, sim_process_body body,
                      const sim_rti_head* rti, void* area, bool sensitized) {
  auto* p = static_cast<Process*>(std::calloc(1, sizeof(Process)));
  if (!p) fail_out_of_memory(sizeof(Process));
  *p = {body, instance, rti, area, sensitized, false, all_processes.count};
  all_processes.push(p);
}

Process* waiting_process(const char* operation) {
  if (!current || current->sensitized)
    internal_error("%s outside a process with wait statements", operation);
  return current;
}

const Vec<Process*>& processes() { return all_processes; }

Process* last_registered_process() {
  if (all_processes.empty())
    internal_error("driver or sensitivity given before any process");
  return all_processes[all_processes.count - 1];
}

void run_process(Process* p) {
  current = p;
  p->body(p->instance);
  current = nullptr;
}

}  // namespace sim
