// A growable NUL-terminated text, for names built at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "vec.h"

namespace sim {

class Text {
 public:
  Text() = default;
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  ~Text() { chars_.reset(); }

  // Appends PART in one step: an allocation that fails, which ends the
  // run, leaves the text whole as it was for the exit hooks that read it
  // (the NUL dropped here stays in place until the copy).
  Text& operator<<(const char* part) {
    if (!chars_.empty()) chars_.pop_back();  // the NUL, copied again below
    chars_.append(part, uint32_t(std::strlen(part) + 1));
    return *this;
  }
  // Appends a number or a short field, at most 63 characters.
  [[gnu::format(printf, 2, 3)]] Text& format(const char* format, ...);
  const char* c_str() const { return chars_.empty() ? "" : chars_.items; }
  void clear() { chars_.clear(); }
  // Hands the text over; the caller keeps it for the rest of the run.
  const char* release() {
    const char* text = c_str();
    chars_ = {};
    return text;
  }

 private:
  Vec<char> chars_;
};

// A value from outside the program (an argument, a file name) as a message
// shows it, on one line and without a byte that a terminal acts on:
// printable ASCII as it is, but a backslash doubled; a newline, tab and
// carriage return as \n \t \r; every other byte, those of UTF-8 beyond
// ASCII included, as \xNN. At most LENGTH bytes of VALUE are read.
class Escaped {
 public:
  explicit Escaped(const char* value, size_t length = SIZE_MAX);
  const char* c_str() const { return text_.c_str(); }
  // Hands the text over, as Text::release.
  const char* release() { return text_.release(); }

 private:
  Text text_;
};

}  // namespace sim
