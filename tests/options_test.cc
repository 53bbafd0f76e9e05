// The command line: a bad option is one error line and exit status 1,
// before anything is elaborated; a good one lets the run reach its end;
// --help, --list-features and --has-feature= answer and exit unelaborated.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "scratch_folder.h"
#include "text_lines.h"

namespace {

const std::string design = SIM_PROGRAM_DIR "/flipflop_tb";

struct Program {
  std::string path;
  std::string name;  // the prefix of its diagnostics
};

// The real design elaborates silently; the stand-in prints "elaborated",
// which shows that decoding stops a run before elaboration.
const Program programs[] = {
    {design, "flipflop_tb"},
    {SIM_STANDIN_DIR "/standin_flags_consistent", "standin_flags_consistent"},
};

// What an override of a generic that the top lacks prints.
const std::string no_generic_q =
    "flipflop_tb:error: the top entity flipflop_tb has no generic 'q'\n"
    "flipflop_tb:error: error during elaboration\n";

void expect_one_error_line(const ProgramRun& run, const std::string& program) {
  std::string prefix = program + ":error: ";
  EXPECT_EQ(run.output.compare(0, prefix.size(), prefix), 0) << run.output;
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
  EXPECT_EQ(run.status, 1) << program;
}

class BadOption : public testing::TestWithParam<const char*> {};

TEST_P(BadOption, IsOneErrorLineBeforeElaboration) {
  for (const Program& p : programs)
    expect_one_error_line(run_program(p.path, {GetParam()}), p.name);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadOption,
    testing::Values(
        "--bogus", "plain", "-x", "--stop-time",
        "--stop-time=", "--stop-time=10", "--stop-time=ns", "--stop-time=-5ns",
        "--stop-time=10xs", "--stop-time=10 ns",
        "--stop-time=99999999999999999999ns",
        "--stop-time=9223372036854775807ns", "--stop-time=1000000000sec",
        "--stop-delta=", "--stop-delta=0", "--stop-delta=-1",
        "--stop-delta=abc", "--stop-delta=99999999999",
        "--stop-delta=4294967296", "--stop-delta=+5", "--stop-delta= 5",
        "--assert-level=fatal", "--assert-level=", "--activity=some",
        "--no-run=1", "--help=yes", "--expect-failure=", "--disp-tree=all",
        "--disp-tree=", "--vcd", "--vcd=", "--vcdgz=", "--ieee-asserts=maybe",
        "--ieee-asserts", "--has-feature", "--has-feature=",
        "--list-features=x", "--dump-rti=1", "--trace-signals=1", "--stats=yes",
        "-g", "-gfoo", "-g=1", "--wave=x.wave", "--vpi=x.so", "--sdf=x.sdf",
        // Values that would split the line or act on a terminal.
        "--stop-time=1\nPROG:info: forged", "--bogus\x1b[2J\r",
        "--disp-tree=\n"));

// Decoding stops at the first bad option, before any waveform file is
// opened.
TEST(BadOptionAfterAWaveformFile, LeavesNoFile) {
  ScratchFolder folder;
  std::string file = folder.file("bad_input.vcd");
  for (const char* waveform : {"--vcd=", "--vcdgz=", "--fst="}) {
    for (const char* bad : {"--stop-time=10", "-g=1", "--wave=x.wave"}) {
      std::remove(file.c_str());
      ProgramRun run = run_program(design, {waveform + file, bad});
      EXPECT_EQ(run.status, 1) << waveform << " " << bad;
      EXPECT_NE(access(file.c_str(), F_OK), 0) << waveform << " " << bad;
    }
  }
}

// Bad input found only once the files are open (a generic, a second file)
// still leaves no new file behind, and an old one as it was; --stats then
// has nothing to show. Generics are checked in elaboration.
TEST(BadInputAfterTheFilesAreOpen, LeavesTheFilesAsTheyWere) {
  ScratchFolder folder;
  std::string file = folder.file("late_input");
  struct Case {
    const char* waveform;
    const char* later;
    std::string output;
  } cases[] = {
      {"--vcd=", "-gq=1", no_generic_q},
      {"--vcdgz=", "-gq=1", no_generic_q},
      {"--fst=", "-gq=1", no_generic_q},
      {"--vcd=", "--fst=/nonexistent/x.fst",
       "flipflop_tb:error: cannot open /nonexistent/x.fst: No such file or "
       "directory\n"},
  };
  for (const Case& c : cases) {
    std::remove(file.c_str());
    ProgramRun run =
        run_program(design, {c.waveform + file, c.later, "--stats"});
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(access(file.c_str(), F_OK), 0) << c.waveform << " " << c.later;
  }
  std::FILE* old = std::fopen(file.c_str(), "w");
  std::fputs("old", old);
  std::fclose(old);
  run_program(design, {"--vcd=" + file, "-gq=1"});
  char content[8] = {};
  old = std::fopen(file.c_str(), "r");
  std::fread(content, 1, sizeof content - 1, old);
  std::fclose(old);
  EXPECT_STREQ(content, "old");
}

// Two waveform outputs on one file would overwrite each other.
TEST(WaveformOutputs, MayNotShareAFile) {
  const std::vector<std::vector<std::string>> lines = {
      {"--vcd=same", "--vcdgz=same"},
      {"--vcd=same", "--fst=same"},
      {"--vcd=-", "--vcdgz=-"}};
  for (const auto& line : lines)
    for (const Program& p : programs)
      expect_one_error_line(run_program(p.path, line), p.name);
}

TEST(UnsupportedOption, SaysItIsNotSupported) {
  for (const char* option : {"--wave=x.wave", "--vpi=x.so", "--sdf=x.sdf"}) {
    ProgramRun run = run_program(design, {option});
    EXPECT_NE(run.output.find("not supported"), std::string::npos)
        << run.output;
  }
}

// The top's generics are checked in elaboration, once the top is
// registered: an override that names none is an error during elaboration.
TEST(GenericOverride, IsAnErrorDuringElaborationNamingTheGeneric) {
  struct Override {
    const char* option;
    const char* named;
  } overrides[] = {
      {"-gfoo=1", "'foo'"},
      {"-gfoo=", "'foo'"},
      {"-gs_d=0", "'s_d'"},  // a signal of the top is no generic
  };
  for (const Override& o : overrides) {
    ProgramRun run = run_program(design, {o.option});
    EXPECT_EQ(run.output,
              "flipflop_tb:error: the top entity flipflop_tb has no generic " +
                  std::string(o.named) +
                  "\nflipflop_tb:error: error during elaboration\n");
    EXPECT_EQ(run.status, 1);
  }
}

class GoodOption : public testing::TestWithParam<const char*> {};

TEST_P(GoodOption, RunsToTheNormalEnd) {
  ProgramRun run = run_program(design, {GetParam()});
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, GoodOption,
    testing::Values("--stop-time=1hr", "--stop-time=320ns", "--stop-delta=3",
                    "--assert-level=none", "--ieee-asserts=enable",
                    "--ieee-asserts=disable", "--ieee-asserts=disable-at-0"));

// Options that answer a question and exit, without elaborating.
struct Question {
  const char* name;
  const char* option;
  int status;
  bool silent;  // answered by the exit status alone
};

void PrintTo(const Question& q, std::ostream* os) { *os << q.option; }

const Question questions[] = {
    {"Help", "--help", 0, false},
    {"ListFeatures", "--list-features", 0, false},
    {"HasFeature", "--has-feature=vcd", 0, true},
    {"LacksFeature", "--has-feature=wave", 1, true},
};

class QuestionOption : public testing::TestWithParam<Question> {};

TEST_P(QuestionOption, ExitsBeforeElaboration) {
  const Question& q = GetParam();
  for (const Program& p : programs) {
    ProgramRun run = run_program(p.path, {q.option});
    EXPECT_EQ(run.status, q.status) << p.name;
    std::vector<std::string> lines = lines_of(run.output);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "elaborated"), lines.end())
        << p.name;
    if (q.silent) {
      EXPECT_EQ(run.output, "") << p.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CommandLines, QuestionOption,
                         testing::ValuesIn(questions),
                         [](const auto& test) { return test.param.name; });

TEST(Features, ListedOnesIncludeTheWaveformsAndAreEachPresent) {
  std::vector<std::string> features =
      lines_of(run_program(design, {"--list-features"}).output);
  for (const char* waveform : {"vcd", "vcdgz"})
    EXPECT_NE(std::find(features.begin(), features.end(), waveform),
              features.end())
        << waveform;
  for (const std::string& feature : features) {
    ProgramRun run = run_program(design, {"--has-feature=" + feature});
    EXPECT_EQ(run.status, 0) << feature;
    EXPECT_EQ(run.output, "") << feature;
  }
}

// --help opens with the usage, then shows each option with the form of its
// value, on one line, as the first word; the refused ones say that they are
// not supported.
TEST(Help, ListsEachOptionOnceAndMarksTheRefusedOnes) {
  const std::vector<std::string> accepted = {
      "-gNAME=VALUE",
      "--stop-time=TIME",
      "--stop-delta=N",
      "--assert-level=LEVEL",
      "--ieee-asserts=MODE",
      "--activity=LEVEL",
      "--expect-failure",
      "--no-run",
      "--disp-tree[=KIND]",
      "--dump-rti",
      "--trace-processes",
      "--trace-signals",
      "--stats",
      "--vcd=FILE",
      "--vcdgz=FILE",
      "--fst=FILE",
      "--list-features",
      "--has-feature=NAME",
      "--help",
  };
  const std::vector<std::string> refused = {"--wave=FILE", "--vpi=MODULE",
                                            "--sdf=FILE"};
  ProgramRun run = run_program(design, {"--help"});
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> lines = lines_of(run.output);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Usage: flipflop_tb [OPTION]...");
  EXPECT_EQ(lines[1], "Simulates the design. Options:");
  std::map<std::string, int> lines_naming;
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::string head;
    std::istringstream(line) >> head;
    bool is_accepted = std::count(accepted.begin(), accepted.end(), head);
    bool is_refused = std::count(refused.begin(), refused.end(), head);
    EXPECT_TRUE(is_accepted || is_refused) << line;
    ++lines_naming[head];
    bool marked = line.find("not supported") != std::string::npos;
    EXPECT_EQ(marked, is_refused) << line;
  }
  for (const auto* list : {&accepted, &refused})
    for (const std::string& option : *list)
      EXPECT_EQ(lines_naming[option], 1) << option << " in\n" << run.output;
}

}  // namespace
