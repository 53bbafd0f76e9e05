// The buffered output file on its own: what it writes, in pieces of every
// size, plain and compressed, and rewritten in place; what it refuses.
#include "output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "file_contents.h"
#include "scratch_folder.h"

namespace {

using sim::OutputFile;

// Pieces smaller and larger than the file's buffer, in one file.
const std::string small(10, 's');
const std::string large(100 * 1024, 'L');
const std::string tail = "tail";

void write_pieces(OutputFile& file) {
  for (const std::string* piece : {&small, &large, &small, &tail})
    file.write(piece->data(), piece->size());
}

TEST(OutputFile, KeepsPiecesOfEverySizeInOrder) {
  ScratchFolder folder;
  static OutputFile files[2];  // as the runtime's own, never destroyed
  for (bool gzip : {false, true}) {
    std::string path = folder.file(gzip ? "out.gz" : "out");
    OutputFile& file = files[gzip];
    file.open(path.c_str(), gzip, OutputFile::Target::any);
    write_pieces(file);
    EXPECT_EQ(file.position(), 2 * small.size() + large.size() + tail.size());
    file.close();
    EXPECT_FALSE(file.is_open());
    std::string text = gzip ? gunzip_file(path) : read_file(path);
    EXPECT_EQ(text, small + large + small + tail) << gzip;
  }
}

TEST(OutputFile, KeepsASingleByte) {
  ScratchFolder folder;
  std::string path = folder.file("out");
  static OutputFile file;
  file.open(path.c_str(), false, OutputFile::Target::any);
  file.write("x", 1);
  file.close();
  EXPECT_EQ(read_file(path), "x");
}

TEST(OutputFile, RewritesWhatWasWrittenInPlace) {
  ScratchFolder folder;
  std::string path = folder.file("out");
  static OutputFile file;
  file.open(path.c_str(), false, OutputFile::Target::regular_file);
  write_pieces(file);
  file.write_at(small.size() - 2, "ab", 2);
  file.close();
  std::string expected = small + large + small + tail;
  expected.replace(small.size() - 2, 2, "ab");
  EXPECT_EQ(read_file(path), expected);
}

// A name checked as a regular file that is something else by the time it
// is opened (a device, a FIFO made meanwhile) is refused, without waiting
// for a FIFO's reader.
TEST(OutputFile, RefusesAStreamWhereARegularFileIsNeeded) {
  ScratchFolder folder;
  std::string fifo = folder.file("p");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  for (const std::string& path : {std::string("/dev/null"), fifo}) {
    static OutputFile file;
    EXPECT_EXIT(
        file.open(path.c_str(), false, OutputFile::Target::regular_file),
        testing::ExitedWithCode(1), "")
        << path;
  }
}

}  // namespace
