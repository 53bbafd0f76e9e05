// The simulation cycle on processes and signals that each test registers
// through the design-facing interface, without the design: the order of
// timeouts, events and transactions, the flags of one cycle, refused waits,
// and the ends of a run at their exact boundaries.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "error_exit.h"
#include "kernel.h"
#include "observers.h"
#include "options.h"
#include "signals.h"
#include "sim_direct_assign.h"
#include "sim_runtime.h"

namespace {

using sim::CycleEnd;

constexpr sim_rtin_block process_rti = {
    .common = {.kind = SIM_RTIK_PROCESS, .depth = 2}};
constexpr sim_time end_of_time = INT64_MAX;

struct Proc;
using Body = std::function<void(Proc&)>;

struct Proc {
  std::string name;
  Body body;
  int runs = 0;  // calls of the body before this one
};

struct Sig {
  uint8_t value;
  uint8_t slot;  // its one driver
  sim_signal* handle;
};

// Processes and signals made through the interface the compiled design
// uses, and the log of every process call as "NAME@TIME+DELTA".
class Cycle : public testing::Test {
 protected:
  static void call(void* instance) {
    Proc& p = *static_cast<Proc*>(instance);
    log().push_back(p.name + "@" + std::to_string(sim::current_time()) + "+" +
                    std::to_string(sim::current_delta()));
    p.body(p);
    ++p.runs;
  }

  static std::vector<std::string>& log() {
    static std::vector<std::string> calls;
    return calls;
  }

  Proc& waiting(std::string name, Body body) {
    Proc& p = procs_.emplace_back(Proc{std::move(name), std::move(body)});
    __sim_process_register(&p, call, &process_rti.common, nullptr);
    return p;
  }

  // A process that waits each of DELAYS in turn, then waits for ever.
  Proc& waits(std::string name, std::vector<sim_time> delays) {
    return waiting(std::move(name), [delays](Proc& p) {
      if (size_t(p.runs) < delays.size())
        wait_for(delays[p.runs]);
      else
        __sim_process_wait_exit();
    });
  }

  Proc& sensitized(std::string name, std::vector<Sig*> on, Body body) {
    Proc& p = procs_.emplace_back(Proc{std::move(name), std::move(body)});
    __sim_sensitized_process_register(&p, call, &process_rti.common, nullptr);
    for (Sig* s : on) __sim_process_add_sensitivity(s->handle);
    return p;
  }

  // A signal whose RTI mode byte is MODE.
  Sig& signal(uint8_t initial, uint8_t mode = 0) {
    Sig& s = sigs_.emplace_back(Sig{initial, initial, nullptr});
    sim_rti_head rti = {.kind = SIM_RTIK_SIGNAL, .mode = mode};
    __sim_signal_name_rti(&rti, nullptr, nullptr);
    s.handle = __sim_create_signal_e8(&s.value, nullptr, nullptr);
    return s;
  }

  // Makes the last registered process the driver of S.
  static void drive(Sig& s) {
    __sim_signal_add_direct_driver(s.handle, &s.slot);
  }

  static void assign(Sig& s, uint8_t value) {
    direct_signal_assign(s.handle, &s.slot, value);
  }

  static void wait_for(sim_time delay) {
    __sim_process_wait_timeout(delay, "kernel_cycle.vhd", 7);
  }

  static CycleEnd run_to_end() {
    CycleEnd end;
    while ((end = sim::run_cycle()) == CycleEnd::ran) {
    }
    return end;
  }

