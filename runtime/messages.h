// The one printer of the runtime: every diagnostic and report goes to
// standard output, diagnostics as "PROGRAM:error: TEXT".
#pragma once

namespace sim {

void set_program_name(const char* argv0);
const char* program_name();

[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void info(const char* format, ...);
// A line of its own, without the program-name prefix (assertion reports,
// help text).
[[gnu::format(printf, 1, 2)]] void print_line(const char* format, ...);

// Writes everything printed so far.
void flush_messages();

}  // namespace sim
