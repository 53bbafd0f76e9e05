// The word pairs of an instance record, as the RTI loc fields address them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sim_rti.h"
#include "sim_signal.h"

// A signal declared in the unit: its handle, then its current value byte.
struct sim_signal_pair {
  sim_signal* handle;
  uint8_t value;
  uint8_t padding[7];
};
static_assert(offsetof(sim_signal_pair, value) == 8);
static_assert(sizeof(sim_signal_pair) == 16);

// A port: its signal's handle, then a pointer to that signal's value byte.
struct sim_port_pair {
  sim_signal* handle;
  uint8_t* value;
};
static_assert(offsetof(sim_port_pair, value) == 8);
static_assert(sizeof(sim_port_pair) == 16);

// A sub-instance: the child's instance record, then the statement's RTI.
struct sim_link_pair {
  void* instance;
  const sim_rtin_instance* statement;
};
static_assert(offsetof(sim_link_pair, statement) == 8);
static_assert(sizeof(sim_link_pair) == 16);

// The two words every instance record starts with.
struct sim_instance_head {
  const sim_rtin_block* rti;  // the bound architecture
  sim_link_pair* parent;      // null at the top
};
static_assert(offsetof(sim_instance_head, parent) == 8);
static_assert(sizeof(sim_instance_head) == 16);
