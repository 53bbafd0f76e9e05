// libFuzzer target for the option decoder: the input is a command line whose
// arguments end at NUL or newline bytes. Each argument's value is also read
// as a time at every resolution.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "options.h"
#include "time_units.h"

namespace {

// A time that was read writes as a text that reads back to the same time.
void check_written_time(sim_time t) {
  char text[32];
  sim::format_time(t, text, sizeof text);
  sim_time back;
  if (!sim::parse_time(text, &back) || back != t) __builtin_trap();
}

}  // namespace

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

  for (char flag : std::string_view("-fpnums")) {
    sim::set_resolution(flag);
    for (const std::string& a : arguments) {
      const char* equal = std::strchr(a.c_str(), '=');
      sim_time t;
      if (sim::parse_time(equal ? equal + 1 : a.c_str(), &t))
        check_written_time(t);
    }
  }

  sim::set_resolution('-');
  sim::reset_options();
  int status = 0;
  if (sim::decode_options(int(arguments.size()), argv.data(), &status) ==
      sim::Decoded::run)
    check_written_time(sim::options.stop_time);
  return 0;
}
