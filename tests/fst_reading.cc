/*
 * Turns a waveform file into plain data that tests can compare, in two independent ways. One runs
 * the FST2VCD program and parses its VCD output token by token, gathering changes by identifier
 * and handing them to the variables only at the end. The other walks the FST file's own bytes,
 * taking header fields at fixed offsets and then stepping from block to block by their stored
 * lengths. The checks fail the running test through gtest and still return a result.
 */
#include "fst_reading.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "run_program.h"

std::ostream& operator<<(std::ostream& out, const Change& change) {
  return out << change.value << "@" << change.time;
}

namespace {

class VcdReader {
 public:
  explicit VcdReader(const std::string& text) : in_(text) {}

  Waveforms read() {
    for (std::string token; in_ >> token;) {
      if (token == "$timescale")
        timescale();
      else if (token == "$scope")
        scope();
      else if (token == "$upscope")
        upscope();
      else if (token == "$var")
        variable();
      else if (token[0] == '$')
        skip_section(token);
      else if (token[0] == '#')
        time_ = std::stoll(token.substr(1));
      else
        change(token);
    }
    EXPECT_TRUE(path_.empty()) << "scopes left open";
    // Variables may share an identifier, so the set counts distinct ones, while ids_ keeps one
    // entry per variable, parallel to waves_.variables.
    waves_.identifiers = std::set<std::string>(ids_.begin(), ids_.end()).size();
    // Each variable gets its own copy of its identifier's changes; one that never changed gets an
    // empty list.
    for (size_t v = 0; v < ids_.size(); ++v)
      waves_.changes[waves_.variables[v]] = changes_by_id_[ids_[v]];
    return waves_;
  }

 private:
  // The tokens up to "$end".
  std::vector<std::string> section() {
    std::vector<std::string> tokens;
    for (std::string token; in_ >> token && token != "$end";)
      tokens.push_back(token);
    return tokens;
  }

  // $dumpvars and $end enclose values; every other keyword opens a section.
  void skip_section(const std::string& keyword) {
    // The values inside $dumpvars must reach change() as ordinary tokens, so only the keyword is
    // dropped and the lone $end after them is ignored.
    if (keyword != "$dumpvars" && keyword != "$end") section();
  }

  void timescale() {
    // Joins the parts without a space, so "1 ns" and "1ns" both give "1ns".
    for (const std::string& part : section()) waves_.timescale += part;
  }

  std::string scope_path(const std::string& name) const {
    return path_.empty() ? name : path_ + "." + name;
  }

  void scope() {
    std::vector<std::string> s = section();
    ASSERT_EQ(s.size(), 2u) << "$scope TYPE NAME";
    // Saves the length before the name is added: entering uut inside top stores 3 and makes the
    // path "top.uut", and upscope() cuts it back to "top".
    depths_.push_back(path_.size());
    path_ = scope_path(s[1]);
    waves_.scopes.push_back(path_);
  }

  void upscope() {
    section();
    ASSERT_FALSE(depths_.empty()) << "$upscope outside a scope";
    path_.resize(depths_.back());
    depths_.pop_back();
  }

  void variable() {
    std::vector<std::string> v = section();
    ASSERT_EQ(v.size(), 4u) << "$var TYPE WIDTH ID NAME";
    // change() takes a single character as the value, so only one-bit variables can be read.
    EXPECT_EQ(v[1], "1") << v[3];
    waves_.variables.push_back(scope_path(v[3]));
    ids_.push_back(v[2]);
  }

  void change(const std::string& token) {
    ASSERT_GE(token.size(), 2u) << token;
    // The value and identifier are written together: "1!" is value '1' for identifier "!", at the
    // time of the last "#" token.
    changes_by_id_[token.substr(1)].push_back({time_, token[0]});
  }

  std::istringstream in_;
  Waveforms waves_;
  std::string path_;
  std::vector<size_t> depths_;    // the path's length before each open scope
  std::vector<std::string> ids_;  // of each variable
  std::map<std::string, Changes> changes_by_id_;
  int64_t time_ = 0;
};

// The caller makes sure that eight bytes exist from OFFSET on.
uint64_t big_endian(const std::string& bytes, size_t offset) {
  uint64_t v = 0;
  // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended over the higher
  // bits.
  for (size_t i = 0; i < 8; ++i) v = v << 8 | uint8_t(bytes[offset + i]);
  return v;
}

// Reads the varint at OFFSET and moves OFFSET past it.
uint64_t varint(const std::string& bytes, size_t& offset) {
  uint64_t v = 0;
  for (int shift = 0; offset < bytes.size(); shift += 7) {
    uint8_t byte = uint8_t(bytes[offset++]);
    // Seven bits a byte, lowest first: 0x96 0x01 gives 22 + (1 << 7) = 150. A clear top bit marks
    // the last byte.
    v |= uint64_t(byte & 0x7f) << shift;
    if (!(byte & 0x80)) break;
  }
  return v;
}

// The frame of the value-change block whose payload starts at AT, read
// only when it is stored uncompressed.
FstFrame frame(const std::string& file, size_t at) {
  FstFrame f{0, ""};
  if (at + 24 > file.size()) {
    ADD_FAILURE() << "a value-change block cut short";
    return f;
  }
  f.start_time = big_endian(file, at);
  at += 24;  // start time, end time, memory
  uint64_t length = varint(file, at);
  uint64_t packed = varint(file, at);
  varint(file, at);  // handles
  EXPECT_EQ(length, packed) << "a compressed frame";
  if (length == packed && at + length <= file.size())
    f.values = file.substr(at, length);
  return f;
}

constexpr size_t header_size = 330;
constexpr uint8_t value_change_block = 8;

}  // namespace

Waveforms read_vcd(const std::string& text) { return VcdReader(text).read(); }

Waveforms read_fst(const std::string& path) {
  ProgramRun run = run_program(FST2VCD, {path});
  EXPECT_EQ(run.status, 0) << FST2VCD " " << path << "\n" << run.output;
  return read_vcd(run.output);
}

std::ostream& operator<<(std::ostream& out, const FstFrame& frame) {
  return out << frame.values << "@" << frame.start_time;
}

FstSummary read_fst_summary(const std::string& path) {
  std::string file = read_file(path);
  FstSummary h;
  // The stored length counts its own eight bytes but not the type byte before it, hence 330 - 1.
  if (file.size() < header_size || file[0] != 0 ||
      big_endian(file, 1) != header_size - 1) {
    ADD_FAILURE() << path << " does not begin with an FST header";
    return h;
  }
  h.start_time = big_endian(file, 9);
  h.end_time = big_endian(file, 17);
  h.scopes = big_endian(file, 41);
  h.variables = big_endian(file, 49);
  h.handles = big_endian(file, 57);
  h.blocks = big_endian(file, 65);
  h.timescale = int8_t(file[73]);
  h.file_type = uint8_t(file[321]);
  size_t at = header_size;
  while (at + 9 <= file.size()) {
    if (uint8_t(file[at]) == value_change_block)
      h.frames.push_back(frame(file, at + 9));
    // The type byte plus the stored length leads to the next block, whatever its type.
    at += 1 + big_endian(file, at + 1);
  }
  // False when the last length points past the end or when fewer than nine stray bytes remain.
  h.blocks_fill_file = at == file.size();
  return h;
}
