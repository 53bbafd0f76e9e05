// The runtime's processes.
#pragma once

#include "sim_runtime.h"
#include "vec.h"

namespace sim {

struct Process {
  sim_process_body body;
  void* instance;           // the body's argument
  const sim_rti_head* rti;  // with `area`, the process's context
  void* area;
  bool sensitized;
  bool queued;     // on the kernel's list to run in this cycle
  uint32_t index;  // in registration order, from 0: modules keep their own
                   // data of each process by it
};

// Every process, in registration order.
const Vec<Process*>& processes();

// Appends a process: one with wait statements, or a SENSITIZED one that
// runs from its start at each event of its sensitivity.
void register_process(void* instance, sim_process_body body,
                      const sim_rti_head* rti, void* area, bool sensitized);

// The process that driver and sensitivity calls attach to.
Process* last_registered_process();

// The process whose body is running, for its wait calls: an internal error
// (naming OPERATION) outside a process with wait statements.
Process* waiting_process(const char* operation);

// Calls the body with the process made current.
void run_process(Process* process);

}  // namespace sim
