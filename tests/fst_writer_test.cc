// The FST writer on its own: files written through its interface, read back
// by GTKWave's fst2vcd, hold every std_logic value and every change, also
// when they are split into many blocks.
#include "fst_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fst_reading.h"
#include "scratch_folder.h"
#include "wave_layout.h"

namespace {

using sim::FstWriter;

// A file of one scope, "top", written and noted down for comparison.
class NotedFile {
 public:
  explicit NotedFile(uint32_t block_bound,
                     const std::string& writer_name = "fst_writer_test")
      : path_(folder_.file("run.fst")), writer_name_(writer_name) {
    writer_.open(path_.c_str());
    writer_.begin({.timescale = -9,
                   .file_type = sim::fst_vhdl,
                   .writer_name = writer_name_.c_str(),
                   .block_bound = block_bound});
    writer_.scope(sim::fst_vhdl_architecture, "top", "top_entity");
    expected_.header["$timescale"] = "1ns";
    // The header's field keeps 127 characters of the name.
    expected_.header["$version"] = writer_name.substr(0, 127);
    expected_.scopes = {"top"};
  }

  uint32_t variable(const std::string& name, uint32_t alias = 0) {
    writer_.vhdl_type("std_logic", sim::fst_vhdl_signal,
                      sim::fst_vhdl_std_logic);
    uint32_t handle = writer_.variable(sim::fst_sv_logic, sim::fst_input,
                                       name.c_str(), alias);
    names_.resize(handle + 1);
    names_[handle].push_back("top." + name);
    expected_.variables.push_back("top." + name);
    expected_.ids["top." + name] = std::to_string(handle);
    expected_.changes["top." + name];
    return handle;
  }

  // VALUE is a std_logic code, SIM_U to SIM_DC.
  void initial_value(uint32_t handle, uint8_t value) {
    writer_.initial_value(handle, value);
    note(0, handle, value);
  }
  void change(int64_t time, uint32_t handle, uint8_t value) {
    writer_.change(time, handle, value);
    note(time, handle, value);
  }

  void close(int64_t end_time) {
    writer_.upscope();
    writer_.close(end_time);
  }

  const std::string& path() const { return path_; }
  const Vcd& expected() const { return expected_; }

  // Each handle's value before the changes at TIME: its last earlier
  // change, else its initial value.
  std::string values_before(int64_t time) const {
    std::string values;
    for (size_t handle = 1; handle < names_.size(); ++handle) {
      const Changes& changes = expected_.changes.at(names_[handle][0]);
      char value = changes.front().value;
      for (const Change& c : changes)
        if (c.time < time) value = c.value;
      values += value;
    }
    return values;
  }

 private:
  void note(int64_t time, uint32_t handle, uint8_t value) {
    for (const std::string& name : names_[handle])
      expected_.changes[name].push_back({time, sim::wave_value_chars[value]});
  }

