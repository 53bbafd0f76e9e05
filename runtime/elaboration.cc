/*
 * Runs the design's elaboration between two phase changes and keeps the root record that leads to
 * the top unit and the packages. __sim_rti_add_top has to come before any __sim_rti_add_package,
 * since it supplies the array and the limit that the latter relies on.
 */
#include "elaboration.h"

#include <cstdlib>

#include "run_end.h"
#include "sim_design.h"
#include "sim_rti_top.h"
#include "sim_runtime.h"
#include "vec.h"

extern "C" {
constinit sim_rtin_block sim_rti_top = {.common = {.kind = SIM_RTIK_TOP}};
constinit void* sim_rti_top_instance = nullptr;
constinit uint32_t max_top_pkg = 0;
}

namespace sim {

namespace {
// The design's package array, which the registrations fill.
const sim_rti_head** top_packages = nullptr;
}  // namespace

void elaborate() {
  set_phase(Phase::elaboration);
  __sim_ELABORATE();
  set_phase(Phase::simulation);
}

}  // namespace sim

using namespace sim;

extern "C" {

void* __sim_malloc0(uint32_t size) {
  // calloc may return null for a size of 0, which would pass for exhausted memory, so one byte is
  // requested instead.
  void* block = std::calloc(1, size ? size : 1);
  if (!block) fail_out_of_memory(size);
  return block;
}

void __sim_rti_add_top(uint32_t max_pkg, const sim_rti_head** pkgs,
                       const sim_rti_head* top, void* instance) {
  sim_rti_top.parent = top;
  sim_rti_top.children = pkgs;
  sim_rti_top.nbr_child = 0;
  // The same array as sim_rti_top.children, kept here through a pointer that allows writing.
  top_packages = pkgs;
  max_top_pkg = max_pkg;
  sim_rti_top_instance = instance;
}

void __sim_rti_add_package(const sim_rti_head* pkg) {
  // nbr_child is also the next free slot: with max_top_pkg 2, slots 0 and 1 fill and a third
  // package fails here.
  if (sim_rti_top.nbr_child >= max_top_pkg)
    internal_error("package registered beyond the %u slots of the top",
                   max_top_pkg);
  top_packages[sim_rti_top.nbr_child++] = pkg;
}

// The top entity has no generics and the command line sets none.
void __sim_init_top_generics(void) {}

}  // extern "C"
