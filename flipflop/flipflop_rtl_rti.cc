// Run-time information records of architecture rtl, its signal and
// processes.
#include <cstddef>
#include <cstdint>

#include "flipflop.h"
#include "flipflop_record.h"
#include "sim_ieee.h"

// Describes the architecture to the runtime as a tree: the block record lists one signal and three
// processes, and each process record points back to it as parent. The architecture's own parent is
// the entity record, which joins the two. work__flipflop__ARCH__rtl__DECL_ELAB stores the block
// record in the instance head and names the signal through its record, and
// work__flipflop__ARCH__rtl__STMT_ELAB registers each process with its own record.
extern "C" const char work__flipflop__ARCH__rtl__RTISTR[] = "rtl";
extern "C" const char work__flipflop__ARCH__rtl__state__RTISTR[] = "state";
extern "C" const char work__flipflop__ARCH__rtl__store__RTISTR[] = "store";
extern "C" const char work__flipflop__ARCH__rtl__P0__RTISTR[] = "P0";
extern "C" const char work__flipflop__ARCH__rtl__P1__RTISTR[] = "P1";

// The file name is the entity's, as one source holds both. nbr_child is 4 for state, store, P0 and
// P1, without the closing null.
extern "C" const sim_rtin_block_filename work__flipflop__ARCH__rtl__RTI = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE,
                         .depth = 1,
                         .mode = 0,
                         .max_depth = 0},
              .name = work__flipflop__ARCH__rtl__RTISTR,
              .loc = 0,
              .linecol = sim_linecol(13, 14),
              .parent = &work__flipflop__RTI.block.common,
              .nbr_child = 4,
              .children = work__flipflop__ARCH__rtl__RTIARRAY},
    .filename = work__flipflop__FILENAME};

// The signal, then the processes in statement order.
extern "C" const sim_rti_head* const work__flipflop__ARCH__rtl__RTIARRAY[] = {
    &work__flipflop__ARCH__rtl__state__RTI.common,
    &work__flipflop__ARCH__rtl__store__RTI.common,
    &work__flipflop__ARCH__rtl__P0__RTI.common,
    &work__flipflop__ARCH__rtl__P1__RTI.common, nullptr};

// The offset is that of the handle, 0x50, and the value byte follows at 0x58. A port's pair holds
// a pointer to its value, while this signal keeps the value itself in the instance record.
extern "C" const sim_rtin_object work__flipflop__ARCH__rtl__state__RTI = {
    .common = {.kind = SIM_RTIK_SIGNAL,
               .depth = 1,
               .mode = sim_rti_signal_mode_none,
               .max_depth = 0},
    .name = work__flipflop__ARCH__rtl__state__RTISTR,
    .loc = offsetof(flipflop_record, state_handle),
    .type = &ieee__std_logic_1164__std_logic__RTI.common,
    .linecol = sim_linecol(14, 15)};

// No process declares anything.
extern "C" const sim_rti_head* const
    work__flipflop__ARCH__rtl__store__RTIARRAY[] = {nullptr};
extern "C" const sim_rti_head* const work__flipflop__ARCH__rtl__P0__RTIARRAY[] =
    {nullptr};
extern "C" const sim_rti_head* const work__flipflop__ARCH__rtl__P1__RTIARRAY[] =
    {nullptr};

namespace {

// A process of rtl whose process area, its driver slot, lies at LOC.
constexpr sim_rtin_block process(const char* name, uint64_t loc,
                                 uint32_t linecol,
                                 const sim_rti_head* const* children) {
  // Depth is 2, one more than the architecture's 1. The children arrays passed in hold just a
  // null, so the pointer is valid although nbr_child is 0.
  return {.common = {.kind = SIM_RTIK_PROCESS,
                     .depth = 2,
                     .mode = 0,
                     .max_depth = 0},
          .name = name,
          .loc = loc,
          .linecol = linecol,
          .parent = &work__flipflop__ARCH__rtl__RTI.block.common,
          .nbr_child = 0,
          .children = children};
}

}  // namespace

// The offset, 0x59, has to name the same slot that work__flipflop__ARCH__rtl__STMT_ELAB registers
// with this record. P0 and P1 follow the same rule at 0x5A and 0x5B.
extern "C" const sim_rtin_block work__flipflop__ARCH__rtl__store__RTI =
    process(work__flipflop__ARCH__rtl__store__RTISTR,
            offsetof(flipflop_record, store_state_slot), sim_linecol(16, 8),
            work__flipflop__ARCH__rtl__store__RTIARRAY);
extern "C" const sim_rtin_block work__flipflop__ARCH__rtl__P0__RTI = process(
    work__flipflop__ARCH__rtl__P0__RTISTR, offsetof(flipflop_record, p0_q_slot),
    sim_linecol(23, 8), work__flipflop__ARCH__rtl__P0__RTIARRAY);
extern "C" const sim_rtin_block work__flipflop__ARCH__rtl__P1__RTI =
    process(work__flipflop__ARCH__rtl__P1__RTISTR,
            offsetof(flipflop_record, p1_q_n_slot), sim_linecol(24, 8),
            work__flipflop__ARCH__rtl__P1__RTIARRAY);
