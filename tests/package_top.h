// A top with two package slots and no design, so that a test can elaborate
// ieee.std_logic_1164 without elaborating the design.
#pragma once

#include "sim_rti.h"

// Registers the top; returns its package slots.
const sim_rti_head* const* register_package_top();
