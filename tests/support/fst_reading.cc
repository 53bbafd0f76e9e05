#include "fst_reading.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "run_program.h"

namespace {

uint64_t big_endian(const std::string& bytes, size_t offset) {
  uint64_t v = 0;
  for (size_t i = 0; i < 8; ++i) v = v << 8 | uint8_t(bytes[offset + i]);
  return v;
}

// Reads the varint at OFFSET and moves OFFSET past it.
uint64_t varint(const std::string& bytes, size_t& offset) {
  uint64_t v = 0;
  for (int shift = 0; offset < bytes.size(); shift += 7) {
    uint8_t byte = uint8_t(bytes[offset++]);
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

// A NUL-terminated string at OFFSET; moves OFFSET past it.
std::string string_at(const std::string& bytes, size_t& offset) {
  size_t end = bytes.find('\0', offset);
  if (end == std::string::npos) end = bytes.size();
  std::string text = bytes.substr(offset, end - offset);
  offset = end + 1;
  return text;
}

// The gzip stream of the hierarchy block whose payload starts at AT, its
// records each made a line.
std::vector<std::string> hierarchy(const std::string& file, size_t at,
                                   size_t end) {
  std::string records(big_endian(file, at), '\0');
  z_stream z = {};
  inflateInit2(&z, MAX_WBITS + 16);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data() + at + 8));
  z.avail_in = uInt(end - at - 8);
  z.next_out = reinterpret_cast<Bytef*>(records.data());
  z.avail_out = uInt(records.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END) << "hierarchy block";
  inflateEnd(&z);
  std::vector<std::string> lines;
  for (size_t i = 0; i < records.size();) {
    uint8_t tag = uint8_t(records[i++]);
    std::string line;
    if (tag == 254) {
      line = "scope " + std::to_string(uint8_t(records[i++]));
      line += " " + string_at(records, i);
      line += " " + string_at(records, i);
    } else if (tag == 255) {
      line = "upscope";
    } else if (tag == 252) {
      line = "attribute " + std::to_string(uint8_t(records[i++]));
      line += " " + std::to_string(uint8_t(records[i++]));
      line += " " + string_at(records, i);
      line += " " + std::to_string(varint(records, i));
    } else {
      line = "variable " + std::to_string(tag);
      line += " " + std::to_string(uint8_t(records[i++]));
      line += " " + string_at(records, i);
      line += " " + std::to_string(varint(records, i));
      line += " " + std::to_string(varint(records, i));
    }
    lines.push_back(line);
  }
  return lines;
}

// The widths in the geometry block whose payload starts at AT, read only
// when they are stored uncompressed.
std::vector<uint64_t> widths(const std::string& file, size_t at, size_t end) {
  uint64_t length = big_endian(file, at);
  uint64_t count = big_endian(file, at + 8);
  at += 16;
  EXPECT_EQ(length, end - at) << "a compressed geometry";
  std::vector<uint64_t> found;
  while (found.size() < count && at < end) found.push_back(varint(file, at));
  return found;
}

constexpr size_t header_size = 330;
constexpr uint8_t value_change_block = 8;
constexpr uint8_t geometry_block = 3;
constexpr uint8_t hierarchy_block = 4;

}  // namespace

Vcd read_fst(const std::string& path) {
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
  h.time_zero = big_endian(file, 322);
  size_t at = header_size;
  while (at + 9 <= file.size()) {
    size_t next = at + 1 + big_endian(file, at + 1);
    uint8_t type = uint8_t(file[at]);
    h.block_types.push_back(type);
    if (type == value_change_block) h.frames.push_back(frame(file, at + 9));
    if (type == geometry_block && next <= file.size())
      h.widths = widths(file, at + 9, next);
    if (type == hierarchy_block && next <= file.size())
      h.hierarchy = hierarchy(file, at + 9, next);
    at = next;
  }
  h.blocks_fill_file = at == file.size();
  return h;
}
