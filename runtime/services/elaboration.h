// Elaboration of the design.
#pragma once

namespace sim {

// Calls the design's entry. A run that ends before the entry returns is
// reported as "error during elaboration", after the error's own line.
void elaborate();

// Whether the design's entry is running.
bool in_elaboration();

}  // namespace sim
