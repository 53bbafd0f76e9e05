// Run-time information records of entity flipflop_tb, architecture test,
// its signals and process simulate.
#include <cstddef>
#include <cstdint>

#include "flipflop.h"
#include "flipflop_tb.h"
#include "flipflop_tb_record.h"
#include "sim_ieee.h"

// Describes the test bench to the runtime: an entity record without children, and an architecture
// record whose children are three signals, the instance uut and the process simulate. Parent
// pointers lead from simulate to the architecture, from there to the entity and on to library
// work. __sim_ELABORATE registers the architecture's record as the top, along with the instance
// record to which the offsets in the signal and process records apply.
extern "C" const char work__flipflop_tb__FILENAME[] = "flipflop_tb.vhd";

extern "C" const char work__flipflop_tb__RTISTR[] = "flipflop_tb";
extern "C" const char work__flipflop_tb__ARCH__test__RTISTR[] = "test";
extern "C" const char work__flipflop_tb__ARCH__test__s_d__RTISTR[] = "s_d";
extern "C" const char work__flipflop_tb__ARCH__test__s_e__RTISTR[] = "s_e";
extern "C" const char work__flipflop_tb__ARCH__test__s_q__RTISTR[] = "s_q";
extern "C" const char work__flipflop_tb__ARCH__test__simulate__RTISTR[] =
    "simulate";

// The entity has no ports, generics or declarations.
extern "C" const sim_rti_head* const work__flipflop_tb__RTIARRAY[] = {nullptr};

// The child array holds just its closing null, which agrees with nbr_child 0. The parent is the
// same work__RTI that entity flipflop names, so both units hang under one library record.
extern "C" const sim_rtin_block_filename work__flipflop_tb__RTI = {
    .block = {.common = {.kind = SIM_RTIK_ENTITY,
                         .depth = 1,
                         .mode = 0,
                         .max_depth = 0},
              .name = work__flipflop_tb__RTISTR,
              .loc = 0,
              .linecol = sim_linecol(4, 8),
              .parent = &work__RTI.common,
              .nbr_child = 0,
              .children = work__flipflop_tb__RTIARRAY},
    .filename = work__flipflop_tb__FILENAME};

// nbr_child 5 counts s_d, s_e, s_q, uut and simulate without the closing null, and must change
// along with the array. The parent pointer alone ties this architecture to its entity, whose
// record does not list it as a child.
extern "C" const sim_rtin_block_filename work__flipflop_tb__ARCH__test__RTI = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE,
                         .depth = 1,
                         .mode = 0,
                         .max_depth = 0},
              .name = work__flipflop_tb__ARCH__test__RTISTR,
              .loc = 0,
              .linecol = sim_linecol(7, 14),
              .parent = &work__flipflop_tb__RTI.block.common,
              .nbr_child = 5,
              .children = work__flipflop_tb__ARCH__test__RTIARRAY},
    .filename = work__flipflop_tb__FILENAME};

// The signals, then the statements in source order.
extern "C" const sim_rti_head* const work__flipflop_tb__ARCH__test__RTIARRAY[] =
    {&work__flipflop_tb__ARCH__test__s_d__RTI.common,
     &work__flipflop_tb__ARCH__test__s_e__RTI.common,
     &work__flipflop_tb__ARCH__test__s_q__RTI.common,
     &work__flipflop_tb__ARCH__test__uut__RTI.common,
     &work__flipflop_tb__ARCH__test__simulate__RTI.common,
     nullptr};

namespace {

// A std_logic signal of test, its pair at LOC in the instance record.
constexpr sim_rtin_object signal(const char* name, uint64_t loc,
                                 uint32_t linecol) {
  // Mode is none because a signal, unlike a port, has no direction. The offset is that of the
  // whole pair, which equals the offset of its handle, the pair's first member.
  return {.common = {.kind = SIM_RTIK_SIGNAL,
                     .depth = 1,
                     .mode = sim_rti_signal_mode_none,
                     .max_depth = 0},
          .name = name,
          .loc = loc,
          .type = &ieee__std_logic_1164__std_logic__RTI.common,
          .linecol = linecol};
}

}  // namespace

extern "C" const sim_rtin_object work__flipflop_tb__ARCH__test__s_d__RTI =
    signal(work__flipflop_tb__ARCH__test__s_d__RTISTR,
           offsetof(flipflop_tb_record, s_d), sim_linecol(8, 15));
extern "C" const sim_rtin_object work__flipflop_tb__ARCH__test__s_e__RTI =
    signal(work__flipflop_tb__ARCH__test__s_e__RTISTR,
           offsetof(flipflop_tb_record, s_e), sim_linecol(8, 20));
extern "C" const sim_rtin_object work__flipflop_tb__ARCH__test__s_q__RTI =
    signal(work__flipflop_tb__ARCH__test__s_q__RTISTR,
           offsetof(flipflop_tb_record, s_q), sim_linecol(8, 25));

// The process declares nothing.
extern "C" const sim_rti_head* const
    work__flipflop_tb__ARCH__test__simulate__RTIARRAY[] = {nullptr};

// Its process area starts with its state word.
extern "C" const sim_rtin_block work__flipflop_tb__ARCH__test__simulate__RTI = {
    .common = {.kind = SIM_RTIK_PROCESS, .depth = 2, .mode = 0, .max_depth = 0},
    .name = work__flipflop_tb__ARCH__test__simulate__RTISTR,
    .loc = offsetof(flipflop_tb_record, simulate_state),
    .linecol = sim_linecol(17, 8),
    .parent = &work__flipflop_tb__ARCH__test__RTI.block.common,
    .nbr_child = 0,
    .children = work__flipflop_tb__ARCH__test__simulate__RTIARRAY};
