// The command line: a bad option is one error line and exit status 1,
// before anything is elaborated; a good one lets the run reach its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

struct Program {
  std::string path;
  std::string name;  // the prefix of its diagnostics
};

// The real design elaborates silently; the stand-in prints "elaborated",
// which shows that decoding stops a run before elaboration.
const Program programs[] = {
    {SIM_PROGRAM_DIR "/flipflop_tb", "flipflop_tb"},
    {SIM_STANDIN_DIR "/standin_flags_consistent", "standin_flags_consistent"},
};

class BadOption : public testing::TestWithParam<const char*> {};

TEST_P(BadOption, IsOneErrorLineBeforeElaboration) {
  for (const Program& p : programs) {
    ProgramRun run = run_program(p.path, {GetParam()});
    std::string prefix = p.name + ":error: ";
    EXPECT_EQ(run.output.compare(0, prefix.size(), prefix), 0) << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    EXPECT_EQ(run.status, 1) << p.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadOption,
    testing::Values("--bogus", "plain", "-x", "--stop-time", "--stop-time=",
                    "--stop-time=10", "--stop-time=ns", "--stop-time=-5ns",
                    "--stop-time=10xs", "--stop-time=10 ns",
                    "--stop-time=99999999999999999999ns",
                    "--stop-time=9223372036854775807ns",
                    "--stop-time=1000000000sec", "--stop-delta=",
                    "--stop-delta=0", "--stop-delta=-1", "--stop-delta=abc",
                    "--stop-delta=99999999999", "--assert-level=fatal",
                    "--assert-level=", "--activity=some", "--no-run=1",
                    "--help=yes", "--expect-failure="));

class GoodOption : public testing::TestWithParam<const char*> {};

TEST_P(GoodOption, RunsToTheNormalEnd) {
  ProgramRun run = run_program(SIM_PROGRAM_DIR "/flipflop_tb", {GetParam()});
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, GoodOption,
                         testing::Values("--stop-time=1hr",
                                         "--stop-time=320ns", "--stop-delta=3",
                                         "--assert-level=none"));

}  // namespace
