// A design that registers three packages into a top list of two slots.
#include "sim_design.h"
#include "sim_runtime.h"

namespace {
constexpr sim_rtin_block_filename package = {
    .block = {.common = {.kind = SIM_RTIK_PACKAGE}, .name = "pkg"}};
const sim_rti_head* slots[2];
constexpr sim_rtin_block_filename architecture = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE, .depth = 1},
              .name = "a"}};
}  // namespace

extern "C" {
const char __sim_flag_string[] = "93iT-";
void __sim_ELABORATE(void) {
  __sim_rti_add_top(2, slots, &architecture.block.common, __sim_malloc0(16));
  for (int i = 0; i < 3; ++i) __sim_rti_add_package(&package.block.common);
}
}
