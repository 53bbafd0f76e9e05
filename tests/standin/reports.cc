// A design whose one process reports at 5 ns, once at each severity of
// STANDIN_SEVERITIES in order, the second report without a message; then it
// waits for ever.
#include <cstddef>
#include <iterator>

#include "sim_design.h"
#include "sim_location.h"
#include "sim_runtime.h"

namespace {

constexpr sim_time report_time = 5000000;  // 5 ns in femtoseconds

constexpr int32_t severities[] = {STANDIN_SEVERITIES};
const char* const messages[] = {"first", nullptr, "third", "fourth"};
static_assert(std::size(severities) <= std::size(messages));

constexpr sim_rtin_block_filename architecture = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE, .depth = 1},
              .name = "a"}};
constexpr sim_rtin_block process = {
    .common = {.kind = SIM_RTIK_PROCESS, .depth = 2},
    .name = "p",
    .parent = &architecture.block.common};

const sim_rti_head* slots[1];
int calls = 0;

void report(void*) {
  if (calls++ == 0) {
    __sim_process_wait_timeout(report_time, "reports.vhd", 9);
    return;
  }
  for (size_t i = 0; i < std::size(severities); ++i) {
    const sim_location at = {"reports.vhd", int32_t(11 + i), 7};
    __sim_assert_failed(messages[i], severities[i], &at);
  }
  __sim_process_wait_exit();
}

}  // namespace

extern "C" {
const char __sim_flag_string[] = "93iT-";
void __sim_ELABORATE(void) {
  void* instance = __sim_malloc0(16);
  __sim_rti_add_top(1, slots, &architecture.block.common, instance);
  __sim_process_register(instance, report, &process.common, instance);
}
}
