// The runtime's own top record, all zero but its kind until the design
// registers its top and packages.
#include "top_record.h"

#include "rti_fields.h"
#include "sim_rti_top.h"

extern "C" {
constinit sim_rtin_block sim_rti_top = {.common = {.kind = SIM_RTIK_TOP}};
constinit void* sim_rti_top_instance = nullptr;
constinit uint32_t max_top_pkg = 0;
}

namespace sim {

const sim_rtin_block* top_package(uint32_t i) {
  return i < sim_rti_top.nbr_child ? as_block(rti_child(&sim_rti_top, i))
                                   : nullptr;
}

}  // namespace sim
