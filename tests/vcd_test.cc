// --vcd and --vcdgz, end to end: the dump of a run read back value by value,
// dumps of runs cut short, the gzip form, bad files, and GTKWave's own
// converters keeping every value.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "file_contents.h"
#include "run_program.h"
#include "scratch_folder.h"
#include "signals.h"
#include "vcd_reading.h"
#include "vcd_writer.h"
#include "wave_layout.h"

namespace {

const std::string design = SIM_PROGRAM_DIR "/flipflop_tb";
const std::string no_uut = SIM_STANDIN_DIR "/flipflop_tb_no_uut";
const std::string program_error = SIM_STANDIN_DIR "/flipflop_tb_program_error";

constexpr int64_t ns = 1000000;  // in femtoseconds, the design's resolution

// The testbench's own signals through a run; a port shares its actual's.
const Changes s_d = {{0, 'u'}, {0, '0'}, {160 * ns, '1'}};
const Changes s_e = {{0, 'u'},        {0, '0'},        {100 * ns, '1'},
                     {110 * ns, '0'}, {210 * ns, '1'}, {220 * ns, '0'}};
const Changes stays_u = {{0, 'u'}};
// Each output changes three delta cycles after its edge, at the edge's time.
const Changes s_q = {{0, 'u'}, {100 * ns, '0'}, {210 * ns, '1'}};
const Changes q_n = {{0, 'u'}, {100 * ns, '1'}, {210 * ns, '0'}};

const Waveforms design_run = {
    {"flipflop_tb.s_d", s_d},     {"flipflop_tb.s_e", s_e},
    {"flipflop_tb.s_q", s_q},     {"flipflop_tb.uut.d", s_d},
    {"flipflop_tb.uut.e", s_e},   {"flipflop_tb.uut.q", s_q},
    {"flipflop_tb.uut.q_n", q_n}, {"flipflop_tb.uut.state", s_q},
};

// With a stand-in uut nothing drives s_q, and uut has no scope.
const Waveforms standin_run = {
    {"flipflop_tb.s_d", s_d},
    {"flipflop_tb.s_e", s_e},
    {"flipflop_tb.s_q", stays_u},
};

// The changes of WAVES before time END.
Waveforms before(const Waveforms& waves, int64_t end) {
  Waveforms cut;
  for (const auto& [path, changes] : waves)
    for (const Change& c : changes)
      if (c.time < end) cut[path].push_back(c);
  return cut;
}

// The dump of one run of PROGRAM with ARGS and --vcd, checked complete.
struct DumpedRun {
  ProgramRun run;
  Vcd vcd;
};

DumpedRun dumped_run(const std::string& program,
                     std::vector<std::string> args) {
  ScratchFolder folder;
  std::string path = folder.file("run.vcd");
  args.push_back("--vcd=" + path);
  ProgramRun run = run_program(program, args);
  return {run, read_vcd(read_file(path))};
}

TEST(Vcd, IdentifierCodesCountFromTheExclamationMark) {
  struct Case {
    uint32_t code;
    const char* id;
  };
  const Case cases[] = {{1, "!"},        {2, "\""},           {94, "~"},
                        {95, "!!"},      {96, "\"!"},         {189, "!\""},
                        {94 * 95, "~~"}, {94 * 95 + 1, "!!!"}};
  for (const Case& c : cases) {
    char id[sim::vcd_identifier_size];
    EXPECT_EQ(std::string(id, sim::vcd_identifier(c.code, id)), c.id) << c.code;
  }
  char id[sim::vcd_identifier_size];
  EXPECT_EQ(sim::vcd_identifier(UINT32_MAX, id), sim::vcd_identifier_size);
}

TEST(Vcd, HeaderNamesTheRunAndItsResolution) {
  DumpedRun d = dumped_run(design, {});
  EXPECT_EQ(d.run.status, 0);
  EXPECT_EQ(d.run.output, "");
  EXPECT_EQ(d.vcd.header["$timescale"], "1 fs");
  EXPECT_EQ(d.vcd.header["$version"], "flipflop_tb simulation runtime");
  // asctime's form: "Tue Jun  4 09:30:00 2024".
  std::istringstream date(d.vcd.header["$date"]);
  std::string day, month, clock, year;
  int day_of_month = 0;
  date >> day >> month >> day_of_month >> clock >> year;
  EXPECT_EQ(day.size(), 3u);
  EXPECT_EQ(month.size(), 3u);
  EXPECT_TRUE(day_of_month >= 1 && day_of_month <= 31);
  EXPECT_EQ(clock.size(), 8u);
  EXPECT_EQ(year.size(), 4u);
}

TEST(Vcd, ScopesAndVariablesInTheOrderOfTheHierarchy) {
  Vcd vcd = dumped_run(design, {}).vcd;
  EXPECT_EQ(vcd.scopes,
            (std::vector<std::string>{"flipflop_tb", "flipflop_tb.uut"}));
  EXPECT_EQ(vcd.variables,
            (std::vector<std::string>{
                "flipflop_tb.s_d", "flipflop_tb.s_e", "flipflop_tb.s_q",
                "flipflop_tb.uut.d", "flipflop_tb.uut.e", "flipflop_tb.uut.q",
                "flipflop_tb.uut.q_n", "flipflop_tb.uut.state"}));
}

TEST(Vcd, PortsOnTheirActualsShareItsCode) {
  std::map<std::string, std::string> ids = dumped_run(design, {}).vcd.ids;
  EXPECT_EQ(ids["flipflop_tb.uut.d"], ids["flipflop_tb.s_d"]);
  EXPECT_EQ(ids["flipflop_tb.uut.e"], ids["flipflop_tb.s_e"]);
  EXPECT_EQ(ids["flipflop_tb.uut.q"], ids["flipflop_tb.s_q"]);
  // Codes count from '!', one per signal.
  EXPECT_EQ(ids["flipflop_tb.s_d"], "!");
  EXPECT_EQ(ids["flipflop_tb.s_e"], "\"");
  EXPECT_EQ(ids["flipflop_tb.s_q"], "#");
  EXPECT_EQ(ids["flipflop_tb.uut.q_n"], "$");
  EXPECT_EQ(ids["flipflop_tb.uut.state"], "%");
}

// The dump ends at the run's end, after the last change. A transaction
// that changes nothing is no change, also when every signal watches its
// transactions.
TEST(Vcd, EveryChangeOfARunAtItsTime) {
  for (const char* activity : {"--activity=min", "--activity=all"}) {
    Vcd vcd = dumped_run(design, {activity}).vcd;
    EXPECT_EQ(vcd.changes, design_run) << activity;
    EXPECT_EQ(vcd.end_time, 320 * ns) << activity;
  }
}

// Runs that end early leave a complete dump of what happened before.
struct CutRun {
  const char* name;
  std::string program;
  std::vector<std::string> args;
  int status;
  const char* ended_by;  // in the output
  Waveforms run;
  int64_t end;  // the run's end: the changes before it are in the dump
};

const CutRun cut_runs[] = {
    {"StopTime",
     design,
     {"--stop-time=150ns"},
     0,
     "simulation stopped by --stop-time @150ns",
     design_run,
     150 * ns},
    // The check at 110 ns stops the run before s_e takes '0'.
    {"AssertionStop",
     no_uut,
     {"--assert-level=error"},
     1,
     "@110ns:(assertion error)",
     standin_run,
     110 * ns},
    {"ProgramError",
     program_error,
     {},
     1,
     "error: unknown error code 1",
     standin_run,
     150 * ns},
};

void PrintTo(const CutRun& c, std::ostream* out) { *out << c.name; }

class VcdCut : public testing::TestWithParam<CutRun> {};

TEST_P(VcdCut, DumpIsCompleteUpToTheEnd) {
  const CutRun& c = GetParam();
  DumpedRun d = dumped_run(c.program, c.args);
  EXPECT_EQ(d.run.status, c.status) << d.run.output;
  EXPECT_NE(d.run.output.find(c.ended_by), std::string::npos) << d.run.output;
  EXPECT_EQ(d.vcd.changes, before(c.run, c.end));
  EXPECT_EQ(d.vcd.end_time, c.end);
}

INSTANTIATE_TEST_SUITE_P(Runs, VcdCut, testing::ValuesIn(cut_runs),
                         [](const auto& test) { return test.param.name; });

// Both forms of the dump, however many are asked for.
TEST(Vcd, NoRunDumpsTheValuesOfElaboration) {
  Waveforms elaborated;
  for (const auto& [path, changes] : design_run) elaborated[path] = stays_u;
  ScratchFolder folder;
  std::string plain = folder.file("run.vcd");
  std::string gzipped = folder.file("run.vcd.gz");
  ProgramRun run =
      run_program(design, {"--no-run", "--vcd=" + plain, "--vcdgz=" + gzipped});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_vcd(read_file(plain)).changes, elaborated);
  EXPECT_EQ(read_vcd(gunzip_file(gzipped)).changes, elaborated);
}

