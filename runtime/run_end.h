// How a run ends: the one fatal path and the exit status.
#pragma once

namespace sim {

enum class Phase { startup, elaboration, simulation };
void set_phase(Phase phase);

// Ends a run that has failed: finishes the modules (closing every output)
// and exits with the status that --expect-failure asks for. During
// elaboration it reports "error during elaboration" and exits with 1.
[[noreturn]] void fail_run();

// Ends a run that has not failed: finishes the modules; returns the exit
// status.
int end_run();

// Ends a run after an error that is not the design's (bad input, a file
// that cannot be written), already reported in one error line: finishes
// the modules and exits with 1.
[[noreturn]] void exit_after_error();

// Reports an internal error (a broken record, a misuse of the runtime's
// interface) and fails the run.
[[noreturn, gnu::format(printf, 1, 2)]] void internal_error(const char* format,
                                                            ...);

}  // namespace sim
