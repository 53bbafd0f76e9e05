#include "modules.h"

namespace sim {
const Module fst_module = {};
}  // namespace sim
