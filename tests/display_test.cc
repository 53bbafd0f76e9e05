// --disp-tree and --dump-rti, end to end: the hierarchy and the records as
// the program shows them before the simulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "text_lines.h"

namespace {

// The directory macro must expand to a string literal, since it is joined to the file name by
// literal concatenation.
const std::string design = SIM_PROGRAM_DIR "/flipflop_tb";
const std::string no_uut = SIM_STANDIN_DIR "/flipflop_tb_no_uut";

// Must stay above the listings that are built from it: strings at namespace scope in one file are
// initialized in the order of their definitions.
const std::string packages =
    "package std.standard\n"
    "package ieee.std_logic_1164\n";

// The raw string starts right after its parenthesis, because packages already ends in a newline; a
// line break there would add an empty line to the expected output.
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

// One run of a program: its arguments, and the exact output and exit status expected of it.
struct TreeCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // characters GoogleTest accepts there.
  const char* name;
  std::string program;
  std::vector<std::string> args;
  std::string output;
  int status;
};

// The expected strings are copied into the table, which therefore has to follow their definitions.
// Default and Ports expect the same text, so the option without a value must show as much as
// "port". BadDepth expects the error line alone, with no part of a tree before it.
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

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TreeCase. Failure messages then show the case's name instead of a dump of its bytes.
void PrintTo(const TreeCase& c, std::ostream* out) { *out << c.name; }

class DispTree : public testing::TestWithParam<TreeCase> {};

TEST_P(DispTree, ShowsTheHierarchyToItsDepth) {
  const TreeCase& c = GetParam();
  ProgramRun run = run_program(c.program, c.args);
  // Both checks are EXPECT, so a wrong status does not hide a difference in the output.
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.output, c.output);
}

INSTANTIATE_TEST_SUITE_P(Cases, DispTree, testing::ValuesIn(tree_cases),
                         [](const auto& test) { return test.param.name; });

// Every record reachable from the packages and from the top, with every
// value it must hold: the one golden listing of the design's records.
const std::string design_records = R"(library "std" depth=0
  package "standard" depth=0 loc=0x0 line=0 col=0 parent=library "std" children=0 filename="standard.vhdl"
library "ieee" depth=1
  package "std_logic_1164" depth=0 loc=0x0 line=0 col=0 parent=library "ieee" children=2 filename="std_logic_1164.vhdl"
    type_e8 "std_ulogic" depth=0 literals=9: 'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'
    subtype_scalar "std_logic" depth=0 base="std_ulogic" range='U' to '-'
library "work" depth=1
  entity "flipflop_tb" depth=1 loc=0x0 line=4 col=8 parent=library "work" children=0 filename="flipflop_tb.vhd"
    architecture "test" depth=1 loc=0x0 line=7 col=14 parent=entity "flipflop_tb" children=5 filename="flipflop_tb.vhd"
      signal "s_d" depth=1 loc=0x10 line=8 col=15 mode=0x00 type="std_logic"
      signal "s_e" depth=1 loc=0x20 line=8 col=20 mode=0x00 type="std_logic"
      signal "s_q" depth=1 loc=0x30 line=8 col=25 mode=0x00 type="std_logic"
      instance "uut" depth=1 loc=0x40 line=10 col=8 parent=architecture "test" unit=entity "flipflop"
        entity "flipflop" depth=1 loc=0x0 line=4 col=8 parent=library "work" children=4 filename="flipflop.vhd"
          port "d" depth=1 loc=0x10 line=6 col=16 mode=0x05 type="std_logic"
          port "e" depth=1 loc=0x20 line=7 col=16 mode=0x05 type="std_logic"
          port "q" depth=1 loc=0x30 line=8 col=16 mode=0x03 type="std_logic"
          port "q_n" depth=1 loc=0x40 line=9 col=16 mode=0x03 type="std_logic"
          architecture "rtl" depth=1 loc=0x0 line=13 col=14 parent=entity "flipflop" children=4 filename="flipflop.vhd"
            signal "state" depth=1 loc=0x50 line=14 col=15 mode=0x00 type="std_logic"
            process "store" depth=2 loc=0x59 line=16 col=8 parent=architecture "rtl" children=0
            process "P0" depth=2 loc=0x5a line=23 col=8 parent=architecture "rtl" children=0
            process "P1" depth=2 loc=0x5b line=24 col=8 parent=architecture "rtl" children=0
      process "simulate" depth=2 loc=0x50 line=17 col=8 parent=architecture "test" children=0
)";

TEST(DumpRti, ShowsEveryRecordWithItsValues) {
  ProgramRun run = run_program(design, {"--dump-rti", "--no-run"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, design_records);
}

// A line that is empty or all spaces has no first other character; find_first_not_of then returns
// npos, and the minimum turns that into the line's length.
size_t indentation(const std::string& line) {
  return std::min(line.find_first_not_of(' '), line.size());
}

// Without an instance record, uut shows the entity it names and no
// architecture.
TEST(DumpRti, ShowsAnUnelaboratedInstanceByItsUnit) {
  ProgramRun run = run_program(no_uut, {"--dump-rti", "--no-run"});
  EXPECT_EQ(run.status, 0);
  std::string expected;
  // The value npos means that nothing is being skipped.
  size_t skipped_below = std::string::npos;  // the rtl record's indentation
  // Derives the expected text from the full listing by cutting out the rtl architecture and
  // everything nested in it. The counts in the remaining lines stay as they are, such as
  // children=4 of the flipflop entity, because they come from the constant records.
  for (const std::string& line : lines_of(design_records)) {
    // Ends the skip at the first line indented no deeper than the rtl record. That record is at
    // 10, so its signal and processes at 12 stay skipped, and "simulate" at 6 is kept again. While
    // nothing is skipped the test is always true and changes nothing.
    if (indentation(line) <= skipped_below) skipped_below = std::string::npos;
    // Comes after the reset and before the append, so that the rtl line starts the skip and is
    // itself left out.
    if (line.find("architecture \"rtl\"") != std::string::npos)
      skipped_below = indentation(line);
    if (skipped_below == std::string::npos) expected += line + "\n";
  }
  EXPECT_EQ(run.output, expected);
}

}  // namespace
