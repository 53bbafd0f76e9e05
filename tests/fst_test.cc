// --fst, end to end: the FST of a run, read back by GTKWave's fst2vcd, holds
// the scopes, variables and changes of our VCD of the same run, with its
// header right however the run ends; a file that cannot be written is bad
// input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fst_reading.h"
#include "run_program.h"
#include "scratch_folder.h"

namespace {

constexpr int64_t ns = 1000000;  // in femtoseconds, the design's resolution

struct CutRun {
  const char* name;
  std::string program;
  std::vector<std::string> args;
  int status;
  int64_t end_time;
  Changes s_q;  // fixed by the stimulus: an anchor for both writers
};

const CutRun runs[] = {
    {"Whole",
     SIM_PROGRAM_DIR "/flipflop_tb",
     {},
     0,
     320 * ns,
     {{0, 'u'}, {100 * ns, '0'}, {210 * ns, '1'}}},
    {"NoRun", SIM_PROGRAM_DIR "/flipflop_tb", {"--no-run"}, 0, 0, {{0, 'u'}}},
    {"StopTime",
     SIM_PROGRAM_DIR "/flipflop_tb",
     {"--stop-time=150ns"},
     0,
     150 * ns,
     {{0, 'u'}, {100 * ns, '0'}}},
    {"AssertionStop",
     SIM_STANDIN_DIR "/flipflop_tb_no_uut",
     {"--assert-level=error"},
     1,
     110 * ns,
     {{0, 'u'}}},
    {"ProgramError",
     SIM_STANDIN_DIR "/flipflop_tb_program_error",
     {},
     1,
     150 * ns,
     {{0, 'u'}}},
};

// Names a case in test listings.
void PrintTo(const CutRun& r, std::ostream* out) { *out << r.name; }

class FstOfRun : public testing::TestWithParam<CutRun> {};

TEST_P(FstOfRun, ReadsBackAsTheVcdOfTheSameRun) {
  const CutRun& r = GetParam();
  ScratchFolder folder;
  std::string fst = folder.file("run.fst"), vcd = folder.file("run.vcd");
  std::vector<std::string> args = r.args;
  args.push_back("--fst=" + fst);
  args.push_back("--vcd=" + vcd);
  ProgramRun run = run_program(r.program, args);
  EXPECT_EQ(run.status, r.status) << run.output;

  Vcd expected = read_vcd(read_file(vcd));
  Vcd read = read_fst(fst);
  EXPECT_EQ(read.timescale(), expected.timescale());
  EXPECT_EQ(read.header["$version"], expected.header["$version"]);
  EXPECT_EQ(read.scopes, expected.scopes);
  EXPECT_EQ(read.variables, expected.variables);
  EXPECT_EQ(read.identifiers(), expected.identifiers());
  EXPECT_EQ(read.changes, expected.changes);
  EXPECT_EQ(read.changes["flipflop_tb.s_q"], r.s_q);

  FstSummary h = read_fst_summary(fst);
  EXPECT_EQ(h.start_time, 0u);
  EXPECT_EQ(h.end_time, uint64_t(r.end_time));
  EXPECT_EQ(h.scopes, expected.scopes.size());
  EXPECT_EQ(h.variables, expected.variables.size());
  EXPECT_EQ(h.handles, expected.identifiers());
  // One block, which starts with every signal at 'U'.
  EXPECT_EQ(h.blocks, 1u);
  std::vector<FstFrame> frames = {
      {0, std::string(expected.identifiers(), 'u')}};
  EXPECT_EQ(h.frames, frames);
  EXPECT_TRUE(h.blocks_fill_file);
  // The changes, the geometry (one bit per handle), the hierarchy.
  EXPECT_EQ(h.block_types,
            (std::vector<int>{fst::value_change_block, fst::geometry_block,
                              fst::hierarchy_block}));
  EXPECT_EQ(h.widths, std::vector<uint64_t>(expected.identifiers(), 1));
  EXPECT_EQ(h.timescale, -15);  // fs
  EXPECT_EQ(h.file_type, fst::vhdl);
}

INSTANTIATE_TEST_SUITE_P(Runs, FstOfRun, testing::ValuesIn(runs),
                         [](const auto& test) { return test.param.name; });

// Before elaboration (the stand-in would print "elaborated"): a file that
// cannot be opened, and standard output or a pipe, which cannot take the
// header's rewrite.
TEST(FstFile, ThatCannotBeWrittenIsOneErrorLine) {
  const std::string program = SIM_STANDIN_DIR "/standin_flags_consistent";
  for (const char* arg :
       {"--fst=/nonexistent/x.fst", "--fst=-", "--fst=/dev/stdout"}) {
    ProgramRun run = run_program(program, {arg});
    EXPECT_EQ(run.status, 1) << arg;
    EXPECT_EQ(run.output.rfind("standin_flags_consistent:error: ", 0), 0u)
        << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
  }
}

}  // namespace

// The hierarchy as GTKWave shows it: an architecture scope per instance with
// its entity, and for each signal the VHDL type attribute (kind signal,
// std_logic) and a logic variable with its direction, a port on its actual's
// handle.
TEST(FstFile, DeclaresEachSignalWithItsTypeAndDirection) {
  ScratchFolder folder;
  std::string fst = folder.file("run.fst");
  ASSERT_EQ(
      run_program(SIM_PROGRAM_DIR "/flipflop_tb", {"--fst=" + fst}).status, 0);
  const std::string std_logic =
      "attribute misc supvar std_logic signal std_logic";
  const std::vector<std::string> hierarchy = {
      "scope vhdl_architecture flipflop_tb flipflop_tb",
      std_logic,
      "variable sv_logic implicit s_d 1 0",
      std_logic,
      "variable sv_logic implicit s_e 1 0",
      std_logic,
      "variable sv_logic implicit s_q 1 0",
      "scope vhdl_architecture uut flipflop",
      std_logic,
      "variable sv_logic input d 1 1",
      std_logic,
      "variable sv_logic input e 1 2",
      std_logic,
      "variable sv_logic output q 1 3",
      std_logic,
      "variable sv_logic output q_n 1 0",
      std_logic,
      "variable sv_logic implicit state 1 0",
      "upscope",
      "upscope",
  };
  EXPECT_EQ(read_fst_summary(fst).hierarchy, hierarchy);
}
