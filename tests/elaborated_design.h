// The real design elaborated by the real runtime, in this test process.
// The process has one runtime, so each test that elaborates runs in a
// process of its own (ctest runs every test apart).
#pragma once

#include <cstdint>
#include <ostream>

#include "flipflop.h"
#include "flipflop_record.h"
#include "flipflop_tb.h"
#include "flipflop_tb_record.h"
#include "options.h"

struct ElaboratedDesign {
  flipflop_tb_record* tb;
  flipflop_record* ff;
};

// Elaborates the design (once per process) and returns its two records.
ElaboratedDesign elaborated_design();

// The address LOC bytes past BASE.
inline const void* at(const void* base, uint64_t loc) {
  return static_cast<const char*>(base) + loc;
}

namespace sim {
// Names an activity level in test listings.
inline void PrintTo(Activity level, std::ostream* out) {
  constexpr const char* names[] = {"min", "all", "none"};
  *out << names[int(level)];
}
}  // namespace sim
