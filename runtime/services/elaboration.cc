#include "elaboration.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "exit_path.h"
#include "messages.h"
#include "options.h"
#include "rti_context.h"
#include "sim_design.h"
#include "sim_rti_top.h"
#include "sim_runtime.h"
#include "text.h"
#include "vec.h"

namespace sim {

namespace {

// The design's package array, which the registrations fill.
const sim_rti_head** top_packages = nullptr;

// Whether BLOCK declares a generic named NAME (LENGTH characters).
bool declares_generic(const sim_rtin_block* block, const char* name,
                      size_t length) {
  for (uint32_t i = 0; i < block->nbr_child; ++i) {
    const sim_rti_head* child = rti_child(block, i);
    const char* child_name = rti_name(child);
    if (child->kind == SIM_RTIK_GENERIC &&
        strncasecmp(child_name, name, length) == 0 && !child_name[length])
      return true;
  }
  return false;
}

bool elaborating = false;

// At the program's end, after the outputs are closed.
void report_unfinished_elaboration(void*) {
  if (elaborating) error("error during elaboration");
}

}  // namespace

void elaborate() {
  add_exit_hook(report_unfinished_elaboration, nullptr);
  elaborating = true;
  __sim_ELABORATE();
  elaborating = false;
}

bool in_elaboration() { return elaborating; }

}  // namespace sim

using namespace sim;

extern "C" {

void* __sim_malloc0(uint32_t size) {
  void* block = std::calloc(1, size ? size : 1);
  if (!block) fail_out_of_memory(size);
  return block;
}

void __sim_rti_add_top(uint32_t max_pkg, const sim_rti_head** pkgs,
                       const sim_rti_head* top, void* instance) {
  sim_rti_top.parent = top;
  sim_rti_top.children = pkgs;
  sim_rti_top.nbr_child = 0;
  top_packages = pkgs;
  max_top_pkg = max_pkg;
  sim_rti_top_instance = instance;
}

void __sim_rti_add_package(const sim_rti_head* pkg) {
  if (sim_rti_top.nbr_child >= max_top_pkg)
    internal_error("package registered beyond the %u slots of the top",
                   max_top_pkg);
  top_packages[sim_rti_top.nbr_child++] = pkg;
}

// Checks each -g override against the top's generics. Applying a value is
// not supported: the design's top has no generics.
void __sim_init_top_generics(void) {
  rti_context top = top_context();
  const sim_rtin_block* entity = parent_context(top).block;
  for (const char* generic : options.generics) {
    size_t length = std::strcspn(generic, "=");
    if (declares_generic(entity, generic, length) ||
        declares_generic(top.block, generic, length))
      error("cannot override generic '%s': overrides are not supported",
            Escaped(generic, length).c_str());
    else
      error("the top entity %s has no generic '%s'", rti_name(entity),
            Escaped(generic, length).c_str());
    exit_after_error();
  }
}

}  // extern "C"
