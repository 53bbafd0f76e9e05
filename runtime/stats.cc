#include "modules.h"

namespace sim {
const Module stats_module = {};
}  // namespace sim
