// What the waveform writers show: the design's std_logic signals in the
// order of the hierarchy walk, inside one scope per instance. One layout
// serves every writer.
#pragma once

#include <cstdint>

#include "signals.h"
#include "vec.h"

struct sim_rti_head;

namespace sim {

struct WaveEntry {
  enum Kind : uint8_t { scope, upscope, variable };
  Kind kind;
  SignalMode mode = MODE_SIGNAL;  // variable: its record's mode
  bool alias = false;  // variable: a port on the signal of an earlier entry
  uint32_t code = 0;   // variable: its signal's number, from 1
  const char* name = nullptr;    // scope: the instance label (the top: its
                                 // entity); variable: the declared name
  const char* entity = nullptr;  // scope: the instance's entity
  const sim_rti_head* type = nullptr;  // variable: its record's type
};

struct WaveLayout {
  Vec<WaveEntry> entries;
  Vec<Signal*> signals;  // signals[code - 1]
  Vec<uint32_t> codes;   // by signal index: its code, 0 when not shown

  uint32_t code_of(const Signal* signal) const;
};

// Built by walking the records once, after elaboration.
const WaveLayout& wave_layout();

// How a std_logic value is written: u x 0 1 z w l h -.
inline constexpr char wave_value_chars[9] = {'u', 'x', '0', '1', 'z',
                                             'w', 'l', 'h', '-'};

}  // namespace sim
