// The kernel resolves a signal only when it has more than one source.
#include <gtest/gtest.h>

#include "kernel.h"
#include "package_top.h"
#include "sim_ieee.h"
#include "sim_runtime.h"

namespace {

int resolver_calls = 0;

// Counts the call, then passes it on unchanged, so the bus still gets real std_logic results.
void counting_resolved(void* data, sim_signal* s, const uint8_t* values,
                       uint32_t count) {
  ++resolver_calls;
  ieee__std_logic_1164__resolved_RESOLV(data, s, values, count);
}

void idle(void*) {}

TEST(Resolution, OnlySignalsWithSeveralDriversAreResolved) {
  register_package_top();
  ieee__std_logic_1164__ELAB_BODY();
  constexpr sim_rtin_block process = {
      .common = {.kind = SIM_RTIK_PROCESS, .depth = 2}};

  uint8_t bus = SIM_U, wire = SIM_U;
  sim_signal* bus_signal =
      __sim_create_signal_e8(&bus, counting_resolved, nullptr);
  sim_signal* wire_signal =
      __sim_create_signal_e8(&wire, counting_resolved, nullptr);
  uint8_t a = SIM_Z, b = SIM_Z, c = SIM_U;
  // A driver call names no process, so it belongs to the process registered just before it: a and
  // c to the first, b to the second. That gives the bus two sources and the wire one.
  __sim_process_register(nullptr, idle, &process.common, nullptr);
  __sim_signal_add_direct_driver(bus_signal, &a);
  __sim_signal_add_direct_driver(wire_signal, &c);
  __sim_process_register(nullptr, idle, &process.common, nullptr);
  __sim_signal_add_direct_driver(bus_signal, &b);

  sim::initialise();  // the bus starts at the resolution of 'Z' and 'Z'
  EXPECT_EQ(bus, SIM_Z);
  EXPECT_EQ(resolver_calls, 1);

  struct Step {
    uint8_t a, b, bus;
  } steps[] = {
      {SIM_0, SIM_1, SIM_X}, {SIM_L, SIM_H, SIM_W}, {SIM_Z, SIM_1, SIM_1}};
  for (const Step& s : steps) {
    a = s.a;
    b = s.b;
    // Both drivers are written before this one call, so a step costs a single resolution: '0'
    // against '1' gives 'X' in one cycle.
    __sim_signal_direct_assign(bus_signal);
    ASSERT_EQ(sim::run_cycle(), sim::CycleEnd::ran);
    EXPECT_EQ(bus, s.bus);
    EXPECT_EQ(bus_signal->driving_value.e8, s.bus);
    EXPECT_EQ(bus_signal->event, 1);
  }
  // One call at initialisation plus one for each of the three steps; the wire has added none.
  EXPECT_EQ(resolver_calls, 4);

  c = SIM_H;
  __sim_signal_direct_assign(wire_signal);
  ASSERT_EQ(sim::run_cycle(), sim::CycleEnd::ran);
  EXPECT_EQ(wire, SIM_H);
  EXPECT_EQ(resolver_calls, 4);  // one source: taken as it is
  // No assignment is pending now.
  EXPECT_EQ(sim::run_cycle(), sim::CycleEnd::finished);
}

}  // namespace
