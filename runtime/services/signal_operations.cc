// The signal operations that the design calls.
#include "exit_path.h"
#include "kernel.h"
#include "options.h"
#include "processes.h"
#include "signals.h"
#include "sim_runtime.h"

using namespace sim;

namespace {

// Mode byte of the object named for the next signal created.
constinit uint8_t next_mode = 0;

// Whether a signal watches its activity for the sake of an object of mode
// byte MODE, by the --activity level: at the default level, when the
// design marks the object.
bool watches_activity(uint8_t mode) {
  switch (options.activity) {
    case Activity::all:
      return true;
    case Activity::none:
      return false;
    case Activity::min:
      break;
  }
  return (mode & sim_rti_signal_has_active) != 0;
}

}  // namespace

extern "C" {

void __sim_signal_name_rti(const sim_rti_head* object, const sim_rti_head*,
                           void*) {
  next_mode = object->mode;
}

sim_signal* __sim_create_signal_e8(uint8_t* value, sim_resolver resolver,
                                   void* data) {
  Signal* s = create_signal(value, resolver, data, next_mode,
                            watches_activity(next_mode));
  next_mode = 0;
  return &s->pub;
}

void __sim_signal_init_e8(sim_signal* signal, uint8_t value) {
  signal->driving_value.e8 = value;
  signal->last_value.e8 = value;
}

void __sim_signal_merge_rti(sim_signal* signal, const sim_rti_head* port) {
  if (watches_activity(port->mode)) signal->has_active = 1;
}

void __sim_signal_add_direct_driver(sim_signal* signal, uint8_t* slot) {
  signal_of(signal)->drivers.push({last_registered_process(), slot, *slot});
}

void __sim_signal_direct_assign(sim_signal* signal) {
  if (signal_of(signal)->drivers.empty())
    internal_error("assignment to a signal without a driver");
  queue_update(signal_of(signal));
}

}  // extern "C"
