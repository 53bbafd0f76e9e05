/*
 * Sends the three printers through vprint, which writes to standard output and passes a failed
 * write to note_loss. The first error number stays in lost_errno until standard_output_complete
 * turns it into a message on standard error and a false result.
 */
#include "messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "text.h"
#include "vec.h"

namespace sim {

namespace {

const char* name = "simulation";
// The name as set, escaped; it holds NAME once set.
constinit Vec<char> set_name;

// Why output to standard output was first lost, 0 while none was.
int lost_errno = 0;

void note_loss() {
  // A zero errno becomes EIO, since zero in lost_errno means that nothing was lost.
  if (!lost_errno) lost_errno = errno ? errno : EIO;
}

void vprint(const char* level, const char* format, va_list args) {
  bool written =
      (!level || std::fprintf(stdout, "%s:%s: ", name, level) >= 0) &&
      std::vfprintf(stdout, format, args) >= 0 &&
      std::fputc('\n', stdout) != EOF;
  if (!written) note_loss();
}

}  // namespace

void claim_standard_streams() {
  // open returns the lowest free number. Going upwards, all numbers below fd are taken by then, so
  // the new descriptor is fd itself.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (fcntl(fd, F_GETFD) < 0) open("/dev/null", O_RDONLY);  // takes FD
}

void set_program_name(const char* argv0) {
  if (!argv0 || !*argv0) return;
  const char* slash = std::strrchr(argv0, '/');
  Escaped shown(slash ? slash + 1 : argv0);
  set_name.clear();
  // The count includes the NUL, which the %s in vprint needs.
  set_name.append(shown.c_str(), uint32_t(std::strlen(shown.c_str()) + 1));
  name = set_name.items;
}

const char* program_name() { return name; }

#define SIM_DEFINE_PRINTER(function, level) \
  void function(const char* format, ...) {  \
    va_list args;                           \
    va_start(args, format);                 \
    vprint(level, format, args);            \
    va_end(args);                           \
  }

SIM_DEFINE_PRINTER(error, "error")
SIM_DEFINE_PRINTER(info, "info")
SIM_DEFINE_PRINTER(print_line, nullptr)

#undef SIM_DEFINE_PRINTER

bool names_standard_output(const char* path) {
  if (std::strcmp(path, "-") == 0) return true;
  int flags = fcntl(STDOUT_FILENO, F_GETFL);
  struct stat file, out;
  // The access mode is tested first, so a standard output opened read-only matches no path, not
  // even /dev/null.
  return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY &&
         stat(path, &file) == 0 && fstat(STDOUT_FILENO, &out) == 0 &&
         file.st_dev == out.st_dev && file.st_ino == out.st_ino;
}

void flush_messages() {
  if (std::fflush(stdout) != 0) note_loss();
}

bool standard_output_complete() {
  flush_messages();
  // Catches an error that the stream remembers although this flush succeeded.
  if (std::ferror(stdout)) note_loss();
  if (!lost_errno) return true;
  std::fprintf(stderr, "%s:error: cannot write standard output: %s\n", name,
               std::strerror(lost_errno));
  return false;
}

}  // namespace sim
