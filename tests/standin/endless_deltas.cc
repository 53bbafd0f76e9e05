// A design whose one process toggles its signal at each event of it, so
// that the run never leaves time 0. From delta cycle 5000 on, each call
// reports the delta cycle it runs in: the run's last delta cycle is the
// last one reported.
#include <cstdint>
#include <cstdio>

#include "sim_design.h"
#include "sim_direct_assign.h"
#include "sim_location.h"
#include "sim_runtime.h"
#include "sim_types.h"

namespace {

constexpr uint32_t first_reported = 5000;

constexpr sim_rtin_block_filename architecture = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE, .depth = 1},
              .name = "a"}};
constexpr sim_rtin_block process = {
    .common = {.kind = SIM_RTIK_PROCESS, .depth = 2},
    .name = "toggle",
    .parent = &architecture.block.common};
const sim_location report_location = {"endless_deltas.vhd", 12, 7};

const sim_rti_head* slots[1];
uint8_t value = SIM_0;
uint8_t slot = SIM_0;
sim_signal* handle;
uint32_t delta = 0;  // of the current call: each delta cycle makes one

void toggle(void*) {
  if (delta >= first_reported) {
    char message[32];
    std::snprintf(message, sizeof message, "delta cycle %u", delta);
    __sim_assert_failed(message, SIM_SEVERITY_NOTE, &report_location);
  }
  ++delta;
  direct_signal_assign(handle, &slot, value == SIM_0 ? SIM_1 : SIM_0);
}

}  // namespace

extern "C" {
const char __sim_flag_string[] = "93iT-";
void __sim_ELABORATE(void) {
  void* instance = __sim_malloc0(16);
  __sim_rti_add_top(1, slots, &architecture.block.common, instance);
  handle = __sim_create_signal_e8(&value, nullptr, nullptr);
  __sim_sensitized_process_register(instance, toggle, &process.common,
                                    instance);
  __sim_signal_add_direct_driver(handle, &slot);
  __sim_process_add_sensitivity(handle);
}
}
