// What the runtime knows of a compiled design by name.
#pragma once

#include "sim_rti.h"

extern "C" {

// Builds the whole hierarchy; called once by the runtime.
void __sim_ELABORATE(void);

// How the design was compiled: position 3 'i' and 4 'T' are required,
// position 5 is the time resolution.
extern const char __sim_flag_string[];

}  // extern "C"
