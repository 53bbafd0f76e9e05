#include "modules.h"

namespace sim {
const Module dump_rti_module = {};
}  // namespace sim
