// Run-time information record of the instantiation statement uut.
#include <cstddef>

#include "flipflop.h"
#include "flipflop_tb.h"
#include "flipflop_tb_record.h"

extern "C" const char work__flipflop_tb__ARCH__test__uut__RTISTR[] = "uut";

// A direct entity instantiation: it names the entity, not an architecture.
extern "C" const sim_rtin_instance work__flipflop_tb__ARCH__test__uut__RTI = {
    .common = {.kind = SIM_RTIK_INSTANCE,
               .depth = 1,
               .mode = 0,
               .max_depth = 0},
    .name = work__flipflop_tb__ARCH__test__uut__RTISTR,
    .linecol = sim_linecol(10, 8),
    .loc = offsetof(flipflop_tb_record, uut),
    .parent = &work__flipflop_tb__ARCH__test__RTI.block.common,
    .instance = &work__flipflop__RTI.block.common};