  std::deque<Proc> procs_;
  std::deque<Sig> sigs_;
};

using Log = std::vector<std::string>;
// Cycles run, each as (time, delta).
using Cycles = std::vector<std::pair<sim_time, uint32_t>>;

// Waits made in different cycles, with different delays, ending at 30:
// they resume in the order of the waits, neither in registration order nor
// in the reverse one.
TEST_F(Cycle, TimeoutsEndingAtOneTimeResumeInTheOrderOfTheirWaits) {
  waits("a", {30});
  waits("b", {5, 25});
  waits("c", {20, 10});
  waits("d", {30, 5});
  waits("e", {0, 30});  // waits again in delta cycle 1
  waits("f", {35});
  sim::initialise();
  EXPECT_EQ(run_to_end(), CycleEnd::finished);
  const Log expected = {"a@0+0",  "b@0+0",  "c@0+0",  "d@0+0",
                        "e@0+0",  "f@0+0",  "e@0+1",  "b@5+0",
                        "c@20+0", "a@30+0", "d@30+0", "e@30+0",
                        "b@30+0", "c@30+0", "f@35+0", "d@35+0"};
  EXPECT_EQ(log(), expected);
}

// A timeout that ends at the last representable time still ends; one that
// would end later never does.
TEST_F(Cycle, TimeoutsEndUpToTheEndOfTime) {
  waits("last", {10, end_of_time - 10});
  waits("beyond", {10, end_of_time - 9});
  sim::initialise();
  EXPECT_EQ(run_to_end(), CycleEnd::finished);
  const Log expected = {"last@0+0", "beyond@0+0", "last@10+0", "beyond@10+0",
                        "last@" + std::to_string(end_of_time) + "+0"};
  EXPECT_EQ(log(), expected);
  EXPECT_EQ(sim::current_time(), end_of_time);
}

// An assignment of a signal's current value is a transaction when the
// signal watches its activity: active but no event, and no process
// sensitive to it runs. A later change does run it.
struct TransactionCase {
  const char* name;
  sim::Activity activity;
  uint8_t mode;
  bool transaction;
};

void PrintTo(const TransactionCase& c, std::ostream* os) { *os << c.name; }

class CycleTransactions : public Cycle,
                          public testing::WithParamInterface<TransactionCase> {
};

TEST_P(CycleTransactions, CallNoSensitizedProcess) {
  sim::options.activity = GetParam().activity;
  Sig& s = signal(SIM_0, GetParam().mode);
  sensitized("watcher", {&s}, [](Proc&) {});
  waiting("writer", [&s](Proc& p) {
    if (p.runs == 1) assign(s, SIM_0);  // at 10: the value it has
    if (p.runs == 2) assign(s, SIM_1);  // at 20: a change
    if (p.runs < 2)
      wait_for(10);
    else
      __sim_process_wait_exit();
  });
  drive(s);
  struct Seen {
    sim_time time;
    uint32_t delta;
    uint8_t active, event;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  sim::initialise();
  while (sim::run_cycle() == CycleEnd::ran)
    seen.push_back({sim::current_time(), sim::current_delta(), s.handle->active,
                    s.handle->event});
  std::vector<Seen> expected = {{10, 0, 0, 0}, {20, 0, 0, 0}, {20, 1, 1, 1}};
  if (GetParam().transaction)
    expected.insert(expected.begin() + 1, Seen{10, 1, 1, 0});
  EXPECT_EQ(seen, expected);
  const Log calls = {"watcher@0+0", "writer@0+0", "writer@10+0", "writer@20+0",
                     "watcher@20+1"};
  EXPECT_EQ(log(), calls);
  EXPECT_EQ(s.handle->last_active, 20);
  EXPECT_EQ(s.handle->last_event, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Activity, CycleTransactions,
    testing::Values(TransactionCase{"HasActiveMode", sim::Activity::min,
                                    sim_rti_signal_has_active, true},
                    TransactionCase{"AllWatched", sim::Activity::all, 0, true},
                    TransactionCase{"NoneWatched", sim::Activity::none,
                                    sim_rti_signal_has_active, false},
                    TransactionCase{"Unwatched", sim::Activity::min, 0, false}),
    [](const auto& test) { return test.param.name; });

// A process sensitive to signals that change in one cycle runs once in it.
TEST_F(Cycle, SeveralEventsInOneCycleRunTheirProcessOnce) {
  Sig& s = signal(SIM_0);
  Sig& t = signal(SIM_0);
  waiting("writer", [&](Proc& p) {
    assign(s, p.runs % 2 ? SIM_0 : SIM_1);
    assign(t, p.runs % 2 ? SIM_0 : SIM_1);
    if (p.runs < 1)
      wait_for(10);
    else
      __sim_process_wait_exit();
  });
  drive(s);
  drive(t);
  sensitized("both", {&s, &t}, [](Proc&) {});
  sim::initialise();
  EXPECT_EQ(run_to_end(), CycleEnd::finished);
  const Log expected = {"writer@0+0", "both@0+0", "both@0+1", "writer@10+0",
                        "both@10+1"};
  EXPECT_EQ(log(), expected);
}

// A signal assigned several times in one cycle is updated once in the next,
// as traces and waveforms see it.
TEST_F(Cycle, SeveralAssignmentsInOneCycleMakeOneUpdate) {
  static std::vector<bool> updates;  // CHANGED of each update
  sim::observe_signal_updates(
      [](sim::Signal*, bool changed) { updates.push_back(changed); });
  Sig& s = signal(SIM_0, sim_rti_signal_has_active);
  waiting("writer", [&s](Proc&) {
    assign(s, SIM_1);
    assign(s, SIM_0);
    assign(s, SIM_1);
    __sim_process_wait_exit();
  });
  drive(s);
  sim::initialise();
  EXPECT_EQ(run_to_end(), CycleEnd::finished);
  EXPECT_EQ(updates, std::vector<bool>{true});
  EXPECT_EQ(s.value, SIM_1);
}

// A signal takes its mode, kind and has-active flag from the name record
// given just before its creation; one created without a record has none.
TEST_F(Cycle, SignalsTakeTheModeOfTheirOwnNameRecord) {
  uint8_t first_value = SIM_0, last_value = SIM_0;
  sim_signal* first = __sim_create_signal_e8(&first_value, nullptr, nullptr);
  Sig& named = signal(SIM_0, sim_rti_signal_mode_out | sim_rti_signal_kind_bus |
                                 sim_rti_signal_has_active);
  sim_signal* last = __sim_create_signal_e8(&last_value, nullptr, nullptr);
  struct Expected {
    const sim_signal* signal;
    uint8_t mode, kind, has_active;
  } expected[] = {{first, sim::MODE_SIGNAL, 0, 0},
                  {named.handle, sim::MODE_OUT, 2, 1},
                  {last, sim::MODE_SIGNAL, 0, 0}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(&e - expected);
    EXPECT_EQ(e.signal->mode, e.mode);
    EXPECT_EQ(e.signal->kind, e.kind);
    EXPECT_EQ(e.signal->has_active, e.has_active);
  }
}

// The event and active flags hold in the cycle of the update and no longer,
// whether the next cycle is a delta cycle or a later time; a transaction
// leaves the last value and the time of the last event alone.
TEST_F(Cycle, EventAndActiveFlagsLastOneCycle) {
  Sig& s = signal(SIM_0, sim_rti_signal_has_active);
  Sig& t = signal(SIM_0);
  waiting("writer", [&s](Proc& p) {
    static constexpr uint8_t values[] = {SIM_1, SIM_1, SIM_0};
    if (p.runs > 0) assign(s, values[p.runs - 1]);
    if (p.runs < 3)
      wait_for(p.runs == 0 ? 5 : 10);
    else
      __sim_process_wait_exit();
  });
  drive(s);
  sensitized("echo", {&s}, [&](Proc&) { assign(t, s.value); });
  drive(t);
  struct Row {
    sim_time time;
    uint32_t delta;
    uint8_t value, event, active, last_value;
    sim_time last_event, last_active;
  } rows[] = {
      {5, 0, SIM_0, 0, 0, SIM_0, 0, 0},
      {5, 1, SIM_1, 1, 1, SIM_0, 5, 5},  // a change
      {5, 2, SIM_1, 0, 0, SIM_0, 5, 5},  // the echo's delta cycle
      {15, 0, SIM_1, 0, 0, SIM_0, 5, 5},
      {15, 1, SIM_1, 0, 1, SIM_0, 5, 15},  // a transaction
      {25, 0, SIM_1, 0, 0, SIM_0, 5, 15},
      {25, 1, SIM_0, 1, 1, SIM_1, 25, 25},  // a change back
      {25, 2, SIM_0, 0, 0, SIM_1, 25, 25},
  };
  sim::initialise();
  for (const Row& r : rows) {
    ASSERT_EQ(sim::run_cycle(), CycleEnd::ran);
    SCOPED_TRACE(testing::Message() << "@" << r.time << "+" << r.delta);
    EXPECT_EQ(sim::current_time(), r.time);
    EXPECT_EQ(sim::current_delta(), r.delta);
    EXPECT_EQ(s.value, r.value);
    EXPECT_EQ(s.handle->event, r.event);
    EXPECT_EQ(s.handle->active, r.active);
    EXPECT_EQ(s.handle->last_value.e8, r.last_value);
    EXPECT_EQ(s.handle->last_event, r.last_event);
    EXPECT_EQ(s.handle->last_active, r.last_active);
  }
  EXPECT_EQ(sim::run_cycle(), CycleEnd::finished);
  EXPECT_EQ(t.value, SIM_0);
}

// Calls that the runtime refuses, each with the lines it reports.
TEST_F(Cycle, RefusedCallsEndTheProgram) {
  struct Case {
    const char* name;
    std::function<void()> run;
    const char* output;
  } cases[] = {
      {"wait in a sensitized process",
       [this] {
         sensitized("p", {}, [](Proc&) { wait_for(10); });
         sim::initialise();
       },
       "internal error: wait outside a process with wait statements"},
      {"final wait in a sensitized process",
       [this] {
         sensitized("p", {}, [](Proc&) { __sim_process_wait_exit(); });
         sim::initialise();
       },
       "internal error: final wait outside a process with wait statements"},
      {"wait outside the processes, after they ran",
       [this] {
         waits("p", {10});
         sim::initialise();
         wait_for(10);
       },
       "internal error: wait outside a process with wait statements"},
      {"final wait before any process ran", [] { __sim_process_wait_exit(); },
       "internal error: final wait outside a process with wait statements"},
      {"negative delay",
       [this] {
         waits("p", {-1});
         sim::initialise();
       },
       "negative timeout in wait statement at kernel_cycle.vhd:7\n"
       "[^\n]+:error: simulation failed"},
      {"driver before any process", [this] { drive(signal(SIM_0)); },
       "internal error: driver or sensitivity given before any process"},
      {"sensitivity before any process",
       [this] { __sim_process_add_sensitivity(signal(SIM_0).handle); },
       "internal error: driver or sensitivity given before any process"},
      {"assignment to a signal without a driver",
       [this] {
         Sig& s = signal(SIM_0);
         waiting("p", [&s](Proc&) { __sim_signal_direct_assign(s.handle); });
         sim::initialise();
       },
       "internal error: assignment to a signal without a driver"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_error_exit(c.run, "^[^\n]+:error: " + std::string(c.output) + "\n$");
  }
}

// The runs that end at the delta limit N: N delta cycles at a time run, and
// the run goes on; N + 1 wanted at 20 stop it there.
class CycleDeltaLimit : public Cycle,
                        public testing::WithParamInterface<uint32_t> {};

TEST_P(CycleDeltaLimit, AllowsExactlyThatManyDeltaCyclesAtEachTime) {
  const uint32_t n = GetParam();
  Sig& s = signal(SIM_0);
  uint32_t more = 0;  // delta cycles that the toggle still makes
  waiting("writer", [&, n](Proc& p) {
    more = p.runs < 2 ? n - 1 : n;  // after the delta cycle of this change
    assign(s, s.value == SIM_0 ? SIM_1 : SIM_0);
    if (p.runs < 2)
      wait_for(10);
    else
      __sim_process_wait_exit();
  });
  sensitized("toggle", {&s}, [&](Proc&) {
    if (!s.handle->event || more == 0) return;
    --more;
    assign(s, s.value == SIM_0 ? SIM_1 : SIM_0);
  });
  drive(s);
  Cycles cycles, expected;
  for (sim_time time : {0, 10, 20})
    for (uint32_t delta = time == 0; delta <= n; ++delta)
      expected.push_back({time, delta});
  sim::initialise({.stop_delta = n});
  CycleEnd end;
  while ((end = sim::run_cycle()) == CycleEnd::ran)
    cycles.push_back({sim::current_time(), sim::current_delta()});
  EXPECT_EQ(end, CycleEnd::stop_delta);
  EXPECT_EQ(cycles, expected);
  EXPECT_EQ(sim::current_time(), 20);
  EXPECT_EQ(sim::current_delta(), n);
  EXPECT_EQ(sim::cycle_count(), cycles.size());
  EXPECT_EQ(sim::delta_cycle_count(), 3 * n);
}

INSTANTIATE_TEST_SUITE_P(Limits, CycleDeltaLimit, testing::Values(1u, 3u));

// A run with cycles at 0+1, 0+2, 10, 10+1, 10+2, 20, 20+1, 20+2, 30, ended
// by a stop time: the cycles of the stop time itself run, those of a later
// time do not, and the time stands at the stop.
struct StopCase {
  sim_time stop;
  size_t cycles_run;
  CycleEnd end;
  sim_time time_after;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << "stop " << c.stop; }

class CycleStopTime : public Cycle,
                      public testing::WithParamInterface<StopCase> {};

TEST_P(CycleStopTime, RunsTheCyclesUpToTheStopTimeIncluded) {
  Sig& s = signal(SIM_0);
  Sig& t = signal(SIM_0);
  waiting("writer", [&s](Proc& p) {
    if (p.runs < 3) assign(s, p.runs % 2 ? SIM_0 : SIM_1);
    if (p.runs < 3)
      wait_for(10);
    else
      __sim_process_wait_exit();
  });
  drive(s);
  sensitized("echo", {&s}, [&](Proc&) { assign(t, s.value); });
  drive(t);
  const Cycles all = {{0, 1},  {0, 2},  {10, 0}, {10, 1}, {10, 2},
                      {20, 0}, {20, 1}, {20, 2}, {30, 0}};
  Cycles cycles;
  sim::initialise({.stop_time = GetParam().stop});
  CycleEnd end;
  while ((end = sim::run_cycle()) == CycleEnd::ran)
    cycles.push_back({sim::current_time(), sim::current_delta()});
  EXPECT_EQ(end, GetParam().end);
  EXPECT_EQ(cycles, Cycles(all.begin(), all.begin() + GetParam().cycles_run));
  EXPECT_EQ(sim::current_time(), GetParam().time_after);
  // Past the last cycle run, the run stands at the start of the stop time.
  if (cycles.empty() || GetParam().time_after > cycles.back().first) {
    EXPECT_EQ(sim::current_delta(), 0u);
  }
  EXPECT_EQ(sim::cycle_count(), cycles.size());
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, CycleStopTime,
    testing::Values(StopCase{0, 2, CycleEnd::stop_time, 0},
                    StopCase{9, 2, CycleEnd::stop_time, 9},
                    StopCase{10, 5, CycleEnd::stop_time, 10},
                    StopCase{19, 5, CycleEnd::stop_time, 19},
                    StopCase{20, 8, CycleEnd::stop_time, 20},
                    StopCase{30, 9, CycleEnd::finished, 30},
                    StopCase{end_of_time, 9, CycleEnd::finished, 30}));

}  // namespace
