// A Value Change Dump (IEEE 1364) of the waveform layout, as GTKWave reads
// it: declarations, the initial values at time 0, then each change at its
// time. Everything goes through one buffered output file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "output_file.h"
#include "sim_types.h"
#include "wave_layout.h"

namespace sim {

// The longest identifier code: five characters cover every 32-bit code.
inline constexpr size_t vcd_identifier_size = 5;

// Writes the identifier of CODE (from 1) into BUFFER and returns its
// length: '!' to '~' for codes 1 to 94, then more characters, the first
// the lowest digit of a base-94 count.
size_t vcd_identifier(uint32_t code, char* buffer);

class VcdWriter {
 public:
  // Before elaboration: a file that cannot be opened is bad input.
  void open(const char* path, bool gzip) { file_.open(path, gzip); }
  bool is_open() const { return file_.is_open(); }

  // Date, version, timescale, then one scope per instance with its
  // variables.
  void write_header(const WaveLayout& layout);
  // "#0" and the value of every signal of the layout.
  void write_initial_values(const WaveLayout& layout);
  // The new VALUE of the signal numbered CODE, at time NOW (never before
  // the last change written).
  void write_change(sim_time now, uint32_t code, uint8_t value);

  void close() { file_.close(); }
  // Closes a file whose header was never written, leaving no trace.
  void discard() { file_.discard(); }

 private:
  OutputFile file_;
  sim_time last_time_ = 0;  // of the last time line written
};

}  // namespace sim
