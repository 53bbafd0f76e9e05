// A waveform output file: one buffer, written out in large pieces, plain
// or gzip-compressed; "-" is standard output. Every failure to open or
// write is reported in one error line and ends the run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vec.h"

namespace sim {

class OutputFile {
 public:
  // Before elaboration: a file that cannot be opened is bad input.
  void open(const char* path, bool gzip);
  bool is_open() const { return fd_ >= 0; }
  const char* path() const { return path_; }

  void write(const void* data, size_t size);
  void write(const char* text);
  // Rewrites SIZE bytes at OFFSET of a plain file, past what was written.
  void write_at(uint64_t offset, const void* data, size_t size);
  // Bytes written so far, buffered ones included.
  uint64_t position() const { return written_ + buffer_.count; }
  // Writes the buffer out and closes the file.
  void close();
  // Closes a file that was never written: one this run created is removed,
  // an old one is left as it was.
  void discard();
  // Whether write_at can reach back into the file.
  bool seekable() const;

 private:
  void flush();
  void put(const char* data, size_t size);
  // The gzip stream, made at the first write so that a discarded file
  // gets not even a gzip header.
  void* gzip_stream();
  [[noreturn]] void fail(const char* doing);

  int fd_ = -1;
  bool gzip_ = false;
  void* gz_ = nullptr;         // the zlib stream of a gzip file
  bool created_ = false;       // the file did not exist before this run
  bool to_stdout_ = false;     // shares standard output with the messages
  bool cut_at_close_ = false;  // a regular file: its old tail is cut off
  const char* path_ = nullptr;
  uint64_t written_ = 0;
  Vec<char> buffer_;
};

}  // namespace sim
