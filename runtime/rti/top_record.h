// The runtime's own top record, as the walks read it.
#pragma once

#include <cstdint>

#include "sim_rti.h"

namespace sim {

// Package I of those registered beside the top, null past the last.
const sim_rtin_block* top_package(uint32_t i);

}  // namespace sim
