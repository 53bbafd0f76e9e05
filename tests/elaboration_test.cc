// What elaboration leaves in the runtime and in the two instance records.
#include "elaboration.h"

#include <gtest/gtest.h>

#include <cstring>

#include "elaborated_design.h"
#include "error_exit.h"
#include "options.h"
#include "processes.h"
#include "signals.h"
#include "sim_ieee.h"
#include "sim_rti_top.h"

namespace {

using sim::Process;
using sim::Signal;

// Stops at the first nonzero byte; with n equal to 0 there is nothing to read and the answer is
// true.
bool all_zero(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i]) return false;
  return true;
}

TEST(Elaboration, RegistersTheTopAndBothPackagesOnce) {
  // Read before the first call on purpose: the flag must be false on both sides of elaboration, so
  // one left raised on return fails the second check.
  EXPECT_FALSE(sim::in_elaboration());
  elaborated_design();
  EXPECT_FALSE(sim::in_elaboration());
  EXPECT_EQ(sim_rti_top.common.kind, SIM_RTIK_TOP);
  EXPECT_EQ(sim_rti_top.parent,
            &work__flipflop_tb__ARCH__test__RTI.block.common);
  EXPECT_EQ(max_top_pkg, 2u);
  // An ASSERT rather than an EXPECT, because the reads of children 0 and 1 below make sense only
  // when both package slots are filled.
  ASSERT_EQ(sim_rti_top.nbr_child, 2u);
  EXPECT_EQ(sim_rti_top.children, __sim_top_RTIARRAY);
  EXPECT_EQ(__sim_top_RTIARRAY[0], &std__standard__RTI.block.common);
  EXPECT_EQ(__sim_top_RTIARRAY[1], &ieee__std_logic_1164__RTI.block.common);
  EXPECT_EQ(ieee__std_logic_1164__ELABORATED, 1);
}

// Until a top gives the package slots, there are none.
TEST(Elaboration, APackageBeforeAnyTopIsAnInternalError) {
  // No elaborated_design() comes first here: it would register a top with two slots, and the
  // message could no longer say 0.
  expect_error_exit(
      [] { __sim_rti_add_package(&std__standard__RTI.block.common); },
      ":error: internal error: package registered beyond the 0 slots of the "
      "top\n$");
}

TEST(Elaboration, FillsTheTestbenchRecord) {
  ElaboratedDesign d = elaborated_design();
  const sim::Vec<Signal*>& s = sim::signals();
  // The five are s_d, s_e and s_q of the testbench at 0 to 2, then q_n and state of the flip-flop
  // at 3 and 4. The tests below index by this order.
  ASSERT_EQ(s.count, 5u);
  EXPECT_EQ(d.tb->head.rti, &work__flipflop_tb__ARCH__test__RTI.block);
  EXPECT_EQ(d.tb->head.parent, nullptr);
  // Listed in creation order, so that one index i serves both the record's pair and the runtime's
  // signal.
  const sim_signal_pair* pairs[] = {&d.tb->s_d, &d.tb->s_e, &d.tb->s_q};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pairs[i]->handle, &s[i]->pub) << i;
    EXPECT_EQ(pairs[i]->value, SIM_U) << i;
    // The link runs both ways: the pair holds the signal's handle, and the signal points back at
    // the value byte inside the record.
    EXPECT_EQ(s[i]->pub.value_ptr, &pairs[i]->value) << i;
    // A nonzero byte here means that something wrote outside the named fields of the pair.
    EXPECT_TRUE(all_zero(pairs[i]->padding, sizeof pairs[i]->padding)) << i;
  }
  EXPECT_EQ(d.tb->uut.instance, d.ff);
  EXPECT_EQ(d.tb->uut.statement, &work__flipflop_tb__ARCH__test__uut__RTI);
  EXPECT_EQ(d.tb->simulate_state, 0u);
  EXPECT_EQ(d.tb->simulate_s_d_slot, SIM_U);
  EXPECT_EQ(d.tb->simulate_s_e_slot, SIM_U);
  EXPECT_TRUE(all_zero(d.tb->padding, sizeof d.tb->padding));
}

