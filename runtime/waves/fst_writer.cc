#include "fst_writer.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

#include "local_date.h"
#include "wave_layout.h"

namespace sim {

struct Deflation {
  int level;
  int window_bits;  // 15: a zlib stream; 31: a gzip one
  int memory_level;
};

namespace {

enum BlockType : uint8_t {
  header_block = 0,
  geometry_block = 3,
  hierarchy_block = 4,
  value_change_block = 8,
};

enum HierarchyTag : uint8_t {
  attribute_tag = 252,
  scope_tag = 254,
  upscope_tag = 255,
};
constexpr uint8_t misc_attribute = 0;
constexpr uint8_t supplemental_var_attribute = 2;
constexpr int vhdl_kind_shift = 10;

// Header fields.
constexpr uint32_t writer_name_size = 128;
constexpr uint32_t date_size = 119;
constexpr double byte_order_probe = 2.7182818284590452354;

// Time-table entries past which a block is ended, far below the 2^28 a
// chain's time-index delta may reach.
constexpr uint32_t block_time_bound = 1 << 20;

// Shorter chains and time tables are stored as they are.
constexpr uint32_t compress_threshold = 32;

// Chains and time tables: zlib streams, quick to make.
constexpr Deflation zlib_stream = {4, MAX_WBITS, 8};
// The hierarchy: a gzip stream, made once and small, so set up with little
// memory (which a short run would otherwise spend its time touching).
constexpr Deflation gzip_stream = {Z_DEFAULT_COMPRESSION, MAX_WBITS + 16, 1};

// The format's codes of the one-bit values other than 0 and 1 (x z h u w l
// -, 0 to 6), by std_logic code.
constexpr uint8_t other_value_codes[sim_std_ulogic_count] = {3, 0, 0, 0, 1,
                                                             4, 5, 2, 6};

void put_u8(Vec<uint8_t>& out, uint8_t v) { out.push(v); }

void put_u64(Vec<uint8_t>& out, uint64_t v) {
  for (int shift = 56; shift >= 0; shift -= 8) out.push(uint8_t(v >> shift));
}

void put_varint(Vec<uint8_t>& out, uint64_t v) {
  while (v >= 0x80) {
    out.push(uint8_t(v | 0x80));
    v >>= 7;
  }
  out.push(uint8_t(v));
}

void put_svarint(Vec<uint8_t>& out, int64_t v) {
  for (;;) {
    uint8_t byte = v & 0x7f;
    v >>= 7;
    bool last = (v == 0 && !(byte & 0x40)) || (v == -1 && (byte & 0x40));
    out.push(last ? byte : uint8_t(byte | 0x80));
    if (last) return;
  }
}

void put_bytes(Vec<uint8_t>& out, const void* data, uint32_t size) {
  if (size) out.append(static_cast<const uint8_t*>(data), size);
}

void put_string(Vec<uint8_t>& out, const char* text) {
  put_bytes(out, text, uint32_t(std::strlen(text) + 1));
}

// TEXT in a field of SIZE bytes, cut or NUL-padded.
void put_field(Vec<uint8_t>& out, const char* text, uint32_t size) {
  uint32_t length = uint32_t(strnlen(text, size - 1));
  put_bytes(out, text, length);
  while (length++ < size) out.push(0);
}

void patch_u64(Vec<uint8_t>& out, uint32_t offset, uint64_t v) {
  for (int i = 7; i >= 0; --i, v >>= 8) out[offset + uint32_t(i)] = uint8_t(v);
}

// The change record of VALUE, DELTA time-table entries after the previous.
void put_change(Vec<uint8_t>& out, uint32_t delta, uint8_t value) {
  if (value == SIM_0 || value == SIM_1) {
    put_varint(out, uint64_t(delta) << 2 | uint64_t(value - SIM_0) << 1);
    return;
  }
  put_varint(
      out, uint64_t(delta) << 4 | uint64_t(other_value_codes[value]) << 1 | 1);
}

// A block's type byte and a placeholder for its length; returns where the
// length goes.
uint32_t open_block(Vec<uint8_t>& out, BlockType type) {
  put_u8(out, type);
  uint32_t length_at = out.count;
  put_u64(out, 0);
  return length_at;
}

// The length counts itself and the payload, not the type byte.
void close_block(Vec<uint8_t>& out, uint32_t length_at) {
  patch_u64(out, length_at, out.count - length_at);
}

}  // namespace

// Appends DATA deflated into OUT; a compression that fails fails the file.
void FstWriter::deflate_into(Vec<uint8_t>& out, const uint8_t* data,
                             uint32_t size, const Deflation& how) {
  z_stream z = {};
  int status = deflateInit2(&z, how.level, Z_DEFLATED, how.window_bits,
                            how.memory_level, Z_DEFAULT_STRATEGY);
  if (status != Z_OK) file_.fail_compression("compress", status);
  z.next_in = const_cast<uint8_t*>(data);
  z.avail_in = size;
  do {
    uint8_t chunk[4096];
    z.next_out = chunk;
    z.avail_out = sizeof chunk;
    status = deflate(&z, Z_FINISH);
    put_bytes(out, chunk, uint32_t(sizeof chunk - z.avail_out));
  } while (status == Z_OK);
  deflateEnd(&z);
  if (status != Z_STREAM_END) file_.fail_compression("compress", status);
}

// DATA as a zlib stream after its varint uncompressed length, or, when that
// saves nothing, raw after a 0.
void FstWriter::put_chain(Vec<uint8_t>& out, const Vec<uint8_t>& data) {
  uint32_t mark = out.count;
  if (data.count >= compress_threshold) {
    put_varint(out, data.count);
    uint32_t packed = out.count;
    deflate_into(out, data.items, data.count, zlib_stream);
    if (out.count - packed < data.count) return;
    out.count = mark;
  }
  put_varint(out, 0);
  put_bytes(out, data.items, data.count);
}

void FstWriter::open(const char* path) {
  file_.open(path, false, OutputFile::Target::regular_file);
}

void FstWriter::begin(const FstSettings& settings) {
  begun_ = true;
  timescale_ = settings.timescale;
  file_type_ = settings.file_type;
  writer_name_ = settings.writer_name;
  block_bound_ = settings.block_bound;
  local_date(date_, sizeof date_);
  build_header(0);
  file_.write(block_.items, block_.count);
}

void FstWriter::build_header(sim_time end_time) {
  uint64_t memory = block_.capacity;  // that of the largest block
  block_.clear();
  uint32_t length_at = open_block(block_, header_block);
  put_u64(block_, uint64_t(start_time_));
  put_u64(block_, uint64_t(end_time));
  put_bytes(block_, &byte_order_probe, sizeof byte_order_probe);
  put_u64(block_, memory);
  put_u64(block_, scopes_);
  put_u64(block_, variables_);
  put_u64(block_, values_.count);  // handles
  put_u64(block_, blocks_);
  put_u8(block_, uint8_t(timescale_));
  put_field(block_, writer_name_, writer_name_size);
  put_field(block_, date_, date_size);
  put_u8(block_, file_type_);
  put_u64(block_, 0);  // time zero
  close_block(block_, length_at);
}

void FstWriter::scope(FstScopeType type, const char* name,
                      const char* component) {
  put_u8(hierarchy_, scope_tag);
  put_u8(hierarchy_, type);
  put_string(hierarchy_, name);
  put_string(hierarchy_, component);
  ++scopes_;
}

void FstWriter::upscope() { put_u8(hierarchy_, upscope_tag); }

void FstWriter::vhdl_type(const char* name, FstVhdlKind kind,
                          FstVhdlDataType type) {
  put_u8(hierarchy_, attribute_tag);
  put_u8(hierarchy_, misc_attribute);
  put_u8(hierarchy_, supplemental_var_attribute);
  put_string(hierarchy_, name);
  put_varint(hierarchy_, uint32_t(kind) << vhdl_kind_shift | type);
}

uint32_t FstWriter::variable(FstVarType type, FstDirection direction,
                             const char* name, uint32_t alias) {
  put_u8(hierarchy_, type);
  put_u8(hierarchy_, direction);
  put_string(hierarchy_, name);
  put_varint(hierarchy_, 1);  // width in bits
  put_varint(hierarchy_, alias);
  ++variables_;
  if (alias) return alias;
  values_.push('x');
  frame_.push('x');
  chains_.push({});
  return values_.count;
}

void FstWriter::initial_value(uint32_t handle, uint8_t value) {
  frame_[handle - 1] = wave_value_chars[value];
  // A reader skips the frame of a block that starts at its first time.
  change(0, handle, value);
}

void FstWriter::change(sim_time time, uint32_t handle, uint8_t value) {
  if (time_count_ == 0 || time != last_time_) start_time(time);
  Chain& chain = chains_[handle - 1];
  uint32_t index = time_count_ - 1;
  uint32_t before = chain.bytes.count;
  put_change(chain.bytes, index - chain.last_index, value);
  chain_bytes_ += chain.bytes.count - before;
  chain.last_index = index;
  values_[handle - 1] = wave_value_chars[value];
}

void FstWriter::start_time(sim_time time) {
  if (chain_bytes_ >= block_bound_ || time_count_ >= block_time_bound)
    flush_block();
  if (time_count_ == 0) {
    block_start_ = time;
    if (blocks_ == 0) start_time_ = time;
  }
  put_varint(times_, uint64_t(time - (time_count_ ? last_time_ : 0)));
  ++time_count_;
  last_time_ = time;
}

void FstWriter::flush_block() {
  block_.clear();
  uint32_t length_at = open_block(block_, value_change_block);
  put_frame();
  put_chains();
  put_position_table();
  put_time_table();
  close_block(block_, length_at);
  file_.write(block_.items, block_.count);
  ++blocks_;
  restart_block();
}

// The block's times and the memory its chains take, then the frame, stored
// as it is: both lengths the same.
void FstWriter::put_frame() {
  put_u64(block_, uint64_t(block_start_));
  put_u64(block_, uint64_t(last_time_));
  uint64_t chain_memory = 0;
  for (const Chain& c : chains_) chain_memory += c.bytes.count;
  put_u64(block_, chain_memory);
  uint32_t handles = values_.count;
  put_varint(block_, handles);
  put_varint(block_, handles);
  put_varint(block_, handles);
  put_bytes(block_, frame_.items, handles);
}

// The pack byte and the chains, each handle's position counted from the
// pack byte.
void FstWriter::put_chains() {
  put_varint(block_, values_.count);
  uint32_t pack_at = block_.count;
  put_u8(block_, 'Z');
  positions_.clear();
  for (const Chain& c : chains_) {
    positions_.push(c.bytes.empty() ? 0 : block_.count - pack_at);
    if (!c.bytes.empty()) put_chain(block_, c.bytes);
  }
}

// Runs of handles without changes, and each chain's distance from the
// previous one; then the table's length.
void FstWriter::put_position_table() {
  uint32_t table_at = block_.count;
  uint32_t previous = 0;
  uint32_t unchanged = 0;
  for (uint32_t position : positions_) {
    if (position == 0) {
      ++unchanged;
      continue;
    }
    if (unchanged) put_varint(block_, uint64_t(unchanged) << 1);
    unchanged = 0;
    put_svarint(block_, int64_t(position - previous) << 1 | 1);
    previous = position;
  }
  if (unchanged) put_varint(block_, uint64_t(unchanged) << 1);
  put_u64(block_, block_.count - table_at);
}

// The time table, compressed when that saves something, then its lengths
// and its number of times.
void FstWriter::put_time_table() {
  uint32_t times_at = block_.count;
  if (times_.count >= compress_threshold)
    deflate_into(block_, times_.items, times_.count, zlib_stream);
  if (block_.count == times_at || block_.count - times_at >= times_.count) {
    block_.count = times_at;
    put_bytes(block_, times_.items, times_.count);
  }
  uint32_t packed_times = block_.count - times_at;
  put_u64(block_, times_.count);
  put_u64(block_, packed_times);
  put_u64(block_, time_count_);
}

// The next block starts empty, its frame the latest values.
void FstWriter::restart_block() {
  for (Chain& c : chains_) {
    c.bytes.clear();
    c.last_index = 0;
  }
  chain_bytes_ = 0;
  times_.clear();
  time_count_ = 0;
  frame_.clear();
  put_bytes(frame_, values_.items, values_.count);
}

void FstWriter::write_geometry() {
  block_.clear();
  uint32_t length_at = open_block(block_, geometry_block);
  // Stored as it is: one varint width of 1 per handle.
  put_u64(block_, values_.count);
  put_u64(block_, values_.count);
  for (uint32_t h = 0; h < values_.count; ++h) put_varint(block_, 1);
  close_block(block_, length_at);
  file_.write(block_.items, block_.count);
}

void FstWriter::write_hierarchy() {
  block_.clear();
  uint32_t length_at = open_block(block_, hierarchy_block);
  put_u64(block_, hierarchy_.count);
  deflate_into(block_, hierarchy_.items, hierarchy_.count, gzip_stream);
  close_block(block_, length_at);
  file_.write(block_.items, block_.count);
}

void FstWriter::close(sim_time end_time) {
  if (!begun_) {
    file_.discard();
    return;
  }
  if (time_count_ > 0 || blocks_ == 0) flush_block();
  write_geometry();
  write_hierarchy();
  build_header(end_time);
  file_.write_at(0, block_.items, block_.count);
  file_.close();
  free_buffers();
}

void FstWriter::free_buffers() {
  for (Chain& c : chains_) c.bytes.reset();
  chains_.reset();
  hierarchy_.reset();
  values_.reset();
  frame_.reset();
  times_.reset();
  positions_.reset();
  block_.reset();
}

}  // namespace sim
