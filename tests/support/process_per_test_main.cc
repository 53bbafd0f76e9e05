// The main of a test program whose tests run the real runtime in-process:
// the runtime is one state per process, so each test needs a process of
// its own. With one test selected (as ctest runs them) the test runs here;
// with more, the program runs itself once for each and sums up.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "run_program.h"
#include "text_lines.h"

namespace {

const std::string self = "/proc/self/exe";

// The tests that the filter selects, as "Suite.Name", read from the
// program's own listing.
std::vector<std::string> selected_tests(const std::string& filter) {
  ProgramRun listing =
      run_program(self, {"--gtest_list_tests", "--gtest_filter=" + filter});
  std::vector<std::string> tests;
  std::string suite;
  for (const std::string& line : lines_of(listing.output)) {
    if (line.empty()) continue;
    if (line[0] != ' ') {
      suite = line;
      continue;
    }
    size_t start = line.find_first_not_of(' ');
    tests.push_back(suite + line.substr(start, line.find(' ', start) - start));
  }
  return tests;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  std::vector<std::string> tests = selected_tests(GTEST_FLAG_GET(filter));
  if (tests.size() <= 1) return RUN_ALL_TESTS();
  std::vector<std::string> failed;
  for (const std::string& test : tests) {
    ProgramRun run = run_program(self, {"--gtest_filter=" + test});
    std::fputs(run.output.c_str(), stdout);
    std::fputs(run.errors.c_str(), stderr);
    if (run.status != 0) failed.push_back(test);
  }
  std::printf("%zu tests, each in a process of its own; %zu failed\n",
              tests.size(), failed.size());
  for (const std::string& test : failed)
    std::printf("  FAILED %s\n", test.c_str());
  return failed.empty() ? 0 : 1;
}
