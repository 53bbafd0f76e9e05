// The runtime's command line.
#pragma once

#include <cstdint>

#include "sim_types.h"

namespace sim {

// Which signals watch their activity (has-active flag) from creation.
enum class Activity : uint8_t { min, all, none };

struct Options {
  sim_time stop_time = INT64_MAX;
  uint32_t stop_delta = 5000;
  int32_t assert_level = SIM_SEVERITY_FAILURE;  // 4: no assertion stops
  Activity activity = Activity::min;
  bool expect_failure = false;
  bool no_run = false;
};

extern constinit Options options;

enum class Decoded { run, stop_ok, stop_error };

// Decodes ARGV into `options`. After --help it prints the help text and
// returns stop_ok; after a bad option it prints one error line and returns
// stop_error.
Decoded decode_options(int argc, char** argv);

}  // namespace sim
