// A waveform format's writer, as the waveform module drives every one of
// them: opened before elaboration, begun once the signals have their
// initial values, a change for each new value, ended at the run's end.
#pragma once

#include <cstdint>

#include "output_file.h"
#include "sim_types.h"
#include "text.h"
#include "wave_layout.h"

namespace sim {

// How a waveform file's header names its writer: "PROGRAM simulation
// runtime", appended to TEXT.
void append_writer_name(Text& text);

class WaveWriter {
 public:
  // Opens PATH; a target the format cannot be written to is bad input,
  // reported in one error line, and ends the program.
  virtual void open(const char* path) = 0;
  virtual OutputFile& file() = 0;

  // The header and the value of every signal of LAYOUT, at time 0.
  virtual void begin(const WaveLayout& layout) = 0;
  // The new VALUE (a std_logic code, 'U' 0 to '-' 8) of the signal
  // numbered CODE, at TIME, never before the last change.
  virtual void change(sim_time time, uint32_t code, uint8_t value) = 0;
  // Completes the file for a run that ended at END_TIME and closes it.
  virtual void end(sim_time end_time) = 0;

 protected:
  ~WaveWriter() = default;
};

}  // namespace sim