TEST(Elaboration, FillsTheFlipflopRecord) {
  ElaboratedDesign d = elaborated_design();
  const sim::Vec<Signal*>& s = sim::signals();
  ASSERT_EQ(s.count, 5u);
  EXPECT_EQ(d.ff->head.rti, &work__flipflop__ARCH__rtl__RTI.block);
  // The parent is the uut link inside the testbench record, not the start of that record, so a
  // step up from the flip-flop arrives at the link that names both statement and instance.
  EXPECT_EQ(d.ff->head.parent, &d.tb->uut);
  // Ports with an actual share the actual's signal and value byte.
  EXPECT_EQ(d.ff->d.handle, d.tb->s_d.handle);
  EXPECT_EQ(d.ff->d.value, &d.tb->s_d.value);
  EXPECT_EQ(d.ff->e.handle, d.tb->s_e.handle);
  EXPECT_EQ(d.ff->e.value, &d.tb->s_e.value);
  EXPECT_EQ(d.ff->q.handle, d.tb->s_q.handle);
  EXPECT_EQ(d.ff->q.value, &d.tb->s_q.value);
  // The open port has a signal and a byte of its own, outside the record.
  EXPECT_EQ(d.ff->q_n.handle, &s[3]->pub);
  EXPECT_EQ(s[3]->pub.value_ptr, d.ff->q_n.value);
  EXPECT_EQ(*d.ff->q_n.value, SIM_U);
  // The record spans the bytes from d.ff up to but not including d.ff + 1, so an address equal to
  // d.ff + 1 already counts as outside.
  EXPECT_TRUE(d.ff->q_n.value < reinterpret_cast<uint8_t*>(d.ff) ||
              d.ff->q_n.value >= reinterpret_cast<uint8_t*>(d.ff + 1));
  // Unlike q_n, the internal signal state keeps its value byte in the record itself, next to its
  // handle.
  EXPECT_EQ(d.ff->state_handle, &s[4]->pub);
  EXPECT_EQ(s[4]->pub.value_ptr, &d.ff->state_value);
  EXPECT_EQ(d.ff->state_value, SIM_U);
  EXPECT_EQ(d.ff->store_state_slot, SIM_U);
  EXPECT_EQ(d.ff->p0_q_slot, SIM_U);
  EXPECT_EQ(d.ff->p1_q_n_slot, SIM_U);
  EXPECT_TRUE(all_zero(d.ff->padding, sizeof d.ff->padding));
}

// The sizes that each unit states for its instance record, under the name
// of its architecture and of its last-analysed one.
TEST(Elaboration, UnitsStateTheSizesOfTheirInstanceRecords) {
  // The last-architecture test below allocates a record from such a number alone, so a size too
  // small would let elaboration write past the end of the block.
  EXPECT_EQ(work__flipflop__LASTARCH__INSTSIZE, 96u);
  EXPECT_EQ(work__flipflop__ARCH__rtl__INSTSIZE, 96u);
  EXPECT_EQ(work__flipflop_tb__LASTARCH__INSTSIZE, 88u);
  EXPECT_EQ(work__flipflop_tb__ARCH__test__INSTSIZE, 88u);
}

