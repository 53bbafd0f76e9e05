// The waveform options and the files they may name: standard output
// carries the messages, so only a plain VCD goes through it; an FST file has
// its header rewritten at its end, so it must be a regular file. Checked by
// what each name points at, never by opening it, so that the check never
// blocks and no reader of a FIFO sees a run that is refused.
#pragma once

#include <cstdint>
#include <iterator>

#include "options.h"

namespace sim {

enum WaveFormat : uint8_t { wave_vcd, wave_vcdgz, wave_fst };

struct WaveTarget {
  const char* option;            // "--vcd"
  const char* Options::*path;    // the file it names, null when not given
  const char* format;            // as an error names it
  bool through_standard_output;  // it may share it with the messages
  bool regular_file_only;
};

// By format.
inline constexpr WaveTarget wave_targets[] = {
    {"--vcd", &Options::vcd_file, "VCD", true, false},
    {"--vcdgz", &Options::vcdgz_file, "gzip VCD", false, false},
    {"--fst", &Options::fst_file, "FST", false, true},
};
static_assert(std::size(wave_targets) == wave_fst + 1);

// Whether every waveform option of `options` names a file its format can
// be written to; if one does not, says why in one error line. A name that
// cannot be opened at all (a folder, a missing folder) is left to the open,
// which says why.
bool wave_targets_allowed();

}  // namespace sim