TEST(Vcd, ToStandardOutput) {
  ProgramRun run = run_program(design, {"--vcd=-"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_vcd(run.output).changes, design_run);
}

// Reports printed during the run come before the dump that follows them on
// the same output, whatever standard output is.
TEST(Vcd, ToStandardOutputAfterTheReports) {
  ProgramRun run = run_program(no_uut, {"--vcd=-"});
  EXPECT_EQ(run.status, 0);
  size_t dump = run.output.find("$date");
  ASSERT_NE(dump, std::string::npos) << run.output;
  std::string reports = run.output.substr(0, dump);
  EXPECT_EQ(std::count(reports.begin(), reports.end(), '\n'), 3) << reports;
  EXPECT_EQ(read_vcd(run.output.substr(dump)).changes, standin_run);
}

std::string without_date(std::string text) {
  size_t date = text.find("$date");
  size_t end = text.find("$end", date);
  if (date != std::string::npos && end != std::string::npos)
    text.erase(date, end - date);
  return text;
}

TEST(Vcd, GzipHoldsTheSameTextBesideThePlainDump) {
  ScratchFolder folder;
  std::string plain = folder.file("run.vcd");
  std::string gzipped = folder.file("run.vcd.gz");
  ProgramRun run =
      run_program(design, {"--vcd=" + plain, "--vcdgz=" + gzipped});
  EXPECT_EQ(run.status, 0);
  std::string text = read_file(plain);
  EXPECT_EQ(read_vcd(text).changes, design_run);
  EXPECT_EQ(without_date(gunzip_file(gzipped)), without_date(text));
}

// A file that held more before holds the new dump alone.
TEST(Vcd, ReplacesALongerFile) {
  ScratchFolder folder;
  std::string plain = folder.file("run.vcd");
  std::string gzipped = folder.file("run.vcd.gz");
  for (const std::string& path : {plain, gzipped})
    std::ofstream(path) << std::string(1 << 20, 'x');
  ProgramRun run =
      run_program(design, {"--vcd=" + plain, "--vcdgz=" + gzipped});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_vcd(read_file(plain)).changes, design_run);
  // The gzip trailer ends the file: its last four bytes count the text.
  std::string compressed = read_file(gzipped);
  ASSERT_GE(compressed.size(), 4u);
  uint32_t text_size;
  std::memcpy(&text_size, compressed.data() + compressed.size() - 4, 4);
  EXPECT_EQ(text_size, gunzip_file(gzipped).size());
}