TEST(Elaboration, CreatesTheSignalsInOrderWithTheirModesAndOneDriverEach) {
  ElaboratedDesign d = elaborated_design();
  const sim::Vec<Signal*>& s = sim::signals();
  const sim::Vec<Process*>& p = sim::processes();
  ASSERT_EQ(s.count, 5u);
  ASSERT_EQ(p.count, 4u);
  // Row i describes signal i. Row 3, for instance, says that q_n has mode out and that process 2,
  // P1, drives it through p1_q_n_slot.
  struct Expected {
    sim::SignalMode mode;
    Process* driver;
    uint8_t* slot;
  } expected[] = {
      {sim::MODE_SIGNAL, p[3], &d.tb->simulate_s_d_slot},  // s_d
      {sim::MODE_SIGNAL, p[3], &d.tb->simulate_s_e_slot},  // s_e
      {sim::MODE_SIGNAL, p[1], &d.ff->p0_q_slot},          // s_q
      {sim::MODE_OUT, p[2], &d.ff->p1_q_n_slot},           // q_n
      {sim::MODE_SIGNAL, p[0], &d.ff->store_state_slot},   // state
  };
  for (uint32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s[i]->pub.mode, expected[i].mode) << i;
    EXPECT_EQ(s[i]->pub.kind, 0) << i;
    EXPECT_EQ(s[i]->pub.driving_value.e8, SIM_U) << i;
    EXPECT_EQ(s[i]->pub.last_value.e8, SIM_U) << i;
    EXPECT_EQ(s[i]->resolver, ieee__std_logic_1164__resolved_RESOLV) << i;
    EXPECT_EQ(s[i]->resolver_data, nullptr) << i;
    // Checked with ASSERT since drivers[0] is read next; a second driver on a signal would fail
    // here too.
    ASSERT_EQ(s[i]->drivers.count, 1u) << i;
    EXPECT_EQ(s[i]->drivers[0].process, expected[i].driver) << i;
    EXPECT_EQ(s[i]->drivers[0].slot, expected[i].slot) << i;
    EXPECT_EQ(s[i]->drivers[0].initial, SIM_U) << i;
  }
}

TEST(Elaboration, RegistersTheFourProcessesInOrderWithTheirSensitivity) {
  ElaboratedDesign d = elaborated_design();
  const sim::Vec<Process*>& p = sim::processes();
  ASSERT_EQ(p.count, 4u);
  // Row i describes process i: the flip-flop's store, P0 and P1 come first and the testbench's
  // simulate last. The sensitized flag is false for simulate alone, and no signal's sensitive list
  // below holds it.
  struct Expected {
    sim_process_body body;
    const sim_rtin_block* rti;
    void* instance;
    const void* area;
    bool sensitized;
  } expected[] = {
      {work__flipflop__ARCH__rtl__store__PROC,
       &work__flipflop__ARCH__rtl__store__RTI, d.ff, &d.ff->store_state_slot,
       true},
      {work__flipflop__ARCH__rtl__P0__PROC, &work__flipflop__ARCH__rtl__P0__RTI,
       d.ff, &d.ff->p0_q_slot, true},
      {work__flipflop__ARCH__rtl__P1__PROC, &work__flipflop__ARCH__rtl__P1__RTI,
       d.ff, &d.ff->p1_q_n_slot, true},
      {work__flipflop_tb__ARCH__test__simulate__PROC,
       &work__flipflop_tb__ARCH__test__simulate__RTI, d.tb,
       &d.tb->simulate_state, false},
  };
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(p[i]->body, expected[i].body) << i;
    EXPECT_EQ(p[i]->rti, &expected[i].rti->common) << i;
    EXPECT_EQ(p[i]->instance, expected[i].instance) << i;
    // The area is the process's own part of the instance record, here its first field: the driver
    // slot for the flip-flop's three, simulate_state for simulate.
    EXPECT_EQ(p[i]->area, expected[i].area) << i;
    EXPECT_EQ(p[i]->sensitized, expected[i].sensitized) << i;
    // The area less the process record's loc is the instance record.
    EXPECT_EQ(static_cast<const char*>(p[i]->area) - expected[i].rti->loc,
              p[i]->instance)
        << i;
  }
  const sim::Vec<Signal*>& s = sim::signals();
  EXPECT_TRUE(s[0]->sensitive.empty());  // s_d: no process
  ASSERT_EQ(s[1]->sensitive.count, 1u);  // s_e: store, through port e
  EXPECT_EQ(s[1]->sensitive[0], p[0]);
  EXPECT_TRUE(s[2]->sensitive.empty());
  EXPECT_TRUE(s[3]->sensitive.empty());
  ASSERT_EQ(s[4]->sensitive.count, 2u);  // state: P0 and P1
  // Processes stand in a signal's list in the order of their registration, P0 before P1.
  EXPECT_EQ(s[4]->sensitive[0], p[1]);
  EXPECT_EQ(s[4]->sensitive[1], p[2]);
}

