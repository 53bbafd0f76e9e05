#include "modules.h"

namespace sim {
const Module vcd_module = {};
}  // namespace sim
