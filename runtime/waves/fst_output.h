// --fst=FILE: the waveform layout in FST, GTKWave's compressed format, with
// the scopes and variables of the VCD.
#pragma once

#include "fst_writer.h"
#include "wave_writer.h"

namespace sim {

class FstOutput final : public WaveWriter {
 public:
  void open(const char* path) override { writer_.open(path); }
  OutputFile& file() override { return writer_.file(); }

  void begin(const WaveLayout& layout) override;
  void change(sim_time time, uint32_t code, uint8_t value) override {
    writer_.change(time, code, value);
  }
  void end(sim_time end_time) override { writer_.close(end_time); }

 private:
  FstWriter writer_;
};

}  // namespace sim
