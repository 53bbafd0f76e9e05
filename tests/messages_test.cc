// The printer's hold on standard output: the program name it prints, the
// values from outside that it shows escaped, and the standard streams it
// claims when they are closed.
#include "messages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "text.h"

namespace {

TEST(ProgramName, IsTheLastPartOfTheCommandOrAPlainName) {
  struct Case {
    const char* argv0;
    const char* name;
  } cases[] = {{"/usr/bin/flipflop_tb", "flipflop_tb"},
               {"flipflop_tb", "flipflop_tb"},
               {"", "flipflop_tb"},  // kept from before
               {nullptr, "flipflop_tb"},
               {"/tmp/a\nb/c\x1b[2Jd", "c\\x1b[2Jd"}};
  for (const Case& c : cases) {
    sim::set_program_name(c.argv0);
    EXPECT_STREQ(sim::program_name(), c.name) << (c.argv0 ? c.argv0 : "null");
  }
}

TEST(ProgramName, IsSimulationWithoutACommand) {
  sim::set_program_name("");
  EXPECT_STREQ(sim::program_name(), "simulation");
}

// Each byte as one line shows it: printable ASCII as it is but the
// backslash, the named controls by name, every other byte by number.
TEST(EscapedValue, ShowsEveryByteOnOneLine) {
  struct Case {
    const char* value;
    size_t length;
    const char* shown;
  } cases[] = {
      {"", SIZE_MAX, ""},
      {" plain ~text/", SIZE_MAX, " plain ~text/"},
      {"a\\n", SIZE_MAX, "a\\\\n"},
      {"1\nx:info: forged", SIZE_MAX, "1\\nx:info: forged"},
      {"\t\r", SIZE_MAX, "\\t\\r"},
      {"\x1b[31m\x1f\x7f\x01", SIZE_MAX, "\\x1b[31m\\x1f\\x7f\\x01"},
      {"caf\xc3\xa9\xff", SIZE_MAX, "caf\\xc3\\xa9\\xff"},
      {"name=value", 4, "name"},
      {"a\nb", 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(sim::Escaped(c.value, c.length).c_str(), c.shown) << c.shown;
}

// The lowest descriptor that open() would take now.
int lowest_free_descriptor() {
  int fd = open("/dev/null", O_RDONLY);
  close(fd);
  return fd;
}

// In a child of its own, since it closes this process's streams: closed
// streams are taken, so that files get higher numbers and writes to the
// streams still fail; open ones are left alone.
TEST(StandardStreams, ClosedOnesAreClaimedSoThatFilesTakeNone) {
  EXPECT_EXIT(
      {
        int before = lowest_free_descriptor();
        sim::claim_standard_streams();  // all open: nothing taken
        if (lowest_free_descriptor() != before) std::exit(2);
        close(STDIN_FILENO);
        close(STDERR_FILENO);
        sim::claim_standard_streams();
        if (lowest_free_descriptor() != before) std::exit(3);
        if (write(STDERR_FILENO, "x", 1) != -1 || errno != EBADF) std::exit(4);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
