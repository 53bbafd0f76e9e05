// The simulation program run whole: its output and exit status, on the real
// design, on the testbench with stand-ins for uut, on a design that reports
// at each severity and on one that never leaves time 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

const std::string design = SIM_PROGRAM_DIR "/flipflop_tb";
const std::string no_uut = SIM_STANDIN_DIR "/flipflop_tb_no_uut";

// The report lines of the three checks when s_q stays 'U'.
const std::string check_1 =
    "flipflop_tb.vhd:28:24:@110ns:(assertion error): Assertion violation\n";
const std::string check_2 =
    "flipflop_tb.vhd:34:24:@210ns:(assertion error): Assertion violation\n";
const std::string check_3 =
    "flipflop_tb.vhd:39:24:@220ns:(assertion error): Assertion violation\n";
const std::string all_checks = check_1 + check_2 + check_3;

// Stand-ins for uut: one that drives 'L' and 'H' where the checks expect
// '0' and '1', and one that ends the run with a program error at 150 ns.
const std::string weak_q = SIM_STANDIN_DIR "/flipflop_tb_weak_q";
const std::string program_error = SIM_STANDIN_DIR "/flipflop_tb_program_error";
// Its report, which names the line of its call in the stand-in.
const std::string program_error_line =
    "flipflop_tb_program_error:error: unknown error code 1 at "
    "uut_program_error.cc:20\n";

// A design that never leaves time 0, and its report of each delta cycle
// from 5000 on.
const std::string endless = SIM_STANDIN_DIR "/standin_endless_deltas";
std::string delta_report(int delta) {
  return "endless_deltas.vhd:12:7:@0fs:(assertion note): delta cycle " +
         std::to_string(delta) + "\n";
}
const std::string endless_stopped =
    "standin_endless_deltas:info: simulation stopped by --stop-delta @0fs\n";

const std::string no_uut_failed =
    "flipflop_tb_no_uut:error: simulation failed\n";

// A design that reports at 5 ns at each severity, from note to failure.
const std::string reports = SIM_STANDIN_DIR "/standin_reports";
const std::string report_lines[] = {
    "reports.vhd:11:7:@5ns:(assertion note): first\n",
    "reports.vhd:12:7:@5ns:(assertion warning): Assertion violation\n",
    "reports.vhd:13:7:@5ns:(assertion error): third\n",
    "reports.vhd:14:7:@5ns:(assertion failure): fourth\n",
};
// The report lines up to the one at SEVERITY.
std::string reports_to(int severity) {
  std::string lines;
  for (int s = 0; s <= severity; ++s) lines += report_lines[s];
  return lines;
}
const std::string reports_failed = "standin_reports:error: simulation failed\n";

struct Simulation {
  const char* name;
  std::string program;
  std::vector<std::string> args;
  std::string output;
  int status;
};

