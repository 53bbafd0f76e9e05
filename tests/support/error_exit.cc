/*
 * Redirects output inside the death test's child only, so the parent's standard output is
 * untouched.
 */
#include "error_exit.h"

#include <gtest/gtest.h>
#include <unistd.h>

void expect_error_exit(const std::function<void()>& run,
                       const std::string& pattern) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        run();
      },
      testing::ExitedWithCode(1), pattern);
}
