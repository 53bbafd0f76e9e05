// Source location handed to the runtime with an assertion.
#pragma once

#include <cstddef>
#include <cstdint>

struct sim_location {
  const char* filename;
  int32_t line;
  int32_t col;
};
static_assert(offsetof(sim_location, filename) == 0);
static_assert(offsetof(sim_location, line) == 8);
static_assert(offsetof(sim_location, col) == 12);
static_assert(sizeof(sim_location) == 16);
