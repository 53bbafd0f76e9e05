// Instance record of entity flipflop_tb bound to architecture test.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sim_instance.h"

// Holds the state of one test bench instance: the handles and values of its three signals, the
// link to uut and the saved state of simulate. __sim_ELABORATE allocates it zero-filled by its
// sizeof, and the run-time information records reach its members by offset.
struct flipflop_tb_record {
  sim_instance_head head;
  sim_signal_pair s_d;
  sim_signal_pair s_e;
  sim_signal_pair s_q;
  sim_link_pair uut;
  // Process area of simulate: its resume point, then its driver slots.
  uint32_t simulate_state;
  // The process has slots for s_d and s_e, and none for s_q.
  uint8_t simulate_s_d_slot;
  uint8_t simulate_s_e_slot;
  uint8_t padding[2];
};
// Each signal pair takes 16 bytes, so s_d, s_e and s_q start at 0x10, 0x20 and 0x30. A member that
// moves stops the build.
static_assert(offsetof(flipflop_tb_record, head.rti) == 0x00);
static_assert(offsetof(flipflop_tb_record, head.parent) == 0x08);
static_assert(offsetof(flipflop_tb_record, s_d.handle) == 0x10);
static_assert(offsetof(flipflop_tb_record, s_d.value) == 0x18);
static_assert(offsetof(flipflop_tb_record, s_d.padding) == 0x19);
static_assert(offsetof(flipflop_tb_record, s_e.handle) == 0x20);
static_assert(offsetof(flipflop_tb_record, s_e.value) == 0x28);
static_assert(offsetof(flipflop_tb_record, s_e.padding) == 0x29);
static_assert(offsetof(flipflop_tb_record, s_q.handle) == 0x30);
static_assert(offsetof(flipflop_tb_record, s_q.value) == 0x38);
static_assert(offsetof(flipflop_tb_record, s_q.padding) == 0x39);
static_assert(offsetof(flipflop_tb_record, uut.instance) == 0x40);
static_assert(offsetof(flipflop_tb_record, uut.statement) == 0x48);
static_assert(offsetof(flipflop_tb_record, simulate_state) == 0x50);
static_assert(offsetof(flipflop_tb_record, simulate_s_d_slot) == 0x54);
static_assert(offsetof(flipflop_tb_record, simulate_s_e_slot) == 0x55);
static_assert(offsetof(flipflop_tb_record, padding) == 0x56);
static_assert(sizeof(flipflop_tb_record) == 88);
