// The runtime's checks of the design around its elaboration: the flag
// string before the entry runs, the package slots and the overrides of the
// top's generics during elaboration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

struct Standin {
  const char* program;  // file name in the stand-ins' directory
  std::vector<std::string> args;
  std::string output;  // each line headed by "PROG" for the program's name
  int status;
};

const std::string resolution_error = "PROG:error: unhandled time resolution\n";
const std::string inconsistent_error =
    "PROG:error: runtime is not consistent with the flags used for your "
    "design\n";

// What an override of the generic NAME prints, refused or naming none.
std::string refused(const std::string& name) {
  return "PROG:error: cannot override generic '" + name +
         "': overrides are not supported\n"
         "PROG:error: error during elaboration\n";
}
std::string missing(const std::string& name) {
  return "PROG:error: the top entity top has no generic '" + name +
         "'\n"
         "PROG:error: error during elaboration\n";
}

const Standin standins[] = {
    {"standin_flags_consistent", {}, "elaborated\n", 0},
    {"standin_flags_resolution_ps", {}, "elaborated\n", 0},
    {"standin_flags_bad_resolution", {}, resolution_error, 1},
    {"standin_flags_short", {}, resolution_error, 1},
    {"standin_flags_bad_i", {}, inconsistent_error, 1},
    {"standin_flags_bad_t", {}, inconsistent_error, 1},
    // The resolution is read before the command line is decoded.
    {"standin_flags_bad_resolution", {"--help"}, resolution_error, 1},
    {"standin_package_overflow",
     {},
     "PROG:error: internal error: package registered beyond the 2 slots of "
     "the top\n"
     "PROG:error: error during elaboration\n",
     1},
    // An override that names a generic of the top entity or architecture,
    // in any case, is refused; a prefix, a longer name, a name as long as
    // a generic's, or a port names none. The first bad override ends
    // elaboration.
    {"standin_top_generics", {}, "elaborated\n", 0},
    {"standin_top_generics", {"-gWidth=4"}, refused("Width"), 1},
    {"standin_top_generics", {"-gwIDTH=4"}, refused("wIDTH"), 1},
    {"standin_top_generics", {"-gStages=2"}, refused("Stages"), 1},
    {"standin_top_generics", {"-gSTAGES="}, refused("STAGES"), 1},
    {"standin_top_generics", {"-gWid=4"}, missing("Wid"), 1},
    {"standin_top_generics", {"-gWidths=4"}, missing("Widths"), 1},
    {"standin_top_generics", {"-gDepth=4"}, missing("Depth"), 1},
    {"standin_top_generics", {"-gclk=1"}, missing("clk"), 1},
    {"standin_top_generics", {"-gs=1"}, missing("s"), 1},
    {"standin_top_generics", {"-gx=1", "-gWidth=4"}, missing("x"), 1},
    {"standin_top_generics", {"-gStages=1", "-gx=4"}, refused("Stages"), 1},
};

std::string with_name(std::string text, const std::string& name) {
  for (size_t at; (at = text.find("PROG")) != std::string::npos;)
    text.replace(at, 4, name);
  return text;
}

void PrintTo(const Standin& s, std::ostream* out) {
  *out << s.program;
  for (const std::string& arg : s.args) *out << " " << arg;
}

class StandinRun : public testing::TestWithParam<Standin> {};

TEST_P(StandinRun, PrintsAndExitsAsExpected) {
  const Standin& s = GetParam();
  ProgramRun run =
      run_program(std::string(SIM_STANDIN_DIR "/") + s.program, s.args);
  EXPECT_EQ(run.output, with_name(s.output, s.program));
  EXPECT_EQ(run.status, s.status);
}

INSTANTIATE_TEST_SUITE_P(Standins, StandinRun, testing::ValuesIn(standins),
                         [](const auto& test) {
                           return test.param.program + std::string("_") +
                                  std::to_string(test.index);
                         });

// The flags are checked only after decoding, so --help still answers.
TEST(StandinFlags, HelpComesBeforeTheConsistencyCheck) {
  ProgramRun run =
      run_program(SIM_STANDIN_DIR "/standin_flags_bad_t", {"--help"});
  EXPECT_EQ(run.output.rfind("Usage: standin_flags_bad_t ", 0), 0u)
      << run.output;
  EXPECT_EQ(run.output.find(":error: "), std::string::npos) << run.output;
  EXPECT_EQ(run.status, 0);
}

}  // namespace