const Simulation simulations[] = {
    {"Design", design, {}, "", 0},
    {"DesignNoRun", design, {"--no-run"}, "", 0},
    {"DesignActivityAll", design, {"--activity=all"}, "", 0},
    {"DesignActivityNone", design, {"--activity=none"}, "", 0},

    {"NoUut", no_uut, {}, all_checks, 0},
    {"NoUutStopsAtError",
     no_uut,
     {"--assert-level=error"},
     check_1 + no_uut_failed,
     1},
    {"NoUutStopsAtWarning",
     no_uut,
     {"--assert-level=warning"},
     check_1 + no_uut_failed,
     1},
    {"NoUutStopsAtNote",
     no_uut,
     {"--assert-level=note"},
     check_1 + no_uut_failed,
     1},
    {"NoUutGoesOnAtFailure", no_uut, {"--assert-level=failure"}, all_checks, 0},
    {"NoUutGoesOnAtNone", no_uut, {"--assert-level=none"}, all_checks, 0},
    // The checks compare bytes: 'L' is no '0' and 'H' no '1'.
    {"WeakQFailsChecks", weak_q, {}, check_1 + check_3, 0},

    // Each report is shown; the first at the level or above stops the run.
    {"ReportsStopAtNote",
     reports,
     {"--assert-level=note"},
     reports_to(0) + reports_failed,
     1},
    {"ReportsStopAtWarning",
     reports,
     {"--assert-level=warning"},
     reports_to(1) + reports_failed,
     1},
    {"ReportsStopAtError",
     reports,
     {"--assert-level=error"},
     reports_to(2) + reports_failed,
     1},
    {"ReportsStopAtFailure", reports, {}, reports_to(3) + reports_failed, 1},
    {"ReportsGoOnAtNone", reports, {"--assert-level=none"}, reports_to(3), 0},
    {"ReportsExpectedFailure", reports, {"--expect-failure"}, reports_to(3), 0},
    {"ReportsFailureExpectedInVain",
     reports,
     {"--expect-failure", "--assert-level=none"},
     reports_to(3) +
         "standin_reports:error: error expected, but none occurred\n",
     1},
    // No severity below note: a fault of the design's code, whatever the
    // level.
    {"NegativeSeverity",
     SIM_STANDIN_DIR "/standin_bad_severity",
     {"--assert-level=none", "--expect-failure"},
     "standin_bad_severity:error: internal error: assertion with severity "
     "-1\n",
     1},

    {"NoUutExpectedFailure",
     no_uut,
     {"--expect-failure", "--assert-level=error"},
     check_1,
     0},
    {"NoUutFailureExpectedInVain",
     no_uut,
     {"--expect-failure"},
     all_checks +
         "flipflop_tb_no_uut:error: error expected, but none occurred\n",
     1},
    {"ProgramError",
     program_error,
     {},
     check_1 + program_error_line +
         "flipflop_tb_program_error:error: simulation failed\n",
     1},
    {"ProgramErrorExpectedFailure",
     program_error,
     {"--expect-failure"},
     check_1 + program_error_line,
     0},
    {"DesignFailureExpectedInVain",
     design,
     {"--expect-failure"},
     "flipflop_tb:error: error expected, but none occurred\n",
     1},

    {"NoUutStopTime",
     no_uut,
     {"--stop-time=150ns"},
     check_1 +
         "flipflop_tb_no_uut:info: simulation stopped by --stop-time @150ns\n",
     0},
    // A stop time equal to a wake-up time still runs that time's cycles.
    {"NoUutStopTimeAtACheck",
     no_uut,
     {"--stop-time=110ns"},
     check_1 +
         "flipflop_tb_no_uut:info: simulation stopped by --stop-time @110ns\n",
     0},
    {"DesignStopTimeZero",
     design,
     {"--stop-time=0ns"},
     "flipflop_tb:info: simulation stopped by --stop-time @0fs\n",
     0},
    // The edge at 100 ns takes three delta cycles to reach s_q.
    {"DesignStopDelta",
     design,
     {"--stop-delta=2"},
     "flipflop_tb:info: simulation stopped by --stop-delta @100ns\n",
     0},
    // 5000 delta cycles at one time by default, the last reported one.
    {"EndlessDeltasStopByDefault",
     endless,
     {},
     delta_report(5000) + endless_stopped,
     0},
    {"EndlessDeltasStopDelta",
     endless,
     {"--stop-delta=5001"},
     delta_report(5000) + delta_report(5001) + endless_stopped,
     0},
};

void PrintTo(const Simulation& s, std::ostream* out) { *out << s.name; }

class EndToEnd : public testing::TestWithParam<Simulation> {};

TEST_P(EndToEnd, PrintsAndExitsAsExpected) {
  const Simulation& r = GetParam();
  ProgramRun run = run_program(r.program, r.args);
  EXPECT_EQ(run.output, r.output);
  EXPECT_EQ(run.status, r.status);
}

INSTANTIATE_TEST_SUITE_P(Runs, EndToEnd, testing::ValuesIn(simulations),
                         [](const auto& test) { return test.param.name; });

}  // namespace
