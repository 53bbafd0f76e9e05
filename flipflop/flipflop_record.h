// Instance record of entity flipflop bound to architecture rtl.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sim_instance.h"
#include "sim_signal.h"

struct flipflop_record {
  sim_instance_head head;
  // Ports, in declaration order: the actual's handle and value pointer.
  sim_port_pair d;
  sim_port_pair e;
  sim_port_pair q;
  sim_port_pair q_n;
  // Signal state; the driver slot of store follows its value byte directly.
  sim_signal* state_handle;
  uint8_t state_value;
  // Process areas: each process's one driver value slot.
  uint8_t store_state_slot;
  uint8_t p0_q_slot;
  uint8_t p1_q_n_slot;
  uint8_t padding[4];
};
static_assert(offsetof(flipflop_record, head.rti) == 0x00);
static_assert(offsetof(flipflop_record, head.parent) == 0x08);
static_assert(offsetof(flipflop_record, d.handle) == 0x10);
static_assert(offsetof(flipflop_record, d.value) == 0x18);
static_assert(offsetof(flipflop_record, e.handle) == 0x20);
static_assert(offsetof(flipflop_record, e.value) == 0x28);
static_assert(offsetof(flipflop_record, q.handle) == 0x30);
static_assert(offsetof(flipflop_record, q.value) == 0x38);
static_assert(offsetof(flipflop_record, q_n.handle) == 0x40);
static_assert(offsetof(flipflop_record, q_n.value) == 0x48);
static_assert(offsetof(flipflop_record, state_handle) == 0x50);
static_assert(offsetof(flipflop_record, state_value) == 0x58);
static_assert(offsetof(flipflop_record, store_state_slot) == 0x59);
static_assert(offsetof(flipflop_record, p0_q_slot) == 0x5A);
static_assert(offsetof(flipflop_record, p1_q_n_slot) == 0x5B);
static_assert(offsetof(flipflop_record, padding) == 0x5C);
static_assert(sizeof(flipflop_record) == 96);
