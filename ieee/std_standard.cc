// Run-time information record of package std.standard. The package has no
// elaboration; its types are built into the runtime.
#include "sim_ieee.h"

namespace {

const char standard_name[] = "standard";
const char standard_filename[] = "standard.vhdl";
// The types of std.standard are not described to the runtime.
const sim_rti_head* const standard_children[] = {nullptr};

}  // namespace

extern "C" const sim_rtin_block_filename std__standard__RTI = {
    .block = {.common = {.kind = SIM_RTIK_PACKAGE,
                         .depth = 0,
                         .mode = 0,
                         .max_depth = 0},
              .name = standard_name,
              .loc = 0,
              .linecol = 0,
              .parent = &std__RTI.common,
              .nbr_child = 0,
              .children = standard_children},
    .filename = standard_filename};
