// Tables of the ieee.std_logic_1164 package body, filled by its elaboration.
#pragma once

#include <cstdint>

#include "sim_types.h"

extern "C" {

// resolution_table(a, b) of IEEE 1164, indexed by std_ulogic positions; zero
// until ieee__std_logic_1164__ELAB_BODY runs.
extern uint8_t ieee__std_logic_1164__resolution_table[sim_std_ulogic_count]
                                                     [sim_std_ulogic_count];

}  // extern "C"
