// --disp-tree and --dump-rti, end to end: the hierarchy and the records as
// the program shows them before the simulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

const std::string design = SIM_PROGRAM_DIR "/flipflop_tb";
const std::string no_uut = SIM_STANDIN_DIR "/flipflop_tb_no_uut";

const std::string packages =
    "package std.standard\n"
    "package ieee.std_logic_1164\n";

const std::string instances = packages + R"(flipflop_tb(test)
  instance uut: flipflop(rtl)
)";

const std::string processes = packages + R"(flipflop_tb(test)
  instance uut: flipflop(rtl)
    process store
    process P0
    process P1
  process simulate
)";

const std::string everything = packages + R"(flipflop_tb(test)
  signal s_d
  signal s_e
  signal s_q
  instance uut: flipflop(rtl)
    port d: in
    port e: in
    port q: out
    port q_n: out
    signal state
    process store
    process P0
    process P1
  process simulate
)";

// The walk skips an instance whose record was never made.
const std::string everything_but_uut = packages + R"(flipflop_tb(test)
  signal s_d
  signal s_e
  signal s_q
  process simulate
)";

struct TreeCase {
  const char* name;
  std::string program;
  std::vector<std::string> args;
  std::string output;
  int status;
};

const TreeCase tree_cases[] = {
    {"Default", design, {"--disp-tree", "--no-run"}, everything, 0},
    {"Instances", design, {"--disp-tree=inst", "--no-run"}, instances, 0},
    {"Processes", design, {"--disp-tree=proc", "--no-run"}, processes, 0},
    {"Ports", design, {"--disp-tree=port", "--no-run"}, everything, 0},
    // The tree, then a run that prints nothing.
    {"BeforeTheRun", design, {"--disp-tree"}, everything, 0},
    {"NoUut", no_uut, {"--disp-tree", "--no-run"}, everything_but_uut, 0},
    {"BadDepth",
     design,
     {"--disp-tree=all", "--no-run"},
     "flipflop_tb:error: bad value 'all' for option --disp-tree\n",
     1},
};

void PrintTo(const TreeCase& c, std::ostream* out) { *out << c.name; }

class DispTree : public testing::TestWithParam<TreeCase> {};

TEST_P(DispTree, ShowsTheHierarchyToItsDepth) {
  const TreeCase& c = GetParam();
  ProgramRun run = run_program(c.program, c.args);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.output, c.output);
}

INSTANTIATE_TEST_SUITE_P(Cases, DispTree, testing::ValuesIn(tree_cases),
                         [](const auto& test) { return test.param.name; });

// A dump line: its nesting level and its text after the indentation.
struct DumpLine {
  size_t level;
  std::string text;
};

std::vector<DumpLine> dump_lines(const std::string& output) {
  std::vector<DumpLine> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    size_t indent = std::min(line.find_first_not_of(' '), line.size());
    lines.push_back({indent / 2, line.substr(indent)});
  }
  return lines;
}

bool is_record(const DumpLine& line, const std::string& record) {
  return line.text.rfind(record + " ", 0) == 0;
}

// The nearest line above LINE one level out, or null at the outermost level.
const DumpLine* parent_of(const std::vector<DumpLine>& lines, size_t line) {
  for (size_t i = line; i-- > 0;)
    if (lines[i].level + 1 == lines[line].level) return &lines[i];
  return nullptr;
}

// A record the dump must show once, in this order, under its parent
// (null: at the outermost level), with these fields.
struct ExpectedRecord {
  const char* record;
  const char* parent;
  const char* fields;
};

