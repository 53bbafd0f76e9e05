// The runtime's own top record, all zero but its kind until the design
// registers its top and packages.
#include "sim_rti_top.h"

extern "C" {
constinit sim_rtin_block sim_rti_top = {.common = {.kind = SIM_RTIK_TOP}};
constinit void* sim_rti_top_instance = nullptr;
constinit uint32_t max_top_pkg = 0;
}
