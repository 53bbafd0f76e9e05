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

// The hooks of a program that then ends after an error, and what it
// prints.
struct Case {
  const char* name;
  void (*hooks)();
  const char* output;
};

const Case cases[] = {
    // Its abandon runs in its place, and the hooks after it still complete.
    {"EndsInsideAHook",
     [] {
       sim::add_exit_hook(say, first);
       sim::add_exit_hook(fail, abandoned, say);
       sim::add_exit_hook(say, last);
     },
     "^first\nabandoned\nlast\n$"},
    // An abandon that ends the program too is not run again.
    {"EndsInsideAnAbandon",
     [] {
       sim::add_exit_hook(fail, nullptr, fail);
       sim::add_exit_hook(say, last);
     },
     "^last\n$"},
    // A hook that completed is never abandoned by a later end.
    {"EndsAfterTheHooks",
     [] {
       sim::add_exit_hook(say, first, say);
       sim::run_exit_hooks();
     },
     "^first\n$"},
};

class ExitHooks : public testing::TestWithParam<Case> {};

TEST_P(ExitHooks, EachRunsOnceAndAHookCutShortIsAbandoned) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        GetParam().hooks();
        sim::exit_after_error();
      },
      testing::ExitedWithCode(1), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Ends, ExitHooks, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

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
