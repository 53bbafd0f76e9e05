// Elaboration of the design.
#pragma once

namespace sim {

// Calls the design's entry under the guard that turns a fatal error into
// "error during elaboration".
void elaborate();

}  // namespace sim
