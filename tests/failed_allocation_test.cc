// A failed allocation, wherever it comes, loses nothing. The design linked
// with an allocator that fails its Nth allocation is run for N = 1, 2, ...
// until a run makes fewer. Each run that fails says "cannot allocate",
// exits with 1, and leaves every waveform file complete, read to the run's
// end, or absent; the run that fails nothing is the normal run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "file_contents.h"
#include "fst_reading.h"
#include "run_program.h"
#include "scratch_folder.h"
#include "vcd_reading.h"

namespace {

const std::string program = SIM_STANDIN_DIR "/flipflop_tb_failing_allocation";
// What the program says on standard error when the allocation fails.
const std::string failed_note = "failing_allocation: this allocation fails\n";

// More than any run of the design makes, so that a sweep always ends.
constexpr int most_allocations = 10000;
constexpr size_t design_variables = 8;

struct Sweep {
  const char* name;
  std::string options;
  std::vector<std::string> files;
};

void PrintTo(const Sweep& s, std::ostream* out) { *out << s.name; }

const Sweep sweeps[] = {
    {"EveryWaveform",
     "--vcd=x.vcd --vcdgz=x.vcd.gz --fst=x.fst",
     {"x.vcd", "x.vcd.gz", "x.fst"}},
    {"TreeWithoutRun", "--fst=x.fst --no-run --disp-tree", {"x.fst"}},
};

// Each format read as a viewer reads it, any fault a test failure: the
// variables and the end time of the file.
Vcd read_plain(const std::string& path) { return read_vcd(read_file(path)); }

Vcd read_gzip(const std::string& path) {
  EXPECT_EQ(run_shell(".", "gzip -t '" + path + "'").status, 0) << path;
  return read_vcd(gunzip_file(path));
}

Vcd read_fst_file(const std::string& path) {
  // A broken file can keep fst2vcd reading for ever.
  ProgramRun converted =
      run_shell(".", "timeout 10 '" FST2VCD "' '" + path + "'");
  EXPECT_EQ(converted.status, 0) << FST2VCD " " << path;
  if (converted.status != 0) return {};
  FstSummary summary = read_fst_summary(path);
  EXPECT_TRUE(summary.blocks_fill_file) << path;
  Vcd vcd = read_vcd(converted.output);
  vcd.end_time = int64_t(summary.end_time);  // fst2vcd does not show it
  return vcd;
}

struct Format {
  const char* suffix;
  Vcd (*read)(const std::string& path);
};
const Format formats[] = {
    {".vcd", read_plain}, {".vcd.gz", read_gzip}, {".fst", read_fst_file}};

Vcd read_any(const std::string& path) {
  for (const Format& f : formats)
    if (path.ends_with(f.suffix)) return f.read(path);
  ADD_FAILURE() << "no format for " << path;
  return {};
}

// Every file of FILES in FOLDER is complete, and all end at the same time;
// one that is absent is a failure when REQUIRED.
void expect_complete(const ScratchFolder& folder,
                     const std::vector<std::string>& files, bool required) {
  int64_t end_time = -1;
  for (const std::string& name : files) {
    std::string path = folder.file(name);
    struct stat file;
    if (lstat(path.c_str(), &file) != 0) {
      EXPECT_FALSE(required) << name << " absent";
      continue;
    }
    Vcd vcd = read_any(path);
    EXPECT_EQ(vcd.variables.size(), design_variables) << name;
    if (end_time < 0) end_time = vcd.end_time;
    EXPECT_EQ(vcd.end_time, end_time) << name;
  }
}

class FailedAllocation : public testing::TestWithParam<Sweep> {};

TEST_P(FailedAllocation, LosesNothing) {
  const Sweep& s = GetParam();
  std::string command = "'" + program + "' " + s.options;
  for (int n = 1; n <= most_allocations; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " fails");
    ScratchFolder folder;
    ProgramRun run =
        run_shell(folder.path(), "FAIL_ALLOCATION=" + std::to_string(n) +
                                     " timeout 10 " + command);
    if (run.errors.find(failed_note) == std::string::npos) {
      EXPECT_EQ(run.status, 0);
      expect_complete(folder, s.files, true);
      ScratchFolder apart;
      EXPECT_EQ(run.output, run_shell(apart.path(), command).output);
      return;
    }
    EXPECT_EQ(run.status, 1) << run.output << run.errors;
    EXPECT_NE(run.output.find("cannot allocate"), std::string::npos)
        << run.output;
    expect_complete(folder, s.files, false);
    if (HasFailure()) return;  // the first fault alone
  }
  ADD_FAILURE() << "every allocation up to " << most_allocations << " failed";
}

INSTANTIATE_TEST_SUITE_P(Runs, FailedAllocation, testing::ValuesIn(sweeps),
                         [](const auto& test) { return test.param.name; });

}  // namespace