  ScratchFolder folder_;
  std::string path_;
  std::string writer_name_;
  FstWriter writer_;
  std::vector<std::vector<std::string>> names_;  // by handle
  Vcd expected_;
};

void expect_read_back(const NotedFile& file) {
  Vcd read = read_fst(file.path());
  const Vcd& expected = file.expected();
  EXPECT_EQ(read.timescale(), expected.timescale());
  EXPECT_EQ(read.header["$version"], expected.header.at("$version"));
  EXPECT_EQ(read.header["$date"].size(), 24u) << read.header["$date"];
  EXPECT_EQ(read_fst_summary(file.path()).time_zero, 0u);
  EXPECT_EQ(read.scopes, expected.scopes);
  EXPECT_EQ(read.variables, expected.variables);
  EXPECT_EQ(read.identifiers(), expected.identifiers());
  EXPECT_EQ(read.changes, expected.changes);
}

// Each value as an initial value of its own, and all of them in turn on one
// variable and its alias, twice at one time.
TEST(FstWriter, KeepsEveryStdLogicValue) {
  NotedFile file(sim::fst_default_block_bound);
  std::vector<uint32_t> constants;
  for (char value : sim::wave_value_chars)
    constants.push_back(file.variable(std::string("constant_") + value));
  uint32_t walking = file.variable("walking");
  file.variable("walking_alias", walking);

  for (uint8_t value = 0; value < sim_std_ulogic_count; ++value)
    file.initial_value(constants[value], value);
  file.initial_value(walking, SIM_U);
  int64_t time = 0;
  for (uint8_t value = 0; value < sim_std_ulogic_count; ++value)
    file.change(time += 5, walking, value);
  file.change(time, walking, SIM_U);
  file.close(time + 5);
  expect_read_back(file);

  FstSummary h = read_fst_summary(file.path());
  EXPECT_EQ(h.end_time, uint64_t(time + 5));
  EXPECT_EQ(h.scopes, 1u);
  EXPECT_EQ(h.variables, constants.size() + 2);
  EXPECT_EQ(h.handles, constants.size() + 1);
  EXPECT_EQ(h.blocks, 1u);
  EXPECT_EQ(h.timescale, -9);
}

// A small block bound splits the changes into many blocks, whose chains and
// time tables are long enough to be compressed; the values at each block's
// start come from the blocks before.
TEST(FstWriter, ManyBlocksReadBackWhole) {
  NotedFile file(256);
  // First, so that the later blocks begin with a handle without changes.
  uint32_t idle = file.variable("idle");
  uint32_t fast = file.variable("fast");
  uint32_t slow = file.variable("slow");
  file.initial_value(fast, SIM_U);
  file.initial_value(slow, SIM_U);
  file.initial_value(idle, SIM_Z);
  const uint8_t cycle[] = {SIM_0, SIM_1, SIM_X, SIM_Z,
                           SIM_W, SIM_L, SIM_H, SIM_DC};
  for (int64_t t = 1; t <= 3000; ++t) {
    file.change(t * 1000, fast, cycle[t % 8]);
    if (t % 7 == 0) file.change(t * 1000, slow, cycle[(t / 7) % 8]);
  }
  file.close(3001000);
  expect_read_back(file);

  FstSummary h = read_fst_summary(file.path());
  EXPECT_GT(h.blocks, 10u);
  EXPECT_EQ(h.start_time, 0u);  // the first block's, not a later one's
  EXPECT_EQ(h.blocks, h.frames.size());
  EXPECT_TRUE(h.blocks_fill_file);
  EXPECT_EQ(h.end_time, 3001000u);
  for (const FstFrame& frame : h.frames)
    EXPECT_EQ(frame.values, file.values_before(int64_t(frame.start_time)))
        << "block at " << frame.start_time;
}

// Numbers at the edges of their encodings: time steps of 127, 128, 16383
// and 16384 (one and two bytes, two and three), a time past 32 bits, and
// chains of many lengths ahead of the others, whose positions then lie
// further on than a signed byte reaches; a writer name longer than its
// field.
TEST(FstWriter, KeepsNumbersAtTheEdgesOfTheirEncodings) {
  NotedFile file(sim::fst_default_block_bound, std::string(200, 'w'));
  std::vector<uint32_t> busy;
  for (int k = 0; k < 6; ++k)
    busy.push_back(file.variable("busy" + std::to_string(k)));
  uint32_t quiet = file.variable("quiet");
  uint32_t late = file.variable("late");
  for (uint32_t handle : busy) file.initial_value(handle, SIM_U);
  for (uint32_t handle : {quiet, late}) file.initial_value(handle, SIM_U);
  int64_t time = 0;
  uint32_t random = 1;
  for (int i = 1; i <= 2000; ++i) {  // values no compressor shortens much
    time += 1 + (random >> 16) % 50;
    for (size_t k = 0; k < busy.size(); ++k) {
      if (i % (k + 1) != 0) continue;  // busy0 changes most, busy5 least
      random = random * 1103515245 + 12345;
      file.change(time, busy[k], uint8_t((random >> 8) % sim_std_ulogic_count));
    }
  }
  for (int64_t step : {127, 128, 16383, 16384})
    file.change(time += step, quiet, SIM_1);
  file.change(time += int64_t{1} << 33, late, SIM_0);
  file.close(time);
  expect_read_back(file);
  EXPECT_EQ(read_fst_summary(file.path()).end_time, uint64_t(time));
}

// A bound of one byte ends a block at every new time, so that the last
// block holds a single time.
TEST(FstWriter, KeepsABlockForEachTime) {
  NotedFile file(1);
  uint32_t handle = file.variable("v");
  file.initial_value(handle, SIM_U);
  for (int64_t t = 1; t <= 5; ++t)
    file.change(t, handle, t % 2 ? SIM_1 : SIM_0);
  file.close(5);
  expect_read_back(file);
  FstSummary h = read_fst_summary(file.path());
  EXPECT_EQ(h.blocks, 6u);
  EXPECT_EQ(h.frames.size(), 6u);
  EXPECT_EQ(h.frames.back().start_time, 5u);
}

}  // namespace
