// The program's end on its own: a hook that ends the program from inside,
// and an allocation that the C++ library cannot make. Each case runs in a
// child of its own, its standard output sent where the death test reads.
#include "exit_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <new>

namespace {

void say(void* text) {
  (void)!write(STDOUT_FILENO, text, std::strlen(static_cast<char*>(text)));
}

void fail(void*) { sim::exit_after_error(); }

char first[] = "first\n";
char abandoned[] = "abandoned\n";
char last[] = "last\n";

// Its abandon runs in its place, and the hooks after it still complete.
TEST(ExitHooks, OneThatEndsTheProgramIsAbandoned) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        sim::add_exit_hook(say, first);
        sim::add_exit_hook(fail, abandoned, say);
        sim::add_exit_hook(say, last);
        sim::run_exit_hooks();
      },
      testing::ExitedWithCode(1), "^first\nabandoned\nlast\n$");
}

TEST(OperatorNew, FailingEndsTheProgramWithOneLine) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        sim::catch_failed_allocations();
        std::get_new_handler()();
      },
      testing::ExitedWithCode(1),
      "^simulation:error: cannot allocate memory\n$");
}

}  // namespace
