// Stand-in for instance uut that drives nothing and ends the run with a
// program error at 150 ns, after the testbench's changes at 100 and 110 ns.
#include "flipflop_tb.h"
#include "standin_process.h"

namespace {

constexpr sim_time error_time = 150000000;  // 150 ns in femtoseconds

const char file_name[] = "uut_program_error.cc";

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
  register_standin_process(instance, program_error);
}
