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
  gzip_ = gzip;
  to_stdout_ = std::strcmp(path, "-") == 0;
  // No O_TRUNC: ext4 writes a file truncated from a non-zero size out to
  // disk when it is closed, which would cost more than the whole run. The
  // old content past the new end is cut off at close instead.
  constexpr int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
  if (to_stdout_) {
    fd_ = dup(STDOUT_FILENO);
  } else {
    fd_ = ::open(path, flags | O_EXCL, 0666);
    created_ = fd_ >= 0;
    if (fd_ < 0 && errno == EEXIST) fd_ = ::open(path, flags, 0666);
  }
  if (fd_ < 0) {
    error("cannot open %s: %s", path, std::strerror(errno));
    exit_after_error();
  }
  struct stat file;
  cut_at_close_ =
      !to_stdout_ && fstat(fd_, &file) == 0 && S_ISREG(file.st_mode);
}

bool OutputFile::seekable() const { return lseek(fd_, 0, SEEK_CUR) >= 0; }

void* OutputFile::gzip_stream() {
  // zlib gets a descriptor of its own: FD_ keeps the file for the cut.
  if (!gz_ && !(gz_ = gzdopen(dup(fd_), "wb"))) fail("compress");
  return gz_;
}

void OutputFile::write(const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  if (buffer_.count + size > buffer_size) flush();
  if (size >= buffer_size)  // a large block goes out in one call
    put(bytes, size);
  else
    buffer_.append(bytes, uint32_t(size));
}

void OutputFile::put(const char* data, size_t size) {
  if (to_stdout_) flush_messages();  // what was printed before comes first
  bool ok = gzip_ ? gzwrite(static_cast<gzFile>(gzip_stream()), data,
                            unsigned(size)) == int(size)
                  : write_all(fd_, data, size);
  if (!ok) fail("write");
  written_ += size;
}

void OutputFile::write(const char* text) { write(text, std::strlen(text)); }

void OutputFile::write_at(uint64_t offset, const void* data, size_t size) {
  flush();
  if (pwrite(fd_, data, size, off_t(offset)) != ssize_t(size)) fail("write");
}

void OutputFile::flush() {
  if (buffer_.empty()) return;
  put(buffer_.items, buffer_.count);
  buffer_.clear();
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

void OutputFile::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  if (created_) unlink(path_);
}

void OutputFile::fail(const char* doing) {
  error("cannot %s %s: %s", doing, path_, std::strerror(errno));
  fd_ = -1;
  gz_ = nullptr;
  // The file, not the simulation, has failed: one line, exit status 1.
  exit_after_error();
}

}  // namespace sim
