// A Value Change Dump (IEEE 1364) of the waveform layout, as GTKWave reads
// it: declarations, the initial values at time 0, then each change at its
// time, and the run's end as the last time. Everything goes through one
// buffered output file, plain or gzip-compressed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "wave_writer.h"

namespace sim {

// The longest identifier code: five characters cover every 32-bit code.
inline constexpr size_t vcd_identifier_size = 5;

// Writes the identifier of CODE (from 1) into BUFFER and returns its
// length: '!' to '~' for codes 1 to 94, then more characters, the first
// the lowest digit of a base-94 count.
size_t vcd_identifier(uint32_t code, char* buffer);

class VcdWriter final : public WaveWriter {
 public:
  explicit constexpr VcdWriter(bool gzip) : gzip_(gzip) {}

  // Any file: a FIFO is a stream, which a reader can watch live.
  void open(const char* path) override {
    file_.open(path, gzip_, OutputFile::Target::any);
  }
  OutputFile& file() override { return file_; }

  // Date, version, timescale, one scope per instance with its variables;
  // then "#0" and the value of every signal.
  void begin(const WaveLayout& layout) override;
  void change(sim_time time, uint32_t code, uint8_t value) override;
  // A last time line when the run went on past the last change: a viewer
  // shows a dump up to its last time.
  void end(sim_time end_time) override;

 private:
  // "#T" when the time moves on, into TEXT; returns the end of the text.
  char* time_line(sim_time time, char* text);

  bool gzip_;
  OutputFile file_;
  sim_time last_time_ = 0;  // of the last time line written
};

}  // namespace sim
