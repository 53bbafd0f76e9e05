#include "modules.h"

namespace sim {
const Module trace_module = {};
}  // namespace sim
