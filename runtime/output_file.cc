#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "messages.h"
#include "run_end.h"

namespace sim {

namespace {

constexpr uint32_t buffer_size = 64 * 1024;

bool write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= size_t(n);
  }
  return true;
}

}  // namespace

void OutputFile::open(const char* path, bool gzip) {
  path_ = path;
  bool named = std::strcmp(path, "-") != 0;
  // No O_TRUNC: ext4 writes a file truncated from a non-zero size out to
  // disk when it is closed, which would cost more than the whole run. The
  // old content past the new end is cut off at close instead.
  fd_ = named ? ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666)
              : dup(STDOUT_FILENO);
  if (fd_ < 0) {
    error("cannot open %s: %s", path, std::strerror(errno));
    fail_on_bad_input();
  }
  struct stat file;
  cut_at_close_ = named && fstat(fd_, &file) == 0 && S_ISREG(file.st_mode);
  // zlib gets a descriptor of its own: FD_ keeps the file for the cut.
  if (gzip && !(gz_ = gzdopen(dup(fd_), "wb"))) {
    error("cannot open %s: %s", path, "no memory for compression");
    fail_on_bad_input();
  }
}

void OutputFile::write(const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  if (buffer_.count + size > buffer_size) flush();
  if (size >= buffer_size) {  // a large block goes out in one call
    if (gz_ ? gzwrite(static_cast<gzFile>(gz_), bytes, unsigned(size)) !=
                  int(size)
            : !write_all(fd_, bytes, size))
      fail("write");
    written_ += size;
    return;
  }
  buffer_.append(bytes, uint32_t(size));
}

void OutputFile::write(const char* text) { write(text, std::strlen(text)); }

void OutputFile::write_at(uint64_t offset, const void* data, size_t size) {
  flush();
  if (pwrite(fd_, data, size, off_t(offset)) != ssize_t(size)) fail("write");
}

void OutputFile::flush() {
  if (buffer_.empty()) return;
  bool ok = gz_ ? gzwrite(static_cast<gzFile>(gz_), buffer_.items,
                          buffer_.count) == int(buffer_.count)
                : write_all(fd_, buffer_.items, buffer_.count);
  written_ += buffer_.count;
  buffer_.clear();
  if (!ok) fail("write");
}

void OutputFile::close() {
  if (fd_ < 0) return;
  flush();
  std::free(buffer_.items);  // a closed file keeps no memory
  buffer_ = {};
  int fd = fd_;
  fd_ = -1;
  bool ok = !gz_ || gzclose(static_cast<gzFile>(gz_)) == Z_OK;
  gz_ = nullptr;
  if (ok && cut_at_close_) ok = ftruncate(fd, lseek(fd, 0, SEEK_CUR)) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok) fail("close");
}

void OutputFile::fail(const char* doing) {
  error("cannot %s %s: %s", doing, path_, std::strerror(errno));
  fd_ = -1;
  gz_ = nullptr;
  // The file, not the simulation, has failed: one line, exit status 1.
  fail_on_bad_input();
}

}  // namespace sim
