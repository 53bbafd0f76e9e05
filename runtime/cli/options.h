// The runtime's command line.
#pragma once

#include <cstdint>

#include "sim_types.h"
#include "vec.h"

namespace sim {

// Which signals watch their activity (has-active flag) from creation.
enum class Activity : uint8_t { min, all, none };

// How deep --disp-tree goes: instances, then processes, then ports and
// signals.
enum class DispTree : uint8_t { none, inst, proc, port };

// The assertion level "none": above every severity, so that no assertion
// stops the run.
inline constexpr int32_t assert_level_none = SIM_SEVERITY_FAILURE + 1;

struct Options {
  sim_time stop_time = INT64_MAX;
  uint32_t stop_delta = 5000;
  int32_t assert_level = SIM_SEVERITY_FAILURE;  // or assert_level_none
  Activity activity = Activity::min;
  bool expect_failure = false;
  bool no_run = false;
  DispTree disp_tree = DispTree::none;
  bool dump_rti = false;
  bool trace_processes = false;
  bool trace_signals = false;
  bool stats = false;
  const char* vcd_file = nullptr;  // "-" for standard output
  const char* vcdgz_file = nullptr;
  const char* fst_file = nullptr;
  Vec<const char*> generics;  // each "NAME=VALUE" of a -g option
};

extern constinit Options options;

enum class Decoded { run, stop };

// Decodes ARGV into `options`. It stops without running after --help,
// --list-features or --has-feature= (STATUS 0, or 1 for a missing feature),
// and after a bad option or a waveform file that its format cannot be
// written to, which it reports in one error line (STATUS 1).
Decoded decode_options(int argc, char** argv, int* status);

// Puts `options` and the decoder's own state back to their defaults and
// frees the list of generics, so that one process can decode many command
// lines.
void reset_options();

}  // namespace sim
