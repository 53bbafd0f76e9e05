// Reading of the design's enumeration types: the names of their literals,
// and the recognition of the IEEE 1164 logic type among the registered
// packages.
#pragma once

#include <cstdint>

#include "sim_rti.h"

namespace sim {

// The enumeration type of the values of TYPE: TYPE itself, or the base type
// of a scalar subtype; null when there is none.
const sim_rtin_type_enum* enum_type(const sim_rti_head* type);

// The name of literal POSITION of TYPE, null past its last literal.
const char* literal_name(const sim_rtin_type_enum& type, uint8_t position);

// True when TYPE is std_ulogic of package ieee.std_logic_1164, or a subtype
// of it (std_logic): the package is found by name among the top's packages.
bool is_std_ulogic(const sim_rti_head* type);

}  // namespace sim
