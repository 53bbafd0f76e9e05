// The one printer of the runtime: every diagnostic and report goes to
// standard output, diagnostics as "PROGRAM:error: TEXT". Output that cannot
// be written is noted, so that the program's end can report it.
#pragma once

namespace sim {

// At start-up: a standard stream that is closed is opened on /dev/null,
// read-only, so that no file the runtime opens takes its number and a
// write to it still fails, as it would on the closed one.
void claim_standard_streams();

void set_program_name(const char* argv0);
const char* program_name();

[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void info(const char* format, ...);
// A line of its own, without the program-name prefix (assertion reports,
// help text).
[[gnu::format(printf, 1, 2)]] void print_line(const char* format, ...);

// Whether PATH is "-" or, under any name, the file that standard output
// writes to: the same device and inode. A closed standard output, which
// claim_standard_streams left read-only, writes to no file.
bool names_standard_output(const char* path);

// Writes everything printed so far.
void flush_messages();

// At the program's end: flushes standard output and, when anything written
// to it was lost, says so on standard error, the one place left. True when
// nothing was lost.
bool standard_output_complete();

}  // namespace sim
