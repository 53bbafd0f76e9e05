/*
 * Runs the modules' init and start hooks in table order, skipping null ones, so the table's order
 * is the order of their output.
 */
#include "modules.h"

#include "displays.h"
#include "waves.h"

namespace sim {

namespace {

const Module* const modules[] = {
    &disp_tree_module, &dump_rti_module, &trace_module,
    &waves_module,     &stats_module,
};

}  // namespace

void init_modules() {
  for (const Module* m : modules)
    if (m->init) m->init();
}

void start_modules() {
  for (const Module* m : modules)
    if (m->start) m->start();
}

}  // namespace sim
