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

}  // namespace sim
