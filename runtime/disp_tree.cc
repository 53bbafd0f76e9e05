#include "modules.h"

namespace sim {
const Module disp_tree_module = {};
}  // namespace sim
