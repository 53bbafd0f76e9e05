#include "fst_reading.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "run_program.h"

namespace {

// The header: its size with its type byte, and its fields' offsets from
// that byte.
namespace header {
constexpr size_t size = 330;
constexpr size_t length = 1;
constexpr size_t start_time = 9;
constexpr size_t end_time = 17;
constexpr size_t scopes = 41;
constexpr size_t variables = 49;
constexpr size_t handles = 57;
constexpr size_t blocks = 65;
constexpr size_t timescale = 73;
constexpr size_t file_type = 321;
constexpr size_t time_zero = 322;
}  // namespace header

// Every block is a type byte and a u64 length, then its payload.
constexpr size_t block_payload = 9;
// A value-change block's frame follows its start time, end time and memory.
constexpr size_t frame_at = 24;
// A hierarchy block's gzip stream follows its uncompressed length.
constexpr size_t hierarchy_stream_at = 8;
// A geometry block's widths follow its uncompressed length and its count.
constexpr size_t geometry_count_at = 8;
constexpr size_t geometry_widths_at = 16;

// Tags of the hierarchy's records other than variables.
enum HierarchyTag : uint8_t {
  attribute_tag = 252,
  scope_tag = 254,
  upscope_tag = 255,
};

// The names of the codes of the hierarchy's records.
struct Code {
  int code;
  const char* name;
};
constexpr Code scope_types[] = {
    {0, "vcd_module"},     {12, "vhdl_architecture"}, {13, "vhdl_procedure"},
    {14, "vhdl_function"}, {15, "vhdl_record"},       {16, "vhdl_process"},
    {17, "vhdl_block"},    {18, "vhdl_for_generate"}, {19, "vhdl_if_generate"},
    {20, "vhdl_generate"}, {21, "vhdl_package"},
};
constexpr Code variable_types[] = {
    {0, "event"},   {1, "integer"}, {2, "parameter"}, {3, "real"},
    {5, "reg"},     {16, "wire"},   {17, "wor"},      {18, "port"},
    {21, "string"}, {22, "sv_bit"}, {23, "sv_logic"},
};
constexpr Code directions[] = {{0, "implicit"}, {1, "input"},  {2, "output"},
                               {3, "inout"},    {4, "buffer"}, {5, "linkage"}};
constexpr int misc_attribute = 0;
constexpr int supvar_subtype = 2;
constexpr Code attribute_types[] = {{misc_attribute, "misc"}};
constexpr Code misc_subtypes[] = {{supvar_subtype, "supvar"}};
// A supvar attribute's argument: the VHDL kind above this shift, the VHDL
// data type below it.
constexpr int vhdl_kind_shift = 10;
constexpr Code vhdl_kinds[] = {{1, "signal"}};
constexpr Code vhdl_data_types[] = {{6, "std_logic"}};

// CODE by its name in TABLE, in decimal when it has none there.
template <size_t N>
std::string named(const Code (&table)[N], uint64_t code) {
  for (const Code& c : table)
    if (uint64_t(c.code) == code) return c.name;
  return std::to_string(code);
}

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
  if (at + frame_at > file.size()) {
    ADD_FAILURE() << "a value-change block cut short";
    return f;
  }
  f.start_time = big_endian(file, at);
  at += frame_at;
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
  z.next_in = reinterpret_cast<Bytef*>(
      const_cast<char*>(file.data() + at + hierarchy_stream_at));
  z.avail_in = uInt(end - at - hierarchy_stream_at);
  z.next_out = reinterpret_cast<Bytef*>(records.data());
  z.avail_out = uInt(records.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END) << "hierarchy block";
  inflateEnd(&z);
  std::vector<std::string> lines;
  for (size_t i = 0; i < records.size();) {
    uint8_t tag = uint8_t(records[i++]);
    std::string line;
    if (tag == scope_tag) {
      line = "scope " + named(scope_types, uint8_t(records[i++]));
      line += " " + string_at(records, i);
      line += " " + string_at(records, i);
    } else if (tag == upscope_tag) {
      line = "upscope";
    } else if (tag == attribute_tag) {
      uint8_t type = uint8_t(records[i++]);
      uint8_t subtype = uint8_t(records[i++]);
      line = "attribute " + named(attribute_types, type);
      line += " " + (type == misc_attribute ? named(misc_subtypes, subtype)
                                            : std::to_string(subtype));
      line += " " + string_at(records, i);
      uint64_t argument = varint(records, i);
      if (type == misc_attribute && subtype == supvar_subtype)
        line += " " + named(vhdl_kinds, argument >> vhdl_kind_shift) + " " +
                named(vhdl_data_types,
                      argument & ((uint64_t(1) << vhdl_kind_shift) - 1));
      else
        line += " " + std::to_string(argument);
    } else {
      line = "variable " + named(variable_types, tag);
      line += " " + named(directions, uint8_t(records[i++]));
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
  uint64_t count = big_endian(file, at + geometry_count_at);
  at += geometry_widths_at;
  EXPECT_EQ(length, end - at) << "a compressed geometry";
  std::vector<uint64_t> found;
  while (found.size() < count && at < end) found.push_back(varint(file, at));
  return found;
}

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
  if (file.size() < header::size || file[0] != fst::header_block ||
      big_endian(file, header::length) != header::size - 1) {
    ADD_FAILURE() << path << " does not begin with an FST header";
    return h;
  }
  h.start_time = big_endian(file, header::start_time);
  h.end_time = big_endian(file, header::end_time);
  h.scopes = big_endian(file, header::scopes);
  h.variables = big_endian(file, header::variables);
  h.handles = big_endian(file, header::handles);
  h.blocks = big_endian(file, header::blocks);
  h.timescale = int8_t(file[header::timescale]);
  h.file_type = uint8_t(file[header::file_type]);
  h.time_zero = big_endian(file, header::time_zero);
  size_t at = header::size;
  while (at + block_payload <= file.size()) {
    size_t next = at + 1 + big_endian(file, at + 1);
    uint8_t type = uint8_t(file[at]);
    size_t payload = at + block_payload;
    h.block_types.push_back(type);
    if (type == fst::value_change_block)
      h.frames.push_back(frame(file, payload));
    if (type == fst::geometry_block && next <= file.size())
      h.widths = widths(file, payload, next);
    if (type == fst::hierarchy_block && next <= file.size())
      h.hierarchy = hierarchy(file, payload, next);
    at = next;
  }
  h.blocks_fill_file = at == file.size();
  return h;
}
