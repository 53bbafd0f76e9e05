// How a simulation run ends: by the design's failure, or normally.
#pragma once

namespace sim {

// Ends a run that the design has failed (an assertion at or above the
// stop level, a program error): exit status 1, or 0 under
// --expect-failure. During elaboration it is always 1.
[[noreturn]] void fail_run();

// Ends a run that has not failed; returns the exit status.
int end_run();

}  // namespace sim
