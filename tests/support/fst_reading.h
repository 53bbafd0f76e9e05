// FST files read back for tests: through GTKWave's fst2vcd into what its
// VCD text holds, and the header's fields and the blocks' frames read
// directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "file_contents.h"
#include "vcd_reading.h"

// The format's codes that tests compare with what a file holds.
namespace fst {
enum BlockType : int {
  header_block = 0,
  geometry_block = 3,
  hierarchy_block = 4,
  value_change_block = 8,
};
enum FileType : int { verilog = 0, vhdl = 1, mixed = 2 };
}  // namespace fst

// The file as fst2vcd converts it; a failure of fst2vcd is a test failure.
Vcd read_fst(const std::string& path);

// A value-change block's start time and the values of its frame, the
// handles' values at that time before the block's changes: one character
// per handle, in handle order.
struct FstFrame {
  uint64_t start_time;
  std::string values;
  bool operator==(const FstFrame&) const = default;
};
std::ostream& operator<<(std::ostream& out, const FstFrame& frame);

// What the header says and what the blocks hold.
struct FstSummary {
  uint64_t start_time = 0;
  uint64_t end_time = 0;
  uint64_t scopes = 0;
  uint64_t variables = 0;
  uint64_t handles = 0;
  uint64_t blocks = 0;  // value-change blocks, as the header counts them
  int timescale = 0;
  int file_type = -1;      // an fst::FileType
  uint64_t time_zero = 1;  // what the file's times count from
  // Found by following the blocks' lengths from the header on.
  std::vector<int> block_types;   // of every block after the header:
                                  // fst::BlockType
  std::vector<FstFrame> frames;   // of each value-change block
  std::vector<uint64_t> widths;   // of each handle, from the geometry block
  bool blocks_fill_file = false;  // the last block ends at the file's end
  // The hierarchy block's records, one line each, in order:
  //   "scope TYPE NAME COMPONENT", "upscope",
  //   "attribute TYPE SUBTYPE NAME ARGUMENT",
  //   "variable TYPE DIRECTION NAME LENGTH ALIAS",
  // codes by the format's names (scope type "vhdl_architecture", variable
  // type "sv_logic", direction "input", attribute "misc supvar" with the
  // argument "KIND DATA_TYPE" of its VHDL type, such as "signal std_logic"),
  // numbers and unnamed codes in decimal.
  std::vector<std::string> hierarchy;
};

FstSummary read_fst_summary(const std::string& path);
