// Stand-in for instance uut whose process asks for a block that cannot be
// allocated when it first runs. The program is linked with
// -Wl,--wrap=calloc, so that the runtime's calloc is the one below.
#include <cstddef>
#include <cstdint>

#include "flipflop_tb.h"
#include "standin_process.h"

extern "C" void* __real_calloc(size_t count, size_t size);

// Refuses the blocks of a gibibyte and more.
extern "C" void* __wrap_calloc(size_t count, size_t size) {
  constexpr size_t refused = size_t{1} << 30;
  return count * size >= refused ? nullptr : __real_calloc(count, size);
}

namespace {

void allocate(void*) { __sim_malloc0(UINT32_MAX); }

}  // namespace

extern "C" void work__flipflop_tb__ARCH__test__uut__COMP_ELAB(void* instance) {
  register_standin_process(instance, allocate);
}
