// A design whose top declares generics, to show the check of the -g
// overrides against them: entity top declares Width beside port clk, its
// architecture a declares Stages beside signal s. The two names differ in
// length, so that neither stands in for the other in a name's match.
#include <cstdio>

#include "sim_design.h"
#include "sim_runtime.h"

namespace {

constexpr sim_rtin_object width = {
    .common = {.kind = SIM_RTIK_GENERIC, .depth = 1}, .name = "Width"};
constexpr sim_rtin_object clk = {.common = {.kind = SIM_RTIK_PORT, .depth = 1},
                                 .name = "clk"};
constexpr sim_rtin_object s = {.common = {.kind = SIM_RTIK_SIGNAL, .depth = 1},
                               .name = "s"};
constexpr sim_rtin_object stages = {
    .common = {.kind = SIM_RTIK_GENERIC, .depth = 1}, .name = "Stages"};

const sim_rti_head* const entity_children[] = {&width.common, &clk.common,
                                               nullptr};
const sim_rti_head* const architecture_children[] = {&s.common, &stages.common,
                                                     nullptr};

constexpr sim_rtin_block_filename entity = {
    .block = {.common = {.kind = SIM_RTIK_ENTITY, .depth = 1},
              .name = "top",
              .nbr_child = 2,
              .children = entity_children}};
constexpr sim_rtin_block_filename architecture = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE, .depth = 1},
              .name = "a",
              .parent = &entity.block.common,
              .nbr_child = 2,
              .children = architecture_children}};

const sim_rti_head* slots[1];

}  // namespace

extern "C" {
const char __sim_flag_string[] = "93iT-";
void __sim_ELABORATE(void) {
  __sim_rti_add_top(1, slots, &architecture.block.common, __sim_malloc0(16));
  __sim_init_top_generics();
  std::puts("elaborated");
}
}
