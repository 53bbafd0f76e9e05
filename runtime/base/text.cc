#include "text.h"

#include <cstdarg>
#include <cstdio>

namespace sim {

Text& Text::format(const char* format, ...) {
  char piece[64];
  va_list args;
  va_start(args, format);
  std::vsnprintf(piece, sizeof piece, format, args);
  va_end(args);
  return *this << piece;
}

namespace {

// The bytes shown by a name of their own.
struct NamedEscape {
  char byte;
  const char* shown;
};
constexpr NamedEscape named_escapes[] = {
    {'\\', "\\\\"}, {'\n', "\\n"}, {'\t', "\\t"}, {'\r', "\\r"}};

// How BYTE is shown when it has a name of its own, else null.
const char* named_escape(char byte) {
  for (const NamedEscape& e : named_escapes)
    if (e.byte == byte) return e.shown;
  return nullptr;
}

bool printable(unsigned char byte) { return byte >= 0x20 && byte < 0x7f; }

}  // namespace

Escaped::Escaped(const char* value, size_t length) {
  for (size_t i = 0; i < length && value[i]; ++i) {
    const char byte[2] = {value[i], '\0'};
    if (const char* shown = named_escape(value[i]))
      text_ << shown;
    else if (printable(static_cast<unsigned char>(value[i])))
      text_ << byte;
    else
      text_.format("\\x%02x", static_cast<unsigned char>(value[i]));
  }
}

}  // namespace sim
