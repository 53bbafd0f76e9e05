// The process operations that the design calls.
#include "kernel.h"
#include "messages.h"
#include "processes.h"
#include "run_end.h"
#include "signals.h"
#include "sim_runtime.h"

using namespace sim;

extern "C" {

// The false marks a process that may make wait calls; waiting_process ends the run when one
// registered with true does so.
void __sim_process_register(void* instance, sim_process_body body,
                            const sim_rti_head* rti, void* area) {
  register_process(instance, body, rti, area, false);
}

void __sim_sensitized_process_register(void* instance, sim_process_body body,
                                       const sim_rti_head* rti, void* area) {
  register_process(instance, body, rti, area, true);
}

// Attaches to the newest process, so these calls must come after its registration and before the
// next one.
void __sim_process_add_sensitivity(sim_signal* signal) {
  signal_of(signal)->sensitive.push(last_registered_process());
}

void __sim_process_wait_timeout(sim_time delay, const char* filename,
                                int32_t line) {
  Process* p = waiting_process("wait");
  // Zero passes; a negative delay ends the run, so it never reaches the scheduler.
  if (delay < 0) {
    error("negative timeout in wait statement at %s:%d", filename, line);
    fail_run();
  }
  schedule_timeout(p, delay);
}

// The call serves only to check that a process with wait statements is running.
void __sim_process_wait_exit(void) {
  waiting_process("final wait");  // no timeout: never resumed
}

}  // extern "C"
