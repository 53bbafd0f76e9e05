#include "wave_targets.h"

#include <sys/stat.h>

#include <cstring>

#include "messages.h"
#include "text.h"

namespace sim {

namespace {

// A file that is there and is neither a regular file nor a folder: a FIFO,
// a device, a socket.
bool is_stream(const char* path) {
  struct stat file;
  return stat(path, &file) == 0 && !S_ISREG(file.st_mode) &&
         !S_ISDIR(file.st_mode);
}

// Why T cannot be written to PATH, or null when it can.
const char* refusal(const WaveTarget& t, const char* path) {
  if (!t.through_standard_output && names_standard_output(path))
    return std::strcmp(path, "-") == 0
               ? "it carries the messages"
               : "it is standard output, which carries the messages";
  if (t.regular_file_only && is_stream(path))
    return "its header is rewritten at the end";
  return nullptr;
}

}  // namespace

bool wave_targets_allowed() {
  for (const WaveTarget& t : wave_targets) {
    const char* path = options.*t.path;
    const char* why = path ? refusal(t, path) : nullptr;
    if (!why) continue;
    error(
        "cannot write %s to %s: %s", t.format,
        std::strcmp(path, "-") == 0 ? "standard output" : Escaped(path).c_str(),
        why);
    return false;
  }
  return true;
}

}  // namespace sim
