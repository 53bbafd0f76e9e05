// Objects of the compiled std.standard and ieee.std_logic_1164 packages.
#pragma once

#include <cstdint>

#include "sim_rti.h"
#include "sim_signal.h"
#include "sim_types.h"

extern "C" {

extern const sim_rtin_block_filename std__standard__RTI;

extern uint8_t ieee__std_logic_1164__ELABORATED;
void ieee__std_logic_1164__ELAB_BODY(void);
void ieee__std_logic_1164__ELAB_SPEC(void);

extern const sim_rtin_block_filename ieee__std_logic_1164__RTI;
extern const sim_rtin_type_enum ieee__std_logic_1164__std_ulogic__RTI;
extern const sim_rtin_subtype_scalar ieee__std_logic_1164__std_logic__RTI;

void ieee__std_logic_1164__resolved_RESOLV(void* data, sim_signal* signal,
                                           const uint8_t* values,
                                           uint32_t count);
sim_bool ieee__std_logic_1164__rising_edge(uint8_t value, sim_signal* signal);
uint8_t ieee__std_logic_1164__notO1(uint8_t value);

// The library records the packages name as parents; the design supplies them.
extern const sim_rtin_library std__RTI;
extern const sim_rtin_library ieee__RTI;

}  // extern "C"
