// A waveform output file: one buffer, written out in large pieces, plain
// or gzip-compressed; "-" is standard output. Every failure to open or
// write is reported in one error line and ends the program.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "text.h"
#include "vec.h"

namespace sim {

class OutputFile {
 public:
  // What a file may be: any file (a FIFO is a stream), or only a regular
  // file, which can be written back into.
  enum class Target : uint8_t { any, regular_file };

  // Before any file is opened: what PATH names now, if anything, so that
  // two names of one file are found before a FIFO is opened. True when PATH
  // is a FIFO, whose open waits for a reader.
  bool look(const char* path);
  // Before elaboration: opens PATH, or creates it when it does not exist
  // (through a symbolic link that names no file, the file it names). "-"
  // and any other name of the file that standard output writes to go
  // through standard output, after the messages, unless TARGET asks for a
  // regular file. A file that cannot be opened is bad input, and so is one
  // that is not a regular file when TARGET asks for one (its name was
  // checked before; one that has become a FIFO since is not waited on).
  void open(const char* path, bool gzip, Target target);
  bool is_open() const { return fd_ >= 0; }
  const char* path() const { return path_; }
  // Whether both are the same file, whatever their names, once each has
  // been looked at or opened.
  bool same_file(const OutputFile& other) const;

  void write(const void* data, size_t size);
  void write(const char* text);
  // Rewrites SIZE bytes at OFFSET of a plain file, past what was written.
  void write_at(uint64_t offset, const void* data, size_t size);
  // Bytes written so far, buffered ones included.
  uint64_t position() const { return written_ + buffer_.count; }
  // Writes the buffer out and closes the file.
  void close();
  // Closes the file without completing it: one this run created is
  // removed, an old one keeps what was written into it.
  void discard();
  // Reports that DOING the file failed for REASON, closes it (removing it
  // when this run created it: it is broken) and ends the program.
  [[noreturn]] void fail(const char* doing, const char* reason);
  // The same for a zlib STATUS; for Z_MEM_ERROR the reason is the memory
  // that cannot be allocated.
  [[noreturn]] void fail_compression(const char* doing, int status);

 private:
  void flush();
  void put(const char* data, size_t size);
  // The gzip stream, made at the first write so that a discarded file
  // gets not even a gzip header.
  void* gzip_stream();
  // Closes the descriptor and removes the file if this run created it.
  void drop();

  int fd_ = -1;
  bool gzip_ = false;
  void* gz_ = nullptr;         // the zlib stream of a gzip file
  bool to_stdout_ = false;     // shares standard output with the messages
  bool cut_at_close_ = false;  // a regular file: its old tail is cut off
  bool identified_ = false;    // whether the identity below is known
  dev_t device_ = 0;           // the file's identity
  ino_t inode_ = 0;
  const char* path_ = nullptr;
  Text created_;  // the path of the file this run created, else empty
  uint64_t written_ = 0;
  Vec<char> buffer_;
};

}  // namespace sim