struct BadFile {
  const char* name;
  std::string option;
  std::string error;  // the one line printed
};

const BadFile bad_files[] = {
    {"Empty", "--vcd=", "flipflop_tb:error: bad value '' for option --vcd"},
    {"NoDirectory", "--vcd=/nonexistent/dir/x.vcd",
     "flipflop_tb:error: cannot open /nonexistent/dir/x.vcd: No such file or "
     "directory"},
    {"GzipNoDirectory", "--vcdgz=/nonexistent/dir/x.vcd.gz",
     "flipflop_tb:error: cannot open /nonexistent/dir/x.vcd.gz: No such file "
     "or directory"},
    {"DeviceFull", "--vcd=/dev/full",
     "flipflop_tb:error: cannot write /dev/full: No space left on device"},
};

void PrintTo(const BadFile& b, std::ostream* out) { *out << b.option; }

class VcdBadFile : public testing::TestWithParam<BadFile> {};

TEST_P(VcdBadFile, OneErrorLine) {
  const BadFile& b = GetParam();
  ProgramRun run = run_program(design, {b.option});
  EXPECT_EQ(run.output, b.error + "\n");
  EXPECT_EQ(run.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, VcdBadFile, testing::ValuesIn(bad_files),
                         [](const auto& test) { return test.param.name; });

TEST(Vcd, GtkwaveConvertersKeepEveryValue) {
  ScratchFolder folder;
  std::string vcd = folder.file("run.vcd");
  std::string fst = folder.file("run.fst");
  ASSERT_EQ(run_program(design, {"--vcd=" + vcd}).status, 0);
  ProgramRun to_fst = run_program(VCD2FST, {vcd, fst});
  ASSERT_EQ(to_fst.status, 0) << "vcd2fst (Debian package gtkwave)\n"
                              << to_fst.output;
  ProgramRun back = run_program(FST2VCD, {fst});
  ASSERT_EQ(back.status, 0) << "fst2vcd (Debian package gtkwave)\n"
                            << back.output;
  EXPECT_EQ(read_vcd(back.output).changes, read_vcd(read_file(vcd)).changes);
}

// The writer's characters for all nine std_logic values, one change each,
// survive GTKWave's converters.
TEST(Vcd, GtkwaveConvertersKeepAllNineValues) {
  ScratchFolder folder;
  std::string vcd = folder.file("run.vcd");
  std::string fst = folder.file("run.fst");
  uint8_t value = 0;  // 'U'
  sim::Signal signal{};
  signal.pub.value_ptr = &value;
  // Static, as the runtime's own: their arrays are never freed.
  static sim::WaveLayout layout;
  layout.entries.push({.kind = sim::WaveEntry::scope, .name = "top"});
  layout.entries.push(
      {.kind = sim::WaveEntry::variable, .code = 1, .name = "v"});
  layout.entries.push({.kind = sim::WaveEntry::upscope});
  layout.signals.push(&signal);
  static sim::VcdWriter writer{false};
  writer.open(vcd.c_str());
  writer.begin(layout);
  const char nine[] = "ux01zwlh-";  // by code, 'U' to '-'
  Changes written = {{0, 'u'}};
  for (uint8_t v = 1; v < 9; ++v) {
    writer.change(v * ns, 1, v);
    written.push_back({v * ns, nine[v]});
  }
  writer.end(8 * ns);
  EXPECT_EQ(read_vcd(read_file(vcd)).changes, (Waveforms{{"top.v", written}}));
  ASSERT_EQ(run_program(VCD2FST, {vcd, fst}).status, 0);
  ProgramRun back = run_program(FST2VCD, {fst});
  ASSERT_EQ(back.status, 0);
  EXPECT_EQ(read_vcd(back.output).changes, (Waveforms{{"top.v", written}}));
}

}  // namespace
