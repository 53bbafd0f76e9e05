// The runtime's signal objects.
#pragma once

#include <cstdint>

#include "sim_signal.h"
#include "vec.h"

namespace sim {

struct Process;

// A signal's mode: a plain signal's, or a port's direction. The numbers are
// those of the direction bits of its object record's mode byte.
enum SignalMode : uint8_t {
  MODE_SIGNAL,
  MODE_LINKAGE,
  MODE_BUFFER,
  MODE_OUT,
  MODE_INOUT,
  MODE_IN,
};
inline constexpr unsigned signal_mode_count = MODE_IN + 1;

// The mode that the direction bits of the record mode byte MODE_BYTE give;
// of a broken record, a number beyond the modes.
SignalMode signal_mode(uint8_t mode_byte);

// A port's direction as the source writes it ("in"); null for a plain
// signal and for a number beyond the modes.
const char* direction_name(SignalMode mode);

// A direct driver: the process's slot holds the value it drives.
struct Driver {
  Process* process;
  uint8_t* slot;
  uint8_t initial;  // the slot's content when the driver was added
};

struct Signal {
  sim_signal pub;  // first: a handle points at it; pub.mode is a SignalMode
  sim_resolver resolver;
  void* resolver_data;
  Vec<Driver> drivers;
  Vec<Process*> sensitive;  // processes resumed by its events
  bool queued;              // on the kernel's list of signals to update
  uint32_t index;           // in creation order, from 0: modules keep their
                            // own data of each signal by it
};

inline Signal* signal_of(sim_signal* handle) {
  return reinterpret_cast<Signal*>(handle);
}

// Every signal, in creation order.
const Vec<Signal*>& signals();

// A new signal on the value byte VALUE, which holds its initial value.
// MODE_BYTE is the mode byte of its object's record, which gives its mode
// and kind; RESOLVER, with DATA, resolves its sources' values. It watches its
// activity from creation when HAS_ACTIVE.
Signal* create_signal(uint8_t* value, sim_resolver resolver, void* data,
                      uint8_t mode_byte, bool has_active);

// Before initialisation: drops the resolution function of each signal with
// a single source and gives each driven signal its drivers' initial value.
void prepare_signals();

// Takes the drivers' values at an update; true when the value changed.
bool update_signal(Signal* signal, sim_time now);

}  // namespace sim
