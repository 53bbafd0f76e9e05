// The waveform module: every VCD, gzip VCD and FST file of a run.
#pragma once

#include "module.h"

namespace sim {

extern const Module waves_module;

}  // namespace sim
