#include "modules.h"

#include <iterator>

namespace sim {

namespace {

const Module* const modules[] = {
    &disp_tree_module, &dump_rti_module, &trace_module,
    &vcd_module,       &fst_module,      &stats_module,
};

// Modules whose finish hook has run or is running.
size_t finished = 0;

}  // namespace

void init_modules() {
  for (const Module* m : modules)
    if (m->init) m->init();
}

void start_modules() {
  for (const Module* m : modules)
    if (m->start) m->start();
}

void finish_modules() {
  while (finished < std::size(modules)) {
    const Module* m = modules[finished++];
    if (m->finish) m->finish();
  }
}

}  // namespace sim
