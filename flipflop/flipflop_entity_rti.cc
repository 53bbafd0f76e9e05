// Run-time information records of entity flipflop and its ports.
#include <cstddef>
#include <cstdint>

#include "flipflop.h"
#include "flipflop_record.h"
#include "sim_ieee.h"

// Describes the entity to the runtime: a block record names it and points through a child array to
// four port records, and each port record gives the byte offset of that port's pair inside
// flipflop_record. The record and the array refer to objects defined further down, which works
// because flipflop.h declares them all. work__flipflop__DECL_ELAB passes each port record to the
// runtime together with that port's signal handle.
extern "C" const char work__flipflop__FILENAME[] = "flipflop.vhd";

extern "C" const char work__flipflop__RTISTR[] = "flipflop";
extern "C" const char work__flipflop__d__RTISTR[] = "d";
extern "C" const char work__flipflop__e__RTISTR[] = "e";
extern "C" const char work__flipflop__q__RTISTR[] = "q";
extern "C" const char work__flipflop__q_n__RTISTR[] = "q_n";

// nbr_child counts the four ports and leaves out the null that closes the array, so a port added
// there must raise it too.
extern "C" const sim_rtin_block_filename work__flipflop__RTI = {
    .block = {.common = {.kind = SIM_RTIK_ENTITY,
                         .depth = 1,
                         .mode = 0,
                         .max_depth = 0},
              .name = work__flipflop__RTISTR,
              .loc = 0,
              .linecol = sim_linecol(4, 8),
              .parent = &work__RTI.common,
              .nbr_child = 4,
              .children = work__flipflop__RTIARRAY},
    .filename = work__flipflop__FILENAME};

extern "C" const sim_rti_head* const work__flipflop__RTIARRAY[] = {
    &work__flipflop__d__RTI.common, &work__flipflop__e__RTI.common,
    &work__flipflop__q__RTI.common, &work__flipflop__q_n__RTI.common, nullptr};

namespace {

// A std_logic port of the entity, its pair at LOC in the instance record.
constexpr sim_rtin_object port(const char* name, uint64_t loc, uint8_t mode,
                               uint32_t linecol) {
  // An offset instead of an address lets one constant record serve every instance: d has loc 0x10,
  // so its pair lies 16 bytes past the start of whichever instance record is used.
  return {.common = {.kind = SIM_RTIK_PORT,
                     .depth = 1,
                     .mode = mode,
                     .max_depth = 0},
          .name = name,
          .loc = loc,
          .type = &ieee__std_logic_1164__std_logic__RTI.common,
          .linecol = linecol};
}

}  // namespace

extern "C" const sim_rtin_object work__flipflop__d__RTI =
    port(work__flipflop__d__RTISTR, offsetof(flipflop_record, d),
         sim_rti_signal_mode_in, sim_linecol(6, 16));
extern "C" const sim_rtin_object work__flipflop__e__RTI =
    port(work__flipflop__e__RTISTR, offsetof(flipflop_record, e),
         sim_rti_signal_mode_in, sim_linecol(7, 16));
extern "C" const sim_rtin_object work__flipflop__q__RTI =
    port(work__flipflop__q__RTISTR, offsetof(flipflop_record, q),
         sim_rti_signal_mode_out, sim_linecol(8, 16));
extern "C" const sim_rtin_object work__flipflop__q_n__RTI =
    port(work__flipflop__q_n__RTISTR, offsetof(flipflop_record, q_n),
         sim_rti_signal_mode_out, sim_linecol(9, 16));
