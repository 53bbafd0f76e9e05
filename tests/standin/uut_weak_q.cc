// Stand-in for instance uut that drives s_q with the weak values where the
// testbench expects strong ones: 'L' for check 1 at 110 ns, '0' for check 2
// at 210 ns, 'H' for check 3 at 220 ns.
#include <cstddef>
#include <iterator>

#include "flipflop_tb.h"
#include "flipflop_tb_record.h"
#include "sim_direct_assign.h"
#include "sim_runtime.h"
#include "sim_types.h"
#include "standin_process.h"

namespace {

constexpr sim_time ns = 1000000;  // in femtoseconds

struct Drive {
  sim_time at;
  uint8_t value;
};
constexpr Drive drives[] = {
    {100 * ns, SIM_L}, {160 * ns, SIM_0}, {215 * ns, SIM_H}};

const char file_name[] = "uut_weak_q.cc";

size_t next = 0;  // the drive that the current wait leads to
uint8_t slot = SIM_U;

// Each call but the first makes the drive it waited for, then waits for
// the next one.
void drive_s_q(void* instance) {
  auto* record = static_cast<flipflop_tb_record*>(instance);
  sim_time now = 0;
  if (next > 0) {
    direct_signal_assign(record->s_q.handle, &slot, drives[next - 1].value);
    now = drives[next - 1].at;
  }
  if (next == std::size(drives)) {
    __sim_process_wait_exit();
    return;
  }
  __sim_process_wait_timeout(drives[next++].at - now, file_name, __LINE__);
}

}  // namespace

extern "C" void work__flipflop_tb__ARCH__test__uut__COMP_ELAB(void* instance) {
  auto* record = static_cast<flipflop_tb_record*>(instance);
  register_standin_process(record, drive_s_q);
  __sim_signal_add_direct_driver(record->s_q.handle, &slot);
}