const ExpectedRecord design_records[] = {
    {R"(library "std")", nullptr, "depth=0"},
    {R"(package "standard")", R"(library "std")", R"(children=0)"},
    {R"(library "ieee")", nullptr, "depth=1"},
    {R"(package "std_logic_1164")", R"(library "ieee")",
     R"(parent=library "ieee" children=2 filename="std_logic_1164.vhdl")"},
    {R"(type_e8 "std_ulogic")", R"(package "std_logic_1164")",
     "literals=9: 'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'"},
    {R"(subtype_scalar "std_logic")", R"(package "std_logic_1164")",
     R"(base="std_ulogic" range='U' to '-')"},
    {R"(library "work")", nullptr, "depth=1"},
    {R"(entity "flipflop_tb")", R"(library "work")",
     R"(line=4 col=8 parent=library "work" children=0 filename="flipflop_tb.vhd")"},
    {R"(architecture "test")", R"(entity "flipflop_tb")",
     R"(parent=entity "flipflop_tb" children=5 filename="flipflop_tb.vhd")"},
    {R"(signal "s_d")", R"(architecture "test")",
     R"(depth=1 loc=0x10 line=8 col=15 mode=0x00 type="std_logic")"},
    {R"(signal "s_e")", R"(architecture "test")", "loc=0x20 line=8 col=20"},
    {R"(signal "s_q")", R"(architecture "test")", "loc=0x30 line=8 col=25"},
    {R"(instance "uut")", R"(architecture "test")",
     R"(loc=0x40 line=10 col=8 parent=architecture "test" unit=entity "flipflop")"},
    {R"(entity "flipflop")", R"(instance "uut")",
     R"(children=4 filename="flipflop.vhd")"},
    {R"(port "d")", R"(entity "flipflop")", "loc=0x10 line=6 col=16 mode=0x05"},
    {R"(port "e")", R"(entity "flipflop")", "mode=0x05"},
    {R"(port "q")", R"(entity "flipflop")", "loc=0x30 line=8 col=16 mode=0x03"},
    {R"(port "q_n")", R"(entity "flipflop")", "mode=0x03"},
    {R"(architecture "rtl")", R"(entity "flipflop")",
     R"(line=13 col=14 parent=entity "flipflop" children=4)"},
    {R"(signal "state")", R"(architecture "rtl")",
     "loc=0x50 line=14 col=15 mode=0x00"},
    {R"(process "store")", R"(architecture "rtl")",
     R"(depth=2 loc=0x59 line=16 col=8 parent=architecture "rtl" children=0)"},
    {R"(process "P0")", R"(architecture "rtl")", "loc=0x5a"},
    {R"(process "P1")", R"(architecture "rtl")", "loc=0x5b"},
    {R"(process "simulate")", R"(architecture "test")",
     "loc=0x50 line=17 col=8"},
};

// Each record once, under its parent, after the one before it; nothing
// else.
void expect_records(const std::string& output,
                    const std::vector<ExpectedRecord>& records) {
  std::vector<DumpLine> lines = dump_lines(output);
  EXPECT_EQ(lines.size(), records.size()) << output;
  size_t previous = 0;
  for (const ExpectedRecord& r : records) {
    std::vector<size_t> found;
    for (size_t i = 0; i < lines.size(); ++i)
      if (is_record(lines[i], r.record)) found.push_back(i);
    ASSERT_EQ(found.size(), 1u) << r.record << "\n" << output;
    const DumpLine& line = lines[found[0]];
    EXPECT_GE(found[0], previous) << r.record << " out of order";
    previous = found[0];
    const DumpLine* parent = parent_of(lines, found[0]);
    if (r.parent) {
      ASSERT_NE(parent, nullptr) << r.record;
      EXPECT_TRUE(is_record(*parent, r.parent))
          << r.record << " under " << parent->text;
    } else {
      EXPECT_EQ(line.level, 0u) << r.record;
    }
    EXPECT_NE(line.text.find(r.fields), std::string::npos)
        << line.text << "\nlacks " << r.fields;
  }
}

TEST(DumpRti, ShowsEveryRecordOnceUnderItsParent) {
  ProgramRun run = run_program(design, {"--dump-rti", "--no-run"});
  EXPECT_EQ(run.status, 0);
  expect_records(run.output,
                 {std::begin(design_records), std::end(design_records)});
}

// Without an instance record, uut shows the entity it names and no
// architecture.
TEST(DumpRti, ShowsAnUnelaboratedInstanceByItsUnit) {
  ProgramRun run = run_program(no_uut, {"--dump-rti", "--no-run"});
  EXPECT_EQ(run.status, 0);
  std::vector<ExpectedRecord> records;
  for (const ExpectedRecord& r : design_records) {
    std::string parent = r.parent ? r.parent : "";
    if (r.record != std::string(R"(architecture "rtl")") &&
        parent != R"(architecture "rtl")")
      records.push_back(r);
  }
  expect_records(run.output, records);
}

}  // namespace
