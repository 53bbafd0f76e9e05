// libFuzzer target for the option decoder: the input is a command line whose
// arguments end at NUL or newline bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "options.h"
#include "time_units.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments{"fuzz"};
  std::string argument;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\0' || data[i] == '\n') {
      arguments.push_back(argument);
      argument.clear();
    } else {
      argument += char(data[i]);
    }
  }
  if (!argument.empty()) arguments.push_back(argument);

  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);

  sim::reset_options();
  int status = 0;
  sim::decode_options(int(arguments.size()), argv.data(), &status);
  char time[32];
  sim::format_time(sim::options.stop_time, time, sizeof time);
  return 0;
}
