#include "standin_process.h"

#include "flipflop_tb.h"

namespace {

const char process_name[] = "standin";
const sim_rti_head* const no_children[] = {nullptr};

const sim_rtin_block process_rti = {
    .common = {.kind = SIM_RTIK_PROCESS, .depth = 2, .mode = 0, .max_depth = 0},
    .name = process_name,
    .loc = 0,
    .linecol = 0,
    .parent = &work__flipflop_tb__ARCH__test__RTI.block.common,
    .nbr_child = 0,
    .children = no_children};

}  // namespace

void register_standin_process(void* instance, sim_process_body body) {
  __sim_process_register(instance, body, &process_rti.common, instance);
}
