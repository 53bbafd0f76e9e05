#include "output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "exit_path.h"
#include "messages.h"

namespace sim {

namespace {

constexpr uint32_t buffer_size = 64 * 1024;

// Symbolic links followed to a file that does not exist, at the most.
constexpr int max_links = 40;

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

// Puts LINK, read from the symbolic link at PATH, into PATH: as it is when
// absolute, else in the folder of PATH.
bool follow_link(char (&path)[PATH_MAX], const char* link) {
  const char* slash = std::strrchr(path, '/');
  size_t folder = link[0] == '/' || !slash ? 0 : size_t(slash - path + 1);
  if (folder + std::strlen(link) >= sizeof path) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::strcpy(path + folder, link);
  return true;
}

// Opens PATH as it is, or creates it and puts its path into CREATED. A
// symbolic link that names no file is followed, so that CREATED is the file
// made, never a file that existed. CREATED is filled before the file is
// made: a run that ends meanwhile (no memory for it) leaves no file behind.
int open_or_create(const char* path, int flags, Text& created) {
  char target[PATH_MAX];
  if (std::strlen(path) >= sizeof target) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::strcpy(target, path);
  for (int links = 0; links <= max_links; ++links) {
    created << target;
    int fd = ::open(target, flags | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) return fd;
    created.clear();
    if (errno != EEXIST) return -1;
    fd = ::open(target, flags);
    if (fd >= 0 || errno != ENOENT) return fd;
    char link[PATH_MAX];
    ssize_t n = readlink(target, link, sizeof link - 1);
    if (n < 0 && errno == EINVAL) continue;  // removed meanwhile: again
    if (n < 0) return -1;
    link[n] = '\0';
    if (!follow_link(target, link)) return -1;
  }
  errno = ELOOP;
  return -1;
}

}  // namespace

bool OutputFile::look(const char* path) {
  path_ = path;
  struct stat file;
  if (std::strcmp(path, "-") == 0 || stat(path, &file) != 0) return false;
  identified_ = true;
  device_ = file.st_dev;
  inode_ = file.st_ino;
  return S_ISFIFO(file.st_mode);
}

void OutputFile::open(const char* path, bool gzip, Target target) {
  path_ = path;
  gzip_ = gzip;
  bool regular_only = target == Target::regular_file;
  to_stdout_ = !regular_only && names_standard_output(path);
  // No O_TRUNC: ext4 writes a file truncated from a non-zero size out to
  // disk when it is closed, which would cost more than the whole run. The
  // old content past the new end is cut off at close instead. O_NONBLOCK
  // keeps a FIFO made since the check of the name from blocking the open.
  int flags = O_WRONLY | O_CLOEXEC | (regular_only ? O_NONBLOCK : 0);
  fd_ = to_stdout_ ? fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0)
                   : open_or_create(path, flags, created_);
  struct stat file;
  bool opened = fd_ >= 0 && fstat(fd_, &file) == 0;
  if (opened && regular_only && !S_ISREG(file.st_mode)) {
    errno = ESPIPE;  // it could not be written back into
    opened = false;
  }
  if (!opened) {
    error("cannot open %s: %s", Escaped(path).c_str(), std::strerror(errno));
    drop();
    exit_after_error();
  }
  if (regular_only) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  identified_ = true;
  device_ = file.st_dev;
  inode_ = file.st_ino;
  cut_at_close_ = S_ISREG(file.st_mode) && !to_stdout_;
}

bool OutputFile::same_file(const OutputFile& other) const {
  return identified_ && other.identified_ && device_ == other.device_ &&
         inode_ == other.inode_;
}

void* OutputFile::gzip_stream() {
  // zlib gets a descriptor of its own: FD_ keeps the file for the cut.
  if (!gz_) gz_ = gzdopen(fcntl(fd_, F_DUPFD_CLOEXEC, 0), "wb");
  if (!gz_)  // no descriptor, or no memory for the stream
    fail_compression("compress", errno == ENOMEM ? Z_MEM_ERROR : Z_ERRNO);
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
  if (gzip_) {
    auto gz = static_cast<gzFile>(gzip_stream());
    if (gzwrite(gz, data, unsigned(size)) != int(size)) {
      int status;
      gzerror(gz, &status);
      fail_compression("write", status);
    }
  } else if (!write_all(fd_, data, size)) {
    fail("write", std::strerror(errno));
  }
  written_ += size;
}

void OutputFile::write(const char* text) { write(text, std::strlen(text)); }

void OutputFile::write_at(uint64_t offset, const void* data, size_t size) {
  flush();
  if (pwrite(fd_, data, size, off_t(offset)) != ssize_t(size))
    fail("write", std::strerror(errno));
}

void OutputFile::flush() {
  if (buffer_.empty()) return;
  put(buffer_.items, buffer_.count);
  buffer_.clear();
}

void OutputFile::close() {
  if (fd_ < 0) return;
  flush();
  buffer_.reset();  // a closed file keeps no memory
  int fd = fd_;
  fd_ = -1;
  bool ok = !gz_ || gzclose(static_cast<gzFile>(gz_)) == Z_OK;
  gz_ = nullptr;
  if (ok && cut_at_close_) ok = ftruncate(fd, lseek(fd, 0, SEEK_CUR)) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok) fail("close", std::strerror(errno));
  created_.clear();
}

void OutputFile::discard() {
  if (fd_ >= 0) drop();
}

void OutputFile::drop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (gz_) gzclose(static_cast<gzFile>(gz_));
  gz_ = nullptr;
  if (*created_.c_str()) unlink(created_.c_str());
  created_.clear();
}

void OutputFile::fail(const char* doing, const char* reason) {
  error("cannot %s %s: %s", doing, Escaped(path_).c_str(), reason);
  drop();
  exit_after_error();
}

void OutputFile::fail_compression(const char* doing, int status) {
  if (status == Z_MEM_ERROR) fail(doing, "cannot allocate memory");
  fail(doing, status == Z_ERRNO ? std::strerror(errno) : zError(status));
}

}  // namespace sim
