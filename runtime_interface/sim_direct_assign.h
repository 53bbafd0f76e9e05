// Direct signal assignment, the only kind of assignment in the design.
#pragma once

#include <cstdint>

#include "sim_runtime.h"
#include "sim_signal.h"

// Writes VALUE into the process's driver SLOT for SIGNAL and tells the
// runtime only when it watches the signal's activity or the driving value
// changes. Skipping the update when VALUE is the driving value is right
// only if the signal's resolution function, given that value in place of
// one driver's, gives the driving value again: true of std_logic's, and of
// a signal with one driver.
inline void direct_signal_assign(sim_signal* signal, uint8_t* slot,
                                 uint8_t value) {
  *slot = value;
  if (signal->has_active != 0 || signal->driving_value.e8 != value) {
    __sim_signal_direct_assign(signal);
  }
}
