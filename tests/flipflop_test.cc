// The flip-flop's own edge cases, through its real elaboration and its
// processes store, P0 and P1 in the real runtime: the testbench's signals
// and instance uut, with a test process in place of simulate that plays a
// row's values on d and e, one step every 10 ns, and notes what followed.
#include "flipflop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "flipflop_record.h"
#include "flipflop_tb.h"
#include "flipflop_tb_record.h"
#include "kernel.h"
#include "observers.h"
#include "options.h"
#include "package_top.h"
#include "processes.h"
#include "signals.h"
#include "sim_runtime.h"

namespace {

using sim::CycleEnd;

constexpr sim_time step_time = 10'000'000;  // 10 ns in femtoseconds
constexpr std::string_view logic_characters = "UX01ZWLH-";
constexpr char unassigned = ' ';

uint8_t logic(char c) { return uint8_t(logic_characters.find(c)); }
char character(uint8_t value) { return logic_characters[value]; }

// What a step left once its delta cycles were over: the values, and the
// flip-flop's process calls and updates of state, each with its delta
// cycle, as "store+1, state event+2, P0+2, P1+2".
struct Settled {
  char state, q, q_n;
  std::string seen;
  bool operator==(const Settled&) const = default;
};

void PrintTo(const Settled& s, std::ostream* out) {
  *out << "state '" << s.state << "' q '" << s.q << "' q_n '" << s.q_n
       << "' after {" << s.seen << "}";
}

// Values assigned to d and e in one cycle, or `unassigned`; each assignment
// is a transaction, so assigning e its own value is one too.
struct Step {
  char d, e;
  Settled settled;
};

struct Case {
  const char* name;
  sim::Activity activity;
  std::vector<Step> steps;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Settled initialised = {'U', 'U', 'U', "store+0, P0+0, P1+0"};

// The cycles of a step that makes a rising edge in delta cycle 1.
constexpr const char* latch = "store+1, state event+2, P0+2, P1+2";

const Case cases[] = {
    {"DAtZ",
     sim::Activity::min,
     {{'Z', '0', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'Z', 'Z', 'X', latch}}}},
    {"EveryOtherValueOfD",
     sim::Activity::min,
     {{'L', '0', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'L', 'L', '1', latch}},
      {'H', '0', {'L', 'L', '1', "store+1"}},
      {unassigned, '1', {'H', 'H', '0', latch}},
      {'W', '0', {'H', 'H', '0', "store+1"}},
      {unassigned, '1', {'W', 'W', 'X', latch}},
      {'-', '0', {'W', 'W', 'X', "store+1"}},
      {unassigned, '1', {'-', '-', 'X', latch}},
      {'X', '0', {'-', '-', 'X', "store+1"}},
      {unassigned, '1', {'X', 'X', 'X', latch}},
      {'U', '0', {'X', 'X', 'X', "store+1"}},
      {unassigned, '1', {'U', 'U', 'U', latch}},
      {'1', '0', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'1', '1', '0', latch}},
      {'0', '0', {'1', '1', '0', "store+1"}},
      {unassigned, '1', {'0', '0', '1', latch}}}},

    // The rising edges.
    {"ZeroToOne",
     sim::Activity::min,
     {{'1', '0', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'1', '1', '0', latch}}}},
    {"LowToOne",
     sim::Activity::min,
     {{'1', 'L', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'1', '1', '0', latch}}}},
    {"ZeroToHigh",
     sim::Activity::min,
     {{'1', '0', {'U', 'U', 'U', "store+1"}},
      {unassigned, 'H', {'1', '1', '0', latch}}}},
    {"LowToHigh",
     sim::Activity::min,
     {{'1', 'L', {'U', 'U', 'U', "store+1"}},
      {unassigned, 'H', {'1', '1', '0', latch}}}},

    // Events of e that are no rising edges: store runs and drives nothing.
    {"HighToOne",
     sim::Activity::min,
     {{'1', 'H', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'U', 'U', 'U', "store+1"}}}},
    {"OneToHigh",
     sim::Activity::min,
     {{'1', '1', {'U', 'U', 'U', "store+1"}},
      {unassigned, 'H', {'U', 'U', 'U', "store+1"}}}},
    {"OneToZero",
     sim::Activity::min,
     {{'1', '1', {'U', 'U', 'U', "store+1"}},
      {unassigned, '0', {'U', 'U', 'U', "store+1"}}}},
    {"FromU",
     sim::Activity::min,
     {{'1', '1', {'U', 'U', 'U', "store+1"}},
      {'0', '0', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'0', '0', '1', latch}}}},
    {"FromX",
     sim::Activity::min,
     {{'1', 'X', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'U', 'U', 'U', "store+1"}}}},
    {"FromZ",
     sim::Activity::min,
     {{'1', 'Z', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'U', 'U', 'U', "store+1"}}}},
    {"FromW",
     sim::Activity::min,
     {{'1', 'W', {'U', 'U', 'U', "store+1"}},
      {unassigned, 'H', {'U', 'U', 'U', "store+1"}}}},
    {"FromDontCare",
     sim::Activity::min,
     {{'1', '-', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'U', 'U', 'U', "store+1"}}}},
    // Neither a change of d alone nor a transaction on e calls store.
    {"DAloneAndTransactionOnE",
     sim::Activity::min,
     {{'0', '0', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'0', '0', '1', latch}},
      {'1', '1', {'0', '0', '1', ""}},
      {'0', unassigned, {'0', '0', '1', ""}}}},

    // An edge that latches the value state holds: unless state watches its
    // activity, the runtime hears nothing; if it does, state has a
    // transaction and no event.
    {"SameValueUnwatched",
     sim::Activity::min,
     {{'0', '0', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'0', '0', '1', latch}},
      {unassigned, '0', {'0', '0', '1', "store+1"}},
      {unassigned, '1', {'0', '0', '1', "store+1"}}}},
    {"SameValueWatched",
     sim::Activity::all,
     {{'0', '0', {'U', 'U', 'U', "store+1"}},
      {unassigned, '1', {'0', '0', '1', latch}},
      {unassigned, '0', {'0', '0', '1', "store+1"}},
      {unassigned, '1', {'0', '0', '1', "store+1, state transaction+2"}}}},

    // d and e changing in one delta cycle: store takes the new d.
    {"DAndEInOneDeltaCycle",
     sim::Activity::min,
     {{'0', '0', {'U', 'U', 'U', "store+1"}},
      {'1', '1', {'1', '1', '0', latch}},
      {'0', '0', {'1', '1', '0', "store+1"}},
      {'0', '1', {'0', '0', '1', latch}}}},
};

