// Recognition of the IEEE 1164 logic type among the registered packages.
#pragma once

#include "sim_rti.h"

namespace sim {

// True when TYPE is std_ulogic of package ieee.std_logic_1164, or a subtype
// of it (std_logic): the package is found by name among the top's packages.
bool is_std_ulogic(const sim_rti_head* type);

}  // namespace sim