// The testbench's last-architecture routines, called on a record of the
// size it states, elaborate a second copy just as the entry does.
TEST(Elaboration, TestbenchLastArchitectureRoutinesElaborateLikeTheEntry) {
  // The normal elaboration has to come first: it takes signals 0 to 4 and processes 0 to 3, so the
  // copy's land at 5 to 9 and 4 to 7.
  ElaboratedDesign d = elaborated_design();
  auto* copy = static_cast<flipflop_tb_record*>(
      __sim_malloc0(work__flipflop_tb__LASTARCH__INSTSIZE));
  // This call already creates the flip-flop and fills uut.instance; the flip-flop's own test
  // relies on it without the other two.
  work__flipflop_tb__LASTARCH__DECL_ELAB(copy);
  work__flipflop_tb__LASTARCH__STMT_ELAB(copy);
  work__flipflop_tb__LASTARCH__DEFAULT_CONFIG(copy);
  EXPECT_EQ(copy->head.rti, d.tb->head.rti);
  EXPECT_EQ(copy->uut.statement, d.tb->uut.statement);
  // The new flip-flop must hang on the copy's uut, not on that of the first testbench, although
  // both testbenches share their static descriptions.
  EXPECT_EQ(static_cast<flipflop_record*>(copy->uut.instance)->head.parent,
            &copy->uut);
  EXPECT_EQ(sim::signals().count, 10u);
  ASSERT_EQ(sim::processes().count, 8u);
  // Process i + 4 is the copy's counterpart of process i, so 4 pairs with 0, store, and 7 with 3,
  // simulate.
  for (uint32_t i = 0; i < 4; ++i)
    EXPECT_EQ(sim::processes()[i + 4]->rti, sim::processes()[i]->rti) << i;
  EXPECT_EQ(copy->simulate_state, 0u);
}

// The activity level decides which signals watch their transactions; the
// design's records mark none, and merging its ports changes nothing.
class ActivityLevel : public testing::TestWithParam<sim::Activity> {};

TEST_P(ActivityLevel, SetsTheHasActiveFlags) {
  // Set before elaborating, because the signals take their flags from the level while they are
  // created; a later change would come too late for the loop below.
  sim::options.activity = GetParam();
  ElaboratedDesign d = elaborated_design();
  // The comparison gives 1 for the level all and 0 for min and none.
  uint8_t expected = GetParam() == sim::Activity::all;
  for (Signal* s : sim::signals()) EXPECT_EQ(s->pub.has_active, expected);

  // A port record marked has-active sets the flag at the default level only.
  constexpr sim_rtin_object watched_port = {
      .common = {.kind = SIM_RTIK_PORT,
                 .depth = 1,
                 .mode = sim_rti_signal_mode_in | sim_rti_signal_has_active}};
  // Merges into a signal that already exists. At min the flag goes from 0 to 1, at all it was 1
  // before and stays so, and at none it remains 0 despite the mark.
  __sim_signal_merge_rti(d.tb->s_d.handle, &watched_port.common);
  EXPECT_EQ(d.tb->s_d.handle->has_active,
            GetParam() == sim::Activity::none ? 0 : 1);
}

// Makes one test per level. Each needs a fresh process: elaborated_design() elaborates once, so a
// second level in the same process would meet signals made under the first.
INSTANTIATE_TEST_SUITE_P(Levels, ActivityLevel,
                         testing::Values(sim::Activity::min, sim::Activity::all,
                                         sim::Activity::none));

}  // namespace
