// The program's end, however it comes: the hooks through which the modules
// complete or remove their outputs, each run once, then the check of
// standard output. Every failed allocation ends the program here.
#pragma once

#include <cstdint>

namespace sim {

using ExitHook = void (*)(void* data);

// Runs COMPLETE with DATA at the program's end, after the hooks added
// before. When the program ends from inside COMPLETE (a write or an
// allocation that fails), ABANDON, if any, runs with DATA in its place: what
// COMPLETE left half-done is undone, never taken as done.
void add_exit_hook(ExitHook complete, void* data, ExitHook abandon = nullptr);

// Runs each hook not run yet. A hook that ends the program itself leaves
// the rest to the exit it calls, so every hook runs.
void run_exit_hooks();

// Runs the hooks and checks standard output; returns STATUS, or 1 when
// output to standard output was lost.
int finish_program(int status);
[[noreturn]] void exit_program(int status);

// Ends the program after an error that is not the design's failure (bad
// input, a file that cannot be written, a fault of the runtime), already
// reported: exit status 1, whatever --expect-failure says.
[[noreturn]] void exit_after_error();

// Reports an internal error (a broken record, a misuse of the runtime's
// interface) and ends the program after it.
[[noreturn, gnu::format(printf, 1, 2)]] void internal_error(const char* format,
                                                            ...);

// Reports an allocation that failed and ends the program after it.
[[noreturn]] void fail_out_of_memory(uint64_t bytes);
// The same, for an allocation of a library, of a size not known.
[[noreturn]] void fail_out_of_memory();

// Makes an allocation that the C++ library cannot make (operator new) end
// the program through fail_out_of_memory, instead of throwing.
void catch_failed_allocations();

}  // namespace sim
