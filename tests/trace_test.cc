// --trace-processes, --trace-signals and --stats, end to end.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

const std::string program = SIM_PROGRAM_DIR "/flipflop_tb";

// Every process call of a run, in the kernel's order: initialisation in
// registration order, then each cycle's processes in resume order.
constexpr const char* process_trace =
    R"(@0fs+0: process .flipflop_tb(test).uut@flipflop(rtl).store
@0fs+0: process .flipflop_tb(test).uut@flipflop(rtl).P0
@0fs+0: process .flipflop_tb(test).uut@flipflop(rtl).P1
@0fs+0: process .flipflop_tb(test).simulate
@0fs+1: process .flipflop_tb(test).uut@flipflop(rtl).store
@100ns+0: process .flipflop_tb(test).simulate
@100ns+1: process .flipflop_tb(test).uut@flipflop(rtl).store
@100ns+2: process .flipflop_tb(test).uut@flipflop(rtl).P0
@100ns+2: process .flipflop_tb(test).uut@flipflop(rtl).P1
@110ns+0: process .flipflop_tb(test).simulate
@110ns+1: process .flipflop_tb(test).uut@flipflop(rtl).store
@160ns+0: process .flipflop_tb(test).simulate
@210ns+0: process .flipflop_tb(test).simulate
@210ns+1: process .flipflop_tb(test).uut@flipflop(rtl).store
@210ns+2: process .flipflop_tb(test).uut@flipflop(rtl).P0
@210ns+2: process .flipflop_tb(test).uut@flipflop(rtl).P1
@220ns+0: process .flipflop_tb(test).simulate
@220ns+1: process .flipflop_tb(test).uut@flipflop(rtl).store
@320ns+0: process .flipflop_tb(test).simulate
)";

// Every update of a run; a port's signal is named after its actual.
constexpr const char* signal_trace =
    R"(@0fs+1: signal .flipflop_tb(test).s_d = '0'
@0fs+1: signal .flipflop_tb(test).s_e = '0'
@100ns+1: signal .flipflop_tb(test).s_e = '1'
@100ns+2: signal .flipflop_tb(test).uut@flipflop(rtl).state = '0'
@100ns+3: signal .flipflop_tb(test).s_q = '0'
@100ns+3: signal .flipflop_tb(test).uut@flipflop(rtl).q_n = '1'
@110ns+1: signal .flipflop_tb(test).s_e = '0'
@160ns+1: signal .flipflop_tb(test).s_d = '1'
@210ns+1: signal .flipflop_tb(test).s_e = '1'
@210ns+2: signal .flipflop_tb(test).uut@flipflop(rtl).state = '1'
@210ns+3: signal .flipflop_tb(test).s_q = '1'
@210ns+3: signal .flipflop_tb(test).uut@flipflop(rtl).q_n = '0'
@220ns+1: signal .flipflop_tb(test).s_e = '0'
)";

// Under --activity=all the outputs' unchanged first assignments are
// transactions too.
constexpr const char* watched_transactions =
    R"(@0fs+1: signal .flipflop_tb(test).s_q = 'U'
@0fs+1: signal .flipflop_tb(test).uut@flipflop(rtl).q_n = 'U'
@0fs+1: signal .flipflop_tb(test).s_d = '0'
)";

// Compares the whole output, so an extra, missing or swapped line fails. The 19 lines are the 19
// process calls that the statistics test expects.
TEST(Trace, ProcessCallsInOrder) {
  ProgramRun run = run_program(program, {"--trace-processes"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, process_trace);
}

// Read with the process trace, this shows how an edge spreads. At 100 ns, s_e changes in delta 1
// and store runs; state changes in delta 2 and P0 and P1 run; s_q and q_n change in delta 3.
TEST(Trace, SignalUpdatesInOrder) {
  ProgramRun run = run_program(program, {"--trace-signals"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, signal_trace);
}

TEST(Trace, WatchedSignalsShowTransactionsWithoutEvents) {
  ProgramRun run = run_program(program, {"--trace-signals", "--activity=all"});
  EXPECT_EQ(run.status, 0);
  // rfind from position 0 can match only at the very start, so this tests a prefix and leaves the
  // rest of the output open.
  EXPECT_EQ(run.output.rfind(watched_transactions, 0), 0u) << run.output;
}

// Counts of a run under each activity level: only "all" adds transactions.
TEST(Stats, CountTheRunAtItsEnd) {
  // 13 is the number of lines in signal_trace. "all" adds the two 'U' assignments to s_q and q_n
  // at 0fs+1, which makes 15.
  struct Case {
    const char* activity;
    const char* updates;
  } cases[] = {{"--activity=min", "13"},
               {"--activity=none", "13"},
               {"--activity=all", "15"}};
  for (const Case& c : cases) {
    ProgramRun run = run_program(program, {"--stats", c.activity});
    EXPECT_EQ(run.status, 0);
    // The figures follow from the traces: after the initial 0fs+0 they show 16 distinct time and
    // delta pairs, 10 of them with a delta above 0. A change to the traced run must change these
    // as well.
    std::string expected =
        std::string("statistics:\n  cycles: 16\n  delta cycles: 10\n") +
        "  process calls: 19\n  signal updates: " + c.updates + "\n";
    EXPECT_EQ(run.output.rfind(expected, 0), 0u) << c.activity << "\n"
                                                 << run.output;
    // Elapsed times differ from run to run, so only their labels are looked for.
    EXPECT_NE(run.output.find("\n  elaboration time: "), std::string::npos);
    EXPECT_NE(run.output.find("\n  simulation time: "), std::string::npos);
  }
}

// Statistics are printed however the run ends.
TEST(Stats, ArePrintedAfterAStop) {
  // 150 ns falls between the activity at 110 ns and at 160 ns. The text sought spans the line
  // break, so the statistics must follow the stop message directly.
  ProgramRun run = run_program(program, {"--stats", "--stop-time=150ns"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find(
                "simulation stopped by --stop-time @150ns\nstatistics:\n"),
            std::string::npos)
      << run.output;
  // Here an assertion ends the run, so the status is 1 where the stop time gave 0, yet the
  // statistics must still come right after the report.
  ProgramRun failed = run_program(SIM_STANDIN_DIR "/flipflop_tb_no_uut",
                                  {"--stats", "--assert-level=error"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.output.find("Assertion violation\nstatistics:\n"),
            std::string::npos)
      << failed.output;
}

}  // namespace
