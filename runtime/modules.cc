#include "modules.h"

namespace sim {

namespace {

const Module* const modules[] = {
    &disp_tree_module, &dump_rti_module, &trace_module,
    &vcd_module,       &fst_module,      &stats_module,
};

bool finished = false;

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
  if (finished) return;
  finished = true;
  for (const Module* m : modules)
    if (m->finish) m->finish();
}

}  // namespace sim
