// Stand-in for instance uut that drives nothing and ends the run with a
// program error at 150 ns, after the testbench's changes at 100 and 110 ns.
#include "flipflop_tb.h"
#include "sim_runtime.h"

namespace {

constexpr sim_time error_time = 150000000;  // 150 ns in femtoseconds

const char file_name[] = "uut_program_error.cc";
const char process_name[] = "program_error";
const sim_rti_head* const no_children[] = {nullptr};

// A process of architecture test whose area is the start of the
// testbench's instance record.
const sim_rtin_block process_rti = {
    .common = {.kind = SIM_RTIK_PROCESS, .depth = 2, .mode = 0, .max_depth = 0},
    .name = process_name,
    .loc = 0,
    .linecol = 0,
    .parent = &work__flipflop_tb__ARCH__test__RTI.block.common,
    .nbr_child = 0,
    .children = no_children};

bool waited = false;

void program_error(void*) {
  if (!waited) {
    waited = true;
    __sim_process_wait_timeout(error_time, file_name, __LINE__);
    return;
  }
  __sim_program_error(file_name, __LINE__, 1);
}

}  // namespace

extern "C" void work__flipflop_tb__ARCH__test__uut__COMP_ELAB(void* instance) {
  __sim_process_register(instance, program_error, &process_rti.common,
                         instance);
}
