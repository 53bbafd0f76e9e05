/*
 * Registers a static architecture record as the top, with two slots that start null and no
 * instance record.
 */
#include "package_top.h"

#include "sim_runtime.h"

namespace {
const sim_rti_head* slots[2];
constexpr sim_rtin_block_filename architecture = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE, .depth = 1}}};
}  // namespace

const sim_rti_head* const* register_package_top() {
  __sim_rti_add_top(2, slots, &architecture.block.common, nullptr);
  return slots;
}
