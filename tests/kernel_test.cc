// The simulation cycle on the real design: delta-cycle timing, events and
// transactions, the ends of a run, and the guards of process simulate.
#include "kernel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elaborated_design.h"
#include "error_exit.h"
#include "options.h"
#include "processes.h"
#include "signals.h"

namespace {

using sim::CycleEnd;

constexpr sim_time ns = 1000000;

struct Change {
  sim_time time;
  uint32_t delta;
  std::string signal;
  uint8_t value;
  bool operator==(const Change&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Change& c) {
  return os << c.signal << "=" << int(c.value) << " @" << c.time << "+"
            << c.delta;
}

// The design's five signals, by name, in creation order.
struct Watched {
  const char* name;
  const uint8_t* value;
};

std::vector<Watched> watched(const ElaboratedDesign& d) {
  return {{"s_d", &d.tb->s_d.value},
          {"s_e", &d.tb->s_e.value},
          {"s_q", &d.tb->s_q.value},
          {"q_n", d.ff->q_n.value},
          {"state", &d.ff->state_value}};
}

// Runs the simulation to its end and lists every change of a value.
std::vector<Change> run_and_record(const ElaboratedDesign& d, CycleEnd* end) {
  std::vector<Watched> w = watched(d);
  std::vector<uint8_t> last;
  for (const Watched& s : w) last.push_back(*s.value);
  std::vector<Change> changes;
  sim::initialise();
  while ((*end = sim::run_cycle()) == CycleEnd::ran) {
    for (size_t i = 0; i < w.size(); ++i) {
      if (*w[i].value == last[i]) continue;
      last[i] = *w[i].value;
      changes.push_back(
          {sim::current_time(), sim::current_delta(), w[i].name, last[i]});
    }
  }
  return changes;
}

TEST(Kernel, RunsTheStimulusWithEachEdgeReachingTheOutputsThreeDeltasLater) {
  ElaboratedDesign d = elaborated_design();
  CycleEnd end;
  std::vector<Change> changes = run_and_record(d, &end);
  const std::vector<Change> expected = {
      {0, 1, "s_d", SIM_0},        {0, 1, "s_e", SIM_0},
      {100 * ns, 1, "s_e", SIM_1}, {100 * ns, 2, "state", SIM_0},
      {100 * ns, 3, "s_q", SIM_0}, {100 * ns, 3, "q_n", SIM_1},
      {110 * ns, 1, "s_e", SIM_0}, {160 * ns, 1, "s_d", SIM_1},
      {210 * ns, 1, "s_e", SIM_1}, {210 * ns, 2, "state", SIM_1},
      {210 * ns, 3, "s_q", SIM_1}, {210 * ns, 3, "q_n", SIM_0},
      {220 * ns, 1, "s_e", SIM_0},
  };
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(end, CycleEnd::finished);
  EXPECT_EQ(sim::current_time(), 320 * ns);
  EXPECT_EQ(d.tb->simulate_state, 7u);
}

// The cycles at one time: the timed cycle that resumes simulate, then one
// delta cycle per stage of the edge, and no more.
TEST(Kernel, RisingEdgeTakesThreeDeltaCycles) {
  ElaboratedDesign d = elaborated_design();
  sim::initialise();
  while (sim::current_time() < 100 * ns)
    ASSERT_EQ(sim::run_cycle(), CycleEnd::ran);
  struct Cycle {
    uint32_t delta;
    uint8_t s_e, state, s_q, q_n;
  } expected[] = {
      {0, SIM_0, SIM_U, SIM_U, SIM_U},  // simulate drives s_e to '1'
      {1, SIM_1, SIM_U, SIM_U, SIM_U},  // store sees the edge
      {2, SIM_1, SIM_0, SIM_U, SIM_U},  // P0 and P1 drive the outputs
      {3, SIM_1, SIM_0, SIM_0, SIM_1},
  };
  for (const Cycle& c : expected) {
    SCOPED_TRACE(c.delta);
    EXPECT_EQ(sim::current_time(), 100 * ns);
    EXPECT_EQ(sim::current_delta(), c.delta);
    EXPECT_EQ(d.tb->s_e.value, c.s_e);
    EXPECT_EQ(d.ff->state_value, c.state);
    EXPECT_EQ(d.tb->s_q.value, c.s_q);
    EXPECT_EQ(*d.ff->q_n.value, c.q_n);
    if (c.delta < 3) {
      ASSERT_EQ(sim::run_cycle(), CycleEnd::ran);
    }
  }
  ASSERT_EQ(sim::run_cycle(), CycleEnd::ran);
  EXPECT_EQ(sim::current_time(), 110 * ns);
  EXPECT_EQ(sim::current_delta(), 0u);
}

// Event and active flags last for the cycle of the update; an unchanged
// value makes a transaction only when the signal watches its activity.
class Transactions : public testing::TestWithParam<sim::Activity> {};

TEST_P(Transactions, UnchangedAssignmentsAreTransactionsOnlyWhenWatched) {
  sim::options.activity = GetParam();
  ElaboratedDesign d = elaborated_design();
  bool watched = GetParam() == sim::Activity::all;
  sim::initialise();  // P0 and P1 assign 'U' to outputs that hold 'U'
  ASSERT_EQ(sim::run_cycle(), CycleEnd::ran);  // 0 ns, delta 1
  const sim_signal* s_e = d.tb->s_e.handle;
  const sim_signal* s_q = d.tb->s_q.handle;
  EXPECT_EQ(s_e->event, 1);
  EXPECT_EQ(s_e->active, 1);
  EXPECT_EQ(s_e->last_value.e8, SIM_U);
  EXPECT_EQ(s_q->event, 0);
  EXPECT_EQ(s_q->active, watched);
  EXPECT_EQ(d.ff->q_n.handle->active, watched);
  ASSERT_EQ(sim::run_cycle(), CycleEnd::ran);  // 100 ns: the flags are cleared
  EXPECT_EQ(sim::current_time(), 100 * ns);
  EXPECT_EQ(s_e->event, 0);
  EXPECT_EQ(s_e->active, 0);
  EXPECT_EQ(s_q->active, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, Transactions,
                         testing::Values(sim::Activity::min,
                                         sim::Activity::all));

// A call of simulate with an impossible resume point is a program error.
TEST(SimulateGuards, ReportTheirLineAndFailTheRun) {
  struct Case {
    uint32_t state;
    const char* line;
  } cases[] = {{7, "flipflop_tb.vhd:42"},
               {8, "flipflop_tb.vhd:17"},
               {0xFFFFFFFF, "flipflop_tb.vhd:17"}};
  ElaboratedDesign d = elaborated_design();
  for (const Case& c : cases) {
    d.tb->simulate_state = c.state;
    std::string expected = ":error: unknown error code 6 at " +
                           std::string(c.line) +
                           "\n.*:error: simulation failed";
    SCOPED_TRACE(c.state);
    expect_error_exit(
        [&] { work__flipflop_tb__ARCH__test__simulate__PROC(d.tb); }, expected);
  }
}

}  // namespace
