// Stand-in for instance uut whose process misuses the runtime when it first
// runs: an assertion of a severity that does not exist.
#include "flipflop_tb.h"
#include "standin_process.h"

namespace {

constexpr int32_t no_severity = 7;
const sim_location location = {"uut_internal_error.cc", __LINE__, 1};

void misuse(void*) { __sim_assert_failed(nullptr, no_severity, &location); }

}  // namespace

extern "C" void work__flipflop_tb__ARCH__test__uut__COMP_ELAB(void* instance) {
  register_standin_process(instance, misuse);
}
