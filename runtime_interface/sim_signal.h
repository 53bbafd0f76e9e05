// The part of the runtime's signal object that compiled code reads directly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sim_types.h"

// A scalar value in an 8-byte field; an e8 value is its low byte.
union sim_value {
  uint8_t e8;
  uint64_t u64;
};
static_assert(sizeof(sim_value) == 8);

// Head of every signal object. The runtime's own object starts with it, so a
// signal handle points at these fields.
struct sim_signal {
  sim_value driving_value;  // read by direct signal assignment
  sim_value last_value;     // read by rising_edge
  sim_time last_event;      // time of the last event
  sim_time last_active;     // time of the last transaction
  uint8_t* value_ptr;       // where the runtime keeps the current value
  uint8_t event;            // non-zero in the cycle of a value change
  uint8_t active;           // non-zero in the cycle of a transaction
  uint8_t has_active;       // every assignment must be notified
  uint8_t mode;             // direction, from the object's RTI mode byte
  uint8_t kind;             // signal kind (none, register, bus)
  uint8_t padding[3];
};
static_assert(offsetof(sim_signal, driving_value) == 0);
static_assert(offsetof(sim_signal, last_value) == 8);
static_assert(offsetof(sim_signal, value_ptr) == 32);
static_assert(offsetof(sim_signal, event) == 40);
static_assert(offsetof(sim_signal, active) == 41);
static_assert(offsetof(sim_signal, has_active) == 42);
static_assert(sizeof(sim_signal) == 48);

// A resolution adapter: resolves the COUNT source values and writes the
// result into the signal's driving value. DATA is the creation's instance data.
using sim_resolver = void (*)(void* data, sim_signal* signal,
                              const uint8_t* values, uint32_t count);
