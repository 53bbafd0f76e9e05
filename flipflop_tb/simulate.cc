// Process simulate: the stimulus of the testbench and its three checks.
#include <cstdint>

#include "flipflop_tb.h"
#include "flipflop_tb_record.h"
#include "sim_direct_assign.h"
#include "sim_location.h"
#include "sim_runtime.h"
#include "sim_types.h"

namespace {

constexpr sim_time ns = 1'000'000;  // in femtoseconds

const sim_location check_1 = {
    .filename = work__flipflop_tb__FILENAME, .line = 28, .col = 24};
const sim_location check_2 = {
    .filename = work__flipflop_tb__FILENAME, .line = 34, .col = 24};
const sim_location check_3 = {
    .filename = work__flipflop_tb__FILENAME, .line = 39, .col = 24};

// Line of the process statement, and of the final wait.
constexpr int32_t process_line = 17;
constexpr int32_t final_wait_line = 42;
// Program error code of a process resumed where it cannot be.
constexpr int32_t bad_resume_code = 6;

void assign_s_d(flipflop_tb_record* record, uint8_t value) {
  direct_signal_assign(record->s_d.handle, &record->simulate_s_d_slot, value);
}

void assign_s_e(flipflop_tb_record* record, uint8_t value) {
  direct_signal_assign(record->s_e.handle, &record->simulate_s_e_slot, value);
}

// assert s_q = EXPECTED severity error; plain byte equality.
void check_s_q(const flipflop_tb_record* record, uint8_t expected,
               const sim_location& location) {
  if (record->s_q.value != expected) {
    __sim_assert_failed(nullptr, SIM_SEVERITY_ERROR, &location);
  }
}

// wait for DELAY; the next call resumes at NEXT.
void wait_for(flipflop_tb_record* record, sim_time delay, int32_t line,
              uint32_t next) {
  __sim_process_wait_timeout(delay, work__flipflop_tb__FILENAME, line);
  record->simulate_state = next;
}

}  // namespace

// Each call runs from the resume point in the state word to the next wait.
extern "C" void work__flipflop_tb__ARCH__test__simulate__PROC(void* instance) {
  auto* record = static_cast<flipflop_tb_record*>(instance);
  switch (record->simulate_state) {
    case 0:
      assign_s_d(record, SIM_0);
      assign_s_e(record, SIM_0);
      wait_for(record, 100 * ns, 22, 1);
      return;
    case 1:
      assign_s_e(record, SIM_1);
      wait_for(record, 10 * ns, 25, 2);
      return;
    case 2:
      assign_s_e(record, SIM_0);
      check_s_q(record, SIM_0, check_1);
      wait_for(record, 50 * ns, 30, 3);
      return;
    case 3:
      assign_s_d(record, SIM_1);
      wait_for(record, 50 * ns, 32, 4);
      return;
    case 4:
      check_s_q(record, SIM_0, check_2);
      assign_s_e(record, SIM_1);
      wait_for(record, 10 * ns, 37, 5);
      return;
    case 5:
      assign_s_e(record, SIM_0);
      check_s_q(record, SIM_1, check_3);
      wait_for(record, 100 * ns, 41, 6);
      return;
    case 6:
      __sim_process_wait_exit();
      record->simulate_state = 7;
      return;
    case 7:  // behind the final wait
      __sim_program_error(work__flipflop_tb__FILENAME, final_wait_line,
                          bad_resume_code);
    default:
      __sim_program_error(work__flipflop_tb__FILENAME, process_line,
                          bad_resume_code);
  }
}
