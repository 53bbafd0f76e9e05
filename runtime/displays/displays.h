// The display modules: hierarchy tree, RTI dump, traces, statistics.
#pragma once

#include "module.h"

namespace sim {

extern const Module disp_tree_module;
extern const Module dump_rti_module;
extern const Module trace_module;
extern const Module stats_module;

}  // namespace sim
