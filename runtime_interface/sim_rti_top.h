// The runtime's own top record: the top architecture as its parent and the
// registered packages as its children.
#pragma once

#include <cstdint>

#include "sim_rti.h"

extern "C" {
extern sim_rtin_block sim_rti_top;
extern void* sim_rti_top_instance;
extern uint32_t max_top_pkg;
}