// The test's bench, reached from the process body and the observers.
struct Bench {
  const std::vector<Step>* steps;
  flipflop_tb_record* tb;
  flipflop_record* ff;
  size_t played = 0;
  std::string seen;
  std::vector<Settled> settled;
};
Bench bench;

constexpr sim_rtin_block stimulus_rti = {
    .common = {.kind = SIM_RTIK_PROCESS, .depth = 2}};

void note(const std::string& what) {
  if (!bench.seen.empty()) bench.seen += ", ";
  bench.seen += what + "+" + std::to_string(sim::current_delta());
}

void note_call(const sim::Process* p) {
  for (const sim_rtin_block* rti : {&work__flipflop__ARCH__rtl__store__RTI,
                                    &work__flipflop__ARCH__rtl__P0__RTI,
                                    &work__flipflop__ARCH__rtl__P1__RTI})
    if (p->rti == &rti->common) note(rti->name);
}

void note_update(sim::Signal* s, bool changed) {
  if (&s->pub == bench.ff->state_handle)
    note(changed ? "state event" : "state transaction");
}

void assign(sim_signal_pair& signal, uint8_t& slot, char value) {
  if (value == unassigned) return;
  slot = logic(value);
  __sim_signal_direct_assign(signal.handle);
}

// Notes what the last step left, then plays the next or ends.
void stimulus(void*) {
  flipflop_record& ff = *bench.ff;
  bench.settled.push_back({character(ff.state_value), character(*ff.q.value),
                           character(*ff.q_n.value), bench.seen});
  bench.seen.clear();
  if (bench.played == bench.steps->size()) {
    __sim_process_wait_exit();
    return;
  }
  const Step& step = (*bench.steps)[bench.played++];
  flipflop_tb_record& tb = *bench.tb;
  assign(tb.s_d, tb.simulate_s_d_slot, step.d);
  assign(tb.s_e, tb.simulate_s_e_slot, step.e);
  __sim_process_wait_timeout(step_time, "flipflop_test.cc", __LINE__);
}

class FlipFlop : public testing::TestWithParam<Case> {};

TEST_P(FlipFlop, FollowsDAtEachRisingEdgeOfE) {
  sim::options.activity = GetParam().activity;
  bench.steps = &GetParam().steps;
  register_package_top();  // uut elaborates ieee.std_logic_1164 into it
  bench.tb = static_cast<flipflop_tb_record*>(
      __sim_malloc0(sizeof(flipflop_tb_record)));
  work__flipflop_tb__ARCH__test__DECL_ELAB(bench.tb);
  bench.ff = static_cast<flipflop_record*>(bench.tb->uut.instance);
  __sim_process_register(bench.tb, stimulus, &stimulus_rti.common, nullptr);
  __sim_signal_add_direct_driver(bench.tb->s_d.handle,
                                 &bench.tb->simulate_s_d_slot);
  __sim_signal_add_direct_driver(bench.tb->s_e.handle,
                                 &bench.tb->simulate_s_e_slot);
  sim::observe_process_calls(note_call);
  sim::observe_signal_updates(note_update);

  sim::initialise();
  CycleEnd end;
  while ((end = sim::run_cycle()) == CycleEnd::ran) {
  }
  EXPECT_EQ(end, CycleEnd::finished);
  std::vector<Settled> expected = {initialised};
  for (const Step& step : GetParam().steps) expected.push_back(step.settled);
  EXPECT_EQ(bench.settled, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlipFlop, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
