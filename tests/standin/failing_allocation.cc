// The whole design with an allocator that fails once: linked with
// -Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc, so that every allocation
// of the runtime, of zlib and of the C++ library (operator new takes its
// memory from malloc) comes through here. FAIL_ALLOCATION=N makes the Nth
// allocation fail, and the program says so on standard error when it does.
//
// Counting starts in main: what the C and C++ libraries allocate before it
// (their own start-up, which no program can answer) is never made to fail.
// Two allocations of the C library that it does without, silently, are made
// before counting starts too: the time zone (without it, local dates are
// in UTC) and the buffer of standard output (without it, unbuffered). Every
// allocation counted is then one whose failure the run must report.
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "sim_main.h"

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);
}

namespace {

// Allocations counted so far, and the one that fails; 0 for none.
uint64_t allocations = 0;
uint64_t failing = 0;

// Whether this allocation is the one that fails.
bool fails_now() {
  if (failing == 0 || ++allocations != failing) return false;
  constexpr char note[] = "failing_allocation: this allocation fails\n";
  (void)!write(STDERR_FILENO, note, sizeof note - 1);
  errno = ENOMEM;
  return true;
}

}  // namespace

extern "C" {

void* __wrap_malloc(size_t size) {
  return fails_now() ? nullptr : __real_malloc(size);
}

void* __wrap_calloc(size_t count, size_t size) {
  return fails_now() ? nullptr : __real_calloc(count, size);
}

void* __wrap_realloc(void* block, size_t size) {
  return fails_now() ? nullptr : __real_realloc(block, size);
}

}  // extern "C"

int main(int argc, char** argv) {
  static char output_buffer[BUFSIZ];
  std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
  tzset();
  const char* n = std::getenv("FAIL_ALLOCATION");
  if (n) failing = std::strtoull(n, nullptr, 10);
  return sim_main(argc, argv);
}
