// An FST file, GTKWave's compressed waveform format, of one-bit variables
// with nine-valued logic: the header (rewritten at the end with what only
// the end knows), value-change blocks, the geometry and the gzip-compressed
// hierarchy. Each block is built in one buffer and written with one call; a
// block ends at the first new time past its size bound, so that the changes
// of one time stay in one block.
#pragma once

#include <cstdint>

#include "output_file.h"
#include "sim_types.h"
#include "vec.h"

namespace sim {

// Scope types, variable types and directions of the format.
enum FstScopeType : uint8_t { fst_vhdl_architecture = 12 };
enum FstVarType : uint8_t { fst_sv_logic = 23 };
enum FstDirection : uint8_t {
  fst_implicit = 0,
  fst_input = 1,
  fst_output = 2,
  fst_inout = 3,
  fst_buffer = 4,
  fst_linkage = 5,
};
enum FstFileType : uint8_t { fst_verilog = 0, fst_vhdl = 1 };

// What the VHDL type attribute says of a variable: its kind and data type.
enum FstVhdlKind : uint8_t { fst_vhdl_signal = 1 };
enum FstVhdlDataType : uint8_t {
  fst_vhdl_std_ulogic = 4,
  fst_vhdl_std_logic = 6,
};

struct FstSettings {
  int8_t timescale;  // power of ten of a second: -15 for fs
  FstFileType file_type;
  const char* writer_name;  // kept until `close`; 127 characters are shown
  uint32_t block_bound;     // chain bytes past which a block is ended
};

inline constexpr uint32_t fst_default_block_bound = 64 * 1024;

// How a piece of the file is deflated.
struct Deflation;

class FstWriter {
 public:
  // Before elaboration: a file that cannot be opened, or that is not a
  // regular file (the header is rewritten at the end), is bad input.
  void open(const char* path);
  OutputFile& file() { return file_; }

  // The header, its counts and end time left as placeholders.
  void begin(const FstSettings& settings);

  // The hierarchy, in order.
  void scope(FstScopeType type, const char* name, const char* component);
  void upscope();
  // Announces the VHDL type of the next variable.
  void vhdl_type(const char* name, FstVhdlKind kind, FstVhdlDataType type);
  // A one-bit variable on a new handle (ALIAS 0; handles are numbered 1,
  // 2, ... in declaration order) or on the handle ALIAS. Returns its handle.
  uint32_t variable(FstVarType type, FstDirection direction, const char* name,
                    uint32_t alias);

  // The value of HANDLE at time 0, given for every handle before any
  // change. Values are std_logic codes, 'U' 0 to '-' 8.
  void initial_value(uint32_t handle, uint8_t value);
  // A new VALUE of HANDLE at TIME, never before the last change.
  void change(sim_time time, uint32_t handle, uint8_t value);

  // The last block, the geometry and the hierarchy; the header rewritten
  // with END_TIME and the counts; the file closed. A file closed before
  // `begin` is discarded.
  void close(sim_time end_time);

 private:
  // The changes of one handle within the current block.
  struct Chain {
    Vec<uint8_t> bytes;
    uint32_t last_index;  // time index of its last change
  };

  void start_time(sim_time time);
  void deflate_into(Vec<uint8_t>& out, const uint8_t* data, uint32_t size,
                    const Deflation& how);
  void put_chain(Vec<uint8_t>& out, const Vec<uint8_t>& data);
  // Writes the current value-change block, built from its parts in order,
  // and starts the next.
  void flush_block();
  void put_frame();
  void put_chains();
  void put_position_table();
  void put_time_table();
  void restart_block();
  // The header, into the block buffer.
  void build_header(sim_time end_time);
  void write_geometry();
  void write_hierarchy();
  void free_buffers();

  OutputFile file_;
  bool begun_ = false;
  int8_t timescale_ = 0;
  FstFileType file_type_ = fst_verilog;
  const char* writer_name_ = "";
  char date_[32] = "";  // when the file was begun
  uint32_t block_bound_ = 0;
  uint32_t scopes_ = 0;
  uint32_t variables_ = 0;  // aliases included
  uint64_t blocks_ = 0;
  sim_time start_time_ = 0;  // of the file
  Vec<uint8_t> hierarchy_;   // uncompressed records
  Vec<uint8_t> values_;      // each handle's latest value
  Vec<uint8_t> frame_;       // each handle's value at the block's start
  Vec<Chain> chains_;
  // The current block's time table: varint differences, first from 0.
  Vec<uint8_t> times_;
  uint32_t time_count_ = 0;
  sim_time block_start_ = 0;
  sim_time last_time_ = 0;
  uint64_t chain_bytes_ = 0;  // in the current block
  Vec<uint32_t> positions_;   // of each handle's chain, 0 for none
  Vec<uint8_t> block_;        // the block being assembled
};

}  // namespace sim
