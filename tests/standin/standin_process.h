// A process of architecture test that a stand-in for instance uut
// registers in its place, its area the start of the testbench's record.
#pragma once

#include "sim_runtime.h"

void register_standin_process(void* instance, sim_process_body body);
