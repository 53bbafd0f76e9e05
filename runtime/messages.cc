/*
 * Formats each message as one line on standard output, through vprint. The printers differ only in
 * their level: a null level leaves out the program name prefix.
 */
#include "messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace sim {

namespace {

const char* name = "simulation";

void vprint(const char* level, const char* format, va_list args) {
  if (level) std::fprintf(stdout, "%s:%s: ", name, level);
  std::vfprintf(stdout, format, args);
  std::fputc('\n', stdout);
}

}  // namespace

// Keeps the part after the last slash: "./build/tb" gives "tb". A null or empty argument leaves
// the default. The name points into ARGV0, which must therefore stay alive.
void set_program_name(const char* argv0) {
  if (!argv0 || !*argv0) return;
  const char* slash = std::strrchr(argv0, '/');
  name = slash ? slash + 1 : argv0;
}

const char* program_name() { return name; }

#define SIM_DEFINE_PRINTER(function, level) \
  void function(const char* format, ...) {  \
    va_list args;                           \
    va_start(args, format);                 \
    vprint(level, format, args);            \
    va_end(args);                           \
  }

SIM_DEFINE_PRINTER(error, "error")
SIM_DEFINE_PRINTER(info, "info")
SIM_DEFINE_PRINTER(print_line, nullptr)

#undef SIM_DEFINE_PRINTER

void flush_messages() { std::fflush(stdout); }

}  // namespace sim
